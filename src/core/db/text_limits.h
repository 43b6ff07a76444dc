#pragma once
// How much text a column holds, counted as the database counts it: characters on PostgreSQL and in
// the wide types of SQL Server (nchar, nvarchar), bytes of code page 949 in SQL Server's char and
// varchar columns. Read from the field descriptions of a result, so that the edits of a row never
// take more than its columns hold.
#include "core/db/dialect.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>

namespace drav {

struct TextLimit {
  int length = 0;      // 0: no limit known
  bool bytes = false;  // counted in bytes of code page 949, else in characters
  bool limited() const { return length > 0; }
};

class ColumnTextLimits {
 public:
  ColumnTextLimits() = default;
  // The text columns of a result with a declared length.
  static ColumnTextLimits fromRecord(const QSqlRecord &record, const Dialect &dialect);
  // The limit of a column (names compare without regard to case); none for an unknown column.
  TextLimit of(const QString &column) const;
  bool isEmpty() const { return limits_.isEmpty(); }

 private:
  QHash<QString, TextLimit> limits_;  // lower-case names
};

// The longest start of `text` within the limit, whole characters only; `text` itself when it fits.
QString FitText(const QString &text, const TextLimit &limit);

}  // namespace drav
