/*
 * Accepts local-socket connections and cuts each one's byte stream into length-prefixed frames,
 * stored in one list and announced by signal, all from the event loop.
 */
#include "support/sibling_stand_in.h"

#include <QLocalSocket>
#include <QtEndian>

namespace drav::test {

SiblingStandIn::SiblingStandIn(const QString &path, QObject *parent) : QObject(parent) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(path);
  server_.listen(path);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *s = server_.nextPendingConnection()) {
      auto *buffer = new QByteArray;
      auto drain = [this, s, buffer] {
        buffer->append(s->readAll());
        // One read may bring several frames or part of one: with n = 5, 7 buffered bytes wait
        // until 9 are there.
        while (buffer->size() >= 4) {
          const quint32 n = qFromLittleEndian<quint32>(buffer->constData());
          if (static_cast<quint32>(buffer->size()) < 4 + n) break;
          const QByteArray text = buffer->mid(4, n);
          buffer->remove(0, 4 + n);
          frames_ << text;
          emit frameReceived(text);
        }
      };
      connect(s, &QLocalSocket::readyRead, this, drain);
      connect(s, &QLocalSocket::disconnected, this, [s, buffer, drain] {
        // Takes in the last bytes before the buffer goes.
        drain();
        delete buffer;
        s->deleteLater();
      });
    }
  });
}

}  // namespace drav::test
