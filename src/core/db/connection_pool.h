#pragma once
// Connections logged in ahead of the windows that open often (the order window, its frames and
// panels), so that opening such a window costs no login. The pool keeps a few spare connections of
// a profile open; a window's connection takes one (TakeDBConnection) for the window's own use and
// gives it back when the window destroys it or points it elsewhere. A connection given back inside
// a transaction is rolled back first, a broken one or one the pool has no room for is closed. A
// spare taken is made up for at once by another one logged in off the main thread.
//
// The pool lives on the main thread, as the windows' connections do (a QtSql connection belongs to
// the thread that made it). A spare is made on the main thread; only its login runs on a thread of
// its own, and the main thread leaves that connection alone until the login has come back to it.
#include "core/db/connection.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class QThread;

namespace drav {

class ConnectionPool {
 public:
  static ConnectionPool &instance();

  // Keeps `count` spare connections of the profile open from now on (0: none), logging in those
  // missing off the main thread.
  void keep(int profile, int count);
  int kept(int profile) const;
  // Keeps no spares any more and closes them, after the logins under way have come back.
  void clear();
  // Spare connections of the profile open now.
  int spares(int profile) const;
  // The server's session numbers of the spares (see DbConnection::serverSessionId).
  QList<qint64> spareSessions() const;
  // Logins under way off the main thread.
  int loginsUnderWay() const { return int(opening_.size()); }
  // Logins the pool has made off the main thread since the program started.
  int logins() const { return logins_; }
  // Waits, handling events, until no login is under way (at most `ms`); true when none is.
  bool waitForLogins(int ms);

  // Points `connection` at the profile as PointDBConnection does and marks it as the pool's: when a
  // spare of the same database is open it takes that (open, no login), otherwise it logs in on its
  // first statement. False for a profile outside 0..3.
  bool take(int profile, DbConnection &connection);
  // Takes back the session of a pooled connection, which is left closed and no longer pooled.
  void giveBack(DbConnection &connection);

 private:
  ConnectionPool();
  struct Opening {
    std::unique_ptr<DbConnection> connection;
    QThread *thread = nullptr;
  };
  bool onPoolThread() const;
  // Starts the logins that bring every profile up to its count.
  void fill();
  void loggedIn(DbConnection *connection, bool ok);

  QObject context_;
  int kept_[kProfileCount] = {};
  std::vector<std::unique_ptr<DbConnection>> spares_;
  std::vector<Opening> opening_;
  int logins_ = 0;
};

// The spares the program keeps once an operator has logged in: enough of the main database for an
// order window with its customer panel, order frame and contact book, one of the second database.
void KeepSpareConnections();

// Points the connection at the profile with a spare of the pool when there is one (no login while
// the window opens); see ConnectionPool::take.
bool TakeDBConnection(int profile, DbConnection &connection);

}  // namespace drav
