#pragma once
// "오더복제" (M_N_502): a new order made from the focused order, entered now by the user, with
// new order and daily numbers; an order waiting for one driver is copied as a group wait without
// that driver.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// Only a not-dispatched or waiting order ("05", "00") is copied. The copy and its history row
// ("(<customer>:ord #.<source>) 오더 복제 -상황실 조작", "오더복제") are stored together; a copy
// whose numbers another order took meanwhile tries again with new ones, ten times at most (then
// error 7). An order that is not among the current orders gives error 6, a failed read error 9.
// Done asks for the board to be refreshed, which shows the copy.
CommandOutcome M_N_502Click(const CommandEnv &env, const CommandSubject &subject);

class DuplicateOrderCommand : public FocusedOrderCommand {
 public:
  DuplicateOrderCommand() : FocusedOrderCommand({QStringLiteral("M_N_502"), QStringLiteral("오더복제")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_502Click(env, subject);
  }
};

}  // namespace drav
