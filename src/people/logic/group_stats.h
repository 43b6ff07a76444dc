#pragma once
// The customer groups' usage of one month: the figures of every sub-group on credit and in cash
// over the two billing periods that the group's payment day cuts the month into, read from
// svr_custom_grp_order_stats and arranged as group rows with their sub-groups (the tree) and as
// one row per sub-group (the list).
#include "core/db/dialect.h"
#include "core/db/list_query.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace drav {

// The two periods of a payment day in a month, "YYYY-MM-DD~YYYY-MM-DD" each. Day 31: the month
// itself, and "--" for the second. Day 1: the 2nd of the previous month to the 1st, then to the
// month's end. Any other day d: from d+1 of the previous month to d, then to the end of the month
// in which the day after falls. A date that cannot be formed (day 30 in February, day 0) leaves
// both texts empty.
struct PaymentPeriods {
  QString first;
  QString second;
};
PaymentPeriods PaymentPeriodsOf(int day, const QDate &month);
// "결제일", the day, "\r1: ", the first period, "\r2: ", the second.
QString PaymentPeriodText(int day, const QDate &month);

// The eight figures of one row: counts and whole-won amounts on credit and in cash, per period.
struct GroupUsage {
  qint64 crdtCnt = 0, crdtAmt = 0, cashCnt = 0, cashAmt = 0;      // first period
  qint64 crdtECnt = 0, crdtEAmt = 0, cashECnt = 0, cashEAmt = 0;  // second period
  GroupUsage &operator+=(const GroupUsage &o);
  // The 18 values shown: per period credit, cash and their sum ("계"), count then amount; then the
  // totals of both periods ("총계") in the same order.
  QVector<qint64> block() const;
};
// The captions of the block's columns ("1 신용 건수", ... "총계 계 사용금액").
QStringList GroupUsageCaptions();

struct GroupStatsChild {
  int no = 0;  // 0, 1, 2 ... within its group
  QString code;
  QString text;
  GroupUsage usage;
};
struct GroupStatsGroup {
  int no = 0;  // the result row index of its first sub-group
  int groupCd = 0;
  QString name;
  QString periodText;  // of its first sub-group
  GroupUsage usage;    // the sums of its sub-groups
  QVector<GroupStatsChild> children;
};
struct GroupStatsListRow {
  int no = 0;
  QString code;
  QString name;
  QString text;
  QString periodText;
  GroupUsage usage;
};
struct GroupStats {
  QVector<GroupStatsGroup> groups;
  QVector<GroupStatsListRow> list;
};

// The month before `month` and `month` ("YYYY-MM" texts) and the company number, as the procedure
// takes them.
ListStatement GroupStatsStatement(const QDate &month, const QString &comNo, const Dialect &dialect);
// Arranges the procedure's rows (rows of one group consecutive) for the month.
GroupStats BuildGroupStats(const ListRows &rows, const QDate &month);
// The four months offered: three, two and one month before `today`'s month, then its own, "yyyy-MM".
QStringList GroupStatsMonths(const QDate &today);
// ",0.;-,0.": thousands separators, a leading "-" for negatives.
QString GroupStatsNumber(qint64 value);

}  // namespace drav
