// Board records and their colours, the board model over the seeded orders, the status buttons'
// captions and the totals bar.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/board/customer_totals.h"
#include "support/test_db.h"

#include <QSignalSpy>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Checks how board query rows turn into the records, colours, captions and totals shown on the
// order board. The helpers below build a column layout, a query row and a viewer; SetBoardRow
// turns these into a record, and BoardCellColour then paints from that record. The slots that need
// real rows open a seeded test database, read it through RefreshOrderBoard and load the result
// into a BoardModel. The caption, button and date range slots call plain functions on values. The
// metatype lets BoardCaptions travel through the data table of statusCountMoves.
Q_DECLARE_METATYPE(drav::BoardCaptions)

namespace {

// Chosen catalogue entries of the test layout (0-based): 접수번호, 접수시간, 진행상태, 회사명, 전화번호,
// 출발지, 요금, 기사번호, 기사명, 전달내용, 결제, 급송여부, 접수일자, 직권배차, 카드결제액, 신용확인
const QVector<int> kChosen = {0, 1, 3, 4, 7, 11, 13, 14, 15, 25, 29, 39, 46, 49, 61, 65};

// The limit passed here goes into the layout only. The credit cases in cellTexts set theirs on the
// viewer through gridAmtLimit and keep this one at 0.
BoardColumnLayout testLayout(int amtLimit = 0) {
  return BuildBoardColumns(kChosen, QVector<int>(kChosen.size(), 80), {QStringLiteral("1001"), amtLimit});
}
// Turns a catalogue entry into its column in the model, which differs from its position in kChosen
// because the layout also holds other columns. An entry outside the layout gives -1, and the
// callers index records with the result unchecked, so pass only entries of kChosen.
int columnOf(const BoardColumnLayout &l, int entry) {
  for (const BoardColumnDef &c : l.columns)
    if (c.entry == entry) return c.index;
  // Reached only for an entry that was not chosen for the layout.
  return -1;
}

// A query row of the test layout: fixed fields by position, chosen values by entry.
using Fields = QMap<int, QVariant>;
// The defaults describe an undispatched order (status 05 in field 10) of company 1001, branch 100,
// not handed over (field 9 is 00), at distance 3 (field 31). Other fixed fields are empty strings,
// so a case sets just what it tests. An entry without a chosen value gets its number plus one:
// entry 4 becomes v5 and entry 11 becomes v12. Keys of fixed must stay below
// kBoardFirstChosenField, since they are written before the chosen values are appended. The source
// is 0, a current order.
BoardRow makeRow(const Fields &fixed, const QMap<int, QString> &chosen = {}) {
  QVariantList v;
  for (int i = 0; i < kBoardFirstChosenField; ++i) v << QString();
  v[0] = QStringLiteral("500001");
  v[3] = QStringLiteral("10:00");
  v[7] = QStringLiteral("1001");
  v[8] = QStringLiteral("100");
  v[9] = QStringLiteral("00");
  v[10] = QStringLiteral("05");
  v[31] = 3;
  for (auto it = fixed.begin(); it != fixed.end(); ++it) v[it.key()] = it.value();
  for (int e : kChosen) v << chosen.value(e, QStringLiteral("v%1").arg(e + 1));
  return {v, 0};
}

// The role picks the rule for foreign orders, while the rest stays the same for every role. The
// keys are company and branch run together, so 1001 with 100 gives 1001100, and the list holds the
// viewer's own key and one of company 3001.
BoardViewer viewer(int role) {
  BoardViewer w;
  w.ownRole = role;
  w.ownComNo = QStringLiteral("1001");
  w.ownComsNo = QStringLiteral("100");
  w.ownGroupNo = 1;
  w.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
  return w;
}

// Only the picked up colour varies, so a case can feed in a malformed setting. In order, position
// 0 colours dispatched, 1 picked up, 3 cancelled and 4 cancel requested orders; waiting orders
// take etcOrder. The three delay colours run from the shortest delay to the longest.
BoardColours colours(const QString &pickedUp = QStringLiteral("00FF80")) {
  BoardColours c;
  c.etcOrder = QStringLiteral("FFFF00");
  c.order = {QStringLiteral("C0C0FF"), pickedUp, QStringLiteral("C0FFC0"), QStringLiteral("808080"),
             QStringLiteral("FF8000")};
  c.delay = {QStringLiteral("FFC0C0"), QStringLiteral("FF8080"), QStringLiteral("FF0000")};
  return c;
}

// A cell without a colour gives an empty string, so it can be told apart from white, which gives
// #ffffff.
QString hex(const std::optional<QColor> &c) { return c ? c->name() : QString(); }

// The braces start every button as off, so the list names the complete set that is on. Index 0 is
// the button for all orders and 7 is the last valid index.
BoardStatusButtons on(std::initializer_list<int> buttons) {
  BoardStatusButtons b{};
  for (int i : buttons) b[i] = true;
  return b;
}

}  // namespace

// Each slot builds its own layout, records and database, so codes_ and the frozen clock are the
// only state shared between them, and init sets both again.
class TstBoardRows : public QObject {
  Q_OBJECT
  CodeTable codes_;  // the code tables the name columns read

 private slots:
  // Qt Test calls this before every data row as well as before every slot, so a row that changes
  // the clock cannot affect the next one.
  void init() {
    // category 5 (payment) and 39 (driver groups) for the name columns
    codes_ = CodeTable(60);
    // A code is looked up by its number as the index: 00 gives the first entry and 07 lies beyond
    // these two. The blank at the end of the first name is there on purpose, to show that the cell
    // text is trimmed.
    codes_[5] = {{"05", "00", "현금 "}, {"05", "01", "신용"}};
    Clock::freeze(QDateTime(QDate(2026, 11, 27), QTime(10, 30)));
  }
  // Runs after a failed check too, so the frozen time does not leak into later tests, including
  // the one delayColours sets for itself.
  void cleanup() { Clock::unfreeze(); }

  // Each row names a catalogue entry, overrides of the fixed fields, the raw text from the query,
  // the viewer's amount limit and the text the cell must show.
  void cellTexts_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<Fields>("fixed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("amtLimit");
    QTest::addColumn<QString>("shown");
    const Fields none;
    QTest::newRow("amount") << 13 << none << "1234567" << 0 << "1,234,567";
    // The amount is rounded to a whole number rather than cut off: -1234.6 becomes -1,235, not
    // -1,234.
    QTest::newRow("amount, negative fraction") << 61 << none << "-1234.6" << 0 << "-1,235";
    QTest::newRow("amount, not a number") << 13 << none << "abc" << 0 << "0";
    QTest::newRow("code name, trimmed") << 29 << none << "00" << 0 << "현금";
    // A code that is not a number is read as 0 and so shows the first name, whereas 07 in the next
    // row is a number without an entry and shows nothing.
    QTest::newRow("code name, not a number is code 0") << 29 << none << "x" << 0 << "현금";
    QTest::newRow("code name, beyond the category") << 29 << none << "07" << 0 << "";
    QTest::newRow("yes") << 39 << none << "01" << 0 << "Yes";
    QTest::newRow("no") << 39 << none << "00" << 0 << "No";
    QTest::newRow("line breaks removed") << 25 << none << "a\r\nb\nc" << 0 << "abc";
    QTest::newRow("credit, status 05") << 65 << Fields{{12, "01"}} << "00" << 0 << "No";
    // The lower case no is deliberate. The comparison is exact, and cellColours expects a red cell
    // for the text No, so the two spellings must not be merged without checking the colour rule.
    QTest::newRow("credit, status 01") << 65 << Fields{{12, "04"}, {10, "01"}} << "00" << 0 << "no";
    QTest::newRow("credit, cash payment") << 65 << Fields{{12, "00"}} << "00" << 0 << "-";
    // The limit includes its own value: the fee is 5,000 and the limit is 5000, so no credit check
    // is shown. With limit 0 in the rows above, the same fee does show one.
    QTest::newRow("credit, fee within the limit") << 65 << Fields{{12, "01"}} << "00" << 5000 << "-";
    QTest::newRow("credit, checked") << 65 << Fields{{12, "01"}} << "01" << 0 << "Yes";
    QTest::newRow("driver number, not dispatched") << 14 << Fields{{10, "05"}} << "1003" << 0 << "";
    // Field 24 separates two kinds of waiting order that share status 00. With 04 the driver
    // number is hidden and with 03 it is shown.
    QTest::newRow("driver number, direct waiting") << 14 << Fields{{10, "00"}, {24, "04"}} << "1003" << 0 << "";
    QTest::newRow("driver number, shared waiting") << 14 << Fields{{10, "00"}, {24, "03"}} << "1003" << 0 << "1003";
    // No status is given, so the default 05 of makeRow applies. The next row has the same reserve
    // mark with status 01 on the direct driver column, and there the text is kept.
    QTest::newRow("driver name, reserved 05") << 15 << Fields{{23, "01"}} << "기사1" << 0 << "";
    QTest::newRow("direct driver, reserved 01") << 49 << Fields{{23, "01"}, {10, "01"}} << "p1" << 0 << "p1";
  }
  // Runs one raw value through SetBoardRow and reads the cell back. The viewer has role 4 and the
  // row is its own order, so no text is replaced by the mask.
  void cellTexts() {
    QFETCH(int, entry);
    QFETCH(Fields, fixed);
    QFETCH(QString, value);
    QFETCH(int, amtLimit);
    QFETCH(QString, shown);
    const BoardColumnLayout l = testLayout();
    BoardViewer w = viewer(4);
    w.gridAmtLimit = amtLimit;
    QMap<int, QString> chosen{{entry, value}, {13, QStringLiteral("5000")}};  // fee 5,000
    // For entry 13 the tested value and the fee of 5,000 share one map key, and the fee would
    // replace the value. Writing it again keeps the case's own text.
    if (entry == 13 || entry == 61) chosen[entry] = value;
    BoardRecord r;
    // The row index counts from 0 and the sequence key from 1, so index 41 gives 0000042. The key
    // is written because the append argument is true.
    SetBoardRow(r, 41, true, l, w, makeRow(fixed, chosen), codes_);
    // The record starts empty, so this also shows that SetBoardRow sizes it to the layout.
    QCOMPARE(r.size(), l.columns.size());
    QCOMPARE(r[columnOf(l, entry)].toString(), shown);
    QCOMPARE(r[l.seqColumn].toString(), QStringLiteral("0000042"));
  }

  // Covers the record values that come from fixed fields rather than chosen entries, and what a
  // second call on the same record keeps.
  void supportColumns() {
    const BoardColumnLayout l = testLayout();
    BoardRecord r;
    // picked up at 10:12, now 10:30
    SetBoardRow(r, 0, false, l, viewer(4), makeRow({{10, "02"}, {5, "10:12"}, {29, 37.5}, {30, "x"}, {33, 1}}), codes_);
    // Field 31 gives the 3, and the minutes run from the pickup time in field 5 to the frozen
    // clock: 10:12 to 10:30 is 18. With status 03 further down, the minutes disappear and the text
    // is 3Km.
    QCOMPARE(r[kBoardColDistance].toString(), QStringLiteral("3K:18"));
    QCOMPARE(r[kBoardColStartCoords].toBool(), true);
    // The text x in field 30 is not a coordinate, so the flag is false although the field is not
    // empty.
    QCOMPARE(r[kBoardColEndCoords].toBool(), false);
    QCOMPARE(r[kBoardColDrvPick].toInt(), 1);
    QCOMPARE(r[kBoardColTick].toBool(), false);
    QVERIFY(!r[l.seqColumn].isValid());  // no append: no sequence key
    // Ticks the record by hand between two calls, since the tick is the user's choice and has no
    // source in the query row.
    r[kBoardColTick] = true;
    SetBoardRow(r, 0, false, l, viewer(4), makeRow({{10, "03"}}), codes_);
    QCOMPARE(r[kBoardColDistance].toString(), QStringLiteral("3Km"));
    QCOMPARE(r[kBoardColTick].toBool(), true);  // a refresh in place keeps the tick
  }

  // Fields 6, 7 and 8 hold the order's group, company and branch, field 9 says whether it was
  // handed over, and 18 and 19 hold the company and branch that received it. Role 4 compares with
  // its own company and branch, role 3 with the key list and role 1 with the group. Being the
  // receiver also makes an order one's own.
  void foreignOrders_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<Fields>("fixed");
    QTest::addColumn<QString>("viewCom");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("member, own order") << 4 << Fields{} << "" << false;
    QTest::newRow("member, other branch") << 4 << Fields{{8, "200"}} << "" << true;
    QTest::newRow("member, handed to it")
        << 4 << Fields{{7, "2001"}, {9, "01"}, {18, "1001"}, {19, "100"}} << "" << false;
    QTest::newRow("member, handed elsewhere")
        << 4 << Fields{{7, "2001"}, {9, "01"}, {18, "3001"}, {19, "100"}} << "" << true;
    QTest::newRow("call centre, member of the list") << 3 << Fields{{7, "3001"}} << "" << false;
    QTest::newRow("call centre, other member") << 3 << Fields{{7, "2001"}} << "" << true;
    // The receiver's key is built as 3001 plus 100, which is in the viewer's list, so the order is
    // not foreign although its company 2001 is.
    QTest::newRow("call centre, handed to a listed key")
        << 3 << Fields{{7, "2001"}, {9, "02"}, {18, "3001"}, {19, "100"}} << "" << false;
    QTest::newRow("group master, own group") << 1 << Fields{{6, 1}, {7, "2001"}} << "" << false;
    QTest::newRow("group master, other group") << 1 << Fields{{6, 2}} << "" << true;
    // Company 3001 is in the call centre's list, and the same order counts as its own a few rows
    // above. Viewing as 6566 overrides the list, and only orders of 6566 remain.
    QTest::newRow("own-orders company: only its orders") << 3 << Fields{{7, "3001"}} << "6566" << true;
    QTest::newRow("own-orders company, its order") << 4 << Fields{{7, "6566"}} << "6566" << false;
  }
  // Checks the decision itself first and then its effect on the record, so a failure shows whether
  // the rule or the masking broke.
  void foreignOrders() {
    QFETCH(int, role);
    QFETCH(Fields, fixed);
    QFETCH(QString, viewCom);
    QFETCH(bool, foreign);
    BoardViewer w = viewer(role);
    w.viewComNo = viewCom;
    const BoardRow row = makeRow(fixed);
    QCOMPARE(IsForeignBoardRow(w, row.values), foreign);

    const BoardColumnLayout l = testLayout();
    BoardRecord r;
    SetBoardRow(r, 0, true, l, w, row, codes_);
    // 회사명 and 전화번호 are private, 출발지 and 요금 are not
    QCOMPARE(r[columnOf(l, 4)].toString(), foreign ? kBoardMaskText : QStringLiteral("v5"));
    QCOMPARE(r[columnOf(l, 7)].toString(), foreign ? kBoardMaskText : QStringLiteral("v8"));
    QCOMPARE(r[columnOf(l, 11)].toString(), QStringLiteral("v12"));
    // The fee is not masked for anyone. Its filler text v14 is not a number, so the amount column
    // shows 0 in both cases.
    QCOMPARE(r[columnOf(l, 13)].toString(), QStringLiteral("0"));

    // the association sees everything
    SetBoardRow(r, 0, true, l, viewer(0), row, codes_);
    QCOMPARE(r[columnOf(l, 4)].toString(), QStringLiteral("v5"));
  }

  // Other companies' private columns come back empty from the database and never reach the
  // model; the other columns of those orders are shown.
  void privateColumnsNeverReachTheModel() {
    // Runs the same request twice, once with the select list that withholds private columns and
    // once with the full list, so that the query and the model are each tested on their own.
    BoardDatabase bdb;
    QVERIFY(bdb.ready());
    // These are references into bdb, so the connections live as long as bdb does. The names follow
    // the order in which its members are declared.
    auto &[tdb, main, second] = bdb;
    const BoardColumnLayout l = testLayout();
    const BoardViewer w = viewer(3);  // call centre over 1001 and 3001

    BoardRequest req;
    req.scope.orderFilter = kOrdersAll;
    req.buttons = on({kBtnAll});
    req.dates = {QStringLiteral("2026-11-18"), QStringLiteral("2026-11-27")};  // current, recent and archived orders
    req.today = QDate(2026, 11, 27);
    req.archiveMaxDate = QStringLiteral("2026-11-20");
    BoardModel model;
    model.setLayout(l);
    model.setViewer(w);
    // The list is taken after the layout and the viewer are set, because the columns come from the
    // first and the rule for withholding them from the second.
    const SqlFragment withheld = model.selectList();
    const BoardRefresh refresh = RefreshOrderBoard(main, second, req, withheld);
    QCOMPARE(refresh.rows.size(), 270);

    // Positions in a query row follow kChosen after the fixed fields: entry 7 is at index 4 there
    // and entry 11 at index 5. This is not the model column, which columnOf gives.
    const int phoneField = kBoardFirstChosenField + static_cast<int>(kChosen.indexOf(7));
    const int startField = kBoardFirstChosenField + static_cast<int>(kChosen.indexOf(11));
    int foreignRows = 0;
    int handedRows = 0;
    for (const BoardRow &row : refresh.rows) {
      const bool foreign = IsForeignBoardRow(w, row.values);
      // Adding a bool counts the rows for which it is true.
      foreignRows += foreign;
      handedRows += !foreign && row.values[7].toString() == QLatin1String("2001");
      // not fetched: the database sent nothing for the private column
      QCOMPARE(row.values[phoneField].isNull(), foreign);
      QVERIFY(!row.values[startField].isNull());
    }
    // Without these two checks the loop would also pass on a seed that has no foreign or no handed
    // over orders.
    QVERIFY(foreignRows > 0);
    QVERIFY(handedRows > 0);  // 2001's order handed to 1001 is not masked

    // Fed with the full list (as if the query had returned everything), the model still holds
    // none of the private values of foreign orders.
    const BoardRefresh full = RefreshOrderBoard(main, second, req, l.selectList);
    model.loadRefresh(full);
    QCOMPARE(model.rowCount(), full.rows.size());
    const int phoneColumn = columnOf(l, 7);
    for (int i = 0; i < full.rows.size(); ++i) {
      const QVariantList &v = full.rows[i].values;
      const QString phone = v[phoneField].toString();
      // An empty number would make the search for it in the record below prove nothing.
      QVERIFY(!phone.isEmpty());
      // The model must keep the order of the query rows, since every later check pairs record i
      // with row i.
      QCOMPARE(model.record(i)[0].toString(), v[0].toString());
      if (!IsForeignBoardRow(w, v)) {
        QCOMPARE(model.data(model.index(i, phoneColumn)).toString(), phone);
        continue;
      }
      QCOMPARE(model.data(model.index(i, phoneColumn)).toString(), kBoardMaskText);
      QCOMPARE(model.data(model.index(i, columnOf(l, 11))).toString(), v[startField].toString());
      // Looks at every column of the record and not only at the phone column, so a private value
      // kept in a support column would be found as well.
      for (int c = 0; c < model.columnCount(); ++c) QVERIFY(model.record(i)[c].toString() != phone);
    }
  }

  // Role 0 sees everything, so its list must be identical to the layout's own. For role 4 each
  // private column is wrapped in a CASE that keeps the column's alias, so that it can still be
  // read by name.
  void withheldListOnSqlServerAndRoleZero() {
    const BoardColumnLayout l = BuildBoardColumns({90, 4}, {60, 60}, {QStringLiteral("1001"), 0});
    QCOMPARE(BoardSelectListWithheld(l, viewer(0)).sql, l.selectList.sql);
    const SqlFragment s = BoardSelectListWithheld(l, viewer(4), Dialect(SqlEngine::SqlServer));
    QVERIFY(s.sql.contains(QStringLiteral("THEN COALESCE((SELECT MAX(k.f_kmc_no) FROM q_kmc_order k WITH(NOLOCK)")));
    QVERIFY(s.sql.endsWith(QStringLiteral(" END) AS f_cust_nm")));
    QVERIFY(s.sql.contains(QStringLiteral(" END) AS KMC_ORDID,")));
    // Values are bound by position, so a placeholder without a value, or a spare value, would
    // shift every parameter that follows.
    QCOMPARE(s.sql.count(QLatin1Char('?')), s.values.size());
  }

  // Field 16 is blank unless a case sets it, which is why most rows expect the dark green font
  // #006000. The first two rows set it to 00 and 01 and expect black.
  void cellColours_data() {
    QTest::addColumn<Fields>("fixed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pickedUpColour");
    QTest::addColumn<QString>("brush");
    QTest::addColumn<QString>("font");
    const QString ok = QStringLiteral("00FF80");
    QTest::newRow("driver pick on a new order") << Fields{{33, 1}, {16, "00"}} << 3 << "" << ok << "#dbd9ff"
                                                << "#000000";
    QTest::newRow("dispatched row") << Fields{{10, "01"}, {16, "01"}} << 11 << "" << ok << "#c0c0ff"
                                    << "#000000";
    QTest::newRow("cancelled row, web order") << Fields{{10, "04"}} << 11 << "" << ok << "#808080"
                                              << "#006000";
    QTest::newRow("status 09: red text") << Fields{{10, "09"}} << 11 << "" << ok << "#ffffff"
                                         << "#ff0000";
    // Status 01 alone would give #c0c0ff, as in the dispatched row above. The reserve mark in
    // field 23 wins over it.
    QTest::newRow("reserved over the status") << Fields{{10, "01"}, {23, "01"}} << 11 << "" << ok << "#ffe8e8"
                                              << "#006000";
    QTest::newRow("picked up state") << Fields{{10, "02"}} << 3 << "" << ok << "#00ff80"
                                     << "#006000";
    QTest::newRow("bad colour setting falls back") << Fields{{10, "02"}} << 3 << ""
                                                   << "12GG34"
                                                   << "#ffffff"
                                                   << "#006000";
    // Qt itself would accept #F0F as a short colour, so this row pins down that a setting needs
    // all six digits; anything else becomes white.
    QTest::newRow("short colour setting falls back") << Fields{{10, "02"}} << 3 << ""
                                                     << "F0F"
                                                     << "#ffffff"
                                                     << "#006000";
    QTest::newRow("waiting, direct") << Fields{{10, "00"}} << 3 << "직권대기" << ok << "#ffff00"
                                     << "#ff0000";
    QTest::newRow("waiting, sent by SMS") << Fields{{10, "00"}} << 3 << "배차SMS" << ok << "#ffff00"
                                          << "#0000ff";
    // Needs both field 32 and the waitAllInsungCheck flag that cellColours turns on. The next row
    // has the same text without field 32 and falls back to the ordinary waiting colour.
    QTest::newRow("shared waiting, synced") << Fields{{10, "00"}, {32, 1}} << 3 << "공유대기" << ok << "#ff0000"
                                            << "#ffffff";
    QTest::newRow("shared waiting, not synced") << Fields{{10, "00"}} << 3 << "공유대기" << ok << "#ffff00"
                                                << "#006000";
    QTest::newRow("cancel requested") << Fields{{10, "06"}} << 3 << "" << ok << "#ff8000"
                                      << "#006000";
    QTest::newRow("dispatched, running") << Fields{{10, "01"}} << 3 << "운행" << ok << "#c8c8ff"
                                         << "#006000";
    QTest::newRow("partner auto order") << Fields{{10, "03"}, {34, 1}} << 3 << "" << ok << "#8080ff"
                                        << "#006000";
    QTest::newRow("card approved") << Fields{{12, "04"}, {28, "01"}} << 4 << "" << ok << "#ffa6d2"
                                   << "#006000";
    // The key here is field 7 plus the default branch, 3001100, which is in the viewer's list. In
    // the next row it is 2001100, which is not, so the other handed over colour applies.
    QTest::newRow("handed, taken by a listed key") << Fields{{9, "02"}, {7, "3001"}} << 4 << "" << ok << "#ffffb3"
                                                   << "#006000";
    QTest::newRow("handed, other key") << Fields{{9, "02"}, {7, "2001"}} << 4 << "" << ok << "#ceefff"
                                       << "#006000";
    QTest::newRow("start coordinates") << Fields{{29, 37.5}} << 11 << "" << ok << "#fef3d3"
                                       << "#006000";
    QTest::newRow("no customer surcharge") << Fields{{11, "0"}} << 13 << "" << ok << "#ffcaff"
                                           << "#006000";
    QTest::newRow("driver of another company") << Fields{{21, "2001"}} << 15 << "기사1" << ok << "#ffcbb3"
                                               << "#000080";
    // The comparison is with the company in view, set to 1001 in cellColours, and it changes both
    // the brush and the font.
    QTest::newRow("driver of the company in view") << Fields{{21, "1001"}} << 15 << "기사1" << ok << "#ffffff"
                                                   << "#0000ff";
    QTest::newRow("card not approved") << Fields{{12, "04"}} << 29 << "" << ok << "#ff0000"
                                       << "#006000";
    QTest::newRow("entered today") << Fields{} << 46 << "2026-11-27" << ok << "#ffffff"
                                   << "#ff0000";
    QTest::newRow("credit refused") << Fields{} << 65 << "No" << ok << "#ff0000"
                                    << "#006000";
  }
  // Builds the record as role 0 so that nothing is masked, then paints it for a call centre. The
  // two viewers are separate on purpose: one decides the texts and the other the colours.
  void cellColours() {
    QFETCH(Fields, fixed);
    QFETCH(int, entry);
    QFETCH(QString, value);
    QFETCH(QString, pickedUpColour);
    QFETCH(QString, brush);
    QFETCH(QString, font);
    const BoardColumnLayout l = testLayout();
    BoardRecord r;
    SetBoardRow(r, 0, true, l, viewer(0), makeRow(fixed), codes_);
    // Replaces the finished cell text, so a case can test the colour of a text without setting up
    // all the fields that would produce it.
    r[columnOf(l, entry)] = value;
    BoardPaintContext ctx;
    ctx.colours = colours(pickedUpColour);
    ctx.viewer = viewer(3);
    ctx.viewer.viewComNo = QStringLiteral("1001");
    ctx.today = QStringLiteral("2026-11-27");
    ctx.waitAllInsungCheck = true;
    const BoardCellColours c = BoardCellColour(r, columnOf(l, entry), l, ctx);
    QCOMPARE(hex(c.brush), brush);
    QCOMPARE(hex(c.font), font);

    // One selected row is painted in the selection colour whatever its own colour was. Once two
    // rows are selected there is no brush at all, so the caller has to handle an absent value.
    ctx.selected = true;
    QCOMPARE(hex(BoardCellColour(r, columnOf(l, entry), l, ctx).brush), QStringLiteral("#b6caea"));
    ctx.selectedCount = 2;
    QVERIFY(!BoardCellColour(r, columnOf(l, entry), l, ctx).brush);
  }

  // The beep is tied to the status column, to orders with source 0 and to the sound setting. Each
  // step changes one of these and expects silence.
  void cancelRequestBeepsOnCurrentOrdersOnly() {
    const BoardColumnLayout l = testLayout();
    BoardRecord r;
    BoardRow row = makeRow({{10, "06"}});
    SetBoardRow(r, 0, true, l, viewer(4), row, codes_);
    BoardPaintContext ctx;
    ctx.soundOn = true;
    const int state = columnOf(l, 3);
    QVERIFY(BoardCellColour(r, state, l, ctx).beep);
    QVERIFY(!BoardCellColour(r, columnOf(l, 4), l, ctx).beep);
    row.source = 1;
    // The source is stored in the record, so changing the row has no effect until the record is
    // built again.
    SetBoardRow(r, 0, true, l, viewer(4), row, codes_);
    QVERIFY(!BoardCellColour(r, state, l, ctx).beep);
    // Puts the source back to 0 first, so that the last check can fail only because of the sound
    // setting.
    row.source = 0;
    SetBoardRow(r, 0, true, l, viewer(4), row, codes_);
    ctx.soundOn = false;
    QVERIFY(!BoardCellColour(r, state, l, ctx).beep);
  }

  // The order was entered at 10:00 and each limit is strict: exactly five minutes is not late yet,
  // and one second more is. The next two steps begin just after ten and fifteen minutes.
  void delayColours_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("brush");
    QTest::newRow("10:05:00") << QTime(10, 5, 0) << "#ffff00";
    QTest::newRow("10:05:01") << QTime(10, 5, 1) << "#ffc0c0";
    QTest::newRow("10:10:01") << QTime(10, 10, 1) << "#ff8080";
    QTest::newRow("10:15:01") << QTime(10, 15, 1) << "#ff0000";
  }
  void delayColours() {
    QFETCH(QTime, now);
    QFETCH(QString, brush);
    // Replaces the time set by init. It has to happen before the cell is painted, since the delay
    // is measured against this clock.
    Clock::freeze(QDateTime(QDate(2026, 11, 27), now));
    const BoardColumnLayout l = testLayout();
    BoardRecord r;
    SetBoardRow(r, 0, true, l, viewer(4), makeRow({{10, "00"}}, {{1, QStringLiteral("10:00")}}), codes_);
    BoardPaintContext ctx;
    ctx.colours = colours();
    ctx.colours.order[0] = QStringLiteral("FFFF00");  // not used by a waiting order
    const int column = columnOf(l, 1);
    // Only the first data row takes this branch. Its yellow stands for an order that is not late,
    // and this column shows such an order as white.
    const QString expected = brush == QLatin1String("#ffff00") ? QStringLiteral("#ffffff") : brush;
    QCOMPARE(hex(BoardCellColour(r, column, l, ctx).brush), expected);
    // a dispatched order's entry time is not coloured
    r[kBoardFieldStatus] = QStringLiteral("01");
    // At 10:15:01 the same entry time would be red for a waiting order. With status 01 the delay
    // no longer counts, and the cell takes the dispatched colour that was set to yellow above.
    QCOMPARE(hex(BoardCellColour(r, column, l, ctx).brush), QStringLiteral("#ffff00"));
  }

  // The model is filled in one reset from a refresh over the seed; UpsertBoardRow refreshes a
  // held order in place and puts a new one on top.
  void modelAndUpsert() {
    // The steps build on each other: captions, row and the row count of 120 are carried from one
    // upsert to the next, so a step cannot be moved or removed alone.
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection main(QStringLiteral("DRAVDB"));
    DbConnection second(QStringLiteral("DRAVDB_2"));
    DbConnection func(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, main));
    QVERIFY(SetDBConnection(1, second));
    QVERIFY(SetDBConnection(0, func));
    const BoardColumnLayout l = testLayout();
    BoardRequest req;
    req.scope.orderFilter = kOrdersAll;
    req.buttons = on({kBtnAll});
    req.dates = {QStringLiteral("2026-11-25"), QStringLiteral("2026-11-27")};
    req.today = QDate(2026, 11, 27);
    const BoardRefresh refresh = RefreshOrderBoard(main, second, req, l.selectList);
    QCOMPARE(refresh.rows.size(), 120);

    BoardModel model;
    model.setLayout(l);
    model.setViewer(viewer(0));
    // The spies are created after the layout and viewer are set, so any signals from that setup
    // are not counted, and before loadRefresh, whose single reset they must see.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.loadRefresh(refresh);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(inserts.size(), 0);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(model.rowCount(), 120);
    QCOMPARE(model.columnCount(), l.columns.size());
    QCOMPARE(model.record(0)[l.seqColumn].toString(), QStringLiteral("0000001"));
    QCOMPARE(model.record(119)[l.seqColumn].toString(), QStringLiteral("0000120"));
    QCOMPARE(model.headerData(columnOf(l, 13), Qt::Horizontal).toString(), QStringLiteral("요금"));
    QCOMPARE(model.data(model.index(0, columnOf(l, 13)), Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    const int row = model.rowOfOrder(QStringLiteral("500010"));
    QVERIFY(row >= 0);
    QCOMPARE(model.rowOfOrder(QStringLiteral("499999")), -1);

    // The upserts below change captions in place, while before keeps the starting texts for
    // comparison.
    BoardCaptions captions = BoardCounterCaptions(refresh.tally);
    const BoardCaptions before = captions;

    // a held order: read again in place, nothing added, no caption grows
    QVERIFY(tdb.exec(
        QStringLiteral("UPDATE q_process_h SET f_s_pos_drv = '수정동', f_tot_amt = 23000 WHERE f_no = 500010")));
    UpsertResult u =
        UpsertBoardRow(model, func, QStringLiteral("500010"), QStringLiteral("05"), kCurrentOrders, false, &captions);
    QCOMPARE(u.row, row);
    QVERIFY(!u.added);
    QCOMPARE(model.rowCount(), 120);
    QCOMPARE(model.data(model.index(row, columnOf(l, 11))).toString(), QStringLiteral("수정동"));
    QCOMPARE(model.data(model.index(row, columnOf(l, 13))).toString(), QStringLiteral("23,000"));
    // The key stays the one given at load, so a refreshed order keeps its place when the board is
    // sorted by sequence. The text is the row number padded with zeros to seven digits.
    QCOMPARE(model.record(row)[l.seqColumn].toString(), QStringLiteral("%1").arg(row + 1, 7, 10, QLatin1Char('0')));
    QCOMPARE(captions, before);
    // Loading emitted no dataChanged, so this one signal belongs to the upsert.
    QCOMPARE(changes.size(), 1);

    // a held order saved with another status: its count moves to the new status and back, 전체 stays
    const BoardRecord held = model.record(row);
    // The old button has to be worked out before the update, because the upsert overwrites the
    // status in the record.
    const int was = StatusButtonOf(held[kBoardFieldStatus].toString(), held[kBoardFieldReserve].toString());
    // If the order were already cancelled, the count would leave and enter the same button and the
    // checks below would contradict each other.
    QVERIFY(was != kBtnCancelled);
    // Reads the stored status so that it can be restored exactly. Moving the order back must give
    // the starting captions, which shows that the move loses no count.
    const QString status =
        tdb.scalar(QStringLiteral("SELECT f_status FROM q_process_h WHERE f_no = 500010")).toString();
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = '04' WHERE f_no = 500010")));
    UpsertBoardRow(model, func, QStringLiteral("500010"), QStringLiteral("04"), kCurrentOrders, false, &captions);
    QCOMPARE(captions[kBtnCancelled], AddCaptionCount(before[kBtnCancelled], 1));
    QCOMPARE(captions[was], AddCaptionCount(before[was], -1));
    QCOMPARE(captions[kBtnAll], before[kBtnAll]);
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_process_h SET f_status = ? WHERE f_no = 500010"), {status}));
    UpsertBoardRow(model, func, QStringLiteral("500010"), status, kCurrentOrders, false, &captions);
    QCOMPARE(captions, before);

    // a new order: on top with the first sequence key; 대기 and 전체 grow
    QVERIFY(tdb.exec(QStringLiteral("CREATE TEMP TABLE t AS SELECT * FROM q_process_h WHERE f_no = 500001")));
    // The copy gets its own number and the waiting status while still in the temporary table, so
    // the insert adds a new order and does not repeat 500001.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE t SET f_no = 600001, f_status = '00'")));
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_process_h SELECT * FROM t")));
    u = UpsertBoardRow(model, func, QStringLiteral("600001"), QStringLiteral("00"), kCurrentOrders, true, &captions);
    QVERIFY(u.added);
    QCOMPARE(u.row, 0);
    QCOMPARE(model.rowCount(), 121);
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(model.record(0)[0].toString(), QStringLiteral("600001"));
    // Keys from a load start at 0000001, so 0000000 sorts in front of them and no existing row has
    // to be renumbered.
    QCOMPARE(model.record(0)[l.seqColumn].toString(), QStringLiteral("0000000"));
    QCOMPARE(model.record(0)[kBoardColTick].toBool(), false);
    // Inserting on top moves every held row down by one, and the lookup by order number must
    // follow.
    QCOMPARE(model.rowOfOrder(QStringLiteral("500010")), row + 1);
    QCOMPARE(captions[kBtnWaiting], BumpCaptionCount(before[kBtnWaiting]));
    // The load brought 120 orders and one was added. The status moves earlier left this total
    // alone.
    QCOMPARE(captions[kBtnAll], QStringLiteral("전체 121"));
    QCOMPARE(captions[kBtnNotDispatched], before[kBtnNotDispatched]);

    // an order that does not exist: nothing added
    u = UpsertBoardRow(model, func, QStringLiteral("699999"), QStringLiteral("05"), kCurrentOrders, false, &captions);
    // Not found and failed are separate results: here the read worked and simply returned no row.
    QVERIFY(!u.added && !u.failed);
    QCOMPARE(model.rowCount(), 121);

    // the database is gone: the board is unchanged
    PointProfileAtClosedPort(0);
    // Opened after the profile was redirected, since the connections made earlier still reach the
    // database. The result of SetDBConnection is left unchecked because it is expected to fail.
    DbConnection down(QStringLiteral("DRAVDB_Func_down"));
    SetDBConnection(0, down);
    u = UpsertBoardRow(model, down, QStringLiteral("500011"), QStringLiteral("05"), kCurrentOrders, true, &captions);
    QVERIFY(u.failed);
    QCOMPARE(model.rowCount(), 121);
    QCOMPARE(captions[kBtnAll], QStringLiteral("전체 121"));
  }

  // The number is the last part of the caption. A caption without one starts at 1, and a dash
  // means the count is unknown, so adding to it must not invent a number.
  void captions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("bumped");
    QTest::newRow("no number") << "대기"
                               << "대기 1";
    QTest::newRow("number") << "전체 12"
                            << "전체 13";
    QTest::newRow("unknown stays unknown") << "미배차 -"
                                           << "미배차 -";
    QTest::newRow("trailing blank") << "대기 "
                                    << "대기 1";
  }
  void captions() {
    QFETCH(QString, caption);
    QFETCH(QString, bumped);
    QCOMPARE(BumpCaptionCount(caption), bumped);
  }

  // A status change moves one count from the old status's button to the new one's: 전체 stays, an
  // unknown count stays unknown, a count never goes below 0, a change within one button moves nothing.
  void statusCountMoves_data() {
    QTest::addColumn<QStringList>("change");  // from status, from reserve, to status, to reserve
    QTest::addColumn<BoardCaptions>("captions");
    QTest::addColumn<BoardCaptions>("moved");
    // Every change below starts from these texts, so an expected list can be compared with this
    // one button by button.
    const BoardCaptions c{"전체 10", "미배차 3", "대기 2", "배차 0", "픽업 0", "완료 1", "예약 1", "취소 3"};
    QTest::newRow("direct wait") << QStringList{"05", "00", "00", "00"} << c
                                 << BoardCaptions{"전체 10", "미배차 2", "대기 3", "배차 0",
                                                  "픽업 0",  "완료 1",   "예약 1", "취소 3"};
    // The reserve mark is still set after the change, yet the order is counted under cancelled.
    // Status 04 therefore wins over the mark, and one count moves from reserved to cancelled.
    QTest::newRow("reserved cancelled") << QStringList{"05", "01", "04", "01"} << c
                                        << BoardCaptions{"전체 10", "미배차 3", "대기 2", "배차 0",
                                                         "픽업 0",  "완료 1",   "예약 0", "취소 4"};
    QTest::newRow("07 to 03 is one button") << QStringList{"07", "00", "03", "00"} << c << c;
    // The leading blank in the status and the empty reserve value must be read like 09 and 00,
    // otherwise a count would move between buttons.
    QTest::newRow("09 to 05 is one button") << QStringList{" 09", "", "05", "00"} << c << c;
    const BoardCaptions unknown{"전체 -", "미배차 -", "대기 -", "배차 -", "픽업 -", "완료 -", "예약 -", "취소 -"};
    QTest::newRow("unknown") << QStringList{"05", "00", "01", "00"} << unknown << unknown;
    // The dispatched count is already 0 and stays there, while completed still grows from 1 to 2.
    // The two halves of the move do not depend on each other.
    QTest::newRow("not below 0") << QStringList{"01", "00", "03", "00"} << c
                                 << BoardCaptions{"전체 10", "미배차 3", "대기 2", "배차 0",
                                                  "픽업 0",  "완료 2",   "예약 1", "취소 3"};
  }
  void statusCountMoves() {
    QFETCH(QStringList, change);
    QFETCH(BoardCaptions, captions);
    QFETCH(BoardCaptions, moved);
    MoveStatusCount(captions, change[0], change[1], change[2], change[3]);
    QCOMPARE(captions, moved);
  }

  // The tally adds up to 2 + 1 + 3 + 4 = 10. Status 06 counts as not dispatched, and the reserved
  // order of status 05 counts only under reserved.
  void counterCaptions() {
    BoardTally t;
    t.add(QStringLiteral("00"), QStringLiteral("00"), 2);
    t.add(QStringLiteral("05"), QStringLiteral("01"), 1);
    t.add(QStringLiteral("06"), QStringLiteral("00"), 3);
    t.add(QStringLiteral("04"), QStringLiteral("00"), 4);
    QCOMPARE(BoardCounterCaptions(t),
             (BoardCaptions{"전체 10", "미배차 3", "대기 2", "배차 0", "픽업 0", "완료 0", "예약 1", "취소 4"}));
    const BoardServerCounts server = ParseBoardCounts(QStringLiteral("1;2;3;4;5;6;7"));  // 대기..예약 by server index
    // Server counts are added to the tally in the server's own order: waiting, dispatched, picked
    // up, completed, cancelled, not dispatched, reserved. Not dispatched is 3 + 6 = 9, reserved 1
    // + 7 = 8 and cancelled 4 + 5 = 9. The total is 10 + 28 = 38.
    QCOMPARE(BoardCounterCaptions(t, &server),
             (BoardCaptions{"전체 38", "미배차 9", "대기 3", "배차 2", "픽업 3", "완료 4", "예약 8", "취소 9"}));

    // end of a refresh: the tallies, with the server's counts when the refresh left them to it;
    // a server that did not answer leaves every count unknown, not a false tally
    BoardRefresh r;
    r.tally = t;
    QCOMPARE(UpdateBoardCounters(r, server)[kBtnAll], QStringLiteral("전체 10"));  // counted by SQL
    QVERIFY(!BoardCountsUnknown(UpdateBoardCounters(r, std::nullopt)));
    r.serverCounts = true;
    QCOMPARE(UpdateBoardCounters(r, server), BoardCounterCaptions(t, &server));
    // An answer without data is still an answer. It adds nothing, so the tally stands, unlike the
    // absent answer below.
    QCOMPARE(UpdateBoardCounters(r, ParseBoardCounts(QStringLiteral("@NODATA"))), BoardCounterCaptions(t));
    const BoardCaptions silent = UpdateBoardCounters(r, std::nullopt);
    QCOMPARE(silent, (BoardCaptions{"전체 -", "미배차 -", "대기 -", "배차 -", "픽업 -", "완료 -", "예약 -", "취소 -"}));
    QVERIFY(BoardCountsUnknown(silent));
  }

  // The panel appears when the read may be long: a limit of 2000, no limit at all (0), or a start
  // date before today. A limit of 1000 from today is still short enough.
  void waitPanelForLongReads_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1000 from today") << 1000 << "2026-11-27" << false;
    QTest::newRow("100 from today") << 100 << "2026-11-27" << false;
    QTest::newRow("2000 from today") << 2000 << "2026-11-27" << true;
    QTest::newRow("no limit") << 0 << "2026-11-27" << true;
    QTest::newRow("1000 from yesterday") << 1000 << "2026-11-26" << true;
  }
  void waitPanelForLongReads() {
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(bool, shown);
    QCOMPARE(BoardShowsWaitPanel(limit, start, QDate(2026, 11, 27)), shown);
  }

  // The state carries over from click to click, including the set that was on before all orders
  // was chosen, which the second click on that button brings back.
  void statusButtons() {
    BoardButtonState s;
    s.on = on({kBtnWaiting, kBtnDispatched});
    ClickStatusButton(s, kBtnAll);
    QCOMPARE(s.on, on({0, 1, 2, 3, 4, 5, 6, 7}));
    ClickStatusButton(s, kBtnAll);
    QCOMPARE(s.on, on({kBtnWaiting, kBtnDispatched}));

    // Starts from nothing, then switches on buttons 1 to 6. All orders must stay off until the
    // last one is on.
    s.on = on({});
    for (int i = 1; i < 7; ++i) ClickStatusButton(s, i);
    QVERIFY(!s.on[kBtnAll]);
    ClickStatusButton(s, 7);
    QVERIFY(s.on[kBtnAll]);  // the seventh switches 전체 on by itself
    ClickStatusButton(s, kBtnPickedUp);
    // Switching off one status also switches off all orders, so neither index 0 nor index 4 is
    // left.
    QCOMPARE(s.on, on({1, 2, 3, 5, 6, 7}));

    const BoardColours c = colours(QStringLiteral("nonsense"));
    QCOMPARE(StatusButtonFace(kBtnAll, true, c).name(), QStringLiteral("#00ec00"));
    // Waiting takes its face from etcOrder and not from the list of status colours.
    QCOMPARE(StatusButtonFace(kBtnWaiting, true, c).name(), QStringLiteral("#ffff00"));
    QCOMPARE(StatusButtonFace(kBtnPickedUp, true, c).name(), QStringLiteral("#ffffff"));  // bad setting
    QCOMPARE(StatusButtonFace(kBtnCancelled, false, c).name(), QStringLiteral("#e1e1e1"));
    QCOMPARE(StatusButtonFocus(kBtnNotDispatched, true, c).name(), QStringLiteral("#00ecec"));
    QCOMPARE(StatusButtonFocus(kBtnNotDispatched, false, c).name(), QStringLiteral("#a8a800"));
  }

  // The length is the difference between the dates, not the number of days covered: 1 January to 3
  // April is 31 + 28 + 31 + 2 = 92 and passes, and one day later fails. Company 6141 has a limit
  // of 280 instead.
  void queryRange_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<QString>("ownCom");
    QTest::addColumn<QString>("message");
    const QString head = QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** ");
    const QString order = head + QStringLiteral("시작 날짜는 끝 날짜보다 클 수 없습니다.");
    const QString days92 = head + QStringLiteral("시작-끝 날짜 구간의 최대값은 92(일)입니다.");
    const QString days280 = head + QStringLiteral("시작-끝 날짜 구간의 최대값은 280(일)입니다.");
    QTest::newRow("92 days") << "2026-01-01"
                             << "2026-04-03" << true << "1001"
                             << "";
    QTest::newRow("93 days") << "2026-01-01"
                             << "2026-04-04" << true << "1001" << days92;
    QTest::newRow("93 days, wide-range company") << "2026-01-01"
                                                 << "2026-04-04" << true << "6141"
                                                 << "";
    QTest::newRow("281 days, wide-range company") << "2026-01-01"
                                                  << "2026-10-09" << true << "6141" << days280;
    QTest::newRow("reversed") << "2026-01-02"
                              << "2026-01-01" << true << "1001" << order;
    // The range is checked only while idle. With idle false even reversed dates give no message.
    QTest::newRow("reversed while busy: queried as entered") << "2026-01-02"
                                                             << "2026-01-01" << false << "1001"
                                                             << "";
  }
  void queryRange() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, idle);
    QFETCH(QString, ownCom);
    QFETCH(QString, message);
    QCOMPARE(CheckBoardRange(QDate::fromString(start, Qt::ISODate), QDate::fromString(end, Qt::ISODate), idle, ownCom),
             message);
  }

  // Groups the small conversions around the board: the row limit texts, the request and answer for
  // driver counts, and the vehicle kind buttons.
  void rowLimitAndDriverCounters() {
    QCOMPARE(kBoardRowLimitItems.size(), 8);
    QCOMPARE(BoardRowLimit(QStringLiteral("무제한")), 0);
    QCOMPARE(BoardRowLimitText(QStringLiteral("무제한")), QStringLiteral("*"));
    QCOMPARE(BoardRowLimit(QStringLiteral("30000")), 30000);
    QCOMPARE(BoardRowLimitText(QStringLiteral(" 300 ")), QStringLiteral("300"));

    BoardScope s;
    s.allComSelected = true;
    s.groupNo = 7;
    s.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
    // The role was not set, and the star asks for all drivers. Role 1 sends its group as a
    // negative number, role 3 sends its key list, and role 4 sends no keys while all companies are
    // selected.
    QCOMPARE(DriverCountRequest(s, 2), QStringLiteral("@4;;*;"));
    s.ownRole = 1;
    QCOMPARE(DriverCountRequest(s, 2), QStringLiteral("@4;;-7;"));
    s.ownRole = 3;
    QCOMPARE(DriverCountRequest(s, 2), QStringLiteral("@4;2;1001100,3001100;"));
    s.ownRole = 4;
    QCOMPARE(DriverCountRequest(s, 2), QStringLiteral("@4;;;"));
    s.allComSelected = false;
    s.comNo = QStringLiteral("3001");
    s.comsNo = QStringLiteral("100");
    // With one company selected the role no longer matters: the request carries the group number 7
    // and the single key 3001 plus 100.
    QCOMPARE(DriverCountRequest(s, 2), QStringLiteral("@4;7;3001100;"));

    auto counts = [](const DriverCounts &c) { return QList<int>{c.all, c.onDuty, c.offDuty}; };
    // The total is not in the answer but is the sum of its two numbers, 12 + 3. The leading @ and
    // the line break at the end are ignored.
    QCOMPARE(counts(ParseDriverCounts(QStringLiteral("@12;3\r\n"), true, false, true)), (QList<int>{15, 12, 3}));
    // The three flags together multiply every count by 4, so 12 and 3 become 48 and 12. Without
    // the last flag the factor is 2, and without the first or the second the numbers stay as
    // received.
    QCOMPARE(counts(ParseDriverCounts(QStringLiteral("@12;3"), true, true, true)), (QList<int>{60, 48, 12}));
    QCOMPARE(counts(ParseDriverCounts(QStringLiteral("@12;3"), true, true, false)), (QList<int>{30, 24, 6}));
    QCOMPARE(counts(ParseDriverCounts(QStringLiteral("@12;3"), false, true, true)), (QList<int>{15, 12, 3}));
    // A part that is not a number counts as 0, and the other part is still used.
    QCOMPARE(counts(ParseDriverCounts(QStringLiteral("@x;3"), false, false, true)), (QList<int>{3, 0, 3}));

    // Position 0 stands for all kinds. When it alone is on, the toggle switches everything on;
    // when another kind is on as well, or instead, the toggle goes back to position 0 alone.
    VehicleKinds k{true, false, false, false, false};
    ToggleAllVehicleKinds(k);
    QCOMPARE(k, (VehicleKinds{true, true, true, true, true}));
    ToggleVehicleKind(k, 2);
    QCOMPARE(k, (VehicleKinds{true, true, false, true, true}));
    ToggleAllVehicleKinds(k);
    QCOMPARE(k, (VehicleKinds{true, false, false, false, false}));
    k = {false, true, false, false, false};
    ToggleAllVehicleKinds(k);
    QCOMPARE(k, (VehicleKinds{true, false, false, false, false}));
    QCOMPARE(VehicleKindColour(true).name(), QStringLiteral("#d9ffd9"));
  }

  void totals() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection func(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, func));
    // one card order of 10,000 and one cash order of 5,000; a cancelled one is left out
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_payment = '04', f_tot_amt = 10000, f_ex_pay = 2000, f_status "
                                "= '01' WHERE f_no = 500001")));
    // The second amount is NULL here on purpose: it must not turn the cash sum into NULL or drop
    // the order from the count.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_payment = '00', f_tot_amt = 5000, f_ex_pay = NULL, f_status "
                                "= '02' WHERE f_no = 500002")));
    QVERIFY(tdb.exec(QStringLiteral(
        "UPDATE q_process_h SET f_payment = '00', f_tot_amt = 7000, f_status = '04' WHERE f_no = 500003")));
    // Limits the sums to the three prepared orders, so the expected amounts do not depend on the
    // seed.
    const SqlFragment where{QStringLiteral(" WHERE f_no < ? AND f_no IN (?, ?, ?)"),
                            {499999999, 500001, 500002, 500003}};
    BoardTotalsScope scope{QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("1001100"),
                           QStringLiteral("1001")};
    const BoardTotalsTexts t = BoardTotalsText(LoadBoardTotals(func, where, scope));
    QCOMPARE(t.credit, QStringLiteral("1 건"));
    QCOMPARE(t.creditAmount, QStringLiteral("10,000 원"));
    QCOMPARE(t.cash, QStringLiteral("1 건"));
    QCOMPARE(t.cashAmount, QStringLiteral("5,000 원"));
    QCOMPARE(t.sum, QStringLiteral("2 건"));
    // 10,000 on card plus 5,000 in cash. The cancelled 7,000 is in neither part nor in the sum.
    QCOMPARE(t.sumAmount, QStringLiteral("15,000 원"));

    // handed over and received over the whole seed, against independent counts
    const SqlFragment all{QStringLiteral(" WHERE f_no < ?"), {499999999}};
    scope = {QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("3001100"), QStringLiteral("1001")};
    const BoardTotals whole = LoadBoardTotals(func, all, scope);
    // QString::arg replaces both places of the marker, so the same condition counts the current
    // and the older table. The totals have to cover both.
    auto both = [&](const QString &cond) {
      return tdb
          .scalar(
              QStringLiteral(
                  "SELECT (SELECT COUNT(*) FROM q_process_h WHERE %1) + (SELECT COUNT(*) FROM q_process_hx WHERE %1)")
                  .arg(cond))
          .toInt();
    };
    const int handed = both(QStringLiteral("f_xcom_no <> '' AND f_xcom_no <> '3001' AND f_status <> '04'"));
    const int received = both(QStringLiteral("f_icom_no <> '3001' AND f_xcom_no = '3001' AND f_status <> '04'"));
    // If the seed had no such orders, the comparison below would only show that 0 equals 0.
    QVERIFY(handed > 0 && received > 0);
    QCOMPARE(whole.handedOver, std::optional<int>(handed));
    QCOMPARE(BoardTotalsText(whole).ord2, QString::number(received) + QStringLiteral("건"));

    // nothing for the own-orders company or without a WHERE
    scope.ownComNo = QStringLiteral("6566");
    QVERIFY(!LoadBoardTotals(func, all, scope).handedOver);
    // Restores the company first, so that the empty WHERE is the only reason left for reading
    // nothing.
    scope.ownComNo = QStringLiteral("1001");
    QVERIFY(!LoadBoardTotals(func, SqlFragment(), scope).handedOver);

    // the database is gone: nothing is read, the panels keep their texts
    PointProfileAtClosedPort(0);
    DbConnection down(QStringLiteral("DRAVDB_Func_down"));
    SetDBConnection(0, down);
    const BoardTotalsTexts none = BoardTotalsText(LoadBoardTotals(down, all, scope));
    // A failed read must give empty texts and not zeros, which would look like real totals.
    QVERIFY(none.ord1.isEmpty() && none.ord2.isEmpty() && none.sum.isEmpty());
  }

  // " 조회" of the customer totals: both tables under the board's WHERE, cancelled orders left out;
  // a search text with a quote is a bound value; no refresh yet reads nothing.
  void customerTotals() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection func(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, func));
    struct Order {
      const char *table;
      int no;
      const char *name;
      const char *status;
      int charge;
    };
    // Only two orders should count: 10,000 from the current table and 5,000 from the older one.
    // The two with status 04 are cancelled, and the last name lacks the O and the quote, so a
    // search that lost the quote would be noticed.
    const Order orders[] = {{"q_process_h", 900301, "O'Neil 상사", "01", 10000},
                            {"q_process_h", 900302, "O'Neil 상사", "04", 7000},
                            {"q_process_hx", 900303, "O'Neil 상사", "03", 5000},
                            {"q_process_hx", 900304, "O'Neil 상사", "04", 3000},
                            {"q_process_h", 900305, "Neil 상사", "01", 9999}};
    for (const Order &o : orders)
      QVERIFY(
          tdb.exec(QStringLiteral("INSERT INTO %1 (f_no, f_icom_no, f_icoms_no, f_status, f_cust_nm, f_cust_tot_amt,"
                                  " f_in_date, f_in_time) VALUES (?, '1001', '100', ?, ?, ?, '2026-12-14', '09:00')")
                       .arg(QLatin1String(o.table)),
                   {o.no, QLatin1String(o.status), QString::fromUtf8(o.name), o.charge}));
    const QDate today(2026, 12, 14);
    const SearchClause search = BuildSearchClause(kSearchName, QStringLiteral("O'Neil"), today, today);
    QVERIFY(!search.clause.isEmpty());
    // The literal ends in AND, so the search clause must not be empty, which is what the check
    // above makes sure of. The number range comes first in the text and in the values, and keeps
    // seeded orders out of the sum.
    const SqlFragment where =
        SqlFragment{QStringLiteral(" WHERE f_no < ? AND f_no >= ? AND "), {499999999, 900301}} + search.clause;
    const std::optional<CustomerTotals> t = LoadCustomerTotals(func, where);
    QVERIFY(t);
    QCOMPARE(CustomerCountText(t->count), QStringLiteral("2건"));
    QCOMPARE(CustomerAmountText(t->amount), QStringLiteral("15,000원"));
    QVERIFY(!LoadCustomerTotals(func, SqlFragment()));

    // The blank in front of the second number must not prevent the match. An empty list excepts
    // nobody.
    QVERIFY(CustomerTotalsExcepted(QStringLiteral("1001"), {QStringLiteral("2222"), QStringLiteral(" 1001")}));
    QVERIFY(!CustomerTotalsExcepted(QStringLiteral("1001"), {}));
  }
};

// The class is declared with Q_OBJECT in a .cpp file, so the generated .moc has to be included
// after it, or its meta-object code would be missing when linking.
DRAV2_TEST_MAIN(TstBoardRows)
#include "tst_board_rows.moc"
