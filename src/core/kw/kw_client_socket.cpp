#include "core/kw/kw_client_socket.h"

#include <QMetaObject>
#include <QTcpSocket>

#include <cstring>

namespace drav {

TkwCustomClientSocket::TkwCustomClientSocket(QObject *Owner) : QObject(Owner) {
  connectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, &TkwCustomClientSocket::onConnectTimeout);
}

TkwCustomClientSocket::~TkwCustomClientSocket() {
  eventsEnabled_ = false;
  Close();
}

void TkwCustomClientSocket::SetActive(bool Value) {
  if (Value == (active_ || socket_)) return;
  if (Value)
    Open();
  else
    Close();
}

void TkwCustomClientSocket::SetHost(const QString &Value) {
  if (!active_) host_ = Value;
}

void TkwCustomClientSocket::SetPort(int Value) {
  if (!active_) port_ = Value;
}

int TkwCustomClientSocket::Connect() {
  if (socket_) return -1;
  auto *s = new QTcpSocket(this);
  socket_ = s;
  // Each handler runs with the count raised, so that a handler that closes or destroys the
  // component lets the socket go only after its signal has returned.
  auto guarded = [this](auto handler) {
    return [this, handler](auto... args) {
      const QPointer<TkwCustomClientSocket> self(this);
      ++inSocketSignal_;
      (this->*handler)(args...);
      if (self) --inSocketSignal_;
    };
  };
  connect(s, &QTcpSocket::connected, this, guarded(&TkwCustomClientSocket::onConnected));
  connect(s, &QTcpSocket::readyRead, this, guarded(&TkwCustomClientSocket::onReadyRead));
  connect(s, &QTcpSocket::errorOccurred, this, guarded(&TkwCustomClientSocket::onError));
  connect(s, &QTcpSocket::disconnected, this, guarded(&TkwCustomClientSocket::onDisconnected));
  connectTimer_.start(connectTimeoutMs_);
  // The connect is issued from the event loop, so that even a failure Qt reports at once reaches
  // the handlers after this call has returned.
  const QPointer<QTcpSocket> issued(s);
  QMetaObject::invokeMethod(
      this,
      [this, issued] {
        if (!issued || issued != socket_) return;
        ++inSocketSignal_;
        const QPointer<TkwCustomClientSocket> self(this);
        issued->connectToHost(host_, quint16(port_));
        if (self) --inSocketSignal_;
      },
      Qt::QueuedConnection);
  return 0;
}

void TkwCustomClientSocket::dropSocket() {
  if (!socket_) return;
  QTcpSocket *s = socket_;
  socket_ = nullptr;
  s->disconnect(this);
  s->abort();
  if (inSocketSignal_ > 0) {
    // Its own signal may still be on the stack.
    s->setParent(nullptr);
    s->deleteLater();
  } else {
    delete s;
  }
}

void TkwCustomClientSocket::Close() {
  connectTimer_.stop();
  dropSocket();
  buffer_.clear();
  active_ = false;
}

void TkwCustomClientSocket::CloseWithCode(int Code) {
  Close();
  DoDisconnect(Code);
}

qsizetype TkwCustomClientSocket::Read(char *Buffer, qsizetype MaxLen) {
  const qsizetype n = qMin(MaxLen, buffer_.size());
  if (n <= 0) return 0;
  std::memcpy(Buffer, buffer_.constData(), size_t(n));
  buffer_.remove(0, n);
  return n;
}

QByteArray TkwCustomClientSocket::Read(qsizetype MaxLen) {
  const qsizetype n = qMin(MaxLen, buffer_.size());
  if (n <= 0) return {};
  QByteArray out = buffer_.left(n);
  buffer_.remove(0, n);
  return out;
}

int TkwCustomClientSocket::Send(const char *Data, qsizetype Size) {
  if (!active_ || !socket_) return -1;
  if (Size <= 0) return 0;
  // QTcpSocket keeps whatever the network does not take at once and sends it on from the event
  // loop, so a block is never lost to a full send buffer.
  if (socket_->write(Data, Size) == Size) return 0;
  const int code = TkwSocketCode::OfSocketError(socket_->error());
  CloseWithCode(code);
  return code;
}

void TkwCustomClientSocket::DoConnect() {
  if (eventsEnabled_ && OnConnect) OnConnect(this);
}

void TkwCustomClientSocket::DoDisconnect(int Code) {
  if (eventsEnabled_ && OnDisconnect) OnDisconnect(this, Code);
}

void TkwCustomClientSocket::DoRead() {
  if (eventsEnabled_ && OnReadEvent) OnReadEvent(this);
}

void TkwCustomClientSocket::onConnected() {
  connectTimer_.stop();
  active_ = true;
  DoConnect();
}

bool TkwCustomClientSocket::drain() {
  if (!socket_) return false;
  const QByteArray data = socket_->readAll();
  if (data.isEmpty()) return true;
  buffer_.append(data);
  const QPointer<TkwCustomClientSocket> self(this);
  DoRead();
  return bool(self);
}

void TkwCustomClientSocket::onReadyRead() { drain(); }

void TkwCustomClientSocket::onError(QAbstractSocket::SocketError error) {
  if (!socket_) return;
  if (error == QAbstractSocket::RemoteHostClosedError) {
    // What arrived with the close is handed on before the close itself.
    QTcpSocket *s = socket_;
    if (!drain() || socket_ != s) return;
    CloseWithCode(0);
    return;
  }
  CloseWithCode(TkwSocketCode::OfSocketError(error));
}

void TkwCustomClientSocket::onDisconnected() {
  if (!socket_) return;
  QTcpSocket *s = socket_;
  if (!drain() || socket_ != s) return;
  CloseWithCode(0);
}

void TkwCustomClientSocket::onConnectTimeout() {
  if (!socket_ || active_) return;
  CloseWithCode(TkwSocketCode::TimedOut);
}

}  // namespace drav
