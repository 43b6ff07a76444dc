#pragma once
// Distances between two points and the Korea range test, shared by the order entry, the map and
// the driver boards; and the point of a dong from the address code table.
//
// Coordinates come in three forms, and each routine says which it takes: degrees as a floating
// number, degrees as a Currency (raw value degrees x 10000), and degrees as text.
#include "core/db/connection.h"
#include "core/types/currency.h"

#include <QString>

#include <optional>

namespace drav {

// Great-circle distance in km (haversine over a sphere of 12756 km diameter), to 4 decimals.
// Note the order: longitude before latitude.
Currency CalcDistanceHaversine(Currency lon1, Currency lat1, Currency lon2, Currency lat2);

// Distance in km by the spherical law of cosines (60 nautical miles a degree), unrounded; 0 for
// two equal points. Latitude before longitude.
double CalcDistanceKm(double lat1, double lon1, double lat2, double lon2);

// Degrees as text to a Currency; nothing for a text that is no number.
std::optional<Currency> DegreesOfText(const QString &text);

// True when 120 < lon < 135 and 30 < lat < 45 (strict).
bool IsKoreaCoord(Currency lon, Currency lat);
// The same on texts; a text that is no number counts as 0 (outside the range).
bool IsKoreaCoordText(const QString &lonText, const QString &latText);

// The point (f_lat, f_lon) of the q_add_code2 row of an 8-character area code (5-character area
// code and 3-character dong code) on db (the main connection). False, with both 0, when no row
// matches, the code is too short or the database fails (the connection is then marked closed).
bool GetDongLatLon(DbConnection &db, const QString &dongCode, double &lat, double &lon);

}  // namespace drav
