#pragma once
// Installation settings of the driver and staff register.
#include "core/settings.h"

#include <QString>
#include <QStringList>

namespace drav {

struct DriverRegisterSettings {
  // Companies (4-character numbers) whose drivers may be commission drivers.
  QStringList commissionDriverCompanies;
  // Companies whose staff tab shows "접수현황": a number, or a number and ":" with the roles
  // ("1001:00 01") it is limited to.
  QStringList loginStatusCompanies;
  // The company key (7 characters) whose drivers carry a terminal number.
  QString terminalNoCompanyKey;
  // The password a new driver gets (none written in the program: without one a new driver cannot
  // be saved).
  QString defaultUserPassword;
  // The handset lessor a driver holding a leased handset is sent to when he is to leave.
  QString phoneLessorName, phoneLessorTel;

  static DriverRegisterSettings fromSettings(const Settings &s) {
    return {s.list(QStringLiteral("Registers/CommissionDriverCompanies")),
            s.list(QStringLiteral("Registers/LoginStatusCompanies")),
            s.text(QStringLiteral("Registers/TerminalNoCompanyKey")),
            s.text(QStringLiteral("Registers/DefaultUserPassword")),
            s.text(QStringLiteral("Registers/PhoneLessorName")),
            s.text(QStringLiteral("Registers/PhoneLessorTel"))};
  }
};

}  // namespace drav
