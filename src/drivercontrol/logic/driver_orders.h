#pragma once
// One driver's orders as the driver-orders frame lists them: the grid's 23 columns, the short read
// of the current orders (all of the driver's, or one order), the dispatch server's header as the
// main window's totals, which items the frame's menu offers for a row, and the state change each
// item asks for. Plain values, no widgets.
#include "core/codes/code_tables.h"
#include "core/orders/order_state.h"
#include "core/session/company_scope.h"
#include "shell/logic/dispatch/driver_requests.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace drav {

class DbConnection;
class Dialect;
struct BoundSql;

// The grid's columns by position.
enum DriverOrderColumn {
  kDoNo = 0,         // "f_no" (hidden)
  kDoState = 1,      // "상태"
  kDoWay = 2,        // "오더방법"
  kDoInTime = 3,     // "접수시간"
  kDoSTime = 4,      // "배차시간"
  kDoPTime = 5,      // "픽업시간"
  kDoETime = 6,      // "완료시간"
  kDoElapsed = 7,    // "경과시간"
  kDoStart = 8,      // "출발지"
  kDoEnd = 9,        // "도착지"
  kDoAmount = 10,    // "요금"
  kDoComName = 11,   // "접수점"
  kDoComKey = 12,    // receiving company key (hidden)
  kDoStatus = 13,    // f_status (hidden)
  kDoKCd = 14,       // f_k_cd (hidden)
  kDoKComKey = 15,   // hand-over company key (hidden)
  kDoLastTime = 16,  // f_last_time (hidden)
  kDoSLon = 17,
  kDoSLat = 18,
  kDoELon = 19,
  kDoELat = 20,
  kDoExtra1 = 21,  // the server's fields 20 and 21 (hidden)
  kDoExtra2 = 22,
};
inline constexpr int kDriverOrderColumns = 23;
// The captions of the columns; hidden ones keep the names the grid had.
QStringList DriverOrderCaptions();
bool DriverOrderColumnHidden(int column);

// The read of the current orders: orderNo < 1 all of the driver's (dispatched, picked up, completed,
// cancelled, and those waiting directly for him), newest change first; otherwise that one order.
// Read without locks.
BoundSql DriverOrderListStatement(int drvNo, int orderNo, const Dialect &dialect);
struct DriverOrderRows {
  bool ok = false;  // false: the read failed
  QList<QStringList> rows;
};
DriverOrderRows ReadDriverOrders(DbConnection &db, int drvNo, int orderNo, const CodeTable &codes);

// The main window's totals from the server's eight header values: counts as "n 건", amounts with
// thousands separators (not a number: 0), and "총" the sum of the third and fourth pairs.
struct DriverOrderTotals {
  std::array<QString, 4> counts;
  std::array<QString, 4> amounts;
  QString countTotal;
  QString amountTotal;
};
DriverOrderTotals DriverOrderTotalsOf(const DriverOrderCounts &header);

// The frame's menu items.
enum class DriverOrderItem {
  NotDispatched,   // "미배차"
  GroupWait,       // "그룹대기"
  OwnWait,         // "자사대기"
  SmallGroupWait,  // "소그룹대기"
  ShareWait,       // "공유대기"
  Cancel,          // "오더취소"
  Dispatched,      // "배차완료"
  PickedUp,        // "픽업완료"
  Completed,       // "오더완료"
  History,         // "오더이력보기"
  Signatures,      // "싸인(Sign)보기"
};
inline constexpr int kDriverOrderItems = 11;

// What the menu rule looks at of a row and the companies.
struct DriverOrderMenuInput {
  bool receivedByOurs = false;  // the receiving company is in the user's company list
  bool passed = false;          // handed over (f_k_cd not "00")
  bool handedToOurs = false;    // handed over to a company of the list
  QString status;               // f_status
  QString stateText;            // the "상태" text
  bool smallGroup = false;      // the order's company belongs to a small group
  bool sharePermit = false;     // the order's company may share orders
};
// Which items are enabled, by DriverOrderItem.
using DriverOrderMenuStates = std::array<bool, kDriverOrderItems>;
DriverOrderMenuStates DriverOrderMenuStatesOf(const DriverOrderMenuInput &in);
// The input of a grid row, the order's company looked up in `companies`.
DriverOrderMenuInput DriverOrderMenuInputOf(const QStringList &row, const CompanyScope &companies,
                                            const QVector<TCom_Init_Val> &settings);

// A direct wait, as the menu recognises it: status "00" and a state text beginning "직권".
bool IsDirectWaitRow(const QStringList &row);

// The state change an item asks for on a row of driver `shownDriverNo` (the session's parts, the
// user, the own company and the escalation minutes, are the caller's).
OrderStateChange DriverOrderStateChange(DriverOrderItem item, const QStringList &row, int shownDriverNo);

}  // namespace drav
