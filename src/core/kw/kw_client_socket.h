#pragma once
// TkwCustomClientSocket: one outgoing TCP connection run on the main thread without waiting.
// Qt's event loop delivers connect, read and close as the socket's signals; the component keeps
// what arrives in a receive buffer that its descendant takes with Read. Nothing here blocks: the
// name look-up, the connect and the sends all complete in the event loop, and a connect that does
// not complete within ConnectTimeoutMs ends like a refused one.
//
// Events: OnConnect when the connection is up; OnDisconnect(code) when it is lost or the server
// closed it (code 0 for an orderly close, otherwise a TkwSocketCode); never after the program's own
// Close, nor when the component is destroyed. A handler may close, reopen or destroy the component.
#include "core/kw/kw_types.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QTcpSocket;

namespace drav {

class TkwCustomClientSocket;

using TkwNotifyEvent = std::function<void(TkwCustomClientSocket *Sender)>;
using TkwSocketDisconnectEvent = std::function<void(TkwCustomClientSocket *Sender, int ACode)>;

// The codes OnDisconnect carries besides 0: a socket error of Qt, shifted by one so that 0 stays
// the orderly close, and the library's own reasons.
namespace TkwSocketCode {
inline int OfSocketError(QAbstractSocket::SocketError e) { return 1 + int(e); }
inline const int Refused = 1 + int(QAbstractSocket::ConnectionRefusedError);
inline const int HostNotFound = 1 + int(QAbstractSocket::HostNotFoundError);
inline const int TimedOut = 1 + int(QAbstractSocket::SocketTimeoutError);
// The peer broke the protocol (a frame beyond the limits); the link was closed.
inline constexpr int BadFrame = 1000;
// Connect refused at once: the installation's protocol values are not configured.
inline constexpr int NotConfigured = 1001;
}  // namespace TkwSocketCode

class TkwCustomClientSocket : public QObject {
  Q_OBJECT
 public:
  explicit TkwCustomClientSocket(QObject *Owner = nullptr);
  // Closes without an event.
  ~TkwCustomClientSocket() override;

  bool Active() const { return active_; }
  // True opens (Active turns true only once the connect completes), false closes.
  void SetActive(bool Value);
  bool IsOpen() const { return socket_ != nullptr; }

  QString Host() const { return host_; }
  int Port() const { return port_; }
  // Ignored while active.
  void SetHost(const QString &Value);
  void SetPort(int Value);
  int ConnectTimeoutMs() const { return connectTimeoutMs_; }
  void SetConnectTimeoutMs(int Value) { connectTimeoutMs_ = Value > 0 ? Value : 1; }

  TkwNotifyEvent OnConnect;
  TkwSocketDisconnectEvent OnDisconnect;
  TkwNotifyEvent OnReadEvent;  // data arrived (descendants use DoRead)

  virtual int Open() { return Connect(); }
  // Issues the connect when no socket is open: 0 when issued, -1 when a socket is open already.
  virtual int Connect();
  // Closes the socket and empties the receive buffer; fires nothing.
  virtual void Close();

  // Takes up to MaxLen bytes from the front of the receive buffer; returns how many.
  qsizetype Read(char *Buffer, qsizetype MaxLen);
  QByteArray Read(qsizetype MaxLen);
  qsizetype BufferedCount() const { return buffer_.size(); }
  void ClearBuffer() { buffer_.clear(); }

  // 0 when the block was handed on whole, -1 when not active (nothing sent). The block is queued
  // behind what is still leaving, never dropped; a failing socket closes the connection and fires
  // OnDisconnect with its code.
  int Send(const char *Data, qsizetype Size);
  int Send(const QByteArray &Data) { return Send(Data.constData(), Data.size()); }

 protected:
  virtual void DoConnect();
  virtual void DoDisconnect(int Code);
  virtual void DoRead();
  // Closes, then reports the code (used by descendants that end the link on a protocol fault).
  void CloseWithCode(int Code);
  bool EventsEnabled() const { return eventsEnabled_; }

 private:
  void onConnected();
  void onReadyRead();
  void onError(QAbstractSocket::SocketError error);
  void onDisconnected();
  void onConnectTimeout();
  void dropSocket();
  // Moves what the socket holds into the receive buffer; false when the component went away.
  bool drain();

  QTcpSocket *socket_ = nullptr;
  QTimer connectTimer_;
  QByteArray buffer_;
  QString host_;
  int port_ = 80;
  int connectTimeoutMs_ = 3000;
  bool active_ = false;
  bool eventsEnabled_ = true;
  int inSocketSignal_ = 0;  // > 0 while a signal of the socket is being handled
};

}  // namespace drav
