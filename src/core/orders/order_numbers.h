#pragma once
// Order numbers, daily numbers and the escalation time of a waiting order.
//
// An order carries its order number f_no, unique across all orders, and its daily number
// f_today_no within its company, branch and day. The stored procedures svr_get_ORDERno,
// svr_get_ORDERno_today2 and svr_get_ORDERno_pastday keep the counters, so that several
// workstations can take numbers at the same time without two of them receiving the same one.
//
// The routines take the function connection (DRAVDB_Func) first and never show a message. On a
// database error the query helper has already marked the connection closed (the next use
// reconnects); the routines then return an empty text or 0.
#include "core/db/connection.h"

#include <QString>

namespace drav {

// The daily number a new order of the company and branch takes today (workstation clock), from
// svr_get_ORDERno_today2; empty on a database error or when the procedure returns no row.
QString GetTodayOrderNo(DbConnection &db, const QString &comNo, const QString &comsNo);

// The daily number a new order of the company and branch entered for a past date ("yyyy-mm-dd")
// takes, from svr_get_ORDERno_pastday: the day's highest daily number over the older, current and
// archived orders and the numbers already handed out for that day, plus 2. The procedure takes it
// under the day's counter lock, the same counter as today's numbers, so that workstations entering
// orders for one day at the same time receive distinct numbers. 0 on a database error or when the
// procedure returns no number.
int GetPastDayOrderNo(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &date);

// A new order number: svr_get_ORDERno's column no plus 1, "1" when no is empty or not above 0.
// Empty on a database error or when no is not a number.
QString GetNextOrderNo(DbConnection &db);

// The escalation time ("hh:mm:ss") of a waiting order: now plus the minutes of its waiting code
// (minGroup for "01", minSmallGroup for "05", minOwn for "02"), wrapping past midnight to the
// next day's clock time. Empty when the minutes are "0" and for any other waiting code; "0" when
// the minutes are not a whole number (the caller then leaves the escalation time as it is).
QString CalcWillChangeTime(const QString &waitCode, const QString &minGroup, const QString &minSmallGroup,
                           const QString &minOwn);

}  // namespace drav
