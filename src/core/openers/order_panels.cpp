/*
 * Opens the order-entry windows and the date-preset frame through the window registry, forwarding
 * each argument unchanged.
 */
#include "core/openers/order_panels.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenCustConfirm(QWidget *owner, int companyIndex) {
  return OpenWindowAs<WindowApi>(kCustConfirmClass, owner, companyIndex);
}
WindowApi *OpenOverseasShipment(QWidget *owner, int orderNo) {
  return OpenWindowAs<WindowApi>(kOverseasShipmentClass, owner, orderNo);
}
DatePresetFrameApi *CreateDatePresetFrame(QWidget *owner) {
  return OpenWindowAs<DatePresetFrameApi>(kDatePresetFrameClass, owner);
}
// The pick arrives later through the request's deliver callback, so the returned window is not the
// search result.
WindowApi *OpenRoadAddressSearch(QWidget *owner, const RoadAddressRequest &request) {
  return OpenWindowAs<WindowApi>(kRoadAddressClass, owner, request);
}

}  // namespace drav
