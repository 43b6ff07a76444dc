/*
 * Builds one SQL text from a fill and a query, rewriting both around a #name table for SQL Server.
 */
#include "core/db/temp_rows.h"

#include <QRegularExpression>

namespace drav {

QString WithTemporaryRows(const Dialect &dialect, const QString &name, const QString &fill, const QString &query) {
  if (!dialect.isSqlServer()) return QStringLiteral("WITH %1 AS (%2) %3").arg(name, fill, query);
  // "FROM" of the fill gains "INTO #name"; the query reads #name.
  QString into = fill;
  // The first match is taken, so the fill's own FROM must come first: "SELECT id FROM t" becomes
  // "SELECT id INTO #name FROM t".
  const int from = into.indexOf(QStringLiteral(" FROM "));
  into.insert(from, QStringLiteral(" INTO #") + name);
  QString read = query;
  read.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)), QStringLiteral("#") + name);
  return QStringLiteral(
             "SET NOCOUNT ON; IF OBJECT_ID('tempdb..#%1') IS NOT NULL DROP TABLE #%1; %2; %3; DROP TABLE #%1;")
      .arg(name, into, read);
}

}  // namespace drav
