/*
 * Works out the small amounts and texts around an order's fee from the order record and what the
 * caller passes in, without touching any control. The largest part proposes a fee from the
 * measured route: it picks one of three ways by the company lists, measures, and writes to the
 * record only once a distance is known. Distances travel as whole tenths of a kilometre until they
 * are stored, which keeps the band comparisons exact. The partner price keeps its last answer in a
 * cache owned by the caller.
 */
#include "orderentry/logic/order_extra_amounts.h"

#include "core/address/address_helpers.h"
#include "core/db/tables/order_tables.h"
#include "core/pricing/std_fee.h"
#include "platform/geocoding.h"

#include <QLocale>

namespace drav {

namespace {

QString Grouped(qint64 v) { return QLocale(QLocale::English).toString(v); }

// Up to 15 significant digits without padding zeros, so 126.978 stays "126.978" in the point text
// sent to the geocoder.
QString DegreesText(double v) { return QString::number(v, 'g', 15); }

}  // namespace

std::optional<qint64> ExtraAmountOfText(const QString &text) {
  QString t = text.trimmed();
  // Commas go wherever they stand, so "1,2000" also reads as 12000. Empty text fails the
  // conversion below and gives nothing; a leading minus sign is accepted.
  t.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return v;
}

QString NotAWholeNumberText(const QString &text) {
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  return QStringLiteral("'%1' is not a valid integer value").arg(t);
}

QString RealCostKindName(int tag) {
  static const QStringList names = {QStringLiteral("탁송료"), QStringLiteral("주차료"), QStringLiteral("물품료")};
  // value() returns its second argument for an index outside the list, so tag 0 (index -1) and tag
  // 4 both give the first name.
  return names.value(tag - 1, names[0]);
}

QString NotCostKindName(int tag) {
  static const QStringList names = {QStringLiteral("상하차"), QStringLiteral("대기료"), QStringLiteral("과적"),
                                    QStringLiteral("기타")};
  return names.value(tag - 1, names[0]);
}

const QStringList &RealCostChoices() {
  static const QStringList c = {QStringLiteral("탁송료"), QStringLiteral("주차료"), QStringLiteral("물품대금")};
  return c;
}

const QStringList &NotCostChoices() {
  static const QStringList c = {QStringLiteral("상하차"), QStringLiteral("대기료"), QStringLiteral("제한규격초과"),
                                QStringLiteral("기타")};
  return c;
}

void ApplyBeforePostDefaults(OrderRecord &r, const BeforePostInput &in) {
  r.setValue(QProcessH::f_e_cust_sms.name, in.arrivalSms ? QStringLiteral("01") : QStringLiteral("00"));
  r.setValue(QProcessH::f_addcost_txt.name, in.surchargeText);
  // A negative index, such as the -1 of a list without a selection, is stored as 0.
  r.setValue(QProcessH::f_box_count.name, qMax(0, in.boxIndex));
  if (r.code("f_payment") == QLatin1String("04") && r.toInt64(QProcessH::f_credit_amt.name) > 0)
    r.setValue(QProcessH::f_card_app.name, QStringLiteral("01"));
}

QStringList OrderDataProblems(const OrderRecord &r, Geocoding &geo) {
  QStringList lines;
  if (!geo.CanCheckAddresses()) return lines;
  if (!geo.AddrCheck(r.str(QProcessH::f_s_address.name))) lines << kStartAddressProblem;
  if (!geo.AddrCheck(r.str(QProcessH::f_e_address.name))) lines << kArrivalAddressProblem;
  return lines;
}

QString PartnerPriceText(const OrderRecord &r, int shareClass, PartnerPriceCache &cache,
                         const PartnerOrderPrice &getOrderPrice) {
  const QString car = r.code("f_car");
  const QString rapid = r.code("f_rapid_YN");
  const double sLat = r.toDouble(QProcessH::f_s_lat.name);
  const double sLon = r.toDouble(QProcessH::f_s_lon.name);
  const double eLat = r.toDouble(QProcessH::f_e_lat.name);
  const double eLon = r.toDouble(QProcessH::f_e_lon.name);
  // The negated comparisons treat zero, negative and NaN coordinates alike as missing.
  if (shareClass <= 0 || car == QLatin1String("02") || car == QLatin1String("06") || !(sLat > 0) || !(sLon > 0) ||
      !(eLat > 0) || !(eLon > 0)) {
    cache = PartnerPriceCache();
    return QStringLiteral("0");
  }
  // Exact comparison of the doubles is enough here: the cache holds the very values read from the
  // record earlier, so any difference means an edited route.
  if (cache.valid && cache.rapid == rapid && cache.car == car && cache.sLat == sLat && cache.sLon == sLon &&
      cache.eLat == eLat && cache.eLon == eLon)
    return cache.shown;
  int price = 0;
  int express = 0;
  // A failure returns before the cache is touched, so the entry of the last successful route can
  // still answer when that route comes back.
  if (!getOrderPrice || getOrderPrice(price, express, sLat, sLon, eLat, eLon) != 1) return QStringLiteral("0");
  cache.valid = true;
  cache.rapid = rapid;
  cache.car = car;
  cache.sLat = sLat;
  cache.sLon = sLon;
  cache.eLat = eLat;
  cache.eLon = eLon;
  // One query brings both prices but only the chosen one is kept, which is why the express flag
  // belongs to the cache key.
  cache.shown = Grouped(rapid == QLatin1String("01") ? express : price);
  return cache.shown;
}

int MetresToTenths(int metres) {
  if (metres <= 0) return 0;
  // 14049 m gives 140 and 14050 m gives 141. Less than 50 m gives 0, which RecommendFee reads as
  // no route.
  return (metres + 50) / 100;
}

int RaisedTenths(int tenths, int raiseKm) {
  // With raiseKm 1, 145 (14.5 km) becomes 155, while 140 and 150 stay as they are.
  if ((tenths > 140 && tenths <= 149) || (tenths > 190 && tenths <= 199)) return tenths + raiseKm * 10;
  return tenths;
}

RecommendOutcome RecommendFee(DbConnection &func, OrderRecord &r, const RecommendFeeInput &in) {
  // When the input carries no geocoder, the program's own library is used.
  Geocoding &geo = in.geo ? *in.geo : NaverGeoLib();
  const DistanceSettings &ds = in.settings.distance;
  const QString icom = r.code("f_icom_no");
  const QString start = r.str(QProcessH::f_s_address.name);
  const QString arrival = r.str(QProcessH::f_e_address.name);

  // Companies without distance pricing split in two: those outside the regional list only get
  // their distance measured, the regional ones also get a fee. The regional list is checked
  // against the order's own company alone.
  if (!IsCompanyListed(ds.DistancePricingCompanies, in.selectedComNo, icom)) {
    if (!ds.RegionalPricingCompanies.contains(icom)) {
      const int t = MetresToTenths(geo.DawulDistanceEx(start, arrival, 4));
      if (t == 0) return RecommendOutcome::NoRoute;
      r.setValue(QProcessH::f_distans.name, t / 10.0);
      return RecommendOutcome::Distance;
    }
    // Without a confirmation callback the answer counts as no, and the stored distance is kept.
    if (r.toDouble(QProcessH::f_distans.name) > 0 && !(in.confirmRemeasure && in.confirmRemeasure()))
      return RecommendOutcome::Declined;
    int t = MetresToTenths(geo.NaverDistanceEx(start, arrival, 4));
    if (t == 0) t = MetresToTenths(geo.DawulDistanceEx(start, arrival, 4));
    if (t == 0) return RecommendOutcome::NoRoute;
    const double km = t / 10.0;
    const int fee = GetDistanceFee(func, icom, r.code("f_icoms_no"), QString(), km, start, ds.RegionalPricingCompanies);
    r.setValue(QProcessH::f_distans.name, km);
    // All three amounts take the same fee, even when it is 0.
    for (const char *c : {"f_aply_amt", "f_tot_amt", "f_cust_tot_amt"}) r.setValue(QLatin1String(c), qint64(fee));
    return RecommendOutcome::Fee;
  }

  // Distance pricing: the points of both addresses (or of their part up to the dong), then the
  // route. Nothing is written before a route is found.
  struct Point {
    // A point left at 0, 0 means the address was not located.
    double lat = 0, lon = 0;
  };
  const auto locate = [&geo](const QString &address) {
    qint64 lon = 0;
    qint64 lat = 0;
    if (geo.AddrSearchPosEx(address, lon, lat)) return Point{lat / 10000.0, lon / 10000.0};
    const QString cut = SplitAddrAtDong(address);
    if (!cut.isEmpty() && geo.AddrSearchPosEx(cut, lon, lat)) return Point{lat / 10000.0, lon / 10000.0};
    return Point{};
  };
  const Point s = locate(start);
  const Point e = locate(arrival);
  // The route is asked by address first. The points serve only when that gives 0 and both were
  // located, and they are passed as "longitude,latitude".
  int t = MetresToTenths(geo.NaverDistanceEx(start, arrival, 4));
  if (t == 0 && s.lat != 0 && s.lon != 0 && e.lat != 0 && e.lon != 0)
    t = MetresToTenths(geo.NaverDistancePosEx(DegreesText(s.lon) + QLatin1Char(',') + DegreesText(s.lat),
                                              DegreesText(e.lon) + QLatin1Char(',') + DegreesText(e.lat), 4));
  if (t == 0) return RecommendOutcome::NoRoute;
  // Raised before it is stored, so the distance shown and the distance priced are the same.
  t = RaisedTenths(t, ds.DistanceBandRaiseKm);
  // An address that was not located writes 0, 0 here even though its route was found;
  // PartnerPriceText then sees a missing coordinate.
  r.setValue(QProcessH::f_s_lat.name, s.lat);
  r.setValue(QProcessH::f_s_lon.name, s.lon);
  r.setValue(QProcessH::f_e_lat.name, e.lat);
  r.setValue(QProcessH::f_e_lon.name, e.lon);
  r.setValue(QProcessH::f_distans.name, t / 10.0);

  // No valid start date means distance pricing is already in force.
  const bool started =
      !in.settings.DistancePricingStartDate.isValid() || in.today >= in.settings.DistancePricingStartDate;
  // Before the start date, or for an exempt customer, the new points and distance stay but the
  // applied amount is not changed.
  if (!started || in.settings.DistancePricingExemptCustomers.contains(r.toInt(QProcessH::f_cust_no.name)))
    return RecommendOutcome::Distance;
  // Priced for the company of the call, not of the order, and only the applied amount is written;
  // the caller derives the totals from it.
  const int fee = GetDistanceFee(func, in.callComNo, in.callComsNo, r.code("f_car"), t / 10.0, QString(),
                                 ds.RegionalPricingCompanies);
  r.setValue(QProcessH::f_aply_amt.name, qint64(fee));
  return RecommendOutcome::Fee;
}

}  // namespace drav
