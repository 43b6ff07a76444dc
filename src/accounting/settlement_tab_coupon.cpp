/*
 * Builds the coupon page: a filter row with a start date and a minimum amount, and a payment panel
 * that floats over the page and starts hidden. The owner supplies the date and the panel's minimum
 * through setDefaults, and takes the panel from paymentPanel to hide it together with its other
 * overlays.
 */
#include "accounting/settlement_tab_coupon.h"

#include "ui/widget_build.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace drav {

SettlementCouponTab::SettlementCouponTab(QWidget *parent) : SettlementPage(parent) {
  setObjectName(QStringLiteral("TabSheet_Coupon"));
  auto *lay = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("날짜"), this));
  dtCouponSince = MakeSettlementDatePicker(QStringLiteral("dtCouponSince"), this);
  row->addWidget(dtCouponSince);
  row->addWidget(new QLabel(QStringLiteral("이후 부터"), this));
  row->addSpacing(12);
  row->addWidget(new QLabel(QStringLiteral("사용액"), this));
  edCouponMinAmt = ui::make<QLineEdit>("edCouponMinAmt", this, QStringLiteral("4000"));
  edCouponMinAmt->setFixedWidth(80);
  edCouponMinAmt->setAlignment(Qt::AlignRight);
  row->addWidget(edCouponMinAmt);
  row->addWidget(new QLabel(QStringLiteral("원 이상"), this));
  row->addStretch(1);
  lay->addLayout(row);
  lay->addStretch(1);

  pan_CouponPay = ui::make<QFrame>("pan_CouponPay", this);
  pan_CouponPay->setFrameShape(QFrame::Box);
  pan_CouponPay->setAutoFillBackground(true);
  auto *panLay = new QVBoxLayout(pan_CouponPay);
  QPushButton *close = ui::panelTitle(pan_CouponPay, QStringLiteral(" 쿠폰 지급 처리"), "btnCouponPayClose", panLay);
  auto *payRow = new QHBoxLayout;
  edPayMinAmt = ui::make<QLineEdit>("edPayMinAmt", pan_CouponPay);
  edPayMinAmt->setFixedWidth(80);
  edPayMinAmt->setAlignment(Qt::AlignRight);
  payRow->addWidget(edPayMinAmt);
  payRow->addWidget(new QLabel(QStringLiteral("원 이상"), pan_CouponPay));
  panLay->addLayout(payRow);
  // The panel is in no layout of the page, so nothing else gives it a size fitting its contents.
  pan_CouponPay->adjustSize();
  pan_CouponPay->hide();
  connect(close, &QPushButton::clicked, pan_CouponPay, &QWidget::hide);
}

// Only the date and the panel's minimum are set; edCouponMinAmt keeps the text it was built with.
// A later call overwrites what the user typed in the two fields.
void SettlementCouponTab::setDefaults(const QDate &since, int paymentMinimum) {
  dtCouponSince->setDate(since);
  edPayMinAmt->setText(QString::number(paymentMinimum));
}

QWidget *SettlementCouponTab::paymentPanel() const { return pan_CouponPay; }

}  // namespace drav
