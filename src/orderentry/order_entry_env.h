#pragma once
// Installation settings and services of the order entry, read once at start: distance and
// pricing rules per company, the customer groups that need a required entry, and the route
// services of the address tools.
#include "core/settings.h"
#include "orderentry/order_customer.h"
#include "orderentry/order_distance.h"
#include "orderentry/order_fee.h"

namespace drav {

struct OrderEntryEnv {
  DistanceSettings distance;
  FeeSettings fee;  // its distance part is `distance`
  RequiredEntryGroupList requiredEntryGroups;
  DistanceServices services;
  // Lists drop down after a choice (as the operator expects); off for scripted runs.
  bool dropDownLists = true;
};
OrderEntryEnv &EntryEnv();

// Reads the settings into EntryEnv(); the services stay as wired.
void LoadOrderEntryEnv(const Settings &settings);

}  // namespace drav
