#pragma once
// The driver frames the main window hosts, which the driver-control subsystem builds (Tframe_PerDrvSearch,
// Tframe_DrvOrderInfo, Tframe_DrvSendMsg) and its openers return through their interfaces
// (core/openers/driver_control.h). The main window keeps the frames it made, so that a command finds
// out whether a frame is there (DirectDispatchFrameOf, ...) and does nothing while it is not.
#include "core/openers/driver_control.h"

#include <QString>

namespace drav {

class Tfrm_DRAV2_m_main;

// The main window's frames through their interfaces; nullptr while the frame is not there.
DirectDispatchFrameApi *DirectDispatchFrameOf(Tfrm_DRAV2_m_main &window);
DriverOrdersFrameApi *DriverOrdersFrameOf(Tfrm_DRAV2_m_main &window);
DriverPointFrameApi *DriverPointFrameOf(Tfrm_DRAV2_m_main &window);
DriverMessageFrameApi *DriverMessageFrameOf(Tfrm_DRAV2_m_main &window);

// The driver's orders in the main window's driver-orders frame (reload off, no order); nothing
// while the frame is not there.
void ShowSelectedDriverOrders(Tfrm_DRAV2_m_main &window, const QString &drvNo);

}  // namespace drav
