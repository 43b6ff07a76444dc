// Saving a driver: the checks in their order, each stopping with its text and field; the numbers of
// a new driver drawn once from the counters (also by two saves at once) and kept for the next try
// when the write fails; a retirement refused while the driver holds an order of today, and its
// release markers; the charge card and its request; the vehicle name and cargo fee; the change log
// with the rows; the checks' three answers, and a save whose check cannot read stopped as an
// outage; the save under the faults of the database and the network.
#include "core/db/outage.h"
#include "core/db/query.h"
#include "people/logic/check_faults.h"
#include "people/logic/driver_save.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

#include <optional>
#include <thread>

using namespace drav;
using namespace drav::test;

namespace {

// The clock handed to the save through in.now. Orders dated 2026-12-15 therefore count as today's,
// those of 2026-12-14 as yesterday's, and a charge request is expected to bear this date.
const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 30, 0));

// Holds two drivers in two companies: 9301 is the one being saved, and 9302 exists so that his PDA
// and card numbers can collide with it. The save takes two connections, so both are set up here.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_save")};
  DbConnection db2{QStringLiteral("DRAVDB2_save")};
  RecordEditor record = MakeDriverRecord();
  DriverSaveInput in;
  Fixture() {
    SetDBConnection(0, db);
    SetDBConnection(1, db2);
    // Driver 9302 belongs to company 2001, so a collision with him shows that PDA and card numbers
    // are compared across companies. Driver 9301 starts without a card, which leaves the card
    // rules idle until a test enters one.
    tdb.exec(
        QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm,"
                       " f_user_PW, f_duty_cd, f_stat_cd, f_hp, f_ssno2, f_drv_no, f_addr_cd, f_sh_card_no) VALUES"
                       " (1, '1001', '100', '301', 'D301', '김철수', dbo.fnHashUserPw('1234'), '03', '00',"
                       "  '010-1111-2222', '19750412', 9301, '11110101', ''),"
                       " (1, '2001', '100', '302', 'D302', '박영수', dbo.fnHashUserPw('1234'), '03', '00',"
                       "  '010-5555-6666', '19800101', 9302, '11110101', '9410000000000002')"));
    // Several values are here to be seen changing. The key 'K1' must vanish when a card is
    // entered, the account '555-01' must be emptied by a retirement, and the empty
    // f_managementFee_2 shows whether a vehicle change wrote a cargo fee.
    tdb.exec(
        QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_duty_cd,"
                       " f_car_cd, f_pda, f_dev_gubun, f_drv_area, f_bank, f_bank_no, f_ssno, f_vbank_no,"
                       " f_sh_card_key, f_drv_level, f_managementFee_2) VALUES"
                       " (301, 1, '1001', '100', '301', 9301, '03', '01', '010-1111-2222', '01', '명동', '국민',"
                       "  '123', '750412-1', '555-01', 'K1', 100, ''),"
                       " (302, 1, '2001', '100', '302', 9302, '03', '01', '010-5555-6666', '01', '명동', '', '',"
                       "  '', '', '', 100, '')"));
    // What the form supplies beside the record itself. The birth parts join to 19750412, the same
    // date the fixture stores, and userName is the name expected on the change memo.
    in.now = kNow;
    in.userName = QStringLiteral("이번개");
    in.ownRole = kRoleMember;
    in.birthYear = QStringLiteral("1975");
    in.birthMonth = QStringLiteral("04");
    in.birthDay = QStringLiteral("12");
    in.levelText = QStringLiteral("0");
  }
  // The driver as the register shows him, in edit, with the before-edit copy.
  void edit(int drvNo = 9301) {
    // QVERIFY returns from this helper alone, not from the test that called it. After a failed
    // read the caller still runs on, so look at the first failure reported.
    QVERIFY(record.read(db, QStringLiteral("test"), DriverRecordKey(drvNo, QStringLiteral("03"))));
    QVERIFY(record.startEdit());
    // The copy has to be taken before the test changes any value, because the change log compares
    // against it. It is reset first so that nothing from an earlier edit is carried over. The bank
    // is held as name, slash, account number, the same form the memo prints.
    in.backup = TDrvBackup{};
    in.backup.drvNo = drvNo;
    in.backup.pda = record.text(kDriverPart, QUserExt::f_pda).trimmed();
    in.backup.cardNo = record.text(kPersonPart, QUser::f_sh_card_no).trimmed();
    in.backup.bankAccount = record.text(kDriverPart, QUserExt::f_bank).trimmed() + QLatin1Char('/') +
                            record.text(kDriverPart, QUserExt::f_bank_no).trimmed();
    in.backup.carCd = record.text(kDriverPart, QUserExt::f_car_cd).trimmed();
  }
  // A new driver of a company and branch, as "신규" starts him.
  static void startNew(RecordEditor &r, const QString &coms, const QString &id) {
    // The first map is the driver row, the second the person row. Neither has a user number or
    // driver number, since the save draws them. The PDA number is built from the ID, so "N1" gets
    // "010-8800-N1" and two new drivers do not refuse each other.
    r.startInsert({{{"f_grp_no", 1},
                    {"f_com_no", "1001"},
                    {"f_coms_no", coms},
                    {"f_duty_cd", "03"},
                    {"f_car_cd", "01"},
                    {"f_dev_gubun", "01"},
                    {"f_pda", "010-8800-" + id},
                    {"f_drv_area", "명동"},
                    {"f_drv_level", 100}},
                   {{"f_grp_no", 1},
                    {"f_com_no", "1001"},
                    {"f_coms_no", coms},
                    {"f_duty_cd", "03"},
                    {"f_stat_cd", "00"},
                    {"f_user_ID", id},
                    {"f_user_nm", "신입"},
                    {"f_user_PW", "1234"},
                    {"f_addr_cd", "11110101"}}});
  }
  DriverSaveResult save() { return SaveDriver(db, db2, record, in); }
  QVariant scalar(const QString &sql, const QVariantList &values = {}) { return tdb.scalar(sql, values); }
  // Counts the memos of driver 9301 alone, so it stays 0 in tests that add a new driver.
  int memos() { return scalar(QStringLiteral("SELECT count(*) FROM q_drv_memo WHERE f_drv_no = 9301")).toInt(); }
};

}  // namespace

class TstDriverSave : public QObject {
  Q_OBJECT
 private slots:
  void checksStopInOrder_data() {
    // Each row spoils one thing in an otherwise complete driver, so the text and the field
    // returned point to exactly one check.
    QTest::addColumn<QString>("sql");  // makes the record fail one check
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    QTest::newRow("no password") << "UPDATE q_user SET f_user_PW = '' WHERE f_drv_no = 9301"
                                 << "사용자 비밀번호를 확인하세요." << int(DriverField::Password);
    // The area name is still filled in here; it is the missing code behind it that gets the save
    // refused.
    QTest::newRow("PDA without area code")
        << "UPDATE q_user SET f_addr_cd = '' WHERE f_drv_no = 9301"
        << "출근지역의 코드가 없습니다.\r\r출근지역 등록시 주소검색창을 통한 입력이 필수적입니다."
        << int(DriverField::StartArea);
    QTest::newRow("lease date, amount 0")
        << "UPDATE q_user_ext SET f_Phone_Lease_Date = '2026-01-01', f_Phone_Lease_Amt = 0 WHERE f_drv_no = 9301"
        << "PDA임대정보 금액을 정확히 입력해 주십시요." << int(DriverField::Lease);
    QTest::newRow("PDA of a driver of another company")
        << "UPDATE q_user_ext SET f_pda = '010-5555-6666' WHERE f_drv_no = 9301"
        << "이미 등록된 PDA 번호입니다." << int(DriverField::Pda);
    // The ID 'bgadmin' is not one of the fixture's drivers: it belongs to a user the test database
    // already has in branch 100 of company 1001.
    QTest::newRow("ID taken in the branch")
        << "UPDATE q_user SET f_user_ID = 'bgadmin' WHERE f_drv_no = 9301"
        << "기사번호가 중복되었습니다.\r\r다른 번호를 사용하십시오." << int(DriverField::Id);
    QTest::newRow("retired without a date") << "UPDATE q_user SET f_stat_cd = '02' WHERE f_drv_no = 9301"
                                            << "퇴사일자를 확인하십시오." << int(DriverField::OutDate);
    QTest::newRow("card of another driver")
        << "UPDATE q_user SET f_sh_card_no = '9410000000000002' WHERE f_drv_no = 9301"
        << "신한카드 번호가 중복되었습니다. 다시 입력해 주십시요." << int(DriverField::CardNo);
  }
  void checksStopInOrder() {
    QFETCH(QString, sql);
    QFETCH(QString, message);
    QFETCH(int, field);
    Fixture f;
    // Runs before edit(), so the bad value is both in the record and in the before-edit copy. The
    // save must refuse it even though the operator changed nothing, which means a check must not
    // be skipped just because its value is unchanged.
    f.tdb.exec(sql);
    f.edit();
    const QString nameBefore = f.scalar(QStringLiteral("SELECT f_ssno2 FROM q_user WHERE f_drv_no = 9301")).toString();
    const DriverSaveResult r = f.save();
    QCOMPARE(r.outcome.result, SaveResult::Refused);
    QCOMPARE(r.outcome.message, message);
    QCOMPARE(int(r.focus), field);
    // A refusal leaves the record in edit, so the operator can correct the named field and press
    // save again.
    QVERIFY(f.record.editing());
    // The other driver is reported for a PDA collision and for no other refusal. His ID and name
    // come joined by " / ".
    QCOMPARE(r.pdaHolder.has_value(), field == int(DriverField::Pda));
    if (r.pdaHolder) {
      QCOMPARE(r.pdaHolder->idName, QStringLiteral("D302 / 박영수"));
      QCOMPARE(r.pdaHolder->pda, QStringLiteral("010-5555-6666"));
    }
    QCOMPARE(f.scalar(QStringLiteral("SELECT f_ssno2 FROM q_user WHERE f_drv_no = 9301")).toString(), nameBefore);
  }

  // A leaving date on a driver whose state is '00' does not refuse the save. The dates are
  // cleared, the save goes through, and the operator learns of it from a notice.
  void leaveDateOfAWorkingDriverCleared() {
    Fixture f;
    f.tdb.exec(
        QStringLiteral("UPDATE q_user SET f_out_date = '2026-12-01', f_ex_date = '2026-11-01' WHERE f_drv_no = 9301"));
    f.edit();
    const DriverSaveResult r = f.save();
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QCOMPARE(r.notices, QStringList{QStringLiteral("퇴사일자를 삭제하고 저장합니다.")});
    // In SQL, joining with a null gives null, so the expected "//19750412" also proves that both
    // dates became empty text and not null. The birth date at the end is f_ssno, which the fixture
    // had not filled.
    QCOMPARE(f.scalar(QStringLiteral(
                          "SELECT f_out_date || '/' || f_ex_date || '/' || f_ssno FROM q_user WHERE f_drv_no = 9301"))
                 .toString(),
             QStringLiteral("//19750412"));
    QVERIFY(!f.record.editing());
  }

  // User numbers per branch from 100, driver numbers over all companies; a failed write leaves
  // neither rows nor numbers.
  void numbersOfANewDriver() {
    Fixture f;
    // Both rows have duty '02', so user numbers are counted over all users of a branch and not
    // just its drivers. Branch 900 holds 57, which is below the floor, so its next number is 100;
    // branch 901 holds 315, so its next is 316.
    f.tdb.exec(
        QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_duty_cd)"
                       " VALUES (1, '1001', '900', '57', 'X57', '02'), (1, '1001', '901', '315', 'X315', '02')"));
    // Asked of the database instead of assuming 9302, since it may already hold drivers with
    // higher numbers.
    const int greatest =
        f.scalar(QStringLiteral("SELECT max(f_drv_no) FROM q_user_ext WHERE f_duty_cd = '03'")).toInt();

    Fixture::startNew(f.record, QStringLiteral("900"), QStringLiteral("N1"));
    f.record.setValue(kDriverPart, QUserExt::f_car_no, QString(30, QLatin1Char('9')));  // too long: the write fails
    DriverSaveResult r = f.save();
    // Failed differs from Refused: the checks passed and the database itself rejected the write.
    // The person row must be gone too, though the value that was too long belongs to the driver
    // row.
    QCOMPARE(r.outcome.result, SaveResult::Failed);
    QCOMPARE(r.outcome.message, kSaveFailedText);
    QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM q_user WHERE f_user_ID = 'N1'")).toInt(), 0);
    QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM q_user_ext WHERE f_drv_no > ?"), {greatest}).toInt(), 0);
    QVERIFY(f.record.editing());

    // The same record is saved again after the correction. It must get greatest + 1; greatest + 2
    // would mean that the failed try had used up a number.
    f.record.setValue(kDriverPart, QUserExt::f_car_no, QStringLiteral("서울12가3456"));
    r = f.save();
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QCOMPARE(r.drvNo, greatest + 1);
    // The user number appears in both rows and is part of the join, so a difference between them
    // would leave this query without a result.
    QCOMPARE(f.scalar(QStringLiteral("SELECT u.f_user_no || '/' || e.f_user_no || '/' || e.f_drv_no FROM q_user u"
                                     " JOIN q_user_ext e ON e.f_com_no = u.f_com_no AND e.f_coms_no = u.f_coms_no"
                                     " AND e.f_user_no = u.f_user_no WHERE u.f_user_ID = 'N1'"))
                 .toString(),
             QStringLiteral("100/100/%1").arg(greatest + 1));

    // Another branch but the same company: the driver number simply runs on to greatest + 2, while
    // the user number follows branch 901 and becomes 316.
    RecordEditor second = MakeDriverRecord();
    Fixture::startNew(second, QStringLiteral("901"), QStringLiteral("N2"));
    r = SaveDriver(f.db, f.db2, second, f.in);
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QCOMPARE(r.drvNo, greatest + 2);
    QCOMPARE(f.scalar(QStringLiteral("SELECT f_user_no FROM q_user WHERE f_user_ID = 'N2'")).toString(),
             QStringLiteral("316"));
  }

  void twoSavesAtOnceGetTwoNumbers() {
    Fixture f;
    int numbers[2] = {};
    QString errors[2];
    // Each thread has its own connection and record and writes to its own array element, so the
    // results need no lock. They are checked after the threads end, because a QVERIFY in here
    // would leave just the lambda.
    const auto add = [&](int i) {
      DbConnection db(QStringLiteral("DRAVDB_save_%1").arg(i));
      SetDBConnection(0, db);
      RecordEditor r = MakeDriverRecord();
      Fixture::startNew(r, QStringLiteral("100"), QStringLiteral("T%1").arg(i));
      const DriverSaveResult out = SaveDriver(db, db, r, f.in);
      numbers[i] = out.drvNo;
      errors[i] = out.outcome.message;
      db.close();
    };
    std::thread a(add, 0), b(add, 1);
    // Both joins must come before the first check. A failing QVERIFY returns from the test, and
    // destroying a std::thread that has not been joined ends the whole program.
    a.join();
    b.join();
    // A save that did not succeed shows up as a number that is not positive, and the two error
    // texts are joined to tell which one it was.
    QVERIFY2(numbers[0] > 0 && numbers[1] > 0, qPrintable(errors[0] + QLatin1Char('|') + errors[1]));
    QVERIFY(numbers[0] != numbers[1]);
    // Both drivers are in branch 100, so they also compete for the next user number there, not
    // just for the driver number.
    QCOMPARE(f.scalar(QStringLiteral("SELECT count(DISTINCT f_user_no) FROM q_user WHERE f_user_ID IN ('T0', 'T1')"))
                 .toInt(),
             2);
  }

  void retiringWithAnOrderOfToday_data() {
    // An order can be tied to the driver in two ways: dispatched to him through f_drv_no, or still
    // waiting with status '00' but meant for him through f_per_no. Both block a retirement today,
    // and one from yesterday does not.
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("asDirectWait");
    QTest::addColumn<bool>("refused");
    QTest::newRow("dispatched today") << "2026-12-15"
                                      << "01" << false << true;
    QTest::newRow("waiting for him alone today") << "2026-12-15"
                                                 << "00" << true << true;
    QTest::newRow("dispatched yesterday") << "2026-12-14"
                                          << "01" << false << false;
  }
  void retiringWithAnOrderOfToday() {
    QFETCH(QString, day);
    QFETCH(QString, status);
    QFETCH(bool, asDirectWait);
    QFETCH(bool, refused);
    Fixture f;
    f.tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_in_date, f_status, f_drv_no, f_per_no, f_wait_cd)"
                              " VALUES (880001, ?, ?, ?, ?, '00')"),
               {day, status, asDirectWait ? 0 : 9301, asDirectWait ? 9301 : 0});
    // The two trailing blanks are deliberate: the marker has to follow the trimmed number, giving
    // "010-1111-2222:" and not a colon after the blanks.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_hp = '010-1111-2222  ' WHERE f_drv_no = 9301"));
    f.edit();
    // State and leaving date are set together, since a retirement without a date would already be
    // refused by the date check and never show the order rule.
    f.record.setValue(kPersonPart, QUser::f_stat_cd, QStringLiteral("02"));
    f.record.setValue(kPersonPart, QUser::f_out_date, QStringLiteral("2026-12-15"));
    const DriverSaveResult r = f.save();
    if (refused) {
      QCOMPARE(r.outcome.message, QStringLiteral("현재 기사가 오더를 갖고 있으므로 퇴사시킬 수 없습니다."));
      return;
    }
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    // The colon marks a value as released while keeping it readable: phone, PDA and both f_ssno
    // columns get one. The virtual account is emptied instead, and f_now_cd becomes "02".
    QCOMPARE(f.scalar(QStringLiteral("SELECT u.f_hp || '|' || e.f_pda || '|' || u.f_ssno || '|' || e.f_ssno || '|' ||"
                                     " e.f_vbank_no || '|' || u.f_now_cd FROM q_user u JOIN q_user_ext e"
                                     " ON e.f_drv_no = u.f_drv_no WHERE u.f_drv_no = 9301"))
                 .toString(),
             QStringLiteral("010-1111-2222:|010-1111-2222:|19750412:|750412-1:||02"));
  }

  void chargeCard_data() {
    // The length alone decides about the request: 16 characters write one, 15 write none. Both
    // cards are saved all the same.
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("requests");
    QTest::newRow("16 characters") << "9410123412341234" << 1;
    QTest::newRow("15 characters") << "941012341234123" << 0;
  }
  void chargeCard() {
    QFETCH(QString, card);
    QFETCH(int, requests);
    Fixture f;
    f.edit();
    f.record.setValue(kPersonPart, QUser::f_sh_card_no, card);
    const DriverSaveResult r = f.save();
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    // The fixture's key 'K1' belonged to the state before this card, so it must go in both rows,
    // including the one that sends no request.
    QCOMPARE(f.scalar(QStringLiteral("SELECT f_sh_card_key FROM q_user_ext WHERE f_drv_no = 9301")).toString(),
             QString());
    QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM q_ShinHan_card_chargeRequest WHERE f_drv_no = 9301"
                                     " AND f_card_no = ? AND f_gubun = '10' AND f_stat = '10' AND f_com_no = '1001'"
                                     " AND f_coms_no = '100' AND f_grp_no = 1 AND f_in_date = '2026-12-15'"),
                      {card})
                 .toInt(),
             requests);
  }

  void vehicleNameAndCargoFee_data() {
    // The code picks the name, so "03" gives "1.4톤", and an unknown "09" falls back to "02" with
    // "1톤". The kinds "03" and "01" carry neither code nor name. The fee becomes "00" on going to
    // "03" and "01" on leaving "04".
    QTest::addColumn<QString>("carCd");
    QTest::addColumn<QString>("carCode");
    QTest::addColumn<QString>("before");  // the vehicle kind when the edit began
    QTest::addColumn<QString>("stored");  // code/name/cargo fee
    QTest::newRow("car 1.4톤") << "02"
                               << "03"
                               << "01"
                               << "03/1.4톤/";
    QTest::newRow("unknown car code") << "02"
                                      << "09"
                                      << "01"
                                      << "02/1톤/";
    QTest::newRow("subway: no cargo fee") << "03"
                                          << ""
                                          << "01"
                                          << "//00";
    QTest::newRow("leaving same-day") << "01"
                                      << ""
                                      << "04"
                                      << "//01";
  }
  void vehicleNameAndCargoFee() {
    QFETCH(QString, carCd);
    QFETCH(QString, carCode);
    QFETCH(QString, before);
    QFETCH(QString, stored);
    Fixture f;
    f.edit();
    // Overrides the copy that edit() took, so the earlier vehicle kind comes from here alone; the
    // stored row says '01' in every case. This is how the last row can leave "04" without a driver
    // of that kind.
    f.in.backup.carCd = before;
    f.record.setValue(kDriverPart, QUserExt::f_car_cd, carCd);
    f.record.setValue(kDriverPart, QUserExt::f_car_code, carCode);
    const DriverSaveResult r = f.save();
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    // Without coalesce, one null column would turn the whole joined text into null. With it, null
    // and empty read the same.
    QCOMPARE(f.scalar(QStringLiteral("SELECT coalesce(f_car_code, '') || '/' || coalesce(f_car_name, '') || '/' ||"
                                     " coalesce(f_managementFee_2, '') FROM q_user_ext WHERE f_drv_no = 9301"))
                 .toString(),
             stored);
  }

  // Each check answers no, yes, or not read: a database that does not answer is never a taken PDA,
  // a missing password or an open order. Silent: within one read bound; refused: at once.
  void checkAnswers_data() {
    // Gives 5 checks times 4 states, so 20 rows. The check travels as its index, so the order of
    // the names here must match the case numbers in checkAnswers.
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("answer");
    const char *checks[] = {"password stored", "PDA taken", "ID taken", "card taken", "open order"};
    const std::pair<DbState, const char *> states[] = {{DbState::Free, "absent"},
                                                       {DbState::Taken, "present"},
                                                       {DbState::Silent, "silent"},
                                                       {DbState::Refused, "refused"}};
    for (int c = 0; c < 5; ++c)
      for (const auto &[state, name] : states)
        QTest::addRow("%s, %s", checks[c], name) << c << int(state)
                                                 << int(state == DbState::Free    ? CheckAnswer::No
                                                        : state == DbState::Taken ? CheckAnswer::Yes
                                                                                  : CheckAnswer::Unread);
  }
  void checkAnswers() {
    QFETCH(int, check);
    QFETCH(int, state);
    QFETCH(int, answer);
    Fixture f;
    QVERIFY(
        f.tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_in_date, f_status, f_drv_no, f_per_no, f_wait_cd)"
                                  " VALUES (880001, '2026-12-15', '01', 9301, 0, '00')")));
    // The silent and refused states also ask for the data that is present. The true answer would
    // be yes there, so only an honest "not read" passes, and a failed read taken for "no" is
    // caught.
    const bool present = state != int(DbState::Free);
    CheckBench b(f.tdb, DbState(state));
    PdaHolder holder;
    CheckAnswer got = CheckAnswer::Unread;
    switch (check) {
      // The one check where yes is the good answer: user 301 has a password, and 399 is not in the
      // fixture.
      case 0: got = HasStoredPassword(b.db, "1001", "100", present ? "301" : "399"); break;
      // The driver's own number is passed along so that his own row does not count as a collision.
      // The number asked for belongs to 9302, who is then named in holder.
      case 1: got = IsPdaTaken(b.db, present ? "010-5555-6666" : "010-0000-0001", "03", 9301, &holder); break;
      case 2: got = IsDriverIdTaken(b.db, "1001", "100", 9301, present ? "bgadmin" : "D999"); break;
      case 3: got = IsCardNoTaken(b.db, present ? "9410000000000002" : "9410999999999999", 9301); break;
      // The absent case keeps the order in place and asks for the day before it, 2026-12-14, so
      // the date is what makes the answer no.
      case 4: got = HasOpenOrder(b.db, 9301, present ? kNow.date() : kNow.date().addDays(-1)); break;
    }
    QCOMPARE(int(got), answer);
    QVERIFY2(b.took() < CheckBench::kOneBoundMs, qPrintable(QString::number(b.took())));
    if (check == 1 && got == CheckAnswer::Yes) QCOMPARE(holder.idName, QStringLiteral("D302 / 박영수"));
  }

  // A save whose check cannot read stops as an outage, never with the check's text: the reply of
  // that check's read lost and every connect refused after it (the database gone at that check), a
  // silent database, refused connects. A connection dropped once is read again and the save goes on.
  void saveStopsAsOutage_data() {
    // The pattern selects which read loses its reply, and "gone" decides whether a reconnect can
    // succeed. The last row differs from the "ID" row in that flag alone: one is an outage, the
    // other must recover and save.
    QTest::addColumn<QString>("check");  // the pattern of the read whose reply is lost ("": none)
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("gone");  // every connect refused after the lost reply
    QTest::addColumn<bool>("retiring");
    const int answering = int(DbState::Free);
    QTest::newRow("password") << "f_user_PW IS NOT NULL" << answering << true << false;
    QTest::newRow("PDA") << "FROM q_user_ext e" << answering << true << false;
    QTest::newRow("ID") << "f_user_ID = " << answering << true << false;
    QTest::newRow("card") << "f_sh_card_no = " << answering << true << false;
    QTest::newRow("open order") << "FROM q_process_h" << answering << true << true;
    QTest::newRow("silent database") << "" << int(DbState::Silent) << false << false;
    QTest::newRow("refused connects") << "" << int(DbState::Refused) << false << false;
    QTest::newRow("ID, connection dropped once") << "f_user_ID = " << answering << false << false;
  }
  void saveStopsAsOutage() {
    QFETCH(QString, check);
    QFETCH(int, state);
    QFETCH(bool, gone);
    QFETCH(bool, retiring);
    Fixture f;
    f.edit();
    // The fixture's driver has no card, so one is entered to give the card check something to look
    // up. It has 15 characters, a length that writes no charge request.
    f.record.setValue(kPersonPart, QUser::f_sh_card_no, QStringLiteral("941099999999999"));
    // The order check concerns a retirement, so its row must retire the driver, and with a date,
    // or the save would stop at an earlier check.
    if (retiring) {
      f.record.setValue(kPersonPart, QUser::f_stat_cd, QStringLiteral("02"));
      f.record.setValue(kPersonPart, QUser::f_out_date, QStringLiteral("2026-12-15"));
    }
    // The new name is the witness: reading it back from the database tells whether anything was
    // stored, whatever the save reported.
    f.record.setValue(kPersonPart, QUser::f_user_nm, QStringLiteral("김철수2"));
    // Comes after edit(), which reads over the fixture's own connection. The disturbance therefore
    // meets the save and not the preparation.
    CheckBench b(f.tdb, DbState(state));
    if (!check.isEmpty()) b.proxy.dropReply(check, 1, gone ? 100 : 0);
    const DriverSaveResult r = SaveDriver(b.db, f.db2, f.record, f.in);
    const bool stored = f.scalar(QStringLiteral("SELECT f_user_nm FROM q_user WHERE f_drv_no = 9301")).toString() ==
                        QStringLiteral("김철수2");
    if (!gone && state == int(DbState::Free)) {
      QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
      QVERIFY(!r.unreachable);
      QVERIFY(stored);
      return;
    }
    // An outage carries no text, no field and no PDA holder, so the caller cannot show it as
    // something wrong with the driver. The record stays in edit for another try.
    QVERIFY(r.unreachable);
    QCOMPARE(r.outcome.result, SaveResult::Unreachable);
    QCOMPARE(r.outcome.message, QString());
    QCOMPARE(r.focus, DriverField::None);
    QVERIFY(!r.pdaHolder);
    QVERIFY(f.record.editing());
    QVERIFY(!stored);
    QVERIFY2(b.took() < CheckBench::kOneBoundMs, qPrintable(QString::number(b.took())));
    // Proves that the pattern matched a reply and the loss really happened; without this, a
    // pattern gone stale would go unnoticed.
    if (!check.isEmpty()) QCOMPARE(b.proxy.repliesDropped(), 1);
  }

  // The change log: one read-only memo naming what changed, written once the rows are stored.
  void changeLog() {
    Fixture f;
    f.edit();
    // A save without changes writes no memo.
    QVERIFY(f.save().outcome.ok());
    QCOMPARE(f.memos(), 0);

    // Edit is started again because the save ended it, and this also renews the copy the next
    // comparison works from.
    f.edit();
    f.record.setValue(kDriverPart, QUserExt::f_pda, QStringLiteral("010-9999-0000"));
    f.record.setValue(kDriverPart, QUserExt::f_bank, QStringLiteral("신한"));
    QVERIFY(f.save().outcome.ok());
    QCOMPARE(f.memos(), 1);
    // Both changes share one memo, each as old, arrow, new and a closing comma. The account number
    // 123 did not change but is printed with the bank, since the two are compared as one text.
    QCOMPARE(f.scalar(QStringLiteral(
                          "SELECT f_memo || '|' || f_user || '|' || f_R_Only FROM q_drv_memo WHERE f_drv_no = 9301"))
                 .toString(),
             QStringLiteral("PDA번호010-1111-2222 -> 010-9999-0000, 국민/123 -> 신한/123,|이번개|1"));

    // A write that fails leaves no memo and the record in edit.
    f.edit();
    f.record.setValue(kDriverPart, QUserExt::f_pda, QStringLiteral("010-7777-0000"));
    // The PDA change alone would have produced a second memo. The car number that is too long
    // makes the write fail, and the count must stay at 1.
    f.record.setValue(kDriverPart, QUserExt::f_car_no, QString(30, QLatin1Char('9')));
    QCOMPARE(f.save().outcome.result, SaveResult::Failed);
    QCOMPARE(f.memos(), 1);
    QVERIFY(f.record.editing());
  }

  // A new driver and a changed one, each under one fault and then saved again by a second press as
  // the operator would: reported as stored only when both rows (and the change log) are, never
  // stored twice, and the numbers it took never given to the next new driver.
  void underFaults_data() {
    // The fault is a small text code read by underFaults: empty for none, a pattern for one lost
    // reply, "#n" after it to choose a later match, "refuse:" before it to block reconnecting too,
    // and the words "held" and "silent". That makes 15 faults for a new driver and the same 15 for
    // a changed one.
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("fault");
    for (const bool adding : {true, false}) {
      const QByteArray kind = adding ? "new: " : "edit: ";
      QTest::newRow(kind + "no fault") << adding << QString();
      QTest::newRow(kind + "driver row reply lost")
          << adding << (adding ? QStringLiteral("^INSERT INTO q_user_ext") : QStringLiteral("^UPDATE q_user_ext"));
      // The checks, the numbers and the writes release their statements one after the other.
      for (int n = 0; n < 9; ++n)
        QTest::newRow(kind + "release " + QByteArray::number(n) + " lost")
            << adding << QStringLiteral("^DEALLOCATE#%1").arg(n);
      QTest::newRow(kind + "commit reply lost") << adding << QStringLiteral("^COMMIT");
      QTest::newRow(kind + "commit reply lost, no reconnect") << adding << QStringLiteral("refuse:^COMMIT");
      QTest::newRow(kind + "commit held") << adding << QStringLiteral("held");
      QTest::newRow(kind + "silent") << adding << QStringLiteral("silent");
    }
  }
  void underFaults() {
    QFETCH(bool, adding);
    QFETCH(QString, fault);
    Fixture f;
    FaultTimeouts timeouts;
    // The proxy stands between this connection and the server. The fixture's own connections go
    // around it, so the tables can still be checked while the proxy is dropping replies or silent.
    FaultProxy proxy(TestServer());
    DbConnection db(QStringLiteral("DRAVDB_faults"));
    db.configure(0, proxy.target(f.tdb.target()));
    const QString id = QStringLiteral("F1");
    if (adding) {
      Fixture::startNew(f.record, QStringLiteral("100"), id);
    } else {
      // Does by hand what Fixture::edit does, because the record has to be read over the
      // connection that runs through the proxy. The ID becomes "F1" so that the row count below
      // works for both kinds, and the changed bank gives the change log one entry.
      QVERIFY(f.record.read(db, QStringLiteral("test"), DriverRecordKey(9301, QStringLiteral("03"))));
      QVERIFY(f.record.startEdit());
      f.in.backup.drvNo = 9301;
      f.in.backup.pda = f.record.text(kDriverPart, QUserExt::f_pda).trimmed();
      f.in.backup.bankAccount = QStringLiteral("국민/123");
      f.in.backup.carCd = QStringLiteral("01");
      f.record.setValue(kPersonPart, QUser::f_user_ID, id);
      f.record.setValue(kDriverPart, QUserExt::f_bank, QStringLiteral("신한"));
    }
    std::optional<HeldCommit> held;
    if (fault == QLatin1String("held")) {
      held.emplace(f.tdb, QStringLiteral("q_user_ext"), QStringLiteral("INSERT OR UPDATE"));
      QVERIFY(held->armed());
    } else if (fault == QLatin1String("silent"))
      proxy.setSilent(true);
    else if (fault.startsWith(QLatin1String("refuse:")))
      proxy.dropReply(fault.mid(7), 1, 1000);
    else if (!fault.isEmpty())
      proxy.dropReply(fault.section(QLatin1Char('#'), 0, 0), 1, 0, fault.section(QLatin1Char('#'), 1, 1).toInt());

    // Packs two counts into one number: tens for person rows, units for driver rows joined to
    // them. 11 is one complete driver, 0 none, 10 a person without his driver row, and a driver
    // stored twice would no longer give 11.
    const auto rows = [&] {
      return f
          .scalar(
              QStringLiteral("SELECT (SELECT count(*) FROM q_user WHERE f_user_ID = ?) * 10 +"
                             " (SELECT count(*) FROM q_user_ext e JOIN q_user u ON u.f_com_no = e.f_com_no"
                             "  AND u.f_coms_no = e.f_coms_no AND u.f_user_no = e.f_user_no WHERE u.f_user_ID = ?)"),
              {id, id})
          .toInt();
    };
    // A changed driver also needs exactly one memo: none means the log was lost, two that the
    // change was written twice.
    const auto stored = [&] { return rows() == 11 && (adding || f.memos() == 1); };
    DriverSaveResult r = SaveDriver(db, db, f.record, f.in);
    // First press. Success may be reported only when everything is stored; the reverse is not
    // demanded, since a lost commit reply can leave a stored driver behind an outage.
    if (r.outcome.ok()) {
      QVERIFY(stored());
    } else {
      // Not known: said as an outage, never as a refusal of the driver.
      QCOMPARE(r.outcome.result, SaveResult::Unreachable);
      QVERIFY(r.unreachable);
      QVERIFY(r.outcome.message.isEmpty());
      QVERIFY(f.record.editing());
    }
    // Half a driver is never acceptable. A held commit is left out because its end is still open
    // at this point; it is judged after the release.
    QVERIFY(rows() == 0 || rows() == 11 || fault == QLatin1String("held"));

    // The disturbance has to be lifted before the second press, or that would meet the same
    // refusals or silence again.
    proxy.setSilent(false);
    proxy.refuseConnects(0);
    if (held) {
      // The held commit finishes on the server in its own time, so the test waits up to 10 seconds
      // for the rows. The second press then meets a driver who is already stored.
      held->release();
      QTRY_VERIFY_WITH_TIMEOUT(stored(), 10000);
    }
    // Second press, as after an outage. If the first one did reach the tables, this one must
    // succeed without adding anything: the checks after it would see extra rows or a second memo.
    if (f.record.editing()) {
      r = SaveDriver(db, db, f.record, f.in);
      QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    }
    QVERIFY(stored());
    QCOMPARE(f.memos(), adding ? 0 : 1);
    // The record must hold the number that is really in the table. A second press that drew a new
    // number while the first driver was already stored would show here.
    const int drvNo = f.scalar(QStringLiteral("SELECT f_drv_no FROM q_user WHERE f_user_ID = ?"), {id}).toInt();
    QCOMPARE(f.record.value(kDriverPart, QUserExt::f_drv_no).toInt(), drvNo);
    // The next new driver gets numbers of his own.
    RecordEditor next = MakeDriverRecord();
    // Uses the same branch, 100, so that a number wrongly handed back after the outage would be
    // drawn again here, either as driver number or as user number.
    Fixture::startNew(next, QStringLiteral("100"), QStringLiteral("F2"));
    const DriverSaveResult second = SaveDriver(db, db, next, f.in);
    QVERIFY2(second.outcome.ok(), qPrintable(second.outcome.message));
    QVERIFY(second.drvNo != drvNo);
    QCOMPARE(f.scalar(QStringLiteral("SELECT count(DISTINCT f_user_no) FROM q_user WHERE f_user_ID IN ('F1', 'F2')"))
                 .toInt(),
             2);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDriverSave)
#include "tst_driver_save.moc"
