#pragma once
// The amounts of an order: from the basic and the applied fee to the customer's total, the
// order's total and the driver's amount. Plain logic over the order record; the frame passes the
// company's settings, the customer's rates and its own state, writes nothing else and shows what
// comes back.
#include "core/session/company_scope.h"
#include "core/types/records.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_record.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace drav {

// A percentage p of an amount a, to the whole won, a half to the even neighbour.
qint64 PercentOf(qint64 a, qint64 p);
// a rounded to whole thousands, a half thousand to the even neighbour.
qint64 RoundToThousands(qint64 a);

// What the automatic surcharge look-up gives for one moment, vehicle and applied fee.
struct SurchargeResult {
  qint64 amount = 0;
  QString name;   // the one kind that applies, "할증" when several do
  QString kinds;  // every kind that applies, joined by "/"
};
// The look-up for the order's company: date "yyyy-MM-dd", time "hh:mm", f_car, f_car_code, the
// applied fee.
using SurchargeLookup = std::function<SurchargeResult(const QString &date, const QString &time, const QString &car,
                                                      const QString &carCode, qint64 appliedFee)>;

// Items of the surcharge kind combo FC_101, by index.
inline const QStringList kSurchargeKinds{QStringLiteral("-"),    QStringLiteral("급송"), QStringLiteral("할증"),
                                         QStringLiteral("과적"), QStringLiteral("야간"), QStringLiteral("조조"),
                                         QStringLiteral("심야"), QStringLiteral("휴일"), QStringLiteral("택배"),
                                         QStringLiteral("야상")};

// Everything besides the order record.
struct OrderTotalsInput {
  // The company's settings; all off for an order of a company outside the operator's list.
  bool callCenterFee = false;  // f_callcenter_fee_useYN
  qint64 rapidRate = 0;        // f_rapid_rate: above 499 an amount, else a percentage
  // f_round_YN of the company, and neither the intake company nor the selected one uses the
  // compact fee layout.
  bool roundThousands = false;
  // Automatic surcharge of the company; unset: no automatic surcharge.
  SurchargeLookup surcharges;
  bool newCustAddAmt = false;  // operator setting NewCustAddAmt: weighted fee kept out of the totals
  CustomerRates rates;         // the customer's rates as the order window keeps them
  bool newOrder = false;       // the order is not saved yet
  int surchargeKind = 0;       // current index of the surcharge kind combo
  QDateTime now;               // for an order without a time
};

// The company part of the input, from the company list and its settings rows at comIndex (the
// session's ComInfoList and ComInitVals; the caller has read the settings row); all off when
// comIndex is outside either list. The caller clears roundThousands for the compact fee layout and
// sets the look-up, the rates and its own state.
OrderTotalsInput OrderTotalsInputOfCompany(const CompanyScope &companies, const QVector<TCom_Init_Val> &settings,
                                           int comIndex);

struct OrderTotalsResult {
  qint64 runningAmount = 0;  // the order's amount before the two fees and the call-centre fee
  qint64 callCenterFee = 0;
  // The order is ready to save: the running amount plus the two fees and the call-centre fee is
  // above 0.
  bool readyToSave = false;
  QString totalHint;             // hint of the total edit: "가중요금 : 1,000" or empty
  bool weightedFee = false;      // the order has a weighted fee: the total edit is shown pink
  int surchargeKind = 0;         // index for the surcharge kind combo, -1 for no item
  bool showCreditLimit = false;  // the customer belongs to a group: show its credit limit again
};

// Background of the total edit while the order has a weighted fee.
inline const QColor kWeightedFeeColor(255, 202, 255);

// Recomputes the amounts of the order: normalises the fee columns, applies the automatic
// surcharge (new orders and completed ones), the express rate, the customer's rates and
// discounts, and writes f_cust_tot_amt, f_tot_amt and f_DRV_add_amt (and f_extra_amt,
// f_drv_coupone_amt, f_order_memo where they change).
OrderTotalsResult CalcOrderTotals(OrderRecord &order, const OrderTotalsInput &in);

}  // namespace drav
