#pragma once
// The driver control board's map page: the calls the board makes into it, one function each, and
// what the board reads back from the page's inputs. Texts go into a call as JavaScript string
// literals; numbers the server or the database sent as text go in only when they are plain decimal
// numbers (anything else becomes 0), so no text read or typed can change what a call does.
#include "core/types/records.h"
#include "drivercontrol/logic/control_board.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <optional>

namespace drav {

class DbConnection;

// A call of the page's function `name` with arguments already made literals (JsInt, JsText, ...).
QString PageCall(const char *name, const QStringList &args = {});

// A number sent as text, as it stands when it is a plain decimal number ("-12.5"), else "0".
QString JsDecimalText(const QString &text);

// ---- calls -------------------------------------------------------------------------------------

QString RemoveDriverMarkersCall();                    // RemovePOIs1()
QString AddDriverMarkerCall(const TCarInfo &car);     // addPOI(lat,lon,"title","icon","id name",drvNo,1)
QString FollowDriverCall(const TCarInfo &car);        // MoveMap2(lat,lon)
QString FocusDriverDegreesCall(const TCarInfo &car);  // DrvFocus(drvNo,lat,lon), degrees
QString FocusDriverUnitsCall(const TCarInfo &car);    // DrvFocus(drvNo,lonUnits,latUnits)
QString SetDriverNumberCall(const QString &drvNo);    // DrvNumberSet(drvNo)
QString RemoveSearchMarkerCall();                     // RemovePOIs2(9)
QString MoveMapCall(double lat, double lon);          // MoveMap(lat,lon), six decimals
QString MoveMapTextCall(const QString &lat, const QString &lon);
QString AddSearchMarkerCall(double lat, double lon, const QString &title);  // addPOI4(...)
QString AddSearchMarkerTextCall(const QString &lat, const QString &lon, const QString &title);
QString IndexMapCall(bool show);       // ShowIndexMap(5,5) / HideIndexMap()
QString BirdViewCall();                // Map_BirdView()
QString RotateCall();                  // Map_Rotate()
QString ZoomCall(bool in);             // Map_ZoomIn() / Map_ZoomOut()
QString MapLevelCall(int level);       // Map_SetLevel(level), 0 to 9
QString BuildingStateCall(int state);  // SetBuildingState(state)
// "건물입체" counts 2, 3, then 1 again.
int NextBuildingState(int state);

// The title of a driver's marker: ID, a blank, the name, "[", the RUN count, "건]".
QString DriverMarkerTitle(const TCarInfo &car);

// ---- user points -------------------------------------------------------------------------------

// A point an operator registered on the map (q_map_point, kind "02").
struct MapUserPoint {
  QString no;  // f_no
  QString title;
  QString description;
  QString url;
  double lat = 0;
  double lon = 0;
};
struct MapUserPoints {
  bool ok = false;
  QVector<MapUserPoint> points;
};
MapUserPoints ReadMapUserPoints(DbConnection &db);
QString AddUserPointCall(const MapUserPoint &point);  // addPOI6(lat,lon,no,"01","title","description")

// An address the shell may open: an absolute http or https URL with a host. Nothing else is opened.
std::optional<QUrl> WebAddress(const QString &text);
// The address of the user point clicked on the map: the first point whose number begins with the
// clicked number, and only when it equals it exactly and its address is a web address.
std::optional<QUrl> UserPointAddress(const QVector<MapUserPoint> &points, const QString &poiId);

// ---- the page's inputs -------------------------------------------------------------------------

// The inputs the board reads, and those it empties as it reads them.
extern const QStringList kMapInputNames;
extern const QStringList kMapInputsCleared;

struct MapClick {
  std::optional<qint64> drvNo;  // a driver marker was clicked
  std::optional<qint64> ordNo;  // an order marker was clicked
  QString localName;            // the clicked place
  QString carLocalName;         // the location reported with a clicked driver
  QString cLon, cLat, tLon, tLat;
  bool userPoint = false;  // "Data" was "9"
  QString poiId;           // the clicked user point's number (a whole number), else empty
};
// What the inputs say. "DrvNo", "OrdNo" and "POIID" count only as whole numbers.
MapClick MapClickOf(const QMap<QString, QString> &inputs);
// A whole number as the page wrote it: digits only (at most 18); nothing otherwise.
std::optional<qint64> PageWholeNumber(const QString &text);

// The address-search hits as the result list shows them, and the calls that show one on the map.
QStringList SearchHitTitles(const TGeoList &hits);
QStringList ShowSearchHitCalls(const TGeo &hit);

}  // namespace drav
