#pragma once
// The control board's live aids without widgets: the pace of the real-time movement of the driver
// markers and the position replies it applies, the tracking panel's own page and its calls, the
// weather of the clicked point and the route distance between two clicked points.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace drav {

class Settings;

// ---- real-time movement ("실시간이동") ----------------------------------------------------------

// How long the cycle waits before it asks for the next driver, by the number of listed drivers:
// the server sees at most about five position requests a second from one board.
int MovementIntervalMs(int rows);

inline constexpr int kMovementConnectMs = 500;
inline constexpr int kMovementReadMs = 500;
inline constexpr int kTrackingConnectMs = 2000;
inline constexpr int kTrackingReadMs = 2000;
inline constexpr int kTrackingEveryMs = 5000;
inline constexpr int kTrackingFirstMs = 1000;  // the panel opened
inline constexpr int kTrackingSelectMs = 100;  // a driver selected while it is shown

// A reply to "@1;" + position key + ";": "@NODATA", or fields ended by ";t" with the longitude,
// the latitude and the location in fields 1 to 3.
struct PositionReply {
  bool noData = false;
  QString lon, lat, place;
  // Both coordinates are plain decimal numbers: the marker can move.
  bool movable() const;
};
PositionReply PositionReplyOf(const QString &line);
// "DrvMove(drvNo,lat,lon);".
QString DriverMoveCall(const QString &drvNo, const PositionReply &reply);

// ---- the tracking panel's page -------------------------------------------------------------------

// The map script the tracking page loads and the image server of its vehicle icons
// ([ControlBoard] TrackingMapScript, [ControlBoard] ImageServer); web addresses only.
struct TrackingPageSettings {
  QString mapScript;
  QString imageServer;
};
inline const QString kKeyTrackingMapScript = QStringLiteral("ControlBoard/TrackingMapScript");
inline const QString kKeyImageServer = QStringLiteral("ControlBoard/ImageServer");
TrackingPageSettings TrackingPageSettingsFrom(const Settings &settings);
// The built-in page: one marker on a map, moved by MoveMarker(lat, lon, icon); SetMapTypeSelect(0, 1,
// 2) switches map, overlay and satellite. An address that is no web address is left out.
QString TrackingPageHtml(const TrackingPageSettings &settings);
// "MoveMarker(lat,lon,icon);" and "SetMapTypeSelect(tag);".
QString MoveMarkerCall(const PositionReply &reply, int iconCode);
QString MapTypeCall(int tag);

// ---- weather -------------------------------------------------------------------------------------

// The forecast service: its base address (https where the service offers it), its access key, one
// time-out for the whole request and a cap on the answer's size ([Weather] Host, AccessKey,
// TimeoutMs, MaxBytes).
struct WeatherSettings {
  QString host;
  QString accessKey;
  int timeoutMs = 5000;
  qint64 maxBytes = 256 * 1024;
};
inline const QString kKeyWeatherHost = QStringLiteral("Weather/Host");
inline const QString kKeyWeatherAccessKey = QStringLiteral("Weather/AccessKey");
inline const QString kKeyWeatherTimeoutMs = QStringLiteral("Weather/TimeoutMs");
inline const QString kKeyWeatherMaxBytes = QStringLiteral("Weather/MaxBytes");
WeatherSettings WeatherSettingsFrom(const Settings &settings);
// host + "/api/" + key + "/forecast10day/lang:KR/q/" + lat + "," + lon + ".json"; nothing when the
// host is no web address, the key is missing or a coordinate is no plain decimal number.
std::optional<QUrl> WeatherForecastUrl(const WeatherSettings &settings, const QString &lat, const QString &lon);

struct WeatherTexts {
  QString today;     // day 0's low and high: "-2℃/5℃"
  QString now;       // day 0's conditions
  QString tomorrow;  // day 1's conditions and temperatures: "흐림 3℃/9℃"
  QString iconUrl;   // day 0's icon address, trimmed
};
// The texts of a forecast answer, in that order; what cannot be read ends the reading and keeps
// the texts read before it.
WeatherTexts WeatherTextsOf(const QByteArray &json);
// The icon is fetched only from a web address longer than five characters.
std::optional<QUrl> WeatherIconUrl(const QString &iconUrl);

// ---- route distance ------------------------------------------------------------------------------

// A point the dispatcher set from the last map click ("출발지설정", "목적지설정").
struct RoutePoint {
  QString name, cLat, cLon, tLat, tLon;
  bool complete() const { return !name.isEmpty() && !cLat.isEmpty() && !cLon.isEmpty(); }
};
// The route page's call that writes the four inputs and has the page compute "kmh" and "minute".
QString RouteInputsCall(const RoutePoint &origin, const RoutePoint &destination);
struct RouteResult {
  QString distance;  // "12.345 Km"
  QString time;      // "30 분"
};
// "kmh" (metres) and "minute" (seconds) as the page wrote them; nothing when either is no number.
std::optional<RouteResult> RouteResultOf(const QString &kmh, const QString &minute);

}  // namespace drav
