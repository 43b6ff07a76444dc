/*
 * Builds two small pop-up panels on grid layouts, both with a title and an "X" from the same
 * helpers. The constructors connect no signals: whoever makes a panel reaches its widgets through
 * the public members and gives the buttons their effect. Each panel takes its size once, from its
 * finished layout, and starts hidden.
 */
#include "orderentry/order_extra_panels.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

namespace {

QLabel *Title(const QString &text, QWidget *parent) {
  auto *t = new QLabel(text, parent);
  t->setStyleSheet(QStringLiteral("background: rgb(60, 90, 150); color: white; font-weight: bold; padding: 2px"));
  return t;
}

QPushButton *CloseButton(const char *name, QWidget *parent) {
  auto *b = new QPushButton(QStringLiteral("X"), parent);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(QStringLiteral("닫기"));
  b->setFixedWidth(24);
  return b;
}

}  // namespace

SurchargeAmountPanel::SurchargeAmountPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnAmtExtra"));
  setAutoFillBackground(true);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(2, 2, 2, 2);
  g->addWidget(Title(QStringLiteral("할증요금 조정"), this), 0, 0, 1, 2);
  g->addWidget(btnExtraAmtClose = CloseButton("btnExtraAmtClose", this), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("할증요금"), this), 1, 0);
  edExtraAmt = new QLineEdit(this);
  edExtraAmt->setObjectName(QStringLiteral("edExtraAmt"));
  edExtraAmt->setAlignment(Qt::AlignRight);
  g->addWidget(edExtraAmt, 1, 1, 1, 2);
  btnExtraAmtOk = new QPushButton(QStringLiteral("적용"), this);
  btnExtraAmtOk->setObjectName(QStringLiteral("btnExtraAmtOk"));
  btnExtraAmtCancel = new QPushButton(QStringLiteral("취소"), this);
  btnExtraAmtCancel->setObjectName(QStringLiteral("btnExtraAmtCancel"));
  g->addWidget(btnExtraAmtOk, 2, 1);
  g->addWidget(btnExtraAmtCancel, 2, 2);
  adjustSize();
  // Hidden explicitly, since a child widget would otherwise appear together with its parent.
  hide();
}

// The object name is the stem of the buttons' names: "pnRealCost" with three kinds gives
// pnRealCost1 to pnRealCost3, tagged 1 to 3 in grid rows 1 to 3, and pnRealCostClose. The tag is
// thus one more than the button's index in choices. An empty list leaves just the title and the
// "X".
ExpenseKindPanel::ExpenseKindPanel(const QString &objectName, const QString &title, const QStringList &kinds,
                                   QWidget *parent)
    : QWidget(parent) {
  setObjectName(objectName);
  setAutoFillBackground(true);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(2, 2, 2, 2);
  g->addWidget(Title(title, this), 0, 0);
  // The temporary byte array lives until the call ends, which is enough because CloseButton copies
  // the name into a QString.
  closeButton = CloseButton((objectName + QStringLiteral("Close")).toLatin1().constData(), this);
  g->addWidget(closeButton, 0, 1);
  for (int i = 0; i < kinds.size(); ++i) {
    auto *b = new QPushButton(kinds[i], this);
    b->setObjectName(objectName + QString::number(i + 1));
    b->setProperty("tag", i + 1);
    g->addWidget(b, i + 1, 0, 1, 2);
    choices << b;
  }
  adjustSize();
  hide();
}

}  // namespace drav
