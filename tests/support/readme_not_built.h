#pragma once
// The README's "What it does not do yet", read from the checkout the tests were built from
// (DRAV2_SOURCE_DIR): the whole section, the part that lists what is not built (from "Not built
// yet" on), and the pieces its table "Missing at start" names, in the table's order.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace drav::test {

inline QString ReadmeNotDoneSection() {
  QFile file(qEnvironmentVariable("DRAV2_SOURCE_DIR") + QStringLiteral("/README.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  const int start = text.indexOf(QStringLiteral("\n## What it does not do yet\n"));
  if (start < 0) return {};
  const int end = text.indexOf(QStringLiteral("\n## "), start + 1);
  return text.mid(start, end < 0 ? -1 : end - start);
}

// From "Not built yet" to the end of the section; empty when the section has no such part.
inline QString ReadmeNotBuiltPart() {
  const QString section = ReadmeNotDoneSection();
  const int at = section.indexOf(QStringLiteral("Not built yet"));
  return at < 0 ? QString() : section.mid(at);
}

// Each row of the table under "Missing at start" as its first two columns, the piece (without its
// backticks) and its kind, joined by a blank: "Tfrm_DRAV2_EnvSetup stand-in".
inline QStringList ReadmeMissingAtStartRows() {
  const QString part = ReadmeNotBuiltPart();
  const int table = part.indexOf(QStringLiteral("Missing at start"));
  if (table < 0) return {};
  QStringList rows;
  static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\| ([a-z-]+) \\|"),
                                      QRegularExpression::MultilineOption);
  for (auto it = row.globalMatch(part, table); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    rows << m.captured(1) + QLatin1Char(' ') + m.captured(2);
  }
  return rows;
}

// The pieces of that table alone, in its order.
inline QStringList ReadmeMissingAtStart() {
  QStringList names;
  for (const QString &row : ReadmeMissingAtStartRows()) names << row.section(QLatin1Char(' '), 0, 0);
  return names;
}

}  // namespace drav::test
