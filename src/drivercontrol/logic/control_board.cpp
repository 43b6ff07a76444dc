/*
 * Turns the board's filters into the driver list request, parses the reply lines into text rows,
 * and derives sorting, search, map markers and cell colours from those rows. The functions keep no
 * state between calls: a row is a QStringList indexed by ControlColumn, and that layout is what
 * ties ControlRowOf to the sort, the search, CarInfosOf and the colour rules. The database reads
 * fill the area boxes and the grade distance limits. They run on the caller's connection, and a
 * failed query yields an empty or shortened list instead of an error.
 */
#include "drivercontrol/logic/control_board.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/sql_trace.h"
#include "core/db/tables/reference_tables.h"
#include "core/settings.h"
#include "core/text/bgr_color.h"
#include "drivercontrol/logic/control_orders.h"
#include "shell/logic/dispatch/line_client.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace drav {

// Indexed by ControlColumn, so the order must follow the enum. A missing entry at the end would
// still compile and leave an empty heading.
const std::array<QString, kCtlColumnCount> kControlHeaders = {
    QStringLiteral("DrvNo"),  QStringLiteral("기사번호"), QStringLiteral("기사명"),   QStringLiteral("RUN"),
    QStringLiteral("건"),     QStringLiteral("현재위치"), QStringLiteral("핸드폰"),   QStringLiteral("금액"),
    QStringLiteral("충전금"), QStringLiteral("등급"),     QStringLiteral("PDA번호"),  QStringLiteral("차종"),
    QStringLiteral("GPSLon"), QStringLiteral("GPSLat"),   QStringLiteral("소속사명"), QStringLiteral("ComCd"),
    QStringLiteral("CarCd"),  QStringLiteral("Grade_CD"), QStringLiteral("FNo"),      QStringLiteral("car_sub"),
    QStringLiteral("점수")};

// Hidden columns still carry data other functions depend on: CarInfosOf takes the driver number,
// vehicle code and position key from them, and GradeDistanceText takes a company key and a grade
// code.
bool ControlColumnHidden(int column) {
  switch (column) {
    case kCtlDrvNo:
    case kCtlComName:
    case kCtlComKey:
    case kCtlCarCode:
    case kCtlGradeCode:
    case kCtlPosKey:
    case kCtlCarSub: return true;
    default: return false;
  }
}

namespace {

constexpr int kGradeCategory = 9;
constexpr int kVehicleCategory = 3;

// A whole number as the grid's number columns hold it (thousands separators allowed).
std::optional<qint64> wholeNumber(const QString &text) {
  // Undoes the grouping thousands() adds, so "12,000" reads as 12000. Empty text or a fraction
  // such as "12.5" gives no value, which the sort treats differently from 0.
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

// The English locale is fixed so that the separator is the comma wholeNumber strips, whatever the
// system locale. Text that is not a whole number shows as "0".
QString thousands(const QString &field) { return QLocale(QLocale::English).toString(wholeNumber(field).value_or(0)); }

// These are the request's codes, not the ones DriverIconOf tests in a row: motorcycles are
// requested with "10", while the motorcycle marker belongs to "00" and "01".
QString vehicleField(ControlVehicle v) {
  switch (v) {
    case ControlVehicle::All: return {};
    case ControlVehicle::Moto: return QStringLiteral("10");
    case ControlVehicle::Car: return QStringLiteral("02");
    case ControlVehicle::Other: return QStringLiteral("09");
  }
  // Reached only by a value outside the enumerators; such a value sends the same empty field as
  // All.
  return {};
}

}  // namespace

ControlBoardSettings ControlBoardSettingsFrom(const Settings &settings) {
  ControlBoardSettings s;
  s.subwayPage = settings.text(kKeySubwayPage).trimmed();
  s.notDispatchedGroups = NotDispatchedGroupsFrom(settings);
  s.tracking = TrackingPageSettingsFrom(settings);
  s.weather = WeatherSettingsFrom(settings);
  return s;
}

QString ControlAreaField(bool ticked, const QString &districtCode, const QString &dongCode) {
  if (!ticked) return {};
  const QString dong = dongCode.trimmed();
  if (dong.isEmpty() || dong == QLatin1String("00000000")) return districtCode.trimmed();
  return districtCode.trimmed() + dong;
}

QString ControlGroupsField(const std::array<bool, kControlGroupCount> &groups) {
  QStringList codes;
  // Groups 0, 2 and 10 give "00,02,10"; the width of two pads the single digits.
  for (int i = 0; i < kControlGroupCount; ++i)
    if (groups[i]) codes << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  if (codes.size() == kControlGroupCount) return {};
  return codes.join(QLatin1Char(','));
}

QString ControlListRequest(const ControlListFilter &f) {
  QString orderCom, driverCom, group;
  // With "all" selected, every key goes into one comma-joined field, so a key must not contain a
  // comma itself.
  const QString chosen = f.allSelected ? f.allComKeys.join(QLatin1Char(',')) : f.chosenKey;
  switch (f.scope) {
    case ControlScope::Group: break;
    case ControlScope::OwnDrivers: driverCom = chosen; break;
    case ControlScope::OwnOrders:
      // The role matters only while all companies are selected. Role 0 then sends no company or
      // group, role 1 sends its group number in place of the key list, and other roles send the
      // joined keys. A single chosen company is sent by key whatever the role.
      if (f.allSelected && f.ownRole == 0) break;
      if (f.allSelected && f.ownRole == 1)
        group = QString::number(f.ownGroupNo);
      else
        orderCom = chosen;
      break;
  }
  // Fields are positional, so the empty ones must stay. At most one of order company, driver
  // company and group is filled, depending on the scope.
  return BuildRequestLine(
      QStringLiteral("5"),
      {QStringLiteral("01"), QString(), vehicleField(f.vehicle), QStringLiteral("00"), QString(), QString(),
       ControlGroupsField(f.groups), orderCom, QString(), driverCom, group, f.startArea, f.destArea});
}

namespace {

// Expects the code in the first selected column and the name in the second.
AreaChoices readAreas(DbConnection &db, const QString &label, const QString &sql, const QVariantList &values) {
  AreaChoices out;
  DbQuery q(db, label);
  if (!q.exec(sql, values)) return out;
  while (q.next()) out << AreaChoice{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
  return out;
}

}  // namespace

AreaChoices ReadProvinces(DbConnection &db) {
  return readAreas(db, QStringLiteral("ADOQuery_Sido"),
                   QStringLiteral("SELECT DISTINCT LEFT(f_add_code, 2) AS add_code, f_add_sido FROM q_add_code1") +
                       db.dialect().noLock() + QStringLiteral(" ORDER BY add_code, f_add_sido"),
                   {});
}

// The code is escaped before the "%" is appended, so only that last character acts as a wildcard:
// province "11" binds "11%".
AreaChoices ReadDistricts(DbConnection &db, const QString &provinceCode) {
  return readAreas(db, QStringLiteral("ADOQuery_Gugun"),
                   QStringLiteral("SELECT DISTINCT f_add_code, f_add_gugun FROM q_add_code1") + db.dialect().noLock() +
                       QStringLiteral(" WHERE ") + db.dialect().like(QAddCode1::f_add_code.name) +
                       QStringLiteral(" ORDER BY f_add_code"),
                   {Dialect::likeLiteral(provinceCode.trimmed()) + QLatin1Char('%')});
}

AreaChoices ReadNeighbourhoods(DbConnection &db, const QString &districtCode) {
  // The "전체" entry goes in before the query, so the list has at least this one choice even when
  // the read fails. ControlAreaField recognises its code and then sends the district alone.
  AreaChoices out{{QStringLiteral("00000000"), QStringLiteral("전체")}};
  out += readAreas(db, QStringLiteral("ADOQuery_Dong"),
                   QStringLiteral("SELECT f_add_dong_cd, f_add_dong FROM q_add_code2") + db.dialect().noLock() +
                       QStringLiteral(" WHERE f_add_code = ? ORDER BY f_add_dong_cd"),
                   {districtCode.trimmed()});
  return out;
}

int DefaultProvince(const AreaChoices &provinces) {
  // Two passes, so an exact name wins even when a longer name with the same beginning stands
  // earlier in the list.
  for (int i = 0; i < provinces.size(); ++i)
    if (provinces[i].name == QStringLiteral("서울")) return i;
  // Databases that write the province in full ("서울특별시").
  for (int i = 0; i < provinces.size(); ++i)
    if (provinces[i].name.startsWith(QStringLiteral("서울"))) return i;
  return provinces.isEmpty() ? -1 : 0;
}

QStringList ControlRowOf(const QString &line, const CodeTable &codes) {
  const QStringList f = SplitPackedList(line).value(0);
  QStringList row;
  row.reserve(kCtlColumnCount);
  // Every column gets a cell first, which keeps the indexed writes below in range however short
  // the line is.
  for (int i = 0; i < kCtlColumnCount; ++i) row << QString();
  const auto has = [&f](int i) { return i < f.size(); };
  const auto put = [&](int column, int field) {
    if (has(field)) row[column] = f[field];
  };
  // Field and column numbers agree only up to 15. The position key comes from field 16 and the
  // score from field 18, while fields 9 and 11 each fill two columns: a readable name, and the raw
  // code that later rules need.
  put(kCtlDrvNo, 0);
  put(kCtlDrvId, 1);
  put(kCtlName, 2);
  put(kCtlRun, 3);
  put(kCtlCount, 4);
  put(kCtlPlace, 5);
  put(kCtlPhone, 6);
  if (has(7)) row[kCtlAmount] = thousands(f[7]);
  if (has(8)) row[kCtlCharge] = thousands(f[8]);
  if (has(9)) row[kCtlGrade] = CodeName(codes, kGradeCategory, f[9].trimmed());
  put(kCtlPda, 10);
  if (has(11)) {
    // For codes "02" and "06" the line brings its own kind text in field 17, and DriverIconOf
    // picks the marker by that text. Other codes get their name from the code table.
    const QString car = f[11].trimmed();
    row[kCtlCarKind] = (car == QLatin1String("02") || car == QLatin1String("06"))
                           ? f.value(17).trimmed()
                           : CodeName(codes, kVehicleCategory, car);
  }
  put(kCtlLon, 12);
  put(kCtlLat, 13);
  put(kCtlComName, 14);
  put(kCtlComKey, 15);
  put(kCtlCarCode, 11);
  put(kCtlGradeCode, 9);
  put(kCtlPosKey, 16);
  put(kCtlScore, 18);
  return row;
}

QVector<QStringList> ControlRowsOf(const QStringList &lines, const CodeTable &codes) {
  QVector<QStringList> rows;
  rows.reserve(lines.size());
  for (const QString &line : lines) {
    // Traced before parsing, so the log holds the line as it was received.
    SqlTrace(QStringLiteral("->"), line);
    rows << ControlRowOf(line, codes);
  }
  return rows;
}

int ControlSortColumn(ControlSort sort) {
  switch (sort) {
    case ControlSort::Basic: return kCtlDrvId;
    case ControlSort::Name: return kCtlName;
    case ControlSort::Run: return kCtlRun;
    case ControlSort::Amount: return kCtlAmount;
    case ControlSort::Place: return kCtlPlace;
    case ControlSort::Charge: return kCtlCharge;
    case ControlSort::CarKind: return kCtlCarKind;
  }
  return kCtlDrvId;
}

void SortControlRows(QVector<QStringList> &rows, ControlSort sort, bool ticked) {
  const int c = ControlSortColumn(sort);
  // Compared as text, "12,000" would come before "9,500"; these columns are therefore compared by
  // value.
  const bool numeric = c == kCtlRun || c == kCtlAmount || c == kCtlCharge;
  // Negative when a sorts before b in ascending order.
  const auto compare = [c, numeric](const QStringList &a, const QStringList &b) -> int {
    if (numeric) {
      const auto x = wholeNumber(a.value(c)), y = wholeNumber(b.value(c));
      // Not a number sorts before every number, as an empty cell does.
      if (x.has_value() != y.has_value()) return x.has_value() ? 1 : -1;
      // Two cells that both lack a number fall through to equal and keep their order.
      if (x && *x != *y) return *x < *y ? -1 : 1;
      return 0;
    }
    return QString::compare(a.value(c), b.value(c));
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const QStringList &a, const QStringList &b) {
    const int r = compare(a, b);
    // Both directions use a strict comparison. Negating the ascending test would make equal rows
    // count as less than each other, which std::stable_sort does not allow.
    return ticked ? r < 0 : r > 0;
  });
}

SortTick SortTickOnShow(ControlSort sort, bool ticked) {
  if (sort == ControlSort::Basic) return {false, ticked};
  // Each call flips the tick, so call it once per showing and keep the result; a second call would
  // turn the order back.
  return {true, !ticked};
}

int FindControlRow(const QVector<QStringList> &rows, const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return -1;
  // The column loop is the outer one: a 기사번호 match in a late row beats a name match in an early
  // row.
  for (int column : {int(kCtlDrvId), int(kCtlName)})
    for (int r = 0; r < rows.size(); ++r)
      if (rows[r].value(column).startsWith(t)) return r;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  // The number only decides whether this pass runs. The match itself is on the text, so "12" finds
  // driver 1204 and "0" is not looked up here.
  if (ok && n > 0)
    for (int r = 0; r < rows.size(); ++r)
      if (rows[r].value(kCtlDrvNo).trimmed().startsWith(t)) return r;
  return -1;
}

// Needs the whole number to match, unlike the search above: "12" does not find driver 1204.
int ControlRowOfDriver(const QVector<QStringList> &rows, const QString &drvNo) {
  const QString n = drvNo.trimmed();
  if (n.isEmpty()) return -1;
  for (int r = 0; r < rows.size(); ++r)
    if (rows[r].value(kCtlDrvNo).trimmed() == n) return r;
  return -1;
}

DriverIcon DriverIconOf(const QString &carCode, const QString &carKind) {
  const QString code = carCode.trimmed();
  const QString kind = carKind.trimmed();
  if (code == QLatin1String("00") || code == QLatin1String("01")) return {0, QStringLiteral("moto.png")};
  if (code == QLatin1String("02")) {
    if (kind.isEmpty() || kind == QStringLiteral("다마스")) return {11, QStringLiteral("damas.png")};
    if (kind == QStringLiteral("승합밴")) return {12, QStringLiteral("van.png")};
    if (kind == QStringLiteral("라보")) return {13, QStringLiteral("truck_labo.png")};
    if (kind == QStringLiteral("1톤") || kind == QStringLiteral("1.4톤")) return {14, QStringLiteral("truck1ton.png")};
    return {15, QStringLiteral("truckbig.png")};
  }
  // Looser than the test under "02": a kind of "1.4" gets icon 14 here but 15 there. The check for
  // empty text is needed because contains() is true for an empty string.
  if (code == QLatin1String("06")) {
    // A text that occurs within "1톤,1.4톤" (an empty one does not count).
    if (!kind.isEmpty() && QStringLiteral("1톤,1.4톤").contains(kind)) return {14, QStringLiteral("truck1ton.png")};
    return {15, QStringLiteral("truckbig.png")};
  }
  if (code == QLatin1String("03")) return {2, QStringLiteral("train.png")};
  if (code == QLatin1String("05")) return {3, QStringLiteral("bike.png")};
  // Any other code gets the defaults of DriverIcon, code 1 with truck.png.
  return {};
}

// Gives one entry per row in the same order, so an index is valid in both lists.
QVector<TCarInfo> CarInfosOf(const QVector<QStringList> &rows, const QString &selectedDriverNo) {
  QVector<TCarInfo> out;
  out.reserve(rows.size());
  const auto units = [](const QString &degrees) {
    bool ok = false;
    const double d = degrees.trimmed().toDouble(&ok);
    // The limit keeps the product within an int: 5000 x 360000 is 1,800,000,000, below
    // 2,147,483,647. A normal value such as 37.5 becomes 13,500,000.
    if (!ok || !std::isfinite(d) || std::abs(d) > 5000) return 0;
    return int(d * 360000.0);  // truncated
  };
  for (const QStringList &row : rows) {
    TCarInfo c;
    c.PosKey = row.value(kCtlPosKey).trimmed().toInt();
    c.DriverNo = row.value(kCtlDrvNo).trimmed();
    c.DrvId = row.value(kCtlDrvId).trimmed();
    c.DrvName = row.value(kCtlName).trimmed();
    c.RunCount = row.value(kCtlRun).trimmed().toInt();
    const DriverIcon icon = DriverIconOf(row.value(kCtlCarCode), row.value(kCtlCarKind));
    c.IconCode = icon.code;
    c.IconFile = icon.file;
    c.Lat = row.value(kCtlLat).trimmed();
    c.Lon = row.value(kCtlLon).trimmed();
    // Must come before the default position is filled in: a driver at "0" keeps 0 units although
    // his text coordinates change.
    c.LatUnits = units(c.Lat);
    c.LonUnits = units(c.Lon);
    // One "0" replaces both coordinates, so a real latitude is never paired with a default
    // longitude. The test is on the exact text.
    if (c.Lat == QLatin1String("0") || c.Lon == QLatin1String("0")) {
      c.Lat = kDefaultDriverLat;
      c.Lon = kDefaultDriverLon;
    }
    // Without the check for empty, rows lacking a driver number would all count as selected when
    // nothing is selected.
    c.Selected = !c.DriverNo.isEmpty() && c.DriverNo == selectedDriverNo;
    out << c;
  }
  return out;
}

QVector<GradeDistanceRow> ReadGradeDistances(DbConnection &db) {
  QVector<GradeDistanceRow> out;
  DbQuery q(db, QStringLiteral("ADOQuery_Grade"));
  if (!q.exec(QStringLiteral("SELECT f_drv_g1_km, f_drv_g2_km, f_drv_g3_km, f_drv_g4_km, f_drv_g5_km, f_drv_g6_km,"
                             " f_drv_g7_km, CONCAT(f_com_no, f_coms_no) AS f_comNo FROM q_init_val") +
              db.dialect().noLock()))
    return out;
  while (q.next()) {
    GradeDistanceRow r;
    // Relies on the select order: columns 0 to 6 are the grades, column 7 the company key.
    for (int i = 0; i < 7; ++i) r.km[i] = q.value(i).toString().trimmed();
    r.comNo = q.value(7).toString().trimmed();
    out << r;
  }
  return out;
}

QString GradeDistanceText(const QVector<GradeDistanceRow> &rows, const QString &comKey, const QString &gradeCode) {
  const QString key = comKey.trimmed();
  const GradeDistanceRow *found = nullptr;
  for (const GradeDistanceRow &r : rows)
    if (r.comNo.startsWith(key)) {
      found = &r;
      break;
    }
  if (!found) return {};
  bool ok = false;
  // Grade codes count from 0 but the database fields from 1, so "02" reads km[2], which is
  // f_drv_g3_km.
  const int grade = gradeCode.trimmed().toInt(&ok);
  if (!ok || grade < 0 || grade >= 7) return {};
  return found->km[grade] + QStringLiteral("Km");
}

bool ControlScoreGood(const QString &score) {
  bool ok = false;
  const double s = score.trimmed().toDouble(&ok);
  // An empty score counts as good and is drawn blue; "99.5" is drawn red.
  return !ok || s >= 100;
}

QColor ControlCellBackground(const QStringList &row, int column, bool selected) {
  if (selected) return BgrColor(0xEACAB6);
  if (column == kCtlName)
    return row.value(kCtlCarKind).trimmed() == QStringLiteral("오토바이") ? QColor(Qt::white) : BgrColor(0xE0EFEF);
  if (column == kCtlRun) {
    // Empty or unreadable text becomes 0 and stays white. The steps are 1 to 2, 3 to 4, and 5 or
    // more.
    const int n = row.value(kCtlRun).trimmed().toInt();
    if (n <= 0) return QColor(Qt::white);
    if (n <= 2) return BgrColor(0xBBFFBB);
    if (n <= 4) return BgrColor(0xA6FFFF);
    return BgrColor(0xB0C8FF);
  }
  return {};
}

QColor ControlCellText(const QStringList &row, int column, bool selected) {
  // Tested before the selection, so the score keeps its blue or red in a selected row while the
  // run count turns black.
  if (column == kCtlScore) return ControlScoreGood(row.value(kCtlScore)) ? QColor(Qt::blue) : QColor(Qt::red);
  if (selected) return QColor(Qt::black);
  if (column == kCtlRun) return row.value(kCtlRun).trimmed().toInt() > 0 ? QColor(Qt::red) : QColor(Qt::blue);
  return {};
}

ControlOpeningLists ReadControlOpeningLists(DbConnection &db) {
  ControlOpeningLists lists;
  lists.grades = ReadGradeDistances(db);
  lists.provinces = ReadProvinces(db);
  lists.province = DefaultProvince(lists.provinces);
  // Without provinces there is no code to read districts for; the grade limits already read are
  // still returned.
  if (lists.province < 0 || lists.province >= lists.provinces.size()) return lists;
  lists.districts = ReadDistricts(db, lists.provinces[lists.province].code);
  if (!lists.districts.isEmpty()) lists.neighbourhoods = ReadNeighbourhoods(db, lists.districts[0].code);
  return lists;
}

}  // namespace drav
