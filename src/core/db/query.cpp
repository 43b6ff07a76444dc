#include "core/db/query.h"

#include "core/db/outage.h"
#include "core/db/sql_trace.h"
#include "core/db/statement_watch.h"

#include <QSqlError>
#include <QSqlResult>

namespace drav {

namespace {
// States of a server that does not answer: ODBC communication link failure and time-outs, and a
// connection that could not be made.
bool IsNoAnswer(const QSqlError &e) {
  const QString text = e.nativeErrorCode() + QLatin1Char(' ') + e.text();
  for (const char *state : {"08S01", "08001", "HYT00", "HYT01"})
    if (text.contains(QLatin1String(state), Qt::CaseInsensitive)) return true;
  return false;
}

// An error the server sent (it carries a state of its own, outside the connection class 08).
bool IsServerError(const QSqlError &e) {
  const QString code = e.nativeErrorCode();
  return !code.isEmpty() && !code.startsWith(QLatin1String("08"));
}

// The statement was cancelled at the client's request (DbConnection::cancelRunningStatement):
// PostgreSQL's state 57014, ODBC's HY008. The session itself is sound.
bool IsCancelledStatement(const QSqlError &e) {
  const QString code = e.nativeErrorCode();
  return code == QLatin1String("57014") || code.contains(QLatin1String("HY008"), Qt::CaseInsensitive);
}

// The error numbers SQL Server reports through ODBC (joined by ";" when there are several).
QList<int> ServerErrorNumbers(const QSqlError &e) {
  QList<int> numbers;
  for (const QString &part : e.nativeErrorCode().split(QLatin1Char(';'))) {
    bool ok = false;
    const int n = part.trimmed().toInt(&ok);
    if (ok) numbers << n;
  }
  return numbers;
}

// A key another row holds: PostgreSQL's state 23505, SQL Server's errors 2627 and 2601.
bool IsDuplicateKey(const QSqlError &e, const Dialect &d) {
  if (!d.isSqlServer()) return e.nativeErrorCode() == QLatin1String("23505");
  for (int n : ServerErrorNumbers(e))
    if (n == 2627 || n == 2601) return true;
  return false;
}

// A refusal that another attempt cannot cure: the statement or its values do not suit the database
// (a value too long or of the wrong kind, a constraint, an unknown column, an error a routine
// raises). A deadlock, a server shutting down or a connection cut is worth another attempt.
bool IsLastingRefusal(const QSqlError &e, const Dialect &d) {
  if (!d.isSqlServer()) {
    const QString state = e.nativeErrorCode();
    for (const char *cls : {"22", "23", "42", "44", "P0"})
      if (state.startsWith(QLatin1String(cls))) return true;
    return false;
  }
  // Truncation (8152, 2628), NULL or constraint (515, 547), conversion (245, 8114, 8115, 220),
  // unknown column or object (207, 208), column counts (109, 110, 213), raised by a routine (50000 on).
  static const QList<int> lasting = {8152, 2628, 515, 547, 245, 8114, 8115, 220, 207, 208, 109, 110, 213};
  for (int n : ServerErrorNumbers(e))
    if (lasting.contains(n) || n >= 50000) return true;
  return false;
}

// The transaction statements the helper follows on the connection.
enum class TransactionStep { None, Begin, Commit, Rollback };

TransactionStep TransactionStepOf(const QString &sql, const Dialect &d) {
  const QString s = sql.trimmed();
  if (s.compare(d.beginTransaction(), Qt::CaseInsensitive) == 0) return TransactionStep::Begin;
  if (s.compare(d.commitTransaction(), Qt::CaseInsensitive) == 0) return TransactionStep::Commit;
  if (s.compare(d.rollbackTransaction(), Qt::CaseInsensitive) == 0) return TransactionStep::Rollback;
  return TransactionStep::None;
}
}  // namespace

DbQuery::DbQuery(DbConnection &connection, const QString &label)
    : connection_(connection), label_(label), dialect_(connection.dialect()) {}

DbQuery::~DbQuery() { releaseStatement(); }

void DbQuery::releaseStatement() {
  if (!query_.isValid() && !query_.isActive() && query_.lastQuery().isEmpty()) return;
  StatementWatch watch(connection_.watchSocket(), connection_.readBoundMs());
  query_ = QSqlQuery();
  // Releasing a prepared statement asks the server; when that fails the client library says no more
  // than a warning, but the connection may have gone with it (or the watch shut it). Such a
  // connection is closed here: a transaction open on it is lost, and nothing runs on as if it were not.
  const bool cut = watch.finish();
  if (cut)
    NoteDatabaseUnreachable(connection_.name(),
                            QStringLiteral("no answer from the database within %1 ms").arg(connection_.readBoundMs()));
  if (cut || (connection_.database().isValid() && !connection_.isOpen())) connection_.close();
}

void DbQuery::fail(const QString &error, DbFailure failure, bool sessionSound) {
  ok_ = false;
  error_ = error;
  failure_ = failure;
  record_ = QSqlRecord();
  releaseStatement();
  // Any database error marks the connection closed; the next statement reconnects. A statement
  // cancelled on request leaves the session (and its temporary tables) to the next one.
  if (!sessionSound) connection_.close();
}

bool DbQuery::exec(const QString &sql, const QVariantList &values) {
  SqlTrace(label_, sql);
  ok_ = false;
  error_.clear();
  failure_ = DbFailure::None;
  reason_.clear();
  record_ = QSqlRecord();
  releaseStatement();
  const TransactionStep step = TransactionStepOf(sql, dialect_);
  if (step == TransactionStep::Begin && connection_.transactionLost()) {
    // A transaction whose connection was lost is over on the server: a new one may start afresh.
    connection_.setInTransaction(false);
  }
  if (step != TransactionStep::None && step != TransactionStep::Begin && connection_.transactionLost()) {
    // The server rolled the transaction back when its connection went: a ROLLBACK has nothing left
    // to do, a COMMIT nothing to store.
    connection_.setInTransaction(false);
    if (step == TransactionStep::Rollback) {
      ok_ = true;
      return true;
    }
    fail(QStringLiteral("the connection was lost inside the transaction"));
    return false;
  }
  if (!connection_.open()) {
    // A connection lost inside a transaction is not reopened; that says nothing of the database.
    if (!connection_.inTransaction()) NoteDatabaseUnreachable(connection_.name(), connection_.lastError());
    fail(connection_.lastError());
    return false;
  }
  query_ = QSqlQuery(connection_.database());
  query_.setForwardOnly(true);
  connection_.takeCancelSent();  // a cancel sent before this statement is not about it
  bool done;
  StatementWatch watch(connection_.watchSocket(), connection_.readBoundMs());
  if (values.isEmpty()) {
    done = query_.exec(sql);
  } else {
    done = query_.prepare(sql);
    if (done) {
      for (const QVariant &v : values) query_.addBindValue(v);
      if (query_.result()) connection_.setRunningStatement(query_.result()->handle());
      done = query_.exec();
      connection_.setRunningStatement({});
    }
  }
  const bool cut = watch.finish();
  // A COMMIT or ROLLBACK ends the transaction whatever its answer (a failed one has closed the
  // connection, which ends it on the server); a BEGIN that failed opened none.
  if (step == TransactionStep::Begin) connection_.setInTransaction(done);
  if (step == TransactionStep::Commit || step == TransactionStep::Rollback) connection_.setInTransaction(false);
  if (!done) {
    const QSqlError e = query_.lastError();
    if (cut) {
      const QString error = QStringLiteral("no answer from the database within %1 ms").arg(connection_.readBoundMs());
      NoteDatabaseUnreachable(connection_.name(), error);
      fail(error);
      return false;
    }
    if (connection_.takeCancelSent() || IsCancelledStatement(e)) {
      NoteDatabaseAnswering();
      reason_ = e.databaseText().trimmed();
      // Not carried out, and not to be tried again: the operator stopped it.
      fail(e.text(), DbFailure::Refused, /*sessionSound=*/true);
      return false;
    }
    DbFailure failure = DbFailure::Connection;
    bool refused = false;
    if (IsNoAnswer(e)) {
      NoteDatabaseUnreachable(connection_.name(), e.text());
    } else if (IsServerError(e)) {
      // A server going down (57P..) ends the session whatever is asked.
      refused = !e.nativeErrorCode().startsWith(QLatin1String("57P"));
      NoteDatabaseAnswering();  // the server refused the statement: it answers
      reason_ = e.databaseText().trimmed();
      if (IsDuplicateKey(e, dialect_))
        failure = DbFailure::DuplicateKey;
      else if (IsLastingRefusal(e, dialect_))
        failure = DbFailure::Refused;
    }
    // A connection lost in the middle of a statement comes without a text of its own.
    fail(e.text().trimmed().isEmpty() ? QStringLiteral("the connection to the database was lost") : e.text(), failure,
         refused && connection_.keepsSessionOnRefusal() && connection_.isOpen());
    return false;
  }
  NoteDatabaseAnswering();
  ok_ = true;
  record_ = query_.record();
  return true;
}

bool DbQuery::next() {
  if (!ok_) return false;
  // A forward-only result arrives row by row: the next row may still be on its way.
  StatementWatch watch(connection_.watchSocket(), connection_.readBoundMs());
  if (query_.next()) return true;
  if (watch.finish()) {
    const QString error = QStringLiteral("no answer from the database within %1 ms").arg(connection_.readBoundMs());
    NoteDatabaseUnreachable(connection_.name(), error);
    fail(error);
  } else if (query_.lastError().type() != QSqlError::NoError) {
    // The rest of the result was lost (the connection dropped): an error, not the end of the rows.
    fail(query_.lastError().text());
  }
  return false;
}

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
