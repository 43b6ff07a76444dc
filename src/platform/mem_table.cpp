/*
 * Holds rows of variants under named columns and reports changes through Qt's model signals, so
 * attached views stay current. Every row has exactly as many cells as there are columns: appendRow
 * pads or cuts to that width and setColumns drops the rows. The lookups rely on this when they
 * index a cell without checking the row's length.
 */
#include "platform/mem_table.h"

namespace drav {

MemTable::MemTable(const QStringList &columns, QObject *parent) : QAbstractTableModel(parent), columns_(columns) {}

void MemTable::setColumns(const QStringList &columns) {
  beginResetModel();
  columns_ = columns;
  rows_.clear();
  endResetModel();
}

int MemTable::columnIndex(const QString &name) const {
  // With duplicate names the first column wins.
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void MemTable::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

int MemTable::appendRow(const QVariantList &values) {
  const int row = rowCount();
  beginInsertRows(QModelIndex(), row, row);
  // With three columns, two values give a third cell that is null, and five values keep the first
  // three.
  QVariantList r = values.mid(0, columns_.size());
  while (r.size() < columns_.size()) r.append(QVariant());
  rows_.append(r);
  endInsertRows();
  return row;
}

void MemTable::setValue(int row, const QString &column, const QVariant &value) {
  const int c = columnIndex(column);
  // A row out of range or an unknown column is ignored without a signal.
  if (row < 0 || row >= rowCount() || c < 0) return;
  rows_[row][c] = value;
  emit dataChanged(index(row, c), index(row, c));
}

QVariant MemTable::value(int row, int column) const {
  // Also catches the -1 that columnIndex gives for an unknown name, so the overload by name needs
  // no check.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columns_.size()) return {};
  return rows_[row][column];
}

QVariant MemTable::value(int row, const QString &column) const { return value(row, columnIndex(column)); }

QString MemTable::text(int row, const QString &column) const {
  const QVariant v = value(row, column);
  return v.isNull() ? QString() : v.toString();
}

int MemTable::locate(const QString &column, const QString &value) const {
  const int c = columnIndex(column);
  // Tells an unknown column apart before indexing; the caller gets the same -1 as for no match.
  // Unlike column names, cell texts are compared with case.
  if (c < 0) return -1;
  for (int r = 0; r < rowCount(); ++r)
    if (rows_[r][c].toString() == value) return r;
  return -1;
}

int MemTable::locatePartial(const QString &column, const QString &prefix) const {
  const int c = columnIndex(column);
  if (c < 0) return -1;
  for (int r = 0; r < rowCount(); ++r)
    if (rows_[r][c].toString().startsWith(prefix)) return r;
  return -1;
}

// A valid parent is a cell, and cells have no children in a flat table; returning the row count
// there would make it look like a tree.
int MemTable::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rowCount(); }

int MemTable::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant MemTable::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return value(index.row(), index.column());
}

QVariant MemTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
    return columns_[section];
  // Row headers and other roles get Qt's default, which numbers the rows from 1.
  return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace drav
