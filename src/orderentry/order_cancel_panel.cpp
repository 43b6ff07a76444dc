/*
 * Builds a framed panel on one four-column grid and leaves it hidden: four labels in two rows, ten
 * tick boxes with their captions in five rows, then the reason edit and two buttons. It connects
 * no signals and leaves the labels and captions empty, so their texts and all reactions have to
 * come from the code that holds the panel.
 */
#include "orderentry/order_cancel_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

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
    // Index 7, for example, goes to row 5, with its box in column 2 and its caption in column 3.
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
