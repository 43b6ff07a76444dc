#pragma once
// Setting the program's clock from the database server. The workstation's own clock is never
// touched (that needs rights the program must not have): the core clock keeps an offset instead.
#include <QDateTime>
#include <QString>

namespace drav {

class DbConnection;

// Makes Clock::now() follow `localTime` from this moment on (by the clock's offset). An invalid
// time changes nothing.
void SetWorkstationTime(const QDateTime &localTime);

// Reads "yyyy-mm-dd hh:mm:ss" by position (year 1-4, month 6-7, day 9-10, hour 12-13, minute
// 15-16, second 18-19; anything after is ignored), milliseconds zero. A shorter text, a part that
// is not all digits or an impossible date or time gives an invalid QDateTime.
QDateTime ParseServerDateTime(const QString &text);

// The database server's time, dbo.fnGetDate(); invalid on a database error, no row or a value not
// in the positional form. The time rules of bulk work read the server's clock through it.
QDateTime ReadServerDateTime(DbConnection &db);

// Sets the clock from the database's dbo.fnGetDate(). True when the clock was set; on a database
// error, no row or a value not in the positional form the clock stays as it was.
bool SyncClockWithServer(DbConnection &db);

}  // namespace drav
