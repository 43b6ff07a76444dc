#include "shell/main/main_window.h"

#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/app_context.h"
#include "core/services/services.h"
#include "core/settings.h"
#include "core/system/browser_emulation.h"
#include "core/system/system_info.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/openers/order_panels.h"
#include "core/openers/accounting.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/ui/window_registry.h"
#include "shell/logic/board/radio_dispatch.h"
#include "ui/display_sign.h"
#include "ui/sql_monitor.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/board/board_wait_panel.h"
#include "shell/logic/board/board_settings.h"
#include "shell/logic/board/refresh_timer.h"
#include "shell/logic/calls/call_line.h"
#include "shell/calls/cid_control.h"
#include "shell/calls/cid_setup_panel.h"
#include "shell/calls/recent_calls_panel.h"
#include "shell/main/company_tab_bar.h"
#include "shell/logic/main/company_tabs.h"
#include "shell/calls/make_call.h"
#include "shell/logic/calls/telephony_receiver.h"
#include "shell/logic/calls/telephony_settings.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "shell/logic/clock/clock_sync.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/board/board_appearance.h"
#include "shell/board/column_chooser_window.h"
#include "core/ui/prompt.h"
#include "shell/dispatch/alert_player.h"
#include "shell/logic/dispatch/blinks.h"
#include "shell/logic/dispatch/duplicate_login.h"
#include "shell/logic/dispatch/poll_threads.h"
#include "shell/logic/dispatch/scheduler.h"
#include "shell/dispatch/status_line.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/drivers/driver_panels_wiring.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_service.h"
#include "shell/login/login_window.h"
#include "shell/messenger/chat_link.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/logic/shell_globals.h"
#include "shell/logic/shell_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {
const QString kLoadingNotice = QStringLiteral("회원사 정보 로딩중입니다.(로딩중에는 속도가 느려질수 있습니다.)");
const QDate kArchiveFallback(2016, 5, 15);

QStringList splitList(const QString &text) {
  QStringList out;
  for (const QString &s : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) out << s.trimmed();
  return out;
}

QFrame *panel(QWidget *parent, const QString &name) {
  auto *f = new QFrame(parent);
  f->setObjectName(name);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

// Puts a hosted frame's panel into its host, filling it.
void host(QFrame *into, QWidget *w) {
  if (!into || !w) return;
  if (!into->layout()) {
    auto *l = new QVBoxLayout(into);
    l->setContentsMargins(0, 0, 0, 0);
  }
  w->setParent(into);
  into->layout()->addWidget(w);
}

// A pop-up panel over a panel: a child outside its layout, hidden until its opener places it.
void floatOver(QFrame *over, QWidget *w) {
  if (!over || !w) return;
  w->setParent(over);
  w->hide();
}
}  // namespace

QDate ArchivedDateFromText(const QString &text) {
  if (text.size() != 10) return kArchiveFallback;
  bool y = false, m = false, d = false;
  const int yy = text.mid(0, 4).toInt(&y), mm = text.mid(5, 2).toInt(&m), dd = text.mid(8, 2).toInt(&d);
  const QDate date(y ? yy : 2016, m ? mm : 5, d ? dd : 15);
  return date.isValid() ? date : kArchiveFallback;
}

QDate GetLastArchivedDate(DbConnection &archiveDb) {
  const QString last =
      QueryScalar(archiveDb, QStringLiteral("Tfrm_DRAV2_m_main.GetLastArchivedDate"),
                  QStringLiteral("SELECT MAX(f_in_date) AS d FROM q_process_hx%1").arg(archiveDb.dialect().noLock()))
          .toString();
  archiveDb.close();
  return ArchivedDateFromText(last);
}

MainWindowRules MainWindowRules::fromSettings(const Settings &s) {
  MainWindowRules r;
  r.statsLayoutCompany = s.text(QStringLiteral("Layout/StatsLayoutCompany"), r.statsLayoutCompany);
  if (s.value(QStringLiteral("Layout/DocCarListCompanies")).isValid())
    r.docCarListCompanies = splitList(s.text(QStringLiteral("Layout/DocCarListCompanies")));
  if (s.value(QStringLiteral("Layout/NoticeSendKeys")).isValid())
    r.noticeSendKeys = splitList(s.text(QStringLiteral("Layout/NoticeSendKeys")));
  if (s.value(QStringLiteral("Layout/StatsKeys")).isValid())
    r.statsKeys = splitList(s.text(QStringLiteral("Layout/StatsKeys")));
  r.feeManageKey = s.text(QStringLiteral("Layout/FeeManageKey"), r.feeManageKey);
  if (s.value(QStringLiteral("Layout/DrvGroupDongCompanies")).isValid())
    r.drvGroupDongCompanies = splitList(s.text(QStringLiteral("Layout/DrvGroupDongCompanies")));
  r.waitingBoardKey = s.text(QStringLiteral("Layout/WaitingBoardKey"), r.waitingBoardKey);
  r.driverCountScaleKey = s.text(QStringLiteral("Layout/DriverCountScaleKey"), r.driverCountScaleKey);
  r.radioDispatchDriverNo = RadioDispatchDriverNo(s);
  return r;
}

QStringList OrderCarItems(bool documentMode) {
  QStringList items = {QStringLiteral("전체"), QStringLiteral("오토바이"), QStringLiteral("차량"),
                       QStringLiteral("지하철퀵"), QStringLiteral("지하철택배"), QStringLiteral("자전거")};
  items << (documentMode ? QStringLiteral("문서수발]") : QStringLiteral("심부름퀵")) << QStringLiteral("정기배송");
  return items;
}

bool UsesDocumentCarList(bool munseoSubal, const QString &comNo, const MainWindowRules &rules) {
  return munseoSubal || rules.docCarListCompanies.contains(comNo);
}

Tfrm_DRAV2_m_main::Tfrm_DRAV2_m_main(const Settings &settings, QWidget *parent)
    : QMainWindow(parent),
      settings_(settings),
      rules_(MainWindowRules::fromSettings(settings)),
      sound_(std::make_unique<FileAlertSound>(std::make_unique<MediaSoundOutput>())) {
  setObjectName(QStringLiteral("frm_DRAV2_m_main"));
  setWindowTitle(QStringLiteral("DRAV System 오더접수"));
  quitApplication = [] { QCoreApplication::exit(0); };
  LoadBeepFiles(settings_);
  LoadMessengerSettings(settings_);
  buildLayout();
  buildDirectDriverMenu();
  FormCreate();
  wireBackgroundPolls();
  buildCallerId();
  Services().telephone = this;  // the order windows' dial buttons
}

Tfrm_DRAV2_m_main::~Tfrm_DRAV2_m_main() {
  if (Services().orderBoard == board) Services().orderBoard = nullptr;
  if (Services().workspace == pan_Workspace) Services().workspace = nullptr;
  if (Services().telephone == this) Services().telephone = nullptr;
  if (scheduler_) scheduler_->stop();
  delete polls_;  // waits for a running poll to give up
  polls_ = nullptr;
  stopSiblingPrograms();
}

void Tfrm_DRAV2_m_main::buildLayout() {
  auto *central = new QWidget(this);
  auto *root = new QVBoxLayout(central);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);

  // Top bar: company, alerts, caller ID, counters, date and clock.
  pan_Top = new MainTopBar(central);
  connect(pan_Top, &MainTopBar::clockDoubleClicked, this, &Tfrm_DRAV2_m_main::AdvPanel_CLOCKDblClick);
  connect(pan_Top->AdvComboBox_Company, &QComboBox::customContextMenuRequested, this,
          &Tfrm_DRAV2_m_main::PopupMenu1Popup);
  connect(pan_Top->Edit17, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_m_main::Edit17Enter);
  connect(pan_Top, &MainTopBar::companyEnterPressed, this, &Tfrm_DRAV2_m_main::AdvComboBox_CompanyEnter);
  root->addWidget(pan_Top);

  // The toolbar, and the work area below it: the order-reception panel or the MDI area.
  pan_ToolBar = new MainToolBar(central);
  connect(pan_ToolBar, &MainToolBar::launch, this, &Tfrm_DRAV2_m_main::FlatButton_OrderClick);
  root->addWidget(pan_ToolBar);
  pan_Workspace = new MainWorkspace(central);
  Services().workspace = pan_Workspace;
  Panel_JobOrder = pan_Workspace->Panel_JobOrder;
  connect(pan_Workspace, &MainWorkspace::childChanged, this, [this] {
    // A child brought to the front by the user is the active window; with none left the order
    // board is.
    if (QWidget *child = pan_Workspace->currentChild()) {
      if (ActiveWindow != this) ActiveWindow = child;
    } else if (!ActiveWindow || pan_Workspace->isChild(ActiveWindow)) {
      ActiveWindow = this;
    }
    HighlightActiveButton();
  });
  connect(pan_Workspace, &MainWorkspace::windowShown, this, [this](QWidget *window, const QString &title) {
    ActiveWindow = window;
    if (!title.isEmpty()) setWindowTitle(App().AppCaption + QLatin1Char(' ') + title);
  });
  root->addWidget(pan_Workspace, 1);
  auto *jobLay = new QVBoxLayout(Panel_JobOrder);
  jobLay->setContentsMargins(0, 0, 0, 0);
  jobLay->setSpacing(2);

  // Condition bar of the board: dates, vehicle filter, refresh interval, row limit.
  pan_Condition = new MainConditionBar(central, this);
  MainConditionBar *cond = pan_Condition;
  connect(cond->AdvGlassButton2, &QPushButton::clicked, this, [this] {
    // A new order without a call, for the company in view.
    if (!App().DRAV2_m_DM || App().ComInfoList.isEmpty()) return;
    TCallData call;
    OpenOrderLocked(App().DRAV2_m_DM->DRAVDB_Func, call, nullptr, App().CurComIndex, 0, true, nullptr, false, 0, App().NoCallData, this);
  });
  connect(cond->AdvComboBox_MainTimer, &QComboBox::activated, this, &Tfrm_DRAV2_m_main::AdvComboBox_MainTimerChange);
  connect(cond->AdvComboBox_MainTimer, &QComboBox::customContextMenuRequested, this, [this] {
    QComboBox *box = pan_Condition->AdvComboBox_MainTimer;
    box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
    AdvComboBox_MainTimerChange();
  });
  connect(cond, &MainConditionBar::refreshDoubleClicked, this, &Tfrm_DRAV2_m_main::FlatPanel74DblClick);
  connect(cond->FlatButton_AddOnOff, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick);
  Timer_Main = new QTimer(this);
  Timer_Main->setObjectName(QStringLiteral("Timer_Main"));
  Timer_Main->setInterval(1000);
  connect(Timer_Main, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_MainTimer);
  jobLay->addWidget(cond);

  // Board filters and search boxes.
  pan_BoardFilter = new BoardFilterBar(central);
  // Enter in a search box presses "조회": the date range is checked first.
  connect(pan_BoardFilter, &BoardFilterBar::searchEntered, this, &Tfrm_DRAV2_m_main::AdvGlassButton_OrderListClick);
  jobLay->addWidget(pan_BoardFilter);

  // Below the bars: sub-menu on the left, the board's panel, the right-hand panel.
  auto *split = new QSplitter(Qt::Horizontal, Panel_JobOrder);
  // "Menu" of the condition bar shows the sub-menu over the board at the window's right edge.
  FlatPanel_SubMenu = new MainSubMenu(central);
  connect(cond->FlatButton8, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton8Click);
  pan_LEFT = new DriverListPanel(split, central);

  Panel_Main = panel(split, QStringLiteral("Panel_Main"));
  auto *mainLay = new QVBoxLayout(Panel_Main);
  mainLay->setContentsMargins(0, 0, 0, 0);
  // The company tabs above the board: the same entries as the company box.
  AdvTabSet_Company = new CompanyTabBar(Panel_Main);
  AdvTabSet_Company->setObjectName(QStringLiteral("AdvTabSet_Company"));
  AdvTabSet_Company->setExpanding(false);
  AdvTabSet_Company->setDrawBase(false);
  AdvTabSet_Company->installEventFilter(this);
  AdvTabSet_Company->hide();
  mainLay->addWidget(AdvTabSet_Company);
  board = new BoardPanel(DRAVDB, DRAVDB_2, Panel_Main);
  Services().orderBoard = board;  // the order windows report their saved orders to it
  // The driver list shows the board's waiting panel while it loads; a board refresh still
  // running keeps it up.
  connect(pan_LEFT, &DriverListPanel::busyChanged, this, [this](bool busy) {
    if (busy)
      board->Panel_Timer->start(board->GridMx);
    else if (!board->refreshing())
      board->Panel_Timer->stop();
  });
  connect(board->FlatButton16, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton16Click);
  pan_ADD_func = new ExtraOptionsPanel(this, *board);
  connect(pan_ADD_func, &ExtraOptionsPanel::closeClicked, this, &Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick);
  FlatPanel7 = board->lbl_HandedOver;
  FlatPanel7->installEventFilter(this);
  board->appearance->colourWidgets = {pan_Condition->DateTimePicker1, pan_Condition->DateTimePicker2};
  mainLay->addWidget(board, 1);
  connect(board, &BoardPanel::queryClicked, this, &Tfrm_DRAV2_m_main::AdvGlassButton_OrderListClick);
  connect(board, &BoardPanel::cancelRequestSound, this, [this] { sound_->play(2); });
  board->interaction().rules = BoardClickRules::fromSettings(settings_);
  board->interaction().hooks.refreshBoard = [this] { RefreshBoard(); };
  board->interaction().hooks.stopAutoRefresh = [this] {
    Timer_Main->stop();
    pan_Condition->AdvComboBox_MainTimer->setCurrentIndex(0);  // "수동"
    ApplyRefreshInterval();
  };
  board->interaction().hooks.makeCall = [this](const QString &number) { MakeCall(number); };
  wireBoardRowRefresh();
  connect(&board->interaction(), &BoardInteraction::phoneMenuRequested, this,
          [this](const QPoint &at, const QString &phone, int orderNo) {
            if (ppMenuTel) ppMenuTel->popup(at, phone, orderNo);
          });
  pan_DRV_ORDER = new DriverListExtras(Panel_Main);
  pan_DRV_Ext_info = new DriverExtInfoPanel(Panel_Main);
  pan_DrvInfo = new DriverInfoPanel(Panel_Main);
  FlatPanel16 = pan_DRV_ORDER->FlatPanel16;

  Panel_MainB = panel(split, QStringLiteral("Panel_MainB"));
  Panel_MainB->setMinimumWidth(250);
  // The window's pop-up panels that the board closes before each click and refresh.
  BoardPopupPanels &popups = board->interaction().popupPanels;
  popups.add({pan_Top->Edit17, pan_Condition->pan_cnt_limit, pan_ADD_func, pan_DRV_ORDER, pan_DRV_Ext_info,
              FlatPanel_SubMenu});
  popups.pan_DrvInfo = pan_DrvInfo;
  popups.Panel_MainB = Panel_MainB;
  popups.Panel_Main = Panel_Main;
  split->setStretchFactor(split->indexOf(pan_LEFT), 0);
  split->setStretchFactor(split->indexOf(Panel_Main), 1);
  jobLay->addWidget(split, 1);
  wireLaunchers();
  WireDriverPanels(*this, rules_.docCarListCompanies, rules_.driverCountScaleKey);

  FlatPanel33 = new QLabel(kLoadingNotice, central);
  FlatPanel33->setObjectName(QStringLiteral("FlatPanel33"));
  FlatPanel33->setStyleSheet(QStringLiteral("QLabel { background: #ffffc0; border: 1px solid #c0c000; padding: 6px; }"));
  FlatPanel33->move(352, 8);
  FlatPanel33->adjustSize();
  FlatPanel33->setMinimumHeight(FlatPanel33->height() + 10);
  FlatPanel33->adjustSize();
  AdvProgress2 = new QProgressBar(FlatPanel33);
  AdvProgress2->setObjectName(QStringLiteral("AdvProgress2"));
  AdvProgress2->setTextVisible(false);
  AdvProgress2->setGeometry(6, FlatPanel33->height() - 9, FlatPanel33->width() - 12, 6);
  FlatPanel33->hide();

  setCentralWidget(central);
  StatusBar1 = new MainStatusBar(this);
  setStatusBar(StatusBar1);

  Timer_Start = new QTimer(this);
  Timer_Start->setSingleShot(true);
  Timer_Start->setInterval(500);
  connect(Timer_Start, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_StartTimer);
  Timer_ComInfoSck = new QTimer(this);
  Timer_ComInfoSck->setObjectName(QStringLiteral("Timer_ComInfoSck"));
  Timer_ComInfoSck->setSingleShot(true);
  Timer_ComInfoSck->setInterval(500);
  Timer_Out = new QTimer(this);
  Timer_Out->setObjectName(QStringLiteral("Timer_Out"));
  Timer_Out->setSingleShot(true);
  Timer_Out->setInterval(20000);
  connect(Timer_Out, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_OutTimer);
  Timer_Msg = new QTimer(this);
  Timer_Msg->setObjectName(QStringLiteral("Timer_Msg"));
  Timer_Msg->setSingleShot(true);
  Timer_Msg->setProperty("Tag", 0);
  Timer_Msg->setInterval(1000);
  connect(Timer_Msg, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_MsgTimer);
  Timer_Alarm = new QTimer(this);
  Timer_Alarm->setObjectName(QStringLiteral("Timer_Alarm"));
  Timer_Alarm->setSingleShot(true);
  Timer_Alarm->setInterval(kAlarmBlinkMs);
  connect(Timer_Alarm, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_AlarmTimer);
  tmCallCnt = new QTimer(this);
  tmCallCnt->setInterval(5000);
  connect(tmCallCnt, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::tmCallCntTimer);
  Timer_Env = new QTimer(this);
  Timer_Env->setSingleShot(true);
  Timer_Env->setInterval(1000);
  connect(Timer_Env, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_EnvTimer);
  clockTimer = new QTimer(this);
  clockTimer->setInterval(1000);
  connect(clockTimer, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::tickClock);
}

void Tfrm_DRAV2_m_main::FormCreate() {
  pan_Top->pnTest->setVisible(TestBuild == 1);
  EnableBrowserEmulation(3, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  if (App().ExeDir.isEmpty()) App().ExeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

  SetDBConnection(0, DRAVDB);
  SetDBConnection(1, DRAVDB_2);
  SetDBConnection(0, DRAVDB_Tmp);

  Shell().ArchiveMaxDate = QDateTime(GetLastArchivedDate(DRAVDB_2), QTime());

  App().NoCallData.OrderNo = -10;
  Shell().NotLoggedIn = true;
  Shell().LoggedIn = false;
  Shell().Today = Clock::todayText();
  StatusBar1->StatusBar_Panel[0]->setText(Shell().Today);
  DrawStartupRandoms();

  // The frames of the subsystems above, through their openers; one that is not registered leaves
  // its host panel empty.
  const auto frame = [this](QObject *made) {
    auto *w = qobject_cast<QWidget *>(made);
    if (w) frames_ << w;
    return w;
  };
  // pan_DRV_Direct floats over the board; the commands that open it place it.
  frame_PerDrvSearch = frame(CreateDirectDispatchFrame(this));
  floatOver(Panel_Main, frame_PerDrvSearch);
  frame(CreateDatePresetFrame(this));
  host(pan_DrvInfo, frame(CreateDriverPointFrame(this)));    // Panel_DrvPoint
  frame_DrvSendMsg = frame(CreateDriverMessageFrame(this));
  host(Panel_MainB, frame_DrvSendMsg);  // FlatPanel_PDA_Msg
  if (!Panel_MainB->layout()) {
    // Nothing to host: the right-hand panel takes no room from the board.
    Panel_MainB->hide();
    board->interaction().popupPanels.Panel_MainB = nullptr;
  }
  // pan_Sign floats over the board; whoever shows signatures places it.
  frame_DisplaySign = new Tframe_DisplaySign(Panel_Main);
  frame_DisplaySign->hide();
  frames_ << frame_DisplaySign;
  // pan_Direct_com2 floats over the board; "오더패스-수동" places it.
  frame_OrderPass = frame(CreateOrderPassFrame(this));
  floatOver(Panel_Main, frame_OrderPass);
  frame_DrvOrderInfo = frame(CreateDriverOrdersFrame(this));
  host(FlatPanel16, frame_DrvOrderInfo);  // its grid
  board->interaction().popupPanels.add({frame_PerDrvSearch, frame_DisplaySign, frame_OrderPass});

  pan_Condition->DateTimePicker1->setDate(Clock::today());
  pan_Condition->DateTimePicker2->setDate(Clock::today());
  pan_Condition->pan_grid_counter->setText(BoardRowLimitText(pan_Condition->FlatComboBox_OrderLimit->currentText()));
  pan_Top->lbl_DAY->setText(DayLabelOf(Clock::today()));
  tickClock();

  App().ComputerName = ReadComputerName().left(15);
  SqlMonitor = CreateSqlMonitorIfDeveloper(
      App().ComputerName, settings_.text(kKeyDeveloperPrefix, QString::fromLatin1(kDefaultDeveloperPrefix)), this);

  // Not usable and not visible at any size before the login.
  setEnabled(false);
  resize(0, 0);
  setMaximumSize(1, 1);
  clockSync_ = new ClockSync(App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : DRAVDB, settings_, this);
}

void Tfrm_DRAV2_m_main::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!Shell().LoggedIn && !login_ && !closing_) {
    login_ = new Tfrm_DRAV2_m_AUTH(*this, settings_, clockSync_);
    login_->show();
    // Not to be seen before the login: the post-login initialisation shows the window again.
    QTimer::singleShot(0, this, [this] {
      if (!Shell().LoggedIn) hide();
    });
  }
}

bool Tfrm_DRAV2_m_main::newOrderAlertOn() const { return pan_Top->NewOrderAlertOn(); }
bool Tfrm_DRAV2_m_main::passCancelAlertOn() const { return pan_Top->PassCancelAlertOn(); }

void Tfrm_DRAV2_m_main::LoadCompanyTabs() {
  companyTabs_ = BuildCompanyTabs(App().ComInfoList);
  pan_Top->AdvComboBox_Company->blockSignals(true);
  pan_Top->AdvComboBox_Company->clear();
  while (AdvTabSet_Company->count() > 0) AdvTabSet_Company->removeTab(0);
  if (companyTabs_.singleCompany) {
    if (!App().ComInfoList.isEmpty()) pan_Top->AdvComboBox_Company->addItem(App().ComInfoList[0].ComLabel);
    AdvTabSet_Company->hide();
    pan_Top->AdvComboBox_Company->setEnabled(false);
  } else {
    for (int i = 0; i < companyTabs_.tabs.size(); ++i) {
      const CompanyTab &t = companyTabs_.tabs[i];
      pan_Top->AdvComboBox_Company->addItem(t.caption);
      AdvTabSet_Company->addTab(t.caption);
      AdvTabSet_Company->setTabTextColor(i, t.textColour);
      AdvTabSet_Company->setTabColour(i, t.colour);
    }
    AdvTabSet_Company->show();
    pan_Top->AdvComboBox_Company->setEnabled(true);
  }
  pan_Top->AdvComboBox_Company->setCurrentIndex(0);
  pan_Top->AdvComboBox_Company->blockSignals(false);
  App().AllComKeys = companyTabs_.allComKeys;
  App().AllComKeysNoTmp = companyTabs_.allComKeysNoTmp;
  if (CompanyDirectory *companies = Services().companies) companies->BuildCompanyKeyLists();
}

void Tfrm_DRAV2_m_main::AdvComboBox_CompanyChange() {
  Timer_ComInfoSck->stop();
  App().BoardBusy = true;
  const int k = std::max(0, pan_Top->AdvComboBox_Company->currentIndex());
  if (!companyTabs_.singleCompany) AdvTabSet_Company->setCurrentIndex(k);
  const CompanySelection sel = SelectCompanyEntry(k, companyTabs_, App().ComInfoList);
  if (pan_Condition->AdvGlassButton2) pan_Condition->AdvGlassButton2->setEnabled(sel.newOrderEnabled);
  StatusBar1->StatusBar_Panel[4]->setText(sel.statusText);
  ScopeAllKeys = sel.scopeKeys;
  ScopeKeysNoTmp = sel.scopeKeysNoTmp;
  App().CurComIndex = sel.index;
  Shell().AllComSelected = sel.allSelected;
  if (App().DRAV2_m_DM && App().CurComIndex < App().ComInitVals.size() && !App().ComInitVals[App().CurComIndex].Loaded)
    LoadCompanyLimits(App().DRAV2_m_DM->DRAVDB_Func, App().CurComIndex);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Timer_ComInfoSck->setInterval(1000);
  App().BoardBusy = false;
  if (CallSwitch) {
    // A switch for an incoming call leaves the board as it is.
    CallSwitch = false;
    RefreshStatusLine();
  } else {
    RefreshBoard();
  }
  Timer_ComInfoSck->start();
}

void Tfrm_DRAV2_m_main::SelectCompanyForCall(int index) {
  if (index == pan_Top->AdvComboBox_Company->currentIndex() || index < 0 ||
      index >= pan_Top->AdvComboBox_Company->count())
    return;
  CallSwitch = true;
  pan_Top->AdvComboBox_Company->setCurrentIndex(index);
  AdvComboBox_CompanyChange();
}

void Tfrm_DRAV2_m_main::AdvTabSet_CompanyMouseUp(int tab, Qt::MouseButton button, const QPoint &globalPos) {
  if (tab < 0 || tab >= pan_Top->AdvComboBox_Company->count()) return;
  if (button == Qt::LeftButton) {
    pan_Top->AdvComboBox_Company->setCurrentIndex(tab);
    AdvComboBox_CompanyChange();
    return;
  }
  const bool shown = tab < App().ComInfoList.size() && App().ComInfoList[tab].Shown;
  const QString text = CompanyTabMenuText(tab, shown);
  if (text.isEmpty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("PopupMenu_Com"));
  QAction *item = menu.addAction(text);
  if (menu.exec(globalPos) == item) ToggleCompanyInView(tab);
}

bool Tfrm_DRAV2_m_main::ToggleCompanyInView(int tab) {
  const int selected = pan_Top->AdvComboBox_Company->currentIndex();
  ToggleCompanyShown(tab, App().ComInfoList, companyTabs_);
  if (tab < companyTabs_.tabs.size()) AdvTabSet_Company->setTabTextColor(tab, companyTabs_.tabs[tab].textColour);
  if (CompanyDirectory *companies = Services().companies) companies->BuildCompanyKeyLists();
  if (!App().DRAV2_m_DM || App().ComInfoList.isEmpty()) return false;
  QStringList quoted;
  for (const QString &k : companyTabs_.hiddenKeys) quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
  const TCom_Info own = App().ComInfoList[0];
  if (!SaveUserComList(App().DRAV2_m_DM->DRAVDB_Func, App().ComInfoList, own.f_com_no, own.f_coms_no,
                       App().CurUser.f_user_no, App().CurUser.f_duty_cd, quoted.join(QLatin1Char(','))))
    return false;
  pan_Top->AdvComboBox_Company->setCurrentIndex(selected);
  AdvComboBox_CompanyChange();
  return true;
}

void Tfrm_DRAV2_m_main::PostLoginInit() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setEnabled(true);

  if (c0.f_com_no == rules_.statsLayoutCompany) pan_ToolBar->btnAccounting->hide();

  const bool adminLevel = c0.ComRole == 0 || c0.ComRole == 1;
  if (adminLevel) {
    pan_Top->SetAlertPanel(pan_Top->FlatPanel_Alm_NewO, false, false);
    pan_Top->SetAlertPanel(pan_Top->FlatPanel_Alm_PassC, false, false);
    FlatPanel_SubMenu->setShown(FlatPanel_SubMenu->btnDailyDeduction, true);
  } else {
    pan_Top->SetAlertPanel(pan_Top->FlatPanel_Alm_NewO, Shell().IniOpts.AlarmNew, true);
    pan_Top->SetAlertPanel(pan_Top->FlatPanel_Alm_PassC, Shell().IniOpts.AlarmNewCancel, true);
  }

  // Company list, key lists and the own company's settings.
  LoadCompanyTabs();
  if (App().DRAV2_m_DM) {
    LoadCompanyLimits(App().DRAV2_m_DM->DRAVDB_Func, 0);
    Timer_Env->start();
  }
  buildBoard();
  ApplyRefreshInterval();
  if (App().DRAV2_m_DM && !App().ComInfoList.isEmpty()) {
    LoadBoardSettings(App().DRAV2_m_DM->DRAVDB_Func, App().ComInfoList[0].f_com_no, App().ComInfoList[0].f_coms_no);
    board->setColours(Shell().CurBoardSettings.colours);
  }

  pan_Condition->SetVehicleList(UsesDocumentCarList(c0.MunseoSubal, c0.f_com_no, rules_));

  StatusBar1->StatusBar_Panel[3]->setText(App().CurUser.f_19 + QLatin1Char('/') + App().CurUser.f_user_ID + QLatin1Char(':') +
                                          App().CurUser.f_user_nm);

  clockTimer->start();
  pan_Top->lbl_DAY->setText(DayLabelOf(Clock::today()));
  pan_Top->AdvComboBox_Company->setCurrentIndex(0);
  if (!companyChangeAttached_) {
    connect(pan_Top->AdvComboBox_Company, &QComboBox::activated, this, &Tfrm_DRAV2_m_main::AdvComboBox_CompanyChange);
    companyChangeAttached_ = true;
  }
  Timer_Start->start();
  VrClock1HoursChanged();

  // Working size, centred.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1280, 1024);
  setMinimumWidth(1020);
  setGeometry(screen.width() / 2 - 512, std::max(0, screen.height() / 2 - 400), 1024, 800);

  show();
  // The driver list at its usual width once the window has its size; the board takes the rest.
  if (QLayout *l = centralWidget()->layout()) l->activate();
  pan_LEFT->setPanelWidth(196);
  Shell().NotLoggedIn = false;
  App().BgndThreadInfo.Reserved1 = 10;
  Timer_ComInfoSck->setInterval(2000);
  Timer_ComInfoSck->start();

  const QString key = c0.ComKey.str();
  FlatPanel_SubMenu->btnNoticeSend->setEnabled(rules_.noticeSendKeys.contains(key));
  pan_ToolBar->btnStatistics->setEnabled(rules_.statsKeys.contains(key));
  FlatPanel_SubMenu->btnFeeManage->setEnabled(key == rules_.feeManageKey);
  // The messenger link: its thread logs the user in to the messenger service.
  {
    const bool fresh = !MessengerLink;
    ChatLink *chat = StartMessenger(this, pan_Top->FlatButton_MSG_Status);
    if (fresh) {
      connect(chat, &ChatLink::startMessageBlink, this, &Tfrm_DRAV2_m_main::StartMessageBlink);
      connect(chat, &ChatLink::playBeep, this, [this](int index) { sound_->play(index); });
      connect(chat, &ChatLink::playMessageSound, this, [this] { sound_->play(0); });
    }
  }
  FlatPanel_SubMenu->setShown(FlatPanel_SubMenu->btnDrvGroupDong,
                              rules_.drvGroupDongCompanies.contains(c0.f_com_no.str()));
  FlatPanel_SubMenu->LayoutSubMenu();

  if (!DebuggerAttached()) startSiblingPrograms();
  tmCallCnt->start();

  const MainWindowHooks &h = MainHooks();
  pan_LEFT->FillDriverGroupFilter();
  if (h.findUncheckedCompany && IsWindowRegistered(kCustConfirmClass)) {
    const int index = h.findUncheckedCompany();
    if (index != -9) OpenCustConfirm(this, index);
  }
  emit postLoginDone();
}

void Tfrm_DRAV2_m_main::startSiblingPrograms() {
  for (const QString &name : {QStringLiteral("ordrelay"), QStringLiteral("ordrelay_kn")}) {
    const QString path = App().ExeDir + name;
    if (!QFileInfo(path).isExecutable()) continue;
    auto *p = new QProcess(this);
    p->setProgram(path);
    p->start();
    siblings_ << p;  // a failure to start is ignored
  }
}

void Tfrm_DRAV2_m_main::stopSiblingPrograms() {
  for (QProcess *p : siblings_) {
    if (p->state() != QProcess::NotRunning) p->terminate();
  }
}

void Tfrm_DRAV2_m_main::Timer_StartTimer() {
  AdvComboBox_CompanyChange();
  startCallerId();
}

void Tfrm_DRAV2_m_main::buildBoard() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  const int gridAmtLimit = App().ComInitVals.isEmpty() ? 0 : App().ComInitVals[0].f_grid_amt_limit;
  QVector<int> columns = Shell().CurBoardLayout.BoardColumns;
  QVector<int> widths = Shell().CurBoardLayout.BoardColumnWidths;
  if (columns.size() < 4) {
    // No layout in the settings file nor beside the program: the common columns.
    columns = {0, 1, 3, 4, 6, 7, 11, 12, 13, 29, 14, 15, 16, 19, 21, 18};
    widths = QVector<int>(columns.size(), 96);
  }
  BoardColumnSettings cs;
  cs.ownComNo = c0.f_com_no;
  cs.gridAmtLimit = gridAmtLimit;
  BoardViewer viewer;
  viewer.ownRole = c0.ComRole;
  viewer.ownComNo = c0.f_com_no;
  viewer.ownComsNo = c0.f_coms_no;
  viewer.ownGroupNo = c0.f_grp_no;
  viewer.allComKeys = App().AllComKeys;
  viewer.viewComNo = c0.f_com_no;
  viewer.gridAmtLimit = gridAmtLimit;
  board->setOwnGroupNo(c0.f_grp_no);
  board->BuildBoardColumns(columns, widths, cs, viewer);
}

void Tfrm_DRAV2_m_main::FlatButton16Click() {
  // A new dialog per click; a saved or reset layout rebuilds the board.
  (new Tfrm_DRAV2_S1(this, [this] { buildBoard(); }))->show();
}

void Tfrm_DRAV2_m_main::FlatButton_OrderClick(QPushButton *sender) {
  // Switching from one register to another always opens a fresh one.
  pan_Workspace->closeRegisters();
  MainToolBar *bar = pan_ToolBar;
  QObject *opened = nullptr;
  if (sender == bar->FlatButton_Order) {
    setWindowTitle(App().AppCaption + QStringLiteral(" 오더접수"));
    pan_Workspace->ShowOrderBoard();
    ActiveWindow = this;
  } else if (sender == bar->FlatButton_Driver) {
    opened = OpenDriverRegister(this);
  } else if (sender == bar->FlatButton_Customer) {
    opened = OpenCustomerRegister(this);
  } else if (sender == bar->FlatButton_DrvBoard) {
    opened = OpenDispatchBoard(this);
  } else if (sender == bar->FlatButton_Control) {
    opened = OpenControlBoard(this);  // restored when minimised
  } else if (sender == bar->btnAccounting) {
    // Found open, it takes over the company selected now (the own company for "--전체--").
    opened = OpenSettlement(this, SettlementCompanyOf(App().ComInfoList, App().ComInitVals, App().CurComIndex));
  } else if (sender == bar->btnStatistics) {
    opened = OpenStatistics(this);
  } else if (sender == bar->btnSettings) {
    opened = OpenEnvSetup(this);
  }
  if (auto *w = qobject_cast<QWidget *>(opened)) ActiveWindow = w;
  HighlightActiveButton();
}

void Tfrm_DRAV2_m_main::HighlightActiveButton() {
  MainToolBar *bar = pan_ToolBar;
  const QList<std::pair<QPushButton *, QString>> buttons = {
      {bar->FlatButton_Customer, kCustomerRegisterClass}, {bar->FlatButton_Driver, kDriverRegisterClass},
      {bar->FlatButton_DrvBoard, kDispatchBoardClass},    {bar->FlatButton_Control, kControlBoardClass},
      {bar->btnAccounting, kSettlementClass},             {bar->btnStatistics, kStatisticsClass},
      {bar->btnSettings, kEnvSetupClass}};
  QPushButton *lit = nullptr;
  QWidget *active = ActiveWindow.data();
  const bool mainCurrent = active == this;
  if (active && !mainCurrent && pan_Workspace->isChild(active)) {
    const QString className = WindowClassOf(active);
    for (const auto &[button, name] : buttons)
      if (name == className) lit = button;
  }
  // The board while no MDI child is in front (children behind the board do not count), or the
  // main window itself is the active window. Only the launcher and the work area put a child in
  // front of the board.
  const bool board = mainCurrent || pan_Workspace->orderBoardShown() || !pan_Workspace->currentChild();
  if (board) pan_Workspace->ShowOrderBoard();
  bar->Highlight(lit, board);
}

void Tfrm_DRAV2_m_main::RefreshBoard() {
  if (App().ComInfoList.isEmpty() || !Shell().LoggedIn || board->refreshing()) return;
  const int index = std::clamp(App().CurComIndex, 0, static_cast<int>(App().ComInfoList.size()) - 1);
  const bool all = index == 1;
  const TCom_Info &view = App().ComInfoList[all ? 0 : index];
  BoardRequest r;
  r.scope.orderFilter = pan_BoardFilter->AdvComboBox_Order->currentIndex();
  r.scope.allComSelected = all;
  r.scope.ownRole = App().ComInfoList[0].ComRole;
  r.scope.viewRole = all ? -1 : view.ComRole;
  r.scope.groupNo = view.f_grp_no;
  r.scope.comNo = view.f_com_no;
  r.scope.comsNo = view.f_coms_no;
  r.scope.shownKeys = App().ShownKeys;
  r.scope.allComKeys = App().AllComKeys;
  r.scope.memberListLoaded = App().CompanyListLoaded;
  r.dates.start = pan_Condition->DateTimePicker1->date().toString(QStringLiteral("yyyy-MM-dd"));
  r.dates.end = pan_Condition->DateTimePicker2->date().toString(QStringLiteral("yyyy-MM-dd"));
  r.today = Clock::today();
  r.archiveMaxDate = Shell().ArchiveMaxDate.date().toString(QStringLiteral("yyyy-MM-dd"));
  r.vehicle = pan_Condition->AdvComboBox_OrderCar->currentIndex();
  r.payment = pan_BoardFilter->AdvComboBox_OrderGubun->currentIndex();
  for (int i = 0; i < 3; ++i)
    r.searches[i] = {pan_BoardFilter->AdvComboBox_Search[i]->currentIndex(),
                     pan_BoardFilter->Edit_Search[i]->text()};
  r.rowLimit = BoardRowLimit(pan_Condition->FlatComboBox_OrderLimit->currentText());
  r.changeTimeFirst = Shell().IniOpts.Grid_Order_select;
  BoardTotalsScope totals;
  totals.comNo = view.f_com_no;
  totals.comsNo = view.f_coms_no;
  totals.comKey = view.ComKey;
  totals.ownComNo = App().ComInfoList[0].f_com_no;
  const QString message = board->RefreshOrderBoard(r, totals);
  refreshCounters_.boardTicks = 0;
  if (!message.isEmpty()) ShowInfo(message);
  pan_BoardFilter->Edit_Search[1]->clear();
  pan_BoardFilter->Edit_Search[2]->clear();
}

void Tfrm_DRAV2_m_main::AdvGlassButton_OrderListClick() {
  const MainConditionBar &cond = *pan_Condition;
  const QString refused = CheckBoardRange(cond.DateTimePicker1->date(), cond.DateTimePicker2->date(), WaitBoardIdle(),
                                          App().ComInfoList.isEmpty() ? QString() : QString(App().ComInfoList[0].f_com_no),
                                          settings_.text(QStringLiteral("Board/WideRangeCompany"), QStringLiteral("6141")));
  if (!refused.isEmpty()) {
    ShowInfo(refused);
    return;
  }
  RefreshBoard();
}

void Tfrm_DRAV2_m_main::ApplyRefreshInterval() {
  const int seconds = RefreshIntervalSeconds(pan_Condition->AdvComboBox_MainTimer->currentText());
  if (seconds > 0) {
    refreshCounters_.boardTicks = 0;
    refreshCounters_.boardSeconds = seconds;
    pan_Condition->AdvProgress1->setMaximum(seconds);
    pan_Condition->AdvProgress1->setValue(0);
    pan_Condition->AdvProgress1->show();
  } else {
    pan_Condition->AdvProgress1->hide();
  }
}

void Tfrm_DRAV2_m_main::AdvComboBox_MainTimerChange() {
  if (!pan_Condition->RangeIsToday()) {
    // Automatic board refresh exists only for today's orders.
    pan_Condition->AdvComboBox_MainTimer->setCurrentIndex(0);
    ApplyRefreshInterval();
    return;
  }
  ApplyRefreshInterval();
  if (pan_Condition->AdvComboBox_MainTimer->currentIndex() != 0) Timer_Main->start();
}

void Tfrm_DRAV2_m_main::FlatPanel74DblClick() {
  pan_Condition->AdvComboBox_MainTimer->setCurrentIndex(
      pan_Condition->AdvComboBox_MainTimer->currentIndex() == 0 ? 1 : 0);
  AdvComboBox_MainTimerChange();
  ApplyRefreshInterval();
}

void Tfrm_DRAV2_m_main::FlatButton8Click() {
  if (FlatPanel_SubMenu->isVisible()) {
    FlatPanel_SubMenu->hide();
    return;
  }
  board->interaction().HidePopupPanels();
  FlatPanel_SubMenu->LayoutSubMenu();
  // At the right edge of the client area, one pixel in, just below the condition bar.
  QWidget *client = FlatPanel_SubMenu->parentWidget();
  const QPoint below = pan_Condition->mapTo(client, QPoint(0, pan_Condition->height() + 2));
  FlatPanel_SubMenu->move(client->width() - FlatPanel_SubMenu->width() - 1, below.y());
  FlatPanel_SubMenu->show();
  FlatPanel_SubMenu->raise();
}

bool Tfrm_DRAV2_m_main::operatorAtWork() const {
  if (!pan_BoardFilter->Edit_Search[0]->text().trimmed().isEmpty()) return true;
  // A drop-down list open anywhere in the window: the open list is the active pop-up, a child
  // of its combo box.
  if (const QWidget *popup = QApplication::activePopupWidget()) {
    const auto *box = qobject_cast<const QComboBox *>(popup->parentWidget());
    for (const QObject *o = box; o; o = o->parent())
      if (o == this) return true;
  }
  // One of the pop-up panels shown: the window's own, the board's column search, and the panels
  // of the frames it hosts (pan_DATE_opt, pan_DRV_Direct, FlatPanel_PDA_Msg, pan_Sign,
  // pan_Direct_com2, ...).
  const QWidget *const panels[] = {pan_DrvInfo,      pan_ADD_func, pan_Condition->pan_cnt_limit,
                                   pan_DRV_ORDER,    pan_DRV_Ext_info, FlatPanel_SubMenu,
                                   board->interaction().findPanelIfCreated()};
  for (const QWidget *w : panels)
    if (w && w->isVisible()) return true;
  for (const QPointer<QWidget> &w : frames_)
    if (w && w->isVisible()) return true;
  return false;
}

void Tfrm_DRAV2_m_main::Timer_MainTimer() {
  Timer_Main->stop();
  RefreshTickInput in;
  in.orderWindows = OpenOrderWindowCount();
  in.manual = pan_Condition->AdvComboBox_MainTimer->currentIndex() == 0;
  in.sevenSeconds = pan_Condition->AdvComboBox_MainTimer->currentIndex() == 1;
  in.driverAuto = refreshSources_.driverListAuto && refreshSources_.driverListAuto();
  in.callAuto = refreshSources_.callListAuto && refreshSources_.callListAuto();
  in.busy = App().BoardBusy || QApplication::activePopupWidget() != nullptr;
  in.operatorAtWork = !in.busy && in.orderWindows == 0 && operatorAtWork();
  in.rangeIsToday = pan_Condition->RangeIsToday();
  in.ownOrdersView = pan_BoardFilter->AdvComboBox_Order->currentIndex() == kOrdersOwn;
  const RefreshTickAction a = RefreshTick(refreshCounters_, in);
  if (a.switchToManual) {
    pan_Condition->AdvComboBox_MainTimer->setCurrentIndex(0);
    ApplyRefreshInterval();
  }
  if (a.switchToTen) {
    pan_Condition->AdvComboBox_MainTimer->setCurrentIndex(2);
    ApplyRefreshInterval();
  }
  QProgressBar *progress = pan_Condition->AdvProgress1;
  if (a.progress >= 0) progress->setValue(std::min(a.progress, progress->maximum()));
  if (a.refreshBoard && WaitBoardIdle()) RefreshBoard();
  if (a.loadDriverList && refreshSources_.loadDriverList) refreshSources_.loadDriverList();
  if (a.loadCallList && refreshSources_.loadCallList) refreshSources_.loadCallList();
  if (a.enableTimer) Timer_Main->start();
}

void Tfrm_DRAV2_m_main::tmCallCntTimer() {
  if (!App().DRAV2_m_DM) return;
  const int n = App().DRAV2_m_DM->GetAccepterCount(App().CurUser.f_user_nm);
  if (!App().DRAV2_m_DM->DRAVDB.isOpen()) {
    App().DRAV2_m_DM->ConnectAll();
    return;
  }
  pan_Top->pnCallCnt->setText(QString::number(n));
}

void Tfrm_DRAV2_m_main::Timer_EnvTimer() {
  Timer_Env->stop();
  if (!App().DRAV2_m_DM) return;
  // A call centre reads its members' settings rows now, with a progress bar when there are many.
  if (!App().ComInfoList.isEmpty() && App().ComInfoList[0].ComRole == 3) {
    const bool many = App().ComInfoList.size() >= 36;
    if (many) {
      AdvProgress2->setMaximum(static_cast<int>(App().ComInfoList.size()) - 2);
      AdvProgress2->setValue(0);
      FlatPanel33->show();
      FlatPanel33->raise();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    for (int i = 2; i < App().ComInfoList.size() && i < App().ComInitVals.size(); ++i) {
      if (!App().ComInitVals[i].Loaded) LoadCompanyLimits(App().DRAV2_m_DM->DRAVDB_Func, i);
      if (many) {
        AdvProgress2->setValue(i - 2);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    }
  }
  LoadAllCompanies(App().DRAV2_m_DM->DRAVDB_Func, App().AllCompanies);
  FlatPanel33->hide();
}

void Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick() {
  if (!pan_ADD_func->isVisible()) {
    pan_ADD_func->Open(pan_Condition->mapTo(this, QPoint(0, pan_Condition->height())).y() + 2);
    return;
  }
  pan_ADD_func->StoreCidLines();
  pan_Top->FlatPanel_CIDStatus->setEnabled(Shell().CidServer.TYPE >= 1);
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  CidLink.LoginLine =
      BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, Shell().IniOpts.CidLines, App().CurUser, Shell().CtiServer);
  pan_ADD_func->hide();
}

void Tfrm_DRAV2_m_main::Edit17Enter() {
  const int index =
      CompanyQuickSearch(pan_Top->Edit17->text(), pan_Top->AdvComboBox_Company->currentIndex(), App().ComInfoList);
  if (index >= 0) {
    pan_Top->AdvComboBox_Company->setCurrentIndex(index);
    AdvComboBox_CompanyChange();
  }
  pan_Top->Edit17->hide();
}

void Tfrm_DRAV2_m_main::PopupMenu1Popup() {
  if (App().ComInfoList.size() < 3 || pan_Top->AdvComboBox_Company->currentIndex() == 1) return;
  pan_Top->AdvComboBox_Company->setCurrentIndex(1);
  AdvComboBox_CompanyChange();
}

void Tfrm_DRAV2_m_main::tickClock() {
  const QDateTime now = Clock::now();
  pan_Top->VrClock1->setText(now.toString(QStringLiteral("hh:mm:ss")));
  if (Shell().LoggedIn && lastHour_ >= 0 && now.time().hour() != lastHour_) VrClock1HoursChanged();
  lastHour_ = now.time().hour();
}

void Tfrm_DRAV2_m_main::VrClock1HoursChanged() {
  if (!clockSync_) return;
  auto future = clockSync_->hourlyStep();
  future.then(this, [this](const HourlyOutcome &o) {
    Shell().Today = o.today.isEmpty() ? Clock::todayText() : o.today;
    pan_Top->lbl_DAY->setText(DayLabelOf(Clock::today()));
    StatusBar1->StatusBar_Panel[0]->setText(Shell().Today);
  });
}

void Tfrm_DRAV2_m_main::wireBackgroundPolls() {
  polls_ = new PollThreads(this);
  BackgroundScheduler::Hooks hooks;
  hooks.newOrderAlertOn = [this] { return newOrderAlertOn(); };
  hooks.passCancelAlertOn = [this] { return passCancelAlertOn(); };
  hooks.refreshStatusLine = [this] { RefreshStatusLine(); };
  hooks.companies = [] { return App().companyScope(); };
  scheduler_ = new BackgroundScheduler(Timer_ComInfoSck, *polls_, App().BgndThreadInfo, hooks, this);

  connect(polls_, &PollThreads::dupLoginReplied, this, [this](const QString &reply) {
    HandleDupLoginReply(DRAVDB_Tmp, reply, DupLoginSubject::Of(App().CurUser, App().ComInfoList, App().SessionRndNo),
                        Timer_Out);
  });
  connect(polls_, &PollThreads::newOrderReplied, this, [this](const QString &reply) {
    newOrderAlerts_.handleReply(reply, newOrderAlertOn(), passCancelAlertOn(), *sound_);
    if ((newOrderAlerts_.AlarmBlinkNew > 0 || newOrderAlerts_.AlarmBlinkPassCancel > 0) && !Timer_Alarm->isActive())
      Timer_Alarm->start();
  });
  connect(polls_, &PollThreads::accountReplied, this, [this](const QString &reply, int index, int mode) {
    accountCheck_.handleReply(reply, index, mode, App().ComInfoList, App().ComInitVals, *sound_,
                              [this] { OpenNoticeViewer(this); });
  });
}

void Tfrm_DRAV2_m_main::setAlertSound(std::unique_ptr<AlertSound> sound) {
  if (sound) sound_ = std::move(sound);
}

void Tfrm_DRAV2_m_main::RefreshStatusLine() { drav::RefreshStatusLine(StatusBar1->StatusBar_Panel); }

void Tfrm_DRAV2_m_main::Timer_OutTimer() {
  RunForcedExit(Timer_Out, [this] { scheduler_->stop(); }, quitApplication, this);
}

void Tfrm_DRAV2_m_main::StartMessageBlink() {
  if (!Timer_Msg->isActive()) Timer_Msg->start();
}

void Tfrm_DRAV2_m_main::Timer_MsgTimer() {
  Timer_Msg->stop();
  QPushButton *button = pan_Top->FlatButton_MSG_Status;
  const MsgBlinkStep s = MessengerBlinkStep(Timer_Msg->property("Tag").toInt(), button->property("Tag").toInt() == 1);
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(s.color.name()));
  Timer_Msg->setInterval(s.intervalMs);
  Timer_Msg->setProperty("Tag", s.nextTag);
  if (s.rearm) Timer_Msg->start();
}

void Tfrm_DRAV2_m_main::Timer_AlarmTimer() {
  Timer_Alarm->stop();
  auto step = [](QLabel *lamp, int &blinks, bool greyWhenDone) {
    const bool wasRed = lamp->property("LampColor").value<QColor>() == kLampRed;
    const bool active = blinks > 0 || greyWhenDone;
    const LampBlink next = AlarmLampStep({blinks, wasRed, false}, greyWhenDone);
    blinks = next.blinks;
    if (next.enable) lamp->setEnabled(true);
    if (active) {
      lamp->setProperty("LampColor", next.red ? kLampRed : kLampGrey);
      MainTopBar::ApplyLampStyle(lamp);
    }
  };
  step(pan_Top->FlatPanel_Alm_NewO, newOrderAlerts_.AlarmBlinkNew, false);
  step(pan_Top->FlatPanel_Alm_PassC, newOrderAlerts_.AlarmBlinkPassCancel, true);
  if (newOrderAlerts_.AlarmBlinkNew > 0 || newOrderAlerts_.AlarmBlinkPassCancel > 0) Timer_Alarm->start();
}

void Tfrm_DRAV2_m_main::AdvPanel_CLOCKDblClick() {
  if (SqlMonitor && !App().SqlMonitorOn) SqlMonitor->show();
}

bool Tfrm_DRAV2_m_main::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == AdvTabSet_Company) {
    auto *me = static_cast<QMouseEvent *>(event);
    const int tab = AdvTabSet_Company->tabAt(me->position().toPoint());
    if (me->button() != Qt::LeftButton) {
      AdvTabSet_CompanyMouseUp(tab, me->button(), me->globalPosition().toPoint());
      return true;
    }
    QTimer::singleShot(0, this, [this, tab] { AdvTabSet_CompanyMouseUp(tab, Qt::LeftButton, {}); });
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == FlatPanel7 && pan_TEL) {
    pan_TEL->Toggle();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void Tfrm_DRAV2_m_main::Logout() {
  SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false);
  LogoutUser(DRAVDB, App().CurUser, App().LoginLogNo);
}

void Tfrm_DRAV2_m_main::closeEvent(QCloseEvent *event) {
  closing_ = true;
  if (login_) login_->close();
  // After another login took this one over, the user row is that login's.
  if (!Shell().ForcedExit) Logout();
  stopSiblingPrograms();
  ShutDownMessenger();  // "@Out", then at most about 1.2 s for its thread to end
  cid->Terminate();     // the caller-ID link
  scheduler_->stop();
  Timer_Out->stop();
  // The recurring orders, the registers, settlement, statistics and settings shown in the work area.
  pan_Workspace->CloseAll();
  // The order the waiting-order board holds for this user goes back to shared waiting.
  const MainWindowHooks &h = MainHooks();
  if (!App().ComInfoList.isEmpty() && App().ComInfoList[0].ComKey == rules_.waitingBoardKey && h.waitingBoardOpen &&
      h.returnHeldOrderToShare && h.waitingBoardOpen() && Shell().HeldOrderNo > 0)
    h.returnHeldOrderToShare();
  tmCallCnt->stop();
  Timer_Main->stop();
  Timer_Start->stop();
  Timer_Env->stop();
  clockTimer->stop();
  event->accept();
}

// ---- incoming calls -----------------------------------------------------------------------------

void Tfrm_DRAV2_m_main::buildCallerId() {
  const CidSettings cidSettings = CidSettings::fromSettings(settings_);
  cid = new CidControl(*this, pan_Top->FlatPanel_CIDStatus, cidSettings, this);
  pan_CID_Find = new CidSetupPanel(cidSettings, centralWidget());
  pan_CID_Find->openDnis = [this] {
    const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
    OpenDnisSetWindow(this, c0);
  };
  connect(cid, &CidControl::serversOffered, pan_CID_Find, &CidSetupPanel::OfferServers);
  connect(pan_CID_Find, &CidSetupPanel::applied, this, &Tfrm_DRAV2_m_main::restartCallerId);
  pan_TEL = new RecentCallsPanel(DRAVDB, *this, Panel_Main);
  pan_TEL->mainTimerActive = [this] { return Timer_Main->isActive(); };
  pan_TEL->setAutoRefresh = [this](bool on) {
    refreshCounters_.callTicks = 0;
    refreshCounters_.callPeriod = 2;
    if (on)
      Timer_Main->start();
    else
      Timer_Main->stop();
  };
  pan_TEL->boardGridHeight = [this] { return board->GridMx->height(); };
  pan_TEL->openCallLog = [this] {  // through the sub-menu's "전화수신기록"
    FlatPanel_SubMenu->btnCallLog->click();
  };
  refreshSources_.callListAuto = [this] { return pan_TEL->CheckBox_CallLstAuto->isChecked() && pan_TEL->isVisible(); };
  refreshSources_.loadCallList = [this] { pan_TEL->LoadCalls(); };

  // Their buttons sit in the condition bar, before "신규접수".
  connect(pan_Condition->btnCidSetup, &QPushButton::clicked, pan_CID_Find, &CidSetupPanel::Open);
  connect(pan_Condition->btnCallList, &QPushButton::clicked, pan_TEL, &RecentCallsPanel::Toggle);
  // The telephony program on this workstation reports its calls as datagrams (CID kind 3), and
  // places the operator's calls (CTI kind 3); CTI kind 1 places them through the caller-ID link.
  MasulUDPSvr = new TelephonyReceiver(App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : DRAVDB_Tmp, DRAVDB, this);
  MasulUDPSvr->setCidCompany([] { return Shell().CidServer.COM.str(); });
  connect(MasulUDPSvr, &TelephonyReceiver::callLine, this, [this](const QString &line) { ShowCallOrder(*this, line, 1); });
  cid->setTelephonyListener(MasulUDPSvr);
  const TelephonySettings telephony = TelephonySettings::fromSettings(settings_);
  clickToCall_ = std::make_unique<ClickToCall>(Shell().CtiServer, telephony.callPort,
                                               [this](const QString &line) { return cid->WriteCidLine(line); });
  ppMenuTel = new PhoneCallMenu(this, telephony.phoneOrderCompany, [this](const QString &n) { MakeCall(n); }, nullptr);
}

// After login (Timer_Start): the caller-ID link when it was on and a call-centre code is set up.
void Tfrm_DRAV2_m_main::startCallerId() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  CidLink.LoginLine =
      BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, Shell().IniOpts.CidLines, App().CurUser, Shell().CtiServer);
  pan_Top->FlatPanel_CIDStatus->setEnabled(!Shell().CidServer.COM.str().trimmed().isEmpty());
  CidLink.State.store(kCidOff);
  TakeCidOnFromIni();
  bool number = false;
  const int com = Shell().CidServer.COM.str().trimmed().toInt(&number);
  if (CidLink.On.load() && number && com >= 1001)
    cid->ConnectCid();
  else
    cid->ShowCidStatus();
}

// "적용" of the set-up: the old link or receiver stops and the kind now set up starts, with the
// login line of the new click-to-call values; the status panel switches it from then on.
void Tfrm_DRAV2_m_main::restartCallerId() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  CidLink.LoginLine =
      BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, Shell().IniOpts.CidLines, App().CurUser, Shell().CtiServer);
  pan_Top->FlatPanel_CIDStatus->setEnabled(!Shell().CidServer.COM.str().trimmed().isEmpty());
  cid->RestartCid();
}

void Tfrm_DRAV2_m_main::MakeCall(const QString &number) {
  if (clickToCall_) clickToCall_->MakeCall(number);
}

CallCompanies Tfrm_DRAV2_m_main::callCompanies() const { return {App().companyScope(), App().ComInitVals}; }
int Tfrm_DRAV2_m_main::selectedCompanyIndex() const { return pan_Top->AdvComboBox_Company->currentIndex(); }

void Tfrm_DRAV2_m_main::selectCompany(int index) { SelectCompanyForCall(index); }

bool Tfrm_DRAV2_m_main::autoCallReception() const { return pan_Top->CheckBox_CallStartCIDEnable->isChecked(); }

void Tfrm_DRAV2_m_main::resetCallListTicks() { refreshCounters_.callTicks = 0; }

}  // namespace drav
