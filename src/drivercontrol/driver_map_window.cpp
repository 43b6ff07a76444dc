/*
 * Shows one driver on an embedded map page with his details and orders, and can keep following
 * him. ShowDriverPosition starts an update and takes one of two paths: showPartner draws at once
 * from the database record, while showOwn asks the driver service on a thread and continues in
 * ownPositionArrived. Both paths end in finishUpdate, which clears PositionBusy, restarts tracking
 * and posts a waiting request. Timer1 repeats the last update, Timer2 reads the place name from
 * the page, and TmKmcPicker calls the order library while a platform order is tracked. The recent
 * drivers live in App(), so they outlast the window.
 */
#include "drivercontrol/driver_map_window.h"
#include "core/system/left_threads.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/db/sql_trace.h"
#include "core/openers/driver_control.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/driver_message_frame.h"
#include "drivercontrol/driver_orders_frame.h"
#include "drivercontrol/logic/control_map.h"
#include "drivercontrol/map_tools.h"
#include "orderpanels/display_map_frame.h"
#include "platform/map_page.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/dispatch/line_client.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

const QColor kPointsOn(Qt::green);       // lime: the orders are drawn
const QColor kPointsOff(240, 240, 240);  // light grey

// Single shot: the timer runs again when its handler or the end of an update starts it, so slow
// work cannot pile up ticks. The timer is returned stopped.
QTimer *timer(QObject *parent, const char *name, int ms) {
  auto *t = new QTimer(parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setInterval(ms);
  t->setSingleShot(true);
  return t;
}

}  // namespace

Tfrm_DRAV2_DrvMap::Tfrm_DRAV2_DrvMap(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("frm_DRAV2_DrvMap"));
  setWindowTitle(QStringLiteral("관제"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (owner) setWindowIcon(owner->windowIcon());
  resize(800, 640);
  setMinimumSize(600, 600);
  db_ = std::make_unique<DbConnection>(QStringLiteral("DRAVDB"));
  SetDBConnection(0, *db_);

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  auto *split = ui::make<QSplitter>("Splitter1", this, Qt::Vertical);
  root->addWidget(split, 1);

  // The map with its tool bar, and the right panel.
  auto *top = new QWidget(split);
  auto *topLay = new QHBoxLayout(top);
  topLay->setContentsMargins(0, 0, 0, 0);
  topLay->setSpacing(2);
  pan_Map = ui::make<QWidget>("pan_Map", top);
  auto *mapLay = new QVBoxLayout(pan_Map);
  mapLay->setContentsMargins(0, 0, 0, 0);
  mapLay->setSpacing(1);
  auto *tools = new QHBoxLayout;
  tools->setSpacing(1);
  mapTools_ = new MapTools(pan_Map, tools, [this](const QString &script) { runPage(script); });
  mapTools_->addBirdView("btn_3D", QStringLiteral("3D"), QStringLiteral("3D"));
  mapTools_->addBuilding("btn_Depth", QStringLiteral("입체"), QStringLiteral("건물입체"));
  mapTools_->addRotate("btn_Rotate", QStringLiteral("회전"), QStringLiteral("회전"));
  mapTools_->addZoom(true, "btn_ZoomIn", QStringLiteral("+"), QStringLiteral("확대"));
  mapTools_->addZoom(false, "btn_ZoomOut", QStringLiteral("-"), QStringLiteral("축소"));
  btn_Points = mapTools_->add("btn_Points", QStringLiteral("오더표시"), QStringLiteral("오더 위치 표시"));
  btn_Points->setCheckable(true);
  tools->addStretch(1);
  btn_Side = mapTools_->add("btn_Side", QStringLiteral("≡"), QStringLiteral("기타 선택"));
  mapLay->addLayout(tools);
  WebBrowser1 = CreateMapView(pan_Map, MapPanelEnv().page.pageTimeoutMs);
  WebBrowser1->widget()->setObjectName(QStringLiteral("WebBrowser1"));
  mapLay->addWidget(WebBrowser1->widget(), 1);
  topLay->addWidget(pan_Map, 1);

  pan_Right = ui::make<QWidget>("pan_Right", top);
  pan_Right->setFixedWidth(150);
  auto *right = new QVBoxLayout(pan_Right);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(2);
  ListBox1 = ui::make<QListWidget>("ListBox1", pan_Right);
  right->addWidget(ListBox1, 1);
  btn_PdaMsg = ui::button("btn_PdaMsg", QStringLiteral("PDA공지"), pan_Right, right);
  cbDrv_Live = ui::make<QCheckBox>("cbDrv_Live", pan_Right, QStringLiteral("추적"));
  right->addWidget(cbDrv_Live);
  topLay->addWidget(pan_Right);
  split->addWidget(top);

  // The driver's details and his orders.
  pan_Bottom = ui::make<QWidget>("pan_Bottom", split);
  auto *bottom = new QHBoxLayout(pan_Bottom);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(2);
  auto *detail = new QWidget(pan_Bottom);
  detail->setFixedWidth(220);
  auto *grid = new QGridLayout(detail);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setVerticalSpacing(1);
  // Adds a caption and value row. In row 0 the value spans one column, which leaves column 2 free
  // for the driver's name; in the other rows it spans both.
  const auto line = [detail, grid](int r, const QString &caption, const char *name) {
    auto *c = new QLabel(caption, detail);
    grid->addWidget(c, r, 0);
    QLabel *v = ui::make<QLabel>(name, detail);
    grid->addWidget(v, r, 1, 1, r == 0 ? 1 : 2);
    return std::make_pair(c, v);
  };
  lbl_DrvId = line(0, QStringLiteral("기사명"), "lbl_DrvId").second;
  lbl_DrvName = ui::make<QLabel>("lbl_DrvName", detail);
  grid->addWidget(lbl_DrvName, 0, 2);
  lbl_Company = line(1, QStringLiteral("소속"), "lbl_Company").second;
  lbl_Car = line(2, QStringLiteral("차종"), "lbl_Car").second;
  lbl_Hp = line(3, QStringLiteral("핸드폰"), "lbl_Hp").second;
  lbl_Pda = line(4, QStringLiteral("PDA"), "lbl_Pda").second;
  std::tie(lbl_ScoreCaption, lbl_Score) = line(5, QStringLiteral("점수"), "lbl_Score");
  cbInsung_Drv_Live = ui::make<QCheckBox>("cbInsung_Drv_Live", detail, QStringLiteral("추적"));
  cbInsung_Drv_Live->hide();
  grid->addWidget(cbInsung_Drv_Live, 6, 0);
  btn_Refresh = ui::make<QPushButton>("btn_Refresh", detail, QStringLiteral("Refresh"));
  grid->addWidget(btn_Refresh, 6, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(7, 1);
  bottom->addWidget(detail);
  orders = new Tframe_DrvOrderInfo(pan_Bottom);
  bottom->addWidget(orders, 1);
  split->addWidget(pan_Bottom);
  split->setStretchFactor(0, 1);
  split->setSizes({440, 170});

  auto *status = new QHBoxLayout;
  status->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {
    StatusPanels[i] = ui::make<QLabel>(i == 0 ? "StatusPanel0" : "StatusPanel1", this);
    StatusPanels[i]->setFrameShape(QFrame::Panel);
    StatusPanels[i]->setFrameShadow(QFrame::Sunken);
    StatusPanels[i]->setFixedWidth(i == 0 ? 50 : 155);
    status->addWidget(StatusPanels[i]);
  }
  status->addStretch(1);
  root->addLayout(status);

  Timer1 = timer(this, "Timer1", 10000);
  Timer2 = timer(this, "Timer2", 1000);
  TmKmcPicker = timer(this, "TmKmcPicker", 2000);
  // The one repeating timer here: its handler does not start it again, so it runs until it is
  // stopped.
  TmKmcPicker->setSingleShot(false);
  connect(Timer1, &QTimer::timeout, this, &Tfrm_DRAV2_DrvMap::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &Tfrm_DRAV2_DrvMap::Timer2Timer);
  connect(TmKmcPicker, &QTimer::timeout, this, &Tfrm_DRAV2_DrvMap::TmKmcPickerTimer);

  connect(btn_Points, &QPushButton::toggled, this, &Tfrm_DRAV2_DrvMap::paintPoints);
  connect(btn_Side, &QPushButton::clicked, this, [this] { pan_Right->setVisible(!pan_Right->isVisible()); });
  connect(btn_Refresh, &QPushButton::clicked, this, &Tfrm_DRAV2_DrvMap::loadPage);
  connect(btn_PdaMsg, &QPushButton::clicked, this, &Tfrm_DRAV2_DrvMap::btn_PdaMsgClick);
  // clicked is sent for the user's clicks and not for setChecked(), so code that ticks a box
  // itself has to call TrackingClick as well.
  connect(cbDrv_Live, &QCheckBox::clicked, this, &Tfrm_DRAV2_DrvMap::TrackingClick);
  connect(cbInsung_Drv_Live, &QCheckBox::clicked, this, &Tfrm_DRAV2_DrvMap::TrackingClick);
  connect(ListBox1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *item) { ListBox1Click(ListBox1->row(item)); });
  // The server's orders arrive after LoadDriverOrders has returned. drawOnOrders_ is good for one
  // arrival, so a later reload of the order list does not draw on the map unless an update asked
  // for it.
  connect(orders, &Tframe_DrvOrderInfo::serverOrdersShown, this, [this] {
    if (!drawOnOrders_) return;
    drawOnOrders_ = false;
    DrawDriverOrders();
  });
  paintPoints();
  fillList();
}

// Page answers and posted requests hold a weak pointer to alive_ and check it before they touch
// the window. The position thread is cut off from the window instead of being waited for, so
// closing does not block on the network.
Tfrm_DRAV2_DrvMap::~Tfrm_DRAV2_DrvMap() {
  *alive_ = false;
  if (thread_) {
    // The request holds nothing of the window: it ends on its own and frees itself.
    thread_->disconnect(this);
    thread_->requestInterruption();
    LeaveThread(thread_);
  }
}

// Items are added in the order of DrvMapDrivers, because a list row is used directly as an index
// into that vector.
void Tfrm_DRAV2_DrvMap::fillList() {
  ListBox1->clear();
  for (const TDriver_Info &d : App().DrvMapDrivers) ListBox1->addItem(RecentDriverItem(d));
}

void Tfrm_DRAV2_DrvMap::loadPage() {
  // Stopped and started around the load, so the first read of the place name comes a full second
  // after the page was requested.
  Timer2->stop();
  WebBrowser1->LoadHtmlToBrowser(MapPageHtml(MapPanelEnv().page.source));
  Timer2->start();
}

void Tfrm_DRAV2_DrvMap::runPage(const QString &script) { WebBrowser1->RunScript(script); }

void Tfrm_DRAV2_DrvMap::paintPoints() {
  const QColor face = btn_Points->isChecked() ? kPointsOn : kPointsOff;
  btn_Points->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(face.name()));
}

void Tfrm_DRAV2_DrvMap::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window, and must not reload the page and lose what is drawn on it. A show() from the program
  // does reload it.
  if (event->spontaneous()) return;
  mapTools_->resetBuilding();
  loadPage();
}

void Tfrm_DRAV2_DrvMap::closeEvent(QCloseEvent *event) {
  // WA_DeleteOnClose deletes the window later, from the event loop. Without these stops a timer
  // could still tick in between.
  Timer1->stop();
  Timer2->stop();
  TmKmcPicker->stop();
  QWidget::closeEvent(event);
}

// ---- showing a driver ------------------------------------------------------------------------------

void Tfrm_DRAV2_DrvMap::ShowDriverPosition(const DriverMapRequest &request) {
  // Clears the minimised bit alone, so a maximised window comes back maximised.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  // setWindowFlag() hides the window, hence the show(), which also reloads the page through
  // showEvent. The comparison spares a request with an unchanged flag both effects.
  if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != request.onTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, request.onTop);
    show();
  }
  raise();
  activateWindow();
  ShowDriverPosition(request.drvNo, -1, true, request.text);
}

// With listIndex -1 the driver is placed among the recent ones by drvNo. With another index that
// entry is used as it stands and drvNo is not looked at, which keeps the list's order on clicks
// and tracking ticks.
void Tfrm_DRAV2_DrvMap::ShowDriverPosition(int drvNo, int listIndex, bool hideMsgPanel, const QString &orderNo) {
  if (PositionBusy) {
    // Runs once the running update has finished; a later request replaces an earlier one.
    pending_ = Request{drvNo, listIndex, hideMsgPanel, orderNo};
    return;
  }
  // No tick may start in the middle of an update. Timer2 is started again on both paths below,
  // Timer1 in finishUpdate if tracking is on.
  Timer2->stop();
  Timer1->stop();
  PositionBusy = true;
  if (hideMsgPanel && message) message->hide();

  ShownOrderNo = orderNo;
  Partner = ReadPartnerDriver(*db_, orderNo);
  PartnerShown = Partner.shown;
  PlatformOrderId = Partner.platformOrderId;

  QVector<TDriver_Info> &recent = App().DrvMapDrivers;
  // The list box has to follow the vector, since CurListIndex is used for both: the row reported
  // as removed is taken out before the driver is added. takeItem() hands the item to the caller,
  // hence the delete.
  if (listIndex == -1) {
    const RecentPlacement placed = PlaceRecentDriver(recent, drvNo, [this](int no) {
      TDriver_Info info;
      LoadDriverInfo(*db_, no, info);
      return info;
    });
    if (placed.removedItem >= 0 && placed.removedItem < ListBox1->count())
      delete ListBox1->takeItem(placed.removedItem);
    ListBox1->addItem(RecentDriverItem(recent[placed.index]));
    CurListIndex = placed.index;
  } else {
    CurListIndex = listIndex;
  }
  // A copy, because showOwn still needs the driver when the reply arrives and the shared list may
  // have changed by then. An index out of range gives an empty record.
  const TDriver_Info driver = CurListIndex >= 0 && CurListIndex < recent.size() ? recent[CurListIndex] : TDriver_Info{};
  CurDriverNo = driver.DrvNo;
  ListBox1->setCurrentRow(CurListIndex);

  // A partner's update is complete when showPartner returns. For an own driver PositionBusy stays
  // set until the reply is handled, and requests made meanwhile wait in pending_.
  if (PartnerShown) {
    showPartner();
    finishUpdate();
  } else {
    showOwn(driver);
  }
}

void Tfrm_DRAV2_DrvMap::showPartner() {
  // Tracking is switched on without a click for a partner driver. setChecked() does not send
  // clicked, so TrackingClick is called by hand to start the timers.
  if (!cbInsung_Drv_Live->isChecked()) {
    cbInsung_Drv_Live->setChecked(true);
    TrackingClick(true);
  }
  setWindowTitle(QStringLiteral("외부기사 ") + Partner.id + QStringLiteral(" / ") + Partner.name);
  lbl_DrvId->setText(Partner.id);
  lbl_DrvName->setText(Partner.name);
  lbl_Hp->setText(Partner.tel);
  for (QLabel *l : {lbl_Company, lbl_Car, lbl_Pda, lbl_Score}) l->clear();
  pan_Right->hide();
  lbl_Score->hide();
  lbl_ScoreCaption->hide();
  cbInsung_Drv_Live->show();

  const TDriver_Info entry = CurListIndex >= 0 && CurListIndex < App().DrvMapDrivers.size()
                                 ? App().DrvMapDrivers[CurListIndex]
                                 : TDriver_Info{};
  const PartnerMarker marker = PartnerMarkerCalls(Partner, CurDriverNo, entry.f_user_ID);
  // The old markers go first, or the driver would be seen at both his old and his new place.
  runPage(RemoveDriverMarkersCall());
  runPage(marker.markerCall);
  // Stored before DrawDriverOrders below, which passes these texts on with the order rows.
  PosLatText = marker.pos.lat;
  PosLonText = marker.pos.lon;
  runPage(marker.moveCall);
  Timer2->start();
  // The single order is put in the model first because the drawing reads its rows. It is drawn
  // whatever the state of btn_Points, unlike an own driver's orders.
  orders->ShowSingleOrder(ShownOrderNo);
  DrawDriverOrders();
}

void Tfrm_DRAV2_DrvMap::showOwn(const TDriver_Info &driver) {
  cbInsung_Drv_Live->hide();
  pan_Right->show();
  lbl_Score->show();
  lbl_ScoreCaption->show();
  setWindowTitle(driver.f_user_ID + QStringLiteral(" / ") + driver.f_user_nm);
  lbl_DrvId->setText(driver.f_user_ID);
  lbl_DrvName->setText(driver.f_user_nm);
  lbl_Company->setText(driver.ComName + QLatin1Char('-') + driver.f_coms_no.str());
  lbl_Car->setText(GetCarTypeName(driver.f_car_cd.str(), driver.f_car_code.str()));
  lbl_Hp->setText(driver.f_hp);
  lbl_Pda->setText(driver.f_pda);
  lbl_Score->setText(QString::number(driver.DrvLevel));

  // Removed before the request goes out, so a failed request leaves no outdated position on the
  // map.
  runPage(RemoveDriverMarkersCall());
  // The host is chosen here on the main thread; the thread only talks to it.
  const Endpoint endpoint = ServiceEndpoint(DispatchPort::Drivers);
  SqlTrace(QStringLiteral("Socket Info"), endpoint.host + QStringLiteral(" , ") + QString::number(endpoint.port));
  const LineRequest request = MakeLineRequest(endpoint, DriverPositionLine(driver.ExtNo), ReplyRead::OneLine,
                                              kPositionConnectMs, kPositionReadMs);
  // Shared by the thread, which writes it, and the finished handler, which reads it once the
  // thread is done. It stays valid for the thread even if the window is destroyed first.
  auto reply = std::make_shared<LineReply>();
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("DriverMapPosition"));
  // With the window as context this runs on the main thread. thread_ is cleared before
  // ownPositionArrived, because that ends in finishUpdate, whose signal may lead to a new request
  // that sets thread_ again.
  connect(thread_, &QThread::finished, this, [this, reply, driver] {
    thread_->deleteLater();
    thread_ = nullptr;
    ownPositionArrived(*reply, driver);
  });
  thread_->start();
}

void Tfrm_DRAV2_DrvMap::ownPositionArrived(const LineReply &reply, const TDriver_Info &driver) {
  if (reply.failed() || reply.status == LineReply::Status::Refused) {
    // No marker; the next tracking tick asks the other host.
    SwitchHostAfterFailure(DispatchPort::Drivers);
  } else {
    const PositionTexts pos = DriverPositionOf(reply.text);
    PosLatText = pos.lat;
    PosLonText = pos.lon;
    runPage(OwnDriverMarkerCall(pos, driver));
    runPage(MoveMapTextsCall(pos));
  }
  Timer2->start();
  // Set before the load, so that the handler of serverOrdersShown finds it even if the signal
  // comes during the call. The update is finished without waiting for the orders.
  drawOnOrders_ = btn_Points->isChecked();
  orders->LoadDriverOrders(false, QString::number(driver.DrvNo), 1, 0, -1);
  finishUpdate();
}

// The common end of both paths. Timer1 is started here, so its 10 seconds count from the end of an
// update: one that took 3 seconds is repeated about 13 seconds after it began.
void Tfrm_DRAV2_DrvMap::finishUpdate() {
  if (cbDrv_Live->isChecked() || cbInsung_Drv_Live->isChecked()) Timer1->start();
  if (PlatformOrderId.isEmpty()) TmKmcPicker->stop();
  // Timer1Timer repeats the update from these two values.
  PrevDriverNo = CurDriverNo;
  PrevListIndex = CurListIndex;
  // Cleared before the signal, so a slot that asks for another driver is served directly and not
  // put in pending_.
  PositionBusy = false;
  emit positionShown();
  // Emptied before the request is posted, so it runs once. Posting it lets the current call chain
  // unwind first and keeps updates from nesting.
  if (pending_) {
    const Request next = *pending_;
    pending_.reset();
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, this, [this, next, alive] {
      if (const auto live = alive.lock(); live && *live)
        ShowDriverPosition(next.drvNo, next.listIndex, next.hideMsgPanel, next.orderNo);
    });
  }
}

// Needs the order rows in the model and the position texts already set; it reads both as they are
// now.
void Tfrm_DRAV2_DrvMap::DrawDriverOrders() {
  for (const QString &call : DriverOrderCalls(orders->model->rows(), {PosLatText, PosLonText})) runPage(call);
}

// ---- controls --------------------------------------------------------------------------------------

void Tfrm_DRAV2_DrvMap::ListBox1Click(int row) {
  // The list is hidden while a partner driver is shown, and PartnerShown guards the same case
  // here. The row is checked against the vector, which it indexes.
  if (PartnerShown || row < 0 || row >= App().DrvMapDrivers.size()) return;
  // The list is disabled during the call only. For an own driver the call returns once the thread
  // has started, so a click made while the reply is awaited is taken and waits in pending_.
  ListBox1->setEnabled(false);
  ShowDriverPosition(App().DrvMapDrivers[row].DrvNo, row, true, QString());
  ListBox1->setEnabled(true);
}

void Tfrm_DRAV2_DrvMap::btn_PdaMsgClick() {
  // Made on the first click and reused afterwards; as a child of the window it is deleted with it.
  if (!message) {
    message = new Tframe_DrvSendMsg(this);
    message->PlaceDriverList(QRect(5, 225, 236, 125));
  }
  // Centred at the top, but not moved past the left edge: in a window 800 wide, a frame of 300
  // goes to x = 250 and one of 900 to 0.
  message->move(std::max(0, (width() - message->width()) / 2), 0);
  // ShowDriverInfo takes no driver number, so the number is set before it is called.
  message->setDriverNo(CurDriverNo);
  message->ShowDriverInfo();
  message->OpenPanel(true, false, false, QString(), App().CurComIndex);
  message->show();
  message->raise();
}

// Serves both tracking boxes. Timer1 follows the tick in either case; TmKmcPicker is touched only
// when the order has a platform id, and finishUpdate stops it once an order without one is shown.
void Tfrm_DRAV2_DrvMap::TrackingClick(bool ticked) {
  if (ticked)
    Timer1->start();
  else
    Timer1->stop();
  if (PlatformOrderId.isEmpty()) return;
  if (ticked)
    TmKmcPicker->start();
  else
    TmKmcPicker->stop();
}

// Repeats the last update with its list index, so the recent list is not reordered, and leaves an
// open message panel alone. The order number goes along so that a partner's record is read afresh.
void Tfrm_DRAV2_DrvMap::Timer1Timer() { ShowDriverPosition(PrevDriverNo, PrevListIndex, false, ShownOrderNo); }

// The page answers later through the callback, possibly after the window has gone, hence the check
// of alive first. An empty name keeps the last place in the status line. The timer is started
// again from the answer, so there is one read at a time, and a hidden window stops reading until
// an update or a page load starts the timer.
void Tfrm_DRAV2_DrvMap::Timer2Timer() {
  std::weak_ptr<bool> alive = alive_;
  WebBrowser1->TakePageInputs({QStringLiteral("LocalName")}, {}, [this, alive](const MapView::PageInputs &inputs) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    const QString place = inputs.value(QStringLiteral("LocalName")).trimmed();
    if (!place.isEmpty()) StatusPanels[1]->setText(place);
    if (isVisible()) Timer2->start();
  });
}

void Tfrm_DRAV2_DrvMap::TmKmcPickerTimer() {
  bool ok = false;
  // Surrounding blanks are dropped, so " 1205 " gives 1205. A text that is not a whole number is
  // passed on as 0.
  const int order = ShownOrderNo.trimmed().toInt(&ok);
  OpenOrderLib().PickerInfo(ok ? order : 0);
}

// Registers the window as a single one. The factory shows it straight away, which loads the map
// page, but sets no driver: that takes a call of ShowDriverPosition. The window deletes itself
// when closed.
void RegisterDriverMap() {
  RegisterWindowFactory(
      {kDriverMapClass, QStringLiteral("관제"), WindowUse::Single, [](QWidget *owner, const WindowArgs &) -> QObject * {
         auto *w = new Tfrm_DRAV2_DrvMap(owner);
         w->show();
         return w;
       }});
}

}  // namespace drav
