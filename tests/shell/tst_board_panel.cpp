// The board panel as the main window uses it: counts of today's board from the dispatch server
// without holding the window, the operator's place kept across a refresh, the board settings.
#include "core/db/query.h"
#include "core/globals.h"
#include "core/db/encoder.h"
#include "shell/board/board_panel.h"
#include "shell/board/board_settings.h"
#include "shell/dispatch/alert_sound.h"
#include "shell/dispatch/hosts.h"
#include "support/line_server.h"
#include "support/board_wait.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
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
  DispatchHostsCfg.DispatchHosts = {here, here};
  DispatchHostsCfg.Ports[int(DispatchPort::StatusCounts)] = port;
}

}  // namespace

class TstBoardPanel : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetGlobals(); }

  void serverCountsArriveWithoutHoldingTheWindow() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    panel.BuildBoardColumns({}, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    QVERIFY(panel.buttons().on[kBtnNotDispatched]);  // after login 미배차 alone

    LineServer server;
    server.setMode(LineServer::Mode::Script);
    server.setResponder([](const QString &) {
      QThread::msleep(2000);  // a slow server must not hold the refresh
      return LineServer::Reply{QStringLiteral("1;2;3;4;5;6;7\r\n"), true};
    });
    pointCountsAt(server.port());

    QElapsedTimer t;
    t.start();
    QVERIFY(panel.RefreshOrderBoard(request(QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27")), {})
                .isEmpty());
    QVERIFY(WaitBoardRefreshed(panel));
    QVERIFY(panel.countsPending());
    QVERIFY(panel.model().rowCount() > 0);
    QVERIFY2(t.elapsed() < 2000, "the refresh waited for the count service");
    QTRY_VERIFY_WITH_TIMEOUT(!panel.countsPending(), 8000);
    QCOMPARE(server.received(), QStringList{QStringLiteral("@0A;")});
    QCOMPARE(panel.cbtn[kBtnAll]->text(), QStringLiteral("전체 28"));
    QCOMPARE(panel.cbtn[kBtnDispatched]->text(), QStringLiteral("배차 2"));
    QCOMPARE(panel.cbtn[kBtnNotDispatched]->text(), QStringLiteral("미배차 6"));

    // The service is down: the counts shown stay, and the status line says why.
    QSignalSpy status(&panel, &BoardPanel::statusText);
    pointCountsAt(1);  // nothing listens there
    panel.RefreshOrderBoard(request(QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27")), {});
    QVERIFY(WaitBoardRefreshed(panel));
    QTRY_VERIFY(!panel.countsPending());
    QCOMPARE(panel.cbtn[kBtnAll]->text(), QStringLiteral("전체 28"));
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toString(), kBoardCountFailedText);

    // A reply that comes after a newer refresh does not overwrite that refresh's counts.
    pointCountsAt(server.port());
    panel.RefreshOrderBoard(request(QStringLiteral("2026-11-27"), QStringLiteral("2026-11-27")), {});
    QVERIFY(WaitBoardRefreshed(panel));
    BoardRequest older = request(QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27"));
    panel.cbtn[kBtnAll]->click();  // every status: counted from the rows
    panel.RefreshOrderBoard(older, {});
    QVERIFY(WaitBoardRefreshed(panel));
    const QString counted = panel.cbtn[kBtnAll]->text();
    QCOMPARE(counted, QStringLiteral("전체 %1").arg(panel.model().rowCount()));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.countsPending(), 8000);
    QCOMPARE(panel.cbtn[kBtnAll]->text(), counted);
  }

  void operatorsPlaceSurvivesARefresh() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    BoardColumnSettings cs{QStringLiteral("1001"), 0};
    cs.hideAmountsCompany = QStringLiteral("1001");
    panel.BuildBoardColumns({}, {}, cs, BoardViewer{});
    QVERIFY(panel.tot_CASH->isHidden() && panel.tot_SUM_s->isHidden() && !panel.ord1->isHidden());
    panel.resize(900, 320);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.cbtn[kBtnAll]->click();
    const BoardRequest r = request(QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27"));
    panel.RefreshOrderBoard(r, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QVERIFY(panel.model().rowCount() > 60);

    QTableView *grid = panel.GridMx;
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
    panel.CheckBox_ORD->setChecked(false);
    panel.RefreshOrderBoard(r, {});
    QVERIFY(WaitBoardRefreshed(panel));
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(grid->verticalScrollBar()->value(), 0);
  }

  void boardSettingsLoadAndSurviveAnError() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    tdb.exec(QStringLiteral("UPDATE q_init_val SET f_color1 = '123456', f_etcord_color = 'FFEEDD', f_drv_beep = 'cancel.wav',"
                            " f_order_trans_YN = '01', f_all2GRP_min = ' 15 ' WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    tdb.exec(QStringLiteral("UPDATE q_company SET f_multi_open_YN = '01' WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    ExeDir = QStringLiteral("/opt/drav2/");
    DbConnection func(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, func));
    QVERIFY(!LoadBoardSettings(func, QStringLiteral("1001"), QStringLiteral("100")));
    QCOMPARE(CurBoardSettings.colours.order[0], QStringLiteral("123456"));
    QCOMPARE(CurBoardSettings.colours.etcOrder, QStringLiteral("FFEEDD"));
    QVERIFY(CurBoardSettings.orderTransYN);
    QCOMPARE(CurBoardSettings.all2GrpMin, QStringLiteral("15"));
    QVERIFY(MultiOpenYN);
    QCOMPARE(BeepFiles[2], QStringLiteral("/opt/drav2/media/cancel.wav"));

    // The database is gone: what was loaded stays.
    PointProfileAtClosedPort(0);
    func.close();
    SetDBConnection(0, func);
    LoadBoardSettings(func, QStringLiteral("1001"), QStringLiteral("100"));
    QCOMPARE(CurBoardSettings.colours.order[0], QStringLiteral("123456"));
    QVERIFY(MultiOpenYN);
  }
};

QTEST_MAIN(TstBoardPanel)
#include "tst_board_panel.moc"
