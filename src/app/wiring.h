#pragma once
#include "core/settings.h"
namespace drav {
// Connects the shell's hooks to the subsystems above it.
void WireSubsystems(const Settings &settings);
}  // namespace drav
