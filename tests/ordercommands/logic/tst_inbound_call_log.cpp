// The received-call log: one row per call, numbered by the database.
#include "core/clock.h"
#include "core/db/query.h"
#include "ordercommands/logic/calls/inbound_call_log.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstInboundCallLog : public QObject {
  Q_OBJECT
 private slots:
  // The frozen time lets the date and time columns be compared exactly. With a running clock, a
  // test this close to midnight could write the next day.
  void init() { Clock::freeze(QDateTime(QDate(2026, 11, 27), QTime(23, 59, 58))); }
  void cleanup() { Clock::unfreeze(); }

  void appendsOneRow_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("storedLine");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("storedCaller");
    // The spaces around the line number are trimmed before it is stored.
    QTest::newRow("short") << " 5001 "
                           << "5001"
                           << "010-9876-5432"
                           << "010-9876-5432";
    QTest::newRow("14 bytes cut to 10") << "ABCDEFGHIJKLMN"
                                        << "ABCDEFGHIJ"
                                        << "02-1234-5678"
                                        << "02-1234-5678";
    // The limit counts bytes, two for a Korean syllable: 회선번호 takes 8, which leaves room for "12".
    QTest::newRow("Korean not split") << "회선번호12345"
                                      << "회선번호12"
                                      << "0"
                                      << "0";
    // The caller has a limit of its own: 22 digits are cut to 20.
    QTest::newRow("long caller cut to 20") << "5001"
                                           << "5001"
                                           << "0101234567801012345678"
                                           << "01012345678010123456";
  }
  void appendsOneRow() {
    QFETCH(QString, line);
    QFETCH(QString, storedLine);
    QFETCH(QString, caller);
    QFETCH(QString, storedCaller);
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB"));
    QVERIFY(SetDBConnection(0, db));
    // The return value is the new row's f_no, which the check below uses to find the row again.
    const int first =
        AppendInboundCall(db, QStringLiteral("3001"), line, caller, QStringLiteral("0021"), QStringLiteral("0022"),
                          10007, QStringLiteral("홍길동"), 0, QStringLiteral("0"), QStringLiteral("*"));
    QVERIFY(first > 0);
    // A call with no company and no customer, but with a driver, is logged as well and gets a
    // higher number.
    const int second = AppendInboundCall(db, QString(), line, caller, QString(), QString(), 0, QString(), 1103,
                                         QStringLiteral("bgdriver"), QStringLiteral("한기사"));
    QVERIFY(second > first);

    // Reads through the test database's own connection, not the one that wrote the row, so the row
    // must be visible outside the writing connection.
    DbQuery q(tdb.db(), QStringLiteral("check"));
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM q_in_tel_hT WHERE f_no = ?"), {first}));
    QVERIFY(q.next());
    QCOMPARE(q.str("f_ch_no"), storedLine);
    QCOMPARE(q.str("f_tel_no"), storedCaller);
    QCOMPARE(q.str("f_in_date"), QStringLiteral("2026-11-27"));
    QCOMPARE(q.str("f_in_time"), QStringLiteral("23:59:58"));
    QCOMPARE(q.str("f_CID_time"), QStringLiteral("23:59:58"));
    // The group and the branch 100 are not among the arguments; the append fills them in itself.
    QCOMPARE(q.toInt("f_grp_no"), 1);
    QCOMPARE(q.str("f_com_no"), QStringLiteral("3001"));
    QCOMPARE(q.str("f_coms_no"), QStringLiteral("100"));
    QCOMPARE(q.str("f_in_telno"), QStringLiteral("0021"));
    QCOMPARE(q.str("f_trk_no"), QStringLiteral("0022"));
    QCOMPARE(q.toInt("f_cust_no"), 10007);
    QCOMPARE(q.str("f_cust_nm"), QStringLiteral("홍길동"));
    QCOMPARE(q.toInt("f_drv_no"), 0);
    // A new row starts with f_acpt_YN 00 and order number 0; neither is passed in.
    QCOMPARE(q.str("f_acpt_YN"), QStringLiteral("00"));
    QCOMPARE(q.toInt("f_ord_no"), 0);
  }

  void databaseDownGivesZero() {
    // Has to come before SetDBConnection, so that the connection is tried at a port where nothing
    // listens.
    PointProfileAtClosedPort(0);
    DbConnection db(QStringLiteral("DRAVDB"));
    // The result is not looked at: what counts is that the append then returns 0, which cannot be
    // mistaken for a row number, since those are above 0.
    SetDBConnection(0, db);
    QCOMPARE(AppendInboundCall(db, QStringLiteral("3001"), QStringLiteral("5001"), QStringLiteral("02-1234-5678"),
                               QString(), QString(), 0, QString(), 0, QString(), QString()),
             0);
  }
};

DRAV2_TEST_MAIN(TstInboundCallLog)
#include "tst_inbound_call_log.moc"
