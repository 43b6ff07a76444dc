/*
 * Fills and runs the side panel that an order window shows for its driver: the driver's record, an
 * order list for a period, and a bar of counts and amounts. The first show starts a short timer;
 * its handler sets the period, reads the list and then the record, and arms a second timer for the
 * totals. List rows arrive either by a direct read or through a background reader, and both ways
 * end in applyRows and the ordersLoaded signal. The menu and button handlers act on the current
 * row or on the window's order. Reads of the list, record and totals are skipped for driver
 * numbers up to 99.
 */
#include "orderpanels/driver_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/connection_pool.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/openers/order_panels.h"
#include "core/orders/driver_evaluation.h"
#include "core/orders/order_changed.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_state.h"
#include "core/orders/partner_records.h"
#include "core/services/services.h"
#include "core/ui/prompt.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_window.h"
#include "orderpanels/customer_history_panel.h"
#include "shell/drivers/driver_frames.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/dispatch/driver_requests.h"
#include "shell/logic/shell_context.h"
#include "ui/display_sign.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

using ui::make;

namespace {

using H = QProcessH;

// Passed to the model's setSelection, which setCurrentRow and the current-row signal both call, so
// keyboard, mouse and code selection look alike.
const QColor kSelected(0xB6, 0xCA, 0xEA);
const QColor kCancelled(0xFF, 0xCB, 0xB3);
// Shared by the two payment captions 송금 and 카드 in the payment column.
const QColor kTransferText(0x80, 0x00, 0xFF);
const QColor kRowMark(0xFF, 0xF4, 0xC0);  // a completed order's elapsed minutes

// The minimum width keeps a label that has no text yet from shrinking to nothing in its layout;
// the text can be marked with the mouse for copying.
QLabel *value(const QString &name, QWidget *parent) {
  auto *l = make<QLabel>(name, parent);
  l->setMinimumWidth(40);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// The row of a list as a record, for the routines that take an order row.
}  // namespace

// The driver number comes from the window's call data. reader_ has to exist before anything asks
// busy(), which dereferences it without a test.
Tframe_S2A3::Tframe_S2A3(Tfrm_DRAV2_S2A &window) : QFrame(&window), window_(window), drvNo_(window.callData().DrvNo) {
  setObjectName(QStringLiteral("pan_DRV_order_info"));
  setFrameShape(QFrame::StyledPanel);
  setFixedWidth(600);
  reader_ = std::make_unique<ListReader>(QStringLiteral("DriverPanelOrders"), this);
  totalsWorker_ = std::make_unique<DbWorker>(QStringLiteral("DriverPanelTotals"));
  build();
  connect(reader_.get(), &ListReader::busyChanged, this, [this](bool) { updateBusy(); });
  // Worker end of a list read. It mirrors the tail of LoadDriverOrders: rows on success, a
  // reconnect on failure, and the signal in both cases.
  connect(reader_.get(), &ListReader::finished, this, [this](bool ok, const QString &) {
    if (ok) {
      applyRows(reader_->rows());
    } else if (App().DRAV2_m_DM) {
      App().DRAV2_m_DM->ConnectAll();
    }
    // Sent after applyRows, so a listener already finds the new rows in the model.
    emit ordersLoaded(ok);
  });
}

Tframe_S2A3::~Tframe_S2A3() {
  // Disconnecting first keeps the finished handler from running on a half-destroyed panel. That
  // handler would have released the thread, so it is deleted here instead, and only after wait(),
  // because destroying a running QThread aborts the program.
  if (countsThread_) {
    countsThread_->disconnect(this);
    countsThread_->requestInterruption();
    countsThread_->wait();  // bounded by the request's time-outs
    delete countsThread_;
  }
}

// Creates the widgets and their connections once, from the constructor. The reason box and the
// evaluation entry stay out of the root layout: they float over the panel, and their click
// handlers place them.
void Tframe_S2A3::build() {
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);

  // Header.
  auto *head = make<QFrame>(QStringLiteral("FlatPanel231"), this);
  head->setStyleSheet(QStringLiteral("QFrame#FlatPanel231 { background: #4A6EA9; } QLabel { color: white; }"));
  auto *hl = new QHBoxLayout(head);
  hl->setContentsMargins(4, 2, 4, 2);
  lbl1 = value(QStringLiteral("lbl1"), head);
  lbl2 = value(QStringLiteral("lbl2"), head);
  lbl3 = value(QStringLiteral("lbl3"), head);
  lbl4 = value(QStringLiteral("lbl4"), head);
  // Placeholder caption; afterFirstList replaces it with the driver's area when the first list
  // comes back empty.
  lbl4->setText(QStringLiteral("대기지역"));
  for (QLabel *l : {lbl1, lbl2, lbl3}) hl->addWidget(l);
  hl->addWidget(lbl4, 1);
  root->addWidget(head);

  // The driver's data and the buttons above them.
  auto *buttons = new QHBoxLayout;
  XiButton23 = ui::button(QStringLiteral("XiButton23"), QStringLiteral("불량기사등록"), this, buttons);
  XiButton26 = ui::button(QStringLiteral("XiButton26"), QStringLiteral("배차제한기사등록"), this, buttons);
  XiButton_DrvEval = ui::button(QStringLiteral("XiButton_DrvEval"), QStringLiteral("기사평가"), this, buttons);
  FlatButton40 = ui::button(QStringLiteral("FlatButton40"), QStringLiteral("기사등록정보"), this, buttons);
  buttons->addStretch(1);
  root->addLayout(buttons);

  auto *grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(1);
  int row = 0, col = 0;
  // Lays out caption and value pairs, two to a grid row: the caption sits in column col * 2, the
  // value beside it. A pair that does not fit wraps first. For the address, col is 2 and span is
  // 2, so 2 + 2 > 2 starts a new row and the value covers grid columns 1 to 3.
  const auto add = [&](const QString &caption, QLabel *&target, const QString &name, int span = 1) {
    if (col + span > 2) {
      ++row;
      col = 0;
    }
    grid->addWidget(new QLabel(caption, this), row, col * 2);
    target = value(name, this);
    grid->addWidget(target, row, col * 2 + 1, 1, span * 2 - 1);
    col += span;
  };
  add(QStringLiteral("소속사"), info.company, QStringLiteral("lbl_company"));
  add(QStringLiteral("상황실"), info.office, QStringLiteral("lbl_office"));
  add(QStringLiteral("기사명"), info.name, QStringLiteral("lbl_drv_nm"));
  add(QStringLiteral("번호"), info.id, QStringLiteral("lbl_drv_id"));
  add(QStringLiteral("연령"), info.age, QStringLiteral("lbl_age"));
  {
    // "휴대전화" with its dial button.
    if (col + 1 > 2) {
      ++row;
      col = 0;
    }
    grid->addWidget(new QLabel(QStringLiteral("휴대전화"), this), row, col * 2);
    // add() can place only a single label, so this pair repeats its wrapping by hand to fit a
    // label and a button in one cell. The ++col at the end keeps the following add() calls in
    // step.
    auto *cell = new QHBoxLayout;
    info.mobile = value(QStringLiteral("lbl_hp"), this);
    cell->addWidget(info.mobile, 1);
    FlatButton35 = ui::button(QStringLiteral("FlatButton35"), QStringLiteral("☎"), this, cell);
    FlatButton35->setToolTip(QStringLiteral("전화걸기"));
    FlatButton35->setFixedWidth(28);
    grid->addLayout(cell, row, col * 2 + 1);
    ++col;
  }
  add(QStringLiteral("구분"), info.kind, QStringLiteral("lbl_car_cd"));
  add(QStringLiteral("PDA인증"), info.pda, QStringLiteral("lbl_pda"));
  add(QStringLiteral("차종"), info.carKind, QStringLiteral("lbl_car_kind"));
  add(QStringLiteral("출근지역"), info.area, QStringLiteral("lbl_drv_area"));
  add(QStringLiteral("숙련도"), info.grade, QStringLiteral("lbl_grade"));
  add(QStringLiteral("점수"), info.score, QStringLiteral("lbl_score"));
  add(QStringLiteral("기사그룹"), info.group, QStringLiteral("lbl_drv_group"));
  add(QStringLiteral("오더범위"), info.range, QStringLiteral("lbl_ord_select"));
  add(QStringLiteral("주소"), info.address, QStringLiteral("lbl_address"), 2);
  add(QStringLiteral("기사특징"), info.memo, QStringLiteral("lbl_drv_memo"), 2);
  // Columns 1 and 3 hold the values; they share the spare width while the captions keep their
  // natural size.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  root->addLayout(grid);

  // The order list.
  model_ = new ListModel(columns(), this);
  cxGrid4 = make<QTableView>(QStringLiteral("cxGrid4"), this);
  cxGrid4->setModel(model_);
  cxGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid4->verticalHeader()->hide();
  cxGrid4->verticalHeader()->setDefaultSectionSize(18);
  cxGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets eventFilter see Escape before the table does.
  cxGrid4->installEventFilter(this);
  // View and model columns share their index. A column without a width of its own keeps the view's
  // default.
  for (int c = 0; c < model_->columns().size(); ++c) {
    const ListColumn &column = model_->columns()[c];
    cxGrid4->setColumnHidden(c, column.hidden);
    if (column.width > 0) cxGrid4->setColumnWidth(c, column.width);
  }
  root->addWidget(cxGrid4, 1);
  // Has to follow setModel, because the view gets its selection model there and a later setModel
  // would replace it. With no current row, current.row() is -1.
  connect(cxGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { model_->setSelection(current.row(), current.row(), kSelected); });
  connect(cxGrid4, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { OpenRow(index.row()); });
  connect(cxGrid4, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    const QModelIndex index = cxGrid4->indexAt(at);
    // A click below the last row opens no menu. Otherwise the clicked row is made current first,
    // since PopupMenu3Popup and the menu handlers look only at currentRow().
    if (!index.isValid()) return;
    setCurrentRow(index.row());
    PopupMenu3Popup();
    PopupMenu3->popup(cxGrid4->viewport()->mapToGlobal(at));
  });

  // The context menu.
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  // The tag is the item's index in menuItems and in the states array of PopupMenu3Popup, so the
  // three must agree. Tag 1 has no item, which is why the loops over menuItems test the pointer
  // first.
  const struct {
    int tag;
    const char *name;
    QString caption;
    bool separatorAfter;
  } items[] = {{0, "N26", QStringLiteral("미배차"), false},         {2, "MN1", QStringLiteral("자사대기"), false},
               {3, "MN5", QStringLiteral("공유대기"), false},       {4, "N1", QStringLiteral("소그룹대기"), true},
               {5, "N14", QStringLiteral("오더취소"), true},        {6, "N43", QStringLiteral("배차완료"), false},
               {7, "N44", QStringLiteral("픽업완료"), false},       {8, "N45", QStringLiteral("오더완료"), true},
               {9, "MN3", QStringLiteral("싸인(Sign)보기"), false}, {10, "N2", QStringLiteral("오더이력보기"), false}};
  for (const auto &item : items) {
    QAction *a = PopupMenu3->addAction(item.caption);
    a->setObjectName(QLatin1String(item.name));
    menuItems[item.tag] = a;
    // Copied because the lambda outlives the local items array that item refers to.
    const int tag = item.tag;
    // Tags 9 and 10 only show something and have their own handlers; the other tags change the
    // order's state through N28Click.
    connect(a, &QAction::triggered, this, [this, tag] {
      if (tag == 9)
        MN3Click();
      else if (tag == 10)
        N2Click();
      else
        N28Click(tag);
    });
    if (item.separatorAfter) PopupMenu3->addSeparator();
  }

  // The totals bar.
  auto *bar = make<QFrame>(QStringLiteral("FlatPanel234"), this);
  auto *bl = new QGridLayout(bar);
  bl->setContentsMargins(2, 2, 2, 2);
  bl->setHorizontalSpacing(4);
  bl->setVerticalSpacing(1);
  // Counts sit at even and amounts at odd positions, in the order applyTotals writes them. For i =
  // 3 and k = 1 the index is 7, so lbl_amt4a goes under the caption 신용.
  const char *names[] = {"lbl_cnt1a", "lbl_amt1a", "lbl_cnt2a", "lbl_amt2a",    "lbl_cnt3a",
                         "lbl_amt3a", "lbl_cnt4a", "lbl_amt4a", "lbl_cnt_tota", "lbl_amt_tota"};
  const QString captions[] = {QStringLiteral("자사"), QStringLiteral("타사"), QStringLiteral("현금"),
                              QStringLiteral("신용"), QStringLiteral("합계")};
  for (int i = 0; i < 5; ++i) {
    bl->addWidget(new QLabel(captions[i], bar), 0, i * 2, 1, 2, Qt::AlignCenter);
    for (int k = 0; k < 2; ++k) {
      QLabel *l = value(QLatin1String(names[i * 2 + k]), bar);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      totals.labels[i * 2 + k] = l;
      bl->addWidget(l, 1, i * 2 + k);
    }
  }
  auto *period = new QHBoxLayout;
  period->addWidget(new QLabel(QStringLiteral("기간"), bar));
  totals.PlannerDatePicker1 = make<QDateEdit>(QStringLiteral("PlannerDatePicker1"), bar);
  totals.PlannerDatePicker2 = make<QDateEdit>(QStringLiteral("PlannerDatePicker2"), bar);
  for (QDateEdit *e : {totals.PlannerDatePicker1, totals.PlannerDatePicker2}) {
    e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    e->setCalendarPopup(true);
    // Gives the period a usable value until FirstLoad sets it from the window's order.
    e->setDate(Clock::today());
  }
  period->addWidget(totals.PlannerDatePicker1);
  period->addWidget(new QLabel(QStringLiteral("~"), bar));
  period->addWidget(totals.PlannerDatePicker2);
  totals.FlatButton38 = ui::button(QStringLiteral("FlatButton38"), QStringLiteral("▼"), bar, period);
  totals.FlatButton38->setFixedWidth(24);
  totals.FlatButton39 = ui::button(QStringLiteral("FlatButton39"), QStringLiteral("조회 "), bar, period);
  totals.btnAllSearch = ui::button(QStringLiteral("btnAllSearch"), QStringLiteral("A"), bar, period);
  totals.btnAllSearch->setFixedWidth(24);
  period->addStretch(1);
  totals.FlatButton37 = ui::button(QStringLiteral("FlatButton37"), QStringLiteral("기사위치"), bar, period);
  totals.FlatButton37->setToolTip(QStringLiteral("지도로 기사 위치 보기"));
  bl->addLayout(period, 2, 0, 1, 10);
  root->addWidget(bar);

  // The restriction's reason.
  pan_deny_memo = make<QFrame>(QStringLiteral("pan_deny_memo"), this);
  pan_deny_memo->setFrameShape(QFrame::Box);
  pan_deny_memo->setAutoFillBackground(true);
  auto *dl = new QVBoxLayout(pan_deny_memo);
  auto *dt = new QHBoxLayout;
  dt->addWidget(new QLabel(QStringLiteral("배차제한 사유 등록"), pan_deny_memo), 1);
  QPushButton *denyClose =
      ui::button(QStringLiteral("FlatSpeedButton_DenyClose"), QStringLiteral("X"), pan_deny_memo, dt);
  denyClose->setFixedWidth(24);
  dl->addLayout(dt);
  FlatMemo3 = make<QPlainTextEdit>(QStringLiteral("FlatMemo3"), pan_deny_memo);
  dl->addWidget(FlatMemo3);
  FlatButton41 = ui::button(QStringLiteral("FlatButton41"), QStringLiteral("확인"), pan_deny_memo, dl);
  pan_deny_memo->resize(320, 160);
  // Stays hidden until XiButton26Click has its question confirmed.
  pan_deny_memo->hide();
  // Closing with X only hides the box; a reason typed so far is still there when it opens again.
  connect(denyClose, &QPushButton::clicked, pan_deny_memo, &QWidget::hide);

  // The evaluation entry.
  Panel_DrvPoint = CreateDriverPointFrame(this);
  // The factory may return null, so the users of Panel_DrvPoint test it before touching it.
  if (Panel_DrvPoint) Panel_DrvPoint->panel()->hide();

  // Timers: the first load, the totals after it, "조회 " again after 3 seconds.
  Timer9 = new QTimer(this);
  Timer9->setSingleShot(true);
  // The one millisecond lets the show event return first; the reads in FirstLoad run on this
  // thread and would otherwise hold it up.
  Timer9->setInterval(1);
  connect(Timer9, &QTimer::timeout, this, &Tframe_S2A3::FirstLoad);
  Timer10 = new QTimer(this);
  Timer10->setSingleShot(true);
  Timer10->setInterval(300);
  connect(Timer10, &QTimer::timeout, this, &Tframe_S2A3::LoadDriverTotals);
  Timer8 = new QTimer(this);
  Timer8->setSingleShot(true);
  Timer8->setInterval(3000);
  // On expiry the state is worked out anew rather than simply enabling the button, so it stays off
  // if a read is still running.
  connect(Timer8, &QTimer::timeout, this, &Tframe_S2A3::updateBusy);

  connect(totals.FlatButton39, &QPushButton::clicked, this, &Tframe_S2A3::FlatButton39Click);
  connect(totals.btnAllSearch, &QPushButton::clicked, this, &Tframe_S2A3::btnAllSearchClick);
  connect(totals.FlatButton38, &QPushButton::clicked, this, &Tframe_S2A3::FlatButton38Click);
  connect(totals.FlatButton37, &QPushButton::clicked, this, &Tframe_S2A3::FlatButton37Click);
  connect(FlatButton35, &QPushButton::clicked, this, &Tframe_S2A3::FlatButton35Click);
  connect(XiButton26, &QPushButton::clicked, this, &Tframe_S2A3::XiButton26Click);
  connect(FlatButton41, &QPushButton::clicked, this, &Tframe_S2A3::FlatButton41Click);
  connect(XiButton_DrvEval, &QPushButton::clicked, this, &Tframe_S2A3::XiButton_DrvEvalClick);
}

// Describes the list's columns with their text and colour rules. Column 0 is hidden, so
// setCurrentRow relies on column 1 being a visible one. The colour rules fetch the board settings
// at each call instead of keeping a copy.
QVector<ListColumn> Tframe_S2A3::columns() const {
  const auto center = Qt::AlignCenter;
  QVector<ListColumn> c;
  // The status column's colours, as the customer history shows them.
  const auto statusColours = [](const ListRowView &r) {
    const BoardColours &b = Shell().CurBoardSettings.colours;
    const QString s = r.text(H::f_status.name).trimmed();
    const QString text = r.text(H::f_wait_text.name).trimmed();
    CellColours out;
    // Sets the text only. Status 09 matches none of the branches below except the last, so it ends
    // as red on white.
    if (s == QLatin1String("09")) out.text = QColor(Qt::red);
    if (s == QLatin1String("00") && text == QStringLiteral("직권대기")) {
      out.text = QColor(Qt::red);
    } else if (s == QLatin1String("04") && text == QStringLiteral("배차SMS")) {
      out.text = QColor(Qt::blue);
    } else if (s == QLatin1String("02")) {
      out.background = BoardColour(b.order[1]);
    } else if (s == QLatin1String("03")) {
      out.background = BoardColour(b.order[2]);
    } else if (s == QLatin1String("06")) {
      out.background = BoardColour(b.order[4]);
    } else {
      out.background = QColor(Qt::white);
    }
    // Comes last so that it beats whatever the status chose: a row with status 02 and the text 취소
    // gets the cancelled colour, not order[1].
    if (text == QStringLiteral("취소")) {
      out.background = kCancelled;
      out.text = QColor(Qt::red);
    }
    return out;
  };
  // Every other column: the row's colour by status, then its own rule, then a cancelled row.
  const auto rowColours = [](const ListRowView &r, CellColours own) {
    const BoardColours &b = Shell().CurBoardSettings.colours;
    const QString s = r.text(H::f_status.name).trimmed();
    CellColours out;
    if (s == QLatin1String("01")) out.background = BoardColour(b.order[0]);
    if (s == QLatin1String("04")) out.background = BoardColour(b.order[3]);
    if (s == QLatin1String("09")) out.text = QColor(Qt::red);
    // A column's own colour replaces the status colour only where it is valid. With status 01 and
    // an empty own, the background stays order[0]; a filled time column shows its own colour
    // instead.
    if (own.background.isValid()) out.background = own.background;
    if (own.text.isValid()) out.text = own.text;
    // Overrides the background even of a column with its own rule, but leaves the text colour, so
    // a red payment caption stays red.
    if (r.text(H::f_wait_text.name).trimmed() == QStringLiteral("취소")) out.background = kCancelled;
    return out;
  };
  // rowColours is captured by value here and below, because the column callbacks live on after
  // this method returns.
  const auto plain = [rowColours](const ListRowView &r) { return rowColours(r, {}); };
  // A time column takes its colour once it holds a time.
  const auto timeColours = [rowColours](const QString &field, int which) {
    return [rowColours, field, which](const ListRowView &r) {
      CellColours own;
      // Blank or single-character content counts as no time, and the cell then follows the row's
      // colour.
      if (r.text(field).trimmed().size() >= 2) {
        const BoardColours &b = Shell().CurBoardSettings.colours;
        // A negative index selects the etcOrder colour, as the reception time does with -1; the
        // other three time columns pass 0, 1 and 2.
        own.background = which < 0 ? BoardColour(b.etcOrder) : BoardColour(b.order[which]);
      }
      return rowColours(r, own);
    };
  };
  const auto time = [&](const QString &field, const QString &caption, int which) {
    c << ListColumn{
        .field = field, .caption = caption, .width = 58, .align = center, .colours = timeColours(field, which)};
  };
  c << ListColumn{.field = H::f_today_no.name, .caption = QStringLiteral("접수번호"), .hidden = true};
  c << ListColumn{.field = H::f_wait_text.name,
                  .caption = QStringLiteral("상태"),
                  .width = 56,
                  .align = center,
                  .colours = statusColours};
  c << ListColumn{.field = H::f_ord_PDA.name,
                  .caption = QStringLiteral("오더방법"),
                  .width = 56,
                  .align = center,
                  .colours = plain};
  time(H::f_in_time.name, QStringLiteral("접수시간"), -1);
  time(H::f_s_time.name, QStringLiteral("배차시간"), 0);
  time(H::f_p_time.name, QStringLiteral("픽업시간"), 1);
  time(H::f_e_time.name, QStringLiteral("완료시간"), 2);
  // Has no stored value: the text is calculated from the row's date and times against the clock at
  // the moment it is asked for.
  c << ListColumn{.field = QStringLiteral("f_time_left"),
                  .caption = QStringLiteral("경과시간"),
                  .width = 56,
                  .align = Qt::AlignRight | Qt::AlignVCenter,
                  .display =
                      [](const ListRowView &r) {
                        return OrderElapsedText(OrderElapsedMinutes(
                            r.text(H::f_in_date.name), r.text(H::f_in_time.name), r.text(H::f_s_time.name),
                            r.text(H::f_p_time.name), r.text(H::f_e_time.name), Clock::now()));
                      },
                  .colours =
                      [rowColours](const ListRowView &r) {
                        CellColours own;
                        // A completion time of at least two characters marks the cell; before that
                        // it follows the row's status colour.
                        if (r.text(H::f_e_time.name).trimmed().size() >= 2) own.background = kRowMark;
                        return rowColours(r, own);
                      }};
  c << ListColumn{.field = H::f_s_pos_drv.name, .caption = QStringLiteral("출발지"), .width = 90, .colours = plain};
  c << ListColumn{.field = H::f_e_pos_drv.name, .caption = QStringLiteral("도착지"), .width = 90, .colours = plain};
  c << ListColumn{
      .field = H::f_tot_amt.name,
      .caption = QStringLiteral("금액"),
      .width = 64,
      .align = Qt::AlignRight | Qt::AlignVCenter,
      .display = [](const ListRowView &r) { return ThousandsText(r.value(H::f_tot_amt.name).toLongLong()); },
      .colours = plain};
  // The text comes from f_payment through code table 25, not from the column's own field name. The
  // colour rule compares the resulting caption rather than the code, so it depends on the wording
  // in that table.
  c << ListColumn{.field = QStringLiteral("f_25"),
                  .caption = QStringLiteral("결제"),
                  .width = 44,
                  .align = center,
                  .display = [](const ListRowView &r) { return GetCodeName(25, r.text(H::f_payment.name).trimmed()); },
                  .colours =
                      [rowColours](const ListRowView &r) {
                        const QString pay = GetCodeName(25, r.text(H::f_payment.name).trimmed());
                        CellColours own;
                        if (pay == QStringLiteral("신용")) own.text = QColor(Qt::red);
                        if (pay == QStringLiteral("송금") || pay == QStringLiteral("카드")) own.text = kTransferText;
                        return rowColours(r, own);
                      }};
  c << ListColumn{.field = H::f_icom_nm.name, .caption = QStringLiteral("접수점"), .width = 90, .colours = plain};
  c << ListColumn{.field = H::f_icom_tel.name, .caption = QStringLiteral("상황실"), .width = 90, .colours = plain};
  c << ListColumn{.field = H::f_no.name, .caption = H::f_no.name, .hidden = true};
  c << ListColumn{.field = H::f_status.name, .caption = H::f_status.name, .hidden = true};
  return c;
}

int Tframe_S2A3::drvNo() const { return drvNo_; }

// Reads a field of the window's order, not of a list row. Trimming lets callers compare with short
// codes such as 00 and join company numbers without padding between them.
QString Tframe_S2A3::windowOrder(const ColumnDef &column) const {
  return window_.session().order.str(column.name).trimmed();
}

// Returns -1 when nothing is current or the view's index lies past the model's rows; callers take
// that as nothing to act on.
int Tframe_S2A3::currentRow() const {
  const QModelIndex i = cxGrid4->currentIndex();
  return i.isValid() && i.row() < model_->rowCount() ? i.row() : -1;
}

// Rows out of range are ignored, so callers may pass 0 for an empty list. The marking is set
// explicitly because currentRowChanged does not fire when the row was already current.
void Tframe_S2A3::setCurrentRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  cxGrid4->setCurrentIndex(model_->index(row, 1));
  cxGrid4->selectRow(row);
  model_->setSelection(row, row, kSelected);
}

// The list read and the totals read run independently; the panel counts as idle only when both are
// done.
bool Tframe_S2A3::busy() const { return reader_->busy() || totalsBusy_; }

// Derives the enabled states afresh from busy() and Timer8, so it can be called at any point. If a
// read ends after one second, the date fields come back at once while 조회 stays off for the
// remaining two.
void Tframe_S2A3::updateBusy() {
  // The period and its buttons wait while a read runs; "조회 " also waits out its 3 seconds.
  const bool idle = !busy();
  totals.PlannerDatePicker1->setEnabled(idle);
  totals.PlannerDatePicker2->setEnabled(idle);
  totals.FlatButton38->setEnabled(idle);
  totals.btnAllSearch->setEnabled(idle);
  totals.FlatButton39->setEnabled(idle && !Timer8->isActive());
}

void Tframe_S2A3::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  if (!firstLoaded_) {
    // Set before the timer fires, so hiding and showing the panel again does not start a second
    // load.
    firstLoaded_ = true;
    Timer9->start();
  }
}

// Stopping the timer and setting the flag again also cover a direct call: neither a pending timer
// nor a later show then repeats the load.
void Tframe_S2A3::FirstLoad() {
  Timer9->stop();
  firstLoaded_ = true;
  // The order's date is used only if it is a complete, valid yyyy-MM-dd text of at least ten
  // characters; anything else falls back to today. Both ends get the same day.
  QDate date = QDate::fromString(windowOrder(H::f_in_date), QStringLiteral("yyyy-MM-dd"));
  if (windowOrder(H::f_in_date).size() < 10 || !date.isValid()) date = Clock::today();
  totals.PlannerDatePicker1->setDate(date);
  totals.PlannerDatePicker2->setDate(date);
  // Must precede ShowDriverHeader, which starts the list read; applyRows checks the flag to choose
  // the first-time selection.
  firstListPending_ = true;
  ShowDriverHeader();
  // The totals wait until the list and record reads above have had their turn.
  Timer10->start();
  cxGrid4->setFocus();
}

// The list is read before the record, so on a first direct read record_ is still unfilled when
// afterFirstList runs, and that method may load it itself.
void Tframe_S2A3::ShowDriverHeader() {
  LoadDriverOrders();
  if (drvNo() <= 99) return;
  // False means the read failed, which calls for a reconnect and disables the restriction button.
  // A read that worked but matched no driver is told apart by found below.
  if (!LoadDriverRecord(DRAVDB_1, drvNo(), Clock::today(), record_)) {
    if (App().DRAV2_m_DM) App().DRAV2_m_DM->ConnectAll();
    XiButton26->setEnabled(false);
    return;
  }
  const DriverRecord &d = record_;
  // Without a match the labels keep what they show.
  if (!d.found) return;
  lbl1->setText(d.userId);
  lbl2->setText(d.userNm + QStringLiteral(" (") + GetCodeName(3, d.carCd) + QStringLiteral(")"));
  lbl3->setText(d.hp);
  info.company->setText(d.comNm + QLatin1Char(' ') + d.comsNm);
  info.office->setText(d.comTel);
  info.name->setText(d.userNm + QStringLiteral(" (") + QString::number(drvNo()) + QStringLiteral(")"));
  info.id->setText(d.userId);
  // The age is optional; without one the label is emptied rather than showing 0.
  info.age->setText(d.age ? QString::number(*d.age) : QString());
  info.mobile->setText(d.hp);
  info.kind->setText(GetCodeName(3, d.carCd));
  info.pda->setText((GetCodeName(27, d.devGubun) + QLatin1Char(' ') + d.pda).trimmed());
  // The table for the vehicle code depends on carCd: 02 looks in table 34, 06 in table 0, and
  // other values leave the text blank.
  QString carKind;
  if (d.carCd == QLatin1String("02")) carKind = GetCodeName(34, d.carCode);
  if (d.carCd == QLatin1String("06")) carKind = GetCodeName(0, d.carCode);
  info.carKind->setText(carKind);
  info.area->setText(d.drvArea);
  info.grade->setText(GetCodeName(9, d.gradeCd));
  // Levels are shown relative to 100: 103 appears as 3 in blue, 97 as -3 in red, and exactly 100
  // as 0 in blue.
  info.score->setText(QString::number(d.drvLevel - 100));
  info.score->setStyleSheet(d.drvLevel > 99 ? QStringLiteral("QLabel { color: blue; }")
                                            : QStringLiteral("QLabel { color: red; }"));
  info.address->setText(d.address);
  info.memo->setText(d.drvMemo);
  info.group->setText(GetCodeName(39, d.drvGroup));
  info.range->setText(GetCodeName(26, d.ordSelect));
  // The restriction is offered while the window order's company does not refuse the driver yet.
  XiButton26->setEnabled(
      !IsDriverDenied(DRAVDB_1, QString::number(drvNo()), windowOrder(H::f_icom_no) + windowOrder(H::f_icoms_no)));
  // The register's data is not for the drivers of the own and member companies.
  FlatButton40->setEnabled(!App().AllComKeysNoTmp.contains(d.comKey()));
}

// Reads the list for the period in the date fields. A direct read has finished, with ordersLoaded
// sent, when this returns; a worker read has not. The early returns send no signal, so a caller
// must not count on one.
void Tframe_S2A3::LoadDriverOrders() {
  if (drvNo() <= 99) return;
  DriverOrdersRequest r;
  r.drvNo = drvNo();
  r.from = totals.PlannerDatePicker1->date();
  r.to = totals.PlannerDatePicker2->date();
  r.today = Clock::today();
  r.all = allRows_;
  const ListStatement s = DriverOrdersStatement(r, DRAVDB_1.dialect());
  if (s.sql.isEmpty()) return;
  // The flag is set by btnAllSearchClick. The reader's finished handler then does the work of the
  // lines below.
  if (allRows_) {
    // Every row of the period: read on a worker while the period waits.
    reader_->start(DRAVDB_1, s);
    return;
  }
  DbQuery q(DRAVDB_1, s.label);
  ListRows rows(s.fields);
  bool ok = q.exec(s.sql, s.values);
  while (ok && q.next()) {
    QVariantList row;
    row.reserve(s.fields.size());
    // Values are taken by position, so the statement's field list must match the order of its
    // selected columns.
    for (int i = 0; i < s.fields.size(); ++i) row << q.value(i);
    rows.append(row);
  }
  // A false next() ends the loop whether the rows ran out or a fetch failed, so the query is asked
  // once more; rows from a failed read are dropped.
  ok = ok && q.ok();
  if (ok)
    applyRows(rows);
  else if (App().DRAV2_m_DM)
    App().DRAV2_m_DM->ConnectAll();
  emit ordersLoaded(ok);
}

void Tframe_S2A3::applyRows(const ListRows &rows) {
  // Remembered by order number before setRows replaces the rows, since positions may shift. An
  // order at row 3 that now stands at row 5 is selected at 5; if it is gone, row 0 is taken.
  const QString keep = currentRow() >= 0 ? model_->rows().text(currentRow(), H::f_no.name) : QString();
  model_->setRows(rows);
  if (firstListPending_) {
    afterFirstList();
    return;
  }
  int row = 0;
  for (int i = 0; i < model_->rowCount() && !keep.isEmpty(); ++i)
    if (model_->rows().text(i, H::f_no.name) == keep) row = i;
  setCurrentRow(row);
}

void Tframe_S2A3::afterFirstList() {
  // Cleared at once so that later reads keep the user's row instead of jumping to the window's
  // order.
  firstListPending_ = false;
  if (model_->rowCount() == 0) {
    if (record_.found || LoadDriverRecord(DRAVDB_1, drvNo(), Clock::today(), record_)) lbl4->setText(record_.drvArea);
  } else {
    // Only a fallback: LocateWindowOrder moves the selection on if the window's order is in the
    // list.
    setCurrentRow(0);
  }
  LocateWindowOrder();
}

// Leaves the selection as it is when the window's order is not listed.
void Tframe_S2A3::LocateWindowOrder() {
  const QString order = QString::number(window_.callData().OrderNo);
  for (int i = 0; i < model_->rowCount(); ++i)
    if (model_->rows().text(i, H::f_no.name) == order) setCurrentRow(i);
}

// Gets the totals from the dispatch server or from the database, in both cases off this thread.
// Both completions clear totalsBusy_, refresh the buttons and send totalsLoaded.
void Tframe_S2A3::LoadDriverTotals() {
  // Cancels the delayed first run, so a click on 조회 within the first 300 ms does not lead to a
  // second read.
  Timer10->stop();
  // A request made while one is running is dropped, not queued.
  if (totalsBusy_ || drvNo() <= 99) return;
  DriverTotalsRequest r;
  r.drvNo = drvNo();
  r.comNo = windowOrder(H::f_xcom_no);
  r.comsNo = windowOrder(H::f_xcoms_no);
  r.from = totals.PlannerDatePicker1->date();
  r.to = totals.PlannerDatePicker2->date();
  r.today = Clock::today();
  // Set before updateBusy, which would otherwise leave the controls enabled.
  totalsBusy_ = true;
  updateBusy();
  if (DriverTotalsFromServer(r)) {
    // Today's totals: the dispatch server's count request, on a thread of its own.
    const LineRequest request = DriverOrderCountsRequest(QString::number(r.drvNo));
    // Shared between the thread and its finished handler. The thread writes it, and the handler
    // reads it only after the thread's function has ended, so no lock is needed.
    auto reply = std::make_shared<LineReply>();
    countsThread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
    countsThread_->setObjectName(QStringLiteral("DriverPanelCounts"));
    // With this as context the handler runs on the panel's thread and may touch widgets. Resetting
    // countsThread_ tells the destructor that nothing is left to wait for.
    connect(countsThread_, &QThread::finished, this, [this, reply] {
      countsThread_->deleteLater();
      countsThread_ = nullptr;
      totalsBusy_ = false;
      // If the reply yields no counts, the labels keep their former texts.
      if (const std::optional<DriverOrderCounts> counts = DriverOrderCountsOf(*reply))
        applyTotals(DriverTotalsOfCounts(*counts));
      updateBusy();
      emit totalsLoaded();
    });
    countsThread_->start();
    return;
  }
  // Old figures disappear while the database is read; the server path above leaves them standing
  // until the reply.
  for (QLabel *l : totals.labels) l->clear();
  auto result = std::make_shared<DriverTotals>();
  totalsWorker_->run(
      {DbTarget::of(DRAVDB_1)},
      [r, result](const QList<DbConnection *> &c) { *result = drav::LoadDriverTotals(*c.first(), r); }, this,
      [this, result] {
        totalsBusy_ = false;
        applyTotals(*result);
        updateBusy();
        emit totalsLoaded();
      });
}

// A position without a text leaves its label untouched, so totals that cover only some of the
// figures do not blank the others.
void Tframe_S2A3::applyTotals(const DriverTotals &t) {
  const DriverTotalsText text = DriverTotalsTexts(t);
  for (int i = 0; i < 10; ++i)
    if (text.labels[i]) totals.labels[i]->setText(*text.labels[i]);
}

void Tframe_S2A3::FlatButton39Click() {
  // Timer8 has to run before updateBusy is called, since its activity is what keeps the button off
  // when the reads end quickly.
  totals.FlatButton39->setEnabled(false);
  Timer8->start();
  // Goes first because it only starts background work, while the list read after it may block this
  // thread.
  LoadDriverTotals();
  LoadDriverOrders();
  updateBusy();
}

void Tframe_S2A3::btnAllSearchClick() {
  // The flag stays set after this read, so later reads by 조회 or after a status change also fetch
  // all rows through the worker.
  allRows_ = true;
  LoadDriverOrders();
}

// Creates the preset frame on first use and then works as a toggle: a click while it is visible
// hides it.
void Tframe_S2A3::FlatButton38Click() {
  if (!datePresets_) datePresets_ = CreateDatePresetFrame(this);
  if (!datePresets_) return;
  QWidget *p = datePresets_->panel();
  if (p->isVisible()) {
    p->hide();
    return;
  }
  // The coordinates below are relative to this panel, so it has to be the parent.
  if (p->parentWidget() != this) p->setParent(this);
  const QPoint buttonTop = totals.FlatButton38->mapTo(this, QPoint(0, 0));
  // Puts the frame directly above the button, but not beyond the panel's top edge: a button at y
  // 700 and a height of 200 give 500, a button at 150 gives 0.
  p->move(229, std::max(0, buttonTop.y() - p->height()));
  datePresets_->ShowPanel(&window_, totals.FlatButton38, totals.PlannerDatePicker1, totals.PlannerDatePicker2, 2);
  p->raise();
  p->show();
}

void Tframe_S2A3::FlatButton37Click() {
  ShowDriverMap(&window_, drvNo(), true, QString::number(window_.callData().OrderNo));
}

void Tframe_S2A3::FlatButton35Click() {
  // Falls back to the label while no record with a number is loaded. Dashes are removed before
  // dialling, so 12-34 is passed on as 1234.
  const QString number = record_.hp.isEmpty() ? info.mobile->text() : record_.hp;
  if (Services().telephone && !number.trimmed().isEmpty())
    Services().telephone->MakeCall(QString(number).remove(QLatin1Char('-')).trimmed());
}

// Switches all items off first and turns them on only at the end, so an early return leaves a menu
// in which nothing can be chosen.
void Tframe_S2A3::PopupMenu3Popup() {
  for (QAction *a : menuItems)
    if (a) a->setEnabled(false);
  int row = currentRow();
  if (row < 0) return;
  const ListRows *rows = &model_->rows();
  const int orderNo = rows->value(row, H::f_no.name).toInt();
  // Compares the row's status and last change stamp with the database, because the list may have
  // been read some time ago.
  const OrderChange change = IsOrderChanged(
      DRAVDB_1, orderNo, rows->text(row, H::f_status.name).trimmed(), rows->text(row, H::f_last_time.name).trimmed(),
      rows->text(row, H::f_last_date.name).trimmed(), false, rows->value(row, QStringLiteral("db_knd")).toInt());
  // The order's present state could not be established, so no action is offered.
  if (change == OrderChange::Unknown) return;
  if (change == OrderChange::Changed) {
    // The list is read again first; the menu then acts on the order as it stands now.
    if (allRows_) {
      LoadDriverOrders();  // read on the worker: nothing is offered until it is back
      return;
    }
    // Stays false both when the read fails and when LoadDriverOrders returns without a signal.
    bool reloaded = false;
    // The lambda refers to a local variable, so the connection must be cut before this method
    // returns. It works because the direct read sends its signal before LoadDriverOrders comes
    // back.
    const QMetaObject::Connection c =
        connect(this, &Tframe_S2A3::ordersLoaded, this, [&reloaded](bool ok) { reloaded = ok; });
    LoadDriverOrders();
    disconnect(c);
    if (!reloaded) return;
    // The order may have moved or dropped out of the period; it is looked up by number and, if
    // absent, the menu stays disabled.
    row = -1;
    for (int i = 0; i < model_->rowCount(); ++i)
      if (model_->rows().value(i, H::f_no.name).toInt() == orderNo) row = i;
    if (row < 0) return;
    setCurrentRow(row);
    rows = &model_->rows();
  }
  QString kmId;
  bool pickedUp = false;
  // Any answer other than kNoKmcRecord, including a failed query, leaves the items off.
  if (GetKmcOrderState(DRAVDB_1, orderNo, kmId, pickedUp) != kNoKmcRecord) return;
  const CustomerHistoryMenu m = CustomerHistoryMenuFor(DriverOrderRowState(*rows, row), App().companyScope(),
                                                       App().ComInitVals, Clock::today(), HistoryMenuList::Driver);
  // Indexed by menu tag, so the order of the entries matters; the false at index 1 fills the tag
  // that has no item.
  const bool states[11] = {m.undispatched, false,      m.ownWait,   m.shareWait,  m.smallGroupWait, m.cancel,
                           m.dispatched,   m.pickedUp, m.completed, m.signatures, m.history};
  for (int tag = 0; tag < 11; ++tag)
    if (menuItems[tag]) menuItems[tag]->setEnabled(states[tag]);
}

void Tframe_S2A3::N28Click(int tag) {
  const int row = currentRow();
  if (row < 0) return;
  QString status, waitCd;
  // Translates the tag into a status and wait code; a tag without such a pair changes nothing.
  if (!DriverMenuStateOfTag(tag, status, waitCd)) return;
  const ListRows &rows = model_->rows();
  // Passes the last-change time the row was read with, next to the order's key. The list is read
  // again whatever the outcome, so the row shows the stored state.
  ChangeRowOrderState(DRAVDB_1, rows.value(row, H::f_no.name).toInt(),
                      rows.value(row, QStringLiteral("db_knd")).toInt(), rows.text(row, H::f_last_time.name), status,
                      waitCd, this);
  LoadDriverOrders();
}

void Tframe_S2A3::MN3Click() {
  const int row = currentRow();
  if (row < 0) return;
  // Created on first use and reused for later orders.
  if (!signFrame_) signFrame_ = new Tframe_DisplaySign(this);
  if (!ShowOrderSignatures(*signFrame_, DRAVDB_1, model_->rows().value(row, H::f_no.name).toInt())) return;
  // Centred across the panel, 180 pixels above its middle.
  signFrame_->move(std::max(0, (width() - signFrame_->width()) / 2), std::max(0, height() / 2 - 180));
  signFrame_->raise();
}

void Tframe_S2A3::N2Click() {
  const int row = currentRow();
  if (row < 0) return;
  // The row's db_knd goes along with the number to tell which kind of table holds the order.
  OpenOrderHistory(&window_, {.orderNo = model_->rows().value(row, H::f_no.name).toInt(),
                              .tableKind = model_->rows().value(row, QStringLiteral("db_knd")).toInt(),
                              .onTop = true});
}

void Tframe_S2A3::OpenRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  // The evaluation entry was filled for the order the window holds now, so it must not stay open
  // over another one.
  if (Panel_DrvPoint) Panel_DrvPoint->panel()->hide();
  window_.OpenOrderHere(model_->rows().record(row), model_->rows().value(row, QStringLiteral("db_knd")).toInt(),
                        Tfrm_DRAV2_S2A::OpenedFrom::DriverOrders);
}

// Only asks and opens the reason box; the restriction is stored by FlatButton41Click when the
// reason is confirmed.
void Tframe_S2A3::XiButton26Click() {
  if (Panel_DrvPoint) Panel_DrvPoint->panel()->hide();
  if (!AskYesCancel(QStringLiteral("현재 기사를 배차제한기사로 등록하시겠습니까?\r\r배차제한기사로 등록되면 자사 "
                                   "오더의 배차가 불가능합니다."),
                    QString(), this))
    return;
  pan_deny_memo->move(std::max(0, (width() - pan_deny_memo->width()) / 2),
                      std::max(0, (height() - pan_deny_memo->height()) / 2));
  pan_deny_memo->raise();
  pan_deny_memo->show();
  FlatMemo3->setReadOnly(false);
  FlatMemo3->setFocus();
}

void Tframe_S2A3::FlatButton41Click() {
  // The window's member company refuses the window order's driver (its designated driver while the
  // order waits).
  const TCallData &call = window_.callData();
  // May be null when the call's company is not in the scope; group number and name then come from
  // the call data.
  const TCom_Info *company = App().companyScope().entry(call.ComIndex);
  // Status 00 takes the designated driver from f_per_no, other states the assigned one from
  // f_drv_no. If that number is 0, for instance, the next step uses the panel's own driver.
  int driver = windowOrder(H::f_status) == QLatin1String("00") ? window_.session().order.toInt(H::f_per_no.name)
                                                               : window_.session().order.toInt(H::f_drv_no.name);
  if (driver <= 99) driver = drvNo();  // an order without a driver yet: the driver who calls
  const bool ok =
      AddDeniedDriver(DRAVDB_1, driver, company ? company->f_grp_no : call.GrpNo, call.ComNo.str(), call.ComsNo.str(),
                      company ? company->f_com_nm : call.ComLabel, FlatMemo3->toPlainText());
  if (ok)
    XiButton26->setEnabled(false);
  else
    ShowInfo(QStringLiteral("Error!!"), QString(), this);
  // Runs on failure too; the restriction button keeps its state then, so the entry can be started
  // again from there.
  FlatMemo3->clear();
  pan_deny_memo->hide();
}

void Tframe_S2A3::XiButton_DrvEvalClick() {
  const int orderNo = window_.callData().OrderNo;
  if (orderNo <= 0) return;
  // A number of 1 or more in this field means the order has been scored; it is refused here before
  // the entry opens.
  if (window_.session().order.toInt(H::f_drvno_eval.name) >= 1) {
    ShowInfo(kOrderScoredAlready, QString(), this);
    return;
  }
  if (!Panel_DrvPoint) return;
  QWidget &p = *Panel_DrvPoint->panel();
  // The entry is reused, so its input is reset and the subject overwritten with defaults before
  // the new values go in; nothing from the previous order carries over.
  Panel_DrvPoint->ResetEntry();
  DriverPointSubject &e = Panel_DrvPoint->subject();
  e = DriverPointSubject{};
  // A pointer to this panel's own connection, so the subject may only be used while the panel
  // exists.
  e.db = &DRAVDB_1;
  e.orderNo = orderNo;
  e.drvNo = drvNo();
  e.tableKind = window_.session().TableKind;
  e.anyDriver = true;  // the window's order is marked whoever its driver is
  e.alreadyEvaluated = 0;
  // A driver of the own or a member company can only lose a point.
  Panel_DrvPoint->setPlusAllowed(!App().AllComKeys.contains(record_.comKey()));
  // Takes the panel's width less 20, which is 580, unless the entry needs more.
  p.resize(std::max(p.sizeHint().width(), width() - 20), p.sizeHint().height());
  // The entry's lower edge meets the top of the list: with the list at y 300 and a height of 120
  // it starts at 180.
  p.move(10, std::max(0, cxGrid4->y() - p.height()));
  p.raise();
  p.show();
  p.setFocus();
}

// Escape in the list closes the whole order window. Returning true keeps the key from the table;
// other events pass on unchanged.
bool Tframe_S2A3::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cxGrid4 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    window_.close();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

// Registers the factory through which an order window gets this panel; it has to run before a
// window asks for one.
void InstallDriverPanel() {
  WindowPanels().driverPanel = [](Tfrm_DRAV2_S2A &window) -> QWidget * {
    // The window becomes the Qt parent and so owns the panel.
    auto *panel = new Tframe_S2A3(window);
    // The connection is handed over only after construction, so the constructor and build() must
    // not query the database; the first reads come later, from the timer started on show.
    TakeDBConnection(0, panel->DRAVDB_1);
    return panel;
  };
}

}  // namespace drav
