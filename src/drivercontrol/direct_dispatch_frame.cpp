/*
 * Lets the user find a driver for one order and dispatch the order to him, either directly or with
 * an SMS. The host stores the order with setOrder; a database search or a request for drivers near
 * the start then fills the model, and activating a row leads to directDispatch or smsDispatch,
 * which on success close the panel through dispatched(). The model's focused row is what the
 * receiver buttons, the SMS text, the order list and the map refer to. Database work runs on the
 * calling thread, while the two server requests run on threads whose replies are applied in
 * finished handlers. Texts, mode and panels are brought back to their start by ResetPanel.
 */
#include "drivercontrol/direct_dispatch_frame.h"
#include "core/system/left_threads.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/messages/sms_notices.h"
#include "core/openers/driver_control.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_window.h"
#include "drivercontrol/driver_orders_frame.h"
#include "drivercontrol/logic/control_map.h"
#include "drivercontrol/map_tools.h"
#include "orderpanels/display_map_frame.h"
#include "platform/map_page.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/driver_requests.h"
#include "shell/logic/dispatch/line_client.h"
#include "ui/desktop_keys.h"
#include "ui/focused_row_delegate.h"
#include "ui/panel_drag.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kModeOff(0xE0, 0xE0, 0xEF);
const QColor kModeOffText(0x80, 0x80, 0x80);
const QColor kGreen(0x00, 0xFF, 0x40);
const QColor kPanelOff(0xCA, 0xCA, 0xCA);
const QColor kOrange(0xFF, 0x80, 0x40);
const QColor kReceiverOff(0xC0, 0xC0, 0xC0);
const QColor kLimeFace(0x00, 0xFF, 0x00);
const QString kNoSms = QStringLiteral("사용가능한 SMS가 없습니다\r\rSMS구입/충전 후 사용하십시요.");

DirectDispatchSettings &panelSettings() {
  // Built at first use and shared by all panels; until LoadDirectDispatchSettings is called it
  // holds the defaults of its type.
  static DirectDispatchSettings settings;
  return settings;
}

void paintFrameButton(QPushButton *b, const QColor &face, const QColor &text = QColor()) {
  // An invalid text colour leaves the colour rule out, so the style's own text colour stays. kAqua
  // with kNavy gives "background: #00ffff; color: #000080;".
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; %2 border: 1px solid #808080; padding: 1px 6px; }"
                                  " QPushButton:disabled { color: #a0a0a0; }")
                       .arg(face.name(), text.isValid() ? QStringLiteral("color: %1;").arg(text.name()) : QString()));
}

QTableView *plainGrid(QAnyStringView name, QWidget *parent) {
  auto *g = ui::make<QTableView>(name, parent);
  SetupListGrid(g, 18, 18);
  // Without sorting, a row number of the view is also the index into the model's rows, which the
  // click handlers rely on.
  g->setSortingEnabled(false);
  g->horizontalHeader()->setSectionsMovable(false);
  return g;
}

// "검색된 데이터가 없습니다." over a grid while it has no rows.
void emptyText(QTableView *grid, QAbstractItemModel *model) {
  auto *empty = new QLabel(QStringLiteral("검색된 데이터가 없습니다."), grid->viewport());
  empty->setAlignment(Qt::AlignCenter);
  empty->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Runs at each model reset, so the notice follows the row count as long as rows are replaced by
  // a reset. It also takes the viewport's width anew, which may have changed since the last time.
  const auto show = [grid, model, empty] {
    empty->resize(grid->viewport()->width(), 40);
    empty->setVisible(model->rowCount() == 0);
  };
  QObject::connect(model, &QAbstractItemModel::modelReset, empty, show);
  show();
}

}  // namespace

void LoadDirectDispatchSettings(const Settings &settings) { panelSettings() = DirectDispatchSettingsFrom(settings); }

// ---- the grid's model ----------------------------------------------------------------------------

QVariant DirectDriverModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &row = rows_[index.row()];
  const int c = index.column();
  const bool focused = index.row() == focused_;
  switch (role) {
    case Qt::DisplayRole: return row.value(c);
    case Qt::TextAlignmentRole:
      if (c == kDdDistance || c == kDdRunning || c == kDdToday || c == kDdPoints || c == kDdAccount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
      // The focused row's lime face and black text take precedence over the colours that depend on
      // the row's data.
      if (focused) return kLimeFace;
      const QColor bg = DirectRowBackground(row);
      // An invalid colour is returned as an empty variant, which leaves the view to its default
      // background.
      return bg.isValid() ? QVariant(bg) : QVariant();
    }
    case Qt::ForegroundRole: {
      if (focused) return QColor(Qt::black);
      const QColor fg = DirectCellText(row, c);
      return fg.isValid() ? QVariant(fg) : QVariant();
    }
    default: return {};
  }
}

QVariant DirectDriverModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return DirectDriverCaptions().value(section);
}

void DirectDriverModel::setRows(QList<QStringList> rows) {
  // The short rows are padded inside the reset, so views see complete rows when it ends. The focus
  // is dropped as well, because the old number would now point at a different driver; callers
  // focus a row again after filling the model.
  resetRows(std::move(rows), [this] {
    for (QStringList &r : rows_) r.resize(kDirectDriverColumns);
    focused_ = -1;
  });
}

void DirectDriverModel::setFocusedRow(int row) {
  const int old = focused_;
  focused_ = row;
  // The old and the new row are both repainted, one to lose the focus colours and one to gain
  // them. The range tests cover -1 and a number beyond the present rows.
  if (old >= 0 && old < rows_.size()) emit dataChanged(index(old, 0), index(old, kDirectDriverColumns - 1));
  if (row >= 0 && row < rows_.size()) emit dataChanged(index(row, 0), index(row, kDirectDriverColumns - 1));
}

// ---- building ------------------------------------------------------------------------------------

Tframe_PerDrvSearch::Tframe_PerDrvSearch(QWidget *owner) : QFrame(owner) {
  setObjectName(QStringLiteral("pan_DRV_Direct"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setFixedSize(814, 497);
  db_ = std::make_unique<DbConnection>(QStringLiteral("DRAVDB_Frame"));
  SetDBConnection(0, *db_);

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->setSpacing(1);
  buildTitle(lay);
  buildMiddle(lay);
  buildBottom(lay);
  buildOrderList();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &Tframe_PerDrvSearch::Timer1Timer);

  hide();
  // Has to follow the build steps and the creation of Timer1, as it uses the grid, the map and SMS
  // panels, mapTools_ and the timer.
  ResetPanel(false);
  SmsToPda = false;
  chooseCompanies(false);
}

Tframe_PerDrvSearch::~Tframe_PerDrvSearch() {
  *alive_ = false;
  // A request under way ends within its deadlines; its reply has nowhere to go.
  for (QThread *t : {nearby_, orders_}) {
    if (!t) continue;
    // The finished handler uses the models and buttons of this panel, so the connection is cut
    // before the thread is left to end by itself.
    t->disconnect(this);
    LeaveThread(t);
  }
}

DbConnection &Tframe_PerDrvSearch::db() { return *db_; }

void Tframe_PerDrvSearch::buildTitle(QVBoxLayout *lay) {
  pan_Title = ui::make<QFrame>("pan_Title", this);
  pan_Title->setFixedHeight(21);
  pan_Title->setStyleSheet(QStringLiteral("QFrame#pan_Title { background: #4A6EA9; }"));
  new ui::TitleBarDrag(pan_Title, this);
  auto *bar = new QHBoxLayout(pan_Title);
  bar->setContentsMargins(2, 1, 1, 1);
  bar->setSpacing(2);
  btn_Direct = ui::button("btn_Direct", QStringLiteral("직권배차(대기)"), pan_Title, bar);
  btn_Sms = ui::button("btn_Sms", QStringLiteral("SMS 배차"), pan_Title, bar);
  btn_MapView = ui::button("btn_MapView", QStringLiteral("지도 보기"), pan_Title, bar);
  for (QPushButton *b : {btn_Direct, btn_Sms, btn_MapView}) {
    ui::fitToCaption(b);
    b->setFixedHeight(19);
  }
  paintFrameButton(btn_MapView, QColor(0xF0, 0xF0, 0xF0));
  bar->addStretch(1);
  pan_drv_cnt = ui::label("pan_drv_cnt", QStringLiteral("0"), pan_Title, bar);
  pan_drv_cnt->setStyleSheet(QStringLiteral("QLabel { color: white; padding: 0 6px; }"));
  btn_Close = ui::button("btn_Close", QStringLiteral("X"), pan_Title, bar);
  btn_Close->setFixedSize(22, 19);
  btn_Close->setToolTip(QStringLiteral("닫기"));
  lay->addWidget(pan_Title);
  connect(btn_Direct, &QPushButton::clicked, this, &Tframe_PerDrvSearch::DirectModeClick);
  connect(btn_Sms, &QPushButton::clicked, this, &Tframe_PerDrvSearch::SmsModeClick);
  connect(btn_MapView, &QPushButton::clicked, this, &Tframe_PerDrvSearch::MapViewClick);
  connect(btn_Close, &QPushButton::clicked, this, &Tframe_PerDrvSearch::ClosePanel);
}

void Tframe_PerDrvSearch::buildMiddle(QVBoxLayout *lay) {
  cxGrid_DrvList = plainGrid("cxGrid_DrvList", this);
  model = new DirectDriverModel(this);
  cxGrid_DrvList->setModel(model);
  cxGrid_DrvList->setItemDelegate(new ui::FocusedRowDelegate(cxGrid_DrvList));
  cxGrid_DrvList->setContextMenuPolicy(Qt::CustomContextMenu);
  cxGrid_DrvList->installEventFilter(this);
  for (int c = 0; c < kDirectDriverColumns; ++c) cxGrid_DrvList->setColumnHidden(c, DirectDriverColumnAlwaysHidden(c));
  const int widths[] = {60, 70, 70, 45, 40, 35, 100, 40, 70, 150};
  // The ten widths belong to columns 0 to 9 in order; if the column constants are rearranged, the
  // array has to follow.
  for (int c = 0; c < 10; ++c) cxGrid_DrvList->setColumnWidth(c, widths[c]);
  cxGrid_DrvList->setColumnWidth(kDdPda, 100);
  cxGrid_DrvList->setColumnWidth(kDdAddress, 200);
  emptyText(cxGrid_DrvList, model);
  lay->addWidget(cxGrid_DrvList, 1);
  connect(cxGrid_DrvList, &QTableView::clicked, this, [this](const QModelIndex &i) { RowClicked(i.row()); });
  connect(cxGrid_DrvList, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { RowActivated(i.row()); });
  connect(cxGrid_DrvList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    const QModelIndex at = cxGrid_DrvList->indexAt(pos);
    if (at.isValid()) RowRightClicked(at.row());
  });

  // The map with its tool bar at the top right.
  pan_Map = ui::make<QFrame>("pan_Map", this);
  pan_Map->setFrameShape(QFrame::StyledPanel);
  auto *mapLay = new QVBoxLayout(pan_Map);
  mapLay->setContentsMargins(0, 0, 0, 0);
  mapLay->setSpacing(0);
  pan_MapTools = ui::make<QWidget>("pan_MapTools", pan_Map);
  auto *tools = new QHBoxLayout(pan_MapTools);
  tools->setContentsMargins(0, 0, 0, 0);
  tools->setSpacing(1);
  tools->addStretch(1);
  // The tools send their scripts through runPage, which drops them while WebBrowser1 is null. The
  // bar can therefore be built long before the first map is opened.
  mapTools_ = new MapTools(
      pan_MapTools, tools, [this](const QString &script) { runPage(script); }, 20);
  mapTools_->addZoom(true, "btn_ZoomIn", QStringLiteral("+"), QStringLiteral("확대"));
  mapTools_->addZoom(false, "btn_ZoomOut", QStringLiteral("-"), QStringLiteral("축소"));
  mapTools_->addRotate("btn_Rotate", QStringLiteral("회전"), QStringLiteral("지도회전"));
  mapTools_->addBirdView("btn_BirdView", QStringLiteral("3D"), QStringLiteral("3D 보기"));
  mapTools_->addBuilding("btn_Building", QStringLiteral("건물"), QStringLiteral("건물입체"));
  btn_OrderPos = mapTools_->add("btn_OrderPos", QStringLiteral("오더위치"), QStringLiteral("오더위치"));
  btn_MapExpand = mapTools_->add("btn_MapExpand", QStringLiteral("□"), QStringLiteral("확장"));
  btn_MapClose = mapTools_->add("btn_MapClose", QStringLiteral("X"), QStringLiteral("닫기"));
  mapLay->addWidget(pan_MapTools);
  lay->addWidget(pan_Map, 1);
  // MapOrder is read at the click, so the button shows the order set last and not the one present
  // when the panel was built.
  connect(btn_OrderPos, &QPushButton::clicked, this, [this] { runPage(OrderPlaceCall(MapOrder)); });
  connect(btn_MapClose, &QPushButton::clicked, this, &Tframe_PerDrvSearch::MapCloseClick);
  connect(btn_MapExpand, &QPushButton::clicked, this, &Tframe_PerDrvSearch::MapExpandClick);

  // The SMS panel.
  pan_SMS = ui::make<QFrame>("pan_SMS", this);
  pan_SMS->setFrameShape(QFrame::StyledPanel);
  pan_SMS->setFixedHeight(145);
  auto *sms = new QVBoxLayout(pan_SMS);
  sms->setContentsMargins(2, 2, 2, 2);
  sms->setSpacing(2);
  auto *head = new QHBoxLayout;
  QLabel *title = ui::label("lbl_SmsTitle", QStringLiteral("메시지 미리보기"), pan_SMS, head);
  title->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  head->addStretch(1);
  btn_Hp = ui::button("btn_Hp", QStringLiteral("HP: --          "), pan_SMS, head);
  btn_Pda = ui::button("btn_Pda", QStringLiteral("PDA: --         "), pan_SMS, head);
  for (QPushButton *b : {btn_Hp, btn_Pda}) b->setMinimumWidth(160);
  sms->addLayout(head);
  auto *body = new QHBoxLayout;
  Memo_Sms = ui::make<QPlainTextEdit>("Memo_Sms", pan_SMS);
  body->addWidget(Memo_Sms, 1);
  auto *side = new QVBoxLayout;
  lbl_Bytes = ui::label("lbl_Bytes", QStringLiteral("0 Bytes"), pan_SMS, side);
  lbl_Pages = ui::label("lbl_Pages", QStringLiteral("1 Page"), pan_SMS, side);
  chk_Cust = ui::make<QCheckBox>("chk_Cust", pan_SMS, QStringLiteral("의뢰지"));
  chk_Start = ui::make<QCheckBox>("chk_Start", pan_SMS, QStringLiteral("출발지"));
  chk_End = ui::make<QCheckBox>("chk_End", pan_SMS, QStringLiteral("도착지"));
  for (QCheckBox *c : {chk_Cust, chk_Start, chk_End}) {
    c->setMaximumWidth(180);
    side->addWidget(c);
    connect(c, &QCheckBox::clicked, this, &Tframe_PerDrvSearch::LabelBoxClicked);
  }
  side->addStretch(1);
  btn_SmsSend = ui::button("btn_SmsSend", QStringLiteral("SMS전송"), pan_SMS, side);
  body->addLayout(side);
  sms->addLayout(body, 1);
  lay->addWidget(pan_SMS);
  connect(btn_Hp, &QPushButton::clicked, this, [this] {
    SmsToPda = false;
    paintReceivers();
  });
  connect(btn_Pda, &QPushButton::clicked, this, [this] {
    SmsToPda = true;
    paintReceivers();
  });
  // Covers typing as well as texts set by the code, since setPlainText and clear also emit
  // textChanged.
  connect(Memo_Sms, &QPlainTextEdit::textChanged, this, &Tframe_PerDrvSearch::updateCounters);
  connect(btn_SmsSend, &QPushButton::clicked, this, &Tframe_PerDrvSearch::SmsSendClick);
}

void Tframe_PerDrvSearch::buildBottom(QVBoxLayout *lay) {
  auto *bottom = ui::make<QFrame>("pan_Bottom", this);
  bottom->setFixedHeight(29);
  auto *bar = new QHBoxLayout(bottom);
  bar->setContentsMargins(2, 2, 2, 2);
  bar->setSpacing(2);
  pan_Own = ui::button("pan_Own", QStringLiteral("자사"), bottom, bar);
  pan_Other = ui::button("pan_Other", QStringLiteral("타사"), bottom, bar);
  const char *const names[] = {"pan_Car1", "pan_Car2", "pan_Car3", "pan_Car4"};
  const QString captions[] = {QStringLiteral("오토"), QStringLiteral("차량"), QStringLiteral("지철"),
                              QStringLiteral("기타")};
  for (int i = 0; i < 4; ++i) {
    pan_Car[size_t(i)] = ui::button(names[i], captions[i], bottom, bar);
    // The vehicle buttons are independent switches and may all be off for a while;
    // KeepOneVehiclePanel is applied when a search starts.
    connect(pan_Car[size_t(i)], &QPushButton::clicked, this, [this, i] {
      vehicles_[size_t(i)] = !vehicles_[size_t(i)];
      paintVehicles();
    });
  }
  for (QPushButton *b : {pan_Own, pan_Other, pan_Car[0], pan_Car[1], pan_Car[2], pan_Car[3]}) {
    b->setFixedSize(40, 23);
    // Clicking a filter leaves the keyboard focus where it is, so typing in the search field can
    // go on.
    b->setFocusPolicy(Qt::NoFocus);
  }
  chk_Work = ui::make<QCheckBox>("chk_Work", bottom, QStringLiteral("출근"));
  chk_Work->setChecked(true);
  bar->addWidget(chk_Work);
  bar->addSpacing(6);
  ui::label("lbl_Search", QStringLiteral("번호/성명"), bottom, bar);
  FlatEdit_drv = ui::make<QLineEdit>("FlatEdit_drv", bottom);
  FlatEdit_drv->setFixedWidth(110);
  ClearOnDoubleClick(FlatEdit_drv);
  FlatEdit_drv->installEventFilter(this);
  bar->addWidget(FlatEdit_drv);
  FlatComboBox_Km = ui::make<QComboBox>("FlatComboBox_Km", bottom);
  FlatComboBox_Km->addItems({QStringLiteral("반경1Km"), QStringLiteral("반경2Km"), QStringLiteral("반경3Km"),
                             QStringLiteral("반경5Km"), QStringLiteral("반경10Km")});
  FlatComboBox_Km->setCurrentIndex(1);
  bar->addWidget(FlatComboBox_Km);
  FlatButton_ArSearch = ui::button("FlatButton_ArSearch", QStringLiteral("출발지주변기사"), bottom, bar);
  FlatButton_Search = ui::button("FlatButton_Search", QStringLiteral("찾기"), bottom, bar);
  for (QPushButton *b : {FlatButton_ArSearch, FlatButton_Search}) ui::fitToCaption(b);
  bar->addStretch(1);
  lay->addWidget(bottom);
  connect(pan_Own, &QPushButton::clicked, this, [this] { chooseCompanies(false); });
  connect(pan_Other, &QPushButton::clicked, this, [this] { chooseCompanies(true); });
  connect(FlatEdit_drv, &QLineEdit::returnPressed, this, &Tframe_PerDrvSearch::FlatButton_SearchClick);
  connect(FlatButton_Search, &QPushButton::clicked, this, &Tframe_PerDrvSearch::FlatButton_SearchClick);
  connect(FlatButton_ArSearch, &QPushButton::clicked, this, &Tframe_PerDrvSearch::FlatButton_ArSearchClick);
}

void Tframe_PerDrvSearch::buildOrderList() {
  pan_Order_List = ui::make<QFrame>("pan_Order_List", this);
  pan_Order_List->setFrameShape(QFrame::Box);
  pan_Order_List->setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(pan_Order_List);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->setSpacing(1);
  btn_OrderClose = ui::panelTitle(pan_Order_List, QStringLiteral("운행목록"), "btn_OrderClose", lay);
  cxGrid_Orders = plainGrid("cxGrid_Orders", pan_Order_List);
  orderModel = new DriverOrdersModel(this);
  cxGrid_Orders->setModel(orderModel);
  cxGrid_Orders->setStyleSheet(
      QStringLiteral("QTableView { selection-background-color: #B6CAEA; selection-color: black; }"));
  // The order number column and all columns after kDoComName stay in the model but are not shown.
  for (int c = 0; c < kDriverOrderColumns; ++c) cxGrid_Orders->setColumnHidden(c, c == kDoNo || c > kDoComName);
  emptyText(cxGrid_Orders, orderModel);
  lay->addWidget(cxGrid_Orders, 1);
  // The frame is in no layout: it floats over the grid at this fixed place, and openOrderList
  // raises it above its siblings.
  pan_Order_List->setGeometry(6, 261, 585, 180);
  pan_Order_List->hide();
  connect(btn_OrderClose, &QPushButton::clicked, pan_Order_List, &QWidget::hide);
}

// ---- painting ------------------------------------------------------------------------------------

void Tframe_PerDrvSearch::paintMode() {
  QPushButton *chosen = smsMode_ ? btn_Sms : btn_Direct;
  QPushButton *other = smsMode_ ? btn_Direct : btn_Sms;
  paintFrameButton(chosen, kAqua, kNavy);
  paintFrameButton(other, kModeOff, kModeOffText);
}

void Tframe_PerDrvSearch::paintCompanyFilter() {
  paintFrameButton(pan_Own, otherCompanies_ ? kPanelOff : kGreen);
  paintFrameButton(pan_Other, otherCompanies_ ? kGreen : kPanelOff);
}

void Tframe_PerDrvSearch::paintVehicles() {
  for (size_t i = 0; i < 4; ++i) paintFrameButton(pan_Car[i], vehicles_[i] ? kOrange : kPanelOff);
}

void Tframe_PerDrvSearch::paintReceivers() {
  const int row = focusedRow();
  // Without a focused row the list is empty and value() gives empty strings, so the buttons are
  // worked out as for a driver with no numbers.
  const QStringList r = row >= 0 ? model->rows()[row] : QStringList();
  Receivers = ReceiverButtonsOf(r.value(kDdHp), r.value(kDdPda), SmsToPda);
  btn_Hp->setText(Receivers.hpCaption);
  btn_Pda->setText(Receivers.pdaCaption);
  btn_Hp->setEnabled(Receivers.hpEnabled);
  btn_Pda->setEnabled(Receivers.pdaEnabled);
  paintFrameButton(btn_Hp, Receivers.hpChosen ? kGreen : kReceiverOff);
  paintFrameButton(btn_Pda, Receivers.pdaChosen ? kGreen : kReceiverOff);
  btn_SmsSend->setEnabled(Receivers.sendEnabled);
}

void Tframe_PerDrvSearch::chooseCompanies(bool other) {
  // Changes the choice and its colours; the listed drivers stay until the next search reads the
  // flag.
  otherCompanies_ = other;
  paintCompanyFilter();
}

VehiclePanels Tframe_PerDrvSearch::vehicles() const { return vehicles_; }

void Tframe_PerDrvSearch::setVehicles(const VehiclePanels &panels) {
  vehicles_ = panels;
  paintVehicles();
}

void Tframe_PerDrvSearch::updateCounters() {
  const QString text = Memo_Sms->toPlainText();
  lbl_Bytes->setText(SmsByteCounter(text));
  lbl_Pages->setText(SmsPageCounter(text));
}

// ---- the host's calls ----------------------------------------------------------------------------

void Tframe_PerDrvSearch::ResetPanel(bool keepLayout) {
  pan_Order_List->hide();
  // With keepLayout the dispatch mode, the open map or SMS panel and the vehicle switches survive,
  // and just the order list, the texts and the building switch are reset.
  if (!keepLayout) {
    gridFills();
    smsMode_ = false;
    btn_Sms->setEnabled(true);
    paintMode();
    pan_Map->hide();
    pan_SMS->hide();
    Timer1->stop();
    pan_MapTools->raise();
    setVehicles({true, true, true, true});
  }
  Memo_Sms->clear();
  // Cleared together with the memo, because LabelBoxClicked builds its text from SmsBaseText and
  // would otherwise bring back the previous order's text.
  SmsBaseText.clear();
  for (QCheckBox *c : {chk_Cust, chk_Start, chk_End}) c->setText(QString());
  FlatEdit_drv->clear();
  mapTools_->resetBuilding();
  updateCounters();
}

void Tframe_PerDrvSearch::setOrder(const DirectDispatchOrder &o) {
  CurOrderNo = o.orderNo;
  BoardRowIndex = o.boardRow;
  // Origin 1 is the one case in which dispatched() tells the order board to read the row again;
  // other origins give 0.
  UpdateBoard = o.origin == 1 ? 1 : 0;
  ReceiverComTel = o.companyTel.trimmed();
  MapOrder = DispatchMapOrder();
  MapOrder.orderNo = o.orderNo;
  MapOrder.startLon = o.startLon;
  MapOrder.startLat = o.startLat;
  MapOrder.endLon = o.arrivalLon;
  MapOrder.endLat = o.arrivalLat;
  MapOrder.startPos = o.startArea;
  MapOrder.endPos = o.arrivalArea;
  MapOrder.startCustomer = o.startCustomer;
  MapOrder.startContact = o.startPerson;
  MapOrder.endCustomer = o.arrivalCustomer;
  MapOrder.endContact = o.arrivalPerson;
  // A zero in either coordinate counts as no start position, and the distances of the area search
  // are measured from there.
  setAreaSearchEnabled(o.startLon != 0 && o.startLat != 0);
}

void Tframe_PerDrvSearch::setAreaSearchEnabled(bool on) {
  FlatComboBox_Km->setEnabled(on);
  FlatButton_ArSearch->setEnabled(on);
}

void Tframe_PerDrvSearch::focusDriverEdit() {
  FlatEdit_drv->clear();
  FlatEdit_drv->setFocus();
}

void Tframe_PerDrvSearch::ClosePanel() {
  hide();
  Timer1->stop();
  // The main window's board, which the panel covered, takes input again.
  if (MainBoard *board = Services().board; board && board->mainWindow() == window()) board->setGridEnabled(true);
}

bool Tframe_PerDrvSearch::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Escape closes the panel from the search field. Return or Enter in the grid acts like a
    // double-click on the focused row; with no focus the row is -1, which RowActivated rejects.
    if (watched == FlatEdit_drv && key == Qt::Key_Escape) {
      ClosePanel();
      return true;
    }
    if (watched == cxGrid_DrvList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      RowActivated(focusedRow());
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// ---- searches ------------------------------------------------------------------------------------

void Tframe_PerDrvSearch::showSearchColumns(bool nearby) {
  // A nearby search shows the distance and hides the PDA and address columns; a search by number
  // or name does the reverse.
  cxGrid_DrvList->setColumnHidden(kDdDistance, !nearby);
  cxGrid_DrvList->setColumnHidden(kDdRunning, false);
  cxGrid_DrvList->setColumnHidden(kDdPda, nearby);
  cxGrid_DrvList->setColumnHidden(kDdAddress, nearby);
}

void Tframe_PerDrvSearch::gridFills() {
  // Lifts the fixed height of 100 or 110 that the map functions give the grid. setFixedHeight sets
  // both limits, so both are reset here.
  cxGrid_DrvList->setMinimumHeight(0);
  cxGrid_DrvList->setMaximumHeight(QWIDGETSIZE_MAX);
  cxGrid_DrvList->show();
}

void Tframe_PerDrvSearch::FlatButton_SearchClick() {
  pan_Order_List->hide();
  const QString text = FlatEdit_drv->text().trimmed();
  // An empty text is accepted for the own company but not for the others, where a number or name
  // has to be given. The test comes before the map and timer are touched, so a refused search
  // leaves them as they are.
  if (otherCompanies_ && text.isEmpty()) {
    ShowInfo(kNoSearchText, QString(), this);
    return;
  }
  pan_Map->hide();
  Timer1->stop();
  gridFills();
  if (smsMode_) pan_SMS->show();
  showSearchColumns(false);
  FlatButton_Search->setEnabled(false);

  // The call may change vehicles_, and a true result asks for a repaint. It comes before vehicles_
  // is copied into the search, so the buttons and the query agree.
  if (KeepOneVehiclePanel(vehicles_)) paintVehicles();
  DirectDriverSearch search = DirectDriverSearchOf(App().companyScope());
  search.text = text;
  search.otherCompanies = otherCompanies_;
  search.clockedInOnly = chk_Work->isChecked();
  search.vehicles = vehicles_;
  const DirectDriverRows read = SearchDirectDrivers(db(), search, App().CodeArrays);
  if (!read.ok) {
    db().close();  // reconnected at the next use; the grid keeps its rows
  } else if (read.rows.isEmpty()) {
    model->setRows({});
    // Clearing goes first: it triggers updateCounters through textChanged, which would overwrite
    // the two captions set after it.
    Memo_Sms->clear();
    lbl_Bytes->setText(QStringLiteral("0 Bytes"));
    lbl_Pages->setText(QStringLiteral("1 Page(s)"));
    pan_drv_cnt->setText(QStringLiteral("0"));
  } else {
    model->setRows(read.rows);
    // The English locale groups the digits: 1234 is shown as "1,234".
    pan_drv_cnt->setText(QLocale(QLocale::English).toString(qint64(read.rows.size())));
  }
  FlatButton_Search->setEnabled(true);
  FlatEdit_drv->setFocus();
  // After a failure the earlier rows and their focus remain, and an empty result has no row to
  // focus.
  if (!read.ok || read.rows.isEmpty()) return;
  focusRow(0);
  if (smsMode_) {
    RowClicked(0);
  } else {
    // In direct mode the first driver's orders are opened and the grid takes the focus from the
    // search field, so Enter then dispatches to that driver. In SMS mode the focus stays in the
    // field.
    openOrderList(0);
    cxGrid_DrvList->setFocus();
  }
}

void Tframe_PerDrvSearch::FlatButton_ArSearchClick() {
  pan_Order_List->hide();
  showSearchColumns(true);
  // Emptied before the test for a running request, so a click made during one also clears the
  // grid; the reply under way fills it again.
  model->setRows({});
  if (nearby_) return;  // one request at a time
  // Taken at the click and carried to nearbyArrived, so changing the box while the request is out
  // does not affect its result. The radius is not part of the request line; it is applied to the
  // reply.
  const int radiusKm = RadiusKmOfIndex(FlatComboBox_Km->currentIndex());
  if (KeepOneVehiclePanel(vehicles_)) paintVehicles();
  const QString line =
      NearbyRequestLine(otherCompanies_, App().companyScope(), FlatEdit_drv->text(), VehicleCodesOf(vehicles_));
  // The host is chosen here on the main thread; the thread only talks to it.
  const LineRequest request = MakeLineRequest(ServiceEndpoint(DispatchPort::Drivers), line, ReplyRead::Lines,
                                              kNearbyConnectMs, panelSettings().nearbyReplyMs);
  // Owned jointly by the thread, which writes it, and the finished handler, which reads it once
  // the thread has ended.
  auto reply = std::make_shared<LineReply>();
  FlatButton_ArSearch->setEnabled(false);
  nearby_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  nearby_->setObjectName(QStringLiteral("NearbyDrivers"));
  connect(nearby_, &QThread::finished, this, [this, reply, radiusKm] {
    nearby_->deleteLater();
    nearby_ = nullptr;
    // The order may have been replaced during the request, so the button comes back only if the
    // present one has both start coordinates.
    FlatButton_ArSearch->setEnabled(MapOrder.startLon != 0 && MapOrder.startLat != 0);
    nearbyArrived(*reply, radiusKm);
  });
  nearby_->start();
}

void Tframe_PerDrvSearch::nearbyArrived(const LineReply &reply, int radiusKm) {
  if (reply.failed()) SwitchHostAfterFailure(DispatchPort::Drivers);
  model->setRows(NearbyDriverRowsOf(reply.lines, MapOrder.startLon, MapOrder.startLat, radiusKm, App().CodeArrays));
  // An open map must match the new list: no rows close it, otherwise MapViewClick loads the page
  // again with the new drivers. isHidden asks about the map panel itself, whereas isVisible would
  // also be false when a parent is hidden.
  if (!pan_Map->isHidden()) {
    if (model->rowCount() == 0)
      MapCloseClick();
    else
      MapViewClick();
  }
  emit nearbyShown();
}

// ---- modes ---------------------------------------------------------------------------------------

bool Tframe_PerDrvSearch::smsMode() const { return smsMode_; }

void Tframe_PerDrvSearch::DirectModeClick() {
  smsMode_ = false;
  paintMode();
  // MapViewClick disables this button; apart from a full ResetPanel, choosing the direct mode is
  // what enables it again.
  btn_Sms->setEnabled(true);
  pan_SMS->hide();
  pan_Order_List->hide();
  FlatEdit_drv->setFocus();
}

void Tframe_PerDrvSearch::SmsModeClick() {
  smsMode_ = true;
  paintMode();
  pan_SMS->show();
  // Off until a driver is known: if a row is focused, RowClicked reaches paintReceivers, which
  // sets the button by that driver's numbers. Without one it stays off.
  btn_SmsSend->setEnabled(false);
  pan_Order_List->hide();
  const int row = focusedRow();
  if (row >= 0) RowClicked(row);
  FlatEdit_drv->setFocus();
}

// ---- the grid ------------------------------------------------------------------------------------

int Tframe_PerDrvSearch::focusedRow() const {
  const int row = model->focusedRow();
  // Returns -1 for no focus or a number outside the present rows, so callers have one value to
  // test.
  return row >= 0 && row < model->rowCount() ? row : -1;
}

void Tframe_PerDrvSearch::focusRow(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  // The model's focus drives the colours and the dispatch, the view's current index drives the
  // keyboard; both are moved together so that they name the same driver.
  model->setFocusedRow(row);
  cxGrid_DrvList->setCurrentIndex(model->index(row, kDdUserId));
}

void Tframe_PerDrvSearch::RowClicked(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  focusRow(row);
  // Reads the row through focusedRow(), so it has to come after focusRow.
  paintReceivers();
  const QStringList r = model->rows()[row];
  if (!pan_Map->isHidden()) {
    const QString call = FocusDriverRowCall(r);
    if (!call.isEmpty()) runPage(call);
  }
  if (!pan_Order_List->isHidden()) openOrderList(row);
  // From here on the SMS text is built, which queries the database; in direct mode the hidden
  // panel ends the click here.
  if (pan_SMS->isHidden()) return;
  // The order's text from the company's template; without one the texts stay as they were.
  const TCom_Info own = App().ComInfoList.value(0);
  SmsTextParts parts;
  // parts goes in filled with the texts now shown and comes back with the new ones, so a field the
  // builder leaves alone keeps its value.
  parts.whole = Memo_Sms->toPlainText();
  parts.items = SmsBaseText;
  parts.customer = chk_Cust->text();
  parts.start = chk_Start->text();
  parts.destination = chk_End->text();
  parts.senderPhone = ReceiverComTel;
  BuildSmsText(db(), CurOrderNo, own.f_com_no.str(), own.f_coms_no.str(), chk_Cust->isChecked(), chk_Start->isChecked(),
               chk_End->isChecked(), App().CodeArrays, own.f_tel.trimmed(), parts);
  Memo_Sms->setPlainText(parts.whole);
  // The builder may replace the sender's number, and smsDispatch later sends with this value.
  ReceiverComTel = parts.senderPhone;
  chk_Cust->setText(parts.customer);
  chk_Start->setText(parts.start);
  chk_End->setText(parts.destination);
  SmsBaseText = parts.items;
  updateCounters();
}

void Tframe_PerDrvSearch::RowRightClicked(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  // A right-click moves the focus and opens the order list, but unlike RowClicked it neither turns
  // the map to the driver nor builds the SMS text.
  focusRow(row);
  paintReceivers();
  openOrderList(row);
}

void Tframe_PerDrvSearch::openOrderList(int row) {
  pan_Order_List->setGeometry(6, 261, 585, 180);
  pan_Order_List->raise();
  pan_Order_List->show();
  // The list is emptied at once, so the orders of the driver shown before do not stand there while
  // the request runs.
  orderModel->setRows({});
  if (orders_) return;  // one request at a time
  // The row is not tested here; callers pass one that exists in the model.
  const QString drvNo = model->rows()[row].value(kDdDrvNo).trimmed();
  // The host is chosen here on the main thread; the thread only talks to it.
  const LineRequest request = DriverOrdersLineRequest(drvNo);
  auto reply = std::make_shared<LineReply>();
  orders_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  orders_->setObjectName(QStringLiteral("DirectDriverOrders"));
  connect(orders_, &QThread::finished, this, [this, reply] {
    orders_->deleteLater();
    orders_ = nullptr;
    orderModel->setRows(DriverOrdersOf(*reply).rows);
    emit driverOrdersShown();
  });
  orders_->start();
}

void Tframe_PerDrvSearch::LabelBoxClicked() {
  // Composed afresh from SmsBaseText and the ticked labels without a database read. Anything typed
  // into the memo by hand is replaced.
  Memo_Sms->setPlainText(SmsTextWithLabels(SmsBaseText, chk_Cust->text(), chk_Cust->isChecked(), chk_Start->text(),
                                           chk_Start->isChecked(), chk_End->text(), chk_End->isChecked()));
  updateCounters();
}

// ---- dispatch ------------------------------------------------------------------------------------

void Tframe_PerDrvSearch::RowActivated(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  focusRow(row);
  if (smsMode_)
    smsDispatch(row);
  else
    directDispatch(row);
}

void Tframe_PerDrvSearch::SmsSendClick() {
  // focusedRow() may be -1 here, and smsDispatch tests the range itself; directDispatch does not
  // and relies on RowActivated having done so.
  if (smsMode_) smsDispatch(focusedRow());
}

void Tframe_PerDrvSearch::dispatched(const QString &status) {
  // The panel closes whatever the order's origin; just the notice to the order board depends on
  // UpdateBoard.
  ClosePanel();
  if (UpdateBoard != 1) return;
  // The board reads the order's row again in place.
  if (OrderBoardSink *board = Services().orderBoard) board->OrderSaved(QString::number(CurOrderNo), status, 0, false);
}

void Tframe_PerDrvSearch::directDispatch(int row) {
  PanelDispatch p;
  p.orderNo = CurOrderNo;
  // A text that is not a number becomes 0 in toInt.
  p.drvNo = model->rows()[row].value(kDdDrvNo).trimmed().toInt();
  p.own = App().ComInitVals.value(0);
  p.user = App().CurUser;
  p.companies = App().companyScope();
  const PanelDispatchOutcome out = DispatchFromPanel(db(), MsgSenderLib(), p);
  if (out.ok) {
    dispatched(QStringLiteral("00"));
    return;
  }
  // A refusal without a message leaves the panel open and says nothing.
  if (!out.message.isEmpty()) ShowInfo(out.message, QString(), this);
}

void Tframe_PerDrvSearch::smsDispatch(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  const TCom_Info own = App().ComInfoList.value(0);
  // The remaining SMS count is checked before anything is dispatched, so an order is not given out
  // when no message could follow it.
  if (GetSmsCount(db(), own.f_com_no.str(), own.f_coms_no.str()) < 1) {
    ShowInfo(kNoSms, QString(), this);
    return;
  }
  const QStringList r = model->rows()[row];
  // Worked out from this row and the current HP or PDA choice, not from the stored Receivers, so
  // it fits the row that was passed in.
  const QString receiver =
      SmsReceiverOf(ReceiverButtonsOf(r.value(kDdHp), r.value(kDdPda), SmsToPda), r.value(kDdHp), r.value(kDdPda));
  // Without a number to send to there is no SMS dispatch (the dispatch would turn into a direct wait).
  if (receiver.isEmpty()) return;
  PanelDispatch p;
  p.orderNo = CurOrderNo;
  p.drvNo = r.value(kDdDrvNo).trimmed().toInt();
  p.own = App().ComInitVals.value(0);
  p.user = App().CurUser;
  p.companies = App().companyScope();
  p.smsReceiver = receiver;
  // The memo is sent as it stands, including changes typed by the user, without blanks at either
  // end.
  p.smsText = Memo_Sms->toPlainText().trimmed();
  p.smsSender = ReceiverComTel;
  const PanelDispatchOutcome out = DispatchFromPanel(db(), MsgSenderLib(), p);
  if (out.ok) {
    dispatched(QStringLiteral("01"));
    // The order is dispatched even when the message failed, so this is a notice and not a refusal.
    // The panel has just been hidden, hence the parent widget carries the box.
    if (!out.smsSent) ShowInfo(ErrorMessage(8, false), QString(), parentWidget());
    return;
  }
  if (!out.message.isEmpty()) ShowInfo(out.message, QString(), this);
}

// ---- the map -------------------------------------------------------------------------------------

void Tframe_PerDrvSearch::runPage(const QString &script) {
  // The one gate for scripts to the page: before the map is first opened, or with an empty call,
  // nothing happens.
  if (WebBrowser1 && !script.isEmpty()) WebBrowser1->RunScript(script);
}

void Tframe_PerDrvSearch::MapViewClick() {
  btn_Sms->setEnabled(false);
  // The map view is made when first needed and kept for later openings; closing the map merely
  // hides its panel.
  if (!WebBrowser1) {
    WebBrowser1 = CreateMapView(pan_Map, MapPanelEnv().page.pageTimeoutMs);
    WebBrowser1->widget()->setObjectName(QStringLiteral("WebBrowser1"));
    // The cast holds because buildMiddle gives pan_Map a QVBoxLayout.
    static_cast<QVBoxLayout *>(pan_Map->layout())->addWidget(WebBrowser1->widget(), 1);
  }
  // The grid is held at 100 pixels, so the map takes the remaining height.
  cxGrid_DrvList->setFixedHeight(100);
  cxGrid_DrvList->show();
  pan_Map->show();
  pan_MapTools->raise();
  // The page afresh, then the drivers and the order on it.
  WebBrowser1->LoadHtmlToBrowser(MapPageHtml(MapPanelEnv().page.source));
  for (const QString &call :
       DispatchMapCalls(model->rows(), MapOrder, RadiusKmOfIndex(FlatComboBox_Km->currentIndex())))
    runPage(call);
  // The poll looks for a driver chosen on the page, so with no drivers listed it is not started.
  if (model->rowCount() > 0) Timer1->start();
}

void Tframe_PerDrvSearch::MapCloseClick() {
  Timer1->stop();
  pan_Map->hide();
  gridFills();
}

void Tframe_PerDrvSearch::MapExpandClick() {
  // The grid's state is the switch: if shown, it and the SMS panel give way to the map; if hidden,
  // the grid returns 110 high, with the SMS panel in SMS mode.
  if (!cxGrid_DrvList->isHidden()) {
    cxGrid_DrvList->hide();
    pan_SMS->hide();
    return;
  }
  cxGrid_DrvList->setFixedHeight(110);
  cxGrid_DrvList->show();
  if (smsMode_) pan_SMS->show();
}

void Tframe_PerDrvSearch::Timer1Timer() {
  if (!WebBrowser1) return;
  // The page answers later, perhaps after the panel is gone; the flag is tested before any member
  // is used.
  std::weak_ptr<bool> alive = alive_;
  const QStringList names = {QStringLiteral("DrvNo")};
  WebBrowser1->TakePageInputs(names, names, [this, alive](const MapView::PageInputs &inputs) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    const int row = RowOfPageDriver(model->rows(), inputs.value(QStringLiteral("DrvNo")));
    if (row >= 0) {
      // focusRow alone is called, so a choice made on the map sends no script back to the page and
      // builds no SMS text.
      focusRow(row);
      // A hidden grid means the map is expanded, and this call brings the grid back so the chosen
      // row can be seen.
      if (cxGrid_DrvList->isHidden()) MapExpandClick();
    }
    // Started again from the answer, so two polls do not overlap. The polling ends when the map is
    // hidden or the list is empty.
    if (!pan_Map->isHidden() && model->rowCount() > 0) Timer1->start();
    emit mapPolled();
  });
}

// ---- registration --------------------------------------------------------------------------------

void RegisterDirectDispatchFrame() {
  RegisterWindowFactory(
      {kDirectDispatchFrameClass, QString(), WindowUse::Frame,
       [](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_PerDrvSearch(owner); }});
}

}  // namespace drav
