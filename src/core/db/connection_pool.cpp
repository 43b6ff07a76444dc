#include "core/db/connection_pool.h"

#include "core/app_context.h"
#include "core/db/query.h"
#include "core/db/sql_trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QThread>

#include <poll.h>

#include <algorithm>

namespace drav {

namespace {

bool sameTarget(const ConnectionTarget &a, const ConnectionTarget &b) {
  return a.driver.Driver == b.driver.Driver && a.driver.OdbcDriver == b.driver.OdbcDriver &&
         a.driver.OdbcOptions == b.driver.OdbcOptions && a.server == b.server && a.port == b.port &&
         a.catalog == b.catalog && a.user == b.user && a.password == b.password;
}

// An idle session has nothing to say: anything to read on its socket is the server ending it (an
// administrator's termination, a restart, an idle time-out) or the end of the stream.
bool looksAlive(const DbConnection &c) {
  if (!c.isOpen()) return false;
  if (c.watchSocket() < 0) return true;
  pollfd p{c.watchSocket(), POLLIN, 0};
  return ::poll(&p, 1, 0) == 0;
}

void clearPool() { ConnectionPool::instance().clear(); }

}  // namespace

ConnectionPool &ConnectionPool::instance() {
  // Never destroyed: the spares are closed when the application object goes, while QtSql is still
  // there, and at every reset of the run.
  static ConnectionPool *pool = new ConnectionPool;
  return *pool;
}

ConnectionPool::ConnectionPool() {
  qAddPostRoutine(clearPool);
  OnAppReset(clearPool);
}

bool ConnectionPool::onPoolThread() const {
  const QCoreApplication *app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

void ConnectionPool::keep(int profile, int count) {
  if (profile < 0 || profile >= kProfileCount || !onPoolThread()) return;
  kept_[profile] = std::max(0, count);
  for (auto it = spares_.begin(); it != spares_.end();) {
    if ((*it)->profile() == profile && spares(profile) > kept_[profile])
      it = spares_.erase(it);
    else
      ++it;
  }
  fill();
}

int ConnectionPool::kept(int profile) const { return profile >= 0 && profile < kProfileCount ? kept_[profile] : 0; }

int ConnectionPool::spares(int profile) const {
  return int(std::count_if(spares_.begin(), spares_.end(),
                           [profile](const std::unique_ptr<DbConnection> &c) { return c->profile() == profile; }));
}

QList<qint64> ConnectionPool::spareSessions() const {
  QList<qint64> sessions;
  for (const auto &c : spares_) sessions << c->serverSessionId();
  return sessions;
}

void ConnectionPool::clear() {
  std::fill(std::begin(kept_), std::end(kept_), 0);
  for (Opening &o : opening_) {
    o.thread->wait();
    delete o.thread;
  }
  opening_.clear();
  spares_.clear();
}

bool ConnectionPool::waitForLogins(int ms) {
  QElapsedTimer t;
  t.start();
  while (!opening_.empty() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return opening_.empty();
}

void ConnectionPool::fill() {
  for (int profile = 0; profile < kProfileCount; ++profile) {
    const int underWay = int(std::count_if(opening_.begin(), opening_.end(),
                                           [profile](const Opening &o) { return o.connection->profile() == profile; }));
    for (int missing = kept_[profile] - spares(profile) - underWay; missing > 0; --missing) {
      auto connection = std::make_unique<DbConnection>(QStringLiteral("ConnectionPool"));
      if (!PointDBConnection(profile, *connection)) return;
      // The connection and its driver stay where they were made; the login thread only runs the
      // login, and the main thread touches the connection again once the login has come back.
      SqlTrace(QStringLiteral("ConnectionPool.login"),
               QStringLiteral("-- login off the main thread (profile %1)").arg(profile));
      DbConnection *c = connection.get();
      QThread *thread = QThread::create([this, c, db = connection->database()]() mutable {
        const bool ok = db.open();
        QMetaObject::invokeMethod(
            &context_, [this, c, ok] { loggedIn(c, ok); }, Qt::QueuedConnection);
      });
      opening_.push_back({std::move(connection), thread});
      thread->start();
    }
  }
}

void ConnectionPool::loggedIn(DbConnection *connection, bool ok) {
  const auto it = std::find_if(opening_.begin(), opening_.end(),
                               [connection](const Opening &o) { return o.connection.get() == connection; });
  if (it == opening_.end()) return;  // cleared meanwhile
  it->thread->wait();
  delete it->thread;
  std::unique_ptr<DbConnection> c = std::move(it->connection);
  opening_.erase(it);
  ++logins_;
  if (!ok) {
    // Nothing is tried again until a window takes a connection: a database that is down meets the
    // window's own login, which tells the operator.
    c->close();
    return;
  }
  c->adoptSession();
  if (spares(c->profile()) < kept_[c->profile()]) spares_.push_back(std::move(c));
}

bool ConnectionPool::take(int profile, DbConnection &connection) {
  if (!PointDBConnection(profile, connection)) return false;
  if (!onPoolThread() || connection.commandTimeout() != 0) return true;
  connection.pooled_ = true;
  for (auto it = spares_.begin(); it != spares_.end();) {
    DbConnection &spare = **it;
    if (spare.profile() != profile || !sameTarget(spare.target(), connection.target())) {
      ++it;
      continue;
    }
    if (!looksAlive(spare)) {
      it = spares_.erase(it);
      continue;
    }
    // The connection gets the spare's open session; the spare, left with the connection's closed
    // one, goes.
    connection.swapSession(spare);
    spares_.erase(it);
    break;
  }
  fill();
  return true;
}

void ConnectionPool::giveBack(DbConnection &connection) {
  connection.pooled_ = false;
  if (!onPoolThread()) {
    connection.close();
    return;
  }
  if (connection.inTransaction() && connection.isOpen()) {
    // A transaction left open would go on under the next window's statements.
    DbQuery rollback(connection, QStringLiteral("ConnectionPool.giveBack"));
    rollback.exec(connection.dialect().rollbackTransaction());
  }
  const int profile = connection.profile();
  if (connection.inTransaction() || !looksAlive(connection) || connection.commandTimeout() != 0 || profile < 0 ||
      profile >= kProfileCount || spares(profile) >= kept_[profile]) {
    connection.close();
    return;
  }
  auto spare = std::make_unique<DbConnection>(QStringLiteral("ConnectionPool"));
  spare->swapSession(connection);
  spares_.push_back(std::move(spare));
}

void KeepSpareConnections() {
  ConnectionPool &pool = ConnectionPool::instance();
  pool.keep(0, 4);
  pool.keep(1, 1);
}

bool TakeDBConnection(int profile, DbConnection &connection) {
  return ConnectionPool::instance().take(profile, connection);
}

}  // namespace drav
