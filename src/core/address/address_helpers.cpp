/*
 * Looks up road addresses and dongs in the code tables and cuts address texts down to the part a
 * caller needs. The two lookups take the first row the database gives and hand results back
 * through reference parameters; FindDongAddress narrows its search with the code RegionCodeOf
 * reads from a region text. The two text functions at the end work without a database and differ
 * on a miss: SplitAddrAtDong returns an empty text, StripSeoulDistrict the address it was given.
 */
#include "core/address/address_helpers.h"

#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

#include <QStringList>

#include <algorithm>

namespace drav {

namespace {
using A2 = QAddCode2;
using B = QAddrCdNewB;
}  // namespace

bool ConvertRoadAddr(DbConnection &db2, const QString &roadCode, const QString &buildingNo, TRoadAddress &out) {
  DbQuery q(db2, QStringLiteral("Addr_Conv "));
  const Dialect &d = q.dialect();
  if (!q.exec(QStringLiteral("SELECT %1f_sido, f_gugun, f_dong, f_addr_no, f_road_name, f_bldg, f_addr_code, f_add3,"
                             " f_lon, f_lat, f_bldg_mno FROM q_AddrCd_NewB%2"
                             " WHERE f_road_code = ? AND f_bldg_no = ?%3")
                  .arg(d.top(1), d.noLock(), d.limit(1)),
              {roadCode, buildingNo}))
    return false;
  // A failed query and an unknown building both give false, and out keeps its former value because
  // it is assigned only at the end.
  if (!q.next()) return false;

  const QString building = q.str(B::f_bldg.name).trimmed();
  const QChar blank = QLatin1Char(' ');
  TRoadAddress a;
  a.HasBuildingName = !building.isEmpty();
  a.LotAddress = q.str(B::f_sido.name).trimmed() + blank + q.str(B::f_gugun.name).trimmed() + blank +
                 q.str(B::f_dong.name).trimmed() + blank + q.str(B::f_addr_no.name).trimmed() + QLatin1Char('(') +
                 q.str(B::f_road_name.name).trimmed() + blank + buildingNo;
  if (a.HasBuildingName) a.LotAddress += blank + building;
  a.LotAddress += QLatin1Char(')');
  a.AddrCode = q.str(B::f_addr_code.name);
  a.Add3 = q.str(B::f_add3.name);
  a.Lon = q.str(B::f_lon.name).trimmed();
  a.Lat = q.str(B::f_lat.name).trimmed();
  a.BldgMno = q.str(B::f_bldg_mno.name).trimmed();
  out = a;
  return true;
}

QString RegionCodeOf(const QString &regionText) {
  struct Rule {
    const char *names[2];
    const char *code;
  };
  // The first rule with a name in the text wins, in this order.
  static const Rule rules[] = {
      {{"서울", nullptr}, "09"},    {{"경기", nullptr}, "02"},    {{"인천", nullptr}, "11"},
      {{"부산", nullptr}, "08"},    {{"대구", nullptr}, "06"},    {{"대전", nullptr}, "07"},
      {{"광주", nullptr}, "05"},    {{"경남", "경상남도"}, "03"}, {{"경북", "경상북도"}, "04"},
      {{"충남", "충청남도"}, "15"}, {{"충북", "충청북도"}, "16"}, {{"전남", "전라남도"}, "12"},
      {{"전북", "전라북도"}, "13"}, {{"강원", nullptr}, "01"},    {{"울산", nullptr}, "10"},
      {{"제주", nullptr}, "14"},
  };
  // The order matters because a name may stand anywhere in the text: "경기 광주시" contains both "경기"
  // and "광주" and gets "02" from the earlier rule. Rules with two names cover long forms that do
  // not contain the short one, such as "경상남도" for "경남".
  for (const Rule &r : rules) {
    for (const char *name : r.names) {
      if (name && regionText.contains(QString::fromUtf8(name))) return QString::fromLatin1(r.code);
    }
  }
  // An empty code makes FindDongAddress search without a region condition.
  return {};
}

void FindDongAddress(DbConnection &db, QString &dong, const QString &regionText, QString &lon, QString &lat,
                     QString &addrCode) {
  // Cleared before anything can return, so an empty addrCode tells the caller that nothing was
  // found; dong, lon and lat then keep what they held.
  addrCode.clear();
  // Three bytes, or four when the third is the first half of a Korean character.
  QString prefix = TruncateMbcs(dong, 3);
  // Korean characters take two bytes in CP949: three bytes of "역삼동" hold just "역", so four are
  // taken and give "역삼". "1동" fills three bytes exactly and stays as it is.
  if (Cp949Length(prefix) < 3) prefix = TruncateMbcs(dong, 4);
  // An empty prefix would match every neighbourhood.
  if (prefix.trimmed().isEmpty()) return;

  const QString region = RegionCodeOf(regionText);
  DbQuery q(db, QStringLiteral("FindDongAddress"));
  const Dialect &d = q.dialect();
  QString sql = QStringLiteral(
                    "SELECT %1f_add_code, f_add_dong_cd, f_add_dong, f_lon, f_lat FROM q_add_code2%2"
                    " WHERE f_add_dong LIKE ?")
                    .arg(d.top(1), d.noLock());
  QVariantList values{prefix + QLatin1Char('%')};
  // The region's placeholder follows the one for the name, so its value must be appended second.
  if (!region.isEmpty()) {
    sql += QStringLiteral(" AND f_add_cd_2 = ?");
    values << region;
  }
  sql += d.limit(1);
  if (!q.exec(sql, values) || !q.next()) return;

  addrCode = q.str(A2::f_add_code.name) + q.str(A2::f_add_dong_cd.name);
  dong = q.str(A2::f_add_dong.name).trimmed();
  lon = q.str(A2::f_lon.name).trimmed();
  lat = q.str(A2::f_lat.name).trimmed();
}

QString SplitAddrAtDong(const QString &address) {
  QString text = address;
  const qsizetype open = text.indexOf(QLatin1Char('('));
  const qsizetype close = text.indexOf(QLatin1Char(')'));
  // The first bracketed part goes, so that a road or building name inside it is not taken for the
  // dong.
  if (open >= 0 && close > open) text.remove(open, close - open + 1);

  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 3) return {};
  static const QStringList endings = {QStringLiteral("읍"), QStringLiteral("면"), QStringLiteral("동"),
                                      QStringLiteral("리")};
  // Only the first four words are tried, and the earliest match wins: "경기 양평군 양평읍 양근리 1" gives "경기
  // 양평군 양평읍", without the village.
  for (qsizetype i = 0; i < std::min<qsizetype>(4, words.size()); ++i) {
    for (const QString &ending : endings) {
      if (words[i].endsWith(ending)) return words.mid(0, i + 1).join(QLatin1Char(' '));
    }
  }
  return {};
}

QString StripSeoulDistrict(const QString &address) {
  qsizetype at = -1;
  qsizetype length = 0;
  // The longest form comes first, since "서울" also begins the other two and would leave "특별시" or
  // "시" behind.
  for (const QString &city : {QStringLiteral("서울특별시"), QStringLiteral("서울시"), QStringLiteral("서울")}) {
    at = address.indexOf(city);
    if (at >= 0) {
      length = city.size();
      break;
    }
  }
  if (at < 0) return address;

  qsizetype from = at + length;
  // Skip the separating blank; a Korean character written right after the name is kept whole.
  if (from < address.size() && Cp949CharBytes(address.at(from).unicode()) == 1) ++from;
  const QString rest = address.mid(from).trimmed();
  // The blank makes the match fall at the end of a word: in "구로구 구로동 1" the first "구" is passed
  // over and "구로동 1" remains.
  const QString districtWord = QStringLiteral("구 ");
  const qsizetype district = rest.indexOf(districtWord);
  // Without a district the text after the city name is returned; whatever stood before the city is
  // dropped in both cases.
  if (district < 0) return rest;
  return rest.mid(district + districtWord.size()).trimmed();
}

}  // namespace drav
