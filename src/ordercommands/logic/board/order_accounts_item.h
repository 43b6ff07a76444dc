#pragma once
// "정산이력 보기" (N3): the focused order's settlement history in the main window's frame.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// Shows the settlement history of the focused row's order and table kind.
CommandOutcome N3Click(const CommandEnv &env, const CommandSubject &subject);

class OrderAccountsCommand : public FocusedOrderCommand {
 public:
  OrderAccountsCommand() : FocusedOrderCommand({QStringLiteral("N3"), QStringLiteral("정산이력 보기")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override { return N3Click(env, subject); }
};

}  // namespace drav
