/*
 * Searches dongs and road addresses by the beginning of a name and turns the rows into address
 * texts. SearchAddress tries the dong query first and goes on to the road query when that finds
 * nothing; SearchDongOnly and FindJuso run their own variants. The queries share one LIKE
 * fragment, whose placeholders must be filled in the order they stand in the SQL, and the column
 * lists must cover what dongRow and roadRow read by name. A list function returns no rows when it
 * reports an error, so callers must check ok before taking an empty list as no match.
 */
#include "core/address/addr_search.h"

#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"

namespace drav {

namespace {

using A1 = QAddCode1;
using A2 = QAddCode2;
using B = QAddrCdNewB;

const QString kLabel = QStringLiteral("Addr ");
const QChar kBlank = QLatin1Char(' ');

// A bound LIKE value that matches texts beginning with `text` taken literally (with ESCAPE '!').
QString beginsWith(const QString &text) {
  QString v;
  v.reserve(text.size() + 1);
  for (QChar c : text) {
    // In SQL Server's LIKE a "[" opens a character set, and "!" is the escape itself, so both need
    // escaping too: "5%!" becomes "5!%!!%".
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('[') || c == QLatin1Char('!'))
      v += QLatin1Char('!');
    v += c;
  }
  // An empty text yields a bare "%", which matches every name that is not null.
  return v + QLatin1Char('%');
}
// Holds one placeholder, so each use of it in a statement needs its own beginsWith value. The
// ESCAPE character must stay the one beginsWith inserts.
const QString kLike = QStringLiteral(" LIKE ? ESCAPE '!'");

QString withoutBlanks(QString text) {
  text.remove(QLatin1Char(' '));
  // U+3000 is the full-width blank that East Asian input methods can type.
  text.remove(QChar(0x3000));
  return text;
}

// The text before its first blank, and the trimmed rest after it.
void splitFirstWord(const QString &text, QString &first, QString &rest) {
  const QString t = text.trimmed();
  // The text is trimmed first, so a blank found here has a word on both sides and an empty rest
  // means a single word or no text. "서울 역삼 1동" gives "서울" and "역삼 1동".
  const qsizetype at = t.indexOf(kBlank);
  first = at < 0 ? t : t.left(at);
  rest = at < 0 ? QString() : t.mid(at + 1).trimmed();
}

// Built when used: the catalogue's columns are defined in another translation unit.
QString dongColumns() {
  return ColumnList({A1::f_add_code, A1::f_add_sido, A1::f_add_gugun}, QStringLiteral("a")) + QStringLiteral(", ") +
         ColumnList({A2::f_add_dong, A2::f_add_dong_cd, A2::f_lat, A2::f_lon}, QStringLiteral("b"));
}

AddrRow dongRow(const DbQuery &q) {
  AddrRow r;
  r.kind = AddrRow::Dong;
  r.sido = q.str(A1::f_add_sido.name);
  r.gugun = q.str(A1::f_add_gugun.name);
  r.name = q.str(A2::f_add_dong.name);
  // Both parts are trimmed before joining, so that padding of the first cannot end up in the
  // middle of the code.
  r.code = q.str(A1::f_add_code.name).trimmed() + q.str(A2::f_add_dong_cd.name).trimmed();
  r.lat = q.toDouble(A2::f_lat.name);
  r.lon = q.toDouble(A2::f_lon.name);
  r.dongName = r.name;
  return r;
}

AddrRow roadRow(const DbQuery &q) {
  AddrRow r;
  r.kind = AddrRow::Road;
  r.sido = q.str(B::f_sido.name);
  const QString town = q.str(B::f_upmyun.name).trimmed();
  r.gugun = q.str(B::f_gugun.name);
  // The town is added to the district, so the address texts show it without handling it
  // separately.
  if (!town.isEmpty()) r.gugun += kBlank + town;
  r.roadName = q.str(B::f_road_name.name).trimmed();
  r.bldgNo = q.str(B::f_bldg_no.name).trimmed();
  r.building = q.str(B::f_bldg.name).trimmed();
  // Road, number and building name are joined here for the grid; RoadPickAddressText puts this
  // whole text between its brackets.
  r.name = r.roadName + kBlank + r.bldgNo;
  if (!r.building.isEmpty()) r.name += kBlank + r.building;
  // Kept as read, unlike the code of a dong row; SearchAddress trims it when it takes the row.
  r.code = q.str(B::f_add_code.name);
  r.lat = q.toDouble(B::f_lat.name);
  r.lon = q.toDouble(B::f_lon.name);
  r.dongName = q.str(B::f_add3.name);
  r.roadCode = q.str(B::f_road_code.name).trimmed();
  r.bldgMno = q.str(B::f_bldg_mno.name).trimmed();
  r.dong = q.str(B::f_dong.name).trimmed();
  r.addrNo = q.str(B::f_addr_no.name).trimmed();
  r.ri = q.str(B::f_ri.name).trimmed();
  return r;
}

// A column that roadRow or the road part of FindJuso reads must be listed here, since both look it
// up by name.
QString roadColumns() {
  return ColumnList({B::f_sido, B::f_gugun, B::f_upmyun, B::f_road_name, B::f_bldg_no, B::f_bldg, B::f_add_code,
                     B::f_lat, B::f_lon, B::f_add3, B::f_road_code, B::f_bldg_mno, B::f_dong, B::f_addr_no, B::f_ri});
}

}  // namespace

QString CutDongName(const QString &dongName) {
  const qsizetype open = dongName.indexOf(QLatin1Char('('));
  return open < 0 ? dongName : dongName.left(open);
}

QString DongAddressText(const AddrRow &r) {
  return r.sido.trimmed() + kBlank + r.gugun.trimmed() + kBlank + CutDongName(r.dongName.trimmed()) + kBlank;
}

// Builds the bracket from the separate parts rather than from r.name, and names the dong and
// village before the lot number, which RoadPickAddressText leaves out.
QString RoadHitAddressText(const AddrRow &r) {
  QString t = r.sido.trimmed() + kBlank + r.gugun.trimmed() + kBlank + r.dong;
  if (!r.ri.isEmpty()) t += kBlank + r.ri;
  t += kBlank + r.addrNo + QLatin1Char('(') + r.roadName + kBlank + r.bldgNo;
  if (!r.building.isEmpty()) t += kBlank + r.building;
  return t + QStringLiteral(") ");
}

QString RoadPickAddressText(const AddrRow &r) {
  return r.sido.trimmed() + kBlank + r.gugun.trimmed() + kBlank + r.addrNo.trimmed() + QLatin1Char('(') +
         r.name.trimmed() + QLatin1Char(')');
}

QList<AddrRow> FindDongsByName(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok) {
  DbQuery q(db, kLabel);
  const Dialect &d = q.dialect();
  // The sort key is where the area code with its star stands in the list: for "09*02*", area 09
  // gives 1, area 02 gives 4 and area 11 gives 0, so areas outside the list come first. The star
  // marks the end of a code, so that digits of two neighbouring codes cannot match together.
  const QString sql = QStringLiteral(
                          "SELECT %1 FROM q_add_code1 a%2 JOIN q_add_code2 b%2 ON a.f_add_code = b.f_add_code"
                          " WHERE b.f_add_dong%3 ORDER BY %4, %5")
                          .arg(dongColumns(), d.noLock(), kLike,
                               d.position(QStringLiteral("CONCAT(b.f_add_cd_2, '*')"), QStringLiteral("?")),
                               d.textLength(QStringLiteral("b.f_add_dong")));
  QList<AddrRow> rows;
  // The LIKE value comes first and the star list second, as their placeholders stand in WHERE and
  // ORDER BY.
  ok = q.exec(sql, {beginsWith(text), areaStarList});
  while (ok && q.next()) rows << dongRow(q);
  // The loop also ends when reading a row fails, so the query is asked once more; rows read before
  // an error are dropped rather than passed off as the full result.
  ok = ok && q.ok();
  return ok ? rows : QList<AddrRow>{};
}

QList<AddrRow> FindServiceAreaDongs(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok) {
  DbQuery q(db, QStringLiteral("set_qry_add"));
  const Dialect &d = q.dialect();
  // This expression stands in both WHERE and ORDER BY, which is why the star list is bound twice
  // below. The "> 0" test removes the areas that FindDongsByName would sort first.
  const QString place = d.position(QStringLiteral("CONCAT(b.f_add_cd_2, '*')"), QStringLiteral("?"));
  const QString sql = QStringLiteral(
                          "SELECT %1 FROM q_add_code1 a%2 JOIN q_add_code2 b%2 ON a.f_add_code = b.f_add_code"
                          " WHERE b.f_add_dong%3 AND %4 > 0 ORDER BY %4, %5")
                          .arg(dongColumns(), d.noLock(), kLike, place, d.textLength(QStringLiteral("b.f_add_dong")));
  QList<AddrRow> rows;
  ok = q.exec(sql, {beginsWith(text), areaStarList, areaStarList});
  while (ok && q.next()) rows << dongRow(q);
  ok = ok && q.ok();
  return ok ? rows : QList<AddrRow>{};
}

QList<AddrRow> FindRoadRows(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok) {
  DbQuery q(db, kLabel);
  const Dialect &d = q.dialect();
  const QString order = d.position(QStringLiteral("CONCAT(f_add_code_2, '*')"), QStringLiteral("?"));
  QList<AddrRow> rows;
  // The blanks go from the typed text because the SQL side joins road and number without one:
  // "테헤란로 152" is compared as "테헤란로152" and also finds number 1520. d.top and d.limit stand at the
  // two places where SQL dialects put a row limit, so both must carry the same number.
  ok = q.exec(QStringLiteral("SELECT %1%2 FROM q_AddrCd_NewB%3 WHERE CONCAT(RTRIM(f_road_name), f_bldg_no)%4"
                             " ORDER BY %5, f_road_name%6")
                  .arg(d.top(100), roadColumns(), d.noLockIndex(QStringLiteral("IX_q_AddrCD_NewB_f_road_name")), kLike,
                       order, d.limit(100)),
              {beginsWith(withoutBlanks(text)), areaStarList});
  while (ok && q.next()) rows << roadRow(q);
  ok = ok && q.ok();
  if (!ok) return {};
  // The building-name query runs only after a successful road query without rows; an error has
  // already returned above.
  if (!rows.isEmpty()) return rows;

  // Building names may contain blanks, so here the text is merely trimmed.
  ok = q.exec(QStringLiteral("SELECT %1%2 FROM q_AddrCd_NewB%3 WHERE f_bldg%4 ORDER BY %5, f_road_name, f_bldg%6")
                  .arg(d.top(100), roadColumns(), d.noLockIndex(QStringLiteral("IX_q_AddrCD_NewB_f_bldg")), kLike,
                       order, d.limit(100)),
              {beginsWith(text.trimmed()), areaStarList});
  while (ok && q.next()) rows << roadRow(q);
  ok = ok && q.ok();
  return ok ? rows : QList<AddrRow>{};
}

QList<AddrRow> FindDongsByWords(DbConnection &db, const QString &text, bool &ok) {
  QString first, rest;
  splitFirstWord(text, first, rest);
  DbQuery q(db, kLabel);
  const Dialect &d = q.dialect();
  QString where;
  QVariantList values;
  if (!rest.isEmpty()) {
    where = QStringLiteral("(a.f_add_sido%1 OR a.f_add_gugun%1) AND b.f_add_dong%1").arg(kLike);
    // The first word is bound twice, for province and for district, and the rest once for the
    // dong. "서울 역삼" therefore finds dongs beginning with "역삼" in a province or district beginning
    // with "서울".
    values << beginsWith(first) << beginsWith(first) << beginsWith(rest);
  } else {
    where = QStringLiteral("b.f_add_dong") + kLike;
    values << beginsWith(text.trimmed());
  }
  QList<AddrRow> rows;
  ok = q.exec(QStringLiteral("SELECT %1 FROM q_add_code1 a%2 JOIN q_add_code2 b%2 ON a.f_add_code = b.f_add_code"
                             " WHERE %3 ORDER BY a.f_add_sido, a.f_add_gugun, b.f_add_dong_cd")
                  .arg(dongColumns(), d.noLock(), where),
              values);
  while (ok && q.next()) rows << dongRow(q);
  ok = ok && q.ok();
  return ok ? rows : QList<AddrRow>{};
}

AddrSearchOutcome SearchAddress(DbConnection &frameDb, DbConnection &roadDb, const QString &text,
                                const QString &areaStarList, bool newAddressMode, bool autoPick) {
  AddrSearchOutcome o;
  QString first, rest;
  splitFirstWord(text, first, rest);
  // A text of two or more words goes straight to the road search, as does any text in new-address
  // mode.
  if (!newAddressMode && rest.isEmpty()) {
    bool ok = true;
    o.ranDong = true;
    const QList<AddrRow> dongs = FindDongsByName(frameDb, text, areaStarList, ok);
    // A failed dong search ends here, so that a road hit cannot hide the database error.
    if (!ok) {
      o.failed = true;
      return o;
    }
    // Without autoPick a single dong falls through to the next block and is shown as a list of
    // one.
    if (dongs.size() == 1 && autoPick) {
      const AddrRow &r = dongs.first();
      o.state = AddrSearchOutcome::Taken;
      o.rows = dongs;
      o.code = r.code;
      o.dong = r.dongName.trimmed();
      o.addrText = DongAddressText(r);
      o.sido = r.sido.trimmed();
      o.gugun = r.gugun.trimmed();
      return o;
    }
    if (!dongs.isEmpty()) {
      o.state = AddrSearchOutcome::Shown;
      o.rows = dongs;
      return o;
    }
  }
  bool ok = true;
  const QList<AddrRow> roads = FindRoadRows(roadDb, text, areaStarList, ok);
  // On an error the list is empty, so the state stays Nothing and failed alone tells it from a
  // search without hits.
  o.failed = !ok;
  // autoPick is not asked here. A taken road row leaves sido and gugun of the outcome empty; its
  // address text already contains them.
  if (roads.size() == 1) {
    const AddrRow &r = roads.first();
    o.state = AddrSearchOutcome::Taken;
    o.rows = roads;
    o.code = r.code.trimmed();
    o.dong = r.dongName.trimmed();
    o.addrText = RoadHitAddressText(r);
  } else if (!roads.isEmpty()) {
    o.state = AddrSearchOutcome::Shown;
    o.rows = roads;
  }
  return o;
}

AddrSearchOutcome SearchDongOnly(DbConnection &frameDb, const QString &text) {
  AddrSearchOutcome o;
  bool ok = true;
  o.ranDong = true;
  // The rows are stored before the state is chosen; after an error they are empty and the state
  // stays Nothing.
  o.rows = FindDongsByWords(frameDb, text, ok);
  o.failed = !ok;
  if (o.rows.size() == 1) {
    const AddrRow &r = o.rows.first();
    o.state = AddrSearchOutcome::Taken;
    o.code = r.code;
    o.dong = r.dongName.trimmed();
    o.sido = r.sido.trimmed();
    o.gugun = r.gugun.trimmed();
    o.addrText = DongAddressText(r);
  } else if (!o.rows.isEmpty()) {
    o.state = AddrSearchOutcome::Shown;
  }
  return o;
}

JusoResult FindJuso(DbConnection &db2, const QString &text) {
  JusoResult res;
  const QString value = beginsWith(text);
  DbQuery q(db2, QStringLiteral("JusoSearch"));
  const Dialect &d = q.dialect();
  res.ok = q.exec(QStringLiteral("SELECT %1 FROM q_add_code1 a%2 JOIN q_add_code2 b%2 ON a.f_add_code = b.f_add_code"
                                 " WHERE b.f_add_dong%3")
                      .arg(dongColumns(), d.noLock(), kLike),
                  {value});
  while (res.ok && q.next()) {
    JusoRow r;
    r.sido = q.str(A1::f_add_sido.name).trimmed();
    r.gugun = q.str(A1::f_add_gugun.name).trimmed();
    r.dong = q.str(A2::f_add_dong.name).trimmed();
    r.addCode = q.str(A1::f_add_code.name).trimmed();
    r.dongCode = q.str(A2::f_add_dong_cd.name).trimmed();
    res.rows << r;
  }
  res.ok = res.ok && q.ok();
  // An error in the dong query returns at once, without trying the road register.
  if (!res.ok) return {false, false, {}};
  if (!res.rows.isEmpty()) {
    // Set only when dongs were found, so an empty result of the road query below still counts as
    // the road view.
    res.dongView = true;
    return res;
  }
  // The LIKE fragment appears three times, hence the value bound three times. The Address column
  // writes road and number with a blank for display, while the comparison joins them without one.
  res.ok =
      q.exec(QStringLiteral("SELECT %1CONCAT(RTRIM(f_road_name), ' ', f_bldg_no) AS Address, %2 FROM q_AddrCd_NewB%3"
                            " WHERE f_add3%4 OR CONCAT(RTRIM(f_road_name), f_bldg_no)%4 OR f_bldg%4"
                            " ORDER BY f_road_name, f_bldg%5")
                 .arg(d.top(100), roadColumns(), d.noLock(), kLike, d.limit(100)),
             {value, value, value});
  // dongCode stays empty in these rows, as roadAddress, roadName, building and addrNo do in the
  // dong rows.
  while (res.ok && q.next()) {
    JusoRow r;
    r.sido = q.str(B::f_sido.name).trimmed();
    r.gugun = q.str(B::f_gugun.name).trimmed();
    r.dong = q.str(B::f_dong.name).trimmed();
    r.addrNo = q.str(B::f_addr_no.name).trimmed();
    r.addCode = q.str(B::f_add_code.name).trimmed();
    r.roadAddress = q.str(QStringLiteral("Address")).trimmed();
    r.roadName = q.str(B::f_road_name.name).trimmed();
    r.building = q.str(B::f_bldg.name).trimmed();
    res.rows << r;
  }
  res.ok = res.ok && q.ok();
  if (!res.ok) res.rows.clear();
  return res;
}

}  // namespace drav
