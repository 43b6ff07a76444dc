#pragma once
// A scriptable text-line server on 127.0.0.1 standing in for the dispatch server's services in
// tests. It runs on its own thread, so code under test may block its own thread on a request.
//
// Modes: Script answers each received line through the responder (no responder: no answer);
// Silent accepts and never answers; CloseAtOnce accepts and closes straight away; Stream answers
// the first line with the stream set by setStream (a flood, or a trickle). Every line received is
// logged. Text on the wire is code page 949, lines end with CR LF.
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThread;

namespace drav::test {

class LineServerWorker;

class LineServer {
 public:
  enum class Mode { Script, Silent, CloseAtOnce, Stream };
  // What to send back for one received line: text sent as is (add "\r\n" yourself), and whether
  // to close the connection after it.
  struct Reply {
    QString text;
    bool close = false;
  };
  using Responder = std::function<Reply(const QString &line)>;
  // For services that relay between clients: clients are numbered from 0 in the order they
  // connected; a push goes to one client, or with client -1 to every client but the sender.
  struct Push {
    int client = -1;
    QString text;
  };
  struct ClientReply {
    QString text;
    bool close = false;
    QList<Push> pushes;
  };
  using ClientResponder = std::function<ClientReply(int client, const QString &line)>;

  // Listens on 127.0.0.1; port 0 picks a free one.
  explicit LineServer(quint16 port = 0);
  ~LineServer();
  LineServer(const LineServer &) = delete;
  LineServer &operator=(const LineServer &) = delete;

  quint16 port() const { return port_; }
  bool isListening() const { return port_ != 0; }
  void setMode(Mode mode);
  void setResponder(Responder responder);
  // Takes the place of the plain responder while set.
  void setClientResponder(ClientResponder responder);
  // Answers every line with the same text (for example "@Ok\r\n"), keeping the connection open.
  void answerAll(const QString &text);
  // Stream mode: sends `chunk` (bytes as they are) `count` times after the client's first line,
  // every intervalMs, or with 0 as fast as the client takes them: the server keeps at most a few
  // chunks of its own queued, so the flood costs the test process no memory.
  void setStream(const QByteArray &chunk, qint64 count, int intervalMs);
  // Bytes of the stream handed to the sockets so far.
  qint64 streamedBytes() const;

  QStringList received() const;
  int connectionCount() const;
  void clear();
  // Sends text to every connected client (for services that push lines, like the messenger).
  void broadcast(const QString &text);
  // Waits (processing events of the calling thread) until `count` lines were received; false on time-out.
  bool waitForLines(int count, int timeoutMs = 5000) const;

 private:
  friend class LineServerWorker;
  QThread *thread_ = nullptr;
  LineServerWorker *worker_ = nullptr;
  quint16 port_ = 0;
  mutable QMutex mutex_;
  QStringList received_;
  int connections_ = 0;
  Mode mode_ = Mode::Script;
  Responder responder_;
  ClientResponder clientResponder_;
  QByteArray streamChunk_;
  qint64 streamCount_ = 0;
  int streamIntervalMs_ = 0;
  qint64 streamed_ = 0;
};

}  // namespace drav::test
