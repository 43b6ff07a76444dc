/*
 * Opens driver control's windows and creates its frames by handing a class name, the owner and,
 * for some, an argument to the window registry. Nothing is kept here between calls, and callers
 * must check each result for nullptr.
 */
#include "core/openers/driver_control.h"

#include "core/lookups/driver_lookups.h"
#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenDispatchBoard(QWidget *owner) { return OpenWindowAs<WindowApi>(kDispatchBoardClass, owner); }
WindowApi *OpenControlBoard(QWidget *owner) { return OpenWindowAs<WindowApi>(kControlBoardClass, owner); }
// The header only forward-declares the request and the interface, so their definitions come from
// driver_lookups.h, included above.
DriverMapWindowApi *OpenDriverMap(QWidget *owner, const DriverMapRequest &request) {
  return OpenWindowAs<DriverMapWindowApi>(kDriverMapClass, owner, request);
}
// The order number travels as a plain int, the form the registered window has to accept.
WindowApi *OpenPickerDispatch(QWidget *owner, int orderNo) {
  return OpenWindowAs<WindowApi>(kPickerDispatchClass, owner, orderNo);
}
WindowApi *OpenBadDriverRegister(QWidget *owner) { return OpenWindowAs<WindowApi>(kBadDriverRegisterClass, owner); }
WindowApi *OpenNoticeViewer(QWidget *owner) { return OpenWindowAs<WindowApi>(kNoticeViewerClass, owner); }
WindowApi *OpenNoticeRegistration(QWidget *owner) { return OpenWindowAs<WindowApi>(kNoticeRegistrationClass, owner); }
WindowApi *OpenWaitingOrders(QWidget *owner) { return OpenWindowAs<WindowApi>(kWaitingOrdersClass, owner); }
WindowApi *OpenDelayedOrders(QWidget *owner) { return OpenWindowAs<WindowApi>(kDelayedOrdersClass, owner); }
// A frame interface is not itself a QWidget, so the host places and shows what panel() returns.
DirectDispatchFrameApi *CreateDirectDispatchFrame(QWidget *owner) {
  return OpenWindowAs<DirectDispatchFrameApi>(kDirectDispatchFrameClass, owner);
}
DriverPointFrameApi *CreateDriverPointFrame(QWidget *owner) {
  return OpenWindowAs<DriverPointFrameApi>(kDriverPointFrameClass, owner);
}
DriverMessageFrameApi *CreateDriverMessageFrame(QWidget *owner) {
  return OpenWindowAs<DriverMessageFrameApi>(kDriverMessageFrameClass, owner);
}
DriverOrdersFrameApi *CreateDriverOrdersFrame(QWidget *owner) {
  return OpenWindowAs<DriverOrdersFrameApi>(kDriverOrdersFrameClass, owner);
}
// The host names its edits with setTargets before a pick, because the targets start out null.
DriverSearchFrameApi *CreateDriverSearchFrame(QWidget *owner) {
  return OpenWindowAs<DriverSearchFrameApi>(kDriverSearchFrameClass, owner);
}

}  // namespace drav
