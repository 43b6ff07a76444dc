#pragma once
// The direct/SMS dispatch panel of the main window for the focused order: "직권/SMS 배차" (M_N_101,
// also F5) and "주변기사 보기" (M_N_103, also F2), which searches the drivers around the order's start
// at once. The panel (Tframe_PerDrvSearch) does the dispatch itself; a program without it does
// nothing.
#include "core/openers/driver_control.h"
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// The order as the panel is given it: trimmed texts of the re-read order, the board row, and the
// start and arrival points in degrees x 10000 when they lie in Korea (0 otherwise). startInKorea
// tells whether the radius and the area search may be used.
DirectDispatchOrder DirectDispatchOrderOf(const CommandSubject &subject, bool *startInKorea = nullptr);

// After the radio-dispatch check (a "no" ends it silently): the panel for the order, its driver
// edit focused.
CommandOutcome M_N_101Click(const CommandEnv &env, const CommandSubject &subject);
// The panel for the order with the drivers near its start searched at once.
CommandOutcome M_N_103Click(const CommandEnv &env, const CommandSubject &subject);

class DirectSmsDispatchCommand : public FocusedOrderCommand {
 public:
  DirectSmsDispatchCommand()
      : FocusedOrderCommand({QStringLiteral("M_N_101"), QStringLiteral("직권/SMS 배차")},
                            {BoardMenu::Main, BoardMenu::Status}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_101Click(env, subject);
  }
};

class NearbyDriversCommand : public FocusedOrderCommand {
 public:
  NearbyDriversCommand() : FocusedOrderCommand({QStringLiteral("M_N_103"), QStringLiteral("주변기사 보기")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_103Click(env, subject);
  }
};

}  // namespace drav
