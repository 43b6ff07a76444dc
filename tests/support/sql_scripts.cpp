#include "support/sql_scripts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace drav::test {

namespace {

constexpr auto kCi = QRegularExpression::CaseInsensitiveOption;

// The parts of a list split at its commas outside parentheses and quotes.
QStringList SplitTopLevel(const QString &list) {
  QStringList parts;
  int depth = 0;
  bool quoted = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QChar c = list[i];
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted) continue;
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')')) --depth;
    if (c == QLatin1Char(',') && depth == 0) {
      parts << list.mid(start, i - start).trimmed();
      start = i + 1;
    }
  }
  parts << list.mid(start).trimmed();
  return parts;
}

// The body of the parenthesis opened at `open`, without the parentheses (to the end when unclosed).
QString Parenthesised(const QString &text, qsizetype open) {
  int depth = 0;
  bool quoted = false;
  for (qsizetype i = open; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted) continue;
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')') && --depth == 0) return text.mid(open + 1, i - open - 1);
  }
  return text.mid(open + 1);
}

// The column of one element of a CREATE TABLE body or an ADD clause: `name type[(size)] ...`;
// false for a constraint, an index or a computed column.
bool ColumnOf(const QString &element, SqlServerColumn &column) {
  static const QRegularExpression def(
      QStringLiteral("^(\\w+)\\s+(\\w+)\\s*(?:\\(\\s*(\\w+)\\s*(?:,\\s*\\d+\\s*)?\\))?"), kCi);
  static const QRegularExpression notColumn(
      QStringLiteral("^(?:CONSTRAINT|PRIMARY|UNIQUE|FOREIGN|CHECK|INDEX|PERIOD)\\b|^\\w+\\s+AS\\b"), kCi);
  if (notColumn.match(element).hasMatch()) return false;
  const QRegularExpressionMatch m = def.match(element);
  if (!m.hasMatch()) return false;
  column.name = m.captured(1);
  column.type = m.captured(2).toLower();
  const QString size = m.captured(3);
  const bool character = column.type.contains(QLatin1String("char"));
  column.length = !character || size.isEmpty()                                   ? 0
                  : size.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0 ? -1
                                                                                 : size.toInt();
  return true;
}

// A table name as written ("dbo.q_x", "mv002.dbo.q_x", "q_x"): its database and its table.
void TableOf(const QString &written, SqlServerColumn &column) {
  const QStringList parts = written.split(QLatin1Char('.'));
  column.table = parts.last();
  column.database = parts.size() >= 3 ? parts.first() : QString();
}

}  // namespace

QString ReadSqlScripts(const QString &folder) {
  const QDir dir(qEnvironmentVariable("DRAV2_SOURCE_DIR") + QStringLiteral("/db/") + folder);
  QString all;
  for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::ReadOnly)) all += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
  }
  all.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
  all.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  return all;
}

QStringList SqlServerBatches(const QString &tsql) {
  return tsql.split(QRegularExpression(QStringLiteral("^\\s*GO\\s*$"), QRegularExpression::MultilineOption | kCi));
}

QList<SqlServerColumn> SqlServerColumns(const QString &tsql) {
  QList<SqlServerColumn> columns;
  auto add = [&columns](const QString &table, const QString &elements) {
    for (const QString &element : SplitTopLevel(elements)) {
      SqlServerColumn c;
      TableOf(table, c);
      if (ColumnOf(element, c)) columns << c;
    }
  };
  // A statement ends at its ';', else where the next statement of the script starts.
  static const QRegularExpression next(
      QStringLiteral("\\n\\s*(?:IF|ELSE|BEGIN|END|GO|ALTER|CREATE|DROP|EXEC|DECLARE|SET|PRINT|INSERT|UPDATE)\\b|;"),
      kCi);
  static const QRegularExpression statement(
      QStringLiteral("\\b(?:CREATE\\s+TABLE\\s+([\\w.]+)\\s*\\(|ALTER\\s+TABLE\\s+([\\w.]+)\\s+ADD\\s)"), kCi);
  for (auto it = statement.globalMatch(tsql); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      add(m.captured(1), Parenthesised(tsql, m.capturedEnd() - 1));
      continue;
    }
    const qsizetype from = m.capturedEnd();
    const QRegularExpressionMatch end = next.match(tsql, from);
    add(m.captured(2), tsql.mid(from, end.hasMatch() ? end.capturedStart() - from : -1));
  }
  return columns;
}

}  // namespace drav::test
