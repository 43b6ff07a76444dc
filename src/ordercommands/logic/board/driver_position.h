#pragma once
// "기사위치 보기" (M_N_201): the focused order's driver on the driver map.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// The order's driver: the direct-wait driver (f_per_no) while it waits ("00"), else its driver
// (f_drv_no); 0 for none.
int FocusedOrderDriver(const CommandSubject &subject);

// Shows the order's driver on the driver map with the order number; for an order on the partner
// platform its picker's position is asked for first.
CommandOutcome M_N_201Click(const CommandEnv &env, const CommandSubject &subject);

class DriverPositionCommand : public FocusedOrderCommand {
 public:
  DriverPositionCommand()
      : FocusedOrderCommand({QStringLiteral("M_N_201"), QStringLiteral("기사위치 보기")},
                            {BoardMenu::Main, BoardMenu::Status}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_201Click(env, subject);
  }
};

}  // namespace drav
