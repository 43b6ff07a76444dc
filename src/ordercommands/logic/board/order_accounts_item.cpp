/*
 * Hands the focused row's order number and table kind to the registered board views, and refuses
 * when there are no rows or the number is not positive.
 */
#include "ordercommands/logic/board/order_accounts_item.h"

#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/popup_rules.h"
#include "shell/logic/board/board_rows.h"

namespace drav {

CommandOutcome N3Click(const CommandEnv &env, const CommandSubject &s) {
  if (s.rows.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  const BoardRecord &row = FocusedRecordOf(s.rows, s.focusedOrder);
  const int orderNo = row.value(0).toInt();
  if (orderNo <= 0) return {CommandOutcome::Refused, {}, false, false};
  // Without registered views nothing opens, yet the outcome is still Done.
  if (BoardCommandViews *views = CommandViews())
    views->OpenOrderAccounts(env, orderNo, row.value(kBoardColSource).toInt());
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
