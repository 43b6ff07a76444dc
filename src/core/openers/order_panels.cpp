#include "core/openers/order_panels.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenCustConfirm(QWidget *owner, int companyIndex) {
  return dynamic_cast<WindowApi *>(OpenWindow(kCustConfirmClass, owner, companyIndex));
}
WindowApi *OpenOverseasShipment(QWidget *owner, int orderNo) {
  return dynamic_cast<WindowApi *>(OpenWindow(kOverseasShipmentClass, owner, orderNo));
}
DatePresetFrameApi *CreateDatePresetFrame(QWidget *owner) {
  return dynamic_cast<DatePresetFrameApi *>(OpenWindow(kDatePresetFrameClass, owner));
}
WindowApi *OpenRoadAddressSearch(QWidget *owner, const RoadAddressRequest &request) {
  return dynamic_cast<WindowApi *>(OpenWindow(kRoadAddressClass, owner, request));
}

}  // namespace drav
