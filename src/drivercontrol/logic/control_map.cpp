/*
 * Turns drivers, search hits and registered points into script calls for the map page, and the
 * page's input fields back into a MapClick. The builders only return text, put together by
 * PageCall from arguments that are already literals; running it is up to the caller.
 * ReadMapUserPoints is the one function here that queries the database. Its points are drawn
 * through AddUserPointCall, and when MapClickOf reports a clicked number, UserPointAddress looks
 * it up in the same list.
 */
#include "drivercontrol/logic/control_map.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/text/web_address.h"
#include "platform/map_page.h"

#include <QRegularExpression>

namespace drav {

namespace {

// A driver number as the integer the page takes; 0 when it is none.
QString driverNumber(const QString &drvNo) {
  bool ok = false;
  // The number is parsed and written anew, so leading zeros disappear: "0042" goes into the call
  // as 42.
  const qint64 n = drvNo.trimmed().toLongLong(&ok);
  return JsInt(ok ? n : 0);
}

// The cast comes before the division so that the fraction of a degree is kept.
double degrees(Currency c) { return double(c.raw()) / Currency::Scale; }

}  // namespace

QString PageCall(const char *name, const QStringList &args) { return MapCall(QString::fromLatin1(name), args); }

QString JsDecimalText(const QString &text) {
  static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,12}(\\.[0-9]{1,12})?$"));
  // The trimmed text is returned as it stands, not converted through a double, so " 37.50 " gives
  // 37.50 with its digits untouched.
  const QString t = text.trimmed();
  return plain.match(t).hasMatch() ? t : QStringLiteral("0");
}

QString DriverMarkerTitle(const TCarInfo &car) {
  return car.DrvId + QLatin1Char(' ') + car.DrvName + QLatin1Char('[') + QString::number(car.RunCount) +
         QStringLiteral("건]");
}

QString RemoveDriverMarkersCall() { return PageCall("RemovePOIs1"); }

QString AddDriverMarkerCall(const TCarInfo &car) {
  // ID and name go in twice: inside the title together with the run count, and alone as the fifth
  // argument.
  return PageCall("addPOI",
                  {JsDecimalText(car.Lat), JsDecimalText(car.Lon), JsText(DriverMarkerTitle(car)), JsText(car.IconFile),
                   JsText(car.DrvId + QLatin1Char(' ') + car.DrvName), driverNumber(car.DriverNo), JsInt(1)});
}

QString FollowDriverCall(const TCarInfo &car) {
  return PageCall("MoveMap2", {JsDecimalText(car.Lat), JsDecimalText(car.Lon)});
}

QString FocusDriverDegreesCall(const TCarInfo &car) {
  return PageCall("DrvFocus", {driverNumber(car.DriverNo), JsDecimalText(car.Lat), JsDecimalText(car.Lon)});
}

QString FocusDriverUnitsCall(const TCarInfo &car) {
  return PageCall("DrvFocus", {driverNumber(car.DriverNo), JsInt(car.LonUnits), JsInt(car.LatUnits)});
}

QString SetDriverNumberCall(const QString &drvNo) { return PageCall("DrvNumberSet", {driverNumber(drvNo)}); }

QString RemoveSearchMarkerCall() { return PageCall("RemovePOIs2", {JsInt(9)}); }

QString MoveMapCall(double lat, double lon) { return PageCall("MoveMap", {JsNumber(lat), JsNumber(lon)}); }

QString MoveMapTextCall(const QString &lat, const QString &lon) {
  // For coordinates that are still text: an unreadable one becomes 0, whereas MoveMapCall formats
  // doubles.
  return PageCall("MoveMap", {JsDecimalText(lat), JsDecimalText(lon)});
}

QString AddSearchMarkerCall(double lat, double lon, const QString &title) {
  return PageCall("addPOI4", {JsNumber(lat), JsNumber(lon), JsText(title)});
}

QString AddSearchMarkerTextCall(const QString &lat, const QString &lon, const QString &title) {
  return PageCall("addPOI4", {JsDecimalText(lat), JsDecimalText(lon), JsText(title)});
}

QString IndexMapCall(bool show) {
  return show ? PageCall("ShowIndexMap", {JsInt(5), JsInt(5)}) : PageCall("HideIndexMap");
}
QString BirdViewCall() { return PageCall("Map_BirdView"); }
QString RotateCall() { return PageCall("Map_Rotate"); }
QString ZoomCall(bool in) { return in ? PageCall("Map_ZoomIn") : PageCall("Map_ZoomOut"); }
// A level out of range is pulled to the nearest end: 12 becomes 9 and -1 becomes 0.
QString MapLevelCall(int level) { return PageCall("Map_SetLevel", {JsInt(qBound(0, level, 9))}); }
QString BuildingStateCall(int state) { return PageCall("SetBuildingState", {JsInt(state)}); }

// A state other than 1 or 2 leads to 1, so an unexpected value also finds its way back into the
// cycle.
int NextBuildingState(int state) { return state == 1 ? 2 : state == 2 ? 3 : 1; }

MapUserPoints ReadMapUserPoints(DbConnection &db) {
  MapUserPoints out;
  DbQuery q(db, QStringLiteral("ADOQuery_Point"));
  // When the statement fails, ok stays false, which tells the failure apart from a table without
  // such points. The order by f_no matters to UserPointAddress, which stops at the first number
  // that begins with the clicked one.
  if (!q.exec(QStringLiteral("SELECT f_no, f_point_title, f_point_descript, f_url, f_lat, f_lon FROM q_map_point") +
                  db.dialect().noLock() + QStringLiteral(" WHERE f_point_knd = ? ORDER BY f_no"),
              {QStringLiteral("02")}))
    return out;
  while (q.next()) {
    MapUserPoint p;
    p.no = q.value(0).toString().trimmed();
    p.title = q.value(1).toString().trimmed();
    p.description = q.value(2).toString().trimmed();
    p.url = q.value(3).toString().trimmed();
    p.lat = q.value(4).toDouble();
    p.lon = q.value(5).toDouble();
    out.points << p;
  }
  out.ok = true;
  return out;
}

QString AddUserPointCall(const MapUserPoint &p) {
  return PageCall("addPOI6", {JsNumber(p.lat), JsNumber(p.lon), JsDecimalText(p.no), JsText(QStringLiteral("01")),
                              JsText(p.title), JsText(p.description)});
}

std::optional<QUrl> UserPointAddress(const QVector<MapUserPoint> &points, const QString &poiId) {
  const QString id = poiId.trimmed();
  // An empty text is a prefix of every number and would otherwise match the first point.
  if (id.isEmpty()) return std::nullopt;
  for (const MapUserPoint &p : points) {
    if (!p.no.startsWith(id)) continue;
    // The first prefix match settles the search. With 12 listed before 1, a click on 1 stops at 12
    // and gives nothing, although an exact match follows.
    if (p.no != id) return std::nullopt;
    return WebAddress(p.url);
  }
  return std::nullopt;
}

const QStringList kMapInputNames = {
    QStringLiteral("DrvNo"), QStringLiteral("OrdNo"), QStringLiteral("LocalName"), QStringLiteral("CarLocalName"),
    QStringLiteral("cLon"),  QStringLiteral("cLat"),  QStringLiteral("tLon"),      QStringLiteral("tLat"),
    QStringLiteral("Data"),  QStringLiteral("POIID")};
// The coordinates and CarLocalName are not emptied, so a value found in them is no sign of a new
// click.
const QStringList kMapInputsCleared = {QStringLiteral("DrvNo"), QStringLiteral("OrdNo"), QStringLiteral("LocalName"),
                                       QStringLiteral("Data"), QStringLiteral("POIID")};

std::optional<qint64> PageWholeNumber(const QString &text) {
  // Eighteen digits always fit a qint64, so the conversion below cannot overflow. A sign is
  // refused, and so is an empty text.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
  const QString t = text.trimmed();
  if (!digits.match(t).hasMatch()) return std::nullopt;
  return t.toLongLong();
}

MapClick MapClickOf(const QMap<QString, QString> &inputs) {
  MapClick c;
  // An input missing from the map reads as an empty text and gives no number. "0" does give one,
  // so test for presence, not for a value other than zero.
  c.drvNo = PageWholeNumber(inputs.value(QStringLiteral("DrvNo")));
  c.ordNo = PageWholeNumber(inputs.value(QStringLiteral("OrdNo")));
  c.localName = inputs.value(QStringLiteral("LocalName")).trimmed();
  c.carLocalName = inputs.value(QStringLiteral("CarLocalName")).trimmed();
  c.cLon = inputs.value(QStringLiteral("cLon")).trimmed();
  c.cLat = inputs.value(QStringLiteral("cLat")).trimmed();
  c.tLon = inputs.value(QStringLiteral("tLon")).trimmed();
  c.tLat = inputs.value(QStringLiteral("tLat")).trimmed();
  c.userPoint = inputs.value(QStringLiteral("Data")).trimmed() == QLatin1String("9");
  const QString poiId = inputs.value(QStringLiteral("POIID")).trimmed();
  // Kept as text because UserPointAddress compares it with the point's number character by
  // character; "007" and "7" are different there.
  if (PageWholeNumber(poiId)) c.poiId = poiId;
  return c;
}

QStringList SearchHitTitles(const TGeoList &hits) {
  // One title for each hit, in the same order, so a row of the result list has the index of its
  // hit.
  QStringList out;
  for (const TGeo &g : hits) out << g.Title;
  return out;
}

QStringList ShowSearchHitCalls(const TGeo &hit) {
  // The calls must run in this order: the previous search marker is removed before the new one is
  // added, so the removal cannot reach the new one.
  return {RemoveSearchMarkerCall(), MoveMapCall(degrees(hit.Lat), degrees(hit.Lng)),
          AddSearchMarkerCall(degrees(hit.Lat), degrees(hit.Lng), hit.Title)};
}

}  // namespace drav
