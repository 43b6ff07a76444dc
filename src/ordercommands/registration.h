#pragma once
// The windows of the order commands, registered once at start (src/app).
#include "core/settings.h"

namespace drav {

// The windows and frames, the order window's order-pass frame, and the board commands' panels in
// the main window. The settings give the fee-chart host ([OrderPass]).
void RegisterOrderCommandWindows(const Settings &settings = Settings(QString()));

}  // namespace drav
