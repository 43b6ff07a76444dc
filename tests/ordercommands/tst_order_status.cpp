// The order status change of the board's state items on the database: the row each command
// writes, the reservation released with a new daily number, the refusals and their texts, a stale
// stamp and a change made by someone else before the save, the notice to the driver who loses the
// order, the settlement mark of a completion, the platform publication only after a saved row, the
// row, its history and the notice stored together under lost replies, a slow, killed or silent
// database, and the menu handler's cancel and restore paths.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/orders/partner_records.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "ordercommands/logic/status/order_status_engine.h"
#include "shell/logic/board/board_columns.h"
#include "support/demo_session.h"
#include "support/fake_library.h"
#include "support/fault_proxy.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

#include <functional>

using namespace drav;
using namespace drav::test;

namespace {

// The fixtures, the row helpers and the engine calls share this one number. The expected platform
// calls spell it out as text, as in "OrderCancel|900001", so a new value has to go into those
// strings too. One test uses the number above it as an order that has no hand-over.
constexpr int kOrder = 900001;

// An order of 1001/100 (columns given override the defaults).
bool seedOrder(TestDatabase &tdb, const QVariantMap &columns) {
  // The last change stamp, 09:00:00 on 2026-12-14, equals the defaults of change(), so a command
  // on an untouched seed counts as up to date. Several expectations rest on other defaults: the
  // daily number 7, the status "05", the names in the driver's notice. The "X" in
  // f_will_changetime is a marker: where a test still finds it, the command has not written that
  // column.
  QVariantMap c{{"f_no", kOrder},
                {"f_igrp_no", 1},
                {"f_icom_no", "1001"},
                {"f_icoms_no", "100"},
                {"f_icom_nm", "번개퀵서비스"},
                {"f_icom_tel", "02-555-1001"},
                {"f_k_cd", "00"},
                {"f_status", "05"},
                {"f_wait_cd", ""},
                {"f_tot_amt", 15000},
                {"f_payment", "01"},
                {"f_car", "01"},
                {"f_order_type", "00"},
                {"f_reserve", "00"},
                {"f_in_date", "2026-12-13"},
                {"f_in_time", "08:10"},
                {"f_last_time", "09:00:00"},
                {"f_last_date", "2026-12-14"},
                {"f_today_no", 7},
                {"f_will_changetime", "X"},
                {"f_calc_YN1", "00"},
                {"f_cust_nm", "한빛상사"},
                {"f_cust_name", "김주문"},
                {"f_s_pos", "역삼동"},
                {"f_e_pos", "여의도동"},
                {"f_list_order", "0"},
                {"f_order_memo", "메모"}};
  // Map keys are case sensitive, so an override must be spelled as its default is. "f_calc_yn1"
  // would be added beside "f_calc_YN1", and PostgreSQL rejects an INSERT that names one column
  // twice.
  for (auto it = columns.begin(); it != columns.end(); ++it) c[it.key()] = it.value();
  QStringList names, marks;
  QVariantList values;
  // Names, marks and values are filled in the same pass, so the n-th placeholder belongs to the
  // n-th column whatever the map's order is.
  for (auto it = c.begin(); it != c.end(); ++it) {
    names << it.key();
    marks << QStringLiteral("?");
    values << it.value();
  }
  // Only the column names are put into the statement's text; the values are bound. The result is
  // false when the INSERT fails, and the callers check it.
  return tdb.exec(QStringLiteral("INSERT INTO q_process_h (%1) VALUES (%2)").arg(names.join(','), marks.join(',')),
                  values);
}

// The keys are turned to lower case, whatever case the column names come in, so the tests must
// look columns up in lower case. A failed query and an absent order both give an empty map.
QVariantMap orderRow(TestDatabase &tdb) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = ?"), {kOrder}) || !q.next()) return {};
  QVariantMap out;
  const QVariantMap row = q.row();
  for (auto it = row.begin(); it != row.end(); ++it) out[it.key().toLower()] = it.value();
  return out;
}

// One string for each history row, in the order of f_idx: memo, the f_etc text, status and driver
// number joined by bars. Comparing the whole list therefore also proves how many rows a command
// wrote. A failed query gives an empty list, as an order without history does.
QStringList history(TestDatabase &tdb) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  QStringList out;
  if (!q.exec(QStringLiteral("SELECT f_memo, f_etc, f_status, f_drv_no FROM q_order_history WHERE f_order_no = ?"
                             " ORDER BY f_idx"),
              {kOrder}))
    return out;
  while (q.next())
    out << QStringLiteral("%1|%2|%3|%4")
               .arg(q.str(QStringLiteral("f_memo")), q.str(QStringLiteral("f_etc")), q.str(QStringLiteral("f_status")),
                    q.str(QStringLiteral("f_drv_no")));
  return out;
}

// Notices by driver and title.
QStringList notices(TestDatabase &tdb) {
  // The query is not limited to one order, so a count over this list is right only while the
  // tested command is the sole source of notices in the test's database.
  DbQuery q(tdb.db(), QStringLiteral("test"));
  QStringList out;
  if (!q.exec(QStringLiteral("SELECT f_drv_no, f_title, f_txt FROM q_vacant_h ORDER BY f_no"))) return out;
  while (q.next())
    out << QStringLiteral("%1|%2|%3")
               .arg(q.str(QStringLiteral("f_drv_no")), q.str(QStringLiteral("f_title")),
                    q.str(QStringLiteral("f_txt")));
  return out;
}

// The drivers 7001 (bgdriver of 1001/100, settlement mark "01") and 7002 (no settlement row), and
// a work group master whose account reaches its share limit.
bool seedDrivers(TestDatabase &tdb) {
  // The chain stops at the first statement that fails. The account of 500000 is the amount quoted
  // in the share limit refusal, where a limit of 600000 is set against it. Driver 7001 becomes the
  // user "bgdriver", the id that the dispatch and pick-up rows expect to find.
  return tdb.exec(QStringLiteral("UPDATE q_company SET f_v_account = 500000 WHERE f_com_no = '1001'")) &&
         tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001 WHERE f_user_ID = 'bgdriver'")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_hp, f_drv_no) VALUES (1, '3001', '100', '103', 'daondrv', '최기사', '03', '00', '010-4000-3002', "
             "7002)")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_settle_YN)"
                                 " VALUES (31, 1, '1001', '100', 7001, '01')"));
}

// The board's busy flag the commands set.
bool boardBusy = false;

// The engine's values for the demo login: its operator, its own company and code tables.
StatusChangeEnv engineEnv(DbConnection &db) {
  // The values come from App(), so a ready DemoSession must exist before this is called. The
  // connection is a parameter because the fault tests pass one that runs through a proxy. The
  // golden rows show the escalation minutes at work: at 09:30:05 own waiting gets 09:35:05, five
  // minutes on, and group waiting gets 09:40:05, ten minutes on.
  StatusChangeEnv env;
  env.db = &db;
  env.escalation = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("5")};
  env.user = App().CurUser;
  env.ownCompany = App().ComInfoList.value(0);
  env.codes = App().CodeArrays;
  env.boardBusy = &boardBusy;
  return env;
}

StatusChange change(int command, const QString &lastTime = QStringLiteral("09:00:00"),
                    const QString &lastDate = QStringLiteral("2026-12-14")) {
  // The stamp tells the engine which version of the order the board has seen. The default matches
  // a freshly seeded row; once a fixture has updated that row, use changeAsRead() instead, or the
  // command may be taken for a stale one.
  StatusChange c;
  c.command = command;
  c.orderNo = kOrder;
  c.lastTime = lastTime;
  c.lastDate = lastDate;
  return c;
}

// The command with the stamp the board reads now (a fixture's update restamps the row's date).
StatusChange changeAsRead(TestDatabase &tdb, int command) {
  // The stamp is read directly from the table just before the command, so the engine accepts the
  // command as current and the test reaches the later stages of the change.
  const QVariantMap row = orderRow(tdb);
  return change(command, row.value("f_last_time").toString(), row.value("f_last_date").toString());
}

// A prompt service that runs a step (another user's change) before it answers.
class PromptsWithStep : public ScriptedPrompts {
 public:
  std::function<void()> step;
  PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) override {
    // The step is moved out and cleared before it runs. It therefore runs once, and it may assign
    // a new step for the next question: the running function lives in the temporary, so the
    // assignment does not destroy it. The cancel under a silent server depends on this.
    if (step) std::exchange(step, nullptr)();
    return ScriptedPrompts::ask(kind, text, caption, parent);
  }
};

// Questions and messages are both in the list, in the order they were shown, so an exact
// comparison also proves that nothing else was shown.
QStringList texts(const ScriptedPrompts &p) {
  QStringList out;
  for (const PromptRecord &r : p.shown) out << r.text;
  return out;
}

// A board row of the order as the menu handler reads it.
BoardRecord boardRow(const QString &status, const QString &lastTime = QStringLiteral("09:00:00")) {
  // Fields are set by their position in the record. The status passed in should be the one seeded
  // in the table, and the default stamp is the seed's, so that the handler sees a board that is up
  // to date.
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = kOrder;
  r[7] = QStringLiteral("1001");
  r[8] = QStringLiteral("100");
  r[kBoardFieldStatus] = status;
  r[17] = lastTime;
  r[31] = 0;
  return r;
}

}  // namespace

// Drives the status engine, and in one test the menu handler, against a real database and checks
// what is left behind. Tests of these two build a fresh session, seed drivers and an order, script
// the operator's answers, run the command, and then compare the texts shown, the order row, its
// history, the notices and the calls to the platform library. The seeding comes after the session
// because the engine's values are taken from it. The fault tests send only the engine's connection
// through a proxy, so that seeding and checking keep a direct path to the database.
class TstOrderStatus : public QObject {
  Q_OBJECT

 private slots:
  // The row each command writes, its list order, times and history text.
  void goldenRows_data() {
    // Just the columns listed in "expected" are compared, so a new side effect on another column
    // goes unnoticed until it is added here. The times assume a clock at 09:30:05 on 2026-12-14.
    // An invalid QVariant stands for a column that must be null.
    QTest::addColumn<QVariantMap>("order");
    QTest::addColumn<int>("command");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QString>("historyRow");

    // The order was entered on the 13th, and putting it to waiting moves f_in_date to the 14th.
    // Its entry time stays 08:10 and its daily number 7, because it was not a reservation. The
    // next change is due five minutes after 09:30:05, at 09:35:05.
    QTest::newRow("own waiting from not dispatched")
        << QVariantMap{} << int(kStatusOwnWaiting)
        << QVariantMap{{"f_status", "00"},          {"f_wait_cd", "02"},
                       {"f_wait_text", "자사대기"}, {"f_list_order", "1"},
                       {"f_w_time", "09:30:05"},    {"f_in_date", "2026-12-14"},
                       {"f_disp_date", "12-14"},    {"f_will_changetime", "09:35:05"},
                       {"f_calc_yn1", "00"},        {"f_insung_sync", -1},
                       {"f_last_time", "09:30:05"}, {"f_resv_date", ""},
                       {"f_in_time", "08:10"},      {"f_today_no", 7}}
        << "미배차->자사대기 [상황실 수동조작]|자사대기|00|0";
    // The order has waited since 08:00:00 and a change of waiting kind does not restart that. The
    // next change is counted from the present, though: 09:30:05 plus ten minutes is 09:40:05, not
    // 08:10:05.
    QTest::newRow("group waiting keeps the waiting time")
        << QVariantMap{{"f_status", "00"}, {"f_wait_cd", "02"}, {"f_w_time", "08:00:00"}} << int(kStatusGroupWaiting)
        << QVariantMap{{"f_wait_cd", "01"}, {"f_w_time", "08:00:00"}, {"f_will_changetime", "09:40:05"}}
        << "자사대기->그룹대기 [상황실 수동조작]|그룹대기|00|0";
    // Releasing a reservation gives the order today's date and the present time as its entry,
    // while f_resv_date keeps the 20th. The "X" survives, so no time for a next change is written
    // here, unlike for an order that was not reserved.
    QTest::newRow("reserved order put to group waiting")
        << QVariantMap{{"f_reserve", "01"}, {"f_in_date", "2026-12-20"}, {"f_resv_date", "2026-12-20"}}
        << int(kStatusGroupWaiting)
        << QVariantMap{{"f_in_date", "2026-12-14"},
                       {"f_reserve", "00"},
                       {"f_will_changetime", "X"},
                       {"f_in_time", "09:30"},
                       {"f_resv_date", "2026-12-20"}}
        << "미배차->그룹대기 [상황실 수동조작]|그룹대기|00|0";
    // With no share time on the order the engine writes one, 09:30:05 plus an hour. f_insung_sync
    // becomes 0 here, where own waiting sets it to -1.
    QTest::newRow("Insung share at once stamps an hour ahead")
        << QVariantMap{} << int(kStatusInsungNow)
        << QVariantMap{{"f_wait_cd", "03"},
                       {"f_share_time", "10:30:05"},
                       {"f_insung_sync", 0},
                       {"f_will_changetime", "0"}}
        << "미배차->공유대기(인성)-즉시 [상황실 수동조작]|공유대기|00|0";
    // A share time that is already there wins: 08:00:00 stays and is not replaced by one counted
    // from now.
    QTest::newRow("a share keeps its share time")
        << QVariantMap{{"f_share_time", "08:00:00"}} << int(kStatusInsungDelayed)
        << QVariantMap{{"f_share_time", "08:00:00"}, {"f_insung_sync", 0}}
        << "미배차->공유대기(인성)-지연 [상황실 수동조작]|공유대기|00|0";
    // The order has no driver yet, only the direct-wait number in f_per_no. The engine takes 7001
    // from there and fills in the id, name and company from the driver's user row. The history row
    // carries the driver number for this command, while the other cases here expect 0.
    QTest::newRow("dispatched to the direct-wait driver")
        << QVariantMap{{"f_status", "00"}, {"f_wait_cd", "00"}, {"f_per_no", 7001}} << int(kStatusDispatched)
        << QVariantMap{{"f_status", "01"},     {"f_wait_text", "배차"}, {"f_drv_no", 7001},    {"f_drv_id", "bgdriver"},
                       {"f_drv_nm", "한기사"}, {"f_xcom_no", "1001"},   {"f_s_time", "09:30"}, {"f_list_order", "2"}}
        << "직권대기->배차 [상황실 수동조작]|배차|01|7001";
    // The driver's id is left empty in the seed on purpose: the engine has to find "bgdriver" from
    // the number 7001. The history row shows driver 0 even though the order has a driver.
    QTest::newRow("picked up")
        << QVariantMap{{"f_status", "01"}, {"f_drv_no", 7001}, {"f_drv_ID", ""}} << int(kStatusPickedUp)
        << QVariantMap{{"f_status", "02"}, {"f_p_time", "09:30"}, {"f_list_order", "3"}, {"f_drv_id", "bgdriver"}}
        << "배차->픽업 [상황실 수동조작]|픽업|02|0";
    // The expected mark "01" is the one seedDrivers() stores for 7001 in q_user_ext. It is not on
    // the order before the command, so finding it proves the lookup.
    QTest::newRow("completed stores the settlement mark")
        << QVariantMap{{"f_status", "02"}, {"f_drv_no", 7001}, {"f_drv_ID", "bgdriver"}} << int(kStatusCompleted)
        << QVariantMap{{"f_status", "03"}, {"f_e_time", "09:30"}, {"f_list_order", "4"}, {"f_settle_yn", "01"}}
        << "픽업->완료 [상황실 수동조작]|완료|03|0";
    QTest::newRow("cancel") << QVariantMap{{"f_status", "00"}, {"f_wait_cd", "02"}} << int(kStatusCancel)
                            << QVariantMap{{"f_status", "04"},    {"f_wait_text", "취소"},     {"f_cnc_time", "09:30"},
                                           {"f_cancel_cd", "09"}, {"f_cancel_user", "송접수"}, {"f_list_order", "6"},
                                           {"f_penalty_yn", "00"}}
                            << "자사대기->취소 [상황실 수동조작]|오더취소|04|0";
    // Released columns do not all end up alike: the driver number and the share time become null,
    // the company of the driver becomes an empty string. The driver number makes the engine ask
    // first, which the default answer Yes lets through.
    QTest::newRow("not dispatched releases the driver")
        << QVariantMap{{"f_status", "01"}, {"f_drv_no", 7001}, {"f_xcom_no", "1001"}, {"f_share_time", "08:00:00"}}
        << int(kStatusNotDispatched)
        << QVariantMap{{"f_status", "05"},    {"f_wait_text", "미배차"},    {"f_drv_no", QVariant()},
                       {"f_xcom_no", ""},     {"f_share_time", QVariant()}, {"f_insung_sync", -1},
                       {"f_list_order", "0"}, {"f_autopass", "0"}}
        << "배차->미배차 [상황실 수동조작]|미배차|05|0";
  }

  void goldenRows() {
    QFETCH(QVariantMap, order);
    QFETCH(int, command);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, historyRow);
    DemoSession s;
    QVERIFY(s.ready());
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    QVERIFY(seedDrivers(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), order));
    // Read before the command, because the new daily number is not predictable; the test can only
    // require that it is positive and differs from this one.
    const QVariant oldNo = orderRow(s.tdb()).value("f_today_no");
    // The flag outlives a test row and the engine leaves it set. Without this reset the last check
    // could pass on what the previous row left behind.
    boardBusy = false;
    const int result = ChangeOrderStatus(engineEnv(s.dm().DRAVDB_Func), change(command));
    // On a failure the texts shown to the operator are printed, as they usually name the reason
    // better than the result code does.
    QVERIFY2(result == kStatusSaved, qPrintable(texts(s.prompts()).join(QLatin1Char('|'))));
    const QVariantMap row = orderRow(s.tdb());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      // A key that is not in the map also counts as null here, so a null expectation proves
      // something only if its column name is spelled in lower case as in the table.
      if (!it.value().isValid()) {
        QVERIFY2(row.value(it.key()).isNull(), qPrintable(it.key()));
        continue;
      }
      // The comparison is made on text, so the number -1 equals a stored "-1". For the same reason
      // an expected empty string also accepts a null column.
      QVERIFY2(row.value(it.key()).toString() == it.value().toString(),
               qPrintable(it.key() + QStringLiteral(": ") + row.value(it.key()).toString()));
    }
    if (order.value("f_reserve") == QLatin1String("01")) {
      QVERIFY(row.value("f_today_no").toInt() > 0);
      QVERIFY(row.value("f_today_no") != oldNo);
    }
    QCOMPARE(history(s.tdb()), QStringList{historyRow});
    QVERIFY(boardBusy);  // the engine leaves it to its caller
  }

  // Refusals by rule and those that need attention: their text, result, and nothing saved.
  void refusals_data() {
    // The result separates two kinds of refusal: kStatusRefused for a rule such as a fee of 0,
    // kStatusFailed for a case that needs attention, such as an order without a driver. An empty
    // text means that the engine must show nothing at all.
    QTest::addColumn<QVariantMap>("order");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("no fee") << QVariantMap{{"f_tot_amt", 0}} << int(kStatusOwnWaiting)
                            << "요금을 입력한 후\r\r등록하십시오." << int(kStatusRefused);
    QTest::newRow("up-charge on cash") << QVariantMap{{"f_payment", "00"}} << int(kStatusPickerShareAutoUp)
                                       << "픽커 자동업차징은 신용/송금/카드만 가능합니다." << int(kStatusRefused);
    QTest::newRow("dispatch without drivers")
        << QVariantMap{{"f_status", "00"}, {"f_wait_cd", "02"}} << int(kStatusDispatched)
        << "직권배차된 기사가 없습니다." << int(kStatusFailed);
    QTest::newRow("pick-up without driver")
        << QVariantMap{} << int(kStatusPickedUp) << "아직 배차되지 않은 오더입니다." << int(kStatusFailed);
    // No seeded user has driver number 7099, so the lookup for the direct-wait driver finds
    // nobody. The command fails without a text.
    QTest::newRow("direct driver no longer a driver")
        << QVariantMap{{"f_status", "00"}, {"f_wait_cd", "00"}, {"f_per_no", 7099}} << int(kStatusDispatched) << ""
        << int(kStatusFailed);
    // Driver 7002 exists as a user but has no row in q_user_ext. The completion needs the
    // settlement mark from that row and must not store the order without it.
    QTest::newRow("completion without settlement row")
        << QVariantMap{{"f_status", "02"}, {"f_drv_no", 7002}} << int(kStatusCompleted) << "" << int(kStatusFailed);
  }

  void refusals() {
    QFETCH(QVariantMap, order);
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(int, result);
    DemoSession s;
    QVERIFY(s.ready());
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    QVERIFY(seedDrivers(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), order));
    // The whole row is kept, not just the status, so that a refused command which has already
    // touched any column is caught.
    const QVariantMap before = orderRow(s.tdb());
    QCOMPARE(ChangeOrderStatus(engineEnv(s.dm().DRAVDB_Func), change(command)), result);
    // The default answer is Yes, so a refusal cannot come from a declined question. The exact list
    // also proves that no question was asked before the refusal.
    QCOMPARE(texts(s.prompts()), text.isEmpty() ? QStringList() : QStringList{text});
    QCOMPARE(orderRow(s.tdb()), before);
    QVERIFY(history(s.tdb()).isEmpty());
  }

  // A stamp the board read before another change (also one a day old at the same second) shows
  // error 4 and writes nothing; a change made between the read and the save shows error 13.
  void staleAndConcurrentChanges() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDrivers(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), {}));
    const QVariantMap before = orderRow(s.tdb());
    DbConnection &db = s.dm().DRAVDB_Func;
    // A stale stamp yields kStatusSaved although nothing is written, so this result alone does not
    // prove a stored change. The text shown and the unchanged row are what tell the two apart.
    QCOMPARE(ChangeOrderStatus(engineEnv(db), change(kStatusOwnWaiting, QStringLiteral("08:59:00"))), kStatusSaved);
    // The time is the same as the row's and only the date is a day behind. An engine that compared
    // just the time would take this command as current and save over the newer row.
    QCOMPARE(ChangeOrderStatus(engineEnv(db),
                               change(kStatusOwnWaiting, QStringLiteral("09:00:00"), QStringLiteral("2026-12-13"))),
             kStatusSaved);
    QCOMPARE(texts(s.prompts()), QStringList(2, QStringLiteral("오더상태가 이미 변경 되었습니다.")));
    QCOMPARE(orderRow(s.tdb()), before);

    // Another operator saves while this one answers the reservation question.
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_reserve = '01' WHERE f_no = ?"), {kOrder}));
    // The reservation set above makes the engine ask a question after it has read the order, and
    // that gives the test a moment between the read and the save. Ownership of the prompts goes to
    // InstallPrompts, so a plain pointer is kept to reach them.
    auto prompts = std::make_unique<PromptsWithStep>();
    PromptsWithStep *p = prompts.get();
    p->defaultAnswer = PromptAnswer::Yes;
    p->step = [&s] {
      s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '09:30:01' WHERE f_no = ?"), {kOrder});
    };
    auto previous = InstallPrompts(std::move(prompts));
    // Starts as true so that the later check for false proves the engine really wrote the flag.
    bool saved = true;
    // The fixture's UPDATE has restamped the row, so the stamp is read again. With the default one
    // the engine could stop at the stale check and never reach the question.
    const int result = ChangeOrderStatus(engineEnv(db), changeAsRead(s.tdb(), kStatusOwnWaiting), &saved);
    // The texts are copied before the previous prompts go back in, because that call gives up the
    // object p points to. Restoring comes before the checks, since a failed check leaves the
    // function at once.
    const QStringList shown = texts(*p);
    InstallPrompts(std::move(previous));
    QVERIFY2(result == kStatusFailed, qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!saved);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), QStringLiteral("다른 사용자에 의해 이미 데이터가 변경되었습니다."));
    QCOMPARE(orderRow(s.tdb()).value("f_status").toString(), QStringLiteral("05"));
    QVERIFY(history(s.tdb()).isEmpty());
  }

  // Notices go to the driver who loses the order, numbered 100 or more, never for a dispatch.
  void driverNotices_data() {
    // The driver number decides together with the command: 99 lies just under the bound of 100 and
    // gets nothing, although the command is one that notifies 7001. A dispatch leaves the order
    // with its driver, so there is no loss to report.
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("notice");
    QTest::newRow("not dispatched") << 7001 << int(kStatusNotDispatched) << true;
    QTest::newRow("shared") << 7001 << int(kStatusShare) << true;
    QTest::newRow("driver numbered 99") << 99 << int(kStatusNotDispatched) << false;
    QTest::newRow("dispatch keeps the driver") << 7001 << int(kStatusDispatched) << false;
  }

  void driverNotices() {
    QFETCH(int, driver);
    QFETCH(int, command);
    QFETCH(bool, notice);
    DemoSession s;
    QVERIFY(s.ready());
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    QVERIFY(seedDrivers(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), {{"f_status", "01"}, {"f_drv_no", driver}, {"f_drv_ID", "bgdriver"}}));
    QCOMPARE(ChangeOrderStatus(engineEnv(s.dm().DRAVDB_Func), change(command)), kStatusSaved);
    // One prompt is expected in all four cases: the notice is sent without a further question or
    // message, and the dispatch of an order that already has a driver asks too.
    QCOMPARE(s.prompts().shown.size(), 1);  // the question about a driver's order
    QVERIFY(s.prompts().shown[0].text.contains(QStringLiteral("이미 배차(or 픽업)된 오더입니다")));
    const QStringList sent = notices(s.tdb());
    if (!notice) {
      QVERIFY(sent.isEmpty());
      return;
    }
    // The notice is put together from the seeded order: customer and contact, then the two places
    // in brackets, the office's telephone number and its name. Changing one of those defaults in
    // seedOrder() changes this text.
    QCOMPARE(sent,
             QStringList{QStringLiteral("7001|오더 취소 공지->기사|오더 취소 안내 >> 한빛상사:김주문[역삼동<->여의도동]"
                                        " 오더가 취소됐습니다. (상황실전화:02-555-1001) from 번개퀵서비스")});
  }

  // A cancel of a dispatched order on a database that loses a reply, is slow, drops the backend or
  // goes silent: the row, its history row and the driver's notice are stored together, once, or
  // not at all; the operator hears what happened, never that someone else changed the order when
  // nobody did.
  void cancelUnderFaults_data() {
    // "stored" and "result" are separate columns because they can differ: a change may be in the
    // database while the command cannot know it. The database state and what the operator is told
    // are therefore checked independently.
    QTest::addColumn<QStringList>("lost");  // statements whose reply is lost, once each
    QTest::addColumn<int>("refuseAfter");   // connects refused after the first lost reply
    QTest::addColumn<QString>("special");   // "silent", "slow update", "slow commit", "changed"
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("told");  // the text after the two questions, if any

    const QString down = kDbConnectFailText;
    const int saved = kStatusSaved, failed = kStatusFailed;
    QTest::newRow("no fault") << QStringList{} << 0 << "" << true << saved << "";
    // A reply lost before the COMMIT leaves nothing stored, so the change can be made again from
    // the start. The expected outcome is one row, one history entry and one notice, and no text
    // about the fault. The next three cases lose a later statement's reply with the same outcome.
    QTest::newRow("UPDATE reply lost") << QStringList{"UPDATE q_process_h"} << 0 << "" << true << saved << "";
    QTest::newRow("notice number reply lost") << QStringList{"svr_get_vacant_no"} << 0 << "" << true << saved << "";
    QTest::newRow("notice INSERT reply lost")
        << QStringList{"INSERT INTO q_vacant_h"} << 0 << "" << true << saved << "";
    QTest::newRow("history INSERT reply lost")
        << QStringList{"INSERT INTO q_order_history"} << 0 << "" << true << saved << "";
    // After a lost COMMIT reply the change may or may not be stored. Repeating it blindly could
    // write it twice or run into its own new stamp, so the engine looks for its history row and
    // reports success when it finds it.
    QTest::newRow("COMMIT reply lost: read back") << QStringList{"^COMMIT"} << 0 << "" << true << saved << "";
    // The read that would settle the question is lost as well. The row is stored, yet the command
    // returns kStatusFailed with the connection text, because it cannot claim a save it has not
    // confirmed.
    QTest::newRow("COMMIT and read-back lost: unknown")
        << QStringList{"^COMMIT", "FROM q_order_history"} << 0 << "" << true << failed << down;
    // Five connects are refused after the lost reply, so the work cannot be repeated. The
    // uncommitted UPDATE is undone by the server and the order keeps status "01".
    QTest::newRow("backend killed on the UPDATE, no reconnect")
        << QStringList{"UPDATE q_process_h"} << 5 << "" << false << failed << down;
    QTest::newRow("slow UPDATE") << QStringList{} << 0 << "slow update" << true << saved << "";
    QTest::newRow("slow COMMIT") << QStringList{} << 0 << "slow commit" << true << saved << "";
    QTest::newRow("silent database") << QStringList{} << 0 << "silent" << false << failed << down;
    QTest::newRow("someone else's change first")
        << QStringList{} << 0 << "changed" << false << failed << "다른 사용자에 의해 이미 데이터가 변경되었습니다.";
  }

  void cancelUnderFaults() {
    QFETCH(QStringList, lost);
    QFETCH(int, refuseAfter);
    QFETCH(QString, special);
    QFETCH(bool, stored);
    QFETCH(int, result);
    QFETCH(QString, told);
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDrivers(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), {{"f_status", "01"}, {"f_drv_no", 7001}, {"f_drv_ID", "bgdriver"}}));
    if (special.startsWith(QLatin1String("slow"))) {
      // The first statement the trigger sees takes 1.5 s, past the read bound of 1 s.
      QVERIFY(s.tdb().exec(QStringLiteral("CREATE SEQUENCE slow_once")));
      // The counter is a sequence because nextval() is not undone by a rollback. If the first
      // attempt is abandoned, the second draws 2 and runs at full speed; a counter kept in a table
      // would be rolled back too, and each attempt would sleep again.
      QVERIFY(s.tdb().exec(
          QStringLiteral("CREATE FUNCTION slow_once() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "IF nextval('slow_once') = 1 THEN PERFORM pg_sleep(1.5); END IF; RETURN NEW; END $$")));
      // The two triggers place the delay differently. The first sleeps within the UPDATE; the
      // second is a deferred constraint trigger, which PostgreSQL runs at the COMMIT, so there the
      // INSERT itself returns quickly and the COMMIT is what exceeds the read bound.
      QVERIFY(s.tdb().exec(
          special == QLatin1String("slow update")
              ? QStringLiteral("CREATE TRIGGER slow_once BEFORE UPDATE ON q_process_h FOR EACH ROW"
                               " EXECUTE FUNCTION slow_once()")
              : QStringLiteral("CREATE CONSTRAINT TRIGGER slow_once AFTER INSERT ON q_order_history"
                               " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION slow_once()")));
    }
    // The bounds are global, so they are copied here and put back before the first check. A read
    // bound of one second keeps the silent cases short and lies below the trigger's 1.5 seconds.
    const TDbTimeouts timeouts = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    // Only this connection runs through the proxy. The fixture's own updates and the final reads
    // use the direct one and still work while the proxy drops replies or is silent.
    c.configure(0, proxy.target(s.tdb().target()));

    auto prompts = std::make_unique<PromptsWithStep>();
    PromptsWithStep *p = prompts.get();
    p->defaultAnswer = PromptAnswer::Yes;
    // Set while the operator answers the first question, after the order was read.
    p->step = [&] {
      // The faults are armed here and not before the command, so the reads that lead up to the
      // first question pass undisturbed and the fault meets the save.
      for (const QString &pattern : lost) proxy.dropReply(pattern, 1, refuseAfter);
      if (special == QLatin1String("silent")) proxy.setSilent(true);
      if (special == QLatin1String("changed"))
        s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '09:30:01' WHERE f_no = ?"), {kOrder});
    };
    auto previous = InstallPrompts(std::move(prompts));
    bool saved = false;
    QElapsedTimer t;
    t.start();
    const int outcome = ChangeOrderStatus(engineEnv(c), change(kStatusCancel), &saved);
    const qint64 took = t.elapsed();
    const QStringList shown = texts(*p);
    InstallPrompts(std::move(previous));
    // Restored before the checks, because a failing check returns from the function and would
    // leave the short bounds in force for the following tests.
    DbTimeouts = timeouts;
    proxy.setSilent(false);

    QVERIFY2(took < 8000, qPrintable(QString::number(took)));  // a few read and connect bounds at most
    // Each pattern must have hit exactly once. If the engine's statement were reworded, its
    // pattern would match nothing and the case would pass without any fault; this line catches
    // that.
    QCOMPARE(proxy.repliesDropped(), int(lost.size()));
    QCOMPARE(outcome, result);
    QCOMPARE(saved, result == kStatusSaved);
    // Two questions are expected first, one about the driver's order and one about the cancel, and
    // a third text only if something went wrong. Reading past the end with value() gives an empty
    // string, so the comparison with an empty "told" also holds.
    QCOMPARE(shown.size(), told.isEmpty() ? 2 : 3);
    QCOMPARE(shown.value(1), QStringLiteral("선택하신 오더를 취소하시겠습니까?"));
    QCOMPARE(shown.value(2), told);
    QCOMPARE(orderRow(s.tdb()).value("f_status").toString(), stored ? QStringLiteral("04") : QStringLiteral("01"));
    QCOMPARE(history(s.tdb()),
             stored ? QStringList{QStringLiteral("배차->취소 [상황실 수동조작]|오더취소|04|0")} : QStringList{});
    QCOMPARE(notices(s.tdb()).size(), stored ? 1 : 0);
  }

  // The reads a status command decides on (the holder's balance, the order's platform record on a
  // cancel, the company's share agreement on a picker share, the daily number of a released
  // reservation) under faults: a read that fails on a dropped connection is made once more; one the
  // database does not answer writes nothing, makes up no refusal and skips nothing it cannot know
  // (the connection failure when the database does not answer, the failure text for another
  // error); the answer the database does give is still acted on.
  void readFaults_data() {
    // Five reads are crossed with five faults, which makes 25 rows, and two more cover an amount
    // that is too low. They separate "the database said no" from "the database did not answer":
    // only the former may produce a refusal that quotes amounts.
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("told");  // the last text shown, if any beyond the questions
    // Two texts for two situations: replies lost twice on a database that can still be reached
    // give the general failure text, while refused reconnects and silence give the connection
    // text.
    const QString down = kDbConnectFailText, failed = ErrorMessage(7, false);
    for (const char *read : {"balance", "group share limit", "platform record", "share agreement", "daily number"}) {
      const QString r = QString::fromLatin1(read);
      QTest::addRow("%s: no fault", read) << r << "" << true << "";
      QTest::addRow("%s: reply lost once", read) << r << "lost" << true << "";
      QTest::addRow("%s: reply lost twice", read) << r << "lost twice" << false << failed;
      QTest::addRow("%s: backend killed, reconnects refused", read) << r << "killed" << false << down;
      QTest::addRow("%s: silent server", read) << r << "silent" << false << down;
    }
    QTest::newRow("balance: short")
        << "balance"
        << "short" << false << "회원사 충전금 부족으로 배차(대기)할 수 없습니다.\r\r--- 현재 충전금 시재 : 500,000";
    // The account holds 500,000 from seedDrivers() and the limit is raised to 600,000, so the
    // share is refused. Both numbers appear in the text, which proves that they were really read.
    QTest::newRow("group share limit: short")
        << "group share limit"
        << "short" << false
        << "워크그룹 관리사의 결제 잔액(500,000원)이\r\r공유 제한금액 600,000원에 미달되어 공유대기가 불가능합니다.\r\r"
           "-----------------------------------------------\r\r그룹 관리사에 문의 바랍니다.";
  }
  void readFaults() {
    QFETCH(QString, read);
    QFETCH(QString, fault);
    QFETCH(bool, stored);
    QFETCH(QString, told);
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDrivers(s.tdb()));
    // The fake platform library records the calls it gets, so the test can tell whether the
    // platform was contacted as well as what the database holds.
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    // The platform record and the share agreement exist: a read that fails must not pass them over.
    QVERIFY(s.tdb().exec(
        QStringLiteral("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 1, 1)")));
    QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state, f_process)"
                                        " VALUES (?, 'KM-1', 'wait', 1)"),
                         {kOrder}));
    // This is a matter of data and not of the connection: the limit is raised above the amount
    // held, and the proxy passes everything through. The command must act on the answer it gets.
    if (fault == QLatin1String("short"))
      QVERIFY(s.tdb().exec(
          read == QLatin1String("balance")
              ? QStringLiteral("UPDATE q_init_val SET f_com_limit = 600000 WHERE f_com_no = '1001'")
              : QStringLiteral("UPDATE q_init_val SET f_share_limit_amt = 600000 WHERE f_com_no = '1001'")));
    // Each branch picks the command that leads to the read, the order that command needs, a piece
    // of SQL by which the proxy recognises the statement, and the status after a successful save.
    // If the engine's SQL changes, these pieces have to follow.
    QVariantMap order;
    int command = kStatusOwnWaiting;
    QString select, after;  // the read's statement; the status once stored
    if (read == QLatin1String("balance")) {
      select = QStringLiteral("SELECT aa.f_com_amount, bb.f_com_out_limit");
      after = QStringLiteral("00");
    } else if (read == QLatin1String("group share limit")) {
      command = kStatusPickerShare;
      select = QStringLiteral("SELECT aa.f_v_account, bb.f_share_limit_amt");
      after = QStringLiteral("00");
    } else if (read == QLatin1String("platform record")) {
      command = kStatusCancel;
      order = {{"f_status", "01"}, {"f_drv_no", 7001}, {"f_drv_ID", "bgdriver"}};
      select = QStringLiteral("FROM q_kmc_order");
      after = QStringLiteral("04");
    } else if (read == QLatin1String("share agreement")) {
      // The order is a reservation so that the engine asks a question before it reads the
      // agreement. That question is the moment at which the silent case can switch the proxy off.
      command = kStatusPickerShare;
      order = {{"f_reserve", "01"}};
      select = QStringLiteral("FROM q_company_agree");
      after = QStringLiteral("00");
    } else {
      order = {{"f_reserve", "01"}};
      select = QStringLiteral("svr_get_ORDERno_today2");
      after = QStringLiteral("00");
    }
    QVERIFY(seedOrder(s.tdb(), order));

    const TDbTimeouts timeouts = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(s.tdb().target()));
    // Unlike the cancel test, this arms the faults before the command starts, since the fragment
    // already singles out the read. "killed" drops one reply and then refuses five connects, so
    // the second attempt at the read never gets through.
    if (fault == QLatin1String("lost")) proxy.dropReply(select, 1);
    if (fault == QLatin1String("lost twice")) proxy.dropReply(select, 2);
    if (fault == QLatin1String("killed")) proxy.dropReply(select, 1, 5);
    auto prompts = std::make_unique<PromptsWithStep>();
    PromptsWithStep *p = prompts.get();
    p->defaultAnswer = PromptAnswer::Yes;
    // A silent server: silent from the last question before the read on (the cancel asks twice).
    // The balance and the share limit are read before any question: a lock on their table holds
    // them past the read bound.
    const bool locked = read == QLatin1String("balance") || read == QLatin1String("group share limit");
    const bool silent = fault == QLatin1String("silent");
    // The first question merely installs the second step, and the second question makes the server
    // silent. Going silent at the first one would stop an earlier statement and not the read being
    // tested.
    if (silent && read == QLatin1String("platform record"))
      p->step = [&] { p->step = [&] { proxy.setSilent(true); }; };
    else if (silent && !locked)
      p->step = [&] { proxy.setSilent(true); };
    // The locks are held by a connection of their own, opened directly and left inside a
    // transaction. ACCESS EXCLUSIVE also blocks a plain SELECT, so the engine's read waits until
    // its bound of one second runs out.
    DbConnection locker(QStringLiteral("locker"));
    if (silent && locked) {
      locker.configure(0, s.tdb().target());
      QVERIFY(ExecSql(locker, QStringLiteral("test"), QStringLiteral("BEGIN")) >= 0);
      QVERIFY(ExecSql(locker, QStringLiteral("test"),
                      read == QLatin1String("balance")
                          ? QStringLiteral("LOCK TABLE q_init_val IN ACCESS EXCLUSIVE MODE")
                          : QStringLiteral("LOCK TABLE q_WORK_GROUP IN ACCESS EXCLUSIVE MODE")) >= 0);
    }
    // A cancel of a dispatched order asks twice, a reservation once, and the remaining orders ask
    // nothing. This count is also the index at which an error text would appear.
    const int questions = read == QLatin1String("platform record") ? 2 : order.contains("f_reserve") ? 1 : 0;
    auto previous = InstallPrompts(std::move(prompts));
    bool saved = false;
    QElapsedTimer t;
    t.start();
    const int outcome = ChangeOrderStatus(engineEnv(c), change(command), &saved);
    const qint64 took = t.elapsed();
    const QStringList shown = texts(*p);
    InstallPrompts(std::move(previous));
    DbTimeouts = timeouts;
    proxy.setSilent(false);
    // The transaction is ended before the checks so that the lock cannot hold up later statements.
    // The connection was opened only for the locked cases, hence the test for isOpen().
    if (locker.isOpen()) ExecSql(locker, QStringLiteral("test"), QStringLiteral("ROLLBACK"));

    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    // This proves that the fault really met the read: two drops when the repeat fails too, one
    // when it succeeds or cannot reconnect, none for faults made by silence, a lock or data.
    QCOMPARE(proxy.repliesDropped(), fault == QLatin1String("lost twice")                                 ? 2
                                     : fault == QLatin1String("lost") || fault == QLatin1String("killed") ? 1
                                                                                                          : 0);
    QCOMPARE(saved, stored);
    // The two amounts that are too low end differently: a short balance is refused by rule, while
    // a short group share limit counts as a failure.
    QCOMPARE(outcome, stored                                                                ? kStatusSaved
                      : fault == QLatin1String("short") && read == QLatin1String("balance") ? kStatusRefused
                                                                                            : kStatusFailed);
    QCOMPARE(shown.size(), questions + (told.isEmpty() ? 0 : 1));
    QCOMPARE(shown.value(questions), told);
    const QVariantMap row = orderRow(s.tdb());
    // When nothing was stored, the status must be the seeded one: that of the order's override, or
    // "05" from the defaults.
    QCOMPARE(row.value("f_status").toString(), stored ? after : order.value("f_status", "05").toString());
    QCOMPARE(history(s.tdb()).size(), stored ? 1 : 0);
    // A released reservation needs both a number and the cleared reserve mark. Without a save the
    // number must still be the seeded 7, so a half-released order is caught.
    if (read == QLatin1String("daily number"))
      QVERIFY2(stored ? row.value("f_today_no").toInt() > 0 && row.value("f_reserve").toString() == QLatin1String("00")
                      : row.value("f_today_no").toInt() == 7,
               qPrintable(row.value("f_today_no").toString()));
    // An unreadable platform record must stop the cancel altogether. Cancelling without telling
    // the platform would leave its order open, and calling the platform without a saved row would
    // cancel there alone.
    if (read == QLatin1String("platform record"))
      QCOMPARE(link.log(), stored ? QStringList{QStringLiteral("OrderCancel|900001")} : QStringList{});
    if (read == QLatin1String("share agreement"))
      QCOMPARE(link.log(), stored ? QStringList{QStringLiteral("OrderReg|900001")} : QStringList{});
  }

  // The picker share is published on the platform only once its row is saved.
  void pickerSharePublishedAfterTheSave() {
    DemoSession s;
    QVERIFY(s.ready());
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    QVERIFY(seedDrivers(s.tdb()));
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    QVERIFY(s.tdb().exec(
        QStringLiteral("INSERT INTO q_company_agree (f_com_no, f_share_gb, f_agree) VALUES ('1001', 1, 1)")));
    QVERIFY(seedOrder(s.tdb(), {{"f_reserve", "01"}}));
    DbConnection &db = s.dm().DRAVDB_Func;

    // The first attempt meets someone else's change during the reservation question. The engine
    // gets as far as the save and fails there, which is the case in which a platform call made too
    // early would show up in the log.
    auto prompts = std::make_unique<PromptsWithStep>();
    prompts->defaultAnswer = PromptAnswer::Yes;
    prompts->step = [&s] {
      s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '09:30:01' WHERE f_no = ?"), {kOrder});
    };
    auto previous = InstallPrompts(std::move(prompts));
    QCOMPARE(ChangeOrderStatus(engineEnv(db), change(kStatusPickerShare)), kStatusFailed);
    InstallPrompts(std::move(previous));
    QVERIFY(link.log().isEmpty());
    QCOMPARE(GetKmcProcess(db, kOrder), kNoKmcRecord);

    // The platform's record goes with the change: one the database refuses stores neither.
    QVERIFY(
        s.tdb().exec(QStringLiteral("CREATE FUNCTION no_kmc() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                    "RAISE EXCEPTION 'platform closed'; END $$")));
    // The trigger makes the INSERT of the platform's record fail while the order itself could be
    // saved. Since both belong to one change, the order must stay as it was, with f_share_none at
    // 0, and the platform must not be called.
    QVERIFY(s.tdb().exec(
        QStringLiteral("CREATE TRIGGER no_kmc BEFORE INSERT ON q_kmc_order FOR EACH ROW EXECUTE FUNCTION no_kmc()")));
    // The first attempt's step has moved the stamp to 09:30:01, so the default stamp would be
    // stale by now.
    QCOMPARE(ChangeOrderStatus(engineEnv(db), changeAsRead(s.tdb(), kStatusPickerShare)), kStatusFailed);
    QVERIFY(link.log().isEmpty());
    QCOMPARE(orderRow(s.tdb()).value("f_share_none").toInt(), 0);
    QVERIFY(s.tdb().exec(QStringLiteral("DROP TRIGGER no_kmc ON q_kmc_order")));

    // The same command on the same order goes through once the trigger is gone, which shows that
    // the two failures left nothing behind that blocks a repeat. Now the platform is called once
    // and its record exists.
    QCOMPARE(ChangeOrderStatus(engineEnv(db), changeAsRead(s.tdb(), kStatusPickerShare)), kStatusSaved);
    QCOMPARE(link.log(), QStringList{QStringLiteral("OrderReg|900001")});
    QCOMPARE(GetKmcProcess(db, kOrder), 0);
    QCOMPARE(orderRow(s.tdb()).value("f_share_none").toInt(), 1);

    link.clear();
    // The order is put back to "05" so that a second share can start from it, and the log was
    // emptied so that only the new call is seen. The platform record of the first share is still
    // there at this point.
    QVERIFY(s.tdb().exec(
        QStringLiteral("UPDATE q_process_h SET f_status = '05', f_last_time = '09:00:00' WHERE f_no = ?"), {kOrder}));
    // The seeded payment "01" is one the up-charge accepts. This variant calls another platform
    // function, leaves no platform record behind, not even that of the earlier share, and marks
    // the order in f_kmc_auto.
    QCOMPARE(ChangeOrderStatus(engineEnv(db), changeAsRead(s.tdb(), kStatusPickerShareAutoUp)), kStatusSaved);
    QCOMPARE(link.log(), QStringList{QStringLiteral("OrderRegAutoUp|900001")});
    QCOMPARE(GetKmcProcess(db, kOrder), kNoKmcRecord);
    QCOMPARE(orderRow(s.tdb()).value("f_kmc_auto").toInt(), 1);
  }

  // The menu handler: restoring a cancelled order waits for its settlement; a cancel answered with
  // Cancel saves nothing and asks nothing more; the platform's refusal and the partner network's
  // state are reported after a saved cancel.
  void menuHandler_data() {
    // In these cases tag 0 restores a cancelled order and tag 4 cancels one. "datapassCancel" is
    // the value expected in the hand-over's cancel column, so it is 1 only where the partner
    // network was asked to cancel.
    QTest::addColumn<QVariantMap>("order");
    QTest::addColumn<QString>("datapassState");  // empty: no hand-over
    QTest::addColumn<int>("platformCancel");     // the platform's answer; 0 without a record
    QTest::addColumn<int>("tag");
    QTest::addColumn<QList<int>>("answers");  // PromptAnswer values in order
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("datapassCancel");

    const QString ask = QStringLiteral("선택하신 오더를 취소하시겠습니까?");
    const QString linked = QStringLiteral("선택하신 오더는 인성과 연동된 오더입니다.\r\r");
    QTest::newRow("cancelled, not settled")
        << QVariantMap{{"f_status", "04"}, {"f_calc_YN1", "00"}} << "" << 0 << 0 << QList<int>{}
        << QStringList{QStringLiteral("아직 정산되지 않은 상태입니다. 잠시 후 다시 시도해 주십시요.")} << "04" << 0;
    QTest::newRow("cancelled and settled")
        << QVariantMap{{"f_status", "04"}, {"f_calc_YN1", "01"}, {"f_cancel_cd", "09"}} << "" << 0 << 0 << QList<int>{}
        << QStringList{} << "05" << 0;
    // A hand-over exists, so a confirmed cancel would lead to a second prompt. Only the first may
    // appear here, and the order keeps its status.
    QTest::newRow("cancel answered with Cancel")
        << QVariantMap{} << "대기" << 0 << 4 << QList<int>{int(PromptAnswer::Cancel)} << QStringList{ask} << "05" << 0;
    QTest::newRow("cancel, hand-over cancelled too")
        << QVariantMap{} << "접수" << 0 << 4 << QList<int>{int(PromptAnswer::Yes), int(PromptAnswer::Yes)}
        << QStringList{ask, linked + QStringLiteral("인성오더도 취소요청 하시겠습니까?\r\r"
                                                    "---------------------------------------------------------\r\r"
                                                    " 인성오더가 이미 배차상태이면 취소가 되지 않을 수 있습니다.\r"
                                                    " 필히 취소확인을 꼭 하세요")}
        << "04" << 1;
    // The second text is a message and not a question, so a single answer is queued. The order
    // itself is still cancelled; only the partner network's side stays as it is, with a cancel
    // value of 0.
    QTest::newRow("cancel, partner network running")
        << QVariantMap{} << "운행" << 0 << 4 << QList<int>{int(PromptAnswer::Yes)}
        << QStringList{ask, linked + QStringLiteral("인성에는 [운행] 중으로 취소 할 수 없습니다.")} << "04" << 0;
    // The platform's refusal comes after the order has been saved and does not take the save back:
    // the status is "04" and the operator is told to check.
    QTest::newRow("cancel refused by the platform")
        << QVariantMap{} << "" << -400 << 4 << QList<int>{int(PromptAnswer::Yes)}
        << QStringList{ask, QStringLiteral("픽커오더를 취소할 수 없는 오더 입니다.\r\r"
                                           "---------------------------------------------------------\r\r"
                                           " 필히 취소확인을 꼭 하세요")}
        << "04" << 0;
  }

  void menuHandler() {
    QFETCH(QVariantMap, order);
    QFETCH(QString, datapassState);
    QFETCH(int, platformCancel);
    QFETCH(int, tag);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, status);
    QFETCH(int, datapassCancel);
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDrivers(s.tdb()));
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    QVERIFY(seedOrder(s.tdb(), order));
    if (!datapassState.isEmpty())
      QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_datapass (f_no, s_time, pass_yn, ins_ordno, ins_state)"
                                          " VALUES (?, '2026-12-14 09:00:00', 1, 'IN-5', ?)"),
                           {kOrder, datapassState}));
    if (platformCancel) {
      QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state, f_process)"
                                          " VALUES (?, 'KM-1', 'wait', 1)"),
                           {kOrder}));
      link.setResult("OrderCancel", platformCancel);
    }
    // The answers are used up in the order of the prompts, so each list must follow the sequence
    // of questions in its case.
    for (int a : answers) s.prompts().answers.enqueue(PromptAnswer(a));
    CommandEnv env;
    env.db = &s.dm().DRAVDB_Func;
    env.boardBusy = &boardBusy;
    CommandSubject subject;
    // The row is built from the seeded status, or "05" where the case sets none. The handler is
    // given this record as its board, which therefore has to agree with the table.
    subject.rows = {boardRow(order.value("f_status", QStringLiteral("05")).toString())};
    subject.user = App().CurUser;
    subject.companies = App().companyScope();
    M_N_001Click(env, subject, tag);
    // The engine leaves the flag set for its caller, and the handler is that caller: it must have
    // cleared the flag on each of these paths, including the one where the operator backs out.
    QVERIFY(!boardBusy);
    QCOMPARE(texts(s.prompts()), shown);
    const QVariantMap row = orderRow(s.tdb());
    QCOMPARE(row.value("f_status").toString(), status);
    // A restored order must lose its cancel code, which the seed set to "09". The text comparison
    // accepts either an empty string or a null.
    if (status == QLatin1String("05") && order.value("f_status") == QLatin1String("04"))
      QCOMPARE(row.value("f_cancel_cd").toString(), QString());
    // A cancel column that has never been written is null; COALESCE turns it into 0 so that it can
    // be compared with the expected number.
    if (!datapassState.isEmpty())
      QCOMPARE(
          s.tdb().scalar(QStringLiteral("SELECT COALESCE(cancel, 0) FROM q_datapass WHERE f_no = ?"), {kOrder}).toInt(),
          datapassCancel);
    if (platformCancel) QCOMPARE(link.log(), QStringList{QStringLiteral("OrderCancel|900001")});
  }

  // The pick-up staff's collection: the relay driver's orders start from the second block, the
  // others from the first; the order is marked picked and its memo says so.
  void collectionRelay_data() {
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("start");
    QTest::newRow("relay driver") << 7001 << "물류센터B";
    QTest::newRow("another driver") << 7002 << "물류센터A";
  }

  void collectionRelay() {
    QFETCH(int, driver);
    QFETCH(QString, start);
    DemoSession s;
    QVERIFY(s.ready());
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    QVERIFY(seedDrivers(s.tdb()));
    // The address differs from both relay places, so each outcome shows that the engine has
    // replaced it.
    QVERIFY(seedOrder(s.tdb(), {{"f_status", "01"}, {"f_drv_no", driver}, {"f_s_address", "역삼동 1"}}));
    StatusChangeEnv env = engineEnv(s.dm().DRAVDB_Func);
    // The key is the company number followed by the office number, "1001" and "100", and so fits
    // the office of the seeded order.
    env.relay.companyKey = QStringLiteral("1001100");
    env.relay.loginPrefix = QStringLiteral("bgor");
    env.relay.relayDriver = 7001;
    env.relay.first = {QStringLiteral("물류센터A"), QStringLiteral("11680101"), QStringLiteral("A센터"),
                       QStringLiteral("A"),         QStringLiteral("02-1"),     QStringLiteral("1층")};
    env.relay.second = {QStringLiteral("물류센터B"), QStringLiteral("11680102"), QStringLiteral("B센터"),
                        QStringLiteral("B"),         QStringLiteral("02-2"),     QStringLiteral("2층")};
    // Taking the order back from its driver is what triggers the relay. Driver 7001 equals
    // relayDriver and gets the second place as the new start; 7002 does not and gets the first.
    QCOMPARE(ChangeOrderStatus(env, change(kStatusNotDispatched)), kStatusSaved);
    const QVariantMap row = orderRow(s.tdb());
    QCOMPARE(row.value("f_s_address").toString(), start);
    QCOMPARE(row.value("f_drv_pick").toInt(), 1);
    // The mark is put in front of the seeded memo, so the operator's own text is kept.
    QCOMPARE(row.value("f_order_memo").toString(), QStringLiteral("(픽업완료) 메모"));
  }

  // The partner network's state of an order's latest hand-over.
  void datapassStates_data() {
    // A result of 1 means that the hand-over is still waiting, a negative number gives the state
    // that rules this out, and 0 means that there is no hand-over to consider.
    QTest::addColumn<int>("passed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("expected");
    QTest::newRow("waiting") << 1 << "IN-1"
                             << "대기" << 1;
    // A hand-over with no state yet is treated like a waiting one.
    QTest::newRow("no state") << 1 << "IN-1"
                              << "" << 1;
    QTest::newRow("running") << 1 << "IN-1"
                             << "운행" << -101;
    QTest::newRow("done") << 1 << "IN-1"
                          << "완료" << -102;
    QTest::newRow("other") << 1 << "IN-1"
                           << "취소" << -103;
    // The older row is passed and running, but the latest one is not passed, so the answer is 0.
    // Falling back to the last passed row would give -101.
    QTest::newRow("not passed") << 0 << "IN-1"
                                << "대기" << 0;
    QTest::newRow("no partner number") << 1 << ""
                                       << "대기" << 0;
  }

  void datapassStates() {
    QFETCH(int, passed);
    QFETCH(QString, number);
    QFETCH(QString, state);
    QFETCH(int, expected);
    // The function needs nothing but a connection, so a bare database is enough and no session is
    // built.
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // an older hand-over that was running stays behind the latest one
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_datapass (f_no, s_time, pass_yn, ins_ordno, ins_state) VALUES"
                                " (?, '2026-12-13 10:00:00', 1, 'IN-0', '운행'), (?, '2026-12-14 09:00:00', ?, ?, ?)"),
                 {kOrder, kOrder, passed, number, state}));
    // Both rows belong to the same order and differ in s_time; the later one, from the 14th, must
    // decide. If the older row were used, the running state would give -101 in each case.
    QCOMPARE(GetDatapassState(tdb.db(), kOrder), expected);
    // An order that has no hand-over at all gives 0, the same value as a hand-over that was not
    // passed.
    QCOMPARE(GetDatapassState(tdb.db(), kOrder + 1), 0);
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below,
// after the class is complete; without it the test slots could not be found or linked.
DRAV2_TEST_MAIN(TstOrderStatus)
#include "tst_order_status.moc"
