#include "core/db/query.h"

#include "core/db/sql_trace.h"

#include <QSqlError>

namespace drav {

DbQuery::DbQuery(DbConnection &connection, const QString &label)
    : connection_(connection), label_(label), dialect_(connection.dialect()) {}

void DbQuery::fail(const QString &error) {
  ok_ = false;
  error_ = error;
  record_ = QSqlRecord();
  query_ = QSqlQuery();
  // Any database error marks the connection closed; the next statement reconnects.
  connection_.close();
}

bool DbQuery::exec(const QString &sql, const QVariantList &values) {
  SqlTrace(label_, sql);
  ok_ = false;
  error_.clear();
  record_ = QSqlRecord();
  if (!connection_.open()) {
    fail(connection_.lastError());
    return false;
  }
  query_ = QSqlQuery(connection_.database());
  query_.setForwardOnly(true);
  bool done;
  if (values.isEmpty()) {
    done = query_.exec(sql);
  } else {
    done = query_.prepare(sql);
    if (done) {
      for (const QVariant &v : values) query_.addBindValue(v);
      done = query_.exec();
    }
  }
  if (!done) {
    fail(query_.lastError().text());
    return false;
  }
  ok_ = true;
  record_ = query_.record();
  return true;
}

bool DbQuery::next() { return ok_ && query_.next(); }

int DbQuery::numRowsAffected() const { return ok_ ? query_.numRowsAffected() : -1; }

bool DbQuery::hasField(const QString &field) const { return record_.indexOf(field) >= 0; }

QVariant DbQuery::value(const QString &field) const {
  const int i = record_.indexOf(field);
  return i >= 0 ? query_.value(i) : QVariant();
}

QVariant DbQuery::value(int index) const { return ok_ ? query_.value(index) : QVariant(); }

bool DbQuery::isNull(const QString &field) const { return value(field).isNull(); }

QString DbQuery::str(const QString &field) const {
  const QVariant v = value(field);
  return v.isNull() ? QString() : v.toString();
}

int DbQuery::toInt(const QString &field) const { return static_cast<int>(toInt64(field)); }

qint64 DbQuery::toInt64(const QString &field) const {
  const QVariant v = value(field);
  if (v.isNull()) return 0;
  bool ok = false;
  qint64 n = v.toLongLong(&ok);
  if (ok) return n;
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? static_cast<qint64>(d) : 0;
}

double DbQuery::toDouble(const QString &field) const {
  const QVariant v = value(field);
  return v.isNull() ? 0.0 : v.toDouble();
}

QDateTime DbQuery::toDateTime(const QString &field) const {
  const QVariant v = value(field);
  return v.isNull() ? QDateTime() : v.toDateTime();
}

int DbQuery::fieldCount() const { return record_.count(); }

QStringList DbQuery::fieldNames() const {
  QStringList names;
  for (int i = 0; i < record_.count(); ++i) names << record_.fieldName(i);
  return names;
}

QVariantMap DbQuery::row() const {
  QVariantMap m;
  for (int i = 0; i < record_.count(); ++i) m.insert(record_.fieldName(i), query_.value(i));
  return m;
}

QVariant QueryScalar(DbConnection &connection, const QString &label, const QString &sql, const QVariantList &values) {
  DbQuery q(connection, label);
  if (!q.exec(sql, values) || !q.next()) return QVariant();
  return q.value(0);
}

int ExecSql(DbConnection &connection, const QString &label, const QString &sql, const QVariantList &values) {
  DbQuery q(connection, label);
  if (!q.exec(sql, values)) return -1;
  return q.numRowsAffected();
}

}  // namespace drav
