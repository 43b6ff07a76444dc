/*
 * Builds and sends call datagrams, and offers two loopback TCP ends: one that records what it
 * receives and one that leaves connects hanging. The recorder's sockets live in a worker on a
 * second thread, which updates the receiver's bytes and connection count under the receiver's
 * mutex. The test thread reads both through getters that take the same mutex.
 */
#include "support/telephony_peers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drav::test {

namespace {
// Longer values are cut to 15 characters, so the fields after them keep their offsets.
QByteArray field15(const QString &value) { return value.leftJustified(15, QLatin1Char(' '), true).toLatin1(); }
}  // namespace

QByteArray TelephonyCallFrame(const QString &caller, const QString &dialled, const QString &extension, int extra) {
  // 9 + 22 bytes put the caller at offset 31, the dialled number at 46, the extension at 61 and,
  // with no extra blanks, the '$' at 76.
  QByteArray frame("#30015001");
  frame += QByteArray(22, ' ');
  frame += field15(caller);
  frame += field15(dialled);
  frame += field15(extension);
  frame += QByteArray(extra, ' ');
  frame += '$';
  return frame;
}

bool SendTelephonyDatagram(quint16 port, const QByteArray &datagram) {
  QUdpSocket socket;
  if (!socket.bind(QHostAddress(QHostAddress::LocalHost), 0)) return false;
  return socket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), port) == datagram.size();
}

class ClickToCallWorker : public QObject {
 public:
  explicit ClickToCallWorker(ClickToCallReceiver &owner) : owner_(owner) {}

  // Must run on the worker's own thread, since the server is created there as a child of this
  // object; returns 0 when listening failed.
  quint16 listen() {
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::LocalHost, 0)) return 0;
    connect(server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = server_->nextPendingConnection()) {
        s->setParent(this);
        {
          QMutexLocker lock(&owner_.mutex_);
          ++owner_.connections_;
        }
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
          const QByteArray bytes = s->readAll();
          QMutexLocker lock(&owner_.mutex_);
          owner_.received_ += bytes;
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
    return server_->serverPort();
  }

 private:
  ClickToCallReceiver &owner_;
  QTcpServer *server_ = nullptr;
};

ClickToCallReceiver::ClickToCallReceiver() {
  thread_ = new QThread();
  worker_ = new ClickToCallWorker(*this);
  worker_->moveToThread(thread_);
  thread_->start();
  // Blocks until the worker has tried to listen, so port_ is settled before the constructor
  // returns.
  QMetaObject::invokeMethod(
      worker_, [this] { port_ = worker_->listen(); }, Qt::BlockingQueuedConnection);
}

ClickToCallReceiver::~ClickToCallReceiver() {
  // The worker and its child sockets are deleted on their own thread, which needs its event loop
  // still running, hence before quit().
  QMetaObject::invokeMethod(
      worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete thread_;
}

QByteArray ClickToCallReceiver::received() const {
  QMutexLocker lock(&mutex_);
  return received_;
}

int ClickToCallReceiver::connectionCount() const {
  QMutexLocker lock(&mutex_);
  return connections_;
}

bool ClickToCallReceiver::waitForBytes(int bytes, int timeoutMs) const {
  QElapsedTimer t;
  t.start();
  // The bytes are checked before the clock, so data already there succeeds even with a time-out of
  // 0.
  while (received().size() < bytes) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

UnacceptedPort::UnacceptedPort() {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  socklen_t len = sizeof addr;
  // A backlog of 0 holds one connection: the filler takes it, and nothing is ever accepted.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
      ::listen(listener_, 0) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
    return;
  filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) return;
  // Set last: every earlier return leaves port_ at 0, so ok() is false, and the destructor closes
  // whatever was opened.
  port_ = ntohs(addr.sin_port);
}

UnacceptedPort::~UnacceptedPort() {
  if (filler_ >= 0) ::close(filler_);
  if (listener_ >= 0) ::close(listener_);
}

}  // namespace drav::test
