// Settlement's rules without the window: the context and reach taken from the handed company and
// the login's level, the bound condition of each reach, the driver settlement groups, the print
// columns, the profit page's companies, the tax-invoice month, and the reads of the work groups,
// member companies, settlement groups and a member company's summary against the test database
// (a failing read gives nothing rather than a part).
#include "accounting/logic/member_company_info.h"
#include "accounting/logic/print_columns.h"
#include "accounting/logic/settlement_combos.h"
#include "accounting/logic/settlement_context.h"
#include "support/settlement_fixture.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Checks the settlement rules as plain functions, then their database reads. Each slot ending in
// _data fills the rows its namesake runs through, so the column names must match the QFETCH and
// QTEST names. The rule tests need no database: they build company lists by role and compare the
// results with values written out in the rows. Only reads() opens a test database; it alters rows
// first, reads them back, and renames two tables at the end, since the reads before that still
// need them.
class TstSettlementLogic : public QObject {
  Q_OBJECT

 private slots:
  // The values column follows the order of the question marks in the condition, so a row changed
  // in one must be changed in the other. An association's "--전체--" gives an empty condition, which
  // restricts nothing.
  void contextByLevel_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("view");  // the entry chosen in the main window; 1 "--전체--"
    QTest::addColumn<QString>("comKey");
    QTest::addColumn<bool>("association");
    QTest::addColumn<bool>("groupManager");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("association, all") << 0 << 1 << "0000000" << true << false << "" << QVariantList{};
    QTest::newRow("group master, all") << 1 << 1 << "1001100" << false << true << "p.f_grp_no = ?" << QVariantList{1};
    QTest::newRow("group master, a member") << 1 << 3 << "3001100" << false << true
                                            << "((p.f_com_no = ? AND p.f_coms_no = ?))" << QVariantList{"3001", "100"};
    // A call centre's "--전체--": its own key and its members', the transferred member left out.
    QTest::newRow("call centre, all")
        << 3 << 1 << "2001100" << false << false
        << "((p.f_com_no = ? AND p.f_coms_no = ?) OR (p.f_com_no = ? AND p.f_coms_no = ?))"
        << QVariantList{"2001", "100", "3001", "100"};
    // View 0 is the login's own row in the list. Its key 3001100 is bound as the two parts 3001
    // and 100.
    QTest::newRow("member alone") << 4 << 0 << "3001100" << false << false << "((p.f_com_no = ? AND p.f_coms_no = ?))"
                                  << QVariantList{"3001", "100"};
  }
  void contextByLevel() {
    QFETCH(int, role);
    QFETCH(int, view);
    QFETCH(QString, comKey);
    const QVector<TCom_Info> list = SettlementCompanyList(role);
    const CompanyScope scope = CompanyScope::FromCompanies(list, view);
    QVector<TCom_Init_Val> inits(list.size());
    // Only row 0 carries the limit, so a context that took the settings at the chosen view instead
    // of the own company's would not show 5000.
    inits[0].f_coupon_amt_limit = 5000;
    const SettlementContext c = MakeSettlementContext(SettlementCompanyOf(list, inits, view), scope);
    QCOMPARE(c.ComKey, comKey);
    // The key splits without loss: 2001100 becomes 2001 and 100, and joined they must give the key
    // again.
    QCOMPARE(c.comNo() + c.comsNo(), comKey);
    QTEST(c.AssociationLevel, "association");
    QTEST(c.GroupManagerLevel, "groupManager");
    QCOMPARE(c.ComSettings.f_coupon_amt_limit, 5000);  // the own company's row whatever is chosen
    const BoundCondition cond = SettlementScopeCondition(c.scope, QStringLiteral("p"));
    QTEST(cond.sql, "condition");
    QTEST(cond.values, "values");
  }

  // Taking another company over keeps the level flags; no key reaches nothing.
  void takeOverAndEmptyKeys() {
    const QVector<TCom_Info> list = SettlementCompanyList(1);
    SettlementContext c = MakeSettlementContext(SettlementCompanyOf(list, {}, 1), CompanyScope::FromCompanies(list, 1));
    // Role 1 gives this flag as false when the context is made, so finding it true after the
    // takeover proves it was kept and not worked out anew.
    c.AssociationLevel = true;  // as the window set it at opening
    TakeOverCompany(c, SettlementCompanyOf(list, {}, 3), CompanyScope::FromCompanies(list, 3));
    QCOMPARE(c.ComKey, QStringLiteral("3001100"));
    QCOMPARE(c.ComLabel, QStringLiteral("다온퀵-본사"));
    QCOMPARE(c.ComTel, QStringLiteral("02-333-3001"));
    QCOMPARE(c.GrpNoText, QStringLiteral("1"));
    QVERIFY(c.AssociationLevel && c.GroupManagerLevel);
    // An empty key list must give a condition that matches no row. An empty text would mean the
    // opposite, no restriction, as in the association's row above.
    QCOMPARE(SettlementScopeCondition(ScopeExtent{ScopeReach::Keys, 0, {}}).sql, QStringLiteral("1 = 0"));
  }

  void settleGroups_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("items");
    // Leaving gaps out shifts positions: "C" is the third name but stands at item 2, so an item's
    // index is not its group's number.
    QTest::newRow("gaps left out") << QStringList{"A", "", "C", "", "E"} << QStringList{"전체", "A", "C", "E"};
    QTest::newRow("trimmed, blanks only out")
        << QStringList{" 일반 ", "   ", "", "", "", "", "", "", "", "우수"} << QStringList{"전체", "일반", "우수"};
    QTest::newRow("none") << QStringList(10, QString()) << QStringList{"전체"};
  }
  void settleGroups() {
    QFETCH(QStringList, names);
    QTEST(DriverSettleGroupItems(names), "items");
  }

  void printColumns_data() {
    QTest::addColumn<QList<bool>>("hidden");  // of the columns after the row's own
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QList<bool>>("ticked");
    // Mask characters beyond the end count as unticked: "101" over five columns ticks the first
    // and third and leaves the last two off.
    QTest::newRow("mask over five") << QList<bool>(5, false) << "101" << QList<bool>{true, false, true, false, false};
    // A hidden column uses up no mask character. With the second hidden, "1011" falls on columns
    // 1, 3, 4 and 5, so column 3 is the unticked one.
    QTest::newRow("hidden skipped") << QList<bool>{false, true, false, false, false} << "1011"
                                    << QList<bool>{true, false, true, true};
    QTest::newRow("empty mask") << QList<bool>(3, false) << "" << QList<bool>(3, false);
    // Characters past the last column are ignored.
    QTest::newRow("longer mask") << QList<bool>(2, false) << "11111" << QList<bool>{true, true};
  }
  void printColumns() {
    QFETCH(QList<bool>, hidden);
    QFETCH(QString, mask);
    QFETCH(QList<bool>, ticked);
    QList<DetailColumn> columns{{QStringLiteral("No"), false}};  // the row's own, never listed
    for (int i = 0; i < hidden.size(); ++i) columns.append({QStringLiteral("열%1").arg(i + 1), hidden[i]});
    const QList<PrintColumnEntry> entries = LoadPrintColumns(columns, mask);
    QList<bool> got;
    for (const PrintColumnEntry &e : entries) {
      QVERIFY(e.caption != QLatin1String("No"));
      got << e.ticked;
    }
    QCOMPARE(got, ticked);
    // Saving writes one character for each listed entry, so a short mask grows to full length:
    // "101" over five entries comes back as five characters and loads to the same ticks.
    QCOMPARE(SavePrintColumns(got).size(), got.size());
    QCOMPARE(LoadPrintColumns(columns, SavePrintColumns(got)), entries);
  }

  void profitItemsAndTaxMonth() {
    // The own company comes first and "--전체--" second. 신속퀵-본사 is listed here although the same
    // role's "--전체--" condition above binds only 2001 and 3001.
    QCOMPARE(ProfitCompanyItems(SettlementCompanyList(3)),
             (QStringList{"한빛콜센터-본사", "--전체--", "다온퀵-본사", "신속퀵-본사"}));
    // The result is the first day of the month before, so January 2026 steps back into December
    // 2025, and 31 March gives 1 February whatever the length of February.
    QCOMPARE(TaxInvoiceMonth(QDate(2026, 1, 14)), QDate(2025, 12, 1));
    QCOMPARE(TaxInvoiceMonth(QDate(2026, 3, 31)), QDate(2026, 2, 1));
  }

  void reads() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    // The spaces around the name show that the read trims it, and '00' must come back as not
    // active.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_work_group (f_grp_no, f_grp_nm, f_com_no, f_coms_no, f_active_YN)"
                                " VALUES (12, ' 해산된그룹 ', '4001', '100', '00')")));
    // State '02' makes this company inactive and, with the states sorted downwards, moves it to
    // the front of the member list.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_stat = '02' WHERE f_com_no = '3002'")));
    QVERIFY(SetSettleGroupNames(tdb, QStringLiteral("1001"), {"A", "", "C", "", "E"}));

    const auto groups = ReadWorkGroupItems(tdb.db());
    QVERIFY(groups);
    QVERIFY(groups->contains(WorkGroupItem{1, QStringLiteral("서울퀵그룹"), true}));
    QCOMPARE(groups->last(), (WorkGroupItem{12, QStringLiteral("해산된그룹"), false}));
    QCOMPARE(groups->last().text(), QStringLiteral("12 해산된그룹"));
    // Combo index 0 belongs to the entry above the groups, so a group's index is its list position
    // plus one: the last of n groups gives n, and an unknown number falls back to 0.
    QCOMPARE(WorkGroupComboIndex(*groups, QStringLiteral("12")), int(groups->size()));
    QCOMPARE(WorkGroupComboIndex(*groups, QStringLiteral("77")), 0);

    const auto members = ReadMemberCompanies(tdb.db(), 1, QStringLiteral("1001"));
    QVERIFY(members);
    QCOMPARE(members->first().text, QStringLiteral("3002-100 신속퀵-본사"));  // by state, descending
    QVERIFY(!members->first().active);
    const int own = MemberCompanyComboIndex(*members, QStringLiteral("1001"));
    // The same shift by one applies to companies. own > 0 is tested first, so at() is not reached
    // with -1 when the company is not found.
    QVERIFY(own > 0 && members->at(own - 1).own && members->at(own - 1).text == "1001-100 번개퀵서비스-본사");
    QCOMPARE(MemberCompanyComboIndex(*members, QStringLiteral("9999")), 0);

    const auto names = ReadDriverSettleGroupNames(tdb.db(), QStringLiteral("1001100"));
    QVERIFY(names);
    QCOMPARE(DriverSettleGroupItems(*names), (QStringList{"전체", "A", "C", "E"}));
    QVERIFY(!ReadDriverSettleGroupNames(tdb.db(), QStringLiteral("9999100")));

    const auto info = ReadMemberCompanyInfo(tdb.db(), QStringLiteral("1001"), QStringLiteral("100"));
    QVERIFY(info);
    QCOMPARE(info->name, QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(info->boss, QStringLiteral("이번개"));
    QCOMPARE(info->tel, QStringLiteral("02-555-1001"));
    // A blank branch number gives nothing, just as an unknown company does.
    QVERIFY(!ReadMemberCompanyInfo(tdb.db(), QStringLiteral("1001"), QStringLiteral("  ")));
    QVERIFY(!ReadMemberCompanyInfo(tdb.db(), QStringLiteral("9999"), QStringLiteral("100")));

    // Failing statements give nothing.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_work_group RENAME TO q_work_group_gone")));
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_company RENAME TO q_company_gone")));
    // With the tables renamed the statements fail on the server, and the reads must return no
    // value at all, which a caller can tell from a list that is merely empty.
    QVERIFY(!ReadWorkGroupItems(tdb.db()));
    QVERIFY(!ReadMemberCompanies(tdb.db(), 1, QStringLiteral("1001")));
    QVERIFY(!ReadMemberCompanyInfo(tdb.db(), QStringLiteral("1001"), QStringLiteral("100")));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstSettlementLogic)
#include "tst_settlement_logic.moc"
