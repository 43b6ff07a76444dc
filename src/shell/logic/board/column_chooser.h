#pragma once
// The lists of the column chooser: the catalogue columns the board does not show (left, "전체항목")
// and the columns it shows, in board order (right, "표시항목"). Each visible entry is the
// catalogue caption with its number in front ("01 접수번호"); two companion lists hold the
// entry's catalogue field and its width as text, position for position.
#include "shell/logic/ini/board_layout.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// Width of a column newly put on the board through the chooser.
constexpr int kChooserNewColumnWidth = 60;

struct ChooserList {
  QStringList items;   // ListBox_A / ListBox_B
  QStringList fields;  // listbox_Ah / ListBox_Bh
  QStringList widths;  // listbox_Aw / listbox_Bw

  int size() const { return static_cast<int>(items.size()); }
  void append(const QString &item, const QString &field, const QString &width);
  void insert(int row, const QString &item, const QString &field, const QString &width);
  void removeAt(int row);
};

struct ChooserLists {
  ChooserList available;  // left
  ChooserList shown;      // right, in board order
};

// The lists for the board's columns: the shown list holds the board's columns in order with their
// widths; the left list every other catalogue entry in catalogue order, 60 pixels wide. The
// partner-order entries 91 to 94 are offered only with partnerColumns (the own company shares
// partner orders); 95 always. Entries of the arrays outside the catalogue are left out.
ChooserLists FillChooserLists(const QVector<int> &boardColumns, const QVector<int> &boardColumnWidths,
                              bool partnerColumns);

// Moves the entry at row of the left list to the end of the shown list ("추가"); false when row
// is no entry (nothing selected).
bool AddChooserColumn(ChooserLists &lists, int row);
// Moves the entry at row of the shown list to the end of the left list ("삭제").
bool RemoveChooserColumn(ChooserLists &lists, int row);
// A drag within the shown list: the entry at from takes the place of the entry at to, which moves
// down with those after it; a to at or past the end moves it to the end.
bool MoveChooserColumn(ChooserLists &lists, int from, int to);

// "적용": the board's column arrays from the shown list (the entry is the number in front of its
// caption minus 1, the width its companion). False, and the arrays unchanged, when an entry does
// not start with a number.
bool ApplyChooserColumns(const ChooserLists &lists, BoardLayout &layout);

}  // namespace drav
