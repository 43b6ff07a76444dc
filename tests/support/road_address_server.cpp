/*
 * Runs a small TCP server on loopback that plays the far end of the request protocol for tests.
 * The public object lives on the test's thread, while a worker object on its own thread owns the
 * listener, the sockets and the per-connection state. Settings, recorded frames and counters sit
 * in the public object and are shared through one mutex. A connection passes through an optional
 * two-text preamble, then the hello, then scrambled frames, which are unscrambled, recorded and,
 * if they are requests, answered. The worker must exist and listen before port() means anything,
 * which is why construction blocks until then.
 */
#include "support/road_address_server.h"

#include "core/text/cp949.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QHash>
#include <QIODevice>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace drav::test {

TRProtocolSettings TestTRProtocol() {
  TRProtocolSettings s;
  s.configured = true;
  s.values.KeyClient = 0x1357;
  s.values.KeyServer = 0x2468;
  s.values.CheckClient = 0x5A5A1234;
  s.values.CheckServer = 0x0F0F4321;
  s.values.HandshakeCode = 7070;
  s.values.HeaderFactor = 31;
  s.values.BodyFactor = 57;
  s.values.Scrambler.Multiplier = 40503;
  s.values.Scrambler.Addend = 12345;
  s.connectTimeoutMs = 1000;
  // The same bound of 1 MiB that onRead() puts on an announced body length.
  s.maxBodyBytes = 1024 * 1024;
  return s;
}

namespace {

// Fourteen 32-bit fields of 4 bytes each; header(), fieldsOf() and this size must change together.
constexpr int kHeader = 56;

// The double's own scrambler: byte XOR the running key's high byte; the key then takes the
// scrambled byte in, times the multiplier plus the addend.
void scramble(QByteArray &b, quint16 key, const TRProtocolValues &v, bool undo) {
  for (qsizetype i = 0; i < b.size(); ++i) {
    const auto in = uchar(b[i]);
    const auto out = uchar(in ^ (key >> 8));
    b[i] = char(out);
    // Both directions feed the scrambled byte into the key, so the two ends stay in step: when
    // undoing, that is the byte read, otherwise the byte just produced.
    const uchar wire = undo ? in : out;
    key = quint16((key + wire) * v.Scrambler.Multiplier + v.Scrambler.Addend);
  }
}

// The product is cut to 16 bits. With the test values 0x1357 is 4951, times 31 is 153481, which
// leaves 22409; the first header byte is then XORed with 87, its high byte.
quint16 headerKey(qint32 key, const TRProtocolValues &v) { return quint16((key & 0xFFFF) * v.HeaderFactor); }
quint16 bodyKey(qint32 key, const TRProtocolValues &v) { return quint16((key & 0xFFFF) * v.BodyFactor); }

// Raw integers without a length in front. The byte order is set because QDataStream writes
// big-endian by default.
QByteArray header(const QList<qint32> &fields) {
  QByteArray out;
  QDataStream ds(&out, QIODevice::WriteOnly);
  ds.setByteOrder(QDataStream::LittleEndian);
  for (qint32 f : fields) ds << f;
  return out;
}

QList<qint32> fieldsOf(const QByteArray &head) {
  QDataStream ds(head);
  ds.setByteOrder(QDataStream::LittleEndian);
  QList<qint32> out;
  for (int i = 0; i < 14; ++i) {
    qint32 f = 0;
    ds >> f;
    out << f;
  }
  return out;
}

}  // namespace

// Parts lie end to end without separators, so the start is the sum of the lengths before it: with
// lengths 3, 0, 5 part 3 is bytes 3 to 7. n counts from 1; 0 would index before the array.
QByteArray RoadAddressServer::Received::part(int n) const {
  int start = 0;
  for (int i = 1; i < n; ++i) start += partLength[size_t(i - 1)];
  return body.mid(start, partLength[size_t(n - 1)]);
}

// With no rows the result is still the heading line and its #6.
QByteArray RoadAddressTable(const QList<RoadAddressServer::Address> &rows) {
  QString t = QStringLiteral("NewName,OldName,LawDongName") + QChar(6);
  for (const auto &a : rows) t += a.newName + QChar(1) + a.oldName + QChar(1) + a.lawDongName + QChar(2);
  return ToCp949(t);
}

class RoadAddressWorker : public QObject {
 public:
  explicit RoadAddressWorker(RoadAddressServer &owner) : owner_(owner) {}

  // Runs on the worker's thread, so that the listener and its sockets belong there. Port 0 lets
  // the system pick a free one; a result of 0 means listening failed.
  quint16 listen(quint16 port) {
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::LocalHost, port)) return 0;
    connect(server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = server_->nextPendingConnection()) accept(s);
    });
    return server_->serverPort();
  }

  void sendToAll(const RoadAddressServer::Outgoing &f) {
    for (auto it = clients_.begin(); it != clients_.end(); ++it)
      if (it->helloAnswered) write(it.key(), build(f));
  }

 private:
  enum class Stage { FirstText, SecondText, Frames };
  struct Client {
    int id = 0;
    Stage stage = Stage::Frames;
    QByteArray in;
    bool recordingFirst = true;
    bool helloAnswered = false;
    QList<QByteArray> pieces;
    QTimer *pacer = nullptr;
    QList<QByteArray> held;
  };

  TRProtocolValues values() const {
    QMutexLocker lock(&owner_.mutex_);
    return owner_.values_;
  }

  // The settings are copied in a closed scope because sendHello() takes the same non-recursive
  // mutex again; calling it with the lock held would deadlock.
  void accept(QTcpSocket *s) {
    s->setParent(this);
    RoadAddressServer::Mode mode;
    bool likeWeb;
    {
      QMutexLocker lock(&owner_.mutex_);
      ++owner_.connections_;
      owner_.firstBytes_.clear();
      mode = owner_.mode_;
      likeWeb = owner_.likeWeb_;
    }
    Client c;
    c.id = nextId_++;
    c.stage = likeWeb ? Stage::FirstText : Stage::Frames;
    clients_.insert(s, c);
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
      clients_.remove(s);
      // The signal comes from inside the socket's own code, so the socket is deleted later, from
      // the event loop.
      s->deleteLater();
    });
    if (mode == RoadAddressServer::Mode::Silent) return;  // accepts, reads nothing, says nothing
    connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
    if (!likeWeb) sendHello(s);
  }

  void sendHello(QTcpSocket *s) {
    const TRProtocolValues v = values();
    QByteArray body;
    qint32 seq;
    bool wrongCheck;
    {
      QMutexLocker lock(&owner_.mutex_);
      body = owner_.helloBody_;
      seq = owner_.startSequence_;
      wrongCheck = owner_.mode_ == RoadAddressServer::Mode::WrongCheck;
    }
    RoadAddressServer::Outgoing f;
    f.type = 100100;
    f.trCode = v.HandshakeCode;
    f.slot = -1;
    // The complement differs in every bit, so it can never equal the right word.
    if (wrongCheck) f.checkWord = ~v.CheckServer;
    write(s, build(f, body, seq));
  }

  // Raw bytes come before the parts and count in the body length but in no part length: the
  // default hello has body length 16 and five zero part lengths. Parts "ab" and "cde" give lengths
  // 2, 3, 0, 0, 0 and body length 5. A given bodyLength changes just the header field, not the
  // bytes sent.
  QByteArray build(const RoadAddressServer::Outgoing &f, const QByteArray &raw = {}, qint32 sequence = 0) const {
    const TRProtocolValues v = values();
    QByteArray body = raw;
    QList<qint32> lengths;
    for (int p = 0; p < 5; ++p) {
      const QByteArray part = p < f.parts.size() ? f.parts.at(p) : QByteArray();
      lengths << qint32(part.size());
      body += part;
    }
    QByteArray head =
        header({4242, f.type, f.trCode, f.replyCode, f.slot, f.bodyLength.value_or(qint32(body.size())), lengths[0],
                lengths[1], lengths[2], lengths[3], lengths[4], 0, sequence, f.checkWord.value_or(v.CheckServer)});
    // Header and body each start from their own key, so a receiver can read the header, and with
    // it the body length, before the body has arrived.
    scramble(head, headerKey(v.KeyServer, v), v, false);
    scramble(body, bodyKey(v.KeyServer, v), v, false);
    return head + body;
  }

  void write(QTcpSocket *s, const QByteArray &block) {
    int piece;
    {
      QMutexLocker lock(&owner_.mutex_);
      piece = owner_.pieceSize_;
    }
    if (piece <= 0) {
      s->write(block);
      return;
    }
    // In pieces, one per tick of the event loop, each pushed out on its own.
    Client &c = clients_[s];
    // A block of 130 bytes with piece size 50 is queued as 50, 50 and 30.
    for (qsizetype i = 0; i < block.size(); i += piece) c.pieces << block.mid(i, piece);
    if (!c.pacer) {
      c.pacer = new QTimer(s);
      c.pacer->setInterval(2);
      connect(c.pacer, &QTimer::timeout, s, [this, s] {
        auto it = clients_.find(s);
        if (it == clients_.end() || it->pieces.isEmpty()) {
          if (it != clients_.end()) it->pacer->stop();
          return;
        }
        s->write(it->pieces.takeFirst());
        s->flush();
      });
    }
    c.pacer->start();
  }

  void onRead(QTcpSocket *s) {
    auto it = clients_.find(s);
    if (it == clients_.end()) return;
    Client &c = *it;
    const QByteArray data = s->readAll();
    if (c.recordingFirst) {
      QMutexLocker lock(&owner_.mutex_);
      owner_.firstBytes_ += data;
    }
    c.in += data;
    // A loop, since one read may bring both texts, or a text and the start of the next.
    while (c.stage != Stage::Frames) {
      const int end = int(c.in.indexOf("\r\n\r\n"));
      if (end < 0) return;
      if (c.stage == Stage::FirstText && c.recordingFirst) {
        QMutexLocker lock(&owner_.mutex_);
        // Cuts off what followed the first text in the same read: with 120 bytes in and the blank
        // line at 96, 20 bytes are surplus and 100 stay.
        owner_.firstBytes_.truncate(owner_.firstBytes_.size() - (c.in.size() - end - 4));
        c.recordingFirst = false;
      }
      c.in.remove(0, end + 4);
      if (c.stage == Stage::FirstText) {
        c.stage = Stage::SecondText;
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n");
      } else {
        c.stage = Stage::Frames;
        sendHello(s);
      }
    }
    // Without the preamble, the first read alone is recorded.
    c.recordingFirst = false;
    const TRProtocolValues v = values();
    while (c.in.size() >= kHeader) {
      // A copy is unscrambled and the buffer left as it came. If the body is still incomplete, the
      // next read starts over from the same scrambled header.
      QByteArray head = c.in.left(kHeader);
      scramble(head, headerKey(v.KeyClient, v), v, true);
      const QList<qint32> f = fieldsOf(head);
      const qint32 bodyLen = f[5];
      if (f[13] != v.CheckClient || bodyLen < 0 || bodyLen > 1024 * 1024) {
        // abort() can emit disconnected at once, which removes the client from the hash and leaves
        // c dangling, so nothing may follow but the return.
        s->abort();
        return;
      }
      if (c.in.size() < kHeader + bodyLen) return;
      QByteArray body = c.in.mid(kHeader, bodyLen);
      c.in.remove(0, kHeader + bodyLen);
      scramble(body, bodyKey(v.KeyClient, v), v, true);
      RoadAddressServer::Received r;
      r.client = c.id;
      r.type = f[1];
      r.trCode = f[2];
      r.replyCode = f[3];
      r.slot = f[4];
      for (int p = 0; p < 5; ++p) r.partLength[size_t(p)] = f[6 + p];
      r.sequence = f[12];
      r.checkWord = f[13];
      r.body = body;
      {
        QMutexLocker lock(&owner_.mutex_);
        owner_.received_ << r;
      }
      // From here on sendToAll() reaches this client.
      if (r.type == 100100 && r.trCode == v.HandshakeCode) c.helloAnswered = true;
      if (r.type == 100200) answer(s, c, r);
    }
  }

  void answer(QTcpSocket *s, Client &c, const RoadAddressServer::Received &r) {
    RoadAddressServer::Outgoing out;
    out.type = 100200;
    out.trCode = r.trCode;
    out.slot = r.slot;
    if (r.trCode == 1010) {
      // value() gives an empty string for a missing field, so a short request ends up in the
      // empty-text reply.
      const QStringList fields = FromCp949(r.part(1)).split(QChar(2));
      const QString regions = fields.value(1);
      const QString text = fields.value(2).trimmed();
      if (text.isEmpty()) {
        out.replyCode = 9001;
        out.parts = {ToCp949(QStringLiteral("검색어를 입력하세요."))};
      } else {
        QList<RoadAddressServer::Address> rows;
        QList<RoadAddressServer::Address> all;
        {
          QMutexLocker lock(&owner_.mutex_);
          all = owner_.addresses_;
        }
        for (const auto &a : all) {
          // The quotes are part of the comparison, so code 1 does not match inside '11'.
          if (!regions.isEmpty() && !regions.contains(u'\'' + a.region + u'\'')) continue;
          if (a.newName.contains(text) || a.oldName.contains(text)) rows << a;
        }
        out.replyCode = 1010;
        out.parts = {QByteArray(), QByteArray(), RoadAddressTable(rows)};
      }
    } else if (r.trCode == 1000) {
      out.parts = {r.part(1)};
    } else {
      out.replyCode = -1;
      out.parts = {QByteArrayLiteral("unknown request")};
    }
    int batch;
    {
      QMutexLocker lock(&owner_.mutex_);
      batch = owner_.batch_;
    }
    if (batch <= 0) {
      write(s, build(out));
      return;
    }
    // Counted per client. With a batch of 3, requests A, B, C get no reply until C is in, then go
    // out as C, B, A.
    c.held << build(out);
    if (c.held.size() < batch) return;
    while (!c.held.isEmpty()) write(s, c.held.takeLast());
  }

  RoadAddressServer &owner_;
  QTcpServer *server_ = nullptr;
  // Touched on the worker's thread alone, hence without the mutex.
  QHash<QTcpSocket *, Client> clients_;
  int nextId_ = 0;
};

RoadAddressServer::RoadAddressServer(const TRProtocolValues &values, quint16 port) : values_(values) {
  thread_ = new QThread();
  worker_ = new RoadAddressWorker(*this);
  worker_->moveToThread(thread_);
  thread_->start();
  // Blocks until the worker has tried to listen, so port_ is set when the constructor returns.
  QMetaObject::invokeMethod(
      worker_, [this, port] { port_ = worker_->listen(port); }, Qt::BlockingQueuedConnection);
}

// The worker is deleted on its own thread, where its sockets and timers live. This must come
// before quit(), because the queued call needs a running event loop.
RoadAddressServer::~RoadAddressServer() {
  QMetaObject::invokeMethod(
      worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete thread_;
}

// The setters just store; the worker reads a value when it needs it. The preamble choice is read
// on accepting, the piece size at each write, the batch at each reply.
void RoadAddressServer::setMode(Mode mode) {
  QMutexLocker lock(&mutex_);
  mode_ = mode;
}

void RoadAddressServer::setLikeWeb(bool on) {
  QMutexLocker lock(&mutex_);
  likeWeb_ = on;
}

void RoadAddressServer::setStartSequence(qint32 s) {
  QMutexLocker lock(&mutex_);
  startSequence_ = s;
}

void RoadAddressServer::setHelloBody(const QByteArray &b) {
  QMutexLocker lock(&mutex_);
  helloBody_ = b;
}

void RoadAddressServer::setAddresses(const QList<Address> &addresses) {
  QMutexLocker lock(&mutex_);
  addresses_ = addresses;
}

void RoadAddressServer::setPieceSize(int bytes) {
  QMutexLocker lock(&mutex_);
  pieceSize_ = bytes;
}

void RoadAddressServer::setBatch(int n) {
  QMutexLocker lock(&mutex_);
  batch_ = n;
}

// Returns once the worker has written or queued the frame. Calling it from the worker's thread
// would deadlock.
void RoadAddressServer::send(const Outgoing &frame) {
  QMetaObject::invokeMethod(
      worker_, [this, frame] { worker_->sendToAll(frame); }, Qt::BlockingQueuedConnection);
}

void RoadAddressServer::push(qint32 trCode, const QString &text, const QString &params) {
  Outgoing f;
  f.type = 100300;
  f.trCode = trCode;
  f.parts = {ToCp949(text), ToCp949(params)};
  send(f);
}

QByteArray RoadAddressServer::firstBytes() const {
  QMutexLocker lock(&mutex_);
  return firstBytes_;
}

QList<RoadAddressServer::Received> RoadAddressServer::frames() const {
  QMutexLocker lock(&mutex_);
  return received_;
}

int RoadAddressServer::connectionCount() const {
  QMutexLocker lock(&mutex_);
  return connections_;
}

// The count runs from construction and includes hello answers, so one client's hello and first
// request make 2. Events are processed while waiting so that a client living on the calling thread
// can go on working.
bool RoadAddressServer::waitForFrames(int count, int timeoutMs) const {
  QElapsedTimer t;
  t.start();
  while (frames().size() < count) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

}  // namespace drav::test
