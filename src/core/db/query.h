#pragma once
// The one query helper: every statement of the program goes through it. It traces the statement
// with its location label, opens the connection when it was closed, binds the values, runs it,
// and reads fields by name. On a database error it marks the connection closed, so that the next
// statement on that connection reconnects.
//
// Values from the screen, from files or from peers enter SQL only as bound values ("?").
#include "core/db/connection.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace drav {

// How a statement failed.
enum class DbFailure {
  None,
  Connection,    // no connection, no answer, the connection lost, or a passing refusal (a deadlock, a
                 // server shutting down): whether it was carried out is unknown, another try may do
  DuplicateKey,  // the server refused a row whose key another row holds
  Refused,       // the server refused the statement for good (a value too long, a check, an unknown column),
                 // or it was cancelled on request (the connection stays open)
};

class DbQuery {
 public:
  DbQuery(DbConnection &connection, const QString &label);
  ~DbQuery();
  DbQuery(const DbQuery &) = delete;
  DbQuery &operator=(const DbQuery &) = delete;

  // Runs a statement with its bound values (one per "?", in order). True on success.
  bool exec(const QString &sql, const QVariantList &values = {});

  // The next row; false at the end of the rows, or on an error (ok() turns false: the rows are
  // incomplete).
  bool next();
  bool ok() const { return ok_; }
  const QString &errorText() const { return error_; }
  DbFailure failure() const { return failure_; }
  // The server's own words when it refused the statement (empty otherwise).
  const QString &serverReason() const { return reason_; }
  int numRowsAffected() const;
  const Dialect &dialect() const { return dialect_; }
  DbConnection &connection() { return connection_; }

  // Field access by name, case-insensitive. A missing field reads as null.
  bool hasField(const QString &field) const;
  QVariant value(const QString &field) const;
  QVariant value(int index) const;
  bool isNull(const QString &field) const;
  QString str(const QString &field) const;  // null reads as ""
  int toInt(const QString &field) const;    // null or not a number reads as 0
  qint64 toInt64(const QString &field) const;
  double toDouble(const QString &field) const;
  QDateTime toDateTime(const QString &field) const;
  int fieldCount() const;
  QStringList fieldNames() const;
  // The current row as field name -> value.
  QVariantMap row() const;
  // The fields of the result as the database describes them (names, types, declared lengths).
  const QSqlRecord &record() const { return record_; }

 private:
  void fail(const QString &error, DbFailure failure = DbFailure::Connection, bool sessionSound = false);
  // Lets go of the statement (a prepared one is released on the server) under the read bound.
  void releaseStatement();

  DbConnection &connection_;
  QString label_;
  Dialect dialect_;
  QSqlQuery query_;
  QSqlRecord record_;
  bool ok_ = false;
  QString error_;
  DbFailure failure_ = DbFailure::None;
  QString reason_;
};

// Runs a statement and returns the first column of its first row (null when no row or on error).
QVariant QueryScalar(DbConnection &connection, const QString &label, const QString &sql,
                     const QVariantList &values = {});

// Runs a statement that returns no rows; the number of affected rows, or -1 on error.
int ExecSql(DbConnection &connection, const QString &label, const QString &sql, const QVariantList &values = {});

}  // namespace drav
