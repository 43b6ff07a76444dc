/*
 * Answers one request per connection with whatever the responder returns. Bytes gather on the
 * socket until the header is complete, then the target is logged, the responder is asked, and the
 * reply is written and the connection closed.
 */
#include "support/http_double.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace drav::test {

HttpDouble::HttpDouble(quint16 port) {
  server_.listen(QHostAddress::LocalHost, port);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket *s = server_.nextPendingConnection()) {
      s->setParent(this);
      connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
      connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
  });
}

QString HttpDouble::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void HttpDouble::answerAll(const QByteArray &body) {
  responder_ = [body](const QByteArray &) { return Reply{200, body, false}; };
}

void HttpDouble::serve(QTcpSocket *socket) {
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  socket->setProperty("buffer", buffer);
  // A header may arrive in pieces, so nothing happens before its blank line; the flag keeps bytes
  // that come after it from being answered again.
  if (!buffer.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
  socket->setProperty("answered", true);
  const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
  const QByteArray target = requestLine.size() >= 2 ? requestLine[1] : QByteArray();
  targets_ << target;
  const Reply r = responder_ ? responder_(target) : Reply{404, {}, false};
  if (r.silent) return;
  QByteArray out =
      "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") +
      "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " + QByteArray::number(r.body.size()) +
      "\r\nConnection: close\r\n\r\n" + r.body;
  socket->write(out);
  // Closes only after the queued reply has gone out, so the body is not cut short.
  socket->disconnectFromHost();
}

}  // namespace drav::test
