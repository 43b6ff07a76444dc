// One board row read again in place (RefreshBoardRow): nothing is read for an empty board, an
// order that is gone leaves its row, a row of the older orders reads their table (and its platform
// order id through it), another company's private column stays on the server, and the focused
// order keeps the detail columns the commands read.
#include "core/app_context.h"
#include "core/db/sql_trace.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_row_refresh.h"
#include "shell/logic/board/board_rows.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// 접수번호, 접수시간, 진행상태, 회사명, 전화번호, 출발지, 요금
const QVector<int> kChosen = {0, 1, 3, 4, 7, 11, 13};

int columnOf(const BoardColumnLayout &l, int entry) {
  for (const BoardColumnDef &c : l.columns)
    if (c.entry == entry) return c.index;
  return -1;
}

// A call centre over 1001 and 3001: orders of other companies are foreign to it.
BoardViewer callCentre() {
  BoardViewer w;
  w.ownRole = 3;
  w.ownComNo = QStringLiteral("1001");
  w.ownComsNo = QStringLiteral("100");
  w.ownGroupNo = 1;
  w.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
  return w;
}

class CountingSink : public SqlTraceSink {
 public:
  void AppendTraceLines(const QStringList &lines) override { seen += lines; }
  QStringList seen;
};

QVariant focusedValue(const BoardFocusedOrder &f, const char *name) {
  const int i = f.record.indexOf(QLatin1String(name));
  return i < 0 ? QVariant() : f.record.value(i);
}

}  // namespace

class TstBoardRowRefresh : public QObject {
  Q_OBJECT

  BoardDatabase bdb_;
  BoardColumnLayout layout_;
  BoardModel model_;
  BoardRefresh refresh_;

 private slots:
  void initTestCase() {
    QVERIFY(bdb_.ready());
    layout_ = BuildBoardColumns(kChosen, QVector<int>(kChosen.size(), 80), {QStringLiteral("1001"), 0});
    model_.setLayout(layout_);
    model_.setViewer(callCentre());
  }

  void init() {
    BoardRequest req;
    req.scope.orderFilter = kOrdersAll;
    req.buttons.fill(false);
    req.buttons[kBtnAll] = true;
    req.dates = {QStringLiteral("2026-11-21"), QStringLiteral("2026-11-27")};
    req.today = QDate(2026, 11, 27);
    refresh_ = RefreshOrderBoard(bdb_.main, bdb_.second, req, model_.selectList());
    QVERIFY(refresh_.rows.size() > 100);
    model_.loadRefresh(refresh_);
  }

  void emptyBoardReadsNothing() {
    BoardModel empty;
    empty.setLayout(layout_);
    CountingSink sink;
    SqlTraceSink *previous = SetSqlTraceSink(&sink);
    App().SqlMonitorOn = true;
    BoardFocusedOrder focused;
    const bool found = RefreshBoardRow(empty, bdb_.main, 0, QStringLiteral("500001"), true, true, focused);
    App().SqlMonitorOn = false;
    SetSqlTraceSink(previous);
    QVERIFY(!found);
    QVERIFY(sink.seen.isEmpty());
    QVERIFY(!focused.found());
  }

  // A current order read again: the row shows the change and the focused order holds the detail
  // columns; a vanished order gives false and leaves row and focused order as they were.
  void currentOrderAndVanishedOrder() {
    const int row = model_.rowOfOrder(QStringLiteral("500001"));
    QVERIFY(row >= 0);
    QVERIFY(
        bdb_.tdb.exec(QStringLiteral("UPDATE q_process_h SET f_s_pos_drv = '압구정동', f_last_date = '2026-11-25'"
                                     " WHERE f_no = 500001")));
    BoardFocusedOrder focused;
    QVERIFY(RefreshBoardRow(model_, bdb_.main, row, QStringLiteral("500001"), true, true, focused));
    QCOMPARE(model_.data(model_.index(row, columnOf(layout_, 11))).toString(), QStringLiteral("압구정동"));
    QCOMPARE(focusedValue(focused, "f_last_date").toString(), QStringLiteral("2026-11-25"));
    QCOMPARE(focusedValue(focused, "f_no").toInt(), 500001);
    QCOMPARE(focused.tableKind, 0);

    const BoardCells before = model_.cells(row);
    QVERIFY(bdb_.tdb.exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no = 500001")));
    QVERIFY(!RefreshBoardRow(model_, bdb_.main, row, QStringLiteral("500001"), true, true, focused));
    QCOMPARE(model_.record(row), before.toRecord(model_.codes()));
    QCOMPARE(focusedValue(focused, "f_no").toInt(), 500001);
  }

  // A row of the older orders reads q_process_hx, and its platform order id through that table.
  void olderOrderReadsItsTable() {
    int row = -1;
    for (int i = 0; i < model_.rowCount() && row < 0; ++i)
      if (model_.cells(i).value(kBoardColSource).toInt() == 1) row = i;
    QVERIFY(row >= 0);
    const QString no = model_.record(row).value(0).toString();
    QVERIFY(
        bdb_.tdb.exec(QStringLiteral("UPDATE q_process_hx SET f_s_pos_drv = '청담동' WHERE f_no = ?"), {no.toInt()}));
    QVERIFY(
        bdb_.tdb.exec(QStringLiteral("UPDATE q_process_h SET f_s_pos_drv = '틀린곳' WHERE f_no = ?"), {no.toInt()}));
    QVERIFY(bdb_.tdb.exec(
        QStringLiteral("INSERT INTO q_kmc_order (f_no, f_kmc_no, f_ord_state) VALUES (?, 'KM-77', 'wait')"),
        {no.toInt()}));
    BoardFocusedOrder focused;
    QVERIFY(RefreshBoardRow(model_, bdb_.main, row, no, true, true, focused));
    QCOMPARE(model_.data(model_.index(row, columnOf(layout_, 11))).toString(), QStringLiteral("청담동"));
    QCOMPARE(focusedValue(focused, "KMC_ORDID").toString(), QStringLiteral("KM-77"));
    QCOMPARE(model_.cells(row).value(kBoardColSource).toInt(), 1);
  }

  // Another company's private column is not fetched, and the row shows it masked.
  void privateColumnStaysWithheld() {
    const BoardViewer w = callCentre();
    int row = -1;
    for (int i = 0; i < refresh_.rows.size() && row < 0; ++i)
      if (IsForeignBoardRow(w, refresh_.rows[i].values) && refresh_.rows[i].source == 0)
        row = model_.rowOfOrder(refresh_.rows[i].values[0].toString());
    QVERIFY(row >= 0);
    BoardFocusedOrder focused;
    QVERIFY(RefreshBoardRow(model_, bdb_.main, row, model_.record(row).value(0).toString(), true, true, focused));
    const int phoneField = kBoardFirstChosenField + static_cast<int>(kChosen.indexOf(7));
    QVERIFY(focused.rowValues[phoneField].isNull());
    QCOMPARE(model_.data(model_.index(row, columnOf(layout_, 7))).toString(), kBoardMaskText);
  }

  // Without reload the row is drawn from the order held; without redraw the row stays.
  void reloadAndRedrawApart() {
    const int row = model_.rowOfOrder(QStringLiteral("500002"));
    QVERIFY(row >= 0);
    BoardFocusedOrder focused;
    QVERIFY(bdb_.tdb.exec(QStringLiteral("UPDATE q_process_h SET f_s_pos_drv = '방배동' WHERE f_no = 500002")));
    QVERIFY(RefreshBoardRow(model_, bdb_.main, row, QStringLiteral("500002"), true, false, focused));
    QVERIFY(model_.data(model_.index(row, columnOf(layout_, 11))).toString() != QStringLiteral("방배동"));
    QVERIFY(!RefreshBoardRow(model_, bdb_.main, row, QStringLiteral("500002"), false, true, focused));
    QCOMPARE(model_.data(model_.index(row, columnOf(layout_, 11))).toString(), QStringLiteral("방배동"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstBoardRowRefresh)
#include "tst_board_row_refresh.moc"
