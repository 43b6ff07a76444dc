// The session's companies as a value: which companies a choice in the company selector reaches by
// the role of the own company, the key lists made from the company list, and the look-ups.
#include "core/app_context.h"
#include "core/export/grid_export.h"
#include "core/session/company_scope.h"
#include "core/session/user_rights.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

Q_DECLARE_METATYPE(drav::CompanyScope)
Q_DECLARE_METATYPE(drav::ScopeReach)

namespace {

TCom_Info company(int role, int grp, const QString &key, bool shown = true) {
  TCom_Info c;
  c.ComRole = role;
  c.f_grp_no = grp;
  c.f_com_no = key.left(4);
  c.f_coms_no = key.mid(4);
  c.ComKey = key;
  c.Shown = shown;
  return c;
}

TCom_Info allEntry(int grp) {
  TCom_Info e;
  e.ComRole = kRoleAllEntry;
  e.f_grp_no = grp;
  e.f_com_no = QStringLiteral("-");
  return e;
}

// An own company of `role` in work group 1 with two members of group 2: 3001/100 and 3002/100,
// the second a member whose calls are only temporarily transferred to the own company.
CompanyScope withMembers(int role, const QString &ownKey, int viewIndex) {
  return CompanyScope::FromCompanies({company(role, 1, ownKey), allEntry(1), company(kRoleMember, 2, "3001100"),
                                      company(kRoleTransferred, 2, "3002100")},
                                     viewIndex);
}

}  // namespace

class TstCompanyScope : public QObject {
  Q_OBJECT
 private slots:
  // The role rule, with and without the temporarily transferred members in a key scope.
  void reachByRole_data() {
    QTest::addColumn<CompanyScope>("scope");
    QTest::addColumn<ScopeReach>("reach");
    QTest::addColumn<int>("groupNo");
    QTest::addColumn<QStringList>("keys");       // transferred members included
    QTest::addColumn<QStringList>("keysNoTmp");  // left out
    const QStringList callCentreAll{"2001100", "3001100", "3002100"};
    QTest::newRow("system company, --전체--: every company")
        << withMembers(kRoleSystem, "0000000", 1) << ScopeReach::Everything << 0 << QStringList() << QStringList();
    QTest::newRow("work-group master, --전체--: its work group")
        << withMembers(kRoleGroupMaster, "1001100", 1) << ScopeReach::WorkGroup << 1 << QStringList() << QStringList();
    QTest::newRow("call centre, --전체--: its members by key")
        << withMembers(kRoleCallCentre, "2001100", 1) << ScopeReach::Keys << 1 << callCentreAll
        << QStringList{"2001100", "3001100"};
    QTest::newRow("member company alone: its own key")
        << CompanyScope::FromCompanies({company(kRoleMember, 1, "3001100")}, 0) << ScopeReach::Keys << 1
        << QStringList{"3001100"} << QStringList{"3001100"};
    QTest::newRow("member company alone, entry 1 asked for: still its own key")
        << CompanyScope::FromCompanies({company(kRoleMember, 1, "3001100")}, 1) << ScopeReach::Keys << 1
        << QStringList{"3001100"} << QStringList{"3001100"};
    QTest::newRow("temporarily transferred member chosen: that member")
        << withMembers(kRoleCallCentre, "2001100", 3) << ScopeReach::Keys << 2 << QStringList{"3002100"}
        << QStringList{"3002100"};
    QTest::newRow("system company, one member chosen: that member")
        << withMembers(kRoleSystem, "0000000", 2) << ScopeReach::Keys << 2 << QStringList{"3001100"}
        << QStringList{"3001100"};
    QTest::newRow("work-group master, own company chosen: its own key")
        << withMembers(kRoleGroupMaster, "1001100", 0) << ScopeReach::Keys << 1 << QStringList{"1001100"}
        << QStringList{"1001100"};
    QTest::newRow("index past the list: the own company")
        << withMembers(kRoleCallCentre, "2001100", 9) << ScopeReach::Keys << 1 << QStringList{"2001100"}
        << QStringList{"2001100"};
  }
  void reachByRole() {
    QFETCH(CompanyScope, scope);
    QFETCH(ScopeReach, reach);
    QFETCH(int, groupNo);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, keysNoTmp);
    const ScopeExtent with = scope.extent(TransferredMembers::Included);
    QCOMPARE(with.reach, reach);
    QCOMPARE(with.groupNo, groupNo);
    QCOMPARE(with.keys, keys);
    const ScopeExtent without = scope.extent(TransferredMembers::Left);
    QCOMPARE(without.reach, reach);
    QCOMPARE(without.keys, keysNoTmp);
  }

  // The key lists as the company list builds them: hidden members out of the shown lists, the
  // transferred members out of the NoTmp lists, the "--전체--" entry in none.
  void keyListsFromTheCompanies() {
    CompanyScope s = CompanyScope::FromCompanies(
        {company(kRoleCallCentre, 1, "2001100", false), allEntry(1), company(kRoleMember, 2, "3001100", false),
         company(kRoleTransferred, 2, "3002100"), company(kRoleMember, 2, "3003100")});
    QCOMPARE(s.allComKeys, (QStringList{"2001100", "3001100", "3002100", "3003100"}));
    QCOMPARE(s.allComKeysNoTmp, (QStringList{"2001100", "3001100", "3003100"}));
    QCOMPARE(s.shownKeys, (QStringList{"2001100", "3002100", "3003100"}));  // own company always shown
    QCOMPARE(s.shownKeysNoTmp, (QStringList{"2001100", "3003100"}));
    QVERIFY(s.membersLoaded);
    QVERIFY(!s.allSelected());
    s.viewIndex = 1;
    QVERIFY(s.allSelected());
    QCOMPARE(s.viewed()->ComKey.str(), QStringLiteral("2001100"));  // the own company stands for "--전체--"

    QCOMPARE(s.indexOf("3003", "100"), 4);
    QCOMPARE(s.indexOf("-", ""), -1);  // the "--전체--" entry is never found
    QCOMPARE(s.indexOf("3003", "10"), -1);
    QVERIFY(s.isMember("3002", "100"));
    QVERIFY(!s.isMember("3001", "10"));
    QVERIFY(!s.isMember("9999", "100"));

    const CompanyScope none;
    QVERIFY(!none.own() && !none.viewed() && !none.allSelected());
    QCOMPARE(none.extent().keys, QStringList());
  }

  // A plain rule over both values: the Excel export is the system company's, or the right f_x8's.
  void exportRightFromTheValues() {
    UserRights none;
    UserRights excel;
    excel.x[7] = true;
    const CompanyScope system = CompanyScope::FromCompanies({company(kRoleSystem, 0, "0000000")});
    const CompanyScope member = CompanyScope::FromCompanies({company(kRoleMember, 1, "3001100")});
    QVERIFY(HasExportRight(system, none));
    QVERIFY(!HasExportRight(member, none));
    QVERIFY(HasExportRight(member, excel));
    QVERIFY(!HasExportRight(CompanyScope(), none));  // no company row: only the right counts
    QVERIFY(HasExportRight(CompanyScope(), excel));
  }

  // The session hands out the same values it holds; the rights come from the logged-in user.
  void madeFromTheSession() {
    App().reset();
    App().ComInfoList = withMembers(kRoleCallCentre, "2001100", 0).companies;
    App().AllComKeys = {"2001100", "3001100", "3002100"};
    App().AllComKeysNoTmp = {"2001100", "3001100"};
    App().ShownKeys = {"2001100"};
    App().CurComIndex = 1;
    App().CompanyListLoaded = true;
    const CompanyScope s = App().companyScope();
    QCOMPARE(s.companies.size(), 4);
    QCOMPARE(s.shownKeys, QStringList{"2001100"});
    QVERIFY(s.allSelected() && s.membersLoaded);
    QCOMPARE(s.extent(TransferredMembers::Left).keys, (QStringList{"2001100", "3001100"}));

    App().CurUser.f_duty_cd = QStringLiteral("02");
    App().CurUser.f_x5 = true;
    App().CurUser.f_x8 = true;
    const UserRights r = App().userRights();
    QVERIFY(r.flag(5) && r.flag(8) && r.mayExport());
    QVERIFY(!r.flag(1) && !r.flag(0) && !r.flag(9));
    QVERIFY(!r.isOffice());
    App().CurUser.f_duty_cd = QStringLiteral("05");
    QVERIFY(App().userRights().isOffice());
    App().reset();
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCompanyScope)
#include "tst_company_scope.moc"
