/*
 * Builds the main window and carries it from a hidden start through the login to the close. The
 * constructor lays out the panels and timers, creates the frames of other subsystems, then
 * connects the background polls and the caller-ID parts, each step using what the earlier ones
 * made. The first show opens the login window; PostLoginInit then fills the board and company list
 * and starts the timers that drive the rest. Those timers, the board refresh and the event
 * handlers share their state through App(), Shell() and CidLink. The closing steps end the session
 * and the links before the timers stop, and the destructor withdraws the window from Services().
 */
#include "shell/main/main_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/company/share_agreement.h"
#include "core/data/dm.h"
#include "core/db/connection_pool.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/openers/accounting.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/openers/order_panels.h"
#include "core/openers/partners.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "core/orders/return_pickup.h"
#include "core/services/services.h"
#include "core/settings.h"
#include "core/system/browser_emulation.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "shell/board/board_appearance.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/board/board_wait_panel.h"
#include "shell/board/column_chooser_window.h"
#include "shell/calls/cid_control.h"
#include "shell/calls/cid_setup_panel.h"
#include "shell/calls/make_call.h"
#include "shell/calls/recent_calls_panel.h"
#include "shell/dispatch/alert_player.h"
#include "shell/dispatch/status_line.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/drivers/driver_list_panel.h"
#include "shell/drivers/driver_panels_wiring.h"
#include "shell/logic/board/board_settings.h"
#include "shell/logic/board/radio_dispatch.h"
#include "shell/logic/board/refresh_timer.h"
#include "shell/logic/calls/call_line.h"
#include "shell/logic/calls/telephony_receiver.h"
#include "shell/logic/calls/telephony_settings.h"
#include "shell/logic/clock/clock_sync.h"
#include "shell/logic/dispatch/blinks.h"
#include "shell/logic/dispatch/duplicate_login.h"
#include "shell/logic/dispatch/poll_threads.h"
#include "shell/logic/dispatch/scheduler.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_service.h"
#include "shell/logic/main/company_tabs.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "shell/login/login_window.h"
#include "shell/main/company_tab_bar.h"
#include "shell/main/docked_register.h"
#include "shell/messenger/chat_link.h"
#include "ui/desktop_keys.h"
#include "ui/display_sign.h"
#include "ui/sql_monitor.h"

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
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {
const QString kLoadingNotice = QStringLiteral("회원사 정보 로딩중입니다.(로딩중에는 속도가 느려질수 있습니다.)");
// Stands in when the archive gives no usable last date. ArchivedDateFromText uses the same year,
// month and day for single parts it cannot read, so the two places must be changed together.
const QDate kArchiveFallback(2016, 5, 15);

// Splits at commas and trims each part: "a, b,,c" gives a, b and c. Empty parts are dropped before
// the trimming, so a part made of blanks alone still counts as an entry.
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
  // A null frame is accepted so that callers can pass on the result of a subsystem that is not
  // registered.
  if (!into || !w) return;
  // The layout is made on the first use and later frames are stacked below the earlier ones.
  // FormCreate also reads its presence as the sign that a panel hosts something.
  if (!into->layout()) {
    auto *l = new QVBoxLayout(into);
    l->setContentsMargins(0, 0, 0, 0);
  }
  w->setParent(into);
  into->layout()->addWidget(w);
}

// A pop-up panel over a panel: a child outside its layout, hidden until its opener places it.
void floatOver(QFrame *over, QWidget *w) {
  // Changing the parent already takes a widget off the screen; the explicit hide also keeps it
  // from appearing when the panel below it is shown.
  if (!over || !w) return;
  w->setParent(over);
  w->hide();
}
}  // namespace

// Reads year, month and day at fixed positions of a ten-character text, whatever the separators
// are. "2023-07-31" gives that day; an unreadable part takes its default, so "2023-xx-31" becomes
// 2023-05-31; an impossible day such as "2023-02-30" gives the fallback as a whole. A text of any
// other length, as from an archive without rows, gives the fallback too.
QDate ArchivedDateFromText(const QString &text) {
  if (text.size() != 10) return kArchiveFallback;
  bool y = false, m = false, d = false;
  const int yy = text.mid(0, 4).toInt(&y), mm = text.mid(5, 2).toInt(&m), dd = text.mid(8, 2).toInt(&d);
  const QDate date(y ? yy : 2016, m ? mm : 5, d ? dd : 15);
  return date.isValid() ? date : kArchiveFallback;
}

// The value is copied into a text before the connection is closed, and the connection is left
// closed for the caller. A query without a result ends in the fallback date.
QDate GetLastArchivedDate(DbConnection &archiveDb) {
  const QString last =
      QueryScalar(archiveDb, QStringLiteral("Tfrm_DRAV2_m_main.GetLastArchivedDate"),
                  QStringLiteral("SELECT MAX(f_in_date) AS d FROM q_process_hx%1").arg(archiveDb.dialect().noLock()))
          .toString();
  archiveDb.close();
  return ArchivedDateFromText(last);
}

// Each text is read with the built-in value as its default. The lists are replaced only when their
// key is present, which keeps two cases apart: a missing key leaves the built-in list, while a
// present key without entries empties it and so switches the rule off.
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

// The document list differs from the normal one in the seventh entry alone, so an index means the
// same position in both: 0 is all vehicles and 7 the regular delivery.
QStringList OrderCarItems(bool documentMode) {
  QStringList items = {QStringLiteral("전체"),     QStringLiteral("오토바이"),   QStringLiteral("차량"),
                       QStringLiteral("지하철퀵"), QStringLiteral("지하철택배"), QStringLiteral("자전거")};
  items << (documentMode ? QStringLiteral("문서수발]") : QStringLiteral("심부름퀵")) << QStringLiteral("정기배송");
  return items;
}

// Either source is enough: the company's own flag, or its number in the list from the settings.
bool UsesDocumentCarList(bool munseoSubal, const QString &comNo, const MainWindowRules &rules) {
  return munseoSubal || rules.docCarListCompanies.contains(comNo);
}

// The order of the steps matters. FormCreate fills widgets that buildLayout made,
// wireBackgroundPolls takes a timer from it, and buildCallerId hooks into the board refresh and
// the condition bar. The window offers itself in Services() last, when the parts behind those
// calls exist.
Tfrm_DRAV2_m_main::Tfrm_DRAV2_m_main(const Settings &settings, QWidget *parent)
    : QMainWindow(parent),
      settings_(settings),
      rules_(MainWindowRules::fromSettings(settings)),
      sound_(std::make_unique<FileAlertSound>(std::make_unique<MediaSoundOutput>())) {
  setObjectName(QStringLiteral("frm_DRAV2_m_main"));
  setWindowTitle(QStringLiteral("DRAV System 오더접수"));
  // Timer_OutTimer hands this function to RunForcedExit, so replacing the member changes how a
  // forced exit ends the program.
  quitApplication = [] { QCoreApplication::exit(0); };
  LoadBeepFiles(settings_);
  LoadMessengerSettings(settings_);
  buildLayout();
  buildDirectDriverMenu();
  FormCreate();
  wireBackgroundPolls();
  buildCallerId();
  Services().telephone = this;  // the order windows' dial buttons
  Services().board = this;      // the boards, frames and commands above the shell
}

// Each entry in Services() is cleared only while it still points to this window or its parts, so
// that one registered by another window in the meantime stays in place.
Tfrm_DRAV2_m_main::~Tfrm_DRAV2_m_main() {
  if (Services().orderBoard == board) Services().orderBoard = nullptr;
  if (Services().workspace == parts.pan_Workspace) Services().workspace = nullptr;
  // The work area's windows go with this window's children; what they signal then is not ours to handle.
  if (parts.pan_Workspace) parts.pan_Workspace->disconnect(this);
  if (Services().telephone == this) Services().telephone = nullptr;
  if (Services().board == this) Services().board = nullptr;
  // The scheduler works on the polls by reference, so it stops before they go. The polls are
  // deleted by hand because QObject deletes children only after the members of this class, which
  // the reply handlers use, are gone.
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
  parts.pan_Top = new MainTopBar(central);
  connect(parts.pan_Top, &MainTopBar::clockDoubleClicked, this, &Tfrm_DRAV2_m_main::AdvPanel_CLOCKDblClick);
  root->addWidget(parts.pan_Top);

  // The toolbar, and the work area below it: the order-reception panel or the MDI area.
  parts.pan_ToolBar = new MainToolBar(central);
  connect(parts.pan_ToolBar, &MainToolBar::launch, this, &Tfrm_DRAV2_m_main::FlatButton_OrderClick);
  root->addWidget(parts.pan_ToolBar);
  parts.pan_Workspace = new MainWorkspace(central);
  Services().workspace = parts.pan_Workspace;
  parts.Panel_JobOrder = parts.pan_Workspace->Panel_JobOrder;
  connect(parts.pan_Workspace, &MainWorkspace::childChanged, this, [this] {
    // A child brought to the front by the user is the active window; with none left the order
    // board is.
    if (QWidget *child = parts.pan_Workspace->currentChild()) {
      // While the main window itself is active, a change among the children does not take over;
      // the launcher or windowShown makes a child the active window.
      if (ActiveWindow != this) ActiveWindow = child;
    } else if (!ActiveWindow || parts.pan_Workspace->isChild(ActiveWindow)) {
      // Reached when no child is left. An active window outside the work area is kept; only an
      // empty pointer or a former child gives way to the board.
      ActiveWindow = this;
    }
    HighlightActiveButton();
  });
  connect(parts.pan_Workspace, &MainWorkspace::windowShown, this, [this](QWidget *window, const QString &title) {
    ActiveWindow = window;
    if (!title.isEmpty()) setWindowTitle(App().AppCaption + QLatin1Char(' ') + title);
  });
  root->addWidget(parts.pan_Workspace, 1);
  auto *jobLay = new QVBoxLayout(parts.Panel_JobOrder);
  jobLay->setContentsMargins(0, 0, 0, 0);
  jobLay->setSpacing(2);

  // Condition bar of the board: dates, vehicle filter, refresh interval, row limit.
  parts.pan_Condition = new MainConditionBar(central, this);
  MainConditionBar *cond = parts.pan_Condition;
  connect(cond->AdvGlassButton2, &QPushButton::clicked, this, [this] {
    // A new order without a call, for the company in view.
    if (!App().DRAV2_m_DM || App().ComInfoList.isEmpty()) return;
    TCallData call;
    OpenOrderLocked(App().DRAV2_m_DM->DRAVDB_Func, call, nullptr, App().CurComIndex, 0, true, nullptr, false, 0,
                    App().NoCallData, this);
  });
  connect(cond->FlatButton_AddOnOff, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick);
  jobLay->addWidget(cond);

  // Board filters and search boxes.
  parts.pan_BoardFilter = new BoardFilterBar(central);
  jobLay->addWidget(parts.pan_BoardFilter);

  // Below the bars: sub-menu on the left, the board's panel, the right-hand panel.
  auto *split = new QSplitter(Qt::Horizontal, parts.Panel_JobOrder);
  // "Menu" of the condition bar shows the sub-menu over the board at the window's right edge.
  parts.FlatPanel_SubMenu = new MainSubMenu(central);
  connect(parts.FlatPanel_SubMenu, &MainSubMenu::shownChanged, this, &Tfrm_DRAV2_m_main::makeRoomForSubMenu);
  connect(cond->FlatButton8, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton8Click);
  connect(cond->FlatButton9, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton9Click);
  drivers.pan_LEFT = new DriverListPanel(split, central);

  parts.Panel_Main = panel(split, QStringLiteral("Panel_Main"));
  auto *mainLay = new QVBoxLayout(parts.Panel_Main);
  mainLay->setContentsMargins(0, 0, 0, 0);
  // The company tabs above the board: the same entries as the company box.
  parts.AdvTabSet_Company = new CompanyTabBar(parts.Panel_Main);
  parts.AdvTabSet_Company->setObjectName(QStringLiteral("AdvTabSet_Company"));
  parts.AdvTabSet_Company->setExpanding(false);
  parts.AdvTabSet_Company->setDrawBase(false);
  parts.AdvTabSet_Company->hide();
  mainLay->addWidget(parts.AdvTabSet_Company);
  companies_ = new MainCompanySelector(*parts.pan_Top, *parts.AdvTabSet_Company, this);
  // This and the next connection bracket a company switch: the poll timer stops before it, and
  // companySelected starts it again at the end. The timer is created further down, which is fine
  // because the lambda reads it only when it runs.
  connect(companies_, &MainCompanySelector::selecting, this, [this] { timers.Timer_ComInfoSck->stop(); });
  connect(companies_, &MainCompanySelector::selected, this, &Tfrm_DRAV2_m_main::companySelected);
  board = new BoardPanel(DRAVDB, DRAVDB_2, parts.Panel_Main);
  Services().orderBoard = board;  // the order windows report their saved orders to it
  board->setCustomerTotalsExcept(settings_.list(QStringLiteral("Board/CustomerTotalsExceptCompanies")));
  board->setFullReadPolicy(BoardFullReadPolicy::fromSettings(settings_));
  refresh_ =
      new MainBoardRefresh(*board, *parts.pan_Condition, *parts.pan_BoardFilter,
                           settings_.text(QStringLiteral("Board/WideRangeCompany"), QStringLiteral("6141")), this);
  // Passed as a function because the answer changes with each panel opened and each text typed
  // into the first search box, and must be taken at the moment it is needed.
  refresh_->operatorAtWork = [this] { return operatorAtWork(); };
  // The driver list shows the board's waiting panel while it loads; a board refresh still
  // running keeps it up.
  connect(drivers.pan_LEFT, &DriverListPanel::busyChanged, board, &BoardPanel::setListBusy);
  connect(board, &BoardPanel::columnChooserClicked, this, &Tfrm_DRAV2_m_main::FlatButton16Click);
  // The single delayed-orders window, owned by the main window.
  connect(board, &BoardPanel::delayedOrdersClicked, this, [this] { OpenDelayedOrders(this); });
  // The parent is the window and not the central widget, because Open places the panel by its
  // parent's width and FlatButton_AddOnOffClick maps the height into this window.
  parts.pan_ADD_func = new ExtraOptionsPanel(this, *board);
  // The close button shares the handler of the button that opens the panel. As the panel is
  // visible then, the handler takes its second half, which stores the caller-ID lines and hides
  // it.
  connect(parts.pan_ADD_func, &ExtraOptionsPanel::closeClicked, this, &Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick);
  // A double click on "넘긴오더" shows the received calls.
  connect(board, &BoardPanel::handedOverDoubleClicked, this, [this] {
    if (calls.pan_TEL) calls.pan_TEL->Toggle();
  });
  board->setColourWidgets({parts.pan_Condition->DateTimePicker1, parts.pan_Condition->DateTimePicker2});
  mainLay->addWidget(board, 1);
  connect(board, &BoardPanel::cancelRequestSound, this, [this] { sound_->play(2); });
  board->interaction().rules = BoardClickRules::fromSettings(settings_);
  board->interaction().hooks.makeCall = [this](const QString &number) { MakeCall(number); };
  // Goes through the button so that both ways share one handler. A click on a disabled button does
  // nothing, so a company without new orders, for which companySelected disables it, is covered as
  // well.
  board->interaction().hooks.newOrder = [this] { parts.pan_Condition->AdvGlassButton2->click(); };
  // A double click empties a search edit.
  for (QLineEdit *edit : parts.pan_BoardFilter->Edit_Search) ClearOnDoubleClick(edit);
  ClearOnDoubleClick(parts.pan_Top->Edit17);
  board->interaction().hooks.openWaitingBoard = [this] { FlatButton19Click(); };
  wireBoardRowRefresh();
  connect(&board->interaction(), &BoardInteraction::phoneMenuRequested, this,
          [this](const QPoint &at, const QString &phone, int orderNo) {
            if (calls.ppMenuTel) calls.ppMenuTel->popup(at, phone, orderNo);
          });
  drivers.pan_DRV_ORDER = new DriverListExtras(parts.Panel_Main);
  drivers.pan_DRV_Ext_info = new DriverExtInfoPanel(parts.Panel_Main);
  drivers.pan_DrvInfo = new DriverInfoPanel(parts.Panel_Main);
  drivers.FlatPanel16 = drivers.pan_DRV_ORDER->FlatPanel16;

  parts.Panel_MainB = panel(split, QStringLiteral("Panel_MainB"));
  parts.Panel_MainB->setMinimumWidth(250);
  // The window's pop-up panels that the board closes before each click and refresh.
  BoardPopupPanels &popups = board->interaction().popupPanels;
  popups.add({parts.pan_Top->Edit17, parts.pan_Condition->pan_cnt_limit, parts.pan_ADD_func, drivers.pan_DRV_ORDER,
              drivers.pan_DRV_Ext_info, parts.FlatPanel_SubMenu});
  popups.pan_DrvInfo = drivers.pan_DrvInfo;
  popups.Panel_MainB = parts.Panel_MainB;
  popups.Panel_Main = parts.Panel_Main;
  // Width gained when the window grows goes to the board and not to the driver list.
  split->setStretchFactor(split->indexOf(drivers.pan_LEFT), 0);
  split->setStretchFactor(split->indexOf(parts.Panel_Main), 1);
  jobLay->addWidget(split, 1);
  wireLaunchers();
  WireDriverPanels(*this, rules_.docCarListCompanies, rules_.driverCountScaleKey);

  parts.FlatPanel33 = new QLabel(kLoadingNotice, central);
  parts.FlatPanel33->setObjectName(QStringLiteral("FlatPanel33"));
  parts.FlatPanel33->setStyleSheet(
      QStringLiteral("QLabel { background: #ffffc0; border: 1px solid #c0c000; padding: 6px; }"));
  parts.FlatPanel33->move(352, 8);
  // The first call gives the label the size of its text, the minimum height then adds a strip of
  // ten pixels for the progress bar, and the second call grows the label to it. With a text height
  // of 28 the label becomes 38 high and the bar starts at 38 - 9 = 29, six pixels high, which
  // leaves three below it.
  parts.FlatPanel33->adjustSize();
  parts.FlatPanel33->setMinimumHeight(parts.FlatPanel33->height() + 10);
  parts.FlatPanel33->adjustSize();
  parts.AdvProgress2 = new QProgressBar(parts.FlatPanel33);
  parts.AdvProgress2->setObjectName(QStringLiteral("AdvProgress2"));
  parts.AdvProgress2->setTextVisible(false);
  parts.AdvProgress2->setGeometry(6, parts.FlatPanel33->height() - 9, parts.FlatPanel33->width() - 12, 6);
  parts.FlatPanel33->hide();

  setCentralWidget(central);
  parts.StatusBar1 = new MainStatusBar(this);
  setStatusBar(parts.StatusBar1);

  // The timers are created stopped. tmCallCnt and clockTimer repeat until stopped; the others fire
  // once per start, so whoever wants a further step has to start them again.
  timers.Timer_Start = new QTimer(this);
  timers.Timer_Start->setSingleShot(true);
  timers.Timer_Start->setInterval(500);
  connect(timers.Timer_Start, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_StartTimer);
  // No handler is connected here: wireBackgroundPolls gives this timer to the scheduler.
  timers.Timer_ComInfoSck = new QTimer(this);
  timers.Timer_ComInfoSck->setObjectName(QStringLiteral("Timer_ComInfoSck"));
  timers.Timer_ComInfoSck->setSingleShot(true);
  timers.Timer_ComInfoSck->setInterval(500);
  timers.Timer_Out = new QTimer(this);
  timers.Timer_Out->setObjectName(QStringLiteral("Timer_Out"));
  timers.Timer_Out->setSingleShot(true);
  timers.Timer_Out->setInterval(20000);
  connect(timers.Timer_Out, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_OutTimer);
  timers.Timer_Msg = new QTimer(this);
  timers.Timer_Msg->setObjectName(QStringLiteral("Timer_Msg"));
  timers.Timer_Msg->setSingleShot(true);
  // Holds the current step of the message blink; Timer_MsgTimer reads it and stores the next one.
  timers.Timer_Msg->setProperty("Tag", 0);
  timers.Timer_Msg->setInterval(1000);
  connect(timers.Timer_Msg, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_MsgTimer);
  timers.Timer_Alarm = new QTimer(this);
  timers.Timer_Alarm->setObjectName(QStringLiteral("Timer_Alarm"));
  timers.Timer_Alarm->setSingleShot(true);
  timers.Timer_Alarm->setInterval(kAlarmBlinkMs);
  connect(timers.Timer_Alarm, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_AlarmTimer);
  timers.tmCallCnt = new QTimer(this);
  timers.tmCallCnt->setObjectName(QStringLiteral("tmCallCnt"));
  timers.tmCallCnt->setInterval(5000);
  connect(timers.tmCallCnt, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::tmCallCntTimer);
  timers.Timer_Env = new QTimer(this);
  timers.Timer_Env->setSingleShot(true);
  timers.Timer_Env->setInterval(1000);
  connect(timers.Timer_Env, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_EnvTimer);
  timers.clockTimer = new QTimer(this);
  timers.clockTimer->setInterval(1000);
  connect(timers.clockTimer, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::tickClock);
}

// Prepares what has to exist before the login: the connections, the frames and the starting texts.
// It leaves the window disabled and tiny, and PostLoginInit reverses that.
void Tfrm_DRAV2_m_main::FormCreate() {
  parts.pan_Top->pnTest->setVisible(TestBuild == 1);
  EnableBrowserEmulation(3, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  // The closing slash belongs to the value, because startSiblingPrograms appends a bare program
  // name to it. A directory set earlier is kept.
  if (App().ExeDir.isEmpty())
    App().ExeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

  // DRAVDB and DRAVDB_Tmp are two connections set up from the same entry, so work on one does not
  // occupy the other; DRAVDB_2 has its own entry and must be ready before the archive date is read
  // from it below.
  SetDBConnection(0, DRAVDB);
  SetDBConnection(1, DRAVDB_2);
  SetDBConnection(0, DRAVDB_Tmp);

  // With a valid date and no time given, QDateTime starts at midnight of that day.
  Shell().ArchiveMaxDate = QDateTime(GetLastArchivedDate(DRAVDB_2), QTime());

  App().NoCallData.OrderNo = -10;
  // Two separate flags: PostLoginInit clears NotLoggedIn near its end, while showEvent and
  // tickClock test LoggedIn.
  Shell().NotLoggedIn = true;
  Shell().LoggedIn = false;
  Shell().Today = Clock::todayText();
  parts.StatusBar1->StatusBar_Panel[0]->setText(Shell().Today);
  DrawStartupRandoms();

  // The frames of the subsystems above, through their openers; one that is not registered leaves
  // its host panel empty.
  const auto frame = [this](auto *made) -> QWidget * {
    QWidget *w = made ? made->panel() : nullptr;
    // operatorAtWork goes through this list, so a frame missing from it would not hold the board
    // refresh back while it is open.
    if (w) frames_ << w;
    return w;
  };
  // pan_DRV_Direct floats over the board; the commands that open it place it.
  directFrame_ = CreateDirectDispatchFrame(this);
  drivers.frame_PerDrvSearch = frame(directFrame_);
  floatOver(parts.Panel_Main, drivers.frame_PerDrvSearch);
  datePresets_ = CreateDatePresetFrame(this);
  // This frame is given no host panel here, so it skips the helper above and joins the list
  // directly. It is also a pop-up, which the board closes along with the others.
  if (datePresets_) {
    frames_ << datePresets_->panel();
    board->interaction().popupPanels.add({datePresets_->panel()});
  }
  DriverPointFrameApi *pointFrame = CreateDriverPointFrame(this);  // Panel_DrvPoint
  QWidget *point = frame(pointFrame);
  host(drivers.pan_DrvInfo, point);
  drivers.pan_DrvInfo->Panel_DrvPoint = pointFrame;
  // Placed in a layout it would show together with the driver panel, so it is hidden until it is
  // wanted.
  if (point) point->hide();
  // FlatPanel_PDA_Msg floats over the board, hidden until a command places it (the right-hand
  // panel takes no room for it).
  messageFrame_ = CreateDriverMessageFrame(this);
  drivers.frame_DrvSendMsg = frame(messageFrame_);
  floatOver(parts.Panel_Main, drivers.frame_DrvSendMsg);
  // Only host() gives such a panel a layout, so a missing one means that nothing was put into it.
  if (!parts.Panel_MainB->layout()) {
    // Nothing to host: the right-hand panel takes no room from the board.
    parts.Panel_MainB->hide();
    board->interaction().popupPanels.Panel_MainB = nullptr;
  }
  // pan_Sign floats over the board; whoever shows signatures places it.
  drivers.frame_DisplaySign = new Tframe_DisplaySign(parts.Panel_Main);
  drivers.frame_DisplaySign->hide();
  frames_ << drivers.frame_DisplaySign;
  // pan_Direct_com2 floats over the board; "오더패스-수동" places it.
  drivers.frame_OrderPass = frame(CreateOrderPassFrame(this));
  floatOver(parts.Panel_Main, drivers.frame_OrderPass);
  ordersFrame_ = CreateDriverOrdersFrame(this);
  drivers.frame_DrvOrderInfo = frame(ordersFrame_);
  host(drivers.FlatPanel16, drivers.frame_DrvOrderInfo);  // its grid
  // The main window's frame writes the driver's totals of its driver panel.
  if (ordersFrame_) ordersFrame_->setTotalsPanel(drivers.pan_DRV_Ext_info);
  board->interaction().popupPanels.add(
      {drivers.frame_PerDrvSearch, drivers.frame_DisplaySign, drivers.frame_OrderPass});

  parts.pan_Condition->DateTimePicker1->setDate(Clock::today());
  parts.pan_Condition->DateTimePicker2->setDate(Clock::today());
  parts.pan_Condition->pan_grid_counter->setText(
      BoardRowLimitText(parts.pan_Condition->FlatComboBox_OrderLimit->currentText()));
  parts.pan_Top->lbl_DAY->setText(DayLabelOf(Clock::today()));
  tickClock();

  App().ComputerName = ReadComputerName().left(15);
  parts.SqlMonitor = CreateSqlMonitorIfDeveloper(
      App().ComputerName, settings_.text(kKeyDeveloperPrefix, QString::fromLatin1(kDefaultDeveloperPrefix)), this);

  // Not usable and not visible at any size before the login.
  setEnabled(false);
  resize(0, 0);
  // The maximum would also cut down any later size, so PostLoginInit has to lift it before it sets
  // the working geometry.
  setMaximumSize(1, 1);
  // Shared by the login window and the hourly step, and made last because VrClock1HoursChanged
  // takes a null pointer as not ready. Without the data module it works on the window's own
  // connection.
  clockSync_ = new ClockSync(App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : DRAVDB, settings_, this);
}

void Tfrm_DRAV2_m_main::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // All three conditions are needed: a show after the login must not ask again, a second show must
  // not open a second login window, and a show during the closing must not open one at all.
  if (!Shell().LoggedIn && !login_ && !closing_) {
    login_ = new Tfrm_DRAV2_m_AUTH(*this, settings_, clockSync_);
    login_->show();
    // Not to be seen before the login: the post-login initialisation shows the window again.
    QTimer::singleShot(0, this, [this] {
      // Tested again because the login may have finished before this queued call runs, and the
      // window then has to stay visible.
      if (!Shell().LoggedIn) hide();
    });
  }
}

bool Tfrm_DRAV2_m_main::newOrderAlertOn() const { return parts.pan_Top->NewOrderAlertOn(); }
bool Tfrm_DRAV2_m_main::passCancelAlertOn() const { return parts.pan_Top->PassCancelAlertOn(); }

// Runs after a company has been chosen, by hand or for a call. It updates the new-order button and
// the status text first, then refreshes, and restarts the poll timer last, so that a poll does not
// start in the middle of the switch.
void Tfrm_DRAV2_m_main::companySelected(const CompanySelection &sel, bool forCall) {
  if (parts.pan_Condition->AdvGlassButton2) parts.pan_Condition->AdvGlassButton2->setEnabled(sel.newOrderEnabled);
  parts.StatusBar1->StatusBar_Panel[4]->setText(sel.statusText);
  // Lets the changed texts be painted before the refresh. User input is left out, so a click
  // cannot begin another switch inside this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  timers.Timer_ComInfoSck->setInterval(1000);
  // Cleared ahead of the refresh, so that the new company starts with idle flags and not with
  // those of the refresh before it.
  App().BoardBusy = false;
  App().DispatchBoardRefreshing = false;
  // A switch for an incoming call leaves the board as it is.
  if (forCall)
    RefreshStatusLine();
  else
    refresh_->RefreshBoard();
  timers.Timer_ComInfoSck->start();
}

// Turns the disabled window into the working one. c0 is a copy of the first company, taken before
// the list is loaded again; with an empty list it is a default record, so the code below can
// compare its fields without a test. The company list and limits must be loaded before buildBoard,
// which reads them.
void Tfrm_DRAV2_m_main::PostLoginInit() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setEnabled(true);
  // Connections for the order windows, logged in off the main thread while the board comes up.
  KeepSpareConnections();

  if (c0.f_com_no == rules_.statsLayoutCompany) parts.pan_ToolBar->btnAccounting->hide();

  const bool adminLevel = c0.ComRole == 0 || c0.ComRole == 1;
  // Roles 0 and 1 do not use the operator's stored alert choices: both alert panels are passed
  // false. The other roles take theirs from the settings file.
  if (adminLevel) {
    parts.pan_Top->SetAlertPanel(parts.pan_Top->FlatPanel_Alm_NewO, false, false);
    parts.pan_Top->SetAlertPanel(parts.pan_Top->FlatPanel_Alm_PassC, false, false);
    parts.FlatPanel_SubMenu->setShown(parts.FlatPanel_SubMenu->btnDailyDeduction, true);
  } else {
    parts.pan_Top->SetAlertPanel(parts.pan_Top->FlatPanel_Alm_NewO, Shell().IniOpts.AlarmNew, true);
    parts.pan_Top->SetAlertPanel(parts.pan_Top->FlatPanel_Alm_PassC, Shell().IniOpts.AlarmNewCancel, true);
  }

  // Company list, key lists and the own company's settings.
  companies_->LoadCompanyTabs();
  if (App().DRAV2_m_DM) {
    // Only the first company is read at once, because buildBoard needs its amount limit. Timer_Env
    // reads the remaining data a second later, when the window can already be up.
    LoadCompanyLimits(App().DRAV2_m_DM->DRAVDB_Func, 0);
    timers.Timer_Env->start();
  }
  buildBoard();
  refresh_->ApplyRefreshInterval();
  if (App().DRAV2_m_DM && !App().ComInfoList.isEmpty()) {
    LoadBoardSettings(App().DRAV2_m_DM->DRAVDB_Func, App().ComInfoList[0].f_com_no, App().ComInfoList[0].f_coms_no);
    board->setColours(Shell().CurBoardSettings.colours);
  }

  parts.pan_Condition->SetVehicleList(UsesDocumentCarList(c0.MunseoSubal, c0.f_com_no, rules_));

  parts.StatusBar1->StatusBar_Panel[3]->setText(App().CurUser.f_19 + QLatin1Char('/') + App().CurUser.f_user_ID +
                                                QLatin1Char(':') + App().CurUser.f_user_nm);

  timers.clockTimer->start();
  parts.pan_Top->lbl_DAY->setText(DayLabelOf(Clock::today()));
  parts.pan_Top->AdvComboBox_Company->setCurrentIndex(0);
  // Without this flag a second run would connect the box again, and each choice would then switch
  // the company twice.
  if (!companyChangeAttached_) {
    connect(parts.pan_Top->AdvComboBox_Company, &QComboBox::activated, companies_,
            &MainCompanySelector::AdvComboBox_CompanyChange);
    companyChangeAttached_ = true;
  }
  // Half a second later this makes the first company selection and starts the caller ID, once this
  // function has shown the window.
  timers.Timer_Start->start();
  // Called directly because tickClock reports only a change of the hour, which may be almost an
  // hour away.
  VrClock1HoursChanged();

  // Working size, centred.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1280, 1024);
  setMinimumWidth(1020);
  // On a screen with 1920 by 1040 free pixels the window starts at 960 - 512 = 448 and 520 - 400 =
  // 120. On one only 700 high the top would be 350 - 400 = -50 and is raised to 0, which keeps the
  // title bar in reach.
  setGeometry(screen.width() / 2 - 512, std::max(0, screen.height() / 2 - 400), 1024, 800);

  show();
  // The driver list at its usual width once the window has its size; the board takes the rest.
  if (QLayout *l = centralWidget()->layout()) l->activate();
  drivers.pan_LEFT->setPanelWidth(196);
  Shell().NotLoggedIn = false;
  App().BgndThreadInfo.Reserved1 = 10;
  // The first poll comes two seconds after the window is shown; companySelected later sets the
  // interval to one second.
  timers.Timer_ComInfoSck->setInterval(2000);
  timers.Timer_ComInfoSck->start();

  const QString key = c0.ComKey.str();
  // These three buttons depend on the key of the user's own company, not on the company in view,
  // so they are set once here and not at each switch.
  parts.FlatPanel_SubMenu->btnNoticeSend->setEnabled(rules_.noticeSendKeys.contains(key));
  parts.pan_ToolBar->btnStatistics->setEnabled(rules_.statsKeys.contains(key));
  parts.FlatPanel_SubMenu->btnFeeManage->setEnabled(key == rules_.feeManageKey);
  // The messenger link: its thread logs the user in to the messenger service.
  {
    // Taken before the start, which may create the link. Only a new link is connected below;
    // connecting an existing one again would play each sound twice.
    const bool fresh = !MessengerLink;
    ChatLink *chat = StartMessenger(this, parts.pan_Top->FlatButton_MSG_Status);
    if (fresh) {
      connect(chat, &ChatLink::startMessageBlink, this, &Tfrm_DRAV2_m_main::StartMessageBlink);
      connect(chat, &ChatLink::playBeep, this, [this](int index) { sound_->play(index); });
      connect(chat, &ChatLink::playMessageSound, this, [this] { sound_->play(0); });
    }
  }
  parts.FlatPanel_SubMenu->setShown(parts.FlatPanel_SubMenu->btnDrvGroupDong,
                                    rules_.drvGroupDongCompanies.contains(c0.f_com_no.str()));
  parts.FlatPanel_SubMenu->LayoutSubMenu();

  if (!DebuggerAttached()) startSiblingPrograms();
  timers.tmCallCnt->start();

  const MainWindowHooks &h = MainHooks();
  drivers.pan_LEFT->FillDriverGroupFilter();
  // The check itself is skipped when the window that would show its result is not registered. The
  // value -9 stands for no incomplete company.
  if (h.findUncheckedCompany && IsWindowRegistered(kCustConfirmClass)) {
    const int index = h.findUncheckedCompany();
    if (index != -9) OpenCustConfirm(this, index);
  }
  emit postLoginDone();
}

void Tfrm_DRAV2_m_main::startSiblingPrograms() {
  for (const QString &name : {QStringLiteral("ordrelay"), QStringLiteral("ordrelay_kn")}) {
    const QString path = App().ExeDir + name;
    // The programs are optional: one that is missing or may not be executed is passed over
    // silently.
    if (!QFileInfo(path).isExecutable()) continue;
    auto *p = new QProcess(this);
    p->setProgram(path);
    p->start();
    siblings_ << p;  // a failure to start is ignored
  }
}

// Asks the programs to end and does not wait. It runs from closeEvent and again from the
// destructor; the state test passes over those that have ended, and a process still running is
// killed when its QProcess is destroyed as a child of this window.
void Tfrm_DRAV2_m_main::stopSiblingPrograms() {
  for (QProcess *p : siblings_) {
    if (p->state() != QProcess::NotRunning) p->terminate();
  }
}

void Tfrm_DRAV2_m_main::Timer_StartTimer() {
  // Called by hand because PostLoginInit sets the box to its first entry in code, which does not
  // send activated. This makes the first selection of the session.
  companies_->AdvComboBox_CompanyChange();
  startCallerId();
}

// Used after the login and again when the column chooser has saved or reset a layout, so it reads
// everything anew from the shared state. The viewer starts with the user's own company as the one
// in view.
void Tfrm_DRAV2_m_main::buildBoard() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  const int gridAmtLimit = App().ComInitVals.isEmpty() ? 0 : App().ComInitVals[0].f_grid_amt_limit;
  QVector<int> columns = Shell().CurBoardLayout.BoardColumns;
  QVector<int> widths = Shell().CurBoardLayout.BoardColumnWidths;
  // A stored layout of fewer than four columns counts as none. The widths are replaced together
  // with the columns, so that both lists keep the same length, here sixteen entries.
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
  // Switching from one register to another always opens a fresh one; a register with a record in
  // edit stays, and nothing else happens.
  if (!CloseDockedWindows(*parts.pan_Workspace, MainWorkspace::registerClasses())) return;
  MainToolBar *bar = parts.pan_ToolBar;
  WindowApi *opened = nullptr;
  if (sender == bar->FlatButton_Order) {
    setWindowTitle(App().AppCaption + QStringLiteral(" 오더접수"));
    parts.pan_Workspace->ShowOrderBoard();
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
  // Stays null when the opener made no window or when the board button was pressed; in the first
  // case the active window is unchanged, in the second it was set above.
  if (opened) ActiveWindow = opened->asWidget();
  HighlightActiveButton();
}

// Works out the lit button from the class of the active window, so it can be called after any
// change without being told what changed. The local variable named board hides the member of that
// name in this function.
void Tfrm_DRAV2_m_main::HighlightActiveButton() {
  MainToolBar *bar = parts.pan_ToolBar;
  const QList<std::pair<QPushButton *, QString>> buttons = {{bar->FlatButton_Customer, kCustomerRegisterClass},
                                                            {bar->FlatButton_Driver, kDriverRegisterClass},
                                                            {bar->FlatButton_DrvBoard, kDispatchBoardClass},
                                                            {bar->FlatButton_Control, kControlBoardClass},
                                                            {bar->btnAccounting, kSettlementClass},
                                                            {bar->btnStatistics, kStatisticsClass},
                                                            {bar->btnSettings, kEnvSetupClass}};
  QPushButton *lit = nullptr;
  QObject *active = ActiveWindow.data();
  const bool mainCurrent = active == this;
  // Only a window docked in the work area lights a button of its own. A free-standing window
  // leaves lit empty.
  if (active && !mainCurrent && parts.pan_Workspace->isChild(active)) {
    const QString className = WindowClassOf(active);
    for (const auto &[button, name] : buttons)
      if (name == className) lit = button;
  }
  // The board while no MDI child is in front (children behind the board do not count), or the
  // main window itself is the active window. Only the launcher and the work area put a child in
  // front of the board.
  const bool board = mainCurrent || parts.pan_Workspace->orderBoardShown() || !parts.pan_Workspace->currentChild();
  if (board) parts.pan_Workspace->ShowOrderBoard();
  bar->Highlight(lit, board);
}

void Tfrm_DRAV2_m_main::FlatButton9Click() {
  // The start picker of the range first, the end picker second.
  MainConditionBar *cond = parts.pan_Condition;
  if (datePresets_) datePresets_->ShowPanel(this, cond->FlatButton9, cond->DateTimePicker1, cond->DateTimePicker2, 0);
}

// Acts as a switch: a visible menu is hidden and nothing else is done, otherwise its buttons are
// worked out again for the company in view and the menu is placed and shown.
void Tfrm_DRAV2_m_main::FlatButton8Click() {
  if (parts.FlatPanel_SubMenu->isVisible()) {
    parts.FlatPanel_SubMenu->hide();
    return;
  }
  // Must come before the menu is shown, because the menu is itself one of the panels this call
  // hides.
  board->interaction().HidePopupPanels();
  // The buttons of the company in view, else of the own company for the partner platform.
  const CompanyScope scope = App().companyScope();
  // With all companies selected there is no company in view. The buttons tied to one are then off,
  // and the partner question falls back to the user's own company.
  const TCom_Info *viewed = scope.allSelected() ? nullptr : scope.viewed();
  const QString returnPickup = ReturnPickupCompany::fromSettings(settings_).comNo;
  const TCom_Info *sharing = viewed ? viewed : scope.own();
  DbConnection &db = App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : DRAVDB;
  parts.FlatPanel_SubMenu->ShowCompanyButtons(
      viewed && !returnPickup.isEmpty() && viewed->f_com_no.str() == returnPickup, viewed != nullptr,
      sharing && GetCompanyShareKind(db, sharing->f_com_no.str()) > 0);
  parts.FlatPanel_SubMenu->LayoutSubMenu();
  // At the right edge of the client area, one pixel in, just below the condition bar.
  QWidget *client = parts.FlatPanel_SubMenu->parentWidget();
  const QPoint below = parts.pan_Condition->mapTo(client, QPoint(0, parts.pan_Condition->height() + 2));
  // The layout step above has settled the width used here. The move has to precede the show,
  // because makeRoomForSubMenu reads the menu's position when the menu reports itself shown.
  parts.FlatPanel_SubMenu->move(client->width() - parts.FlatPanel_SubMenu->width() - 1, below.y());
  parts.FlatPanel_SubMenu->show();
  parts.FlatPanel_SubMenu->raise();
}

// While the sub-menu is shown the board's panel steps back from it, so that the menu covers none
// of the board's columns (they scroll into the narrower view); hidden, the board has its width back.
void Tfrm_DRAV2_m_main::makeRoomForSubMenu(bool shown) {
  QLayout *lay = parts.Panel_Main->layout();
  QMargins margins = lay->contentsMargins();
  int room = 0;
  if (shown) {
    QWidget *menu = parts.FlatPanel_SubMenu;
    QWidget *client = menu->parentWidget();
    const QRect panel(parts.Panel_Main->mapTo(client, QPoint(0, 0)), parts.Panel_Main->size());
    // The distance runs from the menu's left edge to the panel's last column, with a small gap. A
    // panel that ends at 999 and a menu at 880 share 120 columns, and 999 - 880 + 3 = 122 leaves
    // two pixels free. A menu beside the panel needs no room.
    if (panel.intersects(menu->geometry())) room = std::max(0, panel.right() - menu->x() + 3);
  }
  // An unchanged margin needs no new layout, so a repeated report of the same state ends here.
  if (margins.right() == room) return;
  margins.setRight(room);
  lay->setContentsMargins(margins);
  lay->activate();
}

// Tells the board refresh that the operator is in the middle of something: a text in the first
// search box, an open drop-down list, or a visible pop-up panel. The other search boxes do not
// count.
bool Tfrm_DRAV2_m_main::operatorAtWork() const {
  if (!parts.pan_BoardFilter->Edit_Search[0]->text().trimmed().isEmpty()) return true;
  // A drop-down list open anywhere in the window: the open list is the active pop-up, a child
  // of its combo box.
  if (const QWidget *popup = QApplication::activePopupWidget()) {
    // A pop-up that does not belong to a combo box, such as a context menu, gives null here and
    // the loop below does not run. The walk follows the QObject parents, so it also reaches boxes
    // in dialogs owned by this window.
    const auto *box = qobject_cast<const QComboBox *>(popup->parentWidget());
    for (const QObject *o = box; o; o = o->parent())
      if (o == this) return true;
  }
  // One of the pop-up panels shown: the window's own, the board's column search, and the panels
  // of the frames it hosts (pan_DATE_opt, pan_DRV_Direct, FlatPanel_PDA_Msg, pan_Sign,
  // pan_Direct_com2, ...).
  const QWidget *const panels[] = {drivers.pan_DrvInfo,
                                   parts.pan_ADD_func,
                                   parts.pan_Condition->pan_cnt_limit,
                                   drivers.pan_DRV_ORDER,
                                   drivers.pan_DRV_Ext_info,
                                   parts.FlatPanel_SubMenu,
                                   board->interaction().findPanelIfCreated()};
  // isVisible is false when a parent is hidden, so a panel left open on a hidden board does not
  // hold the refresh back.
  for (const QWidget *w : panels)
    if (w && w->isVisible()) return true;
  // The list keeps guarded pointers, which turn null when a frame is destroyed, so entries need
  // not be removed.
  for (const QPointer<QWidget> &w : frames_)
    if (w && w->isVisible()) return true;
  return false;
}

void Tfrm_DRAV2_m_main::tmCallCntTimer() {
  if (!App().DRAV2_m_DM) return;
  const int n = App().DRAV2_m_DM->GetAccepterCount(App().CurUser.f_user_nm);
  // Looked at after the query, so that a number obtained from a lost connection is not shown. The
  // connections are opened again, the old number stays, and the next tick five seconds later reads
  // a fresh one.
  if (!App().DRAV2_m_DM->DRAVDB.isOpen()) {
    App().DRAV2_m_DM->ConnectAll();
    return;
  }
  parts.pan_Top->pnCallCnt->setText(QString::number(n));
}

void Tfrm_DRAV2_m_main::LoadCompanyTabs() {
  companies_->LoadCompanyTabs();
  // A reloaded list can hold companies whose settings have not been read yet. Starting the timer
  // anew also restarts a wait already running, so several reloads in a row lead to one read.
  timers.Timer_Env->start();
}

void Tfrm_DRAV2_m_main::Timer_EnvTimer() {
  timers.Timer_Env->stop();
  if (!App().DRAV2_m_DM) return;
  // A call centre reads its members' settings rows now, with a progress bar when there are many.
  if (!App().ComInfoList.isEmpty() && App().ComInfoList[0].ComRole == 3) {
    // From 36 companies on, the notice with the progress bar is shown; a shorter list is read
    // without it.
    const bool many = App().ComInfoList.size() >= 36;
    if (many) {
      parts.AdvProgress2->setMaximum(static_cast<int>(App().ComInfoList.size()) - 2);
      parts.AdvProgress2->setValue(0);
      parts.FlatPanel33->show();
      parts.FlatPanel33->raise();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Bounded by both lists, whose sizes are read again in each pass because events are handled in
    // between. Entry 0 was read in PostLoginInit. With 40 companies the bar has a maximum of 38
    // and takes the values 0 to 37.
    for (int i = 2; i < App().ComInfoList.size() && i < App().ComInitVals.size(); ++i) {
      // Settings already loaded are not read again, which keeps a repeated run of this timer
      // short.
      if (!App().ComInitVals[i].Loaded) LoadCompanyLimits(App().DRAV2_m_DM->DRAVDB_Func, i);
      if (many) {
        parts.AdvProgress2->setValue(i - 2);
        // The loop holds up the main thread, so the bar is painted here. User input stays
        // excluded, since a company switch in the middle would work on half-loaded settings.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    }
  }
  LoadAllCompanies(App().DRAV2_m_DM->DRAVDB_Func, App().AllCompanies);
  parts.FlatPanel33->hide();
}

void Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick() {
  if (!parts.pan_ADD_func->isVisible()) {
    // The panel's top is the lower edge of the condition bar in window coordinates, plus a gap of
    // two pixels.
    parts.pan_ADD_func->Open(parts.pan_Condition->mapTo(this, QPoint(0, parts.pan_Condition->height())).y() + 2);
    return;
  }
  // Comes first because the login line below is built from the stored caller-ID lines; in the
  // other order it would carry the old ones.
  parts.pan_ADD_func->StoreCidLines();
  parts.pan_Top->FlatPanel_CIDStatus->setEnabled(Shell().CidServer.TYPE >= 1);
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  CidLink.LoginLine =
      BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, Shell().IniOpts.CidLines, App().CurUser, Shell().CtiServer);
  parts.pan_ADD_func->hide();
}

void Tfrm_DRAV2_m_main::tickClock() {
  const QDateTime now = Clock::now();
  parts.pan_Top->VrClock1->setText(now.toString(QStringLiteral("hh:mm:ss")));
  // A negative hour means that no tick has been seen yet, so the first one is not taken for a
  // change. From 09:59:59 to 10:00:00 the step runs once. The hour is remembered before the login
  // as well, which keeps the first tick after it from counting an old difference.
  if (Shell().LoggedIn && lastHour_ >= 0 && now.time().hour() != lastHour_) VrClock1HoursChanged();
  lastHour_ = now.time().hour();
}

void Tfrm_DRAV2_m_main::VrClock1HoursChanged() {
  if (!clockSync_) return;
  auto future = clockSync_->hourlyStep();
  // The continuation runs in this window's thread, so it may change the labels, while the step
  // itself does not hold up the clock.
  future.then(this, [this](const HourlyOutcome &o) {
    // Without a date from the step, the day comes from the local clock.
    Shell().Today = o.today.isEmpty() ? Clock::todayText() : o.today;
    parts.pan_Top->lbl_DAY->setText(DayLabelOf(Clock::today()));
    parts.StatusBar1->StatusBar_Panel[0]->setText(Shell().Today);
  });
}

// Sets up a circle: the scheduler gets the timer, the polls and the hooks, and the answers come
// back as signals handled below. The hooks read the current state at each call, so a company
// switch or a changed alert button takes effect without new wiring.
void Tfrm_DRAV2_m_main::wireBackgroundPolls() {
  polls_ = new PollThreads(this);
  BackgroundScheduler::Hooks hooks;
  hooks.newOrderAlertOn = [this] { return newOrderAlertOn(); };
  hooks.passCancelAlertOn = [this] { return passCancelAlertOn(); };
  hooks.refreshStatusLine = [this] { RefreshStatusLine(); };
  hooks.companies = [] { return App().companyScope(); };
  scheduler_ = new BackgroundScheduler(timers.Timer_ComInfoSck, *polls_, App().BgndThreadInfo, hooks, this);

  // The user, the companies and the session number are read when the reply arrives, not when the
  // poll was sent. The handler also gets Timer_Out, whose timeout leads to the forced exit.
  connect(polls_, &PollThreads::dupLoginReplied, this, [this](const QString &reply) {
    HandleDupLoginReply(DRAVDB_Tmp, reply, DupLoginSubject::Of(App().CurUser, App().ComInfoList, App().SessionRndNo),
                        timers.Timer_Out);
  });
  connect(polls_, &PollThreads::newOrderReplied, this, [this](const QString &reply) {
    newOrderAlerts_.handleReply(reply, newOrderAlertOn(), passCancelAlertOn(), *sound_);
    // A timer already running is left alone, so that a new reply adds to the blinking without
    // delaying its next step.
    if ((newOrderAlerts_.AlarmBlinkNew > 0 || newOrderAlerts_.AlarmBlinkPassCancel > 0) &&
        !timers.Timer_Alarm->isActive())
      timers.Timer_Alarm->start();
  });
  connect(polls_, &PollThreads::accountReplied, this, [this](const QString &reply, int index, int mode) {
    accountCheck_.handleReply(reply, index, mode, App().ComInfoList, App().ComInitVals, *sound_,
                              [this] { OpenNoticeViewer(this); });
  });
}

void Tfrm_DRAV2_m_main::setAlertSound(std::unique_ptr<AlertSound> sound) {
  // Null keeps the sound already in place, so sound_ can be used without a test. The connected
  // handlers look the member up when they play, and a replacement therefore works at once.
  if (sound) sound_ = std::move(sound);
}

// The qualified name is needed because this member hides the free function of the same name.
void Tfrm_DRAV2_m_main::RefreshStatusLine() { drav::RefreshStatusLine(parts.StatusBar1->StatusBar_Panel); }

void Tfrm_DRAV2_m_main::Timer_OutTimer() {
  RunForcedExit(
      timers.Timer_Out, [this] { scheduler_->stop(); }, quitApplication, this);
}

void Tfrm_DRAV2_m_main::StartMessageBlink() {
  // Restarting a running timer would put off the next blink with each new message.
  if (!timers.Timer_Msg->isActive()) timers.Timer_Msg->start();
}

// Runs one step of the blink. The step number comes from the timer's Tag and the message state
// from the button's Tag; the result gives the colour, the time until the next step and whether
// there is one. Without a rearm the blinking ends, and StartMessageBlink has to begin it again.
void Tfrm_DRAV2_m_main::Timer_MsgTimer() {
  timers.Timer_Msg->stop();
  QPushButton *button = parts.pan_Top->FlatButton_MSG_Status;
  const MsgBlinkStep s =
      MessengerBlinkStep(timers.Timer_Msg->property("Tag").toInt(), button->property("Tag").toInt() == 1);
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(s.color.name()));
  timers.Timer_Msg->setInterval(s.intervalMs);
  timers.Timer_Msg->setProperty("Tag", s.nextTag);
  if (s.rearm) timers.Timer_Msg->start();
}

void Tfrm_DRAV2_m_main::Timer_AlarmTimer() {
  timers.Timer_Alarm->stop();
  auto step = [](QLabel *lamp, int &blinks, bool greyWhenDone) {
    // The lamp's colour is kept in its property, which serves as the memory between two ticks.
    const bool wasRed = lamp->property("LampColor").value<QColor>() == kLampRed;
    // Worked out before the count is replaced, so that the last step is still painted. With
    // greyWhenDone false, a lamp without blinks left keeps the look it has.
    const bool active = blinks > 0 || greyWhenDone;
    const LampBlink next = AlarmLampStep({blinks, wasRed, false}, greyWhenDone);
    // The count is a reference into newOrderAlerts_, so it runs down here and a later reply can
    // raise it again.
    blinks = next.blinks;
    if (next.enable) lamp->setEnabled(true);
    if (active) {
      lamp->setProperty("LampColor", next.red ? kLampRed : kLampGrey);
      MainTopBar::ApplyLampStyle(lamp);
    }
  };
  step(parts.pan_Top->FlatPanel_Alm_NewO, newOrderAlerts_.AlarmBlinkNew, false);
  step(parts.pan_Top->FlatPanel_Alm_PassC, newOrderAlerts_.AlarmBlinkPassCancel, true);
  // Goes on while either lamp has blinks left, so both share one timer even when they started at
  // different times.
  if (newOrderAlerts_.AlarmBlinkNew > 0 || newOrderAlerts_.AlarmBlinkPassCancel > 0) timers.Timer_Alarm->start();
}

void Tfrm_DRAV2_m_main::AdvPanel_CLOCKDblClick() {
  if (parts.SqlMonitor && !App().SqlMonitorOn) parts.SqlMonitor->show();
}

void Tfrm_DRAV2_m_main::Logout() {
  SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false);
  LogoutUser(DRAVDB, App().CurUser, App().LoginLogNo);
}

void Tfrm_DRAV2_m_main::closeEvent(QCloseEvent *event) {
  // Set first, so that a show event during the steps below cannot open a new login window. No step
  // can refuse the closing: the event is accepted at the end in each case.
  closing_ = true;
  if (login_) login_->close();
  // After another login took this one over, the user row is that login's.
  if (!Shell().ForcedExit) Logout();
  stopSiblingPrograms();
  ShutDownMessenger();     // "@Out", then at most about 1.2 s for its thread to end
  calls.cid->Terminate();  // the caller-ID link
  scheduler_->stop();
  timers.Timer_Out->stop();
  // The recurring orders, the registers, settlement, statistics and settings shown in the work area.
  parts.pan_Workspace->CloseAll();
  // The order the waiting-order board holds for this user goes back to shared waiting.
  const MainWindowHooks &h = MainHooks();
  // The hooks are tested before they are called, because calling an empty std::function throws.
  // The order is handed back only for the company with the waiting board's key, while that board
  // is open and holds an order number above zero.
  if (!App().ComInfoList.isEmpty() && App().ComInfoList[0].ComKey == rules_.waitingBoardKey && h.waitingBoardOpen &&
      h.returnHeldOrderToShare && h.waitingBoardOpen() && Shell().HeldOrderNo > 0)
    h.returnHeldOrderToShare();
  timers.tmCallCnt->stop();
  refresh_->Timer_Main->stop();
  timers.Timer_Start->stop();
  timers.Timer_Env->stop();
  timers.clockTimer->stop();
  event->accept();
}

// ---- incoming calls -----------------------------------------------------------------------------

void Tfrm_DRAV2_m_main::buildCallerId() {
  const CidSettings cidSettings = CidSettings::fromSettings(settings_);
  calls.cid = new CidControl(*this, parts.pan_Top->FlatPanel_CIDStatus, cidSettings, this);
  calls.pan_CID_Find = new CidSetupPanel(cidSettings, centralWidget());
  // The company is looked up at the click, because this runs in the constructor, before the login
  // has filled the list.
  calls.pan_CID_Find->openDnis = [this] {
    const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
    OpenDnisSetWindow(this, c0);
  };
  connect(calls.cid, &CidControl::serversOffered, calls.pan_CID_Find, &CidSetupPanel::OfferServers);
  connect(calls.pan_CID_Find, &CidSetupPanel::applied, this, &Tfrm_DRAV2_m_main::restartCallerId);
  calls.pan_TEL = new RecentCallsPanel(DRAVDB, *this, parts.Panel_Main);
  calls.pan_TEL->mainTimerActive = [this] { return refresh_->Timer_Main->isActive(); };
  // This switches the Timer_Main of the board refresh and not a timer of the call panel. The tick
  // counter goes back to zero first, so that the list waits a full period of two ticks.
  calls.pan_TEL->setAutoRefresh = [this](bool on) {
    refresh_->counters.callTicks = 0;
    refresh_->counters.callPeriod = 2;
    if (on)
      refresh_->Timer_Main->start();
    else
      refresh_->Timer_Main->stop();
  };
  calls.pan_TEL->boardGridHeight = [this] { return board->gridHeight(); };
  calls.pan_TEL->openCallLog = [this] {  // through the sub-menu's "전화수신기록"
    parts.FlatPanel_SubMenu->btnCallLog->click();
  };
  // Both conditions count: the box may stay ticked while the panel is closed, and the list is then
  // not read.
  refresh_->sources.callListAuto = [this] {
    return calls.pan_TEL->CheckBox_CallLstAuto->isChecked() && calls.pan_TEL->isVisible();
  };
  refresh_->sources.loadCallList = [this] { calls.pan_TEL->LoadCalls(); };

  // "화물패스": the board's command on the ticked orders.
  connect(parts.pan_Condition->XiButton_TransCar, &QPushButton::clicked, this, [this] {
    board->interaction().runCommand(QStringLiteral("XiButton_TransCar"), board->interaction().commandRows());
  });

  // Their buttons sit in the condition bar, before "신규접수".
  connect(parts.pan_Condition->btnCidSetup, &QPushButton::clicked, calls.pan_CID_Find, &CidSetupPanel::Open);
  connect(parts.pan_Condition->btnCallList, &QPushButton::clicked, calls.pan_TEL, &RecentCallsPanel::Toggle);
  // The telephony program on this workstation reports its calls as datagrams (CID kind 3), and
  // places the operator's calls (CTI kind 3); CTI kind 1 places them through the caller-ID link.
  calls.MasulUDPSvr =
      new TelephonyReceiver(App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : DRAVDB_Tmp, DRAVDB, this);
  // A function and not a value, because the company can be changed in the caller-ID set-up while
  // the receiver lives.
  calls.MasulUDPSvr->setCidCompany([] { return Shell().CidServer.COM.str(); });
  connect(calls.MasulUDPSvr, &TelephonyReceiver::callLine, this,
          [this](const QString &line) { ShowCallOrder(*this, line, 1); });
  calls.cid->setTelephonyListener(calls.MasulUDPSvr);
  const TelephonySettings telephony = TelephonySettings::fromSettings(settings_);
  clickToCall_ = std::make_unique<ClickToCall>(Shell().CtiServer, telephony.callPort,
                                               [this](const QString &line) { return calls.cid->WriteCidLine(line); });
  calls.ppMenuTel = new PhoneCallMenu(
      this, telephony.phoneOrderCompany, [this](const QString &n) { MakeCall(n); },
      [this](int orderNo) { OpenReturnCallSheet(this, orderNo); });
}

// After login (timers.Timer_Start): the caller-ID link when it was on and a call-centre code is set up.
void Tfrm_DRAV2_m_main::startCallerId() {
  // The login line is built before a connection is tried, so that the link starts with the lines
  // and values of the user now logged in.
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  CidLink.LoginLine =
      BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, Shell().IniOpts.CidLines, App().CurUser, Shell().CtiServer);
  parts.pan_Top->FlatPanel_CIDStatus->setEnabled(!Shell().CidServer.COM.str().trimmed().isEmpty());
  CidLink.State.store(kCidOff);
  // The stored switch is taken over before it is tested below.
  TakeCidOnFromIni();
  bool number = false;
  const int com = Shell().CidServer.COM.str().trimmed().toInt(&number);
  // The link is opened only when it was on and the code is a number of at least 1001: "1001"
  // connects, while "900" and a text that is no number only show the status.
  if (CidLink.On.load() && number && com >= 1001)
    calls.cid->ConnectCid();
  else
    calls.cid->ShowCidStatus();
}

// "적용" of the set-up: the old link or receiver stops and the kind now set up starts, with the
// login line of the new click-to-call values; the status panel switches it from then on.
void Tfrm_DRAV2_m_main::restartCallerId() {
  const TCom_Info c0 = App().ComInfoList.isEmpty() ? TCom_Info{} : App().ComInfoList[0];
  CidLink.LoginLine =
      BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, Shell().IniOpts.CidLines, App().CurUser, Shell().CtiServer);
  parts.pan_Top->FlatPanel_CIDStatus->setEnabled(!Shell().CidServer.COM.str().trimmed().isEmpty());
  calls.cid->RestartCid();
}

void Tfrm_DRAV2_m_main::MakeCall(const QString &number) {
  // The board gets its dial hook in buildLayout, before clickToCall_ exists; until buildCallerId
  // has made it, a call request is ignored.
  if (clickToCall_) clickToCall_->MakeCall(number);
}

CallCompanies Tfrm_DRAV2_m_main::callCompanies() const { return {App().companyScope(), App().ComInitVals}; }
int Tfrm_DRAV2_m_main::selectedCompanyIndex() const { return parts.pan_Top->AdvComboBox_Company->currentIndex(); }

void Tfrm_DRAV2_m_main::selectCompany(int index) { companies_->SelectCompanyForCall(index); }

bool Tfrm_DRAV2_m_main::autoCallReception() const { return parts.pan_Top->CheckBox_CallStartCIDEnable->isChecked(); }

// Resets the same counter as the call panel's automatic switch, so the next automatic read of the
// list is a full period away.
void Tfrm_DRAV2_m_main::resetCallListTicks() { refresh_->counters.callTicks = 0; }

}  // namespace drav
