// A database that stops answering: every statement gives up within the configured bound, the
// window's thread is never held longer, the connection-failure box shows once, and the program
// works again when the server answers again.
#include "core/db/connection.h"
#include "core/db/outage.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "shell/startup.h"
#include "support/fault_proxy.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The longest stretch the main thread went without running its event loop, from a timer ticking
// every 10 ms.
class StallMeter {
 public:
  StallMeter() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
    sinceTick_.start();
    timer_.start(10);
  }
  qint64 longestMs() const { return longest_; }

 private:
  QTimer timer_;
  QElapsedTimer sinceTick_;
  qint64 longest_ = 0;
};

}  // namespace

class TstDbOutage : public QObject {
  Q_OBJECT

  TDbTimeouts saved_;

 private slots:
  void init() { saved_ = DbTimeouts; }
  void cleanup() {
    DbTimeouts = saved_;
    SetDbOutageObserver(nullptr);
  }

  void silentDatabase() {
    PromptGuard prompts;
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    FaultProxy proxy(TestServer());
    DbTimeouts.connectTimeout = 2;  // the least PostgreSQL takes
    DbTimeouts.readTimeout = 1;
    DbOutageNotice notice;
    SetDbOutageObserver(&notice);
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, proxy.target(tdb.target()));
    QCOMPARE(QueryScalar(conn, QStringLiteral("before"), QStringLiteral("SELECT 1")).toInt(), 1);

    // One statement on the open connection (read bound), then reconnects (connect bound), with and
    // without bound values.
    const qint64 boundMs = (DbTimeouts.connectTimeout + DbTimeouts.readTimeout) * 1000;
    const qint64 slackMs = 1500;
    proxy.setSilent(true);
    StallMeter meter;
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer t;
      t.start();
      DbQuery q(conn, QStringLiteral("silent"));
      QVERIFY(!q.exec(QStringLiteral("SELECT f_sub_notice FROM q_common WHERE f_cat_cd = ?"), {QStringLiteral("23")}));
      QVERIFY2(t.elapsed() <= boundMs + slackMs, qPrintable(QString::number(t.elapsed())));
      QVERIFY(DatabaseUnreachable());
      QTest::qWait(30);
    }
    qInfo("longest main-thread stall while the database was silent: %lld ms (bound %lld ms)", meter.longestMs(),
          boundMs);
    QVERIFY(meter.longestMs() <= boundMs + slackMs);
    QVERIFY(meter.longestMs() >= 900);  // the statements did wait for the server

    // The box shows once for the outage, after the statement returned.
    QTRY_COMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, kDbConnectFailText);
    QCOMPARE(prompts->shown[0].caption, kDbConnectFailCaption);
    ShowDbConnectFailure();  // a caller that reports the same outage shows nothing more
    QCOMPARE(prompts->shown.size(), 1);

    // The server answers again: the next statement reconnects and succeeds.
    proxy.setSilent(false);
    QCOMPARE(QueryScalar(conn, QStringLiteral("after"), QStringLiteral("SELECT 2")).toInt(), 2);
    QVERIFY(!DatabaseUnreachable());
    QTest::qWait(30);
    QCOMPARE(prompts->shown.size(), 1);
  }

  // A connection dropped under the program is no outage: the statement on it fails, the next one
  // reconnects, and no box is shown.
  void droppedConnectionReconnectsQuietly() {
    PromptGuard prompts;
    TestDatabase tdb;
    FaultProxy proxy(TestServer());
    DbOutageNotice notice;
    SetDbOutageObserver(&notice);
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, proxy.target(tdb.target()));
    QCOMPARE(QueryScalar(conn, QStringLiteral("before"), QStringLiteral("SELECT 1")).toInt(), 1);
    proxy.closeAll();
    DbQuery dropped(conn, QStringLiteral("dropped"));
    QVERIFY(!dropped.exec(QStringLiteral("SELECT 2")));
    QVERIFY(!dropped.errorText().isEmpty());
    QCOMPARE(QueryScalar(conn, QStringLiteral("after"), QStringLiteral("SELECT 3")).toInt(), 3);
    QVERIFY(!DatabaseUnreachable());
    QTest::qWait(30);
    QVERIFY(prompts->shown.isEmpty());
    QCOMPARE(proxy.accepted(), 2);
  }

  // A statement that runs longer than the read bound on a live server is cut the same way, and one
  // under its command time-out gets that time and a margin.
  void longStatementAndCommandTimeout() {
    TestDatabase tdb;
    DbTimeouts.readTimeout = 1;
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, tdb.target());
    QElapsedTimer t;
    t.start();
    QVERIFY(QueryScalar(conn, QStringLiteral("sleep"), QStringLiteral("SELECT pg_sleep(3)")).isNull());
    QVERIFY(t.elapsed() < 2500);
    QVERIFY(!conn.isOpen());
    QCOMPARE(QueryScalar(conn, QStringLiteral("again"), QStringLiteral("SELECT 3")).toInt(), 3);
    conn.setCommandTimeout(2);
    QCOMPARE(conn.readBoundMs(), 7000);
    DbQuery q(conn, QStringLiteral("sleep"));
    QVERIFY(q.exec(QStringLiteral("SELECT pg_sleep(1.5)")));
  }

  // Every time-out is a setting of the configuration file and reaches the connection.
  void timeoutsAreSettings() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    {
      QSettings s(path, QSettings::IniFormat);
      s.setValue(QStringLiteral("Database/ConnectTimeout"), 3);
      s.setValue(QStringLiteral("Database/ReadTimeout"), 4);
      s.setValue(QStringLiteral("Database/KeepalivesIdle"), 6);
      s.setValue(QStringLiteral("Database/KeepalivesInterval"), 2);
      s.setValue(QStringLiteral("Database/KeepalivesCount"), 5);
      s.setValue(QStringLiteral("Database/TcpUserTimeout"), 2500);
    }
    LoadConnectionProfiles(path);
    QCOMPARE(ConnectOptions(QStringLiteral("QPSQL"), 0),
             QStringLiteral("connect_timeout=3;keepalives=1;keepalives_idle=6;keepalives_interval=2;"
                            "keepalives_count=5;tcp_user_timeout=2500"));
    QCOMPARE(ConnectOptions(QStringLiteral("QODBC"), 0),
             QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=3;SQL_ATTR_CONNECTION_TIMEOUT=3"));
    ConnectionTarget t;
    t.driver.Driver = QStringLiteral("QODBC");
    t.server = QStringLiteral("sql.example.local");
    DbConnection conn(QStringLiteral("DRAVDB"));
    conn.configure(0, t);
    QVERIFY(conn.database().databaseName().endsWith(QStringLiteral(";Timeout=4;")));
    QCOMPARE(conn.readBoundMs(), 4000);

    // Missing or unreadable values keep the defaults.
    {
      QSettings s(path, QSettings::IniFormat);
      s.setValue(QStringLiteral("Database/ReadTimeout"), QStringLiteral("soon"));
      s.remove(QStringLiteral("Database/ConnectTimeout"));
    }
    LoadConnectionProfiles(path);
    QCOMPARE(DbTimeouts.readTimeout, TDbTimeouts().readTimeout);
    QCOMPARE(DbTimeouts.connectTimeout, TDbTimeouts().connectTimeout);
  }
};

DRAV2_TEST_MAIN(TstDbOutage)
#include "tst_db_outage.moc"
