#pragma once
// A stand-in for one sibling program: listens on its local-socket endpoint (user-only access) and
// records every frame it receives (a 4-byte little-endian byte count, then that many bytes).
#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>

namespace drav::test {

class SiblingStandIn : public QObject {
  Q_OBJECT
 public:
  // Listens on `path` (a stale endpoint there is removed first).
  explicit SiblingStandIn(const QString &path, QObject *parent = nullptr);
  bool listening() const { return server_.isListening(); }
  // The texts of the frames received, in order.
  const QList<QByteArray> &frames() const { return frames_; }

 signals:
  void frameReceived(const QByteArray &text);

 private:
  QLocalServer server_;
  QList<QByteArray> frames_;
};

}  // namespace drav::test
