// The board's menus in the logged-in main window: a right click re-reads the focused row into the
// focused order, the menu opens with the state items the order offers, a state item changes the
// order and redraws its row, and an order that is gone shows error 11 while the menu still opens.
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/db/profiles.h"
#include "core/orders/recent_drivers.h"
#include "core/services/services.h"
#include "core/settings.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/shell_context.h"
#include "shell/main/board_filter_bar.h"
#include "shell/main/condition_bar.h"
#include "shell/main/main_window.h"
#include "shell/startup.h"
#include "support/board_parts.h"
#include "support/board_wait.h"
#include "support/login_as.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QAction *item(QMenu *menu, const char *name) {
  for (QAction *a : menu->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

}  // namespace

class TstBoardMenus : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // The wired program over the test database, its demo representative bgadmin logged in.
  bool startAsAdmin(TestDatabase &tdb, Program &program) {
    return StartWiredProgram(tdb, dir_.path(), program) && LoginAsDemoAdmin(program) == LoginOutcome::LoggedIn;
  }

 private slots:
  void init() { App().reset(); }

  void rightClickReReadsTheRowAndRunsAStateItem() {
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(startAsAdmin(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    main.parts.pan_Condition->DateTimePicker1->setDate(QDate(2026, 11, 25));
    main.parts.pan_Condition->DateTimePicker2->setDate(QDate(2026, 11, 27));
    StatusButton(*main.board, 0)->click();
    main.boardRefresh().RefreshBoard();
    QVERIFY(WaitBoardRefreshed(*main.board));

    // An own order, not passed on, not dispatched and not reserved.
    BoardModel &model = main.board->model();
    int row = -1;
    for (int r = 0; r < model.rowCount() && row < 0; ++r) {
      const BoardRecord rec = model.record(r);
      if (rec.value(7).toString() == QLatin1String("1001") && rec.value(9).toString() == QLatin1String("00") &&
          rec.value(kBoardFieldStatus).toString() == QLatin1String("05") &&
          rec.value(23).toString() != QLatin1String("01") && rec.value(31).toInt() == 0)
        row = r;
    }
    QVERIFY(row >= 0);
    const int orderNo = model.record(row).value(0).toInt();
    BoardInteraction &in = main.board->interaction();
    const QModelIndex cell = model.index(row, kBoardFirstChosenColumn);
    BoardGrid(*main.board)->setCurrentIndex(cell);
    in.GridMxTableView1CellClick(cell, Qt::RightButton, QPoint(200, 200));

    QVERIFY(in.ADOQuery_M_Sub.found());
    QCOMPARE(in.ADOQuery_M_Sub.record.value(QStringLiteral("f_no")).toInt(), orderNo);
    QCOMPARE(in.FocusedOrderDriverNo, 0);  // not dispatched: no driver
    QMenu *menu = in.menus()->PopupMenu_Main;
    QVERIFY(menu->isVisible());
    QAction *cancel = item(menu, "M_N_401");
    QVERIFY(cancel && cancel->isEnabled() && cancel->property("Tag").toInt() == 4);
    QVERIFY(!item(menu, "M_N_301")->isEnabled());  // 배차완료 needs a direct-wait driver
    QVERIFY(!item(menu, "M_N_004")->isVisible());  // SMS대기 never
    menu->hide();

    // The drivers recently given an order by hand: the submenu "직권배차->" and PopupMenu3.
    QAction *drivers = item(menu, "M_N_101H");
    QVERIFY(drivers && drivers->menu());
    QVERIFY(!in.menus()->hasItems(BoardMenu::Direct));
    AddDirectDriverMenu(7001, QStringLiteral("bgdriver"), QStringLiteral("한기사"));
    QCOMPARE(drivers->menu()->actions().first()->text(), QStringLiteral("bgdriver:한기사"));
    QVERIFY(in.menus()->hasItems(BoardMenu::Direct));
    QCOMPARE(in.menus()->PopupMenu3->actions().first()->property("Tag").toInt(), 7001);

    prompts->defaultAnswer = PromptAnswer::Yes;
    cancel->trigger();
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("선택하신 오더를 취소하시겠습니까?"));
    QVERIFY(!App().BoardBusy);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = ?"), {orderNo}).toString(),
             QStringLiteral("04"));
    QCOMPARE(model.record(row).value(kBoardFieldStatus).toString(), QStringLiteral("04"));  // redrawn in place
    QCOMPARE(in.ADOQuery_M_Sub.record.value(QStringLiteral("f_status")).toString(), QStringLiteral("04"));

    // The order window released the order's share: its row is read again.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '05' WHERE f_no = ?"), {orderNo}));
    QVERIFY(Services().orderBoard);
    Services().orderBoard->ShareReleased(orderNo);
    QCOMPARE(model.record(row).value(kBoardFieldStatus).toString(), QStringLiteral("05"));

    // The order is gone: error 11, and the menu opens with the row as it was.
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no = ?"), {orderNo}));
    prompts->shown.clear();
    in.GridMxTableView1CellClick(cell, Qt::RightButton, QPoint(200, 200));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("선택하신 오더내용의 갱신을 실패 했습니다."));
    QVERIFY(menu->isVisible());
    QCOMPARE(model.record(row).value(0).toInt(), orderNo);
    menu->hide();
    main.close();
    Shell().LoggedIn = false;
  }

  // Enter in a board search box presses "조회": a range over 92 days is refused with its message and
  // nothing is read; a range within it is read.
  void searchEnterChecksTheRange_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("refused");
    QTest::newRow("100 days") << 100 << true;
    QTest::newRow("2 days") << 2 << false;
  }
  void searchEnterChecksTheRange() {
    QFETCH(int, days);
    QFETCH(bool, refused);
    PromptGuard prompts;
    TestDatabase tdb;
    Program program;
    QVERIFY(startAsAdmin(tdb, program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    QVERIFY(WaitBoardRefreshed(*main.board));
    main.parts.pan_Condition->DateTimePicker2->setDate(QDate(2026, 11, 27));
    main.parts.pan_Condition->DateTimePicker1->setDate(QDate(2026, 11, 27).addDays(-days));
    prompts->shown.clear();
    QLineEdit *search = main.parts.pan_BoardFilter->Edit_Search[0];
    search->setText(QStringLiteral("한국"));
    QTest::keyClick(search, Qt::Key_Return);
    if (refused) {
      QCOMPARE(prompts->shown.size(), 1);
      QVERIFY(prompts->shown[0].text.contains(QStringLiteral("최대값은 92(일)입니다.")));
      QVERIFY(!main.board->refreshing());  // nothing read
    } else {
      QVERIFY(prompts->shown.isEmpty());
      QVERIFY(main.board->refreshing());
      QVERIFY(WaitBoardRefreshed(*main.board));
    }
    main.close();
    Shell().LoggedIn = false;
  }
};

DRAV2_TEST_MAIN(TstBoardMenus)
#include "tst_board_menus.moc"
