#pragma once
// Faults the test server plays itself, each once, by a trigger on a table of the test database (a
// sequence counts the times, as it is not undone with a transaction that rolls back):
//   KillBackendOnce(tdb, "q_process_h", "UPDATE");  // the backend dies in the middle of the statement
//   SlowCommitOnce(tdb, "q_order_history", 3);       // the COMMIT of a transaction that inserted a
//                                                    // row takes 3 s (past a short read bound)
//   SlowStatement(tdb, "q_customer", "INSERT", 3, 1);  // the first INSERT takes 3 s
//   HeldCommit held(tdb, "q_user_ext");              // the COMMIT of a transaction that inserted a
//   ...                                              // row is held by the server
//   held.release();                                  // until the test is done with it
// A killed backend leaves nothing of its transaction; a slow COMMIT is carried out after the client
// has given up on it. ArmWriteFault sets up one of the faults a write action meets, played by these
// or by the fault proxy in front of the database.
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"

#include <QString>
#include <QTest>

namespace drav::test {

// Waits until a statement on the test database sleeps on the server (pg_sleep): a cancel sent then
// reaches the statement, never the moment before it starts. False after `timeoutMs`.
inline bool WaitForServerSleep(TestDatabase &tdb, int timeoutMs = 5000) {
  return QTest::qWaitFor(
      [&tdb] {
        return tdb.scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                         " AND wait_event = 'PgSleep'"))
                   .toInt() > 0;
      },
      timeoutMs);
}

inline bool KillBackendOnce(TestDatabase &tdb, const QString &table, const QString &event) {
  const QString name = QStringLiteral("kill_once_") + table;
  return tdb.exec(QStringLiteral("CREATE SEQUENCE %1").arg(name)) &&
         tdb.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                 "IF nextval('%1') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); "
                                 "PERFORM pg_sleep(5); END IF; RETURN NEW; END $$")
                      .arg(name)) &&
         tdb.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                      .arg(name, event, table));
}

// The COMMIT of the slow-commit fault: past the fault tests' read bound (2 s), and over within the
// moment a write action waits for the session of an unanswered COMMIT to end.
constexpr double kSlowCommitSeconds = 2.2;

inline bool SlowCommitOnce(TestDatabase &tdb, const QString &table, double seconds,
                           const QString &event = QStringLiteral("INSERT")) {
  const QString name = QStringLiteral("slow_commit_") + table;
  return tdb.exec(QStringLiteral("CREATE SEQUENCE %1").arg(name)) &&
         tdb.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                 "IF nextval('%1') = 1 THEN PERFORM pg_sleep(%2); END IF; RETURN NULL; END $$")
                      .arg(name)
                      .arg(seconds)) &&
         tdb.exec(QStringLiteral("CREATE CONSTRAINT TRIGGER %1 AFTER %3 ON %2 DEFERRABLE INITIALLY DEFERRED "
                                 "FOR EACH ROW EXECUTE FUNCTION %1()")
                      .arg(name, table, event));
}

// The first COMMIT of a transaction that changed `table` by `event` held by the server, far past
// any read bound, until release() (or the end of the object): it is carried out then, after the
// client gave up on it. The server waits for a lock the object holds on a connection of its own.
class HeldCommit {
 public:
  HeldCommit(TestDatabase &tdb, const QString &table, const QString &event = QStringLiteral("INSERT"))
      : holder_(QStringLiteral("held_commit")), lock_(QStringLiteral("hashtext('held_commit_%1')").arg(table)) {
    holder_.configure(0, tdb.target());
    const QString name = QStringLiteral("held_commit_") + table;
    armed_ =
        QueryScalar(holder_, QStringLiteral("hold"), QStringLiteral("SELECT 1 FROM pg_advisory_lock(%1)").arg(lock_))
                .toInt() == 1 &&
        tdb.exec(QStringLiteral("CREATE SEQUENCE %1").arg(name)) &&
        tdb.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                "IF nextval('%1') = 1 THEN PERFORM pg_advisory_xact_lock(%2); END IF; "
                                "RETURN NULL; END $$")
                     .arg(name, lock_)) &&
        tdb.exec(QStringLiteral("CREATE CONSTRAINT TRIGGER %1 AFTER %3 ON %2 DEFERRABLE INITIALLY DEFERRED "
                                "FOR EACH ROW EXECUTE FUNCTION %1()")
                     .arg(name, table, event));
  }
  ~HeldCommit() { release(); }
  HeldCommit(const HeldCommit &) = delete;
  HeldCommit &operator=(const HeldCommit &) = delete;

  bool armed() const { return armed_; }
  // The COMMIT goes on now (the holding session ends).
  void release() { holder_.close(); }

 private:
  DbConnection holder_;
  QString lock_;
  bool armed_ = false;
};

// Makes the first `times` statements of `event` on `table` take `seconds` (0 times: every one).
inline bool SlowStatement(TestDatabase &tdb, const QString &table, const QString &event, int seconds, int times) {
  const QString name = QStringLiteral("slow_statement_") + table;
  return tdb.exec(QStringLiteral("CREATE SEQUENCE %1").arg(name)) &&
         tdb.exec(
             QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "IF %3 = 0 OR nextval('%1') <= %3 THEN PERFORM pg_sleep(%2); END IF; RETURN NEW; END $$")
                 .arg(name)
                 .arg(seconds)
                 .arg(times)) &&
         tdb.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                      .arg(name, event, table));
}

// The faults of the write tables, each once.
enum class WriteFault {
  None,
  StatementReplyLost,          // the action's own statement ran, its reply lost
  CommitReplyLost,             // the COMMIT ran, its reply lost
  CommitReplyLostNoReconnect,  // the same, and the next connect refused: reading back fails
  FirstReleaseLost,            // the release (DEALLOCATE) of the first prepared statement: its reply lost
  SecondReleaseLost,           // of the second
  ThirdReleaseLost,            // of the third
  KilledBackend,               // the backend dies in the middle of the action's statement
  SlowStatement,               // the action's statement answers after the client gave up on it
  SlowCommit,                  // the COMMIT is carried out after the client gave up on it
  Silent,                      // the server never answers
};

// Short time-outs while a fault test runs (the read bound below the slow statement's 3 s; the
// shortest without a slow statement or COMMIT to outlast).
struct FaultTimeouts {
  TDbTimeouts saved = DbTimeouts;
  explicit FaultTimeouts(WriteFault f = WriteFault::None) {
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = f == WriteFault::SlowCommit || f == WriteFault::SlowStatement ? 2 : 1;
  }
  ~FaultTimeouts() { DbTimeouts = saved; }
  FaultTimeouts(const FaultTimeouts &) = delete;
  FaultTimeouts &operator=(const FaultTimeouts &) = delete;
};

// Arms the fault: `statement` is the pattern of the action's own statement, the backend is killed
// in (or the statement is slow on) the `event` ("INSERT", "UPDATE") of `table`, and the COMMIT of a
// transaction that inserted into `insertTable` is slow.
inline bool ArmWriteFault(WriteFault f, FaultProxy &proxy, TestDatabase &tdb, const QString &statement,
                          const QString &table, const QString &event, const QString &insertTable) {
  switch (f) {
    case WriteFault::None: return true;
    case WriteFault::StatementReplyLost: proxy.dropReply(statement); return true;
    case WriteFault::CommitReplyLost: proxy.dropReply(QStringLiteral("^COMMIT")); return true;
    case WriteFault::CommitReplyLostNoReconnect: proxy.dropReply(QStringLiteral("^COMMIT"), 1, 1); return true;
    case WriteFault::FirstReleaseLost: proxy.dropReply(QStringLiteral("^DEALLOCATE"), 1, 0, 0); return true;
    case WriteFault::SecondReleaseLost: proxy.dropReply(QStringLiteral("^DEALLOCATE"), 1, 0, 1); return true;
    case WriteFault::ThirdReleaseLost: proxy.dropReply(QStringLiteral("^DEALLOCATE"), 1, 0, 2); return true;
    case WriteFault::KilledBackend: return KillBackendOnce(tdb, table, event);
    case WriteFault::SlowStatement: return SlowStatement(tdb, table, event, 3, 1);
    case WriteFault::SlowCommit: return SlowCommitOnce(tdb, insertTable, kSlowCommitSeconds);
    case WriteFault::Silent: proxy.setSilent(true); return true;
  }
  return false;
}

}  // namespace drav::test
