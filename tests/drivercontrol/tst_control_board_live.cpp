// The control board's open orders and live aids as the dispatcher uses them, on the recording map
// views and against the driver-service and weather doubles: the order markers of a refresh, a
// clicked order's details and its forced dispatch (only with the forced-dispatch right; answered,
// cancelled, refused for an order changed meanwhile, and on a silent database); the real-time
// movement of the markers with its pace and its guards; the tracking panel; the weather of the
// clicked point and the route distance. Runs on the demo session (번개퀵서비스 1001/100).
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/encoder.h"
#include "core/settings.h"
#include "drivercontrol/control_aids.h"
#include "drivercontrol/control_board_access.h"
#include "drivercontrol/control_board_window.h"
#include "drivercontrol/control_movement.h"
#include "drivercontrol/control_orders_panel.h"
#include "drivercontrol/control_tracking_panel.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/db_outage_notice.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/fault_proxy.h"
#include "support/http_double.h"
#include "support/line_server.h"
#include "support/server_faults.h"
#include "support/window_parts.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QString driverLine(const QString &no, const QString &id, const QString &name) {
  const QStringList f = {no,
                         id,
                         name,
                         QStringLiteral("1"),
                         QStringLiteral("2"),
                         QStringLiteral("역삼동"),
                         QStringLiteral("010-1234-5678"),
                         QStringLiteral("1000"),
                         QStringLiteral("30000"),
                         QStringLiteral("00"),
                         QStringLiteral("0101"),
                         QStringLiteral("01"),
                         QStringLiteral("127.03"),
                         QStringLiteral("37.5"),
                         QStringLiteral("번개퀵서비스"),
                         QStringLiteral("1001100"),
                         QStringLiteral("41"),
                         QString(),
                         QStringLiteral("100")};
  return f.join(QStringLiteral(";t")) + QStringLiteral(";t\r\n");
}

QString threeDrivers() {
  return driverLine("1500", "A1", "오기사") + driverLine("1501", "B2", "김기사") + driverLine("1502", "C3", "박기사") +
         QStringLiteral("@DataEnd\r\n");
}

bool seedOrder(TestDatabase &tdb, int no, const char *status) {
  return tdb.exec(
      QStringLiteral(
          "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_status, f_reserve, f_cust_nm,"
          " f_cust_name, f_s_nm, f_s_cust_nm, f_s_lat, f_s_lon, f_e_nm, f_e_cust_nm, f_e_lat, f_e_lon,"
          " f_s_pos, f_e_pos, f_wait_cd, f_last_time, f_in_time, f_w_time, f_car, f_order_type,"
          " f_cust_tot_amt, f_s_pos_drv, f_e_pos_drv)"
          " VALUES (?, 1, '1001', '100', ?, '00', '한빛상사', '김대리', '역삼역', '', 37.5, 127.03, '서초역',"
          " '', 37.49, 127.01, '강남', '서초', '03', '09:00:00', '08:50', '08:55:00', '01', '00', 23400,"
          " '역삼동', '서초동')"),
      {no, QString::fromLatin1(status)});
}

bool seedDriver(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_drv_no, f_hp) VALUES (1, '1001', '100', '151', 'B2', '김기사', '03', '00', 1501, '01022223333')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                                 " f_settle_YN, f_drv_level) VALUES (42, 1, '1001', '100', '151', 1501, '01', 100)"));
}

int countOf(const QStringList &scripts, const QString &prefix) {
  int n = 0;
  for (const QString &s : scripts) n += s.startsWith(prefix) ? 1 : 0;
  return n;
}

}  // namespace

class TstControlBoardLive : public QObject {
  Q_OBJECT

  LineServer drivers_;
  HttpDouble weather_;
  QWidget owner_;
  QTemporaryDir dir_;
  QString position_ = QStringLiteral("@1;t127.1;t37.6;t서초동;t0;t0;t\r\n");

  void pointServices() {
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = drivers_.port();
    Shell().DispatchIdx.fill(0);
  }
  QPointer<Tfrm_DRAV2_S72> open(const QMap<QString, QString> &pageInputs = {}) {
    QPointer<Tfrm_DRAV2_S72> w = new Tfrm_DRAV2_S72(&owner_);
    viewOf(w)->pageInputs = pageInputs;
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S72::listRefreshed);
    w->show();
    if (!refreshed.wait(5000)) return nullptr;
    return w;
  }
  static RecordingMapView *viewOf(Tfrm_DRAV2_S72 *w) { return Child<RecordingMapView>(w, "WebBrowser1"); }
  static ControlDriverModel *model(Tfrm_DRAV2_S72 *w) { return w->findChild<ControlDriverModel *>(); }
  static QTableView *grid(Tfrm_DRAV2_S72 *w) { return Child<QTableView>(w, "GridDrv"); }
  static ControlOrderDisplayPanel *orderDisplay(Tfrm_DRAV2_S72 *w) {
    return w->findChild<ControlOrderDisplayPanel *>();
  }
  static ControlOrderDetailPanel *orderPanel(Tfrm_DRAV2_S72 *w) { return w->findChild<ControlOrderDetailPanel *>(); }
  static ControlWeatherPanel *weather(Tfrm_DRAV2_S72 *w) { return w->findChild<ControlWeatherPanel *>(); }
  static QTimer *timer(Tfrm_DRAV2_S72 *w, const char *name) { return Child<QTimer>(w, name); }
  static bool refresh(Tfrm_DRAV2_S72 *w) {
    QSignalSpy refreshed(w, &Tfrm_DRAV2_S72::listRefreshed);
    w->FlatButton2Click();
    return refreshed.wait(5000);
  }
  static bool clickOrder(Tfrm_DRAV2_S72 *w, int orderNo) {
    QSignalSpy shown(w, &Tfrm_DRAV2_S72::orderDetailsShown);
    viewOf(w)->pageInputs[QStringLiteral("OrdNo")] = QString::number(orderNo);
    return shown.wait(3000);
  }
  void loadSettings(const QString &weatherHost) {
    const QString path = dir_.filePath(QStringLiteral("board.conf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(
        QStringLiteral("[Weather]\nHost=%1\nAccessKey=0123456789abcdef\nTimeoutMs=800\n").arg(weatherHost).toUtf8());
    f.close();
    LoadControlBoardSettings(Settings(path));
  }

 private slots:
  void initTestCase() { SetMapViewKind(MapViewKind::Recording); }
  void init() {
    App().reset();
    drivers_.setMode(LineServer::Mode::Script);
    drivers_.setResponder([this](const QString &line) -> LineServer::Reply {
      if (line.startsWith(QLatin1String("@5;"))) return {threeDrivers()};
      if (line.startsWith(QLatin1String("@1;"))) return {position_};
      return {QStringLiteral("@DataEnd\r\n")};
    });
    drivers_.clear();
    loadSettings(QString());
  }
  void cleanup() {
    for (QWidget *w : owner_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  }

  // Markers by the display settings at the next refresh ("조회" closes the display panel); a clicked
  // order's details; its forced dispatch to the focused driver after the question; Cancel restores
  // the timers; an order dispatched from elsewhere meanwhile is refused with error text 4 and left
  // as it is.
  void ordersAndForcedDispatch() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDriver(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), 910001, "00") && seedOrder(s.tdb(), 910002, "05") && seedOrder(s.tdb(), 910003, "00"));
    pointServices();
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    RecordingMapView *view = viewOf(w);
    QVERIFY(view->scripts().contains(QStringLiteral("UseBoardOrderMarkers();")));
    QCOMPARE(countOf(view->scripts(), QStringLiteral("addPOI2(")), 0);  // "표시안함" at first
    QVERIFY(!orderDisplay(w)->FlatRadioButton19->isEnabled());

    w->FlatButton20Click();
    QVERIFY(orderDisplay(w)->isVisible());
    orderDisplay(w)->FlatRadioButton18->click();
    QVERIFY(orderDisplay(w)->FlatRadioButton19->isEnabled());
    w->FlatButton20Click();
    QVERIFY(!orderDisplay(w)->isVisible());
    // Open again, it is closed by "조회" too.
    w->FlatButton20Click();
    QVERIFY(orderDisplay(w)->isVisible());
    view->clearScripts();
    QVERIFY(refresh(w));
    QVERIFY(!orderDisplay(w)->isVisible());
    // This test's orders (the seed has its own): two waiting orders with both points and their lines.
    const QStringList drawn = view->scripts().filter(QStringLiteral(",9100")) +
                              view->scripts().filter(QStringLiteral("Draw_Line(37.500000,127.030000,"));
    QCOMPARE(countOf(drawn, QStringLiteral("addPOI2(")), 4);
    QCOMPARE(countOf(drawn, QStringLiteral("Draw_Line(")), 2);
    QVERIFY(drawn.contains(QStringLiteral("addPOI2(37.500000,127.030000,\"역삼역-서초\",\"김대리\",910001,0);")));
    QVERIFY(drawn.filter(QStringLiteral("910002")).isEmpty());

    // The order's details; the button is open for a waiting order without a driver, to a user with
    // the forced-dispatch right only (the demo operator has none).
    QVERIFY(!App().CurUser.f_x5);
    QVERIFY(clickOrder(w, 910001));
    QCOMPARE(orderPanel(w)->lbl_TelCharge->text().trimmed(), QStringLiteral("23,400"));
    QCOMPARE(orderPanel(w)->lbl_Start->text(), QStringLiteral("역삼동 역삼역"));
    QVERIFY(!orderPanel(w)->FlatButton21->isEnabled());
    const int asked = int(s.prompts().shown.size());
    w->ConfirmForcedDispatch(QStringLiteral("1501"), QStringLiteral("김기사"), 910001);  // refused unasked
    QCOMPARE(int(s.prompts().shown.size()), asked);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_wait_cd FROM q_process_h WHERE f_no = 910001")).toString(),
             QStringLiteral("03"));
    App().CurUser.f_x5 = true;
    QVERIFY(clickOrder(w, 910001));
    QVERIFY(orderPanel(w)->FlatButton21->isEnabled());

    // Cancel: nothing changes, "자동 조회" runs again.
    const int row = ControlRowOfDriver(model(w)->rows(), QStringLiteral("1501"));
    QVERIFY(row >= 0);
    grid(w)->setCurrentIndex(model(w)->index(row, kCtlDrvId));
    Child<QCheckBox>(w, "chk_Auto")->setChecked(true);
    s.prompts().answers.enqueue(PromptAnswer::Cancel);
    w->FlatButton21Click();
    QVERIFY(s.prompts().shown.last().text.startsWith(
        QStringLiteral("[1501/김기사] 기사님에게 직권배차(대기)하시겠습니까?")));
    QVERIFY(timer(w, "Timer1")->isActive());
    QVERIFY(timer(w, "Timer5")->isActive());
    QVERIFY(w->boardIdle());
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_wait_cd FROM q_process_h WHERE f_no = 910001")).toString(),
             QStringLiteral("03"));

    // Yes: direct waiting for the driver, one history row, the list read again.
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S72::listRefreshed);
    w->FlatButton21Click();
    QVERIFY(refreshed.wait(5000));
    QCOMPARE(
        s.tdb()
            .scalar(QStringLiteral("SELECT CONCAT(f_status, f_wait_cd, f_wait_text, f_per_no, f_list_order, f_w_time)"
                                   " FROM q_process_h WHERE f_no = 910001"))
            .toString(),
        QStringLiteral("0000직권대기1501108:55:00"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 910001")).toInt(),
             1);
    QVERIFY(!orderPanel(w)->FlatButton21->isEnabled());

    // Dispatched from another connection after its details were shown.
    QVERIFY(clickOrder(w, 910003));
    QVERIFY(orderPanel(w)->FlatButton21->isEnabled());
    QVERIFY(
        s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '01', f_drv_no = 7003 WHERE f_no = 910003")));
    grid(w)->setCurrentIndex(model(w)->index(ControlRowOfDriver(model(w)->rows(), QStringLiteral("1501")), kCtlDrvId));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    const int before = int(s.prompts().shown.size());
    w->FlatButton21Click();
    QCOMPARE(int(s.prompts().shown.size()), before + 2);
    QCOMPARE(s.prompts().shown.last().text, ErrorMessage(4, false));
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT CONCAT(f_status, f_drv_no, COALESCE(f_per_no, 0))"
                                        " FROM q_process_h WHERE f_no = 910003"))
                 .toString(),
             QStringLiteral("0170030"));
    // An order number that is no whole number shows nothing.
    viewOf(w)->pageInputs[QStringLiteral("OrdNo")] = QStringLiteral("910001 OR 1=1");
    QSignalSpy polled(w.data(), &Tfrm_DRAV2_S72::mapPolled);
    QVERIFY(polled.wait(3000));
    QCOMPARE(orderPanel(w)->Details.no, 910003);
  }

  // The forced dispatch on a database that does not answer: the save waits on the board's worker,
  // the board keeps answering meanwhile, the outage is said and nothing is stored; pressed again
  // once the database answers, the order is dispatched with its one history row.
  void forcedDispatchOnASilentDatabase() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedDriver(s.tdb()));
    QVERIFY(seedOrder(s.tdb(), 910001, "00"));
    App().CurUser.f_x5 = true;
    FaultProxy proxy(TestServer());
    proxy.useProfiles(s.tdb().target());  // the board's connections go through the proxy
    FaultTimeouts timeouts(WriteFault::Silent);
    pointServices();
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    QVERIFY(clickOrder(w, 910001));
    QVERIFY(orderPanel(w)->FlatButton21->isEnabled());
    grid(w)->setCurrentIndex(model(w)->index(ControlRowOfDriver(model(w)->rows(), QStringLiteral("1501")), kCtlDrvId));

    proxy.setSilent(true);
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    EventLoopGaps gaps(5);
    QElapsedTimer t;
    t.start();
    w->FlatButton21Click();
    const qint64 took = t.elapsed();
    proxy.setSilent(false);
    QVERIFY(w);
    // Held, the board would not have ticked for the whole wait (the read bound, 1 s, waited out).
    QVERIFY2(took >= 1000, qPrintable(QString::number(took)));
    QVERIFY2(gaps.longest() < 400, qPrintable(QStringLiteral("the board was held %1 ms").arg(gaps.longest())));
    QCOMPARE(s.prompts().shown.last().text, kDbConnectFailText);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 910001")).toInt(),
             0);
    QVERIFY(timer(w, "Timer5")->isActive());
    QVERIFY(w->boardIdle());

    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S72::listRefreshed);
    w->FlatButton21Click();
    QVERIFY(refreshed.wait(5000));
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT CONCAT(f_wait_text, f_per_no, f_per_ID) FROM q_process_h"
                                        " WHERE f_no = 910001"))
                 .toString(),
             QStringLiteral("직권대기1501B2"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 910001")).toInt(),
             1);
  }

  // One driver per tick, at the pace of the list; a reply for a row that now holds another driver is
  // dropped and the cycle starts again from the first row; no request while the dispatch board loads
  // or during a list refresh, and the cycle goes on afterwards; a silent server never holds the window.
  void movement() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    ControlMovement *m = w->findChild<ControlMovement *>();
    QCOMPARE(m->Timer7->interval(), 1000);
    QSignalSpy moved(m, &ControlMovement::driverMoved);
    Child<QCheckBox>(w, "FlatCheckBox3")->setChecked(true);
    QVERIFY(m->Timer7->isActive());
    QVERIFY(moved.wait(4000));
    QCOMPARE(moved.first().first().toInt(), 0);
    QCOMPARE(m->Timer7->interval(), 90000);  // three drivers
    QVERIFY(m->Timer7->isActive());
    const QString first = model(w)->rows()[0].value(kCtlDrvNo);
    QVERIFY(viewOf(w)->scripts().contains(QStringLiteral("DrvMove(%1,37.6,127.1);").arg(first)));
    QCOMPARE(model(w)->rows()[0].value(kCtlPlace), QStringLiteral("서초동"));
    QCOMPARE(model(w)->rows()[0].value(kCtlLat), QStringLiteral("37.6"));

    // The list reorders while the next request is out: its reply is not applied.
    m->Timer7->stop();
    QSignalSpy checked(m, &ControlMovement::replyChecked);
    m->IdleMoveStep();
    QVERIFY(m->requestRunning());
    QCOMPARE(m->MoveCursor, 1);
    const QVector<QStringList> listed = model(w)->rows();
    QVector<QStringList> rows = listed;
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());
    model(w)->setRows(rows);
    QVERIFY(checked.wait(3000));
    QCOMPARE(m->MoveCursor, -1);
    QVERIFY(!m->MoveReady);
    m->stop();  // the step it installed to start again is not wanted here
    model(w)->setRows(listed);

    // The dispatch board is loading a card: the tick makes no request and comes again.
    App().DispatchBoardRefreshing = true;
    drivers_.clear();
    m->Timer7->setInterval(20);
    m->Timer7Timer();
    QVERIFY(m->Timer7->isActive());
    QTest::qWait(100);
    QVERIFY(drivers_.received().filter(QStringLiteral("@1;")).isEmpty());
    App().DispatchBoardRefreshing = false;
    m->Timer7->stop();
    m->Timer7->setInterval(90000);

    // During a list refresh the request is skipped and the same driver is asked at the next tick.
    ControlBoardTestAccess::listRefreshing(w) = true;
    m->MoveReady = false;
    m->MoveCursor = 0;
    m->IdleMoveStep();
    QVERIFY(!m->requestRunning());
    QVERIFY(m->Timer7->isActive());
    QCOMPARE(m->MoveCursor, 0);
    ControlBoardTestAccess::listRefreshing(w) = false;
    const int movedBefore = int(moved.count());
    m->IdleMoveStep();
    QVERIFY(m->requestRunning());
    QCOMPARE(m->MoveCursor, 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(moved.count()), movedBefore + 1, 3000);  // applied from the job slot
    QVERIFY(!m->MoveReady);
    m->Timer7->stop();

    // A silent server: the request gives up after its time-outs and the window stays usable.
    drivers_.setMode(LineServer::Mode::Silent);
    EventLoopGaps gaps;
    checked.clear();
    const int movedSoFar = int(moved.count());
    m->IdleMoveStep();
    QTRY_COMPARE_WITH_TIMEOUT(int(checked.count()), 1, 3000);
    QVERIFY2(gaps.longest() < 450, qPrintable(QString::number(gaps.longest())));
    QTRY_VERIFY(!m->MoveReady);  // applied: nothing to move
    QVERIFY(!m->Reply.movable());
    QCOMPARE(int(moved.count()), movedSoFar);
    // Closing stops the cycle.
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // The panel follows the selected driver: the icon code reaches the page; "@NODATA" keeps the label
  // and stops; a failing page call hides the panel; closing it stops the requests.
  void tracking() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    ControlTrackingPanel *t = w->findChild<ControlTrackingPanel *>();
    QVERIFY(!t->isVisible());
    Child<QPushButton>(w, "FlatButton3")->click();
    QVERIFY(t->isVisible());
    auto *page = dynamic_cast<RecordingMapView *>(t->WebBrowser2);
    QVERIFY(page->html().contains(QStringLiteral("function MoveMarker(Lat, Lon, cIcon)")));
    QCOMPARE(t->Timer3->interval(), kTrackingFirstMs);
    QVERIFY(t->Timer3->isActive());
    QCOMPARE(t->geometry().right(), w->width() - 1);

    ControlBoardTestAccess::tracking(w).iconCode = 14;
    QSignalSpy ended(t, &ControlTrackingPanel::tickEnded);
    QVERIFY(ended.wait(4000));
    QVERIFY(page->scripts().contains(QStringLiteral("MoveMarker(37.6,127.1,14);")));
    QVERIFY(t->lbl_Driver->text().endsWith(QStringLiteral(" / 서초동")));
    QCOMPARE(t->Timer3->interval(), kTrackingEveryMs);
    QVERIFY(t->Timer3->isActive());
    QVERIFY(w->boardIdle());

    position_ = QStringLiteral("@NODATA\r\n");
    const QString label = t->lbl_Driver->text();
    t->Timer3->stop();
    t->Timer3Timer();
    QVERIFY(ended.wait(4000));
    QCOMPARE(t->lbl_Driver->text(), label);
    QVERIFY(!t->Timer3->isActive());

    position_ = QStringLiteral("@1;t127.2;t37.7;t방배동;t0;t0;t\r\n");
    page->scriptFails = [](const QString &script) { return script.startsWith(QLatin1String("MoveMarker(")); };
    t->Timer3Timer();
    QVERIFY(ended.wait(4000));
    QVERIFY(!t->isVisible());

    Child<QPushButton>(w, "FlatButton3")->click();
    QVERIFY(t->isVisible());
    t->FlatSpeedButton1Click();
    QVERIFY(!t->isVisible());
    QVERIFY(!t->Timer3->isActive());
  }

  // The weather of the page's point when the board is shown; an icon address of five characters
  // makes no request; a silent service gives up after the time-out with the button enabled. The
  // route: only an origin does nothing; both give the page's distance and time.
  void weatherAndRoute() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    weather_.setResponder([](const QByteArray &target) -> HttpDouble::Reply {
      if (target != "/api/0123456789abcdef/forecast10day/lang:KR/q/37.5,127.03.json") return {404, {}};
      return {200,
              QStringLiteral("{\"forecast\":{\"simpleforecast\":{\"forecastday\":["
                             "{\"low\":{\"celsius\":\"-2\"},\"high\":{\"celsius\":\"5\"},\"conditions\":\"맑음\","
                             "\"icon_url\":\"http:\"},"
                             "{\"low\":{\"celsius\":\"3\"},\"high\":{\"celsius\":\"9\"},\"conditions\":\"흐림\"}]}}}")
                  .toUtf8()};
    });
    weather_.clear();
    loadSettings(weather_.baseUrl());
    QPointer<Tfrm_DRAV2_S72> w = new Tfrm_DRAV2_S72(&owner_);
    QSignalSpy shown(weather(w), &ControlWeatherPanel::weatherShown);
    viewOf(w)->pageInputs = {{QStringLiteral("cLat"), QStringLiteral("37.5")},
                             {QStringLiteral("cLon"), QStringLiteral("127.03")}};
    w->show();
    QVERIFY(shown.wait(5000));
    QCOMPARE(weather(w)->lbl_Now->text(), QStringLiteral("현재 : 맑음"));
    QCOMPARE(weather(w)->lbl_Tomorrow->text(), QStringLiteral("내일 : 흐림 3℃/9℃"));
    QCOMPARE(weather(w)->lbl_Temp->text(), QStringLiteral("-2℃/5℃"));
    QCOMPARE(weather_.targets().size(), 1);
    QVERIFY(weather(w)->FlatButton40->isEnabled());

    weather_.setResponder([](const QByteArray &) -> HttpDouble::Reply { return {200, {}, true}; });
    EventLoopGaps gaps;
    weather(w)->FlatButton40Click();
    QVERIFY(!weather(w)->FlatButton40->isEnabled());
    QVERIFY(shown.wait(5000));
    QVERIFY(weather(w)->FlatButton40->isEnabled());
    QCOMPARE(weather(w)->lbl_Now->text(), QStringLiteral("현재 : "));
    QVERIFY2(gaps.longest() < 700, qPrintable(QString::number(gaps.longest())));

    ControlRoutePanel *r = w->findChild<ControlRoutePanel *>();
    auto *routePage = dynamic_cast<RecordingMapView *>(r->WebBrowser3);
    routePage->pageInputs = {{QStringLiteral("kmh"), QStringLiteral("12345")},
                             {QStringLiteral("minute"), QStringLiteral("1830")}};
    ControlBoardTestAccess::clickedPlace(w) = QStringLiteral("역삼역");
    ControlBoardTestAccess::clickedLat(w) = QStringLiteral("37.5");
    ControlBoardTestAccess::clickedLon(w) = QStringLiteral("127.03");
    ControlBoardTestAccess::routeLat(w) = QStringLiteral("37.5");
    ControlBoardTestAccess::routeLon(w) = QStringLiteral("127.03");
    r->FlatButton23Click();
    QCOMPARE(r->lbl_Origin->text(), QStringLiteral("역삼역"));
    r->FlatButton25Click();
    QCOMPARE(routePage->loads(), 0);
    QCOMPARE(r->lbl_Distance->text(), QStringLiteral("0 Km"));
    QCOMPARE(r->lbl_Time->text(), QStringLiteral("0 분"));
    ControlBoardTestAccess::clickedPlace(w) = QStringLiteral("서초역");
    ControlBoardTestAccess::routeLat(w) = QStringLiteral("37.49");
    ControlBoardTestAccess::routeLon(w) = QStringLiteral("127.01");
    r->FlatButton24Click();
    QSignalSpy calculated(r, &ControlRoutePanel::routeCalculated);
    r->FlatButton25Click();
    QVERIFY(calculated.wait(3000));
    QVERIFY(routePage->scripts().contains(QStringLiteral("SetRouteInputs(127.03,37.5,37.49,127.01);")));
    QCOMPARE(r->lbl_Distance->text(), QStringLiteral("12.345 Km"));
    QCOMPARE(r->lbl_Time->text(), QStringLiteral("30 분"));
  }
};

DRAV2_TEST_MAIN(TstControlBoardLive)
#include "tst_control_board_live.moc"
