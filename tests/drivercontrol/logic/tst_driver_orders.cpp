// A driver's orders: the dispatch server's answer as grid rows and totals, the database's list of
// the current orders and one order re-read, the menu rule as a table, the state change an item asks
// for with its history row and a change made meanwhile from another connection, and the driver
// search's three rules.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/encoder.h"
#include "core/db/query.h"
#include "core/text/text_helpers.h"
#include "drivercontrol/logic/driver_orders.h"
#include "drivercontrol/logic/driver_pick.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/shell_context.h"
#include "support/line_server.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// The menu table below passes DriverOrderMenuInput through addColumn and QFETCH, which store it in
// a QVariant, so the type has to be known to Qt's meta-type system. The macro specialises a Qt
// template and therefore stands outside every namespace, with the type's name qualified.
Q_DECLARE_METATYPE(drav::DriverOrderMenuInput)

namespace {

// The seed's SQL and some of the queries below also spell this number out as 1500, so a change
// here has to be made there too.
constexpr int kDriver = 1500;

// Each entry is group, code, text. Sixty groups make the indices 17 and 23 valid. Group 17 names
// the waits and is looked up by wait code, group 23 names the states and is looked up by status:
// order 900005 with status 00 and wait 00 reads "직권대기", order 900002 with status 02 reads "픽업".
CodeTable Codes() {
  CodeTable codes(60);
  codes[17] = {{"17", "00", "직권대기"}, {"17", "01", "그룹대기"}, {"17", "02", "자사대기"}};
  codes[23] = {{"23", "01", "배차"}, {"23", "02", "픽업"}, {"23", "03", "완료"}, {"23", "04", "취소"}};
  return codes;
}

// Driver 1500 of 1001/100 and orders: his dispatched, picked up, completed and cancelled ones, a
// direct wait for him, and what is not his (another driver's, a group wait, a wait for another).
bool Seed(TestDatabase &tdb) {
  // The driver is two records, the user and its extension. The extension's f_settle_YN of 01 is
  // what targets() reads back. The first insert that fails ends the seed with false, so callers
  // wrap it in QVERIFY.
  if (!tdb.exec(QStringLiteral(
          "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
          " f_drv_no) VALUES (1, '1001', '100', '150', 'D1500', '오기사', '03', '00', 1500)")) ||
      !tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                               " f_settle_YN) VALUES (41, 1, '1001', '100', '150', 1500, '01')")))
    return false;
  // drv is the driver who has the order, per the driver a direct wait is meant for; 0 in either is
  // stored as NULL.
  struct Order {
    int no;
    const char *status, *wait;
    int drv, per;
    const char *last;
  };
  // The last-change times do not follow the order numbers, so a list sorted by number would fail.
  // Order 900009 belongs to driver 1500 too, but its status 05 keeps it off his list of current
  // orders.
  const Order orders[] = {{900001, "01", "", kDriver, 0, "09:01:00"},   {900002, "02", "", kDriver, 0, "09:05:00"},
                          {900003, "03", "", kDriver, 0, "09:03:00"},   {900004, "04", "", kDriver, 0, "08:00:00"},
                          {900005, "00", "00", 0, kDriver, "09:10:00"}, {900006, "01", "", 7001, 0, "09:20:00"},
                          {900007, "00", "01", 0, 0, "09:21:00"},       {900008, "00", "00", 0, 7001, "09:22:00"},
                          {900009, "05", "", kDriver, 0, "09:23:00"}};
  // What the orders share is fixed in the statement: company 1001/100, 15000 as the amount, 08:50
  // and 09:00 as the times, and the date the clock is frozen to. An empty QVariant binds as NULL,
  // which is how "no driver" differs from a driver numbered 0.
  for (const Order &o : orders)
    if (!tdb.exec(
            QStringLiteral(
                "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_sgroup_no, f_status,"
                " f_wait_cd, f_drv_no, f_per_no, f_DRV_add_amt, f_car, f_car_code, f_order_type, f_reserve,"
                " f_last_time, f_calc_YN1, f_in_date, f_in_time, f_s_time, f_list_order, f_settle_YN, f_k_cd,"
                " f_s_pos, f_e_pos, f_s_lat, f_s_lon)"
                " VALUES (?, 1, '1001', '100', '번개퀵서비스', 0, ?, ?, ?, ?, 15000, '01', '', '00', '00', ?,"
                " '00', '2026-12-14', '08:50', '09:00', '9', '', '00', '강남', '서초', 37.5, 127.01)"),
            {o.no, QString::fromLatin1(o.status), QString::fromLatin1(o.wait), o.drv ? QVariant(o.drv) : QVariant(),
             o.per ? QVariant(o.per) : QVariant(), QString::fromLatin1(o.last)}))
      return false;
  return true;
}

// value() gives an empty string when a row is too short, so a missing column shows up as a failed
// comparison instead of an assertion inside the list.
QStringList Column(const QList<QStringList> &rows, int column) {
  QStringList out;
  for (const QStringList &r : rows) out << r.value(column);
  return out;
}

// The defaults describe an order our company received and has not handed over. The status is plain
// ASCII, while the state text is Korean and has to be read as UTF-8.
DriverOrderMenuInput Row(const char *status, const char *state = "", bool ours = true, bool passed = false,
                         bool handedToOurs = false) {
  DriverOrderMenuInput in;
  in.receivedByOurs = ours;
  in.passed = passed;
  in.handedToOurs = handedToOurs;
  in.status = QString::fromLatin1(status);
  in.stateText = QString::fromUtf8(state);
  return in;
}

// Turns the menu's flags into one comma-separated text, so a failing table row prints the items by
// name. names is indexed by item number: it must keep the order of the menu items and have an
// entry for each of the kDriverOrderItems, or the loop reads past its end.
QString Enabled(const DriverOrderMenuStates &on) {
  static const char *const names[] = {"미배차",   "그룹대기", "자사대기", "소그룹대기",   "공유대기",      "오더취소",
                                      "배차완료", "픽업완료", "오더완료", "오더이력보기", "싸인(Sign)보기"};
  QStringList out;
  for (int i = 0; i < kDriverOrderItems; ++i)
    if (on[i]) out << QString::fromUtf8(names[i]);
  return out.join(QLatin1Char(','));
}

}  // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots, which
// fill the table for the slot of the same name. Tests that need a database create their own
// TestDatabase, so they leave no rows for one another and can run alone or in any order.
class TstDriverOrders : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and before each row of a table. The frozen day is the f_in_date of the
  // seeded orders, so nothing that asks Clock for the time depends on when the test is run.
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  // Runs after a failed test as well, so neither the frozen clock nor the code table that
  // stateChange() puts into App() reaches the next test.
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  // "@7;0;<driver>;": the header's pairs as totals, the rows' fields 0-21 in columns up to 22.
  void serverOrdersAndTotals() {
    LineServer server;
    // The configuration keeps host names encoded, so the local address is encoded before it is
    // stored. Both host entries point to the test's own server, whichever of them the client
    // tries.
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = server.port();
    // Each field starts as "v" and its own number, so a value found in a column tells which field
    // it came from: "v7" in the start column is field 7.
    QStringList fields;
    for (int f = 0; f < 22; ++f) fields << QStringLiteral("v%1").arg(f);
    // Real values replace the markers where the reader formats or calculates: the order number,
    // four times and the amount.
    fields[0] = QStringLiteral("700001");
    fields[3] = QStringLiteral("09:00");
    fields[4] = QStringLiteral("09:10");
    fields[5] = QStringLiteral("09:20");
    fields[6] = QStringLiteral("09:50");
    fields[9] = QStringLiteral("12000");
    QStringList second = fields;
    second[0] = QStringLiteral("700002");
    // A field ends with ";t" and a row with ";n". The join puts ";t" between the fields, so the
    // last field's ";t" has to be added by hand before ";n".
    const QString row = fields.join(QStringLiteral(";t")) + QStringLiteral(";t;n") + second.join(QStringLiteral(";t")) +
                        QStringLiteral(";t;n");
    // The header line carries four count and amount pairs, 3/30000, 1/5000, 2/20000 and 2/15000,
    // and ends with its own line break before the rows begin.
    server.answerAll(QStringLiteral("@S;3;30000;1;5000;2;20000;2;15000\r\n") + row + QStringLiteral("\r\n"));
    const DriverOrders orders = DriverOrdersOf(RunLineRequest(DriverOrdersLineRequest(QStringLiteral("1234"))));
    QCOMPARE(server.received(), QStringList{QStringLiteral("@7;0;1234;")});
    QVERIFY(orders.answered && !orders.noData);
    QCOMPARE(orders.rows.size(), 2);
    const QStringList &r = orders.rows[0];
    QCOMPARE(r.size(), kDriverOrderColumns);
    QCOMPARE(r[kDoNo], QStringLiteral("700001"));
    // Of the four times sent, only 09:10 and 09:50, fields 4 and 6, lie 40 minutes apart, so the
    // value also shows which two fields the elapsed time is taken from.
    QCOMPARE(r[kDoElapsed], QStringLiteral("40분"));
    QCOMPARE(r[kDoStart], QStringLiteral("v7"));
    QCOMPARE(r[kDoAmount], QStringLiteral("12,000"));
    QCOMPARE(r[kDoLastTime], QStringLiteral("v15"));
    // From here on the columns run one ahead of the fields: column c holds field c - 1.
    for (int c = kDoSLon; c <= kDoExtra2; ++c) QCOMPARE(r[c], QStringLiteral("v%1").arg(c - 1));
    QCOMPARE(orders.rows[1][kDoNo], QStringLiteral("700002"));

    const DriverOrderTotals t = DriverOrderTotalsOf(orders.counts);
    QCOMPARE(t.counts[0], QStringLiteral("3 건"));
    QCOMPARE(t.amounts[0], QStringLiteral("30,000"));
    QCOMPARE(t.counts[1], QStringLiteral("1 건"));
    QCOMPARE(t.amounts[3], QStringLiteral("15,000"));
    // The totals add the last two pairs: 2 + 2 = 4 and 20000 + 15000 = 35000. The first two pairs
    // happen to give the same sums here. The check below separates them: its last two pairs give
    // 1000 + 0 = 1000, while its first two would give 0 + 3.
    QCOMPARE(t.countTotal, QStringLiteral("4 건"));
    QCOMPARE(t.amountTotal, QStringLiteral("35,000"));
    // A value that is not a number counts as 0.
    QCOMPARE(DriverOrderTotalsOf({"1", "x", "2", "3", "y", "1000", "2", "z"}).amountTotal, QStringLiteral("1,000"));
  }

  // Each row pairs an order with the items that must be enabled, listed in menu order; an empty
  // text means the whole menu is off. Row()'s flags are, in turn, received by our company, handed
  // over, and handed to our company.
  void menuStates_data() {
    QTest::addColumn<DriverOrderMenuInput>("row");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("another company's, not handed to ours") << Row("01", "배차", false) << "";
    // An order that came from another company can be moved on or put back to "미배차", but not
    // cancelled or turned into a wait.
    QTest::newRow("another company's, handed to ours")
        << Row("01", "배차", false, true, true) << "미배차,픽업완료,오더완료,오더이력보기";
    // Once our own order is handed over, the status no longer opens any change. Only the views
    // remain, and the next row shows that "싸인(Sign)보기" still depends on the status.
    QTest::newRow("ours, handed over") << Row("01", "배차", true, true) << "오더이력보기";
    QTest::newRow("ours, handed over, completed") << Row("03", "완료", true, true) << "오더이력보기,싸인(Sign)보기";
    // This row and the next have the same status 00. Only the state text tells them apart, and
    // only the direct wait offers "배차완료".
    QTest::newRow("direct wait") << Row("00", "직권대기") << "미배차,그룹대기,자사대기,오더취소,배차완료,오더이력보기";
    QTest::newRow("group wait: no 배차완료")
        << Row("00", "그룹대기") << "미배차,그룹대기,자사대기,오더취소,오더이력보기";
    // The items follow the order's progress: "픽업완료" is offered at 01 and gone at 02, "오더완료" stays
    // until 03, and the signature can be viewed from 02 on.
    QTest::newRow("dispatched") << Row("01", "배차") << "미배차,오더취소,픽업완료,오더완료,오더이력보기";
    QTest::newRow("picked up") << Row("02", "픽업") << "미배차,오더취소,오더완료,오더이력보기,싸인(Sign)보기";
    QTest::newRow("completed") << Row("03", "완료") << "오더이력보기,싸인(Sign)보기";
    QTest::newRow("settlement waiting") << Row("07", "정산대기") << "오더완료,오더이력보기,싸인(Sign)보기";
    // A status that cannot be read as a number enables no change, only the history.
    QTest::newRow("status not a number") << Row("xx") << "오더이력보기";
    // The two flags are set by hand because Row() has no parameters for them. With both on,
    // "소그룹대기" and "공유대기" appear, which no other row offers; "미배차" is missing because the order is
    // in that state already.
    DriverOrderMenuInput small = Row("05", "미배차");
    small.smallGroup = true;
    small.sharePermit = true;
    QTest::newRow("not dispatched, small group, sharing")
        << small << "그룹대기,자사대기,소그룹대기,공유대기,오더취소,오더이력보기";
  }
  void menuStates() {
    QFETCH(DriverOrderMenuInput, row);
    QFETCH(QString, enabled);
    QCOMPARE(Enabled(DriverOrderMenuStatesOf(row)), enabled);
  }

  // The current orders of the driver, newest change first; one order re-read alone.
  void databasePath() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(Seed(tdb));
    // Order number 0 asks for the driver's whole list; any other number asks for that order alone.
    const DriverOrderRows all = ReadDriverOrders(tdb.db(), kDriver, 0, Codes());
    QVERIFY(all.ok);
    // By time of last change: 09:10, 09:05, 09:03, 09:01, 08:00. The direct wait 900005 is listed
    // through f_per_no although it has no driver yet. Orders 900006 to 900008 belong to another
    // driver or to nobody.
    QCOMPARE(Column(all.rows, kDoNo), (QStringList{"900005", "900002", "900003", "900001", "900004"}));
    QCOMPARE(Column(all.rows, kDoState), (QStringList{"직권대기", "픽업", "완료", "배차", "취소"}));
    const QStringList &wait = all.rows[0];
    // The company key is company number and branch number run together, "1001" and "100".
    QCOMPARE(wait[kDoComKey], QStringLiteral("1001100"));
    QCOMPARE(wait[kDoAmount], QStringLiteral("15,000"));
    // The expected text comes from the same helper, fed with the seed's two times; the pickup and
    // completion times are empty because the seed sets none.
    QCOMPARE(wait[kDoElapsed], ElapsedMinutesText(QStringLiteral("08:50"), QStringLiteral("09:00"), {}, {}));
    QCOMPARE(wait[kDoSLat].toDouble(), 37.5);
    // The two extra columns are filled from the dispatch server's answer; a row read from the
    // database leaves them empty.
    QVERIFY(wait[kDoExtra1].isEmpty() && wait[kDoExtra2].isEmpty());

    // The re-read goes by order number alone: 900006 belongs to driver 7001 and is still found
    // when 1500 is passed. An unknown number gives no rows.
    const DriverOrderRows one = ReadDriverOrders(tdb.db(), kDriver, 900006, Codes());
    QCOMPARE(Column(one.rows, kDoNo), QStringList{"900006"});
    QVERIFY(ReadDriverOrders(tdb.db(), kDriver, 12345, Codes()).rows.isEmpty());
  }

  // "배차완료" on the direct wait: dispatched to the waiting driver with one history row; a change
  // from another connection after the list was read is refused and written nowhere.
  void stateChange() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(Seed(tdb));
    // SetOrderState is given no code table. The names it writes into the history memo, "배차" and
    // "취소", are those of Codes(), which the test therefore puts into the application state first.
    App().CodeArrays = Codes();
    PromptGuard prompts;
    const DriverOrderRows listed = ReadDriverOrders(tdb.db(), kDriver, 0, Codes());
    // The rows are picked by position, which rests on the order checked in databasePath(): 0 is
    // the direct wait 900005, 1 is 900002, 3 is 900001. This one is a copy because its state text
    // is changed further down.
    QStringList wait = listed.rows[0];
    QVERIFY(IsDirectWaitRow(wait));
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = QStringLiteral("1001");
    own.f_coms_no = QStringLiteral("100");
    own.f_com_nm = QStringLiteral("번개퀵서비스");
    // The change is built from the listed row alone. For a direct wait it also carries the driver
    // the wait is meant for, here 1500. The company and the user acting are not in the row, so the
    // caller adds them before SetOrderState.
    OrderStateChange c = DriverOrderStateChange(DriverOrderItem::Dispatched, wait, kDriver);
    QCOMPARE(c.newStatus, QStringLiteral("01"));
    QCOMPARE(c.expectedPerNo, kDriver);
    c.ownCompany = own;
    c.user.f_user_ID = QStringLiteral("bgorder");
    c.user.f_user_nm = QStringLiteral("송접수");
    QString message;
    QVERIFY2(SetOrderState(tdb.db(), c, message), qPrintable(message));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = 900005")).toString(),
             QStringLiteral("01"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_drv_no FROM q_process_h WHERE f_no = 900005")).toInt(), kDriver);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900005")).toInt(), 1);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_memo FROM q_order_history WHERE f_order_no = 900005")).toString(),
             QStringLiteral("->배차 [상황실 수동조작]"));

    // A direct wait is told by its state text's beginning, as the menu tells it.
    wait[kDoState] = QStringLiteral("직권대기(무전)");
    QVERIFY(IsDirectWaitRow(wait));
    QCOMPARE(DriverOrderStateChange(DriverOrderItem::Dispatched, wait, kDriver).expectedPerNo, kDriver);

    // Another workstation dispatches the listed order first.
    const QStringList dispatched = listed.rows[3];  // 900001, dispatched to 1500
    // Written straight to the table, past SetOrderState, so the database says 02 while the row in
    // hand still says 01. That difference is what SetOrderState has to notice.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '02' WHERE f_no = 900001")));
    OrderStateChange late = DriverOrderStateChange(DriverOrderItem::PickedUp, dispatched, kDriver);
    late.ownCompany = own;
    QVERIFY(!SetOrderState(tdb.db(), late, message));
    QCOMPARE(message, QStringLiteral("오더상태가 이미 변경 되었습니다."));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900001")).toInt(), 0);

    // A cancel of a dispatched order: the driver who had it hears of it, with the history row.
    OrderStateChange cancel = DriverOrderStateChange(DriverOrderItem::Cancel, listed.rows[1], kDriver);  // 900002
    cancel.ownCompany = own;
    QVERIFY2(SetOrderState(tdb.db(), cancel, message), qPrintable(message));
    // The notice to the driver is a row in q_vacant_h under his number. The listed row had status
    // 02, so a cancel reaches him after the pickup too.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no = 1500")).toInt(), 1);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_memo FROM q_order_history WHERE f_order_no = 900002")).toString(),
             QStringLiteral("->취소 [상황실 수동조작]"));
  }

  // The item's target: "소그룹대기" a small-group wait, "오더완료" 03 with the settle flag of
  // svr_seek_drv_settle.
  void targets() {
    // A row with just a number and status 05. It gets its full width first, because the columns
    // are then written by index.
    const QStringList row = [] {
      QStringList r(kDriverOrderColumns);
      r[kDoNo] = QStringLiteral("1");
      r[kDoStatus] = QStringLiteral("05");
      return r;
    }();
    const OrderStateChange small = DriverOrderStateChange(DriverOrderItem::SmallGroupWait, row, kDriver);
    // Status and wait code are joined so that one comparison covers both: status 00, wait code 05.
    QCOMPARE(small.newStatus + small.newWaitCd, QStringLiteral("0005"));
    QCOMPARE(DriverOrderStateChange(DriverOrderItem::Completed, row, kDriver).newStatus, QStringLiteral("03"));
    QCOMPARE(DriverOrderStateChange(DriverOrderItem::PickedUp, row, kDriver).newStatus, QStringLiteral("02"));

    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(Seed(tdb));
    QString settle;
    // The seeded orders leave their own f_settle_YN empty, so the 01 comes from the driver's
    // q_user_ext record.
    QVERIFY(SeekDriverSettle(tdb.db(), kDriver, settle));
    QCOMPARE(settle, QStringLiteral("01"));
  }

  void driverSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("empty: nothing") << "  " << QStringList{};
    // "12" and "120" begin with the text, "A12" and "b123" have one letter before it, and Q7
    // matches by name, "12번기사". Left out are AB12 with two letters in front, X12 of the closed
    // company 8001, and 912, whose name begins with 12 but whose duty code is not 03.
    QTest::newRow("12: IDs, names, a letter and 12, retired too")
        << "12" << QStringList{"12", "120", "A12", "Q7", "b123"};
    QTest::newRow("a name") << "김" << QStringList{"K9"};
    // Read as a pattern, "1%" would match 12 and 120; taken as text it matches nobody.
    QTest::newRow("the pattern characters are text") << "1%" << QStringList{};
  }
  void driverSearch() {
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // This company's f_stat is 02, unlike that of 1001, and the driver X12 belongs to it; his ID
    // would match the search otherwise.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_stat)"
                                " VALUES (1, '8001', '100', '닫힌회사', '본점', '02')")));
    struct D {
      const char *id, *name, *com, *stat, *duty;
    };
    const D drivers[] = {{"12", "가기사", "1001", "00", "03"},   {"120", "나기사", "1001", "02", "03"},
                         {"A12", "다기사", "1001", "00", "03"},  {"b123", "라기사", "1001", "01", "03"},
                         {"AB12", "마기사", "1001", "00", "03"}, {"K9", "김기사", "1001", "00", "03"},
                         {"X12", "바기사", "8001", "00", "03"},  {"912", "12직원", "1001", "00", "02"},
                         {"Q7", "12번기사", "1001", "00", "03"}};
    // n gives each driver his own user number and driver number: 500 and 8500 for the first, 501
    // and 8501 for the second. A braced list is evaluated from left to right, so 500 + n is read
    // before n++ raises it.
    int n = 0;
    for (const D &d : drivers)
      QVERIFY(
          tdb.exec(QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID,"
                                  " f_user_nm, f_duty_cd, f_stat_cd, f_drv_no) VALUES (1, ?, '100', ?, ?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(d.com), QString::number(500 + n), QString::fromLatin1(d.id),
                    QString::fromUtf8(d.name), QString::fromLatin1(d.duty), QString::fromLatin1(d.stat), 8500 + n++}));
    QStringList expected = ids;
    const DriverPicks picks = SearchDriverPicks(tdb.db(), text);
    QStringList found;
    for (const DriverPick &p : picks.rows) found << p.userId.trimmed();
    // Both lists are sorted, so the test fixes which drivers are found and not the order they come
    // in. The IDs are trimmed first so that padding from the database does not count as a
    // difference.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
    if (text == QLatin1String("12")) {
      QCOMPARE(picks.rows.first().comLabel, QStringLiteral("번개퀵서비스-본사"));
    }
  }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included at the end.
DRAV2_TEST_GUILESS_MAIN(TstDriverOrders)
#include "tst_driver_orders.moc"
