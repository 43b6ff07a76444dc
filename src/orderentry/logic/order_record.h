#pragma once
// One order as the order window edits it: every column of the order tables by name (names compare
// without regard to case), read from the order's row and written back on save. The frame reads it
// into its edits and writes the edits back; the option handlers, the customer and the pricing work
// on it directly. No widget or dataset is bound to it.
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace drav {

class OrderRecord {
 public:
  OrderRecord() = default;
  // Every column of a row (a query's record, or one built by hand).
  static OrderRecord fromSqlRecord(const QSqlRecord &row);

  bool has(const QString &column) const { return indexOf(column) >= 0; }
  QVariant value(const QString &column) const;
  // Text of a column, empty for NULL or a missing column.
  QString str(const QString &column) const;
  // A code column's text without the blanks its fixed width pads it with.
  QString code(const char *column) const { return str(QLatin1String(column)).trimmed(); }
  int toInt(const QString &column) const;
  qint64 toInt64(const QString &column) const;
  double toDouble(const QString &column) const;
  // Sets a column, adding it when the record does not hold it yet; marks the record modified.
  void setValue(const QString &column, const QVariant &value);
  // Empties every value (columns stay).
  void clearValues();

  QStringList columns() const;
  int count() const { return static_cast<int>(names_.size()); }
  bool isModified() const { return modified_; }
  void setModified(bool on) { modified_ = on; }
  // The columns as a record with the same names, for binding an INSERT or UPDATE.
  QSqlRecord toSqlRecord() const;

 private:
  int indexOf(const QString &column) const;
  QVector<QString> names_;
  QVector<QString> keys_;  // lower-case names
  QVector<QVariant> values_;
  bool modified_ = false;
};

}  // namespace drav
