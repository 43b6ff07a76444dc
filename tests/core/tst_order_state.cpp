// Order state changes and direct dispatch on the database: which changes each state allows, the
// fee and balance refusals, a change made by someone else between the read and the write, what
// the row holds afterwards (NULL, not an empty text, in integer columns), the driver checks of a
// direct dispatch, the SMS dispatch through the message sender and the recent-driver list, and
// both writes through a connection that loses replies, drops, goes slow or silent.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/orders/order_state.h"
#include "core/orders/recent_drivers.h"
#include "core/system/run_time_libraries.h"
#include "platform/msg_sender.h"
#include "support/fake_library.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

#include <functional>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kOrder = 900001;
constexpr int kDriver = 7001;       // own company's driver (1001/100)
constexpr int kOtherDriver = 7002;  // a driver of 3001/100

// An order of 1001/100 in the given state.
bool seedOrder(TestDatabase &tdb, const QString &status, const QString &waitCd = QString(), int drvNo = 0,
               int perNo = 0, int fee = 15000, const QString &calc = QStringLiteral("00")) {
  return tdb.exec(
      QStringLiteral(
          "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_sgroup_no, f_status, "
          "f_wait_cd,"
          " f_drv_no, f_per_no, f_DRV_add_amt, f_car, f_car_code, f_order_type, f_reserve, f_last_time, f_calc_YN1,"
          " f_in_date, f_list_order, f_settle_YN)"
          " VALUES (%1, 1, '1001', '100', '번개퀵서비스', 0, '%2', '%3', %4, %5, %6, '01', '', '00', '00', '09:00', "
          "'%7',"
          " '2026-12-13', '9', '')")
          .arg(kOrder)
          .arg(status, waitCd)
          .arg(drvNo ? QString::number(drvNo) : QStringLiteral("NULL"))
          .arg(perNo ? QString::number(perNo) : QStringLiteral("NULL"))
          .arg(fee)
          .arg(calc));
}

// The drivers; the order company 1001/100 is its work group's master, whose limit is its virtual
// account: 100,000 won.
bool seedDrivers(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral("UPDATE q_company SET f_v_account = 100000 WHERE f_com_no = '1001'")) &&
         tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001 WHERE f_user_ID = 'bgdriver'")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_hp, f_drv_no) VALUES (1, '3001', '100', '103', 'daondrv', '최기사', '03', '00', '010-4000-3002', "
             "7002)")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_car_code, f_pda,"
             " f_drv_account, f_settle_YN, f_DirectOrder_Allow, f_drv_level) VALUES"
             " (31, 1, '1001', '100', 7001, '01', '', '01099990000', 25000, '01', '00', 105),"
             " (32, 1, '3001', '100', 7002, '01', '', '01099990001', 25000, '02', '00', 105)"));
}

QVariantMap orderRow(TestDatabase &tdb) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = ?"), {kOrder}) || !q.next()) return {};
  return q.row();
}

// The message sender of a temporary program folder, with the fake library (or none).
struct TTemporaryMsgSender {
  explicit TTemporaryMsgSender(bool withLibrary = true)
      : fake(withLibrary ? std::make_unique<FakeLibrary>(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(),
                                                         kDefaultMsgSenderLibrary)
                         : nullptr),
        sender(dir.path(), kDefaultMsgSenderLibrary) {}
  QTemporaryDir dir;
  std::unique_ptr<FakeLibrary> fake;
  TMsgSender sender;
};

// A prompt service that runs a step (another user's change) before it answers.
class PromptsWithStep : public ScriptedPrompts {
 public:
  std::function<void()> step;
  PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) override {
    if (step) step();
    return ScriptedPrompts::ask(kind, text, caption, parent);
  }
};

// A connection to the test database through a fault proxy, with short time-outs while it lives, and
// the fault of a table row set up on it. Faults: "update reply lost", "history reply lost",
// "commit reply lost", "commit and read-back replies lost" (the server ran the statement, the client
// never heard; the connection closes), "connection dropped" (before the call), "backend killed on
// the update/history/commit" (the reply lost and every reconnect refused), "silent", "slow once"
// (the first UPDATE of the order outlasts the read bound) and "slow" (every one does).
struct FaultyConnection {
  TestDatabase &tdb;
  TDbTimeouts saved = DbTimeouts;
  FaultProxy proxy{TestServer()};
  DbConnection c{QStringLiteral("through proxy")};
  explicit FaultyConnection(TestDatabase &db) : tdb(db) {
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    c.configure(0, proxy.target(tdb.target()));
  }
  ~FaultyConnection() {
    proxy.setSilent(false);
    DbTimeouts = saved;
  }
  bool arm(const QString &fault) {
    if (QueryScalar(c, QStringLiteral("test"), QStringLiteral("SELECT 1")).toInt() != 1) return false;  // connected
    const QString update = QStringLiteral("UPDATE q_process_h ");
    const QString history = QStringLiteral("INSERT INTO q_order_history");
    const QString readBack = QStringLiteral("SELECT f_status, f_wait_cd, f_wait_text");
    const int refused = 5;
    if (fault == QLatin1String("update reply lost")) proxy.dropReply(update);
    if (fault == QLatin1String("history reply lost")) proxy.dropReply(history);
    if (fault == QLatin1String("commit reply lost")) proxy.dropReply(QStringLiteral("COMMIT"));
    if (fault == QLatin1String("commit and read-back replies lost")) {
      proxy.dropReply(QStringLiteral("COMMIT"));
      proxy.dropReply(readBack);
    }
    if (fault == QLatin1String("connection dropped")) proxy.closeAll();
    if (fault.startsWith(QLatin1String("release lost ")))
      proxy.dropReply(QStringLiteral("^DEALLOCATE"), 1, 0, fault.mid(13).toInt());
    if (fault == QLatin1String("backend killed on the update")) proxy.dropReply(update, 1, refused);
    if (fault == QLatin1String("backend killed on the history")) proxy.dropReply(history, 1, refused);
    if (fault == QLatin1String("backend killed on the commit")) proxy.dropReply(QStringLiteral("COMMIT"), 1, refused);
    if (fault == QLatin1String("silent")) proxy.setSilent(true);
    if (fault.startsWith(QLatin1String("slow"))) {
      // 1.2 s on the order's UPDATE, past the read bound of 1 s; "slow once" only on the first.
      const QString when =
          fault == QLatin1String("slow once") ? QStringLiteral("nextval('slow_updates') = 1") : QStringLiteral("true");
      return tdb.exec(QStringLiteral("CREATE SEQUENCE slow_updates")) &&
             tdb.exec(QStringLiteral("CREATE FUNCTION slow_update() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                                     " IF %1 THEN PERFORM pg_sleep(1.2); END IF; RETURN NEW; END $$")
                          .arg(when)) &&
             tdb.exec(QStringLiteral("CREATE TRIGGER slow_update BEFORE UPDATE ON q_process_h FOR EACH ROW"
                                     " EXECUTE FUNCTION slow_update()"));
    }
    return true;
  }
};

// The operator bgorder of the own company 1001/100, the only company in view.
TUser_Info operatorUser() {
  TUser_Info u;
  u.f_user_no = QStringLiteral("102");
  u.f_user_ID = QStringLiteral("bgorder");
  u.f_user_nm = QStringLiteral("송접수");
  return u;
}

CompanyScope ownCompanies() {
  TCom_Info own;
  own.f_grp_no = 1;
  own.f_com_no = QStringLiteral("1001");
  own.f_coms_no = QStringLiteral("100");
  own.f_com_nm = QStringLiteral("번개퀵서비스");
  own.f_coms_nm = QStringLiteral("본사");
  CompanyScope c;
  c.companies = {own};
  c.allComKeys = c.shownKeys = {QStringLiteral("1001100")};
  return c;
}

// A dispatch by that operator.
DirectDispatchRequest request() {
  DirectDispatchRequest r;
  r.user = operatorUser();
  r.companies = ownCompanies();
  return r;
}
OrderStateChange change(const QString &expected, const QString &to, const QString &waitTo = QString(), int drvNo = 0,
                        int expectedDrv = 0) {
  OrderStateChange c;
  c.user = operatorUser();
  c.orderNo = kOrder;
  c.expectedStatus = expected;
  c.newStatus = to;
  c.newWaitCd = waitTo;
  c.drvNo = drvNo;
  c.expectedDrvNo = expectedDrv;
  return c;
}

}  // namespace

class TstOrderState : public QObject {
  Q_OBJECT

  std::unique_ptr<PromptService> previous_;
  PromptsWithStep *prompts_ = nullptr;

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    auto p = std::make_unique<PromptsWithStep>();
    p->defaultAnswer = PromptAnswer::Yes;
    prompts_ = p.get();
    previous_ = InstallPrompts(std::move(p));
  }
  void cleanup() {
    InstallPrompts(std::move(previous_));
    Clock::unfreeze();
    App().reset();
  }

  // Which state each change starts from, and what refuses it.
  void stateChanges_data() {
    QTest::addColumn<QString>("cur");
    QTest::addColumn<QString>("calc");
    QTest::addColumn<int>("fee");
    QTest::addColumn<int>("perNo");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("waitTo");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("message");
    const QString cannot05 = QStringLiteral("미배차로 전환 할 수 없는 오더입니다.");
    QTest::newRow("05 on completed") << "03"
                                     << "00" << 15000 << 0 << "05"
                                     << "" << false << cannot05;
    QTest::newRow("05 on cancelled, settled") << "04"
                                              << "01" << 15000 << 0 << "05"
                                              << "" << true << "";
    QTest::newRow("05 on cancelled, unsettled")
        << "04"
        << "00" << 15000 << 0 << "05"
        << "" << false << "취소 후 미정산 상태이거나 다른 사용자에 의해 데이터가 변경 된 상태입니다.";
    QTest::newRow("waiting without a fee") << "05"
                                           << "00" << 0 << 0 << "00"
                                           << "02" << false << "요금을 입력한 후 진행하십시요.";
    QTest::newRow("05 without a fee") << "00"
                                      << "00" << 0 << 0 << "05"
                                      << "" << true << "";
    QTest::newRow("own waiting") << "05"
                                 << "00" << 15000 << 0 << "00"
                                 << "02" << true << "";
    QTest::newRow("01 without direct driver") << "00"
                                              << "00" << 15000 << 99 << "01"
                                              << "" << false << "직권대기 오더만 배차완료가 가능합니다.";
    QTest::newRow("01 for the direct driver") << "00"
                                              << "00" << 15000 << kDriver << "01"
                                              << "" << true << "";
    QTest::newRow("02 from waiting") << "05"
                                     << "00" << 15000 << 0 << "02"
                                     << "" << false << "배차된 오더만 픽업완료가 가능합니다.";
    QTest::newRow("cancel twice") << "04"
                                  << "00" << 15000 << 0 << "04"
                                  << "" << false << "이미 취소된 오더입니다..";
  }
  void stateChanges() {
    QFETCH(QString, cur);
    QFETCH(QString, calc);
    QFETCH(int, fee);
    QFETCH(int, perNo);
    QFETCH(QString, to);
    QFETCH(QString, waitTo);
    QFETCH(bool, done);
    QFETCH(QString, message);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    const QString wait = perNo ? QStringLiteral("00") : QStringLiteral("02");
    QVERIFY(seedOrder(tdb, cur, wait, 0, perNo, fee, calc));
    OrderStateChange c = change(cur, to, waitTo);
    c.expectedWaitCd = wait;
    c.expectedPerNo = perNo;
    QString msg;
    QCOMPARE(SetOrderState(tdb.db(), c, msg), done);
    QCOMPARE(msg, message);
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_status")).toString(), done ? to : cur);
  }

  // What the row holds after a change: integer columns cleared to NULL, the sort key as text, the
  // driver and his settle flag, the cancel by the user.
  void writtenRow() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QString(), kDriver));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_xgrp_no = 1, f_e_per_no = 5 WHERE f_no = 900001")));
    QString msg;
    // Back to not dispatched: the driver's integer columns become NULL.
    QVERIFY2(SetOrderState(tdb.db(), change(QStringLiteral("01"), QStringLiteral("05"), {}, 0, kDriver), msg),
             qPrintable(msg));
    QVariantMap r = orderRow(tdb);
    QVERIFY(r.value(QStringLiteral("f_drv_no")).isNull());
    QVERIFY(r.value(QStringLiteral("f_xgrp_no")).isNull());
    QVERIFY(r.value(QStringLiteral("f_e_per_no")).isNull());
    QCOMPARE(r.value(QStringLiteral("f_list_order")).toString(), QStringLiteral("0"));
    QCOMPARE(r.value(QStringLiteral("f_wait_text")).toString(), QStringLiteral("미배차"));
    QCOMPARE(r.value(QStringLiteral("f_last_time")).toString(), QStringLiteral("09:30"));
    QCOMPARE(prompts_->shown.size(), 1);  // the question about a dispatched order

    // Completion without a driver named takes the settle flag of the order's driver.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '02', f_drv_no = 7001 WHERE f_no = 900001")));
    QVERIFY2(SetOrderState(tdb.db(), change(QStringLiteral("02"), QStringLiteral("03"), {}, 0, kDriver), msg),
             qPrintable(msg));
    r = orderRow(tdb);
    QCOMPARE(r.value(QStringLiteral("f_settle_yn")).toString(), QStringLiteral("01"));
    QCOMPARE(r.value(QStringLiteral("f_e_time")).toString(), QStringLiteral("09:30"));

    // Cancel: code "09", text "취소", the user's name.
    QVERIFY2(SetOrderState(tdb.db(), change(QStringLiteral("03"), QStringLiteral("04"), {}, 0, kDriver), msg),
             qPrintable(msg));
    r = orderRow(tdb);
    QCOMPARE(r.value(QStringLiteral("f_status")).toString(), QStringLiteral("04"));
    QCOMPARE(r.value(QStringLiteral("f_cancel_cd")).toString(), QStringLiteral("09"));
    QCOMPARE(r.value(QStringLiteral("f_cancel_txt")).toString(), QStringLiteral("취소"));
    QCOMPARE(r.value(QStringLiteral("f_cancel_user")).toString(), QStringLiteral("송접수"));
    QCOMPARE(r.value(QStringLiteral("f_list_order")).toString(), QStringLiteral("6"));
  }

  // A stale read is refused before anything is asked; a change made by someone else while the
  // user answers the question is caught by the update's condition.
  void staleAndConcurrentChanges() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QString(), kDriver));
    QString msg;
    QVERIFY(!SetOrderState(tdb.db(), change(QStringLiteral("01"), QStringLiteral("05"), {}, 0, 1234), msg));
    QCOMPARE(msg, ErrorMessage(4, false));
    OrderStateChange byTime = change(QStringLiteral("05"), QStringLiteral("05"));
    byTime.expectedLastTime = QStringLiteral("08:59");
    QVERIFY(!SetOrderState(tdb.db(), byTime, msg));
    QCOMPARE(msg, ErrorMessage(4, false));
    QVERIFY(prompts_->shown.isEmpty());

    prompts_->step = [&tdb] { tdb.exec(QStringLiteral("UPDATE q_process_h SET f_drv_no = 7002 WHERE f_no = 900001")); };
    QVERIFY(!SetOrderState(tdb.db(), change(QStringLiteral("01"), QStringLiteral("05"), {}, 0, kDriver), msg));
    QCOMPARE(msg, QStringLiteral("다른 사용자에 의해 이미 데이터가 변경되었습니다."));
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_status")).toString(), QStringLiteral("01"));
  }

  // 01 -> 05 under each fault: what is stored, what is reported. Success exactly when stored; a
  // database that does not answer gives no reason; only someone else's change is called a change.
  void stateChangeFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("stored");  // the order's status afterwards
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("message");
    const QString changed = QStringLiteral("다른 사용자에 의해 이미 데이터가 변경되었습니다.");
    QTest::newRow("no fault") << ""
                              << "05" << true << "";
    QTest::newRow("update reply lost: runs again") << "update reply lost"
                                                   << "05" << true << "";
    QTest::newRow("commit reply lost: read back") << "commit reply lost"
                                                  << "05" << true << "";
    QTest::newRow("commit and read-back replies lost") << "commit and read-back replies lost"
                                                       << "05" << true << "";
    QTest::newRow("connection dropped before") << "connection dropped"
                                               << "05" << true << "";
    // A prepared statement's release at each position, within the change and around it.
    for (int n = 0; n < 4; ++n)
      QTest::addRow("release %d lost", n) << QStringLiteral("release lost %1").arg(n) << "05" << true << "";
    QTest::newRow("backend killed on the update") << "backend killed on the update"
                                                  << "01" << false << "";
    QTest::newRow("backend killed on the commit: unknown") << "backend killed on the commit"
                                                           << "05" << false << "";
    QTest::newRow("silent server") << "silent"
                                   << "01" << false << "";
    QTest::newRow("slow once") << "slow once"
                               << "05" << true << "";
    QTest::newRow("slow") << "slow"
                          << "01" << false << "";
    QTest::newRow("someone else's change") << "other user"
                                           << "01" << false << changed;
  }
  void stateChangeFaults() {
    QFETCH(QString, fault);
    QFETCH(QString, stored);
    QFETCH(bool, done);
    QFETCH(QString, message);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QString(), kDriver));
    FaultyConnection fc(tdb);
    QVERIFY(fc.arm(fault));
    if (fault == QLatin1String("other user"))
      prompts_->step = [&tdb] {
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_drv_no = 7002 WHERE f_no = 900001"));
      };
    QString msg = QStringLiteral("not cleared");
    QElapsedTimer t;
    t.start();
    const bool result = SetOrderState(fc.c, change(QStringLiteral("01"), QStringLiteral("05"), {}, 0, kDriver), msg);
    const qint64 took = t.elapsed();
    QCOMPARE(result, done);
    QCOMPARE(msg, message);
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_status")).toString(), stored);
    if (done) QCOMPARE(orderRow(tdb).value(QStringLiteral("f_last_time")).toString(), QStringLiteral("09:30"));
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
  }

  void declinedQuestionIsCancel() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrder(tdb, QStringLiteral("01"), QString(), kDriver));
    prompts_->answers.enqueue(PromptAnswer::Cancel);
    QString msg;
    QVERIFY(!SetOrderState(tdb.db(), change(QStringLiteral("01"), QStringLiteral("04"), {}, 0, kDriver), msg));
    QCOMPARE(msg, kDeclined);
  }

  // The driver checks of a direct dispatch, check-only.
  void dispatchChecks_data() {
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("allow");
    QTest::addColumn<int>("comAmount");  // the order company's balance (its limit is 100,000)
    QTest::addColumn<int>("ownMin");
    QTest::addColumn<int>("otherMin");
    QTest::addColumn<QString>("banList");
    QTest::addColumn<QString>("restricted");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("inView");  // the order's company is one of the companies in view
    QTest::newRow("allowed") << kDriver << "00" << 1200000 << 0 << 0 << ""
                             << "" << true << "" << true;
    QTest::newRow("01 own order") << kDriver << "01" << 1200000 << 0 << 0 << ""
                                  << "" << false << "자사오더의 직권배차가 금지된 기사입니다." << true;
    QTest::newRow("02 own order") << kDriver << "02" << 1200000 << 0 << 0 << ""
                                  << "" << true << "" << true;
    QTest::newRow("02 other's order") << kOtherDriver << "02" << 1200000 << 0 << 0 << ""
                                      << "" << false << "타사오더의 직권배차가 금지된 기사입니다." << true;
    QTest::newRow("03 own group") << kDriver << "03" << 1200000 << 0 << 0 << ""
                                  << "" << false << "자그룹오더의 직권배차가 금지된 기사입니다." << true;
    QTest::newRow("04 own group") << kDriver << "04" << 1200000 << 0 << 0 << ""
                                  << "" << true << "" << true;
    QTest::newRow("05 other small group") << kOtherDriver << "05" << 1200000 << 0 << 0 << ""
                                          << "" << false << "自-小그룹 오더만 직권배차가 허용된 기사입니다." << true;
    QTest::newRow("09") << kDriver << "09" << 1200000 << 0 << 0 << ""
                        << "" << false << "직권배차가 금지된 기사입니다." << true;
    QTest::newRow("balance equal to the limit")
        << kDriver << "00" << 100000 << 0 << 0 << ""
        << "" << false
        << "회원사 충전금 부족으로 배차(대기)할 수 없습니다.\r\r--- 현재 충전금 "
           "시재 : 100,000원"
        << true;
    QTest::newRow("one won more") << kDriver << "00" << 100001 << 0 << 0 << ""
                                  << "" << true << "" << true;
    QTest::newRow("own minimum") << kDriver << "00" << 1200000 << 25001 << 0 << ""
                                 << "" << false << "기사 충전금 부족으로 배차 할수 없습니다" << true;
    QTest::newRow("other minimum") << kOtherDriver << "00" << 1200000 << 0 << 25001 << ""
                                   << "" << false << "기사 또는 소속사 충전금 부족으로 배차 할수 없습니다" << true;
    QTest::newRow("other minimum met") << kOtherDriver << "00" << 1200000 << 25001 << 25000 << ""
                                       << "" << true << "" << true;
    QTest::newRow("ban list") << kOtherDriver << "00" << 1200000 << 0 << 0 << "1001100,2001100"
                              << "" << false << "배차제한된 회원사에게는 배차 할수 없습니다." << false;
    QTest::newRow("ban list, company in view") << kOtherDriver << "00" << 1200000 << 0 << 0 << "1001100,2001100"
                                               << "" << true << "" << true;
    QTest::newRow("restricted declined") << kOtherDriver << "00" << 1200000 << 0 << 0 << ""
                                         << "2001,3001" << false << "" << true;
  }
  void dispatchChecks() {
    QFETCH(int, driver);
    QFETCH(QString, allow);
    QFETCH(int, comAmount);
    QFETCH(int, ownMin);
    QFETCH(int, otherMin);
    QFETCH(QString, banList);
    QFETCH(QString, restricted);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(bool, inView);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("05")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user_ext SET f_DirectOrder_Allow = '%1'").arg(allow)));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = %1 WHERE f_com_no = '1001'").arg(comAmount)));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_ban_list = '%1' WHERE f_com_no = '3001'").arg(banList)));
    prompts_->defaultAnswer = PromptAnswer::Cancel;
    TTemporaryMsgSender none(false);
    DirectDispatchRequest r = request();
    if (!inView) r.companies.shownKeys = {QStringLiteral("3001100")};
    r.drvNo = driver;
    r.orderNo = kOrder;
    r.ownMinBalance = ownMin;
    r.otherMinBalance = otherMin;
    r.restrictedComs = restricted;
    r.checkOnly = true;
    const DirectDispatchResult out = DirectDispatch(tdb.db(), none.sender, r);
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.message, message);
    QCOMPARE(out.driver.DrvNo, driver);
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_status")).toString(), QStringLiteral("05"));
  }

  // A direct wait and an SMS dispatch write the row, the history and the recent list; an order
  // already dispatched is left alone.
  void dispatchWrites() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("05")));
    TTemporaryMsgSender sms;
    QVERIFY(sms.fake && sms.fake->ready());
    DirectDispatchRequest r = request();
    r.drvNo = kDriver;
    r.orderNo = kOrder;
    DirectDispatchResult out = DirectDispatch(tdb.db(), sms.sender, r);
    QVERIFY2(out.ok, qPrintable(out.message));
    QCOMPARE(out.stamp, QStringLiteral("09:30:05"));
    QVariantMap row = orderRow(tdb);
    QCOMPARE(row.value(QStringLiteral("f_status")).toString(), QStringLiteral("00"));
    QCOMPARE(row.value(QStringLiteral("f_wait_text")).toString(), QStringLiteral("직권대기"));
    QCOMPARE(row.value(QStringLiteral("f_per_no")).toInt(), kDriver);
    QCOMPARE(row.value(QStringLiteral("f_drv_nm")).toString(), QStringLiteral("한기사"));
    QCOMPARE(row.value(QStringLiteral("f_disp_date")).toString(), QStringLiteral("12-14"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_memo FROM q_order_history WHERE f_order_no = 900001")).toString(),
             QStringLiteral("직권대기 [상황실 수동조작]"));
    QCOMPARE(DirectDrivers().size(), 1);
    QCOMPARE(DirectDrivers().first().caption, QStringLiteral("bgdriver:한기사"));

    r.drvNo = kOtherDriver;
    r.smsReceiver = QStringLiteral(" 010-4000-3002 ");
    r.smsText = QStringLiteral("배차 안내");
    r.smsSender = QStringLiteral("02-555-1001");
    out = DirectDispatch(tdb.db(), sms.sender, r);
    QVERIFY2(out.ok, qPrintable(out.message));
    row = orderRow(tdb);
    QCOMPARE(row.value(QStringLiteral("f_status")).toString(), QStringLiteral("01"));
    QCOMPARE(row.value(QStringLiteral("f_wait_cd")).toString(), QStringLiteral("04"));
    QCOMPARE(row.value(QStringLiteral("f_wait_text")).toString(), QStringLiteral("배차SMS"));
    QCOMPARE(row.value(QStringLiteral("f_drv_no")).toInt(), kOtherDriver);
    QCOMPARE(row.value(QStringLiteral("f_xcom_nm")).toString(), QStringLiteral("다온퀵-본사"));
    QCOMPARE(sms.fake->log(), QStringList{QStringLiteral("SMS|1|01040003002|025551001|배차 안내")});
    QCOMPARE(DirectDrivers().size(), 2);

    // Dispatched now: a second dispatch touches nothing.
    out = DirectDispatch(tdb.db(), sms.sender, r);
    QVERIFY(!out.ok);
    QCOMPARE(out.message, ErrorMessage(4, false));
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_drv_no")).toInt(), kOtherDriver);
  }

  // A direct wait (or an SMS dispatch) under each fault: the row and its history row are stored
  // together or not at all; the recent list and the SMS follow a stored dispatch only; success
  // exactly when stored; no reason when the database does not answer.
  void dispatchFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("sms");        // an SMS dispatch
    QTest::addColumn<QString>("stored");  // the order's status afterwards
    QTest::addColumn<int>("history");     // history rows of the order
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    const QString changed = ErrorMessage(4, false);
    QTest::newRow("no fault") << "" << false << "00" << 1 << true << "";
    QTest::newRow("no fault, SMS") << "" << true << "01" << 1 << true << "";
    QTest::newRow("update reply lost") << "update reply lost" << false << "00" << 1 << true << "";
    QTest::newRow("history reply lost: both again") << "history reply lost" << true << "01" << 1 << true << "";
    QTest::newRow("commit reply lost: read back") << "commit reply lost" << true << "01" << 1 << true << "";
    QTest::newRow("commit and read-back replies lost")
        << "commit and read-back replies lost" << false << "00" << 1 << true << "";
    QTest::newRow("connection dropped before") << "connection dropped" << false << "00" << 1 << true << "";
    QTest::newRow("backend killed on the update") << "backend killed on the update" << true << "05" << 0 << false << "";
    QTest::newRow("backend killed on the history: the update undone")
        << "backend killed on the history" << false << "05" << 0 << false << "";
    QTest::newRow("backend killed on the commit: unknown, nothing sent")
        << "backend killed on the commit" << true << "01" << 1 << false << "";
    QTest::newRow("silent server") << "silent" << true << "05" << 0 << false << "";
    QTest::newRow("slow once") << "slow once" << false << "00" << 1 << true << "";
    QTest::newRow("slow") << "slow" << true << "05" << 0 << false << "";
    QTest::newRow("someone else's change") << "other user" << true << "01" << 0 << false << changed;
  }
  void dispatchFaults() {
    QFETCH(QString, fault);
    QFETCH(bool, sms);
    QFETCH(QString, stored);
    QFETCH(int, history);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("05")));
    TTemporaryMsgSender sender;
    QVERIFY(sender.fake && sender.fake->ready());
    FaultyConnection fc(tdb);
    QVERIFY(fc.arm(fault));
    DirectDispatchRequest r = request();
    r.drvNo = kDriver;
    r.orderNo = kOrder;
    r.restrictedComs = QStringLiteral("1001");  // a question before the write, answered "yes"
    if (sms) {
      r.smsReceiver = QStringLiteral("010-4000-3002");
      r.smsText = QStringLiteral("배차 안내");
      r.smsSender = QStringLiteral("02-555-1001");
    }
    if (fault == QLatin1String("other user"))  // dispatched elsewhere while the question is open
      prompts_->step = [&tdb] {
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '01', f_drv_no = 7002 WHERE f_no = 900001"));
      };
    QElapsedTimer t;
    t.start();
    const DirectDispatchResult out = DirectDispatch(fc.c, sender.sender, r);
    const qint64 took = t.elapsed();
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.message, message);
    QCOMPARE(orderRow(tdb).value(QStringLiteral("f_status")).toString(), stored);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ?"), {kOrder}).toInt(),
             history);
    QCOMPARE(DirectDrivers().size(), ok ? 1 : 0);
    QCOMPARE(sender.fake->log().size(), ok && sms ? 1 : 0);
    QCOMPARE(out.smsSent, ok && sms);
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
  }

  // The reads a change or a dispatch decides on (the company's balance, the driver, the balance and
  // limit of a direct dispatch, the driver company's limit) under faults: a read that fails on a
  // dropped connection is made once more; one the database does not answer writes nothing and
  // makes up no refusal (no text when the database does not answer, the failure text for another
  // error); the refusal the database does give is still shown.
  void readFaults_data() {
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    const QString failed = ErrorMessage(7, false);
    const QString shortWait =
        QStringLiteral("회원사 충전금 부족으로 배차(대기)할 수 없습니다.\r\r--- 현재 충전금 시재 : ");
    for (const char *read : {"balance", "group share limit", "driver", "balance and limit", "driver company limit"}) {
      const QString r = QString::fromLatin1(read);
      QTest::addRow("%s: no fault", read) << r << "" << true << "";
      QTest::addRow("%s: reply lost once", read) << r << "lost" << true << "";
      QTest::addRow("%s: reply lost twice", read) << r << "lost twice" << false << failed;
      QTest::addRow("%s: backend killed, reconnects refused", read) << r << "killed" << false << "";
      QTest::addRow("%s: silent server", read) << r << "silent" << false << "";
    }
    QTest::newRow("balance: short") << "balance"
                                    << "short" << false << shortWait + QStringLiteral("100,000");
    QTest::newRow("group share limit: short")
        << "group share limit"
        << "short" << false
        << "워크그룹 관리사의 결제 잔액(100,000원)이\r\r공유 제한금액 600,000원에 미달되어 공유대기가 불가능합니다.\r\r"
           "-----------------------------------------------\r\r그룹 관리사에 문의 바랍니다.";
    QTest::newRow("balance and limit: short") << "balance and limit"
                                              << "short" << false << shortWait + QStringLiteral("100,000원");
    QTest::newRow("driver company limit: short")
        << "driver company limit"
        << "short" << false << "기사 또는 소속사 충전금 부족으로 배차 할수 없습니다";
  }
  void readFaults() {
    QFETCH(QString, read);
    QFETCH(QString, fault);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(seedOrder(tdb, QStringLiteral("05")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = 1200000 WHERE f_com_no = '1001'")));
    if (read == QLatin1String("group share limit"))  // the master's account of 100,000 reaches it, or not
      QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_share_limit_amt = %1 WHERE f_com_no = '1001'")
                           .arg(fault == QLatin1String("short") ? 600000 : 50000)));
    if (fault == QLatin1String("short")) {
      if (read == QLatin1String("balance"))
        QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_com_limit = 200000 WHERE f_com_no = '1001'")));
      if (read == QLatin1String("balance and limit"))
        QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = 100000 WHERE f_com_no = '1001'")));
      if (read == QLatin1String("driver company limit"))
        QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_drv_limit = 999999999 WHERE f_com_no = '3001'")));
    }
    const QHash<QString, QString> selects{
        {QStringLiteral("balance"), QStringLiteral("SELECT aa.f_com_amount, bb.f_com_out_limit")},
        {QStringLiteral("group share limit"), QStringLiteral("SELECT aa.f_v_account, bb.f_share_limit_amt")},
        {QStringLiteral("driver"), QStringLiteral("SELECT aa.f_grp_no, aa.f_com_no, aa.f_coms_no, cc.f_com_nm")},
        {QStringLiteral("balance and limit"), QStringLiteral("SELECT aa.f_com_amount, bb.f_com_limit")},
        {QStringLiteral("driver company limit"), QStringLiteral("SELECT f_drv_limit FROM")}};
    FaultyConnection fc(tdb);
    QVERIFY(fc.arm(QString()));
    const QString select = selects.value(read);
    if (fault == QLatin1String("lost")) fc.proxy.dropReply(select, 1);
    if (fault == QLatin1String("lost twice")) fc.proxy.dropReply(select, 2);
    if (fault == QLatin1String("killed")) fc.proxy.dropReply(select, 1, 5);
    // A silent server: the state change goes silent while its reservation question is open, right
    // before its reads; the dispatch is given the order read, so its reads come first.
    const bool stateChange = read == QLatin1String("balance") || read == QLatin1String("group share limit") ||
                             read == QLatin1String("driver");
    if (fault == QLatin1String("silent")) {
      if (stateChange) {
        QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_reserve = '01' WHERE f_no = ?"), {kOrder}));
        prompts_->step = [&fc] { fc.proxy.setSilent(true); };
      } else {
        fc.proxy.setSilent(true);
      }
    }

    QElapsedTimer t;
    t.start();
    QString msg = QStringLiteral("not cleared");
    bool done = false;
    const QString stored = QStringLiteral("00");  // the order's status once done
    if (stateChange) {
      // Own waiting reads the balance; a share wait the balance, then the master's account; a
      // direct wait the balance, then the driver.
      const bool direct = read == QLatin1String("driver");
      const QString wait = direct                                       ? QStringLiteral("00")
                           : read == QLatin1String("group share limit") ? QStringLiteral("03")
                                                                        : QStringLiteral("02");
      done = SetOrderState(fc.c, change(QStringLiteral("05"), QStringLiteral("00"), wait, direct ? kDriver : 0), msg);
      if (done) msg.clear();
    } else {
      TTemporaryMsgSender none(false);
      DirectDispatchRequest r = request();
      r.drvNo = read == QLatin1String("driver company limit") ? kOtherDriver : kDriver;
      r.orderNo = kOrder;
      QVERIFY(LoadOrderInfo(tdb.db(), kOrder, 0, r.order));
      const DirectDispatchResult out = DirectDispatch(fc.c, none.sender, r);
      done = out.ok;
      msg = out.message;
    }
    const qint64 took = t.elapsed();
    fc.proxy.setSilent(false);
    QCOMPARE(msg, message);
    QCOMPARE(done, ok);
    const QVariantMap row = orderRow(tdb);
    QCOMPARE(row.value(QStringLiteral("f_status")).toString(), ok ? stored : QStringLiteral("05"));
    if (!ok)
      QCOMPARE(
          tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ?"), {kOrder}).toInt(), 0);
    if (ok && read == QLatin1String("driver"))
      QCOMPARE(row.value(QStringLiteral("f_drv_nm")).toString(), QStringLiteral("한기사"));
    QVERIFY2(took < 4000, qPrintable(QString::number(took)));
  }

  // The recent list keeps the first driver on top, the latest second, ten at most, no repeats.
  void recentDrivers() {
    int changes = 0;
    DirectDriverMenuHooks().changed = [&changes] { ++changes; };
    for (int n = 1; n <= 12; ++n) AddDirectDriverMenu(100 + n, QStringLiteral("d%1").arg(n), QStringLiteral("기사"));
    AddDirectDriverMenu(101, QStringLiteral("d1"), QStringLiteral("기사"));
    DirectDriverMenuHooks().changed = nullptr;
    QCOMPARE(DirectDrivers().size(), 10);
    QCOMPARE(DirectDrivers()[0].drvNo, 101);
    QCOMPARE(DirectDrivers()[1].drvNo, 112);
    QCOMPARE(changes, 12);
    int chosen = 0;
    DirectDriverMenuHooks().clicked = [&chosen](int drv) { chosen = drv; };
    DirectDriverChosen(112);
    DirectDriverMenuHooks().clicked = nullptr;
    QCOMPARE(chosen, 112);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstOrderState)
#include "tst_order_state.moc"
