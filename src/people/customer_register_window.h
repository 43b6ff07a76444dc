#pragma once
// "고객 관리": the register of the customers, shown maximised in the main window's work area from
// the toolbar's "고객". Its first tab searches the customers of the company chosen in its selector
// (search bar, list, counters) and shows one customer in the record panel on the left, where
// "신규", "수정", "취소", "저장" and "삭제" act on it. The list, the counts, the record and its
// writes run on worker connections that follow the window's own; the other four tabs are filled by
// their own registers.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/ui/window_api.h"
#include "people/customer_report_tabs.h"
#include "people/logic/customer_list.h"
#include "people/logic/customer_record.h"
#include "shell/main/docked_register.h"

#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace drav {

class AddrCodeHost;
class CustomerBulkActions;
class CustomerContactsPanel;
class CustomerCsvExport;
class CustomerDiscountTab;
class CustomerMissedDcTab;
class CustomerNewTab;
class DatePresetFrameApi;
class CustomerPhonesPanel;
class CustomerGroupTab;
class CustomerRecordPanel;
class ListGrid;
class TFframe_GetUserGroup;
class Tframe_Display_Map;
class Tframe_SelectAddrCD;

class Tfrm_DRAV2_Customer : public QWidget, public DockedRegister, private CustomerReportHost, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  Tfrm_DRAV2_Customer(QWidget *owner, const CustomerRegisterSettings &settings);
  // DockedRegister: a customer is being edited or added.
  bool recordEditing() const override { return record_.editing(); }
  ~Tfrm_DRAV2_Customer() override;

  // What the handlers do (also reached by the tests).
  // "검색" (byEnter false) or Enter in a search edit (true).
  void XiButton13Click(bool byEnter = false);
  void DBAdvGrid5ClickCell(int row);
  // The record buttons by their tags: 0 save, 1 cancel, 2 delete, 3 new, 4 edit.
  void XiButton_EDITClick(int tag);
  void HidePopupPanels(int kind);
  void searchDong();        // Enter in "기준동"
  void openGroupLookup();   // the button beside "그룹코드"
  void openCouponSearch();  // "변경" beside "쿠폰지급"
  void searchCouponReceiver();
  void pickCouponReceiver(int row);
  void openMap();  // "지도"
  // The window mode switch: a docked window floats over the main window, a floating one docks
  // again (closing the other docked windows first, unless one of them is editing).
  void XiButton19Click();
  bool floating() const;

  ListModel &listModel() { return *model_; }
  RecordEditor &record() { return record_; }
  const QVariantMap &cloneMemory() const { return clone_; }
  bool busy() const;
  // The window's own connection (the workers follow it).
  const DbConnection &connection() const { return db_; }
  Tframe_SelectAddrCD *addrPopup() const { return addrPopup_; }
  TFframe_GetUserGroup *groupPopup() const { return groupPopup_; }
  Tframe_Display_Map *mapFrame() const { return map_; }

 signals:
  // A read, save or delete ended; tests wait for it.
  void workDone();

 private:
  void buildCustomerTab();
  CustomerListRequest searchRequest() const;
  void listRead(bool ok);
  void showRead(const RecordEditor &read, bool manager, int companyIndex);
  void setButtons(bool neu, bool edit, bool del, bool cancel, bool save);
  void setCover(bool on);
  void startNew();
  void startEdit();
  void cancelRecord();
  // managerCopy: the answer to the copy from the group's manager, -1 not asked yet, 0 no, 1 yes.
  void saveRecord(int managerCopy = -1);
  // After a save: the manager's data into the other members of the group it manages.
  void copyToGroupMembers();
  void deleteRecord();
  void saveEnded(const CustomerSaveResult &result);
  void relist(int focusCustNo);
  // "전체 등록 고객 수" read again (after a customer was added or deleted): the scope it was
  // counted for, or the selector's before the first count.
  void recount();
  void paintUserField(bool manager);
  void applyCompanySwitches();
  void buildContactParts();
  void buildReportTabs();
  void buildWindowHandlers();
  // The report tabs' host.
  const DbConnection &reportConnection() const override { return db_; }
  const TCom_Info *selectedCompany() const override;
  void hideReportPopups() override { HidePopupPanels(1); }
  DatePresetFrameApi *reportDatePresets() override;

  CustomerRegisterSettings settings_;
  DbConnection db_;
  DbJobs jobs_;  // saves and reads of single rows
  ListReader *listReader_ = nullptr;
  ListReader *countReader_ = nullptr;
  ListReader *couponReader_ = nullptr;
  ListModel *model_ = nullptr;
  RecordEditor record_;
  ListStatement lastStatement_;
  ListStatement countStatement_;  // the last count started
  bool recountPending_ = false;   // a count asked for while one ran
  CustomerListKind lastKind_ = CustomerListKind::Name;
  QString lastText_;
  int focusAfterList_ = 0;  // the customer the next list shows, 0: row 1
  int companyIndex_ = 0;    // the company of the shown customer
  QString familyAtStart_;   // f_group_cd when the edit started
  QVariantMap clone_;
  Tframe_SelectAddrCD *addrPopup_ = nullptr;
  AddrCodeHost *addrHost_ = nullptr;
  TFframe_GetUserGroup *groupPopup_ = nullptr;
  Tframe_Display_Map *map_ = nullptr;
  QWidget *mapOrders_ = nullptr;               // the driver-orders frame under the map
  DatePresetFrameApi *datePresets_ = nullptr;  // made on first use, moved into the tab in use
  QWidget *owner_ = nullptr;                   // the main window

  // The widgets and parts (object names as the members).
  QComboBox *FlatComboBox_Company = nullptr;
  QPushButton *XiButton19 = nullptr;  // the window mode: docked in the work area or floating
  QTabWidget *PageControl1 = nullptr;
  QWidget *TabSheet_Customer = nullptr;  // " 고객관리 "
  QWidget *pan_Right = nullptr;          // the right-hand area: search, list and counters
  // The search bar.
  QComboBox *cb_SearchKind = nullptr;  // "회사명" ... "ID"
  QLineEdit *Edit_Search = nullptr;    // "검색"
  QLineEdit *Edit_Part = nullptr;      // "부서"
  QLineEdit *Edit_User = nullptr;      // "사용자"
  QLineEdit *Edit_Address = nullptr;   // "주소"
  QComboBox *cb_Class = nullptr;       // "전체" ... "휴면고객"
  QCheckBox *chk_Idle = nullptr;       // "이용기간     최근"
  QComboBox *cb_IdleMonths = nullptr;  // "1", "2", "3": fixed at "3"
  QPushButton *XiButton13 = nullptr;   // "검색"
  ListGrid *DBAdvGrid5 = nullptr;      // the customer list
  QLabel *lbl_Total = nullptr;         // "전체 등록 고객 수"
  QLabel *lbl_Found = nullptr;         // "검색 고객 수"
  QLabel *lbl_Contacts = nullptr;      // "주요 거래처"
  QLabel *lbl_GroupMaster = nullptr;   // hint "그룹 관리자"
  QLabel *pan_Busy = nullptr;          // "데이터를 읽어오는 중입니다..."
  CustomerRecordPanel *recordPanel = nullptr;
  QPushButton *btn_New = nullptr;                  // "신규"
  QPushButton *btn_Edit = nullptr;                 // "수정"
  QPushButton *btn_Cancel = nullptr;               // "취소"
  QPushButton *btn_Save = nullptr;                 // "저장"
  QPushButton *btn_Delete = nullptr;               // "삭제"
  QCheckBox *chk_Clone = nullptr;                  // "복제"
  CustomerContactsPanel *contactsPanel = nullptr;  // "주요거래처" under the list
  CustomerPhonesPanel *phonesPanel = nullptr;      // "추가 전화번호"
  CustomerBulkActions *bulkActions = nullptr;      // the list's pop-up menu
  CustomerGroupTab *groupTab = nullptr;            // " 그룹관리 "
  CustomerDiscountTab *discountTab = nullptr;      // " 할인고객 "
  CustomerNewTab *newCustomersTab = nullptr;       // " 신규고객 "
  CustomerMissedDcTab *missedDcTab = nullptr;      // " DC 누락오더 "
  CustomerCsvExport *csvExport = nullptr;          // the lists' CSV exports and pan_EXCEL
};

}  // namespace drav
