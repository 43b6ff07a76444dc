// The control board's open orders and live aids without widgets: which orders it marks on the map
// and how, the details of a clicked order, the forced dispatch (its right, its guard against a
// changed order, the driver's read, its outcome under the faults of the database); the pace of the
// real-time movement, the position replies, the tracking page, the weather answer and the route
// results.
#include "drivercontrol/logic/control_live.h"
#include "drivercontrol/logic/control_orders.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

struct Seed {
  int no;
  const char *status;
  const char *reserve;
  const char *com;
  double sLat, eLat;
  const char *sCustNm;
};

bool seedOrders(TestDatabase &tdb, const QList<Seed> &orders) {
  for (const Seed &o : orders)
    if (!tdb.exec(
            QStringLiteral(
                "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status, f_reserve, f_cust_nm,"
                " f_cust_name, f_s_nm, f_s_cust_nm, f_s_lat, f_s_lon, f_e_nm, f_e_cust_nm, f_e_lat, f_e_lon,"
                " f_s_pos, f_e_pos, f_wait_cd, f_last_time, f_in_time, f_w_time, f_car, f_order_type,"
                " f_cust_tot_amt, f_cust_tel, f_cust_part, f_s_pos_drv, f_e_pos_drv, f_payment, f_box)"
                " VALUES (?, 1, ?, '100', ?, ?, '한빛상사 ', '김대리', '역삼역', ?, ?, 127.03, '서초역', '', ?, 127.01,"
                " '강남', '서초', '03', '09:00:00', '', '08:55:00', '02', '01', 23400, '02-555-1234', '총무부',"
                " '역삼동', '서초동', 'Z9', 'Z8')"),
            {o.no, QString::fromLatin1(o.com), QString::fromLatin1(o.status), QString::fromLatin1(o.reserve),
             QString::fromUtf8(o.sCustNm), o.sLat, o.eLat}))
      return false;
  return tdb.exec(
      QStringLiteral("INSERT INTO q_common (f_cat_cd, f_sub_cd, f_sub_notice) VALUES ('05', 'Z9', '신용'),"
                     " ('04', 'Z8', '서류')"));
}

ControlListFilter ownCompany() {
  ControlListFilter f;
  f.chosenKey = QStringLiteral("1001100");
  return f;
}

// The driver 1501 (B2, 김기사) of the own company.
bool seedDriver(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_drv_no, f_hp) VALUES (1, '1001', '100', '151', 'B2', '김기사', '03', '00', 1501, '01022223333')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                                 " f_settle_YN, f_drv_level) VALUES (42, 1, '1001', '100', '151', 1501, '01', 100)"));
}

// A forced dispatch of `orderNo` to driver 7002 by an operator with the right, at 10:15:30.
ForcedDispatchInput dispatchInput(int orderNo) {
  ForcedDispatchInput in;
  in.orderNo = orderNo;
  in.drvNo = 7002;
  in.drvUserId = QStringLiteral("drv7002");
  in.own.f_com_no = QStringLiteral("1001");
  in.own.f_coms_no = QStringLiteral("100");
  in.own.ComLabel = QStringLiteral("번개퀵-본점");
  in.user.f_user_nm = QStringLiteral("관리자");
  in.user.f_user_ID = QStringLiteral("bgadmin");
  in.user.f_x5 = true;
  in.now = QDateTime(QDate(2026, 12, 17), QTime(10, 15, 30));
  return in;
}

int historyRows(TestDatabase &tdb, int orderNo) {
  return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ?"), {orderNo}).toInt();
}

// The order's state as the dispatch sets it: status, wait code and text, the driver, the stamp.
QString dispatchState(TestDatabase &tdb, int orderNo) {
  return tdb
      .scalar(QStringLiteral("SELECT CONCAT(f_status, '|', f_wait_cd, '|', f_wait_text, '|', COALESCE(f_per_no, 0),"
                             " '|', f_last_time) FROM q_process_h WHERE f_no = ?"),
              {orderNo})
      .toString();
}

// Faults of the forced-dispatch table besides the WriteFault ones.
constexpr int kHistoryReplyLost = 100;     // the history row's INSERT ran, its reply lost
constexpr int kDeallocateReplyLost = 101;  // the release of a statement of the action lost its reply
constexpr int kConnectsRefused = 102;      // every connect refused

// The rows of this test's orders (the seed has orders of its own).
QVector<OrderMarkerRow> ours(const QVector<OrderMarkerRow> &rows) {
  QVector<OrderMarkerRow> kept;
  for (const OrderMarkerRow &r : rows)
    if (r.no.startsWith(QLatin1String("9100"))) kept << r;
  return kept;
}

}  // namespace

class TstControlOrders : public QObject {
  Q_OBJECT

 private slots:
  // Which orders are marked, with which kinds, titles and lines.
  void markers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrders(tdb, {{910001, "00", "00", "1001", 37.5, 37.49, "한빛빌딩"},
                             {910002, "05", "00", "1001", 37.51, 37.48, ""},
                             {910003, "00", "01", "1001", 37.52, 37.47, "예약"},      // reserved: never
                             {910004, "00", "00", "1001", 37.53, 0, "도착없음"},      // start only
                             {910005, "00", "00", "2002", 37.54, 37.46, "다른회사"},  // another company
                             {910006, "02", "00", "1001", 37.55, 37.45, "배차"}}));   // dispatched: never
    bool ok = false;
    const QVector<OrderMarkerRow> waiting =
        ours(ReadOrderMarkers(tdb.db(), ownCompany(), OrderMarkSet::WaitingOnly, &ok));
    QVERIFY(ok);
    QCOMPARE(OrderMarkerCalls(waiting, OrderMarkMode::Markers),
             QStringList({QStringLiteral("addPOI2(37.500000,127.030000,\"한빛빌딩-서초\",\"김대리\",910001,0);"),
                          QStringLiteral("addPOI2(37.490000,127.010000,\"서초역-강남\",\"김대리\",910001,2);"),
                          QStringLiteral("addPOI2(37.530000,127.030000,\"도착없음-서초\",\"김대리\",910004,0);")}));
    QVERIFY(OrderMarkerCalls(waiting, OrderMarkMode::None).isEmpty());

    const QVector<OrderMarkerRow> both = ours(ReadOrderMarkers(tdb.db(), ownCompany(), OrderMarkSet::NotDispatchedToo));
    const QStringList lines = OrderMarkerCalls(both, OrderMarkMode::Lines);
    QCOMPARE(lines.size(), 7);  // two orders with both points and a line each, one with its start only
    // A not-dispatched order without a start customer name: its start title begins with the place.
    QVERIFY(lines.contains(QStringLiteral("addPOI2(37.510000,127.030000,\"역삼역-서초\",\"김대리\",910002,3);")));
    QVERIFY(lines.contains(QStringLiteral("addPOI2(37.480000,127.010000,\"서초역-강남\",\"김대리\",910002,4);")));
    QVERIFY(lines.contains(QStringLiteral("Draw_Line(37.510000,127.030000,37.480000,127.010000,1);")));
    QCOMPARE(lines.filter(QStringLiteral("910004")).size(), 1);

    // "--전체--": the association and work-group masters see every company's orders, members those
    // of their own list.
    ControlListFilter all;
    all.allSelected = true;
    all.ownRole = 1;
    QCOMPARE(ours(ReadOrderMarkers(tdb.db(), all, OrderMarkSet::WaitingOnly)).size(), 3);
    all.ownRole = 4;
    all.allComKeys = {QStringLiteral("2002100")};
    const QVector<OrderMarkerRow> member = ours(ReadOrderMarkers(tdb.db(), all, OrderMarkSet::WaitingOnly));
    QCOMPARE(member.size(), 1);
    QCOMPARE(member[0].no, QStringLiteral("910005"));
  }

  void pdaLetters_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("letters");
    QTest::newRow("motorcycle, one way") << "00"
                                         << "00"
                                         << "오편";
    QTest::newRow("car, return") << "02"
                                 << "01"
                                 << "차왕";
    QTest::newRow("subway kinds") << "04"
                                  << "03"
                                  << "지찾";
    QTest::newRow("driver service, other") << "08"
                                           << "04"
                                           << "대리";
    QTest::newRow("truck, other") << "06"
                                  << "04"
                                  << "화타";
    QTest::newRow("unknown both") << "99"
                                  << "09"
                                  << "";
  }
  void pdaLetters() {
    QFETCH(QString, car);
    QFETCH(QString, type);
    QFETCH(QString, letters);
    QCOMPARE(OrderPdaLetters(car, type), letters);
  }

  // The details of a clicked order, the forced dispatch and its history, and the guard.
  void forcedDispatch() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrders(tdb, {{910011, "00", "00", "1001", 37.5, 37.49, "한빛빌딩"},
                             {910012, "00", "00", "1001", 37.5, 37.49, "경쟁"}}));
    const OrderDetails d = ReadOrderDetails(tdb.db(), 910011);
    QVERIFY(d.found);
    QCOMPARE(d.custNm, QStringLiteral("한빛상사 김대리"));
    QCOMPARE(d.payment, QStringLiteral("신용"));
    QCOMPARE(d.box, QStringLiteral("서류"));
    QCOMPARE(d.startText, QStringLiteral("역삼동 역삼역 한빛빌딩"));
    QCOMPARE(d.arrivalText, QStringLiteral("서초동 서초역"));
    QCOMPARE(OrderChargeText(d.custTotAmt), QStringLiteral("23,400"));
    QVERIFY(ForcedDispatchAllowed(d, 3, true));
    QVERIFY(!ForcedDispatchAllowed(d, 0, true));
    QVERIFY(!ForcedDispatchAllowed(d, 3, false));  // without the forced-dispatch right
    QVERIFY(!ReadOrderDetails(tdb.db(), 999999).found);
    QCOMPARE(
        ForcedDispatchQuestion(QStringLiteral("7002"), QStringLiteral("박기사"), d),
        QStringLiteral("[7002/박기사] 기사님에게 직권배차(대기)하시겠습니까?\r\r**오더 정보** 한빛상사/김대리/총무부"
                       " [역삼동] -> [서초동] etc."));

    ForcedDispatchInput in = dispatchInput(910011);
    // Without the right nothing is done.
    ForcedDispatchInput unpermitted = in;
    unpermitted.user.f_x5 = false;
    QCOMPARE(SaveForcedDispatch(tdb.db(), d, unpermitted), ForcedDispatchResult::NotPermitted);
    QCOMPARE(dispatchState(tdb, 910011), QStringLiteral("00|03||0|09:00:00"));
    QCOMPARE(SaveForcedDispatch(tdb.db(), d, in), ForcedDispatchResult::Saved);
    const QVariant row = tdb.scalar(QStringLiteral(
        "SELECT CONCAT(f_status, '|', f_wait_cd, '|', f_wait_text, '|', f_per_no, '|', f_per_ID, '|', f_list_order, "
        "'|',"
        " f_w_time, '|', f_in_time, '|', f_last_time, '|', f_ord_PDA, '|', COALESCE(f_drv_no, 0)) FROM q_process_h"
        " WHERE f_no = 910011"));
    QCOMPARE(row.toString(), QStringLiteral("00|00|직권대기|7002|drv7002|1|08:55:00|10:15|10:15:30|차왕|0"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(COUNT(*), '|', MAX(f_memo), '|', MAX(f_etc), '|', MAX(f_com_nm),"
                                       " '|', MAX(f_user), '|', MAX(f_user_cd), '|', MAX(f_status))"
                                       " FROM q_order_history WHERE f_order_no = 910011"))
                 .toString(),
             QStringLiteral("1|직권대기-상황실 수동 조작|직권대기|번개퀵-본점|관리자|bgadmin|00"));
    // Pressed again, on the details as shown or as read now: the order waits for him already;
    // nothing changes and no second history row is written.
    ForcedDispatchInput later = in;
    later.now = in.now.addSecs(60);
    QCOMPARE(SaveForcedDispatch(tdb.db(), d, later), ForcedDispatchResult::Saved);
    QCOMPARE(SaveForcedDispatch(tdb.db(), ReadOrderDetails(tdb.db(), 910011), later), ForcedDispatchResult::Saved);
    QCOMPARE(dispatchState(tdb, 910011), QStringLiteral("00|00|직권대기|7002|10:15:30"));
    QCOMPARE(historyRows(tdb, 910011), 1);

    // Another operator dispatches the other order after its details were shown: nothing changes.
    const OrderDetails shown = ReadOrderDetails(tdb.db(), 910012);
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '01', f_drv_no = 7003 WHERE f_no = 910012")));
    in.orderNo = 910012;
    QCOMPARE(SaveForcedDispatch(tdb.db(), shown, in), ForcedDispatchResult::Changed);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_status, '|', f_drv_no, '|', COALESCE(f_per_no, 0))"
                                       " FROM q_process_h WHERE f_no = 910012"))
                 .toString(),
             QStringLiteral("01|7003|0"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 910012")).toInt(), 0);
    // Edited since (same state, new stamp): refused as well.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '00', f_drv_no = NULL WHERE f_no = 910012")));
    const OrderDetails again = ReadOrderDetails(tdb.db(), 910012);
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_last_time = '10:20:00' WHERE f_no = 910012")));
    QCOMPARE(SaveForcedDispatch(tdb.db(), again, in), ForcedDispatchResult::Changed);
  }

  // The dispatch and its history row under each fault of the database: stored with its row or not
  // at all, and reported as stored whenever it is (a failure shown for a stored dispatch sent the
  // operator to press again, which then said "changed"); a second press afterwards, on the details
  // as first shown, leaves a stored dispatch as it is and is never refused as changed.
  void forcedDispatchUnderFaults_data() {
    QTest::addColumn<int>("fault");  // a WriteFault, or one of the faults below
    QTest::addColumn<int>("skip");   // DEALLOCATEs that pass before the one whose reply is lost
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    const int saved = int(ForcedDispatchResult::Saved), unreachable = int(ForcedDispatchResult::Unreachable);
    QTest::newRow("no fault") << int(WriteFault::None) << 0 << saved << 1;
    QTest::newRow("update reply lost") << int(WriteFault::StatementReplyLost) << 0 << saved << 1;
    QTest::newRow("history reply lost") << kHistoryReplyLost << 0 << saved << 1;
    QTest::newRow("1st DEALLOCATE reply lost") << kDeallocateReplyLost << 0 << saved << 1;
    QTest::newRow("2nd DEALLOCATE reply lost") << kDeallocateReplyLost << 1 << saved << 1;
    QTest::newRow("commit reply lost") << int(WriteFault::CommitReplyLost) << 0 << saved << 1;
    QTest::newRow("commit reply lost, no reconnect")
        << int(WriteFault::CommitReplyLostNoReconnect) << 0 << unreachable << 1;
    QTest::newRow("killed backend") << int(WriteFault::KilledBackend) << 0 << saved << 1;
    QTest::newRow("slow update") << int(WriteFault::SlowStatement) << 0 << saved << 1;
    QTest::newRow("slow commit") << int(WriteFault::SlowCommit) << 0 << saved << 1;
    QTest::newRow("silent server") << int(WriteFault::Silent) << 0 << unreachable << 0;
    QTest::newRow("connects refused") << kConnectsRefused << 0 << unreachable << 0;
  }
  void forcedDispatchUnderFaults() {
    QFETCH(int, fault);
    QFETCH(int, skip);
    QFETCH(int, result);
    QFETCH(int, stored);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedOrders(tdb, {{910021, "00", "00", "1001", 37.5, 37.49, "한빛빌딩"}}));
    const OrderDetails shown = ReadOrderDetails(tdb.db(), 910021);
    QVERIFY(shown.found);
    const bool ownFault = fault == kHistoryReplyLost || fault == kDeallocateReplyLost || fault == kConnectsRefused;
    const WriteFault f = ownFault ? WriteFault::None : WriteFault(fault);
    FaultTimeouts timeouts(fault == kConnectsRefused ? WriteFault::Silent : f);
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    QVERIFY(ArmWriteFault(f, proxy, tdb, QStringLiteral("UPDATE q_process_h"), QStringLiteral("q_process_h"),
                          QStringLiteral("UPDATE"), QStringLiteral("q_order_history")));
    if (fault == kHistoryReplyLost) proxy.dropReply(QStringLiteral("INSERT INTO q_order_history"));
    if (fault == kDeallocateReplyLost) proxy.dropReply(QStringLiteral("^DEALLOCATE"), 1, 0, skip);
    if (fault == kConnectsRefused) proxy.refuseConnects(1000);

    const ForcedDispatchInput in = dispatchInput(910021);
    QElapsedTimer t;
    t.start();
    const ForcedDispatchResult first = SaveForcedDispatch(c, shown, in);
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    QCOMPARE(int(first), result);
    // The order dispatched exactly when its one history row is stored.
    const QString dispatched = QStringLiteral("00|00|직권대기|7002|10:15:30");
    QCOMPARE(historyRows(tdb, 910021), stored);
    QCOMPARE(dispatchState(tdb, 910021), stored ? dispatched : QStringLiteral("00|03||0|09:00:00"));
    const bool replyLost = f == WriteFault::StatementReplyLost || f == WriteFault::CommitReplyLost ||
                           f == WriteFault::CommitReplyLostNoReconnect || fault == kHistoryReplyLost ||
                           fault == kDeallocateReplyLost;
    if (replyLost) QCOMPARE(proxy.repliesDropped(), 1);  // the fault did happen
    // A silent or refusing database ends the action after its two silent steps, each within one bound.
    if (f == WriteFault::Silent || fault == kConnectsRefused)
      QVERIFY2(took < 2 * 2000 + 1500, qPrintable(QString::number(took)));
    if (f == WriteFault::KilledBackend)  // killed once, then done again
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT last_value FROM kill_once_q_process_h")).toInt(), 2);

    // Pressed again a minute later on a sound connection, the details as first shown.
    ForcedDispatchInput again = in;
    again.now = in.now.addSecs(60);
    QCOMPARE(SaveForcedDispatch(tdb.db(), shown, again), ForcedDispatchResult::Saved);
    QCOMPARE(historyRows(tdb, 910021), 1);
    QCOMPARE(dispatchState(tdb, 910021), stored ? dispatched : QStringLiteral("00|00|직권대기|7002|10:16:30"));
  }

  // The board's dispatch reads the driver first: his user ID goes with the order; an unknown driver
  // fails, a database that cannot be reached is said as such; nothing is stored then.
  void forcedDispatchToDriver() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDriver(tdb));
    QVERIFY(seedOrders(tdb, {{910031, "00", "00", "1001", 37.5, 37.49, "한빛빌딩"}}));
    const OrderDetails shown = ReadOrderDetails(tdb.db(), 910031);
    ForcedDispatchInput in = dispatchInput(910031);
    in.drvUserId.clear();

    in.drvNo = 1599;  // no such driver
    QCOMPARE(ForcedDispatchToDriver(tdb.db(), shown, in), ForcedDispatchResult::Failed);
    {
      FaultTimeouts timeouts(WriteFault::Silent);
      FaultProxy proxy(TestServer());
      DbConnection c(QStringLiteral("through proxy"));
      c.configure(0, proxy.target(tdb.target()));
      proxy.refuseConnects(1000);
      in.drvNo = 1501;
      QCOMPARE(ForcedDispatchToDriver(c, shown, in), ForcedDispatchResult::Unreachable);
    }
    QCOMPARE(historyRows(tdb, 910031), 0);
    QCOMPARE(dispatchState(tdb, 910031), QStringLiteral("00|03||0|09:00:00"));
    ForcedDispatchInput unpermitted = in;
    unpermitted.user.f_x5 = false;
    QCOMPARE(ForcedDispatchToDriver(tdb.db(), shown, unpermitted), ForcedDispatchResult::NotPermitted);

    QCOMPARE(ForcedDispatchToDriver(tdb.db(), shown, in), ForcedDispatchResult::Saved);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT CONCAT(f_per_no, '|', f_per_ID) FROM q_process_h WHERE f_no = 910031"))
                 .toString(),
             QStringLiteral("1501|B2"));
    QCOMPARE(historyRows(tdb, 910031), 1);
  }

  void pacing_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("ms");
    QTest::newRow("51") << 51 << 200;
    QTest::newRow("50") << 50 << 400;
    QTest::newRow("31") << 31 << 400;
    QTest::newRow("30") << 30 << 800;
    QTest::newRow("11") << 11 << 800;
    QTest::newRow("10") << 10 << 2000;
    QTest::newRow("6") << 6 << 2000;
    QTest::newRow("5") << 5 << 50000;
    QTest::newRow("4") << 4 << 50000;
    QTest::newRow("3") << 3 << 90000;
    QTest::newRow("0") << 0 << 90000;
  }
  void pacing() {
    QFETCH(int, rows);
    QFETCH(int, ms);
    QCOMPARE(MovementIntervalMs(rows), ms);
  }

  void positions() {
    const PositionReply r = PositionReplyOf(QStringLiteral("@1;t127.0312;t37.4981;t강남구 역삼동;t0;t0;t"));
    QVERIFY(!r.noData && r.movable());
    QCOMPARE(r.lon, QStringLiteral("127.0312"));
    QCOMPARE(r.place, QStringLiteral("강남구 역삼동"));
    QCOMPARE(DriverMoveCall(QStringLiteral("7001"), r), QStringLiteral("DrvMove(7001,37.4981,127.0312);"));
    QCOMPARE(MoveMarkerCall(r, 14), QStringLiteral("MoveMarker(37.4981,127.0312,14);"));
    QVERIFY(PositionReplyOf(QStringLiteral("@NODATA")).noData);
    // A failed or odd reply moves nothing; what it carries never reaches a call as code.
    QVERIFY(!PositionReplyOf(QString()).movable());
    const PositionReply odd = PositionReplyOf(QStringLiteral("x;t1);alert(1;t37.5;t"));
    QVERIFY(!odd.movable());
    QCOMPARE(DriverMoveCall(QStringLiteral("7001"), odd), QStringLiteral("DrvMove(7001,37.5,0);"));
    QCOMPARE(MapTypeCall(2), QStringLiteral("SetMapTypeSelect(2);"));
  }

  void trackingPage() {
    const QString page = TrackingPageHtml(
        {QStringLiteral("https://maps.example.com/api/js?v=3"), QStringLiteral("http://img.example.com/")});
    QVERIFY(page.contains(QStringLiteral("<script src=\"https://maps.example.com/api/js?v=3\"></script>")));
    QVERIFY(page.contains(QStringLiteral("var IMG = \"http://img.example.com/Image/\";")));
    QVERIFY(page.contains(QStringLiteral("function SetMapTypeSelect(type)")));
    QVERIFY(page.contains(QStringLiteral("carIcon = IMG + \"truck.png\"")));
    QVERIFY(page.contains(QStringLiteral("14: Icon14")));
    QVERIFY(page.contains(QStringLiteral("<title>Simple markers</title>")));
    // An address that is no web address is left out.
    const QString local = TrackingPageHtml({QStringLiteral("file:///etc/passwd"), QStringLiteral("\"><script>")});
    QVERIFY(!local.contains(QStringLiteral("<script src")));
    QVERIFY(!local.contains(QStringLiteral("passwd")));
  }

  void weather() {
    const QByteArray answer =
        "{\"forecast\":{\"simpleforecast\":{\"forecastday\":["
        "{\"low\":{\"celsius\":\"-2\"},\"high\":{\"celsius\":\"5\"},\"conditions\":\"맑음\","
        "\"icon_url\":\" http://icons.example.com/k/clear.gif \"},"
        "{\"low\":{\"celsius\":\"3\"},\"high\":{\"celsius\":9},\"conditions\":\"흐림\"}]}}}";
    const WeatherTexts t = WeatherTextsOf(answer);
    QCOMPARE(t.today, QStringLiteral("-2℃/5℃"));
    QCOMPARE(t.now, QStringLiteral("맑음"));
    QCOMPARE(t.tomorrow, QStringLiteral("흐림 3℃/9℃"));
    QCOMPARE(WeatherIconUrl(t.iconUrl),
             std::optional<QUrl>(QUrl(QStringLiteral("http://icons.example.com/k/clear.gif"))));
    // A broken answer keeps what was read before the break.
    const WeatherTexts part = WeatherTextsOf(
        "{\"forecast\":{\"simpleforecast\":{\"forecastday\":["
        "{\"low\":{\"celsius\":\"1\"},\"high\":{\"celsius\":\"4\"},\"conditions\":\"비\"},"
        "{\"conditions\":\"눈\"}]}}}");
    QCOMPARE(part.today, QStringLiteral("1℃/4℃"));
    QCOMPARE(part.now, QStringLiteral("비"));
    QVERIFY(part.tomorrow.isEmpty());
    QVERIFY(WeatherTextsOf("not json").today.isEmpty());
    // The icon only from a web address longer than five characters.
    QVERIFY(!WeatherIconUrl(QStringLiteral("http:")));
    QVERIFY(!WeatherIconUrl(QStringLiteral("file:///etc/hosts")));

    WeatherSettings s;
    s.host = QStringLiteral("https://weather.example.com/");
    s.accessKey = QStringLiteral("0123456789abcdef");
    QCOMPARE(
        WeatherForecastUrl(s, QStringLiteral("37.5"), QStringLiteral("127.03"))->toString(),
        QStringLiteral("https://weather.example.com/api/0123456789abcdef/forecast10day/lang:KR/q/37.5,127.03.json"));
    QVERIFY(!WeatherForecastUrl(s, QStringLiteral("37.5/../x"), QStringLiteral("127")));
    s.accessKey.clear();
    QVERIFY(!WeatherForecastUrl(s, QStringLiteral("37.5"), QStringLiteral("127")));
  }

  void route() {
    const auto r = RouteResultOf(QStringLiteral("12345"), QStringLiteral("1830"));
    QVERIFY(r);
    QCOMPARE(r->distance, QStringLiteral("12.345 Km"));
    QCOMPARE(r->time, QStringLiteral("30 분"));
    QCOMPARE(RouteResultOf(QStringLiteral("2000"), QStringLiteral("59"))->distance, QStringLiteral("2 Km"));
    QVERIFY(!RouteResultOf(QString(), QStringLiteral("10")));
    QVERIFY(!RouteResultOf(QStringLiteral("12"), QStringLiteral("x")));
    RoutePoint from{QStringLiteral("역삼"), QStringLiteral("37.5"), QStringLiteral("127.0"), QStringLiteral("37.51"),
                    QStringLiteral("127.02")};
    RoutePoint to{QStringLiteral("서초"), QStringLiteral("37.4"), QStringLiteral("127.1"), QStringLiteral("37.49"),
                  QStringLiteral("x")};
    QCOMPARE(RouteInputsCall(from, to), QStringLiteral("SetRouteInputs(127.02,37.51,37.49,0);"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstControlOrders)
#include "tst_control_orders.moc"
