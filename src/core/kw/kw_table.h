#pragma once
// TkwTable: an in-memory table of named text columns and text rows with row states, filled by
// code or parsed from the library's table text: column names split at "," up to #6, then rows
// ended by #2 whose fields are split at #1, each row optionally led by its state and #5. The
// road-address server answers its searches in this form. The table never raises: a column or row
// that does not exist reads as an empty text and is not written.
#include "core/kw/kw_types.h"

namespace drav {

class TkwTable {
 public:
  // Row states: 0 unchanged, 1 appended, bit 2 set when a cell changed; 4 or more is no row.
  enum : int { RowUnchanged = 0, RowAppended = 1, RowCellChanged = 2, RowGone = 4 };

  TkwTable() = default;
  virtual ~TkwTable() = default;

  int RowCount() const { return rowCount_; }  // rows whose state is below 4
  int RowCapacity() const { return int(rows_.size()); }
  int ColCount() const { return int(columns_.size()); }
  int LastRow() const { return lastRow_; }
  int CurRow() const { return curRow_; }
  bool Modified() const { return modified_; }
  int GrowStep() const { return growStep_; }
  QString ColumnName(int Col) const { return columns_.value(Col); }
  int RowState(int Row) const { return Row >= 0 && Row <= lastRow_ ? states_[Row] : 0; }

  // No rows, LastRow -1, CurRow 0, not modified; columns and row slots stay.
  virtual void ClearRows();
  // As ClearRows, and no columns.
  virtual void Reset();
  // Ignored when negative or unchanged; 0 resets; every row slot takes N cells (cells kept).
  void SetColCount(int N);
  // Column names from a comma text ('"' quotes), trimmed and upper-cased.
  void SetColumns(const QString &HeaderText);
  // Only with columns; new slots have empty cells and state 0.
  void SetRowCapacity(int N);
  // A new row of empty cells with state 1, made current; nothing without columns.
  void AppendRow();
  // The first column named Name, ignoring case; -1 when none.
  int FindColumn(const QString &Name) const;
  QString GetCell(int Row, const QString &Name) const;
  // Stores Value unless it is there already; marks the row changed and the table modified.
  void SetCell(int Row, const QString &Name, const QString &Value);
  void SetCurCell(const QString &Name, const QString &Value) { SetCell(curRow_, Name, Value); }

  // Reads the table text between the positions From and To (both counted, from 1): the rows
  // already held are cleared; a header before #6 sets the columns (names as they stand), without
  // one the columns stay. A row with fewer fields than columns keeps its cells empty; fields beyond
  // the columns are ignored; text after the last #2 is ignored.
  void ParseText(const QString &Text, int From, int To);
  // The same over bytes in code page 949 (a reply part of the request/reply protocol): From and To
  // are byte positions. The separators are ASCII, which never occurs inside a two-byte character.
  void ParseText(const QByteArray &Text, int From, int To);

 private:
  void appendParsedRow(const TszString &fields, int nFields, int state);
  void ensureSpare();

  QStringList columns_;
  QVector<QStringList> rows_;
  QVector<int> states_;
  int rowCount_ = 0;
  int lastRow_ = -1;
  int curRow_ = 0;
  bool modified_ = false;
  int growStep_ = 100;
};

}  // namespace drav
