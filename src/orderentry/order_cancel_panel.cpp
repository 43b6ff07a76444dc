#include "orderentry/order_cancel_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

void FillCancelReasons(const QList<QPair<QString, QString>> &rows, std::array<QString, 10> &captions) {
  for (const auto &[code, text] : rows) {
    const QString c = code.trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    const bool first = ok && c.size() == 2 && n >= 0 && n <= 8;
    captions[first ? n : 9] = text;
  }
}

int CancelPanelDriver(const OrderRecord &order) {
  const int drv = order.toInt(QStringLiteral("f_drv_no"));
  if (drv >= 100) return drv;
  const int per = order.toInt(QStringLiteral("f_per_no"));
  return per >= 100 ? per : 0;
}

QStringList CancelDriverLabels(const TDriver_Info &d) {
  if (d.DrvNo <= 0) return {QString(), QString(), QString(), QString()};
  return {d.ComName + QLatin1Char('-') + d.ComsName,
          d.f_user_ID.trimmed() + QStringLiteral(" (") + QString::number(d.DrvNo) + QLatin1Char(')'), d.f_user_nm,
          d.f_hp};
}

OrderCancelPanel::OrderCancelPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FlatPanel8"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  for (int i = 0; i < 4; ++i) {
    auto *l = lbl[i] = new QLabel(this);
    l->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
    g->addWidget(l, i / 2, (i % 2) * 2, 1, 2);
  }
  for (int i = 0; i < 10; ++i) {
    auto *box = FlatCheckBox[i] = new QCheckBox(this);
    box->setObjectName(QStringLiteral("FlatCheckBox%1").arg(i + 1));
    box->setProperty("tag", i);
    auto *caption = cancel_R[i] = new QLabel(this);
    caption->setObjectName(QStringLiteral("cancel_R%1").arg(i + 1));
    caption->setProperty("tag", i);
    g->addWidget(box, 2 + i / 2, (i % 2) * 2);
    g->addWidget(caption, 2 + i / 2, (i % 2) * 2 + 1);
  }
  g->addWidget(new QLabel(QStringLiteral("취소 사유"), this), 7, 0);
  DBMemo1 = new QLineEdit(this);
  DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
  g->addWidget(DBMemo1, 7, 1, 1, 3);
  XiButton5 = new QPushButton(QStringLiteral("주문취소"), this);
  XiButton5->setObjectName(QStringLiteral("XiButton5"));
  XiButton7 = new QPushButton(QStringLiteral("닫기"), this);
  XiButton7->setObjectName(QStringLiteral("XiButton7"));
  g->addWidget(XiButton5, 8, 1);
  g->addWidget(XiButton7, 8, 3);
  hide();
}

}  // namespace drav
