// The one rule for writing, against a proxy that loses replies, closes connections or goes
// silent: an action is stored once or not at all, and its outcome is reported as it is.
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/write_action.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>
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
      if (!tx.exec(QStringLiteral("INSERT INTO wa_rows (k, v) VALUES (?, ?)"), {key, QStringLiteral("new")})) return false;
      int changed = 0;
      if (!tx.exec(QStringLiteral("UPDATE wa_rows SET v = 'done' WHERE k = 0 AND v = ?"), {guard}, &changed)) return false;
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
    QTest::newRow("statement reply lost: runs again") << "INSERT INTO wa_rows" << 1 << "open"
                                                      << int(WriteOutcome::Applied) << 1 << 2;
    QTest::newRow("commit reply lost: read back") << "COMMIT" << 1 << "open" << int(WriteOutcome::Applied) << 1 << 1;
    QTest::newRow("commit and read-back lost: unknown, not run again")
        << "COMMIT|SELECT COUNT" << 1 << "open" << int(WriteOutcome::Unreachable) << 1 << 1;
    QTest::newRow("guard matches nothing: the insert undone") << "" << 1 << "gone" << int(WriteOutcome::NotApplied) << 0 << 1;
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
    for (const QString &f : fault.split(QLatin1Char('|'), Qt::SkipEmptyParts)) proxy.dropReply(f, 1);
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
  // the next try then meets the action's own row (its key taken, or its guard no longer matching),
  // and that is read back as stored, not reported as taken or changed.
  void slowCommit_data() {
    QTest::addColumn<bool>("withKey");
    QTest::newRow("the next try finds its key taken") << true;
    QTest::newRow("the next try finds its guard changed") << false;
  }
  void slowCommit() {
    QFETCH(bool, withKey);
    const TDbTimeouts saved = DbTimeouts;
    DbTimeouts.connectTimeout = 2;
    DbTimeouts.readTimeout = 1;
    // The first COMMIT takes 1.5 s: past the read bound, but over before the next try would wait
    // a whole bound on the row it holds.
    QVERIFY(tdb_->exec(QStringLiteral("CREATE SEQUENCE wa_slow")));
    QVERIFY(tdb_->exec(QStringLiteral(
        "CREATE FUNCTION wa_slow_commit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF nextval('wa_slow') = 1 THEN PERFORM pg_sleep(1.5); END IF; RETURN NULL; END $$")));
    QVERIFY(tdb_->exec(QStringLiteral(
        "CREATE CONSTRAINT TRIGGER wa_slow_commit AFTER INSERT OR UPDATE ON wa_rows DEFERRABLE INITIALLY DEFERRED"
        " FOR EACH ROW EXECUTE FUNCTION wa_slow_commit()")));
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
    QCOMPARE(a.runs, 2);
    QCOMPARE(rows(1), withKey ? 1 : 0);
    QCOMPARE(guardRow(), QStringLiteral("done"));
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
  // reading back right away does not find it yet, the next attempt waits on its row and meets its
  // key, and reading back once more finds the action stored, once.
  void slowCommitStoredAfterAll() {
    FaultTimeouts timeouts(WriteFault::SlowCommit);
    QVERIFY(SlowCommitOnce(*tdb_, QStringLiteral("wa_rows"), 3));
    DbConnection c(QStringLiteral("slow commit"));
    c.configure(0, tdb_->target());
    Action a;
    const WriteResult r = RunWriteAction(c, QStringLiteral("test"), a.body(), a.readBack());
    QCOMPARE(r.outcome, WriteOutcome::Applied);
    QCOMPARE(a.runs, 2);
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

QTEST_GUILESS_MAIN(TstWriteAction)
#include "tst_write_action.moc"
