/*
 * Manages named database sessions on top of Qt's SQL connections. A profile's target is configured
 * first, open logs in, and adoptSession then collects what is needed to interrupt the session from
 * outside: a cancel handle and a duplicate of its socket. The cancel handle is guarded by
 * cancelLock_, because a cancel may come while the session is being closed or swapped. These
 * extras have to be replaced, released or moved together with the Qt connection they belong to.
 */
#include "core/db/connection.h"
#include "core/db/connection_pool.h"
#include "core/db/sql_trace.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>

// ODBC's cancel of the call running on a statement (unixODBC's libodbc), declared here rather than
// through the ODBC headers, whose Windows-style macros would reach every file built with this one.
extern "C" short SQLCancel(void *statement);

namespace drav {

namespace {
// Makes the Qt connection names unique: two objects both named DRAVDB could become DRAVDB#0 and
// DRAVDB#7.
QAtomicInt g_serial;
QAtomicInt g_mainThreadLogins;

bool onMainThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

QString odbcValue(const QString &v) {
  // A semicolon would end the value inside the connection string, so such values are put in
  // braces, with a closing brace doubled: a;b}c becomes {a;b}}c}.
  if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('{')) || v.contains(QLatin1Char('}')) ||
      v.contains(QLatin1Char('=')) || v.trimmed() != v) {
    QString braced = v;
    braced.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
  }
  return v;
}

// The margin a statement under a command time-out gets for the server's cancellation to arrive.
constexpr int kCommandBoundMarginSeconds = 5;

bool isFreeTds(const TDBDriver &d) { return d.OdbcDriver.contains(QLatin1String("tds"), Qt::CaseInsensitive); }

// PostgreSQL is recognised by Qt's own driver or by an ODBC driver name containing "postgres";
// everything else counts as SQL Server.
SqlEngine engineOf(const TDBDriver &d) {
  if (d.Driver.compare(QLatin1String("QPSQL"), Qt::CaseInsensitive) == 0) return SqlEngine::PostgreSQL;
  if (d.OdbcDriver.contains(QLatin1String("postgres"), Qt::CaseInsensitive)) return SqlEngine::PostgreSQL;
  return SqlEngine::SqlServer;
}
}  // namespace

// At most one of the two members is in use. The PostgreSQL handle is owned and freed here; the
// ODBC statement is only borrowed.
struct DbConnection::ServerCancel {
  PGcancel *pg = nullptr;         // PostgreSQL: the backend's address and cancel key
  void *odbcStatement = nullptr;  // ODBC: the statement running now (set by the query helper)
  ~ServerCancel() {
    if (pg) PQfreeCancel(pg);
  }
};

void DbConnection::setServerCancel(std::unique_ptr<ServerCancel> cancel) {
  // Declared outside the locked block, so the old handle is freed after the lock has been
  // released.
  std::unique_ptr<ServerCancel> old;
  {
    const std::lock_guard<std::mutex> lock(cancelLock_);
    old = std::exchange(cancel_, std::move(cancel));
  }
}

bool DbConnection::cancelRunningStatement() const {
  // The lock is held while the request goes out: the session cannot close under it meanwhile.
  const std::lock_guard<std::mutex> lock(cancelLock_);
  if (!cancel_) return false;
  cancelSent_ = true;
  if (cancel_->pg) {
    char error[256] = {};
    // A result of 1 means that the request was dispatched; whether the statement really stopped
    // shows only in its own outcome.
    return PQcancel(cancel_->pg, error, int(sizeof error)) == 1;
  }
  // SQL_SUCCESS (0) or SQL_SUCCESS_WITH_INFO (1)
  return cancel_->odbcStatement && (SQLCancel(cancel_->odbcStatement) & ~1) == 0;
}

void DbConnection::setRunningStatement(const QVariant &statementHandle) {
  void *statement = nullptr;
  // The variant holds the ODBC handle itself, hence the pointer to a pointer. An invalid variant
  // or another driver leaves null, which clears the stored statement.
  if (statementHandle.isValid() && database().driverName() == QLatin1String("QODBC"))
    statement = *static_cast<void *const *>(statementHandle.constData());
  const std::lock_guard<std::mutex> lock(cancelLock_);
  if (statement && !cancel_) cancel_ = std::make_unique<ServerCancel>();
  // A PostgreSQL cancel handle covers the whole session, so no single statement is recorded beside
  // it.
  if (cancel_ && !cancel_->pg) cancel_->odbcStatement = statement;
}

QString OdbcConnectionString(const ConnectionTarget &t) {
  // One arg call fills all places together, so a password containing "%1" is not mistaken for a
  // placeholder.
  QString s = QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;")
                  .arg(t.driver.OdbcDriver, odbcValue(t.server), odbcValue(t.port), odbcValue(t.catalog),
                       odbcValue(t.user), odbcValue(t.password));
  if (!t.driver.OdbcOptions.isEmpty()) {
    s += t.driver.OdbcOptions;
    // The closing semicolon lets configure append its Timeout entry behind the options.
    if (!s.endsWith(QLatin1Char(';'))) s += QLatin1Char(';');
  }
  return s;
}

DbConnection::DbConnection(const QString &name)
    : name_(name), sqlName_(QStringLiteral("%1#%2").arg(name).arg(g_serial.fetchAndAddRelaxed(1))) {}

int MainThreadLogins() { return g_mainThreadLogins.loadRelaxed(); }

DbConnection::~DbConnection() {
  // The pool gets its session back before the steps below tear down the cancel handle, the socket
  // and the Qt connection.
  if (pooled_) ConnectionPool::instance().giveBack(*this);
  setServerCancel(nullptr);
  releaseWatchSocket();
  if (QSqlDatabase::contains(sqlName_)) {
    {
      // Kept in an inner block because removeDatabase needs every QSqlDatabase copy of the
      // connection to be gone.
      QSqlDatabase db = QSqlDatabase::database(sqlName_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(sqlName_);
  }
}

// The false keeps Qt from opening the connection during a mere lookup.
QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(sqlName_, false); }

bool DbConnection::isOpen() const { return QSqlDatabase::contains(sqlName_) && database().isOpen(); }

bool DbConnection::open() {
  if (!isConfigured()) {
    lastError_ = QStringLiteral("connection %1 has no profile").arg(name_);
    return false;
  }
  QSqlDatabase db = database();
  if (db.isOpen()) return true;
  setServerCancel(nullptr);
  // The flag is left set here, so later calls fail in the same way while it stands; configure
  // clears it.
  if (inTransaction_) {
    // A new connection would run the rest of the transaction's statements on their own.
    lastError_ = QStringLiteral("the connection was lost inside a transaction");
    db.close();
    return false;
  }
  SqlTrace(name_ + QStringLiteral(".login"), QStringLiteral("-- login (profile %1)").arg(profile_));
  // Counted before the attempt, so failed logins are included.
  if (onMainThread()) g_mainThreadLogins.fetchAndAddRelaxed(1);
  if (!db.open()) {
    lastError_ = db.lastError().text();
    db.close();
    return false;
  }
  adoptSession();
  return true;
}

void DbConnection::adoptSession() {
  QSqlDatabase db = database();
  lastError_.clear();
  releaseWatchSocket();
  sessionId_ = 0;
  // The statement watch shuts the socket down through a descriptor of its own, which stays valid
  // even when the client library closes its descriptor after an error.
  const QVariant handle = db.driver()->handle();
  auto cancel = std::make_unique<ServerCancel>();
  // PGconn is libpq's typedef for the struct pg_conn, so either type name marks a PostgreSQL
  // session.
  if (handle.isValid() && (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0)) {
    PGconn *pg = *static_cast<PGconn *const *>(handle.constData());
    const int fd = pg ? PQsocket(pg) : -1;
    if (fd >= 0) watchFd_ = ::dup(fd);
    sessionId_ = pg ? PQbackendPID(pg) : 0;
    cancel->pg = pg ? PQgetCancel(pg) : nullptr;
  }
  // Other drivers start without a cancel object; for ODBC, setRunningStatement creates it when a
  // statement runs.
  setServerCancel(cancel->pg ? std::move(cancel) : nullptr);
}

void DbConnection::swapSession(DbConnection &other) {
  {
    // Both locks are taken together without a fixed order, so two threads swapping the same pair
    // in opposite directions cannot deadlock.
    const std::scoped_lock lock(cancelLock_, other.cancelLock_);
    std::swap(cancel_, other.cancel_);
  }
  // The session moves with its target and state, while name_ and commandTimeout_ stay with their
  // objects.
  std::swap(sqlName_, other.sqlName_);
  std::swap(profile_, other.profile_);
  std::swap(watchFd_, other.watchFd_);
  std::swap(sessionId_, other.sessionId_);
  std::swap(inTransaction_, other.inTransaction_);
  std::swap(target_, other.target_);
  std::swap(dialect_, other.dialect_);
  std::swap(lastError_, other.lastError_);
}

void DbConnection::close() {
  // Removed first, so that a cancel from another thread finds nothing to act on once the session
  // starts to close.
  setServerCancel(nullptr);
  if (QSqlDatabase::contains(sqlName_)) database().close();
  releaseWatchSocket();
}

void DbConnection::releaseWatchSocket() {
  // This closes only the duplicate; the client library's own descriptor is untouched. The -1 makes
  // a repeated call do nothing.
  if (watchFd_ >= 0) ::close(watchFd_);
  watchFd_ = -1;
}

int DbConnection::readBoundMs() const {
  int seconds = DbTimeouts.readTimeout;
  // A command time-out can lengthen the bound but not shorten it. With a read time-out of 30, a
  // command time-out of 600 gives 605000 ms and one of 10 leaves 30000 ms.
  if (commandTimeout_ > 0) seconds = std::max(seconds, commandTimeout_ + kCommandBoundMarginSeconds);
  return seconds * 1000;
}

void DbConnection::configure(int profile, const ConnectionTarget &t) {
  inTransaction_ = false;
  const QString driver = t.driver.Driver.toUpper();
  // Qt fixes the driver when a connection is added, so another driver needs the old connection
  // removed first.
  if (QSqlDatabase::contains(sqlName_) && database().driverName() != driver) {
    close();
    QSqlDatabase::removeDatabase(sqlName_);
  }
  QSqlDatabase db = QSqlDatabase::contains(sqlName_) ? database() : QSqlDatabase::addDatabase(driver, sqlName_);
  db.close();
  if (driver == QLatin1String("QODBC")) {
    QString connection = OdbcConnectionString(t);
    // FreeTDS gives up on a statement without an answer after its query time-out.
    if (isFreeTds(t.driver) && !t.driver.OdbcOptions.contains(QLatin1String("Timeout="), Qt::CaseInsensitive))
      connection += QStringLiteral("Timeout=%1;").arg(DbTimeouts.readTimeout);
    db.setDatabaseName(connection);
    // The connection string already carries these values; clearing the fields keeps those of an
    // earlier target from being added to it.
    db.setHostName(QString());
    db.setUserName(QString());
    db.setPassword(QString());
  } else {
    db.setHostName(t.server);
    // With -1 the driver uses its default port.
    db.setPort(t.port.isEmpty() ? -1 : t.port.toInt());
    db.setDatabaseName(t.catalog);
    db.setUserName(t.user);
    db.setPassword(t.password);
  }
  profile_ = profile;
  target_ = t;
  dialect_ = Dialect(engineOf(t.driver));
  applyOptions();
}

void DbConnection::setCommandTimeout(int seconds) {
  commandTimeout_ = seconds;
  // Without a profile the value is only kept, and configure applies it later.
  if (isConfigured()) applyOptions();
}

QString ConnectOptions(const QString &driver, int commandTimeout) {
  const TDbTimeouts &t = DbTimeouts;
  if (driver == QLatin1String("QODBC"))
    return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(t.connectTimeout);
  // A connection attempt, a dead peer (keepalives) and unacknowledged data (TCP user time-out) are
  // bounded here; a server that holds the line without answering is bounded by the statement watch.
  QString options = QStringLiteral(
                        "connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                        "keepalives_count=%4;tcp_user_timeout=%5")
                        .arg(t.connectTimeout)
                        .arg(t.keepalivesIdle)
                        .arg(t.keepalivesInterval)
                        .arg(t.keepalivesCount)
                        .arg(t.tcpUserTimeoutMs);
  // The server counts in milliseconds: 600 seconds become 600000. The 64-bit product avoids an
  // overflow for very large values.
  if (commandTimeout > 0)
    options += QStringLiteral(";options='-c statement_timeout=%1'").arg(qint64(commandTimeout) * 1000);
  return options;
}

void DbConnection::applyOptions() {
  QSqlDatabase db = database();
  db.setConnectOptions(ConnectOptions(db.driverName(), commandTimeout_));
}

bool SetDBConnection(int profile, DbConnection &connection) {
  if (connection.pooled()) ConnectionPool::instance().giveBack(connection);
  connection.close();
  ConnectionTarget target;
  if (!ProfileTarget(profile, target)) return false;
  connection.configure(profile, target);
  // Only profile 0 logs in here. For another profile, true says that its target was found and
  // configured.
  if (profile != 0) return true;
  return connection.open();
}

// Switches to a profile without logging in, profile 0 included; a later open does that.
bool PointDBConnection(int profile, DbConnection &connection) {
  if (connection.pooled()) ConnectionPool::instance().giveBack(connection);
  connection.close();
  ConnectionTarget target;
  if (!ProfileTarget(profile, target)) return false;
  connection.configure(profile, target);
  return true;
}

}  // namespace drav
