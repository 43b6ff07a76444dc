#pragma once
// The main window. Created disabled and collapsed before anybody has logged in; the login window
// runs its post-login initialisation, which lays it out for the company, starts its timers and
// shows it at its working size. The order board, the driver list and the other hosted frames fill
// their panels as their parts are built.
//
// The window is made of parts, each a class with its widgets as members: the top bar, the board's
// condition and filter bars, the sub-menu, the extra options panel and the status bar, reached
// through `parts`; the company selection and the board's refreshes are controllers of their own
// (MainCompanySelector, MainBoardRefresh). The window builds them, connects their signals to its
// routines and keeps what spans them (the board, the driver panels, the caller-ID link, the
// background polls).
#include "core/db/connection.h"
#include "core/services/services.h"
#include "core/settings.h"

#include "shell/board/board_commands.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/dispatch/account_check.h"
#include "shell/logic/dispatch/new_order_alerts.h"
#include "shell/main/board_filter_bar.h"
#include "shell/main/board_refresh.h"
#include "shell/main/company_selector.h"
#include "shell/main/company_tab_bar.h"
#include "shell/main/condition_bar.h"
#include "shell/main/extra_options_panel.h"
#include "shell/main/status_bar.h"
#include "shell/main/sub_menu.h"
#include "shell/main/tool_bar.h"
#include "shell/main/top_bar.h"
#include "shell/main/workspace.h"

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
class DatePresetFrameApi;
class DirectDispatchFrameApi;
class DriverMessageFrameApi;
class DriverOrdersFrameApi;
class DriverPointFrameApi;
class OrderAccountsFrameApi;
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

// The window's parts, each holding its widgets under the system's names.
struct MainWindowParts {
  MainTopBar *pan_Top = nullptr;       // company, alerts, caller ID, counters, date and clock
  MainToolBar *pan_ToolBar = nullptr;  // "접수", "배차판", "관제", "기사", "고객", "정산", "통계", "설정"
  // The work area: the order-reception panel (Panel_JobOrder: the bars below, the sub-menu, the
  // driver list and the board) or, in its place, the MDI area of the registers and settlement.
  MainWorkspace *pan_Workspace = nullptr;
  QWidget *Panel_JobOrder = nullptr;
  MainConditionBar *pan_Condition = nullptr;   // dates, vehicle filter, refresh interval, row limit
  BoardFilterBar *pan_BoardFilter = nullptr;   // order and payment filters, search boxes
  MainSubMenu *FlatPanel_SubMenu = nullptr;    // "추가 기능", shown by "Menu"
  ExtraOptionsPanel *pan_ADD_func = nullptr;   // "추가 설정", opened by "기타 선택"
  QLabel *FlatPanel33 = nullptr;               // the member-loading notice
  QProgressBar *AdvProgress2 = nullptr;        // its progress
  CompanyTabBar *AdvTabSet_Company = nullptr;  // the same entries as the company box, as tabs above the board
  QFrame *Panel_Main = nullptr;
  QFrame *Panel_MainB = nullptr;
  MainStatusBar *StatusBar1 = nullptr;  // the six status panels
  Tfrm_QRY_chk *SqlMonitor = nullptr;
};

// The window's own timers (the board's refresh timer is its refresh's).
struct MainWindowTimers {
  QTimer *Timer_Start = nullptr;       // 500 ms once after login: company change, caller-ID link
  QTimer *Timer_ComInfoSck = nullptr;  // the background scheduler
  QTimer *Timer_Out = nullptr;         // the forced exit after another login took this one over
  QTimer *Timer_Msg = nullptr;         // blink of the messenger status button (Tag: step)
  QTimer *Timer_Alarm = nullptr;       // blink of the alert lamps
  QTimer *tmCallCnt = nullptr;         // 5000 ms: the operator's order count
  QTimer *Timer_Env = nullptr;         // 1000 ms once: member settings and the list of all companies
  QTimer *clockTimer = nullptr;
};

// Incoming calls: the caller-ID link control, the set-up panel "CID / CIT 설정" and the
// recent-calls panel "전화수신내역"; their buttons and "자동 전화 접수" sit in the bars.
struct MainCallParts {
  CidControl *cid = nullptr;
  CidSetupPanel *pan_CID_Find = nullptr;
  RecentCallsPanel *pan_TEL = nullptr;
  TelephonyReceiver *MasulUDPSvr = nullptr;  // the telephony program's call datagrams (loopback only)
  PhoneCallMenu *ppMenuTel = nullptr;        // "전화걸기" / "전화끊기" of a phone cell
};

// The driver panels beside and over the board, and the frames of the subsystems above as made at
// creation (empty when a frame is not registered); shell/drivers/driver_frames.h reaches the
// driver frames through their interfaces.
struct MainDriverPanels {
  DriverListPanel *pan_LEFT = nullptr;             // the driver list
  DriverInfoPanel *pan_DrvInfo = nullptr;          // "접수점/운행점 정보" of a board order
  DriverListExtras *pan_DRV_ORDER = nullptr;       // the driver list's extras
  DriverExtInfoPanel *pan_DRV_Ext_info = nullptr;  // a driver's details from the driver list
  QFrame *FlatPanel16 = nullptr;
  // The drivers recently given an order by hand ("직권배차->"): a click gives the board's focused
  // order to the driver (direct_driver_menu.cpp).
  DirectDriverMenu *M_N_DrctDrv = nullptr;
  QPointer<QWidget> frame_PerDrvSearch;             // pan_DRV_Direct, floating over Panel_Main
  QPointer<QWidget> frame_DrvSendMsg;               // FlatPanel_PDA_Msg, floating over the board
  QPointer<QWidget> frame_DrvOrderInfo;             // a driver's orders, in FlatPanel16
  QPointer<QWidget> frame_OrderPass;                // pan_Direct_com2, floating over Panel_Main
  Tframe_DisplaySign *frame_DisplaySign = nullptr;  // pan_Sign, floating over Panel_Main
};

class Tfrm_DRAV2_m_main : public QMainWindow, public CallHost, public Telephone, public MainBoard {
  Q_OBJECT
 public:
  explicit Tfrm_DRAV2_m_main(const Settings &settings, QWidget *parent = nullptr);
  ~Tfrm_DRAV2_m_main() override;

  // Called by the login after the user row has been updated.
  void PostLoginInit();
  void AdvPanel_CLOCKDblClick();
  void FlatButton_AddOnOffClick();
  // The toolbar's launcher: closes and frees the registers shown in the work area, then opens or
  // brings forward the clicked button's window ("접수": the order board) and lights its button.
  void FlatButton_OrderClick(QPushButton *sender);
  // "정산이력 보기": the settlement history of the order (of the table kind) in its frame, made on
  // the first use and centred over the board.
  void N3Click(int orderNo, int tableKind);
  // The company selector and the board's refreshes.
  MainCompanySelector &companies() { return *companies_; }
  MainBoardRefresh &boardRefresh() { return *refresh_; }

  // The main window's own connections.
  DbConnection DRAVDB{QStringLiteral("DRAVDB")};
  DbConnection DRAVDB_2{QStringLiteral("DRAVDB_2")};
  DbConnection DRAVDB_Tmp{QStringLiteral("DRAVDB_Tmp")};

  MainWindowParts parts;
  BoardPanel *board = nullptr;

  // Alerts switched on (the panels' Tag 0).
  bool newOrderAlertOn() const;
  bool passCancelAlertOn() const;
  // The company status line (also after a company change and a board refresh).
  void RefreshStatusLine();
  BackgroundScheduler &scheduler() { return *scheduler_; }
  // Ends the program after the forced-exit message (QCoreApplication::exit by default).
  std::function<void()> quitApplication;

  // Drag and drop of board orders onto drivers (board_drag.cpp): the order where the last drag
  // started; a drop on a driver of the driver list, or of another window's driver grid, gives the
  // dragged order (and with a ticked row every ticked order) to the driver.
  int DraggedOrderNo = 0;
  void ConfirmDispatch(int drvNo, const QString &drvId, const QString &drvName) override;
  const MainWindowRules &rules() const { return rules_; }

  // Board row refresh: a board row's order read again into the focused order (ADOQuery_M_Sub) and
  // the row redrawn; the menus read the focused row again when they open (error 11 when that
  // fails for PopupMenu_Main, which still opens).
  bool RefreshBoardRow(int row, bool reload, bool redraw) override;

 signals:
  void postLoginDone();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  friend class BoardDragSource;  // sets the dragged record and order, counts the ticked records
  // "콜센터 설정": the call-centre set-up frame of the own company, made on the first click, shown
  // centred over the board.
  QPointer<QWidget> frame_CallCntrSet;
  // Replaces the alert sound (the system beep by default).
  void setAlertSound(std::unique_ptr<AlertSound> sound);
  // The board record where the last drag started (DraggedOrderNo's).
  int DraggedRecordIndex = -1;
  // Board records that carry the tick.
  int CheckedOrderCount() const;
  int FocusedBoardOrderNo() const;
  // Before a board menu opens: the focused row read again.
  void BoardPopupOpening(BoardMenu menu);

  // The incoming calls' view of the window, and click-to-call for the configured CTI kind.
  void MakeCall(const QString &number) override;
  QWidget *callWindowOwner() override { return this; }
  CallCompanies callCompanies() const override;
  int selectedCompanyIndex() const override;
  void selectCompany(int index) override;
  bool autoCallReception() const override;
  void resetCallListTicks() override;
  // The order board as the windows and commands above the shell drive it (Services().board).
  bool hosts(const QWidget *widget) const override;
  void setGridEnabled(bool on) override;
  void selectAllRows() override;
  void addPopupPanel(QWidget *panel) override;
  void HidePopupPanels() override;
  QList<QVector<QVariant>> commandRecords() const override;
  QList<QVector<QVariant>> tickedRecords() const override;
  void ShowOrderAccounts(int orderNo, int tableKind) override { N3Click(orderNo, tableKind); }
  bool ShowOrderSignatures(DbConnection &db, int orderNo) override;
  QWidget *mainWindow() override { return this; }
  void LoadCompanyTabs() override;
  QWidget *boardPanel() override;
  QWidget *receptionPanel() override;
  QWidget *sidePanel() override;
  DirectDispatchFrameApi *directDispatchFrame() override;
  DriverMessageFrameApi *driverMessageFrame() override;
  QWidget *orderPassFrame() override { return drivers.frame_OrderPass; }

  void FormCreate();
  void buildLayout();
  void buildBoard();
  void wireLaunchers();        // the sub-menu's launchers (main_launchers.cpp)
  void wireBoardRowRefresh();  // row refresh, menus and share release
  void buildDirectDriverMenu();
  // What a new company selection changes in the window: "신규접수", the status line, then the
  // board (or only the status line for an incoming call).
  void companySelected(const CompanySelection &selection, bool forCall);
  // Lights the button of the window in front: green for an MDI child that is the active window,
  // "접수" orange (and the order board shown) while no MDI child is in front or the main window is
  // the active window.
  void HighlightActiveButton();
  void FlatButton_CallCntrSetClick();
  // " 대기오더 현황(F8)" (also F8 on the board) and "기사 메시지 전송" of the sub-menu.
  void FlatButton19Click();
  void FlatButton18Click();
  // "배차정보": the dispatch information window, as "오더배차현황" of the sub-menu opens it.
  void FlatButton22Click();
  // "원격요청": the remote-support page of the settings ([Support] RemoteUrl) through the desktop;
  // without one (or with anything but a web address) the operator is told so.
  void FlatButton_RemoteClick();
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
  // The hourly step of the clock (time server, else the database's clock), and the date texts.
  void VrClock1HoursChanged();
  void Logout();
  void wireBackgroundPolls();
  void Timer_OutTimer();
  // Starts the blink of the messenger status button unless it runs already.
  void StartMessageBlink();
  void Timer_MsgTimer();
  void Timer_AlarmTimer();
  bool operatorAtWork() const;
  void FlatButton8Click();  // "Menu"
  // The board's panel leaves the sub-menu its room while it is shown.
  void makeRoomForSubMenu(bool shown);
  // The date presets beside the range's pickers, over the button.
  void FlatButton9Click();

  MainWindowTimers timers;   // each named as its member ("Timer_Out")
  MainDriverPanels drivers;  // the driver list "pan_LEFT"; the frames over Panel_Main
  friend void WireDriverPanels(Tfrm_DRAV2_m_main &window, const QStringList &docLabelCompanies,
                               const QString &driverCountScaleKey);
  friend DriverPointFrameApi *DriverPointFrameOf(Tfrm_DRAV2_m_main &window);
  MainCallParts calls;
  // The window the toolbar last brought up (the main window itself for "접수").
  QPointer<QObject> ActiveWindow;
  const Settings settings_;  // a copy: callers may pass a temporary
  MainWindowRules rules_;
  MainCompanySelector *companies_ = nullptr;
  MainBoardRefresh *refresh_ = nullptr;
  QPointer<Tfrm_DRAV2_m_AUTH> login_;
  QList<QPointer<QWidget>> frames_;            // the panels of the frames opened at creation
  DatePresetFrameApi *datePresets_ = nullptr;  // Tframe_Date_Opt, a child of the window
  // The driver frames in `drivers` through their interfaces, as their openers made them; valid while
  // the frame is there (shell/drivers/driver_frames.h).
  DirectDispatchFrameApi *directFrame_ = nullptr;
  DriverMessageFrameApi *messageFrame_ = nullptr;
  DriverOrdersFrameApi *ordersFrame_ = nullptr;
  friend DirectDispatchFrameApi *DirectDispatchFrameOf(Tfrm_DRAV2_m_main &window);
  friend DriverOrdersFrameApi *DriverOrdersFrameOf(Tfrm_DRAV2_m_main &window);
  friend DriverMessageFrameApi *DriverMessageFrameOf(Tfrm_DRAV2_m_main &window);
  OrderAccountsFrameApi *orderAcc_ = nullptr;  // Tframe_OrderAcc, made by N3Click
  ClockSync *clockSync_ = nullptr;
  QList<QProcess *> siblings_;  // the programs started beside this one after login
  int lastHour_ = -1;
  bool closing_ = false;
  PollThreads *polls_ = nullptr;
  BackgroundScheduler *scheduler_ = nullptr;
  NewOrderAlerts newOrderAlerts_;
  AccountCheck accountCheck_;
  std::unique_ptr<AlertSound> sound_;
  std::unique_ptr<ClickToCall> clickToCall_;
  bool companyChangeAttached_ = false;
};

}  // namespace drav
