/*
 * Opens the register, statistics, camp cost and clock-in/out windows through the window registry,
 * each under its class name. Only the clock-in/out window takes an argument, the driver and day,
 * which is forwarded unchanged.
 */
#include "core/openers/people.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenDriverRegister(QWidget *owner) { return OpenWindowAs<WindowApi>(kDriverRegisterClass, owner); }
WindowApi *OpenCustomerRegister(QWidget *owner) { return OpenWindowAs<WindowApi>(kCustomerRegisterClass, owner); }
WindowApi *OpenStatistics(QWidget *owner) { return OpenWindowAs<WindowApi>(kStatisticsClass, owner); }
WindowApi *OpenCampCosts(QWidget *owner) { return OpenWindowAs<WindowApi>(kCampCostClass, owner); }
WindowApi *OpenDriverInOutHistory(QWidget *owner, const DriverInOutDay &day) {
  return OpenWindowAs<WindowApi>(kDriverInOutClass, owner, day);
}

}  // namespace drav
