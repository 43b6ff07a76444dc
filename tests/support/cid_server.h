#pragma once
// A caller-ID server double on a loopback address for tests: it answers the UDP discovery request
// with a configurable reply on the ports it is told to listen on, and serves the TCP link — it
// answers the login line (the first line of each connection) with a configurable reply, can announce
// call lines to the logged-in clients and drop every connection, and counts the logins; it can
// also keep answering a discovery request without end. It runs on its own thread, so it answers
// whatever the test's thread is doing.
#include <QMutex>
#include <QString>
#include <QStringList>

class QThread;

namespace drav::test {

class CidServerWorker;

class CidServerDouble {
 public:
  // Listens for the link on a free TCP port of address.
  explicit CidServerDouble(const QString &address = QStringLiteral("127.0.0.1"));
  ~CidServerDouble();
  CidServerDouble(const CidServerDouble &) = delete;
  CidServerDouble &operator=(const CidServerDouble &) = delete;

  const QString &address() const { return address_; }
  quint16 tcpPort() const { return tcpPort_; }

  // Answers each discovery datagram arriving on this UDP port (0: a free one) with reply, sent as it
  // is. Returns the port, 0 when it cannot be bound. May be called for several ports.
  quint16 answerDiscovery(const QString &reply, quint16 port = 0);
  // Chatty: after each discovery datagram, the reply keeps coming to its sender (a burst every
  // millisecond) until chatter is switched off or the double ends.
  void setChatty(bool chatty);
  // The discovery datagrams received, as text.
  QStringList discoveryRequests() const;

  // The answer to a login line, sent with CR LF ("CIDOK" at start). dropLogins: the connection is
  // closed after the login line instead, without an answer.
  void setLoginReply(const QString &reply);
  void setDropLogins(bool drop);
  int loginCount() const;
  QStringList loginLines() const;
  // Lines received after the login line of their connection.
  QStringList otherLines() const;

  // Sends the line (with CR LF) to every connection that was answered "CIDOK".
  void pushLine(const QString &line);
  // Closes every connection.
  void dropConnections();
  // Stops accepting connections (the port is closed) or starts again on the same port.
  void setListening(bool listening);

 private:
  friend class CidServerWorker;
  QString address_;
  quint16 tcpPort_ = 0;
  QThread *thread_ = nullptr;
  CidServerWorker *worker_ = nullptr;
  mutable QMutex mutex_;
  QStringList discovery_;
  QString udpReply_;
  QString loginReply_ = QStringLiteral("CIDOK");
  bool dropLogins_ = false;
  bool chatty_ = false;
  QStringList logins_;
  QStringList others_;
};

}  // namespace drav::test
