// Saving a dispatched order: the total's bounds, the driver rule (the direct driver takes over, a
// removed driver puts the order back to "미배차", a completed order keeps its driver), which
// changes the driver is told of, the notice he gets, and the save and its notice on a database
// that loses replies, is slow, drops the backend or goes silent.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "orderentry/logic/dispatched_save.h"
#include "orderentry/logic/order_open.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_session.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

OrderRecord dispatched() {
  OrderRecord r;
  const QList<QPair<QString, QVariant>> values = {{"f_status", "02"},
                                                  {"f_drv_no", 1500},
                                                  {"f_drv_ID", "d1500"},
                                                  {"f_per_no", 0},
                                                  {"f_per_ID", ""},
                                                  {"f_tot_amt", 20000},
                                                  {"f_money_trans", 0},
                                                  {"f_ex_pay", 0},
                                                  {"f_ex_pay_before", 0},
                                                  {"f_payment", "00"},
                                                  {"f_calc_type", "01"},
                                                  {"f_drv_coupone_amt", 0},
                                                  {"f_car", "01"},
                                                  {"f_car_code", ""},
                                                  {"f_order_memo", "메모"},
                                                  {"f_p_time", "10:05"},
                                                  {"f_s_time", "10:00"},
                                                  {"f_cust_nm", " 한국전자 "},
                                                  {"f_cust_name", "김민수"},
                                                  {"f_s_pos", "역삼동"},
                                                  {"f_e_pos", "여의도동"},
                                                  {"f_icom_tel", "02-555-1001"},
                                                  {"f_icom_nm", "번개퀵서비스"}};
  for (const auto &v : values) r.setValue(v.first, v.second);
  return r;
}

constexpr int kDispatchedOrder = 500003;

// The order taker of 1001/100 and his own company.
TUser_Info orderTaker() {
  TUser_Info u;
  u.f_user_ID = QStringLiteral("bgorder");
  u.ComNo = QStringLiteral("1001");
  u.ComsNo = QStringLiteral("100");
  return u;
}

TCom_Info ownCompany() {
  TCom_Info own;
  own.f_grp_no = 1;
  own.f_com_no = QStringLiteral("1001");
  own.f_coms_no = QStringLiteral("100");
  return own;
}

// What the save after the row takes: the connections, the order taker and his company.
AfterSaveLinks linksOn(DbConnection &db, DbConnection &other) {
  AfterSaveLinks links{db, other, other, orderTaker(), {}, {}};
  links.ownCompany = ownCompany();
  return links;
}

// With the clock frozen, makes order 500003 a picked-up order of driver 1500 and opens it as the
// order taker.
bool openDispatched(TestDatabase &tdb, OrderSession &s) {
  Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  if (!tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '02', f_drv_no = 1500, f_per_no = NULL,"
                               " f_tot_amt = 30000 WHERE f_no = ?"),
                {kDispatchedOrder}))
    return false;
  OpenOrderInput in;
  in.orderNo = kDispatchedOrder;
  in.table = QStringLiteral(" q_process_h ");
  in.user = orderTaker();
  if (!OpenOrderForEdit(s, tdb.db(), tdb.db(), in)) return false;
  s.openedOrder = OpenedSnapshot(s.order);
  return true;
}

}  // namespace

class TstDispatchedSave : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }
  void cleanup() { App().reset(); }

  void totals_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("-1") << qint64(-1) << false;
    QTest::newRow("0") << qint64(0) << true;
    QTest::newRow("9,990,000") << qint64(9990000) << true;
    QTest::newRow("9,990,001") << qint64(9990001) << false;
  }
  void totals() {
    QFETCH(qint64, total);
    QFETCH(bool, allowed);
    QCOMPARE(DispatchedTotalAllowed(total), allowed);
  }

  void driverRule() {
    OrderRecord order = dispatched();
    QCOMPARE(ApplyDispatchedDriver(order).what, DispatchedDriver::Kept);

    order.setValue(QStringLiteral("f_drv_no"), 0);  // "기사번호 지움" on a picked-up order
    const DispatchedDriverStep cleared = ApplyDispatchedDriver(order);
    QCOMPARE(cleared.what, DispatchedDriver::Undispatched);
    QCOMPARE(order.str(QStringLiteral("f_status")), QStringLiteral("05"));
    QCOMPARE(order.str(QStringLiteral("f_wait_text")), QStringLiteral("미배차"));
    QVERIFY(order.value(QStringLiteral("f_drv_no")).isNull());
    QCOMPARE(order.str(QStringLiteral("f_p_time")), QString());
    QCOMPARE(order.str(QStringLiteral("f_s_time")), QString());

    OrderRecord done = dispatched();
    done.setValue(QStringLiteral("f_status"), QStringLiteral("03"));
    done.setValue(QStringLiteral("f_drv_no"), 0);
    QCOMPARE(ApplyDispatchedDriver(done).what, DispatchedDriver::Refused);
    QCOMPARE(done.str(QStringLiteral("f_status")), QStringLiteral("03"));

    OrderRecord direct = dispatched();
    direct.setValue(QStringLiteral("f_drv_no"), 0);
    direct.setValue(QStringLiteral("f_per_no"), 1200);
    direct.setValue(QStringLiteral("f_per_ID"), QStringLiteral("d1200"));
    QCOMPARE(ApplyDispatchedDriver(direct).what, DispatchedDriver::TookDirect);
    QCOMPARE(direct.toInt(QStringLiteral("f_drv_no")), 1200);
    QCOMPARE(direct.str(QStringLiteral("f_drv_ID")), QStringLiteral("d1200"));
  }

  void changesTheDriverCares_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("cares");
    QTest::addColumn<QString>("car");  // the vehicle of both rows, when not the fixture's
    QTest::newRow("memo only") << "f_order_memo" << QVariant("새 메모") << false << QString();
    QTest::newRow("fee") << "f_tot_amt" << QVariant(25000) << true << QString();
    QTest::newRow("payment") << "f_payment" << QVariant("01") << true << QString();
    QTest::newRow("vehicle") << "f_car" << QVariant("02") << true << QString();
    QTest::newRow("sub-code of a motorcycle") << "f_car_code" << QVariant("07") << false << QString();
    QTest::newRow("freight tonnage") << "f_car_code" << QVariant("03") << true << "06";
    // An empty sub-code shown as "00" on opening is no change.
    QTest::newRow("freight sub-code filled in") << "f_car_code" << QVariant("00") << false << "06";
  }
  void changesTheDriverCares() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, cares);
    QFETCH(QString, car);
    OrderRecord opened = dispatched();
    if (!car.isEmpty()) {
      opened.setValue(QStringLiteral("f_car"), car);
      opened.setValue(QStringLiteral("f_car_code"), QString());
    }
    OrderRecord order = opened;
    order.setValue(column, value);
    QCOMPARE(DriverCaresAboutChange(order, opened), cares);
  }

  // The notice names the customer and route as opened.
  void notice() {
    const OrderRecord opened = dispatched();
    QCOMPARE(DriverChangeNoticeText(opened, opened),
             QStringLiteral("오더정보변경안내 >> 한국전자:김민수[역삼동<->여의도동] 오더의 오더정보가 변경됐습니다. "
                            "(상황실전화:02-555-1001) from 번개퀵서비스"));
  }

  // The whole save on the database: what is written and who is told.
  void save_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("notices");
    QTest::newRow("fee") << "f_tot_amt" << QVariant(31000) << "02" << 1;
    QTest::newRow("memo only") << "f_order_memo" << QVariant("문 앞에 두세요") << "02" << 0;
    QTest::newRow("driver cleared") << "f_drv_no" << QVariant(0) << "05" << 1;
  }
  void save() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, status);
    QFETCH(int, notices);
    constexpr int kOrder = kDispatchedOrder;
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    OrderSession s;
    QVERIFY(openDispatched(tdb, s));
    s.order.setValue(column, value);
    PostInput post;
    post.comNo = QStringLiteral("1001");
    post.comsNo = QStringLiteral("100");
    const AfterSaveLinks links = linksOn(tdb.db(), tdb.db());
    const DispatchedSaveOutcome out = SaveDispatchedOrder(s, post, links);
    QVERIFY2(out.saved, qPrintable(out.message));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = ?"), {kOrder}).toString(),
             status);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT count(*) FROM q_vacant_h WHERE f_drv_no = 1500")).toInt(), notices);
    if (notices > 0)
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_txt FROM q_vacant_h WHERE f_drv_no = 1500 AND f_up_cd = '02'"))
                   .toString(),
               DriverChangeNoticeText(s.openedOrder, s.order));
    QCOMPARE(prompts->shown.size(), status == QLatin1String("05") ? 1 : 0);

    // Saved again from the same opening: the row moved on since, nothing is written.
    s.openedOrder.setValue(QStringLiteral("f_last_time"), QStringLiteral("08:00:00"));
    const DispatchedSaveOutcome stale = SaveDispatchedOrder(s, post, links);
    QVERIFY(!stale.saved);
    QCOMPARE(stale.message, kDispatchedChangedText);
    QVERIFY(stale.lockButtons);
    Clock::unfreeze();
  }

  // The look for a change elsewhere cannot read the order: never the changed-elsewhere text and
  // the buttons stay usable; a database that does not answer is the caller's connection-failure
  // notice, another failure the standard failure text; a connection merely dropped is read again.
  void unreadOrder_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent server") << "silent" << false << true << "";
    QTest::newRow("read fails twice") << "lost twice" << false << false << ErrorMessage(7, false);
    QTest::newRow("connection dropped") << "dropped" << true << false << "";
  }
  void unreadOrder() {
    QFETCH(QString, fault);
    QFETCH(bool, saved);
    QFETCH(bool, unreachable);
    QFETCH(QString, message);
    constexpr int kOrder = kDispatchedOrder;
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    OrderSession s;
    QVERIFY(openDispatched(tdb, s));
    s.order.setValue(QStringLiteral("f_order_memo"), QStringLiteral("내 변경"));
    const TDbTimeouts timeouts = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    QCOMPARE(QueryScalar(c, QStringLiteral("test"), QStringLiteral("SELECT 1")).toInt(), 1);
    if (fault == "silent") proxy.setSilent(true);
    if (fault == "lost twice") proxy.dropReply(QStringLiteral("SELECT f_status, f_last_time, f_last_date"), 2);
    if (fault == "dropped") proxy.closeAll();
    PostInput post;
    post.comNo = QStringLiteral("1001");
    post.comsNo = QStringLiteral("100");
    const AfterSaveLinks links = linksOn(c, tdb.db());
    const DispatchedSaveOutcome out = SaveDispatchedOrder(s, post, links);
    DbTimeouts = timeouts;
    proxy.setSilent(false);
    QCOMPARE(out.saved, saved);
    QCOMPARE(out.unreachable, unreachable);
    QCOMPARE(out.message, message);
    QVERIFY(!out.lockButtons);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_order_memo FROM q_process_h WHERE f_no = ?"), {kOrder}).toString() ==
                 QStringLiteral("내 변경"),
             saved);
    QVERIFY(prompts->shown.isEmpty());
    Clock::unfreeze();
  }

  // A fee change (the driver is told) on a database that loses a reply, is slow, drops the backend
  // or goes silent: the order is saved once or not at all, the notice stored once with it, and what
  // could not be done is said as it is, never as a change by someone else.
  void saveUnderFaults_data() {
    QTest::addColumn<QStringList>("lost");  // statements whose reply is lost, once each
    QTest::addColumn<int>("refuseAfter");   // connects refused after the lost reply
    QTest::addColumn<QString>("special");   // "silent", "slow notice", "no number", "changed"
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("notices");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("unreachable");

    const QString noNotice = kChangeNoticeFailedText;
    QTest::newRow("no fault") << QStringList{} << 0 << "" << true << 1 << "" << false;
    QTest::newRow("stamp check reply lost: looked at again")
        << QStringList{"SELECT f_status, f_last_time, f_last_date"} << 0 << "" << true << 1 << "" << false;
    QTest::newRow("UPDATE reply lost") << QStringList{"UPDATE q_process_h"} << 0 << "" << true << 1 << "" << false;
    QTest::newRow("notice number reply lost")
        << QStringList{"svr_get_vacant_no"} << 0 << "" << true << 1 << "" << false;
    QTest::newRow("notice INSERT reply lost")
        << QStringList{"INSERT INTO q_vacant_h"} << 0 << "" << true << 1 << "" << false;
    QTest::newRow("notice COMMIT reply lost: read back")
        << QStringList{"^COMMIT"} << 0 << "" << true << 1 << "" << false;
    // The notice goes with the row: a database gone before the notice is numbered, or while both
    // are written, saves neither.
    QTest::newRow("backend killed on the notice number")
        << QStringList{"svr_get_vacant_no"} << 5 << "" << false << 0 << "" << true;
    QTest::newRow("backend killed on the notice INSERT")
        << QStringList{"INSERT INTO q_vacant_h"} << 5 << "" << false << 0 << "" << true;
    QTest::newRow("notice number refused: saved, said")
        << QStringList{} << 0 << "no number" << true << 0 << noNotice << false;
    QTest::newRow("slow notice INSERT") << QStringList{} << 0 << "slow notice" << true << 1 << "" << false;
    QTest::newRow("silent database") << QStringList{} << 0 << "silent" << false << 0 << "" << true;
    QTest::newRow("someone else's change first")
        << QStringList{} << 0 << "changed" << false << 0 << kDispatchedChangedText << false;
  }
  void saveUnderFaults() {
    QFETCH(QStringList, lost);
    QFETCH(int, refuseAfter);
    QFETCH(QString, special);
    QFETCH(bool, saved);
    QFETCH(int, notices);
    QFETCH(QString, message);
    QFETCH(bool, unreachable);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    OrderSession s;
    QVERIFY(openDispatched(tdb, s));
    s.order.setValue(QStringLiteral("f_tot_amt"), 31000);
    if (special == QLatin1String("slow notice")) {
      // The first notice INSERT takes 1.5 s, past the read bound of 1 s.
      QVERIFY(tdb.exec(QStringLiteral("CREATE SEQUENCE slow_once")));
      QVERIFY(tdb.exec(
          QStringLiteral("CREATE FUNCTION slow_once() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "IF nextval('slow_once') = 1 THEN PERFORM pg_sleep(1.5); END IF; RETURN NEW; END $$")));
      QVERIFY(tdb.exec(QStringLiteral(
          "CREATE TRIGGER slow_once BEFORE INSERT ON q_vacant_h FOR EACH ROW EXECUTE FUNCTION slow_once()")));
    }
    if (special == QLatin1String("no number"))
      QVERIFY(
          tdb.exec(QStringLiteral("CREATE OR REPLACE FUNCTION svr_get_vacant_no() RETURNS TABLE (no integer)"
                                  " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'no numbers'; END $$")));
    if (special == QLatin1String("changed"))
      QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '09:29:59' WHERE f_no = ?"),
                       {kDispatchedOrder}));
    const TDbTimeouts timeouts = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    for (const QString &pattern : lost) proxy.dropReply(pattern, 1, refuseAfter);
    if (special == QLatin1String("silent")) proxy.setSilent(true);
    PostInput post;
    post.comNo = QStringLiteral("1001");
    post.comsNo = QStringLiteral("100");
    const AfterSaveLinks links = linksOn(c, tdb.db());
    QElapsedTimer t;
    t.start();
    const DispatchedSaveOutcome out = SaveDispatchedOrder(s, post, links);
    const qint64 took = t.elapsed();
    DbTimeouts = timeouts;
    proxy.setSilent(false);
    Clock::unfreeze();

    QVERIFY2(took < 6000, qPrintable(QString::number(took)));
    QCOMPARE(proxy.repliesDropped(), int(lost.size()));
    QCOMPARE(out.saved, saved);
    QCOMPARE(out.message, message);
    QCOMPARE(out.unreachable, unreachable);
    QCOMPARE(out.noticeFailed, saved && notices == 0);
    QCOMPARE(out.driverNotified, notices == 1);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_tot_amt FROM q_process_h WHERE f_no = ?"), {kDispatchedOrder}).toInt(),
             saved ? 31000 : 30000);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_drv_no = 1500")).toInt(), notices);
    QVERIFY(prompts->shown.isEmpty());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDispatchedSave)
#include "tst_dispatched_save.moc"
