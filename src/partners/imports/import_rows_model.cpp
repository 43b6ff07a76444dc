/*
 * Holds the grid's texts as a flat, read-only table. setRows swaps the whole content inside a
 * model reset, so attached views read everything anew and lose their selection.
 */
#include "partners/imports/import_rows_model.h"

namespace drav {

ImportRowsModel::ImportRowsModel(const QStringList &captions, QObject *parent)
    : QAbstractTableModel(parent), captions_(captions) {}

void ImportRowsModel::setRows(QVector<QStringList> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ImportRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ImportRowsModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(captions_.size());
}

QVariant ImportRowsModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  // value() gives an empty text for a row shorter than the captions. The tooltip repeats the cell,
  // for texts wider than their column.
  return rows_.value(index.row()).value(index.column());
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return orientation == Qt::Horizontal ? QVariant(captions_.value(section)) : QVariant(section + 1);
}

QString ImportRowsModel::text(int row, const QString &caption) const {
  // An unknown caption gives index -1 and so an empty text, as does a row out of range.
  return rows_.value(row).value(int(captions_.indexOf(caption)));
}

}  // namespace drav
