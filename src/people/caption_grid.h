#pragma once
// The register panels' caption grid: caption and field pairs laid out row by row in a grid of a
// fixed number of columns, a pair that would pass the last column starting the next row.
#include <QGridLayout>
#include <QLabel>

namespace drav {

class CaptionGrid {
 public:
  // `captions`: the parent of the captions made from a text.
  CaptionGrid(QGridLayout *grid, int columns, QWidget *captions)
      : grid_(grid), columns_(columns), captions_(captions) {}

  // The pair at the current column, or first in the next row when it does not fit.
  void place(QWidget *caption, QWidget *field, int span = 1) {
    if (col_ + 1 + span > columns_) startRow();
    add(caption);
    add(field, span);
  }
  void place(const QString &caption, QWidget *field, int span = 1) {
    place(new QLabel(caption, captions_), field, span);
  }
  // One widget at the current column, spanning `span` columns, wherever the row ends.
  void add(QWidget *w, int span = 1) {
    grid_->addWidget(w, row_, col_, 1, span);
    col_ += span;
  }
  // Goes on at the first column of the next row; that row's index.
  int startRow() {
    col_ = 0;
    return ++row_;
  }
  // The next pair starts a row of its own unless the current row is still empty.
  void newLine() {
    if (col_ > 0) ++row_;
    col_ = 0;
  }

 private:
  QGridLayout *grid_;
  int columns_;
  QWidget *captions_;
  int row_ = 0, col_ = 0;
};

}  // namespace drav
