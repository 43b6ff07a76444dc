// The board panel as the main window uses it: counts of today's board from the dispatch server
// without holding the window, the operator's place kept across a refresh, the board settings.
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/db/query.h"
#include "shell/board/board_panel.h"
#include "shell/board/board_wait_panel.h"
#include "shell/logic/board/board_settings.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/shell_context.h"
#include "support/board_parts.h"
#include "support/board_wait.h"
#include "support/line_server.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

BoardRequest request(const QString &start, const QString &end) {
  BoardRequest r;
  r.scope.orderFilter = kOrdersOwn;
  r.scope.allComSelected = true;
  r.scope.ownRole = 0;
  r.scope.groupNo = 1;
  r.scope.memberListLoaded = true;
  r.scope.shownKeys = r.scope.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
  r.dates = {start, end};
  r.today = QDate(2026, 11, 27);
  r.archiveMaxDate = QStringLiteral("2026-11-20");
  r.rowLimit = 0;
  return r;
}

void pointCountsAt(quint16 port) {
  const QString here = EncodeStr(QStringLiteral("127.0.0.1"));
  Shell().DispatchHostsCfg.DispatchHosts = {here, here};
  Shell().DispatchHostsCfg.Ports[int(DispatchPort::StatusCounts)] = port;
}

}  // namespace

class TstBoardPanel : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }

  void serverCountsArriveWithoutHoldingTheWindow() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    panel.BuildBoardColumns({}, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    QVERIFY(panel.buttons().on[kBtnNotDispatched]);  // after login 미배차 alone
    const BoardRequest today = request(QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27"));

    // A fresh start with the service down: the current orders were left to the server, so the
    // buttons say their counts are unknown (a tally without those orders would be a false 0);
    // an order saved meanwhile leaves them unknown; the share line stays as it was.
    pointCountsAt(1);  // nothing listens there
    panel.RefreshOrderBoard(today, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QTRY_VERIFY(!panel.countsPending());
    for (int i = 0; i < 8; ++i) QCOMPARE(StatusButton(panel, i)->text(), kBoardStatusLabels[i] + QStringLiteral(" -"));
    QCOMPARE(StatusButton(panel, kBtnAll)->toolTip(), kBoardCountUnknownTip);
    QCOMPARE(BumpCaptionCount(panel.captions()[kBtnNotDispatched]), QStringLiteral("미배차 -"));
    QVERIFY(Child<QLabel>(&panel, "FlatPanel49")->text().isEmpty());

    // The reply comes after empty lines, with the waiting shares; a slow server does not hold
    // the refresh.
    LineServer server;
    server.setMode(LineServer::Mode::Script);
    server.setResponder([](const QString &) {
      QThread::msleep(2000);
      return LineServer::Reply{QStringLiteral("\r\n \r\n\r\n1;2;3;4;5;6;7;10;0;20;30;0;40\r\n"), true};
    });
    pointCountsAt(server.port());
    QElapsedTimer t;
    t.start();
    QVERIFY(panel.RefreshOrderBoard(today, {}).isEmpty());
    QVERIFY(WaitBoardRefreshed(panel));
    QVERIFY(panel.countsPending());
    QVERIFY(panel.model().rowCount() > 0);
    QVERIFY2(t.elapsed() < 2000, "the refresh waited for the count service");
    QTRY_VERIFY_WITH_TIMEOUT(!panel.countsPending(), 8000);
    QCOMPARE(server.received(), QStringList{QStringLiteral("@0A;")});
    QCOMPARE(StatusButton(panel, kBtnAll)->text(), QStringLiteral("전체 28"));
    QCOMPARE(StatusButton(panel, kBtnDispatched)->text(), QStringLiteral("배차 2"));
    QCOMPARE(StatusButton(panel, kBtnNotDispatched)->text(), QStringLiteral("미배차 6"));
    QVERIFY(StatusButton(panel, kBtnAll)->toolTip().isEmpty());
    QCOMPARE(Child<QLabel>(&panel, "FlatPanel49")->text(),
             QStringLiteral("           직권- 40.00 % | SMS- 0.00 % | 자사- 30.00 % | "
                            "소그룹- 10.00 % | 그룹- 0.00 % | 공유- 20.00 %"));

    // A reply that comes after a newer refresh does not overwrite that refresh's counts.
    panel.RefreshOrderBoard(today, {});
    QVERIFY(WaitBoardRefreshed(panel));
    BoardRequest older = request(QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27"));
    StatusButton(panel, kBtnAll)->click();  // every status: counted from the rows
    panel.RefreshOrderBoard(older, {});
    QVERIFY(WaitBoardRefreshed(panel));
    const QString counted = StatusButton(panel, kBtnAll)->text();
    QCOMPARE(counted, QStringLiteral("전체 %1").arg(panel.model().rowCount()));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.countsPending(), 8000);
    QCOMPARE(StatusButton(panel, kBtnAll)->text(), counted);
  }

  // A refresh that reads older days shows the waiting panel over the grid while it reads, with
  // "조회" off; "조회" comes back a second after the end. Today's board up to 1000 rows shows no
  // panel. A refused refresh gives "조회" back at once.
  void waitingPanelAndQueryButton() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    panel.BuildBoardColumns({}, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    panel.resize(900, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    pointCountsAt(1);

    BoardRequest r = request(QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27"));
    QVERIFY(panel.RefreshOrderBoard(r, {}).isEmpty());
    // While the worker reads: the panel turns over the grid and "조회" is off; a second request
    // meanwhile does not start another read beside it.
    QVERIFY(panel.refreshing());
    auto *wait = Child<BoardWaitPanel>(&panel, "Panel_Timer");
    auto *query = Child<QPushButton>(&panel, "btn_Query");
    QVERIFY(wait->isVisible() && wait->turning());
    QVERIFY(!query->isEnabled());
    QCOMPARE(wait->label->text(), QStringLiteral("데이터를 불러오는 중입니다. 잠시 기다려 주십시요."));
    panel.RefreshOrderBoard(r, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QVERIFY(wait->isHidden());
    QVERIFY(!wait->turning());
    QVERIFY(!query->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(query->isEnabled(), 3000);

    r = request(QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27"));
    r.rowLimit = 1000;
    panel.RefreshOrderBoard(r, {});
    QVERIFY(!wait->isVisible());
    QVERIFY(WaitBoardRefreshed(panel));
    QTRY_VERIFY_WITH_TIMEOUT(query->isEnabled(), 3000);

    r.searches[0] = {kSearchOrderNo, QStringLiteral("12a")};
    QCOMPARE(panel.RefreshOrderBoard(r, {}), kOrderNoMessage);
    QVERIFY(query->isEnabled());
    QVERIFY(!panel.refreshing());
  }

  void operatorsPlaceSurvivesARefresh() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    BoardColumnSettings cs{QStringLiteral("1001"), 0};
    cs.hideAmountsCompany = QStringLiteral("1001");
    panel.BuildBoardColumns({}, {}, cs, BoardViewer{});
    QVERIFY(Child<QLabel>(&panel, "tot_CASH")->isHidden() && Child<QLabel>(&panel, "tot_SUM_s")->isHidden() &&
            !Child<QLabel>(&panel, "ord1")->isHidden());
    panel.resize(900, 320);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    StatusButton(panel, kBtnAll)->click();
    const BoardRequest r = request(QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27"));
    panel.RefreshOrderBoard(r, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QVERIFY(panel.model().rowCount() > 60);

    QTableView *grid = BoardGrid(panel);
    QCoreApplication::processEvents();
    grid->selectRow(40);
    grid->scrollTo(panel.model().index(40, 0), QAbstractItemView::PositionAtTop);
    const QString order = panel.model().record(40).value(0).toString();
    const int scroll = grid->verticalScrollBar()->value();
    QVERIFY(scroll > 0);
    panel.RefreshOrderBoard(r, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QCOMPARE(panel.model().record(grid->currentIndex().row()).value(0).toString(), order);
    QCOMPARE(grid->verticalScrollBar()->value(), scroll);

    // Without "최종선택오더 추적" the first order is focused.
    Child<QCheckBox>(&panel, "CheckBox_ORD")->setChecked(false);
    panel.RefreshOrderBoard(r, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(grid->verticalScrollBar()->value(), 0);
  }

  // " 조회" of the customer totals: nothing before the first refresh nor for an excepted company;
  // afterwards the click returns at once and the totals arrive from the board's worker.
  void customerTotalsArriveFromTheWorker() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    panel.BuildBoardColumns({}, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    pointCountsAt(1);
    TCom_Info own;
    own.f_com_no = QStringLiteral("1001");
    App().ComInfoList = {own};
    auto *customerQuery = Child<QPushButton>(&panel, "FlatButton35");
    const QLabel *customerCount = Child<QLabel>(&panel, "tot_CustSUM");
    const QLabel *customerAmount = Child<QLabel>(&panel, "tot_CustSUM_s");
    customerQuery->click();
    QTest::qWait(200);
    QCOMPARE(customerCount->text(), QStringLiteral("- 건 "));

    StatusButton(panel, kBtnAll)->click();
    panel.RefreshOrderBoard(request(QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27")), {});
    QVERIFY(WaitBoardRefreshed(panel));
    panel.setCustomerTotalsExcept({QStringLiteral("2222"), QStringLiteral("1001")});
    customerQuery->click();
    QTest::qWait(200);
    QCOMPARE(customerAmount->text(), QStringLiteral("- 원 "));

    panel.setCustomerTotalsExcept({});
    customerQuery->click();
    QCOMPARE(customerCount->text(), QStringLiteral("- 건 "));  // read on the worker, not in the click
    QTRY_VERIFY_WITH_TIMEOUT(customerCount->text() != QStringLiteral("- 건 "), 5000);
    QVERIFY(QRegularExpression(QStringLiteral("^[1-9][0-9,]*건$")).match(customerCount->text()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9,]+원$")).match(customerAmount->text()).hasMatch());
  }

  // The buttons and the caption that belong to the window: a click or a double click is handed on
  // as the panel's signal, once.
  void windowsButtonsAreSignals() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    const QSignalSpy chooser(&panel, &BoardPanel::columnChooserClicked);
    const QSignalSpy delayed(&panel, &BoardPanel::delayedOrdersClicked);
    const QSignalSpy handedOver(&panel, &BoardPanel::handedOverDoubleClicked);
    Child<QPushButton>(&panel, "FlatButton16")->click();
    Child<QPushButton>(&panel, "XiButton19")->click();
    QTest::mouseDClick(Child<QLabel>(&panel, "lbl_HandedOver"), Qt::LeftButton);
    QCOMPARE(chooser.count(), 1);
    QCOMPARE(delayed.count(), 1);
    QCOMPARE(handedOver.count(), 1);
    QTest::mouseDClick(Child<QLabel>(&panel, "ord1"), Qt::LeftButton);  // the count beside it
    QCOMPARE(handedOver.count(), 1);
  }

  void boardSettingsLoadAndSurviveAnError() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    tdb.exec(QStringLiteral(
        "UPDATE q_init_val SET f_color1 = '123456', f_etcord_color = 'FFEEDD', f_drv_beep = 'cancel.wav',"
        " f_order_trans_YN = '01', f_all2GRP_min = ' 15 ' WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    tdb.exec(
        QStringLiteral("UPDATE q_company SET f_multi_open_YN = '01' WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    App().ExeDir = QStringLiteral("/opt/drav2/");
    DbConnection func(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, func));
    QVERIFY(!LoadBoardSettings(func, QStringLiteral("1001"), QStringLiteral("100")));
    QCOMPARE(Shell().CurBoardSettings.colours.order[0], QStringLiteral("123456"));
    QCOMPARE(Shell().CurBoardSettings.colours.etcOrder, QStringLiteral("FFEEDD"));
    QVERIFY(Shell().CurBoardSettings.orderTransYN);
    QCOMPARE(Shell().CurBoardSettings.all2GrpMin, QStringLiteral("15"));
    QVERIFY(App().MultiOpenYN);
    QCOMPARE(Shell().BeepFiles[2], QStringLiteral("/opt/drav2/media/cancel.wav"));

    // The database is gone: what was loaded stays.
    PointProfileAtClosedPort(0);
    func.close();
    SetDBConnection(0, func);
    LoadBoardSettings(func, QStringLiteral("1001"), QStringLiteral("100"));
    QCOMPARE(Shell().CurBoardSettings.colours.order[0], QStringLiteral("123456"));
    QVERIFY(App().MultiOpenYN);
  }
};

DRAV2_TEST_MAIN(TstBoardPanel)
#include "tst_board_panel.moc"
