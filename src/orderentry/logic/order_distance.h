#pragma once
// The start and arrival blocks of the open order kept consistent: missing coordinates filled from
// the area codes, the route distance measured into f_distans, the orderer copied into a block,
// the two blocks swapped, and the vehicle-and-trip mark the drivers' handsets show. Plain logic
// over the order record; the frame shows what comes back (button colours, distance texts, which
// customer buttons are enabled) and runs its placeholder refresh after each routine.
#include "core/db/connection.h"
#include "core/settings.h"
#include "orderentry/logic/order_record.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

namespace drav {

// Map-coordinate buttons of the orderer, start and arrival blocks (FlatButton36/40/38).
inline const QColor kMapButtonNoPoint(239, 239, 239);
inline const QColor kMapButtonPoint(255, 255, 164);

// Per-installation rules of the distance: company numbers (4 characters) priced by route
// distance and by the regional formula (the fee calculation reads the same lists), and the raise
// of a route distance in the bands just above 14 km and 19 km.
struct DistanceSettings {
  QStringList DistancePricingCompanies;
  QStringList RegionalPricingCompanies;
  // Added to a route distance d of a distance-pricing company when 14.0 < d <= 14.9 or
  // 19.0 < d <= 19.9 (km). The shipped value is 1; 0 turns the raise off.
  int DistanceBandRaiseKm = 1;
};

// Settings keys: comma-separated company numbers, and the raise in whole km.
inline const QString kKeyDistancePricingCompanies = QStringLiteral("OrderEntry/DistancePricingCompanies");
inline const QString kKeyRegionalPricingCompanies = QStringLiteral("OrderEntry/RegionalPricingCompanies");
inline const QString kKeyDistanceBandRaiseKm = QStringLiteral("OrderEntry/DistanceBandRaiseKm");

// Reads the three settings; a missing key keeps the shipped value (empty lists, raise 1).
DistanceSettings LoadDistanceSettings(const Settings &settings);

// Is the company listed: either the company selected in the main window (its company number) or
// the order's intake company f_icom_no?
bool IsCompanyListed(const QStringList &companies, const QString &selectedComNo, const QString &orderComNo);

// The distance and point services of the address tools, wired at start. An empty one counts as a
// service that finds nothing (0 metres, no point).
struct DistanceServices {
  // Route distance in metres between two addresses, and between two points each written as
  // "longitude,latitude"; mode 5 motorcycle, 3 other vehicles. 0 when there is no route.
  std::function<int(const QString &from, const QString &to, int mode)> routeByAddress;
  std::function<int(const QString &from, const QString &to, int mode)> routeByPoints;
  // The second route service between two addresses (companies without distance pricing).
  std::function<int(const QString &from, const QString &to, int mode)> routeByAddress2;
  // Point of an 8-character area code; lat and lon 0 when the area has none.
  std::function<bool(const QString &areaCode, double &lat, double &lon)> areaPoint;
  // Straight-line distance in km.
  std::function<double(double lat1, double lon1, double lat2, double lon2)> straightKm;
};

// What the distance routines need besides the order.
struct DistanceEnv {
  QString selectedComNo;  // first four characters of the main window's company key
  DistanceSettings settings;
  DistanceServices services;
};

// What the frame shows after UpdateDistance.
struct DistanceDisplay {
  // The block has a usable point: kMapButtonPoint, else kMapButtonNoPoint.
  bool ordererHasPoint = false;
  bool startHasPoint = false;
  bool arrivalHasPoint = false;
  QString distanceText;  // DBText1: f_distans with one decimal, or "-"
  QString straightText;  // lbKm: "#,##0.0", or "-"
  // "주요등록" and "고객저장" of the start block (FlatButton46, FlatButton41) and of the arrival
  // block (FlatButton48, FlatButton39).
  bool startCustomerButtons = true;
  bool arrivalCustomerButtons = true;
};

// Fills missing start and arrival coordinates from the area codes, measures the route distance
// into f_distans while it is 0 (a stored distance is never replaced), and gives the display.
DistanceDisplay UpdateDistance(OrderRecord &order, const DistanceEnv &env);

// Result of CopyOrdererToBlock: the window's arrival-area text (arrival target) or start-area
// text (start target) takes areaText.
struct BlockCopyResult {
  bool arrival = false;
  QString areaText;
  DistanceDisplay distance;
};

// Copies the orderer into the arrival block (block 1) or the start block (any other value); an
// empty target address becomes the province and district of the target's area code (db: the
// function connection). Runs UpdateDistance.
BlockCopyResult CopyOrdererToBlock(DbConnection &db, OrderRecord &order, int block, const DistanceEnv &env);

// Result of SwapBlocks: the window's start-area and arrival-area texts.
struct BlockSwapResult {
  QString startAreaText;
  QString arrivalAreaText;
  DistanceDisplay distance;
};

// Exchanges the sixteen columns of the start and arrival blocks; the start coordinates reach the
// arrival block rounded to four decimals. Runs UpdateDistance.
BlockSwapResult SwapBlocks(OrderRecord &order, const DistanceEnv &env);

// f_ord_PDA := the vehicle-and-trip mark of f_car and f_order_type.
void RefreshOrderMethod(OrderRecord &order);

// A coordinate rounded to four decimals (degrees held as whole numbers of 1/10000).
double RoundCoordinate(double degrees);

}  // namespace drav
