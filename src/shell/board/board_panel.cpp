/*
 * Builds the order board's widgets and carries each refresh from request to screen.
 * RefreshOrderBoard checks a request, startRefresh hands a snapshot of the model's settings to the
 * worker, and finishRefresh puts the result into the model back on the main thread. One refresh
 * runs at a time and at most one more waits in queued_. The button counts come either with the
 * refresh or from a separate thread, where countGeneration_ tells a current reply from an outdated
 * one. Both kinds of totals read under lastWhere_, the condition of the rows last shown.
 */
#include "shell/board/board_panel.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/system/system_info.h"
#include "shell/board/board_appearance.h"
#include "shell/board/board_column_keeper.h"
#include "shell/board/board_drag.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_wait_panel.h"
#include "shell/logic/board/board_refresh_worker.h"
#include "shell/logic/board/customer_totals.h"
#include "shell/logic/dispatch/line_client.h"
#include "ui/fit_width.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace drav {

namespace {

constexpr int kCountConnectMs = 500;
constexpr int kCountEmptyLines = 2000;  // empty lines skipped before the count reply
constexpr int kSearchResetMs = 1000;

// The width is a minimum, so the layout can still widen the panel for a longer text.
QLabel *totalsLabel(QWidget *parent, const char *name, int minWidth) {
  auto *l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setMinimumWidth(minWidth);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::StyledPanel);
  return l;
}

}  // namespace

// Both connections are held by reference and must outlive the panel. The widgets belong to Qt's
// parent tree, the worker to this object.
BoardPanel::BoardPanel(DbConnection &mainDb, DbConnection &archiveDb, QWidget *parent)
    : QWidget(parent), main_(mainDb), archive_(archiveDb), worker_(std::make_unique<BoardRefreshWorker>()) {
  setObjectName(QStringLiteral("pan_Board"));
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(2);

  auto *bar = new QHBoxLayout();
  // The position i is shared by cbtn, buttons_.on and captions_, so labels and button constants
  // have to keep the same order.
  for (int i = 0; i < 8; ++i) {
    cbtn[i] = new QPushButton(kBoardStatusLabels[i], this);
    cbtn[i]->setObjectName(QStringLiteral("cbtn%1").arg(i));
    // The selection takes effect at the next refresh.
    connect(cbtn[i], &QPushButton::clicked, this, [this, i] {
      ClickStatusButton(buttons_, i);
      showButtons();
    });
    bar->addWidget(cbtn[i]);
  }
  bar->addStretch(1);
  CheckBox_ORD = new QCheckBox(QStringLiteral("최종선택오더 추적"), this);
  CheckBox_ORD->setObjectName(QStringLiteral("CheckBox_ORD"));
  CheckBox_ORD->setChecked(true);
  bar->addWidget(CheckBox_ORD);
  CheckBox_Sound = new QCheckBox(QStringLiteral("소리 알림 사용"), this);
  CheckBox_Sound->setObjectName(QStringLiteral("CheckBox_Sound"));
  connect(CheckBox_Sound, &QCheckBox::toggled, this, [this](bool on) {
    // The context is read, changed in one field and set back whole, so the colours in it are not
    // lost.
    BoardPaintContext c = model_.paintContext();
    c.soundOn = on;
    model_.setPaintContext(c);
  });
  bar->addWidget(CheckBox_Sound);
  FlatButton16 = new QPushButton(QStringLiteral("그리드표시항목설정"), this);
  FlatButton16->setObjectName(QStringLiteral("FlatButton16"));
  connect(FlatButton16, &QPushButton::clicked, this, &BoardPanel::columnChooserClicked);
  bar->addWidget(FlatButton16);
  XiButton19 = new QPushButton(QStringLiteral("픽업/배송지연"), this);
  XiButton19->setObjectName(QStringLiteral("XiButton19"));
  connect(XiButton19, &QPushButton::clicked, this, &BoardPanel::delayedOrdersClicked);
  bar->addWidget(XiButton19);
  btn_Query = new QPushButton(QStringLiteral("조회"), this);
  btn_Query->setObjectName(QStringLiteral("btn_Query"));
  connect(btn_Query, &QPushButton::clicked, this, &BoardPanel::queryClicked);
  bar->addWidget(btn_Query);
  root->addLayout(bar);

  GridMx = new QTableView(this);
  GridMx->setObjectName(QStringLiteral("GridMx"));
  // setModel also creates the selection model through which finishRefresh sets the current row.
  GridMx->setModel(&model_);
  GridMx->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridMx->setSelectionMode(QAbstractItemView::ExtendedSelection);
  GridMx->verticalHeader()->hide();
  GridMx->verticalHeader()->setDefaultSectionSize(20);
  GridMx->setAlternatingRowColors(false);
  columnKeeper = new BoardColumnKeeper(GridMx, model_);
  columnKeeper->setObjectName(QStringLiteral("columnKeeper"));
  appearance = new BoardAppearance(GridMx, this);
  // The appearance controls need the grid, which is made after the bar was filled, so they are
  // slipped in before FlatButton16 afterwards.
  bar->insertWidget(bar->indexOf(FlatButton16), appearance);
  root->addWidget(GridMx, 1);
  interaction_ = new BoardInteraction(*this, *GridMx);

  totals.pan_DISP_Main = new QWidget(this);
  totals.pan_DISP_Main->setObjectName(QStringLiteral("pan_DISP_Main"));
  // Two lines: the orders handed over and received, then cash, credit and their sum.
  auto *totalsLay = new QGridLayout(totals.pan_DISP_Main);
  totalsLay->setContentsMargins(2, 0, 2, 0);
  totalsLay->setHorizontalSpacing(4);
  totalsLay->setVerticalSpacing(1);
  totals.ord1 = totalsLabel(totals.pan_DISP_Main, "ord1", 48);
  totals.ord2 = totalsLabel(totals.pan_DISP_Main, "ord2", 48);
  totals.tot_CASH = totalsLabel(totals.pan_DISP_Main, "tot_CASH", 56);
  totals.tot_CASH_s = totalsLabel(totals.pan_DISP_Main, "tot_CASH_s", 96);
  totals.tot_CREDIT = totalsLabel(totals.pan_DISP_Main, "tot_CREDIT", 56);
  totals.tot_CREDIT_s = totalsLabel(totals.pan_DISP_Main, "tot_CREDIT_s", 96);
  totals.tot_SUM = totalsLabel(totals.pan_DISP_Main, "tot_SUM", 56);
  totals.tot_SUM_s = totalsLabel(totals.pan_DISP_Main, "tot_SUM_s", 96);
  totals.lbl_HandedOver = new QLabel(QStringLiteral("넘긴오더"), totals.pan_DISP_Main);
  totals.lbl_HandedOver->setObjectName(QStringLiteral("lbl_HandedOver"));
  // A QLabel has no double-click signal; eventFilter turns the event into handedOverDoubleClicked.
  totals.lbl_HandedOver->installEventFilter(this);
  totalsLay->addWidget(totals.lbl_HandedOver, 0, 0);
  totalsLay->addWidget(totals.ord1, 0, 1);
  totalsLay->addWidget(new QLabel(QStringLiteral("받은오더"), totals.pan_DISP_Main), 0, 2);
  totalsLay->addWidget(totals.ord2, 0, 3);
  FlatPanel49 = new QLabel(totals.pan_DISP_Main);
  FlatPanel49->setObjectName(QStringLiteral("FlatPanel49"));
  totalsLay->addWidget(FlatPanel49, 0, 4, 1, 7);  // to the right edge: the shares take their room
  const std::array<std::pair<const char *, std::pair<QLabel *, QLabel *>>, 3> amounts = {
      {{"| 현금", {totals.tot_CASH, totals.tot_CASH_s}},
       {"| 신용", {totals.tot_CREDIT, totals.tot_CREDIT_s}},
       {"| 합계", {totals.tot_SUM, totals.tot_SUM_s}}}};
  int column = 0;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    const auto &[caption, panels] = amounts[i];
    // The title is kept so that BuildBoardColumns can hide it together with its two amount panels.
    QLabel *title = amountTitles_[i] = new QLabel(QString::fromUtf8(caption), totals.pan_DISP_Main);
    totalsLay->addWidget(title, 1, column++);
    totalsLay->addWidget(panels.first, 1, column++);
    totalsLay->addWidget(panels.second, 1, column++);
  }
  // Three amounts of three cells fill columns 0 to 8, so column is 9 here: column 9 stretches and
  // the button sits in 10. The share label above spans columns 4 to 10 and the customer line below
  // spans 0 to 10, so both depend on this count.
  totalsLay->setColumnStretch(column, 1);
  totals.FlatButton1 = new QPushButton(QStringLiteral(" 조회"), totals.pan_DISP_Main);
  totals.FlatButton1->setObjectName(QStringLiteral("FlatButton1"));
  connect(totals.FlatButton1, &QPushButton::clicked, this, &BoardPanel::LoadBoardTotals);
  totalsLay->addWidget(totals.FlatButton1, 1, column + 1);
  totals.FlatPanel84 = new QLabel(QStringLiteral("고객요금"), totals.pan_DISP_Main);
  totals.FlatPanel84->setObjectName(QStringLiteral("FlatPanel84"));
  totals.tot_CustSUM = totalsLabel(totals.pan_DISP_Main, "tot_CustSUM", 48);
  totals.tot_CustSUM->setText(QStringLiteral("- 건 "));
  totals.tot_CustSUM_s = totalsLabel(totals.pan_DISP_Main, "tot_CustSUM_s", 80);
  totals.tot_CustSUM_s->setText(QStringLiteral("- 원 "));
  totals.FlatButton35 = new QPushButton(QStringLiteral(" 조회"), totals.pan_DISP_Main);
  totals.FlatButton35->setObjectName(QStringLiteral("FlatButton35"));
  connect(totals.FlatButton35, &QPushButton::clicked, this, &BoardPanel::FlatButton35Click);
  // The customer totals on a line of their own at the right edge, under the board's totals.
  auto *customer = new QHBoxLayout();
  customer->setSpacing(4);
  customer->addStretch(1);
  for (QWidget *w : {static_cast<QWidget *>(totals.FlatPanel84), static_cast<QWidget *>(totals.tot_CustSUM),
                     static_cast<QWidget *>(totals.tot_CustSUM_s), static_cast<QWidget *>(totals.FlatButton35)})
    customer->addWidget(w);
  totalsLay->addLayout(customer, 2, 0, 1, column + 2);
  root->addWidget(totals.pan_DISP_Main);

  Panel_Timer = new BoardWaitPanel(this);
  Timer_SearchReset = new QTimer(this);
  Timer_SearchReset->setSingleShot(true);
  Timer_SearchReset->setInterval(kSearchResetMs);
  connect(Timer_SearchReset, &QTimer::timeout, this, [this] { btn_Query->setEnabled(true); });

  // After login 미배차 is selected.
  buttons_.on[kBtnNotDispatched] = true;
  // The captions start as bare labels; applyCounts replaces them once a refresh has counts.
  captions_ = kBoardStatusLabels;
  showButtons();
}

BoardPanel::~BoardPanel() {
  // A refresh still running ends within its connection's bounds; its result is dropped.
  worker_.reset();
  // A count request still out ends within its read time-out; its result is dropped.
  ++countGeneration_;
  // All threads are asked to stop before the first wait, so their remaining times overlap instead
  // of adding up.
  for (const QPointer<QThread> &t : countThreads_)
    if (t) t->requestInterruption();
  for (const QPointer<QThread> &t : countThreads_)
    if (t) {
      // The finished handler is queued to this panel and cannot run during its destruction, so the
      // thread is waited for and deleted here. If deleteLater was already called, the direct
      // delete cancels it.
      t->wait();
      delete t.data();
    }
}

bool BoardPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == totals.lbl_HandedOver && event->type() == QEvent::MouseButtonDblClick) {
    emit handedOverDoubleClicked();
    // The double click ends here; all other events go on to the base class.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BoardPanel::enableRowDrags(Tfrm_DRAV2_m_main &window) { new BoardDragSource(*GridMx, model_, window, this); }

void BoardPanel::setListBusy(bool busy) {
  if (busy)
    Panel_Timer->start(GridMx);
  else if (!refreshing_)
    Panel_Timer->stop();
}

void BoardPanel::setColourWidgets(const QList<QWidget *> &widgets) {
  // The list is replaced, so widgets from an earlier call no longer follow the colour.
  appearance->colourWidgets.clear();
  for (QWidget *w : widgets) appearance->colourWidgets.append(w);
}

QList<QWidget *> BoardPanel::optionWidgets() const { return {CheckBox_ORD, CheckBox_Sound, appearance, FlatButton16}; }

int BoardPanel::gridHeight() const { return GridMx->height(); }

void BoardPanel::setGridEnabled(bool on) { GridMx->setEnabled(on); }

void BoardPanel::selectAllRows() { GridMx->selectAll(); }

// The upsert changes captions_ in place, and only when it inserts a row; showButtons then carries
// them to the screen. After a failed read the buttons are left alone.
void BoardPanel::OrderSaved(const QString &orderNo, const QString &status, int kind, bool isNew) {
  const UpsertResult r = UpsertBoardRow(model_, main_, orderNo, status, kind, isNew, &captions_);
  if (!r.failed) showButtons();
}

void BoardPanel::RowStatusChanged(const QString &fromStatus, const QString &fromReserve, const QString &toStatus,
                                  const QString &toReserve) {
  // The counts move inside captions_, and the buttons are redrawn only if the move is reported as
  // done.
  if (MoveStatusCount(captions_, fromStatus, fromReserve, toStatus, toReserve)) showButtons();
}

// Copies captions_, buttons_ and the model's colours to the eight buttons. Nothing observes those
// three, so whoever changes one has to call this afterwards.
void BoardPanel::showButtons() {
  for (int i = 0; i < 8; ++i) {
    cbtn[i]->setText(captions_[i]);
    // The test looks at the captions as a whole, so all eight buttons show the tip or none does.
    cbtn[i]->setToolTip(BoardCountsUnknown(captions_) ? kBoardCountUnknownTip : QString());
    const QColor face = StatusButtonFace(i, buttons_.on[i], model_.paintContext().colours);
    cbtn[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; padding: 2px 8px; }").arg(face.name()));
  }
}

void BoardPanel::setColours(const BoardColours &colours) {
  BoardPaintContext c = model_.paintContext();
  c.colours = colours;
  // The model gets the colours first because showButtons reads them back from there.
  model_.setPaintContext(c);
  showButtons();
}

void BoardPanel::BuildBoardColumns(const QVector<int> &columns, const QVector<int> &widths,
                                   const BoardColumnSettings &settings, const BoardViewer &viewer) {
  // The drav:: prefix is needed: inside the class the member of the same name hides the free
  // function.
  const BoardColumnLayout layout = drav::BuildBoardColumns(columns, widths, settings, main_.dialect());
  columnKeeper->setSettings(settings, main_.dialect());
  appearance->ApplyIniOptions();
  // This empties the board until the next refresh. A refresh already running is recognised by its
  // layout serial in finishRefresh and started again.
  model_.setLayout(layout);
  model_.setViewer(viewer);
  for (int c = 0; c < layout.columns.size(); ++c) {
    const BoardColumnDef &col = layout.columns[c];
    // Columns not shown stay in the model and are only hidden, so column numbers keep their
    // meaning, such as column 0 for the order number.
    GridMx->setColumnHidden(c, !col.shown);
    // A width of 0 leaves the view's own column width.
    if (col.shown && col.width > 0) GridMx->setColumnWidth(c, col.width);
    // A phone number whole in the board's font, whatever width the layout kept.
    if (const QString widest = BoardColumnWidest(col.entry); col.shown && !widest.isEmpty())
      ui::fitColumn(GridMx, c, widest);
  }
  // Only cash, credit and their sum are hidden; the two order counts stay visible.
  for (QWidget *w : {static_cast<QWidget *>(totals.tot_CASH), static_cast<QWidget *>(totals.tot_CASH_s),
                     static_cast<QWidget *>(totals.tot_CREDIT), static_cast<QWidget *>(totals.tot_CREDIT_s),
                     static_cast<QWidget *>(totals.tot_SUM), static_cast<QWidget *>(totals.tot_SUM_s)})
    w->setVisible(!layout.hideAmounts);
  for (QLabel *title : amountTitles_) title->setVisible(!layout.hideAmounts);
}

QString BoardPanel::RefreshOrderBoard(BoardRequest request, const BoardTotalsScope &totalsScope) {
  // With every button off the refresh shows the orders not dispatched, and so do the buttons.
  bool anyOn = false;
  for (bool on : buttons_.on) anyOn = anyOn || on;
  if (!anyOn) {
    buttons_.on[kBtnNotDispatched] = true;
    showButtons();
  }
  // Taken after the fallback above, so the request never goes out with every button off.
  request.buttons = buttons_.on;
  // The grid's column search can enter the request here, so this has to come before the check.
  interaction_->beforeRefresh(request);
  if (!request.today.isValid()) request.today = Clock::today();
  const BoardRequestCheck check = CheckBoardRequest(request, model_.selectList(main_.dialect()));
  // A refused request touches neither the running refresh nor the queued one.
  if (check.stopped) return check.message;
  QueuedRefresh refresh{request, totalsScope};
  if (!refreshing_) {
    startRefresh(refresh);
  } else {
    // The one running is followed by the latest request, which keeps a column search asked for
    // meanwhile: that search is used once, and it was taken from the grid already.
    if (queued_ && refresh.request.columnFilter.isEmpty() && refresh.request.columnOrder.trimmed().isEmpty()) {
      refresh.request.columnFilter = queued_->request.columnFilter;
      refresh.request.columnOrder = queued_->request.columnOrder;
    }
    // One slot is enough because only the latest request counts. With A running, asking for B and
    // then C leaves C here, so A is followed by C and B never runs.
    queued_ = refresh;
  }
  // Notices do not stop the refresh; it is started or queued by now.
  return check.notices.join(QLatin1Char('\n'));
}

// Expects that no other refresh is running. Everything the worker needs is copied into the job on
// the main thread, so it works without reaching into the model while the operator goes on using
// it.
void BoardPanel::startRefresh(const QueuedRefresh &refresh) {
  refreshing_ = true;
  // The timer of the previous refresh may still be counting and would enable the query button in
  // the middle of this one.
  Timer_SearchReset->stop();
  btn_Query->setEnabled(false);
  if (BoardShowsWaitPanel(refresh.request.rowLimit, refresh.request.dates.start, refresh.request.today))
    Panel_Timer->start(GridMx);
  BoardRefreshJob job;
  job.request = refresh.request;
  job.selectList = model_.selectList(main_.dialect());
  job.layout = model_.layout();
  // Compared again on arrival to notice columns rebuilt in the meantime.
  job.layoutSerial = model_.layoutSerial();
  job.viewer = model_.viewer();
  job.now = Clock::time();
  // The code tables are stored in the model before they are read back for the job, so cells and
  // worker use the same ones.
  model_.setCodes(App().CodeArrays);
  job.codes = model_.codes();
  job.sortColumn = model_.sortColumn();
  job.descending = model_.sortOrder() == Qt::DescendingOrder;
  // The worker gets connection targets instead of the DbConnection objects that this thread uses.
  job.main = BoardConnectionTarget::of(main_);
  job.archive = BoardConnectionTarget::of(archive_);
  // Tells the worker which state of the records the board holds, the base for merging changes.
  job.shownVersion = model_.recordsVersion();
  job.fullReads = fullReads_;
  // The request travels along by value so that finishRefresh can start it again if its result no
  // longer fits.
  worker_->start(std::move(job), this, [this, refresh](const std::shared_ptr<BoardRefreshResult> &result) {
    finishRefresh(result, refresh);
  });
}

// Runs on the main thread and decides in order: wait, give way to a newer request, repeat for a
// new layout, or show the rows. Only the last path changes the board and gives the query button
// back.
void BoardPanel::finishRefresh(const std::shared_ptr<BoardRefreshResult> &result, const QueuedRefresh &refresh) {
  if (App().BoardBusy || QApplication::activePopupWidget()) {
    // A command or another reading holds the board, or a menu is open over it: the rows wait
    // until it is done.
    QTimer::singleShot(20, this, [this, result, refresh] { finishRefresh(result, refresh); });
    return;
  }
  // Cleared only after the wait above, so requests made during the wait are still queued instead
  // of starting a second refresh beside this one.
  refreshing_ = false;
  if (queued_) {
    // A newer request came while this one ran: its rows replace these.
    const QueuedRefresh next = *queued_;
    // Emptied before the start, so the slot is free for a request made while the next refresh
    // runs.
    queued_.reset();
    startRefresh(next);
    return;
  }
  // Checked after the queue, since a queued request is built for the current columns anyway.
  if (result->layoutSerial != model_.layoutSerial()) {
    startRefresh(refresh);  // built for columns the board no longer has
    return;
  }

  // Every path from here must reach the line that clears the flag; a return in between would leave
  // each later finishRefresh retrying every 20 ms without end.
  App().BoardBusy = true;
  const bool track = CheckBox_ORD->isChecked();
  QString orderNo;
  const QModelIndex current = GridMx->currentIndex();
  // Order number and scroll position are taken before the rows change, because afterwards the same
  // row may hold another order.
  if (current.isValid()) orderNo = model_.cells(current.row()).text(0);
  const int scroll = GridMx->verticalScrollBar()->value();

  const BoardRefresh &counts = result->refresh;
  // The records are moved out of the result, while counts refers to a different part of it and
  // stays usable. A null changes pointer stands for a result that carries no change list.
  model_.applyRefresh(std::move(result->records), result->sorted, result->changes ? &*result->changes : nullptr,
                      result->version);
  // Stored only when rows are shown, so the totals match the board and not a request still under
  // way.
  lastWhere_ = counts.where;
  lastTotalsScope_ = refresh.totalsScope;

  // With server counts the buttons keep their old captions until the reply arrives; otherwise they
  // change at once.
  if (counts.serverCounts) {
    requestServerCounts(refresh.request.scope, counts);
  } else {
    ++countGeneration_;  // a reply still out belongs to an older board
    applyCounts(counts, std::nullopt);
  }

  if (model_.rowCount() > 0) {
    // With tracking on, the order selected before is found again by number, and if it has left the
    // board no row is selected here. With tracking off, the first row is selected and the grid
    // goes to the top.
    const int row = track && !orderNo.isEmpty() ? model_.rowOfOrder(orderNo) : -1;
    if (row >= 0) {
      GridMx->selectionModel()->setCurrentIndex(model_.index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (!track) {
      GridMx->selectionModel()->setCurrentIndex(model_.index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The operator's place on the board stays where it was.
    GridMx->verticalScrollBar()->setValue(track ? scroll : 0);
  }
  // Cleared before the signals below, so a slot that asks for another refresh finds the board
  // free.
  App().BoardBusy = false;
  Panel_Timer->stop();
  Timer_SearchReset->start();
  if (model_.paintContext().soundOn && result->cancelRequest) emit cancelRequestSound();
  emit refreshed();
}

// Asks for the counts on a thread of its own, so a slow host does not hold up the board. Each call
// makes the replies of earlier calls outdated.
void BoardPanel::requestServerCounts(const BoardScope &scope, const BoardRefresh &refresh) {
  const int generation = ++countGeneration_;
  // The host is chosen here on the main thread; the worker only talks to it.
  const LineRequest request =
      MakeLineRequest(ServiceEndpoint(DispatchPort::StatusCounts), BoardCountRequest(scope, ownGroupNo_),
                      ReplyRead::OneLine, kCountConnectMs, LineTimeouts::Read, kCountEmptyLines);
  BoardRefresh counts;  // the tallies and flags, without the rows
  counts.tally = refresh.tally;
  counts.serverCounts = refresh.serverCounts;
  counts.read = refresh.read;
  counts.tallied = refresh.tallied;
  // The thread fills the reply and the handler reads it only after finished, so no lock is needed;
  // shared ownership keeps it alive for both.
  auto reply = std::make_shared<LineReply>();
  QThread *thread = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread->setObjectName(QStringLiteral("BoardCounts"));
  connect(thread, &QThread::finished, this, [this, thread, reply, counts, generation] {
    // A newer request may have taken countThread_ over, and countsPending must stay true for that
    // one.
    if (countThread_ == thread) countThread_ = nullptr;
    thread->deleteLater();
    // An outdated request stops here, before the failure check, so its failure does not switch the
    // host either.
    if (generation != countGeneration_) return;  // a newer refresh owns the buttons
    if (reply->failed()) SwitchHostAfterFailure(DispatchPort::StatusCounts);
    // Stays empty when the request failed; the captions are then built from the refresh's own
    // tallies and flags.
    std::optional<BoardServerCounts> server;
    if (reply->ok()) {
      server = ParseBoardCounts(reply->text);
      FlatPanel49->setText(BoardWaitShareText(*server));
    }
    applyCounts(counts, server);
    emit countsArrived();
  });
  // An older request still out finishes on its own; its result is dropped.
  countThreads_.removeAll(nullptr);
  // Entries of deleted threads were just removed, so the list holds only threads the destructor
  // may still have to wait for.
  countThreads_ << thread;
  countThread_ = thread;
  thread->start();
}

// The captions are replaced, not added to, so steps made by OrderSaved or RowStatusChanged in the
// meantime give way to the new counts.
void BoardPanel::applyCounts(const BoardRefresh &refresh, const std::optional<BoardServerCounts> &server) {
  captions_ = UpdateBoardCounters(refresh, server);
  showButtons();
}

// Reads on the main connection and in the calling thread, so the window waits for it, unlike
// ShowCustomerTotals.
void BoardPanel::LoadBoardTotals() {
  const BoardTotalsTexts t = BoardTotalsText(drav::LoadBoardTotals(main_, lastWhere_, lastTotalsScope_));
  const std::array<std::pair<QLabel *, QString>, 8> cells = {{{totals.ord1, t.ord1},
                                                              {totals.ord2, t.ord2},
                                                              {totals.tot_CASH, t.cash},
                                                              {totals.tot_CASH_s, t.cashAmount},
                                                              {totals.tot_CREDIT, t.credit},
                                                              {totals.tot_CREDIT_s, t.creditAmount},
                                                              {totals.tot_SUM, t.sum},
                                                              {totals.tot_SUM_s, t.sumAmount}}};
  // A part that could not be read keeps what its panel showed.
  for (const auto &[label, text] : cells)
    if (!text.isEmpty()) label->setText(text);
}

void BoardPanel::FlatButton35Click() {
  // The own company is the first entry of the list; with an empty list the check gets an empty
  // number.
  const QString own = App().ComInfoList.isEmpty() ? QString() : App().ComInfoList[0].f_com_no.str();
  if (CustomerTotalsExcepted(own, customerTotalsExcept_)) return;
  ShowCustomerTotals();
}

// The worker fills a shared optional and the second callback shows it. It stays empty when nothing
// could be read.
void BoardPanel::ShowCustomerTotals() {
  if (lastWhere_.isEmpty()) return;  // no refresh yet
  auto read = std::make_shared<std::optional<CustomerTotals>>();
  // A copy, because a refresh can replace lastWhere_ while the worker is still reading.
  const SqlFragment where = lastWhere_;
  worker_->read(
      BoardConnectionTarget::of(main_), [read, where](DbConnection &db) { *read = LoadCustomerTotals(db, where); },
      this,
      [this, read] {
        // A read that failed leaves the panels as they were, without a message.
        if (!*read) return;
        totals.tot_CustSUM->setText(CustomerCountText((*read)->count));
        totals.tot_CustSUM_s->setText(CustomerAmountText((*read)->amount));
      });
}

}  // namespace drav
