/*
 * Holds the caller-ID state shared between threads and reads its installation settings. SetCidOn
 * writes the live flag and its stored copy together, while TakeCidOnFromIni copies the stored one
 * into the live one. fromSettings starts from the struct's defaults and replaces a number only
 * with one in range.
 */
#include "shell/logic/calls/cid_state.h"

#include "core/settings.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

namespace drav {

CidLinkState CidLink;

void SetCidOn(bool on) {
  CidLink.On.store(on);
  Shell().IniOpts.CidStat = on;
}

void TakeCidOnFromIni() { CidLink.On.store(Shell().IniOpts.CidStat); }

CidSettings CidSettings::fromSettings(const Settings &s) {
  CidSettings c;
  const QString ports = s.text(QStringLiteral("CallerId/DiscoveryPorts"));
  if (!ports.trimmed().isEmpty()) {
    QList<quint16> list;
    // Unusable entries are skipped one by one: "2550, x, 70000" gives just 2550. When none is
    // usable the default ports stay.
    for (const QString &p : ports.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      bool ok = false;
      const uint n = p.trimmed().toUInt(&ok);
      if (ok && n > 0 && n < 65536) list << static_cast<quint16>(n);
    }
    if (!list.isEmpty()) c.discoveryPorts = list;
  }
  c.broadcastAddress = s.text(QStringLiteral("CallerId/BroadcastAddress"), c.broadcastAddress);
  const int deadline = s.number(QStringLiteral("CallerId/DiscoveryWaitMs"), c.discoveryDeadlineMs);
  if (deadline > 0) c.discoveryDeadlineMs = deadline;
  const int tel = s.number(QStringLiteral("CallerId/TelephonyPort"), c.telephonyPort);
  // The range is checked before the cast, because 65536 would wrap to port 0 in a quint16.
  if (tel > 0 && tel < 65536) c.telephonyPort = static_cast<quint16>(tel);
  c.ctiVendorServer = s.text(QStringLiteral("CallerId/CtiServer"));
  const int ctiPort = s.number(QStringLiteral("CallerId/CtiPort"), c.ctiVendorPort);
  if (ctiPort > 0 && ctiPort < 65536) c.ctiVendorPort = static_cast<quint16>(ctiPort);
  const int callPort = s.number(QStringLiteral("CallerId/TelephonyCallPort"), c.telephonyCallPort);
  if (callPort > 0 && callPort < 65536) c.telephonyCallPort = static_cast<quint16>(callPort);
  return c;
}

}  // namespace drav
