#include "shell/logic/dispatch/socket_lines.h"

#include "core/text/cp949.h"

#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace drav {

int RemainingMs(const QDeadlineTimer &deadline, int slice) {
  return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, slice));
}

bool WriteSocketLine(QTcpSocket &sock, const QString &text, int writeTimeoutMs) {
  if (sock.state() != QAbstractSocket::ConnectedState) return false;
  const QByteArray bytes = ToCp949(text) + "\r\n";
  if (sock.write(bytes) != bytes.size()) return false;
  const QDeadlineTimer deadline(writeTimeoutMs);
  while (sock.bytesToWrite() > 0) {
    const int left = RemainingMs(deadline, writeTimeoutMs);
    if (left <= 0 || !sock.waitForBytesWritten(left)) return false;
  }
  return sock.state() == QAbstractSocket::ConnectedState;
}

void CapLineBuffer(QTcpSocket &sock) { sock.setReadBufferSize(kPeerLineBufferBytes); }

LineTake TakeSocketLine(QIODevice &dev, QByteArray &line) {
  if (!dev.canReadLine()) return dev.bytesAvailable() >= kPeerLineBufferBytes ? LineTake::TooLong : LineTake::Partial;
  // At most the bound is copied out: a line that has not ended by then is refused. (The limit
  // given to readLine counts a terminating zero on some Qt versions: one more keeps the bound.)
  QByteArray raw = dev.readLine(kPeerLineBufferBytes + 1);
  if (!raw.endsWith('\n')) return LineTake::TooLong;
  raw.chop(1);
  while (raw.endsWith('\r')) raw.chop(1);
  if (raw.size() > kMaxPeerLineBytes) return LineTake::TooLong;
  line = std::move(raw);
  return LineTake::Taken;
}

LineTake TakeSocketTextUpTo(QIODevice &dev, char mark, QByteArray &text) {
  const QByteArray head = dev.peek(kPeerLineBufferBytes);
  const qsizetype at = head.indexOf(mark);
  if (at < 0) return head.size() >= kPeerLineBufferBytes ? LineTake::TooLong : LineTake::Partial;
  if (at > kMaxPeerLineBytes) return LineTake::TooLong;
  text = head.left(at);
  dev.skip(at + 1);
  return LineTake::Taken;
}

}  // namespace drav
