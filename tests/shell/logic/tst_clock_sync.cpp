// The time-server step and the hourly step of the clock synchronisation, against a fake time
// server on loopback and the test database.
#include "core/clock.h"
#include "core/db/query.h"
#include "core/settings.h"
#include "shell/logic/clock/clock_sync.h"
#include "shell/logic/clock/time_client.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {
constexpr qint64 kUnchanged = 123456;  // an offset no sync would set

// An RFC 868 server on 127.0.0.1: sends `reply` to each client and closes, or (silent) accepts
// and never answers.
class FakeTimeServer {
 public:
  // The port is left to the operating system, so port() has to be read after construction. The
  // handler captures this and runs from the event loop: a client is served, and counted in
  // clients, while the test is waiting with events handled, as finishes() does.
  explicit FakeTimeServer(const QByteArray &reply, bool silent = false) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, reply, silent] {
      // One newConnection signal may stand for several waiting clients, so the queue is emptied
      // each time.
      while (QTcpSocket *s = server_.nextPendingConnection()) {
        ++clients;
        if (silent) continue;  // the socket stays open (a child of the server)
        s->write(reply);
        // The socket closes after the written bytes have gone out, so the client sees the whole
        // reply and then the end of the stream. With an empty reply it sees just the close.
        s->disconnectFromHost();
      }
    });
  }
  quint16 port() const { return server_.serverPort(); }
  int clients = 0;

 private:
  QTcpServer server_;
};

// The protocol sends the high byte first, whatever the byte order of the machine: 1 becomes 00 00
// 00 01.
QByteArray bigEndian(quint32 seconds) {
  QByteArray b(4, '\0');
  qToBigEndian(seconds, b.data());
  return b;
}

// Seconds since 1900 of a UTC moment before 2036.
quint32 since1900(const QDateTime &utc) { return static_cast<quint32>(utc.toSecsSinceEpoch() + 2208988800LL); }

// Lets the system pick a free port and gives it up again, so that nothing listens there. A
// connection to it is refused at once, and the test need not wait for the timeout of the step.
quint16 closedPort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost);
  const quint16 port = s.serverPort();
  s.close();
  return port;
}

// Handles events until the step has finished; false when it is still running after 10 s.
template <typename T>
bool finishes(const QFuture<T> &f) {
  // A cancelled future also counts as finished but holds no result. Asking for exactly one result
  // lets the callers use result() afterwards.
  return QTest::qWaitFor([&] { return f.isFinished(); }, 10000) && f.resultCount() == 1;
}
}  // namespace

// Each test starts from the offset kUnchanged, points a ClockSync at a loopback port through a
// settings file, starts a step and waits for its future. A step that should set the clock is
// judged by Clock::now(), one that should not by the offset still being kUnchanged.
class TstClockSync : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

  // Writes a settings file named after the port and opens it as Settings. The folder belongs to
  // the test object, so the file lasts for the whole run.
  Settings conf(const QString &host, int port) {
    const QString path = dir_.filePath(QStringLiteral("time-%1.conf").arg(port));
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("Time/Host"), host);
    s.setValue(QStringLiteral("Time/Port"), port);
    // The writer is still alive when Settings opens the path, so the values must be put on disk
    // here and not left to its destructor.
    s.sync();
    return Settings(path);
  }

 private slots:
  // Runs before each test function and each data row. The clock is shared by the whole process, so
  // what one row set would otherwise carry over to the next.
  void init() {
    Clock::unfreeze();
    Clock::setOffsetMs(kUnchanged);
  }
  void cleanupTestCase() { Clock::setOffsetMs(0); }

  void timeProtocolSeconds_data() {
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QDateTime>("utc");
    // 3918636429 less the 2208988800 seconds between 1900 and 1970 is 1709647629, which is this
    // moment in Unix time.
    QTest::newRow("2024") << 3918636429u << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    QTest::newRow("last before the wrap") << 0xFFFFFFFFu << QDateTime(QDate(2036, 2, 7), QTime(6, 28, 15), Qt::UTC);
    // The 32-bit count starts again at 06:28:16, one second after the row above, so 1 means
    // 06:28:17 in 2036 and not a moment in 1900.
    QTest::newRow("after the wrap") << 1u << QDateTime(QDate(2036, 2, 7), QTime(6, 28, 17), Qt::UTC);
    // Zero gives an invalid date and time, not the moment of the wrap. The step reports the same
    // answer as TimeServerOutcome::Zero.
    QTest::newRow("zero") << 0u << QDateTime();
  }
  void timeProtocolSeconds() {
    QFETCH(quint32, seconds);
    QFETCH(QDateTime, utc);
    QCOMPARE(TimeProtocolToUtc(seconds), utc);
  }

  void settingsAndDefaults() {
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    // The spaces around the address are deliberate: host() must return it trimmed.
    ClockSync configured(c, conf(QStringLiteral(" 127.0.0.1 "), 3737));
    QCOMPARE(configured.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(configured.port(), quint16(3737));
    // Without a settings file the host is empty and the port is 37, the standard one of the time
    // protocol. The step must still finish, as Failed, and leave the clock alone.
    ClockSync unset(c, Settings(dir_.filePath(QStringLiteral("missing.conf"))));
    QCOMPARE(unset.host(), QString());
    QCOMPARE(unset.port(), quint16(37));
    const QFuture<TimeServerOutcome> f = unset.timeServerStep();
    QVERIFY(finishes(f));
    QCOMPARE(f.result(), TimeServerOutcome::Failed);
    QCOMPARE(Clock::offsetMs(), kUnchanged);
  }

  void timeServerAnswer_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<TimeServerOutcome>("outcome");
    const QDateTime utc(QDate(2030, 1, 2), QTime(12, 4, 5), Qt::UTC);
    QTest::newRow("time") << bigEndian(since1900(utc)) << TimeServerOutcome::Set;
    // The first four bytes are the time; what follows them does not spoil the answer.
    QTest::newRow("time and more") << bigEndian(since1900(utc)) + "xyz" << TimeServerOutcome::Set;
    QTest::newRow("zero") << bigEndian(0) << TimeServerOutcome::Zero;
    QTest::newRow("short answer") << QByteArray("\xF0\x12\x34", 3) << TimeServerOutcome::Failed;
    QTest::newRow("nothing, closed") << QByteArray() << TimeServerOutcome::Failed;
  }
  void timeServerAnswer() {
    QFETCH(QByteArray, reply);
    QFETCH(TimeServerOutcome, outcome);
    FakeTimeServer server(reply);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    ClockSync sync(c, conf(QStringLiteral("127.0.0.1"), server.port()));
    const QFuture<TimeServerOutcome> f = sync.timeServerStep();
    QVERIFY(finishes(f));
    QCOMPARE(f.result(), outcome);
    // One connection for each step, also after a bad answer: there is no second try.
    QCOMPARE(server.clients, 1);
    if (outcome == TimeServerOutcome::Set) {
      const QDateTime local = QDateTime(QDate(2030, 1, 2), QTime(12, 4, 5), Qt::UTC).toLocalTime();
      // Positive when the clock is past the served time. The clock runs on from the served second,
      // so a small lead is expected and a negative value means it was set wrongly.
      const qint64 since = local.msecsTo(Clock::now());
      QVERIFY2(since >= 0 && since < 500, qPrintable(QString::number(since)));
    } else {
      QCOMPARE(Clock::offsetMs(), kUnchanged);
    }
  }

  void silentServerTimesOutWithoutBlocking() {
    FakeTimeServer server(QByteArray(), /*silent=*/true);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    ClockSync sync(c, conf(QStringLiteral("127.0.0.1"), server.port()));
    QElapsedTimer t;
    t.start();
    QFuture<TimeServerOutcome> f = sync.timeServerStep();
    // The step must return its future at once and do the waiting in the event loop, or the user
    // interface would freeze for the whole timeout.
    QVERIFY2(t.elapsed() < 100, "the step held up the caller");
    QVERIFY(finishes(f));
    QCOMPARE(f.result(), TimeServerOutcome::Failed);
    // The lower bound shows that the step really waited for an answer; the margins on both sides
    // allow for timer inaccuracy and a busy machine.
    QVERIFY2(t.elapsed() >= kTimeServerTimeoutMs - 100 && t.elapsed() < kTimeServerTimeoutMs + 1000,
             qPrintable(QString::number(t.elapsed())));
    // The server did accept the connection, so the failure comes from the missing answer and not
    // from a refused connection.
    QCOMPARE(server.clients, 1);
    QCOMPARE(Clock::offsetMs(), kUnchanged);
  }

  void hourlyStepFallsBackToTheDatabase() {
    TestDatabase tdb;
    // A fixed database time makes the date and the weekday label predictable; 5 March 2024 is a
    // Tuesday.
    QVERIFY(
        tdb.exec(QStringLiteral("CREATE OR REPLACE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                                " $$ SELECT timestamp '2024-03-05 14:07:09' $$")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    ClockSync sync(c, conf(QStringLiteral("127.0.0.1"), closedPort()));
    QVERIFY(sync.Today.isEmpty());
    const QFuture<HourlyOutcome> f = sync.hourlyStep();
    QVERIFY(finishes(f));
    const HourlyOutcome out = f.result();
    QCOMPARE(out.timeServer, TimeServerOutcome::Failed);
    QVERIFY(out.databaseAsked);
    QVERIFY(out.databaseSet);
    // The database timestamp has no time zone and is taken as local time, unlike the answer of the
    // time server, which is UTC.
    const qint64 since = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).msecsTo(Clock::now());
    QVERIFY2(since >= 0 && since < 500, qPrintable(QString::number(since)));
    QCOMPARE(out.today, QStringLiteral("2024-03-05"));
    QCOMPARE(sync.Today, QStringLiteral("2024-03-05"));
    QCOMPARE(sync.DayLabel, QStringLiteral("2024-03-05 화요일"));
  }

  void hourlyStepUsesTheTimeServerFirst() {
    TestDatabase tdb;
    QVERIFY(
        tdb.exec(QStringLiteral("CREATE OR REPLACE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                                " $$ SELECT timestamp '2024-03-05 14:07:09' $$")));
    // The year differs from the 2024 of the database function, so the date in Today tells which
    // source was used.
    const QDateTime utc(QDate(2030, 1, 2), QTime(12, 4, 5), Qt::UTC);
    FakeTimeServer server(bigEndian(since1900(utc)));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    ClockSync sync(c, conf(QStringLiteral("127.0.0.1"), server.port()));
    const QFuture<HourlyOutcome> f = sync.hourlyStep();
    QVERIFY(finishes(f));
    const HourlyOutcome out = f.result();
    QCOMPARE(out.timeServer, TimeServerOutcome::Set);
    QVERIFY(!out.databaseAsked);
    // Today is the local date of the served moment: in a zone 12 hours ahead of UTC it is already
    // 3 January.
    QCOMPARE(sync.Today, utc.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd")));
  }

  void hourlyStepWithBothFailingKeepsTheClock() {
    TestDatabase tdb;
    // PostgreSQL does not let CREATE OR REPLACE change the return type of a function, so the old
    // one has to be dropped first.
    QVERIFY(tdb.exec(QStringLiteral("DROP FUNCTION dbo.fnGetDate()")));
    // The call itself succeeds but returns text instead of a timestamp. So the database counts as
    // asked and not as having set the clock.
    QVERIFY(
        tdb.exec(QStringLiteral("CREATE FUNCTION dbo.fnGetDate() RETURNS varchar LANGUAGE sql AS"
                                " $$ SELECT '2024-03-05' $$")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    ClockSync sync(c, conf(QStringLiteral("127.0.0.1"), closedPort()));
    const QFuture<HourlyOutcome> f = sync.hourlyStep();
    QVERIFY(finishes(f));
    const HourlyOutcome out = f.result();
    QVERIFY(out.databaseAsked);
    QVERIFY(!out.databaseSet);
    QCOMPARE(Clock::offsetMs(), kUnchanged);
    // Today is filled in even when both sources fail, from the clock as it stands.
    QCOMPARE(sync.Today, Clock::todayText());
  }
};

DRAV2_TEST_MAIN(TstClockSync)
#include "tst_clock_sync.moc"
