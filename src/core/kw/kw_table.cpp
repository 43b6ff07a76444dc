/*
 * Stores a table as column names, rows of cells and one state per row; the slots 0 to lastRow_ are
 * in use and those after it are spare. Parsing bytes decodes them and hands the text to the other
 * ParseText, which clears the rows, takes columns from a header and appends row after row. Every
 * row slot is kept as wide as the column list, because cells are reached by column index.
 * rowCount_ leaves out rows whose state is 4 or more, so it can be smaller than lastRow_ + 1.
 */
#include "core/kw/kw_table.h"

#include "core/kw/kw_str_utils.h"
#include "core/text/cp949.h"

namespace drav {

// The slots keep their old texts. These cannot be read, since access stops at lastRow_, and
// appending a row puts fresh cells in its slot.
void TkwTable::ClearRows() {
  rowCount_ = 0;
  lastRow_ = -1;
  curRow_ = 0;
  modified_ = false;
}

void TkwTable::Reset() {
  ClearRows();
  columns_.clear();
  for (QStringList &row : rows_) row.clear();
}

void TkwTable::SetColCount(int N) {
  if (N < 0 || N == ColCount()) return;
  if (N == 0) {
    Reset();
    return;
  }
  columns_.resize(N);
  // Spare slots are resized too, so a slot taken later already has the right width.
  for (QStringList &row : rows_) row.resize(N);
}

void TkwTable::SetColumns(const QString &HeaderText) {
  if (HeaderText.isEmpty()) return;
  TszString parts;
  const int n = SplitQuoted(parts, HeaderText, QLatin1Char(','), 1, 0, true, QLatin1Char('"'));
  SetColCount(n);
  for (int i = 0; i < n; ++i) columns_[i] = parts.at(i).trimmed().toUpper();
}

void TkwTable::SetRowCapacity(int N) {
  if (ColCount() == 0 || N < 0) return;
  const int old = RowCapacity();
  rows_.resize(N);
  states_.resize(N);
  for (int i = old; i < N; ++i) {
    rows_[i] = QStringList(ColCount(), QString());
    states_[i] = RowUnchanged;
  }
  // Shrinking cuts used rows, and the count has to be taken anew because some may not count.
  // States 0, 1, 4, 2 cut to 3 slots give lastRow_ 2 and rowCount_ 2.
  if (lastRow_ >= N) {
    lastRow_ = N - 1;
    rowCount_ = 0;
    for (int i = 0; i <= lastRow_; ++i)
      if (states_[i] < RowGone) ++rowCount_;
  }
}

// Guarantees that slot lastRow_ + 1 exists. With 100 slots and lastRow_ 97 only 2 are free, so the
// capacity becomes 200. Callers check for columns first, since SetRowCapacity does nothing without
// them.
void TkwTable::ensureSpare() {
  if (RowCapacity() - (lastRow_ + 1) < 3) SetRowCapacity(RowCapacity() + growStep_);
}

void TkwTable::AppendRow() {
  if (ColCount() == 0) return;
  ensureSpare();
  ++lastRow_;
  ++rowCount_;
  rows_[lastRow_] = QStringList(ColCount(), QString());
  states_[lastRow_] = RowAppended;
  curRow_ = lastRow_;
  modified_ = true;
}

int TkwTable::FindColumn(const QString &Name) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_.at(i).compare(Name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TkwTable::GetCell(int Row, const QString &Name) const {
  if (ColCount() == 0 || lastRow_ < 0 || Row < 0 || Row > lastRow_) return {};
  const int c = FindColumn(Name);
  return c < 0 ? QString() : rows_[Row].value(c);
}

void TkwTable::SetCell(int Row, const QString &Name, const QString &Value) {
  if (lastRow_ < 0 || Row < 0 || Row > lastRow_) return;
  const int c = FindColumn(Name);
  if (c < 0 || rows_[Row][c] == Value) return;
  rows_[Row][c] = Value;
  // Added as a bit, so an appended row stays recognisable: 1 becomes 3.
  states_[Row] |= RowCellChanged;
  modified_ = true;
}

// nFields decides, not the size of fields, which may still hold entries of an earlier, longer row.
// With 3 columns and 2 fields all three cells stay empty. A row with state 4 or more takes a slot
// but is not counted.
void TkwTable::appendParsedRow(const TszString &fields, int nFields, int state) {
  ensureSpare();
  ++lastRow_;
  QStringList &row = rows_[lastRow_];
  row = QStringList(ColCount(), QString());
  if (nFields >= ColCount())
    for (int c = 0; c < ColCount(); ++c) row[c] = fields.at(c);
  states_[lastRow_] = state;
  if (state < RowGone) ++rowCount_;
}

void TkwTable::ParseText(const QString &Text, int From, int To) {
  ClearRows();
  if (From < 1) From = 1;
  if (To > Text.size()) To = int(Text.size());
  if (From >= To) return;
  int pos = From;
  // For "A,B" followed by #6, headerEnd is 4, the names are the 3 characters before it and the
  // rows begin at 5.
  const int headerEnd = FindCharInRange(QChar(kwHeaderEnd), Text, From, To);
  if (headerEnd > 0) {
    TszString names;
    const int n =
        SplitQuoted(names, Text.mid(From - 1, headerEnd - From), QLatin1Char(','), 1, 0, true, QLatin1Char('"'));
    SetColCount(n);
    for (int i = 0; i < n; ++i) columns_[i] = names.at(i);
    pos = headerEnd + 1;
  }
  if (ColCount() == 0) return;  // rows have nowhere to go
  TszString fields;
  while (pos <= To) {
    const int rowEnd = FindCharInRange(QChar(kwRowEnd), Text, pos, To);
    if (rowEnd == 0) break;  // text after the last row end
    int fieldsFrom = pos;
    int state = RowUnchanged;
    // The search stops before this row's end, so a state of a later row is not taken for this one.
    const int stateEnd = FindCharInRange(QChar(kwStateSep), Text, pos, rowEnd - 1);
    if (stateEnd > 0) {
      bool ok = false;
      state = Text.mid(pos - 1, stateEnd - pos).trimmed().toInt(&ok);
      if (!ok) state = RowUnchanged;
      fieldsFrom = stateEnd + 1;
    }
    // SplitQuoted reads a Len below 1 as the whole text, which happens when the row end stands at
    // position 1; the count is then discarded below.
    const int n = SplitQuoted(fields, Text, QChar(kwFieldSep), fieldsFrom, rowEnd - 1, false, QLatin1Char('"'));
    // An empty row (its end right at its start) has no fields at all.
    appendParsedRow(fields, fieldsFrom <= rowEnd - 1 ? n : 0, state);
    pos = rowEnd + 1;
  }
}

void TkwTable::ParseText(const QByteArray &Text, int From, int To) {
  if (From < 1) From = 1;
  if (To > Text.size()) To = int(Text.size());
  if (From >= To) {
    ClearRows();
    return;
  }
  // The range is cut in bytes before decoding, because a two-byte character becomes one and
  // positions shift: 4 bytes of Hangul are 2 characters.
  const QString text = FromCp949(Text.mid(From - 1, To - From + 1));
  ParseText(text, 1, int(text.size()));
}

}  // namespace drav
