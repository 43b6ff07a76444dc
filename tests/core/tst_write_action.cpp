// The one rule for writing, against a proxy that loses replies, closes connections or goes
// silent: an action is stored once or not at all, and its outcome is reported as it is.
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/write_action.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The action under test: a row under a key chosen before the first try, and a guarded change of
// a second row, in one transaction.
struct Action {
  int key = 1;
  QString guard = QStringLiteral("open");
  int runs = 0;
  WriteBody body() {
    return [this](WriteTransaction &tx) {
      ++runs;
      if (!tx.exec(QStringLiteral("INSERT INTO wa_rows (k, v) VALUES (?, ?)"), {key, QStringLiteral("new")}))
        return false;
      int changed = 0;
      if (!tx.exec(QStringLiteral("UPDATE wa_rows SET v = 'done' WHERE k = 0 AND v = ?"), {guard}, &changed))
        return false;
      return changed == 1;
    };
  }
  WriteReadBack readBack() const {
    return [key = key](DbConnection &db) {
      DbQuery q(db, QStringLiteral("read back"));
      if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM wa_rows WHERE k = ?"), {key}) || !q.next())
        return ReadBack::Unknown;
      return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
    };
  }
};

}  // namespace

class TstWriteAction : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;

  int rows(int key) { return tdb_->scalar(QStringLiteral("SELECT COUNT(*) FROM wa_rows WHERE k = ?"), {key}).toInt(); }
  QString guardRow() { return tdb_->scalar(QStringLiteral("SELECT v FROM wa_rows WHERE k = 0")).toString(); }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    QVERIFY(tdb_->isValid());
    QVERIFY(tdb_->exec(QStringLiteral("CREATE TABLE wa_rows (k integer PRIMARY KEY, v varchar(8))")));
    QVERIFY(tdb_->exec(QStringLiteral("INSERT INTO wa_rows VALUES (0, 'open'), (7, 'held')")));
  }
  void cleanup() { tdb_.reset(); }

  // Each fault, and what the action stores and reports.
  void faults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("guard");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("stored");  // rows under the key afterwards
    QTest::addColumn<int>("runs");    // times the body ran
    QTest::newRow("no fault") << "" << 1 << "open" << int(WriteOutcome::Applied) << 1 << 1;
    QTest::newRow("statement reply lost: runs again")
        << "INSERT INTO wa_rows" << 1 << "open" << int(WriteOutcome::Applied) << 1 << 2;
    QTest::newRow("commit reply lost: read back") << "COMMIT" << 1 << "open" << int(WriteOutcome::Applied) << 1 << 1;
    QTest::newRow("commit and read-back lost: unknown, not run again")
        << "COMMIT|SELECT COUNT" << 1 << "open" << int(WriteOutcome::Unreachable) << 1 << 1;
    // Releasing a prepared statement asks the server too; a connection lost there takes the
    // transaction along, and the rest of the action never runs on a new connection on its own.
    QTest::newRow("release of the insert lost: runs again")
        << "^DEALLOCATE" << 1 << "open" << int(WriteOutcome::Applied) << 1 << 2;
    QTest::newRow("release of the update lost: runs again")
        << "^DEALLOCATE#1" << 1 << "open" << int(WriteOutcome::Applied) << 1 << 2;
    QTest::newRow("guard matches nothing: the insert undone")
        << "" << 1 << "gone" << int(WriteOutcome::NotApplied) << 0 << 1;
    QTest::newRow("key taken") << "" << 7 << "open" << int(WriteOutcome::KeyTaken) << 1 << 1;
  }
  void faults() {
    QFETCH(QString, fault);
    QFETCH(int, key);
    QFETCH(QString, guard);
    QFETCH(int, outcome);
    QFETCH(int, stored);
    QFETCH(int, runs);
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb_->target()));
    // "pattern#n": the reply of the pattern's (n+1)th statement.
    for (const QString &f : fault.split(QLatin1Char('|'), Qt::SkipEmptyParts))
      proxy.dropReply(f.section(QLatin1Char('#'), 0, 0), 1, 0, f.section(QLatin1Char('#'), 1, 1).toInt());
    Action a;
    a.key = key;
    a.guard = guard;
    const WriteResult r = RunWriteAction(c, QStringLiteral("test"), a.body(), a.readBack());
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(rows(key), stored);
    QCOMPARE(a.runs, runs);
    QCOMPARE(guardRow(), outcome == int(WriteOutcome::Applied) || (outcome == int(WriteOutcome::Unreachable))
                             ? QStringLiteral("done")
                             : QStringLiteral("open"));
  }

  // A COMMIT slower than the read bound: the read-back looks before the server has finished it,
  // and the action waits a moment for the session it was sent on to end; once it has, what it
  // stored is read back, and the action is not run again.
  void slowCommit_data() {
    QTest::addColumn<bool>("withKey");
    QTest::newRow("a new row") << true;
    QTest::newRow("a guarded change") << false;
  }
  void slowCommit() {
    QFETCH(bool, withKey);
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    // The first COMMIT takes 1.3 s: past the read bound, over within the moment waited for it.
    QVERIFY(SlowCommitOnce(*tdb_, QStringLiteral("wa_rows"), 1.3, QStringLiteral("INSERT OR UPDATE")));
    DbConnection c(QStringLiteral("slow commit"));
    c.configure(0, tdb_->target());
    Action a;
    WriteBody body = a.body();
    WriteReadBack readBack = a.readBack();
    if (!withKey) {
      body = [&a](WriteTransaction &tx) {
        ++a.runs;
        int changed = 0;
        if (!tx.exec(QStringLiteral("UPDATE wa_rows SET v = 'done' WHERE k = 0 AND v = 'open'"), {}, &changed))
          return false;
        return changed == 1;
      };
      readBack = [](DbConnection &db) {
        DbQuery q(db, QStringLiteral("read back"));
        if (!q.exec(QStringLiteral("SELECT v FROM wa_rows WHERE k = 0")) || !q.next()) return ReadBack::Unknown;
        return q.str(QStringLiteral("v")) == QLatin1String("done") ? ReadBack::Applied : ReadBack::NotApplied;
      };
    }
    const WriteResult r = RunWriteAction(c, QStringLiteral("test"), body, readBack);
    DbTimeouts = saved;
    QCOMPARE(r.outcome, WriteOutcome::Applied);
    QVERIFY(r.reason.isEmpty());
    QCOMPARE(a.runs, 1);
    QCOMPARE(rows(1), withKey ? 1 : 0);
    QCOMPARE(guardRow(), QStringLiteral("done"));
  }

  // A COMMIT the server holds far longer than the read bound: the action ends within the bound
  // and a moment as unknown, is not run again, and is found stored once the server is done.
  void commitHeldPastTheBound() {
    FaultTimeouts timeouts;
    HeldCommit held(*tdb_, QStringLiteral("wa_rows"));
    QVERIFY(held.armed());
    DbConnection c(QStringLiteral("held commit"));
    c.configure(0, tdb_->target());
    Action a;
    QElapsedTimer t;
    t.start();
    const WriteResult r = RunWriteAction(c, QStringLiteral("test"), a.body(), a.readBack());
    const qint64 took = t.elapsed();
    QCOMPARE(r.outcome, WriteOutcome::Unreachable);
    // The bound, the new login and read-back, and the 700 ms the action gives the unanswered
    // COMMIT's session to end; a second for a busy machine.
    QVERIFY2(took < DbTimeouts.readTimeout * 1000 + 700 + 1000, qPrintable(QString::number(took)));
    QCOMPARE(a.runs, 1);
    held.release();
    QTRY_COMPARE_WITH_TIMEOUT(rows(1), 1, 8000);
    QCOMPARE(guardRow(), QStringLiteral("done"));
  }

  // BEGIN, COMMIT and ROLLBACK follow the connection's transaction: a connection lost inside one is
  // not opened again until the transaction is ended, and then opens as usual.
  void lostTransactionIsNotReopened() {
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb_->target()));
    DbQuery begin(c, QStringLiteral("test"));
    QVERIFY(begin.exec(c.dialect().beginTransaction()));
    QVERIFY(c.inTransaction());
    QVERIFY(ExecSql(c, QStringLiteral("test"), QStringLiteral("INSERT INTO wa_rows (k, v) VALUES (?, 'lost')"), {3}) ==
            1);
    proxy.closeAll();
    QTRY_VERIFY(!c.isOpen() || ExecSql(c, QStringLiteral("test"), QStringLiteral("SELECT 1")) < 0);
    QVERIFY(c.transactionLost());
    QCOMPARE(ExecSql(c, QStringLiteral("test"), QStringLiteral("INSERT INTO wa_rows (k, v) VALUES (?, 'alone')"), {4}),
             -1);
    DbQuery commit(c, QStringLiteral("test"));
    QVERIFY(!commit.exec(c.dialect().commitTransaction()));
    QCOMPARE(commit.failure(), DbFailure::Connection);
    QVERIFY(!c.inTransaction());
    QCOMPARE(rows(3) + rows(4), 0);
    QVERIFY(!DatabaseUnreachable());
    // Between transactions the connection opens again.
    QCOMPARE(ExecSql(c, QStringLiteral("test"), QStringLiteral("INSERT INTO wa_rows (k, v) VALUES (?, 'later')"), {5}),
             1);
    QCOMPARE(rows(5), 1);
  }

  // A statement the database refuses for good ends the action at once with the server's reason.
  void refusedForGood() {
    Action a;
    WriteBody body = [&a](WriteTransaction &tx) {
      ++a.runs;
      return tx.exec(QStringLiteral("INSERT INTO wa_rows (k, v) VALUES (?, ?)"), {2, QStringLiteral("far too long")});
    };
    const WriteResult r = RunWriteAction(tdb_->db(), QStringLiteral("test"), body, a.readBack());
    QCOMPARE(r.outcome, WriteOutcome::Refused);
    QVERIFY(!r.reason.isEmpty());
    QCOMPARE(a.runs, 1);
    QCOMPARE(rows(2), 0);
  }

  // A COMMIT the server carries out after the client gave up on it (slower than the read bound):
  // reading back right away does not find it yet; once the session it went on is over, reading
  // back finds the action stored, once, without running it again.
  void slowCommitStoredAfterAll() {
    FaultTimeouts timeouts(WriteFault::SlowCommit);
    QVERIFY(SlowCommitOnce(*tdb_, QStringLiteral("wa_rows"), kSlowCommitSeconds));
    DbConnection c(QStringLiteral("slow commit"));
    c.configure(0, tdb_->target());
    Action a;
    const WriteResult r = RunWriteAction(c, QStringLiteral("test"), a.body(), a.readBack());
    QCOMPARE(r.outcome, WriteOutcome::Applied);
    QCOMPARE(a.runs, 1);
    QCOMPARE(rows(1), 1);
    QCOMPARE(guardRow(), QStringLiteral("done"));
  }

  // A database that does not answer ends the action within two read bounds, stores nothing, and
  // the action goes through once it answers again.
  void silentDatabase() {
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb_->target()));
    proxy.setSilent(true);
    Action a;
    QElapsedTimer t;
    t.start();
    const WriteResult r = RunWriteAction(c, QStringLiteral("test"), a.body(), a.readBack());
    const qint64 took = t.elapsed();
    DbTimeouts = saved;
    QCOMPARE(r.outcome, WriteOutcome::Unreachable);
    QVERIFY2(took < 2 * (2 + 1) * 1000 + 1500, qPrintable(QString::number(took)));
    proxy.setSilent(false);
    QCOMPARE(rows(1), 0);
    QCOMPARE(RunWriteAction(c, QStringLiteral("test"), a.body(), a.readBack()).outcome, WriteOutcome::Applied);
    QCOMPARE(rows(1), 1);
    QVERIFY(!DatabaseUnreachable());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstWriteAction)
#include "tst_write_action.moc"
