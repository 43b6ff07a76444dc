/*
 * Shows orders late for pickup and orders late for delivery in two lists, and stores notices for
 * their drivers. A load copies the current bound, filters and company scope into a request, hands
 * the read to worker_, and fills the list's model when the result arrives. LoadPickupDelays stops
 * the refresh timer and LoadDeliveryDelays starts it again, so a full refresh calls them in that
 * order. A click, a double click and a right click each remember a driver number of their own:
 * ChosenDriverNo for the top message, PanelDriverNo for the floating panel and
 * RightClickedDriverNo for the map.
 */
#include "drivercontrol/late_orders_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/profiles.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/messages/sms_notices.h"
#include "core/openers/driver_control.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_window.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/shell_context.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace drav {

namespace {

// Headers and cells are matched by position only. Adding or moving a column here means changing
// LateOrdersModel::data and gapColumn as well.
const QStringList kPickupHeaders = {
    QStringLiteral("No."),    QStringLiteral("접수"),   QStringLiteral("배차"),        QStringLiteral("지연(분)"),
    QStringLiteral("고객명"), QStringLiteral("출발지"), QStringLiteral("도착지"),      QStringLiteral("기사번호"),
    QStringLiteral("기사명"), QStringLiteral("구분"),   QStringLiteral("수단"),        QStringLiteral("상태"),
    QStringLiteral("접수사"), QStringLiteral("운행사"), QStringLiteral("운행사 Tel."), QStringLiteral("Drv No.")};
const QStringList kDeliveryHeaders = {
    QStringLiteral("No."),      QStringLiteral("접수"),   QStringLiteral("배차"),   QStringLiteral("픽업"),
    QStringLiteral("지연(분)"), QStringLiteral("고객명"), QStringLiteral("출발지"), QStringLiteral("도착지"),
    QStringLiteral("기사번호"), QStringLiteral("기사명"), QStringLiteral("구분"),   QStringLiteral("수단"),
    QStringLiteral("상태"),     QStringLiteral("접수사"), QStringLiteral("운행사"), QStringLiteral("운행사 Tel"),
    QStringLiteral("Drv No.")};

}  // namespace

// ---- models --------------------------------------------------------------------------------------

LateOrdersModel::LateOrdersModel(LateList list, QObject *parent) : BoardRowsModel(parent), list_(list) {}

int LateOrdersModel::columnCount(const QModelIndex &parent) const {
  // A table has no child rows, so a valid parent gets no columns.
  if (parent.isValid()) return 0;
  return int(list_ == LateList::Pickup ? kPickupHeaders.size() : kDeliveryHeaders.size());
}

// The delivery list has the pickup time at column 3, which moves its delay to column 4.
int LateOrdersModel::gapColumn() const { return list_ == LateList::Pickup ? 3 : 4; }

// Measures against at_, the time of the last load, not the current time, so the minutes and their
// shade stand still between loads. Pickup counts from sTime, delivery from pTime. The row is not
// checked here; data() does that first.
int LateOrdersModel::gapOf(int row) const {
  const LateRow &r = rows_[row];
  return LateGapMinutes(list_ == LateList::Pickup ? r.sTime : r.pTime, at_);
}

QVariant LateOrdersModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const LateRow &r = rows_[index.row()];
  int c = index.column();
  if (role == Qt::BackgroundRole) return c == gapColumn() ? QVariant(LateShade(gapOf(index.row()))) : QVariant();
  if (role == Qt::TextAlignmentRole && c == gapColumn()) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (list_ == LateList::Delivery) {
    if (c == 3) return r.pTime;
    if (c == 4) return gapOf(index.row());
    // Past its two own cases, the delivery list uses the pickup numbering below, one column lower:
    // delivery column 5 becomes 4, the customer name, and 16 becomes 15, the driver number.
    if (c > 4) --c;
  }
  switch (c) {
    case 0: return r.todayNo;
    case 1: return r.inTime;
    case 2: return r.sTime;
    case 3: return gapOf(index.row());
    case 4: return r.custName;
    case 5: return r.start;
    case 6: return r.arrival;
    case 7: return r.drvId;
    case 8: return r.drvName;
    case 9: return r.kind;
    case 10: return r.car;
    case 11: return r.status;
    case 12: return r.comName;
    case 13: return r.xcomName;
    case 14: return r.xcomTel;
    case 15: return r.drvNo;
    default: return {};
  }
}

QVariant LateOrdersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // value() gives an empty string for a section outside the list, where operator[] would not be
  // allowed.
  return (list_ == LateList::Pickup ? kPickupHeaders : kDeliveryHeaders).value(section);
}

void LateOrdersModel::setRows(QVector<LateRow> rows, const QTime &at) {
  // at_ is assigned in the callback passed to resetRows, so the rows and the time they are
  // measured against are replaced in one call.
  resetRows(std::move(rows), [this, &at] { at_ = at; });
}

QVariant DriverDayOrdersModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const DriverDayOrder &o = rows_[index.row()];
  const int c = index.column();
  // Only the four time columns, 4 to 7, are coloured, each with the colour of its own stage.
  if (role == Qt::BackgroundRole && c >= 4 && c <= 7) {
    const QString t = c == 4 ? o.inTime : c == 5 ? o.sTime : c == 6 ? o.pTime : o.eTime;
    // A text of one character or none counts as no time, and the cell keeps its normal background.
    if (t.size() <= 1) return {};
    // Column 4 takes etcOrder; columns 5, 6 and 7 take order[0], order[1] and order[2]. The
    // settings are read on each call, so a changed colour shows at the next repaint.
    const BoardColours &colours = Shell().CurBoardSettings.colours;
    // A colour setting that is not six hexadecimal digits paints the cell white.
    const QString text = c == 4 ? colours.etcOrder : colours.order[size_t(c - 5)];
    return BoardColour(text);
  }
  if (role == Qt::TextAlignmentRole && c == 11) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (c) {
    case 0: return o.todayNo;
    case 1: return o.status;
    case 2: return o.method;
    case 3: return o.waitKind;
    case 4: return o.inTime;
    case 5: return o.sTime;
    case 6: return o.pTime;
    case 7: return o.eTime;
    case 8: return o.area;
    case 9: return o.start;
    case 10: return o.arrival;
    // The English locale groups thousands with commas whatever the system language: 12500 becomes
    // "12,500".
    case 11: return QLocale(QLocale::English).toString(o.amount);
    case 12: return o.comName;
    case 13: return o.orderNo;
    default: return {};
  }
}

QVariant DriverDayOrdersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const QStringList headers = {
      QStringLiteral("접수번호"), QStringLiteral("배차상태"), QStringLiteral("구분"),     QStringLiteral("Type"),
      QStringLiteral("접수시간"), QStringLiteral("배차시간"), QStringLiteral("픽업시간"), QStringLiteral("완료시간"),
      QStringLiteral("기준동"),   QStringLiteral("출발지"),   QStringLiteral("도착지"),   QStringLiteral("요금"),
      QStringLiteral("접수점"),   QProcessH::f_no.name};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers.value(section);
  return {};
}

void DriverDayOrdersModel::setRows(QVector<DriverDayOrder> rows) {
  resetRows(std::move(rows), [] {});
}

// ---- the window ----------------------------------------------------------------------------------

Tfrm_DRAV2_N10::Tfrm_DRAV2_N10(QWidget *owner) : QWidget(owner, Qt::Window) {
  SetupBoardWindow(this, owner, "frm_DRAV2_N10");
  setWindowTitle(QStringLiteral("지연오더 현황"));
  // Has to come before the first load, which showEvent starts on this connection.
  SetDBConnection(0, db_);

  auto *root = EdgeToEdgeColumn(this);
  FlatPanel29 = ui::make<QWidget>("FlatPanel29", this);
  auto *top = new QHBoxLayout(FlatPanel29);
  top->setContentsMargins(3, 3, 3, 3);
  top->setSpacing(3);
  FlatComboBox1 = ui::make<QComboBox>("FlatComboBox1", FlatPanel29);
  FlatComboBox1->addItems({QStringLiteral("전체"), QStringLiteral("오토바이"), QStringLiteral("차량")});
  FlatComboBox2 = ui::make<QComboBox>("FlatComboBox2", FlatPanel29);
  FlatComboBox2->addItems({QStringLiteral("전체"), QStringLiteral("자사"), QStringLiteral("타사")});
  FlatComboBox3 = ui::make<QComboBox>("FlatComboBox3", FlatPanel29);
  FlatComboBox3->addItems({QStringLiteral("수동"), QStringLiteral("30초"), QStringLiteral("60초"),
                           QStringLiteral("3분"), QStringLiteral("5분")});
  for (QComboBox *c : {FlatComboBox1, FlatComboBox2, FlatComboBox3}) top->addWidget(c);
  FlatButton5 = ui::fitToCaption(ui::button("FlatButton5", QStringLiteral("조회"), FlatPanel29, top));
  Memo1 = ui::make<QPlainTextEdit>("Memo1", FlatPanel29);
  Memo1->setFixedHeight(22);
  Memo1->setMinimumWidth(180);
  Memo1->installEventFilter(this);
  top->addWidget(Memo1, 1);
  FlatPanel31 = ui::make<QLabel>("FlatPanel31", FlatPanel29);
  FlatPanel31->setMinimumWidth(150);
  FlatPanel31->setFrameShape(QFrame::StyledPanel);
  top->addWidget(FlatPanel31);
  FlatButton6 = ui::fitToCaption(ui::button("FlatButton6", QStringLiteral("메시지 전송"), FlatPanel29, top));
  // Stays off until ChooseDriver has a driver to send to.
  FlatButton6->setEnabled(false);
  root->addWidget(FlatPanel29);

  // Both models come before the sections, because buildSection attaches modelOf(list) to its grid.
  pickupModel = new LateOrdersModel(LateList::Pickup, this);
  deliveryModel = new LateOrdersModel(LateList::Delivery, this);
  Splitter1 = ui::make<QSplitter>("Splitter1", this, Qt::Vertical);
  Splitter1->addWidget(buildSection(LateList::Pickup));
  Splitter1->addWidget(buildSection(LateList::Delivery));
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 1);
  root->addWidget(Splitter1, 1);

  // The driver panel floats over the lists.
  pan_DRV_control = ui::make<QFrame>("pan_DRV_control", this);
  pan_DRV_control->setFrameShape(QFrame::Box);
  pan_DRV_control->setAutoFillBackground(true);
  auto *pv = new QVBoxLayout(pan_DRV_control);
  pv->setContentsMargins(3, 3, 3, 3);
  pv->setSpacing(2);
  auto *bar = new QHBoxLayout;
  auto *caption = ui::label("lbl_DrvControl", QStringLiteral("기사 관제"), pan_DRV_control, bar);
  caption->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  FlatButton4 = ui::fitToCaption(ui::button("FlatButton4", QStringLiteral("Refresh"), pan_DRV_control, bar));
  pan_cnt = ui::label("pan_cnt", QString(), pan_DRV_control, bar);
  bar->addStretch(1);
  FlatButton17 = ui::fitToCaption(ui::button("FlatButton17", QStringLiteral("닫기"), pan_DRV_control, bar));
  pv->addLayout(bar);
  auto *fields = new QGridLayout;
  // Puts a caption at the given column and its value label one to the right, so callers pass
  // columns 0 and 2 to place two pairs in a row.
  const auto field = [this, fields](const char *name, const QString &caption, int row, int col) {
    fields->addWidget(ui::label(QByteArray("lbl_") + name, caption, pan_DRV_control), row, col);
    auto *l = ui::make<QLabel>(name, pan_DRV_control);
    l->setFrameShape(QFrame::StyledPanel);
    fields->addWidget(l, row, col + 1);
    return l;
  };
  p_drv_nm_cd = field("p_drv_nm_cd", QStringLiteral("기사"), 0, 0);
  p_hp = field("p_hp", QStringLiteral("전화"), 0, 2);
  p_pda = field("p_pda", QStringLiteral("PDA"), 1, 0);
  pan_drv_pos = field("pan_drv_pos", QStringLiteral("현위치"), 1, 2);
  p_disp = ui::make<QLabel>("p_disp", pan_DRV_control);
  p_disp_time = ui::make<QLabel>("p_disp_time", pan_DRV_control);
  fields->addWidget(p_disp, 2, 0);
  fields->addWidget(p_disp_time, 2, 1);
  pv->addLayout(fields);
  auto *titleRow = new QHBoxLayout;
  ui::label("lbl_title", QStringLiteral("제목"), pan_DRV_control, titleRow);
  Edit_title = ui::make<QLineEdit>("Edit_title", pan_DRV_control);
  Edit_title->installEventFilter(this);
  titleRow->addWidget(Edit_title, 1);
  pv->addLayout(titleRow);
  Memo_PDA = ui::make<QPlainTextEdit>("Memo_PDA", pan_DRV_control);
  Memo_PDA->setFixedHeight(70);
  Memo_PDA->installEventFilter(this);
  pv->addWidget(Memo_PDA);
  FlatButton1 = ui::button("FlatButton1", QStringLiteral("메시지 전송"), pan_DRV_control);
  pv->addWidget(FlatButton1, 0, Qt::AlignRight);
  dayModel = new DriverDayOrdersModel(this);
  DBAdvGrid3 = ui::make<QTableView>("DBAdvGrid3", pan_DRV_control);
  DBAdvGrid3->setModel(dayModel);
  SetupListGrid(DBAdvGrid3, 20, 20);
  // Column 13 holds the order number; it stays in the model and is only hidden from view.
  DBAdvGrid3->setColumnHidden(13, true);
  pv->addWidget(DBAdvGrid3, 1);
  // The panel is in no layout, so it needs its size and place set by hand. These are starting
  // values; OpenDriverPanel fits them to the window each time.
  pan_DRV_control->resize(800, 340);
  pan_DRV_control->move(12, 140);
  pan_DRV_control->hide();

  PopupMenu1 = new QMenu(this);
  N1 = PopupMenu1->addAction(QStringLiteral("기사위치보기"));
  // The driver number is read when the action fires, so it is the one stored by the latest right
  // click on a row.
  connect(N1, &QAction::triggered, this, [this] { ShowDriverMap(this, RightClickedDriverNo, false, QString()); });

  ThreadedTimer1 = new QTimer(this);
  ThreadedTimer1->setObjectName(QStringLiteral("ThreadedTimer1"));
  // The pair stops and restarts the timer, so the next interval is counted from the moment both
  // loads have been requested.
  connect(ThreadedTimer1, &QTimer::timeout, this, [this] {
    LoadPickupDelays();
    LoadDeliveryDelays();
  });
  connect(FlatButton5, &QPushButton::clicked, this, [this] {
    LoadPickupDelays();
    LoadDeliveryDelays();
  });
  // Connected after the items were added and the timer created: adding the first item changes the
  // index and would otherwise call the slot before the timer exists.
  connect(FlatComboBox3, &QComboBox::currentIndexChanged, this, &Tfrm_DRAV2_N10::FlatComboBox3Change);
  connect(FlatButton6, &QPushButton::clicked, this, &Tfrm_DRAV2_N10::FlatButton6Click);
  connect(FlatButton1, &QPushButton::clicked, this, &Tfrm_DRAV2_N10::FlatButton1Click);
  connect(FlatButton4, &QPushButton::clicked, this, [this] { LoadDriverDayOrdersOf(PanelDriverNo); });
  connect(FlatButton17, &QPushButton::clicked, pan_DRV_control, &QWidget::hide);

  resize(830, 474);
}

Tfrm_DRAV2_N10::~Tfrm_DRAV2_N10() { ThreadedTimer1->stop(); }

// Builds one half of the window, and stores its widgets in the members for that list at the end.
// The splitter takes over the returned widget as its child.
QWidget *Tfrm_DRAV2_N10::buildSection(LateList list) {
  const bool pickup = list == LateList::Pickup;
  auto *section = new QWidget(this);
  auto *v = new QVBoxLayout(section);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  QWidget *header = ui::make<QWidget>(pickup ? "XiPanel2" : "XiPanel1", section);
  header->setFixedHeight(35);
  header->setAutoFillBackground(true);
  // The selector names this one header, so the background does not spread to the labels and
  // buttons inside it.
  header->setStyleSheet(QStringLiteral("QWidget#%1 { background: #DDE6F4; }").arg(header->objectName()));
  auto *h = new QHBoxLayout(header);
  h->setContentsMargins(4, 2, 4, 2);
  h->setSpacing(3);
  auto *title = ui::label(pickup ? "lbl_PickupTitle" : "lbl_DeliveryTitle",
                          pickup ? QStringLiteral("출발지 픽업 지연") : QStringLiteral("도착지 배송 지연"), header, h);
  title->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  QLabel *count = ui::label(pickup ? "LCNT1" : "LCNT2", QStringLiteral("0 건"), header, h);
  const QStringList captions = LateBucketCaptions(list);
  // The caption index is also the bucket number and the index into the button array, so
  // LateBucketCaptions must not return more entries than that array holds.
  for (int i = 0; i < captions.size(); ++i) {
    QPushButton *b =
        ui::fitToCaption(ui::button(QStringLiteral("%1%2")
                                        .arg(pickup ? QStringLiteral("XiButtonP") : QStringLiteral("XiButtonD"))
                                        .arg(i)
                                        .toLatin1(),
                                    captions[i], header, h));
    b->setProperty("Tag", i);
    if (pickup)
      pickupButtons[size_t(i)] = b;
    else
      deliveryButtons[size_t(i)] = b;
    // Sets the bound before the load, since request() copies it. load() is called directly, so
    // only this list is read again and the refresh timer keeps its running interval.
    connect(b, &QPushButton::clicked, this, [this, pickup, i] {
      if (pickup)
        SetPickupBucket(i);
      else
        SetDeliveryBucket(i);
      load(pickup ? LateList::Pickup : LateList::Delivery);
    });
  }
  auto *spin = ui::make<QSpinBox>(pickup ? "FlatSpinEditInteger1" : "FlatSpinEditInteger2", header);
  // The range comes before the value because setValue clamps to it: a bucket value of 120 would
  // end at 99 under the default range. Pickup allows 15 to 60 minutes, delivery 30 to 120.
  spin->setRange(pickup ? 15 : 30, pickup ? 60 : 120);
  spin->setSingleStep(5);
  spin->setValue(pickup ? 30 : 60);
  spin->findChild<QLineEdit *>()->setReadOnly(true);  // stepped by its arrows, not typed into
  h->addWidget(spin);
  QPushButton *bulk = ui::fitToCaption(
      ui::button(pickup ? "FlatButton2" : "FlatButton3", QStringLiteral("분 이상 메시지 일괄 전송"), header, h));
  h->addStretch(1);
  connect(bulk, &QPushButton::clicked, this, [this, list] { BulkNotices(list); });
  v->addWidget(header);
  auto *grid = ui::make<QTableView>(pickup ? "DBAdvGrid1" : "DBAdvGrid2", section);
  grid->setModel(modelOf(list));
  SetupListGrid(grid, 20, 20);
  // Enabled by load() once there are rows to click.
  grid->setEnabled(false);
  // Mouse events of an item view arrive at its viewport, so the filter goes there and not on the
  // grid.
  grid->viewport()->installEventFilter(this);
  v->addWidget(grid, 1);
  connect(grid, &QTableView::clicked, this, [this, list](const QModelIndex &i) {
    if (i.isValid()) ChooseDriver(list, i.row());
  });
  // The first click of a double click also emits clicked, so ChooseDriver has already run for the
  // row when the panel opens.
  connect(grid, &QTableView::doubleClicked, this, [this, list](const QModelIndex &i) {
    if (i.isValid()) OpenDriverPanel(list, i.row());
  });
  if (pickup) {
    XiPanel2 = header;
    LCNT1 = count;
    FlatSpinEditInteger1 = spin;
    FlatButton2 = bulk;
    DBAdvGrid1 = grid;
  } else {
    XiPanel1 = header;
    LCNT2 = count;
    FlatSpinEditInteger2 = spin;
    FlatButton3 = bulk;
    DBAdvGrid2 = grid;
  }
  return section;
}

void Tfrm_DRAV2_N10::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // A window gets a show event each time it is shown, for instance after being minimised; the
  // opening setup must run just once.
  if (shownOnce_) return;
  shownOnce_ = true;
  // At opening the buttons keep their colours and the spin edits their values.
  BuildDelayFilters();
  PickupBound = LateBucketBound(LateList::Pickup, 0, Clock::time());
  LoadPickupDelays();
  // Delivery opens on bucket 1, pickup on bucket 0. Each bound is set before its load, because the
  // request takes a copy of it.
  DeliveryBound = LateBucketBound(LateList::Delivery, 1, Clock::time());
  LoadDeliveryDelays();
}

// Copies the two combo boxes into Filters, which both lists share. It runs at opening and on a
// bucket click; the refresh button and the timer reuse the stored values, so a changed combo box
// takes effect with the next bucket click on either list.
void Tfrm_DRAV2_N10::BuildDelayFilters() {
  Filters.vehicle = FlatComboBox1->currentIndex();
  Filters.driverCompany = FlatComboBox2->currentIndex();
}

// Paints the chosen bucket yellow and the others of the same list green; the other list is not
// touched.
void Tfrm_DRAV2_N10::paintBuckets(LateList list, int kind) {
  if (list == LateList::Pickup)
    for (size_t i = 0; i < pickupButtons.size(); ++i)
      PaintButtonFace(pickupButtons[i], int(i) == kind ? Qt::yellow : Qt::green);
  else
    for (size_t i = 0; i < deliveryButtons.size(); ++i)
      PaintButtonFace(deliveryButtons[i], int(i) == kind ? Qt::yellow : Qt::green);
}

void Tfrm_DRAV2_N10::SetPickupBucket(int kind) {
  paintBuckets(LateList::Pickup, kind);
  // The bound is worked out from the time of the click and kept. Later refreshes reuse it
  // unchanged until a bucket is clicked again.
  PickupBound = LateBucketBound(LateList::Pickup, kind, Clock::time());
  FlatSpinEditInteger1->setValue(PickupBound.spin);
  BuildDelayFilters();
}

void Tfrm_DRAV2_N10::SetDeliveryBucket(int kind) {
  paintBuckets(LateList::Delivery, kind);
  DeliveryBound = LateBucketBound(LateList::Delivery, kind, Clock::time());
  // The same spin edit supplies the minutes for BulkNotices, so choosing a bucket also changes
  // which rows a bulk send takes. A value outside its range is clamped.
  FlatSpinEditInteger2->setValue(DeliveryBound.spin);
  BuildDelayFilters();
}

// Gathers all that a read needs into one value, so the reading code does not touch the widgets or
// the shell state.
LateRequest Tfrm_DRAV2_N10::request(LateList list) const {
  LateRequest r;
  r.list = list;
  r.today = Clock::todayText();
  const auto &companies = App().ComInfoList;
  // An empty company list counts as all companies, which also guarantees that companies[i] below
  // has an element to read.
  r.scope.all = Shell().AllComSelected || companies.isEmpty();
  r.scope.keys = App().AllComKeys;
  if (!r.scope.all) {
    // An index outside the list falls back to the first company: with three companies, -1 and 5
    // both give 0.
    const int i = App().CurComIndex >= 0 && App().CurComIndex < companies.size() ? App().CurComIndex : 0;
    r.scope.comNo = companies[i].f_com_no.str();
    r.scope.comsNo = companies[i].f_coms_no.str();
  }
  r.bound = list == LateList::Pickup ? PickupBound : DeliveryBound;
  r.filters = Filters;
  return r;
}

void Tfrm_DRAV2_N10::LoadPickupDelays() {
  // Keeps the timer from firing between the two loads; LoadDeliveryDelays starts it again.
  ThreadedTimer1->stop();
  load(LateList::Pickup);
}

void Tfrm_DRAV2_N10::LoadDeliveryDelays() {
  load(LateList::Delivery);
  // Index 0 means manual refresh and leaves the timer stopped. Otherwise it restarts with the
  // interval that FlatComboBox3Change set.
  if (FlatComboBox3->currentIndex() > 0) ThreadedTimer1->start();
}

void Tfrm_DRAV2_N10::load(LateList list) {
  // Switched off at once, so the old rows cannot be clicked while new ones are being read.
  gridOf(list)->setEnabled(false);
  const LateRequest r = request(list);
  // Shared by the reading and the finishing lambda, so the rows live until the last of the two is
  // gone. The request is captured by value for the same reason: this function has returned by
  // then.
  auto result = std::make_shared<LateRows>();
  worker_.run(
      {DbTarget::of(db_)}, [r, result](const QList<DbConnection *> &c) { *result = ReadLateOrders(*c[0], r); }, this,
      [this, list, result] {
        LateOrdersModel *m = modelOf(list);
        // A failed read shows an empty list and a count of 0 rather than the old rows. The time
        // passed is that of the result's arrival, and gapOf measures from it.
        m->setRows(result->ok ? result->rows : QVector<LateRow>(), Clock::time());
        gridOf(list)->setEnabled(m->rowCount() > 0);
        (list == LateList::Pickup ? LCNT1 : LCNT2)->setText(QString::number(m->rowCount()) + QStringLiteral(" 건"));
        // Tells listeners which list was filled: 0 for pickup, 1 for delivery.
        emit loaded(list == LateList::Pickup ? 0 : 1);
      });
}

void Tfrm_DRAV2_N10::FlatComboBox3Change(int index) {
  // Milliseconds in the order of the combo box items: index 1 is 30000, or 30 seconds, and index 3
  // is 180000, or 3 minutes. A new item needs an entry here and a higher limit below.
  static const int intervals[] = {0, 30000, 60000, 180000, 300000};
  ThreadedTimer1->stop();
  if (index <= 0 || index > 4) return;
  ThreadedTimer1->setInterval(intervals[index]);
  ThreadedTimer1->start();
}

void Tfrm_DRAV2_N10::ChooseDriver(LateList list, int row) {
  const LateOrdersModel *m = modelOf(list);
  if (row < 0 || row >= m->rowCount()) return;
  const LateRow &r = m->rows()[row];
  // Stored as a number, not a row, so the choice outlasts a reload that moves or removes the
  // order.
  ChosenDriverNo = r.drvNo;
  FlatPanel31->setText(QString::number(r.drvNo) + QLatin1Char(' ') + r.drvName + QStringLiteral(" / ") + r.xcomName);
  FlatButton6->setEnabled(true);
}

void Tfrm_DRAV2_N10::OpenDriverPanel(LateList list, int row) {
  const LateOrdersModel *m = modelOf(list);
  if (row < 0 || row >= m->rowCount()) return;
  // Hidden while the fields are refilled, so the previous driver's details do not stand beside the
  // new ones.
  pan_DRV_control->hide();
  // A copy, so what follows does not depend on the model keeping this row.
  const LateRow r = m->rows()[row];
  const PanelDriver d = LoadPanelDriver(db_, r.drvNo);
  PanelDriverNo = r.drvNo;
  panelList_ = list;
  const QTime now = Clock::time();
  p_drv_nm_cd->setText(LatePanelDriverText(r, list));
  p_disp->setText(list == LateList::Pickup ? QStringLiteral("픽업 지연") : QStringLiteral("배송 지연"));
  // Counted to the present, while the grid counts to its load time: a grid loaded at 10:00 shows
  // 40 for 09:20, and a panel opened at 10:03 shows 43.
  p_disp_time->setText(QString::number(LateGapMinutes(list == LateList::Pickup ? r.sTime : r.pTime, now)) +
                       QStringLiteral("분"));
  p_hp->setText(d.hp);
  p_pda->setText(d.pda);
  pan_drv_pos->setText(d.position);
  Edit_title->setText(LatePanelTitle(r));
  Memo_PDA->setPlainText(LatePanelMessage(r, list, now));
  LoadDriverDayOrdersOf(r.drvNo);
  // handle(1) is the bar between the two lists; a splitter's handle(0) is always hidden. Its
  // position is relative to the splitter, so the splitter's own top is added.
  const int splitterTop = Splitter1->geometry().top() + Splitter1->handle(1)->geometry().top();
  // Leaves 12 pixels free on each side: at a width of 830 the panel gets its full 800, at 600 it
  // gets 576.
  pan_DRV_control->resize(std::min(800, width() - 24), std::min(340, height() - 10));
  // Centres the panel on the bar but never above the window's top: a bar at 250 and a height of
  // 340 give 80, a bar at 100 gives 0 instead of -70.
  pan_DRV_control->move(12, std::max(0, splitterTop - pan_DRV_control->height() / 2));
  pan_DRV_control->show();
  pan_DRV_control->raise();
  Memo_PDA->setFocus();
}

void Tfrm_DRAV2_N10::LoadDriverDayOrdersOf(int drvNo) {
  pan_cnt->setText(QStringLiteral("기사 운행정보를 읽습니다~ ^.^"));
  DriverDayOrders orders = LoadDriverDayOrders(db_, drvNo, Clock::todayText());
  // A failed read clears the list, so orders of the driver shown before are not taken for this
  // one's; the count then reads 0.
  dayModel->setRows(orders.ok ? std::move(orders.rows) : QVector<DriverDayOrder>());
  pan_cnt->setText(QStringLiteral("총 ") + QString::number(dayModel->rowCount()) + QStringLiteral(" 건"));
}

// Returns false with no company loaded, which callers report like a failed write. The sender is
// the first company in the list, not the one selected in the shell.
bool Tfrm_DRAV2_N10::sendNotice(int drvNo, const QString &title, const QString &text) {
  if (App().ComInfoList.isEmpty()) return false;
  return AddDriverNotice(db_, NoticeToDriver(drvNo, title, text, App().CurUser, App().ComInfoList[0]));
}

void Tfrm_DRAV2_N10::FlatButton1Click() {
  // Tests the number shown in the panel. A driver without a usable one gets no notice, and the
  // panel stays open.
  if (!HandsetNumberUsable(p_pda->text())) {
    ShowInfo(QStringLiteral("기사의 PDA번호가 올바르지 않습니다."), QString(), this);
    return;
  }
  if (!sendNotice(PanelDriverNo, Edit_title->text(), Memo_PDA->toPlainText().trimmed())) {
    // Not stored: the panel stays with its text.
    ErrorMessage(7, true);
    return;
  }
  pan_DRV_control->hide();
}

// Sends to the driver last clicked in either list. Success gives no message and leaves the text in
// place, so it can be sent to another driver.
void Tfrm_DRAV2_N10::FlatButton6Click() {
  const QString text = Memo1->toPlainText().trimmed();
  if (text.isEmpty()) {
    ShowInfo(QStringLiteral("전송할 메시지를 입력해 주십시요."), QString(), this);
    return;
  }
  if (ChosenDriverNo <= 0) {
    ShowInfo(QStringLiteral("메시지를 전송할 기사를 선택해 주십시요."), QString(), this);
    return;
  }
  if (!sendNotice(ChosenDriverNo, QStringLiteral("PDA 개별공지"), text)) ErrorMessage(7, true);
}

void Tfrm_DRAV2_N10::BulkNotices(LateList list) {
  const LateOrdersModel *m = modelOf(list);
  if (m->rowCount() == 0) {
    ShowInfo(QStringLiteral("전송할 목록이 비었습니다."), QString(), this);
    return;
  }
  // One time serves the whole run, so picking the rows and wording their messages use the same
  // delays.
  const QTime now = Clock::time();
  // The minutes come from the spin edit as it stands now, which may have been moved since the list
  // was loaded. Only rows already in the list are considered.
  const int minutes = (list == LateList::Pickup ? FlatSpinEditInteger1 : FlatSpinEditInteger2)->value();
  for (int i : BulkNoticeRows(m->rows(), list, minutes, now)) {
    const LateRow &r = m->rows()[i];
    // Stops at the first failure. If rows 0, 2 and 5 are due and 2 fails, row 0 already has its
    // notice and 5 is not tried; starting again sends to row 0 once more.
    if (!sendNotice(r.drvNo, LatePanelTitle(r), LatePanelMessage(r, list, now))) {
      ErrorMessage(7, true);
      return;
    }
  }
  ShowInfo(list == LateList::Pickup ? QStringLiteral("픽업 지연 메시지 일괄 전송이 완료되었습니다")
                                    : QStringLiteral("배송 지연 메시지 일괄 전송이 완료되었습니다"),
           QString(), this);
}

bool Tfrm_DRAV2_N10::eventFilter(QObject *watched, QEvent *event) {
  // The grids are tested for null because the first viewport has this filter before the second
  // grid is built.
  if (event->type() == QEvent::MouseButtonPress && DBAdvGrid1 && DBAdvGrid2 &&
      (watched == DBAdvGrid1->viewport() || watched == DBAdvGrid2->viewport())) {
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() == Qt::RightButton) {
      const LateList list = watched == DBAdvGrid1->viewport() ? LateList::Pickup : LateList::Delivery;
      // The position is relative to the viewport, which is the coordinate system indexAt expects.
      const QModelIndex i = gridOf(list)->indexAt(me->position().toPoint());
      if (i.isValid()) {
        RightClickedDriverNo = modelOf(list)->rows()[i.row()].drvNo;
        PopupMenu1->popup(QCursor::pos());
      }
      // A right press is consumed even beside the rows, so it neither moves the selection nor
      // changes ChosenDriverNo.
      return true;
    }
  }
  if (watched == Memo1) {
    // The box grows from one line to 80 pixels while it has the focus. The event is passed on,
    // since the editor needs it for its own cursor.
    if (event->type() == QEvent::FocusIn) Memo1->setFixedHeight(80);
    if (event->type() == QEvent::FocusOut) Memo1->setFixedHeight(22);
  }
  if (event->type() == QEvent::KeyPress) {
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() == Qt::Key_Escape) {
      // Escape depends on where it is pressed: in the top message it empties the text, in the
      // panel's title or message it hides the panel and keeps what was typed.
      if (watched == Memo1) {
        Memo1->clear();
        return true;
      }
      if (watched == Edit_title || watched == Memo_PDA) {
        pan_DRV_control->hide();
        return true;
      }
    }
    if (watched == Edit_title && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
      Memo_PDA->setFocus();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_DRAV2_N10::closeEvent(QCloseEvent *event) {
  // The timer stops before the connection closes, so no tick can start a read on the closed
  // connection.
  ThreadedTimer1->stop();
  db_.close();
  QWidget::closeEvent(event);
}

void RegisterLateOrders() {
  // This factory shows the window itself before returning it, and showing it is what starts the
  // first load through showEvent.
  RegisterWindowFactory({kDelayedOrdersClass, QStringLiteral("지연오더 현황"), WindowUse::Single,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           auto *w = new Tfrm_DRAV2_N10(owner);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
