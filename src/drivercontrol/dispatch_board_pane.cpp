/*
 * Fills and places a small frame with one driver's orders of today and the day's counts.
 * ShowDriverPane sets driverNo and the labels, then starts Timer3, whose tick runs the same
 * handler as the refresh button. That handler starts two independent reads, both keyed by
 * driverNo. Orders come back through reader_ into model, whose columns take their text and colours
 * from a row by function; counts come back from a short thread through applyCounts into the
 * labels. Each path runs one read at a time.
 */
#include "drivercontrol/dispatch_board_pane.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/list_query.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/text/bgr_color.h"
#include "core/text/text_helpers.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/dispatch/driver_requests.h"
#include "shell/logic/shell_context.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <memory>

namespace drav {

namespace {

// The reader fetches these fields, and the empty rows used after a failed read are built on the
// same list, so the model gets the same shape either way. A field that a column reads by name has
// to be listed here.
const QStringList kPaneFields = {"f_in_time", "f_s_time",   "f_p_time",   "f_e_time",    "f_s_pos",
                                 "f_drv_no",  "f_drv_nm",   "f_tot_amt",  "f_s_pos_drv", "f_e_pos_drv",
                                 "f_ord_PDA", "f_today_no", "f_no",       "f_per_no",    "f_status",
                                 "f_wait_cd", "f_icom_no",  "f_icoms_no", "f_icom_nm",   "f_icom_tel"};

const QColor kCancelled = BgrColor(0xB3CBFF);
const QColor kButton = BgrColor(0xCAFFFF);
const QColor kNoGps = BgrColor(0xFFACAC);

// Goes by the name that code table 23 gives the status, not by the raw code.
bool cancelled(const ListRowView &r) {
  return GetCodeName(23, r.text(QProcessH::f_status.name)) == QStringLiteral("취소");
}

// A time cell is coloured once it holds a time.
std::function<CellColours(const ListRowView &)> timeColour(const QString &field, int colour) {
  // Field and colour are captured by value because the returned function outlives this call. The
  // settings are read at each call, so the colours in force at that moment apply.
  return [field, colour](const ListRowView &r) {
    if (cancelled(r)) return CellColours{kCancelled, {}};
    const BoardColours &c = Shell().CurBoardSettings.colours;
    // -1 picks etcOrder; 0, 1 and 2 pick an entry of order. paneColumns passes i - 1, so the first
    // time column gets etcOrder and the last gets order[2].
    const QString setting = colour < 0 ? c.etcOrder : c.order[size_t(colour)];
    // The trimmed text needs at least two characters; a single one does not count as a time.
    if (r.text(field).trimmed().size() > 1) return CellColours{BoardColour(setting, QColor()), {}};
    return CellColours{};
  };
}

CellColours plainColour(const ListRowView &r) { return cancelled(r) ? CellColours{kCancelled, {}} : CellColours{}; }

// The columns stand in display order. The plain helper gives the common settings; a column with
// derived text or its own colours is changed before it is appended, since c keeps a copy.
QVector<ListColumn> paneColumns() {
  using H = QProcessH;
  QVector<ListColumn> c;
  const auto plain = [](const QString &field, const QString &caption, int width, bool hidden = false) {
    ListColumn col;
    col.field = field;
    col.caption = caption;
    col.width = width;
    col.hidden = hidden;
    col.colours = plainColour;
    return col;
  };
  c << plain(QStringLiteral("f_blank"), QString(), 0, true);
  c << plain(H::f_today_no.name, QStringLiteral("접수번호"), 60, true);
  // f_23 is not among the fetched fields: display makes the text from f_status. f_17 and
  // f_time_left below work the same way.
  ListColumn status = plain(QStringLiteral("f_23"), QStringLiteral("상태"), 40);
  status.display = [](const ListRowView &r) { return GetCodeName(23, r.text(H::f_status.name)); };
  status.colours = [](const ListRowView &r) {
    return cancelled(r) ? CellColours{kCancelled, QColor(Qt::red)} : CellColours{};
  };
  c << status;
  c << plain(H::f_ord_PDA.name, QStringLiteral("오더방법"), 56);
  ListColumn waiting = plain(QStringLiteral("f_17"), QStringLiteral("오더구분"), 56, true);
  waiting.display = [](const ListRowView &r) { return GetCodeName(17, r.text(H::f_wait_cd.name)); };
  c << waiting;
  const QString times[] = {H::f_in_time.name, H::f_s_time.name, H::f_p_time.name, H::f_e_time.name};
  const QString captions[] = {"접수시간", "배차시간", "픽업시간", "완료시간"};
  for (int i = 0; i < 4; ++i) {
    ListColumn t = plain(times[i], captions[i], 56);
    t.colours = timeColour(times[i], i - 1);
    c << t;
  }
  ListColumn left = plain(QStringLiteral("f_time_left"), QStringLiteral("경과시간"), 56);
  left.display = [](const ListRowView &r) {
    return ElapsedMinutesText(r.text(H::f_in_time.name), r.text(H::f_s_time.name), r.text(H::f_p_time.name),
                              r.text(H::f_e_time.name));
  };
  // Takes the same colour as the completion time, as soon as f_e_time holds anything.
  left.colours = [](const ListRowView &r) {
    if (cancelled(r)) return CellColours{kCancelled, {}};
    if (!r.text(H::f_e_time.name).trimmed().isEmpty())
      return CellColours{BoardColour(Shell().CurBoardSettings.colours.order[2], QColor()), {}};
    return CellColours{};
  };
  left.align = Qt::AlignRight | Qt::AlignVCenter;
  c << left;
  c << plain(H::f_s_pos_drv.name, QStringLiteral("출발지"), 80);
  c << plain(H::f_e_pos_drv.name, QStringLiteral("도착지"), 80);
  ListColumn amount = plain(H::f_tot_amt.name, QStringLiteral("요금"), 60);
  amount.display = [](const ListRowView &r) { return ThousandsText(r.value(H::f_tot_amt.name).toLongLong()); };
  amount.align = Qt::AlignRight | Qt::AlignVCenter;
  c << amount;
  c << plain(H::f_icom_nm.name, QStringLiteral("접수점"), 90);
  c << plain(H::f_no.name, QString(), 0, true);
  return c;
}

void paintButton(QPushButton *b, const QColor &colour) { ui::paintBackground(b, colour); }

}  // namespace

DispatchBoardPane::DispatchBoardPane(QWidget *parent, DbConnection &db) : QFrame(parent), db_(db) {
  setObjectName(QStringLiteral("pan_DRV_info"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  resize(760, 330);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(4, 4, 4, 4);
  lay->setSpacing(3);

  auto *head = new QHBoxLayout;
  lbl1_drv = ui::label("lbl1_drv", QString(), this, head);
  lbl2_drv = ui::label("lbl2_drv", QString(), this, head);
  lbl3_drv = ui::label("lbl3_drv", QString(), this, head);
  ui::label("lbl_area", QStringLiteral("대기지역 :"), this, head);
  lbl4_drv = ui::label("lbl4_drv", QString(), this, head);
  head->addStretch(1);
  for (QLabel *l : {lbl1_drv, lbl2_drv}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  FlatButton23 = ui::button("FlatButton23", QStringLiteral("기사위치확인"), this, head);
  FlatButton23->setToolTip(QStringLiteral("지도로 기사 위치 보기"));
  FlatButton11 = ui::button("FlatButton11", QStringLiteral("조회"), this, head);
  paintButton(FlatButton11, kButton);
  FlatSpeedButton1 = ui::button("FlatSpeedButton1", QStringLiteral("X"), this, head);
  FlatSpeedButton1->setToolTip(QStringLiteral("닫기"));
  FlatSpeedButton1->setFixedWidth(24);
  lay->addLayout(head);

  DBAdvGrid2 = ui::make<QTableView>("DBAdvGrid2", this);
  model = new ListModel(paneColumns(), this);
  ui::pickList(DBAdvGrid2, model);
  for (int i = 0; i < model->columns().size(); ++i) {
    const ListColumn &col = model->columns()[i];
    DBAdvGrid2->setColumnHidden(i, col.hidden);
    // The two columns with width 0 are hidden, so they need no width.
    if (col.width > 0) DBAdvGrid2->setColumnWidth(i, col.width);
  }
  // Key presses go to the table while it has the focus, so Escape and Enter are caught through
  // eventFilter.
  DBAdvGrid2->installEventFilter(this);
  lay->addWidget(DBAdvGrid2, 1);

  // The day's counts, two rows of four pairs and the totals.
  auto *counts = new QGridLayout;
  const QString names[] = {"자사오더", "타사오더", "현금", "신용"};
  for (int i = 0; i < 4; ++i) {
    // Each entry takes three grid columns (name, count, amount) and two entries share a row: i = 3
    // gives row 1 and col 3, so its count is in column 4 and its amount in column 5. Columns 6 and
    // 7 stay free for the totals.
    const int row = i / 2, col = (i % 2) * 3;
    counts->addWidget(new QLabel(names[i], this), row, col);
    lbl_cnt[size_t(i)] = ui::make<QLabel>(QStringLiteral("lbl_cnt%1").arg(i + 1), this);
    lbl_amt[size_t(i)] = ui::make<QLabel>(QStringLiteral("lbl_amt%1").arg(i + 1), this);
    lbl_amt[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(lbl_cnt[size_t(i)], row, col + 1);
    counts->addWidget(lbl_amt[size_t(i)], row, col + 2);
  }
  counts->addWidget(new QLabel(QStringLiteral("총 건수"), this), 0, 6);
  lbl_cnt_tot = ui::make<QLabel>("lbl_cnt_tot", this);
  counts->addWidget(lbl_cnt_tot, 0, 7);
  counts->addWidget(new QLabel(QStringLiteral("총 금액"), this), 1, 6);
  lbl_amt_tot = ui::make<QLabel>("lbl_amt_tot", this);
  counts->addWidget(lbl_amt_tot, 1, 7);
  lay->addLayout(counts);

  reader_ = new ListReader(QStringLiteral("DispatchPaneOrders"), this);
  connect(reader_, &ListReader::finished, this, [this](bool ok, const QString &) {
    // A failed read empties the table instead of leaving earlier orders in it; ordersLoaded is
    // sent in both cases.
    model->setRows(ok ? reader_->rows() : ListRows(kPaneFields));
    emit ordersLoaded();
  });
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setSingleShot(true);
  Timer3->setInterval(50);
  connect(Timer3, &QTimer::timeout, this, &DispatchBoardPane::FlatButton11Click);
  connect(FlatButton11, &QPushButton::clicked, this, &DispatchBoardPane::FlatButton11Click);
  connect(FlatButton23, &QPushButton::clicked, this, &DispatchBoardPane::FlatButton23Click);
  connect(FlatSpeedButton1, &QPushButton::clicked, this, &QWidget::hide);
  // A child made before its parent is shown would appear together with it, so the pane hides
  // itself until ShowDriverPane.
  hide();
}

DispatchBoardPane::~DispatchBoardPane() {
  if (countsThread_) {
    // Disconnecting first keeps the finished handler from running on a pane that is going away.
    // wait() must come before delete, because destroying a running QThread aborts the program.
    countsThread_->disconnect(this);
    countsThread_->requestInterruption();
    countsThread_->wait();
    delete countsThread_;
  }
}

void DispatchBoardPane::ShowDriverPane(int card, const TDriverInfo &driver, int cardTop, int boxTop) {
  // Hidden first, so that the labels and the place change out of sight.
  hide();
  cardIndex = card;
  // Text that is not a number gives 0, and FlatButton23Click opens the map only for numbers above
  // 0.
  driverNo = driver.DriverNo.toInt();
  ClearPaneLabels();
  lbl1_drv->setText(driver.UserId);
  lbl2_drv->setText(PaneDriverNameText(driver.UserName, driver.CarCd));
  lbl3_drv->setText(driver.Hp);
  lbl4_drv->setText(driver.CurrPos);
  LoadPaneOrders();
  // Any value other than 01, empty included, disables the map button and paints it in kNoGps.
  const bool gps = driver.GpsYN == QLatin1String("01");
  FlatButton23->setEnabled(gps);
  paintButton(FlatButton23, gps ? kButton : kNoGps);
  const int windowHeight = parentWidget() ? parentWidget()->height() : height();
  move(160, PaneTop(cardTop, boxTop, windowHeight, height()));
  // The pane shares its parent with the card area, so it has to be raised to lie over the cards.
  raise();
  show();
  Timer3->start();
}

void DispatchBoardPane::ClearPaneLabels() {
  for (QLabel *l : {lbl1_drv, lbl2_drv, lbl3_drv, lbl4_drv, lbl_cnt_tot, lbl_amt_tot}) l->clear();
  for (QLabel *l : lbl_cnt) l->clear();
  for (QLabel *l : lbl_amt) l->clear();
}

void DispatchBoardPane::LoadPaneOrders() {
  if (reader_->busy()) return;
  const BoundSql sql = PaneOrdersSql(db_.dialect(), Clock::todayText(), driverNo);
  // A read that does not start is answered here with empty rows.
  if (!reader_->start(db_, {QStringLiteral("frm_DRAV_S4.set_Qry_drv_info"), sql.sql, sql.values, kPaneFields})) {
    model->setRows(ListRows(kPaneFields));
  }
}

void DispatchBoardPane::LoadPaneCounts() {
  if (countsThread_) return;
  const LineRequest request = DriverOrderCountsRequest(QString::number(driverNo));
  // Both lambdas hold the reply through the shared pointer. The thread writes it and the handler
  // reads it only after finished, so it needs no lock.
  auto reply = std::make_shared<LineReply>();
  countsThread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  countsThread_->setObjectName(QStringLiteral("DispatchPaneCounts"));
  connect(countsThread_, &QThread::finished, this, [this, reply] {
    countsThread_->deleteLater();
    // Null lets the next LoadPaneCounts start and keeps the destructor away from a thread already
    // handed to deleteLater.
    countsThread_ = nullptr;
    // No answer: every value "0".
    applyCounts(DriverOrderCountsOf(*reply).value_or(ParseDriverCountsHeader(QString())));
    emit countsLoaded();
  });
  countsThread_->start();
}

void DispatchBoardPane::applyCounts(const std::array<QString, 8> &values) {
  const PaneCounts c = PaneCountsOf(values);
  for (size_t i = 0; i < 4; ++i) {
    lbl_cnt[i]->setText(c.counts[i]);
    lbl_amt[i]->setText(c.amounts[i]);
  }
  lbl_cnt_tot->setText(c.totalCount);
  lbl_amt_tot->setText(c.totalAmount);
}

void DispatchBoardPane::FlatButton11Click() {
  paintButton(FlatButton11, QColor(Qt::cyan));
  LoadPaneOrders();
  LoadPaneCounts();
  // The button is the timer's context, so the call is dropped if the pane is destroyed within the
  // 200 ms.
  QTimer::singleShot(200, FlatButton11, [b = FlatButton11] { paintButton(b, kButton); });
}

void DispatchBoardPane::FlatButton23Click() {
  if (driverNo > 0) ShowDriverMap(window(), driverNo, false, QString());
}

bool DispatchBoardPane::eventFilter(QObject *watched, QEvent *event) {
  if (watched == DBAdvGrid2 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      hide();
      // Handled here, so the table does not get the key as well.
      return true;
    }
    // Enter does nothing in the grid.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
