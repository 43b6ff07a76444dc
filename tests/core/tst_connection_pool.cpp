// The pool of spare connections against the test database: a connection taken from it is open
// without a login, a spare is made up for off the main thread, a connection given back inside a
// transaction is rolled back before anyone gets it again, and a spare the server has ended is
// never handed out.
#include "core/db/connection_pool.h"
#include "core/db/query.h"
#include "support/test_db.h"

#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

int backendOf(DbConnection &c) {
  return QueryScalar(c, QStringLiteral("pid"), QStringLiteral("SELECT pg_backend_pid()")).toInt();
}

}  // namespace

class TstConnectionPool : public QObject {
  Q_OBJECT

  ConnectionPool &pool = ConnectionPool::instance();

  // Ends every session of the test database but the test's own, and waits until the pool's
  // spares can see it.
  bool endOtherSessions(TestDatabase &tdb) {
    if (!tdb.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                 " WHERE datname = current_database() AND pid <> pg_backend_pid()")))
      return false;
    return QTest::qWaitFor(
        [&] {
          return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity"
                                           " WHERE datname = current_database() AND pid <> pg_backend_pid()"))
                     .toInt() == 0;
        },
        5000);
  }

 private slots:
  void cleanup() { pool.clear(); }

  // The spares are logged in off the main thread; a connection takes one open and runs on it
  // without a login of its own, and the pool makes the spare up again.
  void takenWithoutALoginAndMadeUp() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    pool.keep(0, 2);
    pool.keep(1, 1);
    QVERIFY(pool.waitForLogins(10000));
    QCOMPARE(pool.spares(0), 2);
    QCOMPARE(pool.spares(1), 1);

    const int logins = MainThreadLogins();
    DbConnection window(QStringLiteral("DRAVDB_Sub1")), frame(QStringLiteral("DRAVDB2"));
    QVERIFY(TakeDBConnection(0, window));
    QVERIFY(TakeDBConnection(1, frame));
    QVERIFY(window.isOpen() && window.pooled());
    QVERIFY(frame.isOpen() && frame.profile() == 1);
    QCOMPARE(QueryScalar(window, QStringLiteral("t"), QStringLiteral("SELECT 42")).toInt(), 42);
    QCOMPARE(QueryScalar(frame, QStringLiteral("t"), QStringLiteral("SELECT 43")).toInt(), 43);
    QCOMPARE(MainThreadLogins(), logins);
    QVERIFY(pool.waitForLogins(10000));
    QCOMPARE(pool.spares(0), 2);
    QCOMPARE(pool.spares(1), 1);

    // Pointed elsewhere, the connection gives its session back (no room: it is closed) and is an
    // ordinary connection again.
    QVERIFY(SetDBConnection(1, window));
    QVERIFY(!window.pooled());
    QCOMPARE(window.profile(), 1);
    QCOMPARE(QueryScalar(window, QStringLiteral("t"), QStringLiteral("SELECT 44")).toInt(), 44);
    QCOMPARE(pool.spares(0), 2);

    // Keeping none closes the spares; a connection then logs in on its first statement as before.
    pool.keep(0, 0);
    QCOMPARE(pool.spares(0), 0);
    const int before = MainThreadLogins();
    DbConnection plain(QStringLiteral("DRAVDB_Sub1"));
    QVERIFY(TakeDBConnection(0, plain));
    QVERIFY(!plain.isOpen());
    QCOMPARE(QueryScalar(plain, QStringLiteral("t"), QStringLiteral("SELECT 45")).toInt(), 45);
    QCOMPARE(MainThreadLogins(), before + 1);
  }

  // A session given back goes to the next window while the pool has room for it: after a rollback
  // when the window left a transaction open, so that nothing of it is stored or goes on.
  void givenBackRolledBackAndReused() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec(QStringLiteral("CREATE TABLE pool_probe (n int)")));
    pool.keep(0, 1);
    QVERIFY(pool.waitForLogins(10000));
    int pid = 0;
    {
      DbConnection window(QStringLiteral("DRAVDB_Sub1"));
      QVERIFY(TakeDBConnection(0, window));
      pid = backendOf(window);
      QVERIFY(pid > 0);
      QVERIFY(ExecSql(window, QStringLiteral("t"), window.dialect().beginTransaction()) >= 0);
      QCOMPARE(ExecSql(window, QStringLiteral("t"), QStringLiteral("INSERT INTO pool_probe VALUES (1)")), 1);
      QVERIFY(window.inTransaction());
      // Destroyed before the spare that replaces it has logged in: the pool has room for it.
    }
    QCOMPARE(pool.spares(0), 1);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = ?"), {pid}).toString(),
             QStringLiteral("idle"));
    QVERIFY(pool.waitForLogins(10000));
    QCOMPARE(pool.spares(0), 1);  // the spare logged in meanwhile had no room

    DbConnection next(QStringLiteral("DRAVDB_Sub1"));
    QVERIFY(TakeDBConnection(0, next));
    QCOMPARE(backendOf(next), pid);
    QVERIFY(!next.inTransaction());
    QCOMPARE(QueryScalar(next, QStringLiteral("t"), QStringLiteral("SELECT COUNT(*) FROM pool_probe")).toInt(), 0);

    // A transaction whose connection was lost cannot be rolled back on it: that one is closed.
    QVERIFY(pool.waitForLogins(10000));
    {
      DbConnection lost(QStringLiteral("DRAVDB_Sub1"));
      QVERIFY(TakeDBConnection(0, lost));
      const int lostPid = backendOf(lost);
      QVERIFY(ExecSql(lost, QStringLiteral("t"), lost.dialect().beginTransaction()) >= 0);
      QVERIFY(tdb.exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {lostPid}));
      QVERIFY(ExecSql(lost, QStringLiteral("t"), QStringLiteral("INSERT INTO pool_probe VALUES (2)")) < 0);
      QVERIFY(lost.transactionLost());
    }
    QCOMPARE(pool.spares(0), 0);
    QVERIFY(pool.waitForLogins(10000));
    QCOMPARE(pool.spares(0), 1);
  }

  // A spare whose session the server ended while it waited is dropped, not handed out: the
  // connection logs in on its first statement and works.
  void endedSpareIsNotHandedOut() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    pool.keep(0, 2);
    QVERIFY(pool.waitForLogins(10000));
    QVERIFY(endOtherSessions(tdb));

    const int logins = MainThreadLogins();
    DbConnection window(QStringLiteral("DRAVDB_Sub1"));
    QVERIFY(TakeDBConnection(0, window));
    QVERIFY(!window.isOpen());
    QCOMPARE(pool.spares(0), 0);
    QCOMPARE(QueryScalar(window, QStringLiteral("t"), QStringLiteral("SELECT 42")).toInt(), 42);
    QCOMPARE(MainThreadLogins(), logins + 1);
    QVERIFY(pool.waitForLogins(10000));
    QCOMPARE(pool.spares(0), 2);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstConnectionPool)
#include "tst_connection_pool.moc"
