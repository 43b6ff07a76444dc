/*
 * Keeps a row as three parallel lists (names as given, lower-case keys, values), so one index
 * means the same column in each. Reads and writes by name find that index through indexOf; reading
 * an unknown column gives an invalid QVariant, while writing one appends to all three.
 */
#include "orderentry/logic/order_record.h"

#include <QSqlField>

namespace drav {

OrderRecord OrderRecord::fromSqlRecord(const QSqlRecord &row) {
  OrderRecord r;
  for (int i = 0; i < row.count(); ++i) {
    r.names_ << row.fieldName(i);
    r.keys_ << row.fieldName(i).toLower();
    r.values_ << row.value(i);
  }
  return r;
}

// The first match wins: if a row repeats a name, the later column can't be reached by name, though
// toSqlRecord still emits it.
int OrderRecord::indexOf(const QString &column) const { return static_cast<int>(keys_.indexOf(column.toLower())); }

QVariant OrderRecord::value(const QString &column) const {
  const int i = indexOf(column);
  return i >= 0 ? values_[i] : QVariant();
}

QString OrderRecord::str(const QString &column) const {
  const QVariant v = value(column);
  return v.isNull() ? QString() : v.toString();
}

// Gives 0 for a missing column, NULL or non-numeric text alike.
int OrderRecord::toInt(const QString &column) const { return value(column).toInt(); }

qint64 OrderRecord::toInt64(const QString &column) const { return value(column).toLongLong(); }

double OrderRecord::toDouble(const QString &column) const { return value(column).toDouble(); }

void OrderRecord::setValue(const QString &column, const QVariant &value) {
  const int i = indexOf(column);
  if (i >= 0) {
    values_[i] = value;
  } else {
    names_ << column;
    keys_ << column.toLower();
    values_ << value;
  }
  // Set even when the new value equals the old one.
  modified_ = true;
}

void OrderRecord::clearValues() {
  for (QVariant &v : values_) v = QVariant();
  modified_ = true;
}

QStringList OrderRecord::columns() const { return QStringList(names_.begin(), names_.end()); }

QSqlRecord OrderRecord::toSqlRecord() const {
  QSqlRecord r;
  for (int i = 0; i < names_.size(); ++i) {
    QSqlField f(names_[i], values_[i].metaType());
    f.setValue(values_[i]);
    r.append(f);
  }
  return r;
}

}  // namespace drav
