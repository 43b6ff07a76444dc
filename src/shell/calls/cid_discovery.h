#pragma once
// Finding caller-ID servers by UDP. The request "FindMIRELCID:U" + the user's login ID + ";" goes
// to each discovery port in turn (as a broadcast, or to the configured address); a server answers
// "MCID:" + company code + ";" + TCP port + ";" + server name + ";" from its own address and port.
// Runs on the calling thread and blocks it: after each request, replies are taken until none
// arrives within the wait.
#include "core/types/records.h"
#include "shell/calls/cid_state.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace drav {

QString CidDiscoveryRequest(const QString &userId);

// A well-formed reply as a server record: host and reply port from the sender, port from the second
// field (0 when not a number), company code, flags 1 and 0, server name from the third field.
// nullopt unless the text before the first ":" is "MCID" and three ";" follow.
std::optional<TCID_Server> ParseCidReply(const QString &text, const QString &senderHost, quint16 senderPort);

struct CidDiscoveryTarget {
  QList<quint16> ports;
  QString address;  // a broadcast address or one server's address
  int waitMs = 500;
};

// Sends the request to each port and hands every well-formed reply to onReply, in the order they
// arrive; onReply returns true to end the whole search. False when the UDP socket could not be set up.
bool RunCidDiscovery(const QString &userId, const CidDiscoveryTarget &target,
                     const std::function<bool(const TCID_Server &)> &onReply);

struct CidDiscovery {
  TCID_Server found;                // the server to use; Host empty when none
  QVector<TCID_Server> candidates;  // servers that answered with the configured company code
  // A server name is configured and none of the candidates carries it: nothing was taken.
  bool nameUnmatched = false;
};

// Discovery for CID kinds 1 and 2 (other kinds return at once with nothing found). Sets the CID
// state to 2. Kind 2 with a configured address asks only that address; otherwise the request is
// broadcast. Only servers answering with the configured company code count; the one whose name is
// the configured name is taken at once. Without a configured name the first candidate is taken;
// with a configured name that no candidate carries, none is taken (the candidates are returned for
// the operator to choose from).
CidDiscovery FindCidServer(const TCID_Server &config, const QString &userId, const CidSettings &settings);

// "IP 검색": every well-formed reply to a broadcast on each port, whatever its company code.
QVector<TCID_Server> SearchCidServers(const QString &userId, const CidSettings &settings);

}  // namespace drav
