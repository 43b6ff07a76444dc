/*
 * Builds the chooser's two lists from the board's column arrays, lets entries move between and
 * within them, and turns the shown list back into arrays. An entry is one row across three
 * parallel string lists, so changes go through ChooserList's own methods to keep the rows aligned.
 * The catalogue index survives the moves only as the number in front of the caption, which
 * ApplyChooserColumns reads back.
 */
#include "shell/logic/board/column_chooser.h"

#include "shell/logic/board/board_columns.h"

namespace drav {

namespace {

const QString kGone = QStringLiteral("-");

bool isPartnerOnlyEntry(int entry) { return entry >= 90 && entry <= 93; }  // 91 KMC-ID .. 94 KMC_기사전화

}  // namespace

void ChooserList::append(const QString &item, const QString &field, const QString &width) {
  insert(size(), item, field, width);
}

void ChooserList::insert(int row, const QString &item, const QString &field, const QString &width) {
  items.insert(row, item);
  fields.insert(row, field);
  widths.insert(row, width);
}

void ChooserList::removeAt(int row) {
  items.removeAt(row);
  fields.removeAt(row);
  widths.removeAt(row);
}

ChooserLists FillChooserLists(const QVector<int> &boardColumns, const QVector<int> &boardColumnWidths,
                              bool partnerColumns) {
  ChooserLists lists;
  ChooserList &a = lists.available;
  // Until the final sweep, row e of the left list is catalogue entry e, so entries are only marked
  // with kGone here; removing them now would shift the rows that the next loop addresses by
  // catalogue index.
  for (int e = 0; e < kBoardCatalogueSize; ++e) {
    const QString caption = QString::fromUtf8(BoardCaptionTable[e]);
    a.append(isPartnerOnlyEntry(e) && !partnerColumns ? kGone : caption, QString::fromUtf8(BoardFieldTable[e]),
             QString::number(kChooserNewColumnWidth));
  }
  for (int j = 0; j < boardColumns.size(); ++j) {
    const int v = boardColumns[j];
    if (v < 0 || v >= kBoardCatalogueSize) continue;
    a.items[v] = kGone;
    // A board column is shown even if it is a partner-only entry and partnerColumns is false. A
    // missing width falls back to kChooserNewColumnWidth.
    lists.shown.append(QString::fromUtf8(BoardCaptionTable[v]), QString::fromUtf8(BoardFieldTable[v]),
                       QString::number(boardColumnWidths.value(j, kChooserNewColumnWidth)));
  }
  // Runs from the end so that a removal does not shift rows still to be checked.
  for (int row = a.size() - 1; row >= 0; --row)
    if (a.items[row] == kGone) a.removeAt(row);
  return lists;
}

namespace {

bool moveAcross(ChooserList &from, ChooserList &to, int row) {
  if (row < 0 || row >= from.size()) return false;
  to.append(from.items[row], from.fields[row], from.widths[row]);
  from.removeAt(row);
  return true;
}

}  // namespace

bool AddChooserColumn(ChooserLists &lists, int row) { return moveAcross(lists.available, lists.shown, row); }

bool RemoveChooserColumn(ChooserLists &lists, int row) { return moveAcross(lists.shown, lists.available, row); }

bool MoveChooserColumn(ChooserLists &lists, int from, int to) {
  ChooserList &b = lists.shown;
  if (from < 0 || from >= b.size() || to < 0) return false;
  // The test above guarantees at least one entry, so the limit cannot become negative.
  to = std::min(to, b.size() - 1);
  if (to == from) return true;
  const QString item = b.items[from], field = b.fields[from], width = b.widths[from];
  b.removeAt(from);
  // The index to counts after the removal: with A B C D, moving 0 to 2 gives B C A D, and moving 3
  // to 1 gives A D B C.
  b.insert(to, item, field, width);
  return true;
}

bool ApplyChooserColumns(const ChooserLists &lists, BoardLayout &layout) {
  QVector<int> columns, widths;
  for (int i = 0; i < lists.shown.size(); ++i) {
    bool ok = false;
    // "01 ..." gives 1 and so column 0; two characters are enough for numbers up to 99.
    const int number = lists.shown.items[i].left(2).toInt(&ok);
    if (!ok) return false;
    columns << number - 1;
    widths << lists.shown.widths[i].toInt();
  }
  // Assigned only after the whole list has parsed, so a failure halfway leaves the layout as it
  // was.
  layout.BoardColumns = columns;
  layout.BoardColumnWidths = widths;
  return true;
}

}  // namespace drav
