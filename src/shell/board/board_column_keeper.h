#pragma once
// Keeps the board's column arrays (BoardColumns, BoardColumnWidths) in step with what the operator
// does to the grid's chosen columns: a column moved to another place, a column made wider or
// narrower; and sorts the grid by a click on a column's header. The grid's columns always stand in the model's order: a
// moved column is moved in the model too, so that the next refresh, which selects the fields in the new order, fills
// every column with its own field.
#include "core/db/dialect.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/shell_context.h"

#include <QObject>

class QTableView;

namespace drav {

class BoardModel;

// The grid's sorting after a click on the header of column clicked, given the column the grid is
// sorted by (-1: the server's order): a column sorted ascending is sorted descending, one sorted
// descending goes back to the server's order (column -1), any other column is sorted ascending.
struct BoardSort {
  int column = -1;
  Qt::SortOrder order = Qt::AscendingOrder;
};
BoardSort NextBoardSort(int clicked, int sortedColumn, Qt::SortOrder sortedOrder);

class BoardColumnKeeper : public QObject {
  Q_OBJECT
 public:
  // Lets the operator move the grid's columns; the arrays kept are those of layout.
  BoardColumnKeeper(QTableView *grid, BoardModel &model, BoardLayout &layout = Shell().CurBoardLayout);

  // What the board's columns were last built with; a moved column is built again with it.
  void setSettings(const BoardColumnSettings &settings, const Dialect &dialect);

  // A column was dragged to another place. Only chosen columns move, and only while at most one
  // row is selected; otherwise the grid goes back to its order. The arrays take the new order and
  // the grid's widths, and the board query's column list is built again for them.
  void GridMxTableView1ColumnPosChanged(int logicalIndex, int oldVisualIndex, int newVisualIndex);
  // A chosen column's new width goes into the arrays; widths of the other columns are not kept.
  void GridMxTableView1ColumnSizeChanged(int logicalIndex, int oldSize, int newSize);
  // A left click on a column's header (not the tick column's) sorts the grid; no query runs.
  void GridMxTableView1ColumnHeaderClick(int logicalIndex);

 private:
  void takeGridColumns(QVector<int> &columns, QVector<int> &widths) const;
  void restoreGridOrder();
  void showSortIndicator();

  QTableView *grid_;
  BoardModel &model_;
  BoardLayout &layout_;
  BoardColumnSettings settings_;
  Dialect dialect_;
  bool busy_ = false;  // the keeper itself moves or sizes the grid's columns
};

}  // namespace drav
