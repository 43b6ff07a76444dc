// The settings window's company choices without the window: the fee-split candidates by level, the
// ban list's slots, the company search (bound text matched literally, the group rule by bytes), the
// notice to a banned company's branches and the customers' SMS choices applied at once.
#include "core/clock.h"
#include "core/db/query.h"
#include "settings/logic/init_set_choices.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The branch is fixed at 100, so Company(1, "3002", 4) carries the key "3002100", in the same form
// as the keys the tests compare. The last two arguments matter only where a company's place in a
// smaller group decides the outcome.
TCom_Info Company(int grpNo, const QString &comNo, int level, int sgRole = 0, int sgNo = 0) {
  TCom_Info c;
  c.f_grp_no = grpNo;
  c.f_com_no = comNo;
  c.f_coms_no = QStringLiteral("100");
  c.ComKey = comNo + QStringLiteral("100");
  c.ComRole = level;
  c.SGrpRole = sgRole;
  c.f_sGROUP_NO = sgNo;
  return c;
}

// Keeps the order of the picks, so comparing with a list checks the order of the result as well as
// its members.
QStringList Keys(const QVector<CompanyPick> &picks) {
  QStringList keys;
  for (const CompanyPick &p : picks) keys << p.comNo + p.comsNo;
  return keys;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The class holds no state: each slot makes
// its own TestDatabase and adds the rows it needs. Being a Q_OBJECT class inside a .cpp, it needs
// the .moc include at the end.
class TestInitSetChoices : public QObject {
  Q_OBJECT

 private slots:
  void feeSplitCandidates() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    bool ok = false;
    QCOMPARE(Keys(LoadFeeSplitCandidates(db, Company(0, "0000", 0), &ok)).size(), 4);
    QVERIFY(ok);
    QVERIFY(!Keys(LoadFeeSplitCandidates(db, Company(1, "1001", 1))).contains(QStringLiteral("1001100")));
    QCOMPARE(Keys(LoadFeeSplitCandidates(db, Company(1, "2001", 3))), QStringList{"3002100"});
    // An ordinary member gets an empty list with ok still true, which tells "nobody to offer" from
    // a failed read.
    QCOMPARE(LoadFeeSplitCandidates(db, Company(1, "3002", 4), &ok).size(), 0);
    QVERIFY(ok);
    // Both companies are of level 4; only the one with SGrpRole 1 and f_sGROUP_NO 1 may choose.
    QVERIFY(!FeeSplitChoosable(Company(1, "3002", 4)));
    QVERIFY(FeeSplitChoosable(Company(1, "3001", 4, 1, 1)));
  }

  void banSlotsAndSearch() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    // Another group's company whose name holds the searched syllables, and one with "%" in it.
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_stat) VALUES"
                       " (2, '6001', '100', '다온로지스', '본사', '01'), (2, '6002', '100', '백%퀵', '본사', '01'),"
                       " (1, '6003', '100', '백분퀵', '본사', '01'), (1, '6004', '100', '다온택배', '본사', '02')")));
    bool ok = false;
    // The code 9999 belongs to no company and gets no slot, and 3001 comes first although the list
    // names 3002 before it. A slot's position is therefore not the code's position in the stored
    // text.
    const QVector<BanSlot> slotsRead = ShowBanList(db, QStringLiteral("3002,3001,9999"), &ok);
    QVERIFY(ok);
    QCOMPARE(slotsRead.size(), 2);
    QCOMPARE(slotsRead[0].text(), QStringLiteral("3001:다온퀵"));
    QCOMPARE(ShowBanList(db, QString(), &ok).size(), 0);

    BanSearch s{
        .text = QStringLiteral("다온"), .ownLevel = 4, .ownKey = "3002100", .editedKey = "3002100", .editedGrpNo = 1};
    // "다온" also begins the names of 6001, which is in group 2, and 6004, which is in group 1 but
    // has f_stat '02'. Neither may appear.
    QCOMPARE(Keys(SearchBanCandidates(db, s)), QStringList{"3001100"});  // two syllables: the group only
    s.text = QStringLiteral("다온퀵");
    QCOMPARE(Keys(SearchBanCandidates(db, s)), QStringList{"3001100"});
    s.text = QStringLiteral("다온로");
    QCOMPARE(Keys(SearchBanCandidates(db, s)), QStringList{"6001100"});  // three: every group
    // Level 0 is not held to the group, so two syllables now reach 6001 as well; 6004 stays out
    // because of its f_stat.
    s.ownLevel = 0;
    s.text = QStringLiteral("다온");
    QCOMPARE(Keys(SearchBanCandidates(db, s)), (QStringList{"3001100", "6001100"}));
    // As a wildcard this would also match 다온퀵 and 백분퀵, since both end in "퀵".
    s.text = QStringLiteral("%퀵");
    QCOMPARE(Keys(SearchBanCandidates(db, s)), QStringList{"6002100"});  // "%" matches itself
    s.text = QStringLiteral("30");
    QVERIFY(!BanSearchLongEnough(s.text));
    QCOMPARE(SearchBanCandidates(db, s).size(), 0);
    // Three digits are enough and are matched against the company code: 3001 and 3002 both contain
    // "300", and 3002 is the searching company.
    s.text = QStringLiteral("300");
    QCOMPARE(Keys(SearchBanCandidates(db, s, &ok)), QStringList{"3001100"});  // never the own company
    QVERIFY(ok);
    // 1001 is the company whose code contains "100". Every branch here is numbered 100 too, so the
    // empty result also shows that the branch number is not searched.
    s.text = QStringLiteral("100");
    QCOMPARE(SearchBanCandidates(db, s).size(), 0);  // never a work-group manager
  }

  // A notice to a company of three branches: three rows numbered one after another, each branch's
  // code followed by "-", the text signed; a post whose connection is lost writes none.
  void noticeToBranches() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_stat)"
                                " VALUES (1, '3001', '200', '다온퀵', '강북', '01'),"
                                " (1, '3001', '300', '다온퀵', '강서', '01')")));
    // The signature under the text holds the time of posting, so the clock must stand still before
    // PostNotice for the exact text below to match.
    Clock::freeze(QDateTime(QDate(2026, 12, 1), QTime(10, 20, 30)));
    const QVector<CompanyPick> branches = BanNoticeBranches(db, QStringLiteral("3001"));
    QCOMPARE(Keys(branches), (QStringList{"3001100", "3001200", "3001300"}));
    BanNotice n{.title = QStringLiteral("공유 제한"),
                .text = QString(),
                .fromKey = "1001100",
                .fromLabel = QStringLiteral("번개퀵서비스-본사"),
                .userId = "bgadmin",
                .userName = QStringLiteral("이번개")};
    QCOMPARE(BanNoticeRefusal(n), kNoticeNoTextText);
    n.title.clear();
    // With title and text both empty, the title's refusal is the one returned.
    QCOMPARE(BanNoticeRefusal(n), kNoticeNoTitleText);
    n.title = QStringLiteral("공유 제한");
    n.text = QStringLiteral("오더 공유를 제한합니다.");
    QVERIFY(PostNotice(db, n, branches));
    DbQuery q(db, QStringLiteral("test"));
    QVERIFY(
        q.exec(QStringLiteral("SELECT f_no, f_coms_no, f_txt, f_up_cd, f_user_no FROM q_vacant_h"
                              " WHERE f_com_no = '3001' ORDER BY f_no")));
    QVector<int> numbers;
    while (q.next()) {
      numbers << q.toInt(QStringLiteral("f_no"));
      QVERIFY(q.str(QStringLiteral("f_coms_no")).endsWith(QLatin1Char('-')));
      QCOMPARE(q.str(QStringLiteral("f_up_cd")), QStringLiteral("06"));
      QCOMPARE(q.str(QStringLiteral("f_user_no")), QStringLiteral("bgadmin"));
      QCOMPARE(
          q.str(QStringLiteral("f_txt")),
          QStringLiteral("오더 공유를 제한합니다.\r\n**** from [1001100] 번개퀵서비스-본사 / 2026-12-01, 10:20:30"));
    }
    // The checks inside the loop would pass if no row were read; this count rules that out and
    // makes the indexing below valid.
    QCOMPARE(numbers.size(), 3);
    QCOMPARE(numbers[1], numbers[0] + 1);
    QCOMPARE(numbers[2], numbers[0] + 2);
    QVERIFY(numbers[2] < 499999999);
    Clock::unfreeze();

    // The second connection reaches the same database through the proxy, so a broken post can be
    // provoked on it while tdb's own connection stays usable for the check.
    FaultProxy proxy(TestServer());
    DbConnection c(QStringLiteral("through proxy"));
    c.configure(0, proxy.target(tdb.target()));
    proxy.dropReply(QStringLiteral("INSERT INTO q_vacant_h"), 1, 1000, 1);
    QVERIFY(!PostNotice(c, n, branches));
    // The three rows are those of the first post. A row left behind by the broken one would raise
    // the count.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h WHERE f_com_no = '3001'")).toInt(), 3);
  }

  void smsChoices() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    // Every customer of every company starts with values that differ from the ones expected
    // afterwards, so a change in the wrong company would show too.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_customer SET f_SMS_B_YN = '01', F_SMS_YN = NULL")));
    // The choices become '11' for true and '00' for false. Both result flags are expected true
    // although the second choice is false: they tell that the choice was applied, not what it was.
    const SmsApplied r = ApplySmsChoices(db, QStringLiteral("1001"), QStringLiteral("100"), true, false);
    QVERIFY(r.dispatch && r.finish);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_com_no = '1001' AND"
                                       " (f_SMS_B_YN <> '11' OR F_SMS_YN <> '00')"))
                 .toInt(),
             0);
    // The count of zero above would also hold for a company without customers, so there must be at
    // least one.
    QVERIFY(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_com_no = '1001'")).toInt() > 0);
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_com_no <> '1001' AND"
                                       " f_SMS_B_YN = '11'"))
                 .toInt(),
             0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TestInitSetChoices)
#include "tst_init_set_choices.moc"
