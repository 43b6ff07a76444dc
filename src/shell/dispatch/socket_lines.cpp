/*
 * Sends one line in code page 949 over a socket that is already open, and reports whether it left
 * in time.
 */
#include "shell/dispatch/socket_lines.h"

#include "core/text/cp949.h"

#include <QTcpSocket>

#include <algorithm>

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
    // One deadline covers all rounds: after 300 of 1000 ms, the next wait gets at most 700.
    const int left = RemainingMs(deadline, writeTimeoutMs);
    if (left <= 0 || !sock.waitForBytesWritten(left)) return false;
  }
  return sock.state() == QAbstractSocket::ConnectedState;
}

}  // namespace drav
