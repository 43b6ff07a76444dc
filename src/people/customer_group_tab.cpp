/*
 * Runs the customer group tab: a search fills a group list and a tree, choosing a group in either
 * reads its members, and customers move between the group and the customer list beside it. Three
 * ListReaders read the lists, while record reads and writes go through jobs_, whose first function
 * works on a DbConnection and whose second updates the widgets. Both views feed one selection,
 * held in selected_ and selectedLabel_. The two editors and the two pop-up panels share the single
 * record group_, so only one edit can be open at a time. After a write the lists are read again
 * instead of being patched row by row.
 */
#include "people/customer_group_tab.h"
#include "core/codes/code_tables.h"
#include "people/customer_group_panels.h"

#include "core/app_context.h"
#include "core/company/balances.h"
#include "core/db/tables/customer_tables.h"
#include "core/session/company_scope.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "registers/list_grid.h"
#include "registers/record_binding.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;
using G = QGroup;

const QColor kSelectedRow(0xB6, 0xCA, 0xEA);
const QString kEmpty = QStringLiteral("검색된 데이터가 없습니다.");

}  // namespace

// ---- the tab

CustomerGroupTab::CustomerGroupTab(QWidget *parent, const DbConnection &db, QComboBox *company,
                                   const QString &defaultGroupPassword)
    : QWidget(parent),
      db_(db),
      jobs_(QStringLiteral("CustomerGroups"), db_, this, [this] { emit workDone(); }),
      company_(company),
      defaultGroupPassword_(defaultGroupPassword),
      group_(MakeGroupRecord()) {
  // The readers are made before the widgets and connections that use them. buildPanels comes last
  // because Qt stacks later siblings on top, and the editors, pop-ups and cover must lie over the
  // lists.
  setObjectName(QStringLiteral("TabSheet_Group"));
  groupReader_ = new ListReader(QStringLiteral("GroupList"), this);
  memberReader_ = new ListReader(QStringLiteral("GroupMembers"), this);
  customerReader_ = new ListReader(QStringLiteral("GroupCustomers"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  buildSearchBar(root);
  buildMemberArea(root);
  buildPanels();

  connect(groupReader_, &ListReader::finished, this, [this](bool ok) { groupListRead(ok); });
  // A failed read is shown like an empty one: no rows, both counts 0 and the grid disabled, so the
  // members of an earlier group never stay on screen. Edit_MemPart was locked by LoadGroupMembers
  // and is unlocked here whether the read worked or not.
  connect(memberReader_, &ListReader::finished, this, [this](bool ok) {
    memberModel_->setRows(ok ? memberReader_->rows() : ListRows());
    const int n = memberModel_->rowCount();
    lbl_MemCount->setText(QString::number(n));
    lbl_PartCount->setText(QString::number(DistinctParts(memberModel_->rows())));
    grid_Members->setEnabled(n > 0);
    Edit_MemPart->setEnabled(true);
    setCover(false);
    emit workDone();
  });
  // Also reached by the refreshes after a group add or a release. Old rows are dropped on failure,
  // so the list never shows results of a different search than the last one run.
  connect(customerReader_, &ListReader::finished, this, [this](bool ok) {
    customerModel_->setRows(ok ? customerReader_->rows() : ListRows());
    grid_Customers->setEnabled(customerModel_->rowCount() > 0);
    setCover(false);
    emit workDone();
  });
}

CustomerGroupTab::~CustomerGroupTab() = default;

void CustomerGroupTab::buildSearchBar(QBoxLayout *root) {
  auto *bar = new QHBoxLayout;
  ui::label("", QStringLiteral("그룹검색"), this, bar);
  Edit_GrpSearch = ui::make<QLineEdit>("Edit_GrpSearch", this);
  bar->addWidget(Edit_GrpSearch);
  ui::label("", QStringLiteral("그룹설명"), this, bar);
  Edit_GrpTxt = ui::make<QLineEdit>("Edit_GrpTxt", this);
  bar->addWidget(Edit_GrpTxt);
  cb_GrpPayment = ui::make<QComboBox>("cb_GrpPayment", this);
  // The position of the chosen entry, not its text, goes into GroupSearch, and saveEnded passes 0
  // for "전체". Reordering these entries changes what a search asks for.
  cb_GrpPayment->addItems({QStringLiteral("전체"), QStringLiteral("신용"), QStringLiteral("현금")});
  bar->addWidget(cb_GrpPayment);
  btn_GrpSearch = ui::button("btn_GrpSearch", QStringLiteral("검색"), this, bar);
  btn_GrpAdd = ui::button("btn_GrpAdd", QStringLiteral("추가"), this, bar);
  btn_GrpDelete = ui::button("btn_GrpDelete", QStringLiteral("삭제"), this, bar);
  btn_GrpDelete->setEnabled(false);
  lbl_GrpCount = ui::label("lbl_GrpCount", QStringLiteral("cnt 0 "), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);
  for (QLineEdit *e : {Edit_GrpSearch, Edit_GrpTxt}) OnEnter(e, [this] { SearchGroups(); });
  connect(btn_GrpSearch, &QPushButton::clicked, this, &CustomerGroupTab::SearchGroups);
  connect(btn_GrpAdd, &QPushButton::clicked, this, &CustomerGroupTab::AddRootGroup);
  connect(btn_GrpDelete, &QPushButton::clicked, this, &CustomerGroupTab::DeleteSelectedGroup);

  tab_Grp = ui::make<QTabWidget>("tab_Grp", this);
  tree_Grp = ui::make<QTreeWidget>("tree_Grp", tab_Grp);
  // The headers must stay in the order of the fields in GroupNode::text, since buildTree puts
  // field 0 in column 0, field 1 in column 1 and so on. The widths below are matched by position
  // too, eight for eight columns.
  tree_Grp->setHeaderLabels({QStringLiteral("그룹명"), QStringLiteral("그룹설명"), QStringLiteral("그룹코드"),
                             QStringLiteral("관리자"), QStringLiteral("사용자"), QStringLiteral("결제"),
                             QStringLiteral("비밀번호"), QStringLiteral("할인율")});
  const int widths[] = {220, 160, 90, 90, 50, 50, 70, 60};
  for (int i = 0; i < 8; ++i) tree_Grp->setColumnWidth(i, widths[i]);
  tree_Grp->setContextMenuPolicy(Qt::CustomContextMenu);
  tab_Grp->addTab(tree_Grp, QStringLiteral("계층 보기"));
  groupModel_ = new ListModel(GroupListColumns(App().CodeArrays), this);
  grid_Grp = new ListGrid(tab_Grp, kEmpty, 17, kSelectedRow);
  grid_Grp->setObjectName(QStringLiteral("grid_Grp"));
  grid_Grp->setListModel(groupModel_);
  grid_Grp->setEnabled(false);
  grid_Grp->setContextMenuPolicy(Qt::CustomContextMenu);
  tab_Grp->addTab(grid_Grp, QStringLiteral("목록 보기"));
  root->addWidget(tab_Grp, 4);

  // One menu serves both views. Its actions work on the selected group, not on a clicked position,
  // so each view selects the group under the mouse before opening it.
  menu_Grp = new QMenu(this);
  act_Edit = menu_Grp->addAction(QStringLiteral("그룹정보 수정"));
  act_Edit->setObjectName(QStringLiteral("act_Edit"));
  act_SubLevel = menu_Grp->addAction(QStringLiteral("하위레벨 그룹 추가"));
  act_SubLevel->setObjectName(QStringLiteral("act_SubLevel"));
  act_NewLevel = menu_Grp->addAction(QStringLiteral("새 그룹 추가"));
  act_NewLevel->setObjectName(QStringLiteral("act_NewLevel"));
  connect(act_Edit, &QAction::triggered, this, &CustomerGroupTab::EditGroup);
  connect(act_SubLevel, &QAction::triggered, this, &CustomerGroupTab::AddSubLevelGroup);
  connect(act_NewLevel, &QAction::triggered, this, &CustomerGroupTab::AddNewLevelGroup);
  act_ExportGroups = menu_Grp->addAction(QStringLiteral("그룹 목록 엑셀로"));
  act_ExportGroups->setObjectName(QStringLiteral("act_ExportGroups"));
  // The export hands over grid_Grp even though the entry is visible only when the menu is opened
  // from the tree; the tree itself is never exported.
  connect(act_ExportGroups, &QAction::triggered, this, [this] { emit exportList(CustomerCsvList::Groups, grid_Grp); });
  connect(tree_Grp, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { SelectGroupFromTree(item); });
  // Item views report this position in viewport coordinates, so it goes straight into itemAt and
  // is mapped to the screen through the viewport. A click beside the items opens nothing.
  connect(tree_Grp, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    QTreeWidgetItem *item = tree_Grp->itemAt(at);
    if (!item) return;
    tree_Grp->setCurrentItem(item);
    // setCurrentItem does not emit itemClicked, so the selection has to be made by hand.
    // PrepareMenu then judges the group just clicked instead of the one chosen before.
    SelectGroupFromTree(item);
    if (!PrepareMenu()) return;
    act_ExportGroups->setVisible(true);
    menu_Grp->popup(tree_Grp->viewport()->mapToGlobal(at));
  });
  connect(grid_Grp, &ListGrid::rowClicked, this, &CustomerGroupTab::SelectGroupFromList);
  connect(grid_Grp, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    if (groupModel_->rowCount() == 0) {
      ShowInfo(kGroupListEmptyText, QString(), this);
      return;
    }
    // rowAt gives -1 below the last row, and then no menu opens and the selection stays as it was.
    const int row = grid_Grp->rowAt(at.y());
    if (row < 0) return;
    grid_Grp->focusRow(row);
    SelectGroupFromList(row);
    if (!PrepareMenu()) return;
    act_ExportGroups->setVisible(false);
    menu_Grp->popup(grid_Grp->viewport()->mapToGlobal(at));
  });

  // Shows selectedLabel_, the line describing the selected group; selectRow fills it, and a
  // company change or a deletion empties it.
  FlatPanel46 = ui::label("FlatPanel46", QString(), this);
  FlatPanel46->setFrameShape(QFrame::Panel);
  FlatPanel46->setFrameShadow(QFrame::Sunken);
  FlatPanel46->setMinimumHeight(22);
  root->addWidget(FlatPanel46);
}

void CustomerGroupTab::buildMemberArea(QBoxLayout *root) {
  auto *area = new QHBoxLayout;
  root->addLayout(area, 5);
  // The members of the selected group.
  auto *left = new QVBoxLayout;
  auto *filter = new QHBoxLayout;
  ui::label("", QStringLiteral("담당자"), this, filter);
  Edit_MemName = ui::make<QLineEdit>("Edit_MemName", this);
  filter->addWidget(Edit_MemName);
  ui::label("", QStringLiteral("부서"), this, filter);
  Edit_MemPart = ui::make<QLineEdit>("Edit_MemPart", this);
  filter->addWidget(Edit_MemPart);
  btn_MemSearch = ui::button("btn_MemSearch", QStringLiteral("검색"), this, filter);
  lbl_MemCount = ui::countLabel("lbl_MemCount", QStringLiteral("0"), this, filter, 48);
  lbl_MemCount->setToolTip(QStringLiteral("검색 고객 수"));
  ui::label("", QStringLiteral("부서수"), this, filter);
  lbl_PartCount = ui::countLabel("lbl_PartCount", QStringLiteral("0"), this, filter, 48);
  lbl_PartCount->setToolTip(QStringLiteral("부서 수"));
  left->addLayout(filter);
  // Only a placeholder: LoadGroupMembers replaces this model at each read. Code that needs the
  // member rows must go through memberModel_ when it runs and not keep a pointer to the model made
  // here.
  memberModel_ = new ListModel(GroupMemberColumns({}), this);
  grid_Members = new ListGrid(this, kEmpty, 17, kSelectedRow);
  grid_Members->setObjectName(QStringLiteral("grid_Members"));
  grid_Members->setListModel(memberModel_);
  grid_Members->setEnabled(false);
  grid_Members->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(grid_Members, 1);
  area->addLayout(left, 1);
  // The arrows between the lists.
  auto *arrows = new QVBoxLayout;
  arrows->addStretch(1);
  btn_AddArrow = ui::button("btn_AddArrow", QStringLiteral("◀ 추가"), this, arrows);
  btn_DelArrow = ui::button("btn_DelArrow", QStringLiteral("삭제 ▶"), this, arrows);
  arrows->addStretch(1);
  area->addLayout(arrows);
  // The customers without group.
  auto *right = new QVBoxLayout;
  auto *search = new QHBoxLayout;
  ui::label("", QStringLiteral("고객(사)명"), this, search);
  Edit_CustName = ui::make<QLineEdit>("Edit_CustName", this);
  search->addWidget(Edit_CustName);
  ui::label("", QStringLiteral("사용자"), this, search);
  Edit_CustUser = ui::make<QLineEdit>("Edit_CustUser", this);
  search->addWidget(Edit_CustUser);
  ui::label("", QStringLiteral("부서"), this, search);
  Edit_CustPart = ui::make<QLineEdit>("Edit_CustPart", this);
  search->addWidget(Edit_CustPart);
  btn_CustSearch = ui::button("btn_CustSearch", QStringLiteral("검색"), this, search);
  right->addLayout(search);
  customerModel_ = new ListModel(GroupCustomerColumns(App().CodeArrays), this);
  grid_Customers = new ListGrid(this, kEmpty, 17, kSelectedRow);
  grid_Customers->setObjectName(QStringLiteral("grid_Customers"));
  grid_Customers->setListModel(customerModel_);
  grid_Customers->setEnabled(false);
  grid_Customers->setContextMenuPolicy(Qt::CustomContextMenu);
  right->addWidget(grid_Customers, 1);
  area->addLayout(right, 1);

  connect(btn_MemSearch, &QPushButton::clicked, this, &CustomerGroupTab::LoadGroupMembers);
  OnEnter(Edit_MemName, [this] { LoadGroupMembers(); });
  connect(btn_CustSearch, &QPushButton::clicked, this, &CustomerGroupTab::SearchGroupCustomers);
  for (QLineEdit *e : {Edit_CustName, Edit_CustUser, Edit_CustPart}) OnEnter(e, [this] { SearchGroupCustomers(); });
  // The arrows do nothing, without a message, unless both the source list and the group list have
  // rows. The methods behind them make their own checks as well, since the context menus call them
  // directly.
  connect(btn_AddArrow, &QPushButton::clicked, this, [this] {
    if (customerModel_->rowCount() > 0 && groupModel_->rowCount() > 0) AddSelectedToGroup();
  });
  connect(btn_DelArrow, &QPushButton::clicked, this, [this] {
    if (memberModel_->rowCount() > 0 && groupModel_->rowCount() > 0) ReleaseSelected();
  });
  // A double click moves a single row, while the arrows and the menus move all selected rows.
  connect(grid_Customers, &QAbstractItemView::doubleClicked, this, [this] { AddCurrentToGroup(); });
  connect(grid_Members, &QAbstractItemView::doubleClicked, this, [this] { ReleaseCurrent(); });
  auto *customerMenu = new QMenu(this);
  connect(customerMenu->addAction(QStringLiteral("선택 고객 모두 그룹으로 등록")), &QAction::triggered, this,
          &CustomerGroupTab::AddSelectedToGroup);
  connect(customerMenu->addAction(QStringLiteral("그룹 관리자로 등록")), &QAction::triggered, this,
          [this] { SetManagerFrom(grid_Customers); });
  connect(customerMenu->addAction(QStringLiteral("고객목록 엑셀로")), &QAction::triggered, this,
          [this] { emit exportList(CustomerCsvList::UngroupedCustomers, grid_Customers); });
  connect(grid_Customers, &QWidget::customContextMenuRequested, this,
          [this, customerMenu](const QPoint &at) { customerMenu->popup(grid_Customers->viewport()->mapToGlobal(at)); });
  auto *memberMenu = new QMenu(this);
  connect(memberMenu->addAction(QStringLiteral("선택된 고객 모두 그룹에서 해제")), &QAction::triggered, this,
          &CustomerGroupTab::ReleaseSelected);
  connect(memberMenu->addAction(QStringLiteral("관리자로 등록")), &QAction::triggered, this,
          [this] { SetManagerFrom(grid_Members); });
  connect(memberMenu->addAction(QStringLiteral("목록을 엑셀로")), &QAction::triggered, this,
          [this] { emit exportList(CustomerCsvList::GroupMembers, grid_Members); });
  // Unlike the customer menu, which opens anywhere in its list, this one needs a row under the
  // mouse.
  connect(grid_Members, &QWidget::customContextMenuRequested, this, [this, memberMenu](const QPoint &at) {
    if (grid_Members->rowAt(at.y()) < 0 || memberModel_->rowCount() == 0) return;
    memberMenu->popup(grid_Members->viewport()->mapToGlobal(at));
  });
}

// Makes the two editors over the same record, the first for root groups (true) and the second for
// groups inside a family (false). SaveGroup and EditGroup depend on this pairing when they choose
// between the root and the family path.
void CustomerGroupTab::buildPanels() {
  pan_GRP_edit = new GroupEditorPanel(group_, true, this);
  pan_GRPs_edit = new GroupEditorPanel(group_, false, this);
  for (GroupEditorPanel *e : {pan_GRP_edit, pan_GRPs_edit}) {
    connect(e, &GroupEditorPanel::saveClicked, this, [this, e] { SaveGroup(e); });
    connect(e, &GroupEditorPanel::cancelClicked, this, [this, e] { CancelGroup(e); });
    // pan_MstChg and pan_addr_zip are created further down. That works because the lambdas capture
    // this and read the members only when the signal arrives.
    connect(e, &GroupEditorPanel::managerClicked, this, [this, e] { pan_MstChg->OpenManagerPanel(e); });
    connect(e, &GroupEditorPanel::zipEntered, this, [this, e] { pan_addr_zip->SearchPostcode(e); });
  }
  // Enter in the root's name fills the blanks: description, password, payment kind.
  connect(pan_GRP_edit, &GroupEditorPanel::nameEntered, this, [this] {
    // Only blanks are filled, so typed values survive: with the name "Sales" and an empty
    // description, the description becomes "Sales", while an existing one is kept. The default
    // password is offered only if none is stored. The values go into the record, not the fields,
    // which is why showRecord has to follow.
    if (!group_.editing()) return;
    const QString name = GroupText(group_, G::f_group_nm.name).trimmed();
    if (GroupText(group_, G::f_group_txt.name).trimmed().isEmpty()) SetGroupValue(group_, G::f_group_txt.name, name);
    if (!passwordStored_) pan_GRP_edit->offerPassword(defaultGroupPassword_);
    if (GroupText(group_, G::f_payment_cd.name).trimmed().isEmpty())
      SetGroupValue(group_, G::f_payment_cd.name, QStringLiteral("01"));
    pan_GRP_edit->showRecord();
  });

  pan_MstChg = new GroupManagerPanel(
      group_, db_, [this](QString &comNo, QString &comsNo) { return companyChosen(&comNo, &comsNo); },
      [this] { return !selected_.code.isEmpty(); }, this);
  pan_addr_zip = new GroupPostcodePanel(group_, db_, this);
  // The two panels each declare their own workDone and have no common base that does, so the loop
  // connects by signal name. Such names are checked only at run time: after renaming the signal
  // this still compiles but no longer connects.
  for (QObject *panel : {static_cast<QObject *>(pan_MstChg), static_cast<QObject *>(pan_addr_zip)})
    connect(panel, SIGNAL(workDone()), this, SIGNAL(workDone()));
  pan_Busy = ui::coverPanel("pan_Busy", this, QSize(280, 60));
  pan_Busy->setFrameShape(QFrame::Box);
}

// Covers each reader, both pop-up panels and the job queue. A new source of background work has to
// be added here and has to end in workDone, as the present ones do, or those waiting on the tab
// will miss it.
bool CustomerGroupTab::busy() const {
  return groupReader_->busy() || memberReader_->busy() || customerReader_->busy() || pan_MstChg->busy() ||
         pan_addr_zip->busy() || jobs_.busy();
}

void CustomerGroupTab::setCover(bool on) { ui::showCover(pan_Busy, on); }

// Relies on the selector listing the companies in the order of App().ComInfoList: with 5
// companies, indexes 0 to 4 are accepted, and -1 or 5 gives false. The entry standing for all
// companies gives false too. On false the outputs are left untouched, and a null output is
// skipped, so the call also serves as a plain test.
bool CustomerGroupTab::companyChosen(QString *comNo, QString *comsNo, int *grpNo) const {
  const int index = company_ ? company_->currentIndex() : -1;
  if (index < 0 || index >= App().ComInfoList.size()) return false;
  const TCom_Info &c = App().ComInfoList[index];
  if (c.ComRole == kRoleAllEntry) return false;
  if (comNo) *comNo = c.f_com_no.str().trimmed();
  if (comsNo) *comsNo = c.f_coms_no.str().trimmed();
  if (grpNo) *grpNo = c.f_grp_no;
  return true;
}

// Returns the tab to its state before any search, dropping an unsaved edit without asking.
// Clearing searched_ matters as much as clearing the rows: until the next search LoadGroupList
// returns at once, so the old search is not repeated for the new company.
void CustomerGroupTab::CompanyChanged() {
  if (group_.editing()) group_.cancel();
  for (QFrame *w : {static_cast<QFrame *>(pan_GRP_edit), static_cast<QFrame *>(pan_GRPs_edit),
                    static_cast<QFrame *>(pan_MstChg), static_cast<QFrame *>(pan_addr_zip)})
    w->hide();
  tree_Grp->setEnabled(true);
  tree_Grp->clear();
  groupModel_->setRows(ListRows());
  memberModel_->setRows(ListRows());
  customerModel_->setRows(ListRows());
  for (ListGrid *g : {grid_Grp, grid_Members, grid_Customers}) g->setEnabled(false);
  lbl_GrpCount->setText(QStringLiteral("cnt 0 "));
  searched_ = false;
  selected_ = {};
  selectedLabel_.clear();
  FlatPanel46->clear();
  btn_GrpDelete->setEnabled(false);
}

// ---- groups

void CustomerGroupTab::SearchGroups() {
  if (!companyChosen()) {
    ShowInfo(kGroupAllModeSearchText, QString(), this);
    return;
  }
  const GroupSearch s{Edit_GrpSearch->text(), Edit_GrpTxt->text(), cb_GrpPayment->currentIndex()};
  if (!GroupSearchAllowed(s)) {
    ShowInfo(kGroupSearchEmptyText, QString(), this);
    return;
  }
  // The search is stored only after both checks. A refused one leaves the previous search in
  // place, and the reloads after saving, deleting or setting a manager go on repeating that.
  search_ = s;
  searched_ = true;
  LoadGroupList(true);
}

// Repeats the stored search, not what the search fields hold now. It does nothing before the first
// search, without a single chosen company, or while a group read is running.
void CustomerGroupTab::LoadGroupList(bool rebuildTree) {
  QString comNo, comsNo;
  if (!searched_ || !companyChosen(&comNo, &comsNo) || groupReader_->busy()) return;
  // The focused group is remembered by its code, as its row number may differ in the new result.
  // The code and rebuildPending_ wait in members until groupListRead picks them up.
  const int row = grid_Grp->focusedRow();
  codeToReturn_ = row >= 0 && row < groupModel_->rowCount()
                      ? groupModel_->rows().text(row, G::f_group_code.name).trimmed()
                      : QString();
  rebuildPending_ = rebuildTree;
  setCover(true);
  groupReader_->start(db_, GroupListStatement(comNo, comsNo, search_, db_.dialect()));
}

void CustomerGroupTab::groupListRead(bool ok) {
  setCover(false);
  groupModel_->setRows(ok ? groupReader_->rows() : ListRows());
  const int n = groupModel_->rowCount();
  // A reload can end while an editor is open. The grid then stays disabled, as openEditor left it,
  // and closeEditor enables it again.
  grid_Grp->setEnabled(n > 0 && !group_.editing());
  lbl_GrpCount->setText(n > 0 ? QStringLiteral("cnt ") + QString::number(n) : QStringLiteral("cnt 0 "));
  if (n == 0)
    tree_Grp->clear();
  else if (rebuildPending_)
    buildTree();
  // A group just saved takes precedence over the row focused before the read. The first row whose
  // code starts with the target wins: with rows B, A1, A2 and target A2, at becomes 2. If nothing
  // matches or the target is empty, at stays 0 and the first row gets the focus.
  const QString target = !selectAfterLoad_.isEmpty() ? selectAfterLoad_ : codeToReturn_;
  int at = 0;
  for (int i = 0; !target.isEmpty() && i < n; ++i)
    if (groupModel_->rows().text(i, G::f_group_code.name).trimmed().startsWith(target)) {
      at = i;
      break;
    }
  if (n > 0) grid_Grp->focusRow(at);
  // Only after a save is the row also selected, which reads its members; a plain search just moves
  // the focus. selectAfterLoad_ is cleared even when the read failed or came back empty, so that
  // it cannot redirect a later search.
  if (!selectAfterLoad_.isEmpty() && n > 0) SelectGroupFromList(at);
  selectAfterLoad_.clear();
  emit workDone();
}

void CustomerGroupTab::buildTree() {
  tree_Grp->clear();
  const QVector<GroupNode> nodes = BuildGroupTree(groupModel_->rows(), App().CodeArrays);
  QVector<QTreeWidgetItem *> items;
  for (const GroupNode &node : nodes) {
    // items runs parallel to nodes, so a parent must come before its children: a node with parent
    // 1 hangs under items[1], which has to exist already. A negative parent makes a top-level
    // item.
    auto *item = node.parent >= 0 ? new QTreeWidgetItem(items[node.parent]) : new QTreeWidgetItem(tree_Grp);
    const QStringList fields = node.text.split(QLatin1Char(';'));
    for (int c = 0; c < fields.size(); ++c) item->setText(c, fields[c]);
    // The code kept here is the only link from a tree item back to its list row; selectTreeCode
    // and SelectGroupFromTree both compare against it.
    item->setData(0, Qt::UserRole, node.code);
    items << item;
  }
  tree_Grp->expandAll();
  // Clearing the tree lost its current item, so the last chosen group is marked again. An empty
  // code, or one no longer in the tree, marks nothing.
  selectTreeCode(codeToSelect_);
}

// Moves only the tree's highlight. As itemClicked comes from the mouse alone, this does not call
// back into SelectGroupFromTree, and the list can keep the tree in step without a loop.
void CustomerGroupTab::selectTreeCode(const QString &code) {
  if (code.isEmpty()) return;
  for (QTreeWidgetItemIterator it(tree_Grp); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == code) {
      tree_Grp->setCurrentItem(*it);
      return;
    }
}

// Both views end here. The row must be valid, which the callers check.
void CustomerGroupTab::selectRow(int row) {
  const ListRows &rows = groupModel_->rows();
  selected_.groupCd = rows.value(row, G::f_group_cd.name).toInt();
  selected_.level = rows.value(row, G::f_group_level.name).toInt();
  selected_.groupsCd = rows.value(row, G::f_groups_cd.name).toInt();
  selected_.code = rows.text(row, G::f_group_code.name).trimmed();
  selectedManager_ = rows.value(row, G::f_mst_no.name).toInt();
  selectedName_ = rows.text(row, G::f_group_nm.name).trimmed();
  // Code X, name N and description T give " X / N-T". Because of the fixed separators the label is
  // never empty once a group is selected, and other methods use its emptiness as the test for "no
  // group selected".
  selectedLabel_ = QStringLiteral(" ") + selected_.code + QStringLiteral(" / ") + selectedName_ + QLatin1Char('-') +
                   rows.text(row, G::f_group_txt.name).trimmed();
  FlatPanel46->setText(selectedLabel_);
  codeToSelect_ = selected_.code;
  // Must stay last, since LoadGroupMembers builds its columns and its statement from selected_ and
  // refuses an empty selectedLabel_.
  LoadGroupMembers();
}

// An invalid row only switches off the delete button; the earlier selection and its members
// remain.
void CustomerGroupTab::SelectGroupFromList(int row) {
  if (row < 0 || row >= groupModel_->rowCount()) {
    btn_GrpDelete->setEnabled(false);
    return;
  }
  btn_GrpDelete->setEnabled(true);
  selectRow(row);
  selectTreeCode(selected_.code);
}

// Finds the list row with the item's code, because the other values of the group are only in the
// list. The focus moves along with it, which DeleteSelectedGroup and LoadGroupList rely on, as
// they go by the focused row.
void CustomerGroupTab::SelectGroupFromTree(QTreeWidgetItem *item) {
  if (!item || groupModel_->rowCount() == 0) return;
  const QString code = item->data(0, Qt::UserRole).toString();
  codeToSelect_ = code;
  addOnCode_ = code;
  for (int i = 0; i < groupModel_->rowCount(); ++i)
    if (groupModel_->rows().text(i, G::f_group_code.name).trimmed() == code) {
      grid_Grp->focusRow(i);
      btn_GrpDelete->setEnabled(true);
      selectRow(i);
      return;
    }
}

// Returning false means the menu must not open: no single company, no selected group, or an edit
// in progress. Otherwise the two add entries are enabled according to the selected code.
bool CustomerGroupTab::PrepareMenu() {
  if (!companyChosen() || selectedLabel_.isEmpty() || group_.editing()) return false;
  const GroupMenuState s = GroupMenuFor(selected_.code);
  act_SubLevel->setEnabled(s.subLevel);
  act_NewLevel->setEnabled(s.newLevel);
  return true;
}

// The insert or edit on group_ must have been started already, since showRecord displays that
// record. The password field is emptied first, so that text typed for another group does not carry
// over. Both views are locked to keep the selection from changing under the open editor.
void CustomerGroupTab::openEditor(GroupEditorPanel *editor) {
  tree_Grp->setEnabled(false);
  grid_Grp->setEnabled(false);
  editor->clearPassword();
  editor->showRecord();
  editor->move(tab_Grp->geometry().topLeft() + QPoint(20, 24));
  editor->show();
  editor->raise();
}

// Hides the manager and postcode pop-ups too, since they write into the record the editor was
// showing. It does not end the edit itself: CancelGroup cancels group_ first, and a save brings
// back the saved record.
void CustomerGroupTab::closeEditor(GroupEditorPanel *editor) {
  editor->hide();
  pan_MstChg->hide();
  pan_addr_zip->hide();
  tree_Grp->setEnabled(true);
  grid_Grp->setEnabled(groupModel_->rowCount() > 0);
}

void CustomerGroupTab::AddRootGroup() {
  QString comNo, comsNo;
  int grpNo = 0;
  if (!companyChosen(&comNo, &comsNo, &grpNo)) {
    ShowInfo(kGroupAllModeSearchText, QString(), this);
    return;
  }
  if (group_.editing()) return;
  group_.startInsert({NewRootGroupValues(comNo, comsNo, grpNo)});
  // SaveGroup passes all of these to the save functions, so each way of opening an editor has to
  // set them afresh; otherwise values from the previous edit would go along.
  adding_ = true;
  newLevel_ = false;
  remembered_.clear();
  passwordStored_ = false;
  openEditor(pan_GRP_edit);
  // Changing the manager is enabled only by EditGroup, for groups already stored.
  pan_GRP_edit->setManagerEnabled(false);
  pan_GRP_edit->focusField(GroupField::Name);
}

void CustomerGroupTab::AddNewLevelGroup() { startFamilyAdd(true); }
void CustomerGroupTab::AddSubLevelGroup() { startFamilyAdd(false); }

// Opens the family editor on values derived from the selected group. The two menu entries differ
// in the level handed to NewFamilyGroupValues: a new level starts from GetMaxGroupLevel for the
// family, a sublevel from the selected group's own level.
void CustomerGroupTab::startFamilyAdd(bool newLevel) {
  QString comNo, comsNo;
  int grpNo = 0;
  if (!companyChosen(&comNo, &comsNo, &grpNo)) {
    ShowInfo(kGroupAllModeSearchText, QString(), this);
    return;
  }
  if (selectedLabel_.isEmpty() || group_.editing() || jobs_.busy()) return;
  // A copy, because the views stay usable while the job runs and another click changes selected_.
  // The new group must still derive from the one the menu was opened on.
  const GroupRef current = selected_;
  struct Read {
    QVariantMap values;
    bool ok = false;
  };
  // Carries the result from the job to the function that follows it and has to outlive this call,
  // so both share ownership. If the group cannot be read or is not found, ok stays false and no
  // editor opens.
  auto read = std::make_shared<Read>();
  jobs_.run(
      [read, current, comNo, comsNo, grpNo, newLevel](DbConnection &db) {
        RecordEditor cur = MakeGroupRecord();
        if (!cur.read(db, QStringLiteral("frm_DRAV_S6.ADOQuery_GRP"), GroupRecordKey(comNo, comsNo, current.code)) ||
            !cur.found())
          return;
        const int level = newLevel ? GetMaxGroupLevel(db, comNo + comsNo, current.groupCd) : current.level;
        read->values = NewFamilyGroupValues(cur, grpNo, level);
        read->ok = true;
      },
      [this, read, newLevel, current] {
        // Checked again because AddRootGroup does not wait for jobs_ and may have opened its
        // editor while the read was running.
        if (!read->ok || group_.editing()) return;
        group_.startInsert({read->values});
        adding_ = true;
        newLevel_ = newLevel;
        addOnCode_ = current.code;
        remembered_.clear();
        passwordStored_ = false;
        openEditor(pan_GRPs_edit);
        pan_GRPs_edit->checkStartDay();
        pan_GRPs_edit->setManagerEnabled(false);
        pan_GRPs_edit->focusField(GroupField::Text);
      });
}

void CustomerGroupTab::EditGroup() {
  QString comNo, comsNo;
  if (!companyChosen(&comNo, &comsNo)) {
    ShowInfo(kGroupAllModeEditText, QString(), this);
    return;
  }
  if (groupModel_->rowCount() == 0 || selectedLabel_.isEmpty() || group_.editing() || jobs_.busy()) return;
  const QString code = selected_.code;
  struct Read {
    RecordEditor record = MakeGroupRecord();
    CheckAnswer password = CheckAnswer::Unread;
  };
  // The group is read into a record of its own, so group_ stays untouched until both the record
  // and the answer about its password are there. The answer starts as Unread and keeps that value
  // if the record was not read.
  auto read = std::make_shared<Read>();
  jobs_.run(
      [read, comNo, comsNo, code](DbConnection &db) {
        if (read->record.read(db, QStringLiteral("frm_DRAV_S6.ADOQuery_GRP"), GroupRecordKey(comNo, comsNo, code)) &&
            read->record.found())
          read->password = GroupHasPassword(db, comNo, comsNo, code);
      },
      [this, read] {
        if (!read->record.found() || group_.editing()) return;
        if (read->password == CheckAnswer::Unread) {
          // Not knowing whether a password is stored, the editor would ask for one that is.
          ShowDbConnectFailure();
          return;
        }
        // The record is assigned into group_, not swapped for another object, because the editors
        // and pop-up panels were built on group_ itself and GroupManagerPanel and
        // GroupPostcodePanel hold references to it.
        group_ = read->record;
        group_.startEdit();
        // Filled in after startEdit, so the default is part of the edit and can be cancelled with
        // it.
        if (GroupText(group_, G::f_acc_date.name).trimmed().isEmpty())
          SetGroupValue(group_, G::f_acc_date.name, QStringLiteral("31"));
        adding_ = false;
        newLevel_ = false;
        passwordStored_ = read->password == CheckAnswer::Yes;
        const bool root = GroupValue(group_, G::f_group_level.name).toInt() == 0;
        const QString name = GroupText(group_, G::f_group_nm.name).trimmed();
        // Keeps the text as it was before the edit, for the save to use: a root remembers its
        // name, a family group name and description joined, so "A" and "B" give "AB". Level 0 is
        // what marks a root, and it chooses the editor too.
        remembered_ = root ? name : name + GroupText(group_, G::f_group_txt.name).trimmed();
        GroupEditorPanel *editor = root ? pan_GRP_edit : pan_GRPs_edit;
        openEditor(editor);
        editor->setManagerEnabled(true);
        editor->focusField(root ? GroupField::Name : GroupField::Text);
      });
}

// A root needs a single company chosen, a family group needs a selected group; the start day check
// can stop either before anything is written.
void CustomerGroupTab::SaveGroup(GroupEditorPanel *editor) {
  if (!group_.editing() || jobs_.busy()) return;
  if (editor->root && !companyChosen()) {
    ShowInfo(kGroupAllModeSaveText, QString(), this);
    return;
  }
  if (!editor->root && selectedLabel_.isEmpty()) {
    ShowInfo(kGroupSelectFirstText, QString(), this);
    return;
  }
  if (!editor->checkStartDay()) return;
  GroupSaveInput in;
  in.adding = adding_;
  in.remembered = remembered_;
  in.typedPassword = editor->password();
  in.passwordStored = passwordStored_;
  in.newLevel = newLevel_;
  struct Save {
    RecordEditor record;
    GroupSaveResult result;
  };
  // The worker saves a copy, so it never shares a record with the widgets. The copy replaces
  // group_ afterwards on success and failure alike, so anything the save changed in it reaches the
  // editor.
  auto job = std::make_shared<Save>(Save{group_, {}});
  const bool root = editor->root;
  editor->setSaveEnabled(false);
  jobs_.run(
      [job, in, root](DbConnection &db) {
        job->result = root ? SaveRootGroup(db, job->record, in) : SaveFamilyGroup(db, job->record, in);
      },
      [this, job, editor] {
        editor->setSaveEnabled(true);
        group_ = job->record;
        saveEnded(editor, job->result);
      });
}

// On failure the editor stays open with the returned record, and the focus goes to the field named
// in the result so the user can correct it. Only success closes it and reloads the groups.
void CustomerGroupTab::saveEnded(GroupEditorPanel *editor, const GroupSaveResult &r) {
  if (!r.outcome.ok()) {
    editor->showRecord();
    if (r.unreachable) ShowDbConnectFailure();  // nothing written, or not known whether it was
    if (!r.outcome.message.isEmpty()) ShowInfo(r.outcome.message, QString(), this);
    editor->focusField(r.focus);
    return;
  }
  closeEditor(editor);
  editor->clearPassword();
  adding_ = false;
  // Two targets for one code: codeToSelect_ marks the group in the rebuilt tree, selectAfterLoad_
  // selects its list row and reads the members.
  codeToSelect_ = r.code;
  selectAfterLoad_ = r.code;
  // LoadGroupList does nothing without a search, so one is made up from the part of the code
  // before the first hyphen: "12-3" searches for "12", with no description and any payment kind.
  if (!searched_) {
    // No search yet: the list opens on the saved group's family.
    search_ = GroupSearch{r.code.section(QLatin1Char('-'), 0, 0), QString(), 0};
    searched_ = true;
  }
  LoadGroupList(true);
}

void CustomerGroupTab::CancelGroup(GroupEditorPanel *editor) {
  group_.cancel();
  adding_ = false;
  closeEditor(editor);
}

void CustomerGroupTab::DeleteSelectedGroup() {
  QString comNo, comsNo;
  if (groupModel_->rowCount() == 0 || jobs_.busy()) return;
  if (!companyChosen(&comNo, &comsNo)) {
    ShowInfo(kGroupAllModeSaveText, QString(), this);
    return;
  }
  const int row = grid_Grp->focusedRow();
  if (row < 0) return;
  // Deletion goes by the list's focused row. The code is copied out of it because the job runs
  // after this method has returned, when the rows may have been replaced.
  const QString code = groupModel_->rows().text(row, G::f_group_code.name).trimmed();
  if (!AskYesCancel(kGroupDeleteQuestion, QString(), this)) return;
  jobs_.run([comNo, comsNo, code](DbConnection &db) { DeleteGroup(db, comNo, comsNo, code); },
            [this] {
              // The deleted group must not remain the target of adds, releases or the menu, so the
              // selection is emptied before the reload. The reload still looks for the old code
              // and falls back to the first row when it is gone.
              selected_ = {};
              selectedLabel_.clear();
              FlatPanel46->clear();
              memberModel_->setRows(ListRows());
              grid_Members->setEnabled(false);
              btn_GrpDelete->setEnabled(false);
              LoadGroupList(true);
            });
}

// ---- members

void CustomerGroupTab::SearchGroupCustomers() {
  QString comNo, comsNo;
  if (!companyChosen(&comNo, &comsNo)) {
    ShowInfo(kGroupAllModeSearchText, QString(), this);
    return;
  }
  const GroupCustomerSearch s{Edit_CustName->text(), Edit_CustUser->text(), Edit_CustPart->text()};
  if (!GroupCustomerSearchAllowed(s)) {
    ShowInfo(kGroupCustomerSearchEmptyText, QString(), this);
    return;
  }
  // Stored before the busy check on purpose of order: even if this read cannot start now, the
  // refresh after an add repeats the latest search and not an older one.
  customerStatement_ = GroupCustomerStatement(comNo, comsNo, s, db_.dialect());
  if (customerReader_->busy()) return;
  setCover(true);
  customerReader_->start(db_, customerStatement_);
}

// Reads the members of selected_, narrowed by the name and department fields. It serves both the
// search button and each change of selection, so a filter left in those fields also applies to the
// next group.
void CustomerGroupTab::LoadGroupMembers() {
  QString comNo, comsNo;
  if (memberReader_->busy() || !companyChosen(&comNo, &comsNo)) return;
  if (selectedLabel_.isEmpty()) {
    setCover(false);
    ShowInfo(kGroupFirstText, QString(), this);
    return;
  }
  // The columns follow the group: a root colours its own members.
  ListModel *old = memberModel_;
  // The busy check above ensures that no running read is still meant for the old model. The grid
  // gets the new model before the old one is released, and deleteLater keeps the old one alive
  // until the current event, perhaps a click in that very grid, has been handled.
  memberModel_ = new ListModel(GroupMemberColumns(selected_), this);
  grid_Members->setListModel(memberModel_);
  old->deleteLater();
  Edit_MemPart->setEnabled(false);
  memberReader_->start(
      db_, GroupMemberStatement(comNo, comsNo, selected_, Edit_MemName->text(), Edit_MemPart->text(), db_.dialect()));
}

// Qt counts a row here only if all its columns are selected, and promises no order, hence the
// sort: 7, 2, 4 becomes 2, 4, 7. With nothing selected the focused row stands in; with no focus
// either, the result is empty and the callers stop.
QVector<int> CustomerGroupTab::selectedRows(ListGrid *grid) const {
  QVector<int> rows;
  for (const QModelIndex &i : grid->selectionModel()->selectedRows()) rows << i.row();
  if (rows.isEmpty() && grid->focusedRow() >= 0) rows << grid->focusedRow();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void CustomerGroupTab::AddSelectedToGroup() {
  QString comNo, comsNo;
  if (!companyChosen(&comNo, &comsNo) || jobs_.busy()) return;
  if (selectedLabel_.isEmpty()) {
    ShowInfo(kGroupSelectFirstText, QString(), this);
    return;
  }
  QVector<int> custNos;
  // Customer numbers and the group are copied before the job starts, since rows and selection may
  // change while it runs.
  for (int row : selectedRows(grid_Customers)) custNos << customerModel_->rows().value(row, C::f_cust_no.name).toInt();
  if (custNos.isEmpty()) return;
  const GroupRef group = selected_;
  jobs_.run([=](DbConnection &db) { AddToGroup(db, comNo, comsNo, group, custNos); },
            [this] {
              // Repeating the last customer search lets customers who now have a group drop out of
              // the list. An empty statement means none has been searched for yet, so there is
              // nothing to refresh.
              if (!customerStatement_.sql.isEmpty() && !customerReader_->busy())
                customerReader_->start(db_, customerStatement_);
              LoadGroupMembers();
            });
}

void CustomerGroupTab::AddCurrentToGroup() {
  if (selected_.code.isEmpty()) {
    ShowInfo(kGroupSelectFirstText, QString(), this);
    return;
  }
  if (customerModel_->rowCount() == 0) return;
  if (groupModel_->rowCount() == 0 || selectedLabel_.isEmpty()) {
    ShowInfo(kGroupFirstText, QString(), this);
    return;
  }
  // AddSelectedToGroup works on the selection, so the focused row is made the selection first.
  grid_Customers->selectRow(grid_Customers->focusedRow());
  AddSelectedToGroup();
}

void CustomerGroupTab::ReleaseSelected() {
  QString comNo, comsNo;
  if (!companyChosen(&comNo, &comsNo) || jobs_.busy() || selectedLabel_.isEmpty()) return;
  QVector<GroupMember> members;
  // Each member goes with the group code from its own row, not with selected_.code.
  for (int row : selectedRows(grid_Members))
    members << GroupMember{memberModel_->rows().value(row, C::f_cust_no.name).toInt(),
                           memberModel_->rows().text(row, C::f_group_code.name).trimmed()};
  if (members.isEmpty()) return;
  auto result = std::make_shared<ReleaseResult>();
  jobs_.run([=](DbConnection &db) { *result = ReleaseFromGroup(db, comNo, comsNo, members); },
            [this, result] {
              // One message for each manager counted in the result, so two managers show it twice.
              for (int i = 0; i < result->managers; ++i) ShowInfo(kGroupManagerReleaseText, QString(), this);
              // SearchGroupCustomers turns down an empty search. With no name typed, the shortened
              // name of the group is put in, so the search that follows has something to look for.
              if (Edit_CustName->text().trimmed().isEmpty()) Edit_CustName->setText(TruncateMbcs(selectedName_, 4));
              SearchGroupCustomers();
              LoadGroupMembers();
            });
}

void CustomerGroupTab::ReleaseCurrent() {
  QString comNo, comsNo;
  if (!companyChosen(&comNo, &comsNo) || jobs_.busy()) return;
  if (selected_.code.isEmpty()) {
    ShowInfo(kGroupSelectFirstText, QString(), this);
    return;
  }
  const int row = grid_Members->focusedRow();
  if (memberModel_->rowCount() == 0 || row < 0) return;
  const ListRows &rows = memberModel_->rows();
  // Everything needed later is copied from the row now: number and group code for the release,
  // name and department for finding the customer again in the other list.
  const GroupMember member{rows.value(row, C::f_cust_no.name).toInt(), rows.text(row, C::f_group_code.name).trimmed()};
  const QString custNm = rows.text(row, C::f_cust_nm.name).trimmed();
  const QString part = rows.text(row, C::f_cust_part.name).trimmed();
  auto result = std::make_shared<ReleaseResult>();
  jobs_.run([=](DbConnection &db) { *result = ReleaseFromGroup(db, comNo, comsNo, {member}); },
            [=, this] {
              // If the result counts a manager, the message is all that happens; neither list is
              // read again.
              if (result->managers > 0) {
                ShowInfo(kGroupManagerReleaseText, QString(), this);
                return;
              }
              if (result->failed > 0) ShowInfo(kGroupChangedText, QString(), this);
              // Looks for the released customer by name and department, so the row just moved
              // shows up on the other side whatever was searched there before.
              if (!customerReader_->busy())
                customerReader_->start(db_, ReleasedCustomerStatement(comNo, comsNo, custNm, part, db_.dialect()));
              // Later refreshes use this statement, built with a final false, and not the one just
              // run.
              customerStatement_ = ReleasedCustomerStatement(comNo, comsNo, custNm, part, db_.dialect(), false);
              LoadGroupMembers();
            });
}

// Works in two jobs with a question between them: the first asks whether the group already has a
// manager, the second writes the new one. Group code and customer are fixed at the start, so a
// changed selection cannot redirect the write.
void CustomerGroupTab::SetManagerFrom(ListGrid *list) {
  QString comNo, comsNo;
  if (!companyChosen(&comNo, &comsNo) || jobs_.busy()) return;
  if (selected_.code.isEmpty()) {
    ShowInfo(kGroupSelectFirstText, QString(), this);
    return;
  }
  ListModel *model = list->listModel();
  const int row = list->focusedRow();
  if (!model || row < 0 || row >= model->rowCount()) return;
  const int custNo = model->rows().value(row, C::f_cust_no.name).toInt();
  const QString custName = model->rows().text(row, C::f_cust_name.name).trimmed();
  const QString code = selected_.code;
  // Starts as true, so that without an answer from the job the group counts as having a manager
  // and nothing is written.
  auto has = std::make_shared<bool>(true);
  jobs_.run([=](DbConnection &db) { *has = HasGroupManager(db, comNo, comsNo, code); },
            [=, this] {
              if (*has) {
                ShowInfo(kGroupHasManagerText, QString(), this);
                return;
              }
              if (!AskYesCancel(kGroupManagerQuestion, QString(), this)) return;
              // An editor may have been opened since the menu was used. Writing the manager then
              // would change the stored group beneath the record being edited, so the write is
              // refused.
              if (group_.editing()) {
                ShowInfo(kGroupEditingText, QString(), this);
                return;
              }
              auto written = std::make_shared<bool>(false);
              // Started from the finishing function of the first job, so jobs_ has to accept a new
              // job at that point.
              jobs_.run(
                  [=](DbConnection &db) { *written = WriteGroupManager(db, comNo, comsNo, code, custNo, custName); },
                  [this, written] {
                    if (!*written) {
                      ShowInfo(kGroupChangedText, QString(), this);
                      return;
                    }
                    // The manager is shown in the group views, so both are rebuilt. written starts
                    // as false, so this is reached only after a confirmed write.
                    LoadGroupList(true);
                    ShowInfo(kGroupManagerSetText, QString(), this);
                  });
            });
}

}  // namespace drav
