/*
 * Builds the click-to-call settings from the struct's own defaults, replacing them with usable
 * values from the configuration.
 */
#include "shell/logic/calls/telephony_settings.h"

#include "core/settings.h"

namespace drav {

TelephonySettings TelephonySettings::fromSettings(const Settings &settings) {
  TelephonySettings t;
  const int port = settings.number(kKeyTelephonyCallPort, t.callPort);
  // The range is checked before the narrowing cast, which would turn 65537 into port 1.
  if (port > 0 && port < 65536) t.callPort = static_cast<quint16>(port);
  t.phoneOrderCompany = settings.text(kKeyPhoneOrderCompany, t.phoneOrderCompany).trimmed();
  return t;
}

}  // namespace drav
