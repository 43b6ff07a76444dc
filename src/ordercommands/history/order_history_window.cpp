/*
 * Shows the changes of one order in a grid and lets the operator act on the driver named in the
 * focused row. A request passes through the registered factory, which puts the order number and
 * table kind on the window, shows it and calls ShowOrderHistory to fill the row model from both
 * databases. The menu handlers look up the focused row when they run; only the restriction
 * remembers its driver, in denyDrvNo_, while the reason is typed. OrderNo must be set before a
 * load, and the standby and evaluation steps also need TableKind.
 */
#include "ordercommands/history/order_history_window.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/lookups/driver_lookups.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "shell/drivers/driver_frames.h"
#include "ui/fit_width.h"
#include "ui/grid_export.h"
#include "ui/widget_build.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using Line = OrderHistoryLine;
using Model = RowListModel<Line>;

// The order here is the grid's column numbering. The hidden column 0, the widths array and the
// fitColumn calls in the constructor rely on it, so a column inserted in the middle shifts all of
// them.
QVector<Model::Column> historyColumns() {
  // The member pointer is captured by value, so the cell readers stay valid after this function
  // has returned.
  const auto text = [](QString Line::*field) { return [field](const Line &l) -> QVariant { return l.*field; }; };
  return {
      {QStringLiteral("오더번호"), text(&Line::orderNo)},
      {QStringLiteral("일자/시간"), text(&Line::when)},
      {QStringLiteral("DrvNo"), text(&Line::drvNo), true},
      {QStringLiteral("기사번호"), text(&Line::drvId)},
      {QStringLiteral("기사명"), text(&Line::drvName)},
      {QStringLiteral("상태"), text(&Line::status)},
      {QStringLiteral("조작구분"), text(&Line::memo)},
      {QStringLiteral("취급사원"), text(&Line::user)},
      {QStringLiteral("사번"), text(&Line::userCd)},
      {QStringLiteral("기사 휴대전화"), text(&Line::drvHp)},
      {QStringLiteral("기사 소속사"), text(&Line::drvCompany)},
      {QStringLiteral("취소구분"), text(&Line::cancel)},
      {QStringLiteral("취소사유"), text(&Line::cancelText)},
      {QStringLiteral("비고"), text(&Line::etc)},
  };
}

}  // namespace

Tfrm_DRAV2_S14::Tfrm_DRAV2_S14(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("frm_DRAV2_S14"));
  setWindowTitle(QStringLiteral("오더 이력조회"));
  // Closing deletes the window, so a pointer to it must not be kept across a close.
  setAttribute(Qt::WA_DeleteOnClose);
  if (owner) setWindowIcon(owner->window()->windowIcon());
  // Loading the list uses both connections; the standby, restriction and evaluation steps work on
  // DRAVDB alone.
  SetDBConnection(0, DRAVDB);
  SetDBConnection(1, DRAVDB2);
  resize(912, 500);

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  model_ = new Model(historyColumns(), this);
  GridMxTableView1 = ui::make<QTableView>("GridMxTableView1", this);
  GridMxTableView1->setModel(model_);
  GridMxTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridMxTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridMxTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
  GridMxTableView1->verticalHeader()->setDefaultSectionSize(20);
  GridMxTableView1->verticalHeader()->hide();
  GridMxTableView1->horizontalHeader()->setFixedHeight(20);
  GridMxTableView1->horizontalHeader()->setSectionsMovable(false);
  // With this policy the view emits customContextMenuRequested, which the lambda below needs to
  // open the menu.
  GridMxTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The view would get Enter and Escape before the window does, so eventFilter has to catch them
  // here.
  GridMxTableView1->installEventFilter(this);
  // One width for each of the 14 columns of historyColumns. The loop runs over this array, so a
  // column added without a width keeps the view's default.
  const int widths[] = {70, 130, 50, 70, 70, 60, 200, 70, 60, 100, 130, 70, 120, 100};
  for (int c = 0; c < int(std::size(widths)); ++c) GridMxTableView1->setColumnWidth(c, widths[c]);
  // The date with its time, the driver's ID, name and phone whole in whatever font the desktop has.
  ui::fitColumn(GridMxTableView1, 1, QStringLiteral("2026-12-14 09:30:05"));
  ui::fitColumn(GridMxTableView1, 3, QStringLiteral("0000000000"));
  ui::fitColumn(GridMxTableView1, 4, QStringLiteral("가나다라마"));
  ui::fitColumn(GridMxTableView1, 9, QStringLiteral("010-0000-0000"));
  lay->addWidget(GridMxTableView1, 1);
  // A child of the viewport and in no layout, so it lies over the empty row area below the header
  // and is placed by hand.
  lblEmpty = ui::label("lblEmpty", QStringLiteral("검색된 데이터가 없습니다."), GridMxTableView1->viewport());
  lblEmpty->move(12, 12);
  FlatPanel1 = ui::label("FlatPanel1", QStringLiteral("Rec count / 0"), this, lay);
  FlatPanel1->setContentsMargins(6, 2, 6, 2);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  N3 = PopupMenu1->addAction(QStringLiteral("기사위치보기"), this, &Tfrm_DRAV2_S14::N3Click);
  N8 = PopupMenu1->addAction(QStringLiteral("직권배차"), this, &Tfrm_DRAV2_S14::N8Click);
  PopupMenu1->addSeparator();
  N5 = PopupMenu1->addAction(QStringLiteral("기사배차제한 등록"), this, &Tfrm_DRAV2_S14::N5Click);
  N7 = PopupMenu1->addAction(QStringLiteral("기사평가 입력"), this, &Tfrm_DRAV2_S14::N7Click);
  PopupMenu1->addSeparator();
  N1 = PopupMenu1->addAction(QStringLiteral("오더이력을 엑셀로"), this, &Tfrm_DRAV2_S14::N1Click);
  // The point arrives in viewport coordinates and is mapped twice: to the window, where it later
  // places the reason panel, and to the screen for the menu. The items are enabled or greyed
  // before the menu appears.
  connect(GridMxTableView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    PopupMenu1Popup(GridMxTableView1->viewport()->mapTo(this, at));
    PopupMenu1->popup(GridMxTableView1->viewport()->mapToGlobal(at));
  });

  // The restriction's reason, over the list where the menu opened.
  pan_deny_memo = ui::make<QFrame>("pan_deny_memo", this);
  // The panel belongs to no layout, so it floats over the grid and ShowDenyMemoPanel can move it
  // freely.
  pan_deny_memo->setFrameShape(QFrame::Box);
  pan_deny_memo->setAutoFillBackground(true);
  pan_deny_memo->resize(260, 150);
  auto *memoLay = new QVBoxLayout(pan_deny_memo);
  auto *title = new QHBoxLayout;
  title->addWidget(new QLabel(QStringLiteral("배차제한 사유 등록"), pan_deny_memo), 1);
  FlatSpeedButton9 = ui::make<QToolButton>("FlatSpeedButton9", pan_deny_memo);
  FlatSpeedButton9->setText(QStringLiteral("X"));
  FlatSpeedButton9->setToolTip(QStringLiteral("닫기"));
  title->addWidget(FlatSpeedButton9);
  memoLay->addLayout(title);
  FlatMemo3 = ui::make<QPlainTextEdit>("FlatMemo3", pan_deny_memo);
  memoLay->addWidget(FlatMemo3, 1);
  FlatButton25 = ui::button("FlatButton25", QStringLiteral("확인"), pan_deny_memo, memoLay);
  pan_deny_memo->hide();
  // The cross only hides the panel and stores nothing; denyDrvNo_ keeps its number until the next
  // restriction is begun.
  connect(FlatSpeedButton9, &QToolButton::clicked, pan_deny_memo, &QWidget::hide);
  connect(FlatButton25, &QPushButton::clicked, this, &Tfrm_DRAV2_S14::SaveDenyMemo);
}

// Replaces all rows on each call. An error is reported last, when the grid, the empty label and
// the count already agree with whatever lines were read.
void Tfrm_DRAV2_S14::ShowOrderHistory() {
  // The order number is shown only to the association's own company.
  GridMxTableView1->setColumnHidden(0, App().ComInfoList.isEmpty() || App().ComInfoList.first().ComRole != 0);
  const OrderHistoryList list = ReadOrderHistoryLines(DRAVDB, &DRAVDB2, OrderNo, App().CodeArrays);
  model_->setRows(list.lines);
  lblEmpty->setVisible(list.lines.isEmpty());
  FlatPanel1->setText(QStringLiteral("Rec count / ") + QString::number(list.lines.size()));
  if (!list.error.isEmpty()) ShowError(list.error, QString(), this);
}

// Null when no row is current, since an invalid index has row -1. The pointer leads into the
// model's rows, so use it before the next setRows and do not store it.
const OrderHistoryLine *Tfrm_DRAV2_S14::focusedLine() const {
  const int row = GridMxTableView1->currentIndex().row();
  return row >= 0 && row < model_->rows().size() ? &model_->rows()[row] : nullptr;
}

void Tfrm_DRAV2_S14::PopupMenu1Popup(const QPoint &at) {
  popupPoint_ = at;
  const OrderHistoryLine *line = focusedLine();
  // Without a focused row the driver number handed over is 0.
  const OrderHistoryMenu m = OrderHistoryMenuFor(line ? line->driverNo() : 0, TableKind, App().CurUser.f_x5);
  N3->setEnabled(m.position);
  N8->setEnabled(m.standby);
  N5->setEnabled(m.restriction);
  N7->setEnabled(m.evaluation);
}

void Tfrm_DRAV2_S14::N3Click() {
  const OrderHistoryLine *line = focusedLine();
  // Driver numbers up to 99 open no map; 100 is the first that does.
  if (line && line->driverNo() > 99) ShowDriverMap(this, line->driverNo(), false, QString());
}

void Tfrm_DRAV2_S14::N8Click() {
  const OrderHistoryLine *line = focusedLine();
  if (!line) return;
  DirectStandbyRequest r;
  r.orderNo = OrderNo;
  r.tableKind = TableKind;
  r.drvNo = line->driverNo();
  r.user = App().CurUser;
  if (!App().ComInfoList.isEmpty()) r.own = App().ComInfoList.first();
  r.now = Clock::now();
  // The request already holds the driver number by value, so the reload below may replace the
  // rows. Only Done reloads the list; other outcomes leave it as it is.
  const DirectStandbyOutcome outcome = PutOnDirectStandby(DRAVDB, r);
  const QString text = DirectStandbyMessage(outcome);
  if (!text.isEmpty()) ShowInfo(text, QString(), this);
  if (outcome == DirectStandbyOutcome::Done) ShowOrderHistory();
}

void Tfrm_DRAV2_S14::N5Click() {
  const OrderHistoryLine *line = focusedLine();
  if (!line || !AskYesCancel(RestrictionQuestion(*line), QString(), this)) return;
  // Kept as a number because the focus can move to another row while the panel is open.
  denyDrvNo_ = line->driverNo();
  ShowDenyMemoPanel();
}

void Tfrm_DRAV2_S14::ShowDenyMemoPanel() {
  // At the menu's point: from its left edge while there is room to the right, else ending at it;
  // likewise from its top or ending at it.
  const QPoint p = popupPoint_;
  // The panel is 260 by 150. A click at x 650 puts its left edge there, one at x 800 puts it at
  // 540; a click at y 400 puts its top at 250.
  const int x = p.x() <= 700 ? p.x() : p.x() - pan_deny_memo->width();
  const int y = p.y() <= 350 ? p.y() : p.y() - pan_deny_memo->height();
  pan_deny_memo->move(x, y);
  pan_deny_memo->raise();
  pan_deny_memo->show();
  // Emptied at each opening, so the reason typed for an earlier driver is not stored for this one.
  FlatMemo3->clear();
  FlatMemo3->setReadOnly(false);
  FlatMemo3->setFocus();
}

// Works on denyDrvNo_ and not on the row now in focus. The panel is hidden on every path, also
// after an error message.
void Tfrm_DRAV2_S14::SaveDenyMemo() {
  // The restriction is a refused-driver row of the own company with the memo as its reason.
  if (denyDrvNo_ > 99 && !App().ComInfoList.isEmpty()) {
    const TCom_Info &own = App().ComInfoList.first();
    if (!AddDeniedDriver(DRAVDB, denyDrvNo_, own.f_grp_no, own.f_com_no.str(), own.f_coms_no.str(), own.ComLabel,
                         FlatMemo3->toPlainText().trimmed()))
      ShowError(DRAVDB.lastError(), QString(), this);
  }
  pan_deny_memo->hide();
}

void Tfrm_DRAV2_S14::N7Click() {
  const OrderHistoryLine *line = focusedLine();
  if (!line) return;
  const OrderEvaluationState s = CheckOrderEvaluation(DRAVDB, OrderNo, TableKind, Clock::today());
  if (s.kind == OrderEvaluationState::ReadFailed) return;
  if (s.kind != OrderEvaluationState::Open) {
    ShowInfo(OrderEvaluationMessage(s.kind), QString(), this);
    // Greyed only until the menu opens again, when PopupMenu1Popup sets the items afresh.
    N7->setEnabled(false);
    return;
  }
  // The evaluation entry over the middle of the window, marking the order whoever its driver is.
  if (!Panel_DrvPoint) Panel_DrvPoint = CreateDriverPointFrame(this);
  if (!Panel_DrvPoint) return;  // the evaluation frame is not installed
  QWidget &p = *Panel_DrvPoint->panel();
  // The frame is reused between calls, so it is hidden while its entry is reset and its subject
  // changes.
  p.hide();
  Panel_DrvPoint->ResetEntry();
  DriverPointSubject &e = Panel_DrvPoint->subject();
  // Overwritten whole, so no field of the previous subject survives. Since e is a reference, the
  // assignments below go straight into the frame.
  e = DriverPointSubject{};
  e.db = &DRAVDB;
  e.anyDriver = true;
  e.orderNo = OrderNo;
  e.drvNo = line->driverNo();
  e.tableKind = TableKind;
  e.alreadyEvaluated = s.evalFlag;
  e.inDate = s.inDate;
  p.resize(qMax(p.sizeHint().width(), 360), p.sizeHint().height());
  // Centred in the window: at the starting width of 912, a panel 360 wide stands at x 276.
  p.move((width() - p.width()) / 2, (height() - p.height()) / 2);
  // For a driver number of 99 or less the panel is prepared but stays hidden.
  if (e.drvNo > 99) {
    p.show();
    p.raise();
    p.setFocus();
  }
}

void Tfrm_DRAV2_S14::N1Click() {
  // Asked first, then the export right, then "엑셀로 전환할 데이터가 없습니다." for an empty list; the
  // file goes to the export folder and opens.
  ExportGridXls(GridMxTableView1, QStringLiteral("오더 이력"));
}

void Tfrm_DRAV2_S14::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Returning true keeps the key from the table view. Keys not handled here go on to it as usual.
bool Tfrm_DRAV2_S14::eventFilter(QObject *watched, QEvent *event) {
  // Enter in the list moves on to the next control, as everywhere in the window.
  if (watched == GridMxTableView1 && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The same apply fills a newly built window and one that is already open, so both end up with the
// request's order and a fresh list.
void RegisterOrderHistoryWindow() {
  const auto apply = [](QObject *window, const WindowArgs &args) {
    auto *w = qobject_cast<Tfrm_DRAV2_S14 *>(window);
    const OrderHistoryRequest *r = args.get<OrderHistoryRequest>();
    // Without a request of this type the window is left untouched and is not shown from here.
    if (!w || !r) return;
    // Qt hides a window when its flags change, so this has to come before show().
    w->setWindowFlag(Qt::WindowStaysOnTopHint, r->onTop);
    w->OrderNo = r->orderNo;
    w->TableKind = r->tableKind;
    w->show();
    w->raise();
    w->activateWindow();
    // Last, so that OrderNo is set and an error message has a visible window behind it.
    w->ShowOrderHistory();
  };
  RegisterWindowFactory({kOrderHistoryClass, QStringLiteral("오더 이력조회"), WindowUse::Single,
                         [apply](QWidget *owner, const WindowArgs &args) -> QObject * {
                           // Moved before apply shows it, using the size set in the constructor,
                           // so the window does not jump on screen.
                           auto *w = new Tfrm_DRAV2_S14(owner);
                           // Centred over the window that opened it.
                           if (owner) w->move(owner->window()->geometry().center() - w->rect().center());
                           apply(w, args);
                           return w;
                         },
                         apply});
}

}  // namespace drav
