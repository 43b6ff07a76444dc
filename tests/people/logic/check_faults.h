#pragma once
// The states a register check meets, for the tables of the checks' tests: the database answers
// (the fixture makes the value free or taken), does not answer (silent, after the connection was
// opened: the read bound ends the wait) or refuses every connect. The connection reaches the test
// database through a fault proxy, with short bounds while it lives.
#include "core/db/connection.h"
#include "core/db/query.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>

namespace drav::test {

enum class DbState { Free, Taken, Silent, Refused };

struct CheckBench {
  FaultTimeouts timeouts{WriteFault::Silent};
  FaultProxy proxy{TestServer()};
  DbConnection db{QStringLiteral("through proxy")};
  QElapsedTimer clock;
  CheckBench(TestDatabase &tdb, DbState state) {
    db.configure(0, proxy.target(tdb.target()));
    if (state == DbState::Silent) {
      QueryScalar(db, QStringLiteral("test"), QStringLiteral("SELECT 1"));
      proxy.setSilent(true);
    }
    if (state == DbState::Refused) proxy.refuseConnects(100);
    clock.start();
  }
  ~CheckBench() { proxy.setSilent(false); }
  CheckBench(const CheckBench &) = delete;
  CheckBench &operator=(const CheckBench &) = delete;
  // The time since the state was set, in ms.
  qint64 took() const { return clock.elapsed(); }
  // Within one read bound (the first read's; no read after it) with a margin.
  static constexpr qint64 kOneBoundMs = 1000 + 1500;
};

}  // namespace drav::test
