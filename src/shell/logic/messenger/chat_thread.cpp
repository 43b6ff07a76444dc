/*
 * Runs the messenger connection as a loop of turns. A turn reconnects if needed, polls for one
 * pushed line and then serves one piece of work: the user list due after a login goes first,
 * otherwise the pending request. For a send, the main thread claims request_, writes the strings
 * and stores the code; the loop resets the code once it is served. An error marks the connection
 * for renewal in the next turn. The loop ends on interruption, on log-out or when all connection
 * attempts fail.
 */
#include "shell/logic/messenger/chat_thread.h"

#include "core/text/cp949.h"
#include "shell/logic/dispatch/socket_lines.h"
#include "shell/logic/messenger/chat_protocol.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <algorithm>

namespace drav {

TChat_Thread::TChat_Thread(const QString &host, quint16 port, const QString &loginLine, const ChatTimings &timings,
                           QObject *parent)
    : QThread(parent), host_(host), port_(port), loginLine_(loginLine), t_(timings) {
  // Queued signals copy their arguments through Qt's meta-type system, which has to know both
  // types.
  qRegisterMetaType<drav::TChatUserList>();
  qRegisterMetaType<QVector<drav::TChatUserList>>();
}

TChat_Thread::~TChat_Thread() {
  // run() uses this object's members, so it must have returned before they are destroyed.
  requestInterruption();
  wait();
}

// ---- main thread ----------------------------------------------------------------------------------

bool TChat_Thread::claim() {
  if (!isReady()) return false;
  int expected = NoRequest;
  return request_.compare_exchange_strong(expected, kClaimed, std::memory_order_acq_rel);
}

// The release store pairs with the loop's acquire load: a thread that sees the code also sees the
// strings written before it.
void TChat_Thread::release(int code) { request_.store(code, std::memory_order_release); }

bool TChat_Thread::RequestSend(const QString &sendLine, const QString &text) {
  if (!claim()) return false;
  // While the code is kClaimed the loop serves nothing and nap() does not wake, so the strings can
  // be written undisturbed.
  sendLine_ = CleanChatText(sendLine);
  sendText_ = CleanChatText(text).trimmed();
  release(SendRequest);
  return true;
}

bool TChat_Thread::RequestUserList() {
  if (!claim()) return false;
  release(ListRequest);
  return true;
}

bool TChat_Thread::RequestLogOut(int checks, int stepMs) {
  for (int look = 0; look <= checks; ++look) {
    if (isReady()) {
      // Stored without a claim, so it replaces a request still waiting to be served. With the
      // defaults the caller blocks for about 200 ms at most (20 pauses of 10 ms) before giving up.
      release(LogOutRequest);
      return true;
    }
    if (look < checks) QThread::msleep(static_cast<unsigned long>(stepMs));
  }
  return false;
}

// ---- the thread -----------------------------------------------------------------------------------

bool TChat_Thread::nap(int ms, bool wakeOnRequest) {
  // Sleeps in slices of up to 10 ms so that an interruption or request is noticed quickly. False
  // means interrupted; a request that cuts the nap short still returns true.
  const QDeadlineTimer deadline(std::max(ms, 0));
  for (;;) {
    if (isInterruptionRequested()) return false;
    if (wakeOnRequest && request_.load(std::memory_order_acquire) > NoRequest) return true;
    const int slice = RemainingMs(deadline, 10);
    if (slice <= 0) return true;
    QThread::msleep(static_cast<unsigned long>(slice));
  }
}

bool TChat_Thread::writeLine(QTcpSocket &sock, const QString &text) {
  return WriteSocketLine(sock, text, t_.writeTimeoutMs);
}

TChat_Thread::Read TChat_Thread::takeLine(QTcpSocket &sock, QString &line) {
  QByteArray raw;
  switch (TakeSocketLine(sock, raw)) {
    case LineTake::Taken: line = FromCp949(raw); return Read::Line;
    case LineTake::TooLong:  // garbage: the connection is dropped
      return Read::Error;
    case LineTake::Partial: break;
  }
  return Read::None;
}

TChat_Thread::Read TChat_Thread::pollLine(QTcpSocket &sock, QString &line) {
  // The buffer is tried before the socket state, so a complete line that arrived ahead of a
  // disconnect is still delivered.
  Read r = takeLine(sock, line);
  if (r != Read::None) return r;
  if (sock.bytesAvailable() == 0) {
    if (sock.state() != QAbstractSocket::ConnectedState) return Read::Error;
    sock.waitForReadyRead(t_.pollWaitMs);
    if (sock.bytesAvailable() == 0) return sock.state() == QAbstractSocket::ConnectedState ? Read::None : Read::Error;
  }
  // Data is waiting: give the rest of its line a short time.
  const QDeadlineTimer deadline(t_.lineReadMs);
  for (;;) {
    r = takeLine(sock, line);
    if (r != Read::None) return r;
    if (sock.state() != QAbstractSocket::ConnectedState) return Read::Error;
    const int left = RemainingMs(deadline, t_.lineReadMs);
    if (left <= 0) return Read::None;  // the rest comes with a later turn
    sock.waitForReadyRead(left);
  }
}

TChat_Thread::Read TChat_Thread::readReply(QTcpSocket &sock, QString &line, const QDeadlineTimer &deadline) {
  for (;;) {
    if (isInterruptionRequested()) return Read::Error;
    const Read r = takeLine(sock, line);
    if (r != Read::None) return r;
    if (sock.state() != QAbstractSocket::ConnectedState) return Read::Error;
    // Waiting at most 50 ms at a time keeps the interruption check above responsive during a long
    // reply time-out.
    const int left = RemainingMs(deadline, 50);
    if (left <= 0) return Read::TimedOut;
    sock.waitForReadyRead(left);
  }
}

bool TChat_Thread::connectAndLogIn(QTcpSocket &sock) {
  for (int attempt = 0; attempt < t_.connectAttempts; ++attempt) {
    if (attempt > 0 && !nap(t_.attemptGapMs, false)) break;
    if (isInterruptionRequested()) break;
    // Each attempt starts from an unconnected socket, without leftovers of the previous
    // connection.
    sock.abort();
    sock.connectToHost(host_, port_);
    if (!sock.waitForConnected(t_.connectTimeoutMs)) {
      sock.abort();
      continue;
    }
    if (!nap(t_.loginDelayMs, false)) break;
    // Success means the login line was written; no answer is awaited here. A failed write uses up
    // an attempt like a failed connection.
    if (writeLine(sock, loginLine_)) return true;
  }
  sock.abort();
  return false;
}

bool TChat_Thread::dispatchPushed(const QString &line) {
  switch (ClassifyChatLine(line)) {
    case ChatLineKind::Message: {
      const ChatIncoming m = ParseChatMessageLine(line);
      emit messageReceived(m.senderKey, m.senderId, m.text);
      return true;
    }
    case ChatLineKind::UserIn: emit userOnline(ParseChatUserLine(line)); return true;
    case ChatLineKind::UserOut: {
      const ChatPeerRef p = ParseChatOutLine(line);
      emit userOffline(p.key, p.userId);
      return true;
    }
    case ChatLineKind::Other: break;
  }
  return false;
}

bool TChat_Thread::fetchUserList(QTcpSocket &sock) {
  if (!writeLine(sock, kChatList)) return false;
  QVector<TChatUserList> users;
  const QDeadlineTimer deadline(t_.replyTimeoutMs);  // the whole list, however it trickles in
  for (;;) {
    QString line;
    // A list that stops coming counts as a broken connection.
    if (readReply(sock, line, deadline) != Read::Line) return false;
    if (line.trimmed() == kChatListEnd) break;
    switch (ClassifyChatLine(line)) {
      case ChatLineKind::UserIn: users << ParseChatUserLine(line); break;
      case ChatLineKind::Message:  // a message pushed in between is not lost
        dispatchPushed(line);
        break;
      default: break;
    }
  }
  // The list is published only after its end line arrived; a partial one is discarded and fetched
  // again after the reconnect.
  emit userListReceived(users);
  return true;
}

bool TChat_Thread::sendMessage(QTcpSocket &sock, const QString &sendLine, const QString &text) {
  // The target is read back from the send line so that the result signals can name the peer.
  const ChatPeerRef target = ChatSendTarget(sendLine);
  if (!writeLine(sock, sendLine + text)) return false;
  const QDeadlineTimer deadline(t_.replyTimeoutMs);  // pushed lines in between do not extend it
  for (;;) {
    QString line;
    switch (readReply(sock, line, deadline)) {
      case Read::Line:
        if (line.trimmed().isEmpty()) continue;
        // Lines the server pushed before its answer are served, not taken for the answer.
        if (ClassifyChatLine(line) != ChatLineKind::Other) {
          dispatchPushed(line);
          continue;
        }
        if (line.trimmed() == kChatDelivered)
          emit messageSent(target.key, target.userId, text);
        else
          emit sendFailed(target.key, target.userId, text);
        return true;
      case Read::None:
      // A missing answer fails this message only; returning true keeps the connection.
      case Read::TimedOut: emit sendFailed(target.key, target.userId, text); return true;
      case Read::Error: return false;  // the message is dropped; the connection is set up again
    }
  }
}

void TChat_Thread::run() {
  // Created inside run() so that the socket belongs to this thread, as Qt requires for its use
  // here.
  QTcpSocket sock;
  CapLineBuffer(sock);
  nap(t_.startDelayMs, false);
  ready_.store(true, std::memory_order_release);
  bool needConnect = true;
  bool running = true;
  bool listDue = false;
  int turns = 0;

  while (running && !isInterruptionRequested()) {
    ++turns;
    bool error = false;
    if (needConnect || sock.state() != QAbstractSocket::ConnectedState) {
      // Nothing to log out from.
      if (request_.load(std::memory_order_acquire) == LogOutRequest) break;
      // Requests are refused from here until the user list has arrived. One accepted earlier stays
      // in request_ and is served after the reconnect.
      ready_.store(false, std::memory_order_release);
      emit chatOffline();
      if (!connectAndLogIn(sock)) break;
      emit chatOnline();
      needConnect = false;
      listDue = true;
    }

    QString line;
    const Read r = pollLine(sock, line);
    if (r == Read::Error)
      error = true;
    else if (r == Read::Line && dispatchPushed(line))
      turns = 0;

    if (!error) {
      const int code = request_.load(std::memory_order_acquire);
      // A fetch that is due also answers a pending ListRequest. A pending send waits for the next
      // turn, which follows at once because nap() returns early for it.
      if (listDue || code == ListRequest) {
        turns = 0;
        ready_.store(false, std::memory_order_release);
        if (fetchUserList(sock)) {
          listDue = false;
          if (code == ListRequest) {
            // Clears the code only if it is still the one served: a LogOutRequest stored in the
            // meantime survives for the next turn. The send branch does the same.
            int expected = ListRequest;
            request_.compare_exchange_strong(expected, NoRequest, std::memory_order_acq_rel);
          }
          ready_.store(true, std::memory_order_release);
        } else {
          error = true;
        }
      } else if (code == SendRequest) {
        turns = 0;
        ready_.store(false, std::memory_order_release);
        const QString sendLine = sendLine_;
        const QString text = sendText_;
        if (!sendMessage(sock, sendLine, text)) error = true;
        int expected = SendRequest;
        request_.compare_exchange_strong(expected, NoRequest, std::memory_order_acq_rel);
        ready_.store(true, std::memory_order_release);
      } else if (code == LogOutRequest) {
        writeLine(sock, kChatUserOut);
        running = false;
      }
    }

    // Turns count up from the last traffic, so with the defaults the empty line goes out in turn
    // 31, after roughly 46 seconds of silence.
    if (!error && running && turns > t_.idleTurns) {
      turns = 0;
      if (!writeLine(sock, QString())) error = true;
    }
    if (error) needConnect = true;
    // A new request ends the pause early, so the operator does not wait a full turn for a send.
    if (running) nap(t_.turnMs, true);
  }

  // Lowered first, so no request is accepted that the ended loop could not serve.
  ready_.store(false, std::memory_order_release);
  if (sock.state() == QAbstractSocket::ConnectedState) {
    // Closing this way lets Qt write out pending bytes, such as the log-out line, before abort()
    // drops the socket; the wait is limited to 100 ms.
    sock.disconnectFromHost();
    if (sock.state() != QAbstractSocket::UnconnectedState) sock.waitForDisconnected(100);
  }
  sock.abort();
  emit chatOffline();
}

}  // namespace drav
