// The look-ups of an incoming call: the member company of a call centre's dialled number, the
// registered driver calling, the customer by phone or extra number, and the driver's latest order.
#include "support/test_main.h"

#include <QtTest>

#include "core/app_context.h"
#include "core/db/connection.h"
#include "partners/lookups/call_lookups.h"
#include "support/test_db.h"

using namespace drav;
using namespace drav::test;

// Runs the look-ups made for an incoming call against a test database. Except where the server is
// unreachable, a slot builds a TestDatabase, changes rows by SQL where it needs to, then opens a
// separate connection with SetDBConnection on profile 0 and hands it to the look-up. Most results
// come back through reference arguments beside a bool, and both are checked, because a miss and a
// failed connection leave different values in them. The latest-order look-up also depends on the
// shared App().ShownKeys, which its slot sets and clears.
class TstCallLookups : public QObject {
  Q_OBJECT
 private slots:
  void dnisCompany_data() {
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("dnis");
    QTest::addColumn<QString>("company");
    // The slot adds numbers only for centre 4001, so this match comes from the data already in the
    // test database.
    QTest::newRow("own number") << "2001"
                                << "0215885002"
                                << "3001";
    // The number exists, but only under centre 4001. A search by number alone would wrongly return
    // 1001 here.
    QTest::newRow("another centre's number") << "2001"
                                             << "0215889999"
                                             << "";
    // The same number as in the first row gives another company, because the centre is part of the
    // key. The company is inserted as "1001 " with a blank at its end and expected without it.
    QTest::newRow("number of the centre asked only") << "4001"
                                                     << "0215885002"
                                                     << "1001";
    QTest::newRow("unknown number") << "2001"
                                    << "0299990000"
                                    << "";
  }
  void dnisCompany() {
    QFETCH(QString, centre);
    QFETCH(QString, dnis);
    QFETCH(QString, company);
    TestDatabase tdb;
    // Another call centre has its own numbers, one of them the same as 2001's.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_cid_dnis (f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no,"
                                " f_coms_no, f_dnis_num) VALUES (1, '4001', '100', '1001 ', '100', '0215885002'),"
                                " (1, '4001', '100', '1001', '100', '0215889999')")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    // SetDBConnection gets only the profile number, not tdb, so the test database has to be built
    // before this call.
    QVERIFY(SetDBConnection(0, db));
    QCOMPARE(GetDnisCompany(db, centre, dnis), company);
  }

  void driverByCid_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("drvNo");
    QTest::addColumn<QString>("drvId");
    QTest::addColumn<QString>("drvName");
    // The number is stored with dashes. This row and the next show that the caller's number is
    // found with or without them.
    QTest::newRow("digits of a dashed mobile") << "01020001004" << true << "1103"
                                               << "bgdriver"
                                               << "한기사";
    QTest::newRow("with dashes") << "010-2000-1004" << true << "1103"
                                 << "bgdriver"
                                 << "한기사";
    // A user with this number is not enough: a caller who is no driver gives the same values as an
    // unknown one.
    QTest::newRow("staff member, not a driver") << "01020001003" << false << "0"
                                                << "0"
                                                << "*";
    QTest::newRow("driver no longer active") << "01077770000" << false << "0"
                                             << "0"
                                             << "*";
    // An empty caller must be a miss and not match users who have no telephone stored.
    QTest::newRow("blank") << "" << false << "0"
                           << "0"
                           << "*";
  }
  void driverByCid() {
    QFETCH(QString, caller);
    QFETCH(bool, found);
    QFETCH(QString, drvNo);
    QFETCH(QString, drvId);
    QFETCH(QString, drvName);
    TestDatabase tdb;
    // Gives the user bgdriver the driver number 1103 that the first two rows expect back.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 1103 WHERE f_user_ID = 'bgdriver'")));
    // A driver who left (f_stat_cd "01").
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID,"
                                " f_user_nm, f_duty_cd, f_stat_cd, f_hp, f_drv_no) VALUES (1, '1001', '100',"
                                " '104', 'olddrv', '전기사', '03', '01', '010-7777-0000', 1104)")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    // The "x" values show that a miss overwrites all three: the two numbers become "0" and the
    // name "*". Old values of the caller do not survive it.
    QString no = QStringLiteral("x"), id = QStringLiteral("x"), name = QStringLiteral("x");
    QCOMPARE(FindDriverByCid(db, no, id, name, caller), found);
    QCOMPARE(no, drvNo);
    QCOMPARE(id, drvId);
    QCOMPARE(name, drvName);
  }

  void customerByPhone_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("company");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<QString>("custNo");
    QTest::addColumn<QString>("custName");
    // Digits alone find the mobile stored with dashes, as in the driver look-up.
    QTest::newRow("mobile stored with dashes, caller without") << "01098765432"
                                                               << "3001" << false << "10007"
                                                               << "홍길동";
    // The company is given here as 3001100, the number and branch 100 in one key, while the other
    // rows give 3001 alone. Both forms have to work.
    QTest::newRow("telephone as stored") << "02-2222-3001"
                                         << "3001100" << false << "10006"
                                         << "다온상사";
    // The first row's mobile, asked for company 1001. The customer belongs to 3001, so the result
    // is a miss.
    QTest::newRow("another company's customer") << "01098765432"
                                                << "1001" << false << "0"
                                                << "*";
    // This number leads to the same customer 10006 as the main telephone 02-2222-3001, but only
    // through the extra numbers.
    QTest::newRow("extra number") << "0222223002"
                                  << "3001" << true << "10006"
                                  << "다온상사";
    QTest::newRow("no extra number") << "0299999999"
                                     << "3001" << true << "0"
                                     << "*";
  }
  void customerByPhone() {
    QFETCH(QString, caller);
    QFETCH(QString, company);
    QFETCH(bool, extra);
    QFETCH(QString, custNo);
    QFETCH(QString, custName);
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    QString no, name, marker = QStringLiteral("m");
    // Both functions fill no and name by the same rule, so one data table serves them; extra picks
    // which one is called.
    const bool found = extra ? FindCustomerByExtraTel(db, no, name, marker, caller, company)
                             : FindCustomerByPhone(db, no, name, caller, company);
    // A row has no column of its own for success: an expected customer number of "0" means a miss.
    QCOMPARE(found, custNo != QLatin1String("0"));
    QCOMPARE(no, custNo);
    QCOMPARE(name, custName);
    // A hit leaves the marker as the caller set it, while a miss writes "*" into it.
    if (extra) QCOMPARE(marker, found ? QStringLiteral("m") : QStringLiteral("*"));
  }

  void lastOrderByDriverTel() {
    TestDatabase tdb;
    // Puts the driver on the two lowest-numbered orders of company 1001. Two are needed so that
    // the look-up has to choose the later one.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_process_h SET f_drv_telnum = '010-4444-1103', f_drv_no = 1103,"
                                " f_drv_ID = 'bgdriver', f_drv_nm = '김기사' WHERE f_no IN"
                                " (SELECT f_no FROM q_process_h WHERE f_icom_no = '1001' ORDER BY f_no LIMIT 2)")));
    const int latest =
        tdb.scalar(QStringLiteral("SELECT MAX(f_no) FROM q_process_h WHERE f_drv_telnum = '010-4444-1103'")).toInt();
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    QString no, id, name;
    // Starts at -1 so that the 0 checked after the miss is known to be written by the look-up.
    int order = -1;
    App().ShownKeys = {QStringLiteral("3001100")};  // the orders' company is not in view
    // The telephone matches two orders, but their company key 1001100 is not in ShownKeys, so
    // nothing is found.
    QVERIFY(!FindLastOrderByDriverTel(db, QStringLiteral("010-4444-1103"), no, id, name, order));
    QCOMPARE(order, 0);
    App().ShownKeys = {QStringLiteral("1001100"), QStringLiteral("3001100")};
    // The number now has blanks around it, which must not prevent the match.
    QVERIFY(FindLastOrderByDriverTel(db, QStringLiteral(" 010-4444-1103 "), no, id, name, order));
    QCOMPARE(order, latest);
    // The name is the 김기사 written on the order, not the 한기사 that the driver look-up expects for
    // bgdriver.
    QCOMPARE(no + QLatin1Char('/') + id + QLatin1Char('/') + name, QStringLiteral("1103/bgdriver/김기사"));
    // App() is shared by the whole program, so the keys are emptied for whatever runs next.
    App().ShownKeys.clear();
  }

  void databaseDownGivesMisses() {
    PointProfileAtClosedPort(0);
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    // The result is not checked, because this connection is meant to fail. The look-ups then have
    // to return normally on it.
    SetDBConnection(0, db);
    QCOMPARE(GetDnisCompany(db, QStringLiteral("2001"), QStringLiteral("0215885002")), QString());
    // id and name start with text so that a value left alone can be told from one that was
    // emptied.
    QString no, id = QStringLiteral("kept"), name = QStringLiteral("x");
    QVERIFY(!FindDriverByCid(db, no, id, name, QStringLiteral("01020001004")));
    QCOMPARE(no, QStringLiteral("0"));
    // A failed connection differs from a miss: no becomes "0", but id keeps its old text and name
    // is empty instead of "*". Callers should go by the returned false and not by id.
    QCOMPARE(id, QStringLiteral("kept"));
    QCOMPARE(name, QString());
  }
};

DRAV2_TEST_MAIN(TstCallLookups)
#include "tst_call_lookups.moc"
