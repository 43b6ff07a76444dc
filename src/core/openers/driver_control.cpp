#include "core/openers/driver_control.h"

#include "core/lookups/driver_lookups.h"
#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenDispatchBoard(QWidget *owner) { return OpenWindow(kDispatchBoardClass, owner); }
QObject *OpenControlBoard(QWidget *owner) { return OpenWindow(kControlBoardClass, owner); }
QObject *OpenDriverMap(QWidget *owner, const DriverMapRequest &request) {
  return OpenWindow(kDriverMapClass, owner, request);
}
QObject *OpenPickerDispatch(QWidget *owner, int orderNo) { return OpenWindow(kPickerDispatchClass, owner, orderNo); }
QObject *OpenBadDriverRegister(QWidget *owner) { return OpenWindow(kBadDriverRegisterClass, owner); }
QObject *OpenNoticeViewer(QWidget *owner) { return OpenWindow(kNoticeViewerClass, owner); }
QObject *OpenNoticeRegistration(QWidget *owner) { return OpenWindow(kNoticeRegistrationClass, owner); }
QObject *OpenWaitingOrders(QWidget *owner) { return OpenWindow(kWaitingOrdersClass, owner); }
QObject *OpenDelayedOrders(QWidget *owner) { return OpenWindow(kDelayedOrdersClass, owner); }
QObject *CreateDirectDispatchFrame(QWidget *owner) { return OpenWindow(kDirectDispatchFrameClass, owner); }
QObject *CreateDriverPointFrame(QWidget *owner) { return OpenWindow(kDriverPointFrameClass, owner); }
QObject *CreateDriverMessageFrame(QWidget *owner) { return OpenWindow(kDriverMessageFrameClass, owner); }
QObject *CreateDriverOrdersFrame(QWidget *owner) { return OpenWindow(kDriverOrdersFrameClass, owner); }
QObject *CreateDriverSearchFrame(QWidget *owner) { return OpenWindow(kDriverSearchFrameClass, owner); }

}  // namespace drav
