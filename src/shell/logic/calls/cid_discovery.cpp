#include "shell/logic/calls/cid_discovery.h"

#include "core/text/cp949.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <memory>

namespace drav {

namespace {

// Replies read in one turn of the event loop; the rest wait for the next turn.
constexpr int kRepliesPerTurn = 32;

bool sameServer(const TCID_Server &a, const TCID_Server &b) {
  return a.Host == b.Host && a.ReplyPort == b.ReplyPort && a.Port == b.Port && a.COM == b.COM && a.CidNo == b.CidNo;
}

// Keeps each server once, and no more than the list can show; a server that repeats its answer
// does not grow the list.
void addOnce(QVector<TCID_Server> &list, const TCID_Server &server) {
  if (list.size() >= kMaxListedCidServers) return;
  for (const TCID_Server &s : list)
    if (sameServer(s, server)) return;
  list << server;
}

// The servers in the order of the discovery ports they answered from (as a search that asks one
// port after the other would list them); within a port, in the order of arrival.
void sortByPort(QVector<TCID_Server> &list, const QList<quint16> &ports) {
  const auto rank = [&](const TCID_Server &s) {
    const qsizetype i = ports.indexOf(static_cast<quint16>(s.ReplyPort));
    return i < 0 ? ports.size() : i;
  };
  std::stable_sort(list.begin(), list.end(),
                   [&](const TCID_Server &a, const TCID_Server &b) { return rank(a) < rank(b); });
}

int deadlineOf(const CidSettings &settings) {
  return settings.discoveryDeadlineMs > 0 ? settings.discoveryDeadlineMs : CidSettings{}.discoveryDeadlineMs;
}

}  // namespace

QString CidDiscoveryRequest(const QString &userId) {
  return QStringLiteral("FindMIRELCID:U") + userId + QLatin1Char(';');
}

std::optional<TCID_Server> ParseCidReply(const QString &text, const QString &senderHost, quint16 senderPort) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  if (colon < 0 || text.left(colon) != QLatin1String("MCID")) return std::nullopt;
  const qsizetype p1 = text.indexOf(QLatin1Char(';'), colon + 1);
  if (p1 < 0) return std::nullopt;
  const qsizetype p2 = text.indexOf(QLatin1Char(';'), p1 + 1);
  if (p2 < 0) return std::nullopt;
  const qsizetype p3 = text.indexOf(QLatin1Char(';'), p2 + 1);
  if (p3 < 0) return std::nullopt;
  // The link is opened on this port: anything but a TCP port number makes the reply unusable.
  bool ok = false;
  const uint port = text.mid(p1 + 1, p2 - p1 - 1).trimmed().toUInt(&ok);
  if (!ok || port < 1 || port > 65535) return std::nullopt;
  TCID_Server s;
  s.Host = senderHost;
  s.ReplyPort = senderPort;
  s.COM = text.mid(colon + 1, p1 - colon - 1);
  s.Port = static_cast<int>(port);
  s.StateFlag1 = true;
  s.StateFlag2 = false;
  s.CidNo = text.mid(p2 + 1, p3 - p2 - 1);
  return s;
}

CidDiscoveryRun::CidDiscoveryRun(const QString &userId, CidDiscoveryTarget target, ReplyHandler onReply,
                                 QObject *parent)
    : QObject(parent), userId_(userId), target_(std::move(target)), onReply_(std::move(onReply)) {
  deadline_ = new QTimer(this);
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, &CidDiscoveryRun::finish);
}

CidDiscoveryRun::~CidDiscoveryRun() = default;

void CidDiscoveryRun::start() {
  if (running_) return;
  running_ = true;
  clock_.start();
  socket_ = new QUdpSocket(this);
  const QHostAddress to(target_.address);
  if (to.isNull() || !socket_->bind(QHostAddress(QHostAddress::AnyIPv4), 0)) {
    deadline_->start(0);  // nothing to wait for: ends at the next turn
    return;
  }
  connect(socket_, &QUdpSocket::readyRead, this, &CidDiscoveryRun::readReplies);
  const QByteArray request = ToCp949(CidDiscoveryRequest(userId_));
  for (const quint16 port : target_.ports) socket_->writeDatagram(request, to, port);
  deadline_->start(std::max(0, target_.deadlineMs));
}

void CidDiscoveryRun::readReplies() {
  for (int n = 0; n < kRepliesPerTurn && running_ && socket_->hasPendingDatagrams(); ++n) {
    if (clock_.hasExpired(target_.deadlineMs)) {
      finish();
      return;
    }
    const QNetworkDatagram d = socket_->receiveDatagram();
    if (!d.isValid()) continue;
    QHostAddress from = d.senderAddress();
    bool v4 = false;
    const quint32 ip4 = from.toIPv4Address(&v4);
    if (v4) from = QHostAddress(ip4);
    const std::optional<TCID_Server> reply =
        ParseCidReply(FromCp949(d.data()), from.toString(), static_cast<quint16>(d.senderPort()));
    if (reply && onReply_ && onReply_(*reply)) {
      finish();
      return;
    }
  }
  // Replies left over are read at the next turn: the socket reports them again once read from.
}

void CidDiscoveryRun::finish() {
  if (!running_) return;
  running_ = false;
  deadline_->stop();
  if (socket_) {
    socket_->disconnect(this);
    socket_->close();
  }
  emit finished();
}

CidDiscoveryRun *StartFindCidServer(const TCID_Server &config, const QString &userId, const CidSettings &settings,
                                    QObject *context, std::function<void(const CidDiscovery &)> done) {
  if (config.TYPE != 1 && config.TYPE != 2) {
    if (done) done(CidDiscovery{});
    return nullptr;
  }
  CidLink.State.store(kCidSearching);

  CidDiscoveryTarget target;
  target.ports = settings.discoveryPorts;
  target.deadlineMs = deadlineOf(settings);
  const QString configured = config.SERVER_IP.trimmed();
  target.address = config.TYPE == 2 && !configured.isEmpty() ? configured : settings.broadcastAddress;

  auto result = std::make_shared<CidDiscovery>();
  auto matched = std::make_shared<bool>(false);
  auto *run = new CidDiscoveryRun(
      userId, target,
      [result, matched, config](const TCID_Server &reply) {
        if (reply.COM != config.COM) return false;
        TCID_Server candidate = reply;
        candidate.TYPE = config.TYPE;
        candidate.SERVER_IP = config.SERVER_IP;
        addOnce(result->candidates, candidate);
        if (candidate.CidNo == config.CidNo) {
          result->found = candidate;
          *matched = true;
          return true;
        }
        return false;
      },
      context);
  QObject::connect(run, &CidDiscoveryRun::finished, run, [run, result, matched, config, target, done] {
    sortByPort(result->candidates, target.ports);
    if (!*matched && !result->candidates.isEmpty()) {
      // A server of the company that does not carry the name this workstation is bound to is not
      // taken on its own word: the operator chooses in the set-up.
      if (config.CidNo.isEmpty())
        result->found = result->candidates.first();
      else
        result->nameUnmatched = true;
    }
    run->deleteLater();
    if (done) done(*result);
  });
  run->start();
  return run;
}

CidDiscoveryRun *StartSearchCidServers(const QString &userId, const CidSettings &settings, QObject *context,
                                       std::function<void(const QVector<TCID_Server> &)> done) {
  CidDiscoveryTarget target;
  target.ports = settings.discoveryPorts;
  target.deadlineMs = deadlineOf(settings);
  target.address = settings.broadcastAddress;
  auto all = std::make_shared<QVector<TCID_Server>>();
  auto *run = new CidDiscoveryRun(
      userId, target,
      [all](const TCID_Server &reply) {
        addOnce(*all, reply);
        return false;
      },
      context);
  QObject::connect(run, &CidDiscoveryRun::finished, run, [run, all, target, done] {
    sortByPort(*all, target.ports);
    run->deleteLater();
    if (done) done(*all);
  });
  run->start();
  return run;
}

}  // namespace drav
