#pragma once
// An in-memory table with named columns: what the reference data, code lists and snapshots of
// the program are held in. It is an item model, so combo boxes and grids can show it directly
// (set the combo box's model column to the name column).
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace drav {

class MemTable : public QAbstractTableModel {
 public:
  explicit MemTable(const QStringList &columns = {}, QObject *parent = nullptr);

  // Column names; lookups by name ignore case.
  const QStringList &columns() const { return columns_; }
  void setColumns(const QStringList &columns);
  int columnIndex(const QString &name) const;

  void clear();  // removes the rows, keeps the columns
  // Appends a row; missing values are null, extra values are dropped. Returns its index.
  int appendRow(const QVariantList &values = {});
  void setValue(int row, const QString &column, const QVariant &value);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  bool isEmpty() const { return rows_.isEmpty(); }
  QVariant value(int row, const QString &column) const;
  QVariant value(int row, int column) const;
  QString text(int row, const QString &column) const;
  // First row whose column equals the value (as text); -1 when none.
  int locate(const QString &column, const QString &value) const;
  // First row whose column begins with the value (partial key); -1 when none.
  int locatePartial(const QString &column, const QString &prefix) const;

  // QAbstractTableModel
  int rowCount(const QModelIndex &parent) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList columns_;
  QVector<QVariantList> rows_;
};

}  // namespace drav
