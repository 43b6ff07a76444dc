// The board refresh on its worker: the board's contents as the operator sees them, and a window
// that keeps answering while a slow database takes its time.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/db/sql_trace.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/board/board_model.h"
#include "support/board_orders.h"
#include "support/board_parts.h"
#include "support/board_views.h"
#include "support/event_loop_gaps.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

constexpr char kDay[] = "2026-11-27";

// Every catalogue entry, in catalogue order.
QVector<int> allEntries() {
  QVector<int> v;
  for (int e = 0; e < kBoardCatalogueSize; ++e) v << e;
  return v;
}

BoardViewer callCentre() { return CallCentreViewer(); }

BoardRequest dayRequest() {
  BoardRequest r = CallCentreDayRequest(QString::fromLatin1(kDay));
  r.buttons[kBtnAll] = true;
  return r;
}

BoardPaintContext paintContext() {
  BoardPaintContext c;
  c.colours.etcOrder = QStringLiteral("FFEEDD");
  c.colours.order = {QStringLiteral("C0FFC0"), QStringLiteral("FFFFC0"), QStringLiteral("C0C0FF"),
                     QStringLiteral("D0D0D0"), QStringLiteral("FFC0C0")};
  c.colours.delay = {QStringLiteral("FFE0E0"), QStringLiteral("FFB0B0"), QStringLiteral("FF8080")};
  c.allComSelected = true;
  c.today = QString::fromLatin1(kDay);
  c.waitAllInsungCheck = true;
  return c;
}

// Code tables of the categories the board shows by name, three entries each.
void loadCodeTables() {
  App().CodeArrays = QVector<QVector<TCodeEntry>>(61);
  for (int category : {4, 5, 8, 13, 24, 39, 60}) {
    const QByteArray c = QByteArray::number(category).rightJustified(2, '0');
    App().CodeArrays[category] = {
        {c.constData(), "00", "현금 "}, {c.constData(), "01", "신용"}, {c.constData(), "02", "일반그룹"}};
  }
}

QString colourText(const QVariant &v) { return v.isValid() ? v.value<QBrush>().color().name() : QString(); }

// What the board shows of each order, a line per row: for every column its text, tick, cell
// colour, text colour and weight.
QStringList contents(const BoardModel &m) {
  QStringList lines;
  for (int r = 0; r < m.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < m.columnCount(); ++c) {
      const QModelIndex i = m.index(r, c);
      cells << QStringLiteral("%1~%2~%3~%4~%5")
                   .arg(m.data(i).toString(), m.data(i, Qt::CheckStateRole).toString(),
                        colourText(m.data(i, Qt::BackgroundRole)), colourText(m.data(i, Qt::ForegroundRole)),
                        m.data(i, Qt::FontRole).isValid() ? QStringLiteral("b") : QString());
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines;
}

// The contents without the sequence column, in the order of their order numbers: orders the
// statement's ordering leaves tied may come in either order.
QStringList byOrder(QStringList lines, int seqColumn) {
  for (QString &l : lines) {
    QStringList cells = l.split(QLatin1Char('\t'));
    cells.removeAt(seqColumn);
    l = cells.join(QLatin1Char('\t'));
  }
  lines.sort();
  return lines;
}

// Counts the board's row statements as the program runs them (through the SQL trace).
struct RowStatements : SqlTraceSink {
  int count = 0;
  SqlTraceSink *previous = nullptr;
  RowStatements() {
    previous = SetSqlTraceSink(this);
    App().SqlMonitorOn = true;
  }
  ~RowStatements() override {
    App().SqlMonitorOn = false;
    SetSqlTraceSink(previous);
  }
  void AppendTraceLines(const QStringList &lines) override {
    count += lines.value(1).endsWith(QLatin1String("ADOQuery_MainGrid Today"));
  }
};

}  // namespace

class TstBoardRefresh : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }
  void cleanup() { Clock::unfreeze(); }

  // The board shows the orders as it did when it read them on the main thread through the QtSql
  // driver: every column's text, tick, colours and weight, for a call centre's board with other
  // companies' orders, handed-over ones, reservations, every status and every catalogue column.
  void contentsAsBefore() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    // The generated orders alone, some with empty numbers, texts and coordinates.
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h")));
    QVERIFY(FillBoardOrders(tdb, 90, QString::fromLatin1(kDay)));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_tot_amt = NULL, f_boundary = NULL, f_s_lat = NULL,"
                                " f_cust_nm = NULL, f_today_no = NULL, f_drv_group = NULL, f_payment = NULL"
                                " WHERE f_no % 10 = 3")));
    Clock::freeze(QDateTime(QDate(2026, 11, 27), QTime(14, 30, 5)));
    loadCodeTables();
    QFile file(qEnvironmentVariable("DRAV2_SOURCE_DIR") + QStringLiteral("/tests/shell/data/board_contents.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(expected.size(), 90);

    BoardPanel panel(main, second);
    panel.BuildBoardColumns(allEntries(), QVector<int>(kBoardCatalogueSize, 60), {QStringLiteral("1001"), 20000},
                            callCentre());
    panel.model().setPaintContext(paintContext());
    StatusButton(panel, kBtnAll)->click();
    QSignalSpy refreshed(&panel, &BoardPanel::refreshed);
    QVERIFY(panel.RefreshOrderBoard(dayRequest(), {}).isEmpty());
    QVERIFY(refreshed.wait(10000));
    const int seq = panel.model().layout().seqColumn;
    const QStringList shown = byOrder(contents(panel.model()), seq);
    const QStringList wanted = byOrder(expected, seq);
    QCOMPARE(shown.size(), wanted.size());
    for (int r = 0; r < shown.size(); ++r) QCOMPARE(shown[r], wanted[r]);
    for (int r = 0; r < panel.model().rowCount(); ++r)
      QCOMPARE(panel.model().data(panel.model().index(r, seq)).toString(),
               QStringLiteral("%1").arg(r + 1, 7, 10, QLatin1Char('0')));

    // Rows that come as values (another engine's driver, the row an order window saved) give
    // the same records.
    BoardRequest request = dayRequest();
    request.buttons = panel.buttons().on;
    const SqlFragment statement =
        RefreshOrderBoard(main, second, request, panel.model().selectList(), [](const ResultRow &, int) {
        }).statements[0];
    BoardRefresh asValues;
    DbQuery q(main, QStringLiteral("rows as values"));
    QVERIFY(q.exec(statement.sql, statement.values));
    while (q.next()) {
      BoardRow row;
      for (int i = 0; i < q.fieldCount(); ++i) row.values << q.value(i);
      asValues.rows << row;
    }
    BoardModel model;
    model.setCodes(panel.model().codes());
    model.setLayout(panel.model().layout());
    model.setViewer(callCentre());
    model.setPaintContext(paintContext());
    model.loadRefresh(asValues);
    QCOMPARE(byOrder(contents(model), seq), wanted);
  }

  // Under a row limit, and with some statuses only, the counts come from a count statement the
  // worker runs beside the rows: the buttons show what the counts read after the rows show.
  void countsBesideTheRows_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("limit, every status") << 25 << QList<int>{kBtnAll};
    QTest::newRow("some statuses") << 0 << QList<int>{kBtnWaiting, kBtnCompleted};
    QTest::newRow("limit, some statuses") << 10 << QList<int>{kBtnNotDispatched, kBtnReserved};
  }
  void countsBesideTheRows() {
    QFETCH(int, limit);
    QFETCH(QList<int>, buttons);
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    QVERIFY(FillBoardOrders(tdb, 120, QString::fromLatin1(kDay)));
    BoardPanel panel(main, second);
    panel.BuildBoardColumns({0, 3, 13}, {}, {QStringLiteral("1001"), 0}, callCentre());
    for (int b : buttons) StatusButton(panel, b)->click();
    if (!buttons.contains(kBtnNotDispatched)) StatusButton(panel, kBtnNotDispatched)->click();  // on after login
    BoardRequest request = dayRequest();
    request.rowLimit = limit;
    QSignalSpy refreshed(&panel, &BoardPanel::refreshed);
    panel.RefreshOrderBoard(request, {});
    QVERIFY(refreshed.wait(10000));

    request.buttons = panel.buttons().on;
    const BoardRefresh one = RefreshOrderBoard(main, second, request, panel.model().selectList());
    QVERIFY(!one.tallied[0]);
    QVERIFY(one.tally.total() > 0);
    QCOMPARE(panel.model().rowCount(), one.rows.size());
    QCOMPARE(panel.captions(), UpdateBoardCounters(one, std::nullopt));
  }

  // A database that takes its time does not hold the window: the refresh returns at once, the
  // window handles its events while the statement waits, a refresh asked for meanwhile runs once
  // after it, and the board then shows what the database holds.
  void slowDatabaseKeepsTheWindowAnswering() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_process_h")));
    QVERIFY(FillBoardOrders(tdb, 300, QString::fromLatin1(kDay)));
    FaultProxy proxy(TestServer());
    DbConnection main(QStringLiteral("DRAVDB"));
    DbConnection second(QStringLiteral("DRAVDB_2"));
    main.configure(0, proxy.target(tdb.target()));
    second.configure(1, proxy.target(tdb.target()));
    Clock::freeze(QDateTime(QDate(2026, 11, 27), QTime(14, 30, 5)));

    BoardPanel panel(main, second);
    panel.BuildBoardColumns({0, 1, 3, 4, 13, 29}, {}, {QStringLiteral("1001"), 0}, callCentre());
    StatusButton(panel, kBtnAll)->click();
    panel.show();
    QSignalSpy refreshed(&panel, &BoardPanel::refreshed);
    panel.RefreshOrderBoard(dayRequest(), {});
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(panel.model().rowCount(), 300);

    QVERIFY(contents(panel.model()).filter(QStringLiteral("늦은회사")).isEmpty());
    tdb.exec(QStringLiteral("UPDATE q_process_h SET f_cust_nm = '늦은회사' WHERE f_no = ?"), {kGeneratedOrderBase + 7});
    RowStatements statements;
    proxy.setSilent(true);
    EventLoopGaps gaps(5);
    QElapsedTimer t;
    t.start();
    panel.RefreshOrderBoard(dayRequest(), {});
    panel.RefreshOrderBoard(dayRequest(), {});  // while it runs: once after it,
    panel.RefreshOrderBoard(dayRequest(), {});  // however often asked
    QVERIFY2(t.elapsed() < 200, "the refresh waited for the database");
    QTest::qWait(800);
    QVERIFY(panel.refreshing());
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(panel.model().rowCount(), 300);  // the board stays as it was meanwhile
    // A refresh that waited would hold the window the whole 800 ms; a busy machine holds it a little.
    QVERIFY2(gaps.longest() < 400, qPrintable(QStringLiteral("the window was held %1 ms").arg(gaps.longest())));

    proxy.setSilent(false);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.refreshing(), 10000);
    QCOMPARE(refreshed.size(), 2);
    QCOMPARE(statements.count, 2);  // the slow one and the one asked for meanwhile
    // What the database holds now, read here directly.
    DbConnection direct(QStringLiteral("direct"));
    direct.configure(0, tdb.target());
    BoardModel model;
    model.setCodes(panel.model().codes());
    model.setLayout(panel.model().layout());
    model.setViewer(callCentre());
    BoardRequest request = dayRequest();
    request.buttons = panel.buttons().on;
    model.loadRefresh(RefreshOrderBoard(direct, direct, request, model.selectList()));
    const int seq = model.layout().seqColumn;
    const QStringList after = contents(panel.model());
    QCOMPARE(byOrder(after, seq), byOrder(contents(model), seq));
    QVERIFY(after.filter(QStringLiteral("늦은회사")).size() == 1);

    // Other columns chosen while a refresh is out: its rows, read for the old columns, are read
    // again for the new ones.
    proxy.setSilent(true);
    panel.RefreshOrderBoard(dayRequest(), {});
    QTest::qWait(100);
    panel.BuildBoardColumns({4, 0}, {}, {QStringLiteral("1001"), 0}, callCentre());
    QCOMPARE(panel.model().rowCount(), 0);  // a new layout empties the board
    proxy.setSilent(false);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.refreshing(), 10000);
    QCOMPARE(panel.model().rowCount(), 300);
    const int name = kBoardFirstChosenColumn;  // 회사명 first
    QCOMPARE(panel.model().layout().columns[name].entry, 4);
    const int row = panel.model().rowOfOrder(QString::number(kGeneratedOrderBase + 7));
    QVERIFY(row >= 0);
    QCOMPARE(panel.model().data(panel.model().index(row, name)).toString(), QStringLiteral("늦은회사"));
  }
};

DRAV2_TEST_MAIN(TstBoardRefresh)
#include "tst_board_refresh.moc"
