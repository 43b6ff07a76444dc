#pragma once
// The board items that open the order-time panels over the board: "오더시간 조정" (M_N_603),
// "오더예약" (M_N_501), "소요시간 보기" (M_N_202) and "정기배송오더로 등록" (M_N_701). The panels do
// the work with the routines of order_times.h; which items an order offers is the menus' rule's.
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/board/command_views.h"

namespace drav {

class OrderTimePanelCommand : public FocusedOrderCommand {
 public:
  OrderTimePanelCommand(BoardMenuItem item, BoardCommandViews::TimePanel panel)
      : FocusedOrderCommand(std::move(item)), panel_(panel) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    if (BoardCommandViews *views = CommandViews()) views->OpenTimePanel(panel_, env, subject);
    return {CommandOutcome::Done, {}, false, false};
  }

 private:
  BoardCommandViews::TimePanel panel_;
};

inline void RegisterOrderTimeCommands(class BoardCommandRegistry &registry);

}  // namespace drav

#include "ordercommands/logic/board/board_command_registry.h"

namespace drav {

inline void RegisterOrderTimeCommands(BoardCommandRegistry &registry) {
  using P = BoardCommandViews::TimePanel;
  registry.add(std::make_unique<OrderTimePanelCommand>(
      BoardMenuItem{QStringLiteral("M_N_603"), QStringLiteral("오더시간 조정")}, P::Times));
  registry.add(std::make_unique<OrderTimePanelCommand>(
      BoardMenuItem{QStringLiteral("M_N_501"), QStringLiteral("오더예약")}, P::Reservation));
  registry.add(std::make_unique<OrderTimePanelCommand>(
      BoardMenuItem{QStringLiteral("M_N_202"), QStringLiteral("소요시간 보기")}, P::Elapsed));
  registry.add(std::make_unique<OrderTimePanelCommand>(
      BoardMenuItem{QStringLiteral("M_N_701"), QStringLiteral("정기배송오더로 등록")}, P::CopyDefine));
}

}  // namespace drav
