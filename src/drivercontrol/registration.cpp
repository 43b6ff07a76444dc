#include "drivercontrol/registration.h"

#include "core/openers/driver_control.h"
#include "drivercontrol/driver_message_frame.h"
#include "drivercontrol/driver_orders_frame.h"
#include "drivercontrol/driver_point_frame.h"
#include "drivercontrol/driver_search_frame.h"
#include "drivercontrol/messenger_windows.h"
#include "drivercontrol/notice_registration_window.h"
#include "drivercontrol/notice_viewer_window.h"
#include "ui/stand_in_window.h"

namespace drav {

namespace {
NoticeSettings &noticeSettings() {
  static NoticeSettings settings;
  return settings;
}
}  // namespace

void LoadNoticeSettings(const Settings &settings) { noticeSettings() = NoticeSettingsFrom(settings); }

void RegisterDriverControlWindows() {
  // The two boards are windows of their own, one at a time. Stand-ins until the boards are built.
  RegisterStandInWindow(kDispatchBoardClass, QStringLiteral("배차판"), WindowUse::Single);
  RegisterStandInWindow(kControlBoardClass, QStringLiteral("관제"), WindowUse::Single);
  // The frames the main window and the order window host.
  RegisterDriverOrdersFrame();
  RegisterDriverPointFrame();
  RegisterDriverSearchFrame();
  RegisterDriverMessageFrame();
  // The messenger's contact and conversation windows, opened by the shell's messenger link.
  RegisterMessengerWindows();
  // The notice registration and the notice viewer.
  RegisterNoticeRegistration(noticeSettings());
  RegisterNoticeViewer();
}

}  // namespace drav
