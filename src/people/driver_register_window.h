#pragma once
// "기사/직원 관리": the register of the drivers and the staff, shown maximised in the main
// window's work area from the toolbar's "기사". Its first tab lists the drivers of the company
// chosen in its selector (search bar, list, head counts) and shows one driver in the record panel
// above the list, where "수정" edits him and "취소" drops the changes. The list, the counts, the
// settlement groups and the record are read on worker connections; the window's own connection
// is the one they follow.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/ui/window_api.h"
#include "people/driver_account_actions.h"
#include "people/driver_register_settings.h"
#include "people/logic/driver_record.h"
#include "people/logic/driver_save.h"
#include "people/logic/driver_search.h"
#include "shell/main/docked_register.h"

#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

namespace drav {

class DenyTab;
class DriverGroupPanel;
class DriverHistoryPanel;
class DriverInOutTab;
class DriverRecordPanel;
class DriverSearchBar;
class DriverTransferPanel;
class LoginHistoryPanel;
class StaffTab;
class ListGrid;

// The register's other tabs, the driver tab's pop-up panels with the list's pop-up menu, and the
// login history over the staff tab.
struct RegisterParts {
  DenyTab *denyTab = nullptr;                    // "  배차제한기사관리  "
  DriverInOutTab *inOutTab = nullptr;            // "  기사출퇴근  "
  DriverHistoryPanel *historyPanel = nullptr;    // "기사 이력 보기"
  DriverGroupPanel *groupPanel = nullptr;        // "기사 그룹 설정"
  DriverTransferPanel *transferPanel = nullptr;  // "기사 소속사 변경"
  LoginHistoryPanel *loginHistory = nullptr;     // "사용자 접속 기록"
  QMenu *PopupMenu1 = nullptr;
  QAction *N1 = nullptr;  // "목록을 엑셀로"
  QAction *N5 = nullptr;  // "기사 이력 관리"
};

class Tfrm_DRAV2_User : public QWidget, public DockedRegister, private DriverAccountHost, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  Tfrm_DRAV2_User(QWidget *owner, const DriverRegisterSettings &settings);
  ~Tfrm_DRAV2_User() override;

  // DockedRegister: a driver or a staff user is being edited or added.
  bool recordEditing() const override;

  // What the handlers do (also reached by the tests).
  void XiButton11Click();                      // "검색"
  void cxGrid1DBTableView1CellClick(int row);  // a row chosen
  void btn_EditClick();
  void btn_CAClick();
  void btn_APPClick();       // "신규": a new driver with the defaults, in the selected company
  void btn_SVClick();        // "저장"
  void btnJuminCompClick();  // "검증완료"
  void CountDrivers();
  void N1Click();         // the driver list to Excel
  void N5Click();         // the history of the list's driver
  void BitBtn48Click();   // the driver group panel
  void Label1DblClick();  // the transfer panel (system company)
  // The window mode switch: a docked register floats over the main window, a floating one docks
  // again (closing the other registers first, unless one of them is editing).
  void XiButton12Click();
  // Shown as a window of its own rather than docked in the work area.
  bool floating() const;
  // The selector's entry for the settlement groups to show (read when not held yet).
  void LoadSettlementGroups(int index);
  // Hides the floating panels of a kind (1 record panel, 2 restrictions, 3 login history).
  void HidePopups(int kind);

  ListModel &listModel() { return *model_; }
  RecordEditor &record() { return record_; }
  const TDrvBackup &backup() const { return backup_; }
  bool reading() const;  // a list, record, count or group read runs
  int shownDriver() const { return shownDrvNo_; }

 signals:
  // A read finished (list, record, counts or groups); tests wait for it.
  void readDone();
  // A save ended (saved or not); tests wait for it.
  void saveDone();
  // An account action ended (done, refused or failed); tests wait for it.
  void actionDone();

 private:
  void buildDriverTab();
  void buildRegisterParts();
  void setDriverTabEnabled(bool enabled);
  void applyRoleSwitches();
  DriverSearchRequest searchRequest() const;
  void listRead(bool ok, const QString &error);
  void loadRecord(int row, bool thenEdit);
  void recordRead(const RecordEditor &read, bool denied, bool thenEdit, int companyIndex);
  void showRecordButtons();
  void setBrowseButtons(bool listEmpty);
  void buildAccountActions();
  void setSubBar(bool enabled);
  // DriverAccountHost: the shown driver and what follows his account actions.
  RecordEditor &accountRecord() override { return record_; }
  int accountDriverNo() const override { return shownDrvNo_; }
  int accountCompanyIndex() const override { return shownCompanyIndex_; }
  bool chargeAllowed() const override;
  void runAccountJob(std::function<void(DbConnection &)> job, std::function<void()> done) override;
  void hideAccountPopups() override { HidePopups(1); }
  void showAccountButtons() override { showRecordButtons(); }
  void reloadAccountDriver() override;
  void searchAccountList() override { XiButton11Click(); }
  void focusAccountList() override;
  void focusAccountPda() override;
  void startNewDriver(int companyIndex, int shareKind);
  void saveEnded(const DriverSaveResult &result, const RecordEditor &after);
  void fillGroupLists(const TDrvSusuryoGrp &groups);
  int companyIndexOf(const QString &comNo, const QString &comsNo) const;
  void countAgainIfAsked();
  bool systemCompany() const;
  bool right(int n) const;

  DriverRegisterSettings settings_;
  QWidget *owner_ = nullptr;  // the main window
  DbConnection db_;
  DbConnection db2_;  // the second database: the card requests
  bool saving_ = false;
  bool savedReread_ = false;          // the list is read again after a save: the saved driver stays shown
  bool countAgain_ = false;           // the head counts asked for while they were being read
  std::unique_ptr<DbWorker> worker_;  // the record and the share kind
  ListReader *listReader_ = nullptr;
  ListReader *countReader_ = nullptr;
  ListReader *panelReader_ = nullptr;
  ListReader *groupReader_ = nullptr;
  int workerJobs_ = 0;
  ListModel *model_ = nullptr;
  RecordEditor record_;
  TDrvBackup backup_;
  QString duty_ = kDriverDuty;
  int shownDrvNo_ = 0;              // the driver last shown, found again after a re-read
  QString lastListedKey_;           // the company last listed with the selector on one company
  int shownCompanyIndex_ = 0;       // the company of the shown driver
  QVector<TDrvSusuryoGrp> groups_;  // per selector entry
  int groupsShownFor_ = -1;         // the selector entry whose groups the two lists hold
  int groupsReadingFor_ = -1;

  // The widgets (object names as the members).
  QComboBox *FlatComboBox_Company = nullptr;  // the company selector
  QTabWidget *PageControl1 = nullptr;
  QWidget *TabSheet_Driver = nullptr;  // " 기사등록관리  "
  QWidget *TabSheet_Deny = nullptr;    // "  배차제한기사관리  "
  QWidget *TabSheet_Staff = nullptr;   // "  접수자등록관리  "
  QWidget *TabSheet_InOut = nullptr;   // "  기사출퇴근  "
  DriverSearchBar *searchBar = nullptr;
  StaffTab *staffTab = nullptr;       // "  접수자등록관리  "
  QPushButton *XiButton12 = nullptr;  // the window mode: docked in the work area or floating
  RegisterParts parts;
  DriverRecordPanel *recordPanel = nullptr;
  // The driver tab's buttons.
  QPushButton *btn_Edit = nullptr;          // "수정"
  QPushButton *btn_New = nullptr;           // "신규"
  QPushButton *btn_Del = nullptr;           // "삭제"
  QPushButton *btn_CA = nullptr;            // "취소"
  QPushButton *btn_Save = nullptr;          // "저장"
  QPushButton *btn_ReJoin = nullptr;        // "재입사처리"
  QPushButton *btn_Retire = nullptr;        // "퇴사처리"
  QPushButton *btn_VBankDel = nullptr;      // "가상계좌삭제"
  QPushButton *btn_VBankNew = nullptr;      // "가상계좌생성"
  QPushButton *btn_Charge = nullptr;        // "충전금입금"
  ListGrid *cxGrid1DBTableView1 = nullptr;  // the driver list
  // The head counts: four small panels and eight "n 명" panels.
  QLabel *lbl_ValidPda = nullptr, *lbl_Normal = nullptr, *lbl_Retired = nullptr, *lbl_All = nullptr;
  QVector<QLabel *> countPanels;  // "전체", "오토바이", "차량", "기타", "당일/자" twice, "신입", "퇴사"
  QPushButton *btn_Count = nullptr;
  DriverAccountActions *accounts_ = nullptr;  // the account buttons' actions with their panels
};

}  // namespace drav
