#pragma once
// Dragging an order from the board onto a driver (direct dispatch, "직권배차"): the board's row is
// picked up with a picture of itself (three rows tall when it carries the tick and more rows do: a
// stack), and a driver list that takes it asks the main window to dispatch it (ConfirmDispatch).
// Only a drag of at most one selected row carries an order; the drop targets accept nothing else.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QMimeData;
class QModelIndex;
class QTableView;

namespace drav {

class BoardModel;
class Tfrm_DRAV2_m_main;

// The drag's data: the order number under this type.
inline const QString kBoardOrderMimeType = QStringLiteral("application/x-drav2-board-order");

// Whether a drag carries a board order, and its number (0 when it carries none).
int BoardOrderOfDrag(const QMimeData *mime);

// The part of the board the drag's picture shows: the row across the grid's width, three rows tall
// (bottom = 3 x bottom - 2 x top) for a ticked row while more than one row is ticked.
QRect BoardDragImageRect(const QRect &row, bool stack);

// Starts the drag of the board's row under a left-button move (GridMxTableView1StartDrag) and keeps
// where it started in the window (DraggedRecordIndex, DraggedOrderNo).
class BoardDragSource : public QObject {
  Q_OBJECT
 public:
  // Watches grid, which shows model; owned by parent (the board).
  BoardDragSource(QTableView &grid, BoardModel &model, Tfrm_DRAV2_m_main &window, QObject *parent);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void startDrag(const QModelIndex &index);

  QTableView &grid_;
  BoardModel &model_;
  Tfrm_DRAV2_m_main &window_;
  // The grid's viewport, compared without reaching through the grid: it still sends events while
  // the board is being destroyed.
  QObject *viewport_ = nullptr;
  QPoint pressedAt_;
  bool pressed_ = false;
};

}  // namespace drav
