// The board's column chooser and grid layout: the chooser's lists, adding, removing and ordering
// columns, "적용" and "초기화"; columns moved and resized on the grid, which must keep every value
// under its own header across a refresh and survive a restart of the program.
#include "core/app_context.h"
#include "core/db/query.h"
#include "shell/board/board_appearance.h"
#include "shell/board/board_column_keeper.h"
#include "shell/board/board_panel.h"
#include "shell/board/column_chooser_window.h"
#include "shell/logic/board/column_chooser.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/ini/ini_file.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "support/board_parts.h"
#include "support/board_wait.h"
#include "support/test_db.h"

#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Entry numbers (1-based, as the lists show them) of a chooser list.
QList<int> numbers(const ChooserList &list) {
  // The list texts start with a two-digit number, so "05 회사명" gives 5. A text without a leading
  // number would come out as 0, since toInt() returns 0 on failure.
  QList<int> out;
  for (const QString &item : list.items) out << item.left(2).toInt();
  return out;
}

// Finds a list row by entry number, so the tests don't depend on where an entry currently stands.
// With duplicates the first row wins; -1 means the number is not in the list, and tests pass that
// on as "nothing selected".
int rowOf(const ChooserList &list, int number) {
  for (int i = 0; i < list.size(); ++i)
    if (list.items[i].left(2).toInt() == number) return i;
  return -1;
}

// Headers of the shown chosen columns in the grid's visual order.
QStringList shownHeaders(const BoardPanel &panel) {
  // Walks visual positions and maps them back to logical columns, so the result is what a user
  // would read from left to right even if the header holds moved sections. Fixed columns lie below
  // kBoardFirstChosenColumn and are left out, as are hidden ones.
  QStringList out;
  const QHeaderView *h = BoardGrid(panel)->horizontalHeader();
  for (int v = 0; v < h->count(); ++v) {
    const int c = h->logicalIndex(v);
    if (c >= kBoardFirstChosenColumn && !h->isSectionHidden(c))
      out << BoardGrid(panel)->model()->headerData(c, Qt::Horizontal).toString();
  }
  return out;
}

// Every cell of the chosen columns by header and order number, as the grid shows it.
QMap<QString, QMap<QString, QString>> cellsByHeader(BoardPanel &panel) {
  // Keyed by header text and by the record's first value instead of by column and row, so two
  // snapshots compare equal when columns or rows merely changed places, and differ when a value
  // lands under another header. Two columns with the same header would overwrite each other, so
  // callers need distinct captions.
  QMap<QString, QMap<QString, QString>> out;
  const QAbstractItemModel *m = BoardGrid(panel)->model();
  for (int c = kBoardFirstChosenColumn; c < m->columnCount(); ++c) {
    const QString header = m->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(); ++r)
      out[header][panel.model().record(r).value(0).toString()] = m->data(m->index(r, c)).toString();
  }
  return out;
}

// The request the grid tests send for both the first and the repeated refresh, so that the two
// results can be compared. "today" is pinned to the last day of the date range instead of being
// read from the clock.
BoardRequest olderOrders() {
  BoardRequest r;
  r.scope.orderFilter = kOrdersOwn;
  r.scope.allComSelected = true;
  r.scope.groupNo = 1;
  r.scope.memberListLoaded = true;
  r.scope.shownKeys = r.scope.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
  r.dates = {QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27")};
  r.today = QDate(2026, 11, 27);
  r.archiveMaxDate = QStringLiteral("2026-11-20");
  r.buttons.fill(true);
  return r;
}

// Writes pairs of entry number (1-based, 0 for an empty slot) and width as consecutive slots of
// "Grid_option". It has to return void because QVERIFY leaves the function with a plain return; a
// failed save is recorded as a test failure, but the calling test carries on.
void writeSample(const QString &path, const QList<QPair<int, int>> &entries) {
  IniFile f;
  for (int i = 0; i < entries.size(); ++i) {
    f.writeInteger(QStringLiteral("Grid_option"), LayoutKey("Index", i), entries[i].first);
    f.writeInteger(QStringLiteral("Grid_option"), LayoutKey("Width", i), entries[i].second);
  }
  QVERIFY(f.save(path));
}

}  // namespace

// The tests work on the process-wide App() and Shell() state, so each one sets the layout, user or
// folder it relies on. Functions ending in _data supply the rows for the test of the same name.
class TstColumnChooser : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test function and again before each data row, so program state
  // set up in one row must not be expected in the next.
  void init() { App().reset(); }

  void listsOfferWhatTheBoardDoesNotShow_data() {
    QTest::addColumn<bool>("partner");
    QTest::newRow("company without partner orders") << false;
    QTest::newRow("company sharing partner orders") << true;
  }
  void listsOfferWhatTheBoardDoesNotShow() {
    QFETCH(bool, partner);
    // The arrays hold 0-based catalogue indexes while the lists show 1-based numbers: 0, 4 and 13
    // appear as 01, 05 and 14. Index 200 lies outside the catalogue and must be dropped together
    // with its width 50, or the later widths would no longer line up.
    const ChooserLists lists = FillChooserLists({0, 4, 13, 200}, {70, 120, 90, 50}, partner);
    QCOMPARE(numbers(lists.shown), (QList<int>{1, 5, 14}));  // in board order; 200 is no entry
    QCOMPARE(lists.shown.items[1], QStringLiteral("05 회사명"));
    QCOMPARE(lists.shown.fields[1], QStringLiteral("05 f_cust_nm"));
    QCOMPARE(lists.shown.widths, (QStringList{"70", "120", "90"}));
    // Shown and available entries must not overlap, and the available ones stay in ascending
    // number order.
    const QList<int> left = numbers(lists.available);
    QVERIFY(std::is_sorted(left.begin(), left.end()));
    QVERIFY(!left.contains(1) && !left.contains(5) && !left.contains(14));
    // Entries 91 to 94 are offered only to a company sharing partner orders; 95, just past them,
    // is offered either way.
    for (int kmc = 91; kmc <= 94; ++kmc) QCOMPARE(left.contains(kmc), partner);
    QVERIFY(left.contains(95));
    // 95 entries less the 3 shown gives 92 with partner orders, and 88 once the four partner
    // entries are left out too.
    QCOMPARE(left.size(), 95 - 3 - (partner ? 0 : 4));
    // An entry that is not on the board carries the default width 60, which it takes along when it
    // is added.
    QCOMPARE(lists.available.widths.constFirst(), QStringLiteral("60"));
  }

  // Each step: "+N" adds entry N, "-N" removes it, "mF>T" drags the shown entry at F onto T.
  void editsOfTheShownList_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("columns");  // 0-based, after 적용
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("added at the end, 60 wide")
        << QStringList{"+20"} << QList<int>{0, 4, 13, 19} << QList<int>{70, 120, 90, 60};
    QTest::newRow("removed") << QStringList{"-5"} << QList<int>{0, 13} << QList<int>{70, 90};
    QTest::newRow("removed and added back: its width goes with it")
        << QStringList{"-5", "+5"} << QList<int>{0, 13, 4} << QList<int>{70, 90, 120};
    QTest::newRow("third dragged onto the first")
        << QStringList{"m2>0"} << QList<int>{13, 0, 4} << QList<int>{90, 70, 120};
    // Row 9 is past the end of the three-entry list, so the dragged entry goes last.
    QTest::newRow("first dragged below the last")
        << QStringList{"m0>9"} << QList<int>{4, 13, 0} << QList<int>{120, 90, 70};
    // No entry has number 0, so "+0" and "-0" resolve to row -1, and "m7>0" starts from a row that
    // doesn't exist. All three must leave the lists unchanged.
    QTest::newRow("nothing selected") << QStringList{"+0", "-0", "m7>0"} << QList<int>{0, 4, 13}
                                      << QList<int>{70, 120, 90};
  }
  void editsOfTheShownList() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, widths);
    ChooserLists lists = FillChooserLists({0, 4, 13}, {70, 120, 90}, false);
    // Rows are looked up again at each step because earlier steps shift them. For "-5", "+5" the
    // second step finds entry 5 in the available list, where the first one put it, and appends it
    // after 14 with its width 120.
    for (const QString &s : steps) {
      if (s.startsWith(QLatin1Char('+'))) AddChooserColumn(lists, rowOf(lists.available, s.mid(1).toInt()));
      if (s.startsWith(QLatin1Char('-'))) RemoveChooserColumn(lists, rowOf(lists.shown, s.mid(1).toInt()));
      if (s.startsWith(QLatin1Char('m'))) {
        const QStringList ft = s.mid(1).split(QLatin1Char('>'));
        MoveChooserColumn(lists, ft[0].toInt(), ft[1].toInt());
      }
      // the companion lists move with the visible one
      for (int i = 0; i < lists.shown.size(); ++i)
        QCOMPARE(lists.shown.fields[i].left(2), lists.shown.items[i].left(2));
      // 95 entries less the four partner ones. Adding and removing move an entry between the
      // lists, so the sum stays 91; any other value means one was lost or doubled.
      QCOMPARE(lists.available.size() + lists.shown.size(), 91);
    }
    BoardLayout layout;
    // Applying turns the shown numbers back into 0-based columns, so the added entry 20 is stored
    // as 19.
    QVERIFY(ApplyChooserColumns(lists, layout));
    QCOMPARE(QList<int>(layout.BoardColumns.begin(), layout.BoardColumns.end()), columns);
    QCOMPARE(QList<int>(layout.BoardColumnWidths.begin(), layout.BoardColumnWidths.end()), widths);
  }

  // The window: 적용 stores the layout in the settings file and rebuilds the board; 초기화 loads
  // "Sample.txt" beside the program, at once and even when the window is then cancelled.
  void windowAppliesAndResets() {
    QTemporaryDir dir;
    // File names are appended directly to ExeDir, so it has to end with a slash.
    App().ExeDir = dir.path() + QLatin1Char('/');
    App().CurUser.GrpNo = 1;
    App().CurUser.ComNo = QStringLiteral("1001");
    App().CurUser.ComsNo = QStringLiteral("100");
    // Numbers in the file are 1-based, so 44 loads as column 43. The third slot has number 0 with
    // a width of 96, which shows that the width of an empty slot is not taken over.
    writeSample(App().ExeDir + QStringLiteral("Sample.txt"), {{1, 80}, {2, 81}, {0, 96}, {44, 82}, {5, 83}});
    Shell().CurBoardLayout.BoardColumns = {0, 4, 13};
    Shell().CurBoardLayout.BoardColumnWidths = {70, 120, 90};

    int rebuilds = 0;
    // The QPointer turns null once the window has deleted itself, which lets the test watch for
    // that without touching a dangling pointer. The callback counts how often the window asks for
    // the board to be rebuilt.
    QPointer<Tfrm_DRAV2_S1> w = new Tfrm_DRAV2_S1(nullptr, [&rebuilds] { ++rebuilds; });
    w->show();
    QCOMPARE(w->ListBox_B->count(), 3);
    QCOMPARE(w->ListBox_A->count(), 88);  // no partner orders: 91 to 94 are not offered
    w->FlatButton1->click();              // nothing selected: nothing happens
    QCOMPARE(w->ListBox_B->count(), 3);
    // The button acts on the list's current row, so the row must be set first. Entry 20 is found
    // by number because the shown entries are missing from this list.
    w->ListBox_A->setCurrentRow(rowOf(w->lists().available, 20));
    w->FlatButton1->click();
    QCOMPARE(w->ListBox_B->item(3)->text(), QStringLiteral("20 배차시간"));
    // Drags the newly added entry from row 3 to the top, which gives columns 19, 0, 4, 13 with
    // widths 60, 70, 120, 90.
    w->ListBox_BDragDrop(3, 0);
    w->btn_SAVE->click();
    QCOMPARE(rebuilds, 1);
    // The deletion is not expected at once: QTRY_VERIFY keeps processing events until the pointer
    // is null or its timeout runs out.
    QTRY_VERIFY(w.isNull());  // the window frees itself
    QCOMPARE(Shell().CurBoardLayout.BoardColumns, (QVector<int>{19, 0, 4, 13}));
    QCOMPARE(Shell().CurBoardLayout.BoardColumnWidths, (QVector<int>{60, 70, 120, 90}));
    IniFile ini;
    QVERIFY(ini.load(IniFilePath()));
    // The file keeps 1-based numbers, so column 19 is read back as 20. The fallback -1 tells a
    // missing key from a stored 0: Index04, the first slot after the four columns, must be present
    // and hold 0 for "empty".
    QCOMPARE(ini.readInteger(QStringLiteral("Grid_option"), QStringLiteral("Index00"), -1), 20);
    QCOMPARE(ini.readInteger(QStringLiteral("Grid_option"), QStringLiteral("Width00"), -1), 60);
    QCOMPARE(ini.readInteger(QStringLiteral("Grid_option"), QStringLiteral("Index04"), -1), 0);

    w = new Tfrm_DRAV2_S1(nullptr, [&rebuilds] { ++rebuilds; });
    w->show();
    // The reset writes straight to the shared layout, so the checks below come before the window
    // is closed.
    w->sBitBtn1->click();
    // slot 02 is empty: entry 0 with width 0, as the file lays it out
    QCOMPARE(Shell().CurBoardLayout.BoardColumns, (QVector<int>{0, 1, 0, 43, 4}));
    QCOMPARE(Shell().CurBoardLayout.BoardColumnWidths, (QVector<int>{80, 81, 0, 82, 83}));
    // The empty slot is listed as entry 01, which therefore appears twice. The shown list can hold
    // duplicates after a reset.
    QCOMPARE(w->lists().shown.items,
             (QStringList{"01 접수번호", "02 접수시간", "01 접수번호", "44 오더번호", "05 회사명"}));
    w->btn_CANCEL->click();
    // Cancelling neither rebuilds the board nor brings back the earlier layout: the count stays at
    // 1 and the five loaded columns remain.
    QCOMPARE(rebuilds, 1);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(Shell().CurBoardLayout.BoardColumns.size(), 5);

    // No "Sample.txt": the arrays stay as they are.
    QFile::remove(App().ExeDir + QStringLiteral("Sample.txt"));
    // An empty callback is enough here, since this window is never applied. With the file gone,
    // the reset must keep the five columns loaded before.
    w = new Tfrm_DRAV2_S1(nullptr, {});
    w->sBitBtn1->click();
    QCOMPARE(Shell().CurBoardLayout.BoardColumns.size(), 5);
    w->close();
  }

  void shippedSampleHasALayout() {
    BoardLayout layout;
    // The path is built from DRAV2_SOURCE_DIR, so the check reads the sample in the source tree
    // and needs that variable to be set.
    QVERIFY(LoadDefaultLayout(qEnvironmentVariable("DRAV2_SOURCE_DIR") + QStringLiteral("/src/app/Sample.txt"),
                              layout) >= 4);
    // Loaded columns are used as catalogue indexes, so they must be 0-based and below the
    // catalogue size.
    for (int c : layout.BoardColumns) QVERIFY(c >= 0 && c < kBoardCatalogueSize);
  }

  // Columns moved on the grid: the grid shows them in the model's order, the arrays and the
  // query's column list follow, and the next refresh fills every column with its own field.
  void movedColumnsKeepTheirValues_data() {
    // The six chosen columns stand at visual indexes 37 to 42, after the fixed ones. Moving 39 to
    // 40, for example, swaps 요금 with 기사명.
    QTest::addColumn<int>("from");  // visual indexes
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("selectedRows");
    QTest::addColumn<QStringList>("headers");
    const QStringList start{"접수번호", "회사명", "요금", "기사명", "오더번호", "전달내용"};
    QTest::newRow("first to last") << 37 << 42 << 0
                                   << QStringList{"회사명", "요금", "기사명", "오더번호", "전달내용", "접수번호"};
    QTest::newRow("last to first") << 42 << 37 << 1
                                   << QStringList{"전달내용", "접수번호", "회사명", "요금", "기사명", "오더번호"};
    QTest::newRow("middle one step") << 39 << 40 << 0
                                     << QStringList{"접수번호", "회사명", "기사명", "요금", "오더번호", "전달내용"};
    // Index 32 lies among the fixed columns; dragging it into the chosen ones must leave the order
    // as it was.
    QTest::newRow("tick column stays") << 32 << 40 << 0 << start;
    // 기사명 stands at 40. Dropped at 20, among the fixed columns, it ends up as the first chosen
    // column and the fixed ones keep their places.
    QTest::newRow("chosen column before the fixed ones")
        << 40 << 20 << 0 << QStringList{"기사명", "접수번호", "회사명", "요금", "오더번호", "전달내용"};
    // With two rows selected the move is refused, whereas the single selected row of "last to
    // first" does not prevent it.
    QTest::newRow("several rows selected") << 37 << 42 << 2 << start;
  }
  void movedColumnsKeepTheirValues() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, selectedRows);
    QFETCH(QStringList, headers);
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    // The widths are all different, so a width left behind by its column shows up. Moving the
    // first column to the end, for instance, must give 51, 52, 53, 54, 55, 50.
    Shell().CurBoardLayout.BoardColumns = {0, 4, 13, 15, 43, 25};
    Shell().CurBoardLayout.BoardColumnWidths = {50, 51, 52, 53, 54, 55};
    panel.BuildBoardColumns(Shell().CurBoardLayout.BoardColumns, Shell().CurBoardLayout.BoardColumnWidths,
                            {QStringLiteral("1001"), 0}, BoardViewer{});
    StatusButton(panel, kBtnAll)->click();
    // An empty result means the refresh was accepted. The rows arrive afterwards, so
    // WaitBoardRefreshed must come before anything reads the model.
    QVERIFY(panel.RefreshOrderBoard(olderOrders(), {}).isEmpty());
    QVERIFY(WaitBoardRefreshed(panel));
    QVERIFY(panel.model().rowCount() > 2);
    const auto before = cellsByHeader(panel);
    // Guards the comparisons below: if the company names were all blank, values under the wrong
    // header could go unnoticed.
    QVERIFY(before.value(QStringLiteral("회사명")).values().join(QString()).size() > 0);
    for (int r = 0; r < selectedRows; ++r)
      BoardGrid(panel)->selectionModel()->select(panel.model().index(r, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);

    BoardGrid(panel)->horizontalHeader()->moveSection(from, to);  // as a drag of the header does

    QCOMPARE(shownHeaders(panel), headers);
    // Visual and logical indexes must agree again after the move. The new order lives in the
    // model's columns and not in the header, so code that addresses columns by logical index still
    // meets the right one. This holds for refused moves too.
    for (int c = 0; c < BoardGrid(panel)->horizontalHeader()->count(); ++c)
      QCOMPARE(BoardGrid(panel)->horizontalHeader()->visualIndex(c), c);
    QVector<int> widths;
    for (int c = kBoardFirstChosenColumn; c < panel.model().layout().seqColumn; ++c) {
      QCOMPARE(panel.model().layout().columns[c].caption, headers[c - kBoardFirstChosenColumn]);
      widths << BoardGrid(panel)->columnWidth(c);
    }
    QCOMPARE(Shell().CurBoardLayout.BoardColumnWidths, widths);  // each width went with its column
    QCOMPARE(cellsByHeader(panel), before);                      // the shown rows at once
    QVERIFY(panel.RefreshOrderBoard(olderOrders(), {}).isEmpty());
    QVERIFY(WaitBoardRefreshed(panel));
    QCOMPARE(cellsByHeader(panel), before);  // and after the next refresh
    // the query reads the chosen fields in the order the columns stand in
    const QString list = panel.model().layout().selectList.sql;
    // The search starts at f_kmc_auto, so a field name appearing earlier in the list is not
    // mistaken for a chosen column.
    int last = list.indexOf(QStringLiteral("f_kmc_auto"));
    for (int c = kBoardFirstChosenColumn; c < panel.model().layout().seqColumn; ++c) {
      // Table texts look like "05 f_cust_nm"; mid(3) cuts off the number and the space. Each
      // search starts from the previous hit, and a missing field gives -1, which fails the check
      // below just as a wrong order does.
      const int at =
          list.indexOf(QString::fromUtf8(BoardFieldTable[panel.model().layout().columns[c].entry]).mid(3), last);
      QVERIFY2(at > last, qPrintable(panel.model().layout().columns[c].caption));
      last = at;
    }
  }

  // Header clicks sort the grid on its own: ascending, descending, back to the server's order,
  // ascending again. The sorting stays through a refresh and a column move.
  void headerClicksSortTheGrid() {
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    auto &[tdb, main, second] = bdb;
    BoardPanel panel(main, second);
    panel.BuildBoardColumns({0, 13, 4}, {50, 60, 70}, {QStringLiteral("1001"), 0}, BoardViewer{});
    StatusButton(panel, kBtnAll)->click();
    QVERIFY(panel.RefreshOrderBoard(olderOrders(), {}).isEmpty());
    QVERIFY(WaitBoardRefreshed(panel));
    const int rows = panel.model().rowCount();
    QVERIFY(rows > 2);
    const auto column = [&panel, rows](int c) {
      QList<double> out;
      for (int r = 0; r < rows; ++r)
        out << panel.model().record(r).value(c).toString().remove(QLatin1Char(',')).toDouble();
      return out;
    };
    const int fee = kBoardFirstChosenColumn + 1;  // 요금
    const int seq = panel.model().layout().seqColumn;
    // The sequence column rises from row to row as long as the grid is unsorted, so it serves as
    // the reference for "back to the server's order".
    const QList<double> serverOrder = column(seq);
    QVERIFY(std::is_sorted(serverOrder.begin(), serverOrder.end()));
    QVERIFY(column(fee) != serverOrder);

    // Remembers the order in row 1. After sorting, the current row must still be that order,
    // wherever it has moved to.
    const QString kept = panel.model().record(1).value(0).toString();
    BoardColumnKeeper *keeper = Child<BoardColumnKeeper>(&panel, "columnKeeper");
    BoardGrid(panel)->selectRow(1);
    // The handler is called directly, standing in for a click on the header. Successive calls on
    // one column step through ascending, descending and unsorted.
    keeper->GridMxTableView1ColumnHeaderClick(fee);
    QList<double> fees = column(fee);
    QVERIFY(std::is_sorted(fees.begin(), fees.end()));
    // Also rules out a column of equal fees, which would count as sorted in any order.
    QVERIFY(fees.constFirst() < fees.constLast());  // by value, not by text
    QCOMPARE(panel.model().record(BoardGrid(panel)->currentIndex().row()).value(0).toString(), kept);
    keeper->GridMxTableView1ColumnHeaderClick(fee);
    fees = column(fee);
    QVERIFY(std::is_sorted(fees.rbegin(), fees.rend()));
    QCOMPARE(BoardGrid(panel)->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    keeper->GridMxTableView1ColumnHeaderClick(fee);
    QCOMPARE(column(seq), serverOrder);
    // -1 stands for no sort column.
    QCOMPARE(panel.model().sortColumn(), -1);
    keeper->GridMxTableView1ColumnHeaderClick(fee);
    keeper->GridMxTableView1ColumnHeaderClick(kBoardColTick);  // the tick column does not sort
    fees = column(fee);
    QVERIFY(std::is_sorted(fees.begin(), fees.end()));

    // The new rows have to be sorted again by the fee column without another click.
    QVERIFY(panel.RefreshOrderBoard(olderOrders(), {}).isEmpty());
    QVERIFY(WaitBoardRefreshed(panel));
    fees = column(fee);
    QVERIFY(std::is_sorted(fees.begin(), fees.end()));
    // The move changes the index of 요금 by one, so both the model's sort column and the header's
    // arrow must follow it, or the grid would sort by the column that took its place.
    BoardGrid(panel)->horizontalHeader()->moveSection(fee, kBoardFirstChosenColumn + 2);  // 요금 last
    QCOMPARE(panel.model().sortColumn(), kBoardFirstChosenColumn + 2);
    QCOMPARE(BoardGrid(panel)->horizontalHeader()->sortIndicatorSection(), kBoardFirstChosenColumn + 2);
    fees = column(kBoardFirstChosenColumn + 2);
    QVERIFY(std::is_sorted(fees.begin(), fees.end()));
  }

  void rowSizeFontAndColour_data() {
    // The tag is both the index of the size button and the value kept in the options. It decides
    // the font size of grid and header as well as the height of rows and header.
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("height");
    QTest::newRow("대") << 0 << 11 << 23;
    QTest::newRow("중") << 1 << 10 << 20;
    QTest::newRow("소") << 2 << 9 << 17;
  }
  void rowSizeFontAndColour() {
    QFETCH(int, tag);
    QFETCH(int, fontSize);
    QFETCH(int, height);
    DbConnection main(QStringLiteral("DRAVDB"));
    DbConnection second(QStringLiteral("DRAVDB_2"));
    BoardPanel panel(main, second);
    BoardAppearance &a = *Child<BoardAppearance>(&panel);
    a.FlatSpeedButton[tag]->click();
    QCOMPARE(Shell().IniOpts.GridSizeTag, tag);
    QCOMPARE(BoardGrid(panel)->font().pointSize(), fontSize);
    QCOMPARE(BoardGrid(panel)->horizontalHeader()->font().pointSize(), fontSize);
    QCOMPARE(BoardGrid(panel)->verticalHeader()->defaultSectionSize(), height);
    QCOMPARE(BoardGrid(panel)->horizontalHeader()->height(), height);
    // The chosen button has one colour and the other two share another, so earlier choices must be
    // cleared when a new one is made.
    for (int i = 0; i < 3; ++i)
      QVERIFY(a.FlatSpeedButton[i]->styleSheet().contains((i == tag ? kGridSizeChosen : kGridSizeOther).name()));

    a.AdvFontSelector1Change(QStringLiteral("DejaVu Sans"));
    QCOMPARE(Shell().IniOpts.GridFontName, QStringLiteral("DejaVu Sans"));
    // QFont::family() returns the requested name, so this doesn't depend on the font being
    // installed.
    QCOMPARE(BoardGrid(panel)->font().family(), QStringLiteral("DejaVu Sans"));
    // Changing the font family must keep the size chosen with the button.
    QCOMPARE(BoardGrid(panel)->font().pointSize(), fontSize);
    a.AdvFontSelector1Change(QString());  // no font: the default one
    QCOMPARE(Shell().IniOpts.GridFontName, QStringLiteral("굴림체"));
    // Sets another font first, because the default is already in place and the button's effect
    // would not show.
    a.AdvFontSelector1Change(QStringLiteral("DejaVu Sans"));
    a.FlatSpeedButton19->click();
    QCOMPARE(Shell().IniOpts.GridFontName, QStringLiteral("굴림체"));

    QDateEdit picker;
    // Widgets in this list take the grid's colour too; the picker stands in for one of them.
    a.colourWidgets = {&picker};
    Shell().IniOpts.GridColour = QColor(0xEE, 0xFF, 0xEE);
    a.ApplyGridColour();
    QCOMPARE(BoardGrid(panel)->palette().color(QPalette::Base), QColor(0xEE, 0xFF, 0xEE));
    QCOMPARE(picker.palette().color(QPalette::Base), QColor(0xEE, 0xFF, 0xEE));
    // The reset stores white and repaints at once, with no separate ApplyGridColour() call.
    a.FlatButton34Click();
    QCOMPARE(Shell().IniOpts.GridColour, QColor(Qt::white));
    QCOMPARE(picker.palette().color(QPalette::Base), QColor(Qt::white));
  }

  // Widths and order made on the grid are what the settings file keeps: the next start shows the
  // board as it was left. The tick and distance columns' widths are not kept.
  void gridLayoutSurvivesARestart() {
    QTemporaryDir dir;
    App().ExeDir = dir.path() + QLatin1Char('/');
    App().CurUser.GrpNo = 1;
    App().CurUser.ComNo = QStringLiteral("1001");
    App().CurUser.ComsNo = QStringLiteral("100");
    DbConnection main(QStringLiteral("DRAVDB"));
    DbConnection second(QStringLiteral("DRAVDB_2"));
    Shell().CurBoardLayout.BoardColumns = {0, 4, 13, 15, 43};
    Shell().CurBoardLayout.BoardColumnWidths = {50, 51, 52, 53, 54};
    {
      // The panel lives in its own block so that it is gone before the simulated restart; what the
      // second panel shows can then come only from the loaded layout.
      BoardPanel panel(main, second);
      panel.BuildBoardColumns(Shell().CurBoardLayout.BoardColumns, Shell().CurBoardLayout.BoardColumnWidths,
                              {QStringLiteral("1001"), 0}, BoardViewer{});
      // The move has to come before the width change: 접수번호 stands at 38 only after 요금 has gone to
      // 37. Together they turn widths 50, 51, 52 into 52, 140, 51.
      BoardGrid(panel)->horizontalHeader()->moveSection(39, 37);  // 요금 first
      BoardGrid(panel)->setColumnWidth(38, 140);                  // 접수번호, now second
      BoardGrid(panel)->setColumnWidth(kBoardColDistance, 90);
      QVERIFY(SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false));
    }
    // Stands in for the program ending. The reset clears the folder as well, so it is set again
    // before loading.
    App().reset();
    App().ExeDir = dir.path() + QLatin1Char('/');
    QVERIFY(LoadIniInfo());
    QCOMPARE(Shell().CurBoardLayout.BoardColumns, (QVector<int>{13, 0, 4, 15, 43}));
    QCOMPARE(Shell().CurBoardLayout.BoardColumnWidths, (QVector<int>{52, 140, 51, 53, 54}));
    BoardPanel again(main, second);
    again.BuildBoardColumns(Shell().CurBoardLayout.BoardColumns, Shell().CurBoardLayout.BoardColumnWidths,
                            {QStringLiteral("1001"), 0}, BoardViewer{});
    QCOMPARE(shownHeaders(again), (QStringList{"요금", "접수번호", "회사명", "기사명", "오더번호"}));
    QCOMPARE(BoardGrid(again)->columnWidth(38), 140);
    // The second panel has 49 here and not the 90 set before saving, because this width is not
    // stored.
    QCOMPARE(BoardGrid(again)->columnWidth(kBoardColDistance), 49);
  }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
DRAV2_TEST_MAIN(TstColumnChooser)
#include "tst_column_chooser.moc"
