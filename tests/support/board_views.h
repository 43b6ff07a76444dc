#pragma once
// The call centre's board over the generated orders of a day (support/board_orders.h): the viewer
// of the call centre 1001/100 with its member 3001/100, and the whole day of all its companies.
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"

#include <QDate>
#include <QString>

namespace drav::test {

inline BoardViewer CallCentreViewer() {
  BoardViewer w;
  w.ownRole = 3;
  w.ownComNo = QStringLiteral("1001");
  w.ownComsNo = QStringLiteral("100");
  w.ownGroupNo = 1;
  w.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
  w.gridAmtLimit = 20000;
  return w;
}

// Every order of the day ("yyyy-mm-dd", also today) of the centre's companies, without a limit;
// the status buttons as the board leaves them when none is on.
inline BoardRequest CallCentreDayRequest(const QString &day) {
  BoardRequest r;
  r.scope.orderFilter = kOrdersAll;
  r.scope.allComSelected = true;
  r.scope.ownRole = 3;
  r.scope.groupNo = 1;
  r.scope.memberListLoaded = true;
  r.scope.shownKeys =
      r.scope.allComKeys = {QStringLiteral("1001100"), QStringLiteral("3001100"), QStringLiteral("2001100")};
  r.dates = {day, day};
  r.today = QDate::fromString(day, Qt::ISODate);
  r.archiveMaxDate = QStringLiteral("2026-11-20");
  r.rowLimit = 0;
  return r;
}

}  // namespace drav::test
