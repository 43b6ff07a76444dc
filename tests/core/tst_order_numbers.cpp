// Order numbers, daily numbers, the escalation time, the order-changed check and the order-history
// rows of the core against the
// seeded test database (demo orders of companies 1001, 2001, 3001, 3002, branch 100).
#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/orders/order_changed.h"
#include "core/orders/order_history.h"
#include "core/orders/order_numbers.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QSet>
#include "support/test_main.h"

#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

using namespace drav;
using namespace drav::test;

namespace {

// The order under test in the table of current orders; kOrder + 1 = 900002 is its counterpart in
// the older orders and 999999 stands for a row nobody stored. The seeded order numbers stay below
// 700000, so none of these meets a demo order.
constexpr int kOrder = 900001;

}  // namespace

// Nearly every test builds a TestDatabase of its own, sets up a DbConnection for it and calls the
// core functions through that connection, while the TestDatabase itself is used to plant rows and
// read results behind their back. Numbers handed out in one test therefore never move the counters
// of another. The exception is isOrderChanged, whose data rows share changedDb_. Tests that depend
// on the day or the hour freeze Clock first.
class TstOrderNumbers : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this after every data row, also when a failed check has left the test early, so a
  // frozen time never reaches the next test.
  void cleanup() { Clock::unfreeze(); }
  // The shared database has to outlive the data rows of isOrderChanged, so it is released only
  // here, after the last test, and not left to the destructor of the test object.
  void cleanupTestCase() { changedDb_.reset(); }

  void nextOrderNoFromProcedure_data() {
    QTest::addColumn<QString>("procedure");  // replaces svr_get_ORDERno
    QTest::addColumn<QString>("expected");
    // The body of the function is filled in for %1. PostgreSQL cannot change a function's result
    // type with CREATE OR REPLACE, so the function is dropped and created anew.
    const QString intNo =
        "DROP FUNCTION svr_get_ORDERno(); CREATE FUNCTION svr_get_ORDERno()"
        " RETURNS TABLE (no integer) LANGUAGE sql AS $$ %1 $$";
    // The same with a text result: 'x12' could not be returned from the integer column above.
    const QString textNo =
        "DROP FUNCTION svr_get_ORDERno(); CREATE FUNCTION svr_get_ORDERno()"
        " RETURNS TABLE (no text) LANGUAGE sql AS $$ %1 $$";
    // The procedure reports the last number and the caller adds 1: 5000 becomes 5001.
    QTest::newRow("5000 gives 5001") << intNo.arg("SELECT 5000") << "5001";
    QTest::newRow("0 gives 1") << intNo.arg("SELECT 0") << "1";
    // A null and a missing row both count as 0, so numbering starts at 1 instead of failing.
    QTest::newRow("null gives 1") << intNo.arg("SELECT NULL::integer") << "1";
    QTest::newRow("no row gives 1") << intNo.arg("SELECT 1 WHERE false") << "1";
    // Text that is no number must not be taken for 0: that would hand out 1 again and again.
    QTest::newRow("not a number gives nothing") << textNo.arg("SELECT 'x12'") << "";
    // The division fails when the function is called, not when it is created, so the setup
    // succeeds and the error meets GetNextOrderNo.
    QTest::newRow("database error gives nothing") << intNo.arg("SELECT 1 / 0") << "";
  }

  void nextOrderNoFromProcedure() {
    QFETCH(QString, procedure);
    QFETCH(QString, expected);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec(procedure));
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(GetNextOrderNo(c), expected);
    // A number leaves the connection open and an empty answer leaves it closed. That holds for
    // 'x12' too, where the statement itself ran and only its value was unusable.
    QCOMPARE(c.isOpen(), !expected.isEmpty());
  }

  // The counters start above the numbers already stored, also in older and archived orders and
  // for rows stored without a counter, and never hand out the same number twice.
  void countersStartAboveStoredNumbers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));
    // Daily numbers are counted per day, and the seeded orders read below are those of this date.
    Clock::freeze(QDateTime(QDate(2026, 11, 25), QTime(9, 0)));

    // The highest number over the current, older and archived orders. PostgreSQL's greatest skips
    // nulls, so an empty table does not spoil the result.
    const qint64 stored = tdb.scalar(
                                 "SELECT greatest((SELECT max(f_no) FROM q_process_h),"
                                 " (SELECT max(f_no) FROM q_process_hx), (SELECT max(f_no) FROM mv002.q_process_hx))")
                              .toLongLong();
    // The lower bound shows that the demo orders are there; the upper one keeps the 700000
    // inserted below above everything stored.
    QVERIFY(stored >= 500269 && stored < 700000);
    QCOMPARE(GetNextOrderNo(c), QString::number(stored + 1));
    // No order was stored since the last call, so the second number can only come from a counter
    // that moved on by itself.
    QCOMPARE(GetNextOrderNo(c), QString::number(stored + 2));
    QVERIFY(tdb.exec("INSERT INTO mv002.q_process_hx (f_no) VALUES (700000)"));
    // The counter stood at stored + 2 and has to jump over a number that reached the archive
    // without it: 700000 gives 700001.
    QCOMPARE(GetNextOrderNo(c), QString("700001"));

    const int seeded = tdb.scalar(
                              "SELECT max(f_today_no) FROM q_process_h WHERE f_icom_no = '1001'"
                              " AND f_icoms_no = '100' AND f_in_date = '2026-11-25'")
                           .toInt();
    QVERIFY(seeded > 0);
    QCOMPARE(GetTodayOrderNo(c, "1001", "100"), QString::number(seeded + 1));
    // An older order stored without the counter, ten above the seeded maximum. The counter stands
    // at seeded + 1 by now, so the next call must skip to seeded + 11 and not give seeded + 2.
    QVERIFY(
        tdb.exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_today_no)"
                 " VALUES (900100, '1001', '100', '2026-11-25', ?)",
                 {seeded + 10}));
    QCOMPARE(GetTodayOrderNo(c, "1001", "100"), QString::number(seeded + 11));
    // Each branch counts for itself: branch 200 starts at 1 although branch 100 is already beyond
    // seeded + 10.
    QCOMPARE(GetTodayOrderNo(c, "1001", "200"), QString("1"));
    // A new day starts again at 1 for the same company and branch.
    Clock::freeze(QDateTime(QDate(2027, 1, 5), QTime(9, 0)));
    QCOMPARE(GetTodayOrderNo(c, "1001", "100"), QString("1"));

    // With no database to ask, the text functions answer an empty string and the past-day function
    // 0. Neither can be mistaken for a number: order and daily numbers start at 1, and a past
    // day's number is at least 2.
    PointProfileAtClosedPort(0);
    DbConnection down("DRAVDB_Func");
    SetDBConnection(0, down);
    QCOMPARE(GetTodayOrderNo(down, "1001", "100"), QString());
    QCOMPARE(GetNextOrderNo(down), QString());
    QCOMPARE(GetPastDayOrderNo(down, "1001", "100", "2026-11-25"), 0);
  }

  void pastDayOrderNo_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("coms");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("expected");
    // No orders make the highest number 0, and 0 + 2 = 2.
    QTest::newRow("day without orders") << "5001"
                                        << "100"
                                        << "2026-12-02" << 2;
    // The archived 9 is the highest of the day, above the 7 of the older orders: 9 + 2 = 11.
    QTest::newRow("1 to 7 current and older, 9 archived") << "5001"
                                                          << "100"
                                                          << "2026-12-01" << 11;
    // Branch 200 has the single number 12 on that day: 12 + 2 = 14.
    QTest::newRow("other branch") << "5001"
                                  << "200"
                                  << "2026-12-01" << 14;
  }

  // A past day's number is the day's highest daily number plus 2, from the day's counter: a second
  // one continues above the first, and the same day's new orders continue above both.
  void pastDayOrderNo() {
    QFETCH(QString, com);
    QFETCH(QString, coms);
    QFETCH(QString, date);
    QFETCH(int, expected);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Daily numbers 1..7 of 5001/100 on 2026-12-01 spread over current and older orders, 9 in the
    // archive; other days and branches hold larger numbers that must not count.
    QVERIFY(
        tdb.exec("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_in_date, f_today_no)"
                 " SELECT 900000 + n, '5001', '100', '2026-12-01', n FROM generate_series(1, 4) n"));
    QVERIFY(
        tdb.exec("INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_today_no)"
                 " SELECT 900000 + n, '5001', '100', '2026-12-01', n FROM generate_series(5, 7) n"));
    // Counting the 30 of the day before would give 32 instead of 11 for branch 100, and counting
    // the 12 of the other branch would give 14.
    QVERIFY(
        tdb.exec("INSERT INTO mv002.q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_today_no) VALUES"
                 " (900009, '5001', '100', '2026-12-01', 9), (900010, '5001', '100', '2026-11-30', 30),"
                 " (900011, '5001', '200', '2026-12-01', 12)"));
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(GetPastDayOrderNo(c, com, coms, date), expected);
    // Nothing was stored after the first call, so the step of 2 starts from the counter: 11 is
    // followed by 13.
    QCOMPARE(GetPastDayOrderNo(c, com, coms, date), expected + 2);
    // GetTodayOrderNo takes no date and goes by Clock, so the past day is made today. It steps by
    // 1 from the same counter: after 11 and 13 comes 14, which is expected + 3.
    Clock::freeze(QDateTime(QDate::fromString(date, Qt::ISODate), QTime(9, 0)));
    QCOMPARE(GetTodayOrderNo(c, com, coms), QString::number(expected + 3));
  }

  // The wait code picks which of the three minute values is added to the current time: 01 the
  // group's, 02 the own company's, 05 the small group's. The rows give the other values different
  // minutes where a mix-up should show.
  void calcWillChangeTime_data() {
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("smallGroup");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("expected");
    const QTime afternoon(13, 50, 10);
    QTest::newRow("group") << "01"
                           << "20"
                           << "0"
                           << "15" << afternoon << "14:10:10";
    // The result is a time of day without a date, so 23:50 plus 20 minutes wraps to 00:10:00.
    QTest::newRow("group past midnight") << "01"
                                         << "20"
                                         << "0"
                                         << "15" << QTime(23, 50) << "00:10:00";
    QTest::newRow("own company") << "02"
                                 << "20"
                                 << "0"
                                 << "15" << afternoon << "14:05:10";
    // Zero minutes mean no time at all, not the current time; the group's 20 must not step in.
    QTest::newRow("small group 0") << "05"
                                   << "20"
                                   << "0"
                                   << "15" << afternoon << "";
    QTest::newRow("small group") << "05"
                                 << "0"
                                 << "30"
                                 << "0" << afternoon << "14:20:10";
    // All three values are 20 here, so using any of them for this code would show up as 14:10:10.
    QTest::newRow("shared waiting") << "03"
                                    << "20"
                                    << "20"
                                    << "20" << afternoon << "";
    QTest::newRow("direct waiting") << "00"
                                    << "20"
                                    << "20"
                                    << "20" << afternoon << "";
    // The minutes end in the letter O, not in a zero. Minutes that cannot be read give "0", which
    // differs from the empty text for no time.
    QTest::newRow("own minutes not a number") << "02"
                                              << "20"
                                              << "0"
                                              << "1O" << afternoon << "0";
    QTest::newRow("own minutes empty") << "02"
                                       << "20"
                                       << "0"
                                       << "" << afternoon << "0";
    // 1450 minutes are one day and 10 minutes; the whole day drops out and 13:50:10 becomes
    // 14:00:10.
    QTest::newRow("a whole day and more") << "01"
                                          << "1450"
                                          << "0"
                                          << "0" << afternoon << "14:00:10";
  }

  void calcWillChangeTime() {
    QFETCH(QString, wait);
    QFETCH(QString, group);
    QFETCH(QString, smallGroup);
    QFETCH(QString, own);
    QFETCH(QTime, now);
    QFETCH(QString, expected);
    // The result is counted from Clock, so the time has to be frozen before the call.
    Clock::freeze(QDateTime(QDate(2026, 11, 25), now));
    QCOMPARE(CalcWillChangeTime(wait, group, smallGroup, own), expected);
  }

  void isOrderChanged_data() {
    QTest::addColumn<int>("order");
    // 0 looks among the current orders in q_process_h, 1 among the older ones in q_process_hx.
    QTest::addColumn<int>("tableKind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("changed");
    QTest::newRow("as read") << kOrder << 0 << "00"
                             << "10:00:00"
                             << "2026-12-01" << false;
    // Blanks around the time or date the caller passes are no difference.
    QTest::newRow("blanks around the stamp") << kOrder << 0 << "00"
                                             << " 10:00:00 "
                                             << "2026-12-01 " << false;
    QTest::newRow("status changed") << kOrder << 0 << "05"
                                    << "10:00:00"
                                    << "2026-12-01" << true;
    QTest::newRow("time changed") << kOrder << 0 << "00"
                                  << "09:59:59"
                                  << "2026-12-01" << true;
    // The time alone would match; only the date tells the two changes apart.
    QTest::newRow("same time a day later") << kOrder << 0 << "00"
                                           << "10:00:00"
                                           << "2026-11-30" << true;
    QTest::newRow("older orders") << kOrder + 1 << 1 << "01"
                                  << "11:00:00"
                                  << "2026-11-20" << false;
    // Status, time and date are those of the stored order, but it lies in the other table. An
    // order no longer found where the caller read it counts as changed.
    QTest::newRow("not in that table") << kOrder << 1 << "00"
                                       << "10:00:00"
                                       << "2026-12-01" << true;
    QTest::newRow("missing row") << 999999 << 0 << "00"
                                 << "10:00:00"
                                 << "2026-12-01" << true;
  }

  void isOrderChanged() {
    QFETCH(int, order);
    QFETCH(int, tableKind);
    QFETCH(QString, status);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(bool, changed);
    // One database for every row: the check only reads.
    if (!changedDb_) {
      changedDb_ = std::make_unique<TestDatabase>();
      TestDatabase &tdb = *changedDb_;
      QVERIFY(tdb.isValid());
      QVERIFY(tdb.exec("INSERT INTO q_process_h (f_no, f_status) VALUES (?, '00')", {kOrder}));
      QVERIFY(tdb.exec("INSERT INTO q_process_hx (f_no, f_status) VALUES (?, '01')", {kOrder + 1}));
      // Time and date are set together, which gives the row a known stamp to compare with.
      QVERIFY(tdb.exec("UPDATE q_process_h SET f_last_time = '10:00:00', f_last_date = '2026-12-01' WHERE f_no = ?",
                       {kOrder}));
      QVERIFY(tdb.exec("UPDATE q_process_hx SET f_last_time = '11:00:00', f_last_date = '2026-11-20' WHERE f_no = ?",
                       {kOrder + 1}));
    }
    // The database stays from one data row to the next, so its profiles are put in use again
    // before each new connection is set up.
    changedDb_->useProfiles();
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));
    PromptGuard prompts;
    const OrderChange expected = changed ? OrderChange::Changed : OrderChange::AsRead;
    // The first call asks without a message and the second with one. Both must find the same, and
    // since the guard collects over both calls, the count of 1 at the end belongs to the second
    // alone.
    QCOMPARE(IsOrderChanged(c, order, status, time, date, false, tableKind), expected);
    QVERIFY(prompts->shown.isEmpty());
    QCOMPARE(IsOrderChanged(c, order, status, time, date, true, tableKind), expected);
    QCOMPARE(prompts->shown.size(), changed ? 1 : 0);
    if (changed)
      QCOMPARE(prompts->shown.first().text,
               QString("현재 오더의 상태가 이미 변경됐습니다.\r\r오더를 다시 조회 후 진행하십시오."));
  }

  // A writer that sets only the time (here the same clock time on another day) still moves the
  // stamp: the database dates every change of the row. A database that cannot be reached tells
  // nothing about a change.
  void changeOnAnotherDayAtTheSameTime() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec("INSERT INTO q_process_h (f_no, f_status) VALUES (?, '00')", {kOrder}));
    // An update that names a new date keeps it, which is how the row gets a stamp from years ago.
    QVERIFY(tdb.exec("UPDATE q_process_h SET f_last_time = '10:00:00', f_last_date = '2020-01-01' WHERE f_no = ?",
                     {kOrder}));
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));
    QCOMPARE(IsOrderChanged(c, kOrder, "00", "10:00:00", "2020-01-01", false, 0), OrderChange::AsRead);
    // Only the amount changes and the time is written with the value it had. No date is given, so
    // the database puts in the current one, and that alone gives the change away.
    QVERIFY(tdb.exec("UPDATE q_process_h SET f_tot_amt = 12000, f_last_time = '10:00:00' WHERE f_no = ?", {kOrder}));
    QCOMPARE(IsOrderChanged(c, kOrder, "00", "10:00:00", "2020-01-01", false, 0), OrderChange::Changed);
    const QString stamped = tdb.scalar("SELECT f_last_date FROM q_process_h WHERE f_no = ?", {kOrder}).toString();
    // The date comes from the database server's own calendar, so it is compared with current_date
    // there and not with Clock.
    QCOMPARE(stamped, tdb.scalar("SELECT to_char(current_date, 'YYYY-MM-DD')").toString());
    // With the new stamp the order counts as read again, although its amount is not what it was:
    // the check compares status and stamp, not the contents.
    QCOMPARE(IsOrderChanged(c, kOrder, "00", "10:00:00", stamped, false, 0), OrderChange::AsRead);

    PointProfileAtClosedPort(0);
    DbConnection down("DRAVDB_Func");
    SetDBConnection(0, down);
    // Status and stamp are those in the row, yet the answer may not be AsRead when the row could
    // not be looked at.
    QCOMPARE(IsOrderChanged(down, kOrder, "00", "10:00:00", stamped, false, 0), OrderChange::Unknown);
  }

  // The check through a connection that fails: a connection merely dropped is asked again and
  // answers truly; a database that does not answer, or a read that fails twice, is Unknown and shows
  // nothing (never the changed-elsewhere text).
  void isOrderChangedOnFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("lastTime");  // what the caller read (the row holds 10:00:00)
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("unreachable");  // the outage was noted
    QTest::newRow("connection dropped, as read") << "drop"
                                                 << "10:00:00" << int(OrderChange::AsRead) << false;
    QTest::newRow("connection dropped, changed") << "drop"
                                                 << "09:00:00" << int(OrderChange::Changed) << false;
    // The statement is sent a second time after one lost reply, so a single loss stays unnoticed.
    QTest::newRow("reply lost once") << "lost"
                                     << "10:00:00" << int(OrderChange::AsRead) << false;
    // The second attempt is the last one. The caller's 09:00:00 differs from the row's 10:00:00,
    // so a failure wrongly reported as a finding would stand out as Changed. The server itself was
    // reachable, so no outage is noted.
    QTest::newRow("reply lost twice") << "lost twice"
                                      << "09:00:00" << int(OrderChange::Unknown) << false;
    QTest::newRow("backend killed, reconnects refused") << "killed"
                                                        << "09:00:00" << int(OrderChange::Unknown) << true;
    QTest::newRow("silent server") << "silent"
                                   << "09:00:00" << int(OrderChange::Unknown) << true;
  }
  void isOrderChangedOnFaults() {
    QFETCH(QString, fault);
    QFETCH(QString, lastTime);
    QFETCH(int, found);
    QFETCH(bool, unreachable);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec("INSERT INTO q_process_h (f_no, f_status) VALUES (?, '00')", {kOrder}));
    QVERIFY(tdb.exec("UPDATE q_process_h SET f_last_time = '10:00:00', f_last_date = '2026-12-01' WHERE f_no = ?",
                     {kOrder}));
    // The date is read back from the row, so that the time stays the one thing the data rows vary.
    const QString date = tdb.scalar("SELECT f_last_date FROM q_process_h WHERE f_no = ?", {kOrder}).toString();
    // DbTimeouts is shared by the whole program. The short values keep the faulty cases quick and
    // are put back right after the timed call.
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    // The connection goes through the proxy, which can disturb it, while tdb keeps its direct way
    // to the server for the setup.
    FaultProxy proxy(TestServer());
    DbConnection c("through proxy");
    c.configure(0, proxy.target(tdb.target()));
    // This call opens the connection, so the faults below hit one that has already worked and not
    // a first connect.
    QCOMPARE(IsOrderChanged(c, kOrder, "00", "10:00:00", date, false, 0), OrderChange::AsRead);  // connected
    // The beginning of the check's own statement, by which the proxy knows whose reply to drop. If
    // the wording of that statement changes, this text has to follow, or the fault no longer
    // strikes.
    const QString select = "SELECT f_status, f_last_time";
    if (fault == "drop") proxy.closeAll();
    if (fault == "lost") proxy.dropReply(select, 1);
    if (fault == "lost twice") proxy.dropReply(select, 2);
    if (fault == "killed") proxy.dropReply(select, 1, 5);
    if (fault == "silent") proxy.setSilent(true);
    PromptGuard prompts;
    QElapsedTimer t;
    t.start();
    const OrderChange result = IsOrderChanged(c, kOrder, "00", lastTime, date, true, 0);
    const qint64 took = t.elapsed();
    // The settings go back before the checks below, because a failing QCOMPARE returns from the
    // function at once.
    DbTimeouts = saved;
    proxy.setSilent(false);
    QCOMPARE(int(result), found);
    QCOMPARE(DatabaseUnreachable(), unreachable);
    // The message was asked for in every case, but only a change that was really found may show
    // it.
    QCOMPARE(prompts->shown.size(), result == OrderChange::Changed ? 1 : 0);
    // The limit comes to 3500 ms. A check that kept retrying, or waited out its timeouts over and
    // over, would hold the caller longer than that.
    QVERIFY2(took < 2 * 1000 + 1500, qPrintable(QString::number(took)));  // one read bound, one connect
  }

  // History rows of the core: every text bound as written (quotes included, empty fields as empty
  // strings), the record's user code for a change, the logged-in user's number for a hand-over.
  void orderHistoryRows() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection c("DRAVDB_Func");
    QVERIFY(SetDBConnection(0, c));
    // The first history row takes both its date and its time from Clock; the hand-over brings its
    // own time, 10:20:30, and takes only the date from it.
    Clock::freeze(QDateTime(QDate(2026, 11, 25), QTime(10, 15, 30)));
    TUser_Info user;
    user.f_user_no = "102";
    user.f_user_nm = "송접수";

    // The driver's phone, the status and the other company's fields are left unset on purpose of
    // the comparison below, where they must come out as empty strings.
    TOrderHistory h;
    h.f_order_no = 500001;
    h.f_com_no = "1001";
    h.f_coms_no = "100";
    h.f_com_nm = "번개퀵";
    h.f_coms_nm = "본사";
    h.f_drv_no = 1004;
    h.f_drv_id = "s1004";
    h.f_drv_nm = "한기사";
    h.f_user_cd = "bgorder";
    h.f_user = "송접수";
    h.f_memo = "직권대기 [O'Neil 무역]";
    h.f_etc = "직권대기";
    AddOrderHistory(c, h);
    // The first company arrives as one text, "3001100", and is stored split into 3001 and 100. The
    // second comes in two parts and appears joined in the memo, as 3002100. The user's number 102
    // is stored as the user code.
    AddHandoverHistory(c, user, "3001100", "10:20:30", "500002", "05", "3002", "100", "신속퀵");

    QString comNm;
    // The hand-over is given no name for company 3001, so the expected one is looked up in the
    // database instead of being written into the test.
    GetCompanyNameDb(c, "3001", "100", comNm);
    DbQuery q(tdb.db(), "check");
    QVERIFY(q.exec("SELECT * FROM q_order_history ORDER BY f_order_no"));
    QStringList rows;
    while (q.next()) {
      QStringList row;
      for (const char *f :
           {"f_order_no", "f_date",    "f_time",    "f_drv_no", "f_drv_id",    "f_drv_nm",    "f_drv_hp",
            "f_status",   "f_com_no",  "f_coms_no", "f_com_nm", "f_coms_nm",   "f_xcom_no",   "f_xcoms_no",
            "f_user",     "f_user_cd", "f_memo",    "f_etc",    "f_cancel_cd", "f_cancel_txt"})
        row << (q.isNull(f) ? QString("NULL") : q.str(f));
      // Nulls are spelled out as NULL, so a null in place of an empty string changes the joined
      // row and fails the comparison.
      rows << row.join('|');
    }
    QCOMPARE(rows, (QStringList{"500001|2026-11-25|10:15:30|1004|s1004|한기사|||1001|100|번개퀵|본사|||송접수|bgorder|"
                                "직권대기 [O'Neil 무역]|직권대기||",
                                "500002|2026-11-25|10:20:30|0||||05|3001|100|" + comNm +
                                    "||||송접수|102|"
                                    "오더 직권분배(인수의뢰) (3002100 / 신속퀵)|-||"}));
  }

  // Eight workstations taking numbers at once for the same company and day: no order number and
  // no daily number is handed out twice.
  void concurrentWorkstationsGetDistinctNumbers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The time is frozen before the threads start, so all of them count for the same day.
    Clock::freeze(QDateTime(QDate(2026, 11, 25), QTime(9, 0)));
    constexpr int kWorkstations = 8;
    constexpr int kCalls = 200;
    const ConnectionTarget target = tdb.target();
    // Each list belongs to one worker and both vectors have their full size from the start, so the
    // threads write without a lock and nothing moves under them.
    std::vector<QStringList> orderNos(kWorkstations), todayNos(kWorkstations);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkstations; ++w) {
      // The index is captured by value because the loop goes on changing it while the thread runs.
      workers.emplace_back([&, w] {
        // Each thread has a connection of its own, as separate workstations would, so the numbers
        // can only be kept apart in the database.
        DbConnection c(QStringLiteral("DRAVDB_Func"));
        c.configure(0, target);
        for (int i = 0; i < kCalls; ++i) {
          orderNos[w] << GetNextOrderNo(c);
          todayNos[w] << GetTodayOrderNo(c, QStringLiteral("1001"), QStringLiteral("100"));
        }
      });
    }
    // The lists may be read only after every worker has finished.
    for (std::thread &t : workers) t.join();

    QSet<int> orders, today;
    for (int w = 0; w < kWorkstations; ++w) {
      for (int i = 0; i < kCalls; ++i) {
        bool ok1 = false, ok2 = false;
        orders.insert(orderNos[w][i].toInt(&ok1));
        // An empty answer from a failed call converts to 0, so the flags are checked to report it
        // as a failure and not as a duplicate.
        today.insert(todayNos[w][i].toInt(&ok2));
        QVERIFY2(ok1 && ok2, qPrintable(orderNos[w][i] + " / " + todayNos[w][i]));
      }
    }
    // A set keeps equal numbers once, so 8 workers with 200 calls each must leave 1600 entries;
    // one number given twice would leave 1599.
    QCOMPARE(orders.size(), kWorkstations * kCalls);
    QCOMPARE(today.size(), kWorkstations * kCalls);
  }

 private:
  // Created by the first data row of isOrderChanged that runs and kept for the others, which is
  // possible because the check writes nothing.
  std::unique_ptr<TestDatabase> changedDb_;
};

DRAV2_TEST_GUILESS_MAIN(TstOrderNumbers)
#include "tst_order_numbers.moc"
