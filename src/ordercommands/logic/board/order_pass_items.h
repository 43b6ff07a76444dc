#pragma once
// Passing the focused order to another member company from the board: "오더패스-자동" (M_N_000_1)
// to the company that takes orders of its start area, "오더패스-수동" (M_N_000) through the
// order-pass frame, and "오더 되돌려주기(가져오기)" (M_N_704), which takes a passed order back.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// OrderPassByArea with the order's start dong code and vehicle, after the operator's yes; the row
// is read again when it passed, its message is shown otherwise (nothing when the operator said no).
CommandOutcome M_N_000_1Click(const CommandEnv &env, const CommandSubject &subject);
// The order-pass frame for the order (nothing without it).
CommandOutcome M_N_000Click(const CommandEnv &env, const CommandSubject &subject);
// Takes the passed order back after the operator's yes: the receiving company's columns cleared,
// not dispatched again, with its history row "인수취소"; then the intake company is signalled the
// cancelled pass ("*" + its key). Only an order still waiting or not dispatched ("00", "05") and
// unchanged since the menu read it is taken back: otherwise error 4 and nothing is written.
CommandOutcome M_N_704Click(const CommandEnv &env, const CommandSubject &subject);

class OrderPassAutoCommand : public FocusedOrderCommand {
 public:
  OrderPassAutoCommand() : FocusedOrderCommand({QStringLiteral("M_N_000_1"), QStringLiteral("오더패스-자동")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_000_1Click(env, subject);
  }
};

class OrderPassManualCommand : public FocusedOrderCommand {
 public:
  OrderPassManualCommand() : FocusedOrderCommand({QStringLiteral("M_N_000"), QStringLiteral("오더패스-수동")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_000Click(env, subject);
  }
};

class TakeBackCommand : public FocusedOrderCommand {
 public:
  TakeBackCommand() : FocusedOrderCommand({QStringLiteral("M_N_704"), QStringLiteral("오더 되돌려주기(가져오기)")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_704Click(env, subject);
  }
};

}  // namespace drav
