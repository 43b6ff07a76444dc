#pragma once
// Korean postal addresses in the forms other parts need: a road address (road and building
// number) as the parcel-number address with its area code and coordinates, a neighbourhood name
// as its area code, an address cut after its neighbourhood word (for geocoding), and an address
// without the Seoul city and district (for SMS texts). Main thread only.
//
// Byte counts are those of code page 949: a Korean character is two bytes.
#include "core/db/connection.h"

#include <QString>

namespace drav {

// A building of the road-address register as its parcel-number address.
struct TRoadAddress {
  // "<province> <district> <neighbourhood> <parcel>(<road> <building no>[ <building name>])"
  QString LotAddress;
  QString AddrCode;  // f_addr_code, as stored
  QString Add3;      // f_add3, as stored
  QString Lon;
  QString Lat;
  QString BldgMno;
  bool HasBuildingName = false;
};

// Looks the building up in q_AddrCd_NewB of the second database (DRAVDB_Func2). True when it
// exists; out is then filled. False when it does not or on a database error; out is untouched.
bool ConvertRoadAddr(DbConnection &db2, const QString &roadCode, const QString &buildingNo, TRoadAddress &out);

// Two-digit region code (f_add_cd_2) of the first region name found in the text ("서울" "09",
// "경기" "02", "인천" "11" ...); empty when none occurs.
QString RegionCodeOf(const QString &regionText);

// Finds the first neighbourhood of q_add_code2 whose name begins with the first two characters
// of dong (the first three bytes, or four when a Korean character would be split), within the
// region named in regionText when it names one. On a hit addrCode is the neighbourhood's full
// area code and dong, lon and lat are its name and coordinates; otherwise addrCode is empty and
// dong, lon and lat keep what they held. A blank dong finds nothing.
void FindDongAddress(DbConnection &db, QString &dong, const QString &regionText, QString &lon, QString &lat,
                     QString &addrCode);

// The words of the address up to and including the first of its first four words that ends in
// 읍, 면, 동 or 리 (the first "(...)" is dropped first); empty when there is none or the address
// has fewer than three words.
QString SplitAddrAtDong(const QString &address);

// The address without "서울특별시" / "서울시" / "서울" and the district ("... 구 "); an
// address outside Seoul is returned unchanged.
QString StripSeoulDistrict(const QString &address);

}  // namespace drav
