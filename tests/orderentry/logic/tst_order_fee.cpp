// The order's fee against the seeded test database: previous orders of customer 10001 of 1001/100
// on the route 역삼동 (09010001) -> 명동 (09030001), whose standard fee for a motorcycle is 12000
// (grade 0) in every demo company's table; distance bands of 1001/100 (up to 5 km 8000, 10 km
// 11000, 20 km 16000, 30 km 22000 for motorcycles); the reference fee and the campaign cost; and a
// typed basic fee stored as the standard fee of the route and read back.
#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

#include "core/app_context.h"
#include "core/db/query.h"
#include "core/pricing/std_fee.h"
#include "core/settings.h"
#include "orderentry/logic/order_fee.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

using namespace drav;
using namespace drav::test;

namespace {

// The previous orders written by insertPrevious and the order built by orderOf share these two
// codes, so they meet on the same route. Tests that need another route overwrite the code in the
// order afterwards.
const QString kFrom = QStringLiteral("09010001");
const QString kTo = QStringLiteral("09030001");

// The test database with the three connections of the fee routines.
struct FeeDatabase {
  // Members are constructed in this order and destroyed in reverse, so the database object exists
  // before the connections and outlives them.
  TestDatabase tdb;
  DbConnection func{QStringLiteral("DRAVDB_Func")};
  DbConnection frame{QStringLiteral("DRAVDB_Frame")};
  DbConnection fee{QStringLiteral("DRAVDB_Func2")};
  // Opens func and frame with index 0 and fee with index 1, the same indexes that the failure
  // tests later point at a closed port. The chain stops at the first failure, so nothing is opened
  // on an invalid test database. Call it before any connection is used.
  bool ready() {
    return tdb.isValid() && SetDBConnection(0, func) && SetDBConnection(0, frame) && SetDBConnection(1, fee);
  }
};

// Builds the call that goes with an order. An orderNo of 0 sets no upper limit on the previous
// orders looked at, while 5000 leaves out 5000 and later. ComIndex -1 means the company is not in
// the operator's list, so no company settings are looked up through it.
TCallData callOf(const QString &comNo, int custNo, int orderNo = 0) {
  TCallData call;
  call.ComNo = comNo;
  call.ComsNo = QStringLiteral("100");
  call.CustNo = custNo;
  call.OrderNo = orderNo;
  call.ComIndex = -1;
  return call;
}

// An order of the company on the test route with every amount set, so that the zeroing shows.
OrderRecord orderOf(const QString &comNo, const QString &car, const QString &carCode, const QString &box = "00") {
  OrderRecord o;
  o.setValue(QStringLiteral("f_icom_no"), comNo);
  o.setValue(QStringLiteral("f_icoms_no"), QStringLiteral("100"));
  // The customer is held twice: here in the record and as CustNo in the call. Tests such as
  // regionalPricing and standardFee change only the call's number and leave 10001 in the record.
  o.setValue(QStringLiteral("f_cust_no"), 10001);
  o.setValue(QStringLiteral("f_cust_group_cd"), 0);
  o.setValue(QStringLiteral("f_cust_group_code"), QString());
  o.setValue(QStringLiteral("f_cust_fee_type"), QStringLiteral("00"));
  o.setValue(QStringLiteral("f_s_dong_cd"), kFrom);
  o.setValue(QStringLiteral("f_e_dong_cd"), kTo);
  o.setValue(QStringLiteral("f_ord_PDA"), QStringLiteral("전화"));
  o.setValue(QStringLiteral("f_box"), box);
  o.setValue(QStringLiteral("f_car"), car);
  o.setValue(QStringLiteral("f_car_code"), carCode);
  o.setValue(QStringLiteral("f_s_address"), QStringLiteral("서울특별시 강남구 테헤란로 152"));
  o.setValue(QStringLiteral("f_e_address"), QStringLiteral("서울특별시 중구 명동길 14"));
  // routes() compares against these coordinates digit for digit, joined as longitude and latitude,
  // so a change here has to be made there as well.
  o.setValue(QStringLiteral("f_s_lat"), QStringLiteral("37.5006"));
  o.setValue(QStringLiteral("f_s_lon"), QStringLiteral("127.0364"));
  o.setValue(QStringLiteral("f_e_lat"), QStringLiteral("37.5609"));
  o.setValue(QStringLiteral("f_e_lon"), QStringLiteral("126.9864"));
  // Zero means that no distance has been set yet. Regional pricing measures the route only in that
  // case.
  o.setValue(QStringLiteral("f_distans"), 0.0);
  // 999 is a marker that no expected fee uses. After a calculation, 0 shows a field that was
  // cleared and 999 one that was left alone, as f_cust_add_amt is when no previous order is found.
  for (const char *c : {"f_amount", "f_aply_amt", "f_tot_amt", "f_drv_coupone_amt", "f_ex_pay", "f_ex_pay_before",
                        "f_add_amt", "f_cust_add_amt", "f_cust_tot_amt"})
    o.setValue(QLatin1String(c), 999);
  return o;
}

// Inserts previous orders written "table:f_no:car:code:amount[:customer[:box]]" (table h or hx)
// on the test route; f_cust_add_amt is a tenth of the amount.
bool insertPrevious(TestDatabase &tdb, const QStringList &rows) {
  for (const QString &row : rows) {
    // Empty parts are kept by the split, so "h:4000:00::15000" gives five fields with an empty car
    // code in f[3] and the amount in f[4]. A row needs at least these five fields, because they
    // are read without a size check.
    const QStringList f = row.split(QLatin1Char(':'));
    const QString table = f[0] == QLatin1String("h") ? QStringLiteral("q_process_h") : QStringLiteral("q_process_hx");
    const int amount = f[4].toInt();
    // Customer and box are optional from the right: a row that names a box must also name its
    // customer, as in "h:4000:00::15000:10001:02".
    const int custNo = f.size() > 5 ? f[5].toInt() : 10001;
    const QString box = f.size() > 6 ? f[6] : QStringLiteral("00");
    // The ten bound values follow the order of the question marks. The fixed values matter too:
    // group 1 lets an order of group 1 match another customer's row, f_amount 0 cannot be mistaken
    // for the table's fee, and f_add_amt 500 shows whether that field is copied or cleared. The
    // rows belong to company 1001, so regionalPricing, which uses 3001, inserts its own.
    if (!tdb.exec(
            QStringLiteral("INSERT INTO %1 (f_no, f_icom_no, f_icoms_no, f_cust_no, f_cust_group_cd, f_s_dong_cd,"
                           " f_e_dong_cd, f_ord_PDA, f_box, f_car, f_car_code, f_aply_amt, f_tot_amt, f_amount,"
                           " f_cust_add_amt, f_add_amt) VALUES (?, '1001', '100', ?, 1, ?, ?, '전화', ?, ?, ?, ?, ?,"
                           " 0, ?, 500)")
                .arg(table),
            {f[1].toInt(), custNo, kFrom, kTo, box, f[2], f[3], amount, amount, amount / 10}))
      return false;
  }
  return true;
}

// Route services that answer fixed metres and record the mode they were asked with.
DistanceServices routes(int byAddress, int byPoints, int *mode = nullptr) {
  DistanceServices s;
  // The pointer itself is captured by value, so the caller's int must live as long as the services
  // are used. The mode is recorded even when the answer is 0 metres, and an int still at 0
  // afterwards means that no route by address was requested.
  s.routeByAddress = [byAddress, mode](const QString &, const QString &, int m) {
    if (mode) *mode = m;
    return byAddress;
  };
  // Answers 0 for any other pair of points, so swapped coordinates or a swapped start and arrival
  // would show up as a missing distance. It does not record a mode; the tests see the one of the
  // address request.
  s.routeByPoints = [byPoints](const QString &from, const QString &to, int) {
    // each point as longitude,latitude
    return from == QLatin1String("127.0364,37.5006") && to == QLatin1String("126.9864,37.5609") ? byPoints : 0;
  };
  return s;
}

// Stands in for the campaign lookup given to ReferenceFeeText. It matches a key anywhere in the
// name, so leading blanks or further words do not matter, and it returns an empty string when
// there is no key.
QString findCampaign(const QString &text) {
  for (const QString &key : {QStringLiteral("봄맞이"), QStringLiteral("신규고객")})
    if (text.contains(key)) return key;
  return QString();
}

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data. Database tests build their own FeeDatabase, so rows inserted or deleted by one case do
// not reach the next.
class TstOrderFee : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test function and every data row, so the shared application
  // state starts afresh each time.
  void init() { App().reset(); }

  void previousOrder_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<int>("orderNo");
    QTest::addColumn<int>("group");  // the order's f_cust_group_cd
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("applied");  // 0: no previous order found
    QTest::newRow("current order beats the table") << "00"
                                                   << "" << 0 << 0 << QStringList{"h:4000:00::15000"} << 15000;
    // The highest number within the current table wins: 4100 over 4000. Number 4200 is higher
    // still but lies in the older table, which does not count once the current one has a match, so
    // the result is 16000.
    QTest::newRow("newest current order")
        << "00"
        << "" << 0 << 0 << QStringList{"h:4000:00::15000", "h:4100:00::16000", "hx:4200:00::17000"} << 16000;
    QTest::newRow("older orders when no current one") << "00"
                                                      << "" << 0 << 0 << QStringList{"hx:3000:00::14000"} << 14000;
    // The limit is exclusive. With order number 5000, rows 5000 and 5001 drop out and 4999
    // supplies 13000, so an order being edited does not find itself.
    QTest::newRow("order 5000 ignores 5000 and later")
        << "00"
        << "" << 5000 << 0 << QStringList{"h:5000:00::16000", "h:5001:00::17000", "h:4999:00::13000"} << 13000;
    // Car 02 with code 04 and freight 06 with code 10 count as the same vehicle when previous
    // orders are searched. This case and the next one check both directions.
    QTest::newRow("car 04 finds freight 10") << "02"
                                             << "04" << 0 << 0 << QStringList{"h:4000:06:10:18000"} << 18000;
    QTest::newRow("freight 10 finds car 04") << "06"
                                             << "10" << 0 << 0 << QStringList{"hx:4000:02:04:18000"} << 18000;
    // Only the freight code 10 is paired with car 04; the same row with code 20 gives no match and
    // the applied fee stays 0.
    QTest::newRow("car 04 does not take freight 20") << "02"
                                                     << "04" << 0 << 0 << QStringList{"h:4000:06:20:18000"} << 0;
    // The two newer rows are there as bait: neither 06/10 nor 02/08 equals 02/07, so the search
    // goes back to number 3000 and its 9000. The pairing of code 04 does not extend to code 07.
    QTest::newRow("car 07 matches its own sub-code only")
        << "02"
        << "07" << 0 << 0 << QStringList{"h:4000:06:10:18000", "h:4001:02:08:19000", "h:3000:02:07:9000"} << 9000;
    QTest::newRow("other vehicle kind not taken") << "00"
                                                  << "" << 0 << 0 << QStringList{"h:4000:01::15000"} << 0;
    QTest::newRow("other goods not taken") << "00"
                                           << "" << 0 << 0 << QStringList{"h:4000:00::15000:10001:02"} << 0;
    QTest::newRow("another customer not taken") << "00"
                                                << "" << 0 << 0 << QStringList{"h:4000:00::15000:10002"} << 0;
    // The row belongs to customer 10002, as in the case before, but the order now carries group 1
    // like every row from insertPrevious. The group match replaces the match on the customer
    // number.
    QTest::newRow("group member's order taken for a group customer")
        << "00"
        << "" << 0 << 1 << QStringList{"h:4000:00::15000:10002"} << 15000;
  }
  void previousOrder() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(int, orderNo);
    QFETCH(int, group);
    QFETCH(QStringList, rows);
    QFETCH(int, applied);
    PromptGuard prompts;
    FeeDatabase d;
    QVERIFY(d.ready());
    QVERIFY(insertPrevious(d.tdb, rows));
    OrderRecord order = orderOf(QStringLiteral("1001"), car, carCode);
    order.setValue(QStringLiteral("f_cust_group_cd"), group);
    OrderFeeInput in;
    // With the default fee off, a failed search leaves f_aply_amt at 0. With it on, the table's
    // 12000 would be applied and would hide the miss.
    in.defaultFee = false;

    const OrderFeeResult r = CalcOrderFee(d.func, d.frame, d.fee, order, callOf("1001", 10001, orderNo), in);

    QVERIFY(r.priced);
    QCOMPARE(r.previousOrder, applied > 0);
    QCOMPARE(order.toInt(QStringLiteral("f_aply_amt")), applied);
    QCOMPARE(order.toInt(QStringLiteral("f_tot_amt")), applied);
    // The customer's extra amount comes along with the previous order: 15000 brings 1500. Without
    // a match the field is not touched and keeps 999.
    QCOMPARE(order.toInt(QStringLiteral("f_cust_add_amt")), applied > 0 ? applied / 10 : 999);
    // The previous order holds 500 here, so 0 shows that this amount is cleared and not taken
    // over.
    QCOMPARE(order.toInt(QStringLiteral("f_add_amt")), applied > 0 ? 0 : 999);
    // the table's fee stays in f_amount (motorcycle and "etc" columns are 12000 on this route)
    const int table = car == QLatin1String("06") ? 37000 : 12000;
    QCOMPARE(order.toInt(QStringLiteral("f_amount")), table);
    QCOMPARE(r.standardFee, table);
    // The credit limit display depends on the order's group alone and not on whether a previous
    // order was found.
    QCOMPARE(r.showCreditLimit, group > 0);
    QVERIFY(prompts->shown.isEmpty());
  }

  void failedSearchUsesNoPreviousOrder() {
    PromptGuard prompts;
    FeeDatabase d;
    QVERIFY(d.ready());
    QVERIFY(insertPrevious(d.tdb, {"h:4000:00::15000", "hx:3000:00::14000"}));
    // This has to come after ready() and the inserts, which need a working index 0. From here on,
    // a connection newly opened with that index cannot reach the server.
    PointProfileAtClosedPort(0);
    // A new connection name is used because d.frame was already opened by ready(). The result of
    // SetDBConnection is not checked, since the attempt is meant to fail.
    DbConnection frame(QStringLiteral("DRAVDB_Frame_Down"));
    SetDBConnection(0, frame);
    OrderRecord order = orderOf(QStringLiteral("1001"), QStringLiteral("00"), QString());
    OrderFeeInput in;
    // With the default fee on, the outcome tells the paths apart: 12000 is the table's fee, while
    // 15000 or 14000 would mean that one of the inserted orders had been found after all.
    in.defaultFee = true;

    const OrderFeeResult r = CalcOrderFee(d.func, frame, d.fee, order, callOf("1001", 10001), in);

    QVERIFY(!r.previousOrder);
    QCOMPARE(order.toInt(QStringLiteral("f_aply_amt")), 12000);  // the table fee, as without a previous order
    QCOMPARE(order.toInt(QStringLiteral("f_cust_add_amt")), 999);
    QVERIFY(prompts->shown.isEmpty());
  }

  void distancePricing_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("custNo");
    QTest::addColumn<int>("byAddress");  // metres
    QTest::addColumn<int>("byPoints");
    QTest::addColumn<int>("startDays");  // start date relative to today
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<int>("previous");  // a current previous order of this amount, an older one when negative
    QTest::addColumn<QString>("carAfter");
    QTest::addColumn<double>("km");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("applied");
    // The motorcycle 00 becomes 01 because of the goods. 14500 metres are 14.5 km, raised by the
    // default 1 km to 15.5, which falls into the band up to 20 km and costs 16000.
    QTest::newRow("goods 04 rides with cargo rack; 14.5 -> 15.5")
        << "00"
        << "04" << 10001 << 14500 << 0 << 0 << false << 0 << "01" << 15.5 << 5 << 16000;
    QTest::newRow("goods 02 rides with cargo rack")
        << "00"
        << "02" << 10001 << 4000 << 0 << 0 << false << 0 << "01" << 4.0 << 5 << 8000;
    QTest::newRow("14.0 stays") << "00"
                                << "00" << 10001 << 14000 << 0 << 0 << false << 0 << "00" << 14.0 << 5 << 16000;
    // The distance is rounded to one decimal before the raise is decided: 14950 metres become
    // 15.0, a whole number that is not raised. Deciding on 14.95 would have given a higher
    // distance.
    QTest::newRow("14.95 reads 15.0 and stays")
        << "00"
        << "00" << 10001 << 14950 << 0 << 0 << false << 0 << "00" << 15.0 << 5 << 16000;
    QTest::newRow("15.0 stays") << "00"
                                << "00" << 10001 << 15000 << 0 << 0 << false << 0 << "00" << 15.0 << 5 << 16000;
    // Here the raise changes the price. 19.9 km would still be in the band up to 20 km at 16000,
    // but 20.9 km falls into the next one at 22000.
    QTest::newRow("19.9 -> 20.9") << "00"
                                  << "00" << 10001 << 19900 << 0 << 0 << false << 0 << "00" << 20.9 << 5 << 22000;
    // The address service answers 0 metres, which counts as no route, so the points are tried and
    // give 8.0 km. Mode 5 is the one recorded by the first request.
    QTest::newRow("route by points when the addresses give none")
        << "00"
        << "00" << 10001 << 0 << 8000 << 0 << false << 0 << "00" << 8.0 << 5 << 11000;
    QTest::newRow("cars by mode 3") << "02"
                                    << "00" << 10001 << 8000 << 0 << 0 << false << 0 << "02" << 8.0 << 3 << 21000;
    // Both sources have an answer: the band up to 5 km gives 8000 and the previous order 15000.
    // The distance fee is the one that stays.
    QTest::newRow("distance fee beats the previous order")
        << "00"
        << "00" << 10001 << 4000 << 0 << 0 << false << 15000 << "00" << 4.0 << 5 << 8000;
    // Neither service knows the route, so the distance stays 0.0 and no band applies. The amount
    // from the previous order is then left in place.
    QTest::newRow("no distance fee: the previous order stands")
        << "00"
        << "00" << 10001 << 0 << 0 << 0 << false << 15000 << "00" << 0.0 << 5 << 15000;
    // The minus sign puts the row into the older table. It is stored with car 00, while the order
    // ends up as 01, so the change to the cargo rack must not hide earlier orders of the plain
    // motorcycle.
    QTest::newRow("no distance fee: the older order of the motorcycle stands")
        << "00"
        << "04" << 10001 << 0 << 0 << 0 << false << -15000 << "01" << 0.0 << 5 << 15000;
    // The start date is inclusive: a start date equal to today already prices by distance.
    QTest::newRow("starts today") << "00"
                                  << "00" << 10001 << 4000 << 0 << 0 << false << 0 << "00" << 4.0 << 5 << 8000;
    // The start date is tomorrow. The route is still measured and 4.0 km stored, but the band fee
    // is not used and the previous order's 15000 stands.
    QTest::newRow("before the start date: previous order")
        << "00"
        << "00" << 10001 << 4000 << 0 << 1 << false << 15000 << "00" << 4.0 << 5 << 15000;
    // An exempt customer still gets the measured distance. Neither the band fee nor the standard
    // table fills the amount, so it stays 0 even though the default fee is switched on.
    QTest::newRow("exempt customer: no fee") << "00"
                                             << "00" << 10001 << 4000 << 0 << 0 << true << 0 << "00" << 4.0 << 5 << 0;
    // With customer 0 the whole step is left out: the goods 04 do not change the car, no route is
    // requested, and the inserted order of customer 10001 is not used.
    QTest::newRow("no customer: neither fee nor table")
        << "00"
        << "04" << 0 << 4000 << 0 << 0 << false << 15000 << "00" << 0.0 << 0 << 0;
  }
  void distancePricing() {
    QFETCH(QString, car);
    QFETCH(QString, box);
    QFETCH(int, custNo);
    QFETCH(int, byAddress);
    QFETCH(int, byPoints);
    QFETCH(int, startDays);
    QFETCH(bool, exempt);
    QFETCH(int, previous);
    QFETCH(QString, carAfter);
    QFETCH(double, km);
    QFETCH(int, mode);
    QFETCH(int, applied);
    FeeDatabase d;
    QVERIFY(d.ready());
    // The sign of previous selects the table and its absolute value is the amount: -15000 with
    // goods 04 becomes "hx:4000:00::15000:10001:04". The row takes the order's own goods so that
    // it can match, and 0 inserts nothing.
    const QString table = previous < 0 ? QStringLiteral("hx") : QStringLiteral("h");
    QVERIFY(insertPrevious(
        d.tdb, previous
                   ? QStringList{QStringLiteral("%1:4000:%2::%3:10001:%4").arg(table, car).arg(qAbs(previous)).arg(box)}
                   : QStringList()));
    OrderRecord order = orderOf(QStringLiteral("1001"), car, QStringLiteral("00"), box);
    order.setValue(QStringLiteral("f_cust_no"), custNo);
    // Stays 0 unless the address service is called, which is what the case without a customer
    // expects.
    int asked = 0;
    OrderFeeInput in;
    in.defaultFee = true;  // the table never applies under distance pricing
    // The company selected in the window differs from the order's on purpose. The distance fee
    // still applies, so it is the order's company, 1001, that is looked up in the list.
    in.selectedComNo = QStringLiteral("9999");
    in.settings.distance.DistancePricingCompanies = {QStringLiteral("1001")};
    // A fixed day keeps the result independent of the clock; the start date is set relative to it.
    in.today = QDate(2026, 12, 14);
    in.settings.DistancePricingStartDate = in.today.addDays(startDays);
    // The customer under test is second in the list, so a check of the first entry alone would not
    // pass.
    if (exempt) in.settings.DistancePricingExemptCustomers = {10005, 10001};
    in.services = routes(byAddress, byPoints, &asked);

    const OrderFeeResult r = CalcOrderFee(d.func, d.frame, d.fee, order, callOf("1001", custNo), in);

    QCOMPARE(order.str(QStringLiteral("f_car")), carAfter);
    QCOMPARE(r.cargoRack, carAfter != car);
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), km);
    QCOMPARE(asked, mode);
    QCOMPARE(order.toInt(QStringLiteral("f_aply_amt")), applied);
    QCOMPARE(order.toInt(QStringLiteral("f_tot_amt")), applied);
    // The field started at 999, so 0 shows that it was cleared and that the table's 12000 was not
    // written. Regional pricing differs here and keeps the table's fee.
    QCOMPARE(order.toInt(QStringLiteral("f_amount")), 0);
    QCOMPARE(r.standardFee, 0);
  }

  void bandRaiseSetting() {
    FeeDatabase d;
    QVERIFY(d.ready());
    OrderRecord order = orderOf(QStringLiteral("1001"), QStringLiteral("00"), QString());
    OrderFeeInput in;
    in.settings.distance.DistancePricingCompanies = {QStringLiteral("1001")};
    // A raise of 0 switches the step off: 14500 metres stay 14.5 km, where the default of 1 gives
    // 15.5.
    in.settings.distance.DistanceBandRaiseKm = 0;
    in.services = routes(14500, 0);
    CalcOrderFee(d.func, d.frame, d.fee, order, callOf("1001", 10001), in);
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), 14.5);
  }

  void regionalPricing_data() {
    QTest::addColumn<int>("custNo");
    QTest::addColumn<double>("stored");  // f_distans before
    QTest::addColumn<int>("previous");
    QTest::addColumn<double>("km");
    QTest::addColumn<int>("applied");
    QTest::addColumn<int>("custTotal");
    // 5 km in Seoul: 9000 by the regional formula
    QTest::newRow("priced by the formula") << 10001 << 0.0 << 0 << 5.0 << 9000 << 9000;
    // Unlike distance pricing, the regional formula does not need a customer in the call.
    QTest::newRow("without a customer too") << 0 << 0.0 << 0 << 5.0 << 9000 << 9000;
    // A distance other than 0 is kept and no route is requested. The formula is skipped, so the
    // default fee applies the table's 12000 and f_cust_tot_amt keeps its marker 999.
    QTest::newRow("distance already set: the table applies") << 10001 << 3.0 << 0 << 3.0 << 12000 << 999;
    // The formula runs first and writes 9000 to both totals. The previous order then replaces
    // f_aply_amt and f_tot_amt with 15000, while f_cust_tot_amt keeps the 9000.
    QTest::newRow("a previous order replaces the formula") << 10001 << 0.0 << 15000 << 5.0 << 15000 << 9000;
  }
  void regionalPricing() {
    QFETCH(int, custNo);
    QFETCH(double, stored);
    QFETCH(int, previous);
    QFETCH(double, km);
    QFETCH(int, applied);
    QFETCH(int, custTotal);
    FeeDatabase d;
    QVERIFY(d.ready());
    // previous orders of 3001 on the route
    if (previous)
      QVERIFY(d.tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_cust_no, f_s_dong_cd,"
                                        " f_e_dong_cd, f_ord_PDA, f_box, f_car, f_aply_amt, f_tot_amt)"
                                        " VALUES (4000, '3001', '100', 10001, ?, ?, '전화', '00', '00', ?, ?)"),
                         {kFrom, kTo, previous, previous}));
    OrderRecord order = orderOf(QStringLiteral("3001"), QStringLiteral("00"), QString());
    order.setValue(QStringLiteral("f_distans"), stored);
    int asked = 0;
    OrderFeeInput in;
    in.defaultFee = true;
    in.settings.distance.RegionalPricingCompanies = {QStringLiteral("3001")};
    in.services = routes(5000, 0, &asked);

    const OrderFeeResult r = CalcOrderFee(d.func, d.frame, d.fee, order, callOf("3001", custNo), in);

    // Regional pricing asks with mode 4, and only when the order came without a distance.
    QCOMPARE(asked, stored == 0 ? 4 : 0);
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), km);
    QCOMPARE(order.toInt(QStringLiteral("f_aply_amt")), applied);
    QCOMPARE(order.toInt(QStringLiteral("f_tot_amt")), applied);
    QCOMPARE(order.toInt(QStringLiteral("f_cust_tot_amt")), custTotal);
    // The table's fee is recorded in f_amount in every case here, whichever source supplied the
    // applied amount.
    QCOMPARE(order.toInt(QStringLiteral("f_amount")), 12000);
    QCOMPARE(r.standardFee, 12000);
  }

  void standardFee_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("feeType");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("group");  // 1: group G001
    QTest::addColumn<bool>("defaultFee");
    QTest::addColumn<bool>("callCenter");
    QTest::addColumn<int>("carRate");
    QTest::addColumn<int>("amount");   // f_amount
    QTest::addColumn<int>("applied");  // f_aply_amt
    // The table's fee is always looked up for f_amount. Without a switch it is not applied, so
    // f_aply_amt stays at the cleared 0.
    QTest::newRow("no switch: f_amount only") << "00"
                                              << ""
                                              << "00" << kFrom << 0 << false << false << 0 << 12000 << 0;
    QTest::newRow("default fee switch") << "00"
                                        << ""
                                        << "00" << kFrom << 0 << true << false << 0 << 12000 << 12000;
    QTest::newRow("grade B") << "00"
                             << ""
                             << "01" << kFrom << 0 << true << false << 0 << 11000 << 11000;
    QTest::newRow("grade not a number reads 0") << "00"
                                                << ""
                                                << "x" << kFrom << 0 << true << false << 0 << 12000 << 12000;
    // The call centre switch applies the fee without the default fee switch. 13000 is the route's
    // 12000 plus the 1000 that the test adds to the table of 3002, which tells the two companies'
    // tables apart.
    QTest::newRow("call centre: the call centre's table") << "00"
                                                          << ""
                                                          << "00" << kFrom << 0 << false << true << 0 << 13000 << 13000;
    QTest::newRow("call centre: car without rate") << "02"
                                                   << "00"
                                                   << "00" << kFrom << 0 << false << true << 0 << 23000 << 23000;
    // A rate for cars keeps the call centre's fee from being applied to car 02. The fee is still
    // shown in f_amount as 23000.
    QTest::newRow("call centre: car with rate") << "02"
                                                << "00"
                                                << "00" << kFrom << 0 << false << true << 10 << 23000 << 0;
    // Freight does not get the call centre's fee applied even with a rate of 0, while car 02 does
    // in the same situation.
    QTest::newRow("call centre: never freight") << "06"
                                                << "00"
                                                << "00" << kFrom << 0 << false << true << 0 << 38000 << 0;
    // The rate concerns cars and not motorcycles: with the same rate of 10 the motorcycle still
    // gets 13000.
    QTest::newRow("call centre: motorcycle with rate") << "00"
                                                       << ""
                                                       << "00" << kFrom << 0 << false << true << 10 << 13000 << 13000;
    // The newer table gives nothing for this start area, so the customer group's own row in the
    // older table supplies 11500.
    QTest::newRow("group: older table when the newer has none")
        << "00"
        << ""
        << "00"
        << "09020003" << 1 << true << false << 0 << 11500 << 11500;
    // The same route and the same row in the older table, but the order has no group. The older
    // table is then not used and both amounts are 0.
    QTest::newRow("no group: no older table") << "00"
                                              << ""
                                              << "00"
                                              << "09020003" << 0 << true << false << 0 << 0 << 0;
  }
  void standardFee() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, feeType);
    QFETCH(QString, from);
    QFETCH(int, group);
    QFETCH(bool, defaultFee);
    QFETCH(bool, callCenter);
    QFETCH(int, carRate);
    QFETCH(int, amount);
    QFETCH(int, applied);
    FeeDatabase d;
    QVERIFY(d.ready());
    // the call centre 3002 charges 1000 more on the route
    QVERIFY(
        d.tdb.exec(QStringLiteral("UPDATE q_std_fee_2 SET f_0_bike = f_0_bike + 1000, f_0_damas = f_0_damas + 1000,"
                                  " f_0_truck = f_0_truck + 1000 WHERE f_com_no = '3002'")));
    // Inserted for every case, not only for the group case, so that the case without a group shows
    // the row being passed over and not merely absent.
    QVERIFY(d.tdb.exec(QStringLiteral("INSERT INTO q_std_fee_1 (f_com_no, f_coms_no, f_add_cd_from, f_add_cd_to,"
                                      " f_car_cd, f_group_code, f_amt) VALUES ('1001', '100', '09020003', ?, '0',"
                                      " 'G001', 11500)"),
                       {kTo}));
    OrderRecord order = orderOf(QStringLiteral("1001"), car, carCode);
    order.setValue(QStringLiteral("f_s_dong_cd"), from);
    order.setValue(QStringLiteral("f_cust_fee_type"), feeType);
    order.setValue(QStringLiteral("f_cust_group_cd"), group);
    // The group number and the group code are set together, because the older table's row is
    // stored under the code G001.
    order.setValue(QStringLiteral("f_cust_group_code"), group ? QStringLiteral("G001") : QString());
    OrderFeeInput in;
    in.defaultFee = defaultFee;
    in.callCenterFee = callCenter;
    in.callCenterComNo = QStringLiteral("3002");
    in.carRate = carRate;

    const OrderFeeResult r = CalcOrderFee(d.func, d.frame, d.fee, order, callOf("1001", 0), in);

    QCOMPARE(order.toInt(QStringLiteral("f_amount")), amount);
    QCOMPARE(order.toInt(QStringLiteral("f_aply_amt")), applied);
    QCOMPARE(order.toInt(QStringLiteral("f_tot_amt")), applied);
    // orderOf set these to 999, so 0 shows that they are cleared even when no fee is applied.
    for (const char *c : {"f_drv_coupone_amt", "f_ex_pay", "f_ex_pay_before"})
      QCOMPARE(order.toInt(QLatin1String(c)), 0);
    QCOMPARE(order.toInt(QStringLiteral("f_cust_add_amt")), 999);  // no previous order
    QVERIFY(r.showReferenceFee);
  }

  void emptyAreaCodeKeepsZeros_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // A code of blanks counts as missing, the same as the empty one in the next case.
    QTest::newRow("no start") << " " << kTo;
    QTest::newRow("no arrival") << kFrom << "";
  }
  void emptyAreaCodeKeepsZeros() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    FeeDatabase d;
    QVERIFY(d.ready());
    // A previous order, the default fee, a distance fee and a customer group are all on offer
    // here. Each could otherwise change the result, so the zeros below come from the missing area
    // code alone.
    QVERIFY(insertPrevious(d.tdb, {"h:4000:00::15000"}));
    OrderRecord order = orderOf(QStringLiteral("1001"), QStringLiteral("00"), QString());
    order.setValue(QStringLiteral("f_s_dong_cd"), from);
    order.setValue(QStringLiteral("f_e_dong_cd"), to);
    order.setValue(QStringLiteral("f_cust_group_cd"), 1);
    OrderFeeInput in;
    in.defaultFee = true;
    in.settings.distance.DistancePricingCompanies = {QStringLiteral("1001")};
    in.services = routes(4000, 0);

    const OrderFeeResult r = CalcOrderFee(d.func, d.frame, d.fee, order, callOf("1001", 10001), in);

    QVERIFY(!r.priced);
    QVERIFY(!r.showReferenceFee);
    QVERIFY(!r.showCreditLimit);
    for (const char *c : {"f_amount", "f_aply_amt", "f_tot_amt", "f_drv_coupone_amt", "f_ex_pay", "f_ex_pay_before"})
      QCOMPARE(order.toInt(QLatin1String(c)), 0);
    // The route service would have answered 4000 metres; 0 shows that the distance was not taken
    // from it.
    QCOMPARE(order.toDouble(QStringLiteral("f_distans")), 0.0);
  }

  void referenceFee_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("arrivalName");
    QTest::addColumn<bool>("distanceCompany");
    QTest::addColumn<bool>("campaignCompany");
    QTest::addColumn<QString>("shown");
    // Both names hold a campaign key and the cost would be allowed, but an existing fee of the
    // association comes first.
    QTest::newRow("association's fee") << "00" << kTo << "봄맞이 행사장"
                                       << "신규고객 센터" << true << true << "12,000";
    QTest::newRow("association's fee for a freight order") << "06" << kTo << ""
                                                           << "" << false << false << "37,000";
    // Without a fee and without campaign names the text is "0", not an empty string.
    QTest::newRow("no arrival code") << "00"
                                     << ""
                                     << ""
                                     << "" << false << false << "0";
    // The route has no fee in the association's table, so the cost of the campaign pair is shown.
    // The leading blank in the start name does not prevent the match.
    QTest::newRow("no fee: campaign cost") << "00"
                                           << "09040003"
                                           << " 봄맞이 행사장"
                                           << "신규고객 센터" << true << true << "2,500";
    // A missing arrival code rules out the table's fee but not the campaign cost, which is found
    // by the two names.
    QTest::newRow("no arrival code: campaign cost") << "00"
                                                    << ""
                                                    << "봄맞이 행사장"
                                                    << "신규고객 센터" << true << true << "2,500";
    QTest::newRow("campaign cost only under distance pricing") << "00"
                                                               << "09040003"
                                                               << "봄맞이 행사장"
                                                               << "신규고객 센터" << false << true << "0";
    QTest::newRow("no campaign cost for a company in NoCampCostCompanies") << "00"
                                                                           << "09040003"
                                                                           << "봄맞이 행사장"
                                                                           << "신규고객 센터" << true << false << "0";
    QTest::newRow("no campaign key") << "00"
                                     << "09040003"
                                     << "행사장"
                                     << "신규고객 센터" << true << true << "0";
    QTest::newRow("blank name") << "00"
                                << "09040003"
                                << "봄맞이 행사장"
                                << " " << true << true << "0";
    // The two names are swapped. The stored row runs from 봄맞이 to 신규고객, so the direction counts and
    // the opposite pair finds no cost.
    QTest::newRow("no campaign row") << "00"
                                     << "09040003"
                                     << "신규고객 센터"
                                     << "봄맞이 행사장" << true << true << "0";
  }
  void referenceFee() {
    QFETCH(QString, car);
    QFETCH(QString, to);
    QFETCH(QString, startName);
    QFETCH(QString, arrivalName);
    QFETCH(bool, distanceCompany);
    QFETCH(bool, campaignCompany);
    QFETCH(QString, shown);
    FeeDatabase d;
    QVERIFY(d.ready());
    // The campaign row is stored under company 0000, not under the selected company or the
    // order's, and is still found for both.
    QVERIFY(
        d.tdb.exec(QStringLiteral("INSERT INTO q_camp_cost (f_camp_key, f_camp_to, f_com_no, f_coms_no, f_camp_cost)"
                                  " VALUES ('봄맞이', '신규고객', '0000', '000', 2500)")));
    // the route 역삼동 -> 잠실동 has no fee in the association's table
    QVERIFY(d.tdb.exec(QStringLiteral("DELETE FROM q_std_fee_2 WHERE f_com_no = '0000' AND f_add_cd_to = '09040003'")));
    OrderRecord order = orderOf(QStringLiteral("2001"), car, QStringLiteral("00"));
    order.setValue(QStringLiteral("f_e_dong_cd"), to);
    order.setValue(QStringLiteral("f_s_cust_nm"), startName);
    order.setValue(QStringLiteral("f_e_cust_nm"), arrivalName);
    FeeSettings settings;
    if (distanceCompany) settings.distance.DistancePricingCompanies = {QStringLiteral("1001")};
    // Campaign cost is allowed unless the company is listed here, so the case that forbids it adds
    // the selected company.
    if (!campaignCompany) settings.NoCampCostCompanies = {QStringLiteral("1001")};

    // 1001 is the company selected in the main window; the order is of 2001
    QCOMPARE(ReferenceFeeText(d.frame, d.fee, findCampaign, order, QStringLiteral("1001"), settings), shown);
  }

  void saveStdFeeReadsBack_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("feeType");
    // Names each row after its own values, so a failure shows at once which car, code and grade
    // was written to one column and read from another.
    const auto add = [](const QString &car, const QString &code, const QString &grade) {
      QTest::addRow("%s/%s grade %s", qPrintable(car), qPrintable(code), qPrintable(grade)) << car << code << grade;
    };
    add("00", "", "00");
    add("01", "", "02");
    // Saving and reading each work out the fee column from car, code and grade. Running through
    // the codes shows that both arrive at the same column for each of them.
    for (const char *code : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}) add("02", code, "00");
    add("02", "06", "06");
    add("03", "", "00");
    add("04", "", "03");
    add("05", "", "00");
    for (const char *code : {"00", "05", "10", "15", "90", "95"}) add("06", code, "01");
    add("07", "", "00");
    add("08", "", "00");
  }
  void saveStdFeeReadsBack() {
    QFETCH(QString, car);
    QFETCH(QString, carCode);
    QFETCH(QString, feeType);
    PromptGuard prompts;
    FeeDatabase d;
    QVERIFY(d.ready());
    DbConnection main(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, main));
    OrderRecord order = orderOf(QStringLiteral("1001"), car, carCode);
    order.setValue(QStringLiteral("f_s_dong_cd"), QStringLiteral("09040003"));  // 잠실동 -> 명동: no row yet
    order.setValue(QStringLiteral("f_cust_fee_type"), feeType);
    order.setValue(QStringLiteral("f_s_pos"), QStringLiteral("잠실역"));
    order.setValue(QStringLiteral("f_e_pos"), QStringLiteral("명동역"));
    const StdFeeKeys keys{1, QStringLiteral("1001"), QStringLiteral("100")};
    // Asks the database anew on each call, so it sees what the latest save stored. The column name
    // and the other outputs of GetStdFee2 are not needed here. It captures local variables by
    // reference and must not outlive this function.
    const auto readBack = [&]() {
      QString column, i0, i1, i2;
      return GetStdFee2(d.fee, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("09040003"), kTo, car,
                        carCode, feeType, column, i0, i1, i2);
    };

    // The route has no row yet, so the first save creates one. The fee text may contain a
    // thousands separator: "17,500" is stored as 17500.
    QCOMPARE(SaveStdFee(main, d.fee, order, QStringLiteral("17,500"), keys), StdFeeSaveOutcome::SavedNew);
    QCOMPARE(readBack(), 17500);
    // The group number comes from the keys. The first place field holds only the leading word of
    // the address, 서울특별시, and the second holds the order's f_s_pos or f_e_pos.
    QCOMPARE(d.tdb
                 .scalar(QStringLiteral("SELECT CONCAT(f_grp_no, '|', f_add_from_1, '|', f_add_from_2, '|',"
                                        " f_add_to_1, '|', f_add_to_2) FROM q_std_fee_2 WHERE f_com_no = '1001'"
                                        " AND f_add_cd_from = '09040003' AND f_add_cd_to = ?"),
                         {kTo})
                 .toString(),
             QStringLiteral("1|서울특별시|잠실역|서울특별시|명동역"));

    // The same route now has a row, so this save changes the fee in place and reports a different
    // outcome and text.
    QCOMPARE(SaveStdFee(main, d.fee, order, QStringLiteral("21000"), keys), StdFeeSaveOutcome::SavedChanged);
    QCOMPARE(readBack(), 21000);
    QCOMPARE(prompts->shown.size(), 2);
    QCOMPARE(prompts->shown[0].text, kStdFeeSavedNewText);
    QCOMPARE(prompts->shown[1].text, kStdFeeSavedChangedText);
  }

  void saveStdFeeChangesOneColumn() {
    PromptGuard prompts;
    FeeDatabase d;
    QVERIFY(d.ready());
    OrderRecord order = orderOf(QStringLiteral("1001"), QStringLiteral("02"), QStringLiteral("00"));
    const StdFeeKeys keys{1, QStringLiteral("1001"), QStringLiteral("100")};
    // The seeded route already has a row. Car 02 with code 00 in grade 0 belongs to f_0_damas, so
    // only that column becomes 30000, while the motorcycle's 12000 and the other grade's 21000
    // stay.
    QCOMPARE(SaveStdFee(d.func, d.fee, order, QStringLiteral("30000"), keys), StdFeeSaveOutcome::SavedChanged);
    QCOMPARE(d.tdb
                 .scalar(QStringLiteral("SELECT CONCAT(f_0_bike, '/', f_0_damas, '/', f_1_damas) FROM q_std_fee_2"
                                        " WHERE f_com_no = '1001' AND f_add_cd_from = ? AND f_add_cd_to = ?"),
                         {kFrom, kTo})
                 .toString(),
             QStringLiteral("12000/30000/21000"));
  }

  void saveStdFeeOutcomes_data() {
    QTest::addColumn<QString>("feeText");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("startPlace");  // f_s_pos
    QTest::addColumn<bool>("feeDbDown");
    // Held as an int so that the enum needs no metatype registration to serve as a column of test
    // data.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("shown");
    // The 51 characters are what makes the database refuse the row in the last case; shorter place
    // names are saved in saveStdFeeReadsBack.
    const QString longPlace = QString(51, QChar(u'가'));
    QTest::newRow("blank fee") << " " << kFrom << kTo << "" << false << int(StdFeeSaveOutcome::Ended) << "";
    QTest::newRow("fee 0") << "0" << kFrom << kTo << "" << false << int(StdFeeSaveOutcome::Ended) << "";
    QTest::newRow("negative fee") << "-1,000" << kFrom << kTo << "" << false << int(StdFeeSaveOutcome::Ended) << "";
    QTest::newRow("no start area") << "9000"
                                   << " " << kTo << "" << false << int(StdFeeSaveOutcome::FocusStartArea) << "";
    QTest::newRow("no arrival area") << "9000" << kFrom << ""
                                     << "" << false << int(StdFeeSaveOutcome::FocusArrivalArea) << "";
    // With both areas missing the start area is reported, so the focus goes to the first field
    // that has to be filled.
    QTest::newRow("no start area before no arrival area")
        << "9000"
        << ""
        << ""
        << "" << false << int(StdFeeSaveOutcome::FocusStartArea) << "";
    // The failure is reported through the outcome alone; no text of the save routine is shown.
    QTest::newRow("second database down")
        << "9000" << kFrom << kTo << "" << true << int(StdFeeSaveOutcome::Failed) << "";
    // Uses the route that has no row, so the save has to insert one and the place name that is too
    // long gets written.
    QTest::newRow("new row refused") << "9000"
                                     << "09040003" << kTo << longPlace << false << int(StdFeeSaveOutcome::Refused)
                                     << kStdFeeRefusedText;
  }
  void saveStdFeeOutcomes() {
    QFETCH(QString, feeText);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, startPlace);
    QFETCH(bool, feeDbDown);
    QFETCH(int, outcome);
    QFETCH(QString, shown);
    PromptGuard prompts;
    FeeDatabase d;
    QVERIFY(d.ready());
    // The database must be up for ready(), so fee is opened again here, now against the closed
    // port. The failed attempt is expected and its result is not checked.
    if (feeDbDown) {
      PointProfileAtClosedPort(1);
      SetDBConnection(1, d.fee);
    }
    OrderRecord order = orderOf(QStringLiteral("1001"), QStringLiteral("00"), QString());
    order.setValue(QStringLiteral("f_s_dong_cd"), from);
    order.setValue(QStringLiteral("f_e_dong_cd"), to);
    order.setValue(QStringLiteral("f_s_pos"), startPlace);
    const StdFeeKeys keys{1, QStringLiteral("1001"), QStringLiteral("100")};

    QCOMPARE(int(SaveStdFee(d.func, d.fee, order, feeText, keys)), outcome);

    QCOMPARE(prompts->shown.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty()) QCOMPARE(prompts->shown[0].text, shown);
    // A save could leave a trace in two ways: the 9000 in a row of company 1001, or a new row for
    // the route from 09040003. The count covers both and has to be 0.
    if (!feeDbDown)  // nothing stored: the route keeps its fee
      QCOMPARE(d.tdb
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '1001'"
                                          " AND (f_0_bike = 9000 OR (f_add_cd_from = '09040003' AND f_add_cd_to = ?))"),
                           {kTo})
                   .toInt(),
               0);
  }

  void companySwitches() {
    CompanyScope companies;
    companies.companies.resize(3);
    // Runs parallel to the company list: settings[2] holds the switches of companies[2]. Entry 1
    // stays empty in both.
    QVector<TCom_Init_Val> settings(3);
    companies.companies[0].f_com_no = QStringLiteral("1001");
    companies.companies[2].f_grp_no = 7;
    companies.companies[2].f_com_no = QStringLiteral("3002");
    settings[2].CallCenterFeeUseYN = true;
    settings[2].DfltAmtUseYN = true;
    companies.viewIndex = 0;
    // The call's own company, 3001, differs from the one its ComIndex points at, 3002, so the
    // results show which of the two each value comes from.
    TCallData call = callOf("3001", 10001);
    call.GrpNo = 1;
    call.ComIndex = 2;

    const OrderFeeInput in = OrderFeeInputOfCall(call, companies, settings);
    QCOMPARE(in.selectedComNo, QStringLiteral("1001"));
    QVERIFY(in.callCenterFee);
    QVERIFY(in.defaultFee);
    QCOMPARE(in.callCenterComNo, QStringLiteral("3002"));
    // With the call centre switch on, group and company come from the list entry, 7 and 3002,
    // while the third key, 100, still comes from the call.
    StdFeeKeys keys = StdFeeKeysOfCall(call, companies, settings);
    QCOMPARE(QStringList({QString::number(keys.grpNo), keys.comNo, keys.comsNo}), QStringList({"7", "3002", "100"}));

    // With the switch off all three keys are the call's own, although ComIndex still points at the
    // same entry.
    settings[2].CallCenterFeeUseYN = false;
    keys = StdFeeKeysOfCall(call, companies, settings);
    QCOMPARE(QStringList({QString::number(keys.grpNo), keys.comNo, keys.comsNo}), QStringList({"1", "3001", "100"}));
    call.ComIndex = -1;  // a company outside the operator's list: its own keys, no switches
    // Switched on again so that ComIndex -1 is the only reason left for the switch not to count.
    settings[2].CallCenterFeeUseYN = true;
    keys = StdFeeKeysOfCall(call, companies, settings);
    QCOMPARE(keys.comNo, QStringLiteral("3001"));
    QVERIFY(!OrderFeeInputOfCall(call, companies, settings).callCenterFee);
    // The company's settings row not read into the list yet: no switches.
    call.ComIndex = 2;
    // mid(0, 2) leaves entries 0 and 1, so index 2 is valid for the companies but beyond the end
    // of the settings. Both lengths have to be checked before reading.
    QVERIFY(!OrderFeeInputOfCall(call, companies, settings.mid(0, 2)).callCenterFee);
  }

  void settingsFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "[OrderEntry]\nDistancePricingCompanies=1001\nDistancePricingStartDate=2026-03-01\n"
        "DistancePricingExemptCustomers=10001, x, 10005\nNoCampCostCompanies=1001,2001\nCampaignCostCompanies=3001\n");
    // Closing writes the buffered text to disk, which has to happen before the settings are read
    // from the same path.
    f.close();
    const FeeSettings s = LoadFeeSettings(Settings(path));
    QCOMPARE(s.distance.DistancePricingCompanies, QStringList({QStringLiteral("1001")}));
    // The file does not name this key, so the default raise of 1 km applies.
    QCOMPARE(s.distance.DistanceBandRaiseKm, 1);
    QCOMPARE(s.DistancePricingStartDate, QDate(2026, 3, 1));
    // The entry "x" is not a number and is dropped; the numbers around it are kept, and the blanks
    // after the commas do not matter.
    QCOMPARE(s.DistancePricingExemptCustomers, QList<int>({10001, 10005}));
    QCOMPARE(s.NoCampCostCompanies, QStringList({QStringLiteral("1001"), QStringLiteral("2001")}));
    QVERIFY(!s.CampaignCostCompanies);  // the older key counts only without the new one
    // The decision goes by the first company given: 1001 is in NoCampCostCompanies and gets no
    // campaign cost, while 3001 in the next line is not listed and gets it.
    QVERIFY(!CampaignCostApplies(s, QStringLiteral("1001"), QStringLiteral("3001")));
    QVERIFY(CampaignCostApplies(s, QStringLiteral("3001"), QStringLiteral("3001")));
    // A configuration of the older key alone: only its companies show the campaign cost.
    QFile older(dir.filePath(QStringLiteral("older.conf")));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("[OrderEntry]\nCampaignCostCompanies=1001\n");
    older.close();
    const FeeSettings kept = LoadFeeSettings(Settings(older.fileName()));
    // The optional is filled only when the older key is the one in force, which keeps "no such
    // key" apart from an empty list.
    QCOMPARE(kept.CampaignCostCompanies, std::optional<QStringList>(QStringList{QStringLiteral("1001")}));
    // The older key works the other way round: companies in it show the cost and others do not.
    // Again the first company decides, 1001 here and 3001 in the next line.
    QVERIFY(CampaignCostApplies(kept, QStringLiteral("1001"), QStringLiteral("2001")));
    QVERIFY(!CampaignCostApplies(kept, QStringLiteral("3001"), QStringLiteral("2001")));
    // A missing file is not an error: the start date comes back invalid and the exempt list empty.
    const FeeSettings none = LoadFeeSettings(Settings(dir.filePath(QStringLiteral("missing.conf"))));
    QVERIFY(!none.DistancePricingStartDate.isValid());
    QVERIFY(none.DistancePricingExemptCustomers.isEmpty());
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included
// below for the test to link.
DRAV2_TEST_MAIN(TstOrderFee)
#include "tst_order_fee.moc"
