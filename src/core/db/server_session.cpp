/*
 * Asks the server, by a count query, whether a session number is still in use, and can repeat the
 * question until the session is gone, no answer comes or the time is up.
 */
#include "core/db/server_session.h"

#include "core/db/query.h"

#include <QElapsedTimer>
#include <QThread>

namespace drav {

ServerSession ServerSessionState(DbConnection &db, qint64 session) {
  if (session <= 0) return ServerSession::Gone;
  DbQuery q(db, QStringLiteral("ServerSessionState"));
  if (!q.exec(q.dialect().serverSessionCountSql(), {session}) || !q.next()) return ServerSession::Unknown;
  // A number the asking connection's own session holds is no longer the old session's.
  if (q.value(0).toInt() == 0 || db.serverSessionId() == session) return ServerSession::Gone;
  return ServerSession::Present;
}

ServerSession AwaitSessionEnd(DbConnection &db, qint64 session, int boundMs) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const ServerSession s = ServerSessionState(db, session);
    // Tested after the query, so a bound of 0 still asks once; Unknown ends the wait without
    // another try.
    if (s != ServerSession::Present || waited.elapsed() >= boundMs) return s;
    QThread::msleep(100);
  }
}

}  // namespace drav
