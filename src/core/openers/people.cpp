#include "core/openers/people.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenDriverRegister(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kDriverRegisterClass, owner));
}
WindowApi *OpenCustomerRegister(QWidget *owner) {
  return dynamic_cast<WindowApi *>(OpenWindow(kCustomerRegisterClass, owner));
}
WindowApi *OpenStatistics(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kStatisticsClass, owner)); }
WindowApi *OpenCampCosts(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kCampCostClass, owner)); }
WindowApi *OpenDriverInOutHistory(QWidget *owner, const DriverInOutDay &day) {
  return dynamic_cast<WindowApi *>(OpenWindow(kDriverInOutClass, owner, day));
}

}  // namespace drav
