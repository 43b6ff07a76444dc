/*
 * Gives access to the driver frames hosted by the main window. Three of the getters test the frame
 * member before returning the separately kept interface pointer, so a missing frame yields nullptr
 * whatever that pointer holds.
 */
#include "shell/drivers/driver_frames.h"

#include "shell/drivers/driver_info_panels.h"
#include "shell/main/main_window.h"

namespace drav {

DirectDispatchFrameApi *DirectDispatchFrameOf(Tfrm_DRAV2_m_main &window) {
  return window.drivers.frame_PerDrvSearch ? window.directFrame_ : nullptr;
}

DriverOrdersFrameApi *DriverOrdersFrameOf(Tfrm_DRAV2_m_main &window) {
  return window.drivers.frame_DrvOrderInfo ? window.ordersFrame_ : nullptr;
}

DriverPointFrameApi *DriverPointFrameOf(Tfrm_DRAV2_m_main &window) {
  // pan_DrvInfo must exist by now, as it is followed directly.
  return window.drivers.pan_DrvInfo->Panel_DrvPoint;
}

DriverMessageFrameApi *DriverMessageFrameOf(Tfrm_DRAV2_m_main &window) {
  return window.drivers.frame_DrvSendMsg ? window.messageFrame_ : nullptr;
}

void ShowSelectedDriverOrders(Tfrm_DRAV2_m_main &window, const QString &drvNo) {
  if (DriverOrdersFrameApi *frame = DriverOrdersFrameOf(window)) frame->LoadDriverOrders(false, drvNo, 0, 0, 0);
}

}  // namespace drav
