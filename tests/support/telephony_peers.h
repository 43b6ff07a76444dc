#pragma once
// Stand-ins for the telephony program on the workstation: it sends call datagrams to the client's
// receiver on the loopback address, and takes call requests over TCP on the loopback address.
#include <QByteArray>
#include <QMutex>
#include <QString>

class QThread;

namespace drav::test {

// A call frame as the telephony program sends it: "#", message code, second code, 22 blanks, then
// caller, dialled number and extension each left-aligned in 15 characters, "$" (77 characters).
// extra blanks are put before the final "$" (5 for the 82-character form).
QByteArray TelephonyCallFrame(const QString &caller, const QString &dialled, const QString &extension, int extra = 0);

// Sends one datagram from the loopback address to the port; false when it could not be sent.
bool SendTelephonyDatagram(quint16 port, const QByteArray &datagram);

class ClickToCallWorker;

// A TCP listener on 127.0.0.1 on a thread of its own, recording every byte received and the number
// of connections; it never closes a connection itself (a program that takes a request silently).
class ClickToCallReceiver {
 public:
  ClickToCallReceiver();
  ~ClickToCallReceiver();
  ClickToCallReceiver(const ClickToCallReceiver &) = delete;
  ClickToCallReceiver &operator=(const ClickToCallReceiver &) = delete;

  quint16 port() const { return port_; }
  QByteArray received() const;
  int connectionCount() const;
  // Waits (processing events) until at least `bytes` bytes arrived; false on time-out.
  bool waitForBytes(int bytes, int timeoutMs = 3000) const;

 private:
  friend class ClickToCallWorker;
  QThread *thread_ = nullptr;
  ClickToCallWorker *worker_ = nullptr;
  quint16 port_ = 0;
  mutable QMutex mutex_;
  QByteArray received_;
  int connections_ = 0;
};

// A loopback TCP port on which a connect never completes: a listening socket whose queue of
// connections is already full and from which nobody accepts, so the system drops every further
// connection request. ok() is false when it could not be set up.
class UnacceptedPort {
 public:
  UnacceptedPort();
  ~UnacceptedPort();
  UnacceptedPort(const UnacceptedPort &) = delete;
  UnacceptedPort &operator=(const UnacceptedPort &) = delete;

  bool ok() const { return port_ != 0; }
  quint16 port() const { return port_; }

 private:
  int listener_ = -1;
  int filler_ = -1;
  quint16 port_ = 0;
};

}  // namespace drav::test
