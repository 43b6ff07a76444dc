#pragma once
// A loopback TCP proxy in front of the test PostgreSQL, on a thread of its own, that can lose the
// reply of a statement, close its connections, refuse connects or go silent: what a client sees
// when the network or the server fails while it waits.
//
// It reads the PostgreSQL protocol far enough to see the SQL of each statement a client sends
// (simple queries, PREPARE ... AS ... and the EXECUTE of that name, Parse/Bind/Execute). An
// encryption request is answered "no", so the client carries on in clear and the proxy can read.
//
//   FaultProxy proxy(TestServer());
//   DbConnection c("x");
//   c.configure(0, proxy.target(tdb.target()));
//   proxy.dropReply("INSERT INTO q_process_h");   // the server stores the row, the client never hears
#include "core/db/profiles.h"

#include <QString>
#include <memory>

namespace drav::test {

class FaultProxy {
 public:
  // Listens on 127.0.0.1 (a free port) and forwards to the upstream server of `upstream`.
  explicit FaultProxy(const ConnectionTarget &upstream);
  ~FaultProxy();
  FaultProxy(const FaultProxy &) = delete;
  FaultProxy &operator=(const FaultProxy &) = delete;

  quint16 port() const;
  // `t` reached through the proxy (server and port replaced).
  ConnectionTarget target(ConnectionTarget t) const;
  // Points profiles 0 and 1 at `t` through the proxy.
  void useProfiles(const ConnectionTarget &t) const;

  // The next `times` statements whose SQL matches `pattern` (a regular expression, case-insensitive)
  // reach the server and run; their reply is swallowed up to the end of the statement, and then the
  // connection is closed. After that the next `refuseAfter` connects are refused. The first `skip`
  // matching statements pass untouched (dropReply("^DEALLOCATE", 1, 0, 3): the reply of the 4th).
  void dropReply(const QString &pattern, int times = 1, int refuseAfter = 0, int skip = 0);
  // Closes every open connection (both sides).
  void closeAll();
  // The next `n` connects are accepted and closed at once.
  void refuseConnects(int n);
  // Silent: connections are accepted and kept, nothing is forwarded either way. Back to forwarding,
  // whatever was held goes on.
  void setSilent(bool silent);

  int accepted() const;        // connections accepted so far
  int repliesDropped() const;  // replies swallowed so far

 private:
  class Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace drav::test
