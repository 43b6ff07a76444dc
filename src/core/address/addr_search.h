#pragma once
// The address-code searches of the address tools: a neighbourhood (dong) of q_add_code1/2 or a
// building of the road-address register q_AddrCd_NewB, found by the beginning of its name. Plain
// functions over a connection; the popups show what they return. Typed text enters the queries
// only as bound values, and a "begins with" match takes the text literally (its % and _ included).
#include "core/db/connection.h"

#include <QList>
#include <QString>

namespace drav {

// The area code an address entered without a building number carries (orders keep it).
inline const QString kNoBuildingAreaCode = QStringLiteral("02001021");

// One row of a search, with the columns the popup grid carries.
struct AddrRow {
  enum Kind { Dong, Road };
  Kind kind = Dong;
  QString sido;   // province or city
  QString gugun;  // district; a road row adds its town ("f_upmyun") after a blank
  QString name;   // dong name, or road, building number and building name
  QString code;   // the 8-character area code
  double lat = 0;
  double lon = 0;
  QString dongName;  // dong name, or the road row's legal dong (f_add3)
  // Road rows only.
  QString building;  // trimmed f_bldg
  QString roadCode;
  QString bldgMno;
  QString bldgNo;
  QString dong;      // f_dong
  QString addrNo;    // lot number
  QString ri;        // village
  QString roadName;  // trimmed f_road_name
};

// The dong name up to its first "(" (all of it when it has none).
QString CutDongName(const QString &dongName);
// "<province> <district> <cut dong name> " of a dong row.
QString DongAddressText(const AddrRow &r);
// The address text of a road row taken as the single hit of a search:
// "<province> <district> <dong>[ <village>] <lot>(<road> <building no>[ <building name>]) ".
QString RoadHitAddressText(const AddrRow &r);
// The address text of a road row picked in the grid:
// "<province> <district> <lot>(<road> <building no>[ <building name>])".
QString RoadPickAddressText(const AddrRow &r);

// Rows of dongs whose name begins with text: dongs of areas outside the star list first, then in
// the list's order ("09*02*"), shorter names first. ok false on a database error.
QList<AddrRow> FindDongsByName(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok);
// Rows of dongs whose name begins with text within the areas of the star list ("09*02*") only, in
// the list's order, shorter names first (the fee tables' area picker). ok false on a database error.
QList<AddrRow> FindServiceAreaDongs(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok);
// The first 100 road rows whose road name and building number, written together, begin with the
// text without its blanks; when there are none, those whose building name begins with the
// trimmed text. Ordered by the star list as the dongs, then by road name (and building name).
QList<AddrRow> FindRoadRows(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok);
// Dongs of a text of one word (by dong name), or of two: the first word begins the province or the
// district, the rest begins the dong name. Ordered by province, district and dong code.
QList<AddrRow> FindDongsByWords(DbConnection &db, const QString &text, bool &ok);

// What a search ended with.
struct AddrSearchOutcome {
  enum State { Taken, Shown, Nothing };
  State state = Nothing;
  bool failed = false;   // a database error ended it
  bool ranDong = false;  // the dong search ran
  QList<AddrRow> rows;   // the rows to show (Shown), or the one taken
  // Taken: the area code, the place name and the address text.
  QString code, dong, addrText;
  // Taken by a dong search: the parts of the address.
  QString sido, gugun;
};

// The search of an address or area edit: dongs first (unless new-address mode or a text of two
// words), a single dong taken when autoPick; then road names, of which a single row is always
// taken. frameDb holds the dong tables, roadDb the road register.
AddrSearchOutcome SearchAddress(DbConnection &frameDb, DbConnection &roadDb, const QString &text,
                                const QString &areaStarList, bool newAddressMode, bool autoPick);
// Dongs only; a single row is always taken.
AddrSearchOutcome SearchDongOnly(DbConnection &frameDb, const QString &text);

// The database address search (second database): dongs whose name begins with the text; when
// there are none, the first 100 road rows whose legal dong, road name with building number, or
// building name begins with it.
struct JusoRow {
  QString sido, gugun, dong, addrNo, addCode, dongCode, roadAddress, roadName, building;
};
struct JusoResult {
  bool ok = true;
  bool dongView = false;  // the rows are dongs (else road rows)
  QList<JusoRow> rows;
};
JusoResult FindJuso(DbConnection &db2, const QString &text);

}  // namespace drav
