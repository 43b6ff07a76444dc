// The driver map window opened through ShowDriverMap, on the recording map view and against the
// driver-service double: an own driver's position request and marker, a reply that is no position,
// a silent server, a second driver while the window is open, an update asked for during another,
// and the platform's picker of an order. Runs on the demo session (번개퀵서비스 1001/100).
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/lookups/driver_lookups.h"
#include "core/openers/driver_control.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/driver_map_window.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/line_server.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include "support/test_main.h"
#include "support/window_parts.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

int countOf(const QStringList &scripts, const QString &prefix) {
  int n = 0;
  for (const QString &s : scripts) n += s.startsWith(prefix) ? 1 : 0;
  return n;
}

}  // namespace

class TstDriverMapWindow : public QObject {
  Q_OBJECT

  LineServer drivers_;
  QWidget owner_;
  QString positionReply_;

  void pointServices() {
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = drivers_.port();
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = drivers_.port();
    Shell().DispatchIdx.fill(0);
  }
  // Two drivers of 1001/100 with their position keys 42 and 43.
  static bool addDrivers(DemoSession &s) {
    return s.tdb().exec(QStringLiteral(
               "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd,"
               " f_stat_cd, f_drv_no, f_hp) VALUES"
               " (1, '1001', '100', '151', 'B2', '김기사', '03', '00', 1501, '01022223333'),"
               " (1, '1001', '100', '152', 'C3', '박기사', '03', '00', 1502, '01033334444')")) &&
           s.tdb().exec(QStringLiteral(
               "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_settle_YN,"
               " f_drv_level, f_car_cd, f_car_code) VALUES (42, 1, '1001', '100', '151', 1501, '01', 105, '02', '01'),"
               " (43, 1, '1001', '100', '152', 1502, '01', 100, '00', '00')"));
  }
  static Tfrm_DRAV2_DrvMap *mapWindow() { return qobject_cast<Tfrm_DRAV2_DrvMap *>(LastOpenedWindow(kDriverMapClass)); }
  static RecordingMapView *viewOf(Tfrm_DRAV2_DrvMap *w) { return Child<RecordingMapView>(w, "WebBrowser1"); }
  // ShowDriverMap and the display finished.
  Tfrm_DRAV2_DrvMap *show(int drvNo, const QString &order = QString(), int waitMs = 5000) {
    Tfrm_DRAV2_DrvMap *open = mapWindow();
    std::unique_ptr<QSignalSpy> spy;
    if (open) spy = std::make_unique<QSignalSpy>(open, &Tfrm_DRAV2_DrvMap::positionShown);
    ShowDriverMap(&owner_, drvNo, false, order);
    Tfrm_DRAV2_DrvMap *w = mapWindow();
    if (!w) return nullptr;
    if (!spy) spy = std::make_unique<QSignalSpy>(w, &Tfrm_DRAV2_DrvMap::positionShown);
    if (w->positionBusy() && !spy->wait(waitMs)) return nullptr;
    return w;
  }

 private slots:
  void initTestCase() {
    SetMapViewKind(MapViewKind::Recording);
    RegisterDriverMap();
  }
  void init() {
    App().reset();
    positionReply_ = QStringLiteral("7;t127.0276;t37.4979;t역삼동;t;t;t\r\n");
    drivers_.setMode(LineServer::Mode::Script);
    drivers_.setResponder([this](const QString &line) -> LineServer::Reply {
      return {line.startsWith(QLatin1String("@1;4")) ? positionReply_ : QStringLiteral("@NODATA\r\n")};
    });
    drivers_.clear();
  }
  void cleanup() {
    for (QWidget *w : owner_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  }

  // The own driver: "@1;42;" asked for, his marker with his vehicle's icon and the map moved to him;
  // a reply that is no position draws him at the default point; a second ShowDriverMap while the
  // window is open shows the new driver in the same window and lists both; showing the first again
  // moves him to the end of the list.
  void ownDriver() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(addDrivers(s));
    pointServices();
    Tfrm_DRAV2_DrvMap *w = show(1501);
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(800, 640));
    QVERIFY(drivers_.received().contains(QStringLiteral("@1;42;")));
    RecordingMapView *view = viewOf(w);
    QVERIFY(view->scripts().contains(
        QStringLiteral("addPOI(37.4979,127.0276,\"B2 김기사\",\"truck_labo.png\",\"1501 B2\",1501);")));
    QVERIFY(view->scripts().contains(QStringLiteral("MoveMap(37.4979,127.0276);")));
    QCOMPARE(w->windowTitle(), QStringLiteral("B2 / 김기사"));
    QCOMPARE(Child<QLabel>(w, "lbl_Score")->text(), QStringLiteral("5"));
    QVERIFY(!Child<QCheckBox>(w, "cbInsung_Drv_Live")->isVisibleTo(w));

    positionReply_ = QStringLiteral("abc\r\n");
    view->clearScripts();
    QCOMPARE(show(1502), w);
    QVERIFY(drivers_.received().contains(QStringLiteral("@1;43;")));
    QVERIFY(view->scripts().contains(QStringLiteral("MoveMap(37.6587978,126.9782936);")));
    QCOMPARE(w->currentDriverNo(), 1502);
    QCOMPARE(Child<QListWidget>(w, "ListBox1")->count(), 2);
    QCOMPARE(WindowInstances(kDriverMapClass).size(), 1);

    QCOMPARE(show(1501), w);
    QCOMPARE(App().DrvMapDrivers.size(), 2);
    QCOMPARE(App().DrvMapDrivers.last().DrvNo, 1501);
    QCOMPARE(Child<QListWidget>(w, "ListBox1")->item(1)->text(), QStringLiteral("B2/김기사"));
    QCOMPARE(Child<QListWidget>(w, "ListBox1")->currentRow(), 1);

    // A click on the list shows that entry without moving it.
    QSignalSpy shown(w, &Tfrm_DRAV2_DrvMap::positionShown);
    w->ListBox1Click(0);
    QVERIFY(shown.wait(5000));
    QCOMPARE(w->currentDriverNo(), 1502);
    QCOMPARE(App().DrvMapDrivers.first().DrvNo, 1502);
  }

  // An update asked for while one waits for the server runs after it, not in between.
  void updateDuringAnother() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(addDrivers(s));
    pointServices();
    Tfrm_DRAV2_DrvMap *w = show(1501);
    QVERIFY(w);
    QSignalSpy shown(w, &Tfrm_DRAV2_DrvMap::positionShown);
    w->ShowDriverPosition(1502, -1, true, QString());
    QVERIFY(w->positionBusy());
    w->ShowDriverPosition(1501, -1, true, QString());
    QCOMPARE(w->currentDriverNo(), 1502);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 5000);
    QCOMPARE(w->currentDriverNo(), 1501);
    QVERIFY(!w->positionBusy());
  }

  // A server that takes the line and never answers: the desktop goes on meanwhile, no marker, no
  // box, and the driver service moves to its other host.
  void silentServer() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(addDrivers(s));
    pointServices();
    drivers_.setMode(LineServer::Mode::Silent);
    EventLoopGaps gaps;
    Tfrm_DRAV2_DrvMap *w = show(1501, QString(), 8000);
    QVERIFY(w);
    QVERIFY2(gaps.longest() < 1500, qPrintable(QString::number(gaps.longest())));
    QVERIFY(viewOf(w)->scripts().filter(QStringLiteral("addPOI(")).isEmpty());
    QVERIFY(s.prompts().shown.isEmpty());
    QCOMPARE(Shell().DispatchIdx[size_t(HostIndexSlot(DispatchPort::Drivers))], 1);
    QVERIFY(w->isEnabled());
  }

  // An order on the partner platform: its picker is shown as an outside driver, before the partner
  // network's driver, without asking the driver service; "추적" of outside drivers is ticked.
  void platformPicker() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(addDrivers(s));
    pointServices();
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_drv_telnum, f_drv_no) VALUES"
                                    " (700001, '010-9999-88887', 1501)")));
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_datapass (f_no, s_time, drv_num, drv_name, drv_lat, drv_lon)"
                                    " VALUES (700001, '2026-12-14 09:00:00', 'I1', '인성', 37.1, 127.1)")));
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_picker_id, f_picker_name,"
                                    " f_picker_tel, f_picker_lat, f_picker_lon, f_process) VALUES"
                                    " (700001, 'K-1', 'PK1', '픽\"커', '013', 37.4, 127.4, 1)")));
    Tfrm_DRAV2_DrvMap *w = show(1501, QStringLiteral("700001"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("외부기사 PK1 / 픽\"커"));
    QVERIFY(w->partnerShown());
    QCOMPARE(w->platformOrderId(), QStringLiteral("K-1"));
    QVERIFY(viewOf(w)->scripts().contains(
        QStringLiteral("addPOI(37.400000,127.400000,\"외부/픽\\\"커\",\"moto.png\",\"1501 B2\",1501);")));
    QVERIFY(!drivers_.received().contains(QStringLiteral("@1;42;")));
    QVERIFY(Child<QCheckBox>(w, "cbInsung_Drv_Live")->isChecked());
    QVERIFY(Child<QTimer>(w, "TmKmcPicker")->isActive());
    QVERIFY(Child<QTimer>(w, "Timer1")->isActive());
    QVERIFY(!Child<QWidget>(w, "pan_Right")->isVisibleTo(w));
    w->close();
  }
};

DRAV2_TEST_MAIN(TstDriverMapWindow)
#include "tst_driver_map_window.moc"
