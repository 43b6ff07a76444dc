/*
 * Shows an address or an order's places on a map, searches for addresses and hands a chosen hit to
 * whichever host opened the panel. Open stores the host and places, then ShowMap loads the page
 * and starts a search; its answer comes back through GeocodeAddress to showHits. The shown point,
 * kept as text in FLatText and FLonText, feeds both the map moves and the driver request. Sequence
 * numbers decide which search answer still counts, while the driver view allows one worker thread
 * at a time and takes its result back on the main thread.
 */
#include "orderpanels/display_map_frame.h"
#include "core/system/left_threads.h"

#include "core/app_context.h"
#include "core/geo/web_geocoders.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "orderpanels/customer_panel.h"
#include "platform/map_page.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/driver_requests.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStackedLayout>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

using ui::button;
using ui::make;

// The function's static is built on the first call and shared by all callers, so a change made
// through the reference is seen by the next search or page load.
MapPanelSettings &MapPanelEnv() {
  static MapPanelSettings settings;
  return settings;
}

// ---------------------------------------------------------------- the driver grid

namespace {

const char *const kDriverHeaders[15] = {"No.",      "기사명", "구분", "Km",     "RUN",  "건",       "핸드폰", "충전금",
                                        "기사번호", "경도",   "위도", "소속사", "지사", "오더번호", "차량"};
// A width of 0 hides the column but keeps its data in the model: hidden column 14, for example,
// still decides the background of column 2.
const int kDriverWidths[15] = {40, 54, 58, 39, 24, 24, 80, 73, 0, 0, 0, 98, 0, 0, 0};

// Enter and double clicks of the panel's edits, as their handlers want them.
class EditKeys : public QObject {
 public:
  EditKeys(QObject *parent, std::function<void()> enter, std::function<void()> doubleClick, bool swallowEnter)
      : QObject(parent), enter_(std::move(enter)), doubleClick_(std::move(doubleClick)), swallow_(swallowEnter) {}

 protected:
  // A double click is consumed even without a handler, so the edit's own word selection does not
  // run. Enter is consumed when there is a handler or when swallow_ is set; other events go on to
  // the edit.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      if (doubleClick_) doubleClick_();
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (enter_) enter_();
        return swallow_ || bool(enter_);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> enter_, doubleClick_;
  bool swallow_;
};

}  // namespace

// The reset tells the view that all its indexes are void, so the selection does not carry over to
// the new rows.
void NearbyDriverModel::setRows(QList<QStringList> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// Cells are read with value(), so a row with fewer than 15 fields yields empty text instead of an
// out-of-range access. A count in column 5 that is not a number is coloured as 0.
QVariant NearbyDriverModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &r = rows_[index.row()];
  const int c = index.column();
  switch (role) {
    case Qt::DisplayRole: return r.value(c);
    case Qt::TextAlignmentRole:
      return c == 3 || c == 7 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                              : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (c == 2) return NearbyVehicleBackground(r.value(14));
      if (c == 5) return NearbyCountBackground(r.value(5).trimmed().toInt());
      return QColor(Qt::white);
    case Qt::ForegroundRole:
      if (c == 5) return NearbyCountText(r.value(5).trimmed().toInt());
      return QColor(Qt::black);
    default: return {};
  }
}

QVariant NearbyDriverModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 15) return {};
  return QString::fromUtf8(kDriverHeaders[section]);
}

// ---------------------------------------------------------------- the driver view

NearbyDriverView::NearbyDriverView(QWidget *parent, std::function<QPointF()> point)
    : QObject(parent), point_(std::move(point)) {
  FlatPanel4 = make<QFrame>("FlatPanel4", parent);
  auto *drvBox = new QVBoxLayout(FlatPanel4);
  drvBox->setContentsMargins(0, 0, 0, 0);
  drvBox->setSpacing(1);
  FlatPanel6 = make<QFrame>("FlatPanel6", FlatPanel4);
  auto *req = new QHBoxLayout(FlatPanel6);
  req->setContentsMargins(2, 2, 2, 2);
  req->setSpacing(2);
  FlatComboBox1 = make<QComboBox>("FlatComboBox1", FlatPanel6);
  FlatComboBox1->addItems({QStringLiteral("자사"), QStringLiteral("그룹"), QStringLiteral("전체")});
  req->addWidget(FlatComboBox1);
  FlatComboBox2 = make<QComboBox>("FlatComboBox2", FlatPanel6);
  FlatComboBox2->addItems({QStringLiteral("반경 1Km"), QStringLiteral("반경 2Km"), QStringLiteral("반경 3Km"),
                           QStringLiteral("반경 5Km"), QStringLiteral("반경 10Km")});
  // Index 2 is the 3Km entry. The click handler passes the index, not the text, to NearbyRadiusKm,
  // so the order of these entries matters.
  FlatComboBox2->setCurrentIndex(2);
  req->addWidget(FlatComboBox2);
  Label1 = ui::label("Label1", QStringLiteral("기사명/번호"), FlatPanel6, req);
  FlatEdit1 = make<QLineEdit>("FlatEdit1", FlatPanel6);
  req->addWidget(FlatEdit1, 1);
  FlatButton4 = ui::fitToCaption(button("FlatButton4", QStringLiteral("검색"), FlatPanel6, req));
  drvBox->addWidget(FlatPanel6);
  AdvSplitter1 = make<QSplitter>("AdvSplitter1", FlatPanel4, Qt::Vertical);
  cxGrid6 = make<QTableView>("cxGrid6", AdvSplitter1);
  cxGrid6->setModel(&cxGridTableView1);
  cxGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid6->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid6->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid6->verticalHeader()->hide();
  cxGrid6->verticalHeader()->setDefaultSectionSize(17);
  cxGrid6->verticalHeader()->setMinimumSectionSize(17);
  // The focused row: light blue with black text.
  QPalette pal = cxGrid6->palette();
  pal.setColor(QPalette::Highlight, kNearbyFocusBackground);
  pal.setColor(QPalette::HighlightedText, Qt::black);
  cxGrid6->setPalette(pal);
  for (int c = 0; c < 15; ++c) {
    if (kDriverWidths[c] == 0)
      cxGrid6->setColumnHidden(c, true);
    else
      cxGrid6->setColumnWidth(c, kDriverWidths[c]);
  }
  cxGridEmpty = ui::label("cxGridEmpty", QStringLiteral("검색된 데이터가 없습니다."), cxGrid6->viewport());
  cxGridEmpty->setAlignment(Qt::AlignCenter);
  cxGridEmpty->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
  cxGridEmpty->setGeometry(0, 20, 420, 24);
  drvBox->addWidget(AdvSplitter1, 1);

  connect(FlatButton4, &QPushButton::clicked, this, &NearbyDriverView::FlatButton4Click);
  // The empty Enter handler together with swallowing means that Enter does nothing here and does
  // not travel on to the parent widgets; the request starts from the button.
  FlatEdit1->installEventFilter(new EditKeys(
      this, {}, [this] { FlatEdit1->clear(); }, true));
}

NearbyDriverView::~NearbyDriverView() {
  // A request still out ends on its own thread, which then goes; its answer has nobody to go to.
  if (thread_) thread_->disconnect(this);
}

void NearbyDriverView::FlatButton4Click() {
  // thread_ stays set until the finished handler has run, so it doubles as the busy flag.
  if (thread_) return;  // one request at a time
  const CompanyScope scope = App().companyScope();
  // Without a company of its own the scope falls back to group 0.
  const int group = scope.own() ? scope.own()->f_grp_no : 0;
  const NearbyDriverScope s = NearbyScopeOf(FlatComboBox1->currentIndex(), group, scope.allComKeys);
  const double radius = NearbyRadiusKm(FlatComboBox2->currentIndex());
  const QString text = FlatEdit1->text().trimmed();
  // The point carries latitude in x and longitude in y, the reverse of the usual map axes. With
  // FLatText at 37.5 and FLonText at 127.0, lat becomes 37.5 and lon 127.0.
  const QPointF at = point_();
  const double lat = at.x(), lon = at.y();
  // The old rows go before the request starts, so the grid does not show drivers of an earlier
  // point while the new answer is awaited.
  cxGridTableView1.setRows({});
  cxGridEmpty->show();
  FlatButton4->setEnabled(false);
  // The host is chosen here; the thread only talks to it.
  const Endpoint endpoint = ServiceEndpoint(DispatchPort::Drivers);
  // The thread names the vehicles from its own copy of the code tables.
  const CodeTable codes = App().CodeArrays;
  // The worker fills this object and the finished handler reads it after the work is over, so no
  // lock is needed. Shared ownership keeps it alive for the worker even if the view is destroyed
  // meanwhile.
  auto result = std::make_shared<NearbyDrivers>();
  thread_ =
      QThread::create([=] { *result = FillNearbyDrivers(endpoint, s.group, s.keys, text, lat, lon, radius, codes); });
  thread_->setObjectName(QStringLiteral("NearbyDrivers"));
  LeaveThread(thread_);
  // Connected before start(), because a very short run could otherwise finish unnoticed and leave
  // thread_ set and the button disabled. With this as context the handler runs on the view's
  // thread, where widgets may be touched.
  connect(thread_, &QThread::finished, this, [this, result] {
    // Cleared first, so a listener of loaded() can already start the next request.
    thread_ = nullptr;
    // This request is not repeated; the switch is made for later ones. Whatever rows the result
    // holds are still listed, and an empty list leaves the notice showing.
    if (result->failed) SwitchHostAfterFailure(DispatchPort::Drivers);
    QList<QStringList> rows = std::move(result->rows);
    SortByDistance(rows);
    cxGridTableView1.setRows(std::move(rows));
    cxGridEmpty->setVisible(cxGridTableView1.rowCount() == 0);
    FlatButton4->setEnabled(true);
    emit loaded();
  });
  thread_->start();
}

// ---------------------------------------------------------------- the frame

Tframe_Display_Map::Tframe_Display_Map(QWidget *window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("frame_Display_Map"));
  build();
}

Tframe_Display_Map::~Tframe_Display_Map() = default;

// Makes all widgets except the browser, which waits for firstLayout. They hang under the window
// through Panel_Map, not under this frame object.
void Tframe_Display_Map::build() {
  Panel_Map = make<QFrame>("Panel_Map", window_);
  Panel_Map->setFrameShape(QFrame::Box);
  Panel_Map->setStyleSheet(QStringLiteral("QFrame#Panel_Map { background: rgb(240, 240, 240); }"));
  Panel_Map->hide();
  auto *box = new QVBoxLayout(Panel_Map);
  box->setContentsMargins(1, 1, 1, 1);
  box->setSpacing(0);

  title.Panel_Title = make<QFrame>("Panel_Title", Panel_Map);
  title.Panel_Title->setFixedHeight(26);
  title.Panel_Title->setStyleSheet(QStringLiteral("QFrame#Panel_Title { background: rgb(70, 90, 130); }"));
  auto *titleRow = new QHBoxLayout(title.Panel_Title);
  titleRow->setContentsMargins(6, 1, 2, 1);
  title.Panel_TitleCaption = ui::label("Panel_TitleCaption", QStringLiteral("위치 보기"), title.Panel_Title, titleRow);
  title.Panel_TitleCaption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  titleRow->addStretch();
  title.FlatButton8 =
      ui::fitToCaption(button("FlatButton8", QStringLiteral("주변기사찾기"), title.Panel_Title, titleRow));
  title.FlatSpeedButton7 = button("FlatSpeedButton7", QStringLiteral("X"), title.Panel_Title, titleRow);
  title.FlatSpeedButton7->setToolTip(QStringLiteral("닫기"));
  title.FlatSpeedButton7->setFixedWidth(24);
  box->addWidget(title.Panel_Title);

  // The two views share one area. FlatPanel5 is added first and is therefore the current one until
  // showDriverView switches.
  views_ = new QStackedLayout;
  box->addLayout(views_, 1);

  // The map view: the browser over the search bar.
  FlatPanel5 = make<QFrame>("FlatPanel5", Panel_Map);
  auto *mapBox = new QVBoxLayout(FlatPanel5);
  mapBox->setContentsMargins(0, 0, 0, 0);
  mapBox->setSpacing(0);
  FlatPanel7 = make<QFrame>("FlatPanel7", FlatPanel5);
  auto *browserBox = new QVBoxLayout(FlatPanel7);
  browserBox->setContentsMargins(0, 0, 0, 0);
  mapBox->addWidget(FlatPanel7, 1);
  buildSearchBar();
  mapBox->addWidget(search.FlatPanel1);
  views_->addWidget(FlatPanel5);

  // The lambda reads the two texts when a request starts, so the drivers are sought around the
  // latest picked hit without the view being told of each change.
  drivers = new NearbyDriverView(Panel_Map, [this] { return QPointF(MapDegrees(FLatText), MapDegrees(FLonText)); });
  views_->addWidget(drivers->FlatPanel4);
  connect(drivers, &NearbyDriverView::loaded, this, &Tframe_Display_Map::driversLoaded);

  // The hit list is put in no layout, which lets it float over the map; showHits sets its geometry
  // by hand.
  buildHitList();

  connect(title.FlatButton8, &QPushButton::clicked, this, &Tframe_Display_Map::FlatButton8Click);
  // This only hides the panel. A search still out keeps its number and its answer is still taken
  // in, unlike after CloseMap.
  connect(title.FlatSpeedButton7, &QPushButton::clicked, Panel_Map, &QWidget::hide);
}

void Tframe_Display_Map::buildSearchBar() {
  MapSearchBar &s = search;
  s.FlatPanel1 = make<QFrame>("FlatPanel1", FlatPanel5);
  // The whole bar stays disabled until ShowMap has a page and a search under way.
  s.FlatPanel1->setEnabled(false);
  auto *bar = new QVBoxLayout(s.FlatPanel1);
  bar->setContentsMargins(2, 2, 2, 2);
  bar->setSpacing(2);
  s.FlatPanel8 = make<QFrame>("FlatPanel8", s.FlatPanel1);
  auto *row1 = new QHBoxLayout(s.FlatPanel8);
  row1->setContentsMargins(0, 0, 0, 0);
  row1->setSpacing(2);
  s.edtAddr = make<QLineEdit>("edtAddr", s.FlatPanel8);
  row1->addWidget(s.edtAddr, 1);
  s.FlatButton7 = ui::fitToCaption(button("FlatButton7", QStringLiteral("검색"), s.FlatPanel8, row1));
  s.FlatButton3 = ui::fitToCaption(button("FlatButton3", QStringLiteral("현위치로이동"), s.FlatPanel8, row1));
  s.FlatButton6 = ui::fitToCaption(button("FlatButton6", QStringLiteral("현위치주소"), s.FlatPanel8, row1));
  bar->addWidget(s.FlatPanel8);
  auto *row2 = new QHBoxLayout;
  row2->setSpacing(2);
  s.FlatEdit2 = make<QLineEdit>("FlatEdit2", s.FlatPanel1);
  row2->addWidget(s.FlatEdit2, 1);
  s.FlatButton2 = ui::fitToCaption(button("FlatButton2", QStringLiteral("좌표만 적용"), s.FlatPanel1, row2));
  s.FlatButton1 = ui::fitToCaption(button("FlatButton1", QStringLiteral("주소,좌표적용"), s.FlatPanel1, row2));
  s.FlatButton2->setProperty("Tag", 1);
  s.FlatButton1->setProperty("Tag", 0);
  bar->addLayout(row2);
  // Measured after both rows have been added, so the height fits them; the browser above takes all
  // the remaining space.
  s.FlatPanel1->setFixedHeight(s.FlatPanel1->sizeHint().height());

  connect(s.FlatButton6, &QPushButton::clicked, this, &Tframe_Display_Map::FlatButton6Click);
  connect(s.FlatButton7, &QPushButton::clicked, this, &Tframe_Display_Map::FlatButton7Click);
  connect(s.FlatButton2, &QPushButton::clicked, this, [this] { FlatButton2Click(1); });
  connect(s.FlatButton1, &QPushButton::clicked, this, [this] { FlatButton2Click(0); });
  connect(s.FlatButton3, &QPushButton::clicked, this, &Tframe_Display_Map::FlatButton3Click);
  // Both edits act on edtAddr: Enter in FlatEdit2 also searches edtAddr's text, and a double click
  // there empties edtAddr, not FlatEdit2.
  for (QLineEdit *e : {s.edtAddr, s.FlatEdit2})
    e->installEventFilter(new EditKeys(
        this, [this] { FlatButton7Click(); }, [this] { edtAddrDblClick(); }, true));
}

void Tframe_Display_Map::buildHitList() {
  MapHitList &h = hitList;
  h.FlatPanel2 = make<QFrame>("FlatPanel2", Panel_Map);
  h.FlatPanel2->setFrameShape(QFrame::Box);
  h.FlatPanel2->setStyleSheet(QStringLiteral("QFrame#FlatPanel2 { background: white; }"));
  auto *hitBox = new QVBoxLayout(h.FlatPanel2);
  hitBox->setContentsMargins(1, 1, 1, 1);
  hitBox->setSpacing(0);
  auto *hitTitle = new QHBoxLayout;
  ui::label("FlatPanel2Caption", QStringLiteral("검색결과"), h.FlatPanel2, hitTitle);
  hitTitle->addStretch();
  h.FlatSpeedButton1 = button("FlatSpeedButton1", QStringLiteral("X"), h.FlatPanel2, hitTitle);
  h.FlatSpeedButton1->setToolTip(QStringLiteral("닫기"));
  h.FlatSpeedButton1->setFixedWidth(24);
  hitBox->addLayout(hitTitle);
  h.ListBox1 = make<QListWidget>("ListBox1", h.FlatPanel2);
  hitBox->addWidget(h.ListBox1);
  h.FlatPanel2->hide();

  connect(h.FlatSpeedButton1, &QPushButton::clicked, h.FlatPanel2, &QWidget::hide);
  // The list row is used directly as an index into hits_, which works because showHits adds the
  // titles in the order of the hits.
  connect(h.ListBox1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *item) { ListBox1Click(hitList.ListBox1->row(item)); });
}

void Tframe_Display_Map::firstLayout() {
  FlatPanel5->show();
  drivers->FlatPanel4->hide();
  // 437 wide; as high as the title bar's top (inside the border) plus 616.
  Panel_Map->resize(437, 1 + 616);
  // Until this line has run WebBrowser1 is null and RunScript drops its calls.
  WebBrowser1 = CreateMapView(FlatPanel7, MapPanelEnv().page.pageTimeoutMs);
  FlatPanel7->layout()->addWidget(WebBrowser1->widget());
  FInitialized = true;
}

// Keeps the panel inside the window. For a window of 1000 by 700 and a panel of 437 by 617, the
// point (800, 200) becomes (563, 83). If the window is smaller than the panel the limit is
// negative and 0 wins, so the top left corner with the title stays visible.
void Tframe_Display_Map::place(const QPoint &at) {
  QPoint p = at;
  if (window_) {
    p.setX(qMax(0, qMin(p.x(), window_->width() - Panel_Map->width())));
    p.setY(qMax(0, qMin(p.y(), window_->height() - Panel_Map->height())));
  }
  Panel_Map->move(p);
}

void Tframe_Display_Map::ShowOrderMap(const OrderMapView &view, const QPoint &at) {
  MapPlaces places;
  places.hostKind = view.mode;
  places.address = view.address;
  // The six coordinates are three latitudes followed by three longitudes: block 1 takes coords[1]
  // and coords[4].
  for (size_t b = 0; b < 3; ++b) {
    places.lat[b] = view.coords[b];
    places.lon[b] = view.coords[3 + b];
  }
  std::unique_ptr<MapPointHost> host;
  auto *window = qobject_cast<Tfrm_DRAV2_S2A *>(window_);
  // Only an order window with an order frame and a mode within the block range gets a host.
  // Otherwise the panel still opens, but the apply buttons have nothing to write to.
  if (window && window->orderFrame() && view.mode >= kMapOrderer && view.mode <= kMapArrival)
    host = std::make_unique<OrderBlockMapHost>(*window->orderFrame(), view.mode);
  Open(std::move(host), places, at);
}

void Tframe_Display_Map::Open(std::unique_ptr<MapPointHost> host, const MapPlaces &places, const QPoint &at,
                              bool driverButton) {
  // The frame now owns the host and destroys the previous one. Host and places are replaced
  // together, before ShowMap reads them.
  host_ = std::move(host);
  places_ = places;
  if (const auto point = places_.blockPoint()) {
    FLatText = point->first;
    FLonText = point->second;
  } else {
    FLatText = FLonText = QStringLiteral("0");
  }
  title.FlatButton8->setVisible(driverButton);
  // Must precede place(), which limits the position by the panel's size, and that size is set in
  // firstLayout.
  if (!FInitialized) firstLayout();
  showDriverView(false);
  place(at);
  Panel_Map->show();
  Panel_Map->raise();
  ShowMap();
}

void Tframe_Display_Map::ShowMap() {
  if (!FInitialized) firstLayout();
  hitList.FlatPanel2->hide();
  search.edtAddr->setText(places_.address);
  search.FlatEdit2->setText(WithoutCountryName(places_.address));
  // The page stays loaded between showings.
  if (!WebBrowser1->PageShown()) WebBrowser1->LoadHtmlToBrowser(MapPageHtml(MapPanelEnv().page.source));
  // For an address, the search normally answers after this method has returned, so the scripts
  // below come first and the move to the hit comes last. An empty address is settled within this
  // call.
  searchWithButtonsOff();
  for (const QString &s : ShowingScripts(places_)) RunScript(s);
  DrawRoute();
  // Enabling the bar does not enable buttons that were switched off themselves; those wait for the
  // search to finish. It has to come before setFocus, which Qt ignores on a disabled widget.
  search.FlatPanel1->setEnabled(true);
  search.edtAddr->setFocus();
}

void Tframe_Display_Map::CloseMap() {
  // Whatever answers later has nothing to show.
  answeredSeq_ = ++searchSeq_;
  // A dropped search never runs its callback, so the buttons it had switched off are restored
  // here. Raising both counters does the dropping: with search 4 out, both become 5, its answer no
  // longer matches, and searching() is false.
  setButtonsEnabled(true);
  Panel_Map->hide();
}

void Tframe_Display_Map::RunScript(const QString &script) {
  if (WebBrowser1) WebBrowser1->RunScript(script);
}

// The route comes from the host's places, not from the hits, so picking another hit does not
// change it.
void Tframe_Display_Map::DrawRoute() {
  const QString route = RouteScript(places_);
  if (!route.isEmpty()) RunScript(route);
}

void Tframe_Display_Map::GeocodeAddress(const QString &address, std::function<void(const MapSearchHits &)> done) {
  // Copied now, so that an answer arriving after another Open is still worked out with the places
  // its search began with.
  const MapPlaces places = places_;
  const auto answer = [places, done](const TGeoList &found) { done(MapHitsOf(found, places, MapPanelEnv())); };
  WebGeocoders *geo = ProgramGeocoders();
  if (!geo) {
    // Answered through a zero timer, so the caller gets its callback after this method has
    // returned, just as it would from a web service. The timer is bound to this frame and dies
    // with it.
    QTimer::singleShot(0, this, [answer] { answer({}); });
    return;
  }
  // The geocoder can outlive the frame. The guard is tested before the callback, which lets
  // callers capture this in it.
  QPointer<Tframe_Display_Map> self(this);
  geo->GeocodeByAddr2Coord(MapSearchAddress(address), [self, answer](const TGeoList &found) {
    if (self) answer(found);
  });
}

void Tframe_Display_Map::SearchOnMap(bool move, bool listHits, std::function<void()> done) {
  hitList.FlatPanel2->hide();
  // Each search takes a new number, and only the newest may show its answer. If 6 starts while 5
  // is out, the answer to 5 is ignored and its callback does not run.
  const int seq = ++searchSeq_;
  const QString address = search.edtAddr->text().trimmed();
  if (address.isEmpty()) {
    // Nothing to search: the fixed point is shown, with no route.
    MapSearchHits none;
    MapPlaces noBlock = places_;
    // Changed in a copy only: the result is then not tied to a block, while places_ still knows
    // which block FlatButton3Click should go to.
    noBlock.hostKind = -1;
    none = MapHitsOf({}, noBlock, MapPanelEnv());
    hits_ = none;
    picked_ = 0;
    hitList.ListBox1->clear();
    FLatText = MapDegreeText(hits_.hits[0].Lat);
    FLonText = MapDegreeText(hits_.hits[0].Lng);
    if (move) RunScript(MoveMapScript(MapDegrees(FLatText), MapDegrees(FLonText)));
    answeredSeq_ = seq;
    // This branch completes before SearchOnMap returns, so callers must be ready for their
    // callback during the call.
    if (done) done();
    emit searchDone();
    return;
  }
  // Until the answer, nothing found stands to be applied.
  hits_ = {};
  picked_ = 0;
  GeocodeAddress(address, [this, seq, move, listHits, done](const MapSearchHits &hits) {
    if (seq != searchSeq_) return;  // a later search, or the panel was closed
    answeredSeq_ = seq;
    showHits(hits, move, listHits);
    if (done) done();
    emit searchDone();
  });
}

void Tframe_Display_Map::showHits(const MapSearchHits &hits, bool move, bool listHits) {
  hits_ = hits;
  picked_ = 0;
  // Relies on MapHitsOf giving at least one entry even when nothing was found; the empty-address
  // branch does the same.
  const TGeo &first = hits_.hits[0];
  search.FlatEdit2->setText(WithoutCountryName(first.Title));
  hitList.ListBox1->clear();
  // A single hit is already the picked one, so the list opens only for two or more.
  if (listHits && hits_.hits.size() > 1) {
    for (const TGeo &g : hits_.hits) hitList.ListBox1->addItem(g.Title);
    hitList.ListBox1->setCurrentRow(0);
    // Over the map, above the lower bar.
    const int bar = search.FlatPanel1->mapTo(Panel_Map, QPoint(0, 0)).y();
    // The list fills the space from 428 down to 2 above the search bar, but is at least 80 high. A
    // bar at 560 gives 130; one at 500 would give 70 and so becomes 80.
    hitList.FlatPanel2->setGeometry(2, 428, Panel_Map->width() - 4, qMax(80, bar - 428 - 2));
    hitList.FlatPanel2->show();
    hitList.FlatPanel2->raise();
  }
  FLatText = MapDegreeText(first.Lat);
  FLonText = MapDegreeText(first.Lng);
  if (move) RunScript(MoveMapScript(MapDegrees(FLatText), MapDegrees(FLonText)));
  DrawRoute();
}

void Tframe_Display_Map::setButtonsEnabled(bool on) {
  // The edits and the closing button are left out, so Enter can start another search while these
  // are off; the newest search then switches them on again.
  for (QPushButton *b : {search.FlatButton7, search.FlatButton3, search.FlatButton6, search.FlatButton2,
                         search.FlatButton1, title.FlatButton8})
    b->setEnabled(on);
}

void Tframe_Display_Map::searchWithButtonsOff() {
  setButtonsEnabled(false);
  SearchOnMap(true, true, [this] { setButtonsEnabled(true); });
}

void Tframe_Display_Map::FlatButton7Click() {
  hitList.FlatPanel2->hide();
  searchWithButtonsOff();
}

void Tframe_Display_Map::edtAddrDblClick() { search.edtAddr->clear(); }

void Tframe_Display_Map::ListBox1Click(int row) {
  if (row < 0 || row >= hits_.hits.size()) return;
  pick(row);
}

// The row must already be checked against hits_, as ListBox1Click does. No new search is made, and
// the list stays open for another choice.
void Tframe_Display_Map::pick(int row) {
  picked_ = row;
  const TGeo &g = hits_.hits[row];
  search.FlatEdit2->setText(WithoutCountryName(g.Title));
  // The picked hit is the point shown, the one the apply buttons take and the drivers are sought around.
  FLatText = MapDegreeText(g.Lat);
  FLonText = MapDegreeText(g.Lng);
  RunScript(MoveMapScript(MapDegrees(FLatText), MapDegrees(FLonText)));
  DrawRoute();
}

void Tframe_Display_Map::FlatButton6Click() {
  setButtonsEnabled(false);
  setButtonsEnabled(true);
}

// Moves the view to the stored place of the host's block. The picked hit and the shown point stay
// as they are, so applying afterwards still writes the hit. The range check also guards the index
// into the coordinate arrays.
void Tframe_Display_Map::FlatButton3Click() {
  if (places_.hostKind < kMapOrderer || places_.hostKind > kMapArrival) return;
  const size_t b = size_t(places_.hostKind);
  RunScript(MoveMapScript(MapDegrees(places_.lat[b]), MapDegrees(places_.lon[b])));
}

void Tframe_Display_Map::FlatButton2Click(int tag) {
  // An early return leaves the panel open, so the operator can wait for the answer or search
  // again.
  if (searching() || hits_.hits.isEmpty()) return;
  const int row = qBound(0, picked_, int(hits_.hits.size()) - 1);
  // Tag 0 asks for the address as well as the coordinates. The text is read from FlatEdit2 at this
  // moment, so what the operator typed over the hit's address is what gets passed on.
  const std::optional<MapApply> apply = MapApplyOf(hits_.hits[row], hits_.found, tag == 0, search.FlatEdit2->text());
  // If there is nothing to apply or no host, nothing is written, but the panel closes all the
  // same.
  if (apply && host_) host_->applyMapPoint(*apply);
  Panel_Map->hide();
}

void Tframe_Display_Map::showDriverView(bool driverView) {
  views_->setCurrentWidget(driverView ? static_cast<QWidget *>(drivers->FlatPanel4) : FlatPanel5);
  // The caption names the view that the next click leads to, not the current one.
  title.FlatButton8->setText(driverView ? QStringLiteral("오더위치보기") : QStringLiteral("주변기사찾기"));
  // The list floats over both views, so it has to be hidden for the grid to be seen; switching
  // back does not reopen it.
  if (driverView) hitList.FlatPanel2->hide();
}

void Tframe_Display_Map::FlatButton8Click() {
  const bool toDrivers = views_->currentWidget() != drivers->FlatPanel4;
  showDriverView(toDrivers);
  // Drivers are requested automatically only while the grid is empty. Rows already listed stay
  // until the search button is pressed.
  if (toDrivers && drivers->cxGridTableView1.rowCount() == 0) drivers->FlatButton4Click();
}

// ---------------------------------------------------------------- hosts of the order window

Tframe_Display_Map *MapFrameOf(Tfrm_DRAV2_S2A &window) { return dynamic_cast<Tframe_Display_Map *>(window.mapFrame()); }

void ShowCustomerCardMap(Tfrm_DRAV2_S2A &window, Tframe_S2A2 &panel, const QString &address) {
  Tframe_Display_Map *map = MapFrameOf(window);
  if (!map) return;
  MapPlaces places;
  places.hostKind = kMapCustomerCard;
  places.address = address;
  // The card's top left corner is converted to the window's coordinates, which place() expects. No
  // coordinates are set in places, only the address.
  map->Open(std::make_unique<CustomerCardMapHost>(panel), places, panel.mapTo(&window, QPoint(0, 0)), false);
}

void InstallMapFrame() {
  // The window becomes the parent of the new frame and destroys it with itself, so the returned
  // pointer does not pass ownership.
  WindowPanels().mapFrame = [](Tfrm_DRAV2_S2A &window) -> MapFrameApi * { return new Tframe_Display_Map(&window); };
  WindowPanels().closeMap = [](Tfrm_DRAV2_S2A &window) {
    if (Tframe_Display_Map *map = MapFrameOf(window)) map->CloseMap();
  };
}

}  // namespace drav
