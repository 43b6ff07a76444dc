#pragma once
// "오더반경제한" (M_N_105): the radius around the start within which drivers see the order, by the
// submenu's items "제한없음" (0) and "1Km" to "6Km" (M_N_104_0Click).
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// Sets the focused order's f_boundary to km with a new change stamp, guarded by the stamp the menu
// read: an order changed since says error 13; a database that refused says error 9. The row is
// read again either way.
CommandOutcome M_N_104_0Click(const CommandEnv &env, const CommandSubject &subject, int km);

class RadiusLimitItem : public FocusedOrderCommand {
 public:
  explicit RadiusLimitItem(int km);
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_104_0Click(env, subject, km_);
  }

 private:
  int km_;
};

}  // namespace drav
