/*
 * Keeps the order entry's settings in one static object and fills it from the Settings passed in.
 * EntryEnv() makes the object on first use and ties it to the application reset; LoadOrderEntryEnv
 * then replaces the fields it reads. The twin companies are not kept here but handed to
 * SetTwinComNo and SetDocTwinComNo.
 */
#include "orderentry/order_entry_env.h"

#include "core/app_context.h"
#include "orderentry/order_history_text.h"

namespace drav {

// The order entry's part of the run's state: reset with the application context (App().reset()),
// back to what it is before LoadOrderEntryEnv.
OrderEntryEnv &EntryEnv() {
  static OrderEntryEnv env;
  // The static initialiser runs once, so the reset is registered once however often EntryEnv() is
  // called. It assigns over the object, so references handed out earlier stay valid.
  static const bool resetRegistered = [] {
    OnAppReset([] { env = OrderEntryEnv(); });
    return true;
  }();
  (void)resetRegistered;
  return env;
}

// Case and outer blanks do not count: " trackmemo " gives TrackMemo. For an unknown name the
// result is empty, and the loader enters no variant for that company.
std::optional<OrderWindowVariant> OrderWindowVariantNamed(const QString &name) {
  static const std::pair<const char *, OrderWindowVariant> names[] = {
      {"Standard", OrderWindowVariant::Standard},   {"TrackNumber", OrderWindowVariant::TrackNumber},
      {"TrackMemo", OrderWindowVariant::TrackMemo}, {"TrackMemoFull", OrderWindowVariant::TrackMemoFull},
      {"CompactFee", OrderWindowVariant::CompactFee}};
  for (const auto &[n, v] : names)
    if (name.trimmed().compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return v;
  return std::nullopt;
}

void LoadOrderEntryEnv(const Settings &settings) {
  OrderEntryEnv &env = EntryEnv();
  env.fee = LoadFeeSettings(settings);
  env.distance = env.fee.distance;
  env.requiredEntryGroups = LoadRequiredEntryGroups(settings);
  env.requestReasonCompanies = settings.list(kKeyRequestReasonCompanies);
  env.fileNumberGroups = LoadCompanyGroupPairs(settings, kKeyFileNumberCustomerGroups);
  env.weightedFeeDisabledCompanies = settings.list(kKeyWeightedFeeDisabledCompanies);
  // Emptied first because the loop only inserts: a second load would otherwise keep companies no
  // longer listed.
  env.windowVariants.clear();
  for (const auto &[company, name] : LoadCompanyGroupPairs(settings, kKeyOrderWindowVariants))
    if (const auto variant = OrderWindowVariantNamed(name)) env.windowVariants.insert(company, *variant);
  for (const auto &twin : LoadCompanyGroupPairs(settings, kKeyTwinCompanies)) SetTwinComNo(twin.first, twin.second);
  SetDocTwinComNo(settings.text(kKeyDocTwinCompany).trimmed());
}

}  // namespace drav
