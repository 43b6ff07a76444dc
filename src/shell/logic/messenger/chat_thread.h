#pragma once
// The messenger's worker thread. It owns one TCP connection to the messenger service, logs the
// operator in, reads the lines the server pushes (one per turn), serves the requests of the main
// thread and keeps the connection alive. Everything it learns goes to the main thread as queued
// signals; it touches no window and no shared list.
//
// Requests are handed over through the ready flag and the request code: the main thread writes the
// send line and text only while the thread is ready and no request is pending, and the code last.
#include "core/types/records.h"

#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

class QDeadlineTimer;
class QTcpSocket;

namespace drav {

// The thread's pace. Defaults are the service's; tests shrink them.
struct ChatTimings {
  int startDelayMs = 300;    // before the first connection
  int turnMs = 1500;         // pause at the end of every turn
  int connectAttempts = 10;  // per (re)connection; the thread ends when all fail
  int attemptGapMs = 1000;   // between two attempts
  int connectTimeoutMs = 500;
  int loginDelayMs = 300;     // between the connection and the login line
  int pollWaitMs = 1;         // wait for pushed data at each turn
  int lineReadMs = 5;         // read time-out of one pushed line
  int replyTimeoutMs = 5000;  // the whole user list, and the answer to a send
  int writeTimeoutMs = 1000;
  int idleTurns = 30;  // an empty line after more turns than this without traffic
};

class TChat_Thread : public QThread {
  Q_OBJECT
 public:
  enum Request : int { NoRequest = 0, ListRequest = 2, SendRequest = 3, LogOutRequest = 9 };

  TChat_Thread(const QString &host, quint16 port, const QString &loginLine, const ChatTimings &timings = {},
               QObject *parent = nullptr);
  // Asks the loop to stop and waits for it (every wait inside is bounded).
  ~TChat_Thread() override;

  const QString &loginLine() const { return loginLine_; }

  // Main thread. Each returns false, changing nothing, when the thread is not ready or a request is
  // still pending; the caller tries again later.
  bool isReady() const { return ready_.load(std::memory_order_acquire); }
  // sendLine: everything before the message text (BuildChatSendLine); line breaks are removed from
  // both, the text is trimmed.
  bool RequestSend(const QString &sendLine, const QString &text);
  bool RequestUserList();
  // Looks at the ready flag up to checks + 1 times, stepMs apart; when it is set, asks the thread to
  // send "@Out" and stop. False when the thread never became ready.
  bool RequestLogOut(int checks = 20, int stepMs = 10);

 signals:
  void chatOnline();
  void chatOffline();
  void userListReceived(const QVector<drav::TChatUserList> &users);
  void messageReceived(const QString &senderKey, const QString &senderId, const QString &text);
  void messageSent(const QString &targetKey, const QString &targetId, const QString &text);
  void sendFailed(const QString &targetKey, const QString &targetId, const QString &text);
  void userOnline(const drav::TChatUserList &user);
  void userOffline(const QString &key, const QString &userId);

 protected:
  void run() override;

 private:
  enum class Read { Line, None, TimedOut, Error };
  static constexpr int kClaimed = -1;  // the main thread is writing a request

  bool nap(int ms, bool wakeOnRequest);
  bool connectAndLogIn(QTcpSocket &sock);
  bool writeLine(QTcpSocket &sock, const QString &text);
  Read pollLine(QTcpSocket &sock, QString &line);
  Read readReply(QTcpSocket &sock, QString &line, const QDeadlineTimer &deadline);
  static Read takeLine(QTcpSocket &sock, QString &line);
  bool dispatchPushed(const QString &line);
  bool fetchUserList(QTcpSocket &sock);
  bool sendMessage(QTcpSocket &sock, const QString &sendLine, const QString &text);
  bool claim();
  void release(int code);

  const QString host_;
  const quint16 port_;
  const QString loginLine_;
  const ChatTimings t_;

  std::atomic<bool> ready_{false};
  std::atomic<int> request_{NoRequest};
  // Written by the main thread between claim() and release(), read by the thread after it saw the code.
  QString sendLine_;
  QString sendText_;
};

}  // namespace drav
