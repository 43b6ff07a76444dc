// The company list of a logged-in association, work-group manager or call centre.
#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/db/query.h"
#include "core/messages/sms_notices.h"
#include "partners/company/company_list.h"
#include "partners/registration.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {
// Entry 0 is the logged-in company and entry 1 the "all companies" line, so the cases pass 2 to
// get the members alone, in list order.
QStringList keysFrom(int first) {
  QStringList keys;
  for (int i = first; i < App().ComInfoList.size(); ++i) keys << App().ComInfoList[i].ComKey.str();
  return keys;
}

// Logs in as the given company: its entry 0 as the login reads it, then the member list.
void loadAs(DbConnection &db, const QString &com, const QString &coms, int smallGroupNo = 0) {
  // App() is shared by all cases, so each login starts from a reset; the user and session number
  // must be set after it, and they reappear in the DupLoginLine the cases compare.
  App().reset();
  App().CurUser.f_user_no = QStringLiteral("100");
  App().SessionRndNo = 4321;
  // LoadCompanyEnv fills entry 0 in place, so the entry has to exist first.
  App().ComInfoList.resize(1);
  App().ComInitVals.resize(1);
  LoadCompanyEnv(db, com, coms, App().ComInfoList[0], App().FixedCompanyNumbers);
  // Must follow LoadCompanyEnv, since the group number is read from the entry that call has just
  // filled.
  LoadComInfoList(db, App().ComInfoList[0].f_grp_no, com, coms, smallGroupNo);
}
}  // namespace

// Logs in as companies of different roles and checks what LoadComInfoList leaves in App(): the
// entries and their order, the matching ComInitVals slots and the two background thread lines. The
// role of entry 0 decides which members are read and how they are sorted. Later cases hide an
// entry and build the key lists from the same shared state, so the load has to come first.
class TstCompanyList : public QObject {
  Q_OBJECT
 private slots:
  void associationSeesEveryActiveCompanyByGroupAndName() {
    TestDatabase tdb;
    // Status '00' takes 3002 out of the association's list, leaving three companies of its group.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_stat = '00' WHERE f_com_no = '3002'")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    loadAs(db, QStringLiteral("0000"), QStringLiteral("000"));
    QCOMPARE(App().ComInfoList[0].ComRole, 0);
    QCOMPARE(App().ComInfoList[1].f_com_nm, QStringLiteral("--전체--"));
    QCOMPARE(App().ComInfoList[1].ComRole, -1);
    QCOMPARE(App().ComInfoList[1].f_com_no, QStringLiteral("-"));
    // Group 1 sorted by name: 다온퀵, 번개퀵서비스, 한빛콜센터 (신속퀵 is stopped).
    QCOMPARE(keysFrom(2), (QStringList{"3001100", "1001100", "2001100"}));
    // Entry and settings slot share one index, so both lists must grow together. The slots are
    // still unread at this point.
    QCOMPARE(App().ComInitVals.size(), App().ComInfoList.size());
    for (int i = 0; i < App().ComInfoList.size(); ++i) {
      QCOMPARE(App().ComInfoList[i].ListIndex, i);
      QVERIFY(!App().ComInitVals[i].Loaded);
    }
    // Index 3 is the second member by name, 1001, after the own entry, the "all" line and 3001.
    const TCom_Info &m = App().ComInfoList[3];
    QCOMPARE(m.ComRole, 4);
    QCOMPARE(m.ComLabel, QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(m.CallComNo, QStringLiteral("0000"));
    QCOMPARE(m.Balance.toWon(), 1200000);
    QVERIFY(m.Shown && m.Loaded && m.Loaded2);
    QCOMPARE(m.FixedComMark, 0);  // 1001 is one of the fixed companies
    QCOMPARE(App().ComInfoList[2].FixedComMark, -1);
    // Built from the login: role 0, company 0000, branch 000, user 100 and session number 4321.
    QCOMPARE(App().BgndThreadInfo.DupLoginLine, QStringLiteral("@0;0000;000;100;4321;-1;"));
    QCOMPARE(App().BgndThreadInfo.AccountLine, QStringLiteral("@1;0;0000;000;100;0000;000;"));
    QVERIFY(App().CompanyListLoaded);
  }

  void workGroupManagerSeesItsGroupInRegistrationOrder() {
    TestDatabase tdb;
    // The dates make the order 3002, 2001, 3001. By name 3001 would come first, so the result
    // shows which sort was used.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_in_date = CASE f_com_no WHEN '3002' THEN '2020-01-01'"
                                " WHEN '2001' THEN '2021-01-01' ELSE '2022-01-01' END")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    loadAs(db, QStringLiteral("1001"), QStringLiteral("100"));
    QCOMPARE(App().ComInfoList[0].ComRole, 1);
    // 1001 is missing here because the manager's own company is already entry 0.
    QCOMPARE(keysFrom(2), (QStringList{"3002100", "2001100", "3001100"}));
    QCOMPARE(App().BgndThreadInfo.DupLoginLine, QStringLiteral("@1;1001;100;100;4321;-1;"));
    QCOMPARE(App().BgndThreadInfo.AccountLine, QStringLiteral("@1;1;1001;100;100;1001;100;"));
  }

  void callCentreSeesTransfersSmallGroupAndTemporaryMembers() {
    TestDatabase tdb;
    // 3001 transfers its calls elsewhere but is in the call centre's small group; 4001 is only
    // temporarily transferred to the call centre.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_call_Xfer_YN = '01', f_call_com_no = '1001',"
                                " f_call_coms_no = '100' WHERE f_com_no = '3001'")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm,"
                                " f_stat, f_tmp_callXfer_YN, f_tmp_callXfer_com_cd, f_MunseoSubal)"
                                " VALUES (1, '4001', '100', '바로퀵', '본사', '00', '01', '2001100', '01')")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    App().CurUser.f_con_com_list = QString();
    loadAs(db, QStringLiteral("2001"), QStringLiteral("100"), 1);
    QCOMPARE(App().ComInfoList[0].ComRole, 3);
    QCOMPARE(keysFrom(2), (QStringList{"3001100", "3002100", "4001100"}));
    const TCom_Info &tmp = App().ComInfoList[4];
    // Role 5 marks a temporary member. Its call centre stands in TmpCallComNo while CallComNo
    // stays empty; the permanently transferring 3002 has it in CallComNo.
    QCOMPARE(tmp.ComRole, 5);
    QCOMPARE(tmp.TmpCallComNo, QStringLiteral("2001"));
    QVERIFY(tmp.MunseoSubal);
    QVERIFY(tmp.CallComNo.isEmpty());
    QCOMPARE(App().ComInfoList[3].CallComNo, QStringLiteral("2001"));

    // Without the small group only the transferring member and the temporary one.
    loadAs(db, QStringLiteral("2001"), QStringLiteral("100"), 0);
    QCOMPARE(keysFrom(2), (QStringList{"3002100", "4001100"}));
  }

  void callCentreWithOnlyTemporaryMembersStillGetsTheAllEntry() {
    TestDatabase tdb;
    // Ends the one permanent transfer to 2001, so the temporary member is all that is left to
    // list.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_call_Xfer_YN = '00' WHERE f_com_no = '3002'")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm,"
                                " f_tmp_callXfer_YN, f_tmp_callXfer_com_cd) VALUES (1, '4001', '100', '바로퀵',"
                                " '본사', '01', '2001100')")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    loadAs(db, QStringLiteral("2001"), QStringLiteral("100"));
    // Own company, the "all" line and 4001: the line is added even when no ordinary member was
    // found.
    QCOMPARE(App().ComInfoList.size(), 3);
    QCOMPARE(App().ComInfoList[1].ComRole, -1);
    QCOMPARE(App().ComInfoList[2].ComKey, QStringLiteral("4001100"));
  }

  void hiddenMembersStayListedButOutOfTheKeyLists() {
    TestDatabase tdb;
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm,"
                                " f_tmp_callXfer_YN, f_tmp_callXfer_com_cd) VALUES (1, '4001', '100', '바로퀵',"
                                " '본사', '01', '2001100')")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    loadAs(db, QStringLiteral("2001"), QStringLiteral("100"));
    App().ComInfoList[2].Shown = false;  // as the user's hidden list would leave it
    const CompanyKeyLists lists = BuildCompanyKeyLists();
    // The call centre's own key comes first, the hidden 3002 is skipped and the "all" line adds no
    // key. The next list also drops 4001, whose role is 5.
    QCOMPARE(lists.shown, (QStringList{"2001100", "4001100"}));
    QCOMPARE(lists.shownNoTmp, (QStringList{"2001100"}));
    QCOMPARE(QuotedKeyList(lists.shown), QStringLiteral("'2001100','4001100'"));

    // The user's hidden list marks the entry at load.
    App().reset();
    // The hidden list has to be in place after the reset and before the members are read. loadAs
    // leaves no room for that, so its steps are written out here. The keys are held in single
    // quotes.
    App().CurUser.f_con_com_list = QStringLiteral("'3002100'");
    App().ComInfoList.resize(1);
    LoadCompanyEnv(db, QStringLiteral("2001"), QStringLiteral("100"), App().ComInfoList[0], App().FixedCompanyNumbers);
    LoadComInfoList(db, 1, QStringLiteral("2001"), QStringLiteral("100"), 0);
    QCOMPARE(App().ComInfoList[2].ComKey, QStringLiteral("3002100"));
    QVERIFY(!App().ComInfoList[2].Shown);
    QVERIFY(!BuildCompanyKeyLists().shown.contains(QStringLiteral("3002100")));
  }

  // The directory service the main window calls: the session's four key lists, the "all
  // companies" entry in none, hidden members only in the AllComKeys lists, temporary members
  // (role 5) left out of the NoTmp ones.
  void directoryFillsTheSessionKeyLists() {
    TestDatabase tdb;
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm,"
                                " f_tmp_callXfer_YN, f_tmp_callXfer_com_cd) VALUES (1, '4001', '100', '바로퀵',"
                                " '본사', '01', '2001100')")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    App().CurUser.f_con_com_list = QString();
    loadAs(db, QStringLiteral("2001"), QStringLiteral("100"));
    QCOMPARE(keysFrom(2), (QStringList{"3002100", "4001100"}));
    // Hiding 3002 by hand separates the lists: it must vanish from the two shown ones and stay in
    // the two complete ones.
    App().ComInfoList[2].Shown = false;
    CompanyListDirectory directory;
    // The result goes into App(), not to the caller, so the four lists are read from there.
    directory.BuildCompanyKeyLists();
    QCOMPARE(App().ShownKeys, (QStringList{"2001100", "4001100"}));
    QCOMPARE(App().ShownKeysNoTmp, (QStringList{"2001100"}));
    QCOMPARE(App().AllComKeys, (QStringList{"2001100", "3002100", "4001100"}));
    // Hidden 3002 stays and temporary 4001 goes: the two exclusions work independently of each
    // other.
    QCOMPARE(App().AllComKeysNoTmp, (QStringList{"2001100", "3002100"}));
  }

  void memberCompanyKeepsItsOwnEntryOnly() {
    TestDatabase tdb;
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    loadAs(db, QStringLiteral("3002"), QStringLiteral("100"));
    QCOMPARE(App().ComInfoList[0].ComRole, 4);
    QCOMPARE(App().ComInfoList.size(), 1);
    // The exception to equal sizes: a member has one entry but two settings slots, and slot 1 is
    // already marked loaded. Code that walks both lists by one index must not take their sizes as
    // equal here.
    QCOMPARE(App().ComInitVals.size(), 2);
    QVERIFY(App().ComInitVals[1].Loaded);
    QVERIFY(!App().ComInitVals[1].SharePermitYN);
    // A member's login writes no duplicate login line, unlike the association's and the manager's.
    QVERIFY(App().BgndThreadInfo.DupLoginLine.isEmpty());
  }

  void smallLookUps() {
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_WORK_GROUP SET f_acc_control_YN = '01' WHERE f_grp_no = 1")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_hp = ' 010-9999-0000 ' WHERE f_com_no = '3001'")));
    DbConnection db(QStringLiteral("DRAVDB_Func"));
    QVERIFY(SetDBConnection(0, db));
    QVERIFY(IsGroupAccControl(db, 1));
    // Group 0 has to answer no, although group 1 was just switched on.
    QVERIFY(!IsGroupAccControl(db, 0));
    // The blanks around the stored number are cut, the dashes kept.
    QCOMPARE(GetCompanyHp(db, QStringLiteral("3001"), QStringLiteral("100")), QStringLiteral("010-9999-0000"));
    QCOMPARE(GetSmsCount(db, QStringLiteral("1001"), QStringLiteral("100")), 500);
    // An unknown company counts as 0 messages, the same answer as a company with none left.
    QCOMPARE(GetSmsCount(db, QStringLiteral("9999"), QStringLiteral("100")), 0);
    QString host, address, error;
    // Name and address depend on the machine running the test, so only success and a non-empty
    // name are checked.
    QVERIFY(GetHostNameAndIp(host, address, error));
    QVERIFY(!host.isEmpty());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCompanyList)
#include "tst_company_list.moc"
