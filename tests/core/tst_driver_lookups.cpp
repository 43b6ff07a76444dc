// Driver look-ups the database answers: the driver record, refused drivers (and a look-up error that
// must not reach a click handler), the driver group of a place pair in either direction, the
// mobile number and an order's banned drivers as whole entries.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/lookups/driver_lookups.h"
#include "core/text/cp949.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Turns the seed's bgdriver into driver 7001 and gives the driver an extension row. The phone and
// the ban list are stored with blanks around them on purpose: driverRecord expects both back
// without them. A statement that fails ends the chain and gives false.
bool seedDriver(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001, f_hp = ' 010-2000-1004 ', f_now_cd = '00'"
                                 " WHERE f_user_ID = 'bgdriver'")) &&
         tdb.exec(QStringLiteral(
             "UPDATE q_init_val SET f_ban_list = ' 9001,9002 ' WHERE f_com_no = '1001' AND f_coms_no = '100'")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_car_code,"
             " f_pda, f_drv_account, f_settle_YN, f_DirectOrder_Allow, f_drv_level)"
             " VALUES (31, 1, '1001', '100', 7001, '01', '', '01099990000', 25000, '01', '00', 105)"));
}

}  // namespace

class TstDriverLookups : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test function and each data row. The frozen clock fixes the date
  // that refusedDrivers later reads back from the table.
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  // Runs after a failed test too, so a frozen clock or changed App() state does not leak into the
  // next one.
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  void driverRecord() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDriver(tdb));
    TDriver_Info info;
    LoadDriverInfo(tdb.db(), 7001, info);
    QCOMPARE(info.DrvNo, 7001);
    QCOMPARE(info.f_com_no.str(), QStringLiteral("1001"));
    QCOMPARE(info.f_user_nm, QStringLiteral("한기사"));
    QCOMPARE(info.f_car_cd.str(), QStringLiteral("01"));
    QCOMPARE(info.f_hp, QStringLiteral("010-2000-1004"));
    QCOMPARE(info.f_pda, QStringLiteral("01099990000"));
    QCOMPARE(info.f_drv_account, 25000);
    QCOMPARE(info.f_ban_list, QStringLiteral("9001,9002"));
    QCOMPARE(info.ExtNo, 31);
    // The row holds f_drv_level 105 and the record must give 5, so the loader does not hand the
    // column through as it is.
    QCOMPARE(info.DrvLevel, 5);
    QCOMPARE(GetDriverMobile(tdb.db(), 7001), QStringLiteral("010-2000-1004"));

    // Not a driver (duty other than "03"): nobody.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_duty_cd = '02' WHERE f_drv_no = 7001")));
    TDriver_Info none;
    // A number set beforehand: the 0 expected below shows that a look-up without a driver clears
    // the caller's record and does not just leave it alone.
    none.DrvNo = 55;
    LoadDriverInfo(tdb.db(), 7001, none);
    QCOMPARE(none.DrvNo, 0);
    QCOMPARE(GetDriverMobile(tdb.db(), 7001), QString());
  }

  void banListMatchesWholeEntries_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("banned");
    // A plain text search would find "12" inside "123"; the entries have to be compared whole,
    // between the commas.
    QTest::newRow("prefix of an entry") << QStringLiteral("123,45") << QStringLiteral("12") << false;
    QTest::newRow("an entry") << QStringLiteral("7,12") << QStringLiteral("12") << true;
    QTest::newRow("blanks around") << QStringLiteral(" 7, 12 ") << QStringLiteral(" 12") << true;
    QTest::newRow("empty list") << QString() << QStringLiteral("12") << false;
    // The list has an empty entry between its two commas. An empty driver number must not match
    // it, or an order without a driver would count as banned.
    QTest::newRow("empty driver") << QStringLiteral("7,,12") << QString() << false;
  }
  void banListMatchesWholeEntries() {
    QFETCH(QString, list);
    QFETCH(QString, driver);
    // QTEST takes the expected value from the row's "banned" column itself, so that column is not
    // fetched above.
    QTEST(BanListHolds(list, driver), "banned");
  }

  void orderBanList() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_ban_drv_list) VALUES (900001, '123,45')")));
    // The answer is the reverse of BanListHolds: true means that the driver may have the order. An
    // order that does not exist bans nobody, as the last check shows.
    QVERIFY(IsDriverNotBanned(tdb.db(), QStringLiteral("12"), 900001));
    QVERIFY(!IsDriverNotBanned(tdb.db(), QStringLiteral("45"), 900001));
    QVERIFY(IsDriverNotBanned(tdb.db(), QStringLiteral("45"), 900002));  // no such order
  }

  void driverGroupInEitherDirection() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The map keeps a place as two columns, five digits and three; the look-up takes them joined,
    // so 11680 and 101 are asked as "11680101". One row serves both directions, and a pair without
    // a row gives group "00".
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_drvgroupaddr_map VALUES ('11680', '101', '11650', '102', '03')")));
    QCOMPARE(GetDriverGroup(tdb.db(), QStringLiteral("11680101"), QStringLiteral("11650102")), QStringLiteral("03"));
    QCOMPARE(GetDriverGroup(tdb.db(), QStringLiteral("11650102"), QStringLiteral("11680101")), QStringLiteral("03"));
    QCOMPARE(GetDriverGroup(tdb.db(), QStringLiteral("11650102"), QStringLiteral("11680999")), QStringLiteral("00"));
  }

  // Refused drivers; an error of the look-up gives "no row" and the connection comes back.
  void refusedDrivers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The quotes would break a statement that had the text pasted in unescaped. The 600 syllables
    // take two bytes each in code page 949, 1200 in all, so the reason must be cut to pass the
    // limit of 999 bytes checked below.
    const QString reason = QStringLiteral("고객 불만 '반복'") + QString(600, QChar(0xAC00));
    QVERIFY(AddDeniedDriver(tdb.db(), 7001, 1, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("번개퀵"),
                            reason));
    // The office is asked as company and branch joined: "1001" and "100" were stored, "1001100"
    // finds them. Another company's code finds nothing, and neither does a driver number that is
    // not a number.
    QVERIFY(IsDriverDenied(tdb.db(), QStringLiteral("7001"), QStringLiteral("1001100")));
    QVERIFY(!IsDriverDenied(tdb.db(), QStringLiteral("7001"), QStringLiteral("2001100")));
    QVERIFY(!IsDriverDenied(tdb.db(), QStringLiteral("70x1"), QStringLiteral("1001100")));
    QString got;
    QVERIFY(GetDriverDenyReason(tdb.db(), QStringLiteral("7001"), QStringLiteral("1001100"), got));
    QVERIFY(got.startsWith(QStringLiteral("고객 불만 '반복'")));
    QVERIFY(Cp949Length(got) <= 999);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_date FROM Q_deny_drv")).toString(), QStringLiteral("2026-12-14"));

    // Without its table the look-up fails in the database itself, which is a different case from
    // finding no row.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE Q_deny_drv RENAME TO q_deny_drv_away")));
    // Old text in the output shows that a failed look-up empties it, so a caller cannot show the
    // reason of an earlier driver.
    got = QStringLiteral("old");
    QVERIFY(!GetDriverDenyReason(tdb.db(), QStringLiteral("7001"), QStringLiteral("1001100"), got));
    QVERIFY(got.isEmpty());
    // With the table back, the same call on the same connection must succeed: the error before it
    // may not leave the connection unusable.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_deny_drv_away RENAME TO Q_deny_drv")));
    QVERIFY(GetDriverDenyReason(tdb.db(), QStringLiteral("7001"), QStringLiteral("1001100"), got));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverLookups)
#include "tst_driver_lookups.moc"
