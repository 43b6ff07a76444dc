// The driver frames in a host, with the logged-in demo session: the orders frame asking the
// dispatch stand-in (rows and the main window's totals; a silent server), its menu and a state
// change with a change made meanwhile from another connection, the signatures' message; the
// evaluation frame's second registration and its database error; the search frame's pick into the
// targets a host assigned.
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/encoder.h"
#include "core/db/profiles.h"
#include "drivercontrol/driver_orders_frame.h"
#include "drivercontrol/driver_point_frame.h"
#include "drivercontrol/driver_search_frame.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/line_server.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr int kDriver = 1500;

void PointOrderServiceAt(quint16 port) {
  const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
  Shell().DispatchHostsCfg.DispatchHosts = {here, here};
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::DriverOrders)] = port;
}

bool SeedOrders(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_drv_no) VALUES (1, '1001', '100', '150', 'D1500', '오기사', '03', '00', 1500)")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                                 " f_settle_YN, f_drv_level) VALUES (41, 1, '1001', '100', '150', 1500, '01', 100)")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_sgroup_no, f_status,"
             " f_wait_cd, f_wait_text, f_drv_no, f_per_no, f_DRV_add_amt, f_car, f_car_code, f_order_type, f_reserve,"
             " f_last_time, f_calc_YN1, f_in_date, f_in_time, f_list_order, f_k_cd, f_drvno_eval) VALUES"
             " (900011, 1, '1001', '100', '번개퀵서비스', 0, '00', '00', '직권대기', NULL, 1500, 15000, '01', '',"
             "  '00', '00', '09:10:00', '00', '2026-12-14', '09:00', '1', '00', 0),"
             " (900012, 1, '1001', '100', '번개퀵서비스', 0, '03', '', '완료', 1500, NULL, 12000, '01', '',"
             "  '00', '00', '09:05:00', '00', '2026-12-14', '08:40', '4', '00', 0)"));
}

}  // namespace

class TstDriverFrames : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }

  // The server's answer in the grid and, with Flag 0, in the host's totals; Flag 1 leaves them; a
  // server that stays silent leaves the grid empty, the window usable and moves the service.
  void serverOrders() {
    DemoSession s;
    QVERIFY(s.ready());
    LineServer server;
    PointOrderServiceAt(server.port());
    QWidget host;
    host.resize(900, 400);
    auto *totals = new DriverExtInfoPanel(&host);
    auto *frame = new Tframe_DrvOrderInfo(&host);
    frame->totals = totals;
    frame->resize(880, 300);
    host.show();
    const QString row = QStringLiteral(
        "700001;t01;t;t09:00;t09:10;t;t;t강남;t서초;t30000;t번개;t1001100;t01;t00;t;t09:10;t;t;t;t;tA;tB;t;n");
    server.answerAll(QStringLiteral("@S;3;30000;1;5000;2;20000;2;15000\r\n") + row + row + QStringLiteral("\r\n"));
    QSignalSpy shown(frame, &Tframe_DrvOrderInfo::serverOrdersShown);
    frame->LoadDriverOrders(false, QStringLiteral("1234"), 0, 0, 0);
    QVERIFY(shown.wait(5000));
    QCOMPARE(frame->model->rowCount(), 2);
    QCOMPARE(frame->model->rows()[0][kDoElapsed], QStringLiteral("20분"));  // dispatched at 09:10, now 09:30
    QCOMPARE(frame->model->rows()[0][kDoExtra2], QStringLiteral("B"));
    QCOMPARE(totals->lbl_cnt[0]->text(), QStringLiteral("3 건"));
    QCOMPARE(totals->lbl_amt[0]->text(), QStringLiteral("30,000"));
    QCOMPARE(totals->lbl_cnt_tot->text(), QStringLiteral("4 건"));
    QCOMPARE(totals->lbl_amt_tot->text(), QStringLiteral("35,000"));

    totals->lbl_cnt_tot->setText(QStringLiteral("-"));
    frame->LoadDriverOrders(false, QStringLiteral("1234"), 1, 0, 0);
    QVERIFY(shown.wait(5000));
    QCOMPARE(totals->lbl_cnt_tot->text(), QStringLiteral("-"));

    server.setMode(LineServer::Mode::Silent);
    const int index = Shell().DispatchIdx[int(DispatchPort::DriverOrders) - int(DispatchPort::Drivers)];
    QTimer tick;
    int ticks = 0;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(50);
    frame->LoadDriverOrders(false, QStringLiteral("1234"), 0, 0, 0);
    QVERIFY(shown.wait(10000));
    QVERIFY(ticks > 10);  // the main thread went on meanwhile
    QCOMPARE(frame->model->rowCount(), 0);
    QCOMPARE(Shell().DispatchIdx[int(DispatchPort::DriverOrders) - int(DispatchPort::Drivers)], 1 - index);
  }

  // The menu on the driver's direct wait, "배차완료", the row re-read; a change from another
  // connection meanwhile; a completed order without signatures.
  void menuAndStateChange() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(SeedOrders(s.tdb()));
    QWidget host;
    host.resize(900, 400);
    auto *frame = new Tframe_DrvOrderInfo(&host);
    frame->resize(880, 300);
    host.show();
    frame->LoadDriverOrders(true, QString::number(kDriver), 1, 0, 0);
    QCOMPARE(frame->model->rowCount(), 2);
    QCOMPARE(frame->model->rows()[0][kDoNo], QStringLiteral("900011"));
    frame->PrepareMenu(0);
    const auto item = [frame](DriverOrderItem i) { return frame->items[int(i)]; };
    QVERIFY(item(DriverOrderItem::Dispatched)->isEnabled());
    QVERIFY(!item(DriverOrderItem::Signatures)->isEnabled());
    item(DriverOrderItem::Dispatched)->trigger();
    QVERIFY(s.prompts().shown.isEmpty());
    QCOMPARE(frame->model->rows()[0][kDoStatus], QStringLiteral("01"));
    QCOMPARE(frame->model->rows()[1][kDoNo], QStringLiteral("900012"));  // the other row as it was
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_drv_no FROM q_process_h WHERE f_no = 900011")).toInt(), kDriver);
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM q_order_history WHERE f_order_no = 900011"
                                        " AND f_memo LIKE '%[상황실 수동조작]'"))
                 .toInt(),
             1);

    // Picked up elsewhere after the menu opened: refused, and the row shows what is stored.
    frame->PrepareMenu(0);
    QVERIFY(item(DriverOrderItem::PickedUp)->isEnabled());
    QVERIFY(
        s.tdb().exec(QStringLiteral("UPDATE q_process_h SET f_status = '02', f_last_time = '09:31:00'"
                                    " WHERE f_no = 900011")));
    s.prompts().defaultAnswer = PromptAnswer::Yes;
    item(DriverOrderItem::PickedUp)->trigger();
    QCOMPARE(s.prompts().shown.size(), 1);
    QCOMPARE(s.prompts().shown[0].text, QStringLiteral("오더상태가 이미 변경 되었습니다."));
    QCOMPARE(frame->model->rows()[0][kDoStatus], QStringLiteral("02"));

    frame->cxGrid6->selectRow(1);
    frame->PrepareMenu(1);
    QVERIFY(item(DriverOrderItem::Signatures)->isEnabled());
    item(DriverOrderItem::Signatures)->trigger();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("저장된 싸인이 없습니다."));
  }

  // "등록" twice: the second is told the order is evaluated and the level stays; a database that
  // refuses shows the failure text and keeps the entry.
  void evaluation() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(SeedOrders(s.tdb()));
    QWidget host;
    Tframe_Drv_Point frame(&host);
    DbConnection db(QStringLiteral("DRAVDB_eval"));
    QVERIFY(SetDBConnection(0, db));
    frame.subject() = {.db = &db, .orderNo = 900012, .drvNo = kDriver};
    host.show();
    for (int round = 0; round < 2; ++round) {
      frame.ResetEntry();
      frame.show();
      frame.FlatButton38->click();
      frame.Edit_Point->setText(QStringLiteral("지각"));
      frame.FlatButton_Reg->click();
      QVERIFY(!frame.isVisible());
    }
    QCOMPARE(s.prompts().shown.size(), 1);
    QCOMPARE(s.prompts().shown[0].text, QStringLiteral("본 오더는 이미 다른 사용자에 의해 평가 되었습니다."));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_drv_level FROM q_user_ext WHERE f_drv_no = 1500")).toInt(), 99);

    DbConnection refused(QStringLiteral("DRAVDB_refused"));
    PointProfileAtClosedPort(0);
    SetDBConnection(0, refused);
    frame.subject() = {.db = &refused, .orderNo = 900011, .drvNo = kDriver};
    frame.ResetEntry();
    frame.show();
    frame.FlatButton37->click();
    frame.FlatButton_Reg->click();
    QVERIFY(frame.isVisible());
    QCOMPARE(s.prompts().shown.last().text, ErrorMessage(7, false));
  }

  // A host with two targets and one button: the pick writes those and hides the panel.
  void searchPick() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(SeedOrders(s.tdb()));
    QWidget host;
    QLineEdit id(&host), name(&host), untouched(&host);
    QPushButton ok(&host);
    ok.setEnabled(false);
    untouched.setText(QStringLiteral("그대로"));
    Tframe_Driver_Search frame(&host, s.db());
    frame.TargetDrvId = &id;
    frame.TargetIdName = &name;
    frame.TargetOkButton = &ok;
    host.show();
    frame.show();
    frame.FlatEdit14->setText(QStringLiteral("D15"));
    frame.FlatButton_Search->click();
    QCOMPARE(frame.DBAdvGrid11->rowCount(), 1);
    frame.Pick(0);
    QCOMPARE(id.text().trimmed(), QStringLiteral("D1500"));
    QCOMPARE(name.text(), QStringLiteral("D1500 / 오기사"));
    QCOMPARE(untouched.text(), QStringLiteral("그대로"));
    QVERIFY(ok.isEnabled());
    QVERIFY(!frame.isVisible());
  }
};

DRAV2_TEST_MAIN(TstDriverFrames)
#include "tst_driver_frames.moc"
