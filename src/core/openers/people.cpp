#include "core/openers/people.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenDriverRegister(QWidget *owner) { return OpenWindow(kDriverRegisterClass, owner); }
QObject *OpenCustomerRegister(QWidget *owner) { return OpenWindow(kCustomerRegisterClass, owner); }
QObject *OpenStatistics(QWidget *owner) { return OpenWindow(kStatisticsClass, owner); }
QObject *OpenCampCosts(QWidget *owner) { return OpenWindow(kCampCostClass, owner); }
QObject *OpenDriverInOutHistory(QWidget *owner, const DriverInOutDay &day) {
  return OpenWindow(kDriverInOutClass, owner, day);
}

}  // namespace drav
