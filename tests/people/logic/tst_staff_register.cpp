// The staff tab's rules: the search never lists drivers or sales staff and reads no password; the
// presets and who may grant which right; who may edit IDs and passwords; the mobile and ID checks;
// the save's order, numbering and kept rights; delete refused for a logged-in user; a check that
// cannot read stopping the save and the re-hire as an outage.
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/db/tables/user_tables.h"
#include "people/logic/check_faults.h"
#include "people/logic/driver_record.h"
#include "people/logic/staff_register.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Right numbers run from 1 to 8 and are turned into an array index by subtracting one, so {1, 4}
// raises f_x1 and f_x4. A number outside that range would write past the array. Rights not named
// keep the value TUser_Info gives them.
TUser_Info User(const QString &duty, std::initializer_list<int> rights) {
  TUser_Info u;
  u.f_duty_cd = duty;
  bool *flags[8] = {&u.f_x1, &u.f_x2, &u.f_x3, &u.f_x4, &u.f_x5, &u.f_x6, &u.f_x7, &u.f_x8};
  for (int n : rights) *flags[n - 1] = true;
  return u;
}

// The pattern must hold at least eight characters, x1 first. Any character other than '1' becomes
// "00".
RightFlags Flags(const QString &pattern) {  // "10010110" → "01"/"00"
  RightFlags f;
  for (int i = 0; i < 8; ++i) f[i] = pattern[i] == QLatin1Char('1') ? QStringLiteral("01") : QStringLiteral("00");
  return f;
}

// The reverse of Flags(), so a failed comparison prints a readable pattern instead of eight
// strings. Any stored value other than "01" counts as 0.
QString Pattern(const RightFlags &f) {
  QString p;
  for (const QString &x : f) p += x == QLatin1String("01") ? QLatin1Char('1') : QLatin1Char('0');
  return p;
}

// Seeded staff plus the connection handed to the code under test. tdb is declared before db, so it
// is constructed first and destroyed last. Tests change and inspect rows through tdb, apart from
// the connection being tested.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_staff")};
  Fixture() {
    SetDBConnection(0, db);
    // Branch 1001/900 holds 57 with rights 10001010, 58 with duty 04 and no mobile, and driver 59
    // with duty 03. User 300 belongs to another company, 2001/100, and is the only one with
    // f_accpt_yn '01'. The tests rely on these numbers, mobiles and flags.
    tdb.exec(QStringLiteral(
        "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_user_PW, f_duty_cd,"
        " f_stat_cd, f_hp, f_accpt_yn, f_x1, f_x2, f_x3, f_x4, f_x5, f_x6, f_x7, f_x8) VALUES"
        " (1, '1001', '900', '57', 'st57', '오접수', dbo.fnHashUserPw('1'), '02', '00', '010-7000-0057', '00',"
        "  '01', '00', '00', '00', '01', '00', '01', '00'),"
        " (1, '1001', '900', '58', 'sales', '영업', '', '04', '00', '', '00', '00', '00', '00', '00', '00', '00', "
        "'00', '00'),"
        " (1, '1001', '900', '59', 'drv59', '기사', '', '03', '00', '010-7000-0059', '00', '00', '00', '00', '00', "
        "'00',"
        "  '00', '00', '00'),"
        " (1, '2001', '100', '300', 'on', '접속중', dbo.fnHashUserPw('1'), '02', '00', '010-7000-0300', '01', '00', "
        "'00',"
        "  '00', '00', '00', '00', '00', '00')"));
  }
  // Runs the search the way a list would: the statement brings its own fields, label, SQL and
  // values, and the rows are stored under those same fields. The fields and the selected columns
  // must therefore stay in the same order.
  ListRows list(StaffSearchRequest r) {
    // The date is pinned here for every search, whatever the caller set, so results do not depend
    // on the clock.
    r.today = QDate(2026, 12, 15);
    const ListStatement s = StaffListStatement(r);
    ListRows rows(s.fields);
    ReadResultRows(db, s.label, s.sql, s.values, [&](const ResultRow &row) {
      rows.append(row.values());
      return true;
    });
    return rows;
  }
  // A request limited to one branch and with no search text; tests add the text they need.
  StaffSearchRequest branch900() {
    StaffSearchRequest r;
    TCom_Info c;
    c.ComRole = kRoleMember;
    c.f_com_no = QStringLiteral("1001");
    c.f_coms_no = QStringLiteral("900");
    r.companies = CompanyScope::FromCompanies({c}, 0);
    return r;
  }
  // Company and branch are fixed, so only users of 1001/900 can be read. The duty is part of the
  // key, and the default "02" fits user 57. A miss shows only through found() on the returned
  // record.
  RecordEditor read(const QString &userNo, const QString &duty = QStringLiteral("02")) {
    RecordEditor r = MakeStaffRecord();
    r.read(db, QStringLiteral("test"), StaffRecordKey(QStringLiteral("1001"), QStringLiteral("900"), userNo, duty));
    return r;
  }
};

}  // namespace

// Each slot that needs the database builds its own Fixture, so rows changed in one slot are seeded
// again for the next. A slot ending in _data supplies the rows for the slot of the same name.
class TstStaffRegister : public QObject {
  Q_OBJECT
 private slots:
  void searchListsNoDriversAndNoPasswords() {
    Fixture f;
    const ListRows rows = f.list(f.branch900());
    // The branch has three users and one comes back: 58 (duty 04) and 59 (duty 03) are left out.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.text(0, QStringLiteral("f_user_ID")), QStringLiteral("st57"));
    // The SQL text itself is checked, so a password column may be neither selected nor compared,
    // in upper or lower case.
    QVERIFY(!StaffListStatement(f.branch900()).sql.contains(QStringLiteral("PW"), Qt::CaseInsensitive));
    StaffSearchRequest byName = f.branch900();
    byName.text = QStringLiteral("접수");
    QCOMPARE(f.list(byName).size(), 1);
    // A typed "%" is matched as a plain character. As a wildcard it would match 57 and give one
    // row.
    byName.text = QStringLiteral("%");
    QCOMPARE(f.list(byName).size(), 0);
    const RecordEditor r = f.read(QStringLiteral("57"));
    QVERIFY(r.found());
    // User 57 has a stored password hash, yet the field is empty after a successful read, so the
    // record never carries it to the editor.
    QVERIFY(r.text(0, QUser::f_user_PW).isEmpty());
  }

  // All patterns list x1 to x8 from left to right.
  void presetsAndGrants_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("held");    // the saving user's flags
    QTest::addColumn<QString>("stored");  // the record's flags before
    QTest::addColumn<QString>("result");
    // With every right held, nothing is kept from the stored flags, and the result is the role's
    // preset itself.
    QTest::newRow("관리자, all held") << "관리자"
                                      << "11111111"
                                      << "00000000"
                                      << "11111011";
    // x6 is not held, so it comes from the stored pattern, where it is 0. The other seven follow
    // the preset.
    QTest::newRow("대표 without x6 keeps x6") << "대표"
                                              << "11111011"
                                              << "00000000"
                                              << "11111011";
    // Holding a right also allows lowering it: eight stored rights shrink to the preset's three.
    QTest::newRow("접수자") << "접수자"
                            << "11111111"
                            << "11111111"
                            << "10001010";
    // The preset is 10001010, but x2 is not held and is stored as 1, so it stays and gives
    // 11001010.
    QTest::newRow("접수자 without x2 keeps it raised") << "접수자"
                                                       << "10111111"
                                                       << "11111111"
                                                       << "11001010";
  }
  void presetsAndGrants() {
    QFETCH(QString, role);
    QFETCH(QString, held);
    QFETCH(QString, stored);
    QFETCH(QString, result);
    // Position i of the pattern becomes right i + 1, so "11111011" gives 1, 2, 3, 4, 5, 7 and 8.
    QList<int> rights;
    for (int i = 0; i < 8; ++i)
      if (held[i] == QLatin1Char('1')) rights << i + 1;
    TUser_Info u = User(QStringLiteral("01"), {});
    bool *flags[8] = {&u.f_x1, &u.f_x2, &u.f_x3, &u.f_x4, &u.f_x5, &u.f_x6, &u.f_x7, &u.f_x8};
    for (int n : rights) *flags[n - 1] = true;
    const std::optional<RightFlags> preset = RightsPreset(role);
    // A failed QVERIFY leaves the slot, so the dereference on the next step never meets an empty
    // optional. An unknown role such as "기타" gives an empty one.
    QVERIFY(preset);
    QCOMPARE(Pattern(GrantableRights(*preset, Flags(stored), u)), result);
    QVERIFY(!RightsPreset(QStringLiteral("기타")));
    // The starting rights are x1, x4 and x7. They differ from the 접수자 preset 10001010 in x4 and
    // x5.
    QCOMPARE(Pattern(NewStaffRights()), QStringLiteral("10010010"));
  }

  // For the same duty 02 user holding right 1, the last argument alone decides whether ID and
  // password may be edited. Duty 00 may edit them without it, and right 4 opens the edit buttons.
  void whoMayEdit() {
    const StaffPermissions taker = StaffPermissionsFor(User(QStringLiteral("02"), {1}), kRoleMember, false);
    QVERIFY(!taker.idAndPassword && !taker.editButtons);
    QVERIFY(StaffPermissionsFor(User(QStringLiteral("02"), {1}), kRoleMember, true).idAndPassword);
    QVERIFY(StaffPermissionsFor(User(QStringLiteral("00"), {}), kRoleMember, false).idAndPassword);
    QVERIFY(StaffPermissionsFor(User(QStringLiteral("02"), {4}), kRoleMember, false).editButtons);
    QVERIFY(IsRefusedStaffRole(QStringLiteral("영업사원")) && IsRefusedStaffRole(QStringLiteral("기사")));
    QCOMPARE(RightsBoxColour(QStringLiteral("Yes")), QColor(0xB0, 0xFF, 0xFF));
    QCOMPARE(RightsBoxColour(QStringLiteral("No")), QColor(0xFF, 0xB8, 0x71));
  }

  // Both checks take the number of the user being saved, empty for a new one, and leave that
  // user's own row out. Without this, saving 57 unchanged would report its own mobile and ID as
  // duplicates.
  void phoneAndIdChecks() {
    Fixture f;
    // A non-driver of another company holds it; a driver's mobile does not count.
    QCOMPARE(IsStaffPhoneTaken(f.db, QStringLiteral("010-7000-0300"), QStringLiteral("1001"), QString(),
                               QStringLiteral("900")),
             CheckAnswer::Yes);
    // Driver 59 holds this number in the very branch that asks, and the answer is still No.
    QCOMPARE(IsStaffPhoneTaken(f.db, QStringLiteral("010-7000-0059"), QStringLiteral("1001"), QString(),
                               QStringLiteral("900")),
             CheckAnswer::No);
    QCOMPARE(IsStaffPhoneTaken(f.db, QStringLiteral("010-7000-0057"), QStringLiteral("1001"), QStringLiteral("57"),
                               QStringLiteral("900")),
             CheckAnswer::No);
    QCOMPARE(IsUserIdTaken(f.db, QStringLiteral("1001"), QStringLiteral("900"), QString(), QStringLiteral("st57")),
             CheckAnswer::Yes);
    QCOMPARE(IsUserIdTaken(f.db, QStringLiteral("1001"), QStringLiteral("900"), QStringLiteral("57"),
                           QStringLiteral("st57")),
             CheckAnswer::No);
  }

  // The checks against a database that does not answer (silent, refused connects): not read, never
  // "taken" or "no password".
  void checksUnread_data() {
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("state");
    // Three checks in two database states give six rows. The number c selects the case in
    // checksUnread(), so a new check needs a case there and a higher limit here.
    for (int c = 0; c < 3; ++c) {
      QTest::addRow("check %d, silent", c) << c << int(DbState::Silent);
      QTest::addRow("check %d, refused", c) << c << int(DbState::Refused);
    }
  }
  void checksUnread() {
    QFETCH(int, check);
    QFETCH(int, state);
    Fixture f;
    CheckBench b(f.tdb, DbState(state));
    // Starts with a wrong answer, so a check number without a case fails the comparison.
    CheckAnswer got = CheckAnswer::No;
    switch (check) {
      case 0: got = IsStaffPhoneTaken(b.db, "010-7000-0300", "1001", QString(), "900"); break;
      case 1: got = IsUserIdTaken(b.db, "1001", "900", QString(), "st57"); break;
      case 2: got = HasStoredPassword(b.db, "1001", "900", "57"); break;
    }
    QCOMPARE(got, CheckAnswer::Unread);
    // The time matters as well as the answer: a silent database must not hold the caller beyond
    // this bound.
    QVERIFY2(b.took() < CheckBench::kOneBoundMs, qPrintable(QString::number(b.took())));
  }

  // A save or re-hire whose check cannot read stops as an outage, with no text and nothing written:
  // the database gone at the password, mobile or ID check.
  void saveStopsAsOutage_data() {
    // The text has to occur in the SQL that the save or re-hire sends. When one of those
    // statements is reworded, its pattern here must follow.
    QTest::addColumn<QString>("check");  // the pattern of the read whose reply is lost
    QTest::addColumn<bool>("rehire");
    QTest::newRow("password") << "f_user_PW IS NOT NULL" << false;
    QTest::newRow("mobile") << "f_hp = " << false;
    QTest::newRow("ID") << "f_user_ID = " << false;
    QTest::newRow("re-hire, mobile") << "f_hp = " << true;
    QTest::newRow("re-hire, ID") << "f_user_ID = " << true;
  }
  void saveStopsAsOutage() {
    QFETCH(QString, check);
    QFETCH(bool, rehire);
    Fixture f;
    // 57 becomes a leaver before the read, so the record holds state '02', which the re-hire would
    // turn into '00'.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_stat_cd = '02', f_out_date = '2026-01-01' WHERE f_user_no = '57'"));
    // Read over the fixture's direct connection; only the save or re-hire goes through the proxied
    // b.db.
    RecordEditor r = f.read(QStringLiteral("57"));
    CheckBench b(f.tdb, DbState::Free);
    b.proxy.dropReply(check, 1, 100);
    StaffSaveResult out;
    if (rehire) {
      out = RehireStaff(b.db, r, QDate(2026, 12, 15));
    } else {
      QVERIFY(r.startEdit());
      // A real change, so the stored name tells at the end whether anything was written.
      r.setValue(0, QUser::f_user_nm, QStringLiteral("오접수2"));
      out =
          SaveStaff(b.db, r, {User(QStringLiteral("00"), {1, 2, 3, 4, 5, 6, 7, 8}), Flags(QStringLiteral("10001010"))});
    }
    QVERIFY(out.unreachable);
    QCOMPARE(out.outcome.result, SaveResult::Unreachable);
    // The message stays empty, so the caller has to recognise an outage by unreachable or the
    // result, not by text.
    QCOMPARE(out.outcome.message, QString());
    // Proves that the intended read was hit. A pattern that matched nothing would leave this at 0.
    QCOMPARE(b.proxy.repliesDropped(), 1);
    QCOMPARE(f.tdb
                 .scalar(QStringLiteral("SELECT f_user_nm || '/' || f_stat_cd FROM q_user WHERE f_user_no = '57'"
                                        " AND f_com_no = '1001'"))
                 .toString(),
             QStringLiteral("오접수/02"));
  }

  // One new record is saved four times. Each refusal leaves it open, so the next attempt corrects
  // just the value that was refused: ID missing, ID taken, mobile taken, then stored.
  void saveNumbersAndKeepsRights() {
    Fixture f;
    const TUser_Info noX6 = User(QStringLiteral("01"), {1, 2, 3, 4, 5, 7, 8});
    RecordEditor r = MakeStaffRecord();
    // The record has no ID, and it has a leave date although its state '00' is that of a working
    // user.
    r.startInsert({{{"f_grp_no", 1},
                    {"f_com_no", "1001"},
                    {"f_coms_no", "900"},
                    {"f_duty_cd", "02"},
                    {"f_stat_cd", "00"},
                    {"f_user_PW", "1234"},
                    {"f_user_nm", "새접수"},
                    {"f_out_date", "2026-12-01"}}});
    // The second part holds the rights asked for: all eight, by a user who does not hold x6.
    StaffSaveResult out = SaveStaff(f.db, r, {noX6, Flags(QStringLiteral("11111111"))});
    QCOMPARE(out.outcome.message, QStringLiteral("사용자 ID를 확인하세요."));
    QCOMPARE(int(out.focus), int(StaffField::Id));
    r.setValue(0, QUser::f_user_ID, QStringLiteral("st57"));
    out = SaveStaff(f.db, r, {noX6, Flags(QStringLiteral("11111111"))});
    QCOMPARE(out.outcome.message, QStringLiteral("ID가 중복되었습니다.\r\r다른 아이디를 사용하십시오."));
    // The leave date of a working user was cleared on the way, with the notice.
    QCOMPARE(out.notices, QStringList{QStringLiteral("퇴사일자를 삭제하고 저장합니다.")});
    r.setValue(0, QUser::f_user_ID, QStringLiteral("new1"));
    // This mobile belongs to user 300 of company 2001, so duplicates are looked for across
    // companies.
    r.setValue(0, QUser::f_hp, QStringLiteral("010-7000-0300"));
    out = SaveStaff(f.db, r, {noX6, Flags(QStringLiteral("11111111"))});
    QCOMPARE(out.outcome.message,
             QStringLiteral("핸드폰 번호가 중복되었습니다.\r\r다시한번 확인해 주십시요.\r\r계속해서 "
                            "문제가 중복될 경우 협회로 문의하십시요."));
    r.setValue(0, QUser::f_hp, QStringLiteral("010-7000-0999"));
    out = SaveStaff(f.db, r, {noX6, Flags(QStringLiteral("11111111"))});
    QVERIFY2(out.outcome.ok(), qPrintable(out.outcome.message));
    // Reads as number 100, empty leave date, x4 '01' and x6 '00'. The number is neither 60,
    // following 59 in the branch, nor 301, following the other company's 300. The leave date must
    // be an empty string, since a NULL would make the whole concatenation NULL.
    QCOMPARE(f.tdb
                 .scalar(QStringLiteral("SELECT f_user_no || '/' || f_out_date || '/' || f_x4 || f_x6 FROM q_user"
                                        " WHERE f_user_ID = 'new1'"))
                 .toString(),
             QStringLiteral("100//0100"));

    // An edit sending x6 raised by a user without it stores x6 as it was.
    RecordEditor st = f.read(QStringLiteral("57"));
    QVERIFY(st.startEdit());
    st.setValue(0, QUser::f_x6, QStringLiteral("01"));
    out = SaveStaff(f.db, st, {noX6, Flags(QStringLiteral("11111111"))});
    QVERIFY2(out.outcome.ok(), qPrintable(out.outcome.message));
    // x1 stays '01' and x2 goes from '00' to '01' as asked. x6 stays '00' although both the record
    // and the requested flags raise it.
    QCOMPARE(
        f.tdb.scalar(QStringLiteral("SELECT f_x1 || f_x2 || f_x6 FROM q_user WHERE f_user_ID = 'st57'")).toString(),
        QStringLiteral("010100"));
  }

  void deleteAndRehire() {
    Fixture f;
    QVERIFY(!DeleteStaff(f.db, QStringLiteral("2001"), QStringLiteral("100"), QStringLiteral("300")));  // logged in
    // 58 is seeded with f_accpt_yn '00', unlike 300, so the delete goes through.
    QVERIFY(DeleteStaff(f.db, QStringLiteral("1001"), QStringLiteral("900"), QStringLiteral("58")));
    // Must come before the read, so that the record being re-hired is that of a leaver.
    f.tdb.exec(QStringLiteral("UPDATE q_user SET f_stat_cd = '02', f_out_date = '2026-01-01' WHERE f_user_no = '57'"));
    RecordEditor r = f.read(QStringLiteral("57"));
    QVERIFY(RehireStaff(f.db, r, QDate(2026, 12, 15)).outcome.ok());
    // The state returns to '00', the hire date becomes the date passed in, and the leave date is
    // emptied to '' rather than NULL.
    QCOMPARE(f.tdb
                 .scalar(QStringLiteral("SELECT f_stat_cd || '/' || f_in_date || '/' || f_out_date FROM q_user"
                                        " WHERE f_user_no = '57' AND f_com_no = '1001'"))
                 .toString(),
             QStringLiteral("00/2026-12-15/"));
  }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
DRAV2_TEST_GUILESS_MAIN(TstStaffRegister)
#include "tst_staff_register.moc"
