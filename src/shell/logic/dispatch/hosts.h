#pragma once
// Hosts and ports of the dispatch server's text services. The host tables are installation
// settings stored in the program's own encoding; every port is a setting too, with the service's
// usual port as default.
//
// Configuration file:
//   [Dispatch] Host0, Host1         primary and backup host of the dispatch services (encoded)
//   [Services] Host0 .. Host6       hosts of the further services (encoded); 1: alerts and order-pass
//                                   signals, 4: messenger
//   [Ports]    NewOrder=2530, OrderPass=2531, Drivers=2536, DriverOrders=2537, StatusCounts=2538,
//              WaitingFeed=2539, Account=2540, Login=2541
#include <QString>
#include <QStringList>
#include <array>

namespace drav {

class Settings;

enum class DispatchPort { NewOrder, OrderPass, Drivers, DriverOrders, StatusCounts, WaitingFeed, Account, Login };

struct DispatchHostTable {
  std::array<QString, 2> DispatchHosts;  // encoded
  std::array<QString, 7> ServiceHosts;   // encoded
  std::array<quint16, 8> Ports = {2530, 2531, 2536, 2537, 2538, 2539, 2540, 2541};
};

void LoadDispatchHosts(const Settings &settings);
// Writes the dispatch server's two hosts into the configuration file, encoded as they are read
// ([Dispatch] Host0, Host1; an empty one is left as it is), the file readable by its owner only.
bool SaveDispatchHosts(const QString &configPath, const QString &host0, const QString &host1);

// Decoded host names (decoded each time a connection is set up); empty for a damaged stored value.
QString DispatchHostName(int index);  // 0 primary, 1 backup
QString ServiceHostName(int index);
// The host keys whose stored value does not decode cleanly, as "[Services] Host4".
QStringList DamagedHostKeys();
quint16 PortOf(DispatchPort port);

// Index into DispatchIdx of the services with a host pair (ports 2536 to 2540); -1 for the others.
int HostIndexSlot(DispatchPort port);

}  // namespace drav
