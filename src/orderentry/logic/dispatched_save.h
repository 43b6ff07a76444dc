#pragma once
// The rules of saving an order that already has a driver ("확인" of the dispatched-order bar): the
// total's bounds, what becomes of the driver (the directly assigned one takes over; a removed one
// puts the order back to "미배차", except a completed order), whether the driver must be told of
// the change, and the notice he gets. Plain functions over the order row and the row as opened.
#include "orderentry/logic/order_after_save.h"
#include "orderentry/logic/order_save.h"

#include <QString>

namespace drav {

class DbConnection;
class OrderRecord;
class OrderSession;

// The totals a dispatched order may be saved with, in won.
inline constexpr qint64 kMaxDispatchedTotal = 9990000;
inline const QString kDispatchedTotalText = QStringLiteral("오더 금액을 확인하십시오.");
// True when the total lies within 0 and kMaxDispatchedTotal.
bool DispatchedTotalAllowed(qint64 total);

enum class DispatchedDriver {
  Kept,          // the driver stays
  TookDirect,    // the directly assigned driver became the driver
  Undispatched,  // the driver was removed: the order is back to "05" (message to show)
  Refused,       // a completed order's driver cannot be removed (message to show, no save)
};
struct DispatchedDriverStep {
  DispatchedDriver what = DispatchedDriver::Kept;
  QString message;
};
// Applies the driver rule to the order row.
DispatchedDriverStep ApplyDispatchedDriver(OrderRecord &order);

// Whether a change matters to the driver: driver, total, transfer money, extra pay (also before),
// payment, settlement kind, coupon, vehicle, and on car and freight orders the vehicle sub-code.
bool DriverCaresAboutChange(const OrderRecord &order, const OrderRecord &opened);

// "오더정보변경안내 >> customer:orderer[start<->arrival] 오더의 오더정보가 변경됐습니다. (상황실전화:tel) from
// company": the customer and route as opened, the company's phone and name from the order.
QString DriverChangeNoticeText(const OrderRecord &opened, const OrderRecord &order);

// Told when the order was saved but the notice of the change could not be stored.
inline const QString kChangeNoticeFailedText = QStringLiteral("기사에게 변경 공지를 보내지 못했습니다.");

inline const QString kDispatchedChangedText = QStringLiteral(
    "선택하신 오더의 상태가\r\r다른 사용자(또는 기사)에 의해 이미 변경됐습니다.\r\r오더를 다시 열어 진행하십시오.");

struct DispatchedSaveOutcome {
  bool saved = false;
  // The stop's text, or for a saved order what went wrong after the save (shown by the caller).
  QString message;
  bool lockButtons = false;  // "주문취소" and "확인" stay disabled (changed elsewhere, or every post failed)
  bool focusTotal = false;   // the total was refused
  // The database did not answer (shown as the connection failure, never as a change by someone
  // else): nothing was saved when the stamp could not be read first; after a post, whether the last
  // attempt was stored is unknown.
  bool unreachable = false;
  bool gone = false;  // the window went away while the row was posted: nothing more is done
  DispatchedDriver driver = DispatchedDriver::Kept;
  bool driverNotified = false;
  bool noticeFailed = false;  // saved, but without the driver's notice: no number for it (message says so)
  SavedOrderReport report;
};

// Saves the session's dispatched order: refuses an order changed elsewhere since it was opened and
// a total out of bounds, applies the driver rule (a removed driver's message is shown, the order
// goes back to "미배차"), posts the row at most kDispatchedPostAttempts times while it still
// carries the change stamp it was opened with, finishes the save (lock, virtual account, history,
// board). A change that matters to the driver as opened (100 or more) stores his notice with the
// row, in one transaction, under a number taken before the first post. `in` carries the
// window's company, table kind and numbers; its stamp and attempts are set here. A database that
// does not answer, or fails every post, is reported as unreachable, not as a change elsewhere; a
// notice that got no number is reported with kChangeNoticeFailedText (the order stays saved).
DispatchedSaveOutcome SaveDispatchedOrder(OrderSession &s, PostInput in, const AfterSaveLinks &links,
                                          bool keepCancelText = false);

}  // namespace drav
