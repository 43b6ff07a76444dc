// The member-company administration without the window: the list's reach by level and its search,
// the colours and the delete rule of a selected row, the checks before a save, a new company with
// its code, settings row and SMS texts, the delete, and the additional settings' card method.
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "settings/logic/member_companies.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Levels 0 and 1 get an explicit extent, the whole association or one work group; for other levels
// the extent keeps its default and the codes and small-group arguments describe the reach. The
// branch is set to "100" for each user built here, the association's "0000" included.
EnvSetupUser User(int level, int grpNo, const QString &comNo, int smallGroupRole = 0, int smallGroupNo = 0) {
  EnvSetupUser u;
  u.level = level;
  u.grpNo = grpNo;
  u.comNo = comNo;
  u.comsNo = QStringLiteral("100");
  u.smallGroupRole = smallGroupRole;
  u.smallGroupNo = smallGroupNo;
  if (level == 0) u.extent = {ScopeReach::Everything, 0, {}};
  if (level == 1) u.extent = {ScopeReach::WorkGroup, grpNo, {}};
  return u;
}

// Everything but the user stays at its default, so a test changes just the filter it is about:
// text, workGroup, state or unionChoice.
MemberListRequest Request(const EnvSetupUser &user) {
  MemberListRequest r;
  r.user = user;
  return r;
}

// Adds a company of branch '100' named '본사'. The values are bound, which is why a name such as
// "O'Neil%퀵" can be passed as it is. Returns false as soon as one statement fails, so callers wrap
// the call in QVERIFY.
bool AddCompany(TestDatabase &tdb, int grpNo, const QString &comNo, const QString &name, const QString &tel,
                const QString &extra = {}) {
  if (!tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_tel)"
                               " VALUES (?, ?, '100', ?, '본사', ?)"),
                {grpNo, comNo, name, tel}))
    return false;
  // The extra assignments are spliced into the statement as SQL text, quotes and all, so they have
  // to be literals written in the test. The row is found by company code alone.
  return extra.isEmpty() || tdb.exec(QStringLiteral("UPDATE q_company SET %1 WHERE f_com_no = ?").arg(extra), {comNo});
}

// Runs the real list statement and returns the company codes in sorted order, so a comparison
// doesn't depend on the list's own ordering; expected lists must be written ascending. A failed
// read returns "<error>", which can't be mistaken for an empty list. The rows reach the out
// parameter only after a successful read.
QStringList Listed(TestDatabase &tdb, const MemberListRequest &request, ListRows *out = nullptr) {
  ListRows rows;
  if (!ReadListRows(tdb.db(), MemberListStatement(request, MemberCompanySettings{}, tdb.db().dialect()), rows))
    return {QStringLiteral("<error>")};
  QStringList keys;
  for (int i = 0; i < rows.size(); ++i) keys << rows.text(i, QStringLiteral("f_com_no"));
  if (out) *out = rows;
  keys.sort();
  return keys;
}

int Count(TestDatabase &tdb, const QString &sql, const QVariantList &values = {}) {
  return tdb.scalar(sql, values).toInt();
}

}  // namespace

// Slots that need data open a TestDatabase of their own and build on its base companies 0000,
// 1001, 2001, 3001 and 3002. Expected lists and totals include those rows, so a change to the base
// data changes the numbers here.
class TestMemberCompanies : public QObject {
  Q_OBJECT

 private slots:
  // Who sees which companies: the Part's reach of every level, the union filter, the call
  // centre's consignments by their flag, and the state choice.
  void scope() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // 3003 still names the call centre but its consignment is off; groups 5, 7, 8 form the union.
    QVERIFY(AddCompany(tdb, 1, "3003", "옛위탁퀵", "02-1",
                       "f_call_com_no = '2001', f_call_coms_no = '100', f_call_Xfer_YN = '00'"));
    // Each group gets a master company whose code starts with the group number. Group 9 stands
    // outside the union: 9001 must be missing from the union lists and present in the
    // association's full list.
    QVERIFY(
        tdb.exec("INSERT INTO q_WORK_GROUP (f_grp_no, f_grp_nm, f_com_no, f_coms_no) VALUES "
                 "(5, '연합', '5001', '100'), (7, '칠', '7001', '100'), (8, '팔', '8001', '100'),"
                 " (9, '구', '9001', '100')"));
    // The first digit of the code gives the work group: "7001" goes to group 7.
    for (const char *code : {"5001", "7001", "8001", "9001"})
      QVERIFY(AddCompany(tdb, QString::fromLatin1(code).left(1).toInt(), code, "그룹사", "02-5"));
    // A stopped company in group 1. It must appear in the group's list under the default state and
    // be the one row left when stopped companies are chosen.
    QVERIFY(AddCompany(tdb, 1, "3004", "멈춘퀵", "02-6", "f_stat = '00'"));

    struct Case {
      const char *name;
      MemberListRequest request;
      QStringList keys;
    };
    MemberListRequest member = Request(User(4, 1, "3002"));
    MemberListRequest centre = Request(User(3, 1, "2001"));
    MemberListRequest unionAll = Request(User(1, 5, "5001"));
    MemberListRequest unionSeven = Request(User(1, 5, "5001"));
    // The default choice lists all three union groups; choice 2 narrows the list to group 7 and so
    // to 7001.
    unionSeven.unionChoice = 2;
    MemberListRequest manager = Request(User(1, 1, "1001"));
    MemberListRequest assocGroup = Request(User(0, 0, "0000"));
    assocGroup.workGroup = 1;
    // Copied after the work group is set, so this request combines the group filter with the state
    // filter.
    MemberListRequest stopped = assocGroup;
    stopped.state = 2;
    // Role 1 in small group 1. Compare with the plain member above, who has neither and sees just
    // the own company.
    MemberListRequest leader = Request(User(4, 1, "3001", 1, 1));
    const QVector<Case> cases{
        {"member without small group", member, {"3002"}},
        {"call centre", centre, {"2001", "3002"}},
        {"union 전체", unionAll, {"5001", "7001", "8001"}},
        {"union one group", unionSeven, {"7001"}},
        {"manager of group 1", manager, {"1001", "2001", "3001", "3002", "3003", "3004"}},
        {"association, group 1", assocGroup, {"1001", "2001", "3001", "3002", "3003", "3004"}},
        {"association, stopped", stopped, {"3004"}},
        {"small-group leader", leader, {"3001"}},
    };
    // The case name is the failure text, since all cases share this one line.
    for (const Case &c : cases) QVERIFY2(Listed(tdb, c.request) == c.keys, c.name);
    MemberListRequest all = Request(User(0, 0, "0000"));
    // Five base companies, 3003 and 3004, and the four group masters: 11 rows, the stopped one
    // counted too.
    QCOMPARE(Listed(tdb, all).size(), 5 + 2 + 4);
  }

  // A positive whole number searches codes, phones and registration numbers from their start;
  // anything else names (anywhere), phones and representatives; typed quotes and "%" are text.
  void search() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Each row covers one way to match or miss. 4100 has "12" in its name and representative but
    // not at the start of a code, phone or registration number, so a number search must pass it
    // over. 4400 is 4300's name without the quote and the percent sign, with a registration number
    // that starts with 12.
    QVERIFY(AddCompany(tdb, 1, "1200", "제일퀵", "031-999"));
    QVERIFY(AddCompany(tdb, 1, "4100", "퀵12", "031-888", "f_hp = '010-1', f_boss = '12대표'"));
    QVERIFY(AddCompany(tdb, 1, "0999", "영구", "1588-1"));
    QVERIFY(AddCompany(tdb, 1, "4200", "오공-5상사", "1588-2"));
    QVERIFY(AddCompany(tdb, 1, "4300", "O'Neil%퀵", "1588-3"));
    QVERIFY(AddCompany(tdb, 1, "4400", "ONeil퀵", "1588-4", "f_b_ssno = '1299'"));
    // Searches with the association's full reach, so a missing row is due to the text and not to
    // the user's scope.
    const auto find = [&](const char *text) {
      MemberListRequest r = Request(User(0, 0, "0000"));
      r.text = QString::fromUtf8(text);
      return Listed(tdb, r);
    };
    // "124-81-30002" is 3002's business number.
    QCOMPARE(find("12"), (QStringList{"1200", "3002", "4400"}));
    // "0" is not a positive number, so it takes the text search, which doesn't look at codes: 0999
    // stays out although its code starts with 0, while 1200 is found by its phone 031-999.
    QVERIFY(!find("0").contains("0999"));
    QVERIFY(find("0").contains("1200"));
    // A sign makes this text as well, and it is found in the middle of the name "오공-5상사".
    QCOMPARE(find("-5"), QStringList{"4200"});
    // The outer spaces must be trimmed before matching, as the stored name has none. 4400 stays
    // out, which shows that the quote is matched and not dropped.
    QCOMPARE(find(" O'Neil% "), QStringList{"4300"});
    // As a wildcard this would match each named company; as text it matches the one name that
    // contains it.
    QCOMPARE(find("%"), QStringList{"4300"});
    // Leading zeros are allowed as long as the value is above zero: "007" counts as 7, "00"
    // doesn't count.
    QVERIFY(IsPositiveWholeNumber("007"));
    for (const char *no : {"0", "00", "-5", "+5", "1.5", "12a", ""}) QVERIFY2(!IsPositiveWholeNumber(no), no);
  }

  // Colours of a stopped company, a small-group member and a master; what a selected row enables.
  void rowRules() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // 3001 gets three marks at once, so the checks below can show which one wins: stopped
    // overrides the call-centre colour, while the label still names the small-group roles.
    QVERIFY(
        tdb.exec("UPDATE q_company SET f_stat = '00', f_callcenter_YN = '01', f_small_boss = '01' "
                 "WHERE f_com_no = '3001'"));
    QVERIFY(tdb.exec("UPDATE q_company SET f_callcenter_YN = '01' WHERE f_com_no = '2001'"));
    ListRows rows;
    // Called for the rows it hands out; the sorted codes are not needed here.
    Listed(tdb, Request(User(0, 0, "0000")), &rows);
    const QVector<ListColumn> cols = MemberListColumns(CodeTable{});
    // Gives the row index of a code, or -1 if the list lacks it. The list's order isn't fixed by
    // this test, so rows are looked up by code.
    const auto rowOf = [&](const QString &code) {
      for (int i = 0; i < rows.size(); ++i)
        if (rows.text(i, "f_com_no") == code) return i;
      return -1;
    };
    // Asks the column itself for its colours, the same function the list's columns carry, and
    // gives empty colours for an unknown field.
    const auto colours = [&](const QString &code, const QString &field) {
      for (const ListColumn &c : cols)
        if (c.field == field) return c.colours(ListRowView{rows, rowOf(code)});
      return CellColours{};
    };
    const QColor grey(0xD4, 0xD4, 0xD4);
    // Grey covers the whole row of a stopped company, so each column is checked, not just the
    // name.
    for (const ListColumn &c : cols) QCOMPARE(c.colours(ListRowView{rows, rowOf("3001")}).background, grey);
    // An invalid colour means none is set: the call-centre blue that 2001 gets below is not
    // applied to a stopped company.
    QVERIFY(!colours("3001", "f_com_nm").text.isValid());
    QCOMPARE(colours("2001", "f_com_nm").text, QColor(Qt::blue));
    QCOMPARE(colours("3002", "f_com_nm").text, QColor(0xFF, 0x00, 0xFF));  // consigned to 2001
    // The master's background marks the code column but not the branch name.
    QCOMPARE(colours("1001", "f_com_no").background, QColor(0x80, 0xFF, 0x00));
    QCOMPARE(colours("1001", "f_coms_nm").background, QColor());

    const MemberCompanySettings settings;
    // The selection is worked out from the list row and the settings, without another query.
    // Neither a group master nor the association can be deleted; a consigned member can.
    const MemberSelection master = MemberSelectionOf(ListRowView{rows, rowOf("1001")}, settings);
    QCOMPARE(master.kind, 1);
    QVERIFY(!master.deleteEnabled);
    QVERIFY(master.sharedBalanceShown);  // master of group 1
    QCOMPARE(master.groupLabel, QStringLiteral("[그룹관리사]"));
    QVERIFY(!MemberSelectionOf(ListRowView{rows, rowOf("0000")}, settings).deleteEnabled);
    const MemberSelection consigned = MemberSelectionOf(ListRowView{rows, rowOf("3002")}, settings);
    QVERIFY(consigned.deleteEnabled);
    QCOMPARE(consigned.groupLabel, QStringLiteral("[위탁중->2001-100]"));
    QCOMPARE(MemberSelectionOf(ListRowView{rows, rowOf("3001")}, settings).groupLabel,
             QStringLiteral("[소그룹관리사] [小사장]"));
    // Group master 1001: 5,000,000 shared; members' positive balances (1001's own not counted).
    QCOMPARE(MemberBalanceText(rows, 0), QStringLiteral("5,000,000/890,000:4,110,000"));
    QCOMPARE(MemberAccountSum(rows), QStringLiteral("6,340,000"));
    QCOMPARE(MemberCountText(0), QStringLiteral("count : 0"));
  }

  void checks() {
    // A fixed day, so the date filled in for a missing one can be compared exactly.
    const QDate today(2026, 12, 18);
    struct Case {
      const char *name;
      MemberEntry entry;
      MemberCheckVerdict verdict;
      QString message;
    };
    // The valid entry sits on the limits: a name of two syllables is 4 bytes, the minimum, and day
    // 28 is the last day allowed. The bank account has spaces and a hyphen for the clean-up check
    // at the end.
    const MemberEntry good{"다온", "본사", "서울 강남구", "2026-12-28", "02-1", " 123-45 "};
    // Changes a copy, so each case differs from the valid entry in the named fields alone.
    const auto with = [&](auto change) {
      MemberEntry e = good;
      change(e);
      return e;
    };
    // Lengths are counted at two bytes per Hangul syllable and one per Latin letter: "다" is 2
    // bytes and too short for a name, "강" is 2 bytes and enough for a branch, "A" is 1 byte and
    // refused. A name of spaces counts as missing and gets its own message. An Accept can still
    // carry a message when a default was filled in.
    const QVector<Case> cases{
        {"two syllables", good, MemberCheckVerdict::Accept, {}},
        {"one syllable", with([](MemberEntry &e) { e.comNm = "다"; }), MemberCheckVerdict::Refuse,
         "회사명은 한글 2자(4Bytes) 이상 입력되어야 합니다."},
        {"no name", with([](MemberEntry &e) { e.comNm = "  "; }), MemberCheckVerdict::Refuse,
         "회사명이 입력되지 않았습니다."},
        {"no branch", with([](MemberEntry &e) {
           // District and phone are emptied too, yet the verdict is Accept with the branch
           // message: filling in the default branch ends the check before those two fields are
           // looked at.
           e.comsNm = "";
           e.area = "";
           e.tel = "";
         }),
         MemberCheckVerdict::Accept, "지사명이 입력되지 않았으므로 자동으로[본사]로 등록합니다."},
        {"one-syllable branch", with([](MemberEntry &e) { e.comsNm = "강"; }), MemberCheckVerdict::Accept, {}},
        {"one-letter branch", with([](MemberEntry &e) { e.comsNm = "A"; }), MemberCheckVerdict::Refuse,
         "지사명은 한글 1자(2Bytes) 이상 입력되어야 합니다.."},
        {"no district", with([](MemberEntry &e) { e.area = "서"; }), MemberCheckVerdict::Refuse,
         "기준동이 입력되지 않았습니다."},
        {"no date", with([](MemberEntry &e) {
           // The same holds for the date: once today is filled in, the missing phone is no longer
           // reported.
           e.inDate = "";
           e.tel = "";
         }),
         MemberCheckVerdict::Accept, "등록일자가 입력되지 않았으므로 자동으로[오늘]로 등록합니다."},
        {"day 29", with([](MemberEntry &e) { e.inDate = "2026-12-29"; }), MemberCheckVerdict::Refuse,
         "등록일자는 28일 이내로 정해주십시오\r\r(결산상 필요합니다)"},
        {"day no number", with([](MemberEntry &e) { e.inDate = "2026-12-x1"; }), MemberCheckVerdict::Refuse,
         kMemberDateText},
        {"no phone", with([](MemberEntry &e) { e.tel = "1"; }), MemberCheckVerdict::Refuse,
         "전화번호가 입력되지 않았습니다."},
    };
    // Taken by value because the check writes defaults and cleaned values back into the entry.
    for (Case c : cases) {
      const MemberCheck check = CheckMemberCompany(c.entry, today);
      QVERIFY2(check.verdict == c.verdict, c.name);
      QVERIFY2(check.message == c.message, c.name);
    }
    // Looks at what the check wrote back. The account " 123-45 " becomes "12345" even though the
    // missing branch ended the check early.
    MemberEntry e = with([](MemberEntry &x) { x.comsNm = ""; });
    CheckMemberCompany(e, today);
    QCOMPARE(e.comsNm, QStringLiteral("본사"));
    QCOMPARE(e.exBankAcc, QStringLiteral("12345"));
    // A date too short to hold a day is replaced by today, not refused.
    e = with([](MemberEntry &x) { x.inDate = "2026"; });
    CheckMemberCompany(e, today);
    QCOMPARE(e.inDate, QStringLiteral("2026-12-18"));
  }

  // A new company: the second draw after a collision, branch "100", the association's settings
  // with the group master's freight fees and no card payment, the association's SMS texts; the
  // small-group code rule; a failure of the SMS copy leaves nothing.
  void newCompany() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The association's settings and the group master's below get different values in the same
    // columns, so each value in the new row shows where it came from: 4242 from the association,
    // 777 and 888 from master 1001.
    QVERIFY(
        tdb.exec("UPDATE q_init_val SET f_com_limit = 4242, f_drv_penalty_amt5 = 10, f_drv_penalty_amt5_4r = 11,"
                 " f_card_smilepay_id = 'ASSOCKEY', f_card_app_com_no = '0000' WHERE f_com_no = '0000'"));
    QVERIFY(
        tdb.exec("UPDATE q_init_val SET f_drv_penalty_amt5 = 777, f_drv_penalty_amt5_4r = 888 "
                 "WHERE f_com_no = '1001'"));
    QVERIFY(
        tdb.exec("INSERT INTO q_SMS_txt_define (f_GRP_NO, f_com_no, f_coms_no, f_t1, f_gubun) VALUES "
                 "(0, '0000', '000', '배차', '01'), (0, '0000', '000', '완료', '02')"));
    // Takes the small-group code SW1 in group 1, the group the new company will join.
    QVERIFY(tdb.exec("UPDATE q_company SET f_sWG_code = 'SW1' WHERE f_com_no = '3002'"));
    const QDate today(2026, 12, 18);
    // An insert as the window would start it: default values from the context first, then the
    // typed fields over them. The filter's group 1 becomes the company's work group, and "1001100"
    // ends up in f_con_com_1.
    const auto fresh = [&](const QString &name) {
      RecordEditor r = MemberRecord();
      NewMemberContext context;
      context.userGrpComs = "1001100";
      context.filterGroup = 1;
      context.today = today;
      r.startInsert({NewMemberValues(context)});
      r.setValue(0, QCompany::f_com_nm, name);
      r.setValue(0, QCompany::f_area, "서울 강남구");
      r.setValue(0, QCompany::f_tel, "02-123");
      r.setValue(0, QCompany::f_in_date, "2026-12-10");
      return r;
    };
    // 1001 exists already, so it must be thrown away and 4321 taken.
    QList<int> draws{1001, 4321};
    // Replaces the random draw. It reads the list by reference, so refilling draws later feeds the
    // same function; once the list is empty it answers 4999, as takeFirst needs an element.
    const CompanyCodeDraw draw = [&] { return draws.isEmpty() ? 4999 : draws.takeFirst(); };
    RecordEditor record = fresh("새한퀵");
    record.setValue(0, QCompany::f_sWG_code, "SW1");
    MemberSaved saved = SaveMemberCompany(tdb.db(), record, {}, today, draw);
    QCOMPARE(saved.result, SaveResult::Refused);
    QCOMPARE(saved.message, QStringLiteral("小그룹관리코드가 중복되었습니다"));
    // The duplicate small-group code is refused before a company code is drawn: both draws are
    // still there.
    QCOMPARE(draws.size(), 2);
    // The refused record stays open for editing, so the correction goes into the same one.
    record.setValue(0, QCompany::f_sWG_code, "SW2");
    saved = SaveMemberCompany(tdb.db(), record, {.managed = false, .kindCode = "10"}, today, draw);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    QVERIFY(saved.created);
    QCOMPARE(saved.comNo, QStringLiteral("4321"));
    // Both codes were used, the colliding 1001 and then 4321.
    QVERIFY(draws.isEmpty());
    const QString row = "SELECT %1 FROM q_company WHERE f_com_no = '4321' AND f_coms_no = '100'";
    // The customer phone was not entered; it is taken from the company's phone.
    QCOMPARE(tdb.scalar(row.arg("f_tel_customer")).toString(), QStringLiteral("02-123"));
    QCOMPARE(tdb.scalar(row.arg("f_MunseoSubal_cd")).toString(), QStringLiteral("10"));
    QCOMPARE(tdb.scalar(row.arg("f_con_com_1")).toString(), QStringLiteral("1001100"));
    const QString init = "SELECT %1 FROM q_init_val WHERE f_com_no = '4321' AND f_coms_no = '100'";
    // The limit comes from the association, the two fees from the group master, the group from the
    // company itself.
    QCOMPARE(tdb.scalar(init.arg("f_com_limit")).toInt(), 4242);
    QCOMPARE(tdb.scalar(init.arg("f_drv_penalty_amt5")).toInt(), 777);
    QCOMPARE(tdb.scalar(init.arg("f_drv_penalty_amt5_4r")).toInt(), 888);
    QCOMPARE(tdb.scalar(init.arg("f_grp_no")).toInt(), 1);
    // The association's card key and card company must not be carried over, or the new company
    // would pay through them. COALESCE makes null and empty text count alike.
    QCOMPARE(tdb.scalar(init.arg("COALESCE(f_card_smilepay_id, '')")).toString(), QString());
    QCOMPARE(tdb.scalar(init.arg("COALESCE(f_card_app_com_no, '')")).toString(), QString());
    // Both of the association's texts are copied under the new company's code and group.
    QCOMPARE(Count(tdb, "SELECT COUNT(*) FROM q_SMS_txt_define WHERE f_com_no = '4321' AND f_grp_no = 1"), 2);

    // The SMS copy fails: no company, no settings row, error text 7.
    QVERIFY(
        tdb.exec("CREATE FUNCTION refuse_sms() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'no'; END $$"
                 " LANGUAGE plpgsql"));
    QVERIFY(
        tdb.exec("CREATE TRIGGER refuse_sms BEFORE INSERT ON q_SMS_txt_define FOR EACH ROW"
                 " EXECUTE FUNCTION refuse_sms()"));
    draws = {5555};
    record = fresh("실패퀵");
    saved = SaveMemberCompany(tdb.db(), record, {}, today, draw);
    QCOMPARE(saved.result, SaveResult::Failed);
    QCOMPARE(saved.message, QStringLiteral("처리에 실패 했습니다. 잠시후 다시 실행해 보십시요."));
    // Company, settings and texts are one unit: the failed copy must take the other two rows back
    // with it.
    QCOMPARE(Count(tdb, "SELECT COUNT(*) FROM q_company WHERE f_com_nm = '실패퀵'"), 0);
    QCOMPARE(Count(tdb, "SELECT COUNT(*) FROM q_init_val WHERE f_com_no = '5555'"), 0);
    // A failed save keeps the record in edit mode, so the entry isn't lost and can be saved again.
    QVERIFY(record.editing());

    // An edit keeps the codes; the same small-group code in another work group is accepted.
    QVERIFY(tdb.exec("UPDATE q_company SET f_sWG_code = 'SW9', f_grp_no = 2 WHERE f_com_no = '3001'"));
    RecordEditor edit = MemberRecord();
    QVERIFY(edit.read(tdb.db(), "t", MemberKey("4321", "100")) && edit.startEdit());
    edit.setValue(0, QCompany::f_sWG_code, "SW9");
    // An empty branch name doesn't stop the save; it is stored as '본사' and reported in the notice.
    edit.setValue(0, QCompany::f_coms_nm, "");
    saved = SaveMemberCompany(tdb.db(), edit, {.managed = true, .kindCode = "10"}, today, draw);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    QCOMPARE(saved.notice, QStringLiteral("지사명이 입력되지 않았으므로 자동으로[본사]로 등록합니다."));
    // With managed set, the flag is '01' and the kind code "10" is not kept. The joined text shows
    // this at once: SW9, 본사, 01 and an empty kind code, which must be empty text, since a null
    // would make the whole expression null.
    QCOMPARE(tdb.scalar(row.arg("f_sWG_code || f_coms_nm || f_MunseoSubal || f_MunseoSubal_cd")).toString(),
             QStringLiteral("SW9본사01"));
  }

  void deleting() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // Each company gets a settings row too, so the delete can be checked on both tables.
    for (const char *code : {"6001", "6002", "6003"}) {
      QVERIFY(AddCompany(tdb, 1, code, "지울퀵", "02-9"));
      QVERIFY(tdb.exec("INSERT INTO q_init_val (f_grp_no, f_com_no, f_coms_no) VALUES (1, ?, '100')", {code}));
    }
    const QString order =
        "INSERT INTO %1 (f_no, f_icom_no, f_icoms_no, f_status, f_tot_amt) VALUES (?, ?, '100', ?, ?)";
    // 6001 has an order of 500 in status 03 and is refused. 6002 has 499 in status 03 and 90,000
    // in status 04 and may be deleted: the first is below the limit, the second isn't counted for
    // its status. The orders lie in two tables, and the one in q_process_hx blocks as well.
    QVERIFY(tdb.exec(order.arg("q_process_hx"), {990001, "6001", "03", 500}));
    QVERIFY(tdb.exec(order.arg("q_process_h"), {990002, "6002", "03", 499}));
    QVERIFY(tdb.exec(order.arg("q_process_h"), {990003, "6002", "04", 90000}));
    QCOMPARE(MemberDeleteRefusal(tdb.db(), "6001", "100"), kHasOrdersText);
    QCOMPARE(MemberDeleteRefusal(tdb.db(), "0000", "000"), kAssociationDeleteText);
    QCOMPARE(MemberDeleteRefusal(tdb.db(), "", ""), kNothingToDeleteText);
    // One company with orders that don't block and one without orders. An empty refusal text means
    // the delete may go ahead; asking is a separate step before DeleteMemberCompany.
    for (const char *code : {"6002", "6003"}) {
      QCOMPARE(MemberDeleteRefusal(tdb.db(), code, "100"), QString());
      QVERIFY(DeleteMemberCompany(tdb.db(), code, "100").applied());
      QCOMPARE(Count(tdb, "SELECT COUNT(*) FROM q_company WHERE f_com_no = ?", {code}), 0);
      QCOMPARE(Count(tdb, "SELECT COUNT(*) FROM q_init_val WHERE f_com_no = ?", {code}), 0);
    }
    // The name is trimmed in the question. Only the end of the text is compared, so its beginning
    // may vary.
    QVERIFY(MemberDeleteQuestion("6001", "100", " 지울퀵 ", "본사", "02-9")
                .endsWith("선택하신 데이터 [6001-100/지울퀵-본사/02-9]를\r\r삭제하시겠습니까?"));
  }

  // The card method: derived, parsed, applied on save with both rows in one write.
  void cardMethod() {
    // A key of the company's own wins even when a consignee is named. A key of spaces counts as no
    // key, and a consignee needs both company and branch.
    QCOMPARE(CardMethodOf("K1", "1001", "100"), CardMethod::Own);
    QCOMPARE(CardMethodOf(" ", "1001", "100"), CardMethod::Consigned);
    QCOMPARE(CardMethodOf("", "1001", ""), CardMethod::None);
    // The form is group, colon, company-branch, space, name. Refused are a missing group, a branch
    // other than 100, the association's code 0000 and a code that isn't numeric.
    QVERIFY(ParseConsignee("1:1001-100 번개퀵서비스-본사").has_value());
    QCOMPARE(ParseConsignee("12:2001-100 한빛").value().comNo, QStringLiteral("2001"));
    for (const char *bad : {"1001-100", "1:1001-200 x", "1:0000-100 x", "1:abcd-100"})
      QVERIFY2(!ParseConsignee(bad).has_value(), bad);
    // Four stars and the last four characters, whatever comes before: the 8 hidden characters are
    // not shown as 8 stars.
    QCOMPARE(MaskedCardKey("SM0012345678"), QStringLiteral("****5678"));

    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(
        tdb.exec("UPDATE q_init_val SET f_card_smilepay_id = 'SM0012345678', f_card_app_fee = 2.5 "
                 "WHERE f_com_no = '3001'"));
    // Reads the row and starts an edit afresh for each block, so each one begins with what the
    // save before it left. Success is returned as a flag because QVERIFY leaves by a plain return
    // and can't stand in a lambda that returns a value.
    const auto open = [&] {
      RecordEditor r = MemberExtraRecord();
      const bool ok = r.read(tdb.db(), "t", MemberKey("3001", "100")) && r.found() && r.startEdit();
      return std::make_pair(std::move(r), ok);
    };
    const QString cell = "SELECT COALESCE(CAST(%1 AS varchar), '') FROM q_init_val WHERE f_com_no = '3001'";
    {  // the key left masked is stored as it was; the multi-open flag goes with it
      auto [r, ok] = open();
      QVERIFY(ok);
      r.setValue(0, QCompany::f_multi_open_YN, "01");
      // The null key text stands for a masked key the user didn't touch, so the stored one must
      // survive and not be overwritten by stars. With its own method the company is entered as its
      // own card company. The multi-open flag belongs to q_company and is written in the same
      // save.
      QVERIFY(SaveMemberExtra(tdb.db(), r, CardMethod::Own, {}, "SMARTRO", QString()).ok());
      QCOMPARE(tdb.scalar(cell.arg("f_card_smilepay_id")).toString(), QStringLiteral("SM0012345678"));
      QCOMPARE(tdb.scalar(cell.arg("f_card_app_com_no") + " || ''").toString(), QStringLiteral("3001"));
      QCOMPARE(tdb.scalar("SELECT f_multi_open_YN FROM q_company WHERE f_com_no = '3001'").toString(),
               QStringLiteral("01"));
    }
    {  // a consignee's branch "200": no card payment at all
      auto [r, ok] = open();
      QVERIFY(ok);
      // The branch 200 doesn't parse as a consignee, so the method falls back to None, and the key
      // stored by the block before is cleared along with the card company.
      const ExtraSaved s = SaveMemberExtra(tdb.db(), r, CardMethod::Consigned, "1:1001-200 x", "SMARTRO", {});
      QCOMPARE(s.method, CardMethod::None);
      QCOMPARE(tdb.scalar(cell.arg("f_card_smilepay_id")).toString(), QString());
      QCOMPARE(tdb.scalar(cell.arg("f_card_app_com_no")).toString(), QString());
    }
    // Puts back a key and a fee, so that the next block can show both being cleared.
    QVERIFY(tdb.exec("UPDATE q_init_val SET f_card_smilepay_id = 'K2', f_card_app_fee = 2.5 WHERE f_com_no = '3001'"));
    {  // "결제 위탁": the key cleared, fee 0, the consignee's codes
      auto [r, ok] = open();
      QVERIFY(ok);
      QVERIFY(SaveMemberExtra(tdb.db(), r, CardMethod::Consigned, "1:1001-100 번개", "", {}).ok());
      QCOMPARE(tdb.scalar(cell.arg("f_card_smilepay_id")).toString(), QString());
      QCOMPARE(tdb.scalar(cell.arg("f_card_app_com_no") + " || ''").toString(), QStringLiteral("1001"));
      QCOMPARE(tdb.scalar(cell.arg("f_card_app_fee")).toDouble(), 0.0);
    }
    // 1001 has a merchant key of its own: the only candidate besides the selected company.
    const QVector<ConsigneeEntry> candidates = LoadConsignees(tdb.db(), "3001", "100");
    QCOMPARE(candidates.size(), 1);
    // The same text ParseConsignee accepts above, so a choice can be read back into its codes.
    QCOMPARE(candidates[0].choiceText(), QStringLiteral("1:1001-100 번개퀵서비스-본사"));

    // A manager changes only three columns; a call centre its call-centre flags too.
    for (const ColumnDef *c : {&QCompany::f_drv_acc_out_YN, &QCompany::f_multi_open_YN, &QCompany::f_call_com_nm})
      QVERIFY(ExtraColumnEditable(c->name, 1));
    for (const ColumnDef *c : {&QCompany::f_stat, &QCompany::f_callcenter_YN, &QInitVal::f_use_amt_per,
                               &QInitVal::f_account_auto_trans, &QCompany::f_call_Xfer_YN})
      QVERIFY2(!ExtraColumnEditable(c->name, 1), qPrintable(c->name));
    QVERIFY(ExtraColumnEditable(QCompany::f_callcenter_YN.name, 3));
    QVERIFY(!ExtraColumnEditable(QCompany::f_stat.name, 3));
    QVERIFY(ExtraColumnEditable(QCompany::f_stat.name, 0));
  }

  // What the window shows is worked out from the user and the settings alone, so no database is
  // opened.
  void settingsAndView() {
    const MemberCompanySettings s;
    EnvSetupUser u = User(1, 5, "6141");
    const EnvSetupView v = EnvSetupViewOf(u, s);
    // This manager of group 5 gets the union filter and not the work-group filter.
    QVERIFY(v.unionFilter && v.balanceLine && v.reloadCompanyList && v.partnerLink);
    QVERIFY(!v.workGroupFilter && !v.excel && !v.urlReadOnly);
    const EnvSetupView member = EnvSetupViewOf(User(4, 1, "3002"), s);
    QVERIFY(!member.balanceLine && !member.reloadCompanyList && !member.partnerLink);
    int shown = 0;
    // A command decides from both the user and the view whether it is shown, so the member's view
    // from above is passed along.
    for (const EnvSetupCommand &c : EnvSetupCommands()) shown += c.shownTo(User(4, 1, "3002"), member) ? 1 : 0;
    QCOMPARE(shown, 5);  // 수정, 취소, 저장, 추가설정, 환경설정
    // The group number is padded to two places so the colons line up, "5  :" under "14 :", and the
    // name is trimmed.
    QCOMPARE(WorkGroupChoiceText(5, "연합 ", "5001", "100"), QStringLiteral("5  : 연합 (5001-100)"));
    QCOMPARE(WorkGroupChoiceText(14, "십사", "1401", "100"), QStringLiteral("14 : 십사 (1401-100)"));
  }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
DRAV2_TEST_MAIN(TestMemberCompanies)
#include "tst_member_companies.moc"
