#pragma once
// The grid of a register's list (ListModel): read-only, whole rows, no sorting or re-ordering by
// the operator, a fixed row height, a text over an empty list. The selected rows (one, or a
// contiguous range with Shift) take the model's selection colour. A mouse click on a row signals
// it; moving the focus with the keyboard does not.
#include "core/db/list_query.h"

#include <QColor>
#include <QTableView>

namespace drav {

class ListGrid : public QTableView {
  Q_OBJECT
 public:
  ListGrid(QWidget *parent, const QString &emptyText, int rowHeight, const QColor &selection);

  // Shows the model: its columns' widths and hidden columns applied.
  void setListModel(ListModel *model);
  ListModel *listModel() const { return model_; }
  // The focused row, -1 when none.
  int focusedRow() const;
  void focusRow(int row);

 signals:
  void rowClicked(int row);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  void selectionMoved();

  ListModel *model_ = nullptr;
  QString emptyText_;
  QColor selection_;
};

}  // namespace drav
