#include "core/openers/people.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenDriverRegister(QWidget *owner) { return OpenWindow(kDriverRegisterClass, owner); }
QObject *OpenCustomerRegister(QWidget *owner) { return OpenWindow(kCustomerRegisterClass, owner); }
QObject *OpenStatistics(QWidget *owner) { return OpenWindow(kStatisticsClass, owner); }

}  // namespace drav
