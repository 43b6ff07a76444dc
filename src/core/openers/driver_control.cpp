#include "core/openers/driver_control.h"

#include "core/lookups/driver_lookups.h"
#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenDispatchBoard(QWidget *owner) { return OpenWindow(kDispatchBoardClass, owner); }
QObject *OpenControlBoard(QWidget *owner) { return OpenWindow(kControlBoardClass, owner); }
DriverMapWindowApi *OpenDriverMap(QWidget *owner, const DriverMapRequest &request) {
  return dynamic_cast<DriverMapWindowApi *>(OpenWindow(kDriverMapClass, owner, request));
}
QObject *OpenPickerDispatch(QWidget *owner, int orderNo) { return OpenWindow(kPickerDispatchClass, owner, orderNo); }
QObject *OpenBadDriverRegister(QWidget *owner) { return OpenWindow(kBadDriverRegisterClass, owner); }
QObject *OpenNoticeViewer(QWidget *owner) { return OpenWindow(kNoticeViewerClass, owner); }
QObject *OpenNoticeRegistration(QWidget *owner) { return OpenWindow(kNoticeRegistrationClass, owner); }
QObject *OpenWaitingOrders(QWidget *owner) { return OpenWindow(kWaitingOrdersClass, owner); }
QObject *OpenDelayedOrders(QWidget *owner) { return OpenWindow(kDelayedOrdersClass, owner); }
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
