/*
 * Prices an order and maintains the standard fee table behind that price. CalcOrderFee clears the
 * amounts, then tries a fee by distance and the customer's last comparable order, and lets the
 * standard fee fill in only where the applied amount is still 0. Steps pass their results on
 * through the order record itself, so their order decides which source wins. The reference fee is
 * a separate figure for display, and SaveStdFee stores a typed amount under the route and vehicle
 * column. Queries take their values bound; only table, column and dialect parts are put into the
 * SQL text.
 */
#include "orderentry/logic/order_fee.h"

#include <QLocale>

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/pricing/std_fee.h"
#include "core/ui/prompt.h"

namespace drav {

namespace {

// The order columns the fee works with; references, as the catalogue builds its names in its own source.
const QString &kCar = QProcessH::f_car.name;
const QString &kCarCode = QProcessH::f_car_code.name;
const QString &kStartCode = QProcessH::f_s_dong_cd.name;
const QString &kArrivalCode = QProcessH::f_e_dong_cd.name;
const QString &kApplied = QProcessH::f_aply_amt.name;
const QString &kTotal = QProcessH::f_tot_amt.name;
const QString &kGroupNo = QProcessH::f_cust_group_cd.name;

// A column's text as a bound value: never NULL, so that an empty code matches an empty code.
QString text(const OrderRecord &order, const QString &column) {
  const QString s = order.str(column);
  return s.isNull() ? QStringLiteral("") : s;
}

// Blank text, text that is no number and values outside the int range all read as 0.
int number(const QString &s) {
  bool ok = false;
  const int n = s.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Car orders ("02") and freight orders ("06") of the same size match each other.
struct CarFreightPair {
  const char *car;
  const char *freight;
};
const CarFreightPair kCarFreightPairs[] = {{"03", "00"}, {"04", "10"}, {"05", "20"},
                                           {"06", "40"}, {"08", "30"}, {"09", "80"}};

// The vehicle condition of the previous-order search and its values.
void vehicleFilter(const OrderRecord &order, QString &sql, QVariantList &values) {
  const QString car = text(order, kCar);
  const QString code = text(order, kCarCode);
  const bool isCar = car == QLatin1String("02");
  const bool isFreight = car == QLatin1String("06");
  if (isCar || isFreight) {
    for (const CarFreightPair &p : kCarFreightPairs) {
      // The order's own kind decides which side of the pair is compared. A freight order with code
      // "20" finds the pair 05/20 and so searches for car orders with "05" or freight orders with
      // "20".
      if (code == QLatin1String(isCar ? p.car : p.freight)) {
        sql += QStringLiteral(" AND ((f_car = ? AND f_car_code = ?) OR (f_car = ? AND f_car_code = ?))");
        values << QStringLiteral("02") << QString::fromLatin1(p.car) << QStringLiteral("06")
               << QString::fromLatin1(p.freight);
        return;
      }
    }
    // A code that is in no pair matches only the same vehicle with the same code.
    sql += QStringLiteral(" AND f_car = ? AND f_car_code = ?");
    values << car << code;
    return;
  }
  // For the other vehicles the vehicle alone decides and the code is ignored.
  sql += QStringLiteral(" AND f_car = ?");
  values << car;
}

// Conditions of the previous-order search, taken from the order as it stands before any
// re-pricing changes it, and used alike on the current and the older orders.
struct PreviousOrderFilter {
  QString where;
  QVariantList values;
};

// The text and the value list grow together: each question mark needs its value appended at the
// same point, because values are bound by position.
PreviousOrderFilter previousOrderFilter(const OrderRecord &order, const TCallData &call) {
  PreviousOrderFilter f;
  f.where = QStringLiteral(" WHERE f_icom_no = ? AND f_icoms_no = ?");
  f.values = {call.ComNo.str(), call.ComsNo.str()};
  // Keeps an existing order from finding itself or a later one; without an order number every
  // order of the customer qualifies.
  if (call.OrderNo >= 1) {
    f.where += QStringLiteral(" AND f_no < ?");
    f.values << call.OrderNo;
  }
  const int group = order.toInt(kGroupNo);
  if (group > 0) {
    // Within a customer group, an order of any customer of the group counts as a previous one.
    f.where += QStringLiteral(" AND (f_cust_no = ? OR f_cust_group_cd = ?)");
    f.values << call.CustNo << group;
  } else {
    f.where += QStringLiteral(" AND f_cust_no = ?");
    f.values << call.CustNo;
  }
  f.where += QStringLiteral(" AND f_s_dong_cd = ? AND f_e_dong_cd = ? AND f_ord_PDA = ? AND f_box = ?");
  f.values << text(order, kStartCode) << text(order, kArrivalCode) << text(order, QProcessH::f_ord_PDA.name)
           << text(order, QProcessH::f_box.name);
  vehicleFilter(order, f.where, f.values);
  return f;
}

// The newest previous order in one order table. False when the query failed (the search is then
// not open); hasRow tells whether a row was read into found.
bool findPreviousOrder(DbConnection &db, const QString &table, const QString &label, const PreviousOrderFilter &filter,
                       OrderRecord &found, bool &hasRow) {
  hasRow = false;
  DbQuery q(db, label);
  const Dialect &d = q.dialect();
  // The dialect places the one-row limit either after SELECT or at the end. With the descending
  // order number, that one row is the newest match.
  const QString sql = QStringLiteral(
                          "SELECT %1f_aply_amt, f_tot_amt, f_amount, f_cust_add_amt, f_cust_tot_amt, f_add_amt,"
                          " f_ex_pay, f_ex_pay_before, f_no FROM %2%3%4 ORDER BY f_no DESC%5")
                          .arg(d.top(1), table, d.noLock(), filter.where, d.limit(1));
  if (!q.exec(sql, filter.values)) return false;
  if (q.next()) {
    hasRow = true;
    // Copied under the column's own name, so the caller can read the found row with the same
    // column constants as the order.
    for (const QString &c : q.fieldNames()) found.setValue(c, q.value(c));
  }
  return true;
}

// Metres as tenths of a km (the distance with one decimal).
int tenthsOf(int metres) { return metres > 0 ? (metres + 50) / 100 : 0; }

// A service that is not installed answers 0, the same as a route that was not found.
int route(const std::function<int(const QString &, const QString &, int)> &service, const QString &from,
          const QString &to, int mode) {
  return service ? service(from, to, mode) : 0;
}

QString withSeparators(qint64 amount) {
  // The C locale leaves out group separators by default; the default options switch them on, so
  // 12000 is shown as "12,000" whatever the system language.
  QLocale locale(QLocale::C);
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale.toString(amount);
}

}  // namespace

FeeSettings LoadFeeSettings(const Settings &settings) {
  FeeSettings out;
  out.distance = LoadDistanceSettings(settings);
  // Missing or malformed text gives an invalid date, which CalcOrderFee takes as distance pricing
  // already started.
  out.DistancePricingStartDate =
      QDate::fromString(settings.text(kKeyDistancePricingStartDate).trimmed(), QStringLiteral("yyyy-MM-dd"));
  for (const QString &n : settings.list(kKeyDistancePricingExemptCustomers)) {
    bool ok = false;
    const int custNo = n.toInt(&ok);
    // Entries that are not numbers are skipped instead of becoming customer 0.
    if (ok) out.DistancePricingExemptCustomers << custNo;
  }
  out.NoCampCostCompanies = settings.list(kKeyNoCampCostCompanies);
  // The list of companies with campaign cost counts only when the list of companies without it is
  // not set at all. Otherwise the optional stays empty, and CampaignCostApplies works with the
  // exclusion list.
  if (!settings.value(kKeyNoCampCostCompanies).isValid() && settings.value(kKeyCampaignCostCompanies).isValid())
    out.CampaignCostCompanies = settings.list(kKeyCampaignCostCompanies);
  return out;
}

bool CampaignCostApplies(const FeeSettings &settings, const QString &selectedComNo, const QString &orderComNo) {
  // A list that is present names the companies that have the cost; without it, the other list
  // names those that do not.
  if (settings.CampaignCostCompanies)
    return IsCompanyListed(*settings.CampaignCostCompanies, selectedComNo, orderComNo);
  return !IsCompanyListed(settings.NoCampCostCompanies, selectedComNo, orderComNo);
}

OrderFeeInput OrderFeeInputOfCall(const TCallData &call, const CompanyScope &companies,
                                  const QVector<TCom_Init_Val> &settings) {
  OrderFeeInput in;
  in.today = Clock::today();
  if (const TCom_Info *selected = companies.entry(companies.viewIndex)) in.selectedComNo = selected->f_com_no;
  const int i = call.ComIndex;
  const TCom_Info *company = companies.entry(i);
  // The settings run parallel to the companies, so one index serves both. When the index has no
  // company or no settings, the call centre values keep their defaults.
  if (company && i < settings.size()) {
    in.defaultFee = settings[i].DfltAmtUseYN;
    in.callCenterFee = settings[i].CallCenterFeeUseYN;
    in.callCenterComNo = company->f_com_no;
  }
  return in;
}

// Returns which source set the fee and writes the amounts into the order. The fee settings, the
// route services and the car rate in the input are not filled by OrderFeeInputOfCall, so the
// caller supplies them.
OrderFeeResult CalcOrderFee(DbConnection &func, DbConnection &frame, DbConnection &fee, OrderRecord &order,
                            const TCallData &call, const OrderFeeInput &in) {
  OrderFeeResult res;
  // Cleared before anything else, because the later steps read an applied amount of 0 as "not
  // priced yet". The clearing stands even when a missing area code ends the method just below.
  for (const char *c : {"f_amount", "f_aply_amt", "f_drv_coupone_amt", "f_ex_pay", "f_ex_pay_before", "f_tot_amt"})
    order.setValue(QLatin1String(c), qint64(0));
  if (order.str(kStartCode).trimmed().isEmpty() || order.str(kArrivalCode).trimmed().isEmpty()) return res;
  res.priced = true;

  // With the call centre fee the company number changes, but the comsNo stays that of the call.
  const QString feeComNo = in.callCenterFee ? in.callCenterComNo : call.ComNo.str();
  const QString feeComsNo = call.ComsNo;
  const QString icom = order.str(QProcessH::f_icom_no.name);
  const DistanceSettings &ds = in.settings.distance;
  // Both lists are checked with the company selected in the window as well as the order's own.
  const bool distancePricing = IsCompanyListed(ds.DistancePricingCompanies, in.selectedComNo, icom);
  const bool regionalPricing = IsCompanyListed(ds.RegionalPricingCompanies, in.selectedComNo, icom);

  const auto priceRegionally = [&]() {
    // An order that already has a distance is not measured again; its amounts then have to come
    // from the steps after this one.
    if (!regionalPricing || order.toDouble(QProcessH::f_distans.name) != 0) return;
    const QString start = order.str(QProcessH::f_s_address.name);
    // Rounded to one decimal before pricing: 12340 m becomes 123 tenths, so 12.3 km is both priced
    // and stored.
    const double km =
        tenthsOf(route(in.services.routeByAddress, start, order.str(QProcessH::f_e_address.name), 4)) / 10.0;
    const int amount = GetDistanceFee(func, icom, order.str(QProcessH::f_icoms_no.name), QStringLiteral(""), km, start,
                                      ds.RegionalPricingCompanies);
    order.setValue(QProcessH::f_distans.name, km);
    order.setValue(kApplied, qint64(amount));
    order.setValue(kTotal, qint64(amount));
    order.setValue(QProcessH::f_cust_tot_amt.name, qint64(amount));
    res.distanceFee = amount > 0;
  };

  if (call.CustNo > 0) {
    // Must be built before the vehicle is changed below. An order with vehicle "00" and box "02"
    // is priced as "01", but its previous orders are still searched under "00".
    const PreviousOrderFilter filter = previousOrderFilter(order, call);
    OrderRecord previous;
    bool hasRow = false;
    // From here on, open means that a previous order may still be used. A failed query sets it to
    // false, which also keeps the older table from being asked.
    bool open = findPreviousOrder(frame, QStringLiteral("q_process_h"), QStringLiteral("이전 오더 요금 검색"), filter,
                                  previous, hasRow);

    if (distancePricing) {
      const QString box = order.str(QProcessH::f_box.name);
      // Vehicle "00" with box "02" or "04" is changed to "01" in the order itself, so the route
      // mode, the distance fee and the standard fee lookup all see the new vehicle.
      if (order.str(kCar) == QLatin1String("00") && (box == QLatin1String("02") || box == QLatin1String("04"))) {
        order.setValue(kCar, QStringLiteral("01"));
        res.cargoRack = true;
      }
      const QString car = order.str(kCar);
      const int mode = car == QLatin1String("00") || car == QLatin1String("01") ? 5 : 3;
      int t = tenthsOf(route(in.services.routeByAddress, order.str(QProcessH::f_s_address.name),
                             order.str(QProcessH::f_e_address.name), mode));
      const QString sLat = order.str(QProcessH::f_s_lat.name).trimmed();
      const QString sLon = order.str(QProcessH::f_s_lon.name).trimmed();
      const QString eLat = order.str(QProcessH::f_e_lat.name).trimmed();
      const QString eLon = order.str(QProcessH::f_e_lon.name).trimmed();
      // Second attempt by coordinates, made only when the addresses gave no distance and all four
      // values are filled in. The service expects longitude before latitude.
      if (t == 0 && !sLat.isEmpty() && !sLon.isEmpty() && !eLat.isEmpty() && !eLon.isEmpty())
        t = tenthsOf(
            route(in.services.routeByPoints, sLon + QLatin1Char(',') + sLat, eLon + QLatin1Char(',') + eLat, mode));
      // The same bands as in RaisedTenths; the two must stay alike, or the recommended fee and the
      // calculated fee would differ for the same route.
      if ((t > 140 && t <= 149) || (t > 190 && t <= 199)) t += ds.DistanceBandRaiseKm * 10;
      const double km = t / 10.0;
      // Stored even when no fee follows, for instance for an exempt customer; without a route it
      // becomes 0.
      order.setValue(QProcessH::f_distans.name, km);

      const bool started =
          !in.settings.DistancePricingStartDate.isValid() || in.today >= in.settings.DistancePricingStartDate;
      // Here the order's customer number is checked for the exemption, while the search for
      // previous orders uses the call's.
      if (started && !in.settings.DistancePricingExemptCustomers.contains(order.toInt(QProcessH::f_cust_no.name))) {
        const int amount =
            GetDistanceFee(func, call.ComNo, call.ComsNo, car, km, QStringLiteral(""), ds.RegionalPricingCompanies);
        order.setValue(kApplied, qint64(amount));
        order.setValue(kTotal, qint64(amount));
        res.distanceFee = amount > 0;
        // Clearing open skips both the older table and the copying of amounts below. A distance
        // fee of 0 leaves the previous order in play.
        if (open && amount > 0) open = false;  // distance pricing wins over the previous order
      }
    } else {
      priceRegionally();
    }

    // The older orders are searched only when the current table was read without error and held no
    // match. The call sets hasRow anew.
    if (open && !hasRow)
      open = findPreviousOrder(frame, QStringLiteral("q_process_hx"), QStringLiteral("과거테이블 검색"), filter,
                               previous, hasRow);
    // A previous order replaces a regional fee set just before, so distanceFee is taken back and
    // the result names a single source. The distance measured for that fee stays in the order.
    if (open && hasRow) {
      order.setValue(kApplied, previous.toInt64(kApplied));
      order.setValue(kTotal, previous.toInt64(kTotal));
      order.setValue(QProcessH::f_cust_add_amt.name, previous.toInt64(QProcessH::f_cust_add_amt.name));
      order.setValue(QProcessH::f_add_amt.name, qint64(0));
      res.previousOrder = true;
      res.distanceFee = false;
    }
  } else if (!distancePricing) {
    // Without a customer number no previous order is searched, and a company with distance pricing
    // gets no distance fee at this point.
    priceRegionally();
  }

  const QString from = order.str(kStartCode);
  const QString to = order.str(kArrivalCode);
  // Read again at this point because the distance step may have changed the vehicle to "01".
  const QString car = order.str(kCar);
  const QString carCode = order.str(kCarCode);
  QString column;
  QString image0;
  QString image1;
  QString image2;
  // The customer's fee type is passed as a plain number: "01" becomes "1" and blank text becomes
  // "0".
  int standard =
      GetStdFee2(fee, feeComNo, feeComsNo, from, to, car, carCode,
                 QString::number(number(order.str(QProcessH::f_cust_fee_type.name))), column, image0, image1, image2);
  // Second lookup by the customer group's code, for orders with a group only. It uses the company
  // of the call even when the first lookup used the call centre's.
  if (standard < 1 && order.toInt(kGroupNo) > 0)
    standard =
        GetStdFee(fee, call.ComNo, call.ComsNo, from, to, car, carCode, order.str(QProcessH::f_cust_group_code.name));
  // Companies with distance pricing take no standard fee, so the block below is skipped and
  // f_amount keeps the 0 set at the start.
  if (distancePricing) standard = 0;

  if (standard > 0) {
    // Only an amount that is still 0 is filled. With 15000 from a previous order and a standard
    // fee of 12000, the applied amount stays 15000 and f_amount becomes 12000.
    if (in.defaultFee && order.toInt64(kApplied) == 0) {
      order.setValue(kApplied, qint64(standard));
      order.setValue(kTotal, qint64(standard));
    }
    const bool freight = car == QLatin1String("06");
    const bool carWithRate = car == QLatin1String("02") && in.carRate != 0;
    // Reached with 0 only when the default fee did not fill the amount. Freight orders, and car
    // orders with a car rate, are left at 0 here.
    if (in.callCenterFee && order.toInt64(kApplied) == 0 && !freight && !carWithRate) {
      order.setValue(kApplied, qint64(standard));
      order.setValue(kTotal, qint64(standard));
    }
    // Records the standard fee whether or not it was applied, so it can be compared with the
    // applied amount.
    order.setValue(QProcessH::f_amount.name, qint64(standard));
    res.standardFee = standard;
  }

  // Set for every order with both area codes, even when no source gave a fee.
  res.showReferenceFee = true;
  res.showCreditLimit = order.toInt(kGroupNo) > 0;
  return res;
}

// Turns both names into campaign keys and reads the cost for that direction: start and arrival are
// not interchangeable. An excluded company, an empty name, a missing finder, an unknown key, a
// failed query and an absent row all give 0, so the caller cannot tell them apart.
int GetCampaignCost(DbConnection &db, const CampaignKeyFinder &findKey, const OrderRecord &order,
                    const QString &selectedComNo, const FeeSettings &settings, const QString &startName,
                    const QString &arrivalName) {
  if (!CampaignCostApplies(settings, selectedComNo, order.str(QProcessH::f_icom_no.name))) return 0;
  const QString start = startName.trimmed();
  const QString arrival = arrivalName.trimmed();
  if (start.isEmpty() || arrival.isEmpty() || !findKey) return 0;
  const QString startKey = findKey(start);
  const QString arrivalKey = findKey(arrival);
  // Both keys are needed, so one unknown name ends the search before the database is asked.
  if (startKey.isEmpty() || arrivalKey.isEmpty()) return 0;
  DbQuery q(db, QStringLiteral("캠페인 비용 검색"));
  const QString sql = QStringLiteral("SELECT %1f_camp_cost FROM q_camp_cost%2 WHERE f_camp_key = ? AND f_camp_to = ?%3")
                          .arg(q.dialect().top(1), q.dialect().noLock(), q.dialect().limit(1));
  if (!q.exec(sql, {startKey, arrivalKey}) || !q.next()) return 0;
  return q.toInt(QCampCost::f_camp_cost.name);
}

// Shows a fee for the route that does not depend on the order's company: the lookup uses the fixed
// numbers "0000" and "000" and fee type "00". The order is not changed.
QString ReferenceFeeText(DbConnection &db, DbConnection &fee, const CampaignKeyFinder &findKey,
                         const OrderRecord &order, const QString &selectedComNo, const FeeSettings &settings) {
  const QString from = order.str(kStartCode).trimmed();
  const QString to = order.str(kArrivalCode).trimmed();
  int amount = 0;
  if (!from.isEmpty() && !to.isEmpty()) {
    QString column;
    QString image0;
    QString image1;
    QString image2;
    // A negative answer is raised to 0 so that the campaign cost below gets its turn.
    amount = qMax(0, GetStdFee2(fee, QStringLiteral("0000"), QStringLiteral("000"), order.str(kStartCode),
                                order.str(kArrivalCode), order.str(kCar), order.str(kCarCode), QStringLiteral("00"),
                                column, image0, image1, image2));
  }
  // The campaign cost steps in only for companies with distance pricing, and only when the table
  // had no fee; the names of both sides then serve as search terms. Without any amount the text is
  // "0".
  if (amount == 0 &&
      IsCompanyListed(settings.distance.DistancePricingCompanies, selectedComNo, order.str(QProcessH::f_icom_no.name)))
    amount = GetCampaignCost(db, findKey, order, selectedComNo, settings, order.str(QProcessH::f_s_cust_nm.name),
                             order.str(QProcessH::f_e_cust_nm.name));
  return withSeparators(amount);
}

// Applies the same call centre test as OrderFeeInputOfCall, so SaveStdFee writes under the company
// number that CalcOrderFee reads from.
StdFeeKeys StdFeeKeysOfCall(const TCallData &call, const CompanyScope &companies,
                            const QVector<TCom_Init_Val> &settings) {
  StdFeeKeys keys{call.GrpNo, call.ComNo, call.ComsNo};
  const int i = call.ComIndex;
  const TCom_Info *company = companies.entry(i);
  if (company && i < settings.size() && settings[i].CallCenterFeeUseYN) {
    // Group and company change together; the comsNo of the call is kept, as in CalcOrderFee.
    keys.grpNo = company->f_grp_no;
    keys.comNo = company->f_com_no;
  }
  return keys;
}

// Looks for the route's row first, then inserts it or changes one column of it. The outcome tells
// the caller where to put the focus or what happened; the messages about the write itself are
// shown here.
StdFeeSaveOutcome SaveStdFee(DbConnection &db, DbConnection &fee, const OrderRecord &order, const QString &feeText,
                             const StdFeeKeys &keys) {
  QString typed = feeText;
  typed.remove(QLatin1Char(','));
  bool ok = false;
  const qint64 amount = typed.trimmed().toLongLong(&ok);
  // "12,000" is saved as 12000. Empty text, other text, 0 and negative amounts end the save
  // without a message.
  if (!ok || amount <= 0) return StdFeeSaveOutcome::Ended;
  const QString from = order.str(kStartCode);
  const QString to = order.str(kArrivalCode);
  if (from.trimmed().isEmpty()) return StdFeeSaveOutcome::FocusStartArea;
  if (to.trimmed().isEmpty()) return StdFeeSaveOutcome::FocusArrivalArea;

  // The column name comes from StdFee2Column only: the grade's digits and a fixed class name.
  const QString column =
      StdFee2Column(order.str(kCar), order.str(kCarCode), order.str(QProcessH::f_cust_fee_type.name));
  // Company, comsNo, start and arrival in the order of the WHERE clauses; the search and the
  // update both bind this list.
  const QVariantList route{keys.comNo, keys.comsNo, from, to};
  bool exists = false;
  {
    DbQuery q(fee, QStringLiteral("기본요금 저장 검색"));
    const QString sql = QStringLiteral(
        "SELECT f_com_no FROM q_std_fee_2"
        " WHERE f_com_no = ? AND f_coms_no = ? AND f_add_cd_from = ? AND f_add_cd_to = ?");
    // A failed search must not pass for a route without a row, or an insert would follow for a
    // route that may already exist.
    if (!q.exec(sql, route)) return StdFeeSaveOutcome::Failed;
    // The query object ends with this block, before the write on the same connection begins.
    exists = q.next();
  }

  if (!exists) {
    const QString sql =
        QStringLiteral(
            "INSERT INTO q_std_fee_2 (f_grp_no, f_com_no, f_coms_no, %1, f_add_from_1, f_add_from_2,"
            " f_add_to_1, f_add_to_2, f_add_cd_from, f_add_cd_to) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(column);
    // Must follow the column list above one by one; the amount is fourth because the fee column
    // stands fourth. The region names are read through db, while the row is written through fee.
    const QVariantList values{keys.grpNo,
                              keys.comNo,
                              keys.comsNo,
                              amount,
                              GetAddrCodeSido(db, from),
                              text(order, QProcessH::f_s_pos.name),
                              GetAddrCodeSido(db, to),
                              text(order, QProcessH::f_e_pos.name),
                              from,
                              to};
    // Anything but exactly one row written counts as refused, and the operator is told.
    if (ExecSql(fee, QStringLiteral("기본요금 신규 저장"), sql, values) != 1) {
      ShowInfo(kStdFeeRefusedText);
      return StdFeeSaveOutcome::Refused;
    }
    ShowInfo(kStdFeeSavedNewText);
    return StdFeeSaveOutcome::SavedNew;
  }

  // Changes the one fee column of this vehicle and grade; the other fees in the row stay as they
  // are.
  const QString sql = QStringLiteral(
                          "UPDATE q_std_fee_2 SET %1 = ?"
                          " WHERE f_com_no = ? AND f_coms_no = ? AND f_add_cd_from = ? AND f_add_cd_to = ?")
                          .arg(column);
  // The amount goes in front of the route values because the placeholder in SET comes before those
  // in WHERE.
  if (ExecSql(fee, QStringLiteral("기본요금 변경 저장"), sql, QVariantList{amount} + route) != 1) {
    ShowInfo(kStdFeeRefusedText);
    return StdFeeSaveOutcome::Refused;
  }
  ShowInfo(kStdFeeSavedChangedText);
  return StdFeeSaveOutcome::SavedChanged;
}

}  // namespace drav
