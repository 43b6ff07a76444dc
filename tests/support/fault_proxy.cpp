/*
 * Sits between a PostgreSQL client and its server and loses replies, refuses connections or goes
 * quiet on a test's order. A worker thread owns the listener and one relay object per connection,
 * which cuts both byte streams into protocol messages and forwards them whole. A client message
 * that runs a matching statement still reaches the server; the replies after it are discarded and
 * the connection closes once the server has finished. The test thread changes rules and counters
 * under a mutex or through atomics, and hands work on sockets to the proxy thread.
 */
#include "support/fault_proxy.h"

#include "core/db/encoder.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

#include <atomic>

namespace drav::test {

namespace {

constexpr quint32 kSslRequest = 80877103;
constexpr quint32 kGssEncRequest = 80877104;
constexpr quint32 kCancelRequest = 80877102;

// With times = 1 and skip = 2, the first two matching executions pass and the third loses its
// reply. Each firing also adds refuseAfter to the connections to be refused.
struct Rule {
  int id = 0;
  QRegularExpression pattern;
  int times = 0;
  int refuseAfter = 0;
  int skip = 0;  // matching statements let through before the first firing
};

// What the test thread sets and the proxy thread reads.
struct Shared {
  // Guards rules, nextRuleId and refuse; the atomics below are used without it.
  QMutex mutex;
  QList<Rule> rules;
  int nextRuleId = 1;
  int refuse = 0;
  std::atomic<bool> silent{false};
  std::atomic<int> accepted{0};
  std::atomic<int> dropped{0};

  // The first rule with firings left whose pattern matches `sql`; 0 when none.
  int match(const QString &sql) {
    QMutexLocker lock(&mutex);
    // Rules are tried in the order they were added, and a spent one is passed over so that a later
    // one can match. Matching uses up nothing; only fire() counts.
    for (const Rule &r : rules)
      if (r.times > 0 && r.pattern.match(sql).hasMatch()) return r.id;
    return 0;
  }
  // Uses one firing of a rule; false when it has none left.
  bool fire(int id) {
    QMutexLocker lock(&mutex);
    for (Rule &r : rules)
      if (r.id == id && r.times > 0) {
        if (r.skip > 0) {
          --r.skip;
          return false;
        }
        --r.times;
        refuse += r.refuseAfter;
        return true;
      }
    return false;
  }
  bool takeRefusal() {
    QMutexLocker lock(&mutex);
    if (refuse <= 0) return false;
    --refuse;
    return true;
  }
};

// Moves `at` past the terminator, so repeated calls read the successive strings of a message.
// Without a terminator it returns a null string and moves to the end.
QString CString(const QByteArray &msg, int &at) {
  const int end = msg.indexOf('\0', at);
  if (end < 0) {
    at = msg.size();
    return QString();
  }
  const QString s = QString::fromUtf8(msg.constData() + at, end - at);
  at = end + 1;
  return s;
}

quint32 Be32(const QByteArray &b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }

// One client connection and its upstream connection.
class Pipe : public QObject {
 public:
  Pipe(Shared &shared, QTcpSocket *client, const ConnectionTarget &upstream, QObject *parent)
      : QObject(parent), shared_(shared), client_(client), server_(new QTcpSocket(this)) {
    client_->setParent(this);
    connect(client_, &QTcpSocket::readyRead, this, &Pipe::pump);
    connect(server_, &QTcpSocket::readyRead, this, &Pipe::pump);
    // Client bytes that came before the upstream connection was up are still unread in the socket;
    // this picks them up.
    connect(server_, &QTcpSocket::connected, this, &Pipe::pump);
    connect(client_, &QTcpSocket::disconnected, this, &Pipe::shut);
    connect(server_, &QTcpSocket::disconnected, this, [this] {
      pump();
      shut();
    });
    connect(server_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
      if (e != QAbstractSocket::RemoteHostClosedError) shut();
    });
    // Each message goes on at once, as the client library sends it: small writes held back for
    // the acknowledgement of the last one would add a delay to nearly every statement.
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(server_, &QTcpSocket::connected, this,
            [this] { server_->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    server_->connectToHost(upstream.server, static_cast<quint16>(upstream.port.toUInt()));
  }

  // While silent, or before the server is connected, bytes stay in the sockets and nothing is
  // lost. The two buffers keep partial messages, since a read can end in the middle of one.
  void pump() {
    if (closed_ || shared_.silent) return;
    if (server_->state() != QAbstractSocket::ConnectedState) return;
    fromClient_ += client_->readAll();
    fromServer_ += server_->readAll();
    while (!closed_ && clientMessage()) {
    }
    while (!closed_ && serverMessage()) {
    }
  }

  void shut() {
    if (closed_) return;
    // Set before the sockets close, because closing can signal disconnected and come back here.
    // Deletion is deferred since a caller may still be inside this object's loop.
    closed_ = true;
    client_->close();
    server_->close();
    deleteLater();
  }

 private:
  // Handles one whole message from the client; false when the buffer holds none.
  bool clientMessage() {
    if (!typed_) {
      // Start-up phase: untyped messages (length, code, body).
      if (fromClient_.size() < 8) return false;
      const quint32 len = Be32(fromClient_, 0);
      if (static_cast<quint32>(fromClient_.size()) < len) return false;
      const quint32 code = Be32(fromClient_, 4);
      const QByteArray msg = fromClient_.left(len);
      fromClient_.remove(0, len);
      if (code == kSslRequest || code == kGssEncRequest) {
        client_->write("N", 1);  // no encryption: the client goes on in clear
        return true;
      }
      server_->write(msg);
      // A cancel request is complete in itself. After any other start-up message the client sends
      // typed ones; after the "N" above it sends another untyped one, so the phase must not change
      // there.
      if (code != kCancelRequest) typed_ = true;
      return true;
    }
    if (fromClient_.size() < 5) return false;
    // The length counts its own four bytes but not the type byte, hence len + 1: a message with
    // length 5 takes 6 bytes.
    const quint32 len = Be32(fromClient_, 1);
    if (static_cast<quint32>(fromClient_.size()) < len + 1) return false;
    const QByteArray msg = fromClient_.left(len + 1);
    fromClient_.remove(0, len + 1);
    const int rule = statementRule(msg);
    // Forwarded before the rule fires, so the server really executes the statement and only the
    // answer is lost.
    server_->write(msg);
    if (rule > 0 && shared_.fire(rule)) swallowing_ = true;
    return true;
  }

  // The rule a message runs a matching statement under (0: none). Remembers prepared statements
  // and portals whose SQL matches, so that their execution counts.
  int statementRule(const QByteArray &msg) {
    int at = 5;
    switch (msg.at(0)) {
      case 'Q': {
        const QString sql = CString(msg, at);
        static const QRegularExpression prepare(
            QStringLiteral("^\\s*PREPARE\\s+(\\w+)\\s+AS\\s+(.*)$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression execute(QStringLiteral("^\\s*EXECUTE\\s+(\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (const auto m = prepare.match(sql); m.hasMatch()) {
          // Stores the rule found now, or 0, which also replaces an older entry of that name. With
          // the pattern "insert", "PREPARE q AS INSERT ..." keeps the rule and a later "EXECUTE q"
          // returns it. A rule added after the preparing does not apply to q.
          statements_.insert(m.captured(1), shared_.match(m.captured(2)));
          return 0;
        }
        if (const auto m = execute.match(sql); m.hasMatch()) return statements_.value(m.captured(1));
        return shared_.match(sql);
      }
      case 'P': {
        const QString name = CString(msg, at);
        statements_.insert(name, shared_.match(CString(msg, at)));
        return 0;
      }
      case 'B': {
        const QString portal = CString(msg, at);
        portals_.insert(portal, statements_.value(CString(msg, at)));
        return 0;
      }
      case 'E': return portals_.value(CString(msg, at));
      default: return 0;
    }
  }

  bool serverMessage() {
    if (fromServer_.size() < 5) return false;
    const quint32 len = Be32(fromServer_, 1);
    if (static_cast<quint32>(fromServer_.size()) < len + 1) return false;
    const QByteArray msg = fromServer_.left(len + 1);
    fromServer_.remove(0, len + 1);
    if (!swallowing_) {
      client_->write(msg);
      return true;
    }
    // ReadyForQuery ends the server's answer, so closing only here ensures the statement has
    // finished before the client sees the connection break.
    if (msg.at(0) == 'Z') {
      // The statement is over on the server; its reply never arrives.
      ++shared_.dropped;
      client_->flush();
      shut();
    }
    return true;
  }

  Shared &shared_;
  QTcpSocket *client_;
  QTcpSocket *server_;
  QByteArray fromClient_, fromServer_;
  bool typed_ = false;
  bool swallowing_ = false;
  bool closed_ = false;
  // Rule ids by name, kept per connection because prepared statements and portals belong to one
  // session.
  QHash<QString, int> statements_, portals_;
};

class Core : public QObject {
 public:
  Core(Shared &shared, const ConnectionTarget &upstream) : shared_(shared), upstream_(upstream) {
    connect(&listener_, &QTcpServer::newConnection, this, &Core::accept);
    // Port 0 lets the system choose a free port on the loopback address.
    listener_.listen(QHostAddress::LocalHost, 0);
  }
  quint16 port() const { return listener_.serverPort(); }

  void closeAll() {
    for (Pipe *p : findChildren<Pipe *>(Qt::FindDirectChildrenOnly)) p->shut();
  }
  void pumpAll() {
    for (Pipe *p : findChildren<Pipe *>(Qt::FindDirectChildrenOnly)) p->pump();
  }

 private:
  void accept() {
    while (QTcpSocket *s = listener_.nextPendingConnection()) {
      // Refused connections count as accepted too: the TCP connect succeeds and is then closed
      // before anything is relayed.
      ++shared_.accepted;
      if (shared_.takeRefusal()) {
        s->close();
        s->deleteLater();
        continue;
      }
      new Pipe(shared_, s, upstream_, this);
    }
  }

  Shared &shared_;
  ConnectionTarget upstream_;
  QTcpServer listener_;
};

}  // namespace

class FaultProxy::Thread : public QThread {
 public:
  explicit Thread(const ConnectionTarget &upstream) : upstream_(upstream) {}
  Shared shared;
  quint16 port = 0;
  QPointer<QObject> core;
  QSemaphore ready;

  template <typename F>
  void inProxy(F f) {
    // Waits until f has run on the proxy thread, so calling it from that thread would deadlock.
    if (core) QMetaObject::invokeMethod(core.data(), f, Qt::BlockingQueuedConnection);
  }
  Core *coreObject() const { return static_cast<Core *>(core.data()); }

 protected:
  void run() override {
    {
      // Built inside run() so that the listener and its sockets belong to this thread. Port and
      // core are set before the semaphore is released, which lets the constructor's caller read
      // them at once.
      Core c(shared, upstream_);
      port = c.port();
      core = &c;
      ready.release();
      exec();
      core = nullptr;
    }
  }

 private:
  ConnectionTarget upstream_;
};

FaultProxy::FaultProxy(const ConnectionTarget &upstream) : thread_(std::make_unique<Thread>(upstream)) {
  thread_->start();
  thread_->ready.acquire();
}

FaultProxy::~FaultProxy() {
  // Ends the event loop and waits, so the Core and its pipes are destroyed on their own thread
  // before the QThread object goes.
  thread_->quit();
  thread_->wait();
}

quint16 FaultProxy::port() const { return thread_->port; }

ConnectionTarget FaultProxy::target(ConnectionTarget t) const {
  t.server = QStringLiteral("127.0.0.1");
  t.port = QString::number(port());
  return t;
}

// Overwrites both global profiles, and nothing here restores the earlier values.
void FaultProxy::useProfiles(const ConnectionTarget &t) const {
  const ConnectionTarget via = target(t);
  for (int p : {0, 1}) {
    DbDrivers[p] = via.driver;
    DbProfiles[p].Server = EncodeStr(via.server);
    DbProfiles[p].Port = EncodeStr(via.port);
    DbProfiles[p].Catalog = EncodeStr(via.catalog);
    DbProfiles[p].User = EncodeStr(via.user);
    DbProfiles[p].Password = EncodeStr(via.password);
  }
}

void FaultProxy::dropReply(const QString &pattern, int times, int refuseAfter, int skip) {
  QMutexLocker lock(&thread_->shared.mutex);
  Rule r;
  r.id = thread_->shared.nextRuleId++;
  // The pattern is not anchored: it matches anywhere in the SQL, in either case.
  r.pattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
  r.times = times;
  r.refuseAfter = refuseAfter;
  r.skip = skip;
  thread_->shared.rules << r;
}

void FaultProxy::closeAll() {
  Thread *t = thread_.get();
  t->inProxy([t] { t->coreObject()->closeAll(); });
}

void FaultProxy::refuseConnects(int n) {
  QMutexLocker lock(&thread_->shared.mutex);
  // Replaces the count, so 0 cancels pending refusals, whereas a firing rule adds to it.
  thread_->shared.refuse = n;
}

void FaultProxy::setSilent(bool silent) {
  thread_->shared.silent = silent;
  Thread *t = thread_.get();
  // Bytes that arrived during the silence have already been signalled, so without this push they
  // could wait until more data came.
  if (!silent) t->inProxy([t] { t->coreObject()->pumpAll(); });
}

int FaultProxy::accepted() const { return thread_->shared.accepted; }

int FaultProxy::repliesDropped() const { return thread_->shared.dropped; }

}  // namespace drav::test
