#pragma once
// A small HTTP server on 127.0.0.1 standing in for the web services in tests and in drav2-peers.
// It runs on the thread that made it (the code under test answers through the event loop): each
// GET is logged with its path and query as received (still percent-encoded) and answered by the
// responder. A reply can be silent (the connection stays open and nothing is sent).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

namespace drav::test {

class HttpDouble : public QObject {
  Q_OBJECT
 public:
  struct Reply {
    int status = 200;
    QByteArray body;
    bool silent = false;
  };
  using Responder = std::function<Reply(const QByteArray &target)>;

  // Listens on that port of 127.0.0.1 (0: a free one); isListening() tells whether it could.
  explicit HttpDouble(quint16 port = 0);
  bool isListening() const { return server_.isListening(); }
  quint16 port() const { return server_.serverPort(); }
  // "http://127.0.0.1:<port>"
  QString baseUrl() const;
  void setResponder(Responder r) { responder_ = std::move(r); }
  // Answers every request with the same JSON body and status 200.
  void answerAll(const QByteArray &body);
  // The request targets received so far ("/path?query").
  const QList<QByteArray> &targets() const { return targets_; }
  void clear() { targets_.clear(); }

 private:
  void serve(class QTcpSocket *socket);

  QTcpServer server_;
  Responder responder_;
  QList<QByteArray> targets_;
};

}  // namespace drav::test
