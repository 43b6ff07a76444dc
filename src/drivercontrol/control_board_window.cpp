#include "drivercontrol/control_board_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/profiles.h"
#include "core/db/sql_trace.h"
#include "core/geo/web_geocoders.h"
#include "core/openers/driver_control.h"
#include "core/system/system_info.h"
#include "core/text/bgr_color.h"
#include "core/text/web_address.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_window.h"
#include "drivercontrol/control_aids.h"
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
#include "shell/logic/main/company_tabs.h"
#include "shell/main/main_window.h"
#include "ui/db_wait.h"
#include "ui/focused_row_delegate.h"
#include "ui/panel_drag.h"
#include "ui/screen_snap.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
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

const QColor kGroupOn(Qt::green);             // lime
const QColor kGroupOffText = BgrColor(9145227);  // grey
const QColor kYellow(Qt::yellow);

ControlBoardSettings &boardSettings() {
  static ControlBoardSettings settings;
  return settings;
}

void paintButton(QPushButton *b, const QColor &face, const QColor &text = QColor()) {
  if (!face.isValid()) {
    b->setStyleSheet(QString());
    return;
  }
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; %2 }")
                       .arg(face.name(), text.isValid() ? QStringLiteral("color: %1;").arg(text.name()) : QString()));
}

QString companyKeyAt(int index) {
  const auto &list = App().ComInfoList;
  if (index >= 0 && index < list.size()) return list[index].ComKey.str();
  return list.isEmpty() ? QString() : list[0].ComKey.str();
}

}  // namespace

void LoadControlBoardSettings(const Settings &settings) { boardSettings() = ControlBoardSettingsFrom(settings); }

const ControlBoardSettings &ControlBoardSettingsNow() { return boardSettings(); }

// ---- the grid's model ----------------------------------------------------------------------------

QVariant ControlDriverModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &row = rows_[index.row()];
  const int c = index.column();
  const bool focused = index.row() == focused_;
  switch (role) {
    case Qt::DisplayRole: return row.value(c);
    case Qt::TextAlignmentRole:
      if (c == kCtlRun || c == kCtlCount || c == kCtlAmount || c == kCtlCharge)
        return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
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
  beginResetModel();
  rows_ = std::move(rows);
  focused_ = -1;
  endResetModel();
}

void ControlDriverModel::setCell(int row, int column, const QString &value) {
  if (row < 0 || row >= rows_.size() || column < 0 || column >= kCtlColumnCount) return;
  QStringList &r = rows_[row];
  while (r.size() <= column) r << QString();
  r[column] = value;
  emit dataChanged(index(row, column), index(row, column));
}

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
  SetDBConnection(0, db_);
  SetDBConnection(1, db2_);
  for (int i = 0; i < kControlGroupCount; ++i) groupOn_ << true;

  auto *root = EdgeToEdgeColumn(this);
  auto *split = ui::make<QSplitter>("Splitter1", this, Qt::Horizontal);
  root->addWidget(split, 1);
  pan_Left = ui::make<QWidget>("pan_Left", split);
  pan_Left->setMinimumWidth(20);
  buildLeft();
  auto *side = ui::make<QWidget>("pan_Map", split);
  buildMapSide(side);
  split->addWidget(pan_Left);
  split->addWidget(side);
  split->setStretchFactor(1, 1);
  split->setSizes({242, 782});

  StatusBar1 = ui::make<QStatusBar>("StatusBar1", this);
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

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &Tfrm_DRAV2_S72::Timer1Timer);
  Timer4 = new QTimer(this);
  Timer4->setObjectName(QStringLiteral("Timer4"));
  Timer4->setSingleShot(true);
  Timer4->setInterval(ControlTimers::SearchBack);
  connect(Timer4, &QTimer::timeout, this, [this] { FlatButton2->setEnabled(true); });
  Timer5 = new QTimer(this);
  Timer5->setObjectName(QStringLiteral("Timer5"));
  Timer5->setSingleShot(true);
  Timer5->setInterval(ControlTimers::Poll);
  connect(Timer5, &QTimer::timeout, this, &Tfrm_DRAV2_S72::Timer5Timer);

  setMinimumSize(600, 600);
  resize(1024, 600);
  if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().topLeft());
}

Tfrm_DRAV2_S72::~Tfrm_DRAV2_S72() {
  *alive_ = false;
  Timer1->stop();
  Timer5->stop();
  movement->stop();
  if (thread_) {
    // Its reply is not wanted any more; the thread ends within a few tens of milliseconds.
    thread_->requestInterruption();
    thread_->wait();
    delete thread_;
  }
}

void Tfrm_DRAV2_S72::ResumeMovement() {
  if (!movement || !FlatCheckBox3->isChecked()) return;
  movement->MoveReady = false;
  movement->Timer7->start();
}

void Tfrm_DRAV2_S72::buildLeft() {
  auto *lay = new QVBoxLayout(pan_Left);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(2);

  // Company and scope.
  auto *pan1 = ui::make<QFrame>("pan_Filter1", pan_Left);
  pan1->setFrameShape(QFrame::StyledPanel);
  auto *g1 = new QGridLayout(pan1);
  g1->setContentsMargins(3, 3, 3, 3);
  g1->setSpacing(2);
  cb_Company = ui::make<QComboBox>("cb_Company", pan1);
  const CompanyTabs tabs = BuildCompanyTabs(App().ComInfoList);
  if (tabs.singleCompany) {
    if (!App().ComInfoList.isEmpty()) cb_Company->addItem(App().ComInfoList[0].ComLabel);
  } else {
    for (const CompanyTab &t : tabs.tabs) cb_Company->addItem(t.caption);
  }
  cb_Company->setCurrentIndex(std::clamp(App().CurComIndex, 0, std::max(0, cb_Company->count() - 1)));
  cb_Scope = ui::make<QComboBox>("cb_Scope", pan1);
  cb_Scope->addItems({QStringLiteral("그룹기사"), QStringLiteral("자사기사"), QStringLiteral("자사오더")});
  cb_Scope->setCurrentIndex(1);
  g1->addWidget(cb_Company, 0, 0, 1, 4);
  g1->addWidget(cb_Scope, 1, 0, 1, 2);
  btn_Groups = ui::fitToCaption(ui::button("btn_Groups", QStringLiteral("기사그룹"), pan1));
  btn_Groups->setCheckable(true);
  g1->addWidget(btn_Groups, 1, 2, 1, 2);
  rb_CarAll = ui::make<QRadioButton>("rb_CarAll", pan1, QStringLiteral("전체"));
  rb_Car = ui::make<QRadioButton>("rb_Car", pan1, QStringLiteral("차량"));
  rb_Moto = ui::make<QRadioButton>("rb_Moto", pan1, QStringLiteral("오토"));
  rb_CarEtc = ui::make<QRadioButton>("rb_CarEtc", pan1, QStringLiteral("기타"));
  rb_CarAll->setChecked(true);
  g1->addWidget(rb_CarAll, 2, 0);
  g1->addWidget(rb_Car, 2, 1);
  g1->addWidget(rb_Moto, 2, 2);
  g1->addWidget(rb_CarEtc, 2, 3);
  lay->addWidget(pan1);

  // Start and destination areas.
  auto *pan2 = ui::make<QFrame>("pan_Filter2", pan_Left);
  pan2->setFrameShape(QFrame::StyledPanel);
  auto *g2 = new QGridLayout(pan2);
  g2->setContentsMargins(3, 3, 3, 3);
  g2->setSpacing(2);
  chk_Start = ui::make<QCheckBox>("chk_Start", pan2, QStringLiteral("출발지설정"));
  chk_Dest = ui::make<QCheckBox>("chk_Dest", pan2, QStringLiteral("도착지설정"));
  const auto areaBoxes = [pan2](std::array<QComboBox *, 3> &boxes, const char *prefix) {
    for (size_t i = 0; i < boxes.size(); ++i) {
      boxes[i] = ui::make<QComboBox>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1).toLatin1(), pan2);
      boxes[i]->setMinimumContentsLength(4);
      boxes[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
  };
  areaBoxes(cb_Start, "cb_Start");
  areaBoxes(cb_Dest, "cb_Dest");
  g2->addWidget(chk_Start, 0, 0, 1, 3);
  for (int i = 0; i < 3; ++i) g2->addWidget(cb_Start[size_t(i)], 1, i);
  g2->addWidget(chk_Dest, 2, 0, 1, 3);
  for (int i = 0; i < 3; ++i) g2->addWidget(cb_Dest[size_t(i)], 3, i);
  lay->addWidget(pan2);

  // Refresh, search and sort.
  auto *pan3 = ui::make<QFrame>("pan_Filter3", pan_Left);
  pan3->setFrameShape(QFrame::StyledPanel);
  auto *g3 = new QGridLayout(pan3);
  g3->setContentsMargins(3, 3, 3, 3);
  g3->setSpacing(2);
  chk_Auto = ui::make<QCheckBox>("chk_Auto", pan3, QStringLiteral("자동 조회"));
  chk_Follow = ui::make<QCheckBox>("chk_Follow", pan3, QStringLiteral("기사추적"));
  g3->addWidget(chk_Auto, 0, 0);
  g3->addWidget(chk_Follow, 0, 1);
  Edit1 = ui::make<QLineEdit>("Edit1", pan3);
  Edit1->setPlaceholderText(QStringLiteral("기사번호/기사명"));
  FlatButton2 = ui::fitToCaption(ui::button("FlatButton2", QStringLiteral("조회"), pan3));
  btn_Sort = ui::fitToCaption(ui::button("btn_Sort", QStringLiteral("정렬"), pan3));
  btn_Sort->setToolTip(QStringLiteral("정렬방식 선택"));
  auto *row = new QHBoxLayout;
  row->setSpacing(2);
  row->addWidget(Edit1, 1);
  row->addWidget(FlatButton2);
  row->addWidget(btn_Sort);
  g3->addLayout(row, 1, 0, 1, 2);
  lay->addWidget(pan3);

  GridDrv = ui::make<QTableView>("GridDrv", pan_Left);
  model = new ControlDriverModel(this);
  GridDrv->setModel(model);
  GridDrv->setItemDelegate(new ui::FocusedRowDelegate(GridDrv));
  SetupListGrid(GridDrv, 18, 20);
  GridDrv->horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < kCtlColumnCount; ++c) GridDrv->setColumnHidden(c, ControlColumnHidden(c));
  GridDrv->setColumnWidth(kCtlDrvId, 56);
  GridDrv->setColumnWidth(kCtlName, 64);
  GridDrv->setColumnWidth(kCtlRun, 34);
  GridDrv->setColumnWidth(kCtlCount, 30);
  GridDrv->viewport()->installEventFilter(this);
  GridDrv->viewport()->setAcceptDrops(true);
  lay->addWidget(GridDrv, 1);
  connect(GridDrv->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { model->setFocusedRow(current.isValid() ? current.row() : -1); });

  PopupMenu1 = new QMenu(this);
  MenuItem1 = PopupMenu1->addAction(QStringLiteral("메세지보내기"));
  MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
  connect(MenuItem1, &QAction::triggered, this, &Tfrm_DRAV2_S72::MenuItem1Click);

  // The floating panels: the driver groups and the sort.
  pan_Groups = ui::make<QFrame>("pan_Groups", this);
  pan_Groups->setFrameShape(QFrame::Box);
  pan_Groups->setAutoFillBackground(true);
  auto *gg = new QGridLayout(pan_Groups);
  gg->setContentsMargins(3, 3, 3, 3);
  gg->setSpacing(2);
  for (int i = 0; i < kControlGroupCount; ++i) {
    const QString caption = i == 0 ? QStringLiteral("일반") : QStringLiteral("%1 그룹").arg(QChar(u'A' + i - 1));
    btn_Group[size_t(i)] = ui::button(QStringLiteral("btn_Group%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), caption, pan_Groups);
    btn_Group[size_t(i)]->setProperty("Tag", QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    btn_Group[size_t(i)]->setMinimumWidth(60);
    gg->addWidget(btn_Group[size_t(i)], i / 3, i % 3);
    showGroupButton(i, true);
    connect(btn_Group[size_t(i)], &QPushButton::clicked, this, [this, i] {
      groupOn_[i] = !groupOn_[i];
      showGroupButton(i, groupOn_[i]);
    });
  }
  btn_GroupAll = ui::button("btn_GroupAll", QStringLiteral("전체 Off"), pan_Groups);
  gg->addWidget(btn_GroupAll, 3, 2);
  connect(btn_GroupAll, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::toggleAllGroups);
  pan_Groups->adjustSize();
  pan_Groups->hide();

  pan_Sort = ui::make<QFrame>("pan_Sort", this);
  pan_Sort->setFrameShape(QFrame::Box);
  pan_Sort->setAutoFillBackground(true);
  auto *gs = new QVBoxLayout(pan_Sort);
  gs->setContentsMargins(4, 4, 4, 4);
  gs->setSpacing(1);
  auto *sortGroup = new QButtonGroup(pan_Sort);
  const std::array<QString, 7> sorts = {QStringLiteral("--기본"), QStringLiteral("기사명"), QStringLiteral("RUN"),
                                        QStringLiteral("금액"),   QStringLiteral("현재위치"), QStringLiteral("충전금"),
                                        QStringLiteral("차종")};
  for (size_t i = 0; i < sorts.size(); ++i) {
    rb_Sort[i] = ui::make<QRadioButton>(QStringLiteral("rb_Sort%1").arg(i).toLatin1(), pan_Sort, sorts[i]);
    sortGroup->addButton(rb_Sort[i], int(i));
    gs->addWidget(rb_Sort[i]);
  }
  rb_Sort[0]->setChecked(true);
  chk_Ascending = ui::make<QCheckBox>("chk_Ascending", pan_Sort, QStringLiteral("내림차순"));
  chk_Ascending->setChecked(true);
  chk_Ascending->setEnabled(false);
  gs->addWidget(chk_Ascending);
  pan_Sort->adjustSize();
  pan_Sort->hide();
  connect(sortGroup, &QButtonGroup::idClicked, this, [this] { SortChosen(); });

  connect(FlatButton2, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton2Click);
  connect(Edit1, &QLineEdit::returnPressed, this, &Tfrm_DRAV2_S72::SearchDriver);
  Edit1->installEventFilter(this);
  connect(btn_Sort, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::ToggleSortPanel);
  connect(btn_Groups, &QPushButton::clicked, this, [this] {
    if (pan_Groups->isVisible()) {
      pan_Groups->hide();
      return;
    }
    pan_Groups->move(pan_Left->mapTo(this, btn_Groups->mapTo(pan_Left, QPoint(0, btn_Groups->height()))));
    pan_Groups->show();
    pan_Groups->raise();
  });
  for (QRadioButton *b : {rb_CarAll, rb_Car, rb_Moto, rb_CarEtc})
    connect(b, &QRadioButton::clicked, this, &Tfrm_DRAV2_S72::filterChanged);
  connect(cb_Scope, &QComboBox::currentIndexChanged, this, &Tfrm_DRAV2_S72::filterChanged);
  connect(cb_Company, &QComboBox::currentIndexChanged, this, &Tfrm_DRAV2_S72::filterChanged);
  connect(chk_Auto, &QCheckBox::toggled, this, &Tfrm_DRAV2_S72::autoToggled);
  for (auto *boxes : {&cb_Start, &cb_Dest}) {
    connect((*boxes)[0], &QComboBox::activated, this, [this, boxes] { provinceChosen(*boxes); });
    connect((*boxes)[1], &QComboBox::activated, this, [this, boxes] { districtChosen(*boxes); });
  }
  for (QWidget *p : {static_cast<QWidget *>(pan1), static_cast<QWidget *>(pan2), static_cast<QWidget *>(pan3)})
    p->installEventFilter(this);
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
  mapTools_ = new MapTools(pan_MapTools, tools, [this](const QString &script) { runPage(script); });
  FlatButton4 = mapTools_->add("FlatButton4", QStringLiteral("상세지도"));
  mapTools_->addZoom(true, "FlatButton5", QStringLiteral("+"), QStringLiteral("확대"));
  mapTools_->addZoom(false, "FlatButton13", QStringLiteral("-"), QStringLiteral("축소"));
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
  Edit2 = ui::make<QLineEdit>("Edit2", pan_MapTools);
  Edit2->setPlaceholderText(QStringLiteral("주소 검색"));
  Edit2->setMinimumWidth(120);
  Edit2->installEventFilter(this);
  tools->addWidget(Edit2, 1);
  lay->addWidget(pan_MapTools);
  connect(FlatButton4, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton4Click);
  connect(FlatButton22, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton22Click);
  connect(FlatButton26, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton26Click);
  connect(FlatButton20, &QPushButton::clicked, this, &Tfrm_DRAV2_S72::FlatButton20Click);
  connect(FlatButton3, &QPushButton::clicked, this, [this] { pan_Tracking->FlatButton3Click(); });
  buildAids(side);
  lay->addWidget(pan_Aids);
  // The bars keep what fits; they never widen the map side at the grid's cost.
  for (QWidget *bar : {pan_MapTools, pan_Aids}) bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  connect(Edit2, &QLineEdit::returnPressed, this, [this] { SearchAddress(Edit2->text().trimmed()); });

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
  split_Map->setSizes({400, 151});
  lay->addWidget(split_Map, 1);

  // The address hits: a list with its own title bar, dragged by it.
  pan_Result = ui::make<QFrame>("pan_Result", this);
  pan_Result->setFrameShape(QFrame::Box);
  pan_Result->setAutoFillBackground(true);
  auto *res = new QVBoxLayout(pan_Result);
  res->setContentsMargins(2, 2, 2, 2);
  res->setSpacing(1);
  QPushButton *close = ui::panelTitle(pan_Result, QStringLiteral("검색결과"), "btn_ResultClose", res);
  pan_ResultTitle = pan_Result->findChild<QLabel *>();
  if (pan_ResultTitle) new ui::TitleBarDrag(pan_ResultTitle, pan_Result);
  ListBox1 = ui::make<QListWidget>("ListBox1", pan_Result);
  res->addWidget(ListBox1);
  pan_Result->resize(300, 180);
  pan_Result->hide();
  connect(close, &QPushButton::clicked, pan_Result, &QWidget::hide);
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { ListBox1Click(ListBox1->row(item)); });
}

// ---- opening -------------------------------------------------------------------------------------

void Tfrm_DRAV2_S72::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (shownOnce_ || event->spontaneous()) return;
  shownOnce_ = true;
  GradeDistances = ReadGradeDistances(db_);
  fillAreas(cb_Start);
  fillAreas(cb_Dest);
  rb_CarAll->setChecked(true);
  WebBrowser1->LoadHtmlToBrowser(MapPageHtml(MapPanelEnv().page.source));
  runPage(QStringLiteral("UseBoardOrderMarkers();"));
  readUserPoints();
  // Work groups set up for it see the not-dispatched orders too.
  if (!App().ComInfoList.isEmpty() && boardSettings().notDispatchedGroups.contains(App().ComInfoList[0].f_grp_no))
    pan_OrderDisplay->FlatRadioButton20->setChecked(true);
  // The weather of the page's first point once the page is there.
  std::weak_ptr<bool> alive = alive_;
  WebBrowser1->WhenPageReady([this, alive](bool loaded) {
    const auto live = alive.lock();
    if (live && *live && loaded) pan_Weather->FlatButton40Click();
  });
  Timer1->start(ControlTimers::First);
}

void Tfrm_DRAV2_S72::readUserPoints() {
  UserPoints = ReadMapUserPoints(db2_);
  if (!UserPoints.ok) {
    // Once more on a fresh connection.
    db2_.close();
    UserPoints = ReadMapUserPoints(db2_);
  }
}

void Tfrm_DRAV2_S72::fillAreas(std::array<QComboBox *, 3> &boxes) {
  const AreaChoices provinces = ReadProvinces(db_);
  boxes[0]->clear();
  for (const AreaChoice &p : provinces) boxes[0]->addItem(p.name, p.code);
  boxes[0]->setCurrentIndex(DefaultProvince(provinces));
  provinceChosen(boxes);
}

void Tfrm_DRAV2_S72::provinceChosen(std::array<QComboBox *, 3> &boxes) {
  boxes[1]->clear();
  boxes[2]->clear();
  if (boxes[0]->currentIndex() < 0) return;
  for (const AreaChoice &d : ReadDistricts(db_, boxes[0]->currentData().toString())) boxes[1]->addItem(d.name, d.code);
  boxes[1]->setCurrentIndex(boxes[1]->count() > 0 ? 0 : -1);
  districtChosen(boxes);
}

void Tfrm_DRAV2_S72::districtChosen(std::array<QComboBox *, 3> &boxes) {
  boxes[2]->clear();
  if (boxes[1]->currentIndex() < 0) return;
  for (const AreaChoice &d : ReadNeighbourhoods(db_, boxes[1]->currentData().toString()))
    boxes[2]->addItem(d.name, d.code);
  boxes[2]->setCurrentIndex(0);
}

QString Tfrm_DRAV2_S72::areaField(const QCheckBox *ticked, const std::array<QComboBox *, 3> &boxes) const {
  return ControlAreaField(ticked->isChecked(), boxes[1]->currentData().toString(), boxes[2]->currentData().toString());
}

// ---- the filters ---------------------------------------------------------------------------------

ControlListFilter Tfrm_DRAV2_S72::filter() const {
  ControlListFilter f;
  if (rb_Car->isChecked())
    f.vehicle = ControlVehicle::Car;
  else if (rb_Moto->isChecked())
    f.vehicle = ControlVehicle::Moto;
  else if (rb_CarEtc->isChecked())
    f.vehicle = ControlVehicle::Other;
  for (int i = 0; i < kControlGroupCount; ++i) f.groups[size_t(i)] = groupOn_[i];
  f.scope = ControlScope(std::clamp(cb_Scope->currentIndex(), 0, 2));
  f.allSelected = cb_Company->count() > 1 && cb_Company->currentIndex() == 1;
  f.chosenKey = companyKeyAt(cb_Company->currentIndex());
  if (!App().ComInfoList.isEmpty()) {
    f.ownRole = App().ComInfoList[0].ComRole;
    f.ownGroupNo = App().ComInfoList[0].f_grp_no;
  }
  f.allComKeys = App().AllComKeys;
  f.startArea = areaField(chk_Start, cb_Start);
  f.destArea = areaField(chk_Dest, cb_Dest);
  return f;
}

void Tfrm_DRAV2_S72::filterChanged() {
  if (Timer1->isActive()) Timer1->start(ControlTimers::FilterChange);
}

void Tfrm_DRAV2_S72::autoToggled(bool on) {
  if (on)
    Timer1->start(ControlTimers::AutoFirst);
  else
    Timer1->stop();
}

void Tfrm_DRAV2_S72::showGroupButton(int i, bool on) {
  paintButton(btn_Group[size_t(i)], on ? kGroupOn : palette().color(QPalette::Button), on ? QColor(Qt::black) : kGroupOffText);
}

void Tfrm_DRAV2_S72::toggleAllGroups() {
  const bool on = btn_GroupAll->text() == QStringLiteral("전체 On");
  for (int i = 0; i < kControlGroupCount; ++i) {
    groupOn_[i] = on;
    showGroupButton(i, on);
  }
  btn_GroupAll->setText(on ? QStringLiteral("전체 Off") : QStringLiteral("전체 On"));
}

ControlSort Tfrm_DRAV2_S72::currentSort() const {
  for (size_t i = 0; i < rb_Sort.size(); ++i)
    if (rb_Sort[i]->isChecked()) return ControlSort(i);
  return ControlSort::Basic;
}

void Tfrm_DRAV2_S72::ToggleSortPanel() {
  if (pan_Sort->isVisible()) {
    pan_Sort->hide();
    return;
  }
  const SortTick t = SortTickOnShow(currentSort(), chk_Ascending->isChecked());
  chk_Ascending->setEnabled(t.enabled);
  chk_Ascending->setChecked(t.ticked);
  pan_Sort->move(mapFromGlobal(btn_Sort->mapToGlobal(QPoint(0, btn_Sort->height()))));
  pan_Sort->show();
  pan_Sort->raise();
}

void Tfrm_DRAV2_S72::SortChosen() { chk_Ascending->setEnabled(currentSort() != ControlSort::Basic); }

// ---- the list refresh ----------------------------------------------------------------------------

void Tfrm_DRAV2_S72::FlatButton2Click() {
  BoardIdle = true;
  pan_Groups->hide();
  Timer1Timer();
}

void Tfrm_DRAV2_S72::Timer1Timer() {
  unsetCursor();
  if (waitingForBoard_) return;
  if (thread_) {
    // The last request is still out: this tick comes again when it has ended.
    Timer1->start(ControlTimers::BoardBusyRetry);
    return;
  }
  waitingForBoard_ = true;
  const bool idle = WaitBoardIdle();
  waitingForBoard_ = false;
  if (!idle) return;  // the timer keeps its setting

  const bool allSelected = cb_Company->count() > 1 && cb_Company->currentIndex() == 1;
  ListRefreshing = true;
  hideMessagePanel();
  Timer1->stop();
  Timer5->stop();
  if (!BoardIdle) {
    Timer1->start(ControlTimers::BoardBusyRetry);
    endRefresh();
    return;
  }
  FlatButton2->setEnabled(false);
  const int focused = focusedRow();
  rememberedDriver_ = focused >= 0 ? model->rows()[focused].value(kCtlDrvNo).trimmed() : QString();
  const QString line = ControlListRequest(filter());
  // The list is emptied first; a failed request leaves it empty.
  model->setRows({});
  const Endpoint endpoint = ServiceEndpoint(DispatchPort::Drivers);
  SqlTrace(QStringLiteral("Socket Info"), endpoint.host + QStringLiteral(" , ") + QString::number(endpoint.port));
  const LineRequest request =
      MakeLineRequest(endpoint, line, ReplyRead::Lines, ControlTimers::Connect, ControlTimers::Reply);
  auto reply = std::make_shared<LineReply>();
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("ControlDriverList"));
  connect(thread_, &QThread::finished, this, [this, reply, allSelected] {
    thread_->deleteLater();
    thread_ = nullptr;
    listArrived(*reply, allSelected);
  });
  thread_->start();
}

void Tfrm_DRAV2_S72::listArrived(const LineReply &reply, bool allSelected) {
  if (reply.failed()) SwitchHostAfterFailure(DispatchPort::Drivers);
  QVector<QStringList> rows = ControlRowsOf(reply.lines, App().CodeArrays);
  SortControlRows(rows, currentSort(), chk_Ascending->isChecked());
  model->setRows(std::move(rows));
  pan_Order->FlatButton21->setEnabled(false);
  if (allSelected && !App().ComInfoList.isEmpty() && App().ComInfoList[0].ComRole == 0)
    StatusPanels[0]->setText(QString::number(model->rowCount()) + QStringLiteral(" 명"));
  drawDriverMarkers();
  if (!rememberedDriver_.isEmpty()) {
    const int r = ControlRowOfDriver(model->rows(), rememberedDriver_);
    if (r >= 0) focusRow(r);
  }
  drawOrderMarkers();
  drawUserPoints();
  if (chk_Auto->isChecked()) Timer1->start(ControlTimers::AutoEvery);
  Timer5->start();
  endRefresh();
  emit listRefreshed();
}

void Tfrm_DRAV2_S72::endRefresh() {
  FlushMouseMessages();
  Timer4->start();
  ListRefreshing = false;
}

void Tfrm_DRAV2_S72::drawDriverMarkers() {
  if (markersDrawn_) runPage(RemoveDriverMarkersCall());
  markersDrawn_ = true;
  CarInfos = CarInfosOf(model->rows(), SelectedDriverNo);
  for (const TCarInfo &car : CarInfos) {
    runPage(AddDriverMarkerCall(car));
    if (car.Selected && chk_Follow->isChecked()) runPage(FollowDriverCall(car));
  }
  if (FirstFillDone || CarInfos.isEmpty()) return;
  // The first filled list: its first driver is the board's driver.
  FirstFillDone = true;
  focusRow(0);
  TCarInfo &first = CarInfos[0];
  first.Selected = true;
  ShowDriverOrders(first.DriverNo);
  SelectedDriverNo = first.DriverNo;
  runPage(FocusDriverDegreesCall(first));
  Tracking = {first.DriverNo, first.DrvId, first.DrvName,
              first.DrvName + QStringLiteral(" / ") + model->rows()[0].value(kCtlPlace).trimmed(), first.PosKey,
              first.IconCode};
}

void Tfrm_DRAV2_S72::drawUserPoints() {
  if (!PoiVisible) return;
  if (!UserPoints.ok) readUserPoints();
  for (const MapUserPoint &p : UserPoints.points) runPage(AddUserPointCall(p));
}

void Tfrm_DRAV2_S72::ShowDriverOrders(const QString &drvNo) { orders->LoadDriverOrders(true, drvNo, 1, 0, -1); }

// ---- the grid ------------------------------------------------------------------------------------

int Tfrm_DRAV2_S72::focusedRow() const {
  const QModelIndex i = GridDrv->currentIndex();
  return i.isValid() && i.row() < model->rowCount() ? i.row() : -1;
}

void Tfrm_DRAV2_S72::focusRow(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  GridDrv->setCurrentIndex(model->index(row, kCtlDrvId));
  GridDrv->scrollTo(model->index(row, kCtlDrvId));
}

void Tfrm_DRAV2_S72::GridDrvTableView1CellDblClick(int row, Qt::MouseButton button) {
  hideMessagePanel();
  if (row < 0 || row >= model->rowCount()) return;
  if (button == Qt::LeftButton && !CarInfos.isEmpty()) {
    BoardIdle = false;
    const QString drvNo = model->rows()[row].value(kCtlDrvNo).trimmed();
    for (TCarInfo &car : CarInfos) {
      car.Selected = car.DriverNo == drvNo;
      if (!car.Selected) continue;
      SelectedDriverNo = car.DriverNo;
      Tracking = {car.DriverNo, car.DrvId, car.DrvName, car.DrvName, car.PosKey, car.IconCode};
      runPage(FocusDriverUnitsCall(car));
      runPage(SetDriverNumberCall(car.DriverNo));
      pan_Tracking->driverSelected();
    }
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
  const int focused = focusedRow();
  const QString score = focused >= 0 ? model->rows()[focused].value(kCtlScore).trimmed() : QString();
  lbl_Score->setText(score + QLatin1Char(' ') + r.value(kCtlGrade).trimmed() + QLatin1Char(' ') +
                     GradeDistanceText(GradeDistances, r.value(kCtlComKey), r.value(kCtlGradeCode)));
  lbl_Score->setStyleSheet(QStringLiteral("color: %1;").arg(ControlScoreGood(score) ? QStringLiteral("blue") : QStringLiteral("red")));
}

void Tfrm_DRAV2_S72::MenuItem1Click() {
  const int row = focusedRow();
  const QString drvNo = row >= 0 ? model->rows()[row].value(kCtlDrvNo).trimmed() : QString();
  message->setDriverNo(drvNo.toInt());
  message->ShowDriverInfo();
  message->OpenPanel(true, false, false, QString(), App().CurComIndex);
  message->move(std::max(0, (width() - message->width()) / 2), std::max(0, (height() - message->height()) / 2));
  message->show();
  message->raise();
}

void Tfrm_DRAV2_S72::hideMessagePanel() { message->HideWithBank(); }

void Tfrm_DRAV2_S72::SearchDriver() {
  const int r = FindControlRow(model->rows(), Edit1->text());
  if (r >= 0) focusRow(r);
}

// ---- the map -------------------------------------------------------------------------------------

void Tfrm_DRAV2_S72::runPage(const QString &script) { WebBrowser1->RunScript(script); }

void Tfrm_DRAV2_S72::Timer5Timer() {
  BoardIdle = false;
  std::weak_ptr<bool> alive = alive_;
  WebBrowser1->TakePageInputs(kMapInputNames, kMapInputsCleared, [this, alive](const MapView::PageInputs &inputs) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    if (!inputs.isEmpty()) HandleMapClick(MapClickOf(inputs));
    BoardIdle = true;
    if (isVisible()) Timer5->start();
    emit mapPolled();
  });
}

void Tfrm_DRAV2_S72::HandleMapClick(const MapClick &click) {
  if (!click.localName.isEmpty()) {
    ClickedPlace = click.localName;
    StatusPanels[1]->setText(click.localName);
  }
  const auto carLocation = [this, &click] {
    if (!click.carLocalName.isEmpty())
      StatusPanels[2]->setText(Tracking.label + QLatin1Char(' ') + Tracking.name + QStringLiteral(" : ") +
                               click.carLocalName);
  };
  carLocation();
  if (!click.cLon.isEmpty()) ClickedLon = click.cLon;
  if (!click.cLat.isEmpty()) ClickedLat = click.cLat;
  if (!click.tLon.isEmpty()) RouteLon = click.tLon;
  if (!click.tLat.isEmpty()) RouteLat = click.tLat;

  if (click.userPoint) {
    if (const auto url = UserPointAddress(UserPoints.points, click.poiId)) QDesktopServices::openUrl(*url);
    return;
  }
  if (click.drvNo) {
    const QString drvNo = QString::number(*click.drvNo);
    for (TCarInfo &car : CarInfos) {
      car.Selected = car.DriverNo == drvNo;
      if (!car.Selected) continue;
      ShowDriverOrders(car.DriverNo);
      const int row = ControlRowOfDriver(model->rows(), car.DriverNo);
      focusRow(row);
      SelectedDriverNo = car.DriverNo;
      Tracking = {car.DriverNo, car.DrvId, car.DrvName,
                  car.DrvName + QStringLiteral(" / ") + model->rows().value(row).value(kCtlPlace).trimmed(), car.PosKey,
                  car.IconCode};
      pan_Tracking->driverSelected();
      carLocation();
      fillDetail(focusedRow());
    }
    return;
  }
  if (click.ordNo) ShowOrderDetails(int(*click.ordNo));
}

void Tfrm_DRAV2_S72::SearchAddress(const QString &text) {
  const QString t = text.trimmed();
  WebGeocoders *geo = ProgramGeocoders();
  if (t.isEmpty() || !geo) return;
  pan_Result->hide();
  std::weak_ptr<bool> alive = alive_;
  geo->GeocodeByAddr2Coord(t, [this, alive, t, geo](const TGeoList &hits) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    SearchHits = hits;
    QString searched = t;
    if (!hits.isEmpty()) {
      searched = hits[0].Title;
      if (hits.size() > 1) {
        ListBox1->clear();
        ListBox1->addItems(SearchHitTitles(hits));
        ListBox1->setCurrentRow(0);
        // Under the toolbar at the search box, kept inside the window.
        const QPoint at = mapFromGlobal(Edit2->mapToGlobal(QPoint(0, 0)));
        const int x = std::max(0, std::min(at.x() + 2, width() - pan_Result->width() - 2));
        pan_Result->move(x, mapFromGlobal(pan_MapTools->mapToGlobal(QPoint(0, pan_MapTools->height()))).y() + 2);
        pan_Result->show();
        pan_Result->raise();
      }
      for (const QString &s : ShowSearchHitCalls(hits[0])) runPage(s);
    }
    geo->GeocodeByMapService(searched, [this, alive, searched](const MapServiceAnswer &answer) {
      const auto stillLive = alive.lock();
      if (!stillLive || !*stillLive || !answer.found) return;
      runPage(RemoveSearchMarkerCall());
      runPage(MoveMapTextCall(answer.lat, answer.lng));
      runPage(AddSearchMarkerTextCall(answer.lat, answer.lng, searched));
    });
  });
}

void Tfrm_DRAV2_S72::ListBox1Click(int row) {
  if (row < 0 || row >= SearchHits.size()) return;
  for (const QString &s : ShowSearchHitCalls(SearchHits[row])) runPage(s);
}

void Tfrm_DRAV2_S72::FlatButton4Click() {
  IndexMapShown = !IndexMapShown;
  runPage(IndexMapCall(IndexMapShown));
  paintButton(FlatButton4, IndexMapShown ? kYellow : BgrColor(0xF0F0F0));
}

void Tfrm_DRAV2_S72::FlatButton22Click() {
  // Only a web page opens; a setting that names a file or a program is refused like a missing one.
  const auto url = WebAddress(boardSettings().subwayPage);
  if (!url || !QDesktopServices::openUrl(*url)) ShowInfo(QStringLiteral("Internet Explorer를 찾을수 없습니다."));
}

void Tfrm_DRAV2_S72::FlatButton26Click() {
  PoiVisible = !PoiVisible;
  paintButton(FlatButton26, PoiVisible ? kYellow : QColor());
}

// ---- events --------------------------------------------------------------------------------------

bool Tfrm_DRAV2_S72::eventFilter(QObject *watched, QEvent *event) {
  const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
  if (watched == GridDrv->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      static_cast<QDropEvent *>(event)->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto *drop = static_cast<QDropEvent *>(event);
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
      if (mouse()->button() != Qt::LeftButton) {
        const QModelIndex i = GridDrv->indexAt(mouse()->position().toPoint());
        if (i.isValid()) focusRow(i.row());
        PopupMenu1->popup(mouse()->globalPosition().toPoint());
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      const QModelIndex i = GridDrv->indexAt(mouse()->position().toPoint());
      if (i.isValid()) {
        focusRow(i.row());
        GridDrvTableView1CellDblClick(i.row(), mouse()->button());
      }
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit2)) {
    if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
      static_cast<QLineEdit *>(watched)->clear();
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == Edit1 || watched == Edit2) {
      static_cast<QLineEdit *>(watched)->clear();
      return true;
    }
    // The filter panels narrow the left side; the detail strip lowers the bottom area.
    if (watched == pan_Detail) {
      split_Map->setSizes({std::max(0, split_Map->height() - 151 - split_Map->handleWidth()), 151});
      return true;
    }
    if (auto *w = qobject_cast<QWidget *>(watched); w && w->parentWidget() == pan_Left) {
      if (auto *split = qobject_cast<QSplitter *>(pan_Left->parentWidget())) {
        const int total = split->width() - split->handleWidth();
        split->setSizes({211, std::max(0, total - 211)});
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_DRAV2_S72::closeEvent(QCloseEvent *event) {
  chk_Auto->setChecked(false);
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
  pan_Weather = new ControlWeatherPanel(*this, pan_Aids);
  top->addWidget(pan_Weather);
  top->addStretch(1);
  rows->addLayout(top);
  auto *bottom = new QHBoxLayout;
  pan_Route = new ControlRoutePanel(*this, pan_Aids);
  bottom->addWidget(pan_Route);
  bottom->addStretch(1);
  rows->addLayout(bottom);
}

// ---- open orders on the map ----------------------------------------------------------------------

void Tfrm_DRAV2_S72::FlatButton20Click() {
  if (!pan_OrderDisplay->isVisible()) {
    pan_OrderDisplay->modeChosen();
    const QPoint at = mapFromGlobal(FlatButton20->mapToGlobal(QPoint(0, FlatButton20->height())));
    pan_OrderDisplay->move(std::max(0, std::min(at.x(), width() - pan_OrderDisplay->width())), at.y());
    pan_OrderDisplay->show();
    pan_OrderDisplay->raise();
    return;
  }
  pan_OrderDisplay->hide();
  switch (pan_OrderDisplay->settings().mode) {
    case OrderMarkMode::None: paintButton(FlatButton20, QColor()); break;
    case OrderMarkMode::Markers: paintButton(FlatButton20, kYellow); break;
    case OrderMarkMode::Lines: paintButton(FlatButton20, BgrColor(0x40FF00)); break;
  }
}

void Tfrm_DRAV2_S72::drawOrderMarkers() {
  const OrderMarkSettings s = pan_OrderDisplay->settings();
  if (s.mode == OrderMarkMode::None) return;
  // A database error draws no orders this time, without a message.
  for (const QString &call : OrderMarkerCalls(ReadOrderMarkers(db_, filter(), s.set), s.mode)) runPage(call);
}

void Tfrm_DRAV2_S72::ShowOrderDetails(int orderNo) {
  const OrderDetails d = ReadOrderDetails(db_, orderNo);
  if (!d.found) return;
  pan_Order->showDetails(d);
  if (model->rowCount() > 0)
    pan_Order->FlatButton21->setEnabled(ForcedDispatchAllowed(d, model->rowCount(), App().CurUser.f_x5));
  emit orderDetailsShown();
}

void Tfrm_DRAV2_S72::FlatButton21Click() {
  const int row = focusedRow();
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
  if (AskYesCancel(ForcedDispatchQuestion(drvNo, drvName, pan_Order->Details), QString(), this) &&
      !saveForcedDispatch(drvNo, orderNo))
    return;  // the window is gone
  if (chk_Auto->isChecked()) Timer1->start();
  if (pan_Tracking->isVisible() && pan_Tracking->CheckBox1->isChecked()) pan_Tracking->Timer3->start();
  Timer5->start();
  BoardIdle = true;
}

bool Tfrm_DRAV2_S72::saveForcedDispatch(const QString &drvNo, int orderNo) {
  ForcedDispatchInput in;
  in.orderNo = orderNo;
  in.drvNo = drvNo.toInt();
  if (!App().ComInfoList.isEmpty()) in.own = App().ComInfoList[0];
  in.user = App().CurUser;
  in.now = Clock::now();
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
  auto *main = qobject_cast<Tfrm_DRAV2_m_main *>(parentWidget());
  if (!main) return;
  const QStringList &r = model->rows()[row];
  bool ok = false;
  const int drvNo = r.value(kCtlDrvNo).trimmed().toInt(&ok);
  main->ConfirmDispatch(ok ? drvNo : 0, r.value(kCtlDrvId).trimmed(), r.value(kCtlName).trimmed());
}

void RegisterControlBoard() {
  RegisterWindowFactory({kControlBoardClass, QStringLiteral("기사관제"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_S72(owner);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
