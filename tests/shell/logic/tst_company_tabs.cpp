// The company selector: entries, colours and key lists from the company list, and what a
// selection or putting a member out of view changes.
#include "shell/logic/main/company_tabs.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// The key is the company code followed by the fixed "100", so 3001 gives "3001100", the form in
// which the tests below expect the key lists.
TCom_Info entry(const QString &com, int role, bool shown, const QString &label) {
  TCom_Info c;
  c.f_com_no = com;
  c.f_coms_no = QStringLiteral("100");
  c.ComKey = com + QStringLiteral("100");
  c.ComRole = role;
  c.Shown = shown;
  c.ComLabel = label;
  return c;
}

// The tests address these rows by position: 0 is the own company, 1 the entry for all, 2 to 4 the
// members. Row 3 differs by its role 5 and row 4 by being out of view, so each key list leaves out
// a different row.
QVector<TCom_Info> callCentreWithMembers() {
  return {entry(QStringLiteral("2001"), 2, true, QStringLiteral("콜센터-본점")),
          entry(QStringLiteral("0000"), -1, true, QStringLiteral("--전체--")),
          entry(QStringLiteral("3001"), 3, true, QStringLiteral("가나퀵-본점")),
          entry(QStringLiteral("3002"), 5, true, QStringLiteral("다라퀵-본점")),
          entry(QStringLiteral("3003"), 3, false, QStringLiteral("마바퀵-본점"))};
}

}  // namespace

// BuildCompanyTabs turns the company list into tabs and key lists, and SelectCompanyEntry and
// ToggleCompanyShown then work on both by the same index. The tests therefore keep the list and
// its tabs together, and check the key lists after each change.
class TstCompanyTabs : public QObject {
  Q_OBJECT

 private slots:
  void companyWithoutMembers() {
    const QVector<TCom_Info> list = {entry(QStringLiteral("3001"), 3, true, QStringLiteral("가나퀵-본점")),
                                     entry(QStringLiteral("0000"), -1, true, QStringLiteral("--전체--"))};
    // The entry for all does not count as a company: one real company beside it gives no tabs, and
    // its key is the single one in each list.
    const CompanyTabs t = BuildCompanyTabs(list);
    QVERIFY(t.singleCompany);
    QVERIFY(t.tabs.isEmpty());
    for (const QStringList &keys : {t.comboShownKeys, t.allComKeys, t.allComKeysNoTmp})
      QCOMPARE(keys, QStringList{QStringLiteral("3001100")});
    const CompanySelection s = SelectCompanyEntry(0, t, list);
    QVERIFY(s.newOrderEnabled && !s.allSelected);
    QCOMPARE(s.statusText, QStringLiteral("가나퀵-본점 (3001-100)"));
  }

  void callCentreTabsAndKeys() {
    const QVector<TCom_Info> list = callCentreWithMembers();
    const CompanyTabs t = BuildCompanyTabs(list);
    QVERIFY(!t.singleCompany);
    QCOMPARE(t.tabs.size(), 5);
    QCOMPARE(t.tabs[1].caption, QStringLiteral("--전체--"));
    QCOMPARE(t.tabs[3].colour, kTabTransferColour);  // calls transferred
    QCOMPARE(t.tabs[2].colour, kTabColour);
    QCOMPARE(t.tabs[4].textColour, kTabHiddenText);
    QCOMPARE(t.tabs[0].textColour, kTabShownText);
    // The entry for all adds no key of its own, so five rows give four keys.
    QCOMPARE(t.allComKeys, (QStringList{"2001100", "3001100", "3002100", "3003100"}));
    // Leaves out 3002, the row with role 5, but keeps 3003: being out of view does not matter for
    // this list.
    QCOMPARE(t.allComKeysNoTmp, (QStringList{"2001100", "3001100", "3003100"}));
    // The opposite case: 3002 is in because it is shown, and 3003 is out.
    QCOMPARE(t.comboShownKeys, (QStringList{"2001100", "3001100", "3002100"}));
    QCOMPARE(t.hiddenKeys, QStringList{"3003100"});

    // "--전체--" takes every member and disables a new order; any company enables it again.
    CompanySelection s = SelectCompanyEntry(1, t, list);
    QVERIFY(s.allSelected && !s.newOrderEnabled);
    QCOMPARE(s.statusText, QStringLiteral("--전체--"));
    QCOMPARE(s.scopeKeysNoTmp, t.allComKeysNoTmp);
    for (int k : {0, 2}) {
      s = SelectCompanyEntry(k, t, list);
      QVERIFY(!s.allSelected && s.newOrderEnabled);
      QCOMPARE(s.scopeKeys, QStringList{list[k].ComKey.str()});
      QCOMPARE(s.index, k);
    }
  }

  void quickSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("found");
    // The spaces around the typed code are ignored.
    QTest::newRow("by code") << " 3002 " << 0 << 3;
    QTest::newRow("by label") << "마바" << 0 << 4;
    // "300" is part of the codes in rows 2, 3 and 4. With row 2 current the answer is 3, so
    // repeating a search moves on instead of staying put.
    QTest::newRow("the current entry is passed over") << "300" << 2 << 3;
    QTest::newRow("nothing") << "9999" << 0 << -1;
  }
  void quickSearch() {
    QFETCH(QString, text);
    QFETCH(int, current);
    QFETCH(int, found);
    QCOMPARE(CompanyQuickSearch(text, current, callCentreWithMembers()), found);
  }

  // Enter in the company selector: the first entry containing the typed text, else the first.
  void selectorEnterSearch() {
    const QStringList items = {"own-foo", "--전체--", "bar", "info", "food"};
    QCOMPARE(CompanySelectorEnterIndex(items.mid(1), QStringLiteral("fo")), 2);  // "info" before "food"
    // The text may stand anywhere in the entry, so "own-foo" matches at index 0. The next line
    // also gives 0, but because nothing matches.
    QCOMPARE(CompanySelectorEnterIndex(items, QStringLiteral("fo")), 0);
    QCOMPARE(CompanySelectorEnterIndex(items, QStringLiteral("zz")), 0);
    QCOMPARE(CompanySelectorEnterIndex(items, QStringLiteral("전체")), 1);
    // With no entries there is no first one to fall back to, hence -1.
    QCOMPARE(CompanySelectorEnterIndex({}, QStringLiteral("fo")), -1);
  }

  void membersInAndOutOfView() {
    QVector<TCom_Info> list = callCentreWithMembers();
    CompanyTabs t = BuildCompanyTabs(list);
    // No menu on the own company's tab nor on "--전체--".
    QVERIFY(CompanyTabMenuText(0, true).isEmpty() && CompanyTabMenuText(1, true).isEmpty());
    // The text names what a click would do, not the present state: a member in view is offered
    // Off, one out of view On.
    QCOMPARE(CompanyTabMenuText(2, true), QStringLiteral("관제대상 회원사 Off"));
    QCOMPARE(CompanyTabMenuText(4, false), QStringLiteral("관제대상 회원사 On"));

    // Switches the flag in the list and updates the tab colour and the key lists with it. The key
    // is added at the end of hiddenKeys, behind 3003100, while comboShownKeys keeps the order of
    // the list.
    ToggleCompanyShown(2, list, t);
    QVERIFY(!list[2].Shown);
    QCOMPARE(t.tabs[2].textColour, kTabHiddenText);
    QCOMPARE(t.hiddenKeys, (QStringList{"3003100", "3001100"}));
    QCOMPARE(t.comboShownKeys, (QStringList{"2001100", "3002100"}));
    // Back in view: the key is taken out of hiddenKeys wherever it stands, here from the front.
    ToggleCompanyShown(4, list, t);
    QCOMPARE(t.hiddenKeys, QStringList{"3001100"});
    QCOMPARE(t.tabs[4].textColour, kTabShownText);
    ToggleCompanyShown(4, list, t);  // off again, after the other: on again, the last goes
    QCOMPARE(t.hiddenKeys, (QStringList{"3001100", "3003100"}));
    ToggleCompanyShown(4, list, t);
    QCOMPARE(t.hiddenKeys, QStringList{"3001100"});
    ToggleCompanyShown(2, list, t);  // the only one on: nothing left
    QVERIFY(t.hiddenKeys.isEmpty());
    // The call has no effect on row 0, in line with its tab having no menu.
    ToggleCompanyShown(0, list, t);  // the own company stays
    QVERIFY(list[0].Shown);
  }
};

DRAV2_TEST_MAIN(TstCompanyTabs)
#include "tst_company_tabs.moc"
