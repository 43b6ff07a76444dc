/*
 * Shows the signatures of the focused order from one of two sources, chosen by GetKmcSignKind. A
 * positive order number and a database are required before either is asked.
 */
#include "ordercommands/logic/board/show_signatures.h"

#include "core/openers/partners.h"
#include "core/orders/partner_records.h"
#include "ordercommands/logic/board/command_views.h"

namespace drav {

CommandOutcome M_N_504Click(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  const QString none = QStringLiteral("저장된 싸인이 없습니다.");
  // -1 leads to the handset signatures, which need the registered views; any other kind goes on to
  // ShowKmcSign, where a result below 1 counts as nothing to show.
  if (GetKmcSignKind(*env.db, orderNo) == -1) {
    BoardCommandViews *views = CommandViews();
    if (!views) return {CommandOutcome::Refused, {}, false, false};
    return views->ShowOrderSignatures(env.owner, *env.db, orderNo)
               ? CommandOutcome{CommandOutcome::Done, {}, false, false}
               : CommandOutcome{CommandOutcome::Refused, none, false, false};
  }
  if (ShowKmcSign(env.owner, *env.db, orderNo) < 1) {
    Tell(env, none);
    return {CommandOutcome::Refused, none, false, false};
  }
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
