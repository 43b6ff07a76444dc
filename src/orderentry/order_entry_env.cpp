#include "orderentry/order_entry_env.h"

#include "core/app_context.h"
#include "orderentry/order_history_text.h"

namespace drav {

// The order entry's part of the run's state: reset with the application context (App().reset()),
// back to what it is before LoadOrderEntryEnv.
OrderEntryEnv &EntryEnv() {
  static OrderEntryEnv env;
  static const bool resetRegistered = [] {
    OnAppReset([] { env = OrderEntryEnv(); });
    return true;
  }();
  (void)resetRegistered;
  return env;
}

void LoadOrderEntryEnv(const Settings &settings) {
  OrderEntryEnv &env = EntryEnv();
  env.fee = LoadFeeSettings(settings);
  env.distance = env.fee.distance;
  env.requiredEntryGroups = LoadRequiredEntryGroups(settings);
  env.requestReasonCompanies = settings.list(kKeyRequestReasonCompanies);
  env.fileNumberGroups = LoadCompanyGroupPairs(settings, kKeyFileNumberCustomerGroups);
  env.weightedFeeDisabledCompanies = settings.list(kKeyWeightedFeeDisabledCompanies);
  for (const auto &twin : LoadCompanyGroupPairs(settings, kKeyTwinCompanies)) SetTwinComNo(twin.first, twin.second);
  SetDocTwinComNo(settings.text(kKeyDocTwinCompany).trimmed());
}

}  // namespace drav
