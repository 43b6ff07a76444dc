/*
 * Builds the title strip of the order-entry frame entirely in its constructor; it connects no
 * signal and reads no order, so whatever changes the strip later works through the public widget
 * pointers. The widgets sit in one horizontal layout, and the order of the statements is their
 * order from left to right.
 */
#include "orderentry/order_title_bar.h"
#include "orderentry/frame_widgets.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace drav {

namespace {

using frame::button;
using frame::label;
using frame::make;

}  // namespace

OrderTitleBar::OrderTitleBar(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlatPanel44"));
  auto *t = new QHBoxLayout(this);
  t->setContentsMargins(2, 1, 2, 1);
  lb_title = label("lb_title", QStringLiteral(" 주문접수"), this, t);
  FlatPanel124 = label("FlatPanel124", QStringLiteral("접수자"), this, t);
  pan_ACPTR = label("pan_ACPTR", QString(), this, t);
  Label3 = label("Label3", QString(), this, t);
  // Starts hidden, like VrBlinkLed1 and FlatPanel283 below; code that has a reason to show one of
  // them calls show() on it.
  Label3->hide();
  VrBlinkLed1 = label("VrBlinkLed1", QStringLiteral("●"), this, t);
  VrBlinkLed1->hide();
  FlatPanel283 = button("FlatPanel283", QStringLiteral("필수"), this, t);
  FlatPanel283->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0); color: white"));
  FlatPanel283->hide();
  DateTimePicker1 = make<QDateEdit>("DateTimePicker1", this);
  DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DateTimePicker2 = make<QTimeEdit>("DateTimePicker2", this);
  DateTimePicker2->setDisplayFormat(QStringLiteral("AP hh:mm"));
  // Both pickers start disabled, and CheckBox1 is not wired to them here, so ticking it enables
  // them only through a connection made outside this class.
  for (QWidget *d : QWidgetList{DateTimePicker1, DateTimePicker2}) {
    d->setEnabled(false);
    t->addWidget(d);
  }
  CheckBox1 = make<QCheckBox>("CheckBox1", this);
  CheckBox1->setText(QStringLiteral("과거오더"));
  t->addWidget(CheckBox1);
  pnlBarcode = make<QWidget>("pnlBarcode", this);
  auto *pb = new QHBoxLayout(pnlBarcode);
  pb->setContentsMargins(0, 0, 0, 0);
  // The edit is a child of pnlBarcode, so hiding or showing that panel takes the edit along.
  pb->addWidget(edtTheDay = make<QLineEdit>("edtTheDay", pnlBarcode));
  // The order's day, read whole.
  edtTheDay->setMinimumWidth(edtTheDay->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-15")) + 12);
  t->addWidget(pnlBarcode);
  XiButton21 = button("XiButton21", QStringLiteral("새창"), this, t);
  XiButton6 = button("XiButton6", QStringLiteral("복제"), this, t);
}

}  // namespace drav
