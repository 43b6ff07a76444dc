#pragma once
// The driver search of the pick-a-driver panel: drivers of active companies whose user ID or name
// begins with the typed text, or whose ID is one letter followed by the text's part from its first
// digit on ("12" finds "A12..."). Typed text is bound; retired drivers are found too.
#include "core/db/table_def.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace drav {

class DbConnection;
class Dialect;

// " OR " and the match of a user ID made of one letter and the text's part from its first digit on,
// its value appended to values; empty when the text has no digit (the pattern would take every ID
// that begins with a letter) or holds a pattern character (the engine's letter pattern takes no
// escape character, so the part is matched only as literal text).
QString LetterThenDigitsMatch(const QString &text, const QString &idColumn, const Dialect &dialect,
                              QVariantList &values);

// Nothing to search (empty after trimming): an empty statement (sql empty).
BoundSql DriverPickStatement(const QString &text, const Dialect &dialect);

// One found driver, with what the targets receive.
struct DriverPick {
  int grpNo = 0;
  QString drvNo;
  QString userId;
  QString name;
  QString comNo;
  QString comsNo;
  QString comLabel;  // company name "-" branch name, trimmed
};
struct DriverPicks {
  bool ok = false;
  QList<DriverPick> rows;
};
DriverPicks SearchDriverPicks(DbConnection &db, const QString &text);

}  // namespace drav
