/*
 * Builds the pieces of SQL that SQL Server and PostgreSQL spell differently, each chosen from the
 * engine given at construction. Nothing here runs a statement: the methods return text for the
 * caller to join into one. Names and expressions go into the text as given, while values stay as
 * "?" marks that the caller binds in order. Where the engines want a clause in different places,
 * two methods share the job and one of them returns an empty string, so the caller can write both.
 */
#include "core/db/dialect.h"

#include <QRegularExpression>
#include <QStringList>

namespace drav {

QString Dialect::beginTransaction() const {
  return isSqlServer() ? QStringLiteral("BEGIN TRANSACTION") : QStringLiteral("BEGIN");
}

QString Dialect::commitTransaction() const {
  return isSqlServer() ? QStringLiteral("COMMIT TRANSACTION") : QStringLiteral("COMMIT");
}

QString Dialect::rollbackTransaction() const {
  return isSqlServer() ? QStringLiteral("ROLLBACK TRANSACTION") : QStringLiteral("ROLLBACK");
}

QString Dialect::serverSessionCountSql() const {
  return isSqlServer() ? QStringLiteral("SELECT COUNT(*) AS n FROM sys.dm_exec_sessions WHERE session_id = ?")
                       : QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE pid = ?");
}

QString Dialect::noLock() const { return isSqlServer() ? QStringLiteral(" WITH(NOLOCK)") : QString(); }

QString Dialect::noLockIndex(const QString &index) const {
  return isSqlServer() ? QStringLiteral(" WITH(NOLOCK, INDEX(%1))").arg(index) : QString();
}

QString Dialect::position(const QString &needle, const QString &haystack) const {
  // The two functions take their arguments in opposite order: CHARINDEX wants the sought text
  // first, STRPOS wants it second.
  return isSqlServer() ? QStringLiteral("CHARINDEX(%1, %2)").arg(needle, haystack)
                       : QStringLiteral("STRPOS(%1, %2)").arg(haystack, needle);
}

QString Dialect::textLength(const QString &expr) const {
  return isSqlServer() ? QStringLiteral("LEN(%1)").arg(expr) : QStringLiteral("LENGTH(%1)").arg(expr);
}

// The third argument 0 tells SQL Server to round, where a nonzero one would truncate. With digits
// -3, 12500 becomes 13000 on either engine.
QString Dialect::roundTo(const QString &expr, int digits) const {
  // PostgreSQL rounds to a place only as numeric; both round halves away from zero.
  return isSqlServer() ? QStringLiteral("ROUND(%1, %2, 0)").arg(expr).arg(digits)
                       : QStringLiteral("ROUND(CAST(%1 AS numeric), %2)").arg(expr).arg(digits);
}

QString Dialect::top(int n) const { return isSqlServer() ? QStringLiteral("TOP %1 ").arg(n) : QString(); }

QString Dialect::limit(int n) const { return isSqlServer() ? QString() : QStringLiteral(" LIMIT %1").arg(n); }

QString Dialect::outputInserted(const QString &column) const {
  return isSqlServer() ? QStringLiteral(" OUTPUT INSERTED.%1").arg(column) : QString();
}

QString Dialect::returning(const QString &column) const {
  return isSqlServer() ? QString() : QStringLiteral(" RETURNING %1").arg(column);
}

// EXEC takes its arguments without parentheses, so with none the name stands alone. PostgreSQL
// calls a function in FROM and needs the parentheses even when empty: "SELECT * FROM name()".
QString Dialect::procedureCall(const QString &name, int argCount) const {
  if (isSqlServer()) {
    return argCount > 0 ? QStringLiteral("EXEC %1 %2").arg(name, placeholders(argCount))
                        : QStringLiteral("EXEC %1").arg(name);
  }
  return QStringLiteral("SELECT * FROM %1(%2)").arg(name, argCount > 0 ? placeholders(argCount) : QString());
}

// The "dbo." prefix is used for both engines, so on PostgreSQL the functions have to live in a
// schema called dbo.
QString Dialect::tableFunction(const QString &name, int argCount) const {
  return QStringLiteral("dbo.%1(%2)").arg(name, argCount > 0 ? placeholders(argCount) : QString());
}

QString Dialect::scalarFunction(const QString &name, int argCount) const { return tableFunction(name, argCount); }

QString Dialect::like(const QString &column) const { return column + QStringLiteral(" LIKE ? ESCAPE '!'"); }

QString Dialect::likeLiteral(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // "!" is the escape character named by like(), so it must be escaped itself. "[" opens a
    // character class only on SQL Server; PostgreSQL reads "![" as a plain "[", so one escaped
    // text serves both. "5%_a!" becomes "5!%!_a!!".
    if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
      out += QLatin1Char('!');
    out += c;
  }
  return out;
}

QString Dialect::mainTable(const QString &table) const {
  // The two dots leave the schema out, and SQL Server then looks in the default one.
  return isSqlServer() ? QStringLiteral("%1..%2").arg(kMainDatabase, table) : table;
}

QString Dialect::archiveTable(const QString &table) const {
  return isSqlServer() ? QStringLiteral("%1.dbo.%2").arg(kArchiveDatabase, table)
                       : QStringLiteral("%1.%2").arg(kArchiveDatabase, table);
}

QString Dialect::temporaryTable(const QString &name) const {
  if (isSqlServer()) return QLatin1Char('#') + name;
  QString out;
  for (int i = 0; i < name.size(); ++i) {
    const QChar c = name.at(i);
    // A break goes only where a capital follows a small letter, so a run of capitals stays one
    // word: "tmpORDER" gives "tmp_order" and "tmpOrderItem" gives "tmp_order_item".
    if (c.isUpper() && i > 0 && name.at(i - 1).isLower()) out += QLatin1Char('_');
    out += c.toLower();
  }
  return out;
}

QString Dialect::createTemporaryTable(const QString &name, const QStringList &columns) const {
  if (isSqlServer())
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(temporaryTable(name), columns.join(QStringLiteral(", ")));
  // Both patterns are anchored at the end, so the type must be the last word of the column text.
  // "f_amount money" becomes "f_amount bigint", but "f_amount money NOT NULL" would pass through
  // unchanged. The word boundary keeps a longer word that merely ends in the type's name from
  // matching.
  static const QRegularExpression money(QStringLiteral("\\bmoney$"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tiny(QStringLiteral("\\btinyint$"), QRegularExpression::CaseInsensitiveOption);
  QStringList out;
  for (QString c : columns) {
    c.replace(money, QStringLiteral("bigint"));
    c.replace(tiny, QStringLiteral("smallint"));
    out << c;
  }
  return QStringLiteral("CREATE TEMPORARY TABLE %1 (%2)").arg(temporaryTable(name), out.join(QStringLiteral(", ")));
}

QString Dialect::dropTemporaryTableIfExists(const QString &name) const {
  if (isSqlServer())
    return QStringLiteral("IF OBJECT_ID('tempdb..%1') IS NOT NULL DROP TABLE %1").arg(temporaryTable(name));
  // The pg_temp schema limits the drop to this connection's temporary tables; without it a
  // permanent table of the same name could be dropped.
  return QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(temporaryTable(name));
}

QString Dialect::letterThenText(const QString &column) const {
  // Either form binds exactly one value. SQL Server puts the letter class in front of the bound
  // pattern, while LIKE on PostgreSQL has no such classes, so a regular expression tests the first
  // character and LIKE tests the rest. With "12%" bound, "A123" matches and "9123" does not.
  if (isSqlServer()) return QStringLiteral("%1 LIKE CONCAT('[a-zA-Z]', ?)").arg(column);
  return QStringLiteral("(%1 ~ '^[a-zA-Z]' AND SUBSTRING(%1 FROM 2) LIKE ?)").arg(column);
}

QString Dialect::placeholders(int n) {
  QStringList marks;
  for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

// An n of 0 would give "()", which neither engine accepts after IN.
QString Dialect::inList(int n) { return QLatin1Char('(') + placeholders(n) + QLatin1Char(')'); }

}  // namespace drav
