// Setting the program's clock from the database server's time.
#include "core/clock.h"
#include "core/db/query.h"
#include "core/system/clock_server.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {
// Being neither 0 nor a likely result, it tells a clock that was left alone from one that was
// reset.
constexpr qint64 kUnchanged = 123456;  // an offset no sync would set
}  // namespace

// Checks the path from the text of a server time to the offset of the program's clock. Parsing is
// tested alone first, then the whole sync against a database whose dbo.fnGetDate() is replaced to
// return chosen values, and last against a closed port. The offset is shared by the whole process,
// so init() presets it before each test and cleanupTestCase() puts it back to 0.
class TstClockServer : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    Clock::unfreeze();
    Clock::setOffsetMs(kUnchanged);
  }
  void cleanupTestCase() { Clock::setOffsetMs(0); }

  void positionalForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("at");
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
    QTest::newRow("plain") << "2024-03-05 14:07:09" << at;
    QTest::newRow("fraction ignored") << "2024-03-05 14:07:09.987" << at;
    // Only the digit positions count: the year is taken from the first four characters, the month
    // from the sixth and seventh, whatever stands between them.
    QTest::newRow("separators not read") << "2024/03/05T14.07.09" << at;
    // 18 characters, one short of the 19 the form needs; the missing digit is not filled in.
    QTest::newRow("shorter") << "2024-03-05 14:07:0" << QDateTime();
    QTest::newRow("date only") << "2024-03-05" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("letter") << "2024-O3-05 14:07:09" << QDateTime();
    // A plain number conversion would read "+4" as 4, so this row requires real digits in both
    // places.
    QTest::newRow("sign") << "2024-03-05 +4:07:09" << QDateTime();
    // The leading blank moves all fields by one position, and the text is not trimmed first.
    QTest::newRow("shifted") << " 2024-03-05 14:07:09" << QDateTime();
    QTest::newRow("no such day") << "2024-02-30 14:07:09" << QDateTime();
    QTest::newRow("no such hour") << "2024-03-05 24:07:09" << QDateTime();
  }
  void positionalForm() {
    QFETCH(QString, text);
    QFETCH(QDateTime, at);
    const QDateTime got = ParseServerDateTime(text);
    // Validity is compared first; rows that expect an invalid time end here.
    QCOMPARE(got.isValid(), at.isValid());
    if (at.isValid()) {
      QCOMPARE(got, at);
      QCOMPARE(got.time().msec(), 0);
    }
  }

  void followsTheDatabaseTime_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("set");
    QTest::newRow("timestamp") << "CREATE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                                  " $$ SELECT timestamp '2024-03-05 14:07:09.654' $$"
                               << true;
    QTest::newRow("text") << "CREATE FUNCTION dbo.fnGetDate() RETURNS varchar LANGUAGE sql AS"
                             " $$ SELECT '2024-03-05 14:07:09' $$"
                          << true;
    QTest::newRow("shorter text") << "CREATE FUNCTION dbo.fnGetDate() RETURNS varchar LANGUAGE sql AS"
                                     " $$ SELECT '2024-03-05' $$"
                                  << false;
    QTest::newRow("null") << "CREATE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                             " $$ SELECT NULL::timestamp $$"
                          << false;
  }
  void followsTheDatabaseTime() {
    QFETCH(QString, function);
    QFETCH(bool, set);
    TestDatabase tdb;
    // PostgreSQL refuses a second function with the same name and arguments, and replacing one in
    // place cannot change its return type, so the old one is dropped first.
    QVERIFY(tdb.exec(QStringLiteral("DROP FUNCTION dbo.fnGetDate()")));
    QVERIFY(tdb.exec(function));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    QCOMPARE(SyncClockWithServer(c), set);
    if (set) {
      // Exactly the database's second, from zero milliseconds on.
      const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
      // Right after the sync this is just the time passed since the offset was set. Had the .654
      // of the timestamp row been kept, it would be at least 654 and fail the limit of 500.
      const qint64 since = at.msecsTo(Clock::now());
      QVERIFY2(since >= 0 && since < 500, qPrintable(QString::number(since)));
    } else {
      // A text that is too short or a NULL must leave the preset offset alone, not set it to 0.
      QCOMPARE(Clock::offsetMs(), kUnchanged);
    }
  }

  void shippedFunctionGivesTheServersTime() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    // The offset starts at 123456 ms, so a result near 0 can only come from the sync. The limit
    // below leaves room for the dropped fraction of a second, up to 999 ms, and for the query
    // itself.
    QVERIFY(SyncClockWithServer(c));
    // The test server runs on this machine: the program's clock agrees with the system's again.
    QVERIFY2(qAbs(Clock::offsetMs()) < 2000, qPrintable(QString::number(Clock::offsetMs())));
  }

  void unreachableDatabaseLeavesTheClock() {
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    QVERIFY(!SyncClockWithServer(c));
    QCOMPARE(Clock::offsetMs(), kUnchanged);
  }
};

DRAV2_TEST_MAIN(TstClockServer)
#include "tst_clock_server.moc"
