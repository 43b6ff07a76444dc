#include "people/registration.h"

#include "core/openers/people.h"
#include "ui/stand_in_window.h"

namespace drav {

void RegisterPeopleWindows() {
  // Shown maximised in the main window's work area, one at a time; the launcher closes and frees
  // them on its next click. Stand-ins until the registers are built.
  RegisterStandInWindow(kDriverRegisterClass, QStringLiteral("기사/직원 관리"), WindowUse::Workspace);
  RegisterStandInWindow(kCustomerRegisterClass, QStringLiteral("고객 관리"), WindowUse::Workspace);
  RegisterStandInWindow(kStatisticsClass, QStringLiteral("통계"), WindowUse::Workspace);
}

}  // namespace drav
