#pragma once
// The order board's item model: the columns of the layout and one board record per order,
// filled in one pass from a refresh; texts, alignment and cell colours by role.
#include "shell/logic/board/board_changes.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_counters.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"

#include <QAbstractTableModel>
#include <QVector>

namespace drav {

class DbConnection;

class BoardModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit BoardModel(QObject *parent = nullptr);

  // A new layout empties the board.
  void setLayout(const BoardColumnLayout &layout);
  const BoardColumnLayout &layout() const { return layout_; }
  void setViewer(const BoardViewer &viewer) { paint_.viewer = viewer; }
  const BoardViewer &viewer() const { return paint_.viewer; }
  // Colours, today, options; the viewer is kept from setViewer.
  void setPaintContext(const BoardPaintContext &context);
  const BoardPaintContext &paintContext() const { return paint_; }
  // The code tables the code cells are named from and the driver groups' names taken (the
  // session's, handed in by the board with each refresh).
  void setCodes(const CodeTable &codes) { codes_ = codes; }
  const CodeTable &codes() const { return codes_; }

  // The select list the board query should run with for this viewer: other companies' private
  // columns are not fetched.
  SqlFragment selectList(const Dialect &dialect = Dialect()) const {
    return BoardSelectListWithheld(layout_, paint_.viewer, dialect);
  }

  // Replaces every record by the rows of the refresh, numbered in their order.
  void loadRefresh(const BoardRefresh &refresh);
  // Replaces every record by records built elsewhere for this layout (a refresh on its worker),
  // already in the order of the model's sorting when sorted is set.
  void replaceRecords(QVector<BoardCells> records, bool sorted);
  // Changes with every new layout: records built for another layout are not taken.
  int layoutSerial() const { return layoutSerial_; }
  // Takes a refresh's records (version: BoardRefreshResult::version). With the changes from the
  // records the model holds, only those rows are removed, inserted and repainted (selection and
  // scroll position stay, each record keeps its tick); a refresh that changed nothing touches
  // nothing. Without them, or when the model's records are no longer those the changes start
  // from, every record is replaced.
  void applyRefresh(QVector<BoardCells> records, bool sorted, const BoardRowChanges *changes, int version);
  // The records as a refresh gave them (applyRefresh); 0 once anything else changed them.
  int recordsVersion() const { return recordsVersion_; }

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The record of a row, made from its cells.
  BoardRecord record(int row) const { return records_[row].toRecord(codes_); }
  const BoardCells &cells(int row) const { return records_[row]; }
  // The row of an order number (column 0), -1 when the board does not hold it; a window keeps
  // its selection and scroll position across a refresh by looking its order up again.
  int rowOfOrder(const QString &orderNo) const;

  // The tick box of a record, and the ticks of the records first..last set in one update.
  bool isTicked(int row) const;
  void setTicks(int first, int last, bool on);

  // Adds a record on top (sequence "0000000") from a query row; returns its row.
  int insertOnTop(const BoardRow &row);
  // Rewrites a record from a query row, keeping its sequence key and tick.
  void refreshRow(int row, const BoardRow &values);
  // Writes some columns of a record in place (column -> value), the others as they are; the next
  // refresh reads the record from the database again.
  void setValues(int row, const QHash<int, QVariant> &values);
  // The same columns in another order (a column moved on the grid): every record keeps its
  // values, each under its own column. A layout with other columns empties the board.
  void reorderColumns(const BoardColumnLayout &layout);
  // The grid's own sorting, without a query: by a column's texts (numbers by value), ascending or
  // descending; the sequence column ascending (also column -1) is the order in which the server
  // returned the rows. A refresh keeps the sorting, a new layout goes back to the server's order.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  int sortColumn() const { return sortColumn_; }  // -1: the server's order
  Qt::SortOrder sortOrder() const { return sortOrder_; }

 private:
  BoardColumnLayout layout_;
  BoardPaintContext paint_;
  CodeTable codes_;
  QVector<BoardCells> records_;
  int layoutSerial_ = 0;
  int recordsVersion_ = 0;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  // Puts the records in the sorting's order; returns the old row of each new row.
  QVector<int> sortRecords();
};

// Puts the records in the order of a sorting of the grid (column -1, or the sequence column
// ascending, is the server's order; a code column by its names in `codes`); returns the old row of
// each new row.
QVector<int> SortBoardRecords(QVector<BoardCells> &records, int column, bool descending, const CodeTable &codes);

struct UpsertResult {
  int row = -1;         // row of the order's record, -1 when the board has none
  bool added = false;   // a new record was put on top
  bool failed = false;  // the look-up failed; the board is unchanged
};

// After the order window saved order orderNo (status, table kind 0 current, 1 older, 2 archive):
// the board's record of the order is read again in place (saved with another status, its count
// moves to the new status's caption); an order the board does not hold yet
// (or any order with isNew set) is read and put on top, and the 미배차 (or, for a waiting order,
// 대기) and 전체 captions grow by one.
UpsertResult UpsertBoardRow(BoardModel &model, DbConnection &db, const QString &orderNo, const QString &status,
                            int kind, bool isNew, BoardCaptions *captions = nullptr);

}  // namespace drav
