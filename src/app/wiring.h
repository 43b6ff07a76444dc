#pragma once
#include "core/settings.h"
namespace drav {
// Registers the windows of every subsystem and installs the services the lower layers call.
void WireSubsystems(const Settings &settings);
class Tfrm_DRAV2_m_main;
// What the other subsystems reach of the main window once it exists (the telephone's click-to-call).
void WireMainWindow(Tfrm_DRAV2_m_main &window);
}  // namespace drav
