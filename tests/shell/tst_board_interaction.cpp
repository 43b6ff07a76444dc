// The operator on the order board: what a click on a cell does, the double click that opens the
// order, the tick-all box and its limit, and the column search of a header.
#include "core/app_context.h"
#include "core/db/query.h"
#include "core/orders/order_window.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "support/board_parts.h"
#include "support/board_wait.h"
#include "support/test_db.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Catalogue entries (0-based) of the board's columns in these tests.
constexpr int kEntryCompany = 4;      // 05 회사명 (f_cust_nm)
constexpr int kEntryInTime = 1;       // 02 접수시간 (f_in_time)
constexpr int kEntryTel = 7;          // 08 전화번호
constexpr int kEntryFee = 13;         // 14 요금 (amount)
constexpr int kEntryDriverId = 14;    // 15 기사번호
constexpr int kEntryPayment = 29;     // 30 결제 (code name)
constexpr int kEntryOrderNo = 43;     // 44 오더번호 (f_no)
constexpr int kEntryCustAddAmt = 58;  // 59 신용차액
constexpr int kEntryStartHp = 74;     // 75 출발지 핸드폰
constexpr int kEntryKmcTel = 93;      // 94 KMC_기사전화
// The tests build their boards from these six entries, and loadPlainRows sizes its rows by them.
// An entry left out has no column, so columnOf gives -1 for it; commandsComeFromTheSource
// therefore appends kEntryCustAddAmt before it clicks there.
const QVector<int> kColumns = {kEntryOrderNo, kEntryCompany, kEntryInTime, kEntryTel, kEntryFee, kEntryPayment};

// The range starts on the day after archiveMaxDate and ends on today. The dates are fixed, so the
// result does not depend on the day the tests run.
BoardRequest boardRequest() {
  BoardRequest r;
  r.scope.orderFilter = kOrdersOwn;
  r.scope.allComSelected = true;
  r.scope.memberListLoaded = true;
  r.dates = {QStringLiteral("2026-11-21"), QStringLiteral("2026-11-27")};
  r.today = QDate(2026, 11, 27);
  r.archiveMaxDate = QStringLiteral("2026-11-20");
  r.rowLimit = 0;
  return r;
}

// Turns a catalogue entry into the column index that the model, the grid and the click handlers
// expect. It reads the layout, so BuildBoardColumns must have run first; an entry that is not in
// the layout gives -1.
int columnOf(BoardPanel &panel, int entry) {
  const BoardColumnLayout &l = panel.model().layout();
  for (const BoardColumnDef &c : l.columns)
    if (c.entry == entry) return c.index;
  return -1;
}

// Calls the header's handler directly, so the panel need not be shown and no pixel position has to
// be worked out.
void rightClickHeader(BoardPanel &panel, int entry) {
  panel.interaction().GridMxTableView1HeaderDown(columnOf(panel, entry), Qt::RightButton, 40);
}

// A board of n plain orders, without a database.
void loadPlainRows(BoardPanel &panel, int n) {
  BoardRefresh r;
  for (int i = 0; i < n; ++i) {
    BoardRow row;
    row.values = QVariantList(kBoardFirstChosenField + kColumns.size(), QString());
    // The order number carries the row index: row 2 holds 600002. That is how
    // commandsComeFromTheSource can tell which row a command was given.
    row.values[0] = 600000 + i;
    row.values[kBoardFieldStatus] = QStringLiteral("05");
    r.rows << row;
  }
  panel.model().loadRefresh(r);
}

// The three connections a database test needs, registered as they are built: main and func both
// under 0, second under 1. Tests create it after TestDatabase and before the panel, so the
// connections are destroyed after the panel that was given them.
struct Connections {
  DbConnection main{QStringLiteral("DRAVDB")};
  DbConnection second{QStringLiteral("DRAVDB_2")};
  DbConnection func{QStringLiteral("DRAVDB_Func")};
  Connections() {
    SetDBConnection(0, main);
    SetDBConnection(1, second);
    SetDBConnection(0, func);
  }
};

// A command source of these tests: the items of the main menu, the commands enabled, and what ran.
class FakeCommands : public BoardCommandSource {
 public:
  QList<BoardMenuItem> mainItems;
  QStringList enabled;
  QList<QPair<QString, BoardCommandRows>> ran;
  // One answer for whichever command runs. commandsComeFromTheSource counts on it to have the
  // clicked row read again after the run.
  BoardCommandResult result{true, true, false};

  // Only the main menu has items here; another menu gets an empty list.
  QList<BoardMenuItem> menuItems(BoardMenu menu) const override {
    return menu == BoardMenu::Main ? mainItems : QList<BoardMenuItem>{};
  }
  // Decides by id alone and ignores the rows, so a test switches a command on or off by editing
  // the enabled list.
  bool enabledFor(const QString &id, const BoardCommandRows &) const override { return enabled.contains(id); }
  // Keeps a copy of the id and the rows, so a test can still look at them after the click has
  // returned.
  BoardCommandResult run(const QString &id, const BoardCommandRows &rows, QWidget *) override {
    ran << qMakePair(id, rows);
    return result;
  }
};

}  // namespace

class TstBoardInteraction : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init before each test and before each data row, so companies or options that one
  // case put into App() do not reach the next.
  void init() { App().reset(); }

  // The menu column counts only where kind is Menu; the 0 in the other rows is filler. The text
  // and the order number are compared in every row, so "" and 0 there mean that the decision must
  // leave them unset.
  void cellClickDecides_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("orderNo");
    const int L = Qt::LeftButton, R = Qt::RightButton;
    // The viewed company. It equals the own company of "kim", while the pick-up user belongs to
    // 9338100; the phone-order rows replace it with 6116100.
    const QString v = QStringLiteral("1001100");
    using D = BoardClickDecision;
    // Differs from the next row only in the user, and with it the own company. The direct menu has
    // items in both, so this row also fixes that the pick-up menu goes first.
    QTest::newRow("right: pick-up staff of the pick-up company")
        << R << 49 << ""
        << "05"
        << "픽업맨01" << v << int(D::Menu) << int(BoardMenu::Pickup) << "" << 0;
    QTest::newRow("right: 직권배차 with items") << R << 49 << ""
                                                << "05"
                                                << "kim" << v << int(D::Menu) << int(BoardMenu::Direct) << "" << 0;
    QTest::newRow("right: 진행상태") << R << 3 << ""
                                     << "05"
                                     << "kim" << v << int(D::Menu) << int(BoardMenu::Status) << "" << 0;
    QTest::newRow("right: elsewhere") << R << kEntryTel << ""
                                      << "05"
                                      << "kim" << v << int(D::Menu) << int(BoardMenu::Main) << "" << 0;
    // The dashes are dropped before the number is handed on: 02-123-4567 becomes 021234567, nine
    // digits, which is enough for the phone menu.
    QTest::newRow("phone of 9 digits with dashes") << L << kEntryTel << "02-123-4567"
                                                   << "05"
                                                   << "kim" << v << int(D::PhoneMenu) << 0 << "021234567" << 0;
    // Seven digits are too few, so the same column now decides nothing. The rows leave open what
    // eight digits do.
    QTest::newRow("phone of 7 digits") << L << kEntryTel << "123-4567"
                                       << "05"
                                       << "kim" << v << int(D::None) << 0 << "" << 0;
    // The start phone brings the number of the clicked order, 500123, along with the digits. The
    // next row has the same company and phone but the orderer's column, and there the order number
    // stays 0.
    QTest::newRow("start phone of a phone-order company")
        << L << kEntryStartHp << "010-1234-5678"
        << "05"
        << "kim"
        << "6116100" << int(D::PhoneMenu) << 0 << "01012345678" << 500123;
    QTest::newRow("orderer phone of a phone-order company")
        << L << kEntryTel << "010-1234-5678"
        << "05"
        << "kim"
        << "6116100" << int(D::PhoneMenu) << 0 << "01012345678" << 0;
    // The next rows change only the status: 02 and 03 open the driver's information, 04 does not,
    // and a status that is no number such as x1 counts as no match instead of failing.
    QTest::newRow("driver of a picked-up order") << L << kEntryDriverId << "d12"
                                                 << "02"
                                                 << "kim" << v << int(D::DriverInfo) << 0 << "" << 0;
    QTest::newRow("driver of a completed order") << L << kEntryDriverId << "d12"
                                                 << "03"
                                                 << "kim" << v << int(D::DriverInfo) << 0 << "" << 0;
    QTest::newRow("driver of a cancelled order") << L << kEntryDriverId << "d12"
                                                 << "04"
                                                 << "kim" << v << int(D::None) << 0 << "" << 0;
    QTest::newRow("driver, status not a number") << L << kEntryDriverId << "d12"
                                                 << "x1"
                                                 << "kim" << v << int(D::None) << 0 << "" << 0;
    // The number travels as text for the clipboard; the decision's own orderNo stays 0.
    QTest::newRow("order number is copied") << L << kEntryOrderNo << "500123"
                                            << "05"
                                            << "kim" << v << int(D::Clipboard) << 0 << "500123" << 0;
    QTest::newRow("credit difference") << L << kEntryCustAddAmt << "1,000"
                                       << "05"
                                       << "kim" << v << int(D::CustAddAmt) << 0 << "" << 0;
    QTest::newRow("partner driver's phone is called") << L << kEntryKmcTel << "010-9876-5432"
                                                      << "05"
                                                      << "kim" << v << int(D::Call) << 0 << "01098765432" << 0;
    // Nine digits once the dashes are gone, which was enough for the menu on the orderer's phone
    // but is not enough to call from this column.
    QTest::newRow("partner driver's short phone") << L << kEntryKmcTel << "02-987-6543"
                                                  << "05"
                                                  << "kim" << v << int(D::None) << 0 << "" << 0;
  }

  // Feeds each row straight to DecideBoardClick, without a panel or a database: the decision
  // follows from the record, the cell and the context alone.
  void cellClickDecides() {
    QFETCH(int, button);
    QFETCH(int, entry);
    QFETCH(QString, cell);
    QFETCH(QString, status);
    QFETCH(QString, userId);
    QFETCH(QString, viewKey);
    BoardRecord record(40);
    record[0] = 500123;
    record[kBoardFieldStatus] = status;
    BoardClickContext c;
    c.userId = userId;
    // The own company is derived from the user's name, so the data rows need no column of their
    // own for it.
    c.ownComKey = userId.startsWith(QStringLiteral("픽업맨")) ? QStringLiteral("9338100") : QStringLiteral("1001100");
    c.viewComKey = viewKey;
    // These settings are the same for every row. The direct menu and credit difference rows are
    // therefore tested only with their options on, and with a single order selected.
    c.directMenuHasItems = true;
    c.newCustAddAmt = true;
    c.selectedCount = 1;
    const BoardClickDecision d = DecideBoardClick(Qt::MouseButton(button), entry, record, cell, c, BoardClickRules());
    QTEST(int(d.kind), "kind");
    // Rows of another kind carry a filler menu of 0, which must not be compared.
    if (d.kind == BoardClickDecision::Menu) QTEST(int(d.menu), "menu");
    QTEST(d.text, "text");
    QTEST(d.orderNo, "orderNo");
  }

  // The clean-up depends on the field: the same text gives different results on different columns,
  // so each rule is paired with a row where it does not apply.
  void columnSearchText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searched");
    QTest::newRow("slash on the order memo") << "f_order_Memo"
                                             << "/abc"
                                             << "abc";
    QTest::newRow("slash on 기준동") << "f_s_pos"
                                     << "/abc"
                                     << "/abc";
    QTest::newRow("blanks kept on the start company") << "f_s_cust_nm"
                                                      << " abc "
                                                      << " abc ";
    QTest::newRow("blanks trimmed on 기준동") << "f_s_pos"
                                              << " abc "
                                              << "abc";
    // Both ends are cut here: "/abc " loses the slash and the trailing blank, although blanks
    // without a slash are kept on the start company.
    QTest::newRow("slash wins on the end company") << "f_e_cust_nm"
                                                   << "/abc "
                                                   << "abc";
  }

  void columnSearchText() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QTEST(ColumnSearchText(field, typed), "searched");
  }

  // Builds the columns but never refreshes, so the connections are not registered and no database
  // is needed.
  void headerRightClickOffersTheSearchOnTextColumnsOnly() {
    DbConnection main(QStringLiteral("DRAVDB")), second(QStringLiteral("DRAVDB_2"));
    BoardPanel panel(main, second);
    panel.BuildBoardColumns(kColumns, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    ColumnSearchPanel *find = panel.interaction().pan_Find();

    rightClickHeader(panel, kEntryCompany);
    QVERIFY(!find->isHidden());
    QCOMPARE(find->pan_find_title->text(), QStringLiteral("[회사명] 검색"));
    QCOMPARE(panel.interaction().columnSearch.field, QStringLiteral("f_cust_nm"));
    // The direction alternates with the right clicks and is not tied to the column. The first one
    // gives descending, the next one ascending, even though it lands on another header;
    // columnSearchHoldsForOneRefresh starts on kEntryInTime and gets descending.
    QCOMPARE(find->FlatComboBox_ColSearch->currentText(), QStringLiteral("내림차순"));
    // Text left in the box must be gone when the search opens for another column, or the old text
    // would filter the new one.
    find->Edit_ColSearch->setText(QStringLiteral("left over"));
    rightClickHeader(panel, kEntryInTime);
    QCOMPARE(find->FlatComboBox_ColSearch->currentText(), QStringLiteral("오름차순"));
    QVERIFY(find->Edit_ColSearch->text().isEmpty());

    for (int entry : {kEntryFee, kEntryPayment}) {
      // Opens the search again before each refused column. Without this the panel would still be
      // hidden from the previous pass and the check below would prove nothing.
      rightClickHeader(panel, kEntryCompany);
      rightClickHeader(panel, entry);
      QVERIFY2(find->isHidden(), qPrintable(BoardCatalogueCaption(entry)));
    }
  }

  // A phone column the layout keeps narrow still shows a dashed number whole in the board's font;
  // the other columns keep the layout's width.
  void phoneColumnsShowTheirNumbersWhole() {
    DbConnection main(QStringLiteral("DRAVDB")), second(QStringLiteral("DRAVDB_2"));
    BoardPanel panel(main, second);
    // A width of 40 for each column, too narrow for a phone number, so a wider phone column can
    // only come from the panel itself.
    panel.BuildBoardColumns(kColumns, QVector<int>(kColumns.size(), 40), {QStringLiteral("1001"), 0}, BoardViewer{});
    QTableView *grid = BoardGrid(panel);
    // Keyed by caption, with the hidden columns passed over. A caption that is missing reads as
    // width 0, so both checks below fail if a column is lost.
    QMap<QString, int> width;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (!grid->isColumnHidden(c))
        width[grid->model()->headerData(c, Qt::Horizontal).toString()] = grid->columnWidth(c);
    QVERIFY(width.value(QStringLiteral("전화번호")) >
            grid->fontMetrics().horizontalAdvance(QStringLiteral("010-1234-5678")));
    QCOMPARE(width.value(QStringLiteral("회사명")), 40);
  }

  void tickAllTicksAtMostThirty() {
    DbConnection main(QStringLiteral("DRAVDB")), second(QStringLiteral("DRAVDB_2"));
    BoardPanel panel(main, second);
    panel.BuildBoardColumns(kColumns, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    panel.resize(900, 400);
    panel.show();
    // The clicks below go to real pixel positions, so the window has to be on screen and laid out
    // before they are taken.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    loadPlainRows(panel, 45);
    BoardModel &m = panel.model();
    BoardInteraction &b = panel.interaction();
    QHeaderView *header = BoardGrid(panel)->horizontalHeader();
    // A point 4 pixels inside the tick column, in the header viewport's coordinates. It is used
    // for all three header clicks, so the grid must not be scrolled sideways in between.
    const QPoint tickHeader(header->sectionViewportPosition(kBoardColTick) + 4, header->height() / 2);

    // One record ticked by hand, then the header's box.
    const QRect second3 = BoardGrid(panel)->visualRect(m.index(2, kBoardColTick));
    QTest::mouseClick(BoardGrid(panel)->viewport(), Qt::LeftButton, {}, second3.center());
    QVERIFY(m.isTicked(2));
    QCOMPARE(b.SelectedCheckCount, 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tickHeader);
    int ticked = 0;
    for (int r = 0; r < m.rowCount(); ++r) ticked += m.isTicked(r) ? 1 : 0;
    // Row 2, ticked by hand, lies within the first 30 and is counted once: rows 0 to 29 are ticked
    // and the count is 30, not 31. Row 30 is the first one left out.
    QCOMPARE(ticked, 30);
    QVERIFY(m.isTicked(29) && !m.isTicked(30));
    QCOMPARE(b.SelectedCheckCount, 30);

    // A second click on the box clears the whole board, the row ticked by hand included.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tickHeader);
    for (int r = 0; r < m.rowCount(); ++r) QVERIFY(!m.isTicked(r));
    QCOMPARE(b.SelectedCheckCount, 0);

    // A board of ten: all ten.
    loadPlainRows(panel, 10);
    // The count belongs to the interaction, whereas loadPlainRows fills only the model, so the
    // test sets it for the new board itself.
    b.SelectedCheckCount = 0;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tickHeader);
    QCOMPARE(b.SelectedCheckCount, 10);
    QVERIFY(m.isTicked(9));
  }

  // The needle is what the typed text should come down to. The test counts the rows that contain
  // it before the search and expects the search to leave just as many.
  void columnSearchHoldsForOneRefresh_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("needle");  // what every row found shows in that column
    QTest::addColumn<bool>("checkOrder");
    // The quote has to reach the database as part of the text. The test data must hold such a
    // company, since this row needs at least one hit.
    QTest::newRow("a quote in the text") << kEntryCompany << "O'Neil"
                                         << "O'Neil" << false;
    QTest::newRow("a statement in the text") << kEntryCompany << "x'; DELETE FROM q_process_h; --"
                                             << "x'; DELETE FROM q_process_h; --" << false;
    // The blanks around the digits are dropped, and the digits may stand anywhere in the order
    // number.
    QTest::newRow("digits of the order number") << kEntryOrderNo << " 5001 "
                                                << "5001" << true;
    // Only blanks are typed, so there is no filter and the search just sorts. The empty needle is
    // contained in every value, so all the rows are expected back.
    QTest::newRow("order only, on a fixed field too") << kEntryInTime << "  "
                                                      << "" << true;
  }

  void columnSearchHoldsForOneRefresh() {
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, needle);
    QFETCH(bool, checkOrder);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    Connections c;
    // Taken before the search and compared again after it: whatever is typed, the search must only
    // read.
    const qint64 orders = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toLongLong();
    BoardPanel panel(c.main, c.second);
    panel.BuildBoardColumns(kColumns, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    // Shows every status. Otherwise the board would keep to the status buttons that are on, and
    // too few rows would be left to search.
    StatusButton(panel, kBtnAll)->click();
    BoardInteraction &b = panel.interaction();
    int refreshes = 0;
    // The interaction does not refresh the board itself but asks through this hook. The count
    // shows that one Return asks for exactly one refresh.
    b.hooks.refreshBoard = [&] {
      ++refreshes;
      panel.RefreshOrderBoard(boardRequest(), {});
    };
    const int column = columnOf(panel, entry);

    // The whole board, and what the search should leave of it.
    panel.RefreshOrderBoard(boardRequest(), {});
    QVERIFY(WaitBoardRefreshed(panel));
    const int all = panel.model().rowCount();
    QVERIFY(all > 100);
    int expected = 0;
    // Counted from the values the board shows, so the expected number follows the test data and is
    // not written down here.
    for (int r = 0; r < all; ++r) expected += panel.model().record(r).value(column).toString().contains(needle) ? 1 : 0;
    // Without this check a needle that occurs nowhere would let the test pass on an empty board.
    // Only the row with the statement may find nothing.
    QVERIFY(expected > 0 || typed.contains(QLatin1String("DELETE")));

    rightClickHeader(panel, entry);  // first time: descending
    b.pan_Find()->Edit_ColSearch->setText(typed);
    QTest::keyClick(b.pan_Find()->Edit_ColSearch, Qt::Key_Return);
    QCOMPARE(refreshes, 1);
    QVERIFY(WaitBoardRefreshed(panel));
    QCOMPARE(panel.model().rowCount(), expected);
    QVERIFY(b.pan_Find()->isHidden());
    // Each source (current orders, then older ones) comes in the order chosen.
    if (checkOrder)
      for (int r = 1; r < expected; ++r) {
        // Neighbours are compared only within one source, because the order starts afresh where
        // the older orders begin. The comparison is of text, and equal values are allowed.
        const BoardRecord a = panel.model().record(r - 1), z = panel.model().record(r);
        if (a.value(kBoardColSource) == z.value(kBoardColSource))
          QVERIFY(a.value(column).toString() >= z.value(column).toString());
      }
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toLongLong(), orders);

    // Used once: the next refresh shows the whole board again.
    QVERIFY(b.columnSearch.filter.isEmpty() && b.columnSearch.order.isEmpty());
    // The same request as the first one, with nothing typed in between, must bring back all the
    // rows: the search may not stay behind in the panel.
    panel.RefreshOrderBoard(boardRequest(), {});
    QVERIFY(WaitBoardRefreshed(panel));
    QCOMPARE(panel.model().rowCount(), all);
  }

  // A click closes the pop-up panels the window handed over and shows Panel_MainB again.
  void clickClosesThePopupPanels() {
    // The connections are declared before the window, which owns the panel, so they are destroyed
    // after it.
    DbConnection main(QStringLiteral("DRAVDB")), second(QStringLiteral("DRAVDB_2"));
    QWidget window;
    auto *panel = new BoardPanel(main, second, &window);
    panel->BuildBoardColumns(kColumns, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    loadPlainRows(*panel, 3);
    auto *popup = new QWidget(&window), *drvInfo = new QWidget(&window), *mainB = new QWidget(&window);
    drvInfo->resize(498, 300);
    BoardPopupPanels &p = panel->interaction().popupPanels;
    p.add({popup, nullptr});
    p.pan_DrvInfo = drvInfo;
    p.Panel_MainB = mainB;
    // Showing the window also shows the children made before it. With mainB then hidden and the
    // grid disabled, each state is the reverse of what the click must leave behind.
    window.show();
    mainB->hide();
    BoardGrid(*panel)->setEnabled(false);
    // The handler is called directly, because a disabled grid would not pass a mouse click on.
    panel->interaction().GridMxTableView1CellClick(panel->model().index(1, columnOf(*panel, kEntryCompany)),
                                                   Qt::LeftButton, QPoint());
    QVERIFY(popup->isHidden() && drvInfo->isHidden());
    // The driver panel is not only hidden but also brought back from a height of 300 to 118.
    QCOMPARE(drvInfo->height(), 118);
    QVERIFY(!mainB->isHidden());
    QVERIFY(BoardGrid(*panel)->isEnabled());
    delete popup;  // a panel that is gone is skipped
    // Nothing is checked afterwards; the test passes if the call gets past the deleted widget,
    // which is still listed among the panels.
    panel->interaction().HidePopupPanels();
  }

  // The right click pops the board's menu built from the commands, enabled for the clicked row;
  // the credit-difference click runs its command when the command is enabled for the row read again.
  void commandsComeFromTheSource() {
    DbConnection main(QStringLiteral("DRAVDB")), second(QStringLiteral("DRAVDB_2"));
    BoardPanel panel(main, second);
    panel.BuildBoardColumns(QVector<int>(kColumns) << kEntryCustAddAmt, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    loadPlainRows(panel, 3);
    BoardInteraction &b = panel.interaction();
    const QModelIndex company = panel.model().index(2, columnOf(panel, kEntryCompany));

    // No commands: no menu.
    b.GridMxTableView1CellClick(company, Qt::RightButton, QPoint(5, 5));
    // No command source has been set yet, so the right click has nothing to build a menu from.
    QVERIFY(!b.menus()->PopupMenu_Main->isVisible());

    FakeCommands commands;
    // The third value asks for a separator in front of the item. Two items therefore make three
    // actions: 미배차, the separator and 오더취소.
    commands.mainItems = {{QStringLiteral("M_N_001"), QStringLiteral("미배차"), false, -1, {}},
                          {QStringLiteral("M_N_004"), QStringLiteral("오더취소"), true, -1, {}}};
    // M_N_001 is left out, so its item must appear in the menu but greyed. The second id belongs
    // to no menu item; the credit difference click uses it.
    commands.enabled = {QStringLiteral("M_N_004"), QStringLiteral("mnCustAddAmt")};
    b.setCommands(&commands);
    QList<int> rowsRead;
    // Stands in for reading a row again and notes which row was asked for, and how often.
    b.hooks.refreshBoardRow = [&](int row) { rowsRead << row; };
    // The command works on the grid's selected rows, and the handler is called without a real
    // click, so the row has to be made current here.
    BoardGrid(panel)->setCurrentIndex(company);
    b.GridMxTableView1CellClick(company, Qt::RightButton, QPoint(5, 5));
    QMenu *menu = b.menus()->PopupMenu_Main;
    QVERIFY(menu->isVisible());
    const QList<QAction *> items = menu->actions();
    QCOMPARE(items.size(), 3);
    QVERIFY(!items[0]->isEnabled() && items[1]->isSeparator() && items[2]->isEnabled());
    // Triggering from code does not close the menu, so it is hidden explicitly afterwards.
    items[2]->trigger();
    menu->hide();
    QCOMPARE(commands.ran.size(), 1);
    QCOMPARE(commands.ran[0].first, QStringLiteral("M_N_004"));
    QCOMPARE(commands.ran[0].second.rows.size(), 1);
    QCOMPARE(commands.ran[0].second.rows[0].value(0).toInt(), 600002);
    QCOMPARE(rowsRead, QList<int>{2});  // the command asked for its row to be read again

    // The credit difference column reacts only with this option on, as newCustAddAmt does in
    // cellClickDecides.
    Shell().IniOpts.NewCustAddAmt = true;
    BoardGrid(panel)->selectRow(1);
    rowsRead.clear();
    b.GridMxTableView1CellClick(panel.model().index(1, columnOf(panel, kEntryCustAddAmt)), Qt::LeftButton, QPoint());
    QCOMPARE(commands.ran.size(), 2);
    QCOMPARE(commands.ran[1].first, QStringLiteral("mnCustAddAmt"));
    QCOMPARE(commands.ran[1].second.rows[0].value(0).toInt(), 600001);
    QCOMPARE(rowsRead, (QList<int>{1, 1}));  // read before the rule, and again as the command asked
    // The same click with the command no longer enabled: the count of runs stays at 2.
    commands.enabled.clear();
    b.GridMxTableView1CellClick(panel.model().index(1, columnOf(panel, kEntryCustAddAmt)), Qt::LeftButton, QPoint());
    QCOMPARE(commands.ran.size(), 2);
  }

  // Source 0 is the current orders and 1 the older ones. The vanished order uses source 1 because
  // the test deletes it from q_process_hx.
  void doubleClickOpensTheOrder_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<bool>("opens");
    QTest::newRow("current order") << 0 << int(Qt::LeftButton) << false << true;
    QTest::newRow("older order") << 1 << int(Qt::LeftButton) << false << true;
    QTest::newRow("right button") << 0 << int(Qt::RightButton) << false << false;
    QTest::newRow("order gone meanwhile") << 1 << int(Qt::LeftButton) << true << false;
  }

  void doubleClickOpensTheOrder() {
    QFETCH(int, source);
    QFETCH(int, button);
    QFETCH(bool, gone);
    QFETCH(bool, opens);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    Connections c;
    TCom_Info own;
    own.f_com_no = QStringLiteral("1001");
    own.f_coms_no = QStringLiteral("100");
    own.ComKey = QStringLiteral("1001100");
    own.ComLabel = QStringLiteral("본사");
    // Two companies, the second one empty, with as many ComInitVals; CurComIndex 0 makes the first
    // the operator's own.
    App().ComInfoList = {own, TCom_Info{}};
    App().ComInitVals.resize(2);
    App().CurComIndex = 0;
    App().MultiOpenYN = true;

    QList<OrderWindowRequest> opened;
    // Takes the place of the order window: it notes the request and returns a plain widget owned
    // by the caller, so the test sees what would be opened without opening it.
    RegisterOrderWindow([&](QWidget *owner, const OrderWindowRequest &r) -> QWidget * {
      opened << r;
      return new QWidget(owner);
    });
    BoardPanel panel(c.main, c.second);
    panel.BuildBoardColumns(kColumns, {}, {QStringLiteral("1001"), 0}, BoardViewer{});
    StatusButton(panel, kBtnAll)->click();
    // The order is opened over a connection of its own, separate from the two the board reads
    // with.
    panel.interaction().setOrderConnection(&c.func);
    panel.RefreshOrderBoard(boardRequest(), {});
    QVERIFY(WaitBoardRefreshed(panel));
    int row = -1;
    // Stops at the first row of the wanted source. Finding none fails the test on the next check,
    // before the row is used.
    for (int r = 0; r < panel.model().rowCount() && row < 0; ++r)
      if (panel.model().record(r).value(kBoardColSource).toInt() == source) row = r;
    QVERIFY(row >= 0);
    const int orderNo = panel.model().record(row).value(0).toInt();
    // Deletes the order behind the board's back. The row still stands in the grid, so the double
    // click itself has to notice that the order no longer exists.
    if (gone) tdb.exec(QStringLiteral("DELETE FROM q_process_hx WHERE f_no = ?"), {orderNo});

    BoardGrid(panel)->selectRow(row);
    panel.interaction().GridMxTableView1CellDblClick(panel.model().index(row, columnOf(panel, kEntryCompany)),
                                                     Qt::MouseButton(button));
    // Comes before the checks, because a failing check returns at once. The registered function
    // refers to the local list and must not outlive this test.
    UnregisterWindow(kOrderWindowClass);
    QCOMPARE(opened.size(), opens ? 1 : 0);
    if (!opens) return;
    QCOMPARE(opened[0].call.OrderNo, orderNo);
    // The window is told which source the order came from, with the same 0 or 1 that the board's
    // row holds.
    QCOMPARE(opened[0].call.TableKind, source);
    QCOMPARE(opened[0].call.Mode, 1);
    QVERIFY(!opened[0].copyRow.has_value());
  }
};

DRAV2_TEST_MAIN(TstBoardInteraction)
#include "tst_board_interaction.moc"
