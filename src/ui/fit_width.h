#pragma once
// Widths taken from the font of the control that shows a text, not fixed pixels: a grid column or
// an edit is as wide as the longest text it holds in whatever font the desktop gives it.
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace drav::ui {

// A grid column's width for its header and for a cell holding `widest`: the text, the margins the
// cell keeps on either side and the grid line.
inline int columnWidthFor(const QTableView *grid, int column, const QString &widest) {
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const int cell = grid->fontMetrics().horizontalAdvance(widest) + 2 * margin + 3;
  return std::max(cell, grid->horizontalHeader()->sectionSizeHint(column));
}

// Widens a grid column to what `widest` and its header need (a wider column stays as it is).
inline void fitColumn(QTableView *grid, int column, const QString &widest) {
  grid->setColumnWidth(column, std::max(grid->columnWidth(column), columnWidthFor(grid, column, widest)));
}

// A line edit's width for `widest`: the text, the edit's frame and the margins it keeps inside it.
inline int editWidthFor(const QLineEdit *edit, const QString &widest) {
  const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
  const QMargins m = edit->textMargins();
  return edit->fontMetrics().horizontalAdvance(widest) + 2 * frame + 2 * 2 + m.left() + m.right() + 2;
}

// Keeps an edit at least as wide as `widest` needs.
inline QLineEdit *fitEditTo(QLineEdit *edit, const QString &widest) {
  edit->setMinimumWidth(editWidthFor(edit, widest));
  return edit;
}

}  // namespace drav::ui
