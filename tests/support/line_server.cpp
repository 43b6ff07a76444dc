/*
 * Runs the sockets on a worker thread while the test sets the behaviour and reads the log from its
 * own. Settings, log and counters are shared under the owner's mutex; listening, broadcasting and
 * teardown are blocking queued calls to the worker. Each complete line is logged first, and then
 * the mode decides whether it is answered, starts a stream or gets nothing.
 */
#include "support/line_server.h"

#include "core/text/cp949.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace drav::test {

class LineServerWorker : public QObject {
 public:
  explicit LineServerWorker(LineServer &owner) : owner_(owner) {}

  quint16 listen(quint16 port) {
    // Created here rather than in the constructor, so that the server and its sockets belong to
    // the worker's thread.
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::LocalHost, port)) return 0;
    connect(server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = server_->nextPendingConnection()) accept(s);
    });
    return server_->serverPort();
  }

  void broadcast(const QString &text) {
    const QByteArray bytes = ToCp949(text);
    for (QTcpSocket *s : findChildren<QTcpSocket *>()) {
      if (s->state() == QAbstractSocket::ConnectedState) s->write(bytes);
    }
  }

 private:
  void accept(QTcpSocket *s) {
    s->setParent(this);
    s->setProperty("client", nextClient_++);
    LineServer::Mode mode;
    {
      // CloseAtOnce is decided here only: a connection already open when that mode is set stays
      // open, and its lines are just logged.
      QMutexLocker lock(&owner_.mutex_);
      ++owner_.connections_;
      mode = owner_.mode_;
    }
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    if (mode == LineServer::Mode::CloseAtOnce) {
      s->disconnectFromHost();
      return;
    }
    connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
  }

  void onRead(QTcpSocket *s) {
    // A partial line stays in the socket's buffer until its line end arrives.
    while (s->canReadLine()) {
      QByteArray raw = s->readLine();
      while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
      const QString line = FromCp949(raw);
      LineServer::Mode mode;
      LineServer::Responder responder;
      LineServer::ClientResponder clientResponder;
      {
        // The responders are copied so that they run without the lock; one that calls setMode() or
        // received() would otherwise deadlock.
        QMutexLocker lock(&owner_.mutex_);
        owner_.received_ << line;
        mode = owner_.mode_;
        responder = owner_.responder_;
        clientResponder = owner_.clientResponder_;
      }
      if (mode == LineServer::Mode::Stream && !s->property("streaming").toBool()) {
        s->setProperty("streaming", true);
        stream(s);
      }
      if (mode != LineServer::Mode::Script) continue;
      if (clientResponder) {
        const LineServer::ClientReply r = clientResponder(s->property("client").toInt(), line);
        for (const LineServer::Push &p : r.pushes) push(s, p);
        if (!r.text.isEmpty()) s->write(ToCp949(r.text));
        if (r.close) {
          s->flush();
          s->disconnectFromHost();
          // Lines already buffered behind this one are neither logged nor answered.
          return;
        }
        continue;
      }
      if (!responder) continue;
      const LineServer::Reply r = responder(line);
      if (!r.text.isEmpty()) s->write(ToCp949(r.text));
      if (r.close) {
        s->flush();
        s->disconnectFromHost();
        return;
      }
    }
  }

  void stream(QTcpSocket *s) {
    QByteArray chunk;
    qint64 count = 0;
    int intervalMs = 0;
    {
      QMutexLocker lock(&owner_.mutex_);
      chunk = owner_.streamChunk_;
      count = owner_.streamCount_;
      intervalMs = owner_.streamIntervalMs_;
    }
    if (chunk.isEmpty()) return;
    // Shared, because the lambdas below are copied and all copies must count down the same number.
    auto left = std::make_shared<qint64>(count);
    auto send = [this, s, chunk, left] {
      if (*left <= 0 || s->state() != QAbstractSocket::ConnectedState) return false;
      s->write(chunk);
      --*left;
      QMutexLocker lock(&owner_.mutex_);
      owner_.streamed_ += chunk.size();
      return true;
    };
    if (intervalMs > 0) {
      // Owned by the socket, so it ends with it; the first chunk goes out after one interval, not
      // at once.
      auto *timer = new QTimer(s);
      connect(timer, &QTimer::timeout, s, [timer, send] {
        if (!send()) timer->stop();
      });
      timer->start(intervalMs);
      return;
    }
    // As fast as the client reads: a little is kept queued, more follows as it leaves.
    const qint64 queued = std::max<qint64>(4 * chunk.size(), 64 * 1024);
    // Fills the queue up to the limit: with 1000-byte chunks the limit is 65536, so 66 chunks are
    // queued at first, and each bytesWritten tops it up again.
    auto pump = [s, send, queued] {
      while (s->bytesToWrite() < queued && send()) {
      }
    };
    connect(s, &QTcpSocket::bytesWritten, s, pump);
    pump();
  }

  void push(QTcpSocket *from, const LineServer::Push &p) {
    const QByteArray bytes = ToCp949(p.text);
    for (QTcpSocket *s : findChildren<QTcpSocket *>()) {
      if (s->state() != QAbstractSocket::ConnectedState) continue;
      // With clients 0, 1 and 2, a push to -1 from client 1 reaches 0 and 2; a push to 1 reaches
      // the sender itself.
      const bool to = p.client < 0 ? s != from : s->property("client").toInt() == p.client;
      if (to) s->write(bytes);
    }
  }

  LineServer &owner_;
  QTcpServer *server_ = nullptr;
  int nextClient_ = 0;
};

LineServer::LineServer(quint16 port) {
  thread_ = new QThread();
  worker_ = new LineServerWorker(*this);
  worker_->moveToThread(thread_);
  thread_->start();
  // Blocks until the worker has tried to listen, so port() and isListening() hold once the
  // constructor returns.
  QMetaObject::invokeMethod(
      worker_, [this, port] { port_ = worker_->listen(port); }, Qt::BlockingQueuedConnection);
}

LineServer::~LineServer() {
  // The worker, its sockets and timers must be destroyed on their own thread, while its event loop
  // still runs.
  QMetaObject::invokeMethod(
      worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete thread_;
}

void LineServer::setMode(Mode mode) {
  QMutexLocker lock(&mutex_);
  mode_ = mode;
}

void LineServer::setResponder(Responder responder) {
  QMutexLocker lock(&mutex_);
  responder_ = std::move(responder);
}

void LineServer::setClientResponder(ClientResponder responder) {
  QMutexLocker lock(&mutex_);
  clientResponder_ = std::move(responder);
}

void LineServer::answerAll(const QString &text) {
  setResponder([text](const QString &) { return Reply{text, false}; });
}

// Read when a stream starts, so call it before the client's first line; a running stream keeps its
// old values.
void LineServer::setStream(const QByteArray &chunk, qint64 count, int intervalMs) {
  QMutexLocker lock(&mutex_);
  streamChunk_ = chunk;
  streamCount_ = count;
  streamIntervalMs_ = intervalMs;
}

qint64 LineServer::streamedBytes() const {
  QMutexLocker lock(&mutex_);
  return streamed_;
}

QStringList LineServer::received() const {
  QMutexLocker lock(&mutex_);
  return received_;
}

int LineServer::connectionCount() const {
  QMutexLocker lock(&mutex_);
  return connections_;
}

// Client numbers and the streamed byte count carry on.
void LineServer::clear() {
  QMutexLocker lock(&mutex_);
  received_.clear();
  connections_ = 0;
}

// Not to be called from a responder: responders run on the worker's thread, which would then wait
// for itself.
void LineServer::broadcast(const QString &text) {
  QMetaObject::invokeMethod(
      worker_, [this, text] { worker_->broadcast(text); }, Qt::BlockingQueuedConnection);
}

bool LineServer::waitForLines(int count, int timeoutMs) const {
  QElapsedTimer t;
  t.start();
  // Counts lines since the last clear(). Events are processed so that a client living on the
  // calling thread can send meanwhile.
  while (received().size() < count) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

}  // namespace drav::test
