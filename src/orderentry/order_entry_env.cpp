#include "orderentry/order_entry_env.h"

namespace drav {

OrderEntryEnv &EntryEnv() {
  static OrderEntryEnv env;
  return env;
}

void LoadOrderEntryEnv(const Settings &settings) {
  OrderEntryEnv &env = EntryEnv();
  env.distance = LoadDistanceSettings(settings);
  env.requiredEntryGroups = LoadRequiredEntryGroups(settings);
}

}  // namespace drav
