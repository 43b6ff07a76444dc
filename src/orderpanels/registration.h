#pragma once
// The panels and address tools of the order entry, registered once at start (src/app).
#include "core/settings.h"

namespace drav {

// The order window's panels (the customer panel, the map panel), the address-code popup's hook of
// the order frame, the member-company check after login, and their settings.
void RegisterOrderPanels(const Settings &settings);

}  // namespace drav
