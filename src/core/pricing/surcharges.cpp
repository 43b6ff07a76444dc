/*
 * Works out what an order costs on top of its base amount, and refreshes the company settings this
 * rests on. The sum is built in three steps, weekend, time of day and weather; a step that yields
 * an amount registers its label through one shared counter, which finally decides between a single
 * label and the collective one. The overload taking a company index only checks the index and
 * supplies settings and date to the main calculation. LoadSurchargeSettings writes into the shared
 * ComInitVals, so later calls by index use the new values.
 */
#include "core/pricing/surcharges.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"

namespace drav {

namespace {

const QString kWeekend = QStringLiteral("휴일");
const QString kRain = QStringLiteral("우천");
const QString kSnow = QStringLiteral("강설");
const QString kSeveral = QStringLiteral("할증");

// base * rate / 100 to the nearest whole won, halves to the even neighbour.
int percentOf(int base, int rate) {
  // The product is taken in 64 bits so that a large base cannot overflow. 50 at 5 % gives n = 250,
  // q = 2, r = 50 and stays 2; 70 at 5 % gives 350, q = 3, r = 50 and becomes 4.
  const qint64 n = qint64(base) * rate;
  qint64 q = n / 100;
  const qint64 r = n % 100;  // same sign as n
  if (r > 50 || (r == 50 && (q % 2) != 0))
    ++q;
  else if (r < -50 || (r == -50 && (q % 2) != 0))
    --q;
  return static_cast<int>(q);
}

// Text that is missing or not a number gives 0, which the caller's tests for values above 0
// reject.
int datePart(const QString &date, int from, int len) {
  bool ok = false;
  const int n = date.mid(from, len).toInt(&ok);
  return ok ? n : 0;
}

bool isMotorcycle(const QString &car) { return car == QLatin1String("00") || car == QLatin1String("01"); }

// An unknown kind, 0 included, matches no vehicle and so switches the weather surcharges off. The
// car code counts only under car "02".
bool weatherApplies(int kind, const QString &car, const QString &carCode) {
  const bool motor = isMotorcycle(car);
  const bool isCar = car == QLatin1String("02");
  const bool damas = isCar && carCode == QLatin1String("00");
  const bool labo = isCar && carCode == QLatin1String("01");
  switch (kind) {
    case 1: return true;
    case 2: return motor;
    case 3: return damas || labo;
    case 4: return isCar;
    case 5: return motor || labo;
    case 6: return motor || damas;
    default: return false;
  }
}

// The name keeps the first label only, so the order of the calls decides which one it is.
void count(int &n, QString &list, QString &name, const QString &what) {
  ++n;
  if (name.isEmpty()) name = what;
  if (!list.isEmpty()) list += QLatin1Char('/');
  list += what;
}

}  // namespace

// With a base of 10000, a rate of 20 gives 2000, while a rate of 1000 gives 1000 whatever the
// base.
int ZoneRateAmount(int rate, int base) { return rate <= 499 ? percentOf(base, rate) : rate; }

int CalcSurcharges(const TCom_Init_Val &settings, const QDate &today, const QString &date, const QString &time,
                   const QString &car, const QString &carCode, int base, QString &list, QString &name) {
  list.clear();
  name.clear();
  int n = 0;

  // Weekend.
  int weekend = 0;
  const int y = datePart(date, 0, 4), m = datePart(date, 5, 2), d = datePart(date, 8, 2);
  if (y > 0 && m > 0 && d > 0) {
    const QDate day(y, m, d);
    // Rejects dates the calendar lacks, such as February 30; they simply get no weekend amount.
    if (day.isValid()) {
      // Qt numbers the days from Monday 1 to Sunday 7.
      const int dow = day.dayOfWeek();
      if (dow == 6)
        weekend = isMotorcycle(car) ? settings.f_motor_sat : car == QLatin1String("02") ? settings.f_car_sat : 0;
      else if (dow == 7)
        weekend = isMotorcycle(car) ? settings.f_motor_sun : car == QLatin1String("02") ? settings.f_car_sun : 0;
    }
  }
  // A negative setting is reset to 0, so it can neither lower the sum nor add a label.
  if (weekend > 0)
    count(n, list, name, kWeekend);
  else
    weekend = 0;

  // Time of day: of several zones that apply, the last one counts.
  int timeAmount = 0;
  if (settings.UseTimeZoneRateYN) {
    const struct {
      const QString &start, &end;
      int rate;
      const char *name;
    } zones[3] = {{settings.f_TimeZone1, settings.f_time_zone1_e, settings.f_rate1, "야간"},
                  {settings.f_TimeZone2, settings.f_time_zone2_e, settings.f_rate2, "심야"},
                  {settings.f_TimeZone3, settings.f_time_zone3_e, settings.f_rate3, "조조"}};
    // Times are compared as "hh:mm" text, which follows the clock only while hours have two
    // digits.
    const QString t = time.left(5);
    QString zoneName;
    for (const auto &z : zones) {
      const QString start = z.start.trimmed().left(5);
      QString end = z.end.trimmed().left(5);
      // "24:00" sorts after every time of the day, so a zone without an end runs to midnight.
      if (end.isEmpty()) end = QStringLiteral("24:00");
      const int amount = ZoneRateAmount(z.rate, base);
      if (amount <= 0 || !start.contains(QLatin1Char(':')) || !end.contains(QLatin1Char(':')) ||
          !t.contains(QLatin1Char(':')))
        continue;
      // A start after the end means the zone crosses midnight: for 22:00 to 04:00, 23:30 passes
      // the first test and 03:00 the second. Both ends are inclusive.
      const bool applies = start > end ? (t >= start || t <= end) : (t >= start && t <= end);
      if (applies) {
        timeAmount = amount;
        zoneName = QString::fromUtf8(z.name);
      }
    }
    // Counted after the loop, so overlapping zones add one label, not several.
    if (!zoneName.isEmpty()) count(n, list, name, zoneName);
  }

  // Weather, for orders of the day only.
  int rain = 0, snow = 0;
  // The dates are compared as text, so an order date in another format gets no weather surcharge.
  if (date == today.toString(QStringLiteral("yyyy-MM-dd")) && weatherApplies(settings.f_weather_gb, car, carCode)) {
    if (settings.f_rain_cost > 0) {
      rain = settings.f_rain_cost;
      count(n, list, name, kRain);
    }
    if (settings.f_snow_cost > 0) {
      snow = settings.f_snow_cost;
      count(n, list, name, kSnow);
    }
  }

  // Saturday with rain gives the list "휴일/우천" and the name "할증".
  if (n > 1) name = kSeveral;
  return weekend + timeAmount + rain + snow;
}

int CalcSurcharges(int comIndex, const QString &date, const QString &time, const QString &car, const QString &carCode,
                   int base, QString &list, QString &name) {
  if (comIndex < 0 || comIndex >= App().ComInitVals.size()) {
    list.clear();
    name.clear();
    return 0;
  }
  return CalcSurcharges(App().ComInitVals[comIndex], Clock::today(), date, time, car, carCode, base, list, name);
}

bool LoadSurchargeSettings(DbConnection &db, int comIndex) {
  // The index must fit both lists: the company's key is read from one and the settings are written
  // to the other.
  if (comIndex < 0 || comIndex >= App().ComInfoList.size() || comIndex >= App().ComInitVals.size()) return false;
  const TCom_Info &com = App().ComInfoList[comIndex];
  DbQuery q(db, QStringLiteral("할증 설정 읽기"));
  const QString sql = QStringLiteral(
                          "SELECT f_use_TimeZone_rate_YN, f_TimeZone1, f_TimeZone2, f_TimeZone3,"
                          " f_rate1, f_rate2, f_rate3, f_time_zone1_e, f_time_zone2_e, f_time_zone3_e,"
                          " f_weather_gb, f_snow_cost, f_rain_cost, f_motor_sat, f_motor_sun, f_car_sat, f_car_sun,"
                          " f_update_date FROM q_init_val%1 WHERE f_com_no = ? AND f_coms_no = ?")
                          .arg(q.dialect().noLock());
  if (!q.exec(sql, {QString(com.f_com_no), QString(com.f_coms_no)}) || !q.next()) return false;
  TCom_Init_Val &v = App().ComInitVals[comIndex];
  using I = QInitVal;
  // Cut to five characters, "22:00:00" becomes "22:00", the form CalcSurcharges compares.
  const auto zone = [&](const ColumnDef &column) { return q.str(column.name).trimmed().left(5); };
  v.UseTimeZoneRateYN = q.str(I::f_use_TimeZone_rate_YN.name).trimmed() == QLatin1String("01");
  v.f_TimeZone1 = zone(I::f_TimeZone1);
  v.f_TimeZone2 = zone(I::f_TimeZone2);
  v.f_TimeZone3 = zone(I::f_TimeZone3);
  v.f_time_zone1_e = zone(I::f_time_zone1_e);
  v.f_time_zone2_e = zone(I::f_time_zone2_e);
  v.f_time_zone3_e = zone(I::f_time_zone3_e);
  v.f_rate1 = q.toInt(I::f_rate1.name);
  v.f_rate2 = q.toInt(I::f_rate2.name);
  v.f_rate3 = q.toInt(I::f_rate3.name);
  v.f_weather_gb = q.toInt(I::f_weather_gb.name);
  v.f_snow_cost = q.toInt(I::f_snow_cost.name);
  v.f_rain_cost = q.toInt(I::f_rain_cost.name);
  v.f_motor_sat = q.toInt(I::f_motor_sat.name);
  v.f_motor_sun = q.toInt(I::f_motor_sun.name);
  v.f_car_sat = q.toInt(I::f_car_sat.name);
  v.f_car_sun = q.toInt(I::f_car_sun.name);
  v.f_update_date = q.toDateTime(I::f_update_date.name);
  return true;
}

}  // namespace drav
