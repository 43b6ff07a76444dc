/*
 * Fills the list of drivers from whom the user picks one for a direct dispatch, and carries the
 * pick through to the order. Two searches produce it, a database query by name or user ID and a
 * request line for drivers near the order's start, and both give rows of texts indexed by the same
 * kDd column constants. The map calls, colours and row lookup read those rows back by the same
 * constants, so a column that moves affects all of them. Only the nearby search fills distance,
 * longitude and latitude, so rows of the database search give no driver marker and no focus call.
 * No state is kept between calls: the caller holds the rows and passes them in again.
 */
#include "drivercontrol/logic/direct_dispatch.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/geo/geo_formulas.h"
#include "core/messages/sms_notices.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "drivercontrol/logic/control_map.h"
#include "drivercontrol/logic/driver_pick.h"
#include "platform/map_page.h"
#include "shell/logic/dispatch/line_client.h"

#include <QLocale>

#include <algorithm>

namespace drav {

// A caption's place in the list is its column number, so the order here has to stay in step with
// the kDd constants that fill and read the rows.
QStringList DirectDriverCaptions() {
  return {QStringLiteral("번호"),    QStringLiteral("기사명"), QStringLiteral("차종"),   QStringLiteral("거리"),
          QStringLiteral("진행"),    QStringLiteral("건"),     QStringLiteral("핸드폰"), QStringLiteral("점수"),
          QStringLiteral("충전금"),  QStringLiteral("소속사"), QStringLiteral("Grp"),    QStringLiteral("ComNo"),
          QStringLiteral("ComsNo"),  QStringLiteral("DrvNo"),  QStringLiteral("NowCd"),  QStringLiteral("CarCd"),
          QStringLiteral("CarSub"),  QStringLiteral("lon"),    QStringLiteral("lat"),    QStringLiteral("PDA"),
          QStringLiteral("현재위치")};
}

// Relies on the columns from kDdGrp to kDdLat being contiguous. A column inserted between them
// becomes hidden too; PDA and the current address lie behind the range and are not covered.
bool DirectDriverColumnAlwaysHidden(int column) { return column >= kDdGrp && column <= kDdLat; }

// ---- filters -------------------------------------------------------------------------------------

namespace {

// Indexed by panel number. The codes 00 to 08 each occur in exactly one panel.
const std::array<QStringList, 4> kVehicleCodes = {
    QStringList{QStringLiteral("00"), QStringLiteral("01")}, QStringList{QStringLiteral("02"), QStringLiteral("06")},
    QStringList{QStringLiteral("03"), QStringLiteral("04")},
    QStringList{QStringLiteral("05"), QStringLiteral("07"), QStringLiteral("08")}};

}  // namespace

// Keeps the rule that at least one panel is on. The result tells whether the first panel had to be
// switched on, so a caller can show the changed state.
bool KeepOneVehiclePanel(VehiclePanels &panels) {
  if (std::any_of(panels.begin(), panels.end(), [](bool on) { return on; })) return false;
  panels[0] = true;
  return true;
}

// An empty list means "no vehicle condition", which is right for all panels on. No panel on would
// give the same empty list, so KeepOneVehiclePanel has to run first. Example: panels 0 and 2 give
// 00, 01, 03, 04.
QStringList VehicleCodesOf(const VehiclePanels &panels) {
  if (std::all_of(panels.begin(), panels.end(), [](bool on) { return on; })) return {};
  QStringList codes;
  for (size_t i = 0; i < panels.size(); ++i)
    if (panels[i]) codes << kVehicleCodes[i];
  return codes;
}

// ---- name search ---------------------------------------------------------------------------------

DirectDriverSearch DirectDriverSearchOf(const CompanyScope &companies) {
  DirectDriverSearch s;
  s.allComKeys = companies.allComKeys;
  if (const TCom_Info *own = companies.own()) {
    s.ownComNo = own->f_com_no.str();
    s.ownComsNo = own->f_coms_no.str();
    // The own company belongs to the list even before its members are loaded.
    const QString ownKey = s.ownComNo + s.ownComsNo;
    // Changes the search's own copy of the keys, not the company scope; the check avoids binding
    // the own key twice.
    if (!s.allComKeys.contains(ownKey)) s.allComKeys.prepend(ownKey);
    s.ownRole = own->ComRole;
    if (!own->CallComNo.str().trimmed().isEmpty()) s.transferKey = own->CallComNo.str() + own->CallComsNo.str();
  }
  return s;
}

namespace {

// A number must fit a 32-bit int: "3000000000" does not count as an integer and is searched as a
// name.
bool isInteger(const QString &text) {
  bool ok = false;
  text.toInt(&ok);
  return ok;
}

}  // namespace

// The placeholders are positional, so values must be appended in the order their clauses stand in
// the final SQL: company, then match, then vehicle. Moving a clause means moving its values as
// well.
BoundSql DirectDriverSearchStatement(const DirectDriverSearch &search, const Dialect &d) {
  BoundSql s;
  // Company clause: the transfer company's key first, then the own company and its members.
  QStringList keys;
  if (!search.transferKey.isEmpty()) keys << search.transferKey;
  keys << search.allComKeys;
  const QString key = QStringLiteral("CONCAT(aa.f_com_no, aa.f_coms_no)");
  QString company;
  if (!search.otherCompanies) {
    // An IN list needs at least one entry, so without any key the condition is made false and the
    // search finds nobody.
    company = keys.isEmpty()
                  ? QStringLiteral(" AND 1 = 0")
                  : QStringLiteral(" AND ") + key + QStringLiteral(" IN ") + Dialect::inList(int(keys.size()));
    for (const QString &k : keys) s.values << k;
  } else if (search.ownRole == kRoleCallCentre && !keys.isEmpty()) {
    // For a call centre "other companies" leaves out its whole group, the transfer company
    // included. Any other role leaves out just the own company, in the branch below.
    company = QStringLiteral(" AND ") + key + QStringLiteral(" NOT IN ") + Dialect::inList(int(keys.size()));
    for (const QString &k : keys) s.values << k;
  } else {
    company = QStringLiteral(" AND (aa.f_com_no <> ? OR aa.f_coms_no <> ?)");
    s.values << search.ownComNo << search.ownComsNo;
  }

  const QString t = search.text.trimmed();
  QString match;
  // A leading slash searches inside the name: "/길동" binds "%길동%", while "길동" without it binds
  // "길동%" and matches the beginning only.
  if (t.startsWith(QLatin1Char('/'))) {
    match = QStringLiteral(" AND ") + d.like(QStringLiteral("aa.f_user_nm"));
    s.values << QLatin1Char('%') + Dialect::likeLiteral(t.mid(1)) + QLatin1Char('%');
  } else if (isInteger(t)) {
    match = QStringLiteral(" AND (aa.f_user_ID = ?");
    s.values << t;
    // The helper receives the value list itself, so it must be called after the value of the
    // preceding placeholder was appended.
    match += LetterThenDigitsMatch(t, QStringLiteral("aa.f_user_ID"), d, s.values) + QLatin1Char(')');
  } else if (!t.isEmpty()) {
    match = QStringLiteral(" AND (") + d.like(QStringLiteral("aa.f_user_nm"));
    s.values << Dialect::likeLiteral(t) + QLatin1Char('%');
    match += LetterThenDigitsMatch(t, QStringLiteral("aa.f_user_ID"), d, s.values) + QLatin1Char(')');
  }

  // Works on a copy because the search is const; with no panel on, the query uses the first
  // panel's codes.
  VehiclePanels panels = search.vehicles;
  KeepOneVehiclePanel(panels);
  const QStringList codes = VehicleCodesOf(panels);
  QString vehicle;
  if (!codes.isEmpty()) {
    vehicle = QStringLiteral(" AND bb.f_car_cd IN ") + Dialect::inList(int(codes.size()));
    for (const QString &c : codes) s.values << c;
  }
  const QString clockedIn = search.clockedInOnly ? QStringLiteral(" AND aa.f_now_cd = '00'") : QString();

  // Both counts are subqueries tied to the outer row by bb.f_drv_no. They differ only in status
  // 03, which the second one includes, and neither has a date condition.
  const QString orders =
      QStringLiteral(" FROM q_process_h pp") + d.noLock() + QStringLiteral(" WHERE pp.f_drv_no = bb.f_drv_no");
  // Points are the level minus 100, so level 95 gives -5. A company that is not in status 01 or
  // has no positive amount removes its drivers through the inner join, whereas a driver without a
  // GPS row stays, with an empty address. COALESCE keeps drivers whose f_DirectOrder_Allow is
  // NULL; a plain comparison with NULL would drop them.
  s.sql = QStringLiteral("SELECT ") + d.top(100) + QStringLiteral("aa.f_user_ID, aa.f_user_nm, (SELECT COUNT(*)") +
          orders + QStringLiteral(" AND pp.f_status IN ('01', '02')) AS run_cnt, (SELECT COUNT(*)") + orders +
          QStringLiteral(
              " AND pp.f_status IN ('01', '02', '03')) AS day_cnt, aa.f_hp, bb.f_drv_level - 100 AS points,"
              " bb.f_drv_account, CONCAT(RTRIM(cc.f_com_nm), '-', RTRIM(cc.f_coms_nm)) AS com_label, aa.f_grp_no,"
              " aa.f_com_no, aa.f_coms_no, bb.f_drv_no, aa.f_now_cd, bb.f_car_cd, bb.f_car_code, bb.f_pda,"
              " gg.f_curr_address FROM q_user aa") +
          d.noLock() + QStringLiteral(" JOIN q_user_ext bb") + d.noLock() +
          QStringLiteral(
              " ON bb.f_drv_no = aa.f_drv_no AND bb.f_com_no = aa.f_com_no AND bb.f_coms_no = aa.f_coms_no"
              " AND bb.f_duty_cd = '03' JOIN q_company cc") +
          d.noLock() +
          QStringLiteral(
              " ON cc.f_com_no = aa.f_com_no AND cc.f_coms_no = aa.f_coms_no AND cc.f_stat = '01'"
              " AND cc.f_com_amount > 0 LEFT JOIN ") +
          d.archiveTable(QStringLiteral("q_drv_gps")) + QStringLiteral(" gg") + d.noLock() +
          QStringLiteral(
              " ON gg.f_drv_no = bb.f_drv_no WHERE aa.f_duty_cd = '03' AND aa.f_stat_cd = '00'"
              " AND COALESCE(bb.f_DirectOrder_Allow, '') <> '09'") +
          clockedIn + company + match + vehicle +
          QStringLiteral(" ORDER BY bb.f_car_cd, aa.f_com_no, aa.f_coms_no, bb.f_drv_no") + d.limit(100);
  return s;
}

DirectDriverRows SearchDirectDrivers(DbConnection &db, const DirectDriverSearch &search, const CodeTable &codes) {
  DirectDriverRows out;
  const BoundSql s = DirectDriverSearchStatement(search, db.dialect());
  DbQuery q(db, QStringLiteral("ADOQuery1 Driver Search"));
  if (!q.exec(s.sql, s.values)) return out;
  while (q.next()) {
    // Creates every column as an empty text first; distance, longitude and latitude stay that way
    // here.
    QStringList r(kDirectDriverColumns);
    const auto text = [&q](const char *field) { return q.str(QLatin1String(field)).trimmed(); };
    r[kDdUserId] = text("f_user_ID");
    r[kDdName] = text("f_user_nm");
    r[kDdRunning] = text("run_cnt");
    r[kDdToday] = text("day_cnt");
    r[kDdHp] = text("f_hp");
    r[kDdPoints] = text("points");
    r[kDdAccount] = text("f_drv_account");
    r[kDdCompany] = text("com_label");
    r[kDdGrp] = text("f_grp_no");
    r[kDdComNo] = text("f_com_no");
    r[kDdComsNo] = text("f_coms_no");
    r[kDdDrvNo] = text("f_drv_no");
    r[kDdNowCd] = text("f_now_cd");
    r[kDdCarCd] = text("f_car_cd");
    r[kDdCarSub] = text("f_car_code");
    r[kDdPda] = text("f_pda");
    r[kDdAddress] = text("f_curr_address");
    // Must follow the two code columns, since the vehicle name is looked up from them.
    r[kDdCar] = CarTypeName(codes, r[kDdCarCd], r[kDdCarSub]);
    out.rows << r;
  }
  out.ok = q.ok();
  // Rows read before an error are discarded, so a failed search never looks like a short but
  // complete list.
  if (!out.ok) out.rows.clear();
  return out;
}

// ---- nearby search -------------------------------------------------------------------------------

QString NearbyRequestLine(bool otherCompanies, const CompanyScope &companies, const QString &text,
                          const QStringList &vehicleCodes) {
  // A call centre sends all its company keys, another role just its own key, and without an own
  // company the field is empty. The transfer company is not part of this scope, unlike in the
  // database search.
  const TCom_Info *own = companies.own();
  const QString scope = companies.ownRole() == kRoleCallCentre ? companies.allComKeys.join(QLatin1Char(','))
                        : own                                  ? own->f_com_no.str() + own->f_coms_no.str()
                                                               : QString();
  return BuildRequestLine(QStringLiteral("9"), {otherCompanies ? QStringLiteral("1") : QStringLiteral("0"), scope,
                                                text.trimmed(), vehicleCodes.join(QLatin1Char(','))});
}

namespace {

// Degrees as text in units of 1/10000 degree; 0 for a text that is no number.
qint64 unitsOf(const QString &text) { return DegreesOfText(text.trimmed()).value_or(Currency()).raw(); }

}  // namespace

QList<QStringList> NearbyDriverRowsOf(const QStringList &lines, qint64 startLon, qint64 startLat, int radiusKm,
                                      const CodeTable &codes) {
  struct Listed {
    qint64 distance;
    QStringList row;
  };
  QList<Listed> listed;
  for (const QString &line : lines) {
    // The separator is the two characters ";t", not a tab. Resizing to 20 makes the fixed indexes
    // below valid for a short line, whose absent fields become empty, and cuts off surplus fields.
    QStringList f = line.split(QStringLiteral(";t"));
    f.resize(20);
    const qint64 lon = unitsOf(f[17]);
    const qint64 lat = unitsOf(f[18]);
    // Coordinates are in 1/10000 degree, so 20000 is 2 degrees. Unreadable texts count as 0 and
    // are dropped here as well.
    if (lon <= 20000 || lat <= 20000) continue;
    const qint64 distance = CalcDistanceHaversine(Currency::fromRaw(startLon), Currency::fromRaw(startLat),
                                                  Currency::fromRaw(lon), Currency::fromRaw(lat))
                                .raw();
    // The distance is in 1/10000 km: a radius of 3 km is 30000, and a driver at exactly that
    // distance is left out.
    if (distance >= qint64(radiusKm) * 10000) continue;
    QStringList r(kDirectDriverColumns);
    // Copied by position, so the reply's fields must have the same order as the columns up to
    // kDdCarSub. Vehicle name, account and distance are then overwritten with formatted values.
    for (int c = 0; c <= kDdCarSub; ++c) r[c] = f[c].trimmed();
    r[kDdCar] = CarTypeName(codes, r[kDdCarCd], r[kDdCarSub]);
    bool ok = false;
    const qint64 account = f[8].trimmed().toLongLong(&ok);
    r[kDdAccount] = QLocale(QLocale::English).toString(ok ? account : 0);
    r[kDdLon] = QString::number(double(lon) / 10000, 'f', 4);
    r[kDdLat] = QString::number(double(lat) / 10000, 'f', 4);
    r[kDdPda] = f[19].trimmed();
    // Integer division cuts to 100 m instead of rounding: 12999 (1.2999 km) becomes 12 and shows
    // as "1.2".
    r[kDdDistance] = QString::number(double(distance / 1000) / 10, 'f', 1);
    listed << Listed{distance, r};
  }
  // Sorts by the exact distance, not the shortened text, in which "10.0" would come before "2.0".
  // Drivers at equal distance keep the order of the reply.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const Listed &a, const Listed &b) { return a.distance < b.distance; });
  QList<QStringList> rows;
  for (const Listed &l : listed) rows << l.row;
  return rows;
}

// An index outside the five choices falls back to 2 km.
int RadiusKmOfIndex(int index) {
  static const int kKm[] = {1, 2, 3, 5, 10};
  return index >= 0 && index < 5 ? kKm[index] : 2;
}

DirectDispatchSettings DirectDispatchSettingsFrom(const Settings &settings) {
  DirectDispatchSettings s;
  // A configured zero or negative time is raised to 1 ms.
  s.nearbyReplyMs = std::max(1, settings.number(kKeyNearbyReplyTimeoutMs, s.nearbyReplyMs));
  return s;
}

// ---- receivers and the SMS text ------------------------------------------------------------------

ReceiverButtons ReceiverButtonsOf(const QString &hp, const QString &pda, bool smsToPda) {
  ReceiverButtons b;
  const QString h = hp.trimmed(), p = pda.trimmed();
  b.hpEnabled = !h.isEmpty();
  b.pdaEnabled = !p.isEmpty();
  b.hpCaption = b.hpEnabled ? QStringLiteral("HP:") + h : QStringLiteral("HP: --          ");
  b.pdaCaption = b.pdaEnabled ? QStringLiteral("PDA:") + p : QStringLiteral("PDA: --         ");
  // At most one receiver is chosen. HP wins unless the SMS is meant for the PDA; without an HP
  // number the PDA is taken if there is one.
  b.hpChosen = b.hpEnabled && !smsToPda;
  b.pdaChosen = !b.hpChosen && b.pdaEnabled;
  // A number needs at least 8 characters after trimming to count for sending.
  b.sendEnabled = (b.hpEnabled && h.size() > 7) || (b.pdaEnabled && p.size() > 7);
  return b;
}

QString SmsReceiverOf(const ReceiverButtons &buttons, const QString &hp, const QString &pda) {
  return buttons.hpEnabled && buttons.hpChosen ? hp.trimmed() : pda.trimmed();
}

// Builds from the base text each time, so switching a part off simply omits it. The order
// customer, start, arrival is fixed.
QString SmsTextWithLabels(const QString &base, const QString &customer, bool withCustomer, const QString &start,
                          bool withStart, const QString &arrival, bool withArrival) {
  QString text = base;
  const QString sep = QStringLiteral(":");
  if (withCustomer) text = AppendWithSep(sep, customer, text);
  if (withStart) text = AppendWithSep(sep, start, text);
  if (withArrival) text = AppendWithSep(sep, arrival, text);
  return text;
}

// Counts CP949 bytes, in which a Hangul syllable takes two: "도착 ok" is 7 bytes. The text is
// trimmed as it is for sending.
QString SmsByteCounter(const QString &text) {
  return QString::number(Cp949Length(text.trimmed())) + QStringLiteral(" Bytes");
}

// An empty text still shows one page.
QString SmsPageCounter(const QString &text) {
  const auto pieces = SmsQuotaPieces(text.trimmed());
  return QString::number(std::max<qsizetype>(1, pieces.size())) + QStringLiteral(" Page");
}

// ---- the map page --------------------------------------------------------------------------------

namespace {

double degrees(qint64 units) { return double(units) / 10000; }

// Always four decimals: 1269780 becomes "126.9780".
QString plainDegrees(qint64 units) { return QString::number(degrees(units), 'f', 4); }

QString wholeOrZero(const QString &text) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  return JsInt(ok ? n : 0);
}

// Empty or unreadable coordinates count as 0, so such rows have no position.
bool hasPosition(const QStringList &row) { return unitsOf(row.value(kDdLon)) > 0 && unitsOf(row.value(kDdLat)) > 0; }

QString firstOf(std::initializer_list<QString> texts) {
  for (const QString &t : texts)
    if (!t.trimmed().isEmpty()) return t.trimmed();
  return {};
}

}  // namespace

// The calls run in sequence: drivers, start, arrival if it has a longitude, then centring and the
// circle. The circle's radius is in metres, so 3 km is passed as 3000.
QStringList DispatchMapCalls(const QList<QStringList> &rows, const DispatchMapOrder &o, int radiusKm) {
  QStringList calls;
  for (const QStringList &r : rows) {
    if (!hasPosition(r)) continue;
    calls << MapCall(QStringLiteral("addPOI"),
                     {JsDecimalText(r.value(kDdLat)), JsDecimalText(r.value(kDdLon)),
                      JsText(r.value(kDdUserId) + QLatin1Char(' ') + r.value(kDdName)),
                      JsText(GetCarIconFile(r.value(kDdCarCd), r.value(kDdCarSub))),
                      JsText(r.value(kDdDrvNo) + QLatin1Char(' ') + r.value(kDdCar)), wholeOrZero(r.value(kDdDrvNo))});
  }
  calls << MapCall(QStringLiteral("addPOI2"),
                   {JsNumber(degrees(o.startLat)), JsNumber(degrees(o.startLon)),
                    JsText(firstOf({o.startCustomer, o.startContact, QStringLiteral("출발지")})),
                    JsText(QStringLiteral("->") + o.endPos), JsInt(o.orderNo), JsInt(2)});
  if (o.endLon > 0)
    calls << MapCall(QStringLiteral("addPOI2"),
                     {JsNumber(degrees(o.endLat)), JsNumber(degrees(o.endLon)),
                      JsText(firstOf({o.endCustomer, o.endContact, QStringLiteral("도착지")})),
                      JsText(o.startPos + QStringLiteral("->")), JsInt(o.orderNo), JsInt(3)});
  calls << MapCall(QStringLiteral("MoveMap"), {JsNumber(degrees(o.startLat)), JsNumber(degrees(o.startLon))});
  calls << MapCall(QStringLiteral("DrawCircle"),
                   {plainDegrees(o.startLat), plainDegrees(o.startLon), JsInt(qint64(radiusKm) * 1000)});
  return calls;
}

// DrvFocus gets the longitude before the latitude, the reverse of addPOI and MoveMap. An empty
// result means there is nothing to focus.
QString FocusDriverRowCall(const QStringList &row) {
  if (!hasPosition(row)) return {};
  return MapCall(QStringLiteral("DrvFocus"),
                 {wholeOrZero(row.value(kDdDrvNo)), JsNumber(degrees(unitsOf(row.value(kDdLon)))),
                  JsNumber(degrees(unitsOf(row.value(kDdLat))))});
}

QString OrderPlaceCall(const DispatchMapOrder &o) {
  return MapCall(QStringLiteral("MoveMap"), {plainDegrees(o.startLat), plainDegrees(o.startLon)});
}

// Gives -1 both for a page value that is no number and when no row fits; otherwise the first
// fitting row in list order.
int RowOfPageDriver(const QList<QStringList> &rows, const QString &pageValue) {
  const auto n = PageWholeNumber(pageValue);
  if (!n) return -1;
  const QString prefix = QString::number(*n);
  for (int i = 0; i < rows.size(); ++i)
    if (rows[i].value(kDdDrvNo).startsWith(prefix)) return i;
  return -1;
}

// ---- colours -------------------------------------------------------------------------------------

QColor DirectRowBackground(const QStringList &row) {
  const QString car = row.value(kDdCarCd);
  if (car == QLatin1String("02")) return QColor(0xFF, 0xFF, 0xC8);
  if (car == QLatin1String("03") || car == QLatin1String("04")) return QColor(0xDF, 0xFF, 0xDF);
  if (car == QLatin1String("08")) return QColor(0xFF, 0xDF, 0xDF);
  // An invalid colour stands for "no colour of its own".
  return {};
}

QColor DirectCellText(const QStringList &row, int column) {
  if (column == kDdName) return QColor(Qt::blue);
  // The running count is coloured by the driver's points, not by the count: -5 points make it red,
  // while zero or an empty text leave it blue.
  if (column == kDdRunning) return row.value(kDdPoints).trimmed().toInt() < 0 ? QColor(Qt::red) : QColor(Qt::blue);
  return {};
}

// ---- dispatch ------------------------------------------------------------------------------------

PanelDispatchOutcome DispatchFromPanel(DbConnection &db, TMsgSender &sms, const PanelDispatch &p) {
  // The minimum balances and the restricted companies come from the own company's record;
  // DirectDispatch does the driver check and the saving with them.
  DirectDispatchRequest r;
  r.checkDriver = true;
  r.drvNo = p.drvNo;
  r.orderNo = p.orderNo;
  r.order.OrderNo = -1;  // read from the current orders
  r.ownMinBalance = p.own.f_drv_limit_owner;
  r.otherMinBalance = p.own.f_drv_limit;
  r.restrictedComs = p.own.f_ban_drv_list;
  r.askIfAlreadyDirect = true;
  r.smsReceiver = p.smsReceiver.trimmed();
  r.smsText = p.smsText.trimmed();
  r.smsSender = p.smsSender;
  r.user = p.user;
  r.companies = p.companies;
  const DirectDispatchResult out = DirectDispatch(db, sms, r);
  PanelDispatchOutcome o;
  o.ok = out.ok;
  o.smsSent = out.smsSent;
  // When the user answers no to a question, the outcome is not ok but has no message, so a caller
  // can tell it from a failure that needs reporting.
  if (!out.ok && out.message != kDeclined) o.message = out.message;
  return o;
}

}  // namespace drav
