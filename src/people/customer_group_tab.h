#pragma once
// " 그룹관리 " of the customer window: the customer groups of the company and branch chosen in the
// window's selector. A search bar, the groups as a tree ("계층 보기") and a list ("목록 보기"), the
// members of the selected group beside the search of the customers without group, the editors of
// a root group and of a family group (over the tab), the manager panel and the postcode list.
// Lists are read on worker connections; writes run on the tab's worker, one at a time.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "people/customer_group_editor.h"
#include "people/logic/customer_csv.h"
#include "people/logic/customer_groups.h"

#include <QFrame>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace drav {

class GroupManagerPanel;
class GroupPostcodePanel;
class ListGrid;
class RecordBinding;

class CustomerGroupTab : public QWidget {
  Q_OBJECT
 public:
  CustomerGroupTab(QWidget *parent, const DbConnection &db, QComboBox *company, const QString &defaultGroupPassword);
  ~CustomerGroupTab() override;

  // The operations (also reached by the tests).
  void SearchGroups();
  void LoadGroupList(bool rebuildTree);
  void SelectGroupFromList(int row);
  void SelectGroupFromTree(QTreeWidgetItem *item);
  void AddRootGroup();
  void AddNewLevelGroup();
  void AddSubLevelGroup();
  void EditGroup();
  void SaveGroup(GroupEditorPanel *editor);
  void CancelGroup(GroupEditorPanel *editor);
  void DeleteSelectedGroup();
  void SearchGroupCustomers();
  void LoadGroupMembers();
  void AddSelectedToGroup();
  void AddCurrentToGroup();
  void ReleaseSelected();
  void ReleaseCurrent();
  void SetManagerFrom(ListGrid *list);
  // The window's company changed: the lists close.
  void CompanyChanged();
  // Opens the group menu for the current group (false when it may not open).
  bool PrepareMenu();

  const GroupRef &selectedGroup() const { return selected_; }
  RecordEditor &groupRecord() { return group_; }
  ListModel &groupModel() { return *groupModel_; }
  ListModel &memberModel() { return *memberModel_; }
  ListModel &customerModel() { return *customerModel_; }
  bool busy() const;

 signals:
  void workDone();
  // One of the tab's lists is to be written to its CSV file (the window's exports).
  void exportList(CustomerCsvList list, QTableView *view);

 private:
  void buildSearchBar(QBoxLayout *root);
  void buildMemberArea(QBoxLayout *root);
  void buildPanels();
  bool companyChosen(QString *comNo = nullptr, QString *comsNo = nullptr, int *grpNo = nullptr) const;
  void groupListRead(bool ok);
  void buildTree();
  void selectTreeCode(const QString &code);
  void selectRow(int row);
  void startFamilyAdd(bool newLevel);
  void openEditor(GroupEditorPanel *editor);
  void closeEditor(GroupEditorPanel *editor);
  void saveEnded(GroupEditorPanel *editor, const GroupSaveResult &result);
  QVector<int> selectedRows(ListGrid *grid) const;
  void setCover(bool on);

  const DbConnection &db_;
  DbJobs jobs_;  // saves and reads of single rows
  QComboBox *company_ = nullptr;
  QString defaultGroupPassword_;
  ListReader *groupReader_ = nullptr, *memberReader_ = nullptr, *customerReader_ = nullptr;
  ListModel *groupModel_ = nullptr, *memberModel_ = nullptr, *customerModel_ = nullptr;
  QLabel *pan_Busy = nullptr;
  GroupSearch search_;
  bool searched_ = false;
  ListStatement customerStatement_;
  bool rebuildPending_ = false;
  QString selectAfterLoad_;  // the group a save made, selected once the list is read again
  GroupRef selected_;
  QString selectedLabel_;
  QString selectedName_;
  int selectedManager_ = 0;
  QString codeToSelect_, codeToReturn_;
  // The editor: the group row, what is being done, the node of an add, the remembered name.
  RecordEditor group_;
  bool adding_ = false;
  bool newLevel_ = false;  // a family add opens a new level (sibling mode)
  QString addOnCode_;
  QString remembered_;
  bool passwordStored_ = false;

  // The widgets (object names as the members).
  // The search bar.
  QLineEdit *Edit_GrpSearch = nullptr;  // "그룹검색"
  QLineEdit *Edit_GrpTxt = nullptr;     // "그룹설명"
  QComboBox *cb_GrpPayment = nullptr;   // "전체", "신용", "현금"
  QPushButton *btn_GrpSearch = nullptr, *btn_GrpAdd = nullptr, *btn_GrpDelete = nullptr;
  QLabel *lbl_GrpCount = nullptr;  // "cnt N"
  QTabWidget *tab_Grp = nullptr;   // "계층 보기", "목록 보기"
  QTreeWidget *tree_Grp = nullptr;
  ListGrid *grid_Grp = nullptr;
  QLabel *FlatPanel46 = nullptr;  // the selected group
  QMenu *menu_Grp = nullptr;
  QAction *act_Edit = nullptr, *act_SubLevel = nullptr, *act_NewLevel = nullptr;
  QAction *act_ExportGroups = nullptr;  // "그룹 목록 엑셀로" (the tree's menu only)
  // The members.
  QLineEdit *Edit_MemName = nullptr, *Edit_MemPart = nullptr;  // "담당자", "부서"
  QPushButton *btn_MemSearch = nullptr;
  ListGrid *grid_Members = nullptr;
  QLabel *lbl_MemCount = nullptr, *lbl_PartCount = nullptr;
  QPushButton *btn_AddArrow = nullptr, *btn_DelArrow = nullptr;  // "추가", "삭제"
  // The customers without group.
  QLineEdit *Edit_CustName = nullptr, *Edit_CustUser = nullptr, *Edit_CustPart = nullptr;
  QPushButton *btn_CustSearch = nullptr;
  ListGrid *grid_Customers = nullptr;
  // Editors and panels over the tab.
  GroupEditorPanel *pan_GRP_edit = nullptr, *pan_GRPs_edit = nullptr;
  GroupManagerPanel *pan_MstChg = nullptr;     // "그룹 관리자 변경/해제"
  GroupPostcodePanel *pan_addr_zip = nullptr;  // "우편번호"
};

}  // namespace drav
