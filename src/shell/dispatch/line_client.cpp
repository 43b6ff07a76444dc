/*
 * Runs one text request against a dispatch server over a short TCP connection and collects the
 * reply in the shape the caller asks for. RunLineRequest blocks its thread while LineSocket
 * connects, writes and reads under separate time-outs. Around it, helpers build request lines,
 * split packed replies and choose the endpoint. ServiceEndpoint reads the host choice in
 * DispatchIdx and SwitchHostAfterFailure flips it, so a failure affects the next request and not
 * the current one.
 */
#include "shell/dispatch/line_client.h"

#include "core/text/cp949.h"
#include "shell/shell_globals.h"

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

// With 120 ms left this gives 50, with 30 ms left 30. The lower bound also catches a deadline that
// never expires: it reports -1, which Qt's wait functions would take as no limit.
int sliceOf(const QDeadlineTimer &deadline) {
  return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, kSliceMs));
}

// One connection for one request. Bytes received beyond the piece just returned stay in buf_, and
// the next read starts with them. A step that fails leaves its reason in error_.
class LineSocket {
 public:
  explicit LineSocket(const LineRequest &r) : r_(r) {}
  ~LineSocket() {
    // abort() closes at once without waiting for pending data, so a failed request does not linger
    // here.
    if (s_.state() != QAbstractSocket::UnconnectedState) s_.abort();
  }

  bool connect() {
    s_.connectToHost(r_.host, r_.port);
    // Not sliced: a connect attempt that times out is given up by the socket itself.
    if (s_.waitForConnected(std::max(1, r_.connectTimeoutMs))) return true;
    error_ = QStringLiteral("connect: ") + s_.errorString();
    return false;
  }

  bool write(const QString &line) {
    s_.write(ToCp949(line) + "\r\n");
    const QDeadlineTimer deadline(r_.writeTimeoutMs);
    while (s_.bytesToWrite() > 0) {
      // Checked in every round, because bytesToWrite() alone would not tell a lost connection from
      // a slow one.
      if (s_.state() != QAbstractSocket::ConnectedState) return fail(QStringLiteral("write: connection closed"));
      if (deadline.hasExpired()) return fail(QStringLiteral("write: timed out"));
      if (stopRequested()) return fail(QStringLiteral("stopped"));
      s_.waitForBytesWritten(sliceOf(deadline));
    }
    return true;
  }

  // One line (CR before the LF dropped), read within the read time-out.
  std::optional<QString> readLine() {
    // The deadline is new for each line, so a reply of many lines may take longer in total than
    // readTimeoutMs.
    const QDeadlineTimer deadline(r_.readTimeoutMs);
    for (;;) {
      // The search runs on undecoded bytes, as a chunk may end in the middle of a character. Trail
      // bytes in code page 949 start at 0x41, so neither LF nor "*" (0x2A) can be half of a Korean
      // character.
      const qsizetype at = buf_.indexOf('\n');
      if (at >= 0) {
        QByteArray raw = buf_.left(at);
        // With "AB\r\nCD" in the buffer, at is 3: the caller gets "AB" and "CD" waits for the next
        // read.
        buf_.remove(0, at + 1);
        if (raw.endsWith('\r')) raw.chop(1);
        return FromCp949(raw);
      }
      if (!fill(deadline)) return std::nullopt;
    }
  }

  // The text before the first "*", read within the read time-out.
  std::optional<QString> readUpToStar() {
    const QDeadlineTimer deadline(r_.readTimeoutMs);
    for (;;) {
      const qsizetype at = buf_.indexOf('*');
      if (at >= 0) {
        const QString text = FromCp949(buf_.left(at));
        buf_.remove(0, at + 1);
        return text;
      }
      if (!fill(deadline)) return std::nullopt;
    }
  }

  void disconnect() { s_.disconnectFromHost(); }
  const QString &error() const { return error_; }

 private:
  bool fail(const QString &e) {
    error_ = e;
    return false;
  }

  // Waits for more bytes; false when the time-out passed, the peer closed or a stop was asked for.
  bool fill(const QDeadlineTimer &deadline) {
    for (;;) {
      // Taken before the state is checked, so a reply is still read when the server closes right
      // after sending it.
      if (s_.bytesAvailable() > 0) {
        buf_ += s_.readAll();
        return true;
      }
      if (s_.state() != QAbstractSocket::ConnectedState) return fail(QStringLiteral("read: connection closed"));
      if (deadline.hasExpired()) return fail(QStringLiteral("read: timed out"));
      if (stopRequested()) return fail(QStringLiteral("stopped"));
      s_.waitForReadyRead(sliceOf(deadline));
    }
  }

  // A reference, so the request must outlive the socket.
  const LineRequest &r_;
  QTcpSocket s_;
  QByteArray buf_;
  QString error_;
};

bool isBlank(const QString &s) { return s.trimmed().isEmpty(); }

}  // namespace

LineReply RunLineRequest(const LineRequest &r) {
  LineReply out;
  // A line break inside the text would reach the server as the end of one request and the start of
  // another, so it is turned down before connecting.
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
  auto replyLine = [&]() -> std::optional<QString> {
    gaveUp = false;
    for (int empties = 0;;) {
      std::optional<QString> line = s.readLine();
      if (!line || r.emptyLineLimit <= 0 || !isBlank(*line)) return line;
      // With a limit of 3, two blank lines are passed over and the third gives up. OneLine then
      // ends with an empty text and status Ok; Lines ends its list.
      if (++empties >= r.emptyLineLimit) {
        gaveUp = true;
        return QString();
      }
    }
  };

  switch (r.read) {
    case ReplyRead::None:
      break;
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
    case ReplyRead::Lines:
      for (;;) {
        const std::optional<QString> line = replyLine();
        if (!line) return failed();  // the records read so far stay in out.lines
        if (gaveUp) break;
        const QString t = line->trimmed();
        if (t == QLatin1String("@DataEnd")) break;
        // "@NODATA" counts as the empty answer only before the first record; later it is stored
        // like any other line.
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

// ";" ends an argument in the request line, so one left inside a value would shift the arguments
// after it.
QString CleanRequestArg(const QString &arg) {
  QString s = arg;
  s.remove(QLatin1Char(';'));
  s.remove(QLatin1Char('\r'));
  s.remove(QLatin1Char('\n'));
  return s;
}

// Command "7" with the arguments "a;b" and "c" gives "@7;ab;c;".
QString BuildRequestLine(const QString &command, const QStringList &args) {
  QString line = QLatin1Char('@') + CleanRequestArg(command) + QLatin1Char(';');
  for (const QString &a : args) line += CleanRequestArg(a) + QLatin1Char(';');
  return line;
}

// With the separator "|", "1|Kim|;n2|Lee|;n" becomes {1, Kim} and {2, Lee}: the empty part after
// the last ";n" and the empty field after each closing separator are dropped.
QList<QStringList> SplitPackedList(const QString &line, const QString &fieldSep) {
  QList<QStringList> records;
  if (line.isEmpty() || line.trimmed() == QLatin1String("@NODATA")) return records;
  QStringList parts = line.split(QStringLiteral(";n"));
  if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
  for (const QString &rec : parts) {
    QStringList fields = rec.split(fieldSep);
    // Just one trailing empty field goes, so "a||" keeps "a" and an empty field. A record with a
    // single empty field stays as it is.
    if (fields.size() > 1 && fields.last().isEmpty()) fields.removeLast();
    records << fields;
  }
  return records;
}

Endpoint ServiceEndpoint(DispatchPort port) {
  switch (port) {
    case DispatchPort::NewOrder:
    case DispatchPort::OrderPass:
      return {ServiceHostName(1), PortOf(port)};
    case DispatchPort::Login:
      return {DispatchHostName(0), PortOf(port)};
    default: {
      // A port without a slot, or with a slot holding anything but 1, uses host 0.
      const int slot = HostIndexSlot(port);
      const int index = slot >= 0 && DispatchIdx[slot] == 1 ? 1 : 0;
      return {DispatchHostName(index), PortOf(port)};
    }
  }
}

// Ports without a slot have a fixed host, so nothing changes for them.
void SwitchHostAfterFailure(DispatchPort port) {
  const int slot = HostIndexSlot(port);
  if (slot < 0) return;
  DispatchIdx[slot] = DispatchIdx[slot] == 0 ? 1 : 0;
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

// There is no second attempt: the failed reply goes back to the caller, and the other host is used
// from the next request on.
LineReply RequestDispatchService(DispatchPort port, const QString &line, ReplyRead read, int connectTimeoutMs,
                                 int emptyLineLimit, int readTimeoutMs) {
  const LineReply reply =
      RunLineRequest(MakeLineRequest(ServiceEndpoint(port), line, read, connectTimeoutMs, readTimeoutMs, emptyLineLimit));
  if (reply.failed()) SwitchHostAfterFailure(port);
  return reply;
}

}  // namespace drav
