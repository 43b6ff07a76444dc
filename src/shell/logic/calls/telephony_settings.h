#pragma once
// Click-to-call settings of the telephony program on this workstation, and the company whose phone
// menu also opens the return-pickup call sheet. Configuration file:
//   [CallerId] TelephonyCallPort=29101   TCP port on which the program takes call requests (loopback)
//              PhoneOrderCompany=6116
// (The UDP port on which its call lines arrive is CallerId/TelephonyPort, see cid_state.h.)
#include <QString>
#include <QtGlobal>

namespace drav {

class Settings;

inline const QString kKeyTelephonyCallPort = QStringLiteral("CallerId/TelephonyCallPort");
inline const QString kKeyPhoneOrderCompany = QStringLiteral("CallerId/PhoneOrderCompany");

struct TelephonySettings {
  quint16 callPort = 29101;
  QString phoneOrderCompany = QStringLiteral("6116");

  // Values from the configuration file; a port that is not a number from 1 to 65535 keeps its default.
  static TelephonySettings fromSettings(const Settings &settings);
};

}  // namespace drav
