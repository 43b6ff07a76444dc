/*
 * Tries a list of local sockets in turn, driven by the event loop. next() opens a socket and
 * starts the timer; a completed write, a socket error or the time-out leads to finishOne(), which
 * counts the result and queues next() again. socket_ is set only while an endpoint is being tried,
 * and late signals are told apart by it. The endpoints are one process-wide value that
 * LoadSiblingEndpoints replaces, while each sender works on its own copy.
 */
#include "ordercommands/logic/datapass/sibling_sender.h"

#include "core/settings.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace drav {

SiblingEndpoints SiblingEndpoints::fromSettings(const Settings &s) {
  SiblingEndpoints e;
  e.paths = inRuntimeFolder({QStringLiteral("ordrelay"), QStringLiteral("ordrelay_kn")});
  e.writeTimeoutMs = std::max(100, s.number(QStringLiteral("DataPass/WriteTimeoutMs"), 2000));
  return e;
}

QStringList SiblingEndpoints::inRuntimeFolder(const QStringList &names) {
  // Qt makes the runtime folder the user's alone (mode 0700) or refuses it.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QStringList paths;
  if (folder.isEmpty()) return paths;
  for (const QString &n : names) paths << QDir(folder).filePath(n);
  return paths;
}

SiblingEndpoints &DataPassEndpoints() {
  static SiblingEndpoints endpoints{
      SiblingEndpoints::inRuntimeFolder({QStringLiteral("ordrelay"), QStringLiteral("ordrelay_kn")}), 2000};
  return endpoints;
}

void LoadSiblingEndpoints(const Settings &settings) { DataPassEndpoints() = SiblingEndpoints::fromSettings(settings); }

SiblingSender *SiblingSender::send(const QByteArray &frame, const SiblingEndpoints &to, std::function<void(int)> done,
                                   QObject *context) {
  auto *s = new SiblingSender(frame, to, std::move(done));
  if (context) s->setParent(context);
  // Queued rather than called, so the caller holds the returned pointer before done can run, even
  // when the endpoint list is empty.
  QTimer::singleShot(0, s, [s] { s->next(); });
  return s;
}

SiblingSender::SiblingSender(const QByteArray &frame, const SiblingEndpoints &to, std::function<void(int)> done)
    : frame_(frame), to_(to), done_(std::move(done)), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { finishOne(false); });
}

void SiblingSender::next() {
  ++at_;
  if (at_ >= to_.paths.size()) {
    if (done_) done_(reached_);
    deleteLater();
    return;
  }
  written_ = 0;
  socket_ = new QLocalSocket(this);
  QLocalSocket *sock = socket_;
  connect(sock, &QLocalSocket::connected, this, [this, sock] {
    if (sock == socket_) sock->write(frame_);
  });
  connect(sock, &QLocalSocket::bytesWritten, this, [this, sock](qint64 n) {
    if (sock != socket_) return;
    written_ += n;
    if (written_ >= frame_.size()) finishOne(true);
  });
  connect(sock, &QLocalSocket::errorOccurred, this, [this, sock](QLocalSocket::LocalSocketError) {
    if (sock == socket_) finishOne(false);
  });
  // Started before the connect, because an error may be reported from within connectToServer;
  // finishOne() then has a running timer to stop.
  timer_->start(to_.writeTimeoutMs);
  sock->connectToServer(to_.paths.at(at_));
}

void SiblingSender::finishOne(bool reached) {
  if (!socket_) return;
  timer_->stop();
  QLocalSocket *sock = socket_;
  // Cleared before the socket is closed, so that signals raised by the disconnect or abort no
  // longer match socket_ and cannot finish this endpoint a second time.
  socket_ = nullptr;
  if (reached) {
    ++reached_;
    sock->disconnectFromServer();
  } else {
    sock->abort();
  }
  sock->deleteLater();
  // The next endpoint after this one's signals have run out.
  QTimer::singleShot(0, this, [this] { next(); });
}

}  // namespace drav
