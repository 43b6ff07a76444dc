/*
 * Asks for the history window of the focused row's order, and refuses on an empty board, a
 * non-positive order number or a window that does not open.
 */
#include "ordercommands/logic/board/order_history_item.h"

#include "core/openers/order_commands.h"
#include "ordercommands/logic/board/popup_rules.h"

namespace drav {

CommandOutcome M_N_503Click(const CommandEnv &env, const CommandSubject &s) {
  if (s.rows.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  const BoardRecord &row = FocusedRecordOf(s.rows, s.focusedOrder);
  OrderHistoryRequest r;
  r.orderNo = row.value(0).toInt();
  r.tableKind = row.value(31).toInt();
  // An empty or non-numeric cell converts to 0, so it stops here too.
  if (r.orderNo <= 0) return {CommandOutcome::Refused, {}, false, false};
  return OpenOrderHistory(env.owner, r) ? CommandOutcome{CommandOutcome::Done, {}, false, false}
                                        : CommandOutcome{CommandOutcome::Refused, {}, false, false};
}

}  // namespace drav
