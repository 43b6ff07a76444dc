/*
 * Three functions run a counter procedure through a DbQuery and read column no of its first row;
 * CalcWillChangeTime works only on its arguments and the workstation clock. No number is kept
 * between calls, so each call runs its procedure again.
 */
#include "core/orders/order_numbers.h"

#include "core/clock.h"
#include "core/db/query.h"

#include <QTime>

namespace drav {

QString GetTodayOrderNo(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("GetTodayOrderNo"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_ORDERno_today2"), 3),
              {Clock::todayText(), comNo, comsNo}) ||
      !q.next())
    return {};
  // Returned as text with no numeric check, unlike GetPastDayOrderNo.
  return q.str(QStringLiteral("no")).trimmed();
}

int GetPastDayOrderNo(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &date) {
  DbQuery q(db, QStringLiteral("GetPastDayOrderNo"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_ORDERno_pastday"), 3), {date, comNo, comsNo}) ||
      !q.next())
    return 0;
  bool ok = false;
  const int no = q.str(QStringLiteral("no")).trimmed().toInt(&ok);
  // Text that is no int, and zero or negative numbers, all become 0, the one failure value.
  return ok && no > 0 ? no : 0;
}

QString GetNextOrderNo(DbConnection &db) {
  DbQuery q(db, QStringLiteral("GetNextOrderNo"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_ORDERno"), 0))) return {};
  const QString no = q.next() ? q.str(QStringLiteral("no")).trimmed() : QString();
  // A missing row and a blank number both arrive here as empty text and start at "1".
  if (no.isEmpty()) return QStringLiteral("1");
  bool numeric = false;
  const qint64 n = no.toLongLong(&numeric);
  if (!numeric) {
    // Treated like a database error: the caller's save takes fresh numbers on its next attempt.
    db.close();
    return {};
  }
  // "1041" gives "1042"; "0" gives "1".
  return QString::number(n > 0 ? n + 1 : 1);
}

QString CalcWillChangeTime(const QString &waitCode, const QString &minGroup, const QString &minSmallGroup,
                           const QString &minOwn) {
  QString minutes = QStringLiteral("0");
  if (waitCode == QLatin1String("01"))
    minutes = minGroup;
  else if (waitCode == QLatin1String("05"))
    minutes = minSmallGroup;
  else if (waitCode == QLatin1String("02"))
    minutes = minOwn;
  // An unlisted waiting code keeps the initial "0" and leaves here too.
  if (minutes == QLatin1String("0")) return {};
  bool whole = false;
  // At 23:50:00, "1450" leaves 10 minutes after the modulo and gives "00:00:00".
  const int n = minutes.trimmed().toInt(&whole);
  if (!whole) return QStringLiteral("0");
  // Whole days fall away: the time wraps to the clock time of the day it falls on.
  return Clock::time().addSecs((n % 1440) * 60).toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace drav
