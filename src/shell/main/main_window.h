#pragma once
// The main window. Created disabled and collapsed before anybody has logged in; the login window
// runs its post-login initialisation, which lays it out for the company, starts its timers and
// shows it at its working size. The order board, the driver list and the other hosted frames fill
// their panels as their parts are built.
//
// The window is made of parts, each a class with its widgets as members: the top bar, the board's
// condition and filter bars, the sub-menu, the extra options panel and the status bar. The window
// builds them, connects their signals to its routines and keeps what spans them (the company
// selection, the refresh timer, the board, the caller-ID link).
#include "core/db/connection.h"
#include "core/services/services.h"
#include "core/settings.h"

#include "shell/board/board_commands.h"
#include "shell/logic/dispatch/account_check.h"
#include "shell/logic/board/refresh_timer.h"
#include "shell/main/board_filter_bar.h"
#include "shell/logic/main/company_tabs.h"
#include "shell/main/condition_bar.h"
#include "shell/main/status_bar.h"
#include "shell/main/extra_options_panel.h"
#include "shell/main/sub_menu.h"
#include "shell/main/tool_bar.h"
#include "shell/main/top_bar.h"
#include "shell/main/workspace.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/dispatch/new_order_alerts.h"
#include "shell/main/company_tab_bar.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QProcess;
class QProgressBar;
class QTabBar;
class QTimer;
class QToolButton;

namespace drav {


class Tfrm_QRY_chk;
class BoardPanel;
class Tfrm_DRAV2_m_AUTH;
class ClockSync;
class AlertSound;
class BackgroundScheduler;
class CidControl;
class CidSetupPanel;
class RecentCallsPanel;
class TelephonyReceiver;
class PhoneCallMenu;
class DirectDriverMenu;
class ClickToCall;
class PollThreads;
class DriverListPanel;
class DriverInfoPanel;
class DriverExtInfoPanel;
class DriverListExtras;
class Tframe_DisplaySign;

// Per-company layout rules of the shipped program, kept as settings (defaults as shipped).
struct MainWindowRules {
  QString statsLayoutCompany = QStringLiteral("8503");  // moves statistics/settings, hides accounting
  QStringList docCarListCompanies = {QStringLiteral("2267"), QStringLiteral("8400"), QStringLiteral("3533"),
                                     QStringLiteral("8782")};
  QStringList noticeSendKeys = {QStringLiteral("3867100"), QStringLiteral("1001100"), QStringLiteral("0000000"),
                                QStringLiteral("6141100")};
  QStringList statsKeys = {QStringLiteral("6141100"), QStringLiteral("3867100")};
  QString feeManageKey = QStringLiteral("3867100");
  QStringList drvGroupDongCompanies = {QStringLiteral("0000"), QStringLiteral("2222"), QStringLiteral("3867")};
  QString waitingBoardKey = QStringLiteral("6141100");
  QString driverCountScaleKey = QStringLiteral("2222100");  // its driver counts for "--전체--" are scaled
  int radioDispatchDriverNo = 0;  // [Board] RadioDispatchDriverNo: the radio pseudo driver, 0 none
  static MainWindowRules fromSettings(const Settings &settings);
};

// The latest entry date of the archive's older orders (the oldest date the current-order table still
// holds begins after it); 2016-05-15 when it cannot be read. A part that is not a number falls back
// to the same date's part.
QDate GetLastArchivedDate(DbConnection &archiveDb);
QDate ArchivedDateFromText(const QString &text);

// The vehicle filter's items: the document-dispatch list for companies in that mode.
QStringList OrderCarItems(bool documentMode);
bool UsesDocumentCarList(bool munseoSubal, const QString &comNo, const MainWindowRules &rules);

class Tfrm_DRAV2_m_main : public QMainWindow, public CallHost, public Telephone {
  Q_OBJECT
 public:
  explicit Tfrm_DRAV2_m_main(const Settings &settings, QWidget *parent = nullptr);
  ~Tfrm_DRAV2_m_main() override;

  // Called by the login after the user row has been updated.
  void PostLoginInit();
  void AdvPanel_CLOCKDblClick();
  // The board with the conditions of the condition bar and the company in view.
  void RefreshBoard();
  // "조회": the date range checked, then the board refreshed.
  void AdvGlassButton_OrderListClick();
  // The refresh interval: the chosen one put into effect; the box's change; "갱신" double click.
  void ApplyRefreshInterval();
  void AdvComboBox_MainTimerChange();
  void FlatPanel74DblClick();
  void Timer_MainTimer();
  // The company selector: entries and key lists from the company list; what a selection changes.
  void LoadCompanyTabs();
  void AdvComboBox_CompanyChange();
  void AdvTabSet_CompanyMouseUp(int tab, Qt::MouseButton button, const QPoint &globalPos);
  // Puts a member out of view or back into view, stores the user's list and reselects.
  bool ToggleCompanyInView(int tab);
  // The switch an incoming call makes: the status line only, the board stays.
  void SelectCompanyForCall(int index);
  void Edit17Enter();
  // Right click on the company box: every company in view.
  void PopupMenu1Popup();
  void FlatButton_AddOnOffClick();
  // The toolbar's launcher: closes and frees the registers shown in the work area, then opens or
  // brings forward the clicked button's window ("접수": the order board) and lights its button.
  void FlatButton_OrderClick(QPushButton *sender);
  // Lights the button of the window in front: green for an MDI child that is the active window,
  // "접수" orange (and the order board shown) while no MDI child is in front or the main window is
  // the active window.
  void HighlightActiveButton();
  // The window the toolbar last brought up (the main window itself for "접수").
  QPointer<QWidget> ActiveWindow;
  // "콜센터 설정": the call-centre set-up frame of the own company, made on the first click, shown
  // centred over the board.
  void FlatButton_CallCntrSetClick();
  QPointer<QWidget> frame_CallCntrSet;
  // "원격요청": the remote-support page of the settings ([Support] RemoteUrl) through the desktop;
  // nothing happens without one.
  void FlatButton_RemoteClick();
  // Enter in the company selector after typing: the first company whose entry contains the text
  // (the first entry when none does) is selected.
  void AdvComboBox_CompanyEnter(const QString &typed);
  const CompanyTabs &companyTabs() const { return companyTabs_; }
  QStringList ScopeAllKeys;    // the selection's keys: every member with "--전체--", else the entry
  QStringList ScopeKeysNoTmp;
  // The driver list and the received-call list refresh with the board when set up for it.
  struct RefreshSources {
    std::function<bool()> driverListAuto;  // "자동" of the driver list ticked
    std::function<bool()> callListAuto;    // "자동조회" ticked and the call panel shown
    std::function<void()> loadDriverList;
    std::function<void()> loadCallList;
  };
  RefreshSources &refreshSources() { return refreshSources_; }
  RefreshCounters &refreshCounters() { return refreshCounters_; }
  // The hourly step of the clock (time server, else the database's clock), and the date texts.
  void VrClock1HoursChanged();

  // The main window's own connections.
  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  DbConnection DRAVDB_2{QStringLiteral("DRAVDB_2")};
  DbConnection DRAVDB_Tmp{QStringLiteral("DRAVDB_Tmp")};

  // The window's parts; each holds its widgets under the system's names.
  MainTopBar *pan_Top = nullptr;              // company, alerts, caller ID, counters, date and clock
  MainToolBar *pan_ToolBar = nullptr;         // "접수", "배차판", "관제", "기사", "고객", "정산", "통계", "설정"
  // The work area: the order-reception panel (Panel_JobOrder: the bars below, the sub-menu, the
  // driver list and the board) or, in its place, the MDI area of the registers and settlement.
  MainWorkspace *pan_Workspace = nullptr;
  QWidget *Panel_JobOrder = nullptr;
  MainConditionBar *pan_Condition = nullptr;  // dates, vehicle filter, refresh interval, row limit
  BoardFilterBar *pan_BoardFilter = nullptr;  // order and payment filters, search boxes
  MainSubMenu *FlatPanel_SubMenu = nullptr;  // "추가 기능", shown by "Menu"
  ExtraOptionsPanel *pan_ADD_func = nullptr;  // "추가 설정", opened by "기타 선택"

  QLabel *FlatPanel33 = nullptr;  // the member-loading notice
  QProgressBar *AdvProgress2 = nullptr;  // its progress
  CompanyTabBar *AdvTabSet_Company = nullptr;    // the same entries as the company box, as tabs above the board
  QLabel *FlatPanel7 = nullptr;            // "넘긴오더": a double click shows the received calls
  QTimer *Timer_Main = nullptr;                // 1000 ms: the automatic refreshes
  QFrame *Panel_Main = nullptr;
  QFrame *Panel_MainB = nullptr;
  DriverListPanel *pan_LEFT = nullptr;            // the driver list
  DriverInfoPanel *pan_DrvInfo = nullptr;         // "접수점/운행점 정보" of a board order
  DriverListExtras *pan_DRV_ORDER = nullptr;      // the driver list's extras
  DriverExtInfoPanel *pan_DRV_Ext_info = nullptr; // a driver's details from the driver list
  QFrame *FlatPanel16 = nullptr;
  MainStatusBar *StatusBar1 = nullptr;  // the six status panels
  Tfrm_QRY_chk *SqlMonitor = nullptr;
  BoardPanel *board = nullptr;

  QTimer *Timer_Start = nullptr;      // 500 ms once after login: company change, caller-ID link
  QTimer *Timer_ComInfoSck = nullptr; // the background scheduler
  QTimer *Timer_Out = nullptr;        // the forced exit after another login took this one over
  QTimer *Timer_Msg = nullptr;        // blink of the messenger status button (Tag: step)
  QTimer *Timer_Alarm = nullptr;      // blink of the alert lamps
  QTimer *tmCallCnt = nullptr;        // 5000 ms: the operator's order count
  QTimer *Timer_Env = nullptr;        // 1000 ms once: member settings and the list of all companies
  QTimer *clockTimer = nullptr;

  // Alerts switched on (the panels' Tag 0).
  bool newOrderAlertOn() const;
  bool passCancelAlertOn() const;
  // The programs started beside this one after login.
  const QList<QProcess *> &siblingPrograms() const { return siblings_; }

  // The company status line (also after a company change and a board refresh).
  void RefreshStatusLine();
  // Starts the blink of the messenger status button unless it runs already.
  void StartMessageBlink();
  PollThreads &pollThreads() { return *polls_; }
  BackgroundScheduler &scheduler() { return *scheduler_; }
  NewOrderAlerts &newOrderAlerts() { return newOrderAlerts_; }
  AccountCheck &accountCheck() { return accountCheck_; }
  // Replaces the alert sound (the system beep by default).
  void setAlertSound(std::unique_ptr<AlertSound> sound);
  // Ends the program after the forced-exit message (QCoreApplication::exit by default).
  std::function<void()> quitApplication;

  // Incoming calls: the caller-ID link control, the set-up panel "CID / CIT 설정" and the
  // recent-calls panel "전화수신내역"; their buttons and "자동 전화 접수" sit in the bars.
  CidControl *cid = nullptr;
  CidSetupPanel *pan_CID_Find = nullptr;
  RecentCallsPanel *pan_TEL = nullptr;
  TelephonyReceiver *MasulUDPSvr = nullptr;  // the telephony program's call datagrams (loopback only)
  PhoneCallMenu *ppMenuTel = nullptr;        // "전화걸기" / "전화끊기" of a phone cell

  // The frames of the subsystems above, as made at creation (empty when a frame is not registered);
  // shell/drivers/driver_frames.h reaches the driver frames through their interfaces.
  QPointer<QWidget> frame_PerDrvSearch;  // pan_DRV_Direct, floating over Panel_Main
  QPointer<QWidget> frame_DrvSendMsg;    // FlatPanel_PDA_Msg, in Panel_MainB
  QPointer<QWidget> frame_DrvOrderInfo;  // a driver's orders, in FlatPanel16
  QPointer<QWidget> frame_OrderPass;     // pan_Direct_com2, floating over Panel_Main
  Tframe_DisplaySign *frame_DisplaySign = nullptr;  // pan_Sign, floating over Panel_Main

  // Drag and drop of board orders onto drivers (board_drag.cpp): the board record where the last
  // drag started and its order; a drop on a driver of the driver list, or of another window's
  // driver grid, gives the dragged order (and with a ticked row every ticked order) to the driver.
  int DraggedRecordIndex = -1;
  int DraggedOrderNo = 0;
  void ConfirmDispatch(int drvNo, const QString &drvId, const QString &drvName);
  // Board records that carry the tick.
  int CheckedOrderCount() const;

  // The drivers recently given an order by hand ("직권배차->"): a click gives the board's focused
  // order to the driver (direct_driver_menu.cpp).
  DirectDriverMenu *M_N_DrctDrv = nullptr;
  void buildDirectDriverMenu();
  int FocusedBoardOrderNo() const;
  const MainWindowRules &rules() const { return rules_; }
  // Click-to-call for the configured CTI kind.
  void MakeCall(const QString &number) override;
  QWidget *callWindowOwner() override { return this; }
  CallCompanies callCompanies() const override;
  int selectedCompanyIndex() const override;
  void selectCompany(int index) override;
  bool autoCallReception() const override;
  void resetCallListTicks() override;

  // Board row refresh: a board row's order read again into the focused order (ADOQuery_M_Sub) and
  // the row redrawn; the menus read the focused row again when they open (error 11 when that
  // fails for PopupMenu_Main, which still opens).
  bool RefreshBoardRow(int row, bool reload, bool redraw);
  void BoardPopupOpening(BoardMenu menu);

 signals:
  void postLoginDone();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void FormCreate();
  void buildLayout();
  void buildBoard();
  void wireLaunchers();  // the sub-menu's launchers (main_launchers.cpp)
  void wireBoardRowRefresh();  // row refresh, menus and share release
  // "그리드표시항목설정": a column chooser over the board's layout (several may be open).
  void FlatButton16Click();
  void startSiblingPrograms();
  void stopSiblingPrograms();
  void Timer_StartTimer();
  void buildCallerId();
  void startCallerId();
  void restartCallerId();
  void tmCallCntTimer();
  void Timer_EnvTimer();
  void tickClock();
  void Logout();
  void wireBackgroundPolls();
  void Timer_OutTimer();
  void Timer_MsgTimer();
  void Timer_AlarmTimer();
  bool operatorAtWork() const;
  void FlatButton8Click();  // "Menu"

  const Settings settings_;  // a copy: callers may pass a temporary
  MainWindowRules rules_;
  QPointer<Tfrm_DRAV2_m_AUTH> login_;
  QList<QPointer<QWidget>> frames_;  // the panels of the frames opened at creation
  ClockSync *clockSync_ = nullptr;
  QList<QProcess *> siblings_;
  int lastHour_ = -1;
  bool closing_ = false;
  PollThreads *polls_ = nullptr;
  BackgroundScheduler *scheduler_ = nullptr;
  NewOrderAlerts newOrderAlerts_;
  AccountCheck accountCheck_;
  std::unique_ptr<AlertSound> sound_;
  std::unique_ptr<ClickToCall> clickToCall_;
  RefreshCounters refreshCounters_;
  CompanyTabs companyTabs_;
  bool companyChangeAttached_ = false;
  bool CallSwitch = false;
  RefreshSources refreshSources_;
};

}  // namespace drav
