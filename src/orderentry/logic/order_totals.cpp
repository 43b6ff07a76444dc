/*
 * Turns an order's fee columns into three stored amounts: the customer's total, the order's total
 * and the driver's amount. CalcOrderTotals carries one running amount through surcharge, rates and
 * discounts, and the order record is both its input and its output, so a column written early,
 * such as the extra amount, is read back further down. The company's part of the input is prepared
 * beforehand by OrderTotalsInputOfCompany. Amounts are whole numbers, and percentages and
 * thousands share one half-to-even rounding.
 */
#include "orderentry/logic/order_totals.h"

#include "core/db/tables/order_tables.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace drav {

namespace {

// num / den (den > 0) to the nearest whole number, a half to the even neighbour.
qint64 roundDiv(qint64 num, qint64 den) {
  // Division truncates toward zero, so the remainder has the sign of num and the correction moves
  // away from zero. 350/100 gives q 3 and twice 100, a tie on an odd q, hence 4; 250/100 stays 2;
  // -350/100 becomes -4.
  qint64 q = num / den;
  const qint64 r = num % den;
  const qint64 twice = 2 * (r < 0 ? -r : r);
  if (twice > den || (twice == den && q % 2 != 0)) q += num < 0 ? -1 : 1;
  return q;
}

// A column's text as a whole number, 0 when empty or not a number.
qint64 wholeNumber(const OrderRecord &order, const QString &column) {
  bool ok = false;
  const qint64 v = order.str(column).trimmed().toLongLong(&ok);
  return ok ? v : 0;
}

// A rate that is an amount above the threshold and a percentage of a otherwise.
qint64 rateAmount(qint64 rate, qint64 threshold, qint64 a) { return rate > threshold ? rate : PercentOf(a, rate); }

// Vehicle "06" may have a driver coupon whatever its code; vehicle "02" only with one of the
// listed codes.
bool couponAllowed(const QString &car, const QString &carCode) {
  static const QStringList codes{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                 QStringLiteral("05"), QStringLiteral("07"), QStringLiteral("08")};
  return car == QLatin1String("06") || (car == QLatin1String("02") && codes.contains(carCode));
}

// Date and time the automatic surcharge is taken at: the reservation's for a reserved order, else
// the entry's; a blank time is now; a time that cannot be read is 05:00:01.
QDateTime surchargeMoment(const OrderRecord &order, const QDateTime &now) {
  const bool reserved = order.str(QProcessH::f_reserve.name) == QLatin1String("01");
  const QString dateText = order.str(reserved ? QProcessH::f_resv_date.name : QProcessH::f_in_date.name).trimmed();
  const QString timeText = order.str(reserved ? QProcessH::f_resv_time.name : QProcessH::f_in_time.name).trimmed();
  // A blank time drops the order's date as well: the whole moment is now, even for a reservation
  // on another day.
  if (timeText.isEmpty()) return now;
  QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
  if (!date.isValid()) date = now.date();
  // "hh:mm" as the order window keeps it; a full "hh:mm:ss" reads as well.
  QTime time = QTime::fromString(timeText + QStringLiteral(":00"), QStringLiteral("hh:mm:ss"));
  // With ":00" appended, "14:30" reads at the first attempt, while "14:30:20" becomes
  // "14:30:20:00", fails there and is read here unchanged.
  if (!time.isValid()) time = QTime::fromString(timeText, QStringLiteral("hh:mm:ss"));
  if (!time.isValid()) time = QTime(5, 0, 1);
  return QDateTime(date, time);
}

// Kinds of the combo an operator chooses by hand; the automatic surcharge leaves them alone.
bool handChosenKind(int index) {
  // The combo index can be -1 for no item, so it is checked before the list is read.
  if (index < 0 || index >= kSurchargeKinds.size()) return false;
  const QString &k = kSurchargeKinds[index];
  return k == QStringLiteral("급송") || k == QStringLiteral("과적") || k == QStringLiteral("택배") ||
         k == QStringLiteral("야상");
}

void applyAutomaticSurcharge(OrderRecord &order, const OrderTotalsInput &in, qint64 applied, OrderTotalsResult &res) {
  const QDateTime at = surchargeMoment(order, in.now);
  const SurchargeResult s =
      in.surcharges(at.date().toString(QStringLiteral("yyyy-MM-dd")), at.time().toString(QStringLiteral("hh:mm")),
                    order.str(QProcessH::f_car.name), order.str(QProcessH::f_car_code.name), applied);
  // Only a new order has its combo and memo rewritten; a completed one gets at most a new extra
  // amount.
  if (in.newOrder) {
    const bool kept = handChosenKind(in.surchargeKind);
    res.surchargeKind = kept ? in.surchargeKind : 0;
    static const QRegularExpression tag(QStringLiteral("\\[[^\\[\\]]*할증\\]"));
    QString memo = order.str(QProcessH::f_order_memo.name);
    // Old tags go first, so that repeated calculations don't pile them up: a memo ending in
    // "[야간할증]" ends in "[야간/휴일할증]" once two kinds apply, and loses the tag when none does.
    memo.remove(tag);
    if (!s.kinds.isEmpty()) {
      // A name that is not in kSurchargeKinds gives -1, which leaves the combo without an item.
      if (!kept) res.surchargeKind = static_cast<int>(kSurchargeKinds.indexOf(s.name));
      memo += QStringLiteral("[") + s.kinds + QStringLiteral("할증]");
    }
    if (memo != order.str(QProcessH::f_order_memo.name)) order.setValue(QProcessH::f_order_memo.name, memo);
  }
  const qint64 typed = wholeNumber(order, QProcessH::f_extra_amt.name);
  // A non-zero amount already in the column wins over the looked-up one, but a look-up of 0 clears
  // it.
  if (typed == 0 || s.amount == 0) order.setValue(QProcessH::f_extra_amt.name, s.amount);
}

}  // namespace

qint64 PercentOf(qint64 a, qint64 p) { return roundDiv(a * p, 100); }

qint64 RoundToThousands(qint64 a) { return roundDiv(a, 1000) * 1000; }

OrderTotalsInput OrderTotalsInputOfCompany(const CompanyScope &companies, const QVector<TCom_Init_Val> &settings,
                                           int comIndex) {
  OrderTotalsInput in;
  const TCom_Info *company = companies.entry(comIndex);
  // The company list and the settings rows are separate lists, so the index is checked against
  // both before the row is read.
  if (!company || comIndex >= settings.size()) return in;
  const TCom_Init_Val &v = settings[comIndex];
  in.callCenterFee = v.CallCenterFeeUseYN;
  in.rapidRate = v.f_rapid_rate;
  in.roundThousands = company->RoundYN;
  return in;
}

OrderTotalsResult CalcOrderTotals(OrderRecord &order, const OrderTotalsInput &in) {
  OrderTotalsResult res;
  res.surchargeKind = in.surchargeKind;
  const CustomerRates &r = in.rates;

  for (const char *col : {"f_ex_pay", "f_add_amt", "f_ex_pay_before", "f_drv_coupone_amt"}) {
    const QString c = QLatin1String(col);
    order.setValue(c, wholeNumber(order, c));
  }
  const QString car = order.str(QProcessH::f_car.name);
  // Must come before the driver's amount, which subtracts this column.
  if (!couponAllowed(car, order.str(QProcessH::f_car_code.name)))
    order.setValue(QProcessH::f_drv_coupone_amt.name, qint64(0));

  const qint64 basic = wholeNumber(order, QProcessH::f_amount.name);
  const qint64 applied = wholeNumber(order, QProcessH::f_aply_amt.name);
  // The call-centre fee is the gap between basic and applied fee: 12000 and 10000 give 2000. It is
  // negative when the applied fee is the larger, and 0 when either is below 1.
  const qint64 cc = basic >= 1 && applied >= 1 && in.callCenterFee ? basic - applied : 0;
  const qint64 x1 = wholeNumber(order, QProcessH::f_ex_pay.name);
  const qint64 x2 = wholeNumber(order, QProcessH::f_ex_pay_before.name);
  const qint64 addAmt = wholeNumber(order, QProcessH::f_add_amt.name);
  const qint64 discount = wholeNumber(order, QProcessH::f_discount.name);
  const qint64 wf = wholeNumber(order, QProcessH::f_cust_add_amt.name);
  qint64 a = applied;

  if (in.newCustAddAmt && wf >= 1)
    res.totalHint = QStringLiteral("가중요금 : ") + QLocale(QLocale::English).toString(wf);

  // Has to run before the next addition, because it may rewrite f_extra_amt.
  if (in.surcharges && (in.newOrder || order.str(QProcessH::f_status.name) == QLatin1String("03")))
    applyAutomaticSurcharge(order, in, applied, res);
  a += wholeNumber(order, QProcessH::f_extra_amt.name);

  // From here each percentage is taken of the amount reached so far, so the order of the steps
  // changes the result: 10000 with an express rate of 10 is 11000, and a car rate of 20 then makes
  // 13200. A rate above its threshold is added as an amount.
  if (order.str(QProcessH::f_rapid_YN.name) == QLatin1String("01") && in.rapidRate > 0)
    a += rateAmount(in.rapidRate, 499, a);
  if ((car == QLatin1String("02") || car == QLatin1String("06")) && r.F_car_rate > 0)
    a += rateAmount(r.F_car_rate, 299, a);
  if (order.str(QProcessH::f_2way_YN.name) == QLatin1String("01") && r.F_IIway_rate > 0)
    a += rateAmount(r.F_IIway_rate, 299, a);
  // The minimum is compared with the applied fee, but the discount is taken from the surcharged
  // amount: 10 percent of 13200 leaves 11880. The added amount follows afterwards and is therefore
  // never discounted.
  if (applied >= r.F_dc_min_amt && discount > 0) a -= rateAmount(discount, 299, a);
  a += addAmt;

  // The customer's total branches off here, before the contract discount below, which therefore
  // doesn't lower it. It is rounded before the two extra fees are added, so those stay exact.
  qint64 w = a + rateAmount(r.f_const_add_rate, 100, a);
  if (!in.newCustAddAmt) w += wf;
  if (in.roundThousands) w = RoundToThousands(w);
  order.setValue(QProcessH::f_cust_tot_amt.name, w + x1 + x2);
  res.weightedFee = wf != 0;

  const QString payment = order.str(QProcessH::f_payment.name);
  // Payments "00" and "02" get no contract discount. From -100 to 100 the value is a percentage,
  // beyond that an amount; a negative one raises the fee.
  if (r.f_const_DC != 0 && applied >= r.f_const_DC_limit && payment != QLatin1String("00") &&
      payment != QLatin1String("02"))
    a -= (r.f_const_DC >= -100 && r.f_const_DC <= 100) ? PercentOf(a, r.f_const_DC) : r.f_const_DC;

  const qint64 z = r.f_DRV_add_rate;
  // The driver's base starts from the discounted but still unrounded amount, so the two are
  // rounded independently.
  qint64 v = a + (z == 0 ? 0 : rateAmount(z, 100, a));

  if (in.roundThousands) {
    // Amounts of 100 or less, negative ones included, are left unrounded.
    if (v > 100) v = RoundToThousands(v);
    if (a > 100) a = RoundToThousands(a);
  }

  qint64 total = a + x1 + x2 + cc;
  if (in.newCustAddAmt) total -= wf;
  order.setValue(QProcessH::f_tot_amt.name, total);
  // The commission base leaves out f_ex_pay but keeps f_ex_pay_before: a total of 15000 with
  // f_ex_pay 3000 at 10 percent gives 1200.
  const qint64 k = PercentOf(total - x1, wholeNumber(order, QProcessH::f_k_susuryo.name));
  qint64 driver = v + x1 + x2 - wholeNumber(order, QProcessH::f_drv_coupone_amt.name) - k + cc;
  if (in.newCustAddAmt) driver -= wf;
  order.setValue(QProcessH::f_DRV_add_amt.name, driver);

  res.runningAmount = a;
  res.callCenterFee = cc;
  // Tested without the weighted fee, even when that was taken off the stored total.
  res.readyToSave = a + x1 + x2 + cc > 0;
  res.showCreditLimit = !order.str(QProcessH::f_cust_group_code.name).trimmed().isEmpty();
  return res;
}

}  // namespace drav
