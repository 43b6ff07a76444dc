/*
 * Holds the order entry's settings and service hooks in one shared object. LoadOrderEntryEnv fills
 * the settings part from the configuration, and InstallGeoServices fills the route services
 * separately. A context reset drops the settings but keeps the services, so the settings have to
 * be loaded again afterwards while the wiring does not. The route services ask for the geocoding
 * library when they are called, not when they are installed.
 */
#include "orderentry/logic/order_entry_env.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/geo/geo_formulas.h"
#include "core/geo/web_geocoders.h"
#include "orderentry/logic/order_history_text.h"
#include "platform/naver_geo.h"

#include <QCoreApplication>
#include <QPointer>

namespace drav {

// The order entry's part of the run's state: reset with the application context (App().reset()),
// back to what it is before LoadOrderEntryEnv.
OrderEntryEnv &EntryEnv() {
  static OrderEntryEnv env;
  // The static initializer registers the reset hook once, on the first call, however often
  // EntryEnv() is used. The lambda reaches env without a capture because env is static too.
  static const bool resetRegistered = [] {
    OnAppReset([] {
      // The services are the program's wiring, not state of the run.
      OrderEntryEnv fresh;
      fresh.services = std::move(env.services);
      fresh.partnerOrderPrice = std::move(env.partnerOrderPrice);
      env = std::move(fresh);
    });
    return true;
  }();
  (void)resetRegistered;
  return env;
}

std::optional<OrderWindowVariant> OrderWindowVariantNamed(const QString &name) {
  static const std::pair<const char *, OrderWindowVariant> names[] = {
      {"Standard", OrderWindowVariant::Standard},
      {"TrackNumber", OrderWindowVariant::TrackNumber},
      {"TrackMemo", OrderWindowVariant::TrackMemo},
      {"TrackMemoFull", OrderWindowVariant::TrackMemoFull},
      {"CompactFee", OrderWindowVariant::CompactFee}};
  for (const auto &[n, v] : names)
    if (name.trimmed().compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return v;
  return std::nullopt;
}

void LoadOrderEntryEnv(const Settings &settings) {
  OrderEntryEnv &env = EntryEnv();
  env.fee = LoadFeeSettings(settings);
  // Copied from the fee settings, so this must follow the load of env.fee; both copies then hold
  // the same distance rules.
  env.distance = env.fee.distance;
  env.requiredEntryGroups = LoadRequiredEntryGroups(settings);
  env.requestReasonCompanies = settings.list(kKeyRequestReasonCompanies);
  env.fileNumberGroups = LoadCompanyGroupPairs(settings, kKeyFileNumberCustomerGroups);
  env.weightedFeeDisabledCompanies = settings.list(kKeyWeightedFeeDisabledCompanies);
  env.deliveryFailureCompanies = settings.list(kKeyDeliveryFailureCompanies);
  env.directCancelCompanies = settings.list(kKeyDirectCancelCompanies);
  env.sharePseudoDriver = LoadSharePseudoDriver(settings);
  env.depositSmsBank = settings.text(kKeyDepositSmsBank).trimmed();
  env.depositSmsHolder = settings.text(kKeyDepositSmsHolder).trimmed();
  env.fixedDepositAccounts = LoadFixedDepositAccounts(settings);
  env.memoPrefixCompanies = settings.list(kKeyMemoPrefixCompanies);
  env.keepOpenStartAddressCompanies = settings.list(kKeyKeepOpenStartAddressCompanies);
  env.card = LoadCardSettings(settings);
  env.windowVariants.clear();
  // A pair with an unknown variant name is skipped and leaves its company without an entry. When a
  // company is given twice, the later known variant replaces the earlier one.
  for (const auto &[company, name] : LoadCompanyGroupPairs(settings, kKeyOrderWindowVariants))
    if (const auto variant = OrderWindowVariantNamed(name)) env.windowVariants.insert(company, *variant);
  for (const auto &twin : LoadCompanyGroupPairs(settings, kKeyTwinCompanies)) SetTwinComNo(twin.first, twin.second);
  SetDocTwinComNo(settings.text(kKeyDocTwinCompany).trimmed());
}

QString LoadGeoLibrary(const Settings &settings, const QString &programFolder) {
  return LoadNaverGeoLib(programFolder, settings.text(kKeyGeoLibrary, kDefaultGeoLibrary).trimmed());
}

void InstallGeoServices() {
  DistanceServices &s = EntryEnv().services;
  s.routeByAddress = [](const QString &from, const QString &to, int mode) {
    return NaverGeoLib().NaverDistance(from, to, mode);
  };
  s.routeByPoints = [](const QString &from, const QString &to, int mode) {
    return NaverGeoLib().NaverDistancePos(from, to, mode);
  };
  s.routeByAddress2 = [](const QString &from, const QString &to, int mode) {
    return NaverGeoLib().DawulDistance(from, to, mode);
  };
  s.areaPoint = [](const QString &areaCode, double &lat, double &lon) {
    // Both outputs are zeroed first, so without a data module the caller gets false and the point
    // 0, 0.
    lat = 0;
    lon = 0;
    return App().DRAV2_m_DM && GetDongLatLon(App().DRAV2_m_DM->DRAVDB, areaCode, lat, lon);
  };
  s.straightKm = &CalcDistanceKm;
}

namespace {

QPointer<WebGeocoders> &programGeocoders() {
  static QPointer<WebGeocoders> geocoders;
  return geocoders;
}

}  // namespace

void InstallWebGeocoders(const WebGeocoderSettings &settings) {
  // The QPointer turns null when the application object has already destroyed the geocoders, so
  // this never deletes them twice. Pointers taken from ProgramGeocoders() before a new install
  // must not be used after it.
  delete programGeocoders().data();
  programGeocoders() = new WebGeocoders(settings, QCoreApplication::instance());
}

WebGeocoders *ProgramGeocoders() { return programGeocoders().data(); }

std::optional<std::pair<double, double>> FindAddressPoint(const QString &address) {
  qint64 lon = 0;
  qint64 lat = 0;
  if (!NaverGeoLib().AddrSearchPos(address, lon, lat)) return std::nullopt;
  // The library gives integers in ten-thousandths of a degree, longitude first; the pair returned
  // has latitude first. For example lon 1269780 and lat 375665 become (37.5665, 126.978).
  return std::make_pair(lat / 10000.0, lon / 10000.0);
}

}  // namespace drav
