#pragma once
// The map panel's rules without widgets: which places it marks, centres and joins on the map page
// (as page calls), what its address search yields, what an apply button writes into the record it
// was opened for, and the nearby drivers' request and order.
//
// Points travel as latitude and longitude texts in decimal degrees. The panel counts a block's
// point only when both values are above 20 (a value of 20 or less, or no number, is no point).
#include "core/settings.h"
#include "core/types/records.h"
#include "platform/map_page.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace drav {

// Host kinds: the record a showing of the panel is for.
enum MapHostKind {
  kMapOrderer = 0,
  kMapStart = 1,
  kMapArrival = 2,
  kMapCustomerCard = 3,  // the customer card of the order window's customer panel
  kMapContactBook = 4,   // the contact book of the order window
  kMapCustomerRegister = 5,
};

// Degrees of a text; 0 when it is no number.
double MapDegrees(const QString &text);
// Both values above 20.
bool IsMapPoint(const QString &lat, const QString &lon);

// What a showing knows: the host kind, the address to search, and the three places of the order
// (orderer, start, arrival; "0" for a missing point).
struct MapPlaces {
  int hostKind = kMapOrderer;
  QString address;
  std::array<QString, 3> lat{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  std::array<QString, 3> lon{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  // The point of the order block the showing is for (host kinds 0-2), or the customer's (kind 5, held
  // in the first place), when it has one.
  std::optional<std::pair<QString, QString>> blockPoint() const;
};

// "MoveMap(lat,lon);"
QString MoveMapScript(double lat, double lon);
// The markers of a showing: "RemovePOIs1();", then an "addPOI(...)" for each of orderer, start and
// arrival that has a point (label, icon, title: "주문지" flag03.png "주문", "출발지" flagS.png
// "출발지", "도착지" flagE.png "도착지"), then the block's point centred (host kinds 0-2).
QStringList ShowingScripts(const MapPlaces &places);
// The start-to-arrival line, "Draw_Line(sLat,sLon,eLat,eLon,3);", when both latitudes are above
// 20; empty otherwise.
QString RouteScript(const MapPlaces &places);

// An address without a leading "대한민국 ".
QString WithoutCountryName(const QString &address);
// The address as the search sends it: trimmed, the first parenthesised part left out.
QString MapSearchAddress(const QString &address);

// The map's fixed point (a place in Seoul) for an empty search and a search that finds nothing:
// [Map] DefaultLat, DefaultLon (default the city hall). It is shown, never written into a record.
struct MapPanelSettings {
  double defaultLat = 37.566535;
  double defaultLon = 126.977969;
  MapPageSettings page;
};
inline const QString kKeyMapDefaultLat = QStringLiteral("Map/DefaultLat");
inline const QString kKeyMapDefaultLon = QStringLiteral("Map/DefaultLon");
MapPanelSettings LoadMapPanelSettings(const Settings &settings);

// The hits of a search. Without a hit: for host kinds 0-2 with a block point, that point under the
// showing's address; else the default point, which `found` marks as no place to apply.
struct MapSearchHits {
  TGeoList hits;
  bool found = false;
};
MapSearchHits MapHitsOf(const TGeoList &geocoded, const MapPlaces &places, const MapPanelSettings &settings);

// A hit's point as texts with six decimals.
QString MapDegreeText(Currency degrees);

// What an apply button writes: the point of the hit the operator picked, and with "주소,좌표적용"
// the found address. Nothing for the default point or a point that is none.
struct MapApply {
  QString lat, lon;
  bool withAddress = false;
  QString address;
};
std::optional<MapApply> MapApplyOf(const TGeo &hit, bool found, bool withAddress, const QString &addressText);

// The nearby drivers' request: company scope by the list's entry (0 "자사": the own company's and its
// members' quoted keys; 1 "그룹": the own work group; 2 "전체": no condition) and radius by the
// radius list's entry (1, 2, 3, 5, 10 km).
struct NearbyDriverScope {
  QString group;
  QString keys;
};
NearbyDriverScope NearbyScopeOf(int scopeIndex, int ownGroupNo, const QStringList &allComKeys);
double NearbyRadiusKm(int radiusIndex);
// Rows sorted by their distance (column 3) ascending; equal distances keep their order.
void SortByDistance(QList<QStringList> &rows);

// Colours of the driver grid: the order count's cell (column 5) by the count, and its text (red for
// orders, blue for none); the vehicle cell (column 2) of a car ("02").
QColor NearbyCountBackground(int count);
QColor NearbyCountText(int count);
QColor NearbyVehicleBackground(const QString &carCode);
inline const QColor kNearbyFocusBackground(0xB6, 0xCA, 0xEA);

}  // namespace drav
