#pragma once
// A loopback stand-in of the road-address server, speaking the request/reply protocol of the
// utility library (core/kw/tr_connection.h) on 127.0.0.1. It runs on its own thread. Its frame
// code is written apart from the client's (its own header packing and scrambler), so that a fault
// in the client's does not hide behind the same fault here.
//
// What it does for every client: with the preamble on, reads the first web-like text, answers it
// with a short HTTP header, reads the second; then sends its hello (start sequence and body as set)
// and checks the client's answer (the first 10 bytes echoed, sequence start + 13, the client's
// check word). Requests it answers:
//   1010 address search: part 1 "flag #2 regions #2 text #2"; the reply (code 1010) carries in part
//        3 the table NewName, OldName, LawDongName of the addresses whose new or old name contains the
//        text (regions: the quoted codes, empty for all). An empty text is answered with code 9001
//        and a message in part 1.
//   1000 echo: the reply carries the request's part 1 back in part 1 (for the routing tests).
//   anything else: reply code -1 with "unknown request" in part 1.
// Modes: Normal; Silent (accepts and never sends a byte); WrongCheck (its hello carries a check
// word the client does not expect). Frames can be written in pieces of any size, replies held back
// and sent last-first, and pushes, replies to slot -1 and hand-made frames sent at any time.
#include "core/kw/tr_protocol_settings.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <array>
#include <optional>

class QThread;

namespace drav::test {

// The protocol values the tests and the double share: test keys only, never an installation's.
TRProtocolSettings TestTRProtocol();

class RoadAddressWorker;

class RoadAddressServer {
 public:
  enum class Mode { Normal, Silent, WrongCheck };

  struct Address {
    QString newName;      // road-name address
    QString oldName;      // lot-number address
    QString lawDongName;  // legal dong
    QString region;       // province code ("11" Seoul, "41" Gyeonggi, ...)
  };

  // A frame as the double received it from a client, unscrambled.
  struct Received {
    int client = 0;
    qint32 type = 0, trCode = 0, replyCode = 0, slot = 0, sequence = 0, checkWord = 0;
    std::array<qint32, 5> partLength{};
    QByteArray body;
    QByteArray part(int n) const;  // 1..5
  };

  // A frame to send as given; the body is the parts one after the other.
  struct Outgoing {
    qint32 type = 100200;
    qint32 trCode = 0;
    qint32 replyCode = 0;
    qint32 slot = -1;
    QList<QByteArray> parts;
    std::optional<qint32> checkWord;   // default: the server's
    std::optional<qint32> bodyLength;  // default: the body's size (a larger one announces more)
  };

  explicit RoadAddressServer(const TRProtocolValues &values, quint16 port = 0);
  ~RoadAddressServer();
  RoadAddressServer(const RoadAddressServer &) = delete;
  RoadAddressServer &operator=(const RoadAddressServer &) = delete;

  quint16 port() const { return port_; }
  void setMode(Mode mode);
  void setLikeWeb(bool on);                // default on
  void setStartSequence(qint32 s);         // default 1000
  void setHelloBody(const QByteArray &b);  // default 16 bytes
  void setAddresses(const QList<Address> &addresses);
  void setPieceSize(int bytes);  // 0 (default): each frame in one write
  void setBatch(int n);          // hold replies until n requests are in, then answer last-first

  // Sent to every client that has answered the hello.
  void send(const Outgoing &frame);
  void push(qint32 trCode, const QString &text, const QString &params = {});

  // What arrived: the first bytes of the last connection (the preamble's first text when on),
  // the frames from all clients, the number of connections accepted.
  QByteArray firstBytes() const;
  QList<Received> frames() const;
  int connectionCount() const;
  // Processes the calling thread's events until `count` frames have arrived; false on time-out.
  bool waitForFrames(int count, int timeoutMs = 5000) const;

 private:
  friend class RoadAddressWorker;
  QThread *thread_ = nullptr;
  RoadAddressWorker *worker_ = nullptr;
  quint16 port_ = 0;
  mutable QMutex mutex_;
  TRProtocolValues values_;
  Mode mode_ = Mode::Normal;
  bool likeWeb_ = true;
  qint32 startSequence_ = 1000;
  QByteArray helloBody_ = QByteArrayLiteral("HELLO-0123456789");
  QList<Address> addresses_;
  int pieceSize_ = 0;
  int batch_ = 0;
  QByteArray firstBytes_;
  QList<Received> received_;
  int connections_ = 0;
};

// The table text of request 1010's reply: "NewName,OldName,LawDongName" #6, rows of #1-separated
// fields ended by #2, in code page 949.
QByteArray RoadAddressTable(const QList<RoadAddressServer::Address> &rows);

}  // namespace drav::test
