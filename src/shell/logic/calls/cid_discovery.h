#pragma once
// Finding caller-ID servers by UDP. The request "FindMIRELCID:U" + the user's login ID + ";" goes
// to every discovery port (as a broadcast, or to the configured address); a server answers
// "MCID:" + company code + ";" + TCP port + ";" + server name + ";" from its own address and port.
//
// A search never holds its thread: it runs on the calling thread's event loop and ends at one
// overall deadline (CidSettings::discoveryDeadlineMs), or earlier when the server sought has
// answered. Replies are read in small batches, so a server that keeps answering cannot hold the
// thread either; it only uses up the search's time.
#include "core/types/records.h"
#include "shell/logic/calls/cid_state.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QTimer;
class QUdpSocket;

namespace drav {

QString CidDiscoveryRequest(const QString &userId);

// A well-formed reply as a server record: host and reply port from the sender, port from the second
// field, company code, flags 1 and 0, server name from the third field. nullopt unless the text
// before the first ":" is "MCID", three ";" follow and the port is a number from 1 to 65535.
std::optional<TCID_Server> ParseCidReply(const QString &text, const QString &senderHost, quint16 senderPort);

struct CidDiscoveryTarget {
  QList<quint16> ports;
  QString address;  // a broadcast address or one server's address
  int deadlineMs = 1000;
};

// One search. start() sends the request to every port and returns at once; every well-formed reply
// goes to onReply as it arrives (onReply returns true to end the search); finished() follows once,
// at the latest at the deadline. A socket that cannot be set up ends the search at the next turn of
// the event loop. Deleting the object cancels the search without finished().
class CidDiscoveryRun : public QObject {
  Q_OBJECT
 public:
  using ReplyHandler = std::function<bool(const TCID_Server &)>;
  CidDiscoveryRun(const QString &userId, CidDiscoveryTarget target, ReplyHandler onReply, QObject *parent = nullptr);
  ~CidDiscoveryRun() override;

  void start();
  bool isRunning() const { return running_; }

 signals:
  void finished();

 private:
  void readReplies();
  void finish();

  QString userId_;
  CidDiscoveryTarget target_;
  ReplyHandler onReply_;
  QUdpSocket *socket_ = nullptr;
  QTimer *deadline_ = nullptr;
  QElapsedTimer clock_;
  bool running_ = false;
};

struct CidDiscovery {
  TCID_Server found;                // the server to use; Host empty when none
  QVector<TCID_Server> candidates;  // servers that answered with the configured company code
  // A server name is configured and none of the candidates carries it: nothing was taken.
  bool nameUnmatched = false;
};

// Discovery for CID kinds 1 and 2. Sets the CID state to 2. Kind 2 with a configured address asks
// only that address; otherwise the request is broadcast. Only servers answering with the configured
// company code count, in the order of the discovery ports they answered from; the one whose name is
// the configured name is taken at once. Without a configured name the first candidate is taken
// (at the deadline); with a configured name that no candidate carries, none is taken (the
// candidates are returned for the operator to choose from).
// done is called once, on this thread, when the search ends; the returned search is a child of
// context (deleting it cancels). Other kinds call done at once with nothing found and return null.
CidDiscoveryRun *StartFindCidServer(const TCID_Server &config, const QString &userId, const CidSettings &settings,
                                    QObject *context, std::function<void(const CidDiscovery &)> done);

// "IP 검색": every well-formed reply to a broadcast on each port, whatever its company code, each
// server once (at most kMaxListedCidServers), in the order of the ports; done at the deadline.
inline constexpr int kMaxListedCidServers = 100;
CidDiscoveryRun *StartSearchCidServers(const QString &userId, const CidSettings &settings, QObject *context,
                                       std::function<void(const QVector<TCID_Server> &)> done);

}  // namespace drav
