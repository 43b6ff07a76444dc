/*
 * Lays out the delivery-failure panel on a four-column grid, gives it a set size and leaves it
 * hidden. The outcome buttons come from a table that ties each member to its name and caption. No
 * signals are connected here, so the panel does nothing by itself beyond what its widgets do.
 */
#include "orderentry/order_failure_panel.h"

#include "orderentry/frame_widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace drav {

using frame::button;
using frame::make;

DeliveryFailurePanel::DeliveryFailurePanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FlatPanel86"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  g->addWidget(new QLabel(QStringLiteral("배송실패"), this), 0, 0, 1, 4);
  // The order of the table is the order on screen, two to a row: the charged outcomes fill row 1,
  // the uncharged ones row 2. For rbWon9901, i is 2, which gives row 2, column 0. A fifth entry
  // would land in row 3, column 0, where cbReturnCancel stands.
  const struct {
    QRadioButton *DeliveryFailurePanel::*member;
    const char *name, *caption;
  } choices[] = {{&DeliveryFailurePanel::rbWon9900, "rbWon9900", "고객부재(과금)"},
                 {&DeliveryFailurePanel::rbWon9902, "rbWon9902", "주문자취소(과금)"},
                 {&DeliveryFailurePanel::rbWon9901, "rbWon9901", "배차실패(미과금)"},
                 {&DeliveryFailurePanel::rbWon9903, "rbWon9903", "기타취소(미과금)"}};
  int i = 0;
  for (const auto &c : choices) {
    auto *rb = this->*c.member = make<QRadioButton>(c.name, this);
    rb->setText(QString::fromUtf8(c.caption));
    g->addWidget(rb, 1 + i / 2, (i % 2) * 2, 1, 2);
    ++i;
  }
  // Radio buttons of one parent exclude each other, so with one ticked from the start a click
  // moves the choice but cannot clear it.
  rbWon9900->setChecked(true);
  cbReturnCancel = make<QCheckBox>("cbReturnCancel", this);
  cbReturnCancel->setText(QStringLiteral("왕복"));
  g->addWidget(cbReturnCancel, 3, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("실패사유"), this), 4, 0);
  btnBigoEx1 = button("btnBigoEx1", QString(), this);
  btnBigoEx2 = button("btnBigoEx2", QString(), this);
  g->addWidget(btnBigoEx1, 4, 1, 1, 1);
  g->addWidget(btnBigoEx2, 4, 2, 1, 2);
  mmWonCancel = make<QPlainTextEdit>("mmWonCancel", this);
  // Tab moves on to the next field instead of entering a tab character into the reason.
  mmWonCancel->setTabChangesFocus(true);
  mmWonCancel->setFixedHeight(48);
  g->addWidget(mmWonCancel, 5, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("취소금액"), this), 6, 0);
  edAmt = make<QSpinBox>("edAmt", this);
  // The English locale groups with commas whatever the system's locale: 12500 shows as 12,500.
  edAmt->setLocale(QLocale(QLocale::English));  // "#,##0"
  edAmt->setGroupSeparatorShown(true);
  // A QSpinBox ends at 99 by default and would cut 12500 down to that; here values are held
  // between 0 and 99999999.
  edAmt->setRange(0, 99999999);
  edAmt->setButtonSymbols(QAbstractSpinBox::NoButtons);
  edAmt->setAlignment(Qt::AlignRight);
  g->addWidget(edAmt, 6, 1, 1, 3);
  XiButton11 = button("XiButton11", QStringLiteral("확인"), this);
  XiButton12 = button("XiButton12", QStringLiteral("취소"), this);
  g->addWidget(XiButton11, 7, 1);
  g->addWidget(XiButton12, 7, 3);
  resize(314, 222);
  hide();
}

}  // namespace drav
