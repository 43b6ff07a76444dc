/*
 * Turns a left-button move on the board's grid into a drag that carries one order number, and
 * dispatches that order when a driver takes it. The event filter remembers where the button went
 * down and calls startDrag once the pointer has moved far enough; startDrag notes the row and
 * number in the window and runs the drag. ConfirmDispatch relies on the noted number, not on the
 * noted row, and passes the dragged and the ticked records to the command source.
 */
#include "shell/board/board_drag.h"

#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_model.h"
#include "shell/main/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QTableView>

#include <algorithm>

namespace drav {

int BoardOrderOfDrag(const QMimeData *mime) {
  if (!mime || !mime->hasFormat(kBoardOrderMimeType)) return 0;
  bool ok = false;
  // Text that is no whole number, or a number of 0 or less, gives 0, so callers need only one test
  // for a drag without an order.
  const int orderNo = QString::fromUtf8(mime->data(kBoardOrderMimeType)).toInt(&ok);
  return ok && orderNo > 0 ? orderNo : 0;
}

QRect BoardDragImageRect(const QRect &row, bool stack) {
  if (!stack) return row;
  // bottom = 3 x bottom - 2 x top, with the bottom edge outside the row: three rows' height.
  QRect r = row;
  r.setHeight(3 * row.height());
  return r;
}

BoardDragSource::BoardDragSource(QTableView &grid, BoardModel &model, Tfrm_DRAV2_m_main &window, QObject *parent)
    : QObject(parent), grid_(grid), model_(model), window_(window) {
  viewport_ = grid_.viewport();
  viewport_->installEventFilter(this);
}

bool BoardDragSource::eventFilter(QObject *watched, QEvent *event) {
  if (watched != viewport_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto *me = static_cast<QMouseEvent *>(event);
      pressed_ = me->button() == Qt::LeftButton;
      pressedAt_ = me->position().toPoint();
      break;
    }
    case QEvent::MouseButtonRelease: pressed_ = false; break;
    case QEvent::MouseMove: {
      auto *me = static_cast<QMouseEvent *>(event);
      // A move of 6 across and 3 down counts as 9, so with a start distance of 10 no drag begins
      // yet. The button state is checked too, as a release may not have reached the viewport.
      if (!pressed_ || !(me->buttons() & Qt::LeftButton) ||
          (me->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        break;
      // One press gives at most one drag. The flag is cleared before startDrag because exec runs
      // an event loop of its own.
      pressed_ = false;
      // The row is the one pressed on, since the pointer may already be over its neighbour.
      const QModelIndex index = grid_.indexAt(pressedAt_);
      if (!index.isValid()) break;
      startDrag(index);
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void BoardDragSource::startDrag(const QModelIndex &index) {
  QTableView *grid = &grid_;
  BoardModel &model = model_;
  // Two or more selected rows carry no order: no driver takes such a drag.
  const QItemSelectionModel *selection = grid->selectionModel();
  if (selection && selection->selectedRows().size() > 1) return;
  const int row = index.row();
  if (row < 0 || row >= model.rowCount()) return;
  const int orderNo = model.record(row).value(0).toInt();
  if (orderNo <= 0) return;
  window_.DraggedRecordIndex = row;
  window_.DraggedOrderNo = orderNo;

  QWidget *viewport = grid->viewport();
  const QRect rowRect(0, grid->rowViewportPosition(row), viewport->width(), grid->rowHeight(row));
  const bool stack = model.isTicked(row) && window_.CheckedOrderCount() > 1;
  // A stack near the lower edge is cut: a row 20 high at 270 in a viewport 300 high gives 30
  // instead of 60.
  const QRect picture = BoardDragImageRect(rowRect, stack).intersected(viewport->rect());
  auto *mime = new QMimeData;
  mime->setData(kBoardOrderMimeType, QByteArray::number(orderNo));
  auto *drag = new QDrag(grid);
  drag->setMimeData(mime);
  if (!picture.isEmpty()) {
    drag->setPixmap(viewport->grab(picture));
    const QPoint spot = pressedAt_ - picture.topLeft();
    drag->setHotSpot(
        QPoint(std::clamp(spot.x(), 0, picture.width() - 1), std::clamp(spot.y(), 0, picture.height() - 1)));
  }
  // Returns after the drop or the cancel. The board may have been refreshed meanwhile, so nothing
  // after it uses the row.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

int Tfrm_DRAV2_m_main::CheckedOrderCount() const {
  if (!board) return 0;
  int n = 0;
  for (int r = 0; r < board->model().rowCount(); ++r)
    if (board->model().isTicked(r)) ++n;
  return n;
}

void Tfrm_DRAV2_m_main::ConfirmDispatch(int drvNo, const QString &drvId, const QString &drvName) {
  if (!board) return;
  BoardInteraction &in = board->interaction();
  in.HidePopupPanels();
  BoardModel &model = board->model();
  // The dragged order is looked up by its number: a refresh while the drag was on may have moved
  // its row, and a row that now holds another order is not the one the operator dragged.
  const int row = DraggedOrderNo > 0 ? model.rowOfOrder(QString::number(DraggedOrderNo)) : -1;
  if (row < 0) return;
  DraggedRecordIndex = row;
  BoardDrop drop;
  drop.dragged = model.record(row);
  for (int r = 0; r < model.rowCount(); ++r)
    if (model.isTicked(r)) drop.ticked << model.record(r);
  drop.tickedCount = static_cast<int>(drop.ticked.size());
  drop.drvNo = drvNo;
  drop.drvId = drvId;
  drop.drvName = drvName;
  drop.layout = &model.layout();
  // Each dispatched order's row shows its driver at once; the next refresh reads it again.
  // The status buttons count each at once under its new status.
  drop.dispatched = [&model, panel = board](const BoardRecord &record, const QHash<int, QVariant> &values) {
    // Looked up again for each order, because the events processed below can move rows between two
    // calls; an order no longer on the board is skipped.
    const int at = model.rowOfOrder(record.value(0).toString());
    if (at >= 0) {
      // Copied before setValues, which would otherwise leave no old status to report.
      const BoardRecord before = model.record(at);
      model.setValues(at, values);
      const BoardRecord after = model.record(at);
      panel->RowStatusChanged(before.value(kBoardFieldStatus).toString(), before.value(kBoardFieldReserve).toString(),
                              after.value(kBoardFieldStatus).toString(), after.value(kBoardFieldReserve).toString());
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // The drop points into the model and its callback holds the board, so both must outlive its use.
  if (BoardCommandSource *commands = in.commands()) commands->dispatchDropped(drop, this);
}

}  // namespace drav
