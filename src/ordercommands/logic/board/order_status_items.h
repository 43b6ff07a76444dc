#pragma once
// The state items of the board's menus (미배차, the waiting and sharing items, 배차완료, 픽업완료,
// 오더완료, 오더취소, and "수거완료" of the pick-up staff): one command per item, all running
// M_N_001Click, which turns the item's Tag into a status command (ChangeOrderStatus). Which items an
// order offers is decided by the menus' rule when the menu opens (PopupMenuStates).
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/board/popup_rules.h"
#include "ordercommands/logic/status/order_status_engine.h"

namespace drav {

class Settings;

// The settings of the state items and the menus' rule.
struct OrderStatusSettings {
  BoardMenuSettings menus;
  CollectionRelay relay;
  int radioDispatchDriverNo = 0;  // [Board] RadioDispatchDriverNo
  static OrderStatusSettings fromSettings(const Settings &settings);
};
// The program's settings, read at start (LoadOrderStatusSettings); empty lists until then.
OrderStatusSettings &StatusSettings();
// The status engine's environment of a board command: the connection, the escalation minutes, the
// relay settings, the operator and the own company, the codes and the board's busy flag.
StatusChangeEnv BoardStatusEnv(const CommandEnv &env, const CommandSubject &subject);
void LoadOrderStatusSettings(const Settings &settings);

// What a state item's click does with the focused order: restoring a cancelled order checks its
// settlement first; cancel asks about the order's hand-over to the partner network once it is
// saved. The outcome asks for the row to be read again when the engine answered 1.
CommandOutcome M_N_001Click(const CommandEnv &env, const CommandSubject &subject, int tag);

class OrderStatusItem : public BoardCommand {
 public:
  OrderStatusItem(BoardMenuItem item, QList<BoardMenu> menus) : item_(std::move(item)), menus_(std::move(menus)) {}
  BoardMenuItem item() const override { return item_; }
  QList<BoardMenu> menus() const override { return menus_; }
  // The menus' rule decides for the open menu; a run needs an order.
  bool enabledFor(const CommandSubject &subject) const override;
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;

 private:
  BoardMenuItem item_;
  QList<BoardMenu> menus_;
};

// Adds the state items in menu order.
void RegisterOrderStatusItems(class BoardCommandRegistry &registry);

}  // namespace drav
