#include "core/geo/geo_formulas.h"

#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drav {

namespace {

constexpr double kPi = std::numbers::pi;

double RadiansOfRaw(Currency c) { return double(c.raw()) * kPi / 180.0 / 10000.0; }

}  // namespace

Currency CalcDistanceHaversine(Currency lon1, Currency lat1, Currency lon2, Currency lat2) {
  const double dLat = RadiansOfRaw(lat2) - RadiansOfRaw(lat1);
  const double dLon = RadiansOfRaw(lon2) - RadiansOfRaw(lon1);
  const double a = std::pow(std::sin(dLat / 2), 2) +
                   std::cos(RadiansOfRaw(lat1)) * std::cos(RadiansOfRaw(lat2)) * std::pow(std::sin(dLon / 2), 2);
  // 12756 km: twice the Earth's radius of 6378 km.
  const double km = std::asin(std::sqrt(std::min(1.0, a))) * 12756.0;
  return Currency::fromRaw(std::llround(km * 10000.0));
}

double CalcDistanceKm(double lat1, double lon1, double lat2, double lon2) {
  // Two equal points are 0 apart; in double precision the cosine sum of one point can fall a
  // hair below 1 and give a few centimetres.
  if (lat1 == lat2 && lon1 == lon2) return 0;
  const double r = kPi / 180.0;
  double x =
      std::sin(lat1 * r) * std::sin(lat2 * r) + std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon1 - lon2) * r);
  // Rounding can carry x of two equal points just past 1, where arccos has no value.
  x = std::clamp(x, -1.0, 1.0);
  const double degrees = std::acos(x) / r;
  // Nautical miles a degree, statute miles a nautical mile, km a statute mile.
  return degrees * 60.0 * 1.1515 * 1.609344;
}

std::optional<Currency> DegreesOfText(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return Currency::fromRaw(std::llround(v * 10000.0));
}

bool IsKoreaCoord(Currency lon, Currency lat) {
  return lon.raw() > 1200000 && lon.raw() < 1350000 && lat.raw() > 300000 && lat.raw() < 450000;
}

bool IsKoreaCoordText(const QString &lonText, const QString &latText) {
  return IsKoreaCoord(DegreesOfText(lonText).value_or(Currency()), DegreesOfText(latText).value_or(Currency()));
}

bool GetDongLatLon(DbConnection &db, const QString &dongCode, double &lat, double &lon) {
  lat = 0;
  lon = 0;
  if (dongCode.size() < 8) return false;
  DbQuery q(db, QStringLiteral("GetDongLatLon"));
  if (!q.exec(QStringLiteral("SELECT f_lat, f_lon FROM q_add_code2%1 WHERE f_add_code = ? AND f_add_dong_cd = ?")
                  .arg(q.dialect().noLock()),
              {dongCode.left(5), dongCode.mid(5, 3)}))
    return false;
  if (!q.next()) return false;
  lat = q.toDouble(QAddCode2::f_lat.name);
  lon = q.toDouble(QAddCode2::f_lon.name);
  return true;
}

}  // namespace drav
