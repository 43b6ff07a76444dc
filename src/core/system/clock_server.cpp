/*
 * Takes the time from the database server and turns it into an offset on the program's clock.
 * SyncClockWithServer chains the steps: the query's answer is brought to text, parsed by position,
 * and its difference from the local time stored. An invalid QDateTime carries a failure from step
 * to step, so only a time that parsed changes the clock.
 */
#include "core/system/clock_server.h"

#include "core/clock.h"
#include "core/db/query.h"

namespace drav {

void SetWorkstationTime(const QDateTime &localTime) {
  if (!localTime.isValid()) return;
  // A server at 12:00:05 against a local 12:00:00 gives +5000; a server that is behind gives a
  // negative offset.
  Clock::setOffsetMs(QDateTime::currentDateTime().msecsTo(localTime));
}

namespace {
// The number at [pos, pos + len) when every character there is a digit, else -1.
int digitsAt(const QString &text, int pos, int len) {
  int n = 0;
  for (int i = pos; i < pos + len; ++i) {
    const QChar c = text.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    n = n * 10 + (c.unicode() - '0');
  }
  return n;
}
}  // namespace

QDateTime ParseServerDateTime(const QString &text) {
  // The last field ends at index 18, so 19 characters keep each at() in digitsAt within the text.
  if (text.size() < 19) return {};
  const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
  const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return {};
  const QDate date(year, month, day);
  const QTime time(hour, minute, second, 0);
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time);
}

QDateTime ReadServerDateTime(DbConnection &db) {
  DbQuery q(db, QStringLiteral("SyncClockWithServer"));
  if (!q.exec(QStringLiteral("SELECT %1 AS Dt").arg(q.dialect().scalarFunction(QStringLiteral("fnGetDate"), 0))) ||
      !q.next())
    return {};
  // A date-time column is read in the same text form the server's text would have.
  const QVariant v = q.value(QStringLiteral("Dt"));
  // A null becomes an empty text, which the parser turns away by its length.
  const QString text = v.typeId() == QMetaType::QDateTime
                           ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                           : (v.isNull() ? QString() : v.toString());
  return ParseServerDateTime(text);
}

bool SyncClockWithServer(DbConnection &db) {
  const QDateTime at = ReadServerDateTime(db);
  if (!at.isValid()) return false;
  SetWorkstationTime(at);
  return true;
}

}  // namespace drav
