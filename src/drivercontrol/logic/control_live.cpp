/*
 * Builds the script calls, the page HTML and the request URLs for following vehicles, weather and
 * route distance, and parses the replies into plain structs. It sends no request and runs no
 * script itself; the caller does both with the values returned. A position line goes through
 * PositionReplyOf and then into DriverMoveCall or MoveMarkerCall. Weather runs from
 * WeatherSettingsFrom through WeatherForecastUrl to WeatherTextsOf and WeatherIconUrl. Coordinates
 * stay text all the way, so their digits are never reformatted, and pass a plain decimal check
 * before they enter a URL or a call.
 */
#include "drivercontrol/logic/control_live.h"

#include "core/settings.h"
#include "core/text/web_address.h"
#include "drivercontrol/logic/control_map.h"
#include "platform/map_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace drav {

namespace {

// The same pattern as in JsDecimalText: a text accepted here enters a call unchanged instead of as
// 0, so the two patterns must stay alike. "-12.5" passes; "12.", ".5", "+3", "1e5" and an empty
// text do not.
bool plainDecimal(const QString &text) {
  static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,12}(\\.[0-9]{1,12})?$"));
  return plain.match(text.trimmed()).hasMatch();
}

// A web address as the page may name it: the URL as text with what would end an attribute escaped.
QString pageAddress(const QString &setting) {
  // The result goes into a quoted src attribute, so "&" between query parameters becomes "&amp;",
  // which the browser turns back when it reads the attribute.
  const auto url = WebAddress(setting.trimmed());
  return url ? url->toString(QUrl::FullyEncoded).toHtmlEscaped() : QString();
}

}  // namespace

// ---- real-time movement --------------------------------------------------------------------------

int MovementIntervalMs(int rows) {
  // The tests run from the largest count down and the first match wins, so their order matters. At
  // 51 rows one request every 200 ms makes five a second, and a full round takes 51 x 200 ms,
  // about 10 seconds; at 31 rows it is 31 x 400 ms, about 12 seconds.
  if (rows > 50) return 200;
  if (rows >= 31) return 400;
  if (rows >= 11) return 800;
  if (rows >= 6) return 2000;
  if (rows >= 4) return 50000;
  return 90000;
}

// Also false after "@NODATA" or a short line, since both leave a coordinate empty. Ask this before
// building a move call: the calls replace an unreadable coordinate with 0 and would send the
// marker there.
bool PositionReply::movable() const { return plainDecimal(lat) && plainDecimal(lon); }

PositionReply PositionReplyOf(const QString &line) {
  PositionReply r;
  const QString t = line.trimmed();
  // Only the start of the line counts, so text after the marker is ignored. Returning here keeps
  // the coordinates and the place empty.
  if (t.startsWith(QLatin1String("@NODATA"))) {
    r.noData = true;
    return r;
  }
  // The separator is the two characters ";t". "A;t126.9;t37.5;tB" gives "A", which is not used,
  // then longitude 126.9, latitude 37.5 and place "B". Longitude comes first here, while the move
  // calls take latitude first.
  const QStringList fields = t.split(QStringLiteral(";t"));
  // Six fields are taken apart; a field the line lacks stays empty.
  if (fields.size() > 1) r.lon = fields[1].trimmed();
  if (fields.size() > 2) r.lat = fields[2].trimmed();
  if (fields.size() > 3) r.place = fields[3].trimmed();
  return r;
}

QString DriverMoveCall(const QString &drvNo, const PositionReply &reply) {
  bool ok = false;
  const qint64 n = drvNo.trimmed().toLongLong(&ok);
  return MapCall(QStringLiteral("DrvMove"), {JsInt(ok ? n : 0), JsDecimalText(reply.lat), JsDecimalText(reply.lon)});
}

// ---- the tracking panel's page -------------------------------------------------------------------

TrackingPageSettings TrackingPageSettingsFrom(const Settings &settings) {
  // Filled by position, so the order must follow the fields of TrackingPageSettings. Whether the
  // texts are web addresses is decided later, in TrackingPageHtml.
  return {settings.text(kKeyTrackingMapScript).trimmed(), settings.text(kKeyImageServer).trimmed()};
}

QString TrackingPageHtml(const TrackingPageSettings &settings) {
  // Empty when the setting is no web address. The script element is then left out, and the page's
  // own test for window.google keeps initialize from being registered.
  const QString script = pageAddress(settings.mapScript);
  QString images = pageAddress(settings.imageServer);
  while (images.endsWith(QLatin1Char('/'))) images.chop(1);
  // JsText supplies the quotes of the literal, so the line that assigns IMG must not add its own.
  const QString icon = JsText(images + QStringLiteral("/Image/"));
  // The order of the lines matters. The map script's element precedes the inline script, whose
  // last statement tests for google.maps while the page is still being parsed. The inline script
  // runs before the body exists, so initialize waits for the window's load event to find
  // "map-canvas".
  const QStringList lines = {
      QStringLiteral("<!DOCTYPE html>"),
      QStringLiteral("<html>"),
      QStringLiteral("<head>"),
      QStringLiteral("<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=no\">"),
      QStringLiteral("<meta charset=\"utf-8\">"),
      QStringLiteral("<title>Simple markers</title>"),
      QStringLiteral("<style>html, body, #map-canvas { height: 100%; margin: 0px; padding: 0px }</style>"),
      script.isEmpty() ? QString() : QStringLiteral("<script src=\"%1\"></script>").arg(script),
      QStringLiteral("<script>"),
      QStringLiteral("var IMG = %1;").arg(icon),
      QStringLiteral("var Icon0 = IMG + \"moto.png\", Icon11 = IMG + \"damas.png\", Icon12 = IMG + \"van.png\";"),
      QStringLiteral(
          "var Icon13 = IMG + \"truck_labo.png\", Icon14 = IMG + \"truck1ton.png\", Icon15 = IMG + \"truckbig.png\";"),
      QStringLiteral("var Icon2 = IMG + \"train.png\", Icon3 = IMG + \"bike.png\", carIcon = IMG + \"truck.png\";"),
      QStringLiteral(
          "var ICONS = { 0: Icon0, 11: Icon11, 12: Icon12, 13: Icon13, 14: Icon14, 15: Icon15, 2: Icon2, 3: Icon3 };"),
      QStringLiteral("var map, marker, transitLayer;"),
      QStringLiteral("function initialize() {"),
      QStringLiteral("  var centre = new google.maps.LatLng(37.5175402, 126.9345308);"),
      QStringLiteral(
          "  map = new google.maps.Map(document.getElementById(\"map-canvas\"), { zoom: 15, center: centre });"),
      QStringLiteral("  transitLayer = new google.maps.TransitLayer();"),
      QStringLiteral(
          "  marker = new google.maps.Marker({ position: centre, map: map, title: \"Test\", icon: Icon0 });"),
      QStringLiteral("}"),
      QStringLiteral("// The vehicle's icon by its code (codes without an icon of their own: the generic truck)."),
      QStringLiteral("function MoveMarker(Lat, Lon, cIcon) {"),
      QStringLiteral("  var at = new google.maps.LatLng(Lat, Lon);"),
      QStringLiteral("  marker.setIcon(ICONS.hasOwnProperty(cIcon) ? ICONS[cIcon] : carIcon);"),
      QStringLiteral("  marker.setPosition(at);"),
      QStringLiteral("  map.panTo(at);"),
      QStringLiteral("}"),
      QStringLiteral("// 0 the map, 1 the map with the transit overlay, 2 the satellite view."),
      QStringLiteral("function SetMapTypeSelect(type) {"),
      QStringLiteral("  if (type === 2) map.setMapTypeId(google.maps.MapTypeId.SATELLITE);"),
      QStringLiteral("  else map.setMapTypeId(google.maps.MapTypeId.ROADMAP);"),
      QStringLiteral("  transitLayer.setMap(type === 1 ? map : null);"),
      QStringLiteral("}"),
      QStringLiteral(
          "if (window.google && google.maps) google.maps.event.addDomListener(window, \"load\", initialize);"),
      QStringLiteral("</script>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
      QStringLiteral("<div id=\"map-canvas\"></div>"),
      QStringLiteral("</body>"),
      QStringLiteral("</html>"),
  };
  return lines.join(QStringLiteral("\r\n"));
}

// The icon code is looked up in the page's ICONS table: 12 shows van.png, while a code missing
// from the table, such as 7, shows truck.png.
QString MoveMarkerCall(const PositionReply &reply, int iconCode) {
  return MapCall(QStringLiteral("MoveMarker"), {JsDecimalText(reply.lat), JsDecimalText(reply.lon), JsInt(iconCode)});
}

// The tag must arrive as a number, because the page compares it with ===; a quoted "2" would
// select the plain map instead of the satellite view.
QString MapTypeCall(int tag) { return MapCall(QStringLiteral("SetMapTypeSelect"), {JsInt(tag)}); }

// ---- weather -------------------------------------------------------------------------------------

WeatherSettings WeatherSettingsFrom(const Settings &settings) {
  WeatherSettings s;
  s.host = settings.text(kKeyWeatherHost).trimmed();
  s.accessKey = settings.text(kKeyWeatherAccessKey).trimmed();
  // The struct's own default is handed over as the fallback, and the floor applies afterwards: a
  // configured 20 becomes 100.
  s.timeoutMs = qMax(100, settings.number(kKeyWeatherTimeoutMs, s.timeoutMs));
  s.maxBytes = qMax(1024, settings.number(kKeyWeatherMaxBytes, int(s.maxBytes)));
  return s;
}

std::optional<QUrl> WeatherForecastUrl(const WeatherSettings &settings, const QString &lat, const QString &lon) {
  const auto base = WebAddress(settings.host);
  // Everything is checked before any text is joined. A coordinate that passes holds only digits, a
  // point and a minus sign, which is why it can go into the path below without encoding.
  if (!base || settings.accessKey.isEmpty() || !plainDecimal(lat) || !plainDecimal(lon)) return std::nullopt;
  QString root = base->toString(QUrl::FullyEncoded);
  while (root.endsWith(QLatin1Char('/'))) root.chop(1);
  // The key is percent-encoded so that it stays one path segment: "a/b" becomes "a%2Fb".
  const QByteArray path = "/api/" + QUrl::toPercentEncoding(settings.accessKey) + "/forecast10day/lang:KR/q/" +
                          lat.trimmed().toLatin1() + ',' + lon.trimmed().toLatin1() + ".json";
  // The parts are encoded already. Strict mode makes a malformed result invalid instead of having
  // Qt repair it into some other address.
  const QUrl url = QUrl::fromEncoded(root.toUtf8() + path, QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  return url;
}

WeatherTexts WeatherTextsOf(const QByteArray &json) {
  WeatherTexts t;
  // Qt returns an empty object or array for a missing or wrongly typed step, so broken JSON needs
  // no test of its own: it ends as an empty list of days and empty texts.
  const QJsonArray days = QJsonDocument::fromJson(json)
                              .object()
                              .value(QStringLiteral("forecast"))
                              .toObject()
                              .value(QStringLiteral("simpleforecast"))
                              .toObject()
                              .value(QStringLiteral("forecastday"))
                              .toArray();
  // A value of the answer as text, or nothing when it is missing or not a plain value.
  const auto value = [](const QJsonObject &o, const QString &group, const QString &key) -> std::optional<QString> {
    // An empty group means that the key sits directly on the day, as "conditions" does; otherwise
    // it is read one level down, as in low.celsius.
    const QJsonValue v = group.isEmpty() ? o.value(key) : o.value(group).toObject().value(key);
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble());
    return std::nullopt;
  };
  const auto range = [&value](const QJsonObject &day) -> std::optional<QString> {
    const auto low = value(day, QStringLiteral("low"), QStringLiteral("celsius"));
    const auto high = value(day, QStringLiteral("high"), QStringLiteral("celsius"));
    // Half a range is no range: with only a low or only a high, the day counts as unreadable.
    if (!low || !high) return std::nullopt;
    return *low + QStringLiteral("℃/") + *high + QStringLiteral("℃");
  };
  if (days.isEmpty()) return t;
  const QJsonObject day0 = days.at(0).toObject();
  const auto today = range(day0);
  if (!today) return t;
  t.today = *today;
  const auto now = value(day0, {}, QStringLiteral("conditions"));
  if (!now) return t;
  t.now = *now;
  if (days.size() < 2) return t;
  const QJsonObject day1 = days.at(1).toObject();
  const auto tomorrow = value(day1, {}, QStringLiteral("conditions"));
  const auto tomorrowRange = range(day1);
  // Conditions and range are shown together or not at all.
  if (!tomorrow || !tomorrowRange) return t;
  t.tomorrow = *tomorrow + QLatin1Char(' ') + *tomorrowRange;
  // Read last, so an answer with a single day, or with an unreadable second day, leaves the icon
  // address empty even though day 0 carries one.
  if (const auto icon = value(day0, {}, QStringLiteral("icon_url"))) t.iconUrl = icon->trimmed();
  return t;
}

std::optional<QUrl> WeatherIconUrl(const QString &iconUrl) {
  const QString t = iconUrl.trimmed();
  if (t.size() <= 5) return std::nullopt;
  return WebAddress(t);
}

// ---- route distance ------------------------------------------------------------------------------

QString RouteInputsCall(const RoutePoint &origin, const RoutePoint &destination) {
  return MapCall(QStringLiteral("SetRouteInputs"), {JsDecimalText(origin.tLon), JsDecimalText(origin.tLat),
                                                    JsDecimalText(destination.tLat), JsDecimalText(destination.tLon)});
}

std::optional<RouteResult> RouteResultOf(const QString &kmh, const QString &minute) {
  bool okDistance = false, okTime = false;
  const double metres = kmh.trimmed().toDouble(&okDistance);
  const double seconds = minute.trimmed().toDouble(&okTime);
  if (!okDistance || !okTime || !std::isfinite(metres) || !std::isfinite(seconds)) return std::nullopt;
  // Metres to kilometres without idle zeros: 12345 gives "12.3450" and then "12.345"; 10000 gives
  // "10.0000", then "10." and "10". The point stops the loop, so zeros of the whole part survive,
  // and it must be removed after the zeros.
  QString km = QString::number(metres / 1000.0, 'f', 4);
  while (km.endsWith(QLatin1Char('0'))) km.chop(1);
  if (km.endsWith(QLatin1Char('.'))) km.chop(1);
  // A tiny negative distance such as -0.01 metres prints as "-0.0000" and would end up as "-0".
  if (km == QLatin1String("-0")) km = QStringLiteral("0");
  // Minutes are cut, not rounded: 1859 seconds are 30.98 minutes and show as 30.
  return RouteResult{km + QStringLiteral(" Km"),
                     QString::number(qint64(std::trunc(seconds / 60.0))) + QStringLiteral(" 분")};
}

}  // namespace drav
