/*
 * Runs the driver-control window: a driver grid with filters on the left, and a map page on the
 * right with tool rows above it and driver and order details below. A refresh sends one line
 * request on its own thread; the reply becomes sorted grid rows, and the markers then go to the
 * map as page scripts. Clicks travel the other way: a timer polls the page's inputs and hands them
 * to the same selection state the grid uses, CarInfos, SelectedDriverNo and Tracking. BoardIdle
 * marks a poll, a selection or an open question, and a refresh is put off while it is false. The
 * first refresh is timed only after the opening lists have been read on the worker.
 */
#include "drivercontrol/control_board_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/profiles.h"
#include "core/db/sql_trace.h"
#include "core/geo/web_geocoders.h"
#include "core/openers/driver_control.h"
#include "core/services/services.h"
#include "core/system/system_info.h"
#include "core/text/bgr_color.h"
#include "core/text/web_address.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_window.h"
#include "drivercontrol/control_address_search.h"
#include "drivercontrol/control_aids.h"
#include "drivercontrol/control_filters.h"
#include "drivercontrol/control_movement.h"
#include "drivercontrol/control_orders_panel.h"
#include "drivercontrol/control_tracking_panel.h"
#include "drivercontrol/driver_message_frame.h"
#include "drivercontrol/driver_orders_frame.h"
#include "drivercontrol/map_tools.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderpanels/display_map_frame.h"
#include "platform/map_page.h"
#include "platform/mapview/map_view.h"
#include "shell/board/board_drag.h"
#include "shell/logic/db_outage_notice.h"
#include "shell/logic/dispatch/line_client.h"
#include "ui/db_wait.h"
#include "ui/fit_width.h"
#include "ui/focused_row_delegate.h"
#include "ui/panel_drag.h"
#include "ui/screen_snap.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

const QColor kYellow(Qt::yellow);

// The static lives inside the function, so it is built on first use and does not depend on the
// order in which global objects are initialised.
ControlBoardSettings &boardSettings() {
  static ControlBoardSettings settings;
  return settings;
}

}  // namespace

// Replaces the whole set at once. The window keeps no copy of it, so an open board uses new values
// the next time it reads them, for example at the next press of the subway button.
void LoadControlBoardSettings(const Settings &settings) { boardSettings() = ControlBoardSettingsFrom(settings); }

const ControlBoardSettings &ControlBoardSettingsNow() { return boardSettings(); }

// ---- the grid's model ----------------------------------------------------------------------------

QVariant ControlDriverModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &row = rows_[index.row()];
  const int c = index.column();
  const bool focused = index.row() == focused_;
  switch (role) {
    // A row shorter than the column count is fine here: value() gives an empty string for a cell
    // that is not there.
    case Qt::DisplayRole: return row.value(c);
    case Qt::TextAlignmentRole:
      if (c == kCtlRun || c == kCtlCount || c == kCtlAmount || c == kCtlCharge)
        return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
      // The helper answers with an invalid colour where it has none to give. That becomes an empty
      // QVariant, which leaves the view its own default colour.
      const QColor bg = ControlCellBackground(row, c, focused);
      return bg.isValid() ? QVariant(bg) : QVariant();
    }
    case Qt::ForegroundRole: {
      const QColor fg = ControlCellText(row, c, focused);
      return fg.isValid() ? QVariant(fg) : QVariant();
    }
    default: return {};
  }
}

QVariant ControlDriverModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kCtlColumnCount) return {};
  if (role == Qt::DisplayRole) return kControlHeaders[size_t(section)];
  if (role == Qt::TextAlignmentRole && section == kCtlScore) return int(Qt::AlignCenter);
  return {};
}

void ControlDriverModel::setRows(QVector<QStringList> rows) {
  // The focus is cleared together with the rows, since an old row number would otherwise mark an
  // unrelated driver in the new list.
  resetRows(std::move(rows), [this] { focused_ = -1; });
}

void ControlDriverModel::setCell(int row, int column, const QString &value) {
  if (row < 0 || row >= rows_.size() || column < 0 || column >= kCtlColumnCount) return;
  // Rows can be shorter than the column asked for. A row of 3 cells written at column 5 is first
  // padded with empty cells to 6, so that the assignment stays inside the list.
  QStringList &r = rows_[row];
  while (r.size() <= column) r << QString();
  r[column] = value;
  emit dataChanged(index(row, column), index(row, column));
}

// Two rows change their look when the focus moves, the one left and the one entered, so both are
// reported as changed over all their columns. Either number may be -1 or past the end, and then
// nothing is reported for it.
void ControlDriverModel::setFocusedRow(int row) {
  if (row == focused_) return;
  const int old = focused_;
  focused_ = row;
  if (old >= 0 && old < rows_.size()) emit dataChanged(index(old, 0), index(old, kCtlColumnCount - 1));
  if (row >= 0 && row < rows_.size()) emit dataChanged(index(row, 0), index(row, kCtlColumnCount - 1));
}

// ---- the window ----------------------------------------------------------------------------------

Tfrm_DRAV2_S72::Tfrm_DRAV2_S72(QWidget *owner) : QWidget(owner, Qt::Window) {
  SetupBoardWindow(this, owner, "frm_DRAV2_S72");
  setWindowTitle(App().AppCaption + QStringLiteral(" 기사관제"));
  // Nothing reads on these while the board opens (its first lists come on its worker): they log in
  // on their first statement.
  PointDBConnection(0, db_);
  PointDBConnection(1, db2_);

  auto *root = EdgeToEdgeColumn(this);
  auto *split = ui::make<QSplitter>("Splitter1", this, Qt::Horizontal);
  root->addWidget(split, 1);
  pan_Left = ui::make<QWidget>("pan_Left", split);
  pan_Left->setMinimumWidth(20);
  // The build order matters: the two sides create the widgets that the panels, the movement and
  // the connections further down use, such as FlatCheckBox3, which comes from the map side.
  buildLeft();
  auto *side = ui::make<QWidget>("pan_Map", split);
  buildMapSide(side);
  split->addWidget(pan_Left);
  split->addWidget(side);
  split->setStretchFactor(1, 1);
  // The list as wide as its columns up to "현재위치", with its frame and scroll bar.
  int listWidth = 2 * GridDrv->frameWidth() + GridDrv->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  // Hidden columns add nothing to the sum, as their section size is 0.
  for (int c = kCtlDrvId; c <= kCtlPlace; ++c) listWidth += GridDrv->columnWidth(c);
  // The list gets at least 242 pixels and the map the rest of 1024: a list of 300 gives 300 and
  // 724, a list of 200 gives 242 and 782.
  split->setSizes({std::max(242, listWidth), 1024 - std::max(242, listWidth)});

  StatusBar1 = ui::make<QStatusBar>("StatusBar1", this);
  // A width of 0 marks the panel that stretches. The first two keep at least 120 and 220 pixels
  // and the third takes what is left.
  const std::array<int, 3> widths = {120, 220, 0};
  for (size_t i = 0; i < StatusPanels.size(); ++i) {
    StatusPanels[i] = ui::make<QLabel>(QStringLiteral("StatusPanel%1").arg(i).toLatin1(), StatusBar1);
    if (widths[i] > 0) StatusPanels[i]->setMinimumWidth(widths[i]);
    StatusBar1->addWidget(StatusPanels[i], widths[i] > 0 ? 0 : 1);
  }
  root->addWidget(StatusBar1);

  // The message frame floats over the board, hidden until "메세지보내기".
  message = new Tframe_DrvSendMsg(this);
  message->hide();
  pan_OrderDisplay = new ControlOrderDisplayPanel(this);
  connect(pan_OrderDisplay, &ControlOrderDisplayPanel::closeClicked, this, &Tfrm_DRAV2_S72::FlatButton20Click);
  pan_Tracking = new ControlTrackingPanel(*this);
  movement = new ControlMovement(*this);
  connect(FlatCheckBox3, &QCheckBox::toggled, movement, &ControlMovement::FlatCheckBox3Click);

  // This timer repeats, unlike the two below. A tick that returns early without touching it is
  // therefore followed by another at the same interval.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &Tfrm_DRAV2_S72::Timer1Timer);
  Timer4 = new QTimer(this);
  Timer4->setObjectName(QStringLiteral("Timer4"));
  // Holds the refresh button back for a while after a refresh: Timer1Timer disables it, endRefresh
  // starts this timer, and its single shot enables the button again.
  Timer4->setSingleShot(true);
  Timer4->setInterval(ControlTimers::SearchBack);
  connect(Timer4, &QTimer::timeout, this, [this] { filters_->setRefreshEnabled(true); });
  Timer5 = new QTimer(this);
  Timer5->setObjectName(QStringLiteral("Timer5"));
  // Single shot, because Timer5Timer starts it again once the page has answered. A slow page is
  // thus not asked again by a timer that keeps running.
  Timer5->setSingleShot(true);
  Timer5->setInterval(ControlTimers::Poll);
  connect(Timer5, &QTimer::timeout, this, &Tfrm_DRAV2_S72::Timer5Timer);

  setMinimumSize(600, 600);
  resize(1024, 600);
  if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().topLeft());
}

// The flag is cleared first, so callbacks still held by the map page find the window gone and do
// nothing. The timers and the movement stop before the members they use are destroyed.
Tfrm_DRAV2_S72::~Tfrm_DRAV2_S72() {
  *alive_ = false;
  Timer1->stop();
  Timer5->stop();
  movement->stop();
  if (thread_) {
    // Its reply is not wanted any more; the thread ends within a few tens of milliseconds.
    thread_->requestInterruption();
    // A QThread must not be deleted while it runs, so the wait comes before the delete. thread_ is
    // set only while a request is out, as the finished handler clears it.
    thread_->wait();
    delete thread_;
  }
}

// Does nothing while the movement is switched off. MoveReady is cleared before Timer7 starts, so
// its next tick does not find a value left over from earlier.
void Tfrm_DRAV2_S72::ResumeMovement() {
  if (!movement || !FlatCheckBox3->isChecked()) return;
  movement->MoveReady = false;
  movement->Timer7->start();
}

void Tfrm_DRAV2_S72::buildLeft() {
  auto *lay = new QVBoxLayout(pan_Left);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(2);

  filters_ = new ControlFilters(this, pan_Left, lay, db_);
  // The signals differ in weight: the button refreshes at once, a changed filter only moves a
  // refresh that is already timed, and the auto switch starts or stops the timing.
  connect(filters_, &ControlFilters::refreshClicked, this, &Tfrm_DRAV2_S72::FlatButton2Click);
  connect(filters_, &ControlFilters::searchEntered, this, &Tfrm_DRAV2_S72::SearchDriver);
  connect(filters_, &ControlFilters::changed, this, &Tfrm_DRAV2_S72::filterChanged);
  connect(filters_, &ControlFilters::autoToggled, this, &Tfrm_DRAV2_S72::autoToggled);

  GridDrv = ui::make<QTableView>("GridDrv", pan_Left);
  model = new ControlDriverModel(this);
  GridDrv->setModel(model);
  GridDrv->setItemDelegate(new ui::FocusedRowDelegate(GridDrv));
  SetupListGrid(GridDrv, 18, 20);
  GridDrv->horizontalHeader()->setHighlightSections(false);
  // Hiding affects the view only. The other methods read cells such as kCtlDrvNo from the model's
  // rows, whether or not the grid shows them.
  for (int c = 0; c < kCtlColumnCount; ++c) GridDrv->setColumnHidden(c, ControlColumnHidden(c));
  // The columns in view hold an ID of 10 characters, a name of five syllables and an area whole.
  GridDrv->setColumnWidth(kCtlDrvId, ui::columnWidthFor(GridDrv, kCtlDrvId, QStringLiteral("0000000000")));
  GridDrv->setColumnWidth(kCtlName, ui::columnWidthFor(GridDrv, kCtlName, QStringLiteral("가나다라마")));
  GridDrv->setColumnWidth(kCtlRun, ui::columnWidthFor(GridDrv, kCtlRun, QStringLiteral("00")));
  GridDrv->setColumnWidth(kCtlCount, ui::columnWidthFor(GridDrv, kCtlCount, QStringLiteral("00")));
  GridDrv->setColumnWidth(kCtlPlace, ui::columnWidthFor(GridDrv, kCtlPlace, QStringLiteral("가나다라마")));
  // Mouse and drop events of a table reach its viewport, not the table widget, so both the filter
  // and the drop setting belong there.
  GridDrv->viewport()->installEventFilter(this);
  GridDrv->viewport()->setAcceptDrops(true);
  lay->addWidget(GridDrv, 1);
  // Connected after setModel, which gives the view a new selection model; a connection made
  // earlier would stay on the old one. Through it, moves by keyboard, mouse and focusRow all reach
  // the model's focused row.
  connect(GridDrv->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { model->setFocusedRow(current.isValid() ? current.row() : -1); });

  PopupMenu1 = new QMenu(this);
  MenuItem1 = PopupMenu1->addAction(QStringLiteral("메세지보내기"));
  MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
  connect(MenuItem1, &QAction::triggered, this, &Tfrm_DRAV2_S72::MenuItem1Click);
}

void Tfrm_DRAV2_S72::buildMapSide(QWidget *side) {
  auto *lay = new QVBoxLayout(side);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);

  // The map toolbar with the address search.
  pan_MapTools = ui::make<QWidget>("pan_MapTools", side);
  auto *tools = new QHBoxLayout(pan_MapTools);
  tools->setContentsMargins(2, 2, 2, 2);
  tools->setSpacing(1);
  // The tools get a callback instead of the map view, because WebBrowser1 is created further down.
  // It is looked up when a script is run, by which time it exists.
  mapTools_ = new MapTools(pan_MapTools, tools, [this](const QString &script) { runPage(script); });
  FlatButton4 = mapTools_->add("FlatButton4", QStringLiteral("상세지도"));
  mapTools_->addZoom(true, "FlatButton5", QStringLiteral("+"), QStringLiteral("확대"));
  mapTools_->addZoom(false, "FlatButton13", QStringLiteral("-"), QStringLiteral("축소"));
  // Names, captions and tags count from 1, the script call from 0: btn_Level3 shows 3, has the tag
  // 3 and runs MapLevelCall(2).
  for (int i = 0; i < 10; ++i) {
    QPushButton *level =
        mapTools_->add(QStringLiteral("btn_Level%1").arg(i + 1).toLatin1().constData(), QString::number(i + 1));
    level->setProperty("Tag", i + 1);
    connect(level, &QPushButton::clicked, this, [this, i] { runPage(MapLevelCall(i)); });
  }
  mapTools_->addBirdView("FlatButton11", QStringLiteral("3D 보기"), QString());
  mapTools_->addBuilding("FlatButton12", QStringLiteral("건물입체"), QString());
  mapTools_->addRotate("FlatButton19", QStringLiteral("지도회전"), QString());
  FlatButton22 = mapTools_->add("FlatButton22", QStringLiteral("지하철"), QStringLiteral("지하철 노선도"));
  FlatButton26 =
      mapTools_->add("FlatButton26", QStringLiteral("등록지점"), QStringLiteral("사용자 등록지점을 표시합니다."));
  FlatButton20 = mapTools_->add("FlatButton20", QStringLiteral("오더"), QStringLiteral("오더 위치/경로 확인"));
  FlatButton3 = mapTools_->add("FlatButton3", QStringLiteral("추적"), QStringLiteral("Index Map"));
  addressSearch_ = new ControlAddressSearch(
      this, pan_MapTools, tools, [this](const QString &script) { runPage(script); }, alive_);
  lay->addWidget(pan_MapTools);
  connect(FlatButton4, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton4Click);
  connect(FlatButton22, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton22Click);
  connect(FlatButton26, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton26Click);
  connect(FlatButton20, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton20Click);
  // A lambda rather than a direct connection, since pan_Tracking is made only after this side has
  // been built.
  connect(FlatButton3, &QPushButton::clicked, this, [this] { pan_Tracking->FlatButton3Click(); });
  // Creates pan_Aids, so it has to run before the next line puts that row into the layout.
  buildAids(side);
  lay->addWidget(pan_Aids);
  // The bars keep what fits; they never widen the map side at the grid's cost.
  for (QWidget *bar : {pan_MapTools, pan_Aids}) bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  split_Map = ui::make<QSplitter>("Splitter2", side, Qt::Vertical);
  auto *mapHost = ui::make<QWidget>("pan_Browser", split_Map);
  auto *mapLay = new QVBoxLayout(mapHost);
  mapLay->setContentsMargins(0, 0, 0, 0);
  WebBrowser1 = CreateMapView(mapHost, MapPanelEnv().page.pageTimeoutMs);
  WebBrowser1->widget()->setObjectName(QStringLiteral("WebBrowser1"));
  mapLay->addWidget(WebBrowser1->widget());

  pan_Lower = ui::make<QWidget>("pan_Lower", split_Map);
  auto *lower = new QHBoxLayout(pan_Lower);
  lower->setContentsMargins(0, 0, 0, 0);
  lower->setSpacing(2);
  pan_Detail = ui::make<QFrame>("pan_Detail", pan_Lower);
  pan_Detail->setFrameShape(QFrame::StyledPanel);
  pan_Detail->setFixedWidth(210);
  auto *detail = new QGridLayout(pan_Detail);
  detail->setContentsMargins(4, 2, 4, 2);
  detail->setVerticalSpacing(1);
  // Adds one row with its caption on the left and returns the empty value label, which fillDetail
  // fills later.
  const auto line = [this, detail](int r, const QString &caption, const char *name) {
    detail->addWidget(new QLabel(caption, pan_Detail), r, 0);
    QLabel *value = ui::make<QLabel>(name, pan_Detail);
    detail->addWidget(value, r, 1);
    return value;
  };
  lbl_DrvName = line(0, QStringLiteral("기사명"), "lbl_DrvName");
  lbl_Company = line(1, QStringLiteral("소속"), "lbl_Company");
  lbl_Car = line(2, QStringLiteral("차종"), "lbl_Car");
  lbl_Hp = line(3, QStringLiteral("휴대폰"), "lbl_Hp");
  lbl_Pda = line(4, QStringLiteral("PDA"), "lbl_Pda");
  lbl_Score = line(5, QStringLiteral("점수"), "lbl_Score");
  detail->setColumnStretch(1, 1);
  pan_Detail->installEventFilter(this);
  lower->addWidget(pan_Detail);
  pan_Order = new ControlOrderDetailPanel(pan_Lower);
  pan_Order->setFixedWidth(250);
  lower->addWidget(pan_Order);
  connect(pan_Order->FlatButton21, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton21Click);
  orders = new Tframe_DrvOrderInfo(pan_Lower);
  lower->addWidget(orders, 1);
  split_Map->addWidget(mapHost);
  split_Map->addWidget(pan_Lower);
  split_Map->setStretchFactor(0, 1);
  // The lower area's 151 pixels are the same height that a double click on the detail strip
  // restores in eventFilter.
  split_Map->setSizes({400, 151});
  lay->addWidget(split_Map, 1);
}

// ---- opening -------------------------------------------------------------------------------------

void Tfrm_DRAV2_S72::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window. With the flag, the page load and the opening reads happen once, even if the window is
  // hidden and shown again.
  if (shownOnce_ || event->spontaneous()) return;
  shownOnce_ = true;
  WebBrowser1->LoadHtmlToBrowser(MapPageHtml(MapPanelEnv().page.source));
  // Sent right after the load and before any list can arrive, since order markers are drawn only
  // from listArrived.
  runPage(QStringLiteral("UseBoardOrderMarkers();"));
  // Work groups set up for it see the not-dispatched orders too.
  if (!App().ComInfoList.isEmpty() && boardSettings().notDispatchedGroups.contains(App().ComInfoList[0].f_grp_no))
    pan_OrderDisplay->FlatRadioButton20->setChecked(true);
  // The weather of the page's first point once the page is there.
  std::weak_ptr<bool> alive = alive_;
  // The page may answer after the window has gone. The weak pointer covers the time after
  // destruction, and the flag covers the destruction itself, when the shared pointer still exists
  // but the destructor has already set it to false. A page that failed to load gets no weather
  // call.
  WebBrowser1->WhenPageReady([this, alive](bool loaded) {
    const auto live = alive.lock();
    if (live && *live && loaded) pan_Weather->FlatButton40Click();
  });
  readOpeningLists();
}

// The grades' limits, the area boxes' lists and the user's points are read on the worker while the
// board shows; the first list refresh follows them, as it followed them when they were read here.
void Tfrm_DRAV2_S72::readOpeningLists() {
  // Shared by both lambdas below: the worker fills it, and the window reads it after the work has
  // ended.
  struct Read {
    ControlOpeningLists lists;
    MapUserPoints points;
  };
  auto read = std::make_shared<Read>();
  // The order of the targets decides the order of the connections: c[0] belongs to db_ and c[1] to
  // db2_.
  worker_.run(
      {DbTarget::of(db_), DbTarget::of(db2_)},
      [read](const QList<DbConnection *> &c) {
        read->lists = ReadControlOpeningLists(*c[0]);
        read->points = ReadMapUserPoints(*c[1]);
        if (!read->points.ok) {
          // Once more on a fresh connection.
          c[1]->close();
          read->points = ReadMapUserPoints(*c[1]);
        }
      },
      this,
      [this, read] {
        GradeDistances = read->lists.grades;
        filters_->fillAreas(read->lists);
        UserPoints = read->points;
        // Started last, so the first refresh finds the area boxes filled and the user points read.
        Timer1->start(ControlTimers::First);
      });
}

// Reads on the calling thread, unlike the opening read. If the second try fails too, ok stays
// false and drawUserPoints tries again with the next list.
void Tfrm_DRAV2_S72::readUserPoints() {
  UserPoints = ReadMapUserPoints(db2_);
  if (!UserPoints.ok) {
    // Once more on a fresh connection.
    db2_.close();
    UserPoints = ReadMapUserPoints(db2_);
  }
}

// ---- the filters ---------------------------------------------------------------------------------

void Tfrm_DRAV2_S72::filterChanged() {
  // Each further change restarts the wait, so several quick changes end in one refresh. With the
  // timer stopped nothing is timed, and the new filter takes effect with the next refresh.
  if (Timer1->isActive()) Timer1->start(ControlTimers::FilterChange);
}

// This times only the first automatic refresh; listArrived keeps the cycle going while the switch
// is on. Switching off does not cancel a request already out: its list still arrives, but no
// further one is timed.
void Tfrm_DRAV2_S72::autoToggled(bool on) {
  if (on)
    Timer1->start(ControlTimers::AutoFirst);
  else
    Timer1->stop();
}

void Tfrm_DRAV2_S72::ToggleSortPanel() { filters_->toggleSortPanel(); }

// ---- the list refresh ----------------------------------------------------------------------------

void Tfrm_DRAV2_S72::FlatButton2Click() {
  // Set by hand so that a poll or selection still marked as busy does not put off a refresh the
  // user asked for.
  BoardIdle = true;
  filters_->hideGroups();
  // The order display panel closes as its own button closes it, its choice shown on the button.
  if (pan_OrderDisplay->isVisible()) FlatButton20Click();
  Timer1Timer();
}

// Starts a refresh or leaves it for later. It gives way to a wait already going on, to a request
// still out and to a busy board; otherwise it empties the list, starts the request thread and
// returns, and listArrived does the rest.
void Tfrm_DRAV2_S72::Timer1Timer() {
  unsetCursor();
  if (waitingForBoard_) return;
  if (thread_) {
    // The last request is still out: this tick comes again when it has ended.
    Timer1->start(ControlTimers::BoardBusyRetry);
    return;
  }
  // Turns away a tick or a button press that comes in while WaitBoardIdle is still waiting;
  // without it a second refresh could start inside the first.
  waitingForBoard_ = true;
  const bool idle = WaitBoardIdle();
  waitingForBoard_ = false;
  if (!idle) return;  // the timer keeps its setting

  // Taken now and carried to the reply, because the user can change the companies while the
  // request is out and the count shown must match what was asked.
  const bool allSelected = filters_->allCompaniesSelected();
  // From here on every way out has to pass through endRefresh, either below or at the end of
  // listArrived, or the flag stays set.
  ListRefreshing = true;
  hideMessagePanel();
  Timer1->stop();
  Timer5->stop();
  // Tested again after the wait, as the board can be busy once more. The refresh is then tried
  // again later and this attempt is closed properly.
  if (!BoardIdle) {
    Timer1->start(ControlTimers::BoardBusyRetry);
    endRefresh();
    return;
  }
  filters_->setRefreshEnabled(false);
  // Has to happen before the list is emptied. The driver's number is kept rather than the row,
  // since the same driver may stand elsewhere in the new list.
  const int focused = focusedRow();
  rememberedDriver_ = focused >= 0 ? model->rows()[focused].value(kCtlDrvNo).trimmed() : QString();
  const QString line = ControlListRequest(filters_->filter());
  // The list is emptied first; a failed request leaves it empty.
  model->setRows({});
  const Endpoint endpoint = ServiceEndpoint(DispatchPort::Drivers);
  SqlTrace(QStringLiteral("Socket Info"), endpoint.host + QStringLiteral(" , ") + QString::number(endpoint.port));
  const LineRequest request =
      MakeLineRequest(endpoint, line, ReplyRead::Lines, ControlTimers::Connect, ControlTimers::Reply);
  // Shared with the thread, which writes it; the window reads it only after the thread has
  // finished.
  auto reply = std::make_shared<LineReply>();
  // The request is captured by value, so the thread works on its own copy and touches neither the
  // window nor its filters.
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("ControlDriverList"));
  // With the window as receiver, this runs on the window's thread. thread_ is cleared before the
  // list is handled, so that a refresh started from then on does not take the request for still
  // running.
  connect(thread_, &QThread::finished, this, [this, reply, allSelected] {
    thread_->deleteLater();
    thread_ = nullptr;
    listArrived(*reply, allSelected);
  });
  thread_->start();
}

// A failed reply takes the same path as a good one, apart from the host switch that the next
// request will use. That way the timers restart and the refresh is closed after a failure as well.
void Tfrm_DRAV2_S72::listArrived(const LineReply &reply, bool allSelected) {
  if (reply.failed()) SwitchHostAfterFailure(DispatchPort::Drivers);
  QVector<QStringList> rows = ControlRowsOf(reply.lines, App().CodeArrays);
  // Sorted before the rows are set, because the markers and the choice of the first driver follow
  // the order in the model.
  SortControlRows(rows, filters_->sort(), filters_->ascending());
  model->setRows(std::move(rows));
  // The focused row may now be another driver. Forced dispatch is offered again only after an
  // order's details have been shown against the new list.
  pan_Order->FlatButton21->setEnabled(false);
  // The count is written only for a list of all companies and a first company whose ComRole is 0;
  // in other cases the panel keeps its earlier text.
  if (allSelected && !App().ComInfoList.isEmpty() && App().ComInfoList[0].ComRole == 0)
    StatusPanels[0]->setText(QString::number(model->rowCount()) + QStringLiteral(" 명"));
  drawDriverMarkers();
  // Comes after the driver markers, whose first fill puts the focus on row 0, so a remembered
  // driver wins over it. If he is no longer in the list, the focus is left as it is.
  if (!rememberedDriver_.isEmpty()) {
    const int r = ControlRowOfDriver(model->rows(), rememberedDriver_);
    if (r >= 0) focusRow(r);
  }
  drawOrderMarkers();
  drawUserPoints();
  // The interval counts from the arrival of this list and not from its request, so a slow server
  // does not make refreshes pile up.
  if (filters_->autoRefresh()) Timer1->start(ControlTimers::AutoEvery);
  Timer5->start();
  endRefresh();
  emit listRefreshed();
}

// Ends a refresh for both the postponed and the finished case. The button comes back only when
// Timer4 fires, which leaves a pause between two refreshes.
void Tfrm_DRAV2_S72::endRefresh() {
  FlushMouseMessages();
  Timer4->start();
  ListRefreshing = false;
}

void Tfrm_DRAV2_S72::drawDriverMarkers() {
  // The removal call is left out the first time, when the page has no markers of this window yet.
  if (markersDrawn_) runPage(RemoveDriverMarkersCall());
  markersDrawn_ = true;
  // Built anew from the rows with the selected driver's number passed in, so the selection carries
  // over from one list to the next.
  CarInfos = CarInfosOf(model->rows(), SelectedDriverNo);
  for (const TCarInfo &car : CarInfos) {
    runPage(AddDriverMarkerCall(car));
    if (car.Selected && filters_->following()) runPage(FollowDriverCall(car));
  }
  // An empty list does not count as the first fill; the choice of a driver then waits for the
  // first list that has one.
  if (FirstFillDone || CarInfos.isEmpty()) return;
  // The first filled list: its first driver is the board's driver.
  FirstFillDone = true;
  focusRow(0);
  // A reference into CarInfos, so setting Selected changes the stored entry and not a copy.
  TCarInfo &first = CarInfos[0];
  first.Selected = true;
  ShowDriverOrders(first.DriverNo);
  SelectedDriverNo = first.DriverNo;
  runPage(FocusDriverDegreesCall(first));
  Tracking = {first.DriverNo, first.DrvId,
              first.DrvName,  first.DrvName + QStringLiteral(" / ") + model->rows()[0].value(kCtlPlace).trimmed(),
              first.PosKey,   first.IconCode};
}

void Tfrm_DRAV2_S72::drawUserPoints() {
  if (!PoiVisible) return;
  // Makes up for an opening read that failed; a successful result is reused for later lists.
  if (!UserPoints.ok) readUserPoints();
  for (const MapUserPoint &p : UserPoints.points) runPage(AddUserPointCall(p));
}

void Tfrm_DRAV2_S72::ShowDriverOrders(const QString &drvNo) { orders->LoadDriverOrders(true, drvNo, 1, 0, -1); }

// ---- the grid ------------------------------------------------------------------------------------

int Tfrm_DRAV2_S72::focusedRow() const {
  // Gives -1 when nothing is current or the index lies outside the rows, so callers need only test
  // for a negative number.
  const QModelIndex i = GridDrv->currentIndex();
  return i.isValid() && i.row() < model->rowCount() ? i.row() : -1;
}

// Ignores a row out of range, so a failed search result can be passed straight in. Setting the
// current index also updates the model's focused row through the selection signal.
void Tfrm_DRAV2_S72::focusRow(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  GridDrv->setCurrentIndex(model->index(row, kCtlDrvId));
  GridDrv->scrollTo(model->index(row, kCtlDrvId));
}

// A left double click makes the row's driver the selected one, centres the map on him and loads
// his orders. With another button, or while there are no markers, only the detail strip is filled.
void Tfrm_DRAV2_S72::GridDrvTableView1CellDblClick(int row, Qt::MouseButton button) {
  hideMessagePanel();
  if (row < 0 || row >= model->rowCount()) return;
  if (button == Qt::LeftButton && !CarInfos.isEmpty()) {
    // Keeps a refresh from replacing the rows and CarInfos while the loop below walks through
    // them.
    BoardIdle = false;
    const QString drvNo = model->rows()[row].value(kCtlDrvNo).trimmed();
    for (TCarInfo &car : CarInfos) {
      // The loop runs to the end without a break, because the entries of all other drivers have to
      // lose their selection.
      car.Selected = car.DriverNo == drvNo;
      if (!car.Selected) continue;
      SelectedDriverNo = car.DriverNo;
      Tracking = {car.DriverNo, car.DrvId, car.DrvName, car.DrvName, car.PosKey, car.IconCode};
      runPage(FocusDriverUnitsCall(car));
      runPage(SetDriverNumberCall(car.DriverNo));
      pan_Tracking->driverSelected();
    }
    // Stands outside the loop, so the orders load even for a driver who has no entry in CarInfos.
    ShowDriverOrders(drvNo);
    BoardIdle = true;
  }
  fillDetail(row);
}

void Tfrm_DRAV2_S72::fillDetail(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  const QStringList &r = model->rows()[row];
  DetailDriverNo = r.value(kCtlDrvNo).trimmed();
  lbl_DrvName->setText(r.value(kCtlDrvId).trimmed() + QLatin1Char(' ') + r.value(kCtlName).trimmed());
  lbl_Company->setText(r.value(kCtlComName).trimmed());
  lbl_Car->setText(r.value(kCtlCarKind).trimmed());
  lbl_Hp->setText(r.value(kCtlPhone).trimmed());
  lbl_Pda->setText(r.value(kCtlPda).trimmed());
  // The score comes from the focused row and the other fields from the row passed in. The callers
  // focus the row first, so both are the same driver; a new caller has to do so too.
  const int focused = focusedRow();
  const QString score = focused >= 0 ? model->rows()[focused].value(kCtlScore).trimmed() : QString();
  lbl_Score->setText(score + QLatin1Char(' ') + r.value(kCtlGrade).trimmed() + QLatin1Char(' ') +
                     GradeDistanceText(GradeDistances, r.value(kCtlComKey), r.value(kCtlGradeCode)));
  lbl_Score->setStyleSheet(
      QStringLiteral("color: %1;").arg(ControlScoreGood(score) ? QStringLiteral("blue") : QStringLiteral("red")));
}

void Tfrm_DRAV2_S72::MenuItem1Click() {
  const int row = focusedRow();
  const QString drvNo = row >= 0 ? model->rows()[row].value(kCtlDrvNo).trimmed() : QString();
  // Without a focused row the text is empty and toInt gives 0, so the frame opens with driver
  // number 0.
  message->setDriverNo(drvNo.toInt());
  message->ShowDriverInfo();
  message->OpenPanel(true, false, false, QString(), App().CurComIndex);
  // Centres the frame and keeps it from starting outside the window: in a width of 1024 a frame of
  // 400 stands at 312, and one wider than the window at 0.
  message->move(std::max(0, (width() - message->width()) / 2), std::max(0, (height() - message->height()) / 2));
  message->show();
  message->raise();
}

void Tfrm_DRAV2_S72::hideMessagePanel() { message->HideWithBank(); }

void Tfrm_DRAV2_S72::SearchDriver() {
  const int r = FindControlRow(model->rows(), filters_->searchText());
  if (r >= 0) focusRow(r);
}

// ---- the map -------------------------------------------------------------------------------------

void Tfrm_DRAV2_S72::runPage(const QString &script) { WebBrowser1->RunScript(script); }

// Asks the page for clicks made since the last poll. BoardIdle stays false until the answer comes,
// so a timed refresh does not run in between, and the next poll is timed only after the answer has
// been handled.
void Tfrm_DRAV2_S72::Timer5Timer() {
  BoardIdle = false;
  std::weak_ptr<bool> alive = alive_;
  WebBrowser1->TakePageInputs(kMapInputNames, kMapInputsCleared, [this, alive](const MapView::PageInputs &inputs) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    if (!inputs.isEmpty()) HandleMapClick(MapClickOf(inputs));
    BoardIdle = true;
    // A hidden window does not time another poll.
    if (isVisible()) Timer5->start();
    emit mapPolled();
  });
}

// Takes over places and coordinates from any click first, then acts on one target: a user point
// comes before a driver, and a driver before an order.
void Tfrm_DRAV2_S72::HandleMapClick(const MapClick &click) {
  if (!click.localName.isEmpty()) {
    ClickedPlace = click.localName;
    StatusPanels[1]->setText(click.localName);
  }
  // Runs twice for a click on a driver: first with the driver tracked until now, then again after
  // Tracking has changed, so that the text ends up with the new name.
  const auto carLocation = [this, &click] {
    if (!click.carLocalName.isEmpty())
      StatusPanels[2]->setText(Tracking.label + QLatin1Char(' ') + Tracking.name + QStringLiteral(" : ") +
                               click.carLocalName);
  };
  carLocation();
  // Empty fields leave the earlier values in place, so a click that sets one pair of coordinates
  // does not wipe the other. The route panel reads these members when it needs them.
  if (!click.cLon.isEmpty()) ClickedLon = click.cLon;
  if (!click.cLat.isEmpty()) ClickedLat = click.cLat;
  if (!click.tLon.isEmpty()) RouteLon = click.tLon;
  if (!click.tLat.isEmpty()) RouteLat = click.tLat;

  if (click.userPoint) {
    if (const auto url = UserPointAddress(UserPoints.points, click.poiId)) QDesktopServices::openUrl(*url);
    return;
  }
  if (click.drvNo) {
    // The entries hold the driver number as text, so the clicked number is turned into text before
    // comparing.
    const QString drvNo = QString::number(*click.drvNo);
    for (TCarInfo &car : CarInfos) {
      car.Selected = car.DriverNo == drvNo;
      if (!car.Selected) continue;
      ShowDriverOrders(car.DriverNo);
      // A driver missing from the list gives a negative row. focusRow ignores it, and value()
      // falls back to an empty row, so the label ends after the slash without a place.
      const int row = ControlRowOfDriver(model->rows(), car.DriverNo);
      focusRow(row);
      SelectedDriverNo = car.DriverNo;
      Tracking = {
          car.DriverNo, car.DrvId,
          car.DrvName,  car.DrvName + QStringLiteral(" / ") + model->rows().value(row).value(kCtlPlace).trimmed(),
          car.PosKey,   car.IconCode};
      pan_Tracking->driverSelected();
      carLocation();
      fillDetail(focusedRow());
    }
    return;
  }
  if (click.ordNo) ShowOrderDetails(int(*click.ordNo));
}

void Tfrm_DRAV2_S72::SearchAddress(const QString &text) { addressSearch_->search(text); }

void Tfrm_DRAV2_S72::ListBox1Click(int row) { addressSearch_->pick(row); }

void Tfrm_DRAV2_S72::FlatButton4Click() {
  IndexMapShown = !IndexMapShown;
  runPage(IndexMapCall(IndexMapShown));
  PaintButtonFace(FlatButton4, IndexMapShown ? kYellow : BgrColor(0xF0F0F0));
}

void Tfrm_DRAV2_S72::FlatButton22Click() {
  // Only a web page opens; a setting that names a file or a program is refused like a missing one.
  const auto url = WebAddress(boardSettings().subwayPage);
  // A refused address and a browser that could not be started end in the same message.
  if (!url || !QDesktopServices::openUrl(*url)) ShowInfo(QStringLiteral("Internet Explorer를 찾을수 없습니다."));
}

// Changes only the flag and the button's face; drawUserPoints looks at the flag when the next list
// arrives.
void Tfrm_DRAV2_S72::FlatButton26Click() {
  PoiVisible = !PoiVisible;
  PaintButtonFace(FlatButton26, PoiVisible ? kYellow : QColor());
}

// ---- events --------------------------------------------------------------------------------------

bool Tfrm_DRAV2_S72::eventFilter(QObject *watched, QEvent *event) {
  const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
  if (watched == GridDrv->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      // Drag enter and move events both derive from QDropEvent, which makes the cast valid. They
      // are accepted whatever they carry; the content is checked at the drop.
      static_cast<QDropEvent *>(event)->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto *drop = static_cast<QDropEvent *>(event);
      // Only a positive order number counts as an order of the board. Dropped below the last row
      // it is still accepted, but no driver is found and nothing follows.
      if (BoardOrderOfDrag(drop->mimeData()) > 0) {
        drop->acceptProposedAction();
        const QModelIndex i = GridDrv->indexAt(drop->position().toPoint());
        if (i.isValid()) GridDrvTableView1DragDrop(i.row());
      } else {
        drop->ignore();
      }
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      hideMessagePanel();
      // Any button but the left focuses the row under it and opens the menu, so the message goes
      // to the driver pointed at. A left press falls through to false, and the table does its
      // usual selecting.
      if (mouse()->button() != Qt::LeftButton) {
        const QModelIndex i = GridDrv->indexAt(mouse()->position().toPoint());
        if (i.isValid()) focusRow(i.row());
        PopupMenu1->popup(mouse()->globalPosition().toPoint());
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      const QModelIndex i = GridDrv->indexAt(mouse()->position().toPoint());
      if (i.isValid()) {
        // The row is focused before the double click is handled, because fillDetail takes the
        // score from the focused row.
        focusRow(i.row());
        GridDrvTableView1CellDblClick(i.row(), mouse()->button());
      }
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    // The detail strip lowers the bottom area.
    if (watched == pan_Detail) {
      // With a splitter 600 high and a handle of 5, the map gets 444 and the lower area 151. On a
      // very low window the map's share stops at 0.
      split_Map->setSizes({std::max(0, split_Map->height() - 151 - split_Map->handleWidth()), 151});
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Everything that can start a database read is stopped before the connections close, since a tick
// afterwards would use a connection that has just been closed.
void Tfrm_DRAV2_S72::closeEvent(QCloseEvent *event) {
  filters_->stopAutoRefresh();
  FlatCheckBox3->setChecked(false);
  movement->stop();
  pan_Tracking->Timer3->stop();
  Timer1->stop();
  Timer4->stop();
  Timer5->stop();
  db_.close();
  db2_.close();
  QWidget::closeEvent(event);
}

void Tfrm_DRAV2_S72::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The tracking panel stays at the top right.
  if (pan_Tracking && pan_Tracking->isVisible()) pan_Tracking->placeAtRight();
}

void Tfrm_DRAV2_S72::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  ui::SnapToScreenEdges(*this);
}

// ---- the aids above the map ----------------------------------------------------------------------

void Tfrm_DRAV2_S72::buildAids(QWidget *side) {
  // Two rows: the real-time movement with the weather, then the route.
  pan_Aids = ui::make<QWidget>("pan_Aids", side);
  auto *rows = new QVBoxLayout(pan_Aids);
  rows->setContentsMargins(2, 0, 2, 2);
  rows->setSpacing(1);
  auto *top = new QHBoxLayout;
  top->setSpacing(6);
  FlatCheckBox3 = ui::make<QCheckBox>("FlatCheckBox3", pan_Aids, QStringLiteral("실시간이동"));
  top->addWidget(FlatCheckBox3);
  // Passed as a function because the map view does not exist yet while this row is built.
  pan_Weather = new ControlWeatherPanel([this] { return WebBrowser1; }, pan_Aids);
  top->addWidget(pan_Weather);
  top->addStretch(1);
  rows->addLayout(top);
  auto *bottom = new QHBoxLayout;
  pan_Route = new ControlRoutePanel(
      this,
      [this] {
        // Put together each time the panel asks, so it holds the latest click. Latitude comes
        // before longitude in both pairs.
        return RoutePoint{ClickedPlace, ClickedLat, ClickedLon, RouteLat, RouteLon};
      },
      pan_Aids);
  bottom->addWidget(pan_Route);
  bottom->addStretch(1);
  rows->addLayout(bottom);
}

// ---- open orders on the map ----------------------------------------------------------------------

void Tfrm_DRAV2_S72::FlatButton20Click() {
  if (!pan_OrderDisplay->isVisible()) {
    pan_OrderDisplay->modeChosen();
    const QPoint at = mapFromGlobal(FlatButton20->mapToGlobal(QPoint(0, FlatButton20->height())));
    // Keeps the panel inside the right edge: with the button at 900, a panel of 300 in a window of
    // 1024 starts at 724.
    pan_OrderDisplay->move(std::max(0, std::min(at.x(), width() - pan_OrderDisplay->width())), at.y());
    pan_OrderDisplay->show();
    pan_OrderDisplay->raise();
    return;
  }
  pan_OrderDisplay->hide();
  switch (pan_OrderDisplay->settings().mode) {
    case OrderMarkMode::None: PaintButtonFace(FlatButton20, QColor()); break;
    case OrderMarkMode::Markers: PaintButtonFace(FlatButton20, kYellow); break;
    case OrderMarkMode::Lines: PaintButtonFace(FlatButton20, BgrColor(0x40FF00)); break;
  }
}

void Tfrm_DRAV2_S72::drawOrderMarkers() {
  const OrderMarkSettings s = pan_OrderDisplay->settings();
  // Left before the database is read, so a board without order markers costs no query.
  if (s.mode == OrderMarkMode::None) return;
  // A database error draws no orders this time, without a message.
  for (const QString &call : OrderMarkerCalls(ReadOrderMarkers(db_, filters_->filter(), s.set), s.mode)) runPage(call);
}

void Tfrm_DRAV2_S72::ShowOrderDetails(int orderNo) {
  const OrderDetails d = ReadOrderDetails(db_, orderNo);
  // An order that is not found leaves the panel with the details it showed before.
  if (!d.found) return;
  pan_Order->showDetails(d);
  // With no drivers in the list there is nobody to dispatch to, so the button is left as it was.
  if (model->rowCount() > 0)
    pan_Order->FlatButton21->setEnabled(ForcedDispatchAllowed(d, model->rowCount(), App().CurUser.f_x5));
  emit orderDetailsShown();
}

void Tfrm_DRAV2_S72::FlatButton21Click() {
  const int row = focusedRow();
  // Forced dispatch needs both halves: a focused driver in the grid and an order shown in the
  // detail panel.
  if (row < 0 || !pan_Order->Details.found) return;
  const QStringList &r = model->rows()[row];
  ConfirmForcedDispatch(r.value(kCtlDrvNo).trimmed(), r.value(kCtlName).trimmed(), pan_Order->Details.no);
}

void Tfrm_DRAV2_S72::ConfirmForcedDispatch(const QString &drvNo, const QString &drvName, int orderNo) {
  // As the other forced dispatches: only with the user's forced-dispatch right.
  if (!App().CurUser.f_x5) return;
  // No refresh, tracking tick or poll runs while the question is open.
  BoardIdle = false;
  Timer1->stop();
  pan_Tracking->Timer3->stop();
  Timer5->stop();
  // Cancelling skips the save and goes on to restart the timers. A save that returns false must be
  // followed by nothing that touches a member.
  if (AskYesCancel(ForcedDispatchQuestion(drvNo, drvName, pan_Order->Details), QString(), this) &&
      !saveForcedDispatch(drvNo, orderNo))
    return;  // the window is gone
  // Started without an interval, the timer uses the one it last had. If the save has just begun a
  // refresh, a tick finds thread_ in use and comes again later.
  if (filters_->autoRefresh()) Timer1->start();
  if (pan_Tracking->isVisible() && pan_Tracking->CheckBox1->isChecked()) pan_Tracking->Timer3->start();
  Timer5->start();
  BoardIdle = true;
}

// Returns false only when the wait gave no result; a refused or failed save returns true, and the
// caller then restarts its timers.
bool Tfrm_DRAV2_S72::saveForcedDispatch(const QString &drvNo, int orderNo) {
  ForcedDispatchInput in;
  in.orderNo = orderNo;
  in.drvNo = drvNo.toInt();
  if (!App().ComInfoList.isEmpty()) in.own = App().ComInfoList[0];
  in.user = App().CurUser;
  in.now = Clock::now();
  // A copy of the details as shown, so the worker compares against what the user saw and does not
  // read the panel from another thread.
  const OrderDetails shown = pan_Order->Details;
  // The driver's read and the save on the worker: a database that does not answer holds it, not
  // the program.
  const std::optional<ForcedDispatchResult> result = WaitForDbResult<ForcedDispatchResult>(
      this, worker_, db_, [shown, in](DbConnection &c) { return ForcedDispatchToDriver(c, shown, in); });
  if (!result) return false;
  switch (*result) {
    case ForcedDispatchResult::Saved:
      pan_Order->FlatButton21->setEnabled(false);
      FlatButton2Click();
      break;
    case ForcedDispatchResult::Changed:
      // Dispatched, cancelled or changed by someone else since its details were shown.
      pan_Order->FlatButton21->setEnabled(false);
      ErrorMessage(4, true);
      FlatButton2Click();
      break;
    // The button stays enabled here, so the user can try the same dispatch again.
    case ForcedDispatchResult::Failed: ErrorMessage(7, true); break;
    case ForcedDispatchResult::Unreachable:
      // Not known whether it is stored: a second press finds it so and changes nothing.
      ShowDbConnectFailure();
      break;
    case ForcedDispatchResult::NotPermitted: break;  // the button is not offered
  }
  return true;
}

void Tfrm_DRAV2_S72::GridDrvTableView1DragDrop(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  // A drop on a driver gives the order dragged from the main window's board to him.
  MainBoard *main = Services().board;
  // Goes on only if this window's parent is the main window of the registered board; otherwise the
  // drop does nothing.
  if (!main || !parentWidget() || main->mainWindow() != parentWidget()) return;
  const QStringList &r = model->rows()[row];
  bool ok = false;
  const int drvNo = r.value(kCtlDrvNo).trimmed().toInt(&ok);
  // A driver number that is not numeric is passed as 0, along with the ID and name from the row.
  main->ConfirmDispatch(ok ? drvNo : 0, r.value(kCtlDrvId).trimmed(), r.value(kCtlName).trimmed());
}

// Registers a factory, so the window is built only when it is asked for. The factory shows it
// before returning it, and the owner becomes its parent, which GridDrvTableView1DragDrop relies
// on.
void RegisterControlBoard() {
  RegisterWindowFactory({kControlBoardClass, QStringLiteral("기사관제"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_S72(owner);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
