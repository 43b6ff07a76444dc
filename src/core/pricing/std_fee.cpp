/*
 * Finds standard fees in two fee tables, and distance fees in a third or by a built-in regional
 * tariff. GetStdFee2 turns vehicle and grade into a column name of q_std_fee_2, while GetStdFee
 * turns the vehicle into an f_car_cd value that picks a row of q_std_fee_1; the two map vehicles
 * separately, so a new vehicle kind concerns both. The table lookups answer -1 when they find no
 * fee, but GetDistanceFee answers 0, so callers must test them differently.
 */
#include "core/pricing/std_fee.h"

#include "core/db/query.h"
#include "core/text/text_helpers.h"

#include <cmath>

namespace drav {

namespace {

// Blank or unreadable text becomes 0, which the callers treat as a real code: vehicle "" is then a
// bike and grade "" is grade 0.
int number(const QString &text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The result becomes part of a column name, so it must stay one of these fixed words. Codes are
// compared as numbers here: "2" and "02" are the same vehicle.
QString vehicleClass(const QString &car, const QString &carCode) {
  const int kind = number(car);
  if (kind < 2) return QStringLiteral("bike");
  if (kind == 3) return QStringLiteral("subway");
  if (kind == 2) {
    switch (number(carCode)) {
      case 0: return QStringLiteral("damas");
      case 1: return QStringLiteral("labo");
      case 2:
      case 3: return QStringLiteral("truck");
      case 6: return QStringLiteral("van");
      default: return QStringLiteral("etc");
    }
  }
  // Only the first character of the sub-code counts for this kind: "05" and "12" are trucks, "20"
  // and an empty code are "etc".
  if (kind == 6) {
    const QString first = carCode.left(1);
    return first == QLatin1String("0") || first == QLatin1String("1") ? QStringLiteral("truck") : QStringLiteral("etc");
  }
  return QStringLiteral("etc");
}

// f_car_cd of q_std_fee_1 for an order's vehicle.
QString oldTableCarCode(const QString &car, const QString &carCode) {
  // Unlike vehicleClass this compares the exact text, so "2" is not "02" and falls through to the
  // empty code at the end.
  if (car == QLatin1String("00") || car == QLatin1String("01")) return QStringLiteral("0");
  if (car == QLatin1String("02")) return QStringLiteral("2");
  if (car == QLatin1String("06")) {
    const QString first = carCode.left(1);
    if (first == QLatin1String("0")) return QStringLiteral("3");
    if (first == QLatin1String("1")) return QStringLiteral("4");
    if (first == QLatin1String("2") || first == QLatin1String("3")) return QStringLiteral("5");
    return QStringLiteral("6");
  }
  return QStringLiteral("");  // empty, not null: it is compared as a value
}

// Nearest whole number, halves to the even neighbour; the value is first taken to a millionth so
// that a decimal half (2.5 from 20.4 - 18 + 0.1) is not lost to binary fractions.
double roundHalfEven(double v) { return std::nearbyint(std::round(v * 1e6) / 1e6); }

void fillImages(const FeeTableImageSource &src, const QString &fromCode, QString &image0, QString &image1,
                QString &image2) {
  QString *out[3] = {&image0, &image1, &image2};
  for (QString *o : out) o->clear();
  // Without an image database the three outputs stay empty, as they do when the area has no row.
  if (!src.db) return;
  const QString area = fromCode.left(5);
  DbQuery q(*src.db, QStringLiteral("요금표 이미지 검색"));
  const QString sql = QStringLiteral(
                          "SELECT f_fee_file_0, f_fee_file_1, f_fee_file_2 FROM q_feetableimgfileinfo%1"
                          " WHERE f_addcode = ?")
                          .arg(q.dialect().noLock());
  if (!q.exec(sql, {area}) || !q.next()) return;
  for (int n = 0; n < 3; ++n) {
    // Only the mark "01" yields an address. Area 12345 with n = 1 gives fee_table/12345_1.jpg
    // directly after baseUrl, which must therefore bring its own trailing slash.
    if (q.str(QStringLiteral("f_fee_file_%1").arg(n)).trimmed() == QLatin1String("01"))
      *out[n] = QStringLiteral("%1fee_table/%2_%3.jpg").arg(src.baseUrl, area).arg(n);
  }
}

}  // namespace

const QStringList &StdFee2AmountColumns() {
  // A vehicle code and sub-code of each class, in the classes' order.
  static const QStringList columns = [] {
    const char *vehicles[kStdFeeClasses][2] = {{"00", ""},   {"02", "00"}, {"02", "06"}, {"02", "01"},
                                               {"02", "02"}, {"03", ""},   {"02", "09"}};
    QStringList names;
    // Grades form the outer loop, so all classes of one grade stand together: f_0_bike, f_0_damas,
    // f_0_van, f_0_labo, f_0_truck, f_0_subway, f_0_etc, then f_1_bike.
    for (int grade = 0; grade < kStdFeeGrades; ++grade)
      for (const auto &v : vehicles)
        names << StdFee2Column(QString::fromLatin1(v[0]), QString::fromLatin1(v[1]), QString::number(grade));
    return names;
  }();
  return columns;
}

// Vehicle "02" with sub-code "06" and grade "1" gives f_1_van.
QString StdFee2Column(const QString &car, const QString &carCode, const QString &grade) {
  return QStringLiteral("f_%1_%2").arg(number(grade)).arg(vehicleClass(car, carCode));
}

int GetStdFee2(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &fromCode,
               const QString &toCode, const QString &car, const QString &carCode, const QString &grade, QString &column,
               QString &image0, QString &image1, QString &image2, const FeeTableImageSource &images) {
  column = StdFee2Column(car, carCode, grade);
  int fee = -1;
  {
    DbQuery q(db, QStringLiteral("신규요금 테이블에서 검색"));
    // The column name comes from StdFee2Column only (grade digits and a fixed class name).
    const QString sql = QStringLiteral(
                            "SELECT %1 FROM q_std_fee_2%2"
                            " WHERE f_com_no = ? AND f_coms_no = ? AND f_add_cd_from = ? AND f_add_cd_to = ?")
                            .arg(column, q.dialect().noLock());
    if (q.exec(sql, {comNo, comsNo, fromCode, toCode}) && q.next()) fee = q.toInt(column);
  }
  // image0 is also an input: a caller gets image addresses only by passing it in non-blank.
  // Otherwise all three are cleared, so the request text never comes back as an address.
  if (image0.trimmed().isEmpty()) {
    image0.clear();
    image1.clear();
    image2.clear();
  } else {
    fillImages(images, fromCode, image0, image1, image2);
  }
  return fee;
}

int GetStdFee(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &fromCode,
              const QString &toCode, const QString &car, const QString &carCode, const QString &groupCode) {
  // "0" is searched as no group; a null text is bound as the empty text, not as NULL.
  const QString group = groupCode == QLatin1String("0") || groupCode.isNull() ? QStringLiteral("") : groupCode;
  DbQuery q(db, QStringLiteral("고객 그룹과 차종을 모두 고려해서 검색"));
  const QString sql = QStringLiteral(
                          "SELECT %1f_amt FROM q_std_fee_1%2"
                          " WHERE f_com_no = ? AND f_coms_no = ? AND f_add_cd_from = ? AND f_add_cd_to = ?"
                          " AND f_car_cd = ? AND f_group_code = ?%3")
                          .arg(q.dialect().top(1), q.dialect().noLock(), q.dialect().limit(1));
  if (!q.exec(sql, {comNo, comsNo, fromCode, toCode, oldTableCarCode(car, carCode), group}) || !q.next()) return -1;
  const int amount = q.toInt(QStringLiteral("f_amt"));
  // An amount below 1000 counts as no fee: 999 gives -1, 1000 gives 1000.
  return amount >= 1000 ? amount : -1;
}

int RegionalDistanceFee(double distanceKm, const QString &address) {
  const QString region = TruncateMbcs(address, 4);
  const auto has = [&](std::initializer_list<const char *> names) {
    for (const char *n : names)
      if (address.contains(QString::fromUtf8(n))) return true;
    return false;
  };
  // Surcharge for an address whose region matches no name below.
  int fee = 5000;
  if (region == QStringLiteral("광주") || region == QStringLiteral("대구") || region == QStringLiteral("대전") ||
      region == QStringLiteral("부산") || region == QStringLiteral("울산"))
    fee = 2000;
  else if (region == QStringLiteral("인천"))
    fee = has({"부평구"}) ? 3000 : 2000;
  else if (region == QStringLiteral("경기"))
    fee = has({"구리시", "성남시", "용인시"})                                   ? 2000
          : has({"남양주시", "하남시", "고양시", "부천시", "수원시", "안양시"}) ? 3000
                                                                                : 4000;
  else if (region == QStringLiteral("서울"))
    fee = 0;

  const double d = distanceKm;
  // Upper bounds are exclusive: exactly 3 km already costs the surcharge plus 8000.
  if (d < 3) return fee + 7000;
  if (d < 5) return fee + 8000;
  if (d < 7) return fee + 9000;
  if (d < 9) return fee + 10000;
  if (d < 12) return fee + 12000;
  if (d < 15) return fee + 15000;
  if (d < 18) return fee + 17000;
  // From 18 km on, each rounded kilometre beyond 18 adds 900. For 20.4 km the value 2.5 rounds to
  // 2, giving 18800 with no surcharge; for 20.5 km, 2.6 rounds to 3, giving 19700.
  return fee + 17000 + 900 * static_cast<int>(roundHalfEven(d - 18 + 0.1));
}

int GetDistanceFee(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &car, double distanceKm,
                   const QString &address, const QStringList &regionalPricingCompanies) {
  // A distance of exactly 0 is answered before the tariffs, which would otherwise charge their
  // lowest step.
  if (distanceKm == 0) return 0;
  if (regionalPricingCompanies.contains(comNo.trimmed())) return RegionalDistanceFee(distanceKm, address);
  DbQuery q(db, QStringLiteral("거리별 요금 계산"));
  // The ascending order picks the smallest step that covers the distance: with steps 5 and 10, 7
  // km takes the row of 10. A distance beyond the largest step finds no row and gives 0.
  const QString sql = QStringLiteral(
                          "SELECT %1f_amount FROM q_distansAmt%2"
                          " WHERE f_com_no = ? AND f_coms_no = ? AND f_car = ? AND f_distans >= ?"
                          " ORDER BY f_distans%3")
                          .arg(q.dialect().top(1), q.dialect().noLock(), q.dialect().limit(1));
  if (!q.exec(sql, {comNo, comsNo, car, distanceKm}) || !q.next()) return 0;
  return q.toInt(QStringLiteral("f_amount"));
}

}  // namespace drav
