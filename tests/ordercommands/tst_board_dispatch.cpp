// The board's single-order commands in the logged-in main window: a board order dropped on a driver
// of the driver list, the submenus of the radius and the driver group, the manual order pass, the
// signatures, the driver's position and the forced hand-over panel with its keys.
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/lookups/driver_lookups.h"
#include "core/openers/driver_control.h"
#include "core/ui/window_registry.h"
#include "ordercommands/board/batch_handover_panel.h"
#include "ordercommands/board/handover_panel.h"
#include "ordercommands/logic/board/freight_pass.h"
#include "ordercommands/pass/order_pass_frame.h"
#include "shell/board/board_drag.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "shell/main/condition_bar.h"
#include "shell/main/main_window.h"
#include "shell/startup.h"
#include "support/board_parts.h"
#include "support/board_wait.h"
#include "support/line_server.h"
#include "support/login_as.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "ui/display_sign.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QAction *item(QMenu *menu, const QString &name) {
  for (QAction *a : menu->actions()) {
    if (a->objectName() == name) return a;
    if (a->menu())
      if (QAction *inner = item(a->menu(), name)) return inner;
  }
  return nullptr;
}

}  // namespace

class TstBoardDispatch : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // The wired program as bgadmin (forced-dispatch right) with the board of 2026-11-25..27.
  bool start(TestDatabase &tdb, Program &program) {
    if (!StartWiredProgram(tdb, dir_.path(), program) || LoginAsDemoAdmin(program) != LoginOutcome::LoggedIn)
      return false;
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    main.parts.pan_Condition->DateTimePicker1->setDate(QDate(2026, 11, 25));
    main.parts.pan_Condition->DateTimePicker2->setDate(QDate(2026, 11, 27));
    StatusButton(*main.board, 0)->click();
    main.boardRefresh().RefreshBoard();
    return WaitBoardRefreshed(*main.board);
  }
  // Right click on the order's row: the row is re-read and the full menu opens (then closed).
  int focus(Tfrm_DRAV2_m_main &main, int orderNo) {
    BoardModel &model = main.board->model();
    const int row = model.rowOfOrder(QString::number(orderNo));
    if (row < 0) return -1;
    const QModelIndex cell = model.index(row, kBoardFirstChosenColumn);
    BoardGrid(*main.board)->setCurrentIndex(cell);
    main.board->interaction().GridMxTableView1CellClick(cell, Qt::RightButton, QPoint(200, 200));
    main.board->interaction().menus()->PopupMenu_Main->hide();
    return row;
  }
  // The demo's driver 7001 of 1001 may take direct waits; the company may dispatch.
  static bool readyDriver(TestDatabase &tdb) {
    return tdb.exec(QStringLiteral(
               "UPDATE q_company SET f_v_account = 100000, f_com_amount = 1000000 WHERE f_com_no = '1001'")) &&
           tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001 WHERE f_user_ID = 'bgdriver'")) &&
           tdb.exec(QStringLiteral(
               "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_car_code, f_pda,"
               " f_drv_account, f_settle_YN, f_DirectOrder_Allow, f_drv_level) VALUES"
               " (31, 1, '1001', '100', 7001, '01', '', '01099990000', 25000, '01', '00', 105)"));
  }
  // An own undispatched order of the board not passed on, 0 when there is none.
  static int ownUndispatchedOrder(const BoardModel &model, int skip = 0) {
    for (int r = 0; r < model.rowCount(); ++r) {
      const BoardRecord rec = model.record(r);
      if (rec.value(7).toString() == QLatin1String("1001") &&
          rec.value(kBoardFieldStatus).toString() == QLatin1String("05") && rec.value(31).toInt() == 0 &&
          rec.value(0).toInt() != skip)
        return rec.value(0).toInt();
    }
    return 0;
  }
  // The driver list shows the driver off duty (row 0) and at work (row 1).
  static void listDrivers(Tfrm_DRAV2_m_main &main) {
    auto *list = main.findChild<DriverListPanel *>(QStringLiteral("pan_LEFT"));
    QStringList atWork(kDrvColumnCount), offDuty(kDrvColumnCount);
    atWork[kDrvNo] = QStringLiteral("D1234");
    atWork[kDrvIdx] = QStringLiteral("7001");
    atWork[kDrvName] = QStringLiteral("테스트");
    atWork[kDrvNow] = QStringLiteral("00");
    offDuty = atWork;
    offDuty[kDrvNow] = QStringLiteral("02");
    list->model().setRows({offDuty, atWork});
    QCoreApplication::processEvents();
  }
  // The board's order dragged onto the driver list's row; true when the row took it.
  static bool dropOn(Tfrm_DRAV2_m_main &main, int row, int orderNo) {
    auto *list = main.findChild<DriverListPanel *>(QStringLiteral("pan_LEFT"));
    QTableView *grid = list->cxGrid_Drv0TableView1;
    QMimeData mime;
    mime.setData(kBoardOrderMimeType, QByteArray::number(orderNo));
    main.DraggedOrderNo = orderNo;  // as the drag's start keeps it
    const QPoint at = grid->visualRect(list->model().index(row, kDrvName)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &dropped);
    return move.isAccepted();
  }
  // The status buttons' captions as the board's rows count them.
  static BoardCaptions captionsOfRows(const BoardModel &model) {
    BoardTally tally;
    for (int r = 0; r < model.rowCount(); ++r) {
      const BoardRecord rec = model.record(r);
      tally.add(rec.value(kBoardFieldStatus).toString(), rec.value(kBoardFieldReserve).toString());
    }
    return BoardCounterCaptions(tally);
  }
  void finish(Tfrm_DRAV2_m_main &main) {
    main.close();
    Shell().LoggedIn = false;
  }

 private slots:
  void init() { App().reset(); }

  // A board order dropped on a driver at work: asked, dispatched as a direct wait, its row showing
  // it at once; a driver off duty takes no drop.
  void dropOnDriver() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(start(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QVERIFY(readyDriver(tdb));
    BoardModel &model = main.board->model();
    const int orderNo = ownUndispatchedOrder(model);
    QVERIFY(orderNo > 0);
    QCOMPARE(BoardDragImageRect(QRect(0, 40, 500, 20), true), QRect(0, 40, 500, 60));

    listDrivers(main);
    QVERIFY(!dropOn(main, 0, orderNo));  // off duty
    QVERIFY(prompts->shown.isEmpty());
    prompts->answers.enqueue(PromptAnswer::Yes);
    QVERIFY(dropOn(main, 1, orderNo));
    QCOMPARE(prompts->shown[0].text, QStringLiteral("오더를 D1234:테스트기사님에게\n\r배차하시겠습니까?"));
    QCOMPARE(prompts->shown.last().text, QStringLiteral("오더를 D1234:테스트 기사님에게\n\r배차했습니다."));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_wait_text FROM q_process_h WHERE f_no = ?"), {orderNo}).toString(),
             QStringLiteral("직권대기"));
    const int row = model.rowOfOrder(QString::number(orderNo));
    const BoardRecord rec = model.record(row);
    QCOMPARE(rec.value(kBoardFieldStatus).toString(), QStringLiteral("00"));
    QCOMPARE(rec.value(24).toString(), QStringLiteral("00"));
    for (const BoardColumnDef &c : model.layout().columns)
      if (c.entry == 3) QCOMPARE(rec.value(c.index).toString(), QStringLiteral("직권대기"));
    QVERIFY(!App().BoardBusy);
    finish(main);
  }

  // The status buttons follow the board's commands at once: after the direct wait of a drop, 배차완료
  // and 오더취소 each counter equals the rows it counts, without a refresh.
  void countersFollowCommands() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(start(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QVERIFY(readyDriver(tdb));
    BoardModel &model = main.board->model();
    QCOMPARE(main.board->captions(), captionsOfRows(model));
    const int direct = ownUndispatchedOrder(model);
    const int cancelled = ownUndispatchedOrder(model, direct);
    QVERIFY(direct > 0 && cancelled > 0);
    const BoardCaptions before = main.board->captions();

    // 직권대기: the drop on the driver at work.
    listDrivers(main);
    prompts->answers.enqueue(PromptAnswer::Yes);
    QVERIFY(dropOn(main, 1, direct));
    QCOMPARE(main.board->captions(), captionsOfRows(model));
    QCOMPARE(main.board->captions()[kBtnWaiting], AddCaptionCount(before[kBtnWaiting], 1));
    QCOMPARE(main.board->captions()[kBtnAll], before[kBtnAll]);

    // 배차완료 of the direct wait, 오더취소 of another order: each from the board's menu.
    BoardInteraction &in = main.board->interaction();
    const QList<std::pair<int, QString>> commands = {{direct, QStringLiteral("M_N_301")},
                                                     {cancelled, QStringLiteral("M_N_401")}};
    for (const auto &[orderNo, item] : commands) {
      QVERIFY(focus(main, orderNo) >= 0);
      for (int i = 0; i < 4; ++i) prompts->answers.enqueue(PromptAnswer::Yes);
      QVERIFY2(in.runCommand(item, in.commandRows()), qPrintable(item));
      QCOMPARE(main.board->captions(), captionsOfRows(model));
    }
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = ?"), {direct}).toString(),
             QStringLiteral("01"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = ?"), {cancelled}).toString(),
             QStringLiteral("04"));
    QCOMPARE(main.board->captions()[kBtnDispatched], AddCaptionCount(before[kBtnDispatched], 1));
    QCOMPARE(main.board->captions()[kBtnCancelled], AddCaptionCount(before[kBtnCancelled], 1));
    QCOMPARE(main.board->captions()[kBtnNotDispatched], AddCaptionCount(before[kBtnNotDispatched], -2));
    QCOMPARE(main.board->captions()[kBtnAll], before[kBtnAll]);
    finish(main);
  }

  // The menu's submenus, the manual pass of a board order (the name stored followed by "-"), the
  // signatures of a completed order and its driver on the map.
  void menuCommands() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(start(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    BoardInteraction &in = main.board->interaction();
    QMenu *menu = in.menus()->PopupMenu_Main;
    QAction *radius = item(menu, QStringLiteral("M_N_105"));
    QVERIFY(radius && radius->menu());
    QCOMPARE(radius->menu()->actions().size(), 7);
    QCOMPARE(radius->menu()->actions().first()->text(), QStringLiteral("제한없음"));
    QAction *groups = item(menu, QStringLiteral("M_N_104"));
    QVERIFY(groups && groups->menu());
    QCOMPARE(groups->menu()->actions().size(), 12);
    QCOMPARE(groups->menu()->actions().first()->text(), QStringLiteral("기사그룹자동찾기"));
    QCOMPARE(groups->menu()->actions().last()->text(), QStringLiteral("J그룹"));

    // An own order not passed on, not dispatched, on the current orders (500000 + 12n is 1001's, "05").
    constexpr int kOrder = 500036;
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_s_dong_cd = '09010001', f_s_pos = '역삼동', f_e_pos = '명동',"
                                " f_car = '01', f_car_code = '' WHERE f_no = ?"),
                 {kOrder}));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_addr_map (f_grp_no, f_com_no, f_coms_no, f_addr_cd, f_level, f_coms_nm,"
                                " f_etc) VALUES (1, '3001', '100', '09010001', 9, '다온퀵(역삼)', '야간가능')")));
    QVERIFY(focus(main, kOrder) >= 0);
    QCOMPARE(in.ADOQuery_M_Sub.record.value(QStringLiteral("f_status")).toString(), QStringLiteral("05"));
    QVERIFY(item(menu, QStringLiteral("M_N_000"))->isEnabled());
    item(menu, QStringLiteral("M_N_000"))->trigger();
    auto *pass = main.parts.Panel_Main->findChild<Tframe_OrderPass *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(pass && pass->isVisible());
    QCOMPARE(pass->PassMode, 0);
    QCOMPARE(pass->Label13->text(), QStringLiteral("역삼동 -> 명동"));
    QCOMPARE(pass->model().rowCount(), 1);
    QCOMPARE(pass->model().rows().first().displayName, QStringLiteral("다온퀵(역삼)"));
    QVERIFY(pass->FlatButton70->isVisibleTo(pass));  // a work-group master changes the base fee
    pass->XiButton36->click();
    QVERIFY(!pass->isVisible());
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_kcom_nm FROM q_process_h WHERE f_no = ?"), {kOrder}).toString(),
             QStringLiteral("다온퀵(역삼)-"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_k_cd FROM q_process_h WHERE f_no = ?"), {kOrder}).toString(),
             QStringLiteral("03"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = ?"), {kOrder}).toString(),
             QStringLiteral("05"));
    QCOMPARE(main.board->model().record(main.board->model().rowOfOrder(QString::number(kOrder))).value(9).toString(),
             QStringLiteral("03"));  // the row read again

    // A completed order of 1001 (500004): its two handset signatures, and its driver on the map.
    constexpr int kDone = 500004;
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_pda_sign VALUES (?, '01', 'gAgA'), (?, '02', 'BBBB')"), {kDone, kDone}));
    QVERIFY(focus(main, kDone) >= 0);
    prompts->shown.clear();
    QVERIFY(in.runCommand(QStringLiteral("M_N_504"), in.commandRows()));
    QVERIFY(prompts->shown.isEmpty());
    auto *sign = main.parts.Panel_Main->findChild<Tframe_DisplaySign *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(sign && sign->isVisible());
    QVERIFY(sign->Image_Sign1->isVisibleTo(sign));
    QVERIFY(sign->Image_Sign2->isVisibleTo(sign));

    DriverMapRequest shown;
    RegisterWindowFactory({kDriverMapClass, QStringLiteral("기사위치"), WindowUse::PerUse,
                           [&shown](QWidget *owner, const WindowArgs &args) -> QObject * {
                             if (const DriverMapRequest *r = args.get<DriverMapRequest>()) shown = *r;
                             return new QObject(owner);
                           }});
    QVERIFY(in.runCommand(QStringLiteral("M_N_201"), in.commandRows()));
    UnregisterWindow(kDriverMapClass);
    QCOMPARE(shown.drvNo,
             tdb.scalar(QStringLiteral("SELECT f_drv_no FROM q_process_h WHERE f_no = ?"), {kDone}).toInt());
    QVERIFY(shown.drvNo >= 100);
    QCOMPARE(shown.text, QString::number(kDone));
    QVERIFY(!shown.onTop);
    finish(main);
  }

  // The forced hand-over panel: the typed text searches (Enter), Esc closes it, Enter on a list of
  // one company requests the hand-over, which alerts the receiver and closes the panel.
  void handOverPanel() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(start(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    LineServer server;
    Shell().DispatchHostsCfg.ServiceHosts[1] = EncodeStr(QStringLiteral("127.0.0.1"));
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::OrderPass)] = server.port();
    constexpr int kOrder = 500036;
    BoardInteraction &in = main.board->interaction();
    QVERIFY(focus(main, kOrder) >= 0);
    QVERIFY(in.runCommand(QStringLiteral("M_N_706"), in.commandRows()));
    auto *panel = main.parts.Panel_JobOrder->findChild<HandOverPanel *>();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->model().rowCount(), 0);  // nothing typed yet: no search
    panel->FlatEdit1->setText(QStringLiteral("다온"));
    QTest::keyClick(panel->FlatEdit1, Qt::Key_Return);
    QCOMPARE(panel->model().rowCount(), 1);
    QCOMPARE(panel->Panel4->text(), QStringLiteral("1"));
    QTest::keyClick(panel->DBAdvGrid5, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    panel->show();
    prompts->answers.enqueue(PromptAnswer::Yes);
    QTest::keyClick(panel->DBAdvGrid5, Qt::Key_Return);
    QCOMPARE(prompts->shown.last().text, QStringLiteral("1건의 오더를 직권인수 의뢰 하였습니다."));
    QVERIFY(!panel->isVisible());
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_kcom_no FROM q_process_h WHERE f_no = ?"), {kOrder}).toString(),
             QStringLiteral("3001"));
    QVERIFY(server.waitForLines(1));
    QCOMPARE(server.received(), QStringList{QStringLiteral("@3001100")});
    finish(main);
  }

  // "화물패스" of the condition bar: without a ticked order only the message; with two ticked
  // undispatched vehicle orders the panel, whose freight OK hands both over, shows the count and
  // blinks away.
  void freightPassButton() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(start(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    FreightPass().freightComNo = QStringLiteral("3001");
    FreightPass().freightName = QStringLiteral("다온퀵");
    main.parts.pan_Condition->XiButton_TransCar->click();
    QCOMPARE(prompts->shown.last().text, QStringLiteral("직권 인수 인계 하실 오더를 체크하여 선택해 주십시요."));

    BoardModel &model = main.board->model();
    QList<int> orders;
    for (int r = 0; r < model.rowCount() && orders.size() < 2; ++r) {
      const QString status = model.record(r).value(10).toString().trimmed();
      if ((status == QLatin1String("00") || status == QLatin1String("05")) && model.record(r).value(31).toInt() == 0) {
        model.setTicks(r, r, true);
        orders << model.record(r).value(0).toInt();
      }
    }
    QCOMPARE(orders.size(), 2);
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_car = '06' WHERE f_no IN (?, ?)"), {orders[0], orders[1]}));
    main.parts.pan_Condition->XiButton_TransCar->click();
    auto *panel = main.parts.Panel_Main->findChild<BatchHandOverPanel *>();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->Label12->text(), QStringLiteral("선택하신 2건의 오더에 대해"));
    QVERIFY(panel->FlatPanel35->isVisible() && !panel->FlatPanel47->isVisible());
    panel->XiButton1->click();
    QCOMPARE(panel->FlatPanel38->text(), QStringLiteral("2"));
    for (const int no : orders)
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_kcom_no FROM q_process_h WHERE f_no = ?"), {no}).toString(),
               QStringLiteral("3001"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 5000);
    FreightPass() = {};
    finish(main);
  }

  // The board's keys: F3 shows the driver of a dispatched order only, F8 opens the waiting-order
  // board, and with two rows selected no key runs anything.
  void boardKeys() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(start(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    int maps = 0, boards = 0;
    RegisterWindowFactory({kDriverMapClass, QStringLiteral("기사위치"), WindowUse::PerUse,
                           [&maps](QWidget *owner, const WindowArgs &) -> QObject * {
                             ++maps;
                             return new QObject(owner);
                           }});
    RegisterWindowFactory({kWaitingOrdersClass, QStringLiteral("대기 오더 현황"), WindowUse::PerUse,
                           [&boards](QWidget *owner, const WindowArgs &) -> QObject * {
                             ++boards;
                             return new QObject(owner);
                           }});
    QTableView *grid = BoardGrid(*main.board);
    QVERIFY(focus(main, 500004) >= 0);  // completed, with its driver
    QTest::keyClick(grid, Qt::Key_F3);
    QCOMPARE(maps, 1);
    QTest::keyClick(grid, Qt::Key_F8);
    QCOMPARE(boards, 1);
    const int waiting = focus(main, 500036);  // not dispatched
    QVERIFY(waiting >= 0);
    QTest::keyClick(grid, Qt::Key_F3);
    QCOMPARE(maps, 1);
    grid->selectRow(waiting);
    grid->selectionModel()->select(main.board->model().index(waiting == 0 ? 1 : 0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(grid, Qt::Key_F8);
    QCOMPARE(boards, 1);
    UnregisterWindow(kDriverMapClass);
    UnregisterWindow(kWaitingOrdersClass);
    finish(main);
  }
};

DRAV2_TEST_MAIN(TstBoardDispatch)
#include "tst_board_dispatch.moc"
