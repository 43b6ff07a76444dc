#pragma once
// "싸인(sign) 보기" (M_N_504): the signatures of the focused order.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// An order without a partner-platform record shows the signatures its driver's handset took
// (pick-up and completion); an order on the platform opens the platform's signature or photo view.
// "저장된 싸인이 없습니다." when there is nothing to show.
CommandOutcome M_N_504Click(const CommandEnv &env, const CommandSubject &subject);

class ShowSignaturesCommand : public FocusedOrderCommand {
 public:
  ShowSignaturesCommand() : FocusedOrderCommand({QStringLiteral("M_N_504"), QStringLiteral("싸인(sign) 보기")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_504Click(env, subject);
  }
};

}  // namespace drav
