#include "core/address/addr_search.h"

#include "core/db/query.h"

namespace drav {

namespace {

const QString kLabel = QStringLiteral("Addr ");
const QChar kBlank = QLatin1Char(' ');

// A bound LIKE value that matches texts beginning with `text` taken literally (with ESCAPE '!').
QString beginsWith(const QString &text) {
  QString v;
  v.reserve(text.size() + 1);
  for (QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('[') || c == QLatin1Char('!'))
      v += QLatin1Char('!');
    v += c;
  }
  return v + QLatin1Char('%');
}
const QString kLike = QStringLiteral(" LIKE ? ESCAPE '!'");

QString withoutBlanks(QString text) {
  text.remove(QLatin1Char(' '));
  text.remove(QChar(0x3000));
  return text;
}

// The text before its first blank, and the trimmed rest after it.
void splitFirstWord(const QString &text, QString &first, QString &rest) {
  const QString t = text.trimmed();
  const qsizetype at = t.indexOf(kBlank);
  first = at < 0 ? t : t.left(at);
  rest = at < 0 ? QString() : t.mid(at + 1).trimmed();
}

const QString kDongColumns =
    QStringLiteral("a.f_add_code, a.f_add_sido, a.f_add_gugun, b.f_add_dong, b.f_add_dong_cd, b.f_lat, b.f_lon");

AddrRow dongRow(const DbQuery &q) {
  AddrRow r;
  r.kind = AddrRow::Dong;
  r.sido = q.str(QStringLiteral("f_add_sido"));
  r.gugun = q.str(QStringLiteral("f_add_gugun"));
  r.name = q.str(QStringLiteral("f_add_dong"));
  r.code = q.str(QStringLiteral("f_add_code")).trimmed() + q.str(QStringLiteral("f_add_dong_cd")).trimmed();
  r.lat = q.toDouble(QStringLiteral("f_lat"));
  r.lon = q.toDouble(QStringLiteral("f_lon"));
  r.dongName = r.name;
  return r;
}

AddrRow roadRow(const DbQuery &q) {
  AddrRow r;
  r.kind = AddrRow::Road;
  r.sido = q.str(QStringLiteral("f_sido"));
  const QString town = q.str(QStringLiteral("f_upmyun")).trimmed();
  r.gugun = q.str(QStringLiteral("f_gugun"));
  if (!town.isEmpty()) r.gugun += kBlank + town;
  r.roadName = q.str(QStringLiteral("f_road_name")).trimmed();
  r.bldgNo = q.str(QStringLiteral("f_bldg_no")).trimmed();
  r.building = q.str(QStringLiteral("f_bldg")).trimmed();
  r.name = r.roadName + kBlank + r.bldgNo;
  if (!r.building.isEmpty()) r.name += kBlank + r.building;
  r.code = q.str(QStringLiteral("f_add_code"));
  r.lat = q.toDouble(QStringLiteral("f_lat"));
  r.lon = q.toDouble(QStringLiteral("f_lon"));
  r.dongName = q.str(QStringLiteral("f_add3"));
  r.roadCode = q.str(QStringLiteral("f_road_code")).trimmed();
  r.bldgMno = q.str(QStringLiteral("f_bldg_mno")).trimmed();
  r.dong = q.str(QStringLiteral("f_dong")).trimmed();
  r.addrNo = q.str(QStringLiteral("f_addr_no")).trimmed();
  r.ri = q.str(QStringLiteral("f_ri")).trimmed();
  return r;
}

const QString kRoadColumns = QStringLiteral(
    "f_sido, f_gugun, f_upmyun, f_road_name, f_bldg_no, f_bldg, f_add_code, f_lat, f_lon, f_add3, f_road_code,"
    " f_bldg_mno, f_dong, f_addr_no, f_ri");

}  // namespace

QString CutDongName(const QString &dongName) {
  const qsizetype open = dongName.indexOf(QLatin1Char('('));
  return open < 0 ? dongName : dongName.left(open);
}

QString DongAddressText(const AddrRow &r) {
  return r.sido.trimmed() + kBlank + r.gugun.trimmed() + kBlank + CutDongName(r.dongName.trimmed()) + kBlank;
}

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
  const QString sql = QStringLiteral(
                          "SELECT %1 FROM q_add_code1 a%2 JOIN q_add_code2 b%2 ON a.f_add_code = b.f_add_code"
                          " WHERE b.f_add_dong%3 ORDER BY %4, %5")
                          .arg(kDongColumns, d.noLock(), kLike,
                               d.position(QStringLiteral("CONCAT(b.f_add_cd_2, '*')"), QStringLiteral("?")),
                               d.textLength(QStringLiteral("b.f_add_dong")));
  QList<AddrRow> rows;
  ok = q.exec(sql, {beginsWith(text), areaStarList});
  while (ok && q.next()) rows << dongRow(q);
  ok = ok && q.ok();
  return ok ? rows : QList<AddrRow>{};
}

QList<AddrRow> FindRoadRows(DbConnection &db, const QString &text, const QString &areaStarList, bool &ok) {
  DbQuery q(db, kLabel);
  const Dialect &d = q.dialect();
  const QString order = d.position(QStringLiteral("CONCAT(f_add_code_2, '*')"), QStringLiteral("?"));
  QList<AddrRow> rows;
  ok = q.exec(QStringLiteral("SELECT %1%2 FROM q_AddrCd_NewB%3 WHERE CONCAT(RTRIM(f_road_name), f_bldg_no)%4"
                             " ORDER BY %5, f_road_name%6")
                  .arg(d.top(100), kRoadColumns, d.noLockIndex(QStringLiteral("IX_q_AddrCD_NewB_f_road_name")), kLike,
                       order, d.limit(100)),
              {beginsWith(withoutBlanks(text)), areaStarList});
  while (ok && q.next()) rows << roadRow(q);
  ok = ok && q.ok();
  if (!ok) return {};
  if (!rows.isEmpty()) return rows;

  ok = q.exec(QStringLiteral("SELECT %1%2 FROM q_AddrCd_NewB%3 WHERE f_bldg%4 ORDER BY %5, f_road_name, f_bldg%6")
                  .arg(d.top(100), kRoadColumns, d.noLockIndex(QStringLiteral("IX_q_AddrCD_NewB_f_bldg")), kLike, order,
                       d.limit(100)),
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
    values << beginsWith(first) << beginsWith(first) << beginsWith(rest);
  } else {
    where = QStringLiteral("b.f_add_dong") + kLike;
    values << beginsWith(text.trimmed());
  }
  QList<AddrRow> rows;
  ok = q.exec(QStringLiteral("SELECT %1 FROM q_add_code1 a%2 JOIN q_add_code2 b%2 ON a.f_add_code = b.f_add_code"
                             " WHERE %3 ORDER BY a.f_add_sido, a.f_add_gugun, b.f_add_dong_cd")
                  .arg(kDongColumns, d.noLock(), where),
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
  if (!newAddressMode && rest.isEmpty()) {
    bool ok = true;
    o.ranDong = true;
    const QList<AddrRow> dongs = FindDongsByName(frameDb, text, areaStarList, ok);
    if (!ok) {
      o.failed = true;
      return o;
    }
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
  o.failed = !ok;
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
                      .arg(kDongColumns, d.noLock(), kLike),
                  {value});
  while (res.ok && q.next()) {
    JusoRow r;
    r.sido = q.str(QStringLiteral("f_add_sido")).trimmed();
    r.gugun = q.str(QStringLiteral("f_add_gugun")).trimmed();
    r.dong = q.str(QStringLiteral("f_add_dong")).trimmed();
    r.addCode = q.str(QStringLiteral("f_add_code")).trimmed();
    r.dongCode = q.str(QStringLiteral("f_add_dong_cd")).trimmed();
    res.rows << r;
  }
  res.ok = res.ok && q.ok();
  if (!res.ok) return {false, false, {}};
  if (!res.rows.isEmpty()) {
    res.dongView = true;
    return res;
  }
  res.ok =
      q.exec(QStringLiteral("SELECT %1CONCAT(RTRIM(f_road_name), ' ', f_bldg_no) AS Address, %2 FROM q_AddrCd_NewB%3"
                            " WHERE f_add3%4 OR CONCAT(RTRIM(f_road_name), f_bldg_no)%4 OR f_bldg%4"
                            " ORDER BY f_road_name, f_bldg%5")
                 .arg(d.top(100), kRoadColumns, d.noLock(), kLike, d.limit(100)),
             {value, value, value});
  while (res.ok && q.next()) {
    JusoRow r;
    r.sido = q.str(QStringLiteral("f_sido")).trimmed();
    r.gugun = q.str(QStringLiteral("f_gugun")).trimmed();
    r.dong = q.str(QStringLiteral("f_dong")).trimmed();
    r.addrNo = q.str(QStringLiteral("f_addr_no")).trimmed();
    r.addCode = q.str(QStringLiteral("f_add_code")).trimmed();
    r.roadAddress = q.str(QStringLiteral("Address")).trimmed();
    r.roadName = q.str(QStringLiteral("f_road_name")).trimmed();
    r.building = q.str(QStringLiteral("f_bldg")).trimmed();
    res.rows << r;
  }
  res.ok = res.ok && q.ok();
  if (!res.ok) res.rows.clear();
  return res;
}

}  // namespace drav
