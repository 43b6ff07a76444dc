/*
 * Shows waiting orders in one of two grids: GridMx, filled by a feed server that answers later
 * through signals, or cxGrid1, filled by a database query that ends within the call. Both kinds of
 * refresh run between beginRefresh and endRefresh, and BoardBusy, set in between, keeps out
 * further refreshes, take-overs, holds and the closing of the window. A double click in the feed
 * grid takes an order over; a right click in the database grid holds one in pan_Hold, with the
 * rest of the board disabled meanwhile. ScopeIndex selects the company whose view is shown, and 1
 * means all of them.
 */
#include "drivercontrol/waiting_board_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/profiles.h"
#include "core/db/tables/order_tables.h"
#include "core/openers/driver_control.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_window.h"
#include "drivercontrol/logic/waiting_feed.h"
#include "drivercontrol/waiting_hold_panel.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/logic/shell_context.h"
#include "ui/screen_snap.h"
#include "ui/widget_build.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

// One store for the process, built with default values on first use, so reading the settings
// before they are loaded gives those defaults.
WaitingBoardSettings &settingsStore() {
  static WaitingBoardSettings s;
  return s;
}

const QString kChangedNotice = QStringLiteral("오더상태가 이미 변경 된것 같습니다. 다시 조회해 주십시요.");
const QColor kLime(Qt::green);
const QColor kOff(0xF0, 0xF0, 0xF0);

// A code without a colour, such as 4 or the 0 that toInt gives for unreadable text, yields an
// invalid QColor. The models test isValid and then return an empty QVariant, which leaves the cell
// with the grid's normal background.
QColor waitColour(int waitCd) {
  switch (waitCd) {
    case 1: return Qt::white;
    case 2: return QColor(0xFF, 0xFF, 0xE6);
    case 3: return QColor(0xD9, 0xFF, 0xFF);
    case 5: return QColor(0xFF, 0xEE, 0xF7);
    default: return {};
  }
}

// The English locale is fixed so that the separators do not follow the system's settings: 12500
// gives "12,500" on any machine.
QString thousands(qint64 n) { return QLocale(QLocale::English).toString(n); }

// A grid of the board: its rows picked on the board's own selection colour.
void setupGrid(QTableView *g) {
  SetupListGrid(g, 20, 20);
  g->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #B6CAEA; selection-color: black; }"));
}

}  // namespace

const WaitingBoardSettings &WaitingBoardConfig() { return settingsStore(); }
void LoadWaitingBoardSettings(const Settings &settings) { settingsStore() = WaitingBoardSettingsFrom(settings); }

// ---- models --------------------------------------------------------------------------------------

QVariant WaitingFeedModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &r = rows_[index.row()];
  const int c = index.column();
  switch (role) {
    // value(c) gives an empty string when the row has fewer cells than the column number, so a
    // short line from the feed shows blanks instead of failing.
    case Qt::DisplayRole: return c == kFeedAmount ? thousands(FeedAmount(r)) : r.value(c);
    case Qt::TextAlignmentRole:
      return c == kFeedAmount ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // The company and branch codes are trimmed and joined before the comparison: "12" and "01"
      // make "1201". If that equals scopeKey, which the constructor fills from the scope company's
      // ComKey, the whole row is written in blue.
      return r.value(kFeedComNo).trimmed() + r.value(kFeedComsNo).trimmed() == scopeKey ? QColor(Qt::blue)
                                                                                        : QColor(Qt::black);
    case Qt::BackgroundRole:
      if (c == kFeedComName)
        return r.value(kFeedGrpNo).trimmed().toInt() != scopeGrpNo ? QColor(0xD9, 0xD9, 0xFF) : QColor(Qt::white);
      if (c == kFeedEntry) {
        const QColor bg = waitColour(r.value(kFeedWaitCd).trimmed().toInt());
        return bg.isValid() ? QVariant(bg) : QVariant();
      }
      return {};
    default: return {};
  }
}

QVariant WaitingFeedModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const QStringList headers = {QStringLiteral("오더번호"),
                                      QStringLiteral("그룹"),
                                      QStringLiteral("회사코드"),
                                      QStringLiteral("지사코드"),
                                      QStringLiteral("접수점"),
                                      QStringLiteral("접수"),
                                      QStringLiteral("구분"),
                                      QStringLiteral("출발지"),
                                      QStringLiteral("도착지"),
                                      QStringLiteral("금액"),
                                      QStringLiteral("대기코드"),
                                      QStringLiteral("변경시각"),
                                      QString(),
                                      QString()};
  // value() returns an empty string beyond the list, so a column added without a caption gets a
  // blank header. The captions stand in the order of the column constants and must be moved
  // together with them.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers.value(section);
  return {};
}

void WaitingFeedModel::setRows(QVector<QStringList> rows) {
  resetRows(std::move(rows), [] {});
}

// The numbers of the order, the group and the wait code are returned as they are, while minutes
// and amount become text with separators. A cell's text is therefore no source for arithmetic;
// HoldRow takes the order number from the row itself.
QVariant WaitingDbModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const DbViewRow &r = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kDbNo: return r.orderNo;
        case kDbGrpNo: return r.grpNo;
        case kDbComNo: return r.comNo;
        case kDbComsNo: return r.comsNo;
        case kDbComName: return r.comName;
        case kDbKind: return r.kind;
        case kDbMinutes: return thousands(r.minutes);
        case kDbStart: return r.start;
        case kDbArrival: return r.arrival;
        case kDbAmount: return thousands(r.amount);
        case kDbNote: return r.note;
        case kDbWaitCd: return r.waitCd;
        case kDbOwn: return r.own ? 1 : 0;
        default: return {};
      }
    case Qt::TextAlignmentRole:
      return index.column() == kDbMinutes || index.column() == kDbAmount ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                         : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // Own orders are tested first, so an own order stays blue even when its group differs from
      // the scope's. Only the others are split into dark red for a foreign group and black for the
      // same one.
      if (r.own) return QColor(Qt::blue);
      return r.grpNo != scopeGrpNo ? QColor(0x80, 0, 0) : QColor(Qt::black);
    case Qt::BackgroundRole:
      if (index.column() == kDbComName) {
        const QColor bg = waitColour(r.waitCd);
        return bg.isValid() ? QVariant(bg) : QVariant();
      }
      return {};
    default: return {};
  }
}

QVariant WaitingDbModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const QStringList headers = {QStringLiteral("오더번호"),
                                      QStringLiteral("그룹"),
                                      QStringLiteral("회사코드"),
                                      QStringLiteral("지사코드"),
                                      QStringLiteral("접수점"),
                                      QStringLiteral("구분"),
                                      QStringLiteral("경과시간"),
                                      QStringLiteral("출발지"),
                                      QStringLiteral("도착지"),
                                      QStringLiteral("금액"),
                                      QStringLiteral("전달내용"),
                                      QString(),
                                      QString()};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers.value(section);
  return {};
}

void WaitingDbModel::setRows(QVector<DbViewRow> rows) {
  resetRows(std::move(rows), [] {});
}

// ---- the window ----------------------------------------------------------------------------------

Tfrm_DRAV2_S95a::Tfrm_DRAV2_S95a(QWidget *owner) : QWidget(owner, Qt::Window) {
  SetupBoardWindow(this, owner, "frm_DRAV2_S95a");
  SetDBConnection(0, db_);
  const auto &companies = App().ComInfoList;
  ScopeIndex = App().CurComIndex;
  // Entry 1 means the view over all companies, not a company that could receive an order, so
  // take-overs then go to the first company. With ScopeIndex 2 the order goes to entry 2.
  TakeOverIndex = ScopeIndex == 1 ? 0 : ScopeIndex;
  setWindowTitle(ScopeIndex == 1 ? QStringLiteral("대기오더현황/콜센타관리")
                                 : QStringLiteral("대기오더현황/") + scopeCompany().ComLabel);

  feed_ = new WaitingFeedClient(this);
  feed_->setReadTimeoutMs(WaitingBoardConfig().feedReadTimeoutMs);
  connect(feed_, &WaitingFeedClient::listed, this, &Tfrm_DRAV2_S95a::feedListed);
  connect(feed_, &WaitingFeedClient::counted, this, [this](const QString &reply, bool ok) {
    const FeedStatusCounts c = FeedStatusCountsOf(reply);
    // The texts change only when the request succeeded and its reply could be read; otherwise the
    // earlier counts stay. The buttons below are enabled again in both cases, since StatusCounts
    // disabled them and a failed request must not leave them locked.
    if (ok && c.ok) {
      lbl_Disp->setText(QStringLiteral("배차 ") + c.dispatched + QStringLiteral(" 건"));
      lbl_Pick->setText(QStringLiteral("픽업 ") + c.pickedUp + QStringLiteral(" 건"));
      lbl_Done->setText(QStringLiteral("완료 ") + c.completed + QStringLiteral(" 건"));
      btn_Total->setText(QStringLiteral("합계 ") + c.total + QStringLiteral(" 건"));
    }
    countsOut_ = false;
    btn_Refresh->setEnabled(true);
    btn_Counts->setEnabled(true);
    emit countsShown();
  });

  auto *root = EdgeToEdgeColumn(this);
  buildTop();
  root->addWidget(pan_Top);
  feedModel = new WaitingFeedModel(this);
  feedModel->scopeKey = scopeCompany().ComKey.str();
  feedModel->scopeGrpNo = scopeCompany().f_grp_no;
  GridMx = ui::make<QTableView>("GridMx", this);
  GridMx->setModel(feedModel);
  setupGrid(GridMx);
  // Hidden columns remain in the model: the branch code is still needed for the blue rows and for
  // the key that TakeOver builds.
  for (int c : {int(kFeedComsNo), int(kFeedComName), int(kFeed12), int(kFeed13)}) GridMx->setColumnHidden(c, true);
  root->addWidget(GridMx, 1);
  dbModel = new WaitingDbModel(this);
  dbModel->scopeGrpNo = scopeCompany().f_grp_no;
  cxGrid1 = ui::make<QTableView>("cxGrid1", this);
  cxGrid1->setModel(dbModel);
  setupGrid(cxGrid1);
  // The wait code and the own mark are hidden because they show as colours, the one behind the
  // company name and the other in the row's text.
  for (int c : {int(kDbComsNo), int(kDbWaitCd), int(kDbOwn)}) cxGrid1->setColumnHidden(c, true);
  cxGrid1->hide();
  root->addWidget(cxGrid1, 1);
  buildBottom();
  root->addWidget(pan_Bottom);
  buildHoldPanel();
  pan_Search->hide();

  connect(GridMx, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
    if (i.isValid()) TakeOver(i.row());
  });
  // Mouse presses in an item view arrive at its viewport, so a filter on the grid itself would not
  // see the right clicks.
  cxGrid1->viewport()->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);  // the box reads "5초 자동"; the board refreshes every second
  connect(Timer1, &QTimer::timeout, this, &Tfrm_DRAV2_S95a::Timer1Timer);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setSingleShot(true);
  Timer2->setInterval(1500);
  // pan_Notice is created in buildHoldPanel, which therefore has to run before this connection is
  // made.
  connect(Timer2, &QTimer::timeout, pan_Notice, &QWidget::hide);

  // Client area 560 × 450 at the left edge above the task bar; 560-800 wide, 300-800 high, the
  // call-centre company without the maximum.
  setMinimumSize(560, 300);
  // Only the first company is compared. An empty key in the settings matches nobody, so the
  // maximum size then applies.
  const bool unlimited = !companies.isEmpty() && !WaitingBoardConfig().unlimitedSizeCompanyKey.isEmpty() &&
                         companies[0].ComKey.str() == WaitingBoardConfig().unlimitedSizeCompanyKey;
  if (!unlimited) setMaximumSize(800, 800);
  resize(560, 450);
  if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QRect a = screen->geometry();
    // On a screen 1080 high the top is 1080 - 450 - 30 = 600. A screen lower than 480 would give a
    // negative value, which max raises to 0 so that the title bar stays reachable.
    move(0, std::max(0, a.height() - 450 - 30));
  }
}

Tfrm_DRAV2_S95a::~Tfrm_DRAV2_S95a() {
  Timer1->stop();
  Timer2->stop();
}

// Gives a usable company in every case: an empty one when the list is empty, the first for
// ScopeIndex 1 or an index out of range, otherwise the one chosen. With three companies, 2 gives
// the third and 5 the first. The result is a reference into the application's list, so it must not
// be kept across a change of that list.
const TCom_Info &Tfrm_DRAV2_S95a::scopeCompany() const {
  static const TCom_Info none;
  const auto &list = App().ComInfoList;
  if (list.isEmpty()) return none;
  const int i = ScopeIndex == 1 ? 0 : ScopeIndex;
  return i >= 0 && i < list.size() ? list[i] : list[0];
}

void Tfrm_DRAV2_S95a::buildTop() {
  pan_Top = ui::make<QWidget>("pan_Top", this);
  auto *lay = new QHBoxLayout(pan_Top);
  lay->setContentsMargins(3, 3, 3, 3);
  lay->setSpacing(3);
  chk_Own = ui::make<QCheckBox>("chk_Own", pan_Top, QStringLiteral("자사"));
  chk_Group = ui::make<QCheckBox>("chk_Group", pan_Top, QStringLiteral("그룹"));
  chk_SGroup = ui::make<QCheckBox>("chk_SGroup", pan_Top, QStringLiteral("小그룹"));
  chk_Shared = ui::make<QCheckBox>("chk_Shared", pan_Top, QStringLiteral("공유"));
  for (QCheckBox *c : {chk_Own, chk_Group, chk_SGroup, chk_Shared}) {
    c->setChecked(true);
    lay->addWidget(c);
  }
  btn_OwnWait = ui::fitToCaption(ui::button("btn_OwnWait", QStringLiteral("자사대기"), pan_Top, lay));
  btn_SharedWait = ui::fitToCaption(ui::button("btn_SharedWait", QStringLiteral("공유대기"), pan_Top, lay));
  // The "on" property is the only place where the state of these two buttons is kept; DbRefresh
  // reads it from there. A click changes the property and the colour but starts no query, so it
  // takes effect at the next refresh. They stay hidden until ToggleDbView shows the database grid.
  btn_OwnWait->setProperty("on", false);
  btn_SharedWait->setProperty("on", true);
  for (QPushButton *b : {btn_OwnWait, btn_SharedWait}) {
    paintToggle(b);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, b] {
      b->setProperty("on", !b->property("on").toBool());
      paintToggle(b);
    });
  }
  rb_ByTime = ui::make<QRadioButton>("rb_ByTime", pan_Top, QStringLiteral("경과시간순"));
  rb_ByAmount = ui::make<QRadioButton>("rb_ByAmount", pan_Top, QStringLiteral("금액순"));
  rb_ByTime->setChecked(true);
  auto *sortGroup = new QButtonGroup(pan_Top);
  sortGroup->addButton(rb_ByTime);
  sortGroup->addButton(rb_ByAmount);
  rb_ByTime->hide();
  rb_ByAmount->hide();
  lay->addWidget(rb_ByTime);
  lay->addWidget(rb_ByAmount);
  cb_Car = ui::make<QComboBox>("cb_Car", pan_Top);
  // The position of an entry is its meaning: the current index goes as a number into both the feed
  // subscription and the database statement. Reordering the captions or inserting one would change
  // what is asked for.
  cb_Car->addItems({QStringLiteral("전체"), QStringLiteral("오토바이"), QStringLiteral("차량"),
                    QStringLiteral("지하철퀵/택배"), QStringLiteral("자전거"), QStringLiteral("화물")});
  lay->addWidget(cb_Car);
  lay->addStretch(1);
  btn_Search = ui::fitToCaption(ui::button("btn_Search", QStringLiteral("확장검색"), pan_Top, lay));
  btn_Refresh = ui::fitToCaption(ui::button("btn_Refresh", QStringLiteral("조회"), pan_Top, lay));
  chk_Auto = ui::make<QCheckBox>("chk_Auto", pan_Top, QStringLiteral("5초 자동"));
  lay->addWidget(chk_Auto);

  // Hiding the panel does not clear it: FeedRefresh still sends the three search texts while the
  // panel is out of sight.
  connect(btn_Refresh, &QPushButton::clicked, this, [this] {
    pan_Search->hide();
    RefreshBoard();
  });
  // toggled also fires when the code changes the box, so the setChecked(false) in TakeOver and in
  // closeEvent stops the timer through this handler.
  connect(chk_Auto, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      Timer1->start();
    else
      Timer1->stop();
  });
  connect(btn_Search, &QPushButton::clicked, this, [this] {
    // The place is worked out at each opening because the window can be resized: at a width of 560
    // the 220 wide panel goes to x = 560 - 220 - 4 = 336. raise() puts it above the grid.
    pan_Search->move(width() - pan_Search->width() - 4, pan_Top->height());
    pan_Search->show();
    pan_Search->raise();
    Edit_Com->setFocus();
  });

  // The search panel floats under the top bar.
  pan_Search = ui::make<QFrame>("pan_Search", this);
  pan_Search->setFrameShape(QFrame::Box);
  pan_Search->setAutoFillBackground(true);
  auto *g = new QGridLayout(pan_Search);
  g->setContentsMargins(4, 4, 4, 4);
  g->addWidget(ui::label("lbl_SearchTitle", QStringLiteral("  검색조건"), pan_Search), 0, 0);
  btn_SearchClose = ui::button("btn_SearchClose", QStringLiteral("X"), pan_Search);
  btn_SearchClose->setFixedWidth(24);
  g->addWidget(btn_SearchClose, 0, 1, Qt::AlignRight);
  const auto edit = [this, g](const char *name, const QString &caption, int row) {
    g->addWidget(ui::label(QByteArray("lbl_") + name, caption, pan_Search), row, 0);
    auto *e = ui::make<QLineEdit>(name, pan_Search);
    g->addWidget(e, row, 1);
    // The filter gives these fields their keys and clicks: a double click empties the field and
    // Enter moves on to the next control.
    e->installEventFilter(this);
    return e;
  };
  Edit_Com = edit("Edit_Com", QStringLiteral("회사명"), 1);
  Edit_Start = edit("Edit_Start", QStringLiteral("출발지"), 2);
  Edit_End = edit("Edit_End", QStringLiteral("도착지"), 3);
  pan_Search->setFixedWidth(220);
  pan_Search->adjustSize();
  connect(btn_SearchClose, &QPushButton::clicked, pan_Search, &QWidget::hide);
}

void Tfrm_DRAV2_S95a::buildBottom() {
  pan_Bottom = ui::make<QWidget>("pan_Bottom", this);
  auto *v = new QVBoxLayout(pan_Bottom);
  v->setContentsMargins(3, 2, 3, 2);
  v->setSpacing(1);
  auto *lay = new QHBoxLayout;
  lay->setSpacing(6);
  lbl_Wait = ui::label("lbl_Wait", QStringLiteral("대기 * 건"), pan_Bottom, lay);
  lbl_Disp = ui::label("lbl_Disp", QStringLiteral("배차 * 건"), pan_Bottom, lay);
  lbl_Pick = ui::label("lbl_Pick", QStringLiteral("픽업 * 건"), pan_Bottom, lay);
  lbl_Done = ui::label("lbl_Done", QStringLiteral("완료 * 건"), pan_Bottom, lay);
  btn_Total = ui::fitToCaption(ui::button("btn_Total", QStringLiteral("합계 * 건"), pan_Bottom, lay));
  btn_Total->setFlat(true);
  lay->addStretch(1);
  btn_Counts = ui::fitToCaption(ui::button("btn_Counts", QStringLiteral("조회"), pan_Bottom, lay));
  v->addLayout(lay);
  auto *note = ui::label(
      "lbl_Note", QStringLiteral("* PDA와 화면에 표시되는 오더 및 건수는 다를 수 있습니다.(30초 간격으로갱신됩니다) *"),
      pan_Bottom);
  note->setWordWrap(true);
  v->addWidget(note);
  connect(btn_Counts, &QPushButton::clicked, this, &Tfrm_DRAV2_S95a::StatusCounts);
  connect(btn_Total, &QPushButton::clicked, this, &Tfrm_DRAV2_S95a::ToggleDbView);
}

void Tfrm_DRAV2_S95a::buildHoldPanel() {
  pan_Hold = new WaitingHoldPanel(this, db_);
  connect(pan_Hold, &WaitingHoldPanel::closeRequested, this, &Tfrm_DRAV2_S95a::CloseHoldPanel);
  // The hold panel reports a changed order by signal, and the board shows the same passing notice
  // as for a hold that failed at once.
  connect(pan_Hold, &WaitingHoldPanel::orderChanged, this, [this] { ShowNotice(kChangedNotice); });

  pan_Notice = ui::make<QLabel>("pan_Notice", this);
  pan_Notice->setAlignment(Qt::AlignCenter);
  pan_Notice->setStyleSheet(QStringLiteral("QLabel { background: #FFFFA4; border: 1px solid black; padding: 8px; }"));
  pan_Notice->installEventFilter(this);
  pan_Notice->hide();
}

void Tfrm_DRAV2_S95a::paintToggle(QPushButton *b) {
  const QColor face = b->property("on").toBool() ? kLime : kOff;
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(face.name()));
}

FeedFilter Tfrm_DRAV2_S95a::feedFilter() const {
  // The values are given by position, so their order has to match the members of FeedFilter.
  return {chk_Own->isChecked(), chk_Group->isChecked(), chk_SGroup->isChecked(), chk_Shared->isChecked(),
          cb_Car->currentIndex()};
}

void Tfrm_DRAV2_S95a::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The rest belongs to the first showing only; a later one must not overwrite the user's choice
  // of boxes or start another refresh.
  if (shownOnce_) return;
  shownOnce_ = true;
  const auto &list = App().ComInfoList;
  if (!list.isEmpty()) {
    // Boxes that cannot apply to the first company are cleared as well as disabled, because
    // feedFilter reads the check mark and not the enabled state.
    if (list[0].f_sGROUP_NO == 0) {
      chk_SGroup->setChecked(false);
      chk_SGroup->setEnabled(false);
    }
    if (list[0].ComRole == 0 || list[0].ComRole == 1) {
      for (QCheckBox *c : {chk_Group, chk_SGroup}) {
        c->setChecked(false);
        c->setEnabled(false);
      }
    }
  }
  // Deferred to the event loop, so the show event is finished before the first request goes out.
  // The boxes were set above and are already part of that request.
  QTimer::singleShot(0, this, &Tfrm_DRAV2_S95a::FeedRefresh);
}

// ---- refreshes -------------------------------------------------------------------------------------

void Tfrm_DRAV2_S95a::RefreshBoard() {
  if (DbMode)
    DbRefresh();
  else
    FeedRefresh();
}

// Each call needs one endRefresh, on failures too; otherwise the buttons stay disabled and
// BoardBusy blocks later refreshes and the closing of the window. The timer is stopped here and
// started again at the end, so its second counts from the end of a refresh.
void Tfrm_DRAV2_S95a::beginRefresh() {
  btn_Refresh->setEnabled(false);
  btn_Counts->setEnabled(false);
  BoardBusy = true;
  Timer1->stop();
}

void Tfrm_DRAV2_S95a::endRefresh() {
  // Cleared before close(), because closeEvent refuses while BoardBusy is set and would put the
  // close off once more.
  BoardBusy = false;
  if (closeAfterRefresh_) {
    close();
    return;
  }
  if (chk_Auto->isChecked()) Timer1->start();
  btn_Refresh->setEnabled(true);
  btn_Counts->setEnabled(true);
  emit refreshed();
}

void Tfrm_DRAV2_S95a::FeedRefresh() {
  // feed_->busy() also covers a request for counts, which does not set BoardBusy; the one feed
  // client serves both.
  if (BoardBusy || feed_->busy()) return;
  beginRefresh();
  const auto &list = App().ComInfoList;
  FeedScope scope;
  scope.all = ScopeIndex == 1;
  if (!list.isEmpty()) {
    scope.ownGrpNo = list[0].f_grp_no;
    scope.ownRole = list[0].ComRole;
  }
  scope.scopeGrpNo = scopeCompany().f_grp_no;
  scope.scopeKey = scopeCompany().ComKey.str();
  scope.allComKeysNoTmp = App().AllComKeysNoTmp;
  // The grid is emptied at once and stays so until the reply arrives. This method returns before
  // that, and feedListed ends the refresh.
  feedModel->setRows({});
  feed_->refresh(FeedSubscriptionLine(feedFilter(), scope),
                 FeedQueryLine(Edit_Com->text(), Edit_Start->text(), Edit_End->text()));
}

// The two flags are not looked at: whatever lines came are shown, so a reply without lines gives
// an empty grid and a count made from no rows. What matters is that endRefresh is reached on each
// path.
void Tfrm_DRAV2_S95a::feedListed(const QStringList &lines, bool subscribed, bool ok) {
  Q_UNUSED(subscribed);
  Q_UNUSED(ok);
  QVector<QStringList> rows = FeedRowsOf(lines);
  // The count has to be taken before the rows are moved into the model on the next line.
  lbl_Wait->setText(QStringLiteral("대기 ") + QString::number(SharedWaitingCount(rows)) + QStringLiteral(" 건"));
  feedModel->setRows(std::move(rows));
  endRefresh();
}

// The query runs within this call, so beginRefresh and endRefresh both happen here, unlike in
// FeedRefresh.
void Tfrm_DRAV2_S95a::DbRefresh() {
  if (BoardBusy) return;
  beginRefresh();
  const auto &list = App().ComInfoList;
  DbViewScope scope;
  scope.all = ScopeIndex == 1;
  if (!list.isEmpty()) scope.ownRole = list[0].ComRole;
  // Entry 1 is the one that means all companies; the size test keeps a user with a single company
  // from reading past the list.
  if (list.size() > 1) scope.allEntryGrpNo = list[1].f_grp_no;
  scope.allComKeys = App().AllComKeys;
  const TCom_Info &c = scopeCompany();
  scope.comNo = c.f_com_no.str();
  scope.comsNo = c.f_coms_no.str();
  scope.grpNo = c.f_grp_no;
  scope.sGroupNo = c.f_sGROUP_NO;
  const BoundSql s =
      DbViewStatement(btn_OwnWait->property("on").toBool(), btn_SharedWait->property("on").toBool(), scope,
                      cb_Car->currentIndex(), rb_ByAmount->isChecked(), Clock::todayText(), db_.dialect());
  DbViewRows rows = ReadDbViewRows(db_, s, App().AllComKeys, Clock::time());
  // A failed read empties the grid instead of leaving older rows that could be taken for current
  // ones.
  dbModel->setRows(rows.ok ? std::move(rows.rows) : QVector<DbViewRow>());
  endRefresh();
}

void Tfrm_DRAV2_S95a::StatusCounts() {
  // Counts leave BoardBusy alone, so the running request is recognised by feed_->busy(). The
  // buttons disabled here are enabled again by the handler of the counted signal.
  if (feed_->busy() || BoardBusy) return;
  btn_Refresh->setEnabled(false);
  btn_Counts->setEnabled(false);
  pan_Search->hide();
  countsOut_ = true;
  feed_->askCounts();
}

void Tfrm_DRAV2_S95a::Timer1Timer() {
  // A tick while a refresh (or the wait for the main board) runs is skipped.
  if (BoardBusy || waitingForBoard_ || feed_->busy() || pan_Hold->isVisible()) return;
  // The flag keeps a further tick from starting a second wait while this one is still running.
  waitingForBoard_ = true;
  const bool idle = WaitBoardIdle();
  waitingForBoard_ = false;
  // Tested a second time because the state may have changed during the wait: the user may have
  // cleared the box or started a refresh by hand.
  if (!idle || BoardBusy || !chk_Auto->isChecked()) return;
  RefreshBoard();
}

void Tfrm_DRAV2_S95a::ToggleDbView() {
  const auto &list = App().ComInfoList;
  // Only users whose first company is listed in the settings can switch; for the others the total
  // button does nothing.
  if (list.isEmpty() || !WaitingBoardConfig().dbViewCompanyKeys.contains(list[0].ComKey.str())) return;
  if (BoardBusy) return;
  // Only the visible controls change here. No refresh is started, so the grid that appears shows
  // what its model last held until the next one. The vehicle choice stays visible because both
  // views use it.
  DbMode = !DbMode;
  cxGrid1->setVisible(DbMode);
  GridMx->setVisible(!DbMode);
  for (QWidget *w : {static_cast<QWidget *>(btn_OwnWait), static_cast<QWidget *>(btn_SharedWait),
                     static_cast<QWidget *>(rb_ByTime), static_cast<QWidget *>(rb_ByAmount)})
    w->setVisible(DbMode);
  for (QCheckBox *c : {chk_Own, chk_Group, chk_SGroup, chk_Shared}) c->setVisible(!DbMode);
}

// ---- take-over -------------------------------------------------------------------------------------

void Tfrm_DRAV2_S95a::TakeOver(int rowIndex) {
  if (rowIndex < 0 || rowIndex >= feedModel->rows().size() || BoardBusy) return;
  // A copy, so the questions and the update below work on the same values even if the model is
  // reset in the meantime.
  const QStringList row = feedModel->rows()[rowIndex];
  const auto &list = App().ComInfoList;
  if (list.isEmpty()) return;
  const WaitingBoardSettings &cfg = WaitingBoardConfig();
  if (!cfg.takeOverPartnerKeys.contains(list[0].ComKey.str())) return;
  const QString comNo = row.value(kFeedComNo).trimmed(), comsNo = row.value(kFeedComsNo).trimmed();
  TakeOverSubject subject;
  subject.ownKey = list[0].ComKey.str();
  subject.ownRole = list[0].ComRole;
  subject.partnerKeys = cfg.takeOverPartnerKeys;
  subject.allComKeysNoTmp = App().AllComKeysNoTmp;
  subject.rowKey = comNo + comsNo;
  subject.transferTargetKey = CallTransferTarget(db_, comNo, comsNo);
  switch (CheckTakeOver(subject)) {
    case TakeOverGate::Nothing: return;
    case TakeOverGate::OwnOrder: ShowInfo(QStringLiteral("자사 오더는 인수할 수 없습니다."), QString(), this); return;
    case TakeOverGate::Proceed: break;
  }
  // Automatic refreshing is switched off before the dialogs so that the list is not reloaded
  // beneath them. It is not switched on again afterwards; the user has to tick the box.
  chk_Auto->setChecked(false);
  const int taker = TakeOverIndex >= 0 && TakeOverIndex < list.size() ? TakeOverIndex : 0;
  // ComInitVals is read with the same index as the company list. If it is shorter, the ban list
  // counts as empty.
  const QString banList = taker < App().ComInitVals.size() ? App().ComInitVals[taker].f_ban_drv_list : QString();
  const int orderNo = row.value(kFeedNo).trimmed().toInt();
  if (TakeOverBanned(db_, banList, comNo, list[taker].ComKey.str(), orderNo)) {
    ShowInfo(QStringLiteral("오더 공유가 제한된 회원사의 오더는인수할 수 없습니다."), QString(), this);
    return;
  }
  if (!AskYesCancel(TakeOverQuestion(row, list[taker].ComLabel), QString(), this)) return;
  // The row's change time goes along with the order number, and the result tells whether the order
  // has changed since. Changed leaves the list as it is and asks the user to refresh; the other
  // results fall through to FeedRefresh.
  switch (TakeOverOrder(db_, orderNo, row.value(kFeedLastTime), list[taker], App().CurUser)) {
    case TakeOverResult::Changed:
      ShowInfo(QStringLiteral("선택하신 오더의 상태가 이미 변경됐습니다.\r\r오더 목록을 다시 조회 후 진행하십시오."),
               QString(), this);
      return;
    case TakeOverResult::NotUpdated:
      ShowInfo(QStringLiteral("오더상태 변경으로 가져오기에 실패 했습니다."), QString(), this);
      break;
    case TakeOverResult::DbError:
      // The connection is closed after an error; the refresh that follows uses the feed and does
      // not need it.
      db_.close();
      ShowInfo(ErrorMessage(7, false), QString(), this);
      break;
    case TakeOverResult::Done: break;
  }
  FeedRefresh();
}

// ---- hold ------------------------------------------------------------------------------------------

void Tfrm_DRAV2_S95a::setBarsEnabled(bool on) {
  pan_Top->setEnabled(on);
  pan_Bottom->setEnabled(on);
  cxGrid1->setEnabled(on);
  GridMx->setEnabled(on);
}

void Tfrm_DRAV2_S95a::HoldRow(int rowIndex) {
  // No second order is held while the shell has one, since HeldOrderNo above 0 means a hold is in
  // force.
  if (rowIndex < 0 || rowIndex >= dbModel->rows().size() || BoardBusy || Shell().HeldOrderNo > 0) return;
  // The bars and both grids are locked before the hold is tried. On success they stay locked until
  // CloseHoldPanel, and only a failed hold unlocks them here. pan_Hold is not among them, so it
  // remains usable.
  setBarsEnabled(false);
  if (!pan_Hold->hold(dbModel->rows()[rowIndex].orderNo)) {
    setBarsEnabled(true);
    ShowNotice(kChangedNotice);
  }
}

void Tfrm_DRAV2_S95a::CloseHoldPanel() {
  // The order goes back before the panel disappears and the board is unlocked, so a new hold
  // cannot begin while the old one is still in force.
  ReturnHeldOrderToShare();
  pan_Hold->hide();
  setBarsEnabled(true);
}

void Tfrm_DRAV2_S95a::ReturnHeldOrderToShare() { pan_Hold->returnHeldOrder(); }

void Tfrm_DRAV2_S95a::ShowNotice(const QString &text) {
  pan_Notice->setText(text);
  // The label must take the size of the new text first, since the centring below uses that size.
  pan_Notice->adjustSize();
  pan_Notice->move((width() - pan_Notice->width()) / 2, (height() - pan_Notice->height()) / 2);
  pan_Notice->show();
  pan_Notice->raise();
  // Starting a running timer begins its 1500 ms anew, so a second notice is shown for its full
  // time.
  Timer2->start();
}

// ---- events ----------------------------------------------------------------------------------------

bool Tfrm_DRAV2_S95a::eventFilter(QObject *watched, QEvent *event) {
  // The search fields install this filter in buildTop, before the grid is created, hence the test
  // of cxGrid1.
  if (cxGrid1 && watched == cxGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() == Qt::RightButton) {
      const QModelIndex i = cxGrid1->indexAt(me->position().toPoint());
      if (i.isValid()) {
        cxGrid1->setCurrentIndex(i);
        HoldRow(i.row());
      }
      // Right presses are swallowed beside the rows too, so the grid does not act on them itself.
      return true;
    }
  }
  if (watched == pan_Notice && event->type() == QEvent::MouseButtonPress) {
    pan_Notice->hide();
    Timer2->stop();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    // The search fields are the only line edits with this filter, so the double click empties no
    // other field.
    if (auto *e = qobject_cast<QLineEdit *>(watched)) {
      e->clear();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto *ke = static_cast<QKeyEvent *>(event);
    if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
        (watched == Edit_Com || watched == Edit_Start || watched == Edit_End)) {
      // Enter goes to the next control and does not start a search; the text is used at the next
      // refresh.
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_DRAV2_S95a::closeEvent(QCloseEvent *event) {
  // Clearing the box also keeps endRefresh from starting the timer again when the close has to
  // wait for a refresh.
  chk_Auto->setChecked(false);
  Timer1->stop();
  // On a delayed close this runs twice. The held order was given back the first time, when
  // closeAfterRefresh_ was still false, and the second pass skips it.
  if (!closeAfterRefresh_) ReturnHeldOrderToShare();
  if (BoardBusy) {
    // A refresh is out: the window closes when it has ended (its reply or its time-out).
    closeAfterRefresh_ = true;
    event->ignore();
    return;
  }
  // A request for counts may still be out here, as it does not set BoardBusy and so does not delay
  // the close; disconnecting ends it.
  feed_->disconnectFromServer();
  db_.close();
  QWidget::closeEvent(event);
}

void Tfrm_DRAV2_S95a::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  ui::SnapToScreenEdges(*this);
}

void RegisterWaitingBoard() {
  RegisterWindowFactory({kWaitingOrdersClass, QStringLiteral("대기 오더 현황"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_S95a(owner);
                           w->show();
                           return w;
                         }});
  // The main window's close hands the held order back while the board is open.
  MainHooks().waitingBoardOpen = [] { return !WindowInstances(kWaitingOrdersClass).isEmpty(); };
  // The loop covers the case of no open board, where the hook simply does nothing, and the cast
  // passes over any object that is not this window.
  MainHooks().returnHeldOrderToShare = [] {
    for (QObject *o : WindowInstances(kWaitingOrdersClass))
      if (auto *w = qobject_cast<Tfrm_DRAV2_S95a *>(o)) w->ReturnHeldOrderToShare();
  };
}

}  // namespace drav
