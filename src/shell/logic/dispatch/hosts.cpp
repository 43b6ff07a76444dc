/*
 * Moves the dispatch server's hosts and ports between the configuration and the shell context.
 * LoadDispatchHosts fills the table that the lookups read, so it has to run before them. Hosts
 * stay encoded in that table and are decoded at each lookup, while ports are plain numbers.
 * SaveDispatchHosts writes to the file alone, so the lookups go on returning the old hosts until
 * the table is loaded again.
 */
#include "shell/logic/dispatch/hosts.h"

#include "core/db/encoder.h"
#include "core/settings.h"
#include "shell/logic/shell_context.h"

#include <QFile>
#include <QSettings>

namespace drav {

namespace {
// The order must match DispatchPort and the defaults in DispatchHostTable::Ports, because one
// index serves all three.
const char *const kPortKeys[] = {"NewOrder",     "OrderPass",   "Drivers", "DriverOrders",
                                 "StatusCounts", "WaitingFeed", "Account", "Login"};
}

void LoadDispatchHosts(const Settings &settings) {
  DispatchHostTable t;
  for (int i = 0; i < 2; ++i) t.DispatchHosts[i] = settings.text(QStringLiteral("Dispatch/Host%1").arg(i));
  for (int i = 0; i < 7; ++i) t.ServiceHosts[i] = settings.text(QStringLiteral("Services/Host%1").arg(i));
  for (int i = 0; i < 8; ++i) {
    const int port = settings.number(QStringLiteral("Ports/") + QLatin1String(kPortKeys[i]), t.Ports[i]);
    // A number outside 1 to 65535 leaves the default standing: 70000 for NewOrder keeps 2530.
    if (port > 0 && port < 65536) t.Ports[i] = static_cast<quint16>(port);
  }
  Shell().DispatchHostsCfg = t;
}

bool SaveDispatchHosts(const QString &configPath, const QString &host0, const QString &host1) {
  QSettings s(configPath, QSettings::IniFormat);
  const QString hosts[] = {host0.trimmed(), host1.trimmed()};
  for (int i = 0; i < 2; ++i)
    if (!hosts[i].isEmpty()) s.setValue(QStringLiteral("Dispatch/Host%1").arg(i), EncodeStr(hosts[i]));
  // Writing the file out first lets status() report how the write went and gives setPermissions a
  // file to work on.
  s.sync();
  return s.status() == QSettings::NoError && QFile::setPermissions(configPath, QFile::ReadOwner | QFile::WriteOwner);
}

QString DispatchHostName(int index) {
  if (index < 0 || index >= 2) return QString();
  return DecodeStoredStr(Shell().DispatchHostsCfg.DispatchHosts[index]).value_or(QString());
}

QString ServiceHostName(int index) {
  if (index < 0 || index >= 7) return QString();
  return DecodeStoredStr(Shell().DispatchHostsCfg.ServiceHosts[index]).value_or(QString());
}

// The name lookups turn a failed decode into an empty string; here the missing value itself is
// tested, so that the key can be named.
QStringList DamagedHostKeys() {
  QStringList out;
  for (int i = 0; i < 2; ++i)
    if (!DecodeStoredStr(Shell().DispatchHostsCfg.DispatchHosts[i])) out << QStringLiteral("[Dispatch] Host%1").arg(i);
  for (int i = 0; i < 7; ++i)
    if (!DecodeStoredStr(Shell().DispatchHostsCfg.ServiceHosts[i])) out << QStringLiteral("[Services] Host%1").arg(i);
  return out;
}

quint16 PortOf(DispatchPort port) { return Shell().DispatchHostsCfg.Ports[static_cast<int>(port)]; }

// Each of these services has a slot of its own, so switching the host of one leaves the others
// where they are.
int HostIndexSlot(DispatchPort port) {
  switch (port) {
    case DispatchPort::Drivers: return 0;
    case DispatchPort::DriverOrders: return 1;
    case DispatchPort::StatusCounts: return 2;
    case DispatchPort::WaitingFeed: return 3;
    case DispatchPort::Account: return 4;
    default: return -1;
  }
}

}  // namespace drav
