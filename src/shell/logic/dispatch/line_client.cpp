/*
 * Sends one request line over a fresh TCP connection and reads the reply in the form the caller
 * names. RunLineRequest drives a LineSocket through connect, write and read, and any failing step
 * ends the request with that step's error text. Around it, BuildRequestLine prepares lines,
 * SplitPackedList takes replies apart, and ServiceEndpoint picks the host. RequestDispatchService
 * joins endpoint, request and host switch; callers that run RunLineRequest themselves must do the
 * switching on their own. The host choice lives in DispatchIdx of the shared shell context.
 */
#include "shell/logic/dispatch/line_client.h"

#include "core/text/cp949.h"
#include "shell/logic/dispatch/socket_lines.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <optional>

namespace drav {

namespace {

// Waits are cut into slices of this length so that a thread asked to stop notices it soon.
constexpr int kSliceMs = 50;

bool stopRequested() {
  QThread *t = QThread::currentThread();
  return t && t->isInterruptionRequested();
}

// At 400 ms left the slice is 50 ms, at 20 ms left it is 20. The lower bound of 1 keeps a deadline
// that passes between the caller's test and this call from giving a zero or negative wait.
int sliceOf(const QDeadlineTimer &deadline) {
  return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, kSliceMs));
}

// One connection for one request: connect, then write, then read, in that order. It keeps a
// reference to the request, which must outlive it.
class LineSocket {
 public:
  explicit LineSocket(const LineRequest &r) : r_(r) { CapLineBuffer(s_); }
  ~LineSocket() {
    if (s_.state() != QAbstractSocket::UnconnectedState) s_.abort();
  }

  // The time-out is raised to at least 1 ms because Qt takes a negative one as a wait without
  // limit. A stop request is not noticed until this wait returns.
  bool connect() {
    s_.connectToHost(r_.host, r_.port);
    // Not sliced: a connect attempt that times out is given up by the socket itself.
    if (s_.waitForConnected(std::max(1, r_.connectTimeoutMs))) return true;
    error_ = QStringLiteral("connect: ") + s_.errorString();
    return false;
  }

  // Sends the line; the reply's one deadline starts when it has left.
  bool write(const QString &line) {
    s_.write(ToCp949(line) + "\r\n");
    const QDeadlineTimer deadline(r_.writeTimeoutMs);
    // One wait may send just part of the line, so the loop runs until the socket's write buffer is
    // empty, testing for a lost connection, the deadline and a stop request before each slice.
    while (s_.bytesToWrite() > 0) {
      if (s_.state() != QAbstractSocket::ConnectedState) return fail(QStringLiteral("write: connection closed"));
      if (deadline.hasExpired()) return fail(QStringLiteral("write: timed out"));
      if (stopRequested()) return fail(QStringLiteral("stopped"));
      s_.waitForBytesWritten(sliceOf(deadline));
    }
    // Set here and not in readLine, so that all lines of a reply share one deadline. Until then
    // the deadline is a default one, which counts as expired, so a read that had to wait before
    // write() would time out at once.
    replyDeadline_ = QDeadlineTimer(r_.readTimeoutMs);
    return true;
  }

  // One line (CRs before the LF dropped).
  std::optional<QString> readLine() {
    QByteArray raw;
    for (;;) {
      switch (TakeSocketLine(s_, raw)) {
        case LineTake::Taken:
          if (!count(raw.size())) return std::nullopt;
          return FromCp949(raw);
        case LineTake::TooLong: fail(QStringLiteral("read: reply line too long")); return std::nullopt;
        case LineTake::Partial:
          if (!waitForMore()) return std::nullopt;
          break;
      }
    }
  }

  // The text before the first "*".
  std::optional<QString> readUpToStar() {
    QByteArray raw;
    for (;;) {
      switch (TakeSocketTextUpTo(s_, '*', raw)) {
        case LineTake::Taken: return FromCp949(raw);
        case LineTake::TooLong: fail(QStringLiteral("read: reply too long")); return std::nullopt;
        case LineTake::Partial:
          if (!waitForMore()) return std::nullopt;
          break;
      }
    }
  }

  void disconnect() { s_.disconnectFromHost(); }
  const QString &error() const { return error_; }

 private:
  bool fail(const QString &e) {
    error_ = e;
    return false;
  }

  // Adds a taken line to the reply's size; false past kMaxReplyBytes.
  bool count(qsizetype bytes) {
    // The 2 stands for the CR LF, which the taken line no longer holds. It also makes blank lines
    // count, so an endless run of them still reaches the limit.
    replyBytes_ += bytes + 2;
    return replyBytes_ <= kMaxReplyBytes || fail(QStringLiteral("read: reply too long"));
  }

  // Waits for more bytes; false when the reply's deadline passed, the peer closed or a stop was
  // asked for. Bytes that arrive do not move the deadline.
  bool waitForMore() {
    // The loop compares with the byte count at entry, because a slice that ends without new data
    // is not an error: it just leads to the next round of tests.
    const qint64 before = s_.bytesAvailable();
    for (;;) {
      if (s_.state() != QAbstractSocket::ConnectedState) return fail(QStringLiteral("read: connection closed"));
      if (replyDeadline_.hasExpired()) return fail(QStringLiteral("read: timed out"));
      if (stopRequested()) return fail(QStringLiteral("stopped"));
      s_.waitForReadyRead(sliceOf(replyDeadline_));
      if (s_.bytesAvailable() > before) return true;
    }
  }

  const LineRequest &r_;
  QTcpSocket s_;
  QDeadlineTimer replyDeadline_;
  qint64 replyBytes_ = 0;
  QString error_;
};

bool isBlank(const QString &s) { return s.trimmed().isEmpty(); }

}  // namespace

LineReply RunLineRequest(const LineRequest &r) {
  LineReply out;
  // A line break inside the text would reach the peer as a second request line. The status is
  // Refused and not Failed, so RequestDispatchService does not switch hosts over a request that
  // never left.
  if (r.line.contains(QLatin1Char('\r')) || r.line.contains(QLatin1Char('\n'))) {
    out.status = LineReply::Status::Refused;
    out.error = QStringLiteral("request line holds a line break");
    return out;
  }
  LineSocket s(r);
  auto failed = [&] {
    out.status = LineReply::Status::Failed;
    out.error = s.error();
    return out;
  };
  if (!s.connect() || !s.write(r.line)) return failed();

  // One reply line; with an empty-line limit the first non-blank one, or "gave up" past the limit.
  bool gaveUp = false;
  // With a limit of 3, two blank lines are skipped and the third gives up with an empty text,
  // which is not a failure. With a limit of 0 the first line is returned even when blank. The
  // count starts anew at each call, so in a list it applies to blank lines in a row.
  auto replyLine = [&]() -> std::optional<QString> {
    gaveUp = false;
    for (int empties = 0;;) {
      std::optional<QString> line = s.readLine();
      if (!line || r.emptyLineLimit <= 0 || !isBlank(*line)) return line;
      if (++empties >= r.emptyLineLimit) {
        gaveUp = true;
        return QString();
      }
    }
  };

  switch (r.read) {
    case ReplyRead::None: break;
    case ReplyRead::OneLine: {
      const std::optional<QString> line = replyLine();
      if (!line) return failed();
      out.text = *line;
      out.noData = line->trimmed() == QLatin1String("@NODATA");
      break;
    }
    case ReplyRead::UpToStar: {
      const std::optional<QString> text = s.readUpToStar();
      if (!text) return failed();
      out.text = *text;
      break;
    }
    case ReplyRead::TwoLines:
      for (int i = 0; i < 2; ++i) {
        const std::optional<QString> line = replyLine();
        if (!line) return failed();
        out.lines << *line;
      }
      break;
    case ReplyRead::Lines:
      for (;;) {
        const std::optional<QString> line = replyLine();
        if (!line) return failed();  // the records read so far stay in out.lines
        // Giving up ends the list as "@DataEnd" would: the request succeeds with the records read
        // so far.
        if (gaveUp) break;
        const QString t = line->trimmed();
        if (t == QLatin1String("@DataEnd")) break;
        // Taken as "no records" just in first place; after a record the same text is stored as a
        // record.
        if (t == QLatin1String("@NODATA") && out.lines.isEmpty()) {
          out.noData = true;
          break;
        }
        out.lines << *line;
      }
      break;
  }
  s.disconnect();
  out.status = LineReply::Status::Ok;
  return out;
}

QString CleanRequestArg(const QString &arg) {
  QString s = arg;
  s.remove(QLatin1Char(';'));
  s.remove(QLatin1Char('\r'));
  s.remove(QLatin1Char('\n'));
  return s;
}

QString BuildRequestLine(const QString &command, const QStringList &args) {
  QString line = QLatin1Char('@') + CleanRequestArg(command) + QLatin1Char(';');
  // An empty argument still adds its ";", so the later fields keep their positions: command "X"
  // with "a;b", "" and "c" gives "@X;ab;;c;".
  for (const QString &a : args) line += CleanRequestArg(a) + QLatin1Char(';');
  return line;
}

QList<QStringList> SplitPackedList(const QString &line, const QString &fieldSep) {
  QList<QStringList> records;
  if (line.isEmpty() || line.trimmed() == QLatin1String("@NODATA")) return records;
  QStringList parts = line.split(QStringLiteral(";n"));
  // "A;t1;nB;t2;n" splits into "A;t1", "B;t2" and an empty tail, which is dropped here, leaving
  // the records [A, 1] and [B, 2].
  if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
  for (const QString &rec : parts) {
    QStringList fields = rec.split(fieldSep);
    // Just one trailing empty field goes: "A;t;t" gives [A, ""]. The size test keeps the single
    // empty field of an empty record, so a record has at least one field.
    if (fields.size() > 1 && fields.last().isEmpty()) fields.removeLast();
    records << fields;
  }
  return records;
}

Endpoint ServiceEndpoint(DispatchPort port) {
  switch (port) {
    case DispatchPort::NewOrder:
    case DispatchPort::OrderPass: return {ServiceHostName(1), PortOf(port)};
    case DispatchPort::Login: return {DispatchHostName(0), PortOf(port)};
    default: {
      const int slot = HostIndexSlot(port);
      // The slot is tested before it is used as an index. A stored value other than 1 selects the
      // primary host.
      const int index = slot >= 0 && Shell().DispatchIdx[slot] == 1 ? 1 : 0;
      return {DispatchHostName(index), PortOf(port)};
    }
  }
}

void SwitchHostAfterFailure(DispatchPort port) {
  const int slot = HostIndexSlot(port);
  if (slot < 0) return;
  Shell().DispatchIdx[slot] = Shell().DispatchIdx[slot] == 0 ? 1 : 0;
}

LineRequest MakeLineRequest(const Endpoint &endpoint, const QString &line, ReplyRead read, int connectTimeoutMs,
                            int readTimeoutMs, int emptyLineLimit) {
  LineRequest r;
  r.host = endpoint.host;
  r.port = endpoint.port;
  r.line = line;
  r.connectTimeoutMs = connectTimeoutMs;
  r.readTimeoutMs = readTimeoutMs;
  r.read = read;
  r.emptyLineLimit = emptyLineLimit;
  return r;
}

// The empty-line limit stands before the read time-out here, the reverse of MakeLineRequest; both
// are plain ints, so swapped arguments would compile. The reply returned is that of the failed
// attempt: the switch affects the next request and nothing is retried.
LineReply RequestDispatchService(DispatchPort port, const QString &line, ReplyRead read, int connectTimeoutMs,
                                 int emptyLineLimit, int readTimeoutMs) {
  const LineReply reply = RunLineRequest(
      MakeLineRequest(ServiceEndpoint(port), line, read, connectTimeoutMs, readTimeoutMs, emptyLineLimit));
  if (reply.failed()) SwitchHostAfterFailure(port);
  return reply;
}

}  // namespace drav
