// One driver's record: both rows read and saved together, the settlement groups packed and copied,
// the PDA and order-permission editors, and how the panel shows a driver.
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "people/logic/driver_record.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A fixed day keeps every date rule repeatable. The fee end date of 2026-12-01 in the fixture lies
// two weeks before it, which is why the fee label can be expected in the colour for a passed date.
const QDate kToday(2026, 12, 15);

// Sets up one driver, number 9001, whose record is split over two tables. The database is declared
// before the connection and the editor, so C++ builds it first and destroys it last; keep that
// order when adding members.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_record")};
  RecordEditor record = MakeDriverRecord();
  Fixture() {
    SetDBConnection(0, db);
    // The person half of the record. State '01' is the on-leave case that
    // readsShowsAndSavesBothRows expects, and f_ssno2 is the eight-digit birth date that the panel
    // splits into year, month and day.
    tdb.exec(
        QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                       " f_duty_cd, f_stat_cd, f_ssno2, f_drv_no) VALUES"
                       " (1, '1001', '100', '301', 'D1', '김철수', '03', '01', '19750412', 9001)"));
    // The driver half, tied to the person by the same company, branch, user number and driver
    // number. The level 103 and the end date 2026-12-01 are both picked up by the panel checks.
    tdb.exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                       " f_car_cd, f_pda, f_dev_gubun, f_drv_acc_grp_no, f_drv_acc_grp, f_drv_acc_grp_month,"
                       " f_manFeeEndDate_1, f_drv_level) VALUES (101, 1, '1001', '100', '301', 9001, '02',"
                       " '010-1111-2222', '01', 1, 'A', 30000, '2026-12-01', 103)"));
    // Names just the groups 2 and 5, with a gap between them, so that packing has something to
    // close up. This is an UPDATE and therefore needs a q_init_val row for company 1001, branch
    // 100 to be there already; without one, settlementGroups would count no groups.
    tdb.exec(
        QStringLiteral("UPDATE q_init_val SET f_drv_acc_grp_nm2 = 'A', f_drv_acc_grp_month2 = 30000,"
                       " f_drv_acc_grp_cash2 = 10, f_drv_acc_grp_nm5 = 'B', f_drv_acc_grp_month5 = 50000,"
                       " f_drv_acc_grp_cash5 = 15, f_drv_acc_grp_credit5 = 20, f_drv_acc_grp_coupon5 = 5,"
                       " f_drv_acc_grp_outdate5 = 25 WHERE f_com_no = '1001' AND f_coms_no = '100'"));
  }
  // The key is the driver number with duty code '03'. Success of the read and presence of the
  // driver are separate questions, so a test that needs the second also asks found().
  bool read() { return record.read(db, QStringLiteral("test"), DriverRecordKey(9001, QStringLiteral("03"))); }
  // Runs the group statement the way a list would: the rows are collected in the statement's own
  // field order and then packed. The branch stays 100 while the company varies, so a company
  // without groups can be asked for too.
  TDrvSusuryoGrp groups(const QString &com) {
    const ListStatement s = SettlementGroupsStatement(com, QStringLiteral("100"));
    ListRows rows(s.fields);
    ReadResultRows(db, s.label, s.sql, s.values, [&](const ResultRow &r) {
      rows.append(r.values());
      return true;
    });
    return PackSettlementGroups(rows);
  }
};

}  // namespace

class TstDriverRecord : public QObject {
  Q_OBJECT
 private slots:
  // Takes one driver through read, display, edit and save, then a second edit. startEdit comes
  // before each group of changes, and the second edit has to be started anew after the save.
  void readsShowsAndSavesBothRows() {
    Fixture f;
    QVERIFY(f.read());
    QVERIFY(f.record.found());
    const DriverPanelView v = DriverPanelViewOf(f.record, kRoleMember, kToday);
    // Joining the three parts proves that no digit is lost, and the month checked alone proves
    // that its leading zero stays: "04", not "4".
    QCOMPARE(v.birthYear + v.birthMonth + v.birthDay, QStringLiteral("19750412"));
    QCOMPARE(v.birthMonth, QStringLiteral("04"));
    // The stored level 103 is shown as "3", and a member company cannot edit it.
    QCOMPARE(v.levelText, QStringLiteral("3"));
    QVERIFY(!v.levelEditable);
    QCOMPARE(v.pdaFeeLabel, QColor(0xFF, 0xCB, 0x97));    // passed
    QCOMPARE(v.cargoFeeLabel, QColor(0xD2, 0xFF, 0xD2));  // none
    QCOMPARE(v.subKinds, QStringLiteral("02"));
    QVERIFY(!v.nameLocked);  // on leave, no leased handset
    QVERIFY(v.retire && !v.rehire);

    QVERIFY(f.record.startEdit());
    // The outer blanks go, the inner ones become dashes and the trailing star is kept: " 010 1234
    // 5678*" gives "010-1234-5678*". The device kind stays "01" because a number is still there.
    ApplyPdaEntry(f.record, QStringLiteral(" 010 1234 5678*"));
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_pda), QStringLiteral("010-1234-5678*"));
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_dev_gubun), QStringLiteral("01"));
    f.record.setValue(kPersonPart, QUser::f_user_nm, QStringLiteral("김철민"));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    // One changed column per table, read back through a join, shows that a single save() wrote
    // both rows. With one of them left out, half of the joined text would still be the old value.
    QCOMPARE(
        f.tdb
            .scalar(QStringLiteral("SELECT u.f_user_nm || '/' || e.f_pda FROM q_user u JOIN q_user_ext e"
                                   " ON e.f_user_no = u.f_user_no AND e.f_com_no = u.f_com_no WHERE u.f_drv_no = 9001"))
            .toString(),
        QStringLiteral("김철민/010-1234-5678*"));

    QVERIFY(f.record.startEdit());
    // Clearing the number also has to reset the device kind to "00", or the record would claim a
    // device without a number.
    ApplyPdaEntry(f.record, QString());
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_dev_gubun), QStringLiteral("00"));
  }

  // The rows vary state, lease and role. A lease locks the name for a member company but not for
  // the system company, while the leaving date is locked for both. Retirement frees the name again
  // even though that row still has a lease date.
  void panelRules_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("leaseDate");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("nameLocked");
    QTest::addColumn<bool>("outDateLocked");
    QTest::addColumn<bool>("rehire");
    QTest::newRow("working") << "00"
                             << "" << int(kRoleMember) << false << false << false;
    QTest::newRow("leased handset") << "00"
                                    << "2026-01-01" << int(kRoleMember) << true << true << false;
    QTest::newRow("leased, system company") << "00"
                                            << "2026-01-01" << int(kRoleSystem) << false << true << false;
    QTest::newRow("retired") << "02"
                             << "2026-01-01" << int(kRoleMember) << false << true << true;
  }
  void panelRules() {
    QFETCH(QString, state);
    QFETCH(QString, leaseDate);
    QFETCH(int, role);
    QFETCH(bool, nameLocked);
    QFETCH(bool, outDateLocked);
    QFETCH(bool, rehire);
    Fixture f;
    // Both updates must come before read(), since the panel is worked out from the record as it
    // was read. The lease amount is 1500 in every row, so the "working" row also shows that an
    // amount without a date locks nothing.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_stat_cd = ? WHERE f_drv_no = 9001"), {state});
    f.tdb.exec(
        QStringLiteral("UPDATE q_user_ext SET f_Phone_Lease_Date = ?, f_Phone_Lease_Amt = 1500 WHERE f_drv_no = 9001"),
        {leaseDate});
    QVERIFY(f.read());
    const DriverPanelView v = DriverPanelViewOf(f.record, role, kToday);
    QCOMPARE(v.nameLocked, nameLocked);
    QCOMPARE(v.outDateLocked, outDateLocked);
    QCOMPARE(v.rehire, rehire);
    QCOMPARE(v.retire, !rehire);
  }

  // The charge-card edit: verified white, an unverified number red, none white.
  void chargeCard_data() {
    // The hint is the same for an unverified card and for no card, so the colour is what tells the
    // two apart.
    QTest::addColumn<QString>("cardNo");
    QTest::addColumn<QString>("cardKey");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("hint");
    QTest::newRow("verified") << "9410-1234"
                              << "K1" << QColor(Qt::white) << "카드번호 인증완료";
    QTest::newRow("unverified") << "9410-1234"
                                << "" << QColor(Qt::red) << "카드번호 미인증";
    QTest::newRow("no card") << ""
                             << "" << QColor(Qt::white) << "카드번호 미인증";
  }
  void chargeCard() {
    QFETCH(QString, cardNo);
    QFETCH(QString, cardKey);
    QFETCH(QColor, colour);
    QFETCH(QString, hint);
    Fixture f;
    // The card number belongs to the person row and its key to the driver row, so the colour
    // depends on both halves of the record having been read.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_sh_card_no = ? WHERE f_drv_no = 9001"), {cardNo});
    f.tdb.exec(QStringLiteral("UPDATE q_user_ext SET f_sh_card_key = ? WHERE f_drv_no = 9001"), {cardKey});
    QVERIFY(f.read());
    const DriverPanelView v = DriverPanelViewOf(f.record, kRoleMember, kToday);
    QCOMPARE(v.cardColour, colour);
    QCOMPARE(v.cardHint, hint);
  }

  void settlementGroups() {
    Fixture f;
    const TDrvSusuryoGrp g = f.groups(QStringLiteral("1001"));
    QVERIFY(g.loaded);
    QCOMPARE(g.count, 2);  // packed: the named groups 2 and 5 become 1 and 2
    QCOMPARE(g.names[1], QStringLiteral("A"));
    QCOMPARE(g.names[2], QStringLiteral("B"));
    // The amounts must move together with the name: column f_drv_acc_grp_outdate5 ends up at index
    // 2, beside "B". A company without groups gives a count of 0.
    QCOMPARE(g.outdate[2], 25);
    QCOMPARE(f.groups(QStringLiteral("9999")).count, 0);

    QVERIFY(f.read());
    QVERIFY(f.record.startEdit());
    // The number stored is the packed position 2, not the 5 of the source column, and the amounts
    // of that group are copied into the driver's own fields along with it.
    ApplySettlementGroup(f.record, g, 2);
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_drv_acc_grp), QStringLiteral("B"));
    QCOMPARE(f.record.value(kDriverPart, QUserExt::f_drv_acc_grp_no).toInt(), 2);
    QCOMPARE(f.record.value(kDriverPart, QUserExt::f_drv_acc_grp_month).toInt(), 50000);
    QCOMPARE(f.record.value(kDriverPart, QUserExt::f_drv_acc_grp_coupon).toInt(), 5);
    QCOMPARE(f.record.value(kDriverPart, QUserExt::f_drv_acc_grp_outdate).toInt(), 25);
    // Index 0 stands for no group. It has to clear the amounts as well as the name, otherwise the
    // driver would keep the 50000 of group B without belonging to it.
    ApplySettlementGroup(f.record, g, 0);  // "--없음--"
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_drv_acc_grp), QString());
    // toInt() gives 0 for a null value too, so this accepts columns that were either zeroed or
    // emptied.
    for (const ColumnDef *c :
         {&QUserExt::f_drv_acc_grp_no, &QUserExt::f_drv_acc_grp_month, &QUserExt::f_drv_acc_grp_cash,
          &QUserExt::f_drv_acc_grp_credit, &QUserExt::f_drv_acc_grp_coupon, &QUserExt::f_drv_acc_grp_outdate})
      QCOMPARE(f.record.value(kDriverPart, *c).toInt(), 0);
  }

  void orderPermit() {
    Fixture f;
    QVERIFY(f.read());
    QVERIFY(f.record.startEdit());
    // The answer has three forms: "01" gives false, "00" gives true, and a code it does not know,
    // such as "07", gives no value at all. Compare against the optional itself, so that "unknown"
    // is not taken for false.
    QCOMPARE(ApplyOrderPermit(f.record, QStringLiteral("01"), false), std::optional<bool>(false));
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_ord_select), QStringLiteral("01"));
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_settle_YN), QStringLiteral("01"));
    QCOMPARE(ApplyOrderPermit(f.record, QStringLiteral("00"), false), std::optional<bool>(true));
    QCOMPARE(f.record.text(kDriverPart, QUserExt::f_grp_ord_YN), QStringLiteral("00"));
    QCOMPARE(ApplyOrderPermit(f.record, QStringLiteral("07"), false), std::nullopt);
  }

  // Typed text is measured in cp949 bytes: a Hangul syllable counts two.
  void typedLengthsInBytes_data() {
    // Counting characters would fail here. "명동" is 2 characters but 4 bytes, so it is searched;
    // "01가" is 3 characters but 2 + 2 = 4 bytes, so its digits are kept and formatted as "01-". At
    // 3 bytes or fewer the text comes back as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("areaSearched");  // "출근동": 4 bytes or more
    QTest::addColumn<QString>("pda");        // "PDA인증": more than 3 bytes keep the digits
    QTest::newRow("one syllable") << QStringLiteral("동") << false << QStringLiteral("동");
    QTest::newRow("two syllables") << QStringLiteral("명동") << true << QString();
    QTest::newRow("three syllables") << QStringLiteral("역삼동") << true << QString();
    QTest::newRow("four syllables") << QStringLiteral("을지로동") << true << QString();
    QTest::newRow("two syllables in blanks") << QStringLiteral("  명동 ") << true << QString();
    QTest::newRow("ASCII 3") << QStringLiteral("abc") << false << QStringLiteral("abc");
    QTest::newRow("ASCII 4") << QStringLiteral("abcd") << true << QString();
    QTest::newRow("three digits") << QStringLiteral("010") << false << QStringLiteral("010");
    QTest::newRow("digits and a syllable") << QStringLiteral("01가") << true << QStringLiteral("01-");
    QTest::newRow("a phone with a star") << QStringLiteral(" 010 1234 5678*") << true
                                         << QStringLiteral("010-1234-5678*");
  }
  // Both functions work on the text alone, so no Fixture is built here.
  void typedLengthsInBytes() {
    QFETCH(QString, typed);
    QFETCH(bool, areaSearched);
    QFETCH(QString, pda);
    QCOMPARE(IsStartAreaSearchable(typed), areaSearched);
    QCOMPARE(FormatPdaText(typed), pda);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverRecord)
#include "tst_driver_record.moc"
