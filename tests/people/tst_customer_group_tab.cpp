// " 그룹관리 " of "고객 관리" with a logged-in office user: the refusals of the all-companies entry and
// of an empty search; a root group added through its editor (Enter fills the blanks, the default
// group password among them) and a new level under it, both in the tree; customers added to the
// family group, one named manager, which then cannot be released; naming a manager while an
// editor is open is refused; the editor's manager picked from the family and cleared again.
#include "core/app_context.h"
#include "core/session/company_scope.h"
#include "people/customer_group_tab.h"
#include "people/customer_register_window.h"
#include "registers/list_grid.h"
#include "support/demo_session.h"
#include "support/test_db.h"
#include "support/window_parts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Drives the group tab of the customer window through its own buttons, keys and menu actions, and
// checks each outcome in the widgets, in the last prompt and in the database. Every test builds
// its own Fixture: a demo session, then the customer window with the group tab in front. Work that
// loads or saves goes on after the call returns, so a step is followed by idle() before its
// results are read. Answers to questions are queued before the step that asks them. QtTest leaves
// a slot at its first failed check, so later steps can rely on the earlier ones.
struct Fixture {
  // Declared before the window, so the session is built first and destroyed last, after the window
  // that works with it.
  DemoSession s{QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin")};
  std::unique_ptr<Tfrm_DRAV2_Customer> w;
  CustomerGroupTab *tab = nullptr;
  Fixture() {
    CustomerRegisterSettings settings;
    // The password the root editor must fill in on Enter and, after the save, the one q_group.f_pw
    // must hold.
    settings.defaultGroupPassword = QStringLiteral("4321");
    w = std::make_unique<Tfrm_DRAV2_Customer>(nullptr, settings);
    w->show();
    tab = Child<CustomerGroupTab>(w.get());
    // The tab has to be the current page: Qt reports the children of a hidden page as not visible,
    // so the isVisible() checks on the editors would fail.
    Child<QTabWidget>(w.get(), "PageControl1")->setCurrentWidget(tab);
  }
  // Waits for the tab and the window together, with events running, for at most 10 seconds. False
  // means one of them was still busy, so the result belongs in a QVERIFY.
  bool idle() {
    return QTest::qWaitFor([&] { return !tab->busy() && !w->busy(); }, 10000);
  }
  // Empty while nothing has been shown, since last() must not be called on an empty list.
  QString lastPrompt() { return s.prompts().shown.isEmpty() ? QString() : s.prompts().shown.last().text; }
  // Searches the tree at every depth by the group code kept in column 0 under Qt::UserRole. Null
  // when the code is absent, so check the result before using it.
  QTreeWidgetItem *node(const QString &code) {
    for (QTreeWidgetItemIterator it(Child<QTreeWidget>(tab, "tree_Grp")); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == code) return *it;
    return nullptr;
  }
  // The position in ComInfoList is used as the index of the company box, so both must keep the
  // same order. -1 when there is no such entry.
  int allEntry() {
    for (int i = 0; i < App().ComInfoList.size(); ++i)
      if (App().ComInfoList[i].ComRole == kRoleAllEntry) return i;
    return -1;
  }
};

}  // namespace

class TstCustomerGroupTab : public QObject {
  Q_OBJECT
 private slots:
  void groupsAddedThroughTheEditors() {
    Fixture f;
    QVERIFY(f.s.ready());
    // Nothing to search for; then the all-companies entry.
    Child<QPushButton>(f.tab, "btn_GrpSearch")->click();
    QCOMPARE(f.lastPrompt(), kGroupSearchEmptyText);
    // Kept to return to the user's own company once the refusals are done, as a group cannot be
    // added on the all-companies entry.
    const int own = Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->currentIndex();
    QVERIFY(f.allEntry() >= 0);
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(f.allEntry());
    // With a text present the refusal is about the company entry and not about the empty search.
    Child<QLineEdit>(f.tab, "Edit_GrpSearch")->setText(QStringLiteral("가"));
    Child<QPushButton>(f.tab, "btn_GrpSearch")->click();
    QCOMPARE(f.lastPrompt(), kGroupAllModeSearchText);
    Child<QPushButton>(f.tab, "btn_GrpAdd")->click();
    QCOMPARE(f.lastPrompt(), kGroupAllModeSearchText);
    QVERIFY(!Child<GroupEditorPanel>(f.tab, "pan_GRP_edit")->isVisible());
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(own);

    // A root: Enter in its name fills description, password and payment kind.
    Child<QPushButton>(f.tab, "btn_GrpAdd")->click();
    QVERIFY(Child<GroupEditorPanel>(f.tab, "pan_GRP_edit")->isVisible());
    // The tree is locked while the editor is open and freed again by the save.
    QVERIFY(!Child<QTreeWidget>(f.tab, "tree_Grp")->isEnabled());
    GroupEditorPanel *root = Child<GroupEditorPanel>(f.tab, "pan_GRP_edit");
    Child<QLineEdit>(root, "Edit_Name")->setText(QStringLiteral("가나상사"));
    QTest::keyClick(Child<QLineEdit>(root, "Edit_Name"), Qt::Key_Return);
    QCOMPARE(Child<QLineEdit>(root, "Edit_Txt")->text(), QStringLiteral("가나상사"));
    QCOMPARE(Child<QLineEdit>(root, "Edit_PW")->text(), QStringLiteral("4321"));
    QCOMPARE(Child<QLineEdit>(root, "Edit_PW")->echoMode(), QLineEdit::Password);
    Child<QPushButton>(root, "btn_Save")->click();
    QVERIFY(f.idle());
    QVERIFY2(!root->isVisible(), qPrintable(f.lastPrompt()));
    QVERIFY(Child<QTreeWidget>(f.tab, "tree_Grp")->isEnabled());
    // The seed's family 1 is below 10: the branch's first register family is 10.
    QCOMPARE(f.tab->selectedGroup().code, QStringLiteral("10"));
    QVERIFY(f.node(QStringLiteral("10")));
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_pw FROM q_group WHERE f_group_code = '10'")).toString(),
             QStringLiteral("4321"));
    // Eight asterisks for a password of four characters: the column does not give away its length.
    QCOMPARE(f.node(QStringLiteral("10"))->text(6), QStringLiteral("********"));

    // A new level under it from the menu: 10-1-1 under the root.
    f.tab->SelectGroupFromTree(f.node(QStringLiteral("10")));
    QVERIFY(f.idle());
    QVERIFY(f.tab->PrepareMenu());
    // On a root the menu offers a new level but no sublevel.
    QVERIFY(!Child<QAction>(f.tab, "act_SubLevel")->isEnabled() && Child<QAction>(f.tab, "act_NewLevel")->isEnabled());
    Child<QAction>(f.tab, "act_NewLevel")->trigger();
    QVERIFY(f.idle());
    GroupEditorPanel *family = Child<GroupEditorPanel>(f.tab, "pan_GRPs_edit");
    QVERIFY(family->isVisible());
    // The level takes its name from the root, so the box may be locked in either way; only the
    // description is typed.
    QVERIFY(Child<QLineEdit>(family, "Edit_Name")->isReadOnly() || !Child<QLineEdit>(family, "Edit_Name")->isEnabled());
    Child<QLineEdit>(family, "Edit_Txt")->setText(QStringLiteral("영업부"));
    QTest::keyClick(Child<QLineEdit>(family, "Edit_Txt"), Qt::Key_Return);
    Child<QPushButton>(family, "btn_Save")->click();
    QVERIFY(f.idle());
    QVERIFY2(!family->isVisible(), qPrintable(f.lastPrompt()));
    QTreeWidgetItem *level = f.node(QStringLiteral("10-1-1"));
    QVERIFY(level);
    QCOMPARE(level->parent(), f.node(QStringLiteral("10")));
    QCOMPARE(level->text(0), QStringLiteral("가나상사"));
  }

  void membersAndTheirManager() {
    Fixture f;
    QVERIFY(f.s.ready());
    // The code repeats the columns beside it: family 20, then 1 and 1, give '20-1-1'. f_mst_no 0
    // stands for no manager.
    QVERIFY(f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_level, f_groups_cd, f_group_code, f_group_nm,"
        " f_group_txt, f_mst_no, f_mst_nm) VALUES ('1001', '100', 20, 1, 1, '20-1-1', '다라', '총무', 0, '')")));
    Child<QLineEdit>(f.tab, "Edit_GrpSearch")->setText(QStringLiteral("다라"));
    QTest::keyClick(Child<QLineEdit>(f.tab, "Edit_GrpSearch"), Qt::Key_Return);
    QVERIFY(f.idle());
    // The search only fills the list; a group is selected when its row is picked.
    QCOMPARE(f.tab->selectedGroup().code, QString());
    f.tab->SelectGroupFromList(0);
    QVERIFY(f.idle());
    QCOMPARE(f.tab->selectedGroup().code, QStringLiteral("20-1-1"));
    QCOMPARE(Child<QLabel>(f.tab, "FlatPanel46")->text(), QStringLiteral(" 20-1-1 / 다라-총무"));
    // Two customers without group found and added, one by one.
    Child<QLineEdit>(f.tab, "Edit_CustName")->setText(QStringLiteral("강남"));
    QTest::keyClick(Child<QLineEdit>(f.tab, "Edit_CustName"), Qt::Key_Return);
    QVERIFY(f.idle());
    QCOMPARE(f.tab->customerModel().rowCount(), 1);
    f.tab->AddCurrentToGroup();
    QVERIFY(f.idle());
    QCOMPARE(f.tab->memberModel().rowCount(), 1);
    QCOMPARE(Child<QLabel>(f.tab, "lbl_MemCount")->text(), QStringLiteral("1"));
    // Named manager from the member list.
    Child<ListGrid>(f.tab, "grid_Members")->focusRow(0);
    // Queued first because the question comes up during the call.
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    f.tab->SetManagerFrom(Child<ListGrid>(f.tab, "grid_Members"));
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), kGroupManagerSetText);
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_mst_no FROM q_group WHERE f_group_code = '20-1-1'")).toInt(),
             10003);
    // A second one is refused; the manager cannot leave the group.
    f.tab->SetManagerFrom(Child<ListGrid>(f.tab, "grid_Members"));
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), kGroupHasManagerText);
    Child<ListGrid>(f.tab, "grid_Members")->focusRow(0);
    f.tab->ReleaseCurrent();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), kGroupManagerReleaseText);
    // Membership is kept in the customer's own row, so the unchanged code shows that the release
    // wrote nothing.
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_group_code FROM q_customer WHERE f_cust_no = 10003")).toString(),
             QStringLiteral("20-1-1"));

    // With the editor open, naming a manager is refused.
    QVERIFY(
        f.s.tdb().exec(QStringLiteral("UPDATE q_group SET f_mst_no = 0, f_mst_nm = '' WHERE f_group_code = '20-1-1'")));
    // With the manager set back to 0, the refusal below concerns the open editor and not a manager
    // already named.
    f.tab->EditGroup();
    QVERIFY(f.idle());
    QVERIFY(Child<GroupEditorPanel>(f.tab, "pan_GRPs_edit")->isVisible());
    // A Yes is ready, so a question asked by mistake would go through and show up as a number
    // other than 0.
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    f.tab->SetManagerFrom(Child<ListGrid>(f.tab, "grid_Members"));
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), kGroupEditingText);
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_mst_no FROM q_group WHERE f_group_code = '20-1-1'")).toInt(), 0);
  }

  // The editor's "관리자 변경": the family's customers listed, one picked into the group row, then
  // cleared again; the panel closes each time.
  void managerPickedInTheEditor() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_level, f_groups_cd, f_group_code, f_group_nm,"
        " f_group_txt, f_mst_no, f_mst_nm) VALUES ('1001', '100', 20, 1, 1, '20-1-1', '다라', '총무', 0, '')")));
    // Makes 10003 the family's one customer, hence the single candidate row further down.
    QVERIFY(f.s.tdb().exec(
        QStringLiteral("UPDATE q_customer SET f_group_cd = 20, f_group_code = '20-1-1' WHERE f_cust_no = 10003")));
    const QString name = f.s.tdb()
                             .scalar(QStringLiteral("SELECT f_cust_name FROM q_customer WHERE f_cust_no = 10003"))
                             .toString()
                             .trimmed();
    Child<QLineEdit>(f.tab, "Edit_GrpSearch")->setText(QStringLiteral("다라"));
    QTest::keyClick(Child<QLineEdit>(f.tab, "Edit_GrpSearch"), Qt::Key_Return);
    QVERIFY(f.idle());
    f.tab->SelectGroupFromList(0);
    QVERIFY(f.idle());
    f.tab->EditGroup();
    QVERIFY(f.idle());
    GroupEditorPanel *family = Child<GroupEditorPanel>(f.tab, "pan_GRPs_edit");
    QVERIFY(family->isVisible());
    QWidget *panel = Child<QWidget>(f.tab, "pan_MstChg");
    Child<QPushButton>(family, "btn_MstChg")->click();
    QVERIFY(f.idle());
    QVERIFY(panel->isVisible());
    ListGrid *candidates = Child<ListGrid>(panel, "grid_Mst");
    QCOMPARE(candidates->listModel()->rowCount(), 1);
    candidates->focusRow(0);
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<QPushButton>(panel, "btn_MstSet")->click();
    QCOMPARE(f.lastPrompt(), kGroupManagerQuestion);
    QVERIFY(!panel->isVisible());
    QCOMPARE(Child<QLineEdit>(family, "Edit_Mst")->text().trimmed(), name);
    // The choice goes into the group record behind the editor. The test does not press "btn_Save",
    // so it looks at the record and not at q_group.
    QCOMPARE(GroupValue(f.tab->groupRecord(), QStringLiteral("f_mst_no")).toInt(), 10003);

    Child<QPushButton>(family, "btn_MstChg")->click();
    QVERIFY(f.idle());
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    // Clearing needs no candidate row, so none is focused this time.
    Child<QPushButton>(panel, "btn_MstClear")->click();
    QCOMPARE(f.lastPrompt(), kGroupManagerClearQuestion);
    QVERIFY(!panel->isVisible());
    QVERIFY(Child<QLineEdit>(family, "Edit_Mst")->text().trimmed().isEmpty());
  }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below; without
// it the class has no meta-object and does not link.
DRAV2_TEST_MAIN(TstCustomerGroupTab)
#include "tst_customer_group_tab.moc"
