#pragma once
// A grid's model over a list of plain rows: one column per entry, each with its header and the
// text (or number) it shows of a row, optionally right-aligned. The lists of companies, partners
// and targets that the order panels show are such grids; one model serves them all.
#include "core/system/free_elsewhere.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <utility>

namespace drav {

template <class Row>
class RowListModel : public QAbstractTableModel {
 public:
  struct Column {
    QString header;
    std::function<QVariant(const Row &)> cell;  // nothing: the column stays empty
    bool alignRight = false;
  };

  explicit RowListModel(QVector<Column> columns, QObject *parent = nullptr)
      : QAbstractTableModel(parent), columns_(std::move(columns)) {}

  void setRows(QVector<Row> rows) {
    beginResetModel();
    rows_.swap(rows);
    endResetModel();
    // A large list let go of is freed off the window's thread.
    if (rows.size() >= 512) FreeElsewhere(std::move(rows));
  }
  const QVector<Row> &rows() const { return rows_; }

  int rowCount(const QModelIndex &parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(rows_.size());
  }
  int columnCount(const QModelIndex &parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(columns_.size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columns_.size()) return {};
    const Column &c = columns_[index.column()];
    if (role == Qt::TextAlignmentRole && c.alignRight) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !c.cell) return {};
    return c.cell(rows_[index.row()]);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
      return {};
    return columns_[section].header;
  }

 private:
  QVector<Column> columns_;
  QVector<Row> rows_;
};

}  // namespace drav
