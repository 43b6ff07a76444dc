#include "shell/main/main_window.h"

#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/system/browser_emulation.h"
#include "core/system/system_info.h"
#include "ui/sql_monitor.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/board/board_settings.h"
#include "shell/board/refresh_timer.h"
#include "shell/calls/call_hooks.h"
#include "shell/calls/call_line.h"
#include "shell/calls/cid_control.h"
#include "shell/calls/cid_setup_panel.h"
#include "shell/calls/recent_calls_panel.h"
#include "shell/main/company_tabs.h"
#include "shell/calls/make_call.h"
#include "shell/calls/telephony_receiver.h"
#include "shell/calls/telephony_settings.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_window.h"
#include "shell/clock/clock_sync.h"
#include "shell/ini/board_layout.h"
#include "shell/board/board_appearance.h"
#include "shell/board/column_chooser_window.h"
#include "core/ui/prompt.h"
#include "shell/dispatch/alert_sound.h"
#include "shell/dispatch/blinks.h"
#include "shell/dispatch/duplicate_login.h"
#include "shell/dispatch/poll_threads.h"
#include "shell/dispatch/scheduler.h"
#include "shell/dispatch/status_line.h"
#include "shell/ini/ini_settings.h"
#include "shell/login/login_service.h"
#include "shell/login/login_window.h"
#include "shell/messenger/chat_link.h"
#include "shell/main/main_hooks.h"
#include "shell/shell_globals.h"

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

// Whether a debugger traces this process (the sibling programs are not started then).
bool debuggerAttached() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith("TracerPid:")) return line.mid(10).trimmed() != "0";
  return false;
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
      sound_(std::make_unique<SystemBeepSound>()) {
  setObjectName(QStringLiteral("frm_DRAV2_m_main"));
  setWindowTitle(QStringLiteral("DRAV System 오더접수"));
  quitApplication = [] { QCoreApplication::exit(0); };
  LoadBeepFiles(settings_);
  LoadMessengerSettings(settings_);
  buildLayout();
  FormCreate();
  wireBackgroundPolls();
  buildCallerId();
}

Tfrm_DRAV2_m_main::~Tfrm_DRAV2_m_main() {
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
  auto *top = panel(central, QStringLiteral("pan_Top"));
  auto *topLay = new QHBoxLayout(top);
  topLay->setContentsMargins(4, 2, 4, 2);
  AdvComboBox_Company = new QComboBox(top);
  AdvComboBox_Company->setObjectName(QStringLiteral("AdvComboBox_Company"));
  AdvComboBox_Company->setMinimumWidth(170);
  FlatPanel_Alm_NewO = new QLabel(QStringLiteral("신규오더"), top);
  FlatPanel_Alm_NewO->setObjectName(QStringLiteral("FlatPanel_Alm_NewO"));
  FlatPanel_Alm_PassC = new QLabel(QStringLiteral("오더패스취소"), top);
  FlatPanel_Alm_PassC->setObjectName(QStringLiteral("FlatPanel_Alm_PassC"));
  for (QLabel *l : {FlatPanel_Alm_NewO, FlatPanel_Alm_PassC}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setMargin(4);
    l->installEventFilter(this);
  }
  FlatPanel_CIDStatus = new QLabel(QStringLiteral("CID Off"), top);
  FlatPanel_CIDStatus->setObjectName(QStringLiteral("FlatPanel_CIDStatus"));
  FlatPanel_CIDStatus->setFrameShape(QFrame::Panel);
  FlatPanel_CIDStatus->setMargin(4);
  FlatButton_MSG_Status = new QPushButton(QStringLiteral("Off"), top);
  FlatButton_MSG_Status->setObjectName(QStringLiteral("FlatButton_MSG_Status"));
  FlatButton_MSG_Status->setProperty("Tag", 0);
  // Opens the messenger's contact window or brings it to the front.
  connect(FlatButton_MSG_Status, &QPushButton::clicked, this, [] {
    if (MessengerLink) MessengerLink->OpenContactWindow();
  });
  pnCallCnt = new QLabel(QStringLiteral("0"), top);
  pnCallCnt->setObjectName(QStringLiteral("pnCallCnt"));
  pnCallCnt->setFrameShape(QFrame::Panel);
  pnCallCnt->setMinimumWidth(40);
  pnCallCnt->setAlignment(Qt::AlignCenter);
  pnTest = new QLabel(kTestBuildCaption, top);
  pnTest->setObjectName(QStringLiteral("pnTest"));
  pnTest->setStyleSheet(QStringLiteral("QLabel { background: #ff4040; color: white; padding: 2px 8px; }"));
  pnTest->setVisible(false);
  AdvPanel_CLOCK = panel(top, QStringLiteral("AdvPanel_CLOCK"));
  auto *clockLay = new QHBoxLayout(AdvPanel_CLOCK);
  clockLay->setContentsMargins(6, 0, 6, 0);
  lbl_DAY = new QLabel(AdvPanel_CLOCK);
  lbl_DAY->setObjectName(QStringLiteral("lbl_DAY"));
  VrClock1 = new QLabel(AdvPanel_CLOCK);
  VrClock1->setObjectName(QStringLiteral("VrClock1"));
  VrClock1->setStyleSheet(QStringLiteral("QLabel { color: #00c000; background: black; padding: 1px 6px;"
                                         " font-weight: bold; }"));
  clockLay->addWidget(lbl_DAY);
  clockLay->addWidget(VrClock1);
  for (QWidget *w : {static_cast<QWidget *>(AdvPanel_CLOCK), static_cast<QWidget *>(lbl_DAY),
                     static_cast<QWidget *>(VrClock1)})
    w->installEventFilter(this);
  topLay->addWidget(new QLabel(QStringLiteral("회원사"), top));
  topLay->addWidget(AdvComboBox_Company);
  AdvGlassButton2 = new QPushButton(QStringLiteral("신규접수"), top);
  AdvGlassButton2->setObjectName(QStringLiteral("AdvGlassButton2"));
  connect(AdvGlassButton2, &QPushButton::clicked, this, [this] {
    // A new order without a call, for the company in view.
    if (!DRAV2_m_DM || ComInfoList.isEmpty()) return;
    TCallData call;
    OpenOrderLocked(DRAV2_m_DM->DRAVDB_Func, call, nullptr, CurComIndex, 0, true, nullptr, false, 0, NoCallData, this);
  });
  AdvComboBox_Company->setToolTip(QStringLiteral("마우스 우측 버튼 클릭 : [전체]보기상태로 변경됩니다."));
  AdvComboBox_Company->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(AdvComboBox_Company, &QComboBox::customContextMenuRequested, this, &Tfrm_DRAV2_m_main::PopupMenu1Popup);
  // The company quick search: a double click on "접수" opens it.
  Edit17 = new QLineEdit(top);
  Edit17->setObjectName(QStringLiteral("Edit17"));
  Edit17->setMaximumWidth(90);
  Edit17->hide();
  connect(Edit17, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_m_main::Edit17Enter);
  topLay->addWidget(Edit17);
  topLay->addSpacing(12);
  topLay->addWidget(FlatPanel_Alm_NewO);
  topLay->addWidget(FlatPanel_Alm_PassC);
  topLay->addWidget(FlatPanel_CIDStatus);
  topLay->addWidget(FlatButton_MSG_Status);
  topLay->addWidget(pnTest);
  topLay->addStretch(1);
  FlatPanel78 = new QLabel(QStringLiteral("접수"), top);
  FlatPanel78->setObjectName(QStringLiteral("FlatPanel78"));
  FlatPanel78->installEventFilter(this);
  topLay->addWidget(FlatPanel78);
  topLay->addWidget(pnCallCnt);
  topLay->addWidget(AdvPanel_CLOCK);
  root->addWidget(top);

  // Condition bar of the board: dates, vehicle filter, row limit.
  auto *cond = panel(central, QStringLiteral("pan_Condition"));
  auto *condLay = new QHBoxLayout(cond);
  condLay->setContentsMargins(4, 2, 4, 2);
  DateTimePicker1 = new QDateEdit(cond);
  DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
  DateTimePicker2 = new QDateEdit(cond);
  DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
  for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
  }
  AdvComboBox_OrderCar = new QComboBox(cond);
  AdvComboBox_OrderCar->setObjectName(QStringLiteral("AdvComboBox_OrderCar"));
  XiButton_TransCar = new QPushButton(QStringLiteral("연계"), cond);
  XiButton_TransCar->setObjectName(QStringLiteral("XiButton_TransCar"));
  FlatPanel_Car4 = new QLabel(QStringLiteral("당일"), cond);
  FlatPanel_Car4->setObjectName(QStringLiteral("FlatPanel_Car4"));
  // The row limit: the counter beside the dates opens the small panel that chooses it.
  pan_cnt_limit = new QFrame(this, Qt::Popup);
  pan_cnt_limit->setObjectName(QStringLiteral("pan_cnt_limit"));
  pan_cnt_limit->setFrameShape(QFrame::Box);
  auto *limitLay = new QVBoxLayout(pan_cnt_limit);
  limitLay->addWidget(new QLabel(QStringLiteral("그리드표시한계 설정"), pan_cnt_limit));
  FlatComboBox_OrderLimit = new QComboBox(pan_cnt_limit);
  FlatComboBox_OrderLimit->setObjectName(QStringLiteral("FlatComboBox_OrderLimit"));
  FlatComboBox_OrderLimit->addItems(kBoardRowLimitItems);
  FlatComboBox_OrderLimit->setCurrentText(QStringLiteral("1000"));
  limitLay->addWidget(FlatComboBox_OrderLimit);
  connect(FlatComboBox_OrderLimit, &QComboBox::activated, this, &Tfrm_DRAV2_m_main::pan_cnt_limitClick);
  pan_grid_counter = new QLabel(cond);
  pan_grid_counter->setObjectName(QStringLiteral("pan_grid_counter"));
  pan_grid_counter->setFrameShape(QFrame::StyledPanel);
  pan_grid_counter->setMinimumWidth(48);
  pan_grid_counter->setAlignment(Qt::AlignCenter);
  pan_grid_counter->setCursor(Qt::PointingHandCursor);
  pan_grid_counter->installEventFilter(this);
  condLay->addWidget(new QLabel(QStringLiteral("기간"), cond));
  condLay->addWidget(DateTimePicker1);
  condLay->addWidget(new QLabel(QStringLiteral("~"), cond));
  condLay->addWidget(DateTimePicker2);
  condLay->addSpacing(12);
  condLay->addWidget(new QLabel(QStringLiteral("차종"), cond));
  condLay->addWidget(AdvComboBox_OrderCar);
  condLay->addWidget(XiButton_TransCar);
  condLay->addWidget(FlatPanel_Car4);
  condLay->addStretch(1);
  // The board's refresh interval, with the seconds counted towards the next refresh.
  FlatPanel74 = new QLabel(QStringLiteral("갱신"), cond);
  FlatPanel74->setObjectName(QStringLiteral("FlatPanel74"));
  FlatPanel74->installEventFilter(this);
  AdvComboBox_MainTimer = new QComboBox(cond);
  AdvComboBox_MainTimer->setObjectName(QStringLiteral("AdvComboBox_MainTimer"));
  AdvComboBox_MainTimer->addItems(kRefreshIntervalItems);
  AdvComboBox_MainTimer->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(AdvComboBox_MainTimer, &QComboBox::activated, this, &Tfrm_DRAV2_m_main::AdvComboBox_MainTimerChange);
  connect(AdvComboBox_MainTimer, &QComboBox::customContextMenuRequested, this, [this] {
    AdvComboBox_MainTimer->setCurrentIndex(AdvComboBox_MainTimer->currentIndex() == 0 ? 1 : 0);
    AdvComboBox_MainTimerChange();
  });
  AdvProgress1 = new QProgressBar(cond);
  AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
  AdvProgress1->setFixedSize(90, 6);
  AdvProgress1->setTextVisible(false);
  AdvProgress1->hide();
  Timer_Main = new QTimer(this);
  Timer_Main->setObjectName(QStringLiteral("Timer_Main"));
  Timer_Main->setInterval(1000);
  connect(Timer_Main, &QTimer::timeout, this, &Tfrm_DRAV2_m_main::Timer_MainTimer);
  condLay->addWidget(AdvGlassButton2);
  condLay->addSpacing(12);
  condLay->addWidget(FlatPanel74);
  condLay->addWidget(AdvComboBox_MainTimer);
  condLay->addWidget(AdvProgress1);
  condLay->addSpacing(12);
  condLay->addWidget(new QLabel(QStringLiteral("조회건수"), cond));
  condLay->addWidget(pan_grid_counter);
  FlatButton_AddOnOff = new QPushButton(QStringLiteral("▼"), cond);
  FlatButton_AddOnOff->setObjectName(QStringLiteral("FlatButton_AddOnOff"));
  FlatButton_AddOnOff->setToolTip(QStringLiteral("기타 선택"));
  FlatButton_AddOnOff->setFixedWidth(28);
  connect(FlatButton_AddOnOff, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick);
  condLay->addWidget(FlatButton_AddOnOff);
  root->addWidget(cond);

  // Board filters and search boxes.
  auto *filters = panel(central, QStringLiteral("pan_BoardFilter"));
  auto *filterLay = new QHBoxLayout(filters);
  filterLay->setContentsMargins(4, 2, 4, 2);
  AdvComboBox_Order = new QComboBox(filters);
  AdvComboBox_Order->setObjectName(QStringLiteral("AdvComboBox_Order"));
  AdvComboBox_Order->addItems({QStringLiteral("전체"), QStringLiteral("자사오더"), QStringLiteral("타사오더"),
                               QStringLiteral("직권배차"), QStringLiteral("자사대기"), QStringLiteral("그룹대기"),
                               QStringLiteral("공유대기"), QStringLiteral("자사기사"), QStringLiteral("타사기사"),
                               QStringLiteral("받은오더"), QStringLiteral("넘긴오더"), QStringLiteral("오더패스")});
  AdvComboBox_Order->setCurrentIndex(kOrdersOwn);
  AdvComboBox_OrderGubun = new QComboBox(filters);
  AdvComboBox_OrderGubun->setObjectName(QStringLiteral("AdvComboBox_OrderGubun"));
  AdvComboBox_OrderGubun->addItems({QStringLiteral("전체"), QStringLiteral("신용"), QStringLiteral("현금"),
                                    QStringLiteral("착불"), QStringLiteral("송금"), QStringLiteral("카드"),
                                    QStringLiteral("인터넷"), QStringLiteral("전화")});
  filterLay->addWidget(new QLabel(QStringLiteral("오더"), filters));
  filterLay->addWidget(AdvComboBox_Order);
  filterLay->addWidget(new QLabel(QStringLiteral("결제"), filters));
  filterLay->addWidget(AdvComboBox_OrderGubun);
  const QStringList kinds = {QStringLiteral("회사/사용자/기사"), QStringLiteral("부서명"), QStringLiteral("전화번호"),
                             QStringLiteral("휴대전화"), QStringLiteral("출발지"), QStringLiteral("도착지"),
                             QStringLiteral("고객번호"), QStringLiteral("그룹코드"), QStringLiteral("출발지회사명"),
                             QStringLiteral("도착지회사명"), QStringLiteral("오더번호(당일)"), QStringLiteral("오더번호(전체)"),
                             QStringLiteral("바코드"), QStringLiteral("송장번호"), QStringLiteral("최초접수일")};
  const char *const searchNames[] = {"M", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    AdvComboBox_Search[i] = new QComboBox(filters);
    AdvComboBox_Search[i]->setObjectName(QStringLiteral("AdvComboBox_Search") + QLatin1String(searchNames[i]));
    AdvComboBox_Search[i]->addItems(i == 0 ? kinds : kinds.mid(0, 12));
    AdvComboBox_Search[i]->setCurrentIndex(i == 0 ? 0 : i == 1 ? 4 : 5);
    Edit_Search[i] = new QLineEdit(filters);
    Edit_Search[i]->setObjectName(QStringLiteral("Edit_Search") + QLatin1String(searchNames[i]));
    Edit_Search[i]->setMaximumWidth(140);
    connect(Edit_Search[i], &QLineEdit::returnPressed, this, &Tfrm_DRAV2_m_main::RefreshBoard);
    filterLay->addSpacing(8);
    filterLay->addWidget(AdvComboBox_Search[i]);
    filterLay->addWidget(Edit_Search[i]);
  }
  filterLay->addStretch(1);
  root->addWidget(filters);

  // Work area: sub-menu on the left, the board's panel, the right-hand panel.
  auto *split = new QSplitter(Qt::Horizontal, central);
  pan_SubMenu = panel(split, QStringLiteral("pan_SubMenu"));
  pan_SubMenu->setMinimumWidth(150);
  pan_SubMenu->setMaximumWidth(196);
  const QList<std::pair<QString, QPushButton **>> subItems = {
      {QStringLiteral("정기배송 오더 관리"), nullptr}, {QStringLiteral("대기오더 현황(F8)"), nullptr},
      {QStringLiteral("기사 메시지 전송"), nullptr},   {QStringLiteral("전화수신기록"), nullptr},
      {QStringLiteral("오더배차현황"), nullptr},       {QStringLiteral("카드결재관리"), nullptr},
      {QStringLiteral("공지전송"), &btnNoticeSend},    {QStringLiteral("요금관리"), &btnFeeManage},
      {QStringLiteral("일일차감관리"), &btnDailyDeduction}, {QStringLiteral("기사그룹동코드보기"), &btnDrvGroupDong}};
  for (const auto &[caption, slot] : subItems) {
    auto *b = new QPushButton(caption, pan_SubMenu);
    b->setObjectName(QStringLiteral("sub_") + caption);
    subMenuButtons << b;
    if (slot) *slot = b;
  }
  btnDailyDeduction->setVisible(false);
  btnDrvGroupDong->setVisible(false);
  btnStatistics = new QPushButton(QStringLiteral("통계"), pan_SubMenu);
  btnStatistics->setObjectName(QStringLiteral("btnStatistics"));
  btnSettings = new QPushButton(QStringLiteral("환경설정"), pan_SubMenu);
  btnSettings->setObjectName(QStringLiteral("btnSettings"));
  btnAccounting = new QPushButton(QStringLiteral("정산"), pan_SubMenu);
  btnAccounting->setObjectName(QStringLiteral("btnAccounting"));

  Panel_Main = panel(split, QStringLiteral("Panel_Main"));
  auto *mainLay = new QVBoxLayout(Panel_Main);
  mainLay->setContentsMargins(0, 0, 0, 0);
  // The company tabs above the board: the same entries as the company box.
  AdvTabSet_Company = new QTabBar(Panel_Main);
  AdvTabSet_Company->setObjectName(QStringLiteral("AdvTabSet_Company"));
  AdvTabSet_Company->setExpanding(false);
  AdvTabSet_Company->setDrawBase(false);
  AdvTabSet_Company->installEventFilter(this);
  AdvTabSet_Company->hide();
  mainLay->addWidget(AdvTabSet_Company);
  board = new BoardPanel(DRAVDB, DRAVDB_2, Panel_Main);
  connect(board->FlatButton16, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton16Click);
  buildAddFuncPanel();
  if (QLabel *handedOver = board->findChild<QLabel *>(QStringLiteral("lbl_HandedOver"))) {
    FlatPanel7 = handedOver;
    FlatPanel7->installEventFilter(this);
  }
  board->appearance->colourWidgets = {DateTimePicker1, DateTimePicker2};
  mainLay->addWidget(board, 1);
  connect(board, &BoardPanel::queryClicked, this, &Tfrm_DRAV2_m_main::AdvGlassButton_OrderListClick);
  connect(board, &BoardPanel::cancelRequestSound, this, [this] { sound_->play(2); });
  connect(board, &BoardPanel::statusText, this, [this](const QString &t) { statusBar()->showMessage(t, 10000); });
  board->interaction().rules = BoardClickRules::fromSettings(settings_);
  board->interaction().hooks.refreshBoard = [this] { RefreshBoard(); };
  board->interaction().hooks.stopAutoRefresh = [this] {
    Timer_Main->stop();
    AdvComboBox_MainTimer->setCurrentIndex(0);  // "수동"
    ApplyRefreshInterval();
  };
  board->interaction().hooks.makeCall = [this](const QString &number) { MakeCall(number); };
  connect(&board->interaction(), &BoardInteraction::phoneMenuRequested, this,
          [this](const QPoint &at, const QString &phone, int orderNo) {
            if (ppMenuTel) ppMenuTel->popup(at, phone, orderNo);
          });
  pan_DRV_ORDER = panel(Panel_Main, QStringLiteral("pan_DRV_ORDER"));
  pan_DRV_Ext_info = panel(Panel_Main, QStringLiteral("pan_DRV_Ext_info"));
  pan_DrvInfo = panel(Panel_Main, QStringLiteral("pan_DrvInfo"));
  FlatPanel16 = panel(pan_DRV_ORDER, QStringLiteral("FlatPanel16"));
  for (QFrame *f : {pan_DRV_ORDER, pan_DRV_Ext_info, pan_DrvInfo}) f->hide();
  pan_DRV_Ext_info->resize(644, 322);
  pan_DrvInfo->resize(498, 108);

  Panel_MainB = panel(split, QStringLiteral("Panel_MainB"));
  Panel_MainB->setMinimumWidth(250);
  split->setStretchFactor(1, 1);
  root->addWidget(split, 1);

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
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < 6; ++i) {
    StatusBar_Panel[i] = new QLabel(this);
    StatusBar_Panel[i]->setObjectName(QStringLiteral("StatusBar_Panel%1").arg(i));
    StatusBar_Panel[i]->setFixedWidth(kStatusPanelWidths[i]);
    StatusBar_Panel[i]->setAlignment(Qt::AlignCenter);
    StatusBar_Panel[i]->setFrameShape(QFrame::StyledPanel);
    statusBar()->addWidget(StatusBar_Panel[i]);
  }
  StatusBar_Panel[2]->setText(kStatusPanel2Initial);
  StatusBar_Panel[5]->setText(kStatusPanel5Initial);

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
  pnTest->setVisible(TestBuild == 1);
  EnableBrowserEmulation(3, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  if (ExeDir.isEmpty()) ExeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

  SetDBConnection(0, DRAVDB);
  SetDBConnection(1, DRAVDB_2);
  SetDBConnection(0, DRAVDB_Tmp);

  ArchiveMaxDate = QDateTime(GetLastArchivedDate(DRAVDB_2), QTime());

  NoCallData.OrderNo = -10;
  NotLoggedIn = true;
  LoggedIn = false;
  Today = Clock::todayText();
  StatusBar_Panel[0]->setText(Today);
  DrawStartupRandoms();

  const MainWindowHooks &h = MainHooks();
  if (h.createPerDrvSearch) host(Panel_Main, h.createPerDrvSearch(this));
  if (h.createDateOpt) h.createDateOpt(this);
  if (h.createDrvPoint) host(pan_DrvInfo, h.createDrvPoint(this));
  if (h.createDrvSendMsg) host(Panel_MainB, h.createDrvSendMsg(this));
  if (h.createDisplaySign) host(Panel_MainB, h.createDisplaySign(this));
  if (h.createOrderPass) host(Panel_Main, h.createOrderPass(this));
  if (h.createDrvOrderInfo) host(FlatPanel16, h.createDrvOrderInfo(this));

  DateTimePicker1->setDate(Clock::today());
  DateTimePicker2->setDate(Clock::today());
  pan_grid_counter->setText(BoardRowLimitText(FlatComboBox_OrderLimit->currentText()));
  lbl_DAY->setText(DayLabelOf(Clock::today()));
  tickClock();

  ComputerName = ReadComputerName().left(15);
  SqlMonitor = CreateSqlMonitorIfDeveloper(
      ComputerName, settings_.text(kKeyDeveloperPrefix, QString::fromLatin1(kDefaultDeveloperPrefix)), this);

  // Not usable and not visible at any size before the login.
  setEnabled(false);
  resize(0, 0);
  setMaximumSize(1, 1);
  clockSync_ = new ClockSync(DRAV2_m_DM ? DRAV2_m_DM->DRAVDB_Func : DRAVDB, settings_, this);
}

void Tfrm_DRAV2_m_main::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!LoggedIn && !login_ && !closing_) {
    login_ = new Tfrm_DRAV2_m_AUTH(*this, settings_, clockSync_);
    login_->show();
    // Not to be seen before the login: the post-login initialisation shows the window again.
    QTimer::singleShot(0, this, [this] {
      if (!LoggedIn) hide();
    });
  }
}

void Tfrm_DRAV2_m_main::setAlertPanel(QLabel *p, bool on, bool enabled) {
  p->setProperty("Tag", on ? 0 : 1);
  applyLampStyle(p);
  p->setEnabled(enabled);
}

// Font by the switch (black on, silver off), background by the blink.
void Tfrm_DRAV2_m_main::applyLampStyle(QLabel *p) {
  const bool on = p->property("Tag").toInt() == 0;
  const QColor bg = p->property("LampColor").value<QColor>();
  QString css = QStringLiteral("QLabel { color: %1;").arg(on ? QStringLiteral("black") : QStringLiteral("silver"));
  if (bg.isValid()) css += QStringLiteral(" background: %1;").arg(bg.name());
  p->setStyleSheet(css + QStringLiteral(" }"));
}

bool Tfrm_DRAV2_m_main::newOrderAlertOn() const { return FlatPanel_Alm_NewO->property("Tag").toInt() == 0; }
bool Tfrm_DRAV2_m_main::passCancelAlertOn() const { return FlatPanel_Alm_PassC->property("Tag").toInt() == 0; }

void Tfrm_DRAV2_m_main::toggleAlertPanel(QLabel *p, const QString &) {
  if (!p->isEnabled()) return;
  const bool on = p->property("Tag").toInt() != 0;  // off becomes on, on becomes off
  setAlertPanel(p, on, true);
  if (p == FlatPanel_Alm_NewO) {
    IniOpts.AlarmNew = on;
    SaveAlarmSwitch(AlarmSwitch::New, on);
  } else {
    IniOpts.AlarmNewCancel = on;
    SaveAlarmSwitch(AlarmSwitch::NewCancel, on);
  }
}

void Tfrm_DRAV2_m_main::LoadCompanyTabs() {
  companyTabs_ = BuildCompanyTabs();
  AdvComboBox_Company->blockSignals(true);
  AdvComboBox_Company->clear();
  while (AdvTabSet_Company->count() > 0) AdvTabSet_Company->removeTab(0);
  if (companyTabs_.singleCompany) {
    if (!ComInfoList.isEmpty()) AdvComboBox_Company->addItem(ComInfoList[0].ComLabel);
    AdvTabSet_Company->hide();
    AdvComboBox_Company->setEnabled(false);
  } else {
    for (int i = 0; i < companyTabs_.tabs.size(); ++i) {
      const CompanyTab &t = companyTabs_.tabs[i];
      AdvComboBox_Company->addItem(t.caption);
      AdvTabSet_Company->addTab(t.caption);
      AdvTabSet_Company->setTabTextColor(i, t.textColour);
      AdvTabSet_Company->setTabData(i, t.colour);
    }
    AdvTabSet_Company->show();
    AdvComboBox_Company->setEnabled(true);
  }
  AdvComboBox_Company->setCurrentIndex(0);
  AdvComboBox_Company->blockSignals(false);
  AllComKeys = companyTabs_.allComKeys;
  AllComKeysNoTmp = companyTabs_.allComKeysNoTmp;
  if (MainHooks().buildCompanyKeyLists) MainHooks().buildCompanyKeyLists();
}

void Tfrm_DRAV2_m_main::AdvComboBox_CompanyChange() {
  Timer_ComInfoSck->stop();
  BoardBusy = true;
  const int k = std::max(0, AdvComboBox_Company->currentIndex());
  if (!companyTabs_.singleCompany) AdvTabSet_Company->setCurrentIndex(k);
  const CompanySelection sel = SelectCompanyEntry(k, companyTabs_);
  if (AdvGlassButton2) AdvGlassButton2->setEnabled(sel.newOrderEnabled);
  StatusBar_Panel[4]->setText(sel.statusText);
  ScopeAllKeys = sel.scopeKeys;
  ScopeKeysNoTmp = sel.scopeKeysNoTmp;
  CurComIndex = sel.index;
  AllComSelected = sel.allSelected;
  if (DRAV2_m_DM && CurComIndex < ComInitVals.size() && !ComInitVals[CurComIndex].Loaded)
    LoadCompanyLimits(DRAV2_m_DM->DRAVDB_Func, CurComIndex);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Timer_ComInfoSck->setInterval(1000);
  BoardBusy = false;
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
  if (index == AdvComboBox_Company->currentIndex() || index < 0 || index >= AdvComboBox_Company->count()) return;
  CallSwitch = true;
  AdvComboBox_Company->setCurrentIndex(index);
  AdvComboBox_CompanyChange();
}

void Tfrm_DRAV2_m_main::AdvTabSet_CompanyMouseUp(int tab, Qt::MouseButton button, const QPoint &globalPos) {
  if (tab < 0 || tab >= AdvComboBox_Company->count()) return;
  if (button == Qt::LeftButton) {
    AdvComboBox_Company->setCurrentIndex(tab);
    AdvComboBox_CompanyChange();
    return;
  }
  const bool shown = tab < ComInfoList.size() && ComInfoList[tab].Shown;
  const QString text = CompanyTabMenuText(tab, shown);
  if (text.isEmpty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("PopupMenu_Com"));
  QAction *item = menu.addAction(text);
  if (menu.exec(globalPos) == item) ToggleCompanyInView(tab);
}

bool Tfrm_DRAV2_m_main::ToggleCompanyInView(int tab) {
  const int selected = AdvComboBox_Company->currentIndex();
  ToggleCompanyShown(tab, companyTabs_);
  if (tab < companyTabs_.tabs.size()) AdvTabSet_Company->setTabTextColor(tab, companyTabs_.tabs[tab].textColour);
  if (MainHooks().buildCompanyKeyLists) MainHooks().buildCompanyKeyLists();
  if (!DRAV2_m_DM || ComInfoList.isEmpty()) return false;
  QStringList quoted;
  for (const QString &k : companyTabs_.hiddenKeys) quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
  if (!SaveUserComList(DRAV2_m_DM->DRAVDB_Func, ComInfoList[0].f_com_no, ComInfoList[0].f_coms_no, CurUser.f_user_no,
                       CurUser.f_duty_cd, quoted.join(QLatin1Char(','))))
    return false;
  AdvComboBox_Company->setCurrentIndex(selected);
  AdvComboBox_CompanyChange();
  return true;
}

void Tfrm_DRAV2_m_main::stackSubMenu() {
  int y = 32;
  for (QPushButton *b : subMenuButtons) {
    if (b->isHidden()) continue;
    b->setGeometry(4, y, pan_SubMenu->width() - 8, 26);
    y += 28;
  }
  pan_SubMenu->setMinimumHeight(y + 4);
  int by = y + 12;
  for (QPushButton *b : {btnStatistics, btnSettings, btnAccounting}) {
    if (b->isHidden()) continue;
    b->setGeometry(4, by, pan_SubMenu->width() - 8, 26);
    by += 28;
  }
}

void Tfrm_DRAV2_m_main::PostLoginInit() {
  const TCom_Info c0 = ComInfoList.isEmpty() ? TCom_Info{} : ComInfoList[0];
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setEnabled(true);

  if (c0.f_com_no == rules_.statsLayoutCompany) btnAccounting->hide();

  const bool adminLevel = c0.ComRole == 0 || c0.ComRole == 1;
  if (adminLevel) {
    setAlertPanel(FlatPanel_Alm_NewO, false, false);
    setAlertPanel(FlatPanel_Alm_PassC, false, false);
    btnDailyDeduction->setVisible(true);
  } else {
    setAlertPanel(FlatPanel_Alm_NewO, IniOpts.AlarmNew, true);
    setAlertPanel(FlatPanel_Alm_PassC, IniOpts.AlarmNewCancel, true);
  }

  // Company list, key lists and the own company's settings.
  LoadCompanyTabs();
  if (DRAV2_m_DM) {
    LoadCompanyLimits(DRAV2_m_DM->DRAVDB_Func, 0);
    Timer_Env->start();
  }
  buildBoard();
  ApplyRefreshInterval();
  if (DRAV2_m_DM && !ComInfoList.isEmpty()) {
    LoadBoardSettings(DRAV2_m_DM->DRAVDB_Func, ComInfoList[0].f_com_no, ComInfoList[0].f_coms_no);
    board->setColours(CurBoardSettings.colours);
  }

  const bool docMode = UsesDocumentCarList(c0.MunseoSubal, c0.f_com_no, rules_);
  if (docMode) {
    XiButton_TransCar->setText(QStringLiteral("퀵연계"));
    FlatPanel_Car4->setText(QStringLiteral("문서"));
  }
  AdvComboBox_OrderCar->clear();
  AdvComboBox_OrderCar->addItems(OrderCarItems(docMode));
  AdvComboBox_OrderCar->setCurrentIndex(0);

  StatusBar_Panel[3]->setText(CurUser.f_19 + QLatin1Char('/') + CurUser.f_user_ID + QLatin1Char(':') + CurUser.f_user_nm);

  clockTimer->start();
  lbl_DAY->setText(DayLabelOf(Clock::today()));
  AdvComboBox_Company->setCurrentIndex(0);
  if (!companyChangeAttached_) {
    connect(AdvComboBox_Company, &QComboBox::activated, this, &Tfrm_DRAV2_m_main::AdvComboBox_CompanyChange);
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
  NotLoggedIn = false;
  BgndThreadInfo.Reserved1 = 10;
  Timer_ComInfoSck->setInterval(2000);
  Timer_ComInfoSck->start();

  const QString key = c0.ComKey.str();
  btnNoticeSend->setEnabled(rules_.noticeSendKeys.contains(key));
  btnStatistics->setEnabled(rules_.statsKeys.contains(key));
  btnFeeManage->setEnabled(key == rules_.feeManageKey);
  // The messenger link: its thread logs the user in to the messenger service.
  {
    const bool fresh = !MessengerLink;
    ChatLink *chat = StartMessenger(this, FlatButton_MSG_Status);
    if (fresh) {
      connect(chat, &ChatLink::startMessageBlink, this, &Tfrm_DRAV2_m_main::StartMessageBlink);
      connect(chat, &ChatLink::playBeep, this, [this](int index) { sound_->play(index); });
      connect(chat, &ChatLink::playMessageSound, this, [this] { sound_->play(0); });
    }
  }
  btnDrvGroupDong->setVisible(rules_.drvGroupDongCompanies.contains(c0.f_com_no.str()));
  stackSubMenu();

  if (!debuggerAttached()) startSiblingPrograms();
  tmCallCnt->start();

  const MainWindowHooks &h = MainHooks();
  if (h.fillDriverGroupFilter) h.fillDriverGroupFilter();
  if (h.findUncheckedCompany && h.showCustConfirm) {
    const int index = h.findUncheckedCompany();
    if (index != -9) h.showCustConfirm(this, index);
  }
  emit postLoginDone();
}

void Tfrm_DRAV2_m_main::startSiblingPrograms() {
  for (const QString &name : {QStringLiteral("ordrelay"), QStringLiteral("ordrelay_kn")}) {
    const QString path = ExeDir + name;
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
  const TCom_Info c0 = ComInfoList.isEmpty() ? TCom_Info{} : ComInfoList[0];
  const int gridAmtLimit = ComInitVals.isEmpty() ? 0 : ComInitVals[0].f_grid_amt_limit;
  QVector<int> columns = CurBoardLayout.BoardColumns;
  QVector<int> widths = CurBoardLayout.BoardColumnWidths;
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
  viewer.allComKeys = AllComKeys;
  viewer.viewComNo = c0.f_com_no;
  viewer.gridAmtLimit = gridAmtLimit;
  board->setOwnGroupNo(c0.f_grp_no);
  board->BuildBoardColumns(columns, widths, cs, viewer);
}

void Tfrm_DRAV2_m_main::FlatButton16Click() {
  (new Tfrm_DRAV2_S1(this, [this] { buildBoard(); }))->show();
}

void Tfrm_DRAV2_m_main::RefreshBoard() {
  if (ComInfoList.isEmpty() || !LoggedIn) return;
  const int index = std::clamp(CurComIndex, 0, static_cast<int>(ComInfoList.size()) - 1);
  const bool all = index == 1;
  const TCom_Info &view = ComInfoList[all ? 0 : index];
  BoardRequest r;
  r.scope.orderFilter = AdvComboBox_Order->currentIndex();
  r.scope.allComSelected = all;
  r.scope.ownRole = ComInfoList[0].ComRole;
  r.scope.viewRole = all ? -1 : view.ComRole;
  r.scope.groupNo = view.f_grp_no;
  r.scope.comNo = view.f_com_no;
  r.scope.comsNo = view.f_coms_no;
  r.scope.shownKeys = ShownKeys;
  r.scope.allComKeys = AllComKeys;
  r.scope.memberListLoaded = CompanyListLoaded;
  r.dates.start = DateTimePicker1->date().toString(QStringLiteral("yyyy-MM-dd"));
  r.dates.end = DateTimePicker2->date().toString(QStringLiteral("yyyy-MM-dd"));
  r.today = Clock::today();
  r.archiveMaxDate = ArchiveMaxDate.date().toString(QStringLiteral("yyyy-MM-dd"));
  r.vehicle = AdvComboBox_OrderCar->currentIndex();
  r.payment = AdvComboBox_OrderGubun->currentIndex();
  for (int i = 0; i < 3; ++i) r.searches[i] = {AdvComboBox_Search[i]->currentIndex(), Edit_Search[i]->text()};
  r.rowLimit = BoardRowLimit(FlatComboBox_OrderLimit->currentText());
  r.changeTimeFirst = IniOpts.Grid_Order_select;
  BoardTotalsScope totals;
  totals.comNo = view.f_com_no;
  totals.comsNo = view.f_coms_no;
  totals.comKey = view.ComKey;
  totals.ownComNo = ComInfoList[0].f_com_no;
  const QString message = board->RefreshOrderBoard(r, totals);
  refreshCounters_.boardTicks = 0;
  if (!message.isEmpty()) ShowInfo(message);
  Edit_Search[1]->clear();
  Edit_Search[2]->clear();
}

void Tfrm_DRAV2_m_main::AdvGlassButton_OrderListClick() {
  const QString refused = CheckBoardRange(DateTimePicker1->date(), DateTimePicker2->date(), WaitBoardIdle(),
                                          ComInfoList.isEmpty() ? QString() : QString(ComInfoList[0].f_com_no),
                                          settings_.text(QStringLiteral("Board/WideRangeCompany"), QStringLiteral("6141")));
  if (!refused.isEmpty()) {
    ShowInfo(refused);
    return;
  }
  RefreshBoard();
}

void Tfrm_DRAV2_m_main::ApplyRefreshInterval() {
  const int seconds = RefreshIntervalSeconds(AdvComboBox_MainTimer->currentText());
  if (seconds > 0) {
    refreshCounters_.boardTicks = 0;
    refreshCounters_.boardSeconds = seconds;
    AdvProgress1->setMaximum(seconds);
    AdvProgress1->setValue(0);
    AdvProgress1->show();
  } else {
    AdvProgress1->hide();
  }
}

bool Tfrm_DRAV2_m_main::rangeIsToday() const {
  const QDate today = Clock::today();
  return DateTimePicker1->date() == today && DateTimePicker2->date() == today;
}

void Tfrm_DRAV2_m_main::AdvComboBox_MainTimerChange() {
  if (!rangeIsToday()) {
    // Automatic board refresh exists only for today's orders.
    AdvComboBox_MainTimer->setCurrentIndex(0);
    ApplyRefreshInterval();
    return;
  }
  ApplyRefreshInterval();
  if (AdvComboBox_MainTimer->currentIndex() != 0) Timer_Main->start();
}

void Tfrm_DRAV2_m_main::FlatPanel74DblClick() {
  AdvComboBox_MainTimer->setCurrentIndex(AdvComboBox_MainTimer->currentIndex() == 0 ? 1 : 0);
  AdvComboBox_MainTimerChange();
  ApplyRefreshInterval();
}

bool Tfrm_DRAV2_m_main::operatorAtWork() const {
  if (!Edit_Search[0]->text().trimmed().isEmpty()) return true;
  // A drop-down list open anywhere in the window, or one of the pop-up panels shown.
  for (const QComboBox *box : findChildren<QComboBox *>())
    if (box->view() && box->view()->isVisible()) return true;
  static const char *const panels[] = {
      "pan_DATE_opt", "pan_DRV_Direct", "FlatPanel_PDA_Msg", "pan_Sign", "pan_Direct_com2", "FlatPanel40",
      "pan_DrvInfo", "pan_ADD_func", "pan_cnt_limit", "pan_DRV_ORDER", "pan_Find", "pan_Color_Choice",
      "pan_EXCEL", "pan_DRV_Ext_info", "pan_Order_Time", "pan_resv", "pan_copy_define", "FlatPanel_SubMenu",
      "pan_Direct_com", "pan_time_chk", "FlatPanel52", "pan_Cust_Add_Amt"};
  for (const char *name : panels) {
    const QWidget *w = name == QLatin1String("pan_cnt_limit") ? pan_cnt_limit : findChild<QWidget *>(QLatin1String(name));
    if (w && w->isVisible()) return true;
  }
  return false;
}

void Tfrm_DRAV2_m_main::Timer_MainTimer() {
  Timer_Main->stop();
  RefreshTickInput in;
  in.orderWindows = OpenOrderWindowCount();
  in.manual = AdvComboBox_MainTimer->currentIndex() == 0;
  in.sevenSeconds = AdvComboBox_MainTimer->currentIndex() == 1;
  in.driverAuto = refreshSources_.driverListAuto && refreshSources_.driverListAuto();
  in.callAuto = refreshSources_.callListAuto && refreshSources_.callListAuto();
  in.busy = BoardBusy || QApplication::activePopupWidget() != nullptr;
  in.operatorAtWork = !in.busy && in.orderWindows == 0 && operatorAtWork();
  in.rangeIsToday = rangeIsToday();
  in.ownOrdersView = AdvComboBox_Order->currentIndex() == kOrdersOwn;
  const RefreshTickAction a = RefreshTick(refreshCounters_, in);
  if (a.switchToManual) {
    AdvComboBox_MainTimer->setCurrentIndex(0);
    ApplyRefreshInterval();
  }
  if (a.switchToTen) {
    AdvComboBox_MainTimer->setCurrentIndex(2);
    ApplyRefreshInterval();
  }
  if (a.progress >= 0) AdvProgress1->setValue(std::min(a.progress, AdvProgress1->maximum()));
  if (a.refreshBoard && WaitBoardIdle()) RefreshBoard();
  if (a.loadDriverList && refreshSources_.loadDriverList) refreshSources_.loadDriverList();
  if (a.loadCallList && refreshSources_.loadCallList) refreshSources_.loadCallList();
  if (a.enableTimer) Timer_Main->start();
}

void Tfrm_DRAV2_m_main::pan_cnt_limitClick() {
  pan_cnt_limit->hide();
  pan_grid_counter->setText(BoardRowLimitText(FlatComboBox_OrderLimit->currentText()));
}

void Tfrm_DRAV2_m_main::tmCallCntTimer() {
  if (!DRAV2_m_DM) return;
  const int n = DRAV2_m_DM->GetAccepterCount(CurUser.f_user_nm);
  if (!DRAV2_m_DM->DRAVDB.isOpen()) {
    DRAV2_m_DM->ConnectAll();
    return;
  }
  pnCallCnt->setText(QString::number(n));
}

void Tfrm_DRAV2_m_main::Timer_EnvTimer() {
  Timer_Env->stop();
  if (!DRAV2_m_DM) return;
  // A call centre reads its members' settings rows now, with a progress bar when there are many.
  if (!ComInfoList.isEmpty() && ComInfoList[0].ComRole == 3) {
    const bool many = ComInfoList.size() >= 36;
    if (many) {
      AdvProgress2->setMaximum(static_cast<int>(ComInfoList.size()) - 2);
      AdvProgress2->setValue(0);
      FlatPanel33->show();
      FlatPanel33->raise();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    for (int i = 2; i < ComInfoList.size() && i < ComInitVals.size(); ++i) {
      if (!ComInitVals[i].Loaded) LoadCompanyLimits(DRAV2_m_DM->DRAVDB_Func, i);
      if (many) {
        AdvProgress2->setValue(i - 2);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    }
  }
  LoadAllCompanies(DRAV2_m_DM->DRAVDB_Func);
  FlatPanel33->hide();
}

void Tfrm_DRAV2_m_main::buildAddFuncPanel() {
  pan_ADD_func = new QFrame(this);
  pan_ADD_func->setObjectName(QStringLiteral("pan_ADD_func"));
  pan_ADD_func->setFrameShape(QFrame::Box);
  pan_ADD_func->setAutoFillBackground(true);
  pan_ADD_func->hide();
  auto *lay = new QGridLayout(pan_ADD_func);
  auto *title = new QLabel(QStringLiteral("추가 설정"), pan_ADD_func);
  title->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  auto *close = new QPushButton(QStringLiteral("닫기"), pan_ADD_func);
  connect(close, &QPushButton::clicked, this, &Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick);
  lay->addWidget(title, 0, 0);
  lay->addWidget(close, 0, 1, Qt::AlignRight);
  Edit18 = new QLineEdit(pan_ADD_func);  // the operator's note of the panel; it takes the focus
  Edit18->setObjectName(QStringLiteral("Edit18"));
  CheckBox_MGridOrder = new QCheckBox(QStringLiteral("오더변경시간 우선"), pan_ADD_func);
  CheckBox_MGridOrder->setObjectName(QStringLiteral("CheckBox_MGridOrder"));
  connect(CheckBox_MGridOrder, &QCheckBox::toggled, this, [](bool on) { IniOpts.Grid_Order_select = on; });
  CheckBox12 = new QCheckBox(QStringLiteral("접수창 자동삭제기능"), pan_ADD_func);
  CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
  CheckBox12->setChecked(IniOpts.AmIVeteran);
  connect(CheckBox12, &QCheckBox::toggled, this, [](bool on) { IniOpts.AmIVeteran = on; });
  CheckBox1 = new QCheckBox(QStringLiteral("간이CID 확인 후 접수"), pan_ADD_func);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(IniOpts.CallStar_InCheck);
  connect(CheckBox1, &QCheckBox::toggled, this, [](bool on) { IniOpts.CallStar_InCheck = on; });
  ComboBox2 = new QComboBox(pan_ADD_func);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->addItems({QStringLiteral("오토바이"), QStringLiteral("짐받이"), QStringLiteral("차량"), QStringLiteral("지하철퀵"),
                       QStringLiteral("지하철택배"), QStringLiteral("자전거"), QStringLiteral("화물"), QStringLiteral("문서수발"),
                       QStringLiteral("심부름퀵")});
  ComboBox2->setCurrentIndex(VehicleBoxIndex(IniOpts.DefaultCarCode));
  connect(ComboBox2, &QComboBox::activated, this, [](int index) { SaveVehicleChoice(index); });
  int row = 1;
  lay->addWidget(CheckBox_MGridOrder, row++, 0, 1, 2);
  lay->addWidget(CheckBox12, row++, 0, 1, 2);
  lay->addWidget(CheckBox1, row++, 0, 1, 2);
  lay->addWidget(new QLabel(QStringLiteral("기본 차종"), pan_ADD_func), row, 0);
  lay->addWidget(ComboBox2, row++, 1);
  // The caller-ID lines of this operator.
  for (int i = 0; i < 3; ++i) {
    FlatEdit_InLine[i] = new QLineEdit(pan_ADD_func);
    FlatEdit_InLine[i]->setObjectName(QStringLiteral("FlatEdit_InLine%1").arg(i + 1));
    lay->addWidget(new QLabel(QStringLiteral("CID 회선 %1").arg(i + 1), pan_ADD_func), row, 0);
    lay->addWidget(FlatEdit_InLine[i], row++, 1);
  }
  // The board's own options.
  lay->addWidget(board->CheckBox_ORD, row++, 0, 1, 2);
  lay->addWidget(board->CheckBox_Sound, row++, 0, 1, 2);
  if (board->appearance) lay->addWidget(board->appearance, row++, 0, 1, 2);
  lay->addWidget(board->FlatButton16, row++, 0, 1, 2);
  lay->addWidget(new QLabel(QStringLiteral("메모"), pan_ADD_func), row, 0);
  lay->addWidget(Edit18, row++, 1);
  pan_ADD_func->adjustSize();
}

void Tfrm_DRAV2_m_main::FlatButton_AddOnOffClick() {
  if (!pan_ADD_func->isVisible()) {
    pan_ADD_func->adjustSize();
    const QWidget *cond = findChild<QWidget *>(QStringLiteral("pan_Condition"));
    const int top = cond ? cond->mapTo(this, QPoint(0, cond->height())).y() + 2 : 80;
    pan_ADD_func->move(width() - pan_ADD_func->width() - 1, top);
    pan_ADD_func->raise();
    pan_ADD_func->show();
    CheckBox_MGridOrder->setChecked(IniOpts.Grid_Order_select);
    for (int i = 0; i < 3; ++i) FlatEdit_InLine[i]->setText(IniOpts.CidLines[i]);
    Edit18->setFocus();
    return;
  }
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    if (FlatEdit_InLine[i]->text() == QLatin1String("0")) FlatEdit_InLine[i]->clear();
    changed = changed || FlatEdit_InLine[i]->text() != IniOpts.CidLines[i];
  }
  FlatPanel_CIDStatus->setEnabled(CidServer.TYPE >= 1);
  if (changed) {
    for (int i = 0; i < 3; ++i) IniOpts.CidLines[i] = FlatEdit_InLine[i]->text();
    SaveCidCtiIni();
  }
  const TCom_Info c0 = ComInfoList.isEmpty() ? TCom_Info{} : ComInfoList[0];
  CidLink.LoginLine = BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, IniOpts.CidLines, CurUser, CtiServer);
  pan_ADD_func->hide();
}

void Tfrm_DRAV2_m_main::FlatPanel78DblClick() {
  if (AdvComboBox_Company->count() < 2) return;
  Edit17->setVisible(!Edit17->isVisible());
  if (Edit17->isVisible()) {
    Edit17->raise();
    Edit17->setFocus();
  }
}

void Tfrm_DRAV2_m_main::Edit17Enter() {
  const int index = CompanyQuickSearch(Edit17->text(), AdvComboBox_Company->currentIndex());
  if (index >= 0) {
    AdvComboBox_Company->setCurrentIndex(index);
    AdvComboBox_CompanyChange();
  }
  Edit17->hide();
}

void Tfrm_DRAV2_m_main::PopupMenu1Popup() {
  if (ComInfoList.size() < 3 || AdvComboBox_Company->currentIndex() == 1) return;
  AdvComboBox_Company->setCurrentIndex(1);
  AdvComboBox_CompanyChange();
}

void Tfrm_DRAV2_m_main::tickClock() {
  const QDateTime now = Clock::now();
  VrClock1->setText(now.toString(QStringLiteral("hh:mm:ss")));
  if (LoggedIn && lastHour_ >= 0 && now.time().hour() != lastHour_) VrClock1HoursChanged();
  lastHour_ = now.time().hour();
}

void Tfrm_DRAV2_m_main::VrClock1HoursChanged() {
  if (!clockSync_) return;
  auto future = clockSync_->hourlyStep();
  future.then(this, [this](const HourlyOutcome &o) {
    Today = o.today.isEmpty() ? Clock::todayText() : o.today;
    lbl_DAY->setText(DayLabelOf(Clock::today()));
    StatusBar_Panel[0]->setText(Today);
  });
}

void Tfrm_DRAV2_m_main::wireBackgroundPolls() {
  polls_ = new PollThreads(this);
  BackgroundScheduler::Hooks hooks;
  hooks.newOrderAlertOn = [this] { return newOrderAlertOn(); };
  hooks.passCancelAlertOn = [this] { return passCancelAlertOn(); };
  hooks.refreshStatusLine = [this] { RefreshStatusLine(); };
  scheduler_ = new BackgroundScheduler(Timer_ComInfoSck, *polls_, hooks, this);

  connect(polls_, &PollThreads::dupLoginReplied, this,
          [this](const QString &reply) { HandleDupLoginReply(DRAVDB_Tmp, reply, Timer_Out); });
  connect(polls_, &PollThreads::newOrderReplied, this, [this](const QString &reply) {
    newOrderAlerts_.handleReply(reply, newOrderAlertOn(), passCancelAlertOn(), *sound_);
    if ((newOrderAlerts_.AlarmBlinkNew > 0 || newOrderAlerts_.AlarmBlinkPassCancel > 0) && !Timer_Alarm->isActive())
      Timer_Alarm->start();
  });
  connect(polls_, &PollThreads::accountReplied, this, [this](const QString &reply, int index, int mode) {
    accountCheck_.handleReply(reply, index, mode, *sound_, [this] {
      if (MainHooks().showNoticeViewer) MainHooks().showNoticeViewer(this);
    });
  });
}

void Tfrm_DRAV2_m_main::setAlertSound(std::unique_ptr<AlertSound> sound) {
  if (sound) sound_ = std::move(sound);
}

void Tfrm_DRAV2_m_main::RefreshStatusLine() { drav::RefreshStatusLine(StatusBar_Panel); }

void Tfrm_DRAV2_m_main::Timer_OutTimer() {
  RunForcedExit(Timer_Out, [this] { scheduler_->stop(); }, quitApplication, this);
}

void Tfrm_DRAV2_m_main::StartMessageBlink() {
  if (!Timer_Msg->isActive()) Timer_Msg->start();
}

void Tfrm_DRAV2_m_main::Timer_MsgTimer() {
  Timer_Msg->stop();
  const MsgBlinkStep s =
      MessengerBlinkStep(Timer_Msg->property("Tag").toInt(), FlatButton_MSG_Status->property("Tag").toInt() == 1);
  FlatButton_MSG_Status->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(s.color.name()));
  Timer_Msg->setInterval(s.intervalMs);
  Timer_Msg->setProperty("Tag", s.nextTag);
  if (s.rearm) Timer_Msg->start();
}

void Tfrm_DRAV2_m_main::Timer_AlarmTimer() {
  Timer_Alarm->stop();
  auto step = [this](QLabel *lamp, int &blinks, bool greyWhenDone) {
    const bool wasRed = lamp->property("LampColor").value<QColor>() == kLampRed;
    const bool active = blinks > 0 || greyWhenDone;
    const LampBlink next = AlarmLampStep({blinks, wasRed, false}, greyWhenDone);
    blinks = next.blinks;
    if (next.enable) lamp->setEnabled(true);
    if (active) {
      lamp->setProperty("LampColor", next.red ? kLampRed : kLampGrey);
      applyLampStyle(lamp);
    }
  };
  step(FlatPanel_Alm_NewO, newOrderAlerts_.AlarmBlinkNew, false);
  step(FlatPanel_Alm_PassC, newOrderAlerts_.AlarmBlinkPassCancel, true);
  if (newOrderAlerts_.AlarmBlinkNew > 0 || newOrderAlerts_.AlarmBlinkPassCancel > 0) Timer_Alarm->start();
}

void Tfrm_DRAV2_m_main::AdvPanel_CLOCKDblClick() {
  if (SqlMonitor && !SqlMonitorOn) SqlMonitor->show();
}

bool Tfrm_DRAV2_m_main::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == AdvPanel_CLOCK || watched == lbl_DAY || watched == VrClock1)) {
    AdvPanel_CLOCKDblClick();
    return true;
  }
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
  if (event->type() == QEvent::MouseButtonDblClick && watched == FlatPanel78) {
    FlatPanel78DblClick();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == FlatPanel7 && pan_TEL) {
    pan_TEL->Toggle();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == FlatPanel74) {
    FlatPanel74DblClick();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == pan_grid_counter) {
    pan_cnt_limit->move(pan_grid_counter->mapToGlobal(QPoint(0, pan_grid_counter->height())));
    pan_cnt_limit->show();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && (watched == FlatPanel_Alm_NewO || watched == FlatPanel_Alm_PassC)) {
    toggleAlertPanel(static_cast<QLabel *>(watched), QString());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void Tfrm_DRAV2_m_main::Logout() {
  SaveIniInfo(CurUser.f_user_ID, CurUser.f_user_PW, false, false);
  LogoutUser(DRAVDB);
}

void Tfrm_DRAV2_m_main::closeEvent(QCloseEvent *event) {
  closing_ = true;
  if (login_) login_->close();
  // After another login took this one over, the user row is that login's.
  if (!ForcedExit) Logout();
  stopSiblingPrograms();
  ShutDownMessenger();  // "@Out", then at most about 1.2 s for its thread to end
  cid->Terminate();     // the caller-ID link
  scheduler_->stop();
  Timer_Out->stop();
  // The order the waiting-order board holds for this user goes back to shared waiting.
  const MainWindowHooks &h = MainHooks();
  if (!ComInfoList.isEmpty() && ComInfoList[0].ComKey == rules_.waitingBoardKey && h.waitingBoardOpen &&
      h.returnHeldOrderToShare && h.waitingBoardOpen() && HeldOrderNo > 0)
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
  cid = new CidControl(*this, FlatPanel_CIDStatus, cidSettings, this);
  pan_CID_Find = new CidSetupPanel(cidSettings, centralWidget());
  pan_CID_Find->openDnis = [this] {
    const TCom_Info c0 = ComInfoList.isEmpty() ? TCom_Info{} : ComInfoList[0];
    if (CallHookSlots().showDnisSet) CallHookSlots().showDnisSet(this, c0.f_grp_no, c0.f_com_no, c0.f_coms_no);
  };
  connect(cid, &CidControl::serversOffered, pan_CID_Find, &CidSetupPanel::OfferServers);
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
  pan_TEL->openCallLog = [this] {  // through the sub-menu's "전화수신기록"
    if (auto *b = findChild<QPushButton *>(QStringLiteral("sub_전화수신기록"))) b->click();
  };
  refreshSources_.callListAuto = [this] { return pan_TEL->CheckBox_CallLstAuto->isChecked() && pan_TEL->isVisible(); };
  refreshSources_.loadCallList = [this] { pan_TEL->LoadCalls(); };

  // Beside the status panel in the top bar.
  QWidget *top = FlatPanel_CIDStatus->parentWidget();
  CheckBox_CallStartCIDEnable = new QCheckBox(QStringLiteral("자동 전화 접수"), top);
  CheckBox_CallStartCIDEnable->setObjectName(QStringLiteral("CheckBox_CallStartCIDEnable"));
  CheckBox_CallStartCIDEnable->setChecked(true);
  btnCidSetup = new QPushButton(QStringLiteral("CID / CIT 설정"), top);
  btnCidSetup->setObjectName(QStringLiteral("btnCidSetup"));
  btnCallList = new QPushButton(QStringLiteral("전화수신내역"), top);
  btnCallList->setObjectName(QStringLiteral("btnCallList"));
  connect(btnCidSetup, &QPushButton::clicked, pan_CID_Find, &CidSetupPanel::Open);
  connect(btnCallList, &QPushButton::clicked, pan_TEL, &RecentCallsPanel::Toggle);
  // The telephony program on this workstation reports its calls as datagrams (CID kind 3), and
  // places the operator's calls (CTI kind 3); CTI kind 1 places them through the caller-ID link.
  MasulUDPSvr = new TelephonyReceiver(DRAV2_m_DM ? DRAV2_m_DM->DRAVDB_Func : DRAVDB_Tmp, DRAVDB, this);
  connect(MasulUDPSvr, &TelephonyReceiver::callLine, this, [this](const QString &line) { ShowCallOrder(*this, line, 1); });
  cid->setTelephonyListener(MasulUDPSvr);
  const TelephonySettings telephony = TelephonySettings::fromSettings(settings_);
  clickToCall_ = std::make_unique<ClickToCall>(CtiServer, telephony.callPort,
                                               [this](const QString &line) { return cid->WriteCidLine(line); });
  ppMenuTel = new PhoneCallMenu(this, telephony.phoneOrderCompany, [this](const QString &n) { MakeCall(n); }, nullptr);
  if (auto *lay = qobject_cast<QBoxLayout *>(top->layout())) lay->insertWidget(lay->indexOf(FlatPanel_CIDStatus) + 1, CheckBox_CallStartCIDEnable);
  // The two buttons sit in the condition bar, before "신규접수".
  if (auto *lay = qobject_cast<QBoxLayout *>(AdvGlassButton2->parentWidget()->layout())) {
    const int at = lay->indexOf(AdvGlassButton2);
    btnCidSetup->setParent(AdvGlassButton2->parentWidget());
    btnCallList->setParent(AdvGlassButton2->parentWidget());
    lay->insertWidget(at, btnCallList);
    lay->insertWidget(at, btnCidSetup);
  }
}

// After login (Timer_Start): the caller-ID link when it was on and a call-centre code is set up.
void Tfrm_DRAV2_m_main::startCallerId() {
  const TCom_Info c0 = ComInfoList.isEmpty() ? TCom_Info{} : ComInfoList[0];
  CidLink.LoginLine = BuildCidLoginLine(c0.f_com_no + c0.f_coms_no, IniOpts.CidLines, CurUser, CtiServer);
  FlatPanel_CIDStatus->setEnabled(!CidServer.COM.str().trimmed().isEmpty());
  CidLink.State.store(kCidOff);
  TakeCidOnFromIni();
  bool number = false;
  const int com = CidServer.COM.str().trimmed().toInt(&number);
  if (CidLink.On.load() && number && com >= 1001)
    cid->ConnectCid();
  else
    cid->ShowCidStatus();
}

void Tfrm_DRAV2_m_main::MakeCall(const QString &number) {
  if (clickToCall_) clickToCall_->MakeCall(number);
}

int Tfrm_DRAV2_m_main::selectedCompanyIndex() const { return AdvComboBox_Company->currentIndex(); }

void Tfrm_DRAV2_m_main::selectCompany(int index) { SelectCompanyForCall(index); }

bool Tfrm_DRAV2_m_main::autoCallReception() const { return CheckBox_CallStartCIDEnable->isChecked(); }

void Tfrm_DRAV2_m_main::resetCallListTicks() { refreshCounters_.callTicks = 0; }

}  // namespace drav
