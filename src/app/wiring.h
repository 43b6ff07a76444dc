#pragma once
#include "core/settings.h"
namespace drav {
// Registers the windows of every subsystem and installs the services the lower layers call.
void WireSubsystems(const Settings &settings);
}  // namespace drav
