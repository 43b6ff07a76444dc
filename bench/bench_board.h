#pragma once
// What the board benchmarks share: the generated day they run on and the board's request for it,
// viewed as a group's own company (1001/100) with the common columns.
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"

#include <QDate>
#include <QString>

namespace drav::bench {

// The day the orders are generated on.
constexpr char kBoardDay[] = "2026-12-01";

// The board's request for the generated day; rowLimit 0 reads every row.
inline BoardRequest BoardDayRequest(int rowLimit) {
  BoardRequest r;
  r.scope.orderFilter = kOrdersAll;
  r.scope.ownRole = 1;
  r.scope.viewRole = 1;
  r.scope.groupNo = 1;
  r.scope.comNo = QStringLiteral("1001");
  r.scope.comsNo = QStringLiteral("100");
  r.scope.shownKeys = r.scope.allComKeys = {QStringLiteral("1001100")};
  r.scope.memberListLoaded = true;
  r.dates = {QString::fromLatin1(kBoardDay), QString::fromLatin1(kBoardDay)};
  r.today = QDate::fromString(QString::fromLatin1(kBoardDay), Qt::ISODate);
  r.archiveMaxDate = QStringLiteral("2016-05-15");
  r.rowLimit = rowLimit;
  return r;
}

}  // namespace drav::bench
