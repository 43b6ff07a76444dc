#pragma once
// "오더이력 조회" (M_N_503, also N6 of the state menu): the focused order's change history.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// Opens the order history window (brought to the front when open) on the focused row's order and
// table kind, as a normal window.
CommandOutcome M_N_503Click(const CommandEnv &env, const CommandSubject &subject);

class OrderHistoryCommand : public FocusedOrderCommand {
 public:
  OrderHistoryCommand()
      : FocusedOrderCommand(
            {QStringLiteral("M_N_503"), QStringLiteral("오더이력 조회"), false, -1, QStringLiteral("N6")},
            {BoardMenu::Main, BoardMenu::Status}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_503Click(env, subject);
  }
};

}  // namespace drav
