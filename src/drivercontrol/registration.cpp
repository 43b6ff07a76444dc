#include "drivercontrol/registration.h"

#include "core/openers/driver_control.h"
#include "drivercontrol/bad_picker_window.h"
#include "drivercontrol/control_board_window.h"
#include "drivercontrol/direct_dispatch_frame.h"
#include "drivercontrol/dispatch_board_window.h"
#include "drivercontrol/driver_map_window.h"
#include "drivercontrol/driver_message_frame.h"
#include "drivercontrol/driver_orders_frame.h"
#include "drivercontrol/driver_point_frame.h"
#include "drivercontrol/driver_search_frame.h"
#include "drivercontrol/late_orders_window.h"
#include "drivercontrol/messenger_windows.h"
#include "drivercontrol/notice_registration_window.h"
#include "drivercontrol/notice_viewer_window.h"
#include "drivercontrol/picker_dispatch_window.h"
#include "drivercontrol/waiting_board_window.h"

namespace drav {

namespace {
NoticeSettings &noticeSettings() {
  static NoticeSettings settings;
  return settings;
}
}  // namespace

void LoadDriverControlSettings(const Settings &settings) {
  noticeSettings() = NoticeSettingsFrom(settings);
  LoadControlBoardSettings(settings);
  LoadDirectDispatchSettings(settings);
  LoadWaitingBoardSettings(settings);
}

void RegisterDriverControlWindows() {
  // The two boards are windows of their own, one at a time.
  RegisterDispatchBoard();
  RegisterControlBoard();
  // The frames the main window and the order window host.
  RegisterDirectDispatchFrame();
  RegisterDriverOrdersFrame();
  RegisterDriverPointFrame();
  RegisterDriverSearchFrame();
  RegisterDriverMessageFrame();
  // The messenger's contact and conversation windows, opened by the shell's messenger link.
  RegisterMessengerWindows();
  // The notice registration and the notice viewer.
  RegisterNoticeRegistration(noticeSettings());
  RegisterNoticeViewer();
  // The driver map, the forced dispatch onto a partner platform's picker and the bad-picker list.
  RegisterDriverMap();
  RegisterPickerDispatch();
  RegisterBadPickerRegister();
  // The waiting-order board (with the main window's slots of its held order) and the late orders.
  RegisterWaitingBoard();
  RegisterLateOrders();
}

}  // namespace drav
