#include "core/openers/order_panels.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenCustConfirm(QWidget *owner, int companyIndex) {
  return OpenWindow(kCustConfirmClass, owner, companyIndex);
}
QObject *OpenOverseasShipment(QWidget *owner, int orderNo) {
  return OpenWindow(kOverseasShipmentClass, owner, orderNo);
}
DatePresetFrameApi *CreateDatePresetFrame(QWidget *owner) {
  return dynamic_cast<DatePresetFrameApi *>(OpenWindow(kDatePresetFrameClass, owner));
}
QObject *OpenRoadAddressSearch(QWidget *owner, const RoadAddressRequest &request) {
  return OpenWindow(kRoadAddressClass, owner, request);
}

}  // namespace drav
