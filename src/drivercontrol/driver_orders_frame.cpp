/*
 * Shows one driver's orders in a grid and lets the operator change an order's state, see its
 * history or signatures, or open it. Rows come either straight from the database or from the
 * dispatch server over a worker thread, and both ways end in the model's setRows or setRow, whose
 * values also decide the cell colours. The menu depends on the focused row: PrepareMenu focuses
 * it, refreshes it and enables the items, then RunItem acts on whatever row is focused.
 * ShownDriverNo is the shared state behind each database read, so it has to be set before a row is
 * refreshed or an order changed.
 */
#include "drivercontrol/driver_orders_frame.h"
#include "core/system/left_threads.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/orders/order_signatures.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/board_window.h"
#include "orderentry/order_window.h"
#include "shell/board/board_interaction.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/logic/board/board_rows.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/shell_context.h"
#include "ui/display_sign.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace drav {

namespace {

const QColor kCancelledRow(0xFF, 0xCB, 0xB3);
const QColor kPink(0xFF, 0xB9, 0xFF);

// The order here is the order in the menu. Each entry's enum value, not its position, is its index
// in `items`.
const QList<QPair<DriverOrderItem, const char *>> kMenu = {
    {DriverOrderItem::NotDispatched, "미배차"},     {DriverOrderItem::GroupWait, "그룹대기"},
    {DriverOrderItem::OwnWait, "자사대기"},         {DriverOrderItem::SmallGroupWait, "소그룹대기"},
    {DriverOrderItem::ShareWait, "공유대기"},       {DriverOrderItem::Cancel, "오더취소"},
    {DriverOrderItem::Dispatched, "배차완료"},      {DriverOrderItem::PickedUp, "픽업완료"},
    {DriverOrderItem::Completed, "오더완료"},       {DriverOrderItem::History, "오더이력보기"},
    {DriverOrderItem::Signatures, "싸인(Sign)보기"}};

// History and signatures only display something; the other items go through SetOrderState.
bool isStateItem(DriverOrderItem item) {
  return item != DriverOrderItem::History && item != DriverOrderItem::Signatures;
}

}  // namespace

// ---- the model ---------------------------------------------------------------------------------

QVariant DriverOrdersModel::data(const QModelIndex &index, int role) const {
  // Background rules run from general to particular: a cancelled row has one colour across all
  // columns, then the state cell goes by its status code, then the time cells by their column.
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &r = rows_[index.row()];
  const int c = index.column();
  const QString text = r.value(c);
  if (role == Qt::DisplayRole) return text;
  if (role == Qt::TextAlignmentRole)
    return int(c == kDoAmount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  // Cancellation is read from the displayed state text, while the other states below are told
  // apart by the code in kDoStatus.
  const bool cancelled = r.value(kDoState) == QStringLiteral("취소");
  if (role == Qt::ForegroundRole) return cancelled && c == kDoState ? QVariant(QColor(Qt::red)) : QVariant();
  if (role != Qt::BackgroundRole) return {};
  if (cancelled) return kCancelledRow;
  const BoardColours &b = Shell().CurBoardSettings.colours;
  // For example, status "02" paints the state cell with order[1]; a code not listed here leaves
  // the default background.
  if (c == kDoState) {
    const QString s = r.value(kDoStatus);
    if (s == QLatin1String("01")) return BoardColour(b.order[0]);
    if (s == QLatin1String("02")) return BoardColour(b.order[1]);
    if (s == QLatin1String("03")) return kPink;
    if (s == QLatin1String("06")) return BoardColour(b.order[4]);
    return {};
  }
  // A time column is coloured only once it holds a value, so the coloured cells show how far the
  // order has come.
  if (text.trimmed().isEmpty()) return {};
  switch (c) {
    case kDoInTime: return BoardColour(b.etcOrder);
    case kDoSTime: return BoardColour(b.order[0]);
    case kDoPTime: return BoardColour(b.order[1]);
    case kDoETime: return BoardColour(b.order[2]);
    case kDoElapsed: return kPink;
    default: return {};
  }
}

QVariant DriverOrdersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return DriverOrderCaptions().value(section);
}

// Each row is cut or padded to the full column count, so a short answer still gives a complete
// row.
void DriverOrdersModel::setRows(QList<QStringList> rows) {
  resetRows(std::move(rows), [this] {
    for (QStringList &r : rows_) r.resize(kDriverOrderColumns);
  });
}

// A row outside the list is ignored, which covers a grid position that no longer exists after a
// refill. Only dataChanged is sent, not a reset, so the view keeps its selection and scroll
// position.
void DriverOrdersModel::setRow(int row, const QStringList &values) {
  if (row < 0 || row >= rows_.size()) return;
  rows_[row] = values;
  rows_[row].resize(kDriverOrderColumns);
  emit dataChanged(index(row, 0), index(row, kDriverOrderColumns - 1));
}

// ---- the frame ---------------------------------------------------------------------------------

Tframe_DrvOrderInfo::Tframe_DrvOrderInfo(QWidget *owner) : QWidget(owner) {
  setObjectName(QStringLiteral("Tframe_DrvOrderInfo"));
  db_ = std::make_unique<DbConnection>(QStringLiteral("DRAVDB_Frame"));
  // Read first when a driver is shown: logs in then, not while its window opens.
  PointDBConnection(0, *db_);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  cxGrid6 = new QTableView(this);
  cxGrid6->setObjectName(QStringLiteral("cxGrid6"));
  model = new DriverOrdersModel(this);
  cxGrid6->setModel(model);
  SetupListGrid(cxGrid6, 17, 17);
  cxGrid6->setContextMenuPolicy(Qt::CustomContextMenu);
  cxGrid6->horizontalHeader()->setSectionsMovable(false);
  cxGrid6->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #B6CAEA; selection-color: black; }"));
  // Hidden columns stay in the model, so row values can still be read from them by index.
  for (int c = 0; c < kDriverOrderColumns; ++c) cxGrid6->setColumnHidden(c, DriverOrderColumnHidden(c));
  lay->addWidget(cxGrid6);
  // The empty text over the grid while it has no rows.
  auto *empty = new QLabel(QStringLiteral("검색된 데이터가 없습니다."), cxGrid6->viewport());
  empty->setObjectName(QStringLiteral("lbl_Empty"));
  empty->setAlignment(Qt::AlignCenter);
  // Tied to modelReset because setRow cannot change the number of rows. The first call below is
  // needed since no reset has happened yet.
  const auto showEmpty = [this, empty] {
    empty->resize(cxGrid6->viewport()->size().width(), 40);
    empty->setVisible(model->rowCount() == 0);
  };
  connect(model, &QAbstractItemModel::modelReset, this, showEmpty);
  showEmpty();

  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  for (const auto &[item, caption] : kMenu) {
    // Separators split the menu into the waiting states, the cancellation, the dispatch progress
    // and the two display items.
    if (item == DriverOrderItem::Cancel || item == DriverOrderItem::Dispatched || item == DriverOrderItem::History)
      PopupMenu3->addSeparator();
    QAction *a = PopupMenu3->addAction(QString::fromUtf8(caption));
    a->setObjectName(QStringLiteral("N_%1").arg(int(item)));
    items[int(item)] = a;
    // The init-capture copies `item`, because a structured binding cannot be captured by plain
    // name before C++20.
    connect(a, &QAction::triggered, this, [this, item = item] { RunItem(item); });
    if (item == DriverOrderItem::ShareWait) {
      // "SMS대기" is never offered.
      QAction *sms = new QAction(QStringLiteral("SMS대기"), PopupMenu3);
      // This action is not entered in `items`, so PrepareMenu cannot enable it again.
      sms->setVisible(false);
      sms->setEnabled(false);
      PopupMenu3->insertAction(a, sms);
    }
  }
  connect(cxGrid6, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    // The position is in viewport coordinates, as indexAt and the viewport's mapToGlobal expect. A
    // click below the last row opens no menu.
    const QModelIndex at = cxGrid6->indexAt(pos);
    if (!at.isValid()) return;
    cxGrid6->selectRow(at.row());
    PrepareMenu(at.row());
    PopupMenu3->popup(cxGrid6->viewport()->mapToGlobal(pos));
  });
  connect(cxGrid6, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { OpenOrder(i.row()); });
}

Tframe_DrvOrderInfo::~Tframe_DrvOrderInfo() {
  // A request under way ends within its deadlines; its reply has nowhere to go.
  if (thread_) {
    // Disconnected first, so the finished handler cannot run on a frame being destroyed. The
    // worker holds its own share of the reply and can still write to it.
    thread_->disconnect(this);
    LeaveThread(thread_);
  }
}

DbConnection &Tframe_DrvOrderInfo::db() { return *db_; }

int Tframe_DrvOrderInfo::focusedRow() const {
  const QModelIndex i = cxGrid6->currentIndex();
  return i.isValid() ? i.row() : -1;
}

// A null panel or one of another type leaves `totals` null, and the totals are then skipped.
void Tframe_DrvOrderInfo::setTotalsPanel(QWidget *panel) { totals = qobject_cast<DriverExtInfoPanel *>(panel); }

// Three ways to load: `reload` with an order number of 1 or more refreshes that single grid row,
// `reload` without one reads the whole list from the database, and otherwise the dispatch server
// is asked. A failed database read empties the grid.
void Tframe_DrvOrderInfo::LoadDriverOrders(bool reload, const QString &drvNo, int flag, int orderNo, int gridRow) {
  ShownDriverNo = drvNo.trimmed().toInt();
  if (reload) {
    if (orderNo >= 1) {
      reloadRow(orderNo, gridRow, flag);
      return;
    }
    const DriverOrderRows read = ReadDriverOrders(db(), ShownDriverNo, 0, App().CodeArrays);
    model->setRows(read.ok ? read.rows : QList<QStringList>{});
    return;
  }
  if (thread_) return;  // one request at a time
  // The host is chosen here on the main thread; the thread only talks to it.
  const LineRequest request = DriverOrdersLineRequest(drvNo.trimmed());
  // Shared by the worker and the finished handler, so the reply lives until the last of them is
  // gone.
  auto reply = std::make_shared<LineReply>();
  model->setRows({});
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("DriverOrders"));
  // With the frame as context the handler runs on the frame's thread after the worker has
  // finished, so the reply needs no lock and the widgets may be touched.
  connect(thread_, &QThread::finished, this, [this, reply, flag] {
    thread_->deleteLater();
    // Cleared before the result is shown, so a listener of serverOrdersShown sees busy() false and
    // can start another load.
    thread_ = nullptr;
    finishServerRequest(DriverOrdersOf(*reply), flag);
  });
  thread_->start();
}

void Tframe_DrvOrderInfo::finishServerRequest(const DriverOrders &orders, int flag) {
  model->setRows(orders.rows);
  // Totals are written only for flag 0 and an answer with data, and only while the host's panel
  // still exists; otherwise its labels are left as they are.
  if (flag == 0 && orders.answered && !orders.noData && totals) {
    const DriverOrderTotals t = DriverOrderTotalsOf(orders.counts);
    for (int i = 0; i < 4; ++i) {
      totals->lbl_cnt[i]->setText(t.counts[i]);
      totals->lbl_amt[i]->setText(t.amounts[i]);
    }
    totals->lbl_cnt_tot->setText(t.countTotal);
    totals->lbl_amt_tot->setText(t.amountTotal);
  }
  emit serverOrdersShown();
}

// An order that is no longer found leaves its row unchanged, whereas a failed read empties the
// whole grid.
void Tframe_DrvOrderInfo::reloadRow(int orderNo, int row, int) {
  const DriverOrderRows read = ReadDriverOrders(db(), ShownDriverNo, orderNo, App().CodeArrays);
  if (!read.ok) {
    model->setRows({});
    return;
  }
  if (!read.rows.isEmpty()) model->setRow(row, read.rows.first());
}

// Reads with the current ShownDriverNo, which this method does not set. When the order is found it
// replaces the whole list; when it is not, the grid stays as it was.
void Tframe_DrvOrderInfo::ShowSingleOrder(const QString &orderNo) {
  const DriverOrderRows read = ReadDriverOrders(db(), ShownDriverNo, orderNo.trimmed().toInt(), App().CodeArrays);
  if (!read.ok) {
    model->setRows({});
    return;
  }
  if (!read.rows.isEmpty()) model->setRows(read.rows);
}

void Tframe_DrvOrderInfo::PrepareMenu(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  // Makes this the focused row, which is how RunItem later knows the order meant.
  cxGrid6->setCurrentIndex(model->index(row, kDoState));
  // The row as the database holds it now, when it changed since it was listed.
  const QStringList shown = model->rows()[row];
  // If the list shows status "01" and the database now has "02", the row is replaced and the items
  // below follow "02". When the read fails or finds nothing, the listed row decides.
  const DriverOrderRows now = ReadDriverOrders(db(), ShownDriverNo, shown.value(kDoNo).toInt(), App().CodeArrays);
  if (now.ok && !now.rows.isEmpty() &&
      (now.rows[0].value(kDoStatus) != shown.value(kDoStatus) ||
       now.rows[0].value(kDoLastTime).trimmed() != shown.value(kDoLastTime).trimmed()))
    model->setRow(row, now.rows[0]);
  const DriverOrderMenuStates on =
      DriverOrderMenuStatesOf(DriverOrderMenuInputOf(model->rows()[row], App().companyScope(), App().ComInitVals));
  for (int i = 0; i < kDriverOrderItems; ++i) items[i]->setEnabled(on[i]);
}

void Tframe_DrvOrderInfo::RunItem(DriverOrderItem item) {
  const int row = focusedRow();
  if (row < 0) return;
  // A copy, so the values stay the same for the whole action even if the model's rows are
  // replaced.
  const QStringList values = model->rows()[row];
  const int orderNo = values.value(kDoNo).toInt();
  if (item == DriverOrderItem::History) {
    OpenOrderHistory(this, {.orderNo = orderNo, .tableKind = 0, .onTop = false});
    return;
  }
  if (item == DriverOrderItem::Signatures) {
    QString pickup, completion;
    if (!LoadOrderSignatures(db(), orderNo, pickup, completion)) {
      ShowInfo(QStringLiteral("저장된 싸인이 없습니다."), QString(), this);
      return;
    }
    QWidget *host = cxGrid6->parentWidget();
    // One signature panel is made on first use and reused; the QPointer turns null if it was
    // destroyed, and a new one is then made.
    if (!sign_) sign_ = new Tframe_DisplaySign(host);
    sign_->setParent(host);
    // Centred over the grid: a grid 600 wide and a panel 200 wide give x = 300 - 100 = 200.
    sign_->ShowSignatures(cxGrid6->width() / 2 - sign_->width() / 2, cxGrid6->height() / 2 - sign_->height() / 2,
                          pickup, completion);
    return;
  }
  if (!isStateItem(item)) return;
  OrderStateChange change = DriverOrderStateChange(item, values, ShownDriverNo);
  change.user = App().CurUser;
  if (!App().ComInfoList.isEmpty()) change.ownCompany = App().ComInfoList.first();
  const BoardSettings &s = Shell().CurBoardSettings;
  // Filled by position, so these three must stay in the order of the struct's fields.
  change.escalation = {s.all2GrpMin, s.jasa2AllMin, s.jasa2SgMin};
  QString message;
  // kDeclined and an empty message end quietly; other failures are shown to the operator.
  if (!SetOrderState(db(), change, message) && message != kDeclined && !message.isEmpty())
    ShowInfo(message, QString(), this);
  // The row as it is now, changed or not.
  reloadRow(orderNo, row, 0);
}

void Tframe_DrvOrderInfo::OpenOrder(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  OpenBoardOrder(db(), model->rows()[row].value(kDoNo).toInt(), 0, App().CurComIndex, window());
}

// ---- registration ------------------------------------------------------------------------------

void RegisterDriverOrdersFrame() {
  RegisterWindowFactory(
      {kDriverOrdersFrameClass, QString(), WindowUse::Frame,
       [](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_DrvOrderInfo(owner); }});
  // The order window's frame: made with the window, placed by it.
  WindowPanels().driverOrders = [](Tfrm_DRAV2_S2A &window) -> QWidget * {
    auto *frame = new Tframe_DrvOrderInfo(&window);
    // Hidden explicitly, since a child widget would otherwise appear together with its window
    // before being placed.
    frame->hide();
    return frame;
  };
}

}  // namespace drav
