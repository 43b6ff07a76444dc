// Customer groups of a branch: the numbers of new roots and family groups (locked counters, two
// connections at once), the tree of the list rows and the menu of a group, the start-day text,
// the editors' saves with their refusals and the family rename, the delete, the postcode search's
// length rule; members, adding with the manager's terms, releasing, the manager; the manager's
// data copied into a member being saved and from the saved manager into its group; the checks'
// answers when the database does not answer, and the post stored once under the faults of a write.
#include "core/company/balances.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "people/logic/check_faults.h"
#include "people/logic/customer_groups.h"
#include "people/logic/customer_record.h"
#include "people/logic/group_manager_copy.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

using C = QCustomer;
// The fixture's SQL spells out the same two values as '7001' and '100', so changing one of these
// constants means changing the INSERT and SELECT texts below as well.
const QString kCom = QStringLiteral("7001");
const QString kComs = QStringLiteral("100");

// Builds list rows in memory, without a database. The values in append follow the order of the
// column names, and every row gets the same group name, so the tree can be told apart by family,
// level and code alone.
ListRows Rows(const QVector<std::tuple<int, int, QString>> &groups) {
  ListRows rows({QStringLiteral("f_group_cd"), QStringLiteral("f_group_level"), QStringLiteral("f_group_code"),
                 QStringLiteral("f_group_nm")});
  for (const auto &[family, level, code] : groups) rows.append({family, level, code, QStringLiteral("그룹")});
  return rows;
}

// The tests that touch the database build their own Fixture, so rows and counters do not carry
// over from one test to the next. The test database is declared before the connection and is
// therefore created first and destroyed last.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_groups")};
  Fixture() { SetDBConnection(0, db); }
  // Writes the row directly, past the counters and the checks of a save, so a test can start from
  // any number it likes. The stored password is 'secret' and manager 0 stands for no manager. A
  // QVERIFY that fails in here leaves this helper but not the calling test, which goes on with the
  // row absent.
  void group(int family, int level, int number, const QString &code, const QString &name,
             const QString &text = QString(), int manager = 0, const QString &managerName = QString()) {
    QVERIFY(tdb.exec(QStringLiteral("INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_level, f_groups_cd,"
                                    " f_group_code, f_group_nm, f_group_txt, f_pw, f_mst_no, f_mst_nm)"
                                    " VALUES ('7001', '100', ?, ?, ?, ?, ?, ?, 'secret', ?, ?)"),
                     {family, level, number, code, name, text, manager, managerName}));
  }
  // A customer with its group, base dong, terms (payment, discount) and name.
  void customer(int no, int family, int level, int number, const QString &code, const QString &dong = "09010001",
                const QString &payment = "00", int dc = 0, const QString &name = "회원") {
    // The position starts at 0, 0 so that a copied one shows up. The name goes in twice, plain and
    // with the customer number behind it: customer 30002 gets 회원 and 회원30002.
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID,"
                       " f_cust_PW, f_cust_nm, f_cust_name, f_s_point, f_s_point_cd, f_group_cd,"
                       " f_group_level, f_groups_cd, f_group_code, F_payment_cd, F_dc_rate, f_lat, f_lon,"
                       " f_status, f_last_ord_date)"
                       " VALUES (7, '7001', '100', ?, ?, 'pw99', ?, ?, '역삼동', ?, ?, ?, ?, ?, ?, ?, 0, 0,"
                       " '00', '2024-01-01')"),
        {no, QString::number(no), name, name + QString::number(no), dong, family, level, number, code, payment, dc}));
  }
  // The column name is put into the text with arg because a bound placeholder can stand for a
  // value but not for a column. It must therefore be a literal from the test.
  QVariant cust(int no, const QString &column) {
    return tdb.scalar(QStringLiteral("SELECT %1 FROM q_customer WHERE f_cust_no = ?").arg(column), {no});
  }
  // Looks a group up by its code within the test branch. When there is no such row the result is
  // an invalid QVariant, which the delete test uses to see that a group is gone.
  QVariant grp(const QString &code, const QString &column) {
    return tdb.scalar(
        QStringLiteral("SELECT %1 FROM q_group WHERE f_com_no = '7001' AND f_coms_no = '100' AND f_group_code = ?")
            .arg(column),
        {code});
  }
  // Reads the stored group into a fresh record. The result of the read is not checked here, so a
  // group that is absent shows up in the caller's comparisons.
  RecordEditor open(const QString &code) {
    RecordEditor r = MakeGroupRecord();
    r.read(db, QStringLiteral("test"), GroupRecordKey(kCom, kComs, code));
    return r;
  }
  // Shorthand for a new root on its own record, saved over the fixture's direct connection.
  GroupSaveResult addRoot(const QString &name, const QString &password = QStringLiteral("1234")) {
    RecordEditor r = MakeGroupRecord();
    return addRoot(r, name, password, db);
  }
  // The same on the record `r`, saved through `via`.
  GroupSaveResult addRoot(RecordEditor &r, const QString &name, const QString &password, DbConnection &via) {
    // The name is added to the starting values before startInsert, so the record begins the insert
    // with it already filled in.
    QVariantMap v = NewRootGroupValues(kCom, kComs, 7);
    v.insert(QStringLiteral("f_group_nm"), name);
    r.startInsert({v});
    GroupSaveInput in;
    in.adding = true;
    // The typed password travels beside the record, in the input of the save. An empty one makes
    // the save refuse a new root.
    in.typedPassword = password;
    return SaveRootGroup(via, r, in);
  }
  // "새 그룹 추가" (new level) or "하위레벨 그룹 추가" on the group of `code`.
  GroupSaveResult addFamily(const QString &code, bool newLevel, const QString &text) {
    RecordEditor r = MakeGroupRecord();
    return addFamily(r, code, newLevel, text, db);
  }
  // The save goes through the given connection, while the selected group and the level are read
  // over the fixture's own one. A fault placed on the given connection therefore meets the save
  // and not this preparation.
  GroupSaveResult addFamily(RecordEditor &r, const QString &code, bool newLevel, const QString &text,
                            DbConnection &via) {
    const RecordEditor current = open(code);
    const int family = GroupValue(current, QStringLiteral("f_group_cd")).toInt();
    // A new level is measured from the highest level in the whole family, a group beside the
    // selected one takes that group's level. On 12-1-1 the first way leads to 12-2-1, the second
    // to 12-1-2. The level lookup takes company and branch joined into one string, here 7001100.
    const int level = newLevel ? GetMaxGroupLevel(db, kCom + kComs, family)
                               : GroupValue(current, QStringLiteral("f_group_level")).toInt();
    r.startInsert({NewFamilyGroupValues(current, 7, level)});
    // Groups of a family share their name, so the description is what tells them apart and what
    // the save checks together with the name.
    SetGroupValue(r, QStringLiteral("f_group_txt"), text);
    GroupSaveInput in;
    in.adding = true;
    in.newLevel = newLevel;
    return SaveFamilyGroup(via, r, in);
  }
  // The groups carrying the name (and the description, when given).
  int named(const QString &name, const QString &text = QString()) {
    // An empty description means that none was given and counts by name alone, so this helper
    // cannot count the groups whose description is empty.
    if (text.isEmpty())
      return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_group WHERE f_group_nm = ?"), {name}).toInt();
    return tdb
        .scalar(QStringLiteral("SELECT COUNT(*) FROM q_group WHERE f_group_nm = ? AND f_group_txt = ?"), {name, text})
        .toInt();
  }
};

}  // namespace

// Qt Test runs the private slots one after another as tests. A slot ending in _data is no test
// itself: it fills the table of rows with which the slot of the same name is then run, once per
// row.
class TstCustomerGroups : public QObject {
  Q_OBJECT
 private slots:
  // The first group of each level hangs under the family's root, and the further groups of that
  // level hang under that first one. So 12-2-1 is a child of 12 and not of 12-1-1, while 12-2-2 is
  // a child of 12-2-1.
  void treeNestsLevelsUnderTheirFirstGroup() {
    // The rows come ordered by family, then level, then number, so a parent stands before its
    // children. Family 13 is left without a level 0 row on purpose of the check further down.
    const ListRows rows = Rows({{12, 0, "12"},
                                {12, 1, "12-1-1"},
                                {12, 1, "12-1-2"},
                                {12, 2, "12-2-1"},
                                {12, 2, "12-2-2"},
                                {13, 1, "13-1-1"},
                                {13, 1, "13-1-2"}});
    const QVector<GroupNode> nodes = BuildGroupTree(rows, {});
    QCOMPARE(nodes.size(), 7);
    // Turns the parent index of a node into that parent's code. A negative index marks a node on
    // top, given back as an empty string.
    const auto parentOf = [&](int i) { return nodes[i].parent < 0 ? QString() : nodes[nodes[i].parent].code; };
    QCOMPARE(parentOf(0), QString());
    QCOMPARE(parentOf(1), QStringLiteral("12"));
    QCOMPARE(parentOf(2), QStringLiteral("12-1-1"));
    QCOMPARE(parentOf(3), QStringLiteral("12"));
    QCOMPARE(parentOf(4), QStringLiteral("12-2-1"));
    // A family whose root is not among the rows stands on top, not under the previous root.
    QCOMPARE(parentOf(5), QString());
    QCOMPARE(parentOf(6), QStringLiteral("13-1-1"));
    // The node text: eight fields, the password masked, the code third.
    QCOMPARE(nodes[1].text.split(QLatin1Char(';')).size(), 8);
    // Sections count from 0, so index 6 is the seventh of the eight fields.
    QCOMPARE(nodes[1].text.section(QLatin1Char(';'), 6, 6), kGroupPasswordMask);
    QCOMPARE(NodeGroupCode(nodes[1].text), QStringLiteral("12-1-1"));
  }

  void menuStartDayAndPostcodeRules() {
    // A root offers a new level but no group beside it, as it has no level of its own to extend.
    // Within a level, 12-1-1 offers both and 12-1-2 neither; 12-1-11 is expected to answer as
    // 12-1-1 does.
    const struct {
      const char *code;
      bool sub, add;
    } menus[] = {{"12", false, true}, {"12-1-2", false, false}, {"12-1-11", true, true}, {"12-1-1", true, true}};
    for (const auto &m : menus) {
      // The code is handed to QVERIFY2 as the message, so a failure names the row of the table
      // that caused it.
      const GroupMenuState s = GroupMenuFor(QString::fromLatin1(m.code));
      QVERIFY2(s.subLevel == m.sub && s.newLevel == m.add, m.code);
    }
    // The period ends on the day before the start day, one month on: 15 gives the 14th of the next
    // month. Start day 1 has no day before it in the month, so its text names the last day of the
    // same month.
    QCOMPARE(CheckStartDay(QStringLiteral("15")).text, QStringLiteral("일 부터 익월 14일 까지"));
    QCOMPARE(CheckStartDay(QStringLiteral("1")).text, QStringLiteral("일 부터 말일 까지"));
    // 0 and 32 lie just outside the days of a month; the others are empty, blank or no number.
    // Each must be refused and bring back the standard text rather than a period reckoned from a
    // bad number.
    for (const char *bad : {"0", "32", "", " ", "x"}) {
      const StartDayCheck c = CheckStartDay(QString::fromLatin1(bad));
      QVERIFY(!c.ok);
      QCOMPARE(c.text, kGroupStartDayText);
    }
    QVERIFY(!PostcodeSearchAllowed(QStringLiteral("역1")));  // 3 bytes
    // Both search words have two characters, so a count of characters could not tell them apart. A
    // Hangul syllable counts as two bytes and a digit as one: 역1 comes to 3 and is too short, 역삼
    // comes to 4 and is long enough.
    QVERIFY(PostcodeSearchAllowed(QStringLiteral("역삼")));
    ListRows zip({QStringLiteral("add_sido"), QStringLiteral("add_gugun"), QStringLiteral("add_dong"),
                  QStringLiteral("add_ext")});
    // The province already ends in a blank and the last field is empty. The address must still
    // have one blank between its parts and none at the end.
    zip.append({QStringLiteral("서울특별시 "), QStringLiteral("강남구"), QStringLiteral("역삼동"), QString()});
    QCOMPARE(PostcodeAddress(zip, 0), QStringLiteral("서울특별시 강남구 역삼동"));
  }

  // In a branch without groups the first root gets 10 and the next 11. The code of a root is its
  // family number written as text, which is why both are compared.
  void rootNumbersComeFromTheBranchCounter() {
    Fixture f;
    const GroupSaveResult first = f.addRoot(QStringLiteral("가나상사"));
    QVERIFY2(first.outcome.ok(), qPrintable(first.outcome.message));
    QCOMPARE(first.code, QStringLiteral("10"));
    QCOMPARE(f.grp(QStringLiteral("10"), QStringLiteral("f_group_cd")).toInt(), 10);
    QCOMPARE(f.addRoot(QStringLiteral("다라상사")).code, QStringLiteral("11"));
    // The password is stored, never read back by the record.
    QCOMPARE(f.grp(QStringLiteral("10"), QStringLiteral("f_pw")).toString(), QStringLiteral("1234"));
    // Accepts either form of absence: the record has no value for the password at all, or it has
    // one that is null. The lookup below still answers Yes, because it asks the database and not
    // the record.
    QVERIFY(!GroupValue(f.open(QStringLiteral("10")), QStringLiteral("f_pw")).isValid() ||
            GroupValue(f.open(QStringLiteral("10")), QStringLiteral("f_pw")).isNull());
    QCOMPARE(GroupHasPassword(f.db, kCom, kComs, QStringLiteral("10")), CheckAnswer::Yes);
  }

  void twoConnectionsGetDistinctNumbers() {
    Fixture f;
    // A second connection under its own name to the same test database, standing in for another
    // workstation that adds a root at the same moment.
    DbConnection other(QStringLiteral("DRAVDB_groups2"));
    other.configure(0, f.tdb.target());
    // The first connection holds the counter in its open transaction ...
    QVERIFY(f.db.open() && f.db.database().transaction());
    int a = 0;
    {
      // The query lives in its own block so that it is finished before the commit, while the
      // transaction around it stays open and keeps the counter locked.
      DbQuery q(f.db, QStringLiteral("test"));
      QVERIFY(q.exec(QStringLiteral("SELECT * FROM svr_next_group_cd(?, ?)"), {kCom, kComs}) && q.next());
      a = q.toInt(QStringLiteral("no"));
    }
    // ... so that the second waits for it rather than read the same highest number.
    {
      DbQuery q(other, QStringLiteral("test"));
      // Both connections are used from one thread, so without a limit this wait would last
      // forever: the commit that frees the counter comes further down in the same function.
      // PostgreSQL breaks off a statement that waits longer than this for a lock.
      QVERIFY(q.exec(QStringLiteral("SET lock_timeout = '300ms'")));
      // The failure is the expected result. A call that succeeded here would mean that the second
      // connection did not wait and could have been given 10 as well.
      QVERIFY(!q.exec(QStringLiteral("SELECT * FROM svr_next_group_cd(?, ?)"), {kCom, kComs}));
    }
    // The commit frees the counter and makes the use of 10 visible, so the same call on the second
    // connection now succeeds and returns 11.
    QVERIFY(f.db.database().commit());
    DbQuery q(other, QStringLiteral("test"));
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM svr_next_group_cd(?, ?)"), {kCom, kComs}) && q.next());
    QCOMPARE(a, 10);
    QCOMPARE(q.toInt(QStringLiteral("no")), 11);
  }

  void familyGroupsTakeLevelAndNumber() {
    Fixture f;
    f.group(12, 0, 0, QStringLiteral("12"), QStringLiteral("가나"));
    // The order of the rows matters, because the second and third add to the group that the first
    // one created. The codes read family, level, number: from 12 come 12-1-1, then its neighbour
    // 12-1-2, then the next level 12-2-1.
    const struct {
      const char *on;
      bool newLevel;
      const char *code;
    } adds[] = {{"12", true, "12-1-1"}, {"12-1-1", false, "12-1-2"}, {"12-1-1", true, "12-2-1"}};
    int i = 0;
    for (const auto &a : adds) {
      // The running number makes each description different. The three groups share the name of
      // their family, and a repeated name with the same description would be refused.
      const GroupSaveResult r = f.addFamily(QString::fromLatin1(a.on), a.newLevel, QStringLiteral("부서%1").arg(++i));
      QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
      QCOMPARE(r.code, QString::fromLatin1(a.code));
    }
    // The name was not typed in by the test: the new group took it over from the group it was
    // added to.
    QCOMPARE(f.grp(QStringLiteral("12-2-1"), QStringLiteral("f_group_nm")).toString(), QStringLiteral("가나"));
    QCOMPARE(f.grp(QStringLiteral("12-1-2"), QStringLiteral("f_groups_cd")).toInt(), 2);
  }

  void savesRefuseAndRootRenamesItsFamily() {
    Fixture f;
    f.group(12, 0, 0, QStringLiteral("12"), QStringLiteral("가나"), QStringLiteral("본사"));
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"));
    f.group(14, 0, 0, QStringLiteral("14"), QStringLiteral("다라"), QStringLiteral("본사"));
    // The name belongs to root 14, and a new root may not repeat the name of another one in the
    // branch.
    QCOMPARE(f.addRoot(QStringLiteral("다라")).outcome.message, kGroupNameTakenText);
    const GroupSaveResult noPw = f.addRoot(QStringLiteral("마바"), QString());
    QCOMPARE(noPw.outcome.message, kGroupNoPasswordText);
    // A refusal also says which field the editor should go to, here the password that was left
    // empty.
    QCOMPARE(noPw.focus, GroupField::Password);
    QCOMPARE(f.addRoot(QString()).outcome.message, kGroupNoNameText);
    // Name + description taken elsewhere in the branch; the same description under another name is free.
    QCOMPARE(f.addFamily(QStringLiteral("12"), true, QStringLiteral("영업")).outcome.message, kGroupNameTextTakenText);
    // The text 영업 is already used by 12-1-1, but under the name 가나. Group 14 is called 다라, so the
    // pair of name and description is new and the save goes through.
    QVERIFY(f.addFamily(QStringLiteral("14"), true, QStringLiteral("영업")).outcome.ok());
    QCOMPARE(f.addFamily(QStringLiteral("12"), true, QString()).outcome.message, kGroupNoTextText);

    // Renaming the root, with the password stored and none typed.
    RecordEditor root = f.open(QStringLiteral("12"));
    // The record was only read so far; it has to be put into edit before a value is changed and
    // saved.
    QVERIFY(root.startEdit());
    SetGroupValue(root, QStringLiteral("f_group_nm"), QStringLiteral("가나다"));
    GroupSaveInput in;
    // The name as it was before the edit, next to the new one in the record. With passwordStored
    // set, the empty typed password is no reason to refuse, unlike for a new root.
    in.remembered = QStringLiteral("가나");
    in.passwordStored = true;
    const GroupSaveResult r = SaveRootGroup(f.db, root, in);
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    // The rename reaches the other groups of family 12 too, since they carry the root's name. Root
    // 14 keeps its own name.
    QCOMPARE(f.grp(QStringLiteral("12-1-1"), QStringLiteral("f_group_nm")).toString(), QStringLiteral("가나다"));
    QCOMPARE(f.grp(QStringLiteral("14"), QStringLiteral("f_group_nm")).toString(), QStringLiteral("다라"));
    // Nothing was typed, so the stored password must survive the save and not be overwritten with
    // an empty one.
    QCOMPARE(f.grp(QStringLiteral("12"), QStringLiteral("f_pw")).toString(), QStringLiteral("secret"));
  }

  // The name checks and the password look against each state: a database that does not answer is
  // never a taken name (nor a missing password).
  void checkAnswers_data() {
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("state");
    const char *checks[] = {"name", "name and description", "password"};
    const std::pair<DbState, const char *> states[] = {{DbState::Free, "absent"},
                                                       {DbState::Taken, "present"},
                                                       {DbState::Silent, "silent"},
                                                       {DbState::Refused, "refused"}};
    // Three checks against four states give twelve rows, each named after its pair, for example
    // "password, silent".
    for (int c = 0; c < 3; ++c)
      for (const auto &[state, name] : states) QTest::addRow("%s, %s", checks[c], name) << c << int(state);
  }
  void checkAnswers() {
    QFETCH(int, check);
    QFETCH(int, state);
    Fixture f;
    f.group(12, 0, 0, QStringLiteral("12"), QStringLiteral("가나"), QStringLiteral("본사"));
    f.group(14, 0, 0, QStringLiteral("14"), QStringLiteral("다라"));
    // The group helper gives each group a password, so the one of 14 is emptied here to have a
    // group for which the password check answers No.
    QVERIFY(f.tdb.exec(QStringLiteral("UPDATE q_group SET f_pw = '' WHERE f_group_code = '14'")));
    // For the silent and the refused state the value looked for does exist. The right answer there
    // is still Unread, neither the true Yes nor a No made up for want of a reply.
    const bool present = state != int(DbState::Free);
    CheckBench b(f.tdb, DbState(state));
    CheckAnswer got = CheckAnswer::Unread;
    switch (check) {
      case 0: got = IsGroupNameTaken(b.db, kCom, kComs, present ? "가나" : "마바"); break;
      // This check takes name and description joined into one string. 가나본사 is the stored pair of
      // group 12; 가나영업 has a known name with a description that no group carries.
      case 1: got = IsGroupNameTextTaken(b.db, kCom, kComs, present ? "가나본사" : "가나영업"); break;
      case 2: got = GroupHasPassword(b.db, kCom, kComs, present ? "12" : "14"); break;
    }
    QCOMPARE(int(got), int(state == int(DbState::Free)    ? CheckAnswer::No
                           : state == int(DbState::Taken) ? CheckAnswer::Yes
                                                          : CheckAnswer::Unread));
    // An unanswered check must also give up in time. The elapsed time is put in the message
    // because the bare comparison would not show it.
    QVERIFY2(b.took() < CheckBench::kOneBoundMs, qPrintable(QString::number(b.took())));
  }

  // The post under the faults of a write: a new root, a new family group and an edit are stored
  // once and reported stored, a lost COMMIT reply included (before: a second group stored and
  // reported); one that cannot be read back, or a database that does not answer, is reported as an
  // outage with no text, and pressing again stores nothing more.
  void postUnderFaults_data() {
    // The enum values are carried as int in the table and cast back in the test.
    QTest::addColumn<int>("kind");  // 0 a new root, 1 a new family group, 2 an edit of a root
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("rows");  // groups of the name afterwards
    QTest::addColumn<bool>("saved");
    QTest::newRow("root, no fault") << 0 << int(WriteFault::None) << 1 << true;
    QTest::newRow("root, insert reply lost") << 0 << int(WriteFault::StatementReplyLost) << 1 << true;
    QTest::newRow("root, commit reply lost") << 0 << int(WriteFault::CommitReplyLost) << 1 << true;
    // The commit did take effect, so one group is stored, but without a new connection the program
    // cannot read it back and must report an outage. Count and report differ here on purpose.
    QTest::newRow("root, commit reply lost, no reconnect")
        << 0 << int(WriteFault::CommitReplyLostNoReconnect) << 1 << false;
    QTest::newRow("root, killed backend") << 0 << int(WriteFault::KilledBackend) << 1 << true;
    QTest::newRow("root, slow commit") << 0 << int(WriteFault::SlowCommit) << 1 << true;
    // Nothing gets through to the database in this row, so no group is stored and the save reports
    // an outage.
    QTest::newRow("root, silent") << 0 << int(WriteFault::Silent) << 0 << false;
    QTest::newRow("family, insert reply lost") << 1 << int(WriteFault::StatementReplyLost) << 1 << true;
    QTest::newRow("family, commit reply lost") << 1 << int(WriteFault::CommitReplyLost) << 1 << true;
    QTest::newRow("edit, update reply lost") << 2 << int(WriteFault::StatementReplyLost) << 1 << true;
    QTest::newRow("edit, commit reply lost") << 2 << int(WriteFault::CommitReplyLost) << 1 << true;
  }
  void postUnderFaults() {
    QFETCH(int, kind);
    QFETCH(int, fault);
    QFETCH(int, rows);
    QFETCH(bool, saved);
    Fixture f;
    // Root 12 serves all three kinds: a new root takes its number after it and becomes 13, a new
    // family group is added to it, and the edit changes it.
    f.group(12, 0, 0, QStringLiteral("12"), QStringLiteral("가나"), QStringLiteral("본사"));
    const WriteFault wf = WriteFault(fault);
    // Declared before the proxy and the connection, so it is still there while both of them are
    // being destroyed.
    FaultTimeouts timeouts(wf);
    // The connection under test runs through the proxy, while the fixture's own connection goes
    // straight to the server. Preparing and counting are therefore not touched by the fault.
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(f.tdb.target()));
    RecordEditor r = MakeGroupRecord();
    GroupSaveInput in;
    // The record is read and put into edit over the direct connection before the fault is armed,
    // so the save is the first thing to meet it. Only the memo field changes, hence the remembered
    // name is still the current one.
    if (kind == 2) {
      r = f.open(QStringLiteral("12"));
      QVERIFY(r.startEdit());
      SetGroupValue(r, QStringLiteral("f_etc"), QStringLiteral("정산담당 교체"));
      in.remembered = QStringLiteral("가나");
      in.passwordStored = true;
    }
    const bool edit = kind == 2;
    // Armed after the preparations, and for the kind of statement this row will send: an edit
    // sends an UPDATE of q_group, the two others an INSERT. A mismatch would let the save pass
    // without the fault.
    QVERIFY(ArmWriteFault(wf, proxy, f.tdb,
                          edit ? QStringLiteral("UPDATE q_group") : QStringLiteral("INSERT INTO q_group"),
                          QStringLiteral("q_group"), edit ? QStringLiteral("UPDATE") : QStringLiteral("INSERT"),
                          QStringLiteral("q_group")));
    GroupSaveResult out;
    if (kind == 0) out = f.addRoot(r, QStringLiteral("마바"), QStringLiteral("1234"), c);
    if (kind == 1) out = f.addFamily(r, QStringLiteral("12"), true, QStringLiteral("영업"), c);
    if (kind == 2) out = SaveRootGroup(c, r, in);
    proxy.setSilent(false);
    // Counted over the direct side. A new family group has the same name as root 12, so it is
    // counted with its description; by name alone the result would be 2 instead of 1.
    const int stored = kind == 0   ? f.named(QStringLiteral("마바"))
                       : kind == 1 ? f.named(QStringLiteral("가나"), QStringLiteral("영업"))
                                   : f.named(QStringLiteral("가나"));
    // What is stored is checked before what was reported, for the outage rows as well.
    QCOMPARE(stored, rows);
    if (saved) {
      QVERIFY2(out.outcome.ok(), qPrintable(out.outcome.message));
      QVERIFY(!out.unreachable);
      // The record shows the stored group, in browse: a second press has nothing to save.
      QCOMPARE(r.state(), RecordState::Browse);
      QCOMPARE(GroupText(r, QStringLiteral("f_group_code")).trimmed(), out.code);
      // The code must be that of the one stored group: 13 follows root 12, and 12-1-1 is the first
      // group on the first level. A repeated insert could show up here as a higher number.
      QCOMPARE(out.code, kind == 0   ? QStringLiteral("13")
                         : kind == 1 ? QStringLiteral("12-1-1")
                                     : QStringLiteral("12"));
      if (edit)
        QCOMPARE(f.grp(QStringLiteral("12"), QStringLiteral("f_etc")).toString(), QStringLiteral("정산담당 교체"));
      return;
    }
    // The rows that get this far are both new roots, one stored without the program knowing it and
    // one not stored at all.
    QVERIFY(out.unreachable);
    QCOMPARE(out.outcome.result, SaveResult::Unreachable);
    QCOMPARE(out.outcome.message, QString());
    // The record stays in insert with its values, so the user can press save again without typing
    // them anew.
    QCOMPARE(r.state(), RecordState::Insert);
    // Pressed again once the database answers: the group stored meanwhile is found by its name,
    // nothing is stored twice.
    GroupSaveInput press;
    // The second press builds a fresh input and goes over the direct connection, with the same
    // record as before.
    press.adding = true;
    press.typedPassword = QStringLiteral("1234");
    const GroupSaveResult again = SaveRootGroup(f.db, r, press);
    // One group in either case: the stored one is met again and refused by its name, or the one
    // that did not arrive is stored now.
    QCOMPARE(f.named(QStringLiteral("마바")), 1);
    if (rows == 1)
      QCOMPARE(again.outcome.message, kGroupNameTakenText);
    else
      QVERIFY2(again.outcome.ok(), qPrintable(again.outcome.message));
  }

  void deleteResetsOnlyTheGroupsCustomers() {
    Fixture f;
    f.group(12, 0, 0, QStringLiteral("12"), QStringLiteral("가나"));
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"));
    f.customer(30001, 12, 0, 0, QStringLiteral("12"));
    f.customer(30002, 12, 1, 1, QStringLiteral("12-1-1"));
    // Deleting the root takes away this one row. Its family group 12-1-1 stays, still with family
    // number 12, and so does that group's customer.
    QVERIFY(DeleteGroup(f.db, kCom, kComs, QStringLiteral("12")));
    QVERIFY(!f.grp(QStringLiteral("12"), QStringLiteral("f_group_cd")).isValid());
    QCOMPARE(f.grp(QStringLiteral("12-1-1"), QStringLiteral("f_group_cd")).toInt(), 12);
    // The customer itself is kept and loses its group: an empty code and family number 0, the same
    // values that a customer without a group has in these tests.
    QCOMPARE(f.cust(30001, QStringLiteral("f_group_code")).toString(), QString());
    QCOMPARE(f.cust(30001, QStringLiteral("f_group_cd")).toInt(), 0);
    QCOMPARE(f.cust(30002, QStringLiteral("f_group_code")).toString(), QStringLiteral("12-1-1"));
    // The group is already gone, so a second delete finds nothing and reports failure.
    QVERIFY(!DeleteGroup(f.db, kCom, kComs, QStringLiteral("12")));
  }

  void listsReadNoPassword() {
    Fixture f;
    const Dialect d = f.db.dialect();
    GroupRef root{12, 0, 0, QStringLiteral("12")};
    // One statement for each of the lists: groups, customers, members, candidates for manager and
    // released customers.
    const QVector<ListStatement> statements{
        GroupListStatement(kCom, kComs, {QStringLiteral("가"), QString(), 0}, d),
        GroupCustomerStatement(kCom, kComs, {QStringLiteral("가"), QString(), QString()}, d),
        GroupMemberStatement(kCom, kComs, root, QString(), QString(), d),
        ManagerCandidateStatement(kCom, kComs, 12, QString(), d),
        ReleasedCustomerStatement(kCom, kComs, QStringLiteral("가"), QString(), d)};
    for (const ListStatement &s : statements) {
      // The search ignores case because the password columns are written f_pw and f_cust_PW. Each
      // statement is then run as well, so a column that does not exist or a wrong number of values
      // is found too.
      QVERIFY2(!s.sql.contains(QStringLiteral("_pw"), Qt::CaseInsensitive), qPrintable(s.sql));
      DbQuery q(f.db, QStringLiteral("test"));
      QVERIFY2(q.exec(s.sql, s.values), qPrintable(q.errorText()));
    }
  }

  void membersOfARootAreItsFamily() {
    Fixture f;
    f.group(12, 0, 0, QStringLiteral("12"), QStringLiteral("가나"));
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"));
    f.customer(30001, 12, 0, 0, QStringLiteral("12"));
    f.customer(30002, 12, 1, 1, QStringLiteral("12-1-1"));
    f.customer(30003, 0, 0, 0, QString());
    // Returns the members' group codes in the order the statement gives them. If the query fails
    // the list stays empty and the comparison with it fails.
    const auto read = [&](const GroupRef &g) {
      const ListStatement s = GroupMemberStatement(kCom, kComs, g, QString(), QString(), f.db.dialect());
      DbQuery q(f.db, QStringLiteral("test"));
      QStringList codes;
      if (q.exec(s.sql, s.values))
        while (q.next()) codes << q.str(QStringLiteral("f_group_code"));
      return codes;
    };
    // Asked for the root, the list gives the whole family, the root's own members first. Asked for
    // a group below it, it gives that group alone. Customer 30003 has family 0 and appears in
    // neither.
    QCOMPARE(read({12, 0, 0, QStringLiteral("12")}), (QStringList{QStringLiteral("12"), QStringLiteral("12-1-1")}));
    QCOMPARE(read({12, 1, 1, QStringLiteral("12-1-1")}), QStringList{QStringLiteral("12-1-1")});
    // The root's own members in light green, the family's others white.
    const QVector<ListColumn> cols = GroupMemberColumns({12, 0, 0, QStringLiteral("12")});
    // One column is enough here, because the colour depends on whether the row's group code is
    // that of the selected root.
    ListRows rows({QStringLiteral("f_group_code")});
    rows.append({QStringLiteral("12")});
    rows.append({QStringLiteral("12-1-1")});
    QCOMPARE(cols[1].colours({rows, 0}).background, kGroupOwnMember);
    QCOMPARE(cols[1].colours({rows, 1}).background, QColor(Qt::white));
  }

  void addingTakesTheTermsOfAManagerInTheGroup() {
    Fixture f;
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"), 30001,
            QStringLiteral("관리"));
    // Inserted without a manager, in contrast to 12-1-1 above.
    f.group(12, 1, 2, QStringLiteral("12-1-2"), QStringLiteral("가나"), QStringLiteral("총무"));
    f.customer(30001, 12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("09010001"), QStringLiteral("01"), 15);
    f.customer(30002, 0, 0, 0, QString());
    f.customer(30003, 0, 0, 0, QString());
    // The result is the number of customers added. Customer 30002 starts with payment 00 and
    // discount 0, so 01 and 15 afterwards can only have come from manager 30001.
    QCOMPARE(AddToGroup(f.db, kCom, kComs, {12, 1, 1, QStringLiteral("12-1-1")}, {30002}), 1);
    QCOMPARE(f.cust(30002, QStringLiteral("f_group_code")).toString(), QStringLiteral("12-1-1"));
    QCOMPARE(f.cust(30002, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("01"));
    QCOMPARE(f.cust(30002, QStringLiteral("F_dc_rate")).toInt(), 15);
    // The manager is no member of 12-1-2: the customer joins without terms.
    QCOMPARE(AddToGroup(f.db, kCom, kComs, {12, 1, 2, QStringLiteral("12-1-2")}, {30003}), 1);
    QCOMPARE(f.cust(30003, QStringLiteral("f_group_code")).toString(), QStringLiteral("12-1-2"));
    QCOMPARE(f.cust(30003, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("00"));
  }

  void releasingKeepsTheManagerAndOneManagerOnly() {
    Fixture f;
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"), 30001,
            QStringLiteral("관리"));
    f.group(12, 1, 2, QStringLiteral("12-1-2"), QStringLiteral("가나"), QStringLiteral("총무"));
    for (int no : {30001, 30002, 30003}) f.customer(no, 12, 1, 1, QStringLiteral("12-1-1"));
    const QString code = QStringLiteral("12-1-1");
    // Each customer is passed with the code of its group, by which the manager of that group can
    // be recognised. Of the three, 30001 is held back and counted apart, which leaves two
    // released.
    const ReleaseResult r = ReleaseFromGroup(f.db, kCom, kComs, {{30001, code}, {30002, code}, {30003, code}});
    QCOMPARE(r.released, 2);
    QCOMPARE(r.managers, 1);
    QCOMPARE(f.cust(30001, QStringLiteral("f_group_code")).toString(), code);
    QCOMPARE(f.cust(30002, QStringLiteral("f_group_cd")).toInt(), 0);
    QVERIFY(HasGroupManager(f.db, kCom, kComs, code));
    // The group still has manager 30001, so a second one is refused. Writing succeeds for 12-1-2,
    // which had none.
    QVERIFY(!WriteGroupManager(f.db, kCom, kComs, code, 30002, QStringLiteral("둘째")));
    QVERIFY(!HasGroupManager(f.db, kCom, kComs, QStringLiteral("12-1-2")));
    QVERIFY(WriteGroupManager(f.db, kCom, kComs, QStringLiteral("12-1-2"), 30002, QStringLiteral("둘째")));
    QCOMPARE(f.grp(QStringLiteral("12-1-2"), QStringLiteral("f_mst_no")).toInt(), 30002);
  }

  void savingAMemberAsksThenCopiesTheCommonTerms() {
    Fixture f;
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"), 30001,
            QStringLiteral("관리"));
    f.customer(30001, 12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("09010001"), QStringLiteral("01"), 15,
               QStringLiteral("관리상사"));
    f.customer(30002, 12, 1, 1, QStringLiteral("12-1-1"));
    // These values are given to the manager alone, so a note that wrongly reached the member would
    // be seen below.
    QVERIFY(
        f.tdb.exec(QStringLiteral("UPDATE q_customer SET f_spec = '특징', f_SMS_B_YN = '11' WHERE f_cust_no = 30001")));
    RecordEditor record = MakeCustomerRecord();
    QVERIFY(record.read(f.db, QStringLiteral("test"), CustomerRecordKey(30002)) && record.startEdit());
    CustomerSaveInput in;
    in.familyAtStart = QStringLiteral("12");
    // The first call stops at the question and stores nothing, which the unchanged payment 00
    // shows. The record is still in edit, so the second call can save the same one with the answer
    // added.
    CustomerSaveResult r = SaveCustomerRecord(f.db, record, in);
    QVERIFY(r.askManagerCopy);
    QCOMPARE(f.cust(30002, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("00"));
    // Whether the question was answered is kept apart from the answer, so a No can be told from a
    // question not yet asked.
    in.managerCopyAnswered = true;
    in.managerCopyYes = true;
    r = SaveCustomerRecord(f.db, record, in);
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QCOMPARE(f.cust(30002, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("01"));
    QCOMPARE(f.cust(30002, QStringLiteral("F_dc_rate")).toInt(), 15);
    // No caption selected: the name and the notes stay the member's.
    QCOMPARE(f.cust(30002, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("회원"));
    QCOMPARE(f.cust(30002, QStringLiteral("f_spec")).toString(), QString());

    // The manager itself is not asked.
    RecordEditor manager = MakeCustomerRecord();
    QVERIFY(manager.read(f.db, QStringLiteral("test"), CustomerRecordKey(30001)) && manager.startEdit());
    in = {};
    // The input was emptied just before, so no earlier answer is left that could keep the question
    // from being asked. That it does not come is due to the record being the manager's own.
    in.familyAtStart = QStringLiteral("12");
    r = SaveCustomerRecord(f.db, manager, in);
    QVERIFY(!r.askManagerCopy);
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
  }

  void bulkCopyFollowsBaseDongAndCaptions() {
    Fixture f;
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"), 30001,
            QStringLiteral("관리"));
    f.group(12, 1, 2, QStringLiteral("12-1-2"), QStringLiteral("가나"), QStringLiteral("총무"));
    f.customer(30001, 12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("09010001"), QStringLiteral("01"), 15,
               QStringLiteral("관리상사"));
    // The three members differ in one thing each: 30002 shares the manager's dong and group, 30003
    // has another dong, 30004 another group. Each copy below is judged by which of them it
    // reaches.
    f.customer(30002, 12, 1, 1, QStringLiteral("12-1-1"));                              // same dong
    f.customer(30003, 12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("02010003"));  // another dong
    f.customer(30004, 12, 1, 2, QStringLiteral("12-1-2"));                              // another group
    QVERIFY(
        f.tdb.exec(QStringLiteral("UPDATE q_customer SET f_lat = 37.123456, f_lon = 127.5, f_etc = '메모',"
                                  " f_cust_nm_1 = '리상사' WHERE f_cust_no = 30001")));
    ManagedGroup g;
    // Finds the group by its manager's number together with family, level and number, and fills g,
    // which the copies below work from.
    QVERIFY(FindManagedGroup(f.db, kCom, kComs, 30001, 12, 1, 1, g));
    QCOMPARE(g.managerDong, QStringLiteral("09010001"));
    QVERIFY(!FindManagedGroup(f.db, kCom, kComs, 30002, 12, 1, 1, g) || g.managerNo == 30001);
    RecordEditor manager = MakeCustomerRecord();
    // Read after the UPDATE above, so the record holds the position, memo and name key to be
    // copied. It is not put into edit, as it is only the source.
    QVERIFY(manager.read(f.db, QStringLiteral("test"), CustomerRecordKey(30001)));

    // Cancel: the common data to all, the position to the manager's dong only.
    QVERIFY(CopyManagerToMembers(f.db, g, manager, {CopyCaption::CustNm}, false));
    // Both members get the payment whatever their dong. The caption for the name was passed along
    // but has no effect, because the last argument is false.
    for (int no : {30002, 30003}) QCOMPARE(f.cust(no, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("01"));
    // The manager's 37.123456 arrives with four decimals, as 37.1235. Member 30003 has another
    // dong and keeps the 0 it started with.
    QCOMPARE(f.cust(30002, QStringLiteral("f_lat")).toDouble(), 37.1235);
    QCOMPARE(f.cust(30003, QStringLiteral("f_lat")).toDouble(), 0.0);
    QCOMPARE(f.cust(30002, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("회원"));
    QCOMPARE(f.cust(30004, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("00"));

    // Yes with "회사명" and "메모": name, nine keys and memo to the manager's dong.
    QVERIFY(CopyManagerToMembers(f.db, g, manager, {CopyCaption::CustNm, CopyCaption::Etc}, true));
    QCOMPARE(f.cust(30002, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("관리상사"));
    // The name key goes along with the name. The manager's holds 리상사, the name 관리상사 without its
    // first syllable.
    QCOMPARE(f.cust(30002, QStringLiteral("f_cust_nm_1")).toString(), QStringLiteral("리상사"));
    QCOMPARE(f.cust(30002, QStringLiteral("f_etc")).toString(), QStringLiteral("메모"));
    // Member 30003 has the right group but another dong, so name and memo do not reach it, and
    // 30004 is outside the group altogether.
    QCOMPARE(f.cust(30003, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("회원"));
    QCOMPARE(f.cust(30003, QStringLiteral("f_etc")).toString(), QString());
    QCOMPARE(f.cust(30004, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("회원"));
    // "기준동" selected: every member, the dong with it.
    QVERIFY(CopyManagerToMembers(f.db, g, manager, {CopyCaption::SPoint}, true));
    // With this caption the copy no longer stops at the manager's dong. Member 30003 gets the dong
    // itself and, now that both stand in the same one, the position as well.
    QCOMPARE(f.cust(30003, QStringLiteral("f_s_point_cd")).toString().trimmed(), QStringLiteral("09010001"));
    QCOMPARE(f.cust(30003, QStringLiteral("f_lat")).toDouble(), 37.1235);
  }

  // Shows that the copy is all or nothing: when the database refuses one statement, the changes of
  // the others must not stay behind.
  void failingSecondStatementLeavesMembersAsTheyWere() {
    Fixture f;
    f.group(12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("가나"), QStringLiteral("영업"), 30001,
            QStringLiteral("관리"));
    f.customer(30001, 12, 1, 1, QStringLiteral("12-1-1"), QStringLiteral("09010001"), QStringLiteral("01"), 15);
    f.customer(30002, 12, 1, 1, QStringLiteral("12-1-1"));
    // Set before the trigger exists, so this UPDATE is not refused itself.
    QVERIFY(f.tdb.exec(QStringLiteral("UPDATE q_customer SET f_etc = 'FAIL' WHERE f_cust_no = 30001")));
    // Refuses a row whose memo changes to FAIL. A row that already has it passes, so the manager's
    // own row can still be updated. IS DISTINCT FROM also works when the old memo is NULL, where a
    // plain comparison would give NULL and let the change through.
    QVERIFY(f.tdb.exec(QStringLiteral(
        "CREATE FUNCTION test_refuse_fail() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.f_etc = 'FAIL' AND OLD.f_etc IS DISTINCT FROM 'FAIL' THEN RAISE EXCEPTION 'refused'; END IF;"
        " RETURN NEW; END $$")));
    QVERIFY(
        f.tdb.exec(QStringLiteral("CREATE TRIGGER test_refuse BEFORE UPDATE ON q_customer FOR EACH ROW"
                                  " EXECUTE FUNCTION test_refuse_fail()")));
    ManagedGroup g;
    QVERIFY(FindManagedGroup(f.db, kCom, kComs, 30001, 12, 1, 1, g));
    RecordEditor manager = MakeCustomerRecord();
    QVERIFY(manager.read(f.db, QStringLiteral("test"), CustomerRecordKey(30001)));
    // The memo caption with a yes makes the copy write FAIL to member 30002, which the trigger
    // refuses, so the whole call must return false.
    QVERIFY(!CopyManagerToMembers(f.db, g, manager, {CopyCaption::Etc}, true));
    // Payment 00 instead of the manager's 01 shows that no common data was kept although the memo
    // failed.
    QCOMPARE(f.cust(30002, QStringLiteral("F_payment_cd")).toString(), QStringLiteral("00"));
  }
};

// Provides the main function, for a run without a user interface. The class with Q_OBJECT is
// declared in this .cpp, so the generated .moc has to be included after it.
DRAV2_TEST_GUILESS_MAIN(TstCustomerGroups)
#include "tst_customer_groups.moc"
