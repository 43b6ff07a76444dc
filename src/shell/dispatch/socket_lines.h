#pragma once
// Line writing shared by the threads that keep a link open (messenger, caller ID): a line in code
// page 949 with CR LF, written within a time-out.
#include <QDeadlineTimer>
#include <QString>

class QTcpSocket;

namespace drav {

// What is left of a deadline, in milliseconds, between 0 and slice.
int RemainingMs(const QDeadlineTimer &deadline, int slice);

// Writes text + CR LF and waits at most writeTimeoutMs for it to leave the socket. False when the
// socket is not connected, the write fails or times out, or the peer closed meanwhile.
bool WriteSocketLine(QTcpSocket &sock, const QString &text, int writeTimeoutMs);

}  // namespace drav
