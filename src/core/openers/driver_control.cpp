#include "core/openers/driver_control.h"

#include "core/lookups/driver_lookups.h"
#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenDispatchBoard(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kDispatchBoardClass, owner));
}
WindowApi *OpenControlBoard(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kControlBoardClass, owner)); }
DriverMapWindowApi *OpenDriverMap(QWidget *owner, const DriverMapRequest &request) {
  return dynamic_cast<DriverMapWindowApi *>(OpenWindow(kDriverMapClass, owner, request));
}
WindowApi *OpenPickerDispatch(QWidget *owner, int orderNo) {
  return dynamic_cast<WindowApi *>(OpenWindow(kPickerDispatchClass, owner, orderNo));
}
WindowApi *OpenBadDriverRegister(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kBadDriverRegisterClass, owner));
}
WindowApi *OpenNoticeViewer(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kNoticeViewerClass, owner)); }
WindowApi *OpenNoticeRegistration(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kNoticeRegistrationClass, owner));
}
WindowApi *OpenWaitingOrders(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kWaitingOrdersClass, owner));
}
WindowApi *OpenDelayedOrders(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kDelayedOrdersClass, owner));
}
DirectDispatchFrameApi *CreateDirectDispatchFrame(QWidget *owner) {
  return dynamic_cast<DirectDispatchFrameApi *>(OpenWindow(kDirectDispatchFrameClass, owner));
}
DriverPointFrameApi *CreateDriverPointFrame(QWidget *owner) {
  return dynamic_cast<DriverPointFrameApi *>(OpenWindow(kDriverPointFrameClass, owner));
}
DriverMessageFrameApi *CreateDriverMessageFrame(QWidget *owner) {
  return dynamic_cast<DriverMessageFrameApi *>(OpenWindow(kDriverMessageFrameClass, owner));
}
DriverOrdersFrameApi *CreateDriverOrdersFrame(QWidget *owner) {
  return dynamic_cast<DriverOrdersFrameApi *>(OpenWindow(kDriverOrdersFrameClass, owner));
}
DriverSearchFrameApi *CreateDriverSearchFrame(QWidget *owner) {
  return dynamic_cast<DriverSearchFrameApi *>(OpenWindow(kDriverSearchFrameClass, owner));
}

}  // namespace drav
