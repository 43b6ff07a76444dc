/*
 * Turns a result's field descriptions into limits per column and cuts text to them: fromRecord
 * fills the map, of reads it, and FitText spends a limit character by character.
 */
#include "core/db/text_limits.h"

#include "core/text/cp949.h"

#include <QSqlField>

namespace drav {

namespace {
// ODBC types of SQL Server's narrow text columns (SQL_CHAR, SQL_VARCHAR): their length is in bytes.
constexpr int kSqlChar = 1;
constexpr int kSqlVarChar = 12;
}  // namespace

ColumnTextLimits ColumnTextLimits::fromRecord(const QSqlRecord &record, const Dialect &dialect) {
  ColumnTextLimits out;
  for (int i = 0; i < record.count(); ++i) {
    const QSqlField f = record.field(i);
    // A skipped column gets no entry, so of() yields length 0 and FitText returns its text whole.
    if (f.metaType().id() != QMetaType::QString || f.length() <= 0) continue;
    TextLimit limit;
    limit.length = f.length();
    limit.bytes = dialect.isSqlServer() && (f.typeID() == kSqlChar || f.typeID() == kSqlVarChar);
    out.limits_.insert(f.name().toLower(), limit);
  }
  return out;
}

TextLimit ColumnTextLimits::of(const QString &column) const { return limits_.value(column.toLower()); }

QString FitText(const QString &text, const TextLimit &limit) {
  if (!limit.limited()) return text;
  int used = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t ch = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    // Counted in characters, a surrogate pair costs 1 though it spans two QChars. In bytes, a
    // limit of 5 keeps two characters costing 2 each, since 4 + 2 exceeds 5.
    const int cost = limit.bytes ? Cp949CharBytes(ch) : 1;
    if (used + cost > limit.length) return text.left(i);
    used += cost;
    i += pair ? 2 : 1;
  }
  return text;
}

}  // namespace drav
