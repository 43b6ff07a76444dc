// The database worker's cancel against the test database, through the PostgreSQL driver and through
// ODBC: a long statement cancelled ends at once and its session serves the next job; a job sent
// before the cancel but not started is left out; a job sees the cancel between its statements;
// the jobs after a cancel run as usual, and a temporary table made by one job is read by the next.
// The main thread is never held meanwhile.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "support/event_loop_gaps.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstDbWorker : public QObject {
  Q_OBJECT
 private slots:
  void cancelEndsTheRunningStatement_data() {
    QTest::addColumn<QString>("driver");
    QTest::newRow("PostgreSQL") << QStringLiteral("QPSQL");
    QTest::newRow("ODBC") << QStringLiteral("QODBC");
  }
  void cancelEndsTheRunningStatement() {
    QFETCH(QString, driver);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    if (driver == QLatin1String("QODBC")) {
      TDBDriver odbc;
      odbc.Driver = QStringLiteral("QODBC");
      odbc.OdbcDriver = QStringLiteral("PostgreSQL Unicode");
      DbDrivers[0] = odbc;
    }
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(PointDBConnection(0, db));
    DbWorker worker(QStringLiteral("worker"));
    QObject receiver;

    struct Outcome {
      bool done = false;
      bool ok = true;
      bool cancelledSeen = false;
      bool stillOpen = false;
      qint64 session = 0;
      int statements = 0;
    };
    Outcome sleeper, left, after;
    worker.run(
        {DbTarget::of(db)},
        [&](const QList<DbConnection *> &c) {
          DbQuery q(*c.first(), QStringLiteral("sleep"));
          // With a bound value, so that ODBC names the statement to cancel.
          sleeper.ok = q.exec(QStringLiteral("SELECT pg_sleep(?)"), {30});
          sleeper.stillOpen = c.first()->isOpen();
          sleeper.session = c.first()->serverSessionId();
          sleeper.cancelledSeen = worker.cancelled();
        },
        &receiver, [&] { sleeper.done = true; });
    // Sent before the cancel, not started when it comes: left out, its done still runs.
    worker.run(
        {DbTarget::of(db)}, [&](const QList<DbConnection *> &) { ++left.statements; }, &receiver,
        [&] { left.done = true; });

    // The statement is on the server (ODBC names it only once it runs).
    QVERIFY(WaitForServerSleep(tdb));
    EventLoopGaps gaps;
    QElapsedTimer t;
    t.start();
    worker.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(sleeper.done && left.done, 5000);
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!sleeper.ok);
    QVERIFY(sleeper.cancelledSeen);
    QVERIFY(sleeper.stillOpen);
    QCOMPARE(left.statements, 0);

    // The next jobs run on the same session: a temporary table made by one is read by the next.
    bool made = false;
    worker.run({DbTarget::of(db)},
               [&](const QList<DbConnection *> &c) {
                 made = ExecSql(*c.first(), QStringLiteral("tmp"),
                                QStringLiteral("CREATE TEMPORARY TABLE tmp_w (n int)")) >= 0 &&
                        ExecSql(*c.first(), QStringLiteral("tmp"), QStringLiteral("INSERT INTO tmp_w VALUES (7)")) == 1;
               },
               &receiver, {});
    QVariant read;
    worker.run(
        {DbTarget::of(db)},
        [&](const QList<DbConnection *> &c) {
          read = QueryScalar(*c.first(), QStringLiteral("tmp"), QStringLiteral("SELECT n FROM tmp_w"));
          after.session = c.first()->serverSessionId();
          after.cancelledSeen = worker.cancelled();
        },
        &receiver, [&] { after.done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(after.done, 5000);
    QVERIFY(made);
    QCOMPARE(read.toInt(), 7);
    QVERIFY(!after.cancelledSeen);
    if (driver == QLatin1String("QPSQL")) QCOMPARE(after.session, sleeper.session);
    // 50 ms on a quiet machine; the suite's load beside it is allowed for, as in the window tests.
    QVERIFY2(gaps.longest() < 250, qPrintable(QString::number(gaps.longest())));
  }

  // A job of several statements stops at the first check after the cancel; nothing later runs.
  void cancelSeenBetweenStatements() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(PointDBConnection(0, db));
    DbWorker worker(QStringLiteral("worker"));
    QObject receiver;
    QAtomicInt steps;
    bool done = false;
    worker.run(
        {DbTarget::of(db)},
        [&](const QList<DbConnection *> &c) {
          for (int i = 0; i < 50 && !worker.cancelled(); ++i) {
            QueryScalar(*c.first(), QStringLiteral("step"), QStringLiteral("SELECT pg_sleep(0.05)"));
            steps.fetchAndAddRelaxed(1);
          }
        },
        &receiver, [&] { done = true; });
    QTRY_VERIFY(steps.loadRelaxed() >= 2);
    worker.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(done, 2000);
    QVERIFY(steps.loadRelaxed() < 10);
  }

  // Nothing to cancel: a cancel with no job running changes nothing for the jobs after it.
  void cancelWithNothingRunning() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(PointDBConnection(0, db));
    QVERIFY(!db.cancelRunningStatement());  // no session yet
    DbWorker worker(QStringLiteral("worker"));
    worker.cancel();
    QObject receiver;
    QVariant one;
    bool done = false;
    worker.run(
        {DbTarget::of(db)},
        [&](const QList<DbConnection *> &c) {
          one = QueryScalar(*c.first(), QStringLiteral("one"), QStringLiteral("SELECT 1"));
        },
        &receiver, [&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(one.toInt(), 1);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDbWorker)
#include "tst_db_worker.moc"
