#pragma once
// Order numbers, daily numbers and the escalation time of a waiting order.
//
// An order carries its order number f_no, unique across all orders, and its daily number
// f_today_no within its company, branch and day. The stored procedures svr_get_ORDERno and
// svr_get_ORDERno_today2 keep the counters, so that several workstations can take numbers at the
// same time without two of them receiving the same one.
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

// The highest daily number of the company, branch and date ("yyyy-mm-dd") over the older, current
// and archived orders, plus 1 (1 for a day without orders); for orders entered for a past date.
// 0 on a database error. Reads without locks: two workstations can compute the same number.
int CalcNextTodayNo(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &date);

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
