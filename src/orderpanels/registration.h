#pragma once
#include "core/settings.h"

namespace drav {

// The order window's panels of this subsystem (the customer panel) and their settings.
void RegisterOrderPanels(const Settings &settings);

}  // namespace drav
