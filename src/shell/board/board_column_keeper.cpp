/*
 * Turns header drags, resizes and clicks into changes of the board model and the kept column
 * arrays. A drag is read from the header's visual order, undone there, and carried out in the
 * model instead, so visual and logical positions agree again afterwards. A resize just refreshes
 * the arrays, and a click sorts the model, whose signals then bring the sort arrow up to date.
 * While a drag is handled, busy_ keeps the header's own signals from re-entering the handlers.
 */
#include "shell/board/board_column_keeper.h"

#include "core/db/sql_trace.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_rows.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace drav {

namespace {
const QString kTraceTitle = QStringLiteral("ADOQuery_MainGrid Today");
}

BoardColumnKeeper::BoardColumnKeeper(QTableView *grid, BoardModel &model, BoardLayout &layout)
    : QObject(grid), grid_(grid), model_(model), layout_(layout) {
  QHeaderView *header = grid_->horizontalHeader();
  header->setSectionsMovable(true);
  connect(header, &QHeaderView::sectionMoved, this, &BoardColumnKeeper::GridMxTableView1ColumnPosChanged);
  connect(header, &QHeaderView::sectionResized, this, &BoardColumnKeeper::GridMxTableView1ColumnSizeChanged);
  connect(header, &QHeaderView::sectionClicked, this, &BoardColumnKeeper::GridMxTableView1ColumnHeaderClick);
  // The arrow is set from the model's signals rather than from the click, so it also follows a
  // sort or reset that started elsewhere.
  connect(&model_, &QAbstractItemModel::modelReset, this, &BoardColumnKeeper::showSortIndicator);
  connect(&model_, &QAbstractItemModel::layoutChanged, this, &BoardColumnKeeper::showSortIndicator);
  connect(&model_, &QAbstractItemModel::headerDataChanged, this, &BoardColumnKeeper::showSortIndicator);
}

BoardSort NextBoardSort(int clicked, int sortedColumn, Qt::SortOrder sortedOrder) {
  // Repeated clicks on column 5 give 5 ascending, 5 descending, then -1. A negative click stays
  // negative and so means the server's order.
  if (clicked != sortedColumn || clicked < 0) return {clicked, Qt::AscendingOrder};
  if (sortedOrder == Qt::AscendingOrder) return {clicked, Qt::DescendingOrder};
  return {-1, Qt::AscendingOrder};
}

// Nothing is rebuilt here; the copies are used by the next column move, so they must match the
// layout the model then holds.
void BoardColumnKeeper::setSettings(const BoardColumnSettings &settings, const Dialect &dialect) {
  settings_ = settings;
  dialect_ = dialect;
}

void BoardColumnKeeper::takeGridColumns(QVector<int> &columns, QVector<int> &widths) const {
  const QHeaderView *header = grid_->horizontalHeader();
  const BoardColumnLayout &current = model_.layout();
  // Walks from left to right as seen on screen. If columns with entries 7, 8, 9 stand in a row and
  // the last is dragged to the front, the result is 9, 7, 8. Values are appended in pairs, so the
  // caller passes empty vectors.
  for (int v = 0; v < header->count(); ++v) {
    const int c = header->logicalIndex(v);
    if (c < 0 || c >= current.columns.size() || current.columns[c].entry < 0) continue;
    columns << current.columns[c].entry;
    // A hidden column keeps the width it was built with.
    widths << (header->isSectionHidden(c) ? current.columns[c].width : header->sectionSize(c));
  }
}

void BoardColumnKeeper::restoreGridOrder() {
  QHeaderView *header = grid_->horizontalHeader();
  // Places left of c are already right, and the section is fetched from further right, so they
  // stay right. From 0, 2, 3, 1 the step for c = 1 moves the last section to place 1 and gives 0,
  // 1, 2, 3. Each move emits sectionMoved, so busy_ must be set by the caller.
  for (int c = 0; c < header->count(); ++c)
    if (header->visualIndex(c) != c) header->moveSection(header->visualIndex(c), c);
}

void BoardColumnKeeper::showSortIndicator() {
  QHeaderView *header = grid_->horizontalHeader();
  header->setSortIndicatorShown(model_.sortColumn() >= 0);
  if (model_.sortColumn() >= 0) header->setSortIndicator(model_.sortColumn(), model_.sortOrder());
}

void BoardColumnKeeper::GridMxTableView1ColumnHeaderClick(int logicalIndex) {
  if (logicalIndex == kBoardColTick || logicalIndex < 0 || logicalIndex >= model_.columnCount()) return;
  const BoardSort next = NextBoardSort(logicalIndex, model_.sortColumn(), model_.sortOrder());
  model_.sort(next.column, next.order);
}

void BoardColumnKeeper::GridMxTableView1ColumnPosChanged(int logicalIndex, int, int) {
  if (busy_) return;
  busy_ = true;
  const BoardColumnLayout &current = model_.layout();
  const bool chosen =
      logicalIndex >= 0 && logicalIndex < current.columns.size() && current.columns[logicalIndex].entry >= 0;
  const QItemSelectionModel *selection = grid_->selectionModel();
  if (!chosen || (selection && selection->selectedRows().size() > 1)) {
    restoreGridOrder();
    busy_ = false;
    return;
  }
  SqlTrace(kTraceTitle, current.selectList.sql);
  QVector<int> columns, widths;
  // The new order must be read before the grid is put back, since it exists only in the header
  // until then. Without putting it back, the model's reordering would come on top of the visual
  // move.
  takeGridColumns(columns, widths);
  restoreGridOrder();
  const BoardColumnLayout moved = BuildBoardColumns(columns, widths, settings_, dialect_);
  model_.reorderColumns(moved);
  for (int c = 0; c < moved.columns.size(); ++c) {
    // After the reordering a logical index can stand for a different column, so visibility and
    // width are given out anew.
    grid_->setColumnHidden(c, !moved.columns[c].shown);
    if (moved.columns[c].shown && moved.columns[c].width > 0) grid_->setColumnWidth(c, moved.columns[c].width);
  }
  layout_.BoardColumns = columns;
  layout_.BoardColumnWidths = widths;
  SqlTrace(kTraceTitle, moved.selectList.sql);
  busy_ = false;
}

void BoardColumnKeeper::GridMxTableView1ColumnSizeChanged(int logicalIndex, int, int newSize) {
  // Hiding a section reports a new size of 0, which must not be kept as a width.
  if (busy_ || newSize <= 0 || logicalIndex < kBoardFirstChosenColumn) return;
  const BoardColumnLayout &current = model_.layout();
  if (logicalIndex >= current.columns.size() || current.columns[logicalIndex].entry < 0) return;
  if (grid_->isColumnHidden(logicalIndex)) return;
  QVector<int> columns, widths;
  // Both arrays are taken afresh, not just the one width, so that they keep the same length and
  // order.
  takeGridColumns(columns, widths);
  layout_.BoardColumns = columns;
  layout_.BoardColumnWidths = widths;
}

}  // namespace drav
