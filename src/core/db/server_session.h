#pragma once
// Whether the server still has a session (DbConnection::serverSessionId). A statement sent on a
// session whose answer never came may still be carried out while that session is there; once the
// server has ended it, whatever the statement stored is there to be read.
#include "core/db/connection.h"

namespace drav {

enum class ServerSession {
  Gone,     // the server has ended it (or it was never known: number 0)
  Present,  // still there: a statement it was sent may still be carried out
  Unknown,  // the question got no answer
};

// Asked on `db`, which may be the connection that had the session (it is opened again then: its
// new session is never the old one).
ServerSession ServerSessionState(DbConnection &db, qint64 session);

// Waits for the session to end, looking every 100 ms, for `boundMs` at most: Gone, Unknown, or
// Present when it outlasted the bound.
ServerSession AwaitSessionEnd(DbConnection &db, qint64 session, int boundMs);

}  // namespace drav
