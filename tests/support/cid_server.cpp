/*
 * Runs the TCP and UDP sockets on a thread of their own and lets a test steer them from another
 * thread. The public methods either take the mutex to set or copy plain state (replies, flags,
 * logged lines), or run a worker method on the socket thread and block until it is done, so its
 * effect is in place when they return. The handlers on the socket thread read and log that same
 * state under the same mutex. Calling a blocking method from the socket thread itself would
 * deadlock.
 */
#include "support/cid_server.h"

#include "core/text/cp949.h"

#include <QMetaObject>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

namespace drav::test {

class CidServerWorker : public QObject {
 public:
  explicit CidServerWorker(CidServerDouble &owner) : owner_(owner) {}

  quint16 listen(quint16 port) {
    // Created on the first call because that call runs on the socket thread, where the server must
    // live. It is kept for later calls, so newConnection is connected just once.
    if (!server_) {
      server_ = new QTcpServer(this);
      connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = server_->nextPendingConnection()) accept(s);
      });
    }
    // Port 0 lets the system choose a free port; a return value of 0 means that listening failed.
    if (!server_->listen(QHostAddress(owner_.address_), port)) return 0;
    return server_->serverPort();
  }

  void stopListening() {
    // Closing the server only ends listening: connections already accepted stay open until
    // dropAll() or the client ends them.
    if (server_) server_->close();
  }

  quint16 bindUdp(quint16 port) {
    auto *u = new QUdpSocket(this);
    if (!u->bind(QHostAddress(owner_.address_), port)) {
      delete u;
      return 0;
    }
    connect(u, &QUdpSocket::readyRead, this, [this, u] {
      while (u->hasPendingDatagrams()) {
        const QNetworkDatagram d = u->receiveDatagram();
        QString reply;
        bool chatty = false;
        {
          // Held just to log the request and copy the settings; the sending below works on the
          // copies, so the test's thread is not kept waiting for the network.
          QMutexLocker lock(&owner_.mutex_);
          owner_.discovery_ << FromCp949(d.data());
          reply = owner_.udpReply_;
          chatty = owner_.chatty_;
        }
        u->writeDatagram(ToCp949(reply), d.senderAddress(), static_cast<quint16>(d.senderPort()));
        if (chatty) chatter(u, d.senderAddress(), static_cast<quint16>(d.senderPort()), ToCp949(reply));
      }
    });
    return u->localPort();
  }

  void stopChatter() {
    if (chatter_) chatter_->stop();
    // The targets are forgotten too, so switching chatter on again sends nothing until a new
    // discovery datagram arrives.
    chatterTargets_.clear();
  }

  void push(const QString &line) {
    const QByteArray bytes = ToCp949(line) + "\r\n";
    for (QTcpSocket *s : findChildren<QTcpSocket *>())
      if (s->property("loggedIn").toBool() && s->state() == QAbstractSocket::ConnectedState) s->write(bytes);
  }

  void dropAll() {
    // abort() emits disconnected, which only schedules the deletion, so no socket is deleted while
    // the loop runs.
    for (QTcpSocket *s : findChildren<QTcpSocket *>()) s->abort();
  }

 private:
  void accept(QTcpSocket *s) {
    s->setParent(this);
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
  }

  void onRead(QTcpSocket *s) {
    // TCP may deliver a line in pieces or several at once: an incomplete line stays buffered until
    // the next readyRead, and complete ones are all handled here.
    while (s->canReadLine()) {
      QByteArray raw = s->readLine();
      while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
      const QString line = FromCp949(raw);
      // The mark is kept on the socket, so each connection has its own first line, which counts as
      // the login whatever it contains.
      if (s->property("seenLogin").toBool()) {
        QMutexLocker lock(&owner_.mutex_);
        owner_.others_ << line;
        continue;
      }
      s->setProperty("seenLogin", true);
      QString reply;
      bool drop = false;
      {
        QMutexLocker lock(&owner_.mutex_);
        // Logged before the drop is decided, so loginCount() includes logins that were refused.
        owner_.logins_ << line;
        reply = owner_.loginReply_;
        drop = owner_.dropLogins_;
      }
      if (drop) {
        s->abort();
        return;
      }
      // Another reply leaves the connection open but unmarked, and push() then passes it over.
      s->setProperty("loggedIn", reply == QLatin1String("CIDOK"));
      s->write(ToCp949(reply) + "\r\n");
    }
  }

  struct ChatterTarget {
    QUdpSocket *from;
    QHostAddress to;
    quint16 port;
    QByteArray reply;
  };

  void chatter(QUdpSocket *from, const QHostAddress &to, quint16 port, const QByteArray &reply) {
    // Each datagram adds a target, even from a sender already listed: two datagrams from one port
    // make 40 replies per tick instead of 20. The reply is the one in force when the datagram
    // came.
    chatterTargets_.append({from, to, port, reply});
    if (!chatter_) {
      chatter_ = new QTimer(this);
      chatter_->setInterval(1);
      connect(chatter_, &QTimer::timeout, this, [this] {
        for (const ChatterTarget &t : chatterTargets_)
          for (int i = 0; i < 20; ++i) t.from->writeDatagram(t.reply, t.to, t.port);
      });
    }
    chatter_->start();
  }

  CidServerDouble &owner_;
  QTcpServer *server_ = nullptr;
  QTimer *chatter_ = nullptr;
  QList<ChatterTarget> chatterTargets_;
};

CidServerDouble::CidServerDouble(const QString &address) : address_(address) {
  thread_ = new QThread;
  worker_ = new CidServerWorker(*this);
  // The worker has no parent, which moveToThread requires, and it moves before it creates any
  // socket, so its children start out on the new thread.
  worker_->moveToThread(thread_);
  thread_->start();
  // tcpPort_ is written on the socket thread while this one waits, so it can be read without the
  // mutex afterwards.
  QMetaObject::invokeMethod(
      worker_, [this] { tcpPort_ = worker_->listen(0); }, Qt::BlockingQueuedConnection);
}

// The worker is deleted on its own thread, because its sockets and timer must be stopped there.
// Only then is the event loop ended, and the thread object goes after the thread has finished.
CidServerDouble::~CidServerDouble() {
  QMetaObject::invokeMethod(
      worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete thread_;
}

// The reply is shared by all bound ports, so a later call also changes what the earlier ports
// answer. It is set before binding, so the first datagram already gets it.
quint16 CidServerDouble::answerDiscovery(const QString &reply, quint16 port) {
  {
    QMutexLocker lock(&mutex_);
    udpReply_ = reply;
  }
  quint16 bound = 0;
  QMetaObject::invokeMethod(
      worker_, [&] { bound = worker_->bindUdp(port); }, Qt::BlockingQueuedConnection);
  return bound;
}

void CidServerDouble::setChatty(bool chatty) {
  {
    QMutexLocker lock(&mutex_);
    chatty_ = chatty;
  }
  // The flag is cleared first: a handler that still read it as true has finished by the time
  // stopChatter() runs on the same thread, so it cannot start the timer again afterwards.
  if (!chatty)
    QMetaObject::invokeMethod(
        worker_, [this] { worker_->stopChatter(); }, Qt::BlockingQueuedConnection);
}

QStringList CidServerDouble::discoveryRequests() const {
  QMutexLocker lock(&mutex_);
  return discovery_;
}

void CidServerDouble::setLoginReply(const QString &reply) {
  QMutexLocker lock(&mutex_);
  loginReply_ = reply;
}

void CidServerDouble::setDropLogins(bool drop) {
  QMutexLocker lock(&mutex_);
  dropLogins_ = drop;
}

int CidServerDouble::loginCount() const {
  QMutexLocker lock(&mutex_);
  return static_cast<int>(logins_.size());
}

QStringList CidServerDouble::loginLines() const {
  QMutexLocker lock(&mutex_);
  return logins_;
}

QStringList CidServerDouble::otherLines() const {
  QMutexLocker lock(&mutex_);
  return others_;
}

void CidServerDouble::pushLine(const QString &line) {
  QMetaObject::invokeMethod(
      worker_, [this, line] { worker_->push(line); }, Qt::BlockingQueuedConnection);
}

void CidServerDouble::dropConnections() {
  QMetaObject::invokeMethod(
      worker_, [this] { worker_->dropAll(); }, Qt::BlockingQueuedConnection);
}

void CidServerDouble::setListening(bool listening) {
  QMetaObject::invokeMethod(
      worker_,
      [this, listening] {
        if (listening)
          worker_->listen(tcpPort_);
        else
          worker_->stopListening();
      },
      Qt::BlockingQueuedConnection);
}

}  // namespace drav::test
