// The direct and SMS dispatch panel as the dispatcher uses it, with the logged-in demo session, the
// driver-service double and the recording map view: the nearby search (rows, a silent server), an
// order without a start point, the name search's refusal, a direct wait by double click and a
// refused one, an SMS dispatch through the fake sender, the map's calls and the poll of its input.
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/services/services.h"
#include "core/settings.h"
#include "core/system/run_time_libraries.h"
#include "drivercontrol/direct_dispatch_frame.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/fake_library.h"
#include "support/fake_main_board.h"
#include "support/line_server.h"
#include "support/window_parts.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The board as the panel reaches it.
struct RecordingBoard : OrderBoardSink {
  QStringList saved;
  void OrderSaved(const QString &orderNo, const QString &status, int, bool) override {
    saved << orderNo + "/" + status;
  }
};

// A driver line of the "@9;" reply at a position.
QString NearbyLine(const QString &drvNo, const QString &lon, const QString &lat) {
  const QStringList f = {"K" + drvNo,
                         "기사" + drvNo,
                         "",
                         "",
                         "1",
                         "2",
                         "010-5555-" + drvNo,
                         "3",
                         "10000",
                         "번개퀵서비스-본사",
                         "1",
                         "1001",
                         "100",
                         drvNo,
                         "00",
                         "01",
                         "",
                         lon,
                         lat,
                         ""};
  return f.join(QStringLiteral(";t")) + QStringLiteral(";t\r\n");
}

// Two inside the radius of 2 km around 127.0/37.5, one at 0 coordinates, one 3 km away.
QString FourDrivers() {
  return NearbyLine("1701", "127.0100", "37.5050") + NearbyLine("1702", "0", "0") +
         NearbyLine("1703", "127.0010", "37.5010") + NearbyLine("1704", "127.0000", "37.5270") +
         QStringLiteral("@DataEnd\r\n");
}

// 한기사 of 번개퀵서비스 (mobile and PDA), 한무폰 without mobile, and a waiting order of 15,000 won.
bool Seed(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_now_cd, f_hp, f_drv_no) VALUES (1, '1001', '100', '150', 'D1500', '한기사', '03', '00', '00',"
             " '010-7000-1500', 1500), (1, '1001', '100', '151', 'D1510', '한무폰', '03', '00', '00', '', 1510)")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_car_cd, f_pda,"
             " f_drv_account, f_drv_level) VALUES (41, 1, '1001', '100', '150', 1500, '01', '011-700-1500', 50000, "
             "100),"
             " (42, 1, '1001', '100', '151', 1510, '02', '', 50000, 100)")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_sgroup_no, f_status,"
             " f_wait_cd, f_wait_text, f_DRV_add_amt, f_car, f_order_type, f_reserve, f_last_time, f_in_date,"
             " f_in_time, f_list_order, f_k_cd) VALUES (900201, 1, '1001', '100', '번개퀵서비스', 0, '05', '',"
             " '미배차', 15000, '01', '00', '00', '09:00:00', '2026-12-14', '09:00', '0', '00')"));
}

DirectDispatchOrder Order(int startLon = 1270000, int startLat = 375000) {
  DirectDispatchOrder o;
  o.orderNo = 900201;
  o.boardRow = 3;
  o.companyTel = QStringLiteral("02-555-1001");
  o.startArea = QStringLiteral("역삼동");
  o.arrivalArea = QStringLiteral("서초동");
  o.startLon = startLon;
  o.startLat = startLat;
  return o;
}

QString LastPrompt(DemoSession &s) { return s.prompts().shown.isEmpty() ? QString() : s.prompts().shown.last().text; }

QString OrderState(DemoSession &s) {
  return s.tdb()
      .scalar(QStringLiteral("SELECT CONCAT(f_status, '/', f_wait_cd, '/', f_wait_text, '/', COALESCE(f_per_no, 0))"
                             " FROM q_process_h WHERE f_no = 900201"))
      .toString();
}

}  // namespace

class TstDirectDispatchFrame : public QObject {
  Q_OBJECT

  LineServer drivers_;
  RecordingBoard board_;
  QWidget host_;

  void pointServices() {
    const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.DispatchHosts = {here, here};
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Drivers)] = drivers_.port();
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = drivers_.port();
    Shell().DispatchIdx.fill(0);
  }
  Tframe_PerDrvSearch *open(const DirectDispatchOrder &order = Order()) {
    auto *frame = new Tframe_PerDrvSearch(&host_);
    host_.resize(900, 560);
    host_.show();
    frame->ResetPanel(true);
    frame->setOrder(order);
    frame->show();
    return frame;
  }
  static bool nearby(Tframe_PerDrvSearch *frame) {
    QSignalSpy shown(frame, &Tframe_PerDrvSearch::nearbyShown);
    frame->FlatButton_ArSearchClick();
    return shown.wait(8000);
  }
  static QStringList ids(Tframe_PerDrvSearch *frame) {
    QStringList out;
    for (const QStringList &r : frame->findChild<DirectDriverModel *>()->rows()) out << r[kDdUserId];
    return out;
  }

 private slots:
  void initTestCase() {
    SetMapViewKind(MapViewKind::Recording);
    // A silent driver service is given up after 1.5 s.
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("drav2.conf")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[DirectDispatch]\nNearbyReplyTimeoutMs=1500\n");
    ini.close();
    LoadDirectDispatchSettings(Settings(ini.fileName()));
  }
  void init() {
    App().reset();
    board_.saved.clear();
    Services().orderBoard = &board_;
    drivers_.setMode(LineServer::Mode::Script);
    drivers_.setResponder([](const QString &line) -> LineServer::Reply {
      if (line.startsWith(QLatin1String("@9;"))) return {FourDrivers()};
      return {QStringLiteral("@S;0;0;0;0;0;0;0;0\r\n@NODATA\r\n")};
    });
    drivers_.clear();
  }
  void cleanup() {
    Services().orderBoard = nullptr;
    Services().board = nullptr;
    for (QWidget *w : host_.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  }

  // Two rows nearest first from the request of "자사" with only "오토" on; on the map one addPOI
  // per driver, the start, the move and the 2 km circle; a marker clicked on the page focuses its
  // row; a silent server leaves the panel usable and the next request on the other host.
  void nearbyAndMap() {
    DemoSession s;
    QVERIFY(s.ready());
    pointServices();
    Tframe_PerDrvSearch *frame = open();
    for (int i = 1; i < 4; ++i) Child<QPushButton>(frame, qPrintable(QStringLiteral("pan_Car%1").arg(i + 1)))->click();
    QVERIFY(nearby(frame));
    QCOMPARE(drivers_.received().value(0), QStringLiteral("@9;0;1001100;;00,01;"));
    QCOMPARE(ids(frame), (QStringList{"K1703", "K1701"}));
    QVERIFY(!Child<QTableView>(frame, "cxGrid_DrvList")->isColumnHidden(kDdDistance));
    QVERIFY(Child<QTableView>(frame, "cxGrid_DrvList")->isColumnHidden(kDdPda));

    Child<QPushButton>(frame, "btn_MapView")->click();
    auto *view = Child<RecordingMapView>(frame, "WebBrowser1");
    QVERIFY(view);
    const QStringList &scripts = view->scripts();
    QCOMPARE(scripts.filter(QRegularExpression("^addPOI\\(")).size(), 2);
    QCOMPARE(scripts.filter(QRegularExpression("^addPOI2\\(.*,2\\);$")).size(), 1);
    QCOMPARE(scripts.filter(QRegularExpression("^addPOI2\\(.*,3\\);$")).size(), 0);
    QVERIFY(scripts.contains(QStringLiteral("MoveMap(37.500000,127.000000);")));
    QVERIFY(scripts.contains(QStringLiteral("DrawCircle(37.5000,127.0000,2000);")));
    QVERIFY(!Child<QPushButton>(frame, "btn_Sms")->isEnabled());

    QSignalSpy polled(frame, &Tframe_PerDrvSearch::mapPolled);
    view->pageInputs[QStringLiteral("DrvNo")] = QStringLiteral("1701");
    QVERIFY(polled.wait(3000));
    QCOMPARE(frame->findChild<DirectDriverModel *>()->focusedRow(), 1);
    QVERIFY(view->pageInputs.value(QStringLiteral("DrvNo")).isEmpty());

    drivers_.setMode(LineServer::Mode::Silent);
    QVERIFY(nearby(frame));
    QCOMPARE(frame->findChild<DirectDriverModel *>()->rowCount(), 0);
    QVERIFY(Child<QFrame>(frame, "pan_Map")->isHidden());
    QCOMPARE(Shell().DispatchIdx[size_t(HostIndexSlot(DispatchPort::Drivers))], 1);
    QVERIFY(Child<QPushButton>(frame, "FlatButton_ArSearch")->isEnabled());
  }

  // An order without a start point: no radius and no nearby search; "타사" without a text is
  // refused.
  void noStartAndRefusal() {
    DemoSession s;
    QVERIFY(s.ready());
    Tframe_PerDrvSearch *frame = open(Order(0, 0));
    QVERIFY(!Child<QComboBox>(frame, "FlatComboBox_Km")->isEnabled());
    QVERIFY(!Child<QPushButton>(frame, "FlatButton_ArSearch")->isEnabled());
    Child<QPushButton>(frame, "pan_Other")->click();
    Child<QPushButton>(frame, "FlatButton_Search")->click();
    QCOMPARE(LastPrompt(s), QStringLiteral("검색할 기사 번호 또는 성명을 입력하십시오"));
  }

  // Escape in the driver edit closes the panel and gives the main window's board its grid back; a
  // panel in a window that is not the main window leaves the board alone.
  void closingGivesTheBoardBack() {
    DemoSession s;
    QVERIFY(s.ready());
    FakeMainBoard board(&host_);
    Services().board = &board;
    Tframe_PerDrvSearch *frame = open();
    QTest::keyClick(Child<QLineEdit>(frame, "FlatEdit_drv"), Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QCOMPARE(board.gridEnabled, QList<bool>{true});

    QWidget other;
    FakeMainBoard elsewhere(&other);
    Services().board = &elsewhere;
    frame = open();
    QTest::keyClick(Child<QLineEdit>(frame, "FlatEdit_drv"), Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QVERIFY(elsewhere.gridEnabled.isEmpty());
  }

  // "/한" finds the driver; a shortfall of the member company shows DirectDispatch's text and keeps
  // the panel; then a double click makes the direct wait and the board reads the row again.
  void directDispatch() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s.tdb()));
    pointServices();
    Tframe_PerDrvSearch *frame = open();
    Child<QLineEdit>(frame, "FlatEdit_drv")->setText(QStringLiteral("/한"));
    QSignalSpy orders(frame, &Tframe_PerDrvSearch::driverOrdersShown);
    Child<QPushButton>(frame, "FlatButton_Search")->click();
    QCOMPARE(ids(frame), (QStringList{"D1500", "D1510"}));
    QCOMPARE(Child<QLabel>(frame, "pan_drv_cnt")->text(), QStringLiteral("2"));
    QVERIFY(Child<QFrame>(frame, "pan_Order_List")->isVisible());
    QVERIFY(orders.wait(5000));

    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_company SET f_com_amount = 1000 WHERE f_com_no = '1001'")));
    frame->RowActivated(0);
    QVERIFY(LastPrompt(s).startsWith(QStringLiteral("회원사 충전금 부족으로 배차(대기)할 수 없습니다.")));
    QVERIFY(frame->isVisible());
    QCOMPARE(OrderState(s), QStringLiteral("05//미배차/0"));

    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_company SET f_com_amount = 6000000 WHERE f_com_no = '1001'")));
    frame->RowActivated(0);
    QCOMPARE(OrderState(s), QStringLiteral("00/00/직권대기/1500"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900201")).toInt(),
             1);
    QVERIFY(!frame->isVisible());
    QCOMPARE(board_.saved, (QStringList{"900201/00"}));
  }

  // SMS mode: a driver without mobile; the memo's counters; the fake sender gets the text for the
  // mobile number and the row is "01"/"04" "배차SMS"; without SMS balance nothing goes.
  void smsDispatch() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(Seed(s.tdb()));
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_company SET f_com_amount = 6000000 WHERE f_com_no = '1001'")));
    pointServices();
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    Tframe_PerDrvSearch *frame = open();
    Child<QPushButton>(frame, "btn_Sms")->click();
    QVERIFY(Child<QFrame>(frame, "pan_SMS")->isVisible());
    Child<QLineEdit>(frame, "FlatEdit_drv")->setText(QStringLiteral("/한"));
    Child<QPushButton>(frame, "FlatButton_Search")->click();
    frame->RowClicked(1);
    QCOMPARE(Child<QPushButton>(frame, "btn_Hp")->text(), QStringLiteral("HP: --          "));
    QVERIFY(!Child<QPushButton>(frame, "btn_Hp")->isEnabled());
    QVERIFY(!Child<QPushButton>(frame, "btn_SmsSend")->isEnabled());
    Child<QPlainTextEdit>(frame, "Memo_Sms")->setPlainText(QString(81, QLatin1Char('a')));
    QCOMPARE(Child<QLabel>(frame, "lbl_Pages")->text(), QStringLiteral("2 Page"));
    Child<QPlainTextEdit>(frame, "Memo_Sms")->setPlainText(QString(80, QLatin1Char('a')));
    QCOMPARE(Child<QLabel>(frame, "lbl_Pages")->text(), QStringLiteral("1 Page"));

    frame->RowClicked(0);
    QVERIFY(Child<QPushButton>(frame, "btn_SmsSend")->isEnabled());
    Child<QPlainTextEdit>(frame, "Memo_Sms")->setPlainText(QStringLiteral("역삼->서초 15,000원"));
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_company SET f_sms_cnt = 0 WHERE f_com_no = '1001'")));
    Child<QPushButton>(frame, "btn_SmsSend")->click();
    QCOMPARE(LastPrompt(s), QStringLiteral("사용가능한 SMS가 없습니다\r\rSMS구입/충전 후 사용하십시요."));
    QVERIFY(sender.log().isEmpty());

    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_company SET f_sms_cnt = 10 WHERE f_com_no = '1001'")));
    Child<QPushButton>(frame, "btn_SmsSend")->click();
    QCOMPARE(sender.log().size(), 1);
    QVERIFY(sender.log()[0].contains(QStringLiteral("01070001500")));
    QVERIFY(sender.log()[0].contains(QStringLiteral("역삼->서초 15,000원")));
    QCOMPARE(OrderState(s), QStringLiteral("01/04/배차SMS/1500"));
    QVERIFY(!frame->isVisible());
    QCOMPARE(board_.saved, (QStringList{"900201/01"}));
  }
};

DRAV2_TEST_MAIN(TstDirectDispatchFrame)
#include "tst_direct_dispatch_frame.moc"
