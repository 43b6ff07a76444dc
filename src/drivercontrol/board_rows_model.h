#pragma once
// The grids of the driver control's boards over their lists of rows: the model holds the rows,
// counts them and replaces them in one reset; each board's model adds its columns and looks.
#include <QAbstractTableModel>
#include <QVector>

#include <utility>

namespace drav {

template <class Row>
class BoardRowsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  const QVector<Row> &rows() const { return rows_; }

 protected:
  // The rows replaced in one reset of the model; `alongside` changes the rest of its state in it.
  template <class Alongside>
  void resetRows(QVector<Row> rows, Alongside alongside) {
    beginResetModel();
    rows_ = std::move(rows);
    alongside();
    endResetModel();
  }

  QVector<Row> rows_;
};

}  // namespace drav
