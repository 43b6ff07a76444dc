#pragma once
// The driver map window's rules without widgets: the list of recently shown drivers, the position
// request to the driver service and its reply, the outside driver of an order handed to the
// partner network or the partner platform, and the page calls that draw the driver and his orders.
// Texts enter a call as JavaScript string literals, coordinates as plain numbers only.
#include "core/types/records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace drav {

class DbConnection;

// ---- recent drivers ------------------------------------------------------------------------------

// The list keeps the drivers last shown, oldest first, at most this many.
inline constexpr int kDriverMapRecentMax = 41;

// Where a driver went in the recent list: the list item to delete first (-1 none) and the entry's
// index (always the last one).
struct RecentPlacement {
  int removedItem = -1;
  int index = -1;
};
// Puts the driver at the end of the list: an entry already there moves to the end; a new one is
// loaded with `load` and appended, the oldest dropped when the list is full.
RecentPlacement PlaceRecentDriver(QVector<TDriver_Info> &list, int drvNo, const std::function<TDriver_Info(int)> &load);
// The list item of an entry: "ID/name".
QString RecentDriverItem(const TDriver_Info &driver);

// ---- own driver's position -----------------------------------------------------------------------

inline constexpr int kPositionConnectMs = 20000;
inline constexpr int kPositionReadMs = 5000;
// Where a driver is drawn when the server gives no usable position.
inline const QString kDefaultLatText = QStringLiteral("37.6587978");
inline const QString kDefaultLonText = QStringLiteral("126.9782936");
inline constexpr double kDefaultLat = 37.6587978;
inline constexpr double kDefaultLon = 126.9782936;

// "@1;" + position key + ";".
QString DriverPositionLine(int posKey);
struct PositionTexts {
  QString lat;
  QString lon;
};
// Field 1 (longitude) and field 2 (latitude) of the reply, each kept when it is a plain decimal
// number of at least 2; otherwise both are the default point.
PositionTexts DriverPositionOf(const QString &reply);

// ---- outside driver ------------------------------------------------------------------------------

struct PartnerDriver {
  bool shown = false;       // the order has an outside driver
  QString platformOrderId;  // q_kmc_order.f_kmc_no; empty for the partner network
  QString id;
  QString name;
  QString tel;
  double lat = 0;
  double lon = 0;
};
// The outside driver of an order: the newest partner-network hand-over of an order whose driver
// number is an outside one, replaced by the partner platform's picker when the order has a platform
// record. An order number that is no number counts as 0. Database errors leave what was read.
PartnerDriver ReadPartnerDriver(DbConnection &db, const QString &orderNo);

// ---- page calls ----------------------------------------------------------------------------------

// The own driver's marker: addPOI(lat,lon,"ID name","icon","drvNo ID",drvNo).
QString OwnDriverMarkerCall(const PositionTexts &pos, const TDriver_Info &driver);
QString MoveMapTextsCall(const PositionTexts &pos);
// An outside driver's marker (a latitude or longitude of exactly 0 drawn at the default point) and
// where it was drawn.
struct PartnerMarker {
  QString markerCall;
  QString moveCall;
  PositionTexts pos;
};
PartnerMarker PartnerMarkerCalls(const PartnerDriver &partner, int drvNo, const QString &listUserId);

// The markers and lines of the driver's orders, from the driver orders grid's rows (state in
// column 1, the start point in 17/18, the arrival in 19/20 as longitude/latitude, the labels in
// 21/22 or else 8/9); the lines from the driver start at `pos`.
QStringList DriverOrderCalls(const QList<QStringList> &rows, const PositionTexts &pos);

}  // namespace drav
