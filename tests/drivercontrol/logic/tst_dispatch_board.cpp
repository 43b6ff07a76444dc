// The dispatch board's rules: the driver list statement run against drivers of two companies
// (vehicles, groups, attendance, names and numbers, all companies, the ranked location mode), the
// cards' titles and places, the order service's reply at a fixed time, and the driver pane's texts
// and its day's orders.
#include "core/db/result_rows.h"
#include "core/text/bgr_color.h"
#include "drivercontrol/logic/dispatch_board.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// One seeded driver. The number serves as his driver number and, as text, his user number; car,
// group and now go to f_car_cd, f_drv_group and f_now_cd.
struct Driver {
  int no;
  const char *com, *id, *name, *car, *group, *now;
};
// Against 1500, driver 1501 differs in vehicle and group, 1502 in vehicle and attendance, 1503 in
// vehicle, and 1600 in company. driverList() counts on four drivers of 1001 and five in all, so a
// new row here changes its expected lists.
const Driver kDrivers[] = {{1500, "1001", "A1", "오기사", "01", "00", "00"},
                           {1501, "1001", "B2", "김기사", "02", "01", "00"},
                           {1502, "1001", "C3", "김철수", "06", "00", "02"},
                           {1503, "1001", "K1234", "박기사", "05", "00", "00"},
                           {1600, "2001", "D4", "이기사", "01", "00", "00"}};

// Stops at the first insert that fails and returns false, so callers wrap it in QVERIFY before
// they trust any list.
bool Seed(TestDatabase &tdb) {
  for (const Driver &d : kDrivers) {
    // A driver needs both rows: name and attendance are in q_user, vehicle and group in
    // q_user_ext, tied by the driver number. The second key is the number plus 90000, so 1500 gets
    // 91500.
    if (!tdb.exec(
            QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                           " f_duty_cd, f_stat_cd, f_hp, f_drv_no, f_now_cd) VALUES (1, ?, '100', ?, ?, ?, '03', '00',"
                           " '010-1111-2222', ?, ?)"),
            {d.com, QString::number(d.no), d.id, d.name, d.no, d.now}) ||
        !tdb.exec(QStringLiteral(
                      "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_car_cd,"
                      " f_car_code, f_drv_group, f_curr_pos_txt) VALUES (?, 1, ?, '100', ?, ?, ?, '31', ?, '역삼')"),
                  {d.no + 90000, d.com, QString::number(d.no), d.no, d.car, d.group}))
      return false;
  }
  // Orders for the location mode: 1500 starts one order at the dong itself and one nearby, 1501 one
  // nearby; 1600's order starts there too but he is of another company.
  struct O {
    int no, drv;
    const char *status, *sDong;
  };
  for (const O &o :
       {O{820001, 1500, "01", "11680101"}, O{820002, 1500, "02", "11680103"}, O{820003, 1501, "01", "11680105"},
        O{820004, 1600, "01", "11680101"}, O{820005, 1501, "03", "11680101"}}) {
    // 1600's order is stored under company 1001 like the rest, so locationMode() can't lose him
    // through the order's company. Only status "03" gets an end time.
    if (!tdb.exec(
            QStringLiteral("INSERT INTO q_process_h (f_no, f_today_no, f_icom_no, f_icoms_no, f_in_date, f_in_time,"
                           " f_status, f_drv_no, f_s_dong_cd, f_e_dong_cd, f_tot_amt, f_s_time, f_e_time)"
                           " VALUES (?, 1, '1001', '100', '2026-12-14', '09:00', ?, ?, ?, '22000000', 12000,"
                           " '09:05', ?)"),
            {o.no, o.status, o.drv, o.sDong, QString::fromLatin1(o.status) == "03" ? "09:40" : ""}))
      return false;
  }
  return true;
}

// Runs the real statement for a filter and returns the driver numbers in the order the board would
// show them, so the comparisons check the sorting too.
QStringList driversOf(TestDatabase &tdb, const DispatchBoardFilter &f) {
  const BoundSql sql = BuildDriverListSql(f, tdb.db().dialect());
  QVector<TDriverInfo> rows;
  // A negative result becomes the entry "error", so that a statement that fails can't pass for an
  // empty list where a test expects no drivers.
  if (ReadResultRows(tdb.db(), QStringLiteral("DRV_LIST_Box"), sql.sql, sql.values, [&rows](const ResultRow &r) {
        rows << DriverInfoOfRow(r);
        return true;
      }) < 0)
    return {QStringLiteral("error")};
  QStringList out;
  // In location mode a driver may match through several orders, so the rows first go through
  // DriverCardsOf to leave one card for him. Otherwise the rows are taken as they come.
  for (const TDriverInfo &d : f.locationMode() ? DriverCardsOf(rows) : rows) out << d.DriverNo;
  return out;
}

// Sets only the groups and the company. Vehicles and attendance keep the filter's own defaults,
// and the first check of driverList() depends on those.
DispatchBoardFilter ownCompany() {
  DispatchBoardFilter f;
  f.groups.fill(true);
  f.comNo = QStringLiteral("1001");
  f.comsNo = QStringLiteral("100");
  return f;
}

}  // namespace

class TstDispatchBoard : public QObject {
  Q_OBJECT

 private slots:
  void vehicleCodes_data() {
    QTest::addColumn<bool>("autos");
    QTest::addColumn<bool>("cars");
    QTest::addColumn<bool>("others");
    QTest::addColumn<QString>("codes");
    QTest::newRow("오토") << true << false << false << "00 01";
    QTest::newRow("차량") << false << true << false << "02 06";
    QTest::newRow("기타") << false << false << true << "03 04 05";
    QTest::newRow("오토+차량") << true << true << false << "00 01 02 06";
    QTest::newRow("차량+기타") << false << true << true << "02 03 04 05 06";
    // The codes are what remains without the cars' 02 and 06, so 03, 04 and 05 stand beside 00 and
    // 01.
    QTest::newRow("오토+기타: no trucks") << true << false << true << "00 01 03 04 05";
    // With all three on the list is empty, and that means no vehicle condition, not that no
    // vehicle fits.
    QTest::newRow("all: no condition") << true << true << true << "";
  }
  void vehicleCodes() {
    QFETCH(bool, autos);
    QFETCH(bool, cars);
    QFETCH(bool, others);
    QFETCH(QString, codes);
    // Joining the codes makes their order part of the check.
    QCOMPARE(DispatchVehicleCodes(autos, cars, others).join(QLatin1Char(' ')), codes);
  }

  // One filter is changed step by step, so each check inherits what the earlier ones left set.
  // Moving a step changes what the later ones test.
  void driverList() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(Seed(tdb));
    // Only 1500 passes the untouched filter: 1501, 1502 and 1503 have the vehicle codes 02, 06 and
    // 05, and 1600 belongs to company 2001.
    DispatchBoardFilter f = ownCompany();
    // As the board opens: motorcycles at work.
    QCOMPARE(driversOf(tdb, f), QStringList({"1500"}));
    f.autos = f.cars = f.others = true;
    // Zero lifts the attendance condition, which brings in 1502 with his f_now_cd of "02".
    f.attendance = 0;
    QCOMPARE(driversOf(tdb, f), QStringList({"1500", "1501", "1502", "1503"}));
    f.cars = false;
    QCOMPARE(driversOf(tdb, f), QStringList({"1500", "1503"}));
    f.cars = true;
    // Group "A" alone; none on is as all on.
    f.groups.fill(false);
    // Index 1 stands for the group code "01", which 1501 alone has.
    f.groups[1] = true;
    QCOMPARE(driversOf(tdb, f), QStringList({"1501"}));
    f.groups.fill(false);
    QCOMPARE(driversOf(tdb, f).size(), 4);
    f.groups.fill(true);
    // Names and numbers.
    const QList<QPair<QString, QStringList>> names = {{"김", {"1501", "1502"}}, {"0", {}},        {"1234", {"1503"}},
                                                      {"1500", {"1500"}},       {"B2", {"1501"}}, {"%", {}}};
    // "0" finds nobody although it occurs in every driver number, so a number is not matched by a
    // part. "1234" finds K1234 without its letter, and "%" is plain text, not a wildcard.
    for (const auto &[name, expected] : names) {
      f.name = name;
      QCOMPARE(driversOf(tdb, f), expected);
    }
    // The loop leaves "%" in the name, which would keep the next lists empty.
    f.name.clear();
    f.allCompanies = true;
    // A key is the company number and the branch number run together, 1001 and 100 giving 1001100.
    // The second key adds 1600 as the fifth driver.
    f.allComKeys = {"1001100", "2001100"};
    QCOMPARE(driversOf(tdb, f).size(), 5);
    // All companies with no keys must give no driver at all, not an unlimited list.
    f.allComKeys.clear();
    QVERIFY(driversOf(tdb, f).isEmpty());
    // The row limit goes through the dialect.
    f = ownCompany();
    f.attendance = 0;
    f.autos = f.cars = f.others = true;
    // Five seeded drivers can't reach a limit of 100, so the check looks at the statement's text
    // instead of its rows.
    f.rowLimit = 100;
    QVERIFY(BuildDriverListSql(f, tdb.db().dialect()).sql.contains(QStringLiteral("LIMIT 100")));
  }

  void locationMode() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(Seed(tdb));
    DispatchBoardFilter f = ownCompany();
    f.autos = f.cars = f.others = true;
    f.attendance = 3;  // ignored in location mode: only drivers at work
    f.startDong = QStringLiteral("11680101");
    f.byOrders = true;
    // 1500 matches exactly and nearby: one card, at his best rank; 1501 only nearby (his exact
    // order is completed); 1600 is of another company.
    QCOMPARE(driversOf(tdb, f), QStringList({"1500", "1501"}));
    // With the arrival alone nothing separates the two drivers, since Seed() gives the same
    // f_e_dong_cd to all orders.
    f.startDong.clear();
    f.endDong = QStringLiteral("22000000");
    QCOMPARE(driversOf(tdb, f), QStringList({"1500", "1501"}));
    // Now 1501's order 820003 starts at the dong itself and 1500's orders are only nearby, so the
    // two swap places. The rank decides the order, not the driver number.
    f.startDong = QStringLiteral("11680105");
    QCOMPARE(driversOf(tdb, f), QStringList({"1501", "1500"}));
  }

  void titles() {
    TDriverInfo d;
    d.UserId = QStringLiteral("A1");
    d.UserName = QStringLiteral("오기사");
    // Each case holds the vehicle code, the car code, the expected word and the title colour. The
    // four "06" cases differ in word but share one colour, as the colour is asked for by vehicle
    // code alone.
    const QList<std::tuple<QString, QString, QString, quint32>> cases = {
        {"01", "", "오토", 0xFFF0D0},     {"02", "", "다마스", 0xB0FFB0},     {"06", "31", "3.5톤탑차", 0xB0FFB0},
        {"06", "D0", "지게차", 0xB0FFB0}, {"06", "D3", "사다리차", 0xB0FFB0}, {"06", "A9", "25톤추레라", 0xB0FFB0},
        {"03", "", "지철", 0xB6FCFE},     {"04", "", "당배", 0xFFC1C1},       {"05", "", "자전거", 0xBBBBFF},
        {"09", "", "기타", 0xD0D0D0}};
    for (const auto &[car, code, word, colour] : cases) {
      d.CarCd = car;
      d.CarCode = code;
      // The same padded name goes with each case, but only "02" expects it, without its blanks.
      // The other words therefore can't come from the name.
      d.CarName = QStringLiteral(" 다마스 ");
      QCOMPARE(CardVehicleWord(d), word);
      QCOMPARE(CardTitleColour(car), BgrColor(colour));
    }
    d.CarCd = QStringLiteral("01");
    QCOMPARE(CardTitleText(d), QStringLiteral(" A1-오기사(오토) "));
  }

  void layout() {
    // 600 pixels hold three cards a row.
    const QVector<QPoint> p = LayoutDriverCards(4, 600, 100, 0);
    // Columns are 165 apart and rows 104, the 100 passed in plus 4. A fourth column would begin at
    // 496 and leave 104 pixels, less than one step.
    QCOMPARE(p, QVector<QPoint>({{1, 1}, {166, 1}, {331, 1}, {1, 105}}));
    // The last argument shifts the cards up: 1 - 40 = -39.
    QCOMPARE(LayoutDriverCards(1, 600, 100, 40).first(), QPoint(1, -39));
  }

  void orderRequests() {
    QCOMPARE(CardOrdersRequest("1500", false, OrderScope::All, "1001100"), QStringLiteral("@1;1500;;;"));
    // The company key goes in the third field for Own and in the fourth for Others; All leaves
    // both empty.
    QCOMPARE(CardOrdersRequest("1500", false, OrderScope::Own, "1001100"), QStringLiteral("@1;1500;1001100;;"));
    QCOMPARE(CardOrdersRequest("1500", false, OrderScope::Others, "1001100"), QStringLiteral("@1;1500;;1001100;"));
    // With the flag on, the key is left out even though the scope is Own.
    QCOMPARE(CardOrdersRequest("1500", true, OrderScope::Own, "1001100"), QStringLiteral("@1;1500;;;"));
    QCOMPARE(CardPositionRequest(41), QStringLiteral("@1;41;"));
    // The place name is the fourth field, taken without the "t" that belongs to the separator.
    QCOMPARE(CardPositionText("41;t127.03;t37.5;t역삼동;t;t\r\n"), QStringLiteral("역삼동"));
    QCOMPARE(CardPositionText("@NODATA"), QString());
  }

  void orderReply() {
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 0, 30));
    // Builds a record as the service sends it: ";t" between the fields and ";t;n" at the end.
    const auto rec = [](const QStringList &f) { return f.join(QStringLiteral(";t")) + QStringLiteral(";t;n"); };
    const QString data =
        rec({"1", "01", "서울강남구역삼동", "서초", "09:50", "09:59:40", "", "", "10000", "x1"}) +  // a minute ago
        rec({"2", "01", "역삼", "서초", "09:50", "09:58:30", "", "", "12000", ""}) +                // two minutes ago
        rec({"3", "03", "역삼", "서초", "09:10", "09:20", "09:30", "09:45", "15000", ""}) +         // completed
        rec({"4", "04", "역삼", "서초", "09:00", "", "", "", "9000", ""}) +                         // cancelled
        rec({"5", "09", "역삼", "서초", "09:00", "", "", "", "x", ""}) +
        rec({"", "01", "", "", "", "", "", "", "500", ""});
    // Six records give four lines here and five with the flag on, so the flag decides about one of
    // the last two records.
    CardOrders o = ParseCardOrders(data, now, false);
    QCOMPARE(o.lines.size(), 4);
    // Orders 1 and 2 both have status "01" and differ in age: 50 seconds before now gives icon 8,
    // 120 seconds gives icon 1.
    QCOMPARE(o.lines[0].icon, 8);
    // The place is cut to its first four characters.
    QCOMPARE(o.lines[0].start, QStringLiteral("서울강남"));
    QCOMPARE(o.lines[0].time, QStringLiteral("09:59"));
    QCOMPARE(o.lines[0].extra, QStringLiteral("x1"));
    QCOMPARE(o.lines[1].icon, 1);
    QCOMPARE(o.lines[2].icon, 4);
    QCOMPARE(o.lines[3].icon, 7);
    QCOMPARE(o.count, 3);
    // The cancelled order's 9000 and the 500 of the record without a number stay out of the sum,
    // as the count of 3 also shows.
    QCOMPARE(o.amount, 10000 + 12000 + 15000);
    o = ParseCardOrders(data, now, true);
    QCOMPARE(o.lines.size(), 5);
    // With the flag on, the completed order shows its last time, 09:45.
    QCOMPARE(o.lines[2].time, QStringLiteral("09:45"));
    QCOMPARE(ParseCardOrders("@NODATA", now, true).lines.size(), 0);
    QCOMPARE(CardLabelText(3, 37000), QStringLiteral("3건 37,000원"));
  }

  void pane() {
    QCOMPARE(PaneDriverNameText("오기사", "01"), QStringLiteral("오기사 ( 오토바이 )"));
    QCOMPARE(PaneDriverNameText("오기사", "04"), QStringLiteral("오기사 ( 당일택배 )"));
    QCOMPARE(PaneDriverNameText("오기사", "02"), QStringLiteral("오기사"));
    // The texts are four pairs of count and amount. The totals fit the last two: 2 + 0 orders and
    // 25,000 + 17,000. The first two would also make 42,000, but with 3 orders.
    const PaneCounts c = PaneCountsOf({"2", "30000", "1", "12000", "2", "25000", "x", "17000"});
    QCOMPARE(c.counts[0], QStringLiteral("2 건"));
    QCOMPARE(c.amounts[1], QStringLiteral("12,000"));
    // A count that is no number reads as 0.
    QCOMPARE(c.counts[3], QStringLiteral("0 건"));
    QCOMPARE(c.totalCount, QStringLiteral("2 건"));
    QCOMPARE(c.totalAmount, QStringLiteral("42,000"));
    // Under the card, or above it near the window's bottom.
    QCOMPARE(PaneTop(100, 60, 800, 330), 318);
    // Below the card the pane would start at 400 + 60 + 158 = 618 and end at 948, past 800, so it
    // goes above at 130. In the call before, 318 + 330 = 648 still fits.
    QCOMPARE(PaneTop(400, 60, 800, 330), 618 - 330 - 158);
    // The list holds area prefixes, each closed by a star; 11680101 matches through "11".
    QVERIFY(AreaInStarList("11680101", "09*11*"));
    QVERIFY(!AreaInStarList("26000000", "09*11*"));
  }

  void paneOrders() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(Seed(tdb));
    const BoundSql sql = PaneOrdersSql(tdb.db().dialect(), QStringLiteral("2026-12-14"), 1501);
    QStringList orders;
    QString error;
    QVERIFY2(ReadResultRows(
                 tdb.db(), QStringLiteral("frm_DRAV_S4.set_Qry_drv_info"), sql.sql, sql.values,
                 [&orders](const ResultRow &r) {
                   // Values are read by position, 12 for the order number and 14 for the status,
                   // so a column added before them would shift both.
                   orders << r.value(12).toString() + QLatin1Char('/') + r.value(14).toString();
                   return r.count() == 20;
                 },
                 &error) >= 0,
             qPrintable(error));
    // The completed order 820005 belongs to the day's list, though location mode passes over it.
    QCOMPARE(orders, QStringList({"820003/01", "820005/03"}));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDispatchBoard)
#include "tst_dispatch_board.moc"
