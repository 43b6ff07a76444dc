#pragma once
// The driver search of the pick-a-driver panel: drivers of active companies whose user ID or name
// begins with the typed text, or whose ID is one letter followed by the text's part from its first
// digit on ("12" finds "A12..."). Typed text is bound; retired drivers are found too.
#include "core/db/table_def.h"

#include <QList>
#include <QString>

namespace drav {

class DbConnection;
class Dialect;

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
