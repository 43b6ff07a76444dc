#pragma once
// The control board's open orders: the order markers it draws on its map page at each list refresh,
// the details of an order whose marker was clicked, and the forced dispatch ("직권대기") of that
// order to the driver focused in the grid.
#include "core/types/records.h"
#include "drivercontrol/logic/control_board.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace drav {

class DbConnection;
class Settings;

// ---- the display settings ("오더표시설정") ---------------------------------------------------------

enum class OrderMarkMode { None, Markers, Lines };  // "표시안함", "오더표시", "출/목적지 라인표시"
enum class OrderMarkSet { WaitingOnly, NotDispatchedToo };  // "대기된 오더만 표시", "미배차/대기오더표시"

struct OrderMarkSettings {
  OrderMarkMode mode = OrderMarkMode::None;
  OrderMarkSet set = OrderMarkSet::WaitingOnly;
};

// Work groups for which the board shows "미배차/대기오더표시" chosen when it opens
// ([ControlBoard] NotDispatchedGroups, work-group numbers separated by commas).
inline const QString kKeyNotDispatchedGroups = QStringLiteral("ControlBoard/NotDispatchedGroups");
QList<int> NotDispatchedGroupsFrom(const Settings &settings);

// ---- markers -----------------------------------------------------------------------------------

struct OrderMarkerRow {
  QString no;
  QString custName;  // f_cust_name
  QString sNm, sCustNm, ePos;
  QString eNm, eCustNm, sPos;
  QString status;
  double sLat = 0, sLon = 0, eLat = 0, eLon = 0;
};

// The orders to mark: waiting ("00"), with "미배차/대기오더표시" not dispatched ("05") too, with a
// start point, not reserved, of the board's company choice (the filter's company fields). A
// database error gives no rows (`ok` false).
QVector<OrderMarkerRow> ReadOrderMarkers(DbConnection &db, const ControlListFilter &filter, OrderMarkSet set,
                                         bool *ok = nullptr);
// The page calls of the markers: per order its start ("addPOI2", kind 0 waiting or 3 not
// dispatched), its arrival when it has one (kind 2 or 4) and, in line mode, the line between them.
QStringList OrderMarkerCalls(const QVector<OrderMarkerRow> &rows, OrderMarkMode mode);

// ---- details -----------------------------------------------------------------------------------

struct OrderDetails {
  bool found = false;
  int no = 0;
  QString custNm;  // f_cust_nm, a blank, f_cust_name, right-trimmed
  QString sPos, ePos;
  QString inTime, ordPda;
  qint64 custTotAmt = 0;
  QString custTel, custPart;
  QString sPosDrv, ePosDrv;
  QString fCustNm, fCustName;
  int drvNo = 0;  // 0: no driver
  QString perNo;
  QString status;
  QString payment;                 // f_25: the payment's name
  QString box;                     // f_04: the package's name
  QString startText, arrivalText;  // s_nm, e_nm
  QString car, orderType;
  QString lastDate, lastTime;  // the row's stamp when it was read
};
OrderDetails ReadOrderDetails(DbConnection &db, int orderNo);
// "Tel./요금": the charge with thousands separators.
QString OrderChargeText(qint64 amount);
// The forced-dispatch button: the user has the forced-dispatch right (f_x5, as for the other forced
// dispatches), there are drivers listed and the order is waiting without a driver.
bool ForcedDispatchAllowed(const OrderDetails &details, int listedDrivers, bool forcedDispatchRight);
// The question asked before a forced dispatch.
QString ForcedDispatchQuestion(const QString &drvNo, const QString &drvName, const OrderDetails &details);

// ---- forced dispatch ---------------------------------------------------------------------------

// f_ord_PDA of a directly dispatched order: a vehicle letter followed by an order-type letter.
QString OrderPdaLetters(const QString &car, const QString &orderType);

struct ForcedDispatchInput {
  int orderNo = 0;
  int drvNo = 0;
  QString drvUserId;  // the driver's user ID (f_per_ID)
  TCom_Info own;      // the own company, for the history row
  TUser_Info user;    // needs the forced-dispatch right (f_x5)
  QDateTime now;      // the stamp of the order and the date and time of its history row
};
enum class ForcedDispatchResult {
  Saved,         // the order waits for the driver: stored now, found stored, or already so before
  Changed,       // dispatched, cancelled or edited since its details were shown: nothing stored
  Failed,        // the database refused, or the driver could not be read or is unknown
  Unreachable,   // the database does not answer: whether it is stored is not known
  NotPermitted,  // the user lacks the forced-dispatch right: nothing done
};
// Puts the order to direct waiting for the driver and appends its history row, as one write action:
// the UPDATE applies only while the order is as the details showed it (waiting, no driver, the same
// stamp). An order that already waits for this driver by a direct wait is left as it is (Saved, no
// second history row). An action whose outcome is unknown is read back by its history row (dated
// in.now), so a lost reply is reported as it is stored, and a retry never stores it twice.
ForcedDispatchResult SaveForcedDispatch(DbConnection &db, const OrderDetails &shown, const ForcedDispatchInput &in);
// The board's forced dispatch: reads the driver in.drvNo (his user ID), then saves as above. A driver
// that cannot be read gives Unreachable when the database does not answer, otherwise Failed.
ForcedDispatchResult ForcedDispatchToDriver(DbConnection &db, const OrderDetails &shown, ForcedDispatchInput in);

}  // namespace drav
