#include "shell/drivers/driver_frames.h"

#include "shell/drivers/driver_info_panels.h"
#include "shell/main/main_window.h"

namespace drav {

DirectDispatchFrameApi *DirectDispatchFrameOf(Tfrm_DRAV2_m_main &window) {
  return dynamic_cast<DirectDispatchFrameApi *>(window.drivers.frame_PerDrvSearch.data());
}

DriverOrdersFrameApi *DriverOrdersFrameOf(Tfrm_DRAV2_m_main &window) {
  return dynamic_cast<DriverOrdersFrameApi *>(window.drivers.frame_DrvOrderInfo.data());
}

DriverPointFrameApi *DriverPointFrameOf(Tfrm_DRAV2_m_main &window) { return window.drivers.pan_DrvInfo->Panel_DrvPoint; }

DriverMessageFrameApi *DriverMessageFrameOf(Tfrm_DRAV2_m_main &window) {
  return dynamic_cast<DriverMessageFrameApi *>(window.drivers.frame_DrvSendMsg.data());
}

void ShowSelectedDriverOrders(Tfrm_DRAV2_m_main &window, const QString &drvNo) {
  if (DriverOrdersFrameApi *frame = DriverOrdersFrameOf(window)) frame->LoadDriverOrders(false, drvNo, 0, 0, 0);
}

}  // namespace drav
