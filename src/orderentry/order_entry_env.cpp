#include "orderentry/order_entry_env.h"

#include "orderentry/order_history_text.h"

namespace drav {

OrderEntryEnv &EntryEnv() {
  static OrderEntryEnv env;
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
