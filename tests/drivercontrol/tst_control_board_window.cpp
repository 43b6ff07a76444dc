// The driver control board as the dispatcher uses it, on the recording map view and against the
// driver-service double: the list, its markers and the first driver's orders; a
// driver picked on the map, in the grid and for a message; the page's inputs that must not act; a
// silent server; the "0 명" count; the sort tick and the refresh timers; the address search and the
// map toolbar. Runs on the demo session (번개퀵서비스 1001/100).
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/geo/web_geocoders.h"
#include "drivercontrol/control_board_window.h"
#include "drivercontrol/driver_message_frame.h"
#include "drivercontrol/driver_orders_frame.h"
#include "orderentry/logic/order_entry_env.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/clipped_text.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/http_double.h"
#include "support/line_server.h"
#include "support/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A driver's reply line of 19 fields.
QString driverLine(const QString &no, const QString &id, const QString &name, const QString &amount,
                   const QString &grade = QStringLiteral("00")) {
  const QStringList f = {no,
                         id,
                         name,
                         QStringLiteral("1"),
                         QStringLiteral("2"),
                         QStringLiteral("역삼동"),
                         QStringLiteral("010-1234-5678"),
                         amount,
                         QStringLiteral("30000"),
                         grade,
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
  return driverLine("1502", "C3", "박기사", "5000") + driverLine("1500", "A1", "오기사", "1000") +
         driverLine("1501", "B2", "김기사", "12000") + QStringLiteral("@DataEnd\r\n");
}

QByteArray hitsJson(const QList<std::tuple<QString, double, double>> &hits) {
  QStringList items;
  for (const auto &[title, lat, lng] : hits)
    items << QStringLiteral(R"({"title":"%1","lat":%2,"lng":%3})").arg(title).arg(lat, 0, 'f', 4).arg(lng, 0, 'f', 4);
  return QStringLiteral(R"({"channel":{"result":%1,"item":[%2]}})").arg(hits.size()).arg(items.join(',')).toUtf8();
}

int countOf(const QStringList &scripts, const QString &prefix) {
  int n = 0;
  for (const QString &s : scripts) n += s.startsWith(prefix) ? 1 : 0;
  return n;
}

}  // namespace

class TstControlBoardWindow : public QObject {
  Q_OBJECT

  QList<QUrl> opened_;
  LineServer drivers_;
  QWidget owner_;

  void pointServices() {
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = drivers_.port();
    Shell().DispatchIdx.fill(0);
  }
  // The board opened and its first list in.
  QPointer<Tfrm_DRAV2_S72> open() {
    QPointer<Tfrm_DRAV2_S72> w = new Tfrm_DRAV2_S72(&owner_);
    QSignalSpy refreshed(w.data(), &Tfrm_DRAV2_S72::listRefreshed);
    w->show();
    if (!refreshed.wait(5000)) return nullptr;
    return w;
  }
  static RecordingMapView *viewOf(Tfrm_DRAV2_S72 *w) { return Child<RecordingMapView>(w, "WebBrowser1"); }
  static ControlDriverModel *model(Tfrm_DRAV2_S72 *w) { return w->findChild<ControlDriverModel *>(); }
  static QTableView *grid(Tfrm_DRAV2_S72 *w) { return Child<QTableView>(w, "GridDrv"); }
  static Tframe_DrvOrderInfo *orders(Tfrm_DRAV2_S72 *w) { return w->findChild<Tframe_DrvOrderInfo *>(); }
  static Tframe_DrvSendMsg *message(Tfrm_DRAV2_S72 *w) { return w->findChild<Tframe_DrvSendMsg *>(); }
  static QLabel *label(Tfrm_DRAV2_S72 *w, const char *name) { return Child<QLabel>(w, name); }
  static QCheckBox *check(Tfrm_DRAV2_S72 *w, const char *name) { return Child<QCheckBox>(w, name); }
  static QRadioButton *radio(Tfrm_DRAV2_S72 *w, const char *name) { return Child<QRadioButton>(w, name); }
  static QTimer *timer1(Tfrm_DRAV2_S72 *w) { return Child<QTimer>(w, "Timer1"); }
  static int currentRow(Tfrm_DRAV2_S72 *w) { return grid(w)->currentIndex().row(); }
  static bool refresh(Tfrm_DRAV2_S72 *w) {
    QSignalSpy refreshed(w, &Tfrm_DRAV2_S72::listRefreshed);
    w->FlatButton2Click();
    return refreshed.wait(5000);
  }

 public slots:
  void openUrl(const QUrl &url) { opened_ << url; }

 private slots:
  void cleanupTestCase() {
    for (const char *scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  void initTestCase() {
    SetMapViewKind(MapViewKind::Recording);
    for (const char *scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, this, "openUrl");
  }
  void init() {
    App().reset();
    opened_.clear();
    drivers_.setMode(LineServer::Mode::Script);
    drivers_.setResponder([](const QString &line) -> LineServer::Reply {
      return {line.startsWith(QLatin1String("@5;")) ? threeDrivers() : QStringLiteral("@DataEnd\r\n")};
    });
    drivers_.clear();
  }
  void cleanup() {
    for (QWidget *w : owner_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  }

  // The list in 기사번호 order with its markers; the first driver's orders asked for and focused on
  // the map; a marker clicked on the page selects its driver; page input that is no whole number
  // or no exact user point does nothing; a double click fills the detail strip with the grade's
  // distance; "메세지보내기" opens the message panel for the focused driver.
  void listMapAndPicks() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(s.tdb().exec(
        QStringLiteral("UPDATE q_init_val SET f_drv_g1_km = 5 WHERE f_com_no = '1001' AND f_coms_no = '100'")));
    QVERIFY(s.tdb().exec(QStringLiteral(
        "INSERT INTO q_map_point (f_no, f_point_knd, f_point_title, f_url, f_lat, f_lon) VALUES"
        " (1, '02', '본사', 'https://a.example/1', 37.5, 127.0), (12, '02', '창고', 'file:///etc/passwd', 37.5, 127.0),"
        " (120, '02', '지점', 'https://c.example/', 37.5, 127.0)")));
    QVERIFY(s.tdb().exec(QStringLiteral(
        "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
        " f_drv_no, f_hp) VALUES (1, '1001', '100', '151', 'B2', '김기사', '03', '00', 1501, '01022223333')")));
    QVERIFY(s.tdb().exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                       " f_settle_YN, f_drv_level) VALUES (42, 1, '1001', '100', '151', 1501, '01', 100)")));
    pointServices();
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), App().AppCaption + QStringLiteral(" 기사관제"));
    QCOMPARE(model(w)->rowCount(), 3);
    QCOMPARE(model(w)->rows()[0][kCtlDrvId], QStringLiteral("A1"));
    QCOMPARE(model(w)->rows()[2][kCtlDrvId], QStringLiteral("C3"));
    QCOMPARE(model(w)->rows()[1][kCtlAmount], QStringLiteral("12,000"));
    QVERIFY(drivers_.received().value(0).startsWith(QStringLiteral("@5;01;;;00;;;;;;1001100;")));
    RecordingMapView *view = viewOf(w);
    QVERIFY(view);
    QCOMPARE(view->loads(), 1);
    QCOMPARE(countOf(view->scripts(), QStringLiteral("addPOI(")), 3);
    QVERIFY(view->scripts().contains(QStringLiteral("DrvFocus(1500,37.5,127.03);")));
    QCOMPARE(currentRow(w), 0);
    QCOMPARE(w->selectedDriverNo(), QStringLiteral("1500"));
    QCOMPARE(orders(w)->ShownDriverNo, 1500);

    // A driver marker clicked: within about a second his row, his orders, the input emptied.
    view->pageInputs = {{"DrvNo", "1502"}, {"LocalName", "역삼역"}};
    QTRY_COMPARE_WITH_TIMEOUT(currentRow(w), 2, 2500);
    QCOMPARE(orders(w)->ShownDriverNo, 1502);
    QCOMPARE(view->pageInputs.value("DrvNo"), QString());
    QCOMPARE(label(w, "StatusPanel1")->text(), QStringLiteral("역삼역"));
    QCOMPARE(label(w, "lbl_DrvName")->text(), QStringLiteral("C3 박기사"));

    // Page text that is no whole number, and user points without an exact number or a web page.
    QSignalSpy polled(w.data(), &Tfrm_DRAV2_S72::mapPolled);
    view->pageInputs = {{"DrvNo", "1 or 1"}};
    QVERIFY(polled.wait(2500));
    QCOMPARE(currentRow(w), 2);
    for (const char *id : {"12", "99", "1"}) {
      view->pageInputs = {{"Data", "9"}, {"POIID", id}};
      QVERIFY(polled.wait(2500));
    }
    QCOMPARE(opened_, QList<QUrl>{QUrl(QStringLiteral("https://a.example/1"))});
    QCOMPARE(orders(w)->ShownDriverNo, 1502);

    // A double click: the map focuses the driver, his detail strip shows the grade's distance.
    const QRect cell = grid(w)->visualRect(model(w)->index(1, kCtlDrvId));
    QTest::mouseDClick(grid(w)->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(w->selectedDriverNo(), QStringLiteral("1501"));
    QVERIFY(view->scripts().contains(QStringLiteral("DrvNumberSet(1501);")));
    QVERIFY(view->scripts().contains(QStringLiteral("DrvFocus(1501,45730800,13500000);")) ||
            view->scripts().contains(QStringLiteral("DrvFocus(1501,45730799,13500000);")));
    QCOMPARE(label(w, "lbl_DrvName")->text(), QStringLiteral("B2 김기사"));
    QVERIFY2(label(w, "lbl_Score")->text().endsWith(QStringLiteral("5Km")), qPrintable(label(w, "lbl_Score")->text()));
    QVERIFY(w->boardIdle());

    // "메세지보내기" for the focused driver.
    Child<QAction>(w, "MenuItem1")->trigger();
    QVERIFY(message(w)->isVisible());
    QCOMPARE(message(w)->chosenDriverNo(), 1501);
    // Any click in the grid hides it again.
    QTest::mouseClick(grid(w)->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!message(w)->isVisible());
  }

  // A server that accepts and never answers: the grid stays empty, the window answers meanwhile, no
  // message is shown and the next request goes to the other host.
  void silentServer() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    drivers_.setMode(LineServer::Mode::Silent);
    EventLoopGaps gaps;
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    QVERIFY2(gaps.longest() < 1500, qPrintable(QString::number(gaps.longest())));
    QCOMPARE(model(w)->rowCount(), 0);
    QVERIFY(s.prompts().shown.isEmpty());
    QCOMPARE(Shell().DispatchIdx[size_t(HostIndexSlot(DispatchPort::Drivers))], 1);
    QVERIFY(viewOf(w)->scripts().filter(QStringLiteral("addPOI(")).isEmpty());
    // Closed while a request is out: the window goes at once, its request with it.
    w->FlatButton2Click();
    QVERIFY(w->busy());
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // At its opening size and on a 1280x800 screen the list shows a 10-character ID, the name and the
  // place whole with "현재위치" in view; on the screen filled every edit and grid holds its data whole,
  // the address edit a whole address among the map's tools.
  void theBoardFitsTheScreen() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    drivers_.setResponder([](const QString &) -> LineServer::Reply {
      return {driverLine("1503", "bgdriver01", "한국퀵기사", "125000") + QStringLiteral("@DataEnd\r\n")};
    });
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    QCOMPARE(model(w)->rowCount(), 1);
    Child<QLineEdit>(w, "Edit2")->setText(QStringLiteral("서울 강남구 역삼동 737-12"));
    for (const QSize size : {QSize(1024, 600), QSize(1280, 770)}) {
      w->resize(size);
      QCoreApplication::processEvents();
      QStringList clipped = ClippedData(grid(w));
      if (size.width() == 1280) clipped += ClippedData(w);
      QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1: ").arg(size.width()) + clipped.join("; ")));
      QVERIFY(grid(w)->columnViewportPosition(kCtlPlace) + grid(w)->columnWidth(kCtlPlace) <=
              grid(w)->viewport()->width());
    }
  }

  // A system-company user with "--전체--": every company's key in the request, "0 명" for no rows.
  void countForTheSystemCompany() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    drivers_.answerAll(QStringLiteral("@DataEnd\r\n"));
    if (App().ComInfoList.size() < 2) QSKIP("the demo company has no members");
    App().ComInfoList[0].ComRole = 0;
    App().CurComIndex = 1;
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    QCOMPARE(Child<QComboBox>(w, "cb_Company")->currentIndex(), 1);
    QCOMPARE(label(w, "StatusPanel0")->text(), QStringLiteral("0 명"));
    QVERIFY(drivers_.received().value(0).contains(QLatin1Char(';') + App().AllComKeys.join(QLatin1Char(',')) +
                                                  QLatin1Char(';')));
  }

  // Showing the sort panel under "금액" flips "내림차순"; ticked lists 1,000 before 5,000. "자동 조회"
  // refreshes after 7 s, then every 30 s; a filter change restarts a running timer with 500 ms;
  // unticked only "조회" refreshes.
  void sortAndTimers() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    QVERIFY(!timer1(w)->isActive());
    QVERIFY(check(w, "chk_Ascending")->isChecked() && !check(w, "chk_Ascending")->isEnabled());
    radio(w, "rb_Sort3")->click();  // "금액"
    w->ToggleSortPanel();
    QVERIFY(Child<QFrame>(w, "pan_Sort")->isVisible());
    QVERIFY(check(w, "chk_Ascending")->isEnabled() && !check(w, "chk_Ascending")->isChecked());
    w->ToggleSortPanel();
    QVERIFY(refresh(w));
    QCOMPARE(model(w)->rows()[0][kCtlAmount], QStringLiteral("12,000"));
    w->ToggleSortPanel();
    QVERIFY(check(w, "chk_Ascending")->isChecked());
    QVERIFY(refresh(w));
    QCOMPARE(model(w)->rows()[0][kCtlAmount], QStringLiteral("1,000"));
    QCOMPARE(model(w)->rows()[1][kCtlAmount], QStringLiteral("5,000"));

    check(w, "chk_Auto")->setChecked(true);
    QVERIFY(timer1(w)->isActive());
    QCOMPARE(timer1(w)->interval(), 7000);
    radio(w, "rb_Car")->click();
    QCOMPARE(timer1(w)->interval(), 500);
    QVERIFY(refresh(w));
    QVERIFY(drivers_.received().last().startsWith(QStringLiteral("@5;01;;02;")));
    QVERIFY(timer1(w)->isActive());
    QCOMPARE(timer1(w)->interval(), 30000);
    check(w, "chk_Auto")->setChecked(false);
    QVERIFY(!timer1(w)->isActive());
    radio(w, "rb_Moto")->click();
    QVERIFY(!timer1(w)->isActive());
    QVERIFY(refresh(w));
    QVERIFY(!timer1(w)->isActive());
  }

  // The address search: one hit puts it on the map without a list; three list their titles with
  // the first on the map, a pick shows another; "건물입체" counts 2, 3, 1.
  void addressSearchAndToolbar() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    HttpDouble geo;
    WebGeocoderSettings g;
    g.localSearchUrl = geo.baseUrl();
    g.addr2CoordKeys = {QStringLiteral("test-key"), {}, {}, {}};
    InstallWebGeocoders(g);
    QPointer<Tfrm_DRAV2_S72> w = open();
    QVERIFY(w);
    RecordingMapView *view = viewOf(w);

    geo.answerAll(hitsJson({{"서울 강남구 역삼동 737", 37.5, 127.0}}));
    view->clearScripts();
    Child<QLineEdit>(w, "Edit2")->setText(QStringLiteral(" 역삼동 737 "));
    QTest::keyClick(Child<QLineEdit>(w, "Edit2"), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(
        view->scripts().contains(QStringLiteral(R"(addPOI4(37.500000,127.000000,"서울 강남구 역삼동 737");)")), 5000);
    QVERIFY(!Child<QFrame>(w, "pan_Result")->isVisible());

    geo.answerAll(hitsJson({{"가", 37.1, 127.1}, {"나", 37.2, 127.2}, {"다", 37.3, 127.3}}));
    view->clearScripts();
    w->SearchAddress(QStringLiteral("역삼"));
    QTRY_VERIFY_WITH_TIMEOUT(Child<QFrame>(w, "pan_Result")->isVisible(), 5000);
    QCOMPARE(Child<QListWidget>(w, "ListBox1")->count(), 3);
    QCOMPARE(Child<QListWidget>(w, "ListBox1")->item(2)->text(), QStringLiteral("다"));
    QVERIFY(view->scripts().contains(QStringLiteral("MoveMap(37.100000,127.100000);")));
    view->clearScripts();
    w->ListBox1Click(1);
    QCOMPARE(view->scripts(),
             (QStringList{QStringLiteral("RemovePOIs2(9);"), QStringLiteral("MoveMap(37.200000,127.200000);"),
                          QStringLiteral(R"(addPOI4(37.200000,127.200000,"나");)")}));

    view->clearScripts();
    for (int i = 0; i < 3; ++i) Child<QPushButton>(w, "FlatButton12")->click();
    QCOMPARE(view->scripts(),
             (QStringList{QStringLiteral("SetBuildingState(2);"), QStringLiteral("SetBuildingState(3);"),
                          QStringLiteral("SetBuildingState(1);")}));
    InstallWebGeocoders(WebGeocoderSettings{});
  }
};

DRAV2_TEST_MAIN(TstControlBoardWindow)
#include "tst_control_board_window.moc"
