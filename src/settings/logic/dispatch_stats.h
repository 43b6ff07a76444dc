#pragma once
// The dispatch information "오더 배차 정보" without widgets: how the orders of a period went out for
// dispatch, counted by waiting kind (f_wait_cd) for the companies in view, with each kind's share
// of the total and its gauge.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"

#include <QDate>
#include <QString>

#include <array>

namespace drav {

// The waiting kinds in the order of their rows: caption and waiting code. The total ("계") follows.
struct DispatchKind {
  QString caption;
  QString waitCd;
};
constexpr int kDispatchKindCount = 6;
const std::array<DispatchKind, kDispatchKindCount> &DispatchKinds();
inline const QString kDispatchTotalCaption = QStringLiteral("계");

inline const QString kDispatchMonthOnly = QStringLiteral("최근 한달간의 자료만 조회 하실수 있습니다.");
inline const QString kDispatchPeriodOrder =
    QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작 날짜는 끝 날짜보다 클 수 없습니다.");

// "검색"'s check of the pickers. A start 32 or more days before today becomes yesterday (the window
// says kDispatchMonthOnly and focuses the start, then counts from there); a start after the end
// (after that correction) is refused with kDispatchPeriodOrder and nothing is counted.
struct DispatchPeriodCheck {
  QDate from;
  bool startMoved = false;
  bool refused = false;
};
DispatchPeriodCheck CheckDispatchPeriod(const QDate &from, const QDate &to, const QDate &today);

// What the counts reach, fixed when the window is made: the company chosen in the main window;
// for "--전체--" the scope without the members whose calls are only temporarily transferred (the
// association everything, a work-group master its work group); the association's own company
// "0000"/"000" chosen reaches everything too.
ScopeExtent DispatchStatsScope(const CompanyScope &companies);

struct DispatchStatsRequest {
  QDate from, to, today;
  ScopeExtent scope;
};

// One statement counting the orders entered in the period (statuses "00" to "03", fee above 999 won)
// of the taking companies in scope per waiting code: over the older orders when the period starts
// before today, the current ones when it reaches today, both for a period that spans today. Fields
// f_wait_cd and cnt.
ListStatement DispatchCountsStatement(const DispatchStatsRequest &request, const Dialect &dialect);

// The counts of the six kinds from the statement's rows; codes outside "00" to "05" are left out.
std::array<qint64, kDispatchKindCount> DispatchCountsOf(const ListRows &rows);

// A row as shown: "건수" ("#,##0 건"), "비율" ("0.00 %") and the gauge in whole per cent.
struct DispatchStatRow {
  QString caption;
  qint64 count = 0;
  QString countText;
  QString shareText;
  int gauge = 0;
};
// The six kinds, then the total. A kind without orders shows "0 건" and "0 %"; the shares round a
// half to the even hundredth, the gauges a half to the even per cent, and SMS dispatch's gauge is at
// least 1 when it has orders. The total shows "100 %" (with no orders at all "0 건" and "0 %").
using DispatchStats = std::array<DispatchStatRow, kDispatchKindCount + 1>;
DispatchStats DispatchStatsOf(const std::array<qint64, kDispatchKindCount> &counts);

}  // namespace drav
