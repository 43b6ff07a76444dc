/*
 * Asks for caller-ID servers over UDP and turns their text replies into server records.
 * RunCidDiscovery does the sending and receiving and hands each parsed reply to a callback, whose
 * return value decides whether the search goes on. FindCidServer uses it to pick a server for the
 * configured company, while SearchCidServers collects whatever answers and leaves the CID state
 * alone.
 */
#include "shell/calls/cid_discovery.h"

#include "core/text/cp949.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace drav {

QString CidDiscoveryRequest(const QString &userId) {
  return QStringLiteral("FindMIRELCID:U") + userId + QLatin1Char(';');
}

// The three semicolons are found in order and the fields cut between them: "MCID:A12;5000;Desk;"
// has its colon at 4 and semicolons at 8, 13 and 18, giving "A12", 5000 and "Desk". Empty fields
// are accepted, and text after the third semicolon is ignored.
std::optional<TCID_Server> ParseCidReply(const QString &text, const QString &senderHost, quint16 senderPort) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  if (colon < 0 || text.left(colon) != QLatin1String("MCID")) return std::nullopt;
  const qsizetype p1 = text.indexOf(QLatin1Char(';'), colon + 1);
  if (p1 < 0) return std::nullopt;
  const qsizetype p2 = text.indexOf(QLatin1Char(';'), p1 + 1);
  if (p2 < 0) return std::nullopt;
  const qsizetype p3 = text.indexOf(QLatin1Char(';'), p2 + 1);
  if (p3 < 0) return std::nullopt;
  TCID_Server s;
  s.Host = senderHost;
  s.ReplyPort = senderPort;
  s.COM = text.mid(colon + 1, p1 - colon - 1);
  bool ok = false;
  const int port = text.mid(p1 + 1, p2 - p1 - 1).trimmed().toInt(&ok);
  s.Port = ok ? port : 0;
  s.StateFlag1 = true;
  s.StateFlag2 = false;
  s.CidNo = text.mid(p2 + 1, p3 - p2 - 1);
  return s;
}

bool RunCidDiscovery(const QString &userId, const CidDiscoveryTarget &target,
                     const std::function<bool(const TCID_Server &)> &onReply) {
  QUdpSocket sock;
  if (!sock.bind(QHostAddress(QHostAddress::AnyIPv4), 0)) return false;
  const QHostAddress to(target.address);
  // An address that does not parse as an IP address ends the search before anything is sent.
  if (to.isNull()) return false;
  const QByteArray request = ToCp949(CidDiscoveryRequest(userId));
  for (const quint16 port : target.ports) {
    sock.writeDatagram(request, to, port);
    for (;;) {
      // The wait starts anew after each batch of replies, so waitMs measures silence, not total
      // time: two silent ports at 500 ms take about a second.
      if (!sock.hasPendingDatagrams() && !sock.waitForReadyRead(target.waitMs)) break;
      while (sock.hasPendingDatagrams()) {
        const QNetworkDatagram d = sock.receiveDatagram();
        if (!d.isValid()) continue;
        QHostAddress from = d.senderAddress();
        bool v4 = false;
        const quint32 ip4 = from.toIPv4Address(&v4);
        // An IPv4 sender given in IPv6-mapped form becomes plain dotted text, as Host is later
        // used to connect.
        if (v4) from = QHostAddress(ip4);
        const std::optional<TCID_Server> reply =
            ParseCidReply(FromCp949(d.data()), from.toString(), static_cast<quint16>(d.senderPort()));
        if (reply && onReply(*reply)) return true;
      }
    }
  }
  return true;
}

CidDiscovery FindCidServer(const TCID_Server &config, const QString &userId, const CidSettings &settings) {
  CidDiscovery result;
  if (config.TYPE != 1 && config.TYPE != 2) return result;
  CidLink.State.store(kCidSearching);

  CidDiscoveryTarget target;
  target.ports = settings.discoveryPorts;
  target.waitMs = settings.discoveryWaitMs;
  const QString configured = config.SERVER_IP.trimmed();
  target.address = config.TYPE == 2 && !configured.isEmpty() ? configured : settings.broadcastAddress;

  bool matched = false;
  RunCidDiscovery(userId, target, [&](const TCID_Server &reply) {
    if (reply.COM != config.COM) return false;
    TCID_Server candidate = reply;
    // A reply carries neither the kind nor the configured address, so both come from the
    // configuration.
    candidate.TYPE = config.TYPE;
    candidate.SERVER_IP = config.SERVER_IP;
    result.candidates << candidate;
    if (candidate.CidNo == config.CidNo) {
      result.found = candidate;
      matched = true;
      return true;
    }
    return false;
  });

  // With "Desk" configured and only "Front" answering, found stays empty and nameUnmatched is set,
  // which makes CidControl::discoveryDone offer the candidates.
  if (!matched && !result.candidates.isEmpty()) {
    // A server of the company that does not carry the name this workstation is bound to is not taken
    // on its own word: the operator chooses in the set-up.
    if (config.CidNo.isEmpty())
      result.found = result.candidates.first();
    else
      result.nameUnmatched = true;
  }
  return result;
}

QVector<TCID_Server> SearchCidServers(const QString &userId, const CidSettings &settings) {
  QVector<TCID_Server> all;
  CidDiscoveryTarget target;
  target.ports = settings.discoveryPorts;
  target.waitMs = settings.discoveryWaitMs;
  target.address = settings.broadcastAddress;
  RunCidDiscovery(userId, target, [&](const TCID_Server &reply) {
    // A server that answers on two ports is listed twice.
    all << reply;
    return false;
  });
  return all;
}

}  // namespace drav
