#pragma once
// The caller-ID link: a worker thread that owns one TCP connection to the caller-ID server. It
// logs in with CidLoginLine (answer "CIDOK"), reads the call lines the server announces and hands
// each to the main thread by a queued signal, and logs in again about once a second after the
// connection was lost, until that succeeds, the CID-on flag is cleared or the attempts run out.
// It writes the CID state (CidLink.State) and, on its first login, sets CidLink.On.
//
// One instance at a time (CidThread, set by the constructor and cleared by the destructor, both on
// the main thread). Every socket wait is bounded.
#include <QString>
#include <QThread>

#include <atomic>

class QTcpSocket;

namespace drav {

// The link's pace. Defaults are the service's; tests shorten them.
struct CidLinkTimings {
  int connectTimeoutMs = 1000;
  int loginReplyTimeoutMs = 5000;  // the answer to the login line
  int startDelayMs = 1000;         // after the first login, before the first read
  int pollWaitMs = 1;              // wait for announced data at each turn
  int lineReadMs = 5;              // the rest of a line once data is waiting
  int afterLineMs = 5;
  int turnMs = 10;
  int reloginGapMs = 1000;  // after a re-login attempt that could not reach the server, and after a good one
  int reloginLimit = 60;    // the link ends when the failed-attempt counter passes this
  int writeTimeoutMs = 1000;
};

class TCID_Thread : public QThread {
  Q_OBJECT
 public:
  TCID_Thread(const QString &host, quint16 port, const QString &loginLine, const CidLinkTimings &timings = {},
              QObject *parent = nullptr);
  // Asks the loop to stop and waits for it.
  ~TCID_Thread() override;

  const QString &host() const { return host_; }
  quint16 port() const { return port_; }
  // Logged in, the connection open and no stop asked for.
  bool isLinkOpen() const { return linkOpen_.load() && !isInterruptionRequested(); }
  // Main thread: hands one line to the thread, which writes it on the open link at its next turn
  // (line breaks removed). False when the link is not open or a line is still waiting.
  bool queueLine(const QString &line);
  // The reconnect counter: 0 while the link is up, above 0 while it is being logged in again.
  int reconnectCounter() const { return counter_.load(); }

 signals:
  // The first login was answered "CIDOK"; the link runs.
  void loggedIn();
  // A line announced by the server (the link handler's input).
  void lineReceived(const QString &line);

 protected:
  void run() override;

 private:
  enum class Login { Ok, Refused, Failed };
  enum class Read { Line, None, Error };
  Login logIn(QTcpSocket &sock);
  Read pollLine(QTcpSocket &sock, QString &line);
  bool writeLine(QTcpSocket &sock, const QString &text);
  void writePending(QTcpSocket &sock);
  bool nap(int ms);
  void setState(int state);

  const QString host_;
  const quint16 port_;
  const QString loginLine_;
  const CidLinkTimings t_;
  std::atomic<bool> linkOpen_{false};
  std::atomic<int> counter_{0};
  // 0 nothing waiting, 1 the main thread is writing pendingLine_, 2 a line is waiting.
  std::atomic<int> writeState_{0};
  QString pendingLine_;
};

// The running link thread; null when none.
extern TCID_Thread *CidThread;

}  // namespace drav
