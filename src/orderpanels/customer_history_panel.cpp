/*
 * Lists a customer's past orders in a grid and runs menu commands on them. A query takes the
 * customer from the window's order record and its filters from the boxes and dates;
 * LoadCustomerHistory starts it and returns, and readFinished fills the grid when the reader
 * reports. While it runs, the period bar is disabled and further queries are dropped. A right
 * click checks the row against the database first; if the row has changed, pendingOrder_ and
 * pendingAt_ carry the menu request across a new read. The commands act on the focused row, so it
 * must be focused before the menu opens.
 */
#include "orderpanels/customer_history_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/openers/order_commands.h"
#include "core/openers/order_panels.h"
#include "core/orders/order_changed.h"
#include "core/orders/order_state.h"
#include "core/orders/partner_records.h"
#include "core/ui/prompt.h"
#include "orderentry/order_window.h"
#include "registers/list_grid.h"
#include "shell/logic/shell_context.h"
#include "ui/display_sign.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace drav {

namespace {

using H = QProcessH;

const QColor kHistorySelection(0xB6, 0xCA, 0xEA);

// The state items by their tags (1, 3-9) with their captions, in the menu's order.
struct StateItem {
  int tag;
  const char *name;
  const char *caption;
};
// The position in this array is also the index into menu.state and into states[] in preparePopup,
// so adding or moving an item means changing those and the loops' fixed 8. N26Click gets the tag,
// not the position.
const StateItem kStateItems[] = {{1, "N26", "미배차"},           {3, "MN1", "자사대기"}, {4, "MN5", "공유대기"},
                                 {5, "MenuItem1", "소그룹대기"}, {6, "N14", "오더취소"}, {7, "N43", "배차완료"},
                                 {8, "N44", "픽업완료"},         {9, "N45", "오더완료"}};

}  // namespace

// One tick for the whole process: a new panel starts with the group search as it was last clicked
// in any panel. Returned by reference so that it can be set as well as read.
bool &ContactPanelCheck() {
  static bool ticked = false;
  return ticked;
}

CustomerHistoryPanel::CustomerHistoryPanel(Tfrm_DRAV2_S2A &window, DbConnection &db, QWidget *parent)
    : QWidget(parent), window_(window), db_(db) {
  setObjectName(QStringLiteral("pan_Grid3"));
  build();
}

CustomerHistoryPanel::~CustomerHistoryPanel() = default;

QVector<ListColumn> CustomerHistoryPanel::columns() const {
  // The field name is captured by value because the column keeps the function after this method
  // returns. The board's colours are read at each call, so changed settings need no new columns.
  const auto colours = [](const QString &field) {
    return [field](const ListRowView &row) {
      return CustomerHistoryCellColours(row, field, Shell().CurBoardSettings.colours.order);
    };
  };
  QVector<ListColumn> c;
  // A hidden column is captioned by its name.
  const auto add = [&](const ColumnDef &field, const char *caption, int width, bool hidden = false) {
    ListColumn col;
    col.field = field.name;
    col.caption = caption ? QString::fromUtf8(caption) : field.name;
    col.width = width;
    col.hidden = hidden;
    col.colours = colours(col.field);
    c << col;
    return &c.last();
  };
  add(H::f_in_date, "접수일", 80);
  add(H::f_in_time, "접수시간", 56);
  add(H::f_wait_text, "상태", 44);
  add(H::f_ord_PDA, "구분", 40);
  add(H::f_s_pos_drv, "출발지", 80);
  add(H::f_e_pos_drv, "도착지", 80);
  // The pointer goes into the vector and holds only until the next add(), which may move the
  // columns; set everything on it before then.
  ListColumn *amount = add(H::f_tot_amt, "금액", 56);
  amount->align = Qt::AlignRight | Qt::AlignVCenter;
  amount->display = [](const ListRowView &row) {
    return ThousandsText(qRound64(row.value(H::f_tot_amt.name).toDouble()));
  };
  add(H::f_drv_ID, "기사번호", 56);
  add(H::f_drv_nm, "기사명", 56);
  add(H::f_xxxxx, "기준동", 70);
  add(H::f_cust_name, "사용자", 56);
  add(H::f_drv_no, nullptr, 0, true);
  add(H::f_status, nullptr, 0, true);
  add(H::f_no, nullptr, 0, true);
  add(H::f_cust_add_amt, nullptr, 0, true);
  return c;
}

void CustomerHistoryPanel::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(1);

  auto *filters = ui::named(new QWidget(this), "FlatPanel42");
  auto *fl = new QHBoxLayout(filters);
  fl->setContentsMargins(4, 0, 4, 0);
  CheckBox3 = ui::named(new QCheckBox(QStringLiteral("완료오더만 검색"), filters), "CheckBox3");
  CheckBox2 = ui::named(new QCheckBox(QStringLiteral("그룹내 검색"), filters), "CheckBox2");
  CheckBox4 = ui::named(new QCheckBox(QStringLiteral("엄격 조건"), filters), "CheckBox4");
  CheckBox4->setToolTip(QStringLiteral("배송방법, 수단, 부피가 일치하는 오더만 검색"));
  CheckBox12 = ui::named(new QCheckBox(QStringLiteral("유지"), filters), "CheckBox12");
  CheckBox12->setToolTip(QStringLiteral("타이틀 검색조건 유지 여부 선택"));
  CheckBox12->setChecked(true);
  // setChecked() does not emit clicked(), so restoring the tick leaves the dates alone.
  CheckBox2->setChecked(ContactPanelCheck());
  for (QCheckBox *b : {CheckBox3, CheckBox2, CheckBox4}) fl->addWidget(b);
  fl->addStretch(1);
  fl->addWidget(CheckBox12);
  outer->addWidget(filters);

  FlatPanel41 = ui::named(new QWidget(this), "FlatPanel41");
  FlatPanel41->setAutoFillBackground(true);
  FlatPanel41->setStyleSheet(QStringLiteral("#FlatPanel41 { background: rgb(217, 217, 217); }"));
  auto *pl = new QHBoxLayout(FlatPanel41);
  pl->setContentsMargins(4, 1, 4, 1);
  pl->setSpacing(3);
  auto *period = ui::label("Label_period", QStringLiteral("기간"), FlatPanel41, pl);
  period->setToolTip(QStringLiteral("기간 내 사용 건수"));
  const auto picker = [this, pl](const char *name) {
    auto *d = ui::named(new QDateEdit(Clock::today(), FlatPanel41), name);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    pl->addWidget(d);
    return d;
  };
  PlannerDatePicker3 = picker("PlannerDatePicker3");
  ui::label("Label_tilde", QStringLiteral("~"), FlatPanel41, pl);
  PlannerDatePicker4 = picker("PlannerDatePicker4");
  FlatButton9 = ui::button("FlatButton9", QStringLiteral("▼"), FlatPanel41, pl);
  FlatButton9->setFixedWidth(22);
  pl->addStretch(1);
  XiButton7 = ui::button("XiButton7", QStringLiteral("지난오더"), FlatPanel41, pl);
  XiButton23 = ui::button("XiButton23", QStringLiteral("오늘오더"), FlatPanel41, pl);
  XiButton15 = ui::button("XiButton15", QStringLiteral("조회"), FlatPanel41, pl);
  outer->addWidget(FlatPanel41);

  cxGrid1 =
      ui::named(new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 18, kHistorySelection), "cxGrid1");
  model_ = new ListModel(columns(), this);
  cxGrid1->setListModel(model_);
  // Item views get their mouse events on the viewport, so the filter has to sit there to see right
  // clicks on rows and headers.
  cxGrid1->viewport()->installEventFilter(this);
  cxGrid1->horizontalHeader()->viewport()->installEventFilter(this);
  outer->addWidget(cxGrid1, 1);

  // The column search, over the list.
  find.pan_Find = ui::named(new QFrame(this), "pan_Find");
  static_cast<QFrame *>(find.pan_Find)->setFrameShape(QFrame::Box);
  find.pan_Find->setAutoFillBackground(true);
  auto *fv = new QHBoxLayout(find.pan_Find);
  fv->setContentsMargins(3, 3, 3, 3);
  find.pan_find_title = ui::label("pan_find_title", QString(), find.pan_Find, fv);
  find.FlatEdit2 = ui::named(new QLineEdit(find.pan_Find), "FlatEdit2");
  find.FlatEdit2->setMinimumWidth(140);
  find.FlatEdit2->installEventFilter(this);
  fv->addWidget(find.FlatEdit2);
  // Stays hidden: it holds the field name of the column being searched, from openColumnSearch to
  // FlatEdit2Enter.
  find.FlatEdit3 = ui::named(new QLineEdit(find.pan_Find), "FlatEdit3");
  find.FlatEdit3->hide();
  find.FlatSpeedButton5 = ui::button("FlatSpeedButton5", QStringLiteral("X"), find.pan_Find, fv);
  find.FlatSpeedButton5->setToolTip(QStringLiteral("닫기"));
  find.FlatSpeedButton5->setFixedWidth(22);
  find.pan_Find->hide();

  menu.PopupMenu3 = ui::named(new QMenu(this), "PopupMenu3");
  const auto item = [this](const char *name, const QString &caption) {
    QAction *a = menu.PopupMenu3->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
  };
  menu.N4 = item("N4", QStringLiteral("기사위치보기"));
  menu.PopupMenu3->addSeparator();
  for (int i = 0; i < 8; ++i) {
    const StateItem &s = kStateItems[i];
    menu.state[i] = item(s.name, QString::fromUtf8(s.caption));
    const int tag = s.tag;
    connect(menu.state[i], &QAction::triggered, this, [this, tag] { N26Click(tag); });
    if (s.tag == 5 || s.tag == 6 || s.tag == 9) menu.PopupMenu3->addSeparator();
  }
  menu.MN3 = item("MN3", QStringLiteral("싸인(Sign)보기"));
  menu.N5 = item("N5", QStringLiteral("오더이력보기"));
  connect(menu.N4, &QAction::triggered, this, &CustomerHistoryPanel::N4Click);
  connect(menu.MN3, &QAction::triggered, this, &CustomerHistoryPanel::MN3Click);
  connect(menu.N5, &QAction::triggered, this, &CustomerHistoryPanel::N5Click);

  reader_ = new ListReader(QStringLiteral("CustomerHistory"), this);
  connect(reader_, &ListReader::finished, this, [this](bool ok) { readFinished(ok); });

  // Single-shot, so starting it again within 300 ms puts the query off and a burst of starts ends
  // in one read. click() does nothing on a disabled button, so a timeout during a running query is
  // dropped.
  Timer_CustHostory = new QTimer(this);
  Timer_CustHostory->setObjectName(QStringLiteral("Timer_CustHostory"));
  Timer_CustHostory->setSingleShot(true);
  Timer_CustHostory->setInterval(300);
  connect(Timer_CustHostory, &QTimer::timeout, this, [this] {
    if (window_.session().order.toInt(H::f_cust_no.name) > 0) XiButton23->click();
  });

  // Covers two months back to today. addMonths() keeps within the month's length: on 30 April it
  // gives 28 or 29 February. The dates are set first because startQuery reads them.
  connect(XiButton7, &QPushButton::clicked, this, [this] {
    PlannerDatePicker4->setDate(Clock::today());
    PlannerDatePicker3->setDate(Clock::today().addMonths(-2));
    startQuery(XiButton7);
  });
  connect(XiButton23, &QPushButton::clicked, this, [this] {
    PlannerDatePicker3->setDate(Clock::today());
    PlannerDatePicker4->setDate(Clock::today());
    startQuery(XiButton23);
  });
  connect(XiButton15, &QPushButton::clicked, this, [this] { startQuery(XiButton15); });
  // Moves the start date without running a query: today for the group search, 30 days back without
  // it. Being on clicked(), it does not react to ticks set by code.
  connect(CheckBox2, &QCheckBox::clicked, this, [this](bool ticked) {
    PlannerDatePicker3->setDate(ticked ? Clock::today() : Clock::today().addDays(-30));
    ContactPanelCheck() = ticked;
  });
  // Unticking drops a kept column search at once, so the next query runs without it.
  connect(CheckBox12, &QCheckBox::clicked, this, [this](bool ticked) {
    if (!ticked) findColumn_.clear(), findText_.clear();
  });
  connect(FlatButton9, &QPushButton::clicked, this, &CustomerHistoryPanel::FlatButton9Click);
  connect(find.FlatSpeedButton5, &QPushButton::clicked, find.pan_Find, &QWidget::hide);
  connect(cxGrid1, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &index) { rowDoubleClicked(index.row()); });
}

// Locks the pressed button, then asks the reader whether a read began. If none did, as with no
// customer or a failed start, readFinished will not come to release the button, so it is released
// here.
void CustomerHistoryPanel::startQuery(QPushButton *sender) {
  if (reader_->busy()) return;
  sender_ = sender;
  sender->setEnabled(false);
  LoadCustomerHistory();
  if (!reader_->busy()) {
    sender->setEnabled(true);
    sender_ = nullptr;
  }
}

// The buttons are set one by one as well because enabling the bar does not bring back a child that
// startQuery disabled by itself.
void CustomerHistoryPanel::setPeriodEnabled(bool enabled) {
  FlatPanel41->setEnabled(enabled);
  for (QPushButton *b : {XiButton7, XiButton23, XiButton15}) b->setEnabled(enabled);
}

// Copies the criteria into a request, so filters changed during the read count for the next one.
// Does nothing without a customer or while a read runs, so a call need not lead to finished().
void CustomerHistoryPanel::LoadCustomerHistory() {
  const OrderRecord &order = window_.session().order;
  if (order.toInt(H::f_cust_no.name) < 1 || reader_->busy()) return;
  CustomerHistoryRequest r;
  r.custNo = order.toInt(H::f_cust_no.name);
  r.custGroup = order.toInt(H::f_cust_group_cd.name);
  r.groupSearch = CheckBox2->isChecked() && CheckBox2->isEnabled();
  r.completedOnly = CheckBox3->isChecked();
  r.strict = CheckBox4->isChecked();
  r.ordPda = order.str(H::f_ord_PDA.name).trimmed();
  r.box = order.str(H::f_box.name);
  r.comNo = window_.callData().ComNo.str();
  r.comsNo = window_.callData().ComsNo.str();
  r.from = PlannerDatePicker3->date();
  r.to = PlannerDatePicker4->date();
  r.column = findColumn_;
  r.columnText = findText_;
  // The bar is disabled only once a read has started, since readFinished is what enables it again.
  if (!reader_->start(db_, CustomerHistoryStatement(r, db_.dialect()))) return;
  setPeriodEnabled(false);
}

// Runs for both outcomes of a read, so the bar is released even after a failure. finished() goes
// out last, when rows, focus and buttons are settled.
void CustomerHistoryPanel::readFinished(bool ok) {
  // A failed read leaves the list empty, which then says so.
  model_->setRows(reader_->rows());
  if (model_->rowCount() > 0) cxGrid1->focusRow(0);
  // Without "유지" a column search applies once.
  if (!CheckBox12->isChecked()) findColumn_.clear(), findText_.clear();
  setPeriodEnabled(true);
  sender_ = nullptr;
  // Taken and zeroed in one step, so the request is served by this read alone: if the order is no
  // longer among the rows, no menu opens.
  if (const int pending = std::exchange(pendingOrder_, 0)) {
    // The menu asked for before the list was read again opens on the order's fresh row.
    const ListRows &rows = model_->rows();
    for (int row = 0; row < rows.size(); ++row) {
      if (rows.value(row, H::f_no.name).toInt() != pending) continue;
      // Focus moves first because the commands look up the focused row when they are clicked.
      cxGrid1->focusRow(row);
      preparePopup(row);
      menu.PopupMenu3->popup(pendingAt_);
      break;
    }
  }
  emit finished(ok);
}

// Gathers what the menu rules and the driver lookup decide on. Some fields, such as f_wait_cd and
// f_k_cd, come from the rows although columns() does not list them.
CustomerHistoryRowState CustomerHistoryPanel::rowState(int row) const {
  const ListRows &rows = model_->rows();
  CustomerHistoryRowState s;
  s.status = rows.text(row, H::f_status.name);
  s.waitCd = rows.text(row, H::f_wait_cd.name);
  s.dbKind = rows.value(row, QStringLiteral("f_DBKnd")).toInt();
  s.inDate = rows.text(row, H::f_in_date.name);
  s.kCd = rows.text(row, H::f_k_cd.name);
  s.icomNo = rows.text(row, H::f_icom_no.name);
  s.icomsNo = rows.text(row, H::f_icoms_no.name);
  s.kcomNo = rows.text(row, H::f_kcom_no.name);
  s.kcomsNo = rows.text(row, H::f_kcoms_no.name);
  s.drvNo = rows.value(row, H::f_drv_no.name).toInt();
  s.perNo = rows.value(row, H::f_per_no.name).toInt();
  return s;
}

// Sets which commands are enabled for a row. True means the menu can open now, even with its
// commands off; false means the list is to be read again and readFinished opens the menu. A null
// `at` rules out that new read.
bool CustomerHistoryPanel::preparePopup(int row, const QPoint &at) {
  const QList<QAction *> commands = QList<QAction *>(std::begin(menu.state), std::end(menu.state))
                                    << menu.MN3 << menu.N5;
  const auto disableCommands = [&] {
    for (QAction *a : commands) a->setEnabled(false);
  };
  const ListRows &rows = model_->rows();
  if (row < 0 || row >= rows.size()) {
    disableCommands();
    return true;
  }
  const int orderNo = rows.value(row, H::f_no.name).toInt();
  const int kind = rows.value(row, QStringLiteral("f_DBKnd")).toInt();
  const OrderChange change =
      IsOrderChanged(db_, orderNo, rows.text(row, H::f_status.name), rows.text(row, H::f_last_time.name),
                     rows.text(row, H::f_last_date.name), false, kind);
  QString kmOrderId;
  bool pickedUp = false;
  // A changed row is read again first; the menu waits for the fresh row instead of acting on the
  // stale one (once: a row changed again meanwhile gets a menu without commands).
  if (change == OrderChange::Changed && pendingOrder_ == 0 && !at.isNull() && !reader_->busy()) {
    pendingOrder_ = orderNo;
    pendingAt_ = at;
    LoadCustomerHistory();
    return false;
  }
  // The second check is made only when the row is still as read; a result other than 9 turns the
  // commands off.
  if (change != OrderChange::AsRead || GetKmcOrderState(db_, orderNo, kmOrderId, pickedUp) != 9) {
    disableCommands();
    return true;
  }
  const CompanyScope scope = App().companyScope();
  const CustomerHistoryMenu m = CustomerHistoryMenuFor(rowState(row), scope, App().ComInitVals, Clock::today());
  menu.N4->setEnabled(m.position);
  // Same order as kStateItems: index 2 is shareWait, which enables MN5 with tag 4.
  const bool states[8] = {m.undispatched, m.ownWait,    m.shareWait, m.smallGroupWait,
                          m.cancel,       m.dispatched, m.pickedUp,  m.completed};
  for (int i = 0; i < 8; ++i) menu.state[i]->setEnabled(states[i]);
  menu.MN3->setEnabled(m.signatures);
  menu.N5->setEnabled(m.history);
  return true;
}

// Turns the tag into a status and wait code; an unknown tag or no focused row ends it. The list is
// read again even when the change failed, as nothing here reports the outcome.
void CustomerHistoryPanel::N26Click(int tag) {
  const int row = cxGrid1->focusedRow();
  const ListRows &rows = model_->rows();
  QString status, waitCd;
  if (row < 0 || row >= rows.size() || !CustomerHistoryStateOfTag(tag, status, waitCd)) return;
  ChangeRowOrderState(db_, rows.value(row, H::f_no.name).toInt(), rows.value(row, QStringLiteral("f_DBKnd")).toInt(),
                      rows.text(row, H::f_last_time.name), status, waitCd, &window_);
  LoadCustomerHistory();
}

// Passes the time from the caller's row as the expected last change, trimmed. A failure is shown
// only if it brings a message other than kDeclined. Nothing is returned, so a caller learns the
// outcome by reading the order again.
void ChangeRowOrderState(DbConnection &db, int orderNo, int tableKind, const QString &lastTime, const QString &status,
                         const QString &waitCd, QWidget *parent) {
  OrderStateChange change;
  change.orderNo = orderNo;
  change.tableKind = tableKind;
  change.newStatus = status;
  change.newWaitCd = waitCd;
  change.expectedLastTime = lastTime.trimmed();
  const BoardSettings &board = Shell().CurBoardSettings;
  change.escalation = {board.all2GrpMin, board.jasa2AllMin, board.jasa2SgMin};
  change.user = App().CurUser;
  QString message;
  if (!SetOrderState(db, change, message) && !message.isEmpty() && message != kDeclined)
    ShowInfo(message, QString(), parent);
}

// The signature frame is made at first use and reused, as a child of this panel. It is given the
// data module's DRAVDB_Func2, not db_.
void CustomerHistoryPanel::MN3Click() {
  const int row = cxGrid1->focusedRow();
  if (row < 0) return;
  if (!sign_) sign_ = new Tframe_DisplaySign(this);
  ShowOrderSignatures(*sign_, App().DRAV2_m_DM->DRAVDB_Func2, model_->rows().value(row, H::f_no.name).toInt());
}

// A driver number of 0 or less means there is none to show, and no map opens.
void CustomerHistoryPanel::N4Click() {
  const int row = cxGrid1->focusedRow();
  if (row < 0) return;
  const int driver = CustomerHistoryDriverToShow(rowState(row));
  if (driver > 0) ShowDriverMap(&window_, driver, true, QString());
}

void CustomerHistoryPanel::N5Click() {
  const int row = cxGrid1->focusedRow();
  if (row < 0) return;
  OrderHistoryRequest request;
  request.orderNo = model_->rows().value(row, H::f_no.name).toInt();
  request.tableKind = model_->rows().value(row, QStringLiteral("f_DBKnd")).toInt();
  request.onTop = true;
  OpenOrderHistory(&window_, request);
}

// Hands over the row's whole record with its table kind, not just the order number.
void CustomerHistoryPanel::rowDoubleClicked(int row) {
  const ListRows &rows = model_->rows();
  if (row < 0 || row >= rows.size()) return;
  window_.OpenOrderHere(rows.record(row), rows.value(row, QStringLiteral("f_DBKnd")).toInt(),
                        Tfrm_DRAV2_S2A::OpenedFrom::CustomerHistory);
}

// adjustSize() comes before move() because the title changes the width used for centring: a box
// 260 wide in a panel of 800 gives x 270, and a panel narrower than the box gives 0.
void CustomerHistoryPanel::openColumnSearch(const QString &column, const QString &title) {
  find.FlatEdit3->setText(column);
  find.pan_find_title->setText(title);
  find.pan_Find->adjustSize();
  find.pan_Find->move(qMax(0, (width() - find.pan_Find->width()) / 2), cxGrid1->y() + 20);
  find.pan_Find->show();
  find.pan_Find->raise();
  find.FlatEdit2->clear();
  find.FlatEdit2->setFocus();
}

// Blank text lifts the column filter and reads without it; other text is kept as typed, outer
// spaces included.
void CustomerHistoryPanel::FlatEdit2Enter() {
  const QString text = find.FlatEdit2->text();
  if (text.trimmed().isEmpty()) {
    findColumn_.clear();
    findText_.clear();
  } else {
    findColumn_ = find.FlatEdit3->text();
    findText_ = text;
  }
  LoadCustomerHistory();
  find.pan_Find->hide();
}

// Works as a toggle: a visible preset column is just hidden. The frame is made at the first press,
// and if none comes back nothing happens.
void CustomerHistoryPanel::FlatButton9Click() {
  if (!presets_) presets_ = CreateDatePresetFrame(&window_);
  if (!presets_) return;
  QWidget *column = presets_->panel();
  if (column->isVisible()) {
    column->hide();
    return;
  }
  column->setParent(this);
  column->adjustSize();
  // Keeps 8 pixels above the panel's foot: a height of 400 with a column of 150 gives y 242, and a
  // column too tall for that starts at 0.
  column->move(251, qMax(0, height() - 8 - column->height()));
  presets_->ShowPanel(&window_, FlatButton9, PlannerDatePicker3, PlannerDatePicker4, 2);
  column->raise();
  column->show();
}

// Serves the search field and the two grid viewports; returning true keeps an event from its
// widget. Enter and Escape are consumed so that they do not also act on the window around the
// search box.
bool CustomerHistoryPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == find.FlatEdit2) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FlatEdit2Enter();
        return true;
      }
      if (key == Qt::Key_Escape) {
        find.pan_Find->hide();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      find.FlatEdit2->clear();
    }
    return false;
  }
  if (event->type() != QEvent::MouseButtonPress) return false;
  auto *mouse = static_cast<QMouseEvent *>(event);
  // A focused row is needed even for the header, so without one there is neither menu nor column
  // search.
  if (mouse->button() != Qt::RightButton || cxGrid1->focusedRow() < 0) return false;
  if (watched == cxGrid1->horizontalHeader()->viewport()) {
    // logicalIndexAt() gives -1 past the last column and otherwise the model's own index, whatever
    // the visible order, so it fits columns() directly.
    const int section = cxGrid1->horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
    const QString field = section >= 0 ? model_->columns().value(section).field : QString();
    if (field == H::f_s_pos_drv.name)
      openColumnSearch(field, QStringLiteral("출발지 검색"));
    else if (field == H::f_e_pos_drv.name)
      openColumnSearch(field, QStringLiteral("도착지 검색"));
    return true;
  }
  if (watched == cxGrid1->viewport()) {
    // A click below the rows leaves the focus where it was, and the menu is then for that row.
    const QModelIndex index = cxGrid1->indexAt(mouse->position().toPoint());
    if (index.isValid()) cxGrid1->focusRow(index.row());
    if (preparePopup(cxGrid1->focusedRow(), mouse->globalPosition().toPoint()))
      menu.PopupMenu3->popup(mouse->globalPosition().toPoint());
    return true;
  }
  return false;
}

}  // namespace drav
