#pragma once
// The drivers' clock-in and clock-out events (q_user_drv_inout, act 1 a clock-in, 2 a clock-out):
// one driver's events of a day, and the day report of every driver in scope with his first
// clock-in, last clock-out and the minutes worked.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"

#include <QDate>
#include <QVector>

namespace drav {

// One driver's events of a day (the day the rows were made), in the order they were made.
ListStatement DriverDayEventsStatement(int drvNo, const QDate &day, const Dialect &dialect);
// "근태" ("출근" for act 1, any other "퇴근") and "발생시간".
QVector<ListColumn> DriverDayEventColumns();

// The day report: the drivers of the chosen company (with "--전체--" every company of the user's
// list), each with the earliest clock-in and the latest clock-out made that day, and WORKMIN: each
// clock-in of the day paired with the driver's next clock-out (on any day) and the minutes summed.
// A clock-in that follows another clock-in with no clock-out between adds nothing (the two would
// pair with the same clock-out), nor does a clock-in never closed. Ordered by driver number.
ListStatement DriverDayReportStatement(const CompanyScope &companies, const QDate &day, const Dialect &dialect);
QVector<ListColumn> DriverDayReportColumns();

}  // namespace drav
