/*
 * Holds the map panel's decisions: which stored points count as places, which script calls show
 * them, what a search offers, and what may be taken back into a record. Coordinates arrive as text
 * and pass through MapDegrees and IsMapPoint before use. A search result goes through MapHitsOf,
 * whose found flag MapApplyOf needs to tell a real place from the default position. The remaining
 * rules choose the scope, radius, order and colours for nearby drivers.
 */
#include "orderpanels/logic/map_panel_rules.h"

#include <algorithm>
#include <cmath>

namespace drav {

namespace {

double rawDegrees(Currency c) { return double(c.raw()) / Currency::Scale; }

// Rounded and not cut off, since a double may lie just below the decimal value it stands for.
Currency currencyDegrees(double d) { return Currency::fromRaw(std::llround(d * Currency::Scale)); }

}  // namespace

// Unreadable, infinite or empty text becomes 0, which then fails the limit of 20 in IsMapPoint.
double MapDegrees(const QString &text) {
  bool ok = false;
  const double d = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(d) ? d : 0;
}

bool IsMapPoint(const QString &lat, const QString &lon) { return MapDegrees(lat) > 20 && MapDegrees(lon) > 20; }

std::optional<std::pair<QString, QString>> MapPlaces::blockPoint() const {
  // The customer register shows its customer in the first place and centres on it.
  const int slot = hostKind == kMapCustomerRegister ? kMapOrderer : hostKind;
  // The range check must come before the slot is used as an array index.
  if (slot < kMapOrderer || slot > kMapArrival) return std::nullopt;
  if (!IsMapPoint(lat[size_t(slot)], lon[size_t(slot)])) return std::nullopt;
  return std::make_pair(lat[size_t(slot)], lon[size_t(slot)]);
}

QString MoveMapScript(double lat, double lon) {
  return MapCall(QStringLiteral("MoveMap"), {JsNumber(lat), JsNumber(lon)});
}

// Old markers are removed first, so showing twice leaves no duplicates. Centring comes last and is
// left out when the panel's own block has no point.
QStringList ShowingScripts(const MapPlaces &p) {
  static const char *const kLabels[3][3] = {
      {"주문지", "flag03.png", "주문"}, {"출발지", "flagS.png", "출발지"}, {"도착지", "flagE.png", "도착지"}};
  QStringList out{MapCall(QStringLiteral("RemovePOIs1"))};
  for (size_t b = 0; b < 3; ++b) {
    if (!IsMapPoint(p.lat[b], p.lon[b])) continue;
    out << MapCall(
        QStringLiteral("addPOI"),
        {JsNumber(MapDegrees(p.lat[b])), JsNumber(MapDegrees(p.lon[b])), JsText(QString::fromUtf8(kLabels[b][0])),
         JsText(QString::fromUtf8(kLabels[b][1])), JsText(QString::fromUtf8(kLabels[b][2])), JsInt(0)});
  }
  if (const auto point = p.blockPoint()) out << MoveMapScript(MapDegrees(point->first), MapDegrees(point->second));
  return out;
}

QString RouteScript(const MapPlaces &p) {
  // An empty string means that there is no route to draw.
  if (!(MapDegrees(p.lat[1]) > 20 && MapDegrees(p.lat[2]) > 20)) return {};
  return MapCall(QStringLiteral("Draw_Line"),
                 {JsNumber(MapDegrees(p.lat[1])), JsNumber(MapDegrees(p.lon[1])), JsNumber(MapDegrees(p.lat[2])),
                  JsNumber(MapDegrees(p.lon[2])), JsInt(3)});
}

QString WithoutCountryName(const QString &address) {
  static const QString country = QStringLiteral("대한민국 ");
  return address.startsWith(country) ? address.mid(country.size()) : address;
}

// Removes the first bracketed part: "Road 5 (2F)" becomes "Road 5". Without a closing bracket
// after the opening one the text is only trimmed.
QString MapSearchAddress(const QString &address) {
  QString a = address.trimmed();
  const int open = a.indexOf(QLatin1Char('('));
  const int close = a.indexOf(QLatin1Char(')'));
  if (open >= 0 && close > open) a.remove(open, close - open + 1);
  return a.trimmed();
}

MapPanelSettings LoadMapPanelSettings(const Settings &settings) {
  MapPanelSettings s;
  // Unlike MapDegrees this keeps the built-in default for an unreadable setting, while a readable
  // 0 is accepted.
  const auto degrees = [&settings](const QString &key, double fallback) {
    bool ok = false;
    const double d = settings.text(key).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : fallback;
  };
  s.defaultLat = degrees(kKeyMapDefaultLat, s.defaultLat);
  s.defaultLon = degrees(kKeyMapDefaultLon, s.defaultLon);
  s.page.source = settings.text(kKeyMapSource).trimmed();
  // A page timeout below one second is raised to 1000 ms.
  s.page.pageTimeoutMs = qMax(1000, settings.number(kKeyMapPageTimeoutMs, s.page.pageTimeoutMs));
  return s;
}

// The list returned is never empty: the geocoder's hits, else the block's stored point, else the
// default position.
MapSearchHits MapHitsOf(const TGeoList &geocoded, const MapPlaces &places, const MapPanelSettings &settings) {
  MapSearchHits out;
  if (!geocoded.isEmpty()) {
    out.hits = geocoded;
    // Renumbered so that Index equals the position in this list, whatever the geocoder had put
    // there.
    for (int i = 0; i < out.hits.size(); ++i) out.hits[i].Index = i;
    out.found = true;
    return out;
  }
  TGeo g;
  if (const auto point = places.blockPoint()) {
    g.Title = places.address;
    g.Lat = currencyDegrees(MapDegrees(point->first));
    g.Lng = currencyDegrees(MapDegrees(point->second));
    out.found = true;
  } else {
    g.Lat = currencyDegrees(settings.defaultLat);
    g.Lng = currencyDegrees(settings.defaultLon);
  }
  out.hits = {g};
  return out;
}

QString MapDegreeText(Currency degrees) { return QString::asprintf("%.6f", rawDegrees(degrees)); }

std::optional<MapApply> MapApplyOf(const TGeo &hit, bool found, bool withAddress, const QString &addressText) {
  // The map's fixed point stands in for a place nobody found: it is no place of the record.
  if (!found) return std::nullopt;
  const QString lat = MapDegreeText(hit.Lat), lon = MapDegreeText(hit.Lng);
  // Tested on the six-decimal texts, the very values that are handed over.
  if (!IsMapPoint(lat, lon)) return std::nullopt;
  MapApply a;
  a.lat = lat;
  a.lon = lon;
  a.withAddress = withAddress;
  if (withAddress) a.address = addressText.trimmed();
  return a;
}

// Scope 0 fills only the company keys and 1 only the group; for another index neither is filled
// here.
NearbyDriverScope NearbyScopeOf(int scopeIndex, int ownGroupNo, const QStringList &allComKeys) {
  NearbyDriverScope s;
  if (scopeIndex == 0) {
    QStringList quoted;
    for (const QString &k : allComKeys) quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
    s.keys = quoted.join(QLatin1Char(','));
  } else if (scopeIndex == 1) {
    s.group = QString::number(ownGroupNo);
  }
  return s;
}

// Indexes 0 to 4 give 1, 2, 3, 5 and 10 km; one outside, such as -1, gives 3. The bound 5 must
// follow the table's length.
double NearbyRadiusKm(int radiusIndex) {
  static const double kRadii[] = {1, 2, 3, 5, 10};
  return radiusIndex >= 0 && radiusIndex < 5 ? kRadii[radiusIndex] : 3;
}

// Column 3 is compared as a number, so "10.2" comes after "9.8". A row without a readable distance
// counts as 0 and moves to the front; equal distances keep their order.
void SortByDistance(QList<QStringList> &rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const QStringList &a, const QStringList &b) {
    return a.value(3).toDouble() < b.value(3).toDouble();
  });
}

// The steps are none, 1 to 2, 3 to 4, and 5 or more.
QColor NearbyCountBackground(int count) {
  if (count <= 0) return Qt::white;
  if (count <= 2) return QColor(0xBB, 0xFF, 0xBB);
  if (count <= 4) return QColor(0xFF, 0xFF, 0xA6);
  return QColor(0xFF, 0xC8, 0xB0);
}

QColor NearbyCountText(int count) { return count > 0 ? Qt::red : Qt::blue; }

QColor NearbyVehicleBackground(const QString &carCode) {
  return carCode.trimmed() == QLatin1String("02") ? QColor(0xEF, 0xEF, 0xE0) : QColor(Qt::white);
}

}  // namespace drav
