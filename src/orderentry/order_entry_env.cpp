#include "orderentry/order_entry_env.h"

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
}

}  // namespace drav
