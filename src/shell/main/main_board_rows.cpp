// The main window's board row refresh: the order of one board row read again and its row redrawn,
// the re-read of the focused row when a board menu opens, and of a released order's row.
#include "core/codes/code_tables.h"
#include "core/db/tables/order_tables.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_row_refresh.h"
#include "shell/main/main_window.h"

#include <QThread>  // board_panel.h holds QPointer<QThread>

namespace drav {

bool Tfrm_DRAV2_m_main::RefreshBoardRow(int row, bool reload, bool redraw) {
  BoardModel &model = board->model();
  if (row < 0 || row >= model.rowCount()) return false;
  BoardInteraction &in = board->interaction();
  const BoardRecord before = model.record(row);
  const bool found =
      drav::RefreshBoardRow(model, DRAVDB, row, before.value(0).toString(), reload, redraw, in.ADOQuery_M_Sub);
  const BoardRecord after = model.record(row);
  if (row == in.FocusedBoardRow) in.FocusedBoardRecord = after;
  // The status buttons count the order under its new status at once, not only after the next refresh.
  board->RowStatusChanged(before.value(kBoardFieldStatus).toString(), before.value(kBoardFieldReserve).toString(),
                          after.value(kBoardFieldStatus).toString(), after.value(kBoardFieldReserve).toString());
  return found;
}

void Tfrm_DRAV2_m_main::BoardPopupOpening(BoardMenu menu) {
  BoardInteraction &in = board->interaction();
  if (in.FocusedBoardRow < 0) return;
  if (!RefreshBoardRow(in.FocusedBoardRow, true, true) && menu == BoardMenu::Main) {
    ErrorMessage(11, true);
    // The menu opens with the row's old values, the vehicle taken as none.
    in.ADOQuery_M_Sub = {};
  }
  in.FocusedOrderDriverNo = 0;
  const QSqlRecord &order = in.ADOQuery_M_Sub.record;
  if (order.isEmpty()) return;
  const bool waiting = order.value(QProcessH::f_status.name).toString().trimmed() == QLatin1String("00");
  in.FocusedOrderDriverNo = order.value(waiting ? QProcessH::f_per_no.name : QProcessH::f_drv_no.name).toInt();
}

void Tfrm_DRAV2_m_main::wireBoardRowRefresh() {
  BoardInteraction &in = board->interaction();
  in.hooks.refreshBoardRow = [this](int row) { RefreshBoardRow(row, true, true); };
  // Direct connection: the row is read again before the menu enables its items.
  connect(&in, &BoardInteraction::popupMenuRequested, this,
          [this](BoardMenu menu, const QPoint &) { BoardPopupOpening(menu); });
  // The released order's own row, wherever the focus is (the order may have been opened from
  // elsewhere than the board).
  connect(board, &BoardPanel::shareReleased, this, [this](int orderNo) {
    const int row = board->model().rowOfOrder(QString::number(orderNo));
    if (row >= 0) RefreshBoardRow(row, true, true);
  });
}

}  // namespace drav
