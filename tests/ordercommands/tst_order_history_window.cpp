// The order history window as the board's "오더이력 조회" opens it: one window brought back with
// each order, the row's driver commands by the menu's rule, the direct standby reloading the list,
// the restriction stored with its reason, Esc closing it.
#include "core/app_context.h"
#include "core/openers/order_commands.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/driver_point_frame.h"
#include "ordercommands/history/order_history_window.h"
#include "ordercommands/logic/board/order_history_item.h"
#include "ordercommands/registration.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/logic/board/board_columns.h"
#include "support/clipped_text.h"
#include "support/demo_session.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

bool seed(TestDatabase &tdb) {
  return SeedDriver(tdb, 9501) &&
         tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_drv_no, f_per_no,"
                                 " f_drvno_eval, f_in_date, f_list_order) VALUES (700001, '1001', '100', '05', 0, 0, 0,"
                                 " '2026-12-14', '5')")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_order_history (f_order_no, f_date, f_time, f_drv_no, f_drv_nm, f_status, f_com_no,"
             " f_coms_no, f_user, f_memo) VALUES"
             " (700001, '2026-12-14', '09:00:00', 0, '', '00', '1001', '100', '송접수', '접수'),"
             " (700001, '2026-12-14', '09:10:00', 9501, '한기사', '05', '1001', '100', '송접수', '미배차')"));
}

BoardRecord boardRow(int no, int tableKind) {
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = no;
  r[kBoardFieldStatus] = QStringLiteral("05");
  r[31] = tableKind;
  return r;
}

// The row whose memo is `memo` focused.
void focusRow(Tfrm_DRAV2_S14 &w, const QString &memo) {
  QAbstractItemModel *m = w.GridMxTableView1->model();
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->index(r, 6).data().toString() == memo) {
      w.GridMxTableView1->setCurrentIndex(m->index(r, 0));
      return;
    }
  QFAIL(qPrintable(QStringLiteral("no row ") + memo));
}

}  // namespace

class TstOrderHistoryWindow : public QObject {
  Q_OBJECT
 private slots:
  void openedFromTheBoard() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(seed(s.tdb()));
    RegisterOrderCommandWindows();
    RegisterDriverPointFrame();  // the evaluation frame the window hosts
    QWidget owner;
    CommandEnv env;
    env.owner = &owner;
    CommandSubject subject;
    subject.rows = {boardRow(700001, 0)};
    subject.focusedRow = 0;
    OrderHistoryCommand command;
    QCOMPARE(command.item().id, QStringLiteral("M_N_503"));
    QCOMPARE(command.run(env, subject).kind, CommandOutcome::Done);
    QPointer<Tfrm_DRAV2_S14> w = qobject_cast<Tfrm_DRAV2_S14 *>(LastOpenedWindow(kOrderHistoryClass));
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->OrderNo, 700001);
    // Both connection profiles reach the one test database: its rows are listed once.
    QCOMPARE(w->FlatPanel1->text(), QStringLiteral("Rec count / 2"));
    QVERIFY(!w->lblEmpty->isVisible());
    // The dates with their times, the drivers' IDs, names and phones whole.
    const QStringList clipped = ClippedData(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));

    // A row without a driver offers none of the driver commands; a driver's row all of them.
    focusRow(*w, QStringLiteral("접수"));
    w->PopupMenu1Popup(QPoint(10, 10));
    QVERIFY(!w->N3->isEnabled() && !w->N8->isEnabled() && !w->N5->isEnabled() && !w->N7->isEnabled());
    focusRow(*w, QStringLiteral("미배차"));
    w->PopupMenu1Popup(QPoint(10, 10));
    QVERIFY(w->N3->isEnabled() && w->N8->isEnabled() && w->N5->isEnabled() && w->N7->isEnabled());

    // The direct standby: done, said, and the list read again with its history row.
    w->N8->trigger();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("직권 배차가 완료 되었습니다."));
    QCOMPARE(w->FlatPanel1->text(), QStringLiteral("Rec count / 3"));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_per_no FROM q_process_h WHERE f_no = 700001")).toInt(), 9501);

    // The restriction: asked, then stored with the reason typed.
    focusRow(*w, QStringLiteral("미배차"));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    w->N5->trigger();
    QVERIFY(s.prompts().shown.last().text.startsWith(
        QStringLiteral("기사[9501/한기사]를 배차제한기사로 등록하시겠습니까?")));
    QVERIFY(w->pan_deny_memo->isVisible());
    w->FlatMemo3->setPlainText(QStringLiteral("  연락 두절  "));
    w->FlatButton25->click();
    QVERIFY(!w->pan_deny_memo->isVisible());
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_txt FROM q_deny_drv WHERE f_drv_no = 9501 AND f_com_no = '1001'"))
                 .toString(),
             QStringLiteral("연락 두절"));

    // The evaluation of the order entered yesterday: the entry over the window, stored once.
    focusRow(*w, QStringLiteral("미배차"));
    w->N7->trigger();
    QVERIFY(w->Panel_DrvPoint);
    auto *eval = qobject_cast<Tframe_Drv_Point *>(w->Panel_DrvPoint->panel());
    QVERIFY(eval && eval->isVisible());
    QVERIFY(!eval->FlatButton_Reg->isEnabled());
    eval->FlatButton38->click();
    eval->Edit_Point->setText(QStringLiteral("지각"));
    eval->FlatButton_Reg->click();
    QVERIFY(!eval->isVisible());
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_drv_level FROM q_user_ext WHERE f_drv_no = 9501")).toInt(), 99);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_memo FROM q_drv_memo WHERE f_drv_no = 9501")).toString(),
             QStringLiteral("(기사평가:-1)-지각"));
    w->N7->trigger();
    QVERIFY(s.prompts().shown.last().text.startsWith(QStringLiteral("이미 평가 점수가 입력 되었습니다.")));
    QVERIFY(!w->N7->isEnabled());

    // Opened again for an older order: the same window, another order, no evaluation.
    QVERIFY(OpenOrderHistory(&owner, {700002, 1, false}));
    QCOMPARE(qobject_cast<Tfrm_DRAV2_S14 *>(LastOpenedWindow(kOrderHistoryClass)), w.data());
    QCOMPARE(w->OrderNo, 700002);
    QCOMPARE(w->FlatPanel1->text(), QStringLiteral("Rec count / 0"));
    QVERIFY(w->lblEmpty->isVisible());

    QTest::keyClick(w->GridMxTableView1, Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
  }
};

DRAV2_TEST_MAIN(TstOrderHistoryWindow)
#include "tst_order_history_window.moc"
