/*
 * Builds the SQL text, bound values and column layouts for the clock events; nothing is run here.
 * The small helpers at the top supply the date and minute expressions in the wording of the
 * connected engine, and both statements are put together from them. Each column finds its value by
 * field name, so a name in a column list must also stand in the fields of its statement. The bound
 * values follow the question marks in the order they appear in the finished text, so moving a
 * condition means moving its value too.
 */
#include "people/logic/driver_attendance.h"

#include "core/db/tables/user_tables.h"

#include <QDateTime>
#include <QStringList>

namespace drav {

namespace {

using E = QUserExt;
using U = QUser;

// Days are compared as text, so this form must stay the same as the one DateTextOf produces. An
// invalid date gives an empty text, which equals no row's day.
QString DayText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// The date part of a date-and-time column as "yyyy-mm-dd" text, in the engine's own words.
QString DateTextOf(const Dialect &d, const QString &expr) {
  // Style 120 writes the year first and then the time; varchar(10) cuts it after the day.
  return d.isSqlServer() ? QStringLiteral("CONVERT(varchar(10), %1, 120)").arg(expr)
                         : QStringLiteral("TO_CHAR(%1, 'YYYY-MM-DD')").arg(expr);
}

// The whole minutes from one moment to a later one, counted as SQL Server's DATEDIFF counts them
// (minute boundaries crossed).
QString MinutesBetween(const Dialect &d, const QString &from, const QString &to) {
  // From 09:00:59 to 09:01:01 is 1 minute here although only two seconds passed. The other branch
  // cuts both moments to the minute before subtracting and so also gives 1; the plain difference
  // of 2 seconds would give 0.
  if (d.isSqlServer()) return QStringLiteral("DATEDIFF(minute, %1, %2)").arg(from, to);
  return QStringLiteral(
             "CAST((EXTRACT(EPOCH FROM DATE_TRUNC('minute', %2))"
             " - EXTRACT(EPOCH FROM DATE_TRUNC('minute', %1))) / 60 AS integer)")
      .arg(from, to);
}

// Field and format are captured by value because the returned function is called long after this
// one has ended.
std::function<QString(const ListRowView &)> TimeOf(const QString &field, const QString &format) {
  return [field, format](const ListRowView &row) {
    const QVariant v = row.value(field);
    if (v.isNull()) return QString();
    const QDateTime t = v.toDateTime();
    // A value that does not convert to a date and time is shown as it came instead of vanishing
    // from the cell.
    return t.isValid() ? t.toString(format) : v.toString();
  };
}

}  // namespace

ListStatement DriverDayEventsStatement(int drvNo, const QDate &day, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("TfmDRAV2_DrvInOutHis.qryList");
  s.fields = {QStringLiteral("act_nm"), QStringLiteral("act_datetime")};
  // The day is tested on make_date while the time shown is act_DateTime, so an event entered after
  // midnight for the evening before is listed under the day it was entered. f_no settles the order
  // of rows with the same make_date.
  s.sql = QStringLiteral(
              "SELECT CASE WHEN act = 1 THEN '출근' ELSE '퇴근' END AS act_nm, act_DateTime AS act_datetime"
              " FROM q_user_drv_inout%1 WHERE f_drv_no = ? AND %2 = ? ORDER BY make_date, f_no")
              .arg(d.noLock(), DateTextOf(d, QStringLiteral("make_date")));
  s.values = {drvNo, DayText(day)};
  return s;
}

QVector<ListColumn> DriverDayEventColumns() {
  return {{.field = QStringLiteral("act_nm"), .caption = QStringLiteral("근태"), .width = 60, .align = Qt::AlignCenter},
          {.field = QStringLiteral("act_datetime"),
           .caption = QStringLiteral("발생시간"),
           .width = 170,
           .display = TimeOf(QStringLiteral("act_datetime"), QStringLiteral("yyyy-MM-dd hh:mm:ss"))}};
}

// The drivers are the base; the day's first and last times (t) and the minutes (w) are joined to
// them with LEFT JOIN, so a driver without events keeps his line with NULLs. Both are grouped to
// one row per driver and therefore cannot double a line.
ListStatement DriverDayReportStatement(const CompanyScope &companies, const QDate &day, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_User.LoadDriverDayReport");
  s.fields = {U::f_grp_no.name,
              U::f_com_no.name,
              U::f_coms_no.name,
              QStringLiteral("f_user_id"),
              E::f_drv_no.name,
              U::f_user_nm.name,
              U::f_hp.name,
              E::f_pda.name,
              U::f_address.name,
              QStringLiteral("drv_statue"),
              QStringLiteral("make_Date"),
              QStringLiteral("IN_TIME"),
              QStringLiteral("OUT_TIME"),
              QStringLiteral("WORKMIN")};
  // The result still holds a %1 in front of make_date, which is filled later with the table alias:
  // "x" for the times, "i" for the minutes.
  const QString dayOf = DateTextOf(d, QStringLiteral("%1.make_date"));
  const QString lock = d.noLock();
  // The next clock-out after a clock-in (the first by time, then by row).
  const QString nextOut =
      QStringLiteral(
          "o.f_drv_no = i.f_drv_no AND o.act = 2 AND o.act_DateTime > i.act_DateTime"
          " AND NOT EXISTS (SELECT 1 FROM q_user_drv_inout o2%1 WHERE o2.f_drv_no = i.f_drv_no AND o2.act = 2"
          " AND o2.act_DateTime > i.act_DateTime AND (o2.act_DateTime < o.act_DateTime"
          " OR (o2.act_DateTime = o.act_DateTime AND o2.f_no < o.f_no)))")
          .arg(lock);
  // A clock-in with an earlier clock-in still open (no clock-out between) adds nothing.
  const QString openBefore =
      QStringLiteral(
          "EXISTS (SELECT 1 FROM q_user_drv_inout p%1 WHERE p.f_drv_no = i.f_drv_no AND p.act = 1"
          " AND (p.act_DateTime < i.act_DateTime OR (p.act_DateTime = i.act_DateTime AND p.f_no < i.f_no))"
          " AND NOT EXISTS (SELECT 1 FROM q_user_drv_inout q%1 WHERE q.f_drv_no = i.f_drv_no AND q.act = 2"
          " AND q.act_DateTime >= p.act_DateTime AND q.act_DateTime <= i.act_DateTime))")
          .arg(lock);
  QString scope;
  QStringList keys;
  // When no company is viewed the key list stays empty, which the scope below turns into an empty
  // report.
  if (companies.allSelected()) {
    keys = companies.allComKeys;
  } else if (const TCom_Info *c = companies.viewed()) {
    // Same shape as the entries of allComKeys: f_com_no directly followed by f_coms_no. The loop
    // below cuts it at fixed places, so "0001002" becomes "0001" and "002".
    keys = {c->f_com_no.str() + c->f_coms_no.str()};
  }
  QStringList ors;
  QVariantList scopeValues;
  for (const QString &k : keys) {
    ors << QStringLiteral("(u.f_com_no = ? AND u.f_coms_no = ?)");
    scopeValues << k.left(4) << k.mid(4, 3);
  }
  // An empty list must give a false condition; without one the report would show the drivers of
  // every company. The brackets keep the ORs together, since AND binds tighter.
  scope = ors.isEmpty() ? QStringLiteral(" AND 1 = 0")
                        : QStringLiteral(" AND (") + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  // For clock-ins at 09:00, 09:30 and 13:00 and clock-outs at 12:00 and 18:00, the one at 09:30 is
  // dropped because 09:00 is still open, and the sum is 180 + 300 = 480. Only the clock-in's
  // make_date is tied to the day; its clock-out and any earlier open clock-in may lie on other
  // days. drv_statue comes from the user's row, not from the events of the day.
  s.sql = QStringLiteral(
              "SELECT u.f_grp_no, u.f_com_no, u.f_coms_no, u.f_user_ID AS f_user_id, e.f_drv_no, u.f_user_nm, u.f_hp,"
              " e.f_pda, u.f_address, CASE WHEN u.f_now_cd = '00' THEN '출근' ELSE '퇴근' END AS drv_statue,"
              " t.make_Date, t.IN_TIME, t.OUT_TIME, w.WORKMIN"
              " FROM q_user u%1 JOIN q_user_ext e%1 ON e.f_grp_no = u.f_grp_no AND e.f_com_no = u.f_com_no"
              " AND e.f_coms_no = u.f_coms_no AND e.f_user_no = u.f_user_no"
              " LEFT JOIN (SELECT x.f_drv_no, %2 AS make_Date,"
              " MIN(CASE WHEN x.act = 1 THEN x.act_DateTime END) AS IN_TIME,"
              " MAX(CASE WHEN x.act = 2 THEN x.act_DateTime END) AS OUT_TIME"
              " FROM q_user_drv_inout x%1 WHERE %2 = ? GROUP BY x.f_drv_no, %2) t ON t.f_drv_no = e.f_drv_no"
              " LEFT JOIN (SELECT i.f_drv_no, SUM(%3) AS WORKMIN"
              " FROM q_user_drv_inout i%1 JOIN q_user_drv_inout o%1 ON %4"
              " WHERE i.act = 1 AND %5 = ? AND NOT %6 GROUP BY i.f_drv_no) w ON w.f_drv_no = e.f_drv_no"
              " WHERE e.f_drv_no > 0%7 ORDER BY e.f_drv_no")
              .arg(lock, dayOf.arg(QStringLiteral("x")),
                   MinutesBetween(d, QStringLiteral("i.act_DateTime"), QStringLiteral("o.act_DateTime")), nextOut,
                   dayOf.arg(QStringLiteral("i")), openBefore, scope);
  // The day is bound twice, once for the times and once for the minutes; the company pairs come
  // last because the scope stands in the outer WHERE.
  s.values = {DayText(day), DayText(day)};
  s.values += scopeValues;
  return s;
}

// The group and company numbers and make_Date are fetched with each row but have no column here.
QVector<ListColumn> DriverDayReportColumns() {
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  return {
      {.field = QStringLiteral("f_user_id"), .caption = QStringLiteral("기사ID"), .width = 70},
      {.field = E::f_drv_no.name, .caption = QStringLiteral("Drv No."), .width = 60, .align = right},
      {.field = U::f_user_nm.name, .caption = QStringLiteral("성명"), .width = 80},
      {.field = QStringLiteral("drv_statue"), .caption = QStringLiteral("근태"), .width = 50, .align = Qt::AlignCenter},
      {.field = QStringLiteral("IN_TIME"),
       .caption = QStringLiteral("출근시간"),
       .width = 70,
       .align = Qt::AlignCenter,
       .display = TimeOf(QStringLiteral("IN_TIME"), QStringLiteral("hh:mm"))},
      {.field = QStringLiteral("OUT_TIME"),
       .caption = QStringLiteral("퇴근시간"),
       .width = 70,
       .align = Qt::AlignCenter,
       .display = TimeOf(QStringLiteral("OUT_TIME"), QStringLiteral("hh:mm"))},
      {.field = U::f_hp.name, .caption = QStringLiteral("휴대전화"), .width = 110},
      {.field = E::f_pda.name, .caption = QStringLiteral("PDA"), .width = 110},
      {.field = U::f_address.name, .caption = QStringLiteral("주소"), .width = 260},
      {.field = QStringLiteral("WORKMIN"),
       .caption = QStringLiteral("근무시간(분)"),
       .width = 80,
       .align = right,
       .display = [](const ListRowView &row) {
         // No clock-in closed that day: no minutes, not 0.
         const QVariant v = row.value(QStringLiteral("WORKMIN"));
         return v.isNull() ? QString() : QString::number(v.toLongLong());
       }}};
}

}  // namespace drav
