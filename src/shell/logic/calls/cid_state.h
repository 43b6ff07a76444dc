#pragma once
// State of the caller-ID link that the main window, the link thread and the set-up share, and the
// installation settings of caller ID and click-to-call.
//
// The CID state and the CID-on flag are plain values written by both the main thread and the link
// thread (atomics, so that a stale read only delays a re-login by one turn). IniOpts.CidStat is the
// stored copy of the CID-on flag: SetCidOn writes both.
#include <QList>
#include <QString>

#include <atomic>

namespace drav {

class Settings;

// CID state.
enum CidStateValue : int {
  kCidOff = 0,        // off
  kCidConnected = 1,  // connected (or the telephony receiver listening)
  kCidSearching = 2,  // searching for a server
  kCidLost = 3,       // link lost or refused
};

struct CidLinkState {
  std::atomic<int> State{kCidOff};
  // Set when a link has been established, cleared when the operator switches caller ID off; a lost
  // link is logged in again only while it is set.
  std::atomic<bool> On{false};
  // CidLoginLine: the line the link logs in with (main thread; BuildCidLoginLine).
  QString LoginLine;
};

extern CidLinkState CidLink;

// Main thread: sets the CID-on flag and its stored copy IniOpts.CidStat.
void SetCidOn(bool on);
// The flag as the settings file gave it (IniOpts.CidStat), taken over by CidLink.On.
void TakeCidOnFromIni();

// Installation settings ([CallerId] of the configuration file).
//   DiscoveryPorts=2550,2551,2552  UDP ports of the caller-ID server discovery
//   BroadcastAddress=255.255.255.255
//   DiscoveryWaitMs=1000           how long a whole discovery may take (its one deadline)
//   TelephonyPort=25376            UDP port of the local telephony program's call datagrams
//   CtiServer=                     address of the CTI vendor's server (CTI kind 2)
//   CtiPort=21859                  its port
//   TelephonyCallPort=29101        TCP port on which the local telephony program places calls (CTI kind 3)
struct CidSettings {
  QList<quint16> discoveryPorts{2550, 2551, 2552};
  QString broadcastAddress = QStringLiteral("255.255.255.255");
  int discoveryDeadlineMs = 1000;
  quint16 telephonyPort = 25376;
  QString ctiVendorServer;
  quint16 ctiVendorPort = 21859;
  quint16 telephonyCallPort = 29101;
  static CidSettings fromSettings(const Settings &settings);
};

}  // namespace drav
