#include "shell/logic/clock/time_client.h"

#include <QPromise>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace drav {

namespace {

constexpr qint64 kAnswerBytes = 4;

// One exchange: owns its socket and timer, finishes its promise once, and deletes itself.
class TimeRequest : public QObject {
 public:
  explicit TimeRequest(QObject *owner) : QObject(owner), socket_(this), timer_(this) {
    // The answer is four bytes; whatever a peer sends beyond them is never buffered.
    socket_.setReadBufferSize(kAnswerBytes);
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the time-out is the server's full allowance.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
      finish(fail(socket_.state() == QAbstractSocket::ConnectedState ? QStringLiteral("read time-out")
                                                                     : QStringLiteral("connect time-out")));
    });
    connect(&socket_, &QTcpSocket::connected, this, [this] { timer_.start(kTimeServerTimeoutMs); });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { readAnswer(); });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
      // A server closes right after sending: the remote close comes with the last bytes.
      readAnswer();
      finish(fail(socket_.errorString()));
    });
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
      readAnswer();
      finish(fail(QStringLiteral("closed before the answer")));
    });
  }

  ~TimeRequest() override {
    // Closing the socket below must not call back into a half-destroyed request.
    socket_.disconnect(this);
    timer_.disconnect(this);
  }

  QFuture<TimeAnswer> start(const QString &host, quint16 port) {
    promise_.start();
    QFuture<TimeAnswer> future = promise_.future();
    timer_.start(kTimeServerTimeoutMs);
    socket_.connectToHost(host, port);
    return future;
  }

 private:
  static TimeAnswer fail(const QString &why) {
    TimeAnswer a;
    a.error = why;
    return a;
  }

  void readAnswer() {
    if (done_) return;
    buffer_.append(socket_.read(kAnswerBytes - buffer_.size()));
    if (buffer_.size() < kAnswerBytes) return;
    TimeAnswer a;
    a.ok = true;
    a.seconds = qFromBigEndian<quint32>(buffer_.constData());
    finish(a);
  }

  void finish(const TimeAnswer &answer) {
    if (done_) return;
    done_ = true;
    timer_.stop();
    socket_.disconnect(this);
    socket_.abort();
    promise_.addResult(answer);
    promise_.finish();
    deleteLater();
  }

  QTcpSocket socket_;
  QTimer timer_;
  QPromise<TimeAnswer> promise_;
  QByteArray buffer_;
  bool done_ = false;
};

}  // namespace

QFuture<TimeAnswer> AskTimeServer(const QString &host, quint16 port, QObject *owner) {
  if (host.trimmed().isEmpty() || port == 0) {
    QPromise<TimeAnswer> promise;
    promise.start();
    TimeAnswer a;
    a.error = QStringLiteral("no time server");
    promise.addResult(a);
    promise.finish();
    return promise.future();
  }
  return (new TimeRequest(owner))->start(host.trimmed(), port);
}

QDateTime TimeProtocolToUtc(quint32 seconds) {
  if (seconds == 0) return {};
  // 1900-01-01 is 2208988800 s before the Unix epoch.
  constexpr qint64 kFrom1900 = 2208988800LL;
  qint64 sinceEpoch = static_cast<qint64>(seconds) - kFrom1900;
  if ((seconds & 0x80000000u) == 0) sinceEpoch += Q_INT64_C(0x100000000);
  return QDateTime::fromSecsSinceEpoch(sinceEpoch, Qt::UTC);
}

}  // namespace drav
