// Order totals: surcharges, the customer's rates, the weighted fee, discounts, the driver's
// amount, the call-centre fee and rounding.
#include "orderentry/logic/order_totals.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// An order of 10,000 won by motorcycle, paid in cash, already saved and dispatched.
OrderRecord baseOrder(const QVariantMap &cols = {}) {
  // The column names here are the ones the calculation reads. f_amount and f_aply_amt start out
  // equal, so a test that wants a call-centre fee has to set them apart.
  OrderRecord o;
  o.setValue(QStringLiteral("f_amount"), 10000);
  o.setValue(QStringLiteral("f_aply_amt"), 10000);
  o.setValue(QStringLiteral("f_car"), QStringLiteral("01"));
  o.setValue(QStringLiteral("f_car_code"), QStringLiteral("00"));
  o.setValue(QStringLiteral("f_payment"), QStringLiteral("00"));
  o.setValue(QStringLiteral("f_status"), QStringLiteral("02"));
  // The caller's columns go in last, so they replace the defaults above; a key that is not among
  // the defaults is added as a further column.
  for (auto it = cols.begin(); it != cols.end(); ++it) o.setValue(it.key(), it.value());
  return o;
}

// Reads a column as a whole number for comparison with the expected totals. The name goes through
// QLatin1String, so it must be plain Latin-1 text.
qint64 col(const OrderRecord &o, const char *c) { return o.toInt64(QLatin1String(c)); }

}  // namespace

// Checks the order arithmetic without a database. A typical test builds an order with baseOrder,
// fills an OrderTotalsInput with the rates and switches under test, and runs CalcOrderTotals,
// which writes its results back into the same record. The expected figures are then read from
// three columns: f_cust_tot_amt, f_tot_amt and f_DRV_add_amt. What does not belong in a column,
// such as the hint, the combo index and readyToSave, comes back in the OrderTotalsResult.
// Surcharges are supplied through a callback, so a test decides what the look-up answers.
class TstOrderTotals : public QObject {
  Q_OBJECT

 private slots:
  // The company part of the input comes from the company's entry and its settings row; a company
  // outside either list (a settings row not read into the list yet) leaves every switch off.
  void companyPartOfTheInput() {
    // Only index 2 is filled in, so a result taken from a wrong index would show up as switches
    // left off. The rounding switch comes from the company entry; the call-centre switch and the
    // express rate come from the settings row.
    CompanyScope companies;
    companies.companies.resize(3);
    companies.companies[2].RoundYN = true;
    QVector<TCom_Init_Val> settings(3);
    settings[2].CallCenterFeeUseYN = true;
    settings[2].f_rapid_rate = 20;
    const OrderTotalsInput in = OrderTotalsInputOfCompany(companies, settings, 2);
    QVERIFY(in.callCenterFee && in.roundThousands);
    QCOMPARE(in.rapidRate, qint64(20));
    // Each pair is an index and the number of settings rows kept: one index below the lists, one
    // just past both, and index 2 with only rows 0 and 1 kept. In the last case the company entry
    // still has RoundYN set, yet rounding must be off too: both lists have to hold the index
    // before either is used.
    for (const auto &[index, rows] : {std::pair{-1, 3}, std::pair{3, 3}, std::pair{2, 2}}) {
      const OrderTotalsInput off = OrderTotalsInputOfCompany(companies, settings.mid(0, rows), index);
      QVERIFY(!off.callCenterFee && !off.roundThousands && off.rapidRate == 0);
    }
  }

  // The row names give the exact value before rounding: 50 x 5% is 2.5 and goes down to the even
  // 2, while 70 x 5% is 3.5 and goes up to the even 4. Negative amounts follow the same rule. The
  // large row is 8641975.23 before rounding.
  void roundsHalfToEven_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("2.5 -> 2") << qint64(50) << qint64(5) << qint64(2);
    QTest::newRow("3.5 -> 4") << qint64(70) << qint64(5) << qint64(4);
    QTest::newRow("-2.5 -> -2") << qint64(-50) << qint64(5) << qint64(-2);
    QTest::newRow("2.6 -> 3") << qint64(52) << qint64(5) << qint64(3);
    QTest::newRow("large") << qint64(123456789) << qint64(7) << qint64(8641975);
  }
  void roundsHalfToEven() {
    QFETCH(qint64, amount);
    QFETCH(qint64, percent);
    QFETCH(qint64, expected);
    QCOMPARE(PercentOf(amount, percent), expected);
    // The same tie rule one scale up: 2500 is 2.5 thousands and becomes 2000, 3500 is 3.5
    // thousands and becomes 4000. These two checks do not depend on the data row and simply run
    // again with each one.
    QCOMPARE(RoundToThousands(2500), qint64(2000));
    QCOMPARE(RoundToThousands(3500), qint64(4000));
  }

  // Express, vehicle, round-trip and order discount: percentages up to a threshold, amounts
  // above it, each on the running amount in that order.
  void ratesAndThresholds_data() {
    QTest::addColumn<QVariantMap>("cols");
    QTest::addColumn<qint64>("rapidRate");
    QTest::addColumn<qint64>("carRate");
    QTest::addColumn<qint64>("iiwayRate");
    QTest::addColumn<qint64>("dcMin");
    QTest::addColumn<qint64>("total");
    const QVariantMap rapid{{QStringLiteral("f_rapid_YN"), QStringLiteral("01")}};
    const QVariantMap truck{{QStringLiteral("f_car"), QStringLiteral("02")}};
    const QVariantMap twoWay{{QStringLiteral("f_2way_YN"), QStringLiteral("01")}};
    const QVariantMap dc10{{QStringLiteral("f_discount"), 10}};
    // The express threshold lies between 499 and 500: 499% of 10000 is 49900, which on top of the
    // fee gives 59900, while 500 is simply added and gives 10500. The other rates in this table
    // switch between 299 and 300 instead, so the two limits must not be merged.
    QTest::newRow("express 499 is a percentage")
        << rapid << qint64(499) << qint64(0) << qint64(0) << qint64(0) << qint64(59900);
    QTest::newRow("express 500 is an amount")
        << rapid << qint64(500) << qint64(0) << qint64(0) << qint64(0) << qint64(10500);
    QTest::newRow("express flag off") << QVariantMap() << qint64(500) << qint64(0) << qint64(0) << qint64(0)
                                      << qint64(10000);
    QTest::newRow("vehicle 299 is a percentage")
        << truck << qint64(0) << qint64(299) << qint64(0) << qint64(0) << qint64(39900);
    QTest::newRow("vehicle 300 is an amount")
        << truck << qint64(0) << qint64(300) << qint64(0) << qint64(0) << qint64(10300);
    // baseOrder has f_car "01", for which the vehicle rate is ignored even though 300 is set; the
    // truck rows above differ from it only in f_car "02".
    QTest::newRow("vehicle rate not for motorcycles")
        << QVariantMap() << qint64(0) << qint64(300) << qint64(0) << qint64(0) << qint64(10000);
    QTest::newRow("round trip 299 is a percentage")
        << twoWay << qint64(0) << qint64(0) << qint64(299) << qint64(0) << qint64(39900);
    QTest::newRow("round trip 300 is an amount")
        << twoWay << qint64(0) << qint64(0) << qint64(300) << qint64(0) << qint64(10300);
    // A percentage over 100 is not capped: 299% of 10000 is 29900, and the total goes below zero
    // to -19900. One step higher, 300 is an amount and leaves 9700.
    QTest::newRow("discount 299 is a percentage") << QVariantMap{{QStringLiteral("f_discount"), 299}} << qint64(0)
                                                  << qint64(0) << qint64(0) << qint64(0) << qint64(-19900);
    QTest::newRow("discount 300 is an amount") << QVariantMap{{QStringLiteral("f_discount"), 300}} << qint64(0)
                                               << qint64(0) << qint64(0) << qint64(0) << qint64(9700);
    // The minimum is inclusive. An order of 10000 misses a minimum of 10001 by one won and gets no
    // discount, while a minimum of exactly 10000 lets the 10% through and leaves 9000.
    QTest::newRow("discount below the customer's minimum")
        << dc10 << qint64(0) << qint64(0) << qint64(0) << qint64(10001) << qint64(10000);
    QTest::newRow("discount at the customer's minimum")
        << dc10 << qint64(0) << qint64(0) << qint64(0) << qint64(10000) << qint64(9000);
    // This row fixes the order of the steps. f_add_amt comes in after the discount and is not
    // reduced by it: adding the 1000 first would give 14310 less 10%, which is 12879 and not the
    // expected 12979.
    QVariantMap all{{QStringLiteral("f_rapid_YN"), QStringLiteral("01")},
                    {QStringLiteral("f_car"), QStringLiteral("06")},
                    {QStringLiteral("f_2way_YN"), QStringLiteral("01")},
                    {QStringLiteral("f_discount"), 10},
                    {QStringLiteral("f_add_amt"), 1000}};
    // 10000 +10% 11000 +10% 12100 +10% 13310 -10% 11979 +1000
    QTest::newRow("each on the running amount")
        << all << qint64(10) << qint64(10) << qint64(10) << qint64(0) << qint64(12979);
  }
  void ratesAndThresholds() {
    QFETCH(QVariantMap, cols);
    QFETCH(qint64, rapidRate);
    QFETCH(qint64, carRate);
    QFETCH(qint64, iiwayRate);
    QFETCH(qint64, dcMin);
    QFETCH(qint64, total);
    OrderRecord o = baseOrder(cols);
    OrderTotalsInput in;
    in.rapidRate = rapidRate;
    in.rates.F_car_rate = carRate;
    in.rates.F_IIway_rate = iiwayRate;
    in.rates.F_dc_min_amt = dcMin;
    CalcOrderTotals(o, in);
    // No rate that applies to the customer or the driver alone is set here, so one expected value
    // serves all three totals. A difference between them would mean a step reached only some of
    // the totals.
    QCOMPARE(col(o, "f_tot_amt"), total);
    QCOMPARE(col(o, "f_cust_tot_amt"), total);
    QCOMPARE(col(o, "f_DRV_add_amt"), total);
  }

  // Weighted fee in both modes, the weighted and driver rates (100 a percentage, 101 an amount)
  // and the non-cash discount, over an applied fee of 10,000 with fees of 1,000 and 500.
  void weightedDriverAndNonCash_data() {
    QTest::addColumn<bool>("newMode");
    QTest::addColumn<qint64>("wf");
    QTest::addColumn<qint64>("g");
    QTest::addColumn<qint64>("z");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<qint64>("constDc");
    QTest::addColumn<qint64>("custTotal");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("driver");
    QTest::addColumn<QString>("hint");
    const QString cash = QStringLiteral("00"), credit = QStringLiteral("03");
    // The weighted fee and its rate touch only the customer's total. The rate is taken on the
    // applied fee, not on the running sum: 10000 + 1000 + 500 + 2000 + 10% of 10000 is 14500. The
    // order total and the driver's amount stay at 11500.
    QTest::newRow("weighted fee in the customer's total")
        << false << qint64(2000) << qint64(10) << qint64(0) << cash << qint64(0) << qint64(14500) << qint64(11500)
        << qint64(11500) << QString();
    // Same input as the row above with the mode switched: each of the three totals is 2000 lower,
    // and the fee shows up only in the hint, with a thousands separator. The 10% rate still counts
    // for the customer, hence 12500 against 9500.
    QTest::newRow("new mode: hint, out of the totals")
        << true << qint64(2000) << qint64(10) << qint64(0) << cash << qint64(0) << qint64(12500) << qint64(9500)
        << qint64(9500) << QStringLiteral("가중요금 : 2,000");
    // 100% of the applied 10000 doubles it, and the two fees bring it to 21500. At 101 the rate
    // becomes 101 won and the total is 11601. A negative rate is still read as a percentage, so
    // -10 takes off 1000.
    QTest::newRow("weighted rate 100 is a percentage")
        << false << qint64(0) << qint64(100) << qint64(0) << cash << qint64(0) << qint64(21500) << qint64(11500)
        << qint64(11500) << QString();
    QTest::newRow("weighted rate 101 is an amount")
        << false << qint64(0) << qint64(101) << qint64(0) << cash << qint64(0) << qint64(11601) << qint64(11500)
        << qint64(11500) << QString();
    QTest::newRow("weighted rate below 0 is a percentage")
        << false << qint64(0) << qint64(-10) << qint64(0) << cash << qint64(0) << qint64(10500) << qint64(11500)
        << qint64(11500) << QString();
    // The driver rate changes the driver's amount alone, again based on the applied fee: 11500 +
    // 100% of 10000 is 21500. Taking it on the running 11500 would give 23000.
    QTest::newRow("driver rate 100 is a percentage")
        << false << qint64(0) << qint64(0) << qint64(100) << cash << qint64(0) << qint64(11500) << qint64(11500)
        << qint64(21500) << QString();
    QTest::newRow("driver rate 101 is an amount") << false << qint64(0) << qint64(0) << qint64(101) << cash << qint64(0)
                                                  << qint64(11500) << qint64(11500) << qint64(11601) << QString();
    // The non-cash discount lowers the order total and the driver's amount but leaves the
    // customer's total at 11500. It is 10% of the applied 10000, so 1000 and not 1150 comes off.
    QTest::newRow("non-cash percentage") << false << qint64(0) << qint64(0) << qint64(0) << credit << qint64(10)
                                         << qint64(11500) << qint64(10500) << qint64(10500) << QString();
    QTest::newRow("non-cash 100 is a percentage")
        << false << qint64(0) << qint64(0) << qint64(0) << credit << qint64(100) << qint64(11500) << qint64(1500)
        << qint64(1500) << QString();
    QTest::newRow("non-cash 101 is an amount") << false << qint64(0) << qint64(0) << qint64(0) << credit << qint64(101)
                                               << qint64(11500) << qint64(11399) << qint64(11399) << QString();
    // The sign is kept rather than cut off at zero: minus 10% taken off adds 1000 to the order
    // total and the driver's amount.
    QTest::newRow("non-cash -10 adds") << false << qint64(0) << qint64(0) << qint64(0) << credit << qint64(-10)
                                       << qint64(11500) << qint64(12500) << qint64(12500) << QString();
    // Payment decides whether the rate counts at all. Codes "00" and "02" keep 11500 in every
    // total although a rate of 10 is set, while "03" in the rows above is discounted.
    QTest::newRow("no non-cash discount for cash") << false << qint64(0) << qint64(0) << qint64(0) << cash << qint64(10)
                                                   << qint64(11500) << qint64(11500) << qint64(11500) << QString();
    QTest::newRow("no non-cash discount on delivery")
        << false << qint64(0) << qint64(0) << qint64(0) << QStringLiteral("02") << qint64(10) << qint64(11500)
        << qint64(11500) << qint64(11500) << QString();
  }
  void weightedDriverAndNonCash() {
    QFETCH(bool, newMode);
    QFETCH(qint64, wf);
    QFETCH(qint64, g);
    QFETCH(qint64, z);
    QFETCH(QString, payment);
    QFETCH(qint64, constDc);
    QFETCH(qint64, custTotal);
    QFETCH(qint64, total);
    QFETCH(qint64, driver);
    QFETCH(QString, hint);
    OrderRecord o = baseOrder({{QStringLiteral("f_ex_pay"), 1000},
                               {QStringLiteral("f_ex_pay_before"), 500},
                               {QStringLiteral("f_cust_add_amt"), wf},
                               {QStringLiteral("f_payment"), payment}});
    OrderTotalsInput in;
    in.newCustAddAmt = newMode;
    in.rates.f_const_add_rate = g;
    in.rates.f_DRV_add_rate = z;
    in.rates.f_const_DC = constDc;
    // The limit equals the applied fee of baseOrder, so the discount rows also show that an order
    // exactly at the limit qualifies.
    in.rates.f_const_DC_limit = 10000;
    const OrderTotalsResult res = CalcOrderTotals(o, in);
    QCOMPARE(col(o, "f_cust_tot_amt"), custTotal);
    QCOMPARE(col(o, "f_tot_amt"), total);
    QCOMPARE(col(o, "f_DRV_add_amt"), driver);
    QCOMPARE(res.totalHint, hint);
    // The flag follows the fee typed in f_cust_add_amt, not the weighted rate: the rows with a
    // rate of 100, 101 or -10 and no fee must report false.
    QCOMPARE(res.weightedFee, wf != 0);
  }

  // The other side of the inclusive limit: 10001 is one won above the order, so the 10% is not
  // taken and the total stays 10000.
  void nonCashDiscountNeedsTheLimit() {
    OrderRecord o = baseOrder({{QStringLiteral("f_payment"), QStringLiteral("03")}});
    OrderTotalsInput in;
    in.rates.f_const_DC = 10;
    in.rates.f_const_DC_limit = 10001;
    CalcOrderTotals(o, in);
    QCOMPARE(col(o, "f_tot_amt"), qint64(10000));
  }

  // Rounding to thousands: the customer's total always, the running amount and the driver base
  // only above 100 won.
  void roundingToThousands_data() {
    QTest::addColumn<qint64>("applied");
    QTest::addColumn<qint64>("z");
    QTest::addColumn<qint64>("custTotal");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("driver");
    QTest::newRow("half down to even") << qint64(2500) << qint64(0) << qint64(2000) << qint64(2000) << qint64(2000);
    QTest::newRow("half up to even") << qint64(3500) << qint64(0) << qint64(4000) << qint64(4000) << qint64(4000);
    // The customer's total has no lower bound for rounding, so 100 becomes 0 there, while the
    // other two totals keep their 100. With 101 the bound is passed and all three become 0.
    QTest::newRow("100 won unrounded") << qint64(100) << qint64(0) << qint64(0) << qint64(100) << qint64(100);
    QTest::newRow("101 won rounded") << qint64(101) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    // The driver's amount is tested against 100 after its own rate is added. 80 + 50% is 120,
    // which is rounded to 0 although the order total stays at 80. In the next row 50 + 100% is
    // exactly 100 and is left alone.
    QTest::newRow("driver base alone") << qint64(80) << qint64(50) << qint64(0) << qint64(80) << qint64(0);
    QTest::newRow("driver base at 100") << qint64(50) << qint64(100) << qint64(0) << qint64(50) << qint64(100);
  }
  void roundingToThousands() {
    QFETCH(qint64, applied);
    QFETCH(qint64, z);
    QFETCH(qint64, custTotal);
    QFETCH(qint64, total);
    QFETCH(qint64, driver);
    OrderRecord o = baseOrder({{QStringLiteral("f_amount"), applied}, {QStringLiteral("f_aply_amt"), applied}});
    OrderTotalsInput in;
    in.roundThousands = true;
    in.rates.f_DRV_add_rate = z;
    CalcOrderTotals(o, in);
    QCOMPARE(col(o, "f_cust_tot_amt"), custTotal);
    QCOMPARE(col(o, "f_tot_amt"), total);
    QCOMPARE(col(o, "f_DRV_add_amt"), driver);
  }

  // Call-centre fee, partner commission and the driver coupon in the three totals.
  void feesCommissionAndCoupon_data() {
    QTest::addColumn<QVariantMap>("cols");
    QTest::addColumn<bool>("callCenter");
    QTest::addColumn<qint64>("custTotal");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("driver");
    QTest::addColumn<qint64>("coupon");
    const QVariantMap basic12{{QStringLiteral("f_amount"), 12000}};
    // The fee is the part of f_amount above f_aply_amt: 12000 - 10000 = 2000. It goes into the
    // order total and the driver's amount, never into what the customer pays. With the switch off
    // the difference is ignored.
    QTest::newRow("call-centre fee") << basic12 << true << qint64(10000) << qint64(12000) << qint64(12000) << qint64(0);
    QTest::newRow("company without the fee")
        << basic12 << false << qint64(10000) << qint64(10000) << qint64(10000) << qint64(0);
    // With an applied fee of 0 the whole 12000 would count as the difference; the totals have to
    // stay 0 instead.
    QTest::newRow("no fee without an applied fee")
        << QVariantMap{{QStringLiteral("f_amount"), 12000}, {QStringLiteral("f_aply_amt"), 0}} << true << qint64(0)
        << qint64(0) << qint64(0) << qint64(0);
    // K = (11000 - 1000) x 10% = 1000
    QTest::newRow("partner commission") << QVariantMap{{QStringLiteral("f_k_susuryo"), 10},
                                                       {QStringLiteral("f_ex_pay"), 1000}}
                                        << false << qint64(11000) << qint64(11000) << qint64(10000) << qint64(0);
    // The coupon comes off the driver's amount only: 10000 - 500 = 9500. Whether it counts depends
    // on f_car and, for "02", also on f_car_code: code "08" gets it and code "00" does not.
    QTest::newRow("coupon of a freight order")
        << QVariantMap{{QStringLiteral("f_car"), QStringLiteral("06")}, {QStringLiteral("f_drv_coupone_amt"), 500}}
        << false << qint64(10000) << qint64(10000) << qint64(9500) << qint64(500);
    QTest::newRow("coupon of a truck") << QVariantMap{{QStringLiteral("f_car"), QStringLiteral("02")},
                                                      {QStringLiteral("f_car_code"), QStringLiteral("08")},
                                                      {QStringLiteral("f_drv_coupone_amt"), 500}}
                                       << false << qint64(10000) << qint64(10000) << qint64(9500) << qint64(500);
    // A coupon that does not apply is also wiped from the order: the 500 put into
    // f_drv_coupone_amt must read 0 after the calculation.
    QTest::newRow("no coupon for a damas") << QVariantMap{{QStringLiteral("f_car"), QStringLiteral("02")},
                                                          {QStringLiteral("f_car_code"), QStringLiteral("00")},
                                                          {QStringLiteral("f_drv_coupone_amt"), 500}}
                                           << false << qint64(10000) << qint64(10000) << qint64(10000) << qint64(0);
    QTest::newRow("no coupon for a motorcycle") << QVariantMap{{QStringLiteral("f_drv_coupone_amt"), 500}} << false
                                                << qint64(10000) << qint64(10000) << qint64(10000) << qint64(0);
    // Text that is not a number and empty text both count as 0, but spaces around a number are
    // accepted, so " 700 " adds 700 and the totals are 10700.
    QTest::newRow("unreadable amounts count as 0")
        << QVariantMap{{QStringLiteral("f_ex_pay"), QStringLiteral("abc")},
                       {QStringLiteral("f_add_amt"), QString()},
                       {QStringLiteral("f_ex_pay_before"), QStringLiteral(" 700 ")}}
        << false << qint64(10700) << qint64(10700) << qint64(10700) << qint64(0);
  }
  void feesCommissionAndCoupon() {
    QFETCH(QVariantMap, cols);
    QFETCH(bool, callCenter);
    QFETCH(qint64, custTotal);
    QFETCH(qint64, total);
    QFETCH(qint64, driver);
    QFETCH(qint64, coupon);
    OrderRecord o = baseOrder(cols);
    OrderTotalsInput in;
    in.callCenterFee = callCenter;
    const OrderTotalsResult res = CalcOrderTotals(o, in);
    QCOMPARE(col(o, "f_cust_tot_amt"), custTotal);
    QCOMPARE(col(o, "f_tot_amt"), total);
    QCOMPARE(col(o, "f_DRV_add_amt"), driver);
    QCOMPARE(col(o, "f_drv_coupone_amt"), coupon);
    // This holds for rows that never set f_ex_pay as well, so the calculation writes the column
    // back as a 64-bit number even when the order came without it.
    QCOMPARE(o.value(QStringLiteral("f_ex_pay")).typeId(), QMetaType::LongLong);  // normalised to a number
    // An order is ready to save only with a positive total; in this table the row with an applied
    // fee of 0 is the one that must say no.
    QCOMPARE(res.readyToSave, total > 0);
  }

  // The automatic surcharge: new orders and completed ones, the combo, the memo tag and a typed
  // surcharge.
  void automaticSurcharge_data() {
    QTest::addColumn<bool>("newOrder");
    QTest::addColumn<QString>("status");
    QTest::addColumn<qint64>("typed");
    QTest::addColumn<int>("kindIn");
    QTest::addColumn<qint64>("s");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<int>("kindOut");
    QTest::addColumn<QString>("memo");
    const QString memo = QStringLiteral("문앞[휴일할증]");
    // The order starts with another tag in its memo. The new tag has to replace it, not follow it,
    // and the text before the bracket must survive. The surcharge name also picks the combo item,
    // here index 4.
    QTest::newRow("new order") << true << QStringLiteral("00") << qint64(0) << 0 << qint64(1000)
                               << QStringLiteral("야간") << QStringLiteral("야간") << qint64(1000) << 4
                               << QStringLiteral("문앞[야간할증]");
    // With several kinds, the short name picks the combo item (index 2), while the joined list
    // goes into the memo tag.
    QTest::newRow("several kinds") << true << QStringLiteral("00") << qint64(0) << 0 << qint64(3000)
                                   << QStringLiteral("할증") << QStringLiteral("야간/우천") << qint64(3000) << 2
                                   << QStringLiteral("문앞[야간/우천할증]");
    // A name without a combo item gives -1, but the amount is charged and the memo tagged all the
    // same.
    QTest::newRow("weather alone has no item")
        << true << QStringLiteral("00") << qint64(0) << 0 << qint64(2000) << QStringLiteral("우천")
        << QStringLiteral("우천") << qint64(2000) << -1 << QStringLiteral("문앞[우천할증]");
    // A combo index other than 0 counts as chosen by hand and is kept while a surcharge applies.
    // When none applies any more, as in the next row, even index 7 falls back to 0 and the tag is
    // removed.
    QTest::newRow("hand-chosen kind kept")
        << true << QStringLiteral("00") << qint64(0) << 1 << qint64(1000) << QStringLiteral("야간")
        << QStringLiteral("야간") << qint64(1000) << 1 << QStringLiteral("문앞[야간할증]");
    QTest::newRow("none any more") << true << QStringLiteral("00") << qint64(0) << 7 << qint64(0) << QString()
                                   << QString() << qint64(0) << 0 << QStringLiteral("문앞");
    // A typed amount wins over the looked-up one: 5000 stays, not 1000 and not 6000. The combo and
    // the memo still follow the look-up. When the look-up finds nothing, the typed amount goes
    // too.
    QTest::newRow("typed surcharge stays")
        << true << QStringLiteral("00") << qint64(5000) << 0 << qint64(1000) << QStringLiteral("야간")
        << QStringLiteral("야간") << qint64(5000) << 4 << QStringLiteral("문앞[야간할증]");
    QTest::newRow("typed surcharge dropped without one")
        << true << QStringLiteral("00") << qint64(5000) << 0 << qint64(0) << QString() << QString() << qint64(0) << 0
        << QStringLiteral("문앞");
    // For a saved order with status "03" only the amount is renewed; the combo index and the memo
    // tag keep their old values. Status "02" keeps the amount as well, so an empty look-up result
    // does not erase the 5000.
    QTest::newRow("completed order re-evaluated")
        << false << QStringLiteral("03") << qint64(0) << 7 << qint64(1000) << QStringLiteral("야간")
        << QStringLiteral("야간") << qint64(1000) << 7 << memo;
    QTest::newRow("dispatched order kept") << false << QStringLiteral("02") << qint64(5000) << 7 << qint64(0)
                                           << QString() << QString() << qint64(5000) << 7 << memo;
  }
  void automaticSurcharge() {
    QFETCH(bool, newOrder);
    QFETCH(QString, status);
    QFETCH(qint64, typed);
    QFETCH(int, kindIn);
    QFETCH(qint64, s);
    QFETCH(QString, name);
    QFETCH(QString, kinds);
    QFETCH(qint64, extra);
    QFETCH(int, kindOut);
    QFETCH(QString, memo);
    OrderRecord o = baseOrder({{QStringLiteral("f_status"), status},
                               {QStringLiteral("f_extra_amt"), typed},
                               {QStringLiteral("f_order_memo"), QStringLiteral("문앞[휴일할증]")}});
    OrderTotalsInput in;
    in.newOrder = newOrder;
    in.surchargeKind = kindIn;
    // Stands in for the surcharge look-up and ignores its arguments; surchargeMoment checks those.
    // It captures the fetched values by reference, so it may only be called while this test
    // function is running.
    in.surcharges = [&](const QString &, const QString &, const QString &, const QString &, qint64) {
      return SurchargeResult{s, name, kinds};
    };
    const OrderTotalsResult res = CalcOrderTotals(o, in);
    QCOMPARE(col(o, "f_extra_amt"), extra);
    QCOMPARE(res.surchargeKind, kindOut);
    QCOMPARE(o.str(QStringLiteral("f_order_memo")), memo);
    QCOMPARE(col(o, "f_tot_amt"), 10000 + extra);
  }

  // The moment the surcharge is looked up for, and what the look-up is given.
  void surchargeMoment_data() {
    QTest::addColumn<QVariantMap>("cols");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // The entry and reservation moments differ in both date and time, so a mix of the two would be
    // noticed. Without f_reserve the reservation columns are filled but must be ignored.
    const QVariantMap entry{{QStringLiteral("f_in_date"), QStringLiteral("2026-03-01")},
                            {QStringLiteral("f_in_time"), QStringLiteral("22:15")},
                            {QStringLiteral("f_resv_date"), QStringLiteral("2026-03-07")},
                            {QStringLiteral("f_resv_time"), QStringLiteral("06:30")}};
    QTest::newRow("entry") << entry << QStringLiteral("2026-03-01") << QStringLiteral("22:15");
    QVariantMap resv = entry;
    resv[QStringLiteral("f_reserve")] = QStringLiteral("01");
    QTest::newRow("reservation") << resv << QStringLiteral("2026-03-07") << QStringLiteral("06:30");
    QVariantMap seconds = entry;
    seconds[QStringLiteral("f_in_time")] = QStringLiteral("22:15:40");
    QTest::newRow("time with seconds") << seconds << QStringLiteral("2026-03-01") << QStringLiteral("22:15");
    // A blank time replaces the date as well: the look-up gets the day of in.now, not the filled
    // f_in_date. An unreadable time behaves differently: it keeps the order's date and falls back
    // to 05:00.
    QVariantMap blank = entry;
    blank[QStringLiteral("f_in_time")] = QString();
    QTest::newRow("blank time is now") << blank << QStringLiteral("2026-12-14") << QStringLiteral("17:42");
    QVariantMap bad = entry;
    bad[QStringLiteral("f_in_time")] = QStringLiteral("2x:1");
    QTest::newRow("unreadable time") << bad << QStringLiteral("2026-03-01") << QStringLiteral("05:00");
  }
  void surchargeMoment() {
    QFETCH(QVariantMap, cols);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // These replace the motorcycle defaults of baseOrder with two different codes, so swapped
    // vehicle arguments would fail the comparison.
    cols[QStringLiteral("f_car")] = QStringLiteral("02");
    cols[QStringLiteral("f_car_code")] = QStringLiteral("06");
    OrderRecord o = baseOrder(cols);
    OrderTotalsInput in;
    // baseOrder has status "02", whose surcharge is left as it is on a saved order; marking the
    // order as new makes the look-up count. The fixed clock has 30 seconds, which must be dropped
    // to give "17:42".
    in.newOrder = true;
    in.now = QDateTime(QDate(2026, 12, 14), QTime(17, 42, 30));
    QStringList seen;
    in.surcharges = [&](const QString &d, const QString &t, const QString &car, const QString &code, qint64 applied) {
      // Each call appends five entries, so the comparison below also proves that the look-up is
      // made exactly once per calculation.
      seen << d << t << car << code << QString::number(applied);
      return SurchargeResult{};
    };
    CalcOrderTotals(o, in);
    QCOMPARE(seen, (QStringList{date, time, QStringLiteral("02"), QStringLiteral("06"), QStringLiteral("10000")}));
  }
};

DRAV2_TEST_MAIN(TstOrderTotals)
#include "tst_order_totals.moc"
