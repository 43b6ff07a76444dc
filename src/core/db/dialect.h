#pragma once
// What differs between the two engines the client runs on. SQL is written once, in plain SQL with
// bound values; the few pieces that differ come from here.
#include <QString>
#include <QStringList>

namespace drav {

enum class SqlEngine { PostgreSQL, SqlServer };

class Dialect {
 public:
  explicit Dialect(SqlEngine engine = SqlEngine::PostgreSQL) : engine_(engine) {}
  SqlEngine engine() const { return engine_; }
  bool isSqlServer() const { return engine_ == SqlEngine::SqlServer; }

  // The statements that begin, commit and roll back an explicit transaction.
  QString beginTransaction() const;
  QString commitTransaction() const;
  QString rollbackTransaction() const;
  // Counts the server's sessions with the bound number (n: 1 while the session is there).
  QString serverSessionCountSql() const;

  // Read without locks: appended after a table name ("FROM q_common" + noLock()).
  QString noLock() const;
  // Read without locks through a named index (the engine's own choice of index on PostgreSQL).
  QString noLockIndex(const QString &index) const;
  // The 1-based place of one text within another, 0 when it does not occur.
  QString position(const QString &needle, const QString &haystack) const;
  // The length of a text in characters.
  QString textLength(const QString &expr) const;
  // A number rounded half away from zero to `digits` places (negative: tens, hundreds, thousands).
  QString roundTo(const QString &expr, int digits) const;
  // Row limit: "SELECT " + top(n) + "... " + limit(n); each engine gets its own half.
  QString top(int n) const;
  QString limit(int n) const;
  // The number an insert gave an identity column, read back: "INSERT INTO t (a)" +
  // outputInserted(c) + " VALUES (?)" + returning(c); each engine gets its own half.
  QString outputInserted(const QString &column) const;
  QString returning(const QString &column) const;
  // A stored procedure that returns rows, with n bound arguments.
  QString procedureCall(const QString &name, int argCount) const;
  // A table-valued function of schema dbo, for use in FROM, with n bound arguments.
  QString tableFunction(const QString &name, int argCount) const;
  // A scalar function of schema dbo ("dbo.fnX(?, ?)"), for use in an expression.
  QString scalarFunction(const QString &name, int argCount) const;

  // A table of the archive database (SQL Server: its three-part name; PostgreSQL: a schema of
  // the same database).
  QString archiveTable(const QString &table) const;
  static inline const QString kArchiveDatabase = QStringLiteral("mv002");
  // A table of the main database named from a statement that may run in another one (SQL Server:
  // "MV001..table"; PostgreSQL: the table, all in one database).
  QString mainTable(const QString &table) const;
  static inline const QString kMainDatabase = QStringLiteral("MV001");

  // A temporary table of the connection that outlives the statement that made it (it lasts until
  // it is dropped or the connection closes), named in the SQL Server spelling ("tmpORDER"): there
  // "#tmpORDER", on PostgreSQL a temporary table whose name breaks the words by "_" ("tmp_order").
  QString temporaryTable(const QString &name) const;
  // Its CREATE with columns in SQL Server's types ("f_no int", "f_amount money"); PostgreSQL takes
  // money as bigint (whole won, as the order tables hold it) and tinyint as smallint.
  QString createTemporaryTable(const QString &name, const QStringList &columns) const;
  // Drops the temporary table when the connection has one of that name.
  QString dropTemporaryTableIfExists(const QString &name) const;

  // A condition on a text column: one letter (a-z, A-Z) followed by what matches the one bound
  // value, a LIKE pattern (e.g. the digits and "%").
  QString letterThenText(const QString &column) const;

  // A LIKE comparison of a column with one bound pattern whose literal parts went through
  // likeLiteral: "<column> LIKE ? ESCAPE '!'".
  QString like(const QString &column) const;
  // Typed text as a literal part of a LIKE pattern: its "%", "_", "[" and "!" match only
  // themselves. The caller adds the wildcards ("%" + likeLiteral(t) + "%").
  static QString likeLiteral(const QString &text);

  // "?, ?, ?" and "(?, ?, ?)" for n bound values (n >= 1).
  static QString placeholders(int n);
  static QString inList(int n);

 private:
  SqlEngine engine_;
};

}  // namespace drav
