#pragma once
// The text-line frame of the dispatch server's services: one request line out, a reply read as
// one line, as lines up to "@DataEnd", or up to the first "*". One connection per request; the
// client is blocking and may run on any thread (the poll threads run it on their own).
//
// Every step has its own time-out: the connect time-out each requester gives, the write time-out,
// and one read time-out for the whole reply, started when the request line has left. Bytes or
// lines that trickle in do not extend it, so a request ends within the sum of the three whatever
// the peer does. A reply line longer than 64 KB (kMaxPeerLineBytes) or a list reply longer than
// kMaxReplyBytes fails the request; the socket never buffers more than one line. Text on the
// wire is code page 949.
#include "shell/logic/dispatch/hosts.h"

#include <QString>
#include <QStringList>

namespace drav {

// Time-outs of the dispatch-server links, in milliseconds. Connect time-outs are the requesters'
// own; these bound the steps after the connect.
namespace LineTimeouts {
inline constexpr int Read = 3000;   // the whole reply: a line, a list, or the text up to "*"
inline constexpr int Write = 1000;  // the request line leaving the socket
// Connect time-outs of the poll threads.
inline constexpr int DupLoginConnect = 100;
inline constexpr int AccountConnect = 100;
inline constexpr int NewOrderConnect = 200;
}  // namespace LineTimeouts

// The most a list reply (ReplyRead::Lines) may hold, line ends counted.
inline constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;

// How a reply is read.
enum class ReplyRead {
  None,      // nothing is read (the order-pass signal)
  OneLine,   // one line
  Lines,     // lines up to "@DataEnd" ("@NODATA": no records)
  UpToStar,  // the text up to the first "*" (at most 64 KB, bounded like one line)
  TwoLines,  // a header line and a data line, in lines
};

struct LineRequest {
  QString host;  // decoded host name or dotted address
  quint16 port = 0;
  QString line;  // without the line end
  int connectTimeoutMs = 500;
  int readTimeoutMs = LineTimeouts::Read;
  int writeTimeoutMs = LineTimeouts::Write;
  ReplyRead read = ReplyRead::OneLine;
  // Above 0: empty lines (blank after trimming) are skipped, at most this many; past the limit the
  // reply is taken as empty (no line, the list ends).
  int emptyLineLimit = 0;
};

struct LineReply {
  enum class Status {
    Ok,       // the reply was read
    Failed,   // connect, write or read failed, timed out, the reply was too long, or the peer closed
    Refused,  // the request line held a line break and was not sent (no connection was made)
  };
  Status status = Status::Failed;
  QString text;         // OneLine: the line; UpToStar: the text before the "*"
  QStringList lines;    // Lines: the records read (also those read before a failure)
  bool noData = false;  // the reply was "@NODATA"
  QString error;

  bool ok() const { return status == Status::Ok; }
  bool failed() const { return status == Status::Failed; }
};

// Runs one request: connect, write the line (CR LF), read the reply, disconnect. A thread that is
// asked to stop (QThread::requestInterruption) gives up its wait within a few tens of milliseconds.
LineReply RunLineRequest(const LineRequest &request);

// ---- request lines --------------------------------------------------------------------------

// An argument as it may stand in a request line: every ";" and every CR and LF is removed, so that
// typed text can neither add nor shift fields nor end the line early.
QString CleanRequestArg(const QString &arg);
// "@" + command + ";" then each argument (cleaned) followed by ";". The command itself comes from
// code; it is cleaned too.
QString BuildRequestLine(const QString &command, const QStringList &args);

// ---- replies ----------------------------------------------------------------------------------

// A list packed into one line: records separated by ";n", fields by `fieldSep` (";t", or ";tN" on
// the waiting-order feed). A separator at the end of a record or of the line ends it and adds no
// empty field or record. "@NODATA" and an empty line give no records.
QList<QStringList> SplitPackedList(const QString &line, const QString &fieldSep = QStringLiteral(";t"));

// ---- hosts ------------------------------------------------------------------------------------

struct Endpoint {
  QString host;
  quint16 port = 0;
};

// A request to an endpoint with the given reading and time-outs.
LineRequest MakeLineRequest(const Endpoint &endpoint, const QString &line, ReplyRead read, int connectTimeoutMs,
                            int readTimeoutMs = LineTimeouts::Read, int emptyLineLimit = 0);

// Where the next request of a service goes: the services of ports 2536 to 2540 by their host index
// (DispatchIdx), the duplicate-login check always to the primary dispatch host, the new-order
// alerts and order-pass signals to their fixed service host. Read on the main thread.
Endpoint ServiceEndpoint(DispatchPort port);
// After a failed request the service's next request goes to its other host. Services with a
// fixed host have no other host: nothing changes. (A failed duplicate-login check moves the
// account-check service: its handler calls this with DispatchPort::Account.)
void SwitchHostAfterFailure(DispatchPort port);

// A request of a service made on the calling thread (main thread): the endpoint by the service's
// current host, one request, and the switch to the other host after a failure. "@NODATA" is a
// reply, not a failure.
LineReply RequestDispatchService(DispatchPort port, const QString &line, ReplyRead read, int connectTimeoutMs,
                                 int emptyLineLimit = 0, int readTimeoutMs = LineTimeouts::Read);

}  // namespace drav
