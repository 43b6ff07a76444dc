// Handing orders to other companies on the database: the pass fee by vehicle, the hand-over request
// (only of an order nobody drives, with its signal), the pass by start area (the highest level
// wins), the forced transfer and the copy through the stored procedures.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/orders/order_pass.h"
#include "platform/mem_table.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Number of the one order each database test seeds; orderRow() falls back to it, and the history
// queries filter on it.
constexpr int kOrder = 900001;

// Inserts an order of company 1001-100. drvNo goes into the SQL unquoted, so its default text NULL
// becomes a real NULL and "1500" a number, while status and car are put between quotes. The time
// 09:00:00 and the date 2026-12-13 differ on purpose from the frozen clock, so a check can tell a
// rewritten row from an untouched one.
bool seedOrder(TestDatabase &tdb, const QString &status, const QString &car = QStringLiteral("01"),
               const QString &drvNo = QStringLiteral("NULL")) {
  // The first arg() fills %1; the three-argument call then fills %2, %3 and %4 in that order, so
  // status, driver and car must stay in this sequence.
  return tdb.exec(
      QStringLiteral(
          "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_status, f_wait_cd, f_drv_no,"
          " f_DRV_add_amt, f_car, f_car_code, f_order_type, f_reserve, f_last_time, f_in_date, f_in_time, f_today_no,"
          " f_cust_no, f_k_cd)"
          " VALUES (%1, 1, '1001', '100', '번개퀵서비스', '%2', '', %3, 15000, '%4', '', '00', '00', '09:00:00',"
          " '2026-12-13', '09:00', 7, 10001, '00')")
          .arg(kOrder)
          .arg(status, drvNo, car));
}

// Reads the whole row over the direct test connection. A failed query and a missing order both
// give an empty map, in which every later lookup yields an empty value.
QVariantMap orderRow(TestDatabase &tdb, int orderNo = kOrder) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = ?"), {orderNo}) || !q.next()) return {};
  return q.row();
}

// A NULL, an empty text and an absent column all come out as an empty string here; where NULL
// itself matters, the test looks at the QVariant instead.
QString field(const QVariantMap &row, const char *name) { return row.value(QLatin1String(name)).toString(); }

// The operator bgorder, who hands the orders over; no association settings row (no fee).
TUser_Info operatorUser() {
  TUser_Info u;
  u.f_user_no = QStringLiteral("102");
  u.f_user_ID = QStringLiteral("bgorder");
  u.f_user_nm = QStringLiteral("송접수");
  return u;
}

// The null pointer stands for the absent settings row. A test that needs a fee points
// associationSettings at its own MemTable, which must outlive the calls that use it.
PassActor byOperator() { return {operatorUser(), nullptr}; }

}  // namespace

// Each database test builds its own TestDatabase, so no order or history row carries over to the
// next one. In the fault tests the call under test runs through a FaultProxy, while seeding and
// checking use the direct connection of the TestDatabase and so stay clear of the fault.
class TstOrderPass : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row. The frozen time makes written
  // values exact: f_last_time must become 09:30:05 and the entry date of a copy 2026-12-14.
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  // Runs after a failed test too, so neither the frozen clock nor changed application state
  // reaches the next row.
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  // The expected fee names the settings column it was read from: passFee() fills column n with
  // 1000 + n, so 1004 means f_orderpass_fee_4. A wrong choice of column therefore shows directly
  // in the failed comparison.
  void passFee_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("fee");
    QTest::newRow("motorcycle") << "01"
                                << "" << 1000;
    // For car "02" the second code picks the column: 00, 02, 07 and 04 lead to columns 1 to 4, and
    // a code outside these, here 09, falls to column 5.
    QTest::newRow("van 00") << "02"
                            << "00" << 1001;
    QTest::newRow("van 02") << "02"
                            << "02" << 1002;
    QTest::newRow("van 07") << "02"
                            << "07" << 1003;
    QTest::newRow("van 04") << "02"
                            << "04" << 1004;
    QTest::newRow("van other") << "02"
                               << "09" << 1005;
    // Car "06" shares columns 4 and 5 with the vans: code 12 gives 1004 and code 25 gives 1005.
    QTest::newRow("truck 1x") << "06"
                              << "12" << 1004;
    QTest::newRow("truck 25") << "06"
                              << "25" << 1005;
    // Car "07" costs nothing even though the settings row is filled, so 0 here is a rule of its
    // own and not the result of missing settings.
    QTest::newRow("documents") << "07"
                               << "00" << 0;
    QTest::newRow("chauffeur") << "08"
                               << "" << 1007;
    QTest::newRow("subway") << "03"
                            << "" << 1006;
  }
  void passFee() {
    QFETCH(QString, car);
    QFETCH(QString, code);
    QFETCH(int, fee);
    QStringList columns;
    QVariantList values;
    // Names and values are added in the same pass, so position n in the row always belongs to
    // f_orderpass_fee_n.
    for (int n = 0; n <= 7; ++n) {
      columns << QStringLiteral("f_orderpass_fee_%1").arg(n);
      values << 1000 + n;
    }
    MemTable initVal(columns);
    initVal.appendRow(values);
    QCOMPARE(OrderPassFee(initVal, car, code), fee);
    QCOMPARE(OrderPassFee(MemTable(columns), car, code), 0);  // no settings row
  }

  // A hand-over request: "05" with the receiving company, its history row and the signal; an order
  // already dispatched keeps its driver and nobody is signalled.
  void passToCompany() {
    // One request object goes through three calls: refused by the vehicle filter, stored, then
    // refused because the order has been dispatched. What an earlier step sets in it stays in
    // force for the later ones.
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, QStringLiteral("00")));
    QStringList signalled;
    // Collects the keys in place of a real signal, so both the number of signals and their content
    // can be checked.
    const OrderPassSignal signal = [&signalled](const QString &key) { signalled << key; };
    PassOrderRequest r;
    r.by = byOperator();
    r.orderNo = kOrder;
    r.grpNo = 1;
    r.comNo = QStringLiteral("3001");
    r.comsNo = QStringLiteral("100");
    r.comName = QStringLiteral("다온퀵");
    r.vansAndTrucksOnly = true;  // a motorcycle order: not taken
    // The return value is the number of orders handed over; a refusal is 0 and must not signal the
    // other company.
    QCOMPARE(PassOrderToCompany(tdb.db(), r, signal), 0);
    QVERIFY(signalled.isEmpty());
    r.vansAndTrucksOnly = false;
    // The fee of the motorcycle from the association's settings row the operator hands in.
    MemTable initVal({QStringLiteral("f_orderpass_fee_0")});
    // Column 0 is enough, because the seeded order has car "01" and an empty second code. The 1500
    // must come out again in f_k_susuryo_drvwo.
    initVal.appendRow({1500});
    r.by.associationSettings = &initVal;
    QCOMPARE(PassOrderToCompany(tdb.db(), r, signal), 1);
    // The key is the company number followed directly by the branch number: "3001" and "100" give
    // "3001100".
    QCOMPARE(signalled, QStringList{QStringLiteral("3001100")});
    const QVariantMap row = orderRow(tdb);
    QCOMPARE(row.value(QStringLiteral("f_k_susuryo_drvwo")).toInt(), 1500);
    QCOMPARE(field(row, "f_status"), QStringLiteral("05"));
    QCOMPARE(field(row, "f_k_cd"), QStringLiteral("03"));
    QCOMPARE(field(row, "f_kcom_no"), QStringLiteral("3001"));
    QCOMPARE(field(row, "f_kcom_nm"), QStringLiteral("다온퀵"));
    QCOMPARE(field(row, "f_last_time"), QStringLiteral("09:30:05"));
    // The columns are joined with a bar so that one comparison covers both the kind of entry and
    // its text, including the receiver's numbers and name.
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_etc || '|' || f_memo FROM q_order_history WHERE f_order_no = ?"), {kOrder})
            .toString(),
        QStringLiteral("인수의뢰|오더 인수 의뢰(3001-100 / 다온퀵)"));
    // The history keeps the operator's name in f_user and the login in f_user_cd.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_user || '|' || f_user_cd FROM q_order_history WHERE f_order_no = ?"),
                        {kOrder})
                 .toString(),
             QStringLiteral("송접수|bgorder"));

    // Turns the order into one that a driver has, and empties the receiving company so that
    // nothing of the first hand-over is left in that column. There is no WHERE clause because the
    // whole table belongs to this test.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '01', f_drv_no = 1500, f_kcom_no = ''")));
    // The key of the successful pass is still in the list; without clearing it the check for no
    // signal would fail.
    signalled.clear();
    QCOMPARE(PassOrderToCompany(tdb.db(), r, signal), 0);
    QVERIFY(signalled.isEmpty());
    QCOMPARE(field(orderRow(tdb), "f_status"), QStringLiteral("01"));
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_drv_no")).toInt(), 1500);
  }

  // The hand-over and its history row under each fault: stored once with its history and then
  // signalled, or not stored and not signalled, and reported as it is; a silent server holds the
  // operator for one time-out, not for every attempt.
  void passToCompanyUnderFaults_data() {
    // The enums travel as int, which lets plain columns carry them without a metatype of their
    // own.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("stored");  // history rows of the hand-over (the order handed over with them)
    QTest::addColumn<int>("rows");    // what PassOrderToCompany returned
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("sent");  // pass signals sent
    const int applied = int(WriteOutcome::Applied), unreachable = int(WriteOutcome::Unreachable);
    QTest::newRow("no fault") << int(WriteFault::None) << 1 << 1 << applied << 1;
    QTest::newRow("update reply lost") << int(WriteFault::StatementReplyLost) << 1 << 1 << applied << 1;
    QTest::newRow("commit reply lost") << int(WriteFault::CommitReplyLost) << 1 << 1 << applied << 1;
    // The one row where the database and the report differ: the order and its history are stored,
    // but the caller cannot learn it. It gets 0 rows and Unreachable, and no signal goes out for a
    // hand-over it cannot confirm.
    QTest::newRow("commit reply lost, no reconnect")
        << int(WriteFault::CommitReplyLostNoReconnect) << 1 << 0 << unreachable << 0;
    QTest::newRow("first release lost") << int(WriteFault::FirstReleaseLost) << 1 << 1 << applied << 1;
    QTest::newRow("second release lost") << int(WriteFault::SecondReleaseLost) << 1 << 1 << applied << 1;
    QTest::newRow("third release lost") << int(WriteFault::ThirdReleaseLost) << 1 << 1 << applied << 1;
    QTest::newRow("killed backend") << int(WriteFault::KilledBackend) << 1 << 1 << applied << 1;
    QTest::newRow("slow update") << int(WriteFault::SlowStatement) << 1 << 1 << applied << 1;
    QTest::newRow("slow commit") << int(WriteFault::SlowCommit) << 1 << 1 << applied << 1;
    QTest::newRow("silent server") << int(WriteFault::Silent) << 0 << 0 << unreachable << 0;
  }
  void passToCompanyUnderFaults() {
    QFETCH(int, fault);
    QFETCH(int, stored);
    QFETCH(int, rows);
    QFETCH(int, outcome);
    QFETCH(int, sent);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Seeded before the fault is armed, so the fault meets the hand-over and not the preparation.
    QVERIFY(seedOrder(tdb, QStringLiteral("00")));
    const WriteFault f = WriteFault(fault);
    FaultTimeouts timeouts(f);
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    // Same database, but reached through the proxy; only this connection sees lost replies or
    // silence.
    c.configure(0, proxy.target(tdb.target()));
    // The fault is aimed at the statement text and at the table and operation of the write, so
    // these arguments must match what the tested call really executes. Here that is an UPDATE of
    // the order, with the history as the second table.
    QVERIFY(ArmWriteFault(f, proxy, tdb, QStringLiteral("UPDATE q_process_h"), QStringLiteral("q_process_h"),
                          QStringLiteral("UPDATE"), QStringLiteral("q_order_history")));
    QStringList signalled;
    PassOrderRequest r;
    r.by = byOperator();
    r.orderNo = kOrder;
    r.order.OrderNo = -1;  // read through the same connection first
    r.grpNo = 1;
    r.comNo = QStringLiteral("3001");
    r.comsNo = QStringLiteral("100");
    r.comName = QStringLiteral("다온퀵");
    WriteResult result;
    QElapsedTimer t;
    t.start();
    // A refused order and an unreachable server both return 0 rows; only the outcome in result
    // tells them apart.
    const int returned = PassOrderToCompany(
        c, r, [&signalled](const QString &key) { signalled << key; }, &result);
    // Read before the silence is lifted and before the checking queries, so it measures the call
    // alone. QElapsedTimer does not follow the frozen Clock.
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(returned, rows);
    QCOMPARE(signalled.size(), sent);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ? AND f_etc = ?"),
                        {kOrder, QStringLiteral("인수의뢰")})
                 .toInt(),
             stored);
    // The receiving company must agree with the history count: both are written or neither is. An
    // order not handed over reads as empty.
    QCOMPARE(field(orderRow(tdb), "f_kcom_no"), stored ? QStringLiteral("3001") : QString());
    // Before: 15 s against a silent server. Now one bound (the connect or the read).
    if (f == WriteFault::Silent) QVERIFY2(took < 2000 + 1500, qPrintable(QString::number(took)));
    // A sequence does not go back when its transaction is rolled back, so the killed attempt still
    // counts: 1 for the killed one, 2 for the repetition. A 3 would mean a further attempt.
    if (f == WriteFault::KilledBackend)  // killed once, then done again
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT last_value FROM kill_once_q_process_h")).toInt(), 2);
  }

  void passByArea() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Must exist before the first call that may ask, since it supplies the scripted answers and
    // records what was shown.
    PromptGuard prompts;
    // Status "05" is what a hand-over request leaves behind; such an order can still be passed by
    // area.
    QVERIFY(seedOrder(tdb, QStringLiteral("05")));
    // Order number 0: only who would receive it.
    AreaPass look;
    // Asking is switched on by the last argument, yet no prompt may appear, because with order
    // number 0 there is nothing to confirm.
    QVERIFY(OrderPassByArea(tdb.db(), byOperator(), 0, QStringLiteral("09010"), QStringLiteral("07"), QString(), look,
                            true));
    QCOMPARE(look.comNo, QStringLiteral("3001"));  // level 5 before level 2
    QCOMPARE(look.comName, QStringLiteral("다온퀵"));
    QCOMPARE(look.tel, QStringLiteral("02-333-3001"));
    QCOMPARE(look.fee, 0);
    QVERIFY(prompts->shown.isEmpty());

    AreaPass none;
    // Nobody serves this area, so the call ends with a message before anything is handed over.
    QVERIFY(!OrderPassByArea(tdb.db(), byOperator(), kOrder, QStringLiteral("99999"), QStringLiteral("01"), QString(),
                             none, false));
    QCOMPARE(none.message, QStringLiteral("현재 출발지 기준으로 오더패스가 가능한 회원사가 없습니다."));

    AreaPass declined;
    // Answers are taken from the queue during the call, so each must be queued beforehand.
    prompts->answers.enqueue(PromptAnswer::Cancel);
    QVERIFY(!OrderPassByArea(tdb.db(), byOperator(), kOrder, QStringLiteral("09010"), QStringLiteral("01"), QString(),
                             declined, true));
    QCOMPARE(declined.message, QStringLiteral("취소"));
    // The prompt names the receiver as name(company-branch). For car "01" the same area gives
    // another receiver name than the look-up with car "07" above, so the vehicle takes part in the
    // choice.
    QCOMPARE(prompts->shown.last().text, QStringLiteral("다온퀵-본사(3001-100)회원사로 오더를 패스 하시겠습니까?"));

    AreaPass pass;
    prompts->answers.enqueue(PromptAnswer::Yes);
    QVERIFY(OrderPassByArea(tdb.db(), byOperator(), kOrder, QStringLiteral("09010"), QStringLiteral("01"), QString(),
                            pass, true));
    const QVariantMap row = orderRow(tdb);
    QCOMPARE(field(row, "f_kcom_nm"), QStringLiteral("다온퀵-본사"));
    // A pass by area is marked "00" in f_trans_yn, while the forced transfer below is marked "01".
    QCOMPARE(field(row, "f_trans_yn"), QStringLiteral("00"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_etc FROM q_order_history WHERE f_order_no = ?"), {kOrder}).toString(),
             QStringLiteral("오더패스"));

    // Area and vehicle still lead to a receiver, so the refusal that follows comes from the
    // order's own status.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '01'")));
    AreaPass late;
    QVERIFY(!OrderPassByArea(tdb.db(), byOperator(), kOrder, QStringLiteral("09010"), QStringLiteral("01"), QString(),
                             late, false));
    QCOMPARE(late.message, ErrorMessage(4, false));
  }

  void transfer() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("1500")));
    const QString order = QString::number(kOrder);
    // Only the vehicle varies between the calls; receiver and operator stay fixed, so a different
    // result comes from the vehicle or from the state of the order.
    auto transfer = [&](const QString &car) {
      return TransferOrder(tdb.db(), operatorUser(), order, QStringLiteral("1"), QStringLiteral("2001"),
                           QStringLiteral("100"), QStringLiteral("한빛콜센터"), QStringLiteral("00"), car);
    };
    // An empty vehicle sets no condition, as the transfers in handOverUnderFaults() show, so this
    // refusal is due to the dispatch alone.
    QVERIFY(!transfer(QString()));  // dispatched
    // Frees the order from its driver and gives it a wait code, so that the check below can see
    // whether the code survives the transfer.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '00', f_wait_cd = '02', f_drv_no = NULL")));
    QVERIFY(!transfer(QStringLiteral("01")));  // another vehicle
    QVERIFY(transfer(QStringLiteral("02")));
    const QVariantMap row = orderRow(tdb);
    // Unlike a hand-over request, which moves the order to "05", the transfer leaves status and
    // wait code reading as before.
    QCOMPARE(field(row, "f_status"), QStringLiteral("00"));
    QCOMPARE(field(row, "f_wait_cd"), QStringLiteral("02"));
    QCOMPARE(field(row, "f_kcom_no"), QStringLiteral("2001"));
    QCOMPARE(field(row, "f_trans_yn"), QStringLiteral("01"));
    // Three calls but one history row: the two refused transfers must leave no trace.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT count(*) FROM q_order_history WHERE f_order_no = ?"), {kOrder}).toInt(),
             1);
  }

  // The pass by area and the forced transfer under each fault: the order handed over once with its
  // one history row, or neither, and reported as it is (neither sends a pass signal). A slow server
  // is left to the hand-over request's table: the three share how a hand-over is written.
  void handOverUnderFaults_data() {
    QTest::addColumn<bool>("byArea");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("stored");  // history rows of the hand-over (the order handed over with them)
    QTest::addColumn<int>("outcome");
    const int applied = int(WriteOutcome::Applied), unreachable = int(WriteOutcome::Unreachable);
    // Listed once and crossed with both ways of handing over, so that each meets the same faults
    // with the same expectations: 8 faults give 16 rows, named for example "by area: no fault".
    const struct {
      const char *name;
      WriteFault fault;
      int stored, outcome;
    } faults[] = {
        {"no fault", WriteFault::None, 1, applied},
        {"update reply lost", WriteFault::StatementReplyLost, 1, applied},
        {"commit reply lost", WriteFault::CommitReplyLost, 1, applied},
        {"commit reply lost, no reconnect", WriteFault::CommitReplyLostNoReconnect, 1, unreachable},
        {"first release lost", WriteFault::FirstReleaseLost, 1, applied},
        {"second release lost", WriteFault::SecondReleaseLost, 1, applied},
        {"killed backend", WriteFault::KilledBackend, 1, applied},
        {"silent server", WriteFault::Silent, 0, unreachable},
    };
    for (const bool byArea : {true, false})
      for (const auto &f : faults)
        QTest::addRow("%s: %s", byArea ? "by area" : "transfer", f.name)
            << byArea << int(f.fault) << f.stored << f.outcome;
  }
  void handOverUnderFaults() {
    QFETCH(bool, byArea);
    QFETCH(int, fault);
    QFETCH(int, stored);
    QFETCH(int, outcome);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, QStringLiteral("00")));
    const WriteFault f = WriteFault(fault);
    FaultTimeouts timeouts(f);
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    QVERIFY(ArmWriteFault(f, proxy, tdb, QStringLiteral("UPDATE q_process_h"), QStringLiteral("q_process_h"),
                          QStringLiteral("UPDATE"), QStringLiteral("q_order_history")));
    WriteResult result;
    AreaPass pass;
    QElapsedTimer t;
    t.start();
    // Both ways end at company 3001, one by looking up the area and the other by naming it, so the
    // checks below can be shared. Asking is switched off for the pass by area because no scripted
    // answers are set up here.
    const bool handed = byArea ? OrderPassByArea(c, byOperator(), kOrder, QStringLiteral("09010"), QStringLiteral("01"),
                                                 QString(), pass, false, &result)
                               : TransferOrder(c, operatorUser(), QString::number(kOrder), QStringLiteral("1"),
                                               QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("다온퀵"),
                                               QStringLiteral("00"), QString(), &result);
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    QCOMPARE(int(result.outcome), outcome);
    // True only for a confirmed write. With the commit reply lost and no reconnect the call
    // returns false although stored is 1.
    QCOMPARE(handed, outcome == int(WriteOutcome::Applied));
    if (byArea) QCOMPARE(pass.message, handed ? QString() : ErrorMessage(9, false));
    // The two ways leave different marks in f_etc; the forced transfer writes a plain dash.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ? AND f_etc = ?"),
                        {kOrder, byArea ? QStringLiteral("오더패스") : QStringLiteral("-")})
                 .toInt(),
             stored);
    // Counted again without the filter, so a stray history row of another kind or another order
    // would show up.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history")).toInt(), stored);
    const QVariantMap row = orderRow(tdb);
    QCOMPARE(field(row, "f_kcom_no"), stored ? QStringLiteral("3001") : QString());
    // An order not handed over must keep its seeded time, which shows that the row was not touched
    // at all.
    QCOMPARE(field(row, "f_last_time"), stored ? QStringLiteral("09:30:05") : QStringLiteral("09:00:00"));
    // The limit comes to 2 * 3 * 1000 + 1500 = 7500 ms, wider than the 3500 ms allowed for the
    // hand-over request.
    if (f == WriteFault::Silent) QVERIFY2(took < 2 * (2 + 1) * 1000 + 1500, qPrintable(QString::number(took)));
    if (f == WriteFault::KilledBackend)  // killed once, then done again
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT last_value FROM kill_once_q_process_h")).toInt(), 2);
  }

  // The copy under each fault: made once or not at all, and reported as it is; the operator's
  // second try after an outcome reported unknown is the only way to a second copy.
  void copyUnderFaults_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("outcome");
    const int applied = int(WriteOutcome::Applied), unreachable = int(WriteOutcome::Unreachable);
    QTest::newRow("no fault") << int(WriteFault::None) << 1 << applied;
    QTest::newRow("procedure reply lost") << int(WriteFault::StatementReplyLost) << 1 << applied;
    QTest::newRow("commit reply lost") << int(WriteFault::CommitReplyLost) << 1 << applied;
    // The copy exists but is reported as Unreachable, so repeating the call after this outcome can
    // create a second one.
    QTest::newRow("commit reply lost, no reconnect") << int(WriteFault::CommitReplyLostNoReconnect) << 1 << unreachable;
    QTest::newRow("first release lost") << int(WriteFault::FirstReleaseLost) << 1 << applied;
    QTest::newRow("second release lost") << int(WriteFault::SecondReleaseLost) << 1 << applied;
    QTest::newRow("killed backend") << int(WriteFault::KilledBackend) << 1 << applied;
    QTest::newRow("slow procedure") << int(WriteFault::SlowStatement) << 1 << applied;
    QTest::newRow("slow commit") << int(WriteFault::SlowCommit) << 1 << applied;
    QTest::newRow("silent server") << int(WriteFault::Silent) << 0 << unreachable;
  }
  void copyUnderFaults() {
    QFETCH(int, fault);
    QFETCH(int, copies);
    QFETCH(int, outcome);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // A dispatched order with a driver is used on purpose: copying is allowed where handing over
    // is refused.
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("1500")));
    const WriteFault f = WriteFault(fault);
    FaultTimeouts timeouts(f);
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    // The copy writes a new order, so the fault waits for an INSERT into the order table. The
    // procedure name must fit the kind "00" passed below, which selects svr_copy_order_1.
    QVERIFY(ArmWriteFault(f, proxy, tdb, QStringLiteral("svr_copy_order_1"), QStringLiteral("q_process_h"),
                          QStringLiteral("INSERT"), QStringLiteral("q_process_h")));
    WriteResult result;
    QElapsedTimer t;
    t.start();
    const bool made =
        CopyOrder(c, QString::number(kOrder), QStringLiteral("13"), QStringLiteral("3001"), QStringLiteral("100"),
                  QStringLiteral("다온퀵"), QString(), QStringLiteral("30001"), QStringLiteral("00"), &result);
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(made, outcome == int(WriteOutcome::Applied));
    // Receiver and new customer identify the copies; the seeded order belongs to company 1001 and
    // customer 10001 and is not counted.
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_icom_no = '3001' AND f_cust_no = 30001"))
            .toInt(),
        copies);
    if (f == WriteFault::Silent) QVERIFY2(took < 2 * (2 + 1) * 1000 + 1500, qPrintable(QString::number(took)));
    // The seeding INSERT ran before the fault was armed, so the 2 consists of the killed copy and
    // its repetition.
    if (f == WriteFault::KilledBackend)
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT last_value FROM kill_once_q_process_h")).toInt(), 2);
  }

  // The copy is a new order of the receiving company and customer, numbered by the counters.
  void copy_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("svr_copy_order_1") << "00";
    QTest::newRow("svr_copy_order_2") << "03";
  }
  void copy() {
    QFETCH(QString, kind);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("1500")));
    // Taken before the call so that the copy can be found afterwards as the new highest number;
    // this relies on nobody else writing to the test's database.
    const int before = tdb.scalar(QStringLiteral("SELECT max(f_no) FROM q_process_h")).toInt();
    QVERIFY(CopyOrder(tdb.db(), QString::number(kOrder), QStringLiteral("13"), QStringLiteral("3001"),
                      QStringLiteral("100"), QStringLiteral("다온퀵"), QString(), QStringLiteral("30001"), kind));
    const int copyNo = tdb.scalar(QStringLiteral("SELECT max(f_no) FROM q_process_h")).toInt();
    QCOMPARE(copyNo, before + 1);
    const QVariantMap row = orderRow(tdb, copyNo);
    QCOMPARE(field(row, "f_icom_no"), QStringLiteral("3001"));
    // The copy starts as a handed-over order without a driver, whatever the state of its source,
    // here "01" with driver 1500.
    QCOMPARE(field(row, "f_status"), QStringLiteral("05"));
    QCOMPARE(row.value(QStringLiteral("f_cust_no")).toInt(), 30001);
    // Tested on the QVariant, because field() would show NULL and an empty text alike.
    QVERIFY(row.value(QStringLiteral("f_drv_no")).isNull());
    // The entry date is the frozen day and not the 2026-12-13 of the source, while the vehicle is
    // carried over.
    QCOMPARE(field(row, "f_in_date"), QStringLiteral("2026-12-14"));
    QCOMPARE(field(row, "f_car"), QStringLiteral("07"));
    QVERIFY(row.value(QStringLiteral("f_today_no")).toInt() > 0);
    QCOMPARE(field(orderRow(tdb), "f_status"), QStringLiteral("01"));  // the original stays
    // An order number that is not numeric must give false, for both procedures.
    QVERIFY(!CopyOrder(tdb.db(), QStringLiteral("x"), QStringLiteral("13"), QStringLiteral("3001"),
                       QStringLiteral("100"), QStringLiteral("다온퀵"), QString(), QStringLiteral("30001"), kind));
  }
};

// Supplies main() without a GUI. The moc file included after it is needed because a class with
// Q_OBJECT is defined in this source file itself.
DRAV2_TEST_GUILESS_MAIN(TstOrderPass)
#include "tst_order_pass.moc"
