/*
 * Keeps the address blocks of an order record and its route distance in step. Block columns are
 * reached as a prefix (f_s or f_e) plus a suffix, which lets the same code serve both blocks.
 * Copying and swapping first rewrite the columns and then run UpdateDistance, which fills missing
 * points before it measures. Because a non-zero f_distans is kept, a caller that wants a new
 * measurement after a point has changed must set it to 0 beforehand.
 */
#include "orderentry/logic/order_distance.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/order_tables.h"

#include <QLocale>
#include <QtMath>

namespace drav {

namespace {

// Suffixes of the sixteen columns of a block ("f_s" + suffix, "f_e" + suffix).
const char *const kBlockSuffixes[] = {"_no",   "_pos_drv", "_cust_nm", "_tel", "_nm",  "_addr",   "_pos",  "_dong_cd",
                                      "_part", "_xtel",    "_address", "_lat", "_lon", "_addr_x", "_spec", "_etc"};

// Orderer column and block suffix, and whether the value is trimmed on the way.
struct OrdererColumn {
  const char *orderer;
  const char *suffix;
  // A trimmed column is written as text; the others hand on their QVariant unchanged, keeping its
  // type and null state.
  bool trimmed;
};
// The names mislead in places: the mobile number f_cust_hp lands in _addr, while the postal
// address goes to _address.
const OrdererColumn kOrdererToBlock[] = {
    {"f_cust_no", "_no", false},    {"f_pic_pos", "_pos_drv", false},  {"f_cust_nm", "_cust_nm", false},
    {"f_cust_tel", "_tel", false},  {"f_cust_name", "_nm", false},     {"f_cust_hp", "_addr", false},
    {"f_xxxxx", "_pos", false},     {"f_xxxxx_cd", "_dong_cd", false}, {"f_cust_part", "_part", true},
    {"f_cust_xtel", "_xtel", true}, {"f_address", "_address", true},   {"f_lat", "_lat", false},
    {"f_lon", "_lon", false},       {"f_addr_x", "_addr_x", false},    {"f_spec", "_spec", false},
    {"f_etc", "_etc", false},
};

QString col(const char *prefix, const char *suffix) { return QLatin1String(prefix) + QLatin1String(suffix); }

// A coordinate is usable when it reads as a number of at least 1.
bool usable(const OrderRecord &order, const QString &column) {
  // Blank or non-numeric text leaves ok false, and a stored 0 fails the limit, so both count as
  // having no point.
  bool ok = false;
  const double v = order.str(column).trimmed().toDouble(&ok);
  return ok && v >= 1;
}

// Fills the block's point from its area code when it has none; true when the block has a point.
bool fillBlockPoint(OrderRecord &order, const char *prefix, const DistanceEnv &env) {
  const QString latCol = col(prefix, "_lat");
  const QString lonCol = col(prefix, "_lon");
  // Both halves must be usable; if one is missing, the area's point replaces the pair, so the two
  // never come from different places.
  if (usable(order, latCol) && usable(order, lonCol)) return true;
  double lat = 0;
  double lon = 0;
  // The service is tested first because calling an empty std::function throws. When no point is
  // found the columns stay as they were.
  if (env.services.areaPoint && env.services.areaPoint(order.str(col(prefix, "_dong_cd")), lat, lon) && lat > 1 &&
      lon > 1) {
    order.setValue(latCol, lat);
    order.setValue(lonCol, lon);
    return true;
  }
  return false;
}

// Metres as km with one decimal, held as tenths of a km (half a tenth rounds up).
int metresToTenths(int metres) { return metres > 0 ? (metres + 50) / 100 : 0; }

// An unwired service gives 0 metres, which callers treat as no route.
int call(const std::function<int(const QString &, const QString &, int)> &service, const QString &from,
         const QString &to, int mode) {
  return service ? service(from, to, mode) : 0;
}

// Tenths of a km of the distance pricing's route distance, with the band raise.
int distancePricingTenths(const OrderRecord &order, int mode, const QString &startPoint, const QString &arrivalPoint,
                          const DistanceEnv &env) {
  const DistanceServices &s = env.services;
  int t = metresToTenths(
      call(s.routeByAddress, order.str(QProcessH::f_s_address.name), order.str(QProcessH::f_e_address.name), mode));
  // The points are tried only when the addresses give 0 tenths, which includes routes under 50 m,
  // as these round down to 0.
  if (t == 0) t = metresToTenths(call(s.routeByPoints, startPoint, arrivalPoint, mode));
  // The band is tested after rounding: 14049 m gives 140 and stays, while 14050 m gives 141 and
  // becomes 151 with a raise of 1 km.
  if ((t > 140 && t <= 149) || (t > 190 && t <= 199)) t += env.settings.DistanceBandRaiseKm * 10;
  return t;
}

QString formatKm(double km) {
  QLocale locale(QLocale::C);
  // The C locale leaves out group separators by default; resetting the options brings them back,
  // so 1234.56 reads "1,234.6".
  locale.setNumberOptions(QLocale::DefaultNumberOptions);  // with thousands separators
  return locale.toString(km, 'f', 1);
}

}  // namespace

DistanceSettings LoadDistanceSettings(const Settings &settings) {
  DistanceSettings out;
  out.DistancePricingCompanies = settings.list(kKeyDistancePricingCompanies);
  out.RegionalPricingCompanies = settings.list(kKeyRegionalPricingCompanies);
  // The struct's initial value is passed as the default, so it is defined in one place only.
  out.DistanceBandRaiseKm = settings.number(kKeyDistanceBandRaiseKm, out.DistanceBandRaiseKm);
  return out;
}

bool IsCompanyListed(const QStringList &companies, const QString &selectedComNo, const QString &orderComNo) {
  // Blank numbers are excluded below, otherwise an empty list entry would match an order without a
  // company.
  const QString selected = selectedComNo.left(4).trimmed();
  const QString own = orderComNo.trimmed();
  return (!selected.isEmpty() && companies.contains(selected)) || (!own.isEmpty() && companies.contains(own));
}

// Scaling to whole ten-thousandths first turns 37.56789 into 375679 and then 37.5679.
double RoundCoordinate(double degrees) { return static_cast<double>(qRound64(degrees * 10000)) / 10000; }

DistanceDisplay UpdateDistance(OrderRecord &order, const DistanceEnv &env) {
  DistanceDisplay out;
  out.ordererHasPoint = usable(order, QProcessH::f_lat.name) && usable(order, QProcessH::f_lon.name);
  out.startHasPoint = fillBlockPoint(order, "f_s", env);
  out.arrivalHasPoint = fillBlockPoint(order, "f_e", env);

  // Read after the fills above, so points just taken from the area codes are used in this same
  // pass.
  const QString sLat = order.str(QProcessH::f_s_lat.name);
  const QString sLon = order.str(QProcessH::f_s_lon.name);
  const QString eLat = order.str(QProcessH::f_e_lat.name);
  const QString eLon = order.str(QProcessH::f_e_lon.name);
  // Whole tenths make the test for 0 exact; a stored 0.04 km rounds to 0 and counts as not
  // measured.
  const int storedTenths = qRound(order.toDouble(QProcessH::f_distans.name) * 10);
  int tenths = 0;
  const QString zero = QStringLiteral("0");
  // A coordinate of "0" shows dashes and skips the measurement; f_distans is not changed, even if
  // it holds a distance.
  if (sLat == zero || sLon == zero || eLat == zero || eLon == zero) {
    out.distanceText = QStringLiteral("-");
    out.straightText = QStringLiteral("-");
  } else {
    const QString car = order.str(QProcessH::f_car.name);
    const int mode = (car == QLatin1String("00") || car == QLatin1String("01")) ? 5 : 3;
    const QString icom = order.str(QProcessH::f_icom_no.name);
    if (IsCompanyListed(env.settings.DistancePricingCompanies, env.selectedComNo, icom)) {
      // A stored distance spares the route calls. The point strings put longitude first, unlike
      // the arguments of straightKm below.
      tenths = storedTenths != 0 ? storedTenths
                                 : distancePricingTenths(order, mode, sLon + QLatin1Char(',') + sLat,
                                                         eLon + QLatin1Char(',') + eLat, env);
    } else if (storedTenths == 0 && !IsCompanyListed(env.settings.RegionalPricingCompanies, env.selectedComNo, icom)) {
      // a regional-pricing company measures its distance in the fee calculation
      tenths = metresToTenths(call(env.services.routeByAddress2, order.str(QProcessH::f_s_address.name),
                                   order.str(QProcessH::f_e_address.name), mode));
    }
    if (env.services.straightKm)
      out.straightText =
          formatKm(env.services.straightKm(sLat.toDouble(), sLon.toDouble(), eLat.toDouble(), eLon.toDouble()));
  }
  // A stored distance is never replaced here; the block entry resets it when a point changes.
  if (storedTenths == 0 && tenths != 0) order.setValue(QProcessH::f_distans.name, tenths / 10.0);
  // Empty text means the dash was not set. The value is read back from the record, so a distance
  // just written above is shown.
  if (out.distanceText.isEmpty()) out.distanceText = QString::number(order.toDouble(QProcessH::f_distans.name), 'f', 1);

  const int custNo = order.toInt(QProcessH::f_cust_no.name);
  // The buttons of a block go off when that block already holds the orderer; without a customer
  // number both keep their default of true.
  if (custNo > 0) {
    out.startCustomerButtons = order.toInt(QProcessH::f_s_no.name) != custNo;
    out.arrivalCustomerButtons = order.toInt(QProcessH::f_e_no.name) != custNo;
  }
  return out;
}

BlockCopyResult CopyOrdererToBlock(DbConnection &db, OrderRecord &order, int block, const DistanceEnv &env) {
  BlockCopyResult out;
  // Block 1 means arrival here but start in CopyCustomerToBlock, so a block number must not be
  // passed from one to the other.
  out.arrival = block == 1;
  const char *prefix = out.arrival ? "f_e" : "f_s";
  // Blank orderer values are copied too, so nothing of the block's former address or point
  // survives.
  for (const OrdererColumn &c : kOrdererToBlock) {
    const QString from = QLatin1String(c.orderer);
    order.setValue(col(prefix, c.suffix), c.trimmed ? QVariant(order.str(from).trimmed()) : order.value(from));
  }
  out.areaText = order.str(col(prefix, out.arrival ? "_pos" : "_pos_drv"));
  const QString addressCol = col(prefix, "_address");
  const QString areaCode = order.str(col(prefix, "_dong_cd"));
  // This has to come before UpdateDistance, whose address routes read the column. Area codes of
  // three characters or fewer are not looked up.
  if (order.str(addressCol).trimmed().isEmpty() && areaCode.length() > 3)
    order.setValue(addressCol, GetAddrCodeName(db, areaCode));
  out.distance = UpdateDistance(order, env);
  return out;
}

BlockSwapResult SwapBlocks(OrderRecord &order, const DistanceEnv &env) {
  for (const char *suffix : kBlockSuffixes) {
    const QString s = col("f_s", suffix);
    const QString e = col("f_e", suffix);
    QVariant start = order.value(s);
    const QVariant arrival = order.value(e);
    const bool coordinate = qstrcmp(suffix, "_lat") == 0 || qstrcmp(suffix, "_lon") == 0;
    if (coordinate && !start.isNull()) start = RoundCoordinate(start.toDouble());
    order.setValue(s, arrival);
    order.setValue(e, start);
  }
  BlockSwapResult out;
  // Both texts are read after the exchange, so the arrival text is what the start block held
  // before.
  out.arrivalAreaText = order.str(QProcessH::f_e_pos_drv.name);
  out.startAreaText = order.str(QProcessH::f_s_pos_drv.name);
  out.distance = UpdateDistance(order, env);
  return out;
}

void RefreshOrderMethod(OrderRecord &order) {
  // The mark is derived, and the routines above do not refresh it, so this must run after f_car or
  // f_order_type changes.
  order.setValue(QProcessH::f_ord_PDA.name,
                 GetCarWayMark(order.str(QProcessH::f_car.name), order.str(QProcessH::f_order_type.name)));
}

}  // namespace drav
