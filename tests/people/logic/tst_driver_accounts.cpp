// A driver's accounts in the register: the charge amount, the limits and the ledger text; the
// balances moved by the procedures; the virtual account from the pool; retirement's release markers
// and re-hire; the release of a taken number; the lease refusal.
#include "core/db/query.h"
#include "people/logic/driver_accounts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Checks a driver's charges, numbers and retirement against a real test database. Tests that touch
// stored data build their own Fixture: driver 9401 in q_user and q_user_ext, and S402, a staff
// member of another company without a driver number. The record tests go through read(),
// startEdit(), an Apply function and save(), in that order; stored() then fetches the columns by
// SQL, so the checks see what was written and not what the record holds in memory. tdb is declared
// before db, so it is built first and destroyed last.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_accounts")};
  RecordEditor record = MakeDriverRecord();
  Fixture() {
    SetDBConnection(0, db);
    tdb.exec(
        QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd,"
                       " f_stat_cd, f_hp, f_ssno, f_drv_no) VALUES"
                       " (1, '1001', '100', '401', 'D401', '최기사', '03', '00', '010-4444-0001', '19700101', 9401),"
                       " (1, '2001', '100', '402', 'S402', '정접수', '02', '00', '010-4444-0009', '', NULL)"));
    tdb.exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd,"
                       " f_pda, f_ssno, f_vbank_no, f_drv_account) VALUES"
                       " (401, 1, '1001', '100', '401', 9401, '03', '010-4444-0001', '700101-1', '', 20000)"));
  }
  // Loads the driver by number and duty code. Tests call it again after a direct UPDATE, so that
  // the record holds the new values before it is edited or judged.
  bool read() { return record.read(db, QStringLiteral("test"), DriverRecordKey(9401, QStringLiteral("03"))); }
  // The expression is pasted into the SELECT, so it must be SQL using the aliases u (q_user) and e
  // (q_user_ext). One NULL column makes a whole || chain NULL, which arrives here as an empty
  // string and fails the comparison.
  QString stored(const QString &expr) {
    return tdb
        .scalar(QStringLiteral(
                    "SELECT %1 FROM q_user u JOIN q_user_ext e ON e.f_drv_no = u.f_drv_no WHERE u.f_drv_no = 9401")
                    .arg(expr))
        .toString();
  }
};

}  // namespace

class TstDriverAccounts : public QObject {
  Q_OBJECT
 private slots:
  void chargeAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("amount");  // 0: refused
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("no number") << "abc" << qint64(0);
    QTest::newRow("deposit") << "5000" << qint64(5000);
    QTest::newRow("deduction") << " -300 " << qint64(-300);
  }
  void chargeAmount() {
    QFETCH(QString, text);
    QFETCH(qint64, amount);
    // value_or(0) turns a refused text into the 0 of the data rows.
    QCOMPARE(ChargeAmount(text).value_or(0), amount);
  }

  // Both limits are tried at the edge and one won past it. Company: 100,000 - 70,000 leaves
  // exactly the limit of 30,000 and goes; 70,001 would leave 29,999. Driver: 10,000 - 5,000 leaves
  // exactly 5,000 and goes; a deduction of 5,001 leaves 4,999, which asks instead of refusing.
  void chargeLimits_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("virtualAccounts");
    QTest::addColumn<int>("step");
    // Company balance 100,000 with a limit of 30,000; driver balance 10,000 with a limit of 5,000.
    QTest::newRow("deposit up to balance less limit") << qint64(70000) << false << int(ChargeStep::Go);
    QTest::newRow("one won more") << qint64(70001) << false << int(ChargeStep::Refuse);
    // The same 70,001 as the row above: with driver accounts on, the company's limit does not stop
    // a deposit.
    QTest::newRow("one won more, driver accounts") << qint64(70001) << true << int(ChargeStep::Go);
    QTest::newRow("deduction within the driver's limit") << qint64(-5000) << false << int(ChargeStep::Go);
    QTest::newRow("deduction under it") << qint64(-5001) << false << int(ChargeStep::Ask);
  }
  void chargeLimits() {
    QFETCH(qint64, amount);
    QFETCH(bool, virtualAccounts);
    QFETCH(int, step);
    // Order of the numbers: amount, company balance, driver balance, then after the flag the
    // company's limit and the driver's limit.
    const ChargeCheck c = CheckDriverCharge(amount, 100000, 10000, virtualAccounts, 30000, 5000);
    QCOMPARE(int(c.step), step);
    if (c.step == ChargeStep::Refuse)
      QCOMPARE(c.message, QStringLiteral("회원사 충전금 부족으로 충전금 입금이 불가능 합니다."));
  }

  void ledgerText() {
    // The blanks around the ID, the name and the memo must be gone from the text below, and the
    // amount gets its thousands separator.
    DriverChargeText t{.id = QStringLiteral(" D401 "),
                       .name = QStringLiteral("최기사 "),
                       .amount = -12000,
                       .userName = QStringLiteral("이번개"),
                       .virtualAccounts = true,
                       .today = QDate(2026, 12, 15),
                       .memo = QStringLiteral(" 사고 공제 ")};
    QCOMPARE(
        DriverChargeLedgerText(t),
        QStringLiteral("기사충전금 입금(D401(D401)/최기사:-12,000 ) [id:이번개] [가지급]-(2026-12-15) : 사고 공제"));
    t.virtualAccounts = false;
    // 60 Hangul (120 bytes): the memo keeps 80 bytes, then the whole is cut to 150 bytes (71 before
    // the memo) without splitting a character.
    t.memo = QString(60, QChar(0xAC00));
    const QString text = DriverChargeLedgerText(t);
    QVERIFY(!text.contains(QStringLiteral("[가지급]")));
    // 150 - 71 leaves 79 bytes for the memo. 39 syllables of two bytes take 78; a fortieth would
    // end at byte 151, so it is dropped whole and the text ends at 149.
    QVERIFY(text.endsWith(QStringLiteral(") : ") + QString(39, QChar(0xAC00))));
  }

  // A charge moves money between two balances: what the driver gains, the company loses. From
  // 20,000 the driver goes to 25,000 and, after the deduction of 2,000, to 23,000, while the
  // company ends 3,000 below its start.
  void balancesMove() {
    Fixture f;
    const auto company = [&] {
      return f.tdb
          .scalar(QStringLiteral("SELECT f_com_amount FROM q_company WHERE f_com_no = '1001' AND f_coms_no = '100'"))
          .toLongLong();
    };
    // The company's balance comes with the test database, so the checks use the difference from
    // this value.
    const qint64 before = company();
    QVERIFY(PostDriverCharge(f.db, 5000, QStringLiteral("1001"), QStringLiteral("100"), 9401, QStringLiteral("입금")));
    QCOMPARE(company(), before - 5000);
    QCOMPARE(f.stored(QStringLiteral("e.f_drv_account")).toInt(), 25000);
    QVERIFY(PostDriverCharge(f.db, -2000, QStringLiteral("1001"), QStringLiteral("100"), 9401, QStringLiteral("공제")));
    QCOMPARE(company(), before - 3000);
    QCOMPARE(f.stored(QStringLiteral("e.f_drv_account")).toInt(), 23000);
    // One ledger row per posting. A deduction is stored as a positive f_out_amount with
    // f_in_amount 0, and f_drv_amount is the driver's balance after the posting.
    QCOMPARE(f.tdb
                 .scalar(QStringLiteral(
                     "SELECT string_agg(f_in_amount || '/' || f_out_amount || '/' || f_drv_amount || '/' ||"
                     " f_etc, ',' ORDER BY f_no) FROM q_user_acc_h WHERE f_drv_no = 9401"))
                 .toString(),
             QStringLiteral("5000/0/25000/입금,0/2000/23000/공제"));
  }

  void virtualAccount() {
    Fixture f;
    // Two free numbers of different f_gubun. Only the '01' one may go to a driver, so the second
    // request below fails although ORD-001 is still free.
    f.tdb.exec(
        QStringLiteral("INSERT INTO q_vBank_No (f_acc_no, f_gubun, f_use_YN) VALUES ('DRV-001', '01', '00'),"
                       " ('ORD-001', '02', '00')"));
    QVERIFY(CreateDriverVirtualAccount(f.db, 9401));
    QCOMPARE(f.stored(QStringLiteral("e.f_vbank_no")), QStringLiteral("DRV-001"));
    // f_use_YN '01' followed by f_com_no '1001': the number is marked as taken and carries the
    // driver's company.
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_use_YN || f_com_no FROM q_vBank_No WHERE f_acc_no = 'DRV-001'"))
                 .toString(),
             QStringLiteral("011001"));
    QVERIFY(!CreateDriverVirtualAccount(f.db, 9401));  // the pool holds no other driver account
    QVERIFY(DeleteDriverVirtualAccount(f.db, 9401, QStringLiteral("03")));
    QCOMPARE(f.stored(QStringLiteral("e.f_vbank_no")), QString());
  }

  // Three steps on one driver, each starting from what the step before saved: retirement with
  // release markers, re-hire, then retirement that keeps the numbers.
  void retirementAndRehire() {
    Fixture f;
    const QString full30 = QStringLiteral("010-1234-5678-0000-1111-222233");
    QCOMPARE(full30.size(), 30);
    f.tdb.exec(QStringLiteral("UPDATE q_user_ext SET f_pda = ? WHERE f_drv_no = 9401"), {full30});
    QVERIFY(f.read());
    QVERIFY(f.record.startEdit());
    ApplyRetirement(f.record, QStringLiteral(" 개인사정 "), false, QDate(2026, 12, 15));
    // The PDA filling its 30 characters kept no marker, and the notice names it alone.
    QVERIFY(UnmarkedNumbersNotice(f.record).value_or(QString()).startsWith(QStringLiteral("[PDA] 번호가")));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    QVERIFY(
        AddJoinLeaveMemo(f.db, f.record, false, QStringLiteral("이번개"), QDateTime(QDate(2026, 12, 15), QTime(9, 0))));
    // The mobile and both f_ssno columns end in the marker, the full PDA is unchanged, and the
    // reason is stored without its blanks.
    QCOMPARE(
        f.stored(QStringLiteral("u.f_stat_cd || '|' || u.f_out_date || '|' || u.f_etc || '|' || u.f_hp || '|' ||"
                                " e.f_pda || '|' || u.f_ssno || '|' || e.f_ssno")),
        QStringLiteral("02|2026-12-15|개인사정|010-4444-0001:|") + full30 + QStringLiteral("|19700101:|700101-1:"));
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_memo || '|' || f_R_Only FROM q_drv_memo WHERE f_drv_no = 9401"))
                 .toString(),
             QStringLiteral("[기사 퇴사처리]|1"));

    // Re-hire removes every marker, also one inside a value.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_hp = '010-4444:-0001:' WHERE f_drv_no = 9401"));
    QVERIFY(f.read());
    QVERIFY(f.record.startEdit());
    ApplyRehire(f.record, QDate(2026, 12, 16));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    // The leaving date is emptied to '' and not to NULL, which would blank the whole chain.
    QCOMPARE(
        f.stored(QStringLiteral("u.f_stat_cd || '|' || u.f_in_date || '|' || u.f_out_date || '|' || u.f_hp || '|' ||"
                                " u.f_ssno || '|' || e.f_ssno")),
        QStringLiteral("00|2026-12-16||010-4444-0001|19700101|700101-1"));

    // "타회사 입사 금지": the numbers stay as they are.
    QVERIFY(f.read());
    QVERIFY(f.record.startEdit());
    // No reason is given this time, and the one stored at the first retirement stays in f_etc.
    ApplyRetirement(f.record, QString(), true, QDate(2026, 12, 17));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    QCOMPARE(f.stored(QStringLiteral("u.f_hp || '|' || u.f_etc")), QStringLiteral("010-4444-0001|개인사정"));
  }

  void releaseDuplicateNumber() {
    Fixture f;
    // The staff member of another company whose mobile is the number is released too.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_hp = '010-4444-0001' WHERE f_user_ID = 'S402'"));
    QVERIFY(ReleaseDuplicateNumber(f.db, QStringLiteral("010-4444-0001")));
    // Two rows: the driver's own mobile and that of S402. The driver's PDA in q_user_ext is
    // checked separately below.
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT count(*) FROM q_user WHERE f_hp = '010-4444-0001:'")).toInt(), 2);
    QCOMPARE(f.stored(QStringLiteral("e.f_pda")), QStringLiteral("010-4444-0001:"));

    // 29 characters take the marker; 30 leave no room for it: refused, the number stays taken.
    const QString full29 = QStringLiteral("010-1234-5678-0000-1111-22223");
    f.tdb.exec(QStringLiteral("UPDATE q_user_ext SET f_pda = ? WHERE f_drv_no = 9401"), {full29});
    QVERIFY(ReleaseDuplicateNumber(f.db, full29));
    QCOMPARE(f.stored(QStringLiteral("e.f_pda")), full29 + QLatin1Char(':'));
    const QString full30 = full29 + QLatin1Char('3');
    f.tdb.exec(QStringLiteral("UPDATE q_user_ext SET f_pda = ? WHERE f_drv_no = 9401"), {full30});
    // The full number now sits in both tables, so the two checks after the refusal show that
    // neither was touched.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_hp = ? WHERE f_user_ID = 'S402'"), {full30});
    QVERIFY(!ReleaseDuplicateNumber(f.db, full30));
    QCOMPARE(f.stored(QStringLiteral("e.f_pda")), full30);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_hp FROM q_user WHERE f_user_ID = 'S402'")).toString(), full30);
  }

  // A lease date or an amount is enough on its own to refuse the retirement.
  void leaseRefusal_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no lease") << "" << 0 << false;
    QTest::newRow("a lease date") << "2026-01-01" << 0 << true;
    QTest::newRow("an amount") << "" << 1 << true;
  }
  void leaseRefusal() {
    QFETCH(QString, date);
    QFETCH(int, amount);
    QFETCH(bool, refused);
    Fixture f;
    f.tdb.exec(
        QStringLiteral("UPDATE q_user_ext SET f_Phone_Lease_Date = ?, f_Phone_Lease_Amt = ? WHERE f_drv_no = 9401"),
        {date, amount});
    // LeaseRefusal judges the record, not the database, so the record is read after the UPDATE.
    QVERIFY(f.read());
    const std::optional<QString> r = LeaseRefusal(f.record, QStringLiteral("폰임대"), QStringLiteral("02-123-4567"));
    QCOMPARE(r.has_value(), refused);
    if (r)
      QCOMPARE(*r,
               QStringLiteral("PDA를 임대한 기사는 퇴사시킬수 없습니다.\r\r[폰임대]로 문의 바랍니다.(02-123-4567)"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverAccounts)
#include "tst_driver_accounts.moc"
