/*
 * Fills the in-memory code tables from q_common and q_car_code_info, and turns codes into names,
 * marks, icon files, sort keys and order-table names. The loaders empty the caller's tables and
 * read them anew; CodeName then searches what they left. CarTypeName picks a category and goes
 * through CodeName, while the Get forms of both hand in the tables held by App(). Area names are
 * not kept in memory, so asking for one costs a query on each call.
 */
#include "core/codes/code_tables.h"

#include "core/app_context.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/ui/prompt.h"
#include "platform/mem_table.h"

#include <QHash>

#include <optional>

namespace drav {

namespace {

// A code or category text as a number; 0 when it is not one.
int CodeNumber(const QString &text) {
  bool ok = false;
  // toInt also yields 0 for the text "0", so a category text that is no number shares entry 0 with
  // a real zero; LoadTruckCategory replaces that category afterwards.
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Grows the table when needed, so the index is valid for any category from 0 up. The reference
// holds only until the next growth of the outer vector; fetch it again after another call.
QVector<TCodeEntry> &Category(CodeTable &codes, int category) {
  if (codes.size() <= category) codes.resize(category + 1);
  return codes[category];
}

// Every category but the driver groups, each code at its number.
bool LoadIndexedCategories(DbConnection &db, CodeTable &codes) {
  // Category 53 is left out along with the driver groups of 39, which LoadDriverGroups reads in
  // its own way.
  DbQuery q(db, QStringLiteral("LoadCodeArrays"));
  if (!q.exec(QStringLiteral("SELECT f_cat_cd, f_sub_cd, f_sub_notice FROM q_common%1"
                             " WHERE f_cat_cd NOT IN (?, ?) ORDER BY f_cat_cd, f_sub_cd")
                  .arg(q.dialect().noLock()),
              {QStringLiteral("39"), QStringLiteral("53")}))
    return false;
  while (q.next()) {
    const QString cat = q.str(QCommon::f_cat_cd.name).trimmed();
    const QString code = q.str(QCommon::f_sub_cd.name).trimmed();
    const int c = CodeNumber(cat);
    const int n = CodeNumber(code);
    // A negative number has no entry to go to.
    if (c < 0 || n < 0) continue;
    QVector<TCodeEntry> &entries = Category(codes, c);
    // The code's number is its position, and gaps stay as blank entries: codes "01" and "05" give
    // six entries, of which 0, 2, 3 and 4 are blank. Two codes with the same number, such as "7"
    // and "07", share an entry and the later row wins.
    if (entries.size() <= n) entries.resize(n + 1);
    entries[n] = {cat, code, q.str(QCommon::f_sub_notice.name).trimmed()};
  }
  return true;
}

// The driver groups, packed, named ones only.
bool LoadDriverGroups(DbConnection &db, CodeTable &codes) {
  DbQuery q(db, QStringLiteral("LoadCodeArrays"));
  if (!q.exec(QStringLiteral("SELECT f_cat_cd, f_sub_cd, f_sub_notice FROM q_common%1"
                             " WHERE f_cat_cd = ? ORDER BY f_cat_cd, f_sub_cd")
                  .arg(q.dialect().noLock()),
              {QStringLiteral("39")}))
    return false;
  // Groups are appended in code order and unnamed ones skipped, so a group's position says nothing
  // about its code. The category exists afterwards even when no row was found.
  QVector<TCodeEntry> &groups = Category(codes, kCatDriverGroups);
  while (q.next()) {
    const QString name = q.str(QCommon::f_sub_notice.name).trimmed();
    if (name.isEmpty()) continue;
    groups.append({q.str(QCommon::f_cat_cd.name).trimmed(), q.str(QCommon::f_sub_cd.name).trimmed(), name});
  }
  return true;
}

// The truck sub-codes as category 0.
void LoadTruckCategory(DbConnection &db, CodeTable &codes) {
  DbQuery q(db, QStringLiteral("LoadCodeArrays"));
  if (!q.exec(QStringLiteral("SELECT f_car_sub_cd, f_car_name, f_car_sub_name FROM q_car_code_info%1"
                             " WHERE f_car_cd = ? ORDER BY f_car_sub_cd")
                  .arg(q.dialect().noLock()),
              {QStringLiteral("06")}))
    return;
  // Collected aside and assigned in one go, which drops whatever the indexed load put into
  // category 0. When the query fails, that category stays as it was.
  QVector<TCodeEntry> trucks;
  while (q.next()) {
    trucks.append(
        {QStringLiteral("00"), q.str(QCarCodeInfo::f_car_sub_cd.name),
         q.str(QCarCodeInfo::f_car_name.name).trimmed() + q.str(QCarCodeInfo::f_car_sub_name.name).trimmed()});
  }
  Category(codes, kCatTruckSubCodes) = trucks;
}

// Appends the rows of one vehicle code in sub-code order. LoadCarSubCodes compares each row only
// with the one before it, so its grouping depends on this ORDER BY.
bool ReadCarSubCodes(DbConnection &db, const QString &carCode, QVector<TCarSubCode> &rows) {
  DbQuery q(db, QStringLiteral("LoadCarSubCodes"));
  if (!q.exec(QStringLiteral("SELECT f_car_cd, f_car_sub_cd, f_car_name, f_car_sub_name FROM q_car_code_info%1"
                             " WHERE f_car_cd = ? ORDER BY f_car_sub_cd")
                  .arg(q.dialect().noLock()),
              {carCode}))
    return false;
  while (q.next()) {
    rows.append({q.str(QCarCodeInfo::f_car_sub_cd.name), q.str(QCarCodeInfo::f_car_name.name).trimmed(),
                 q.str(QCarCodeInfo::f_car_sub_name.name).trimmed()});
  }
  return true;
}

QString FirstChar(const QString &text) { return text.left(1); }

}  // namespace

bool LoadCodeArrays(DbConnection &db, CodeTable &codes) {
  codes.clear();
  if (!LoadIndexedCategories(db, codes)) return false;
  if (!LoadDriverGroups(db, codes)) return false;
  // Runs last because it replaces category 0 as a whole, and its outcome is not passed on: without
  // truck sub-codes the other tables are still usable.
  LoadTruckCategory(db, codes);
  return true;
}

bool LoadCarSubCodes(DbConnection &db, FreightCodeGroups &trucks, QVector<TCarSubCode> &smallCars) {
  trucks.clear();
  smallCars.clear();
  QVector<TCarSubCode> truckRows;
  if (!ReadCarSubCodes(db, QStringLiteral("06"), truckRows)) return false;
  for (qsizetype i = 0; i < truckRows.size(); ++i) {
    // A change of first character opens a new group: "01", "02", "11", "21" become three groups,
    // the first holding two rows. The test for row 0 makes sure a group exists before last() is
    // used.
    if (i == 0 || FirstChar(truckRows[i].SubCode) != FirstChar(truckRows[i - 1].SubCode))
      trucks.append(QVector<TCarSubCode>());
    trucks.last().append(truckRows[i]);
  }
  QVector<TCarSubCode> smallCarRows;
  if (!ReadCarSubCodes(db, QStringLiteral("02"), smallCarRows)) return false;
  for (qsizetype i = 0; i < smallCarRows.size(); ++i) {
    if (i == 0 || FirstChar(smallCarRows[i].SubCode) != FirstChar(smallCarRows[i - 1].SubCode))
      smallCars.append(TCarSubCode());
    smallCars.last() = {smallCarRows[i].SubCode, smallCarRows[i].CarName, QString()};
  }
  return true;
}

// Compares texts instead of indexing by number, since truck sub-codes and driver groups are packed
// and their positions do not follow their codes. The match is exact, so "7" does not find "07".
QString CodeName(const CodeTable &codes, int category, const QString &code) {
  if (category < 0 || category >= codes.size()) return {};
  for (const TCodeEntry &e : codes[category])
    if (e.Code == code) return e.Name;
  return {};
}

QString GetCodeName(int category, const QString &code) { return CodeName(App().CodeArrays, category, code); }

// Searches the list of the reference module, not the session's CodeArrays. A missing list and a
// code without a match both give an empty name.
QString GetDriverGroupName(const TDRAV2_m_DM1 &dm1, const QString &groupCode) {
  const MemTable *groups = dm1.CodeDataSet(kCatDriverGroups);
  if (!groups) return {};
  const int row = groups->locatePartial(QCommon::f_sub_cd.name, groupCode);
  return row < 0 ? QString() : groups->value(row, 1).toString();
}

QString ErrorMessage(int code, bool show) {
  static const QHash<int, QString> texts = {
      {4, QStringLiteral("오더상태가 이미 변경 되었습니다.")},
      {5, QStringLiteral("오더의 상태가 이미 변경되어 진행할 수 없습니다.")},
      {6, QStringLiteral("해당 오더를 찾을 수 없습니다.")},
      {7, QStringLiteral("처리에 실패 했습니다. 잠시후 다시 실행해 보십시요.")},
      {8, QStringLiteral("SMS 메시지 전송을 실패 했습니다.")},
      {9, QStringLiteral("DB접속에 실패 했습니다.\r\r잠시 후 다시 실행 해 주십시요.")},
      {11, QStringLiteral("선택하신 오더내용의 갱신을 실패 했습니다.")},
      {12, QStringLiteral("엑셀로 전환할 데이터가 없습니다.")},
      {13, QStringLiteral("다른 사용자에 의해 이미 데이터가 변경되었습니다.")},
  };
  const QString text = texts.value(code);
  if (show) ShowInfo(text);
  return text;
}

QString ProcessTableName(int kind, bool noLock, const Dialect &dialect, const QString &current) {
  QString name;
  switch (kind) {
    case kCurrentOrders: name = QLatin1Char(' ') + QProcessH::def().table + QLatin1Char(' '); break;
    case kOlderOrders: name = QLatin1Char(' ') + QProcessHx::def().table + QLatin1Char(' '); break;
    case kArchivedOrders:
      name = QLatin1Char(' ') + dialect.archiveTable(QProcessHx::def().table) + QLatin1Char(' ');
      break;
    // The text passed in is used as it stands, so with noLock it must end in a blank, or the hint
    // would run into the table name.
    default: name = current; break;
  }
  if (noLock) {
    // The name already ends in a blank, so the hint is trimmed and given one blank after it. An
    // empty hint adds nothing.
    const QString hint = dialect.noLock().trimmed();
    if (!hint.isEmpty()) name += hint + QLatin1Char(' ');
  }
  return name;
}

PeriodTables ProcessTablesOfPeriod(const QDate &from, const QDate &to, const QDate &today) {
  // With today the 10th, the 1st to the 9th needs only the older orders, the 10th to the 12th only
  // the current ones, and the 1st to the 10th both. A reversed period, from the 12th to the 9th,
  // reaches neither.
  return {to >= today, from < today};
}

// For "02" and "06" only the sub-code is looked up; when it is unknown the name is empty and does
// not fall back to the vehicle kind.
QString CarTypeName(const CodeTable &codes, const QString &carCode, const QString &subCode) {
  if (carCode == QLatin1String("02")) return CodeName(codes, kCatSmallCarSubCodes, subCode);
  if (carCode == QLatin1String("06")) return CodeName(codes, kCatTruckSubCodes, subCode);
  return CodeName(codes, kCatVehicleKinds, carCode);
}

QString GetCarTypeName(const QString &carCode, const QString &subCode) {
  return CarTypeName(App().CodeArrays, carCode, subCode);
}

QString GetCarIconFile(const QString &carCode, const QString &subCode) {
  if (carCode == QLatin1String("02")) {
    const QString sub = subCode.trimmed();
    if (sub.isEmpty() || sub == QLatin1String("00")) return QStringLiteral("damas.png");
    if (sub == QLatin1String("06")) return QStringLiteral("van.png");
    if (sub == QLatin1String("01")) return QStringLiteral("truck_labo.png");
    if (sub == QLatin1String("02") || sub == QLatin1String("03")) return QStringLiteral("truck1ton.png");
    return QStringLiteral("truckbig.png");
  }
  if (carCode == QLatin1String("06")) {
    // Only the first character decides: "05" and "12" get the one-ton icon, "25" the big truck,
    // and so does an empty sub-code.
    const QString first = FirstChar(subCode);
    if (first == QLatin1String("0") || first == QLatin1String("1")) return QStringLiteral("truck1ton.png");
    return QStringLiteral("truckbig.png");
  }
  if (carCode == QLatin1String("03")) return QStringLiteral("train.png");
  if (carCode == QLatin1String("05")) return QStringLiteral("bike.png");
  // Vehicle codes not handled above, unknown or empty ones included, end here.
  return QStringLiteral("moto.png");
}

QString GetCarWayMark(const QString &carCode, const QString &orderType) {
  QString car;
  if (carCode == QLatin1String("01"))
    car = QStringLiteral("짐");
  else if (carCode == QLatin1String("02"))
    car = QStringLiteral("차");
  else if (carCode == QLatin1String("03") || carCode == QLatin1String("04"))
    car = QStringLiteral("지");
  else if (carCode == QLatin1String("05"))
    car = QStringLiteral("자");
  else if (carCode == QLatin1String("06"))
    car = QStringLiteral("화");
  else if (carCode == QLatin1String("07"))
    car = QStringLiteral("문");
  else if (carCode == QLatin1String("08"))
    car = QStringLiteral("대리");
  else
    car = QStringLiteral("오");

  // Order types other than "01" to "04" count as "편", except for vehicle "08", whose mark then
  // stays "대리" alone. With order type "01" it still becomes "대리왕".
  QString way;
  if (orderType == QLatin1String("01"))
    way = QStringLiteral("왕");
  else if (orderType == QLatin1String("02"))
    way = QStringLiteral("경");
  else if (orderType == QLatin1String("03"))
    way = QStringLiteral("찾");
  else if (orderType == QLatin1String("04"))
    way = QStringLiteral("타");
  else if (carCode != QLatin1String("08"))
    way = QStringLiteral("편");
  return car + way;
}

QString GetListOrder(const QString &status, const QString &reserved) {
  // Tested before the status, so a reserved order in status "04" gets "5" and not "6".
  if (reserved == QLatin1String("01")) return QStringLiteral("5");
  if (status == QLatin1String("05")) return QStringLiteral("0");
  if (status == QLatin1String("00")) return QStringLiteral("1");
  if (status == QLatin1String("01")) return QStringLiteral("2");
  if (status == QLatin1String("02")) return QStringLiteral("3");
  if (status == QLatin1String("03")) return QStringLiteral("4");
  if (status == QLatin1String("04")) return QStringLiteral("6");
  return {};
}

namespace {
struct AreaNames {
  QString sido;
  QString gugun;
};

// Looks up one area by the first five characters of its code: "1234567890" is searched as "12345".
// A database error and an unknown area both come back as nullopt, so callers cannot tell them
// apart. The label names the calling function for the query.
std::optional<AreaNames> ReadAreaNames(DbConnection &db, const QString &addrCode, const QString &label) {
  DbQuery q(db, label);
  // The row limit has two slots, after SELECT and at the end, because SQL Server and PostgreSQL
  // take it in different places.
  if (!q.exec(QStringLiteral("SELECT %1f_add_sido, f_add_gugun FROM q_add_code1%2 WHERE f_add_code = ?%3")
                  .arg(q.dialect().top(1), q.dialect().noLock(), q.dialect().limit(1)),
              {addrCode.left(5)}))
    return std::nullopt;
  if (!q.next()) return std::nullopt;
  return AreaNames{q.str(QAddCode1::f_add_sido.name).trimmed(), q.str(QAddCode1::f_add_gugun.name).trimmed()};
}
}  // namespace

QString GetAddrCodeName(DbConnection &db, const QString &addrCode) {
  const auto names = ReadAreaNames(db, addrCode, QStringLiteral("GetAddrCodeName"));
  // The blank is joined in only when an area was found, so a failed lookup gives an empty text and
  // not a lone blank.
  return names ? names->sido + QLatin1Char(' ') + names->gugun : QString();
}

QString GetAddrCodeSido(DbConnection &db, const QString &addrCode) {
  const auto names = ReadAreaNames(db, addrCode, QStringLiteral("GetAddrCodeSido"));
  return names ? names->sido : QString();
}

}  // namespace drav
