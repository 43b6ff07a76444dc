#include "people/registration.h"

#include "core/openers/people.h"
#include "people/driver_inout_window.h"
#include "people/driver_register_window.h"
#include "ui/stand_in_window.h"

namespace drav {

void RegisterPeopleWindows(const Settings &settings) {
  // Shown maximised in the main window's work area, one at a time; the launcher closes and frees
  // them on its next click.
  const DriverRegisterSettings driverSettings = DriverRegisterSettings::fromSettings(settings);
  RegisterWindowFactory({kDriverRegisterClass, QStringLiteral("기사/직원 관리"), WindowUse::Workspace,
                         [driverSettings](QWidget *owner, const WindowArgs &) -> QObject * {
                           return new Tfrm_DRAV2_User(owner, driverSettings);
                         }});
  RegisterDriverInOutWindow();
  // Stand-ins until these registers are built.
  RegisterStandInWindow(kCustomerRegisterClass, QStringLiteral("고객 관리"), WindowUse::Workspace);
  RegisterStandInWindow(kStatisticsClass, QStringLiteral("통계"), WindowUse::Workspace);
}

}  // namespace drav
