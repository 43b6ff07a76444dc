#pragma once
// A named database connection of a window or data module, and the one routine that builds every
// connection from a profile.
#include "core/db/dialect.h"
#include "core/db/profiles.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace drav {

class DbConnection {
 public:
  // `name` is the component name (DRAVDB, DRAVDB_Func ...); the QtSql connection gets a unique name from it.
  explicit DbConnection(const QString &name);
  ~DbConnection();
  DbConnection(const DbConnection &) = delete;
  DbConnection &operator=(const DbConnection &) = delete;

  const QString &name() const { return name_; }
  int profile() const { return profile_; }
  bool isConfigured() const { return profile_ >= 0; }
  bool isOpen() const;
  // Opens the configured connection when it is closed; true when it is open afterwards.
  bool open();
  void close();
  QString lastError() const { return lastError_; }
  Dialect dialect() const { return dialect_; }
  // The database the connection is configured for (another connection configured with it reaches
  // the same database).
  const ConnectionTarget &target() const { return target_; }
  QSqlDatabase database() const;
  // Longest a statement may run, in seconds (0: no limit); applies from the next open.
  void setCommandTimeout(int seconds);
  int commandTimeout() const { return commandTimeout_; }
  // Longest a statement waits for an answer before its connection is cut, in milliseconds: the
  // configured read time-out, or the command time-out and a margin when that is longer.
  int readBoundMs() const;
  // A descriptor of the open connection's socket for the statement watch (-1: none).
  int watchSocket() const { return watchFd_; }
  // The server's number for the session of the open connection (PostgreSQL: the backend's process
  // ID), taken when it opened and kept after it closed until it opens again; 0 when unknown. A
  // statement sent on a session can still be carried out until the server has ended that session.
  qint64 serverSessionId() const { return sessionId_; }

  // A transaction is open on the connection, from its BEGIN until its COMMIT or ROLLBACK (the query
  // helper follows the transaction statements it runs). While it is, the connection is never opened
  // again: a connection lost inside a transaction (a statement, the release of a prepared
  // statement, a statement watch that shut the socket) took the transaction with it, the server
  // rolls it back, and every further statement fails until the transaction is ended. Reconnecting
  // happens only between transactions.
  bool inTransaction() const { return inTransaction_; }
  // In a transaction whose connection was lost: nothing of it can be stored any more.
  bool transactionLost() const { return inTransaction_ && !isOpen(); }
  void setInTransaction(bool open) { inTransaction_ = open; }
  // While set, a statement the server refuses (it answered: a value, a check, an unknown object)
  // leaves the session open, as a cancelled one does, so that the session's temporary tables stay
  // and the caller's ROLLBACK brings back what the transaction changed. Lost connections and
  // silent servers close it as always. The caller ends its transaction itself.
  void setKeepSessionOnRefusal(bool keep) { keepSessionOnRefusal_ = keep; }
  bool keepsSessionOnRefusal() const { return keepSessionOnRefusal_; }

  // Asks the server to cancel the statement the connection is running now (PostgreSQL: a cancel
  // request for the session's backend, sent on a connection of its own; ODBC: SQLCancel of the
  // running statement, which the query helper names for a statement with bound values). The
  // statement then fails as refused and the connection stays open. Callable from any thread; it
  // waits for the server to take the request, so never from the main thread. False when there is
  // nothing to ask for.
  bool cancelRunningStatement() const;
  // The query helper names the ODBC statement it runs (the result's handle), and an invalid
  // handle once it has come back.
  void setRunningStatement(const QVariant &statementHandle);
  // A cancel was sent since the last call (the query helper asks when a statement failed, so that
  // a cancelled statement keeps the session whatever words the driver reports it with).
  bool takeCancelSent() { return cancelSent_.exchange(false); }

  // Applies a decoded target (used by SetDBConnection); leaves the connection closed.
  void configure(int profile, const ConnectionTarget &target);

  // The connection was taken from the pool of spare connections (ConnectionPool) and goes back to it
  // when it is destroyed or pointed elsewhere.
  bool pooled() const { return pooled_; }

 private:
  friend class ConnectionPool;
  // Exchanges the QtSql connection and everything that belongs to its session with `other`; the
  // names and command time-outs stay.
  void swapSession(DbConnection &other);
  // Takes up the session of a connection that has just logged in: the statement watch's socket and
  // the server's session number.
  void adoptSession();
  bool pooled_ = false;
  QString name_;
  QString sqlName_;
  int profile_ = -1;
  int commandTimeout_ = 0;
  int watchFd_ = -1;
  qint64 sessionId_ = 0;
  bool inTransaction_ = false;
  bool keepSessionOnRefusal_ = false;
  ConnectionTarget target_;
  void applyOptions();
  void releaseWatchSocket();
  // What cancels the session's running statement: taken when a session is adopted, let go when it
  // closes, under its lock, so that a cancel from another thread never uses a session that is gone.
  struct ServerCancel;
  void setServerCancel(std::unique_ptr<ServerCancel> cancel);
  std::unique_ptr<ServerCancel> cancel_;
  mutable std::mutex cancelLock_;
  mutable std::atomic<bool> cancelSent_{false};
  Dialect dialect_;
  QString lastError_;
};

// Builds the connection from the profile: closes it first, configures it, and for profile 0 opens it.
// Profile 0: true when it opened, false otherwise (nothing is shown). Other profiles: true without opening;
// they open on first use. A profile outside 0..3 leaves the connection as it was and returns false.
bool SetDBConnection(int profile, DbConnection &connection);
// The same without opening, for any profile: the connection opens on its first statement. For a
// window's connection that nothing uses while the window opens, so that the opening waits for no
// login. False for a profile outside 0..3, as above.
bool PointDBConnection(int profile, DbConnection &connection);

// Logins made on the main thread (a window's connection opened while the operator waits) since the
// program started.
int MainThreadLogins();

// The ODBC connection string for a target (values braced where they need it).
QString OdbcConnectionString(const ConnectionTarget &target);

// The connection options of a driver ("QPSQL", "QODBC") under the configured time-outs
// (DbTimeouts), with a command time-out in seconds (0: none).
QString ConnectOptions(const QString &driver, int commandTimeout);

}  // namespace drav
