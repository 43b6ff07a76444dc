/*
 * Shows a ListModel as a table and passes the view's selection on to the model, which paints it.
 * Selection changes from the mouse, the keyboard or focusRow all reach selectionMoved, which
 * reduces them to a first and a last row. Until setListModel has run, model_ is null and focusing
 * or selecting does nothing.
 */
#include "registers/list_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>

namespace drav {

ListGrid::ListGrid(QWidget *parent, const QString &emptyText, int rowHeight, const QColor &selection)
    : QTableView(parent), emptyText_(emptyText), selection_(selection) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSortingEnabled(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setSortIndicatorShown(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  // The model paints the selection; the view's own highlight would hide the column colours' rule.
  QPalette p = palette();
  p.setColor(QPalette::Highlight, selection);
  p.setColor(QPalette::HighlightedText, Qt::black);
  setPalette(p);
  connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
    if (index.isValid()) emit rowClicked(index.row());
  });
}

void ListGrid::setListModel(ListModel *model) {
  model_ = model;
  setModel(model);
  const QVector<ListColumn> &columns = model->columns();
  for (int i = 0; i < columns.size(); ++i) {
    setColumnHidden(i, columns[i].hidden);
    if (columns[i].width > 0) setColumnWidth(i, columns[i].width);
  }
  // setModel gives the view a new selection model, so this connection has to follow it.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListGrid::selectionMoved);
  // The view's own reset handling was connected by setModel and runs first; row 0 is focused after
  // it.
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    if (model_->rowCount() > 0) focusRow(0);
  });
}

int ListGrid::focusedRow() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : -1;
}

void ListGrid::focusRow(int row) {
  if (!model_ || row < 0 || row >= model_->rowCount()) return;
  // Takes the column at the left edge of the viewport, so focusing a row does not scroll the list
  // sideways. columnAt answers -1 when no column is there.
  const int column = columnAt(0) >= 0 ? columnAt(0) : 0;
  setCurrentIndex(model_->index(row, column));
  selectRow(row);
  scrollTo(model_->index(row, column));
}

void ListGrid::selectionMoved() {
  if (!model_) return;
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) {
    model_->setSelection(-1, -1);
    return;
  }
  // selectedRows promises no order, so both ends are searched for: rows 5, 3, 4 give 3 and 5.
  int first = rows.first().row(), last = first;
  for (const QModelIndex &i : rows) {
    first = std::min(first, i.row());
    last = std::max(last, i.row());
  }
  model_->setSelection(first, last, selection_);
}

void ListGrid::paintEvent(QPaintEvent *event) {
  QTableView::paintEvent(event);
  if (model_ && model_->rowCount() == 0 && !emptyText_.isEmpty()) {
    // Drawn after the base class, which would otherwise paint over the text, and on the viewport,
    // where a scroll area shows its content.
    QPainter p(viewport());
    p.setPen(Qt::gray);
    p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, emptyText_);
  }
}

}  // namespace drav
