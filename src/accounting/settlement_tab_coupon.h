#pragma once
// "쿠폰관리": the coupon page. For now its date "이후 부터", its minimum amount, and the minimum of the
// payment panel " 쿠폰 지급 처리", which take their defaults from the company settings.
#include "accounting/settlement_page.h"

class QDate;
class QFrame;
class QLineEdit;

namespace drav {

class SettlementCouponTab : public SettlementPage {
  Q_OBJECT
 public:
  explicit SettlementCouponTab(QWidget *parent);

  // The defaults: orders since `since`; the payment panel's minimum `paymentMinimum` won.
  void setDefaults(const QDate &since, int paymentMinimum);
  QWidget *paymentPanel() const;

 private:
  QDateEdit *dtCouponSince = nullptr;   // "이후 부터"
  QLineEdit *edCouponMinAmt = nullptr;  // "원 이상", "4000" at start
  QFrame *pan_CouponPay = nullptr;      // " 쿠폰 지급 처리"
  QLineEdit *edPayMinAmt = nullptr;     // its "원 이상"
};

}  // namespace drav
