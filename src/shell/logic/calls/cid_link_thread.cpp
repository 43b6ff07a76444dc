/*
 * Runs the caller-ID connection as a blocking loop on its own thread: the socket lives inside
 * run(), no event loop is started, and the waitFor calls drive the traffic. After the first login
 * a normal turn writes a queued line, then reads at most one. A read error switches the loop to
 * re-login turns until the server accepts the login again or the loop gives up. The main thread
 * passes lines in through a one-place slot and follows the link through atomics and signals.
 */
#include "shell/logic/calls/cid_link_thread.h"

#include "core/text/cp949.h"
#include "shell/logic/calls/cid_state.h"
#include "shell/logic/dispatch/socket_lines.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <algorithm>

namespace drav {

TCID_Thread *CidThread = nullptr;

namespace {
// An announced "line" longer than this without its line end is garbage: the connection is dropped.
constexpr qint64 kMaxLineBytes = 64 * 1024;
const QString kCidOk = QStringLiteral("CIDOK");

// Needs canReadLine() to be true first; otherwise readLine() could hand out half a line.
// "CIDOK\r\n" comes back as "CIDOK".
QString takeLine(QTcpSocket &sock) {
  QByteArray raw = sock.readLine();
  while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
  return FromCp949(raw);
}
}  // namespace

TCID_Thread::TCID_Thread(const QString &host, quint16 port, const QString &loginLine, const CidLinkTimings &timings,
                         QObject *parent)
    : QThread(parent), host_(host), port_(port), loginLine_(loginLine), t_(timings) {
  CidThread = this;
}

TCID_Thread::~TCID_Thread() {
  // run() uses this object's members, so the thread must have ended before they are destroyed.
  requestInterruption();
  wait();
  // Left alone when a newer link has already put itself there.
  if (CidThread == this) CidThread = nullptr;
}

bool TCID_Thread::queueLine(const QString &line) {
  if (!isLinkOpen()) return false;
  int expected = 0;
  // Going from 0 to 1 claims the slot, and storing 2 once the text is complete hands it over. The
  // thread reads pendingLine_ only at 2, so it does not see half-written text.
  if (!writeState_.compare_exchange_strong(expected, 1)) return false;
  pendingLine_ = line;
  pendingLine_.remove(QLatin1Char('\r'));
  pendingLine_.remove(QLatin1Char('\n'));
  writeState_.store(2);
  return true;
}

// Sleeps in short slices so that a stop request cuts the wait short and the destructor is not held
// up. False means stopped.
bool TCID_Thread::nap(int ms) {
  const QDeadlineTimer deadline(std::max(ms, 0));
  for (;;) {
    if (isInterruptionRequested()) return false;
    const int slice = RemainingMs(deadline, 10);
    if (slice <= 0) return true;
    QThread::msleep(static_cast<unsigned long>(slice));
  }
}

bool TCID_Thread::writeLine(QTcpSocket &sock, const QString &text) {
  return WriteSocketLine(sock, text, t_.writeTimeoutMs);
}

void TCID_Thread::writePending(QTcpSocket &sock) {
  if (writeState_.load() != 2) return;
  const QString line = pendingLine_;
  // Freed after the copy but before the write, so a slow write does not keep the next line out.
  writeState_.store(0);
  writeLine(sock, line);  // a failed write is noticed by the next read
}

TCID_Thread::Login TCID_Thread::logIn(QTcpSocket &sock) {
  // Drops the old connection with whatever is left in its buffer, so that a stale line is not
  // taken for the login answer.
  sock.abort();
  sock.connectToHost(host_, port_);
  if (!sock.waitForConnected(t_.connectTimeoutMs)) {
    sock.abort();
    return Login::Failed;
  }
  if (!writeLine(sock, loginLine_)) return Login::Failed;
  const QDeadlineTimer deadline(t_.loginReplyTimeoutMs);
  // Waits in steps, so that a stop request or a lost connection is noticed before the whole reply
  // time has passed.
  while (!sock.canReadLine()) {
    if (isInterruptionRequested() || sock.bytesAvailable() > kMaxLineBytes) return Login::Failed;
    if (sock.state() != QAbstractSocket::ConnectedState) return Login::Failed;
    const int left = RemainingMs(deadline, 50);
    if (left <= 0) return Login::Failed;
    sock.waitForReadyRead(left);
  }
  return takeLine(sock).trimmed() == kCidOk ? Login::Ok : Login::Refused;
}

TCID_Thread::Read TCID_Thread::pollLine(QTcpSocket &sock, QString &line) {
  if (!sock.canReadLine()) {
    if (sock.bytesAvailable() == 0) {
      sock.waitForReadyRead(t_.pollWaitMs);
      if (sock.bytesAvailable() == 0) return sock.state() == QAbstractSocket::ConnectedState ? Read::None : Read::Error;
    }
    // Data is waiting: the rest of its line gets a short time; what is still missing comes later.
    const QDeadlineTimer deadline(t_.lineReadMs);
    while (!sock.canReadLine()) {
      if (sock.bytesAvailable() > kMaxLineBytes) return Read::Error;
      if (sock.state() != QAbstractSocket::ConnectedState) return Read::Error;
      const int left = RemainingMs(deadline, t_.lineReadMs);
      if (left <= 0) return Read::None;
      sock.waitForReadyRead(left);
    }
  }
  line = takeLine(sock);
  return Read::Line;
}

void TCID_Thread::setState(int state) {
  // A link that was asked to stop no longer speaks for caller ID: another link or the telephony
  // receiver may have taken its place.
  if (!isInterruptionRequested()) CidLink.State.store(state);
}

void TCID_Thread::run() {
  QTcpSocket sock;
  // A first login that fails ends the thread at once; re-login turns only follow a link that was
  // up before.
  if (logIn(sock) != Login::Ok) {
    setState(kCidLost);
    sock.abort();
    return;
  }
  if (isInterruptionRequested()) {
    sock.abort();
    return;
  }
  CidLink.State.store(kCidConnected);
  CidLink.On.store(true);
  linkOpen_.store(true);
  emit loggedIn();

  bool connected = sock.state() == QAbstractSocket::ConnectedState;
  int counter = 0;
  nap(t_.startDelayMs);
  while (!isInterruptionRequested() && connected) {
    // The counter chooses the kind of turn: 0 reads and writes, above 0 logs in again.
    if (counter == 0 && sock.state() == QAbstractSocket::ConnectedState) {
      writePending(sock);
      QString line;
      const Read r = pollLine(sock, line);
      if (r == Read::Line) {
        emit lineReceived(line);
        nap(t_.afterLineMs);
      } else if (r == Read::Error) {
        counter = 1;
        linkOpen_.store(false);
        // A line still waiting for the lost connection is dropped, not sent after the next login.
        writeState_.store(0);
        setState(kCidLost);
      }
    } else if (counter == 0) {
      setState(kCidLost);
      linkOpen_.store(false);
      // The loss sets the counter to 1 and each failed attempt adds 1, so with a limit of 60 the
      // 60th failure makes it 61 and ends the loop. CidLink.On is looked at only here: clearing it
      // stops re-logins but does not close an open link.
      connected = false;
    } else if (counter > t_.reloginLimit || !CidLink.On.load()) {
      connected = false;
    } else {
      switch (logIn(sock)) {
        case Login::Ok:
          setState(kCidConnected);
          counter = 0;
          linkOpen_.store(true);
          nap(t_.reloginGapMs);
          break;
        // The server did answer, so the next try waits only turnMs, without reloginGapMs.
        case Login::Refused:
          ++counter;
          sock.abort();
          break;
        case Login::Failed:
          ++counter;
          sock.abort();
          nap(t_.reloginGapMs);
          break;
      }
    }
    counter_.store(counter);
    nap(t_.turnMs);
  }
  linkOpen_.store(false);
  sock.abort();
}

}  // namespace drav
