#include "ordercommands/logic/board/board_command_registry.h"

#include "core/clock.h"
#include "core/data/dm.h"
#include "core/app_context.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "core/system/run_time_libraries.h"
#include "ordercommands/logic/board/confirm_dispatch.h"
#include "ordercommands/logic/board/cust_add_amt.h"
#include "ordercommands/logic/board/direct_dispatch_panel.h"
#include "ordercommands/logic/board/driver_group.h"
#include "ordercommands/logic/board/driver_notices.h"
#include "ordercommands/logic/board/driver_position.h"
#include "ordercommands/logic/board/duplicate_order.h"
#include "ordercommands/logic/board/forced_handover.h"
#include "ordercommands/logic/board/order_pass_items.h"
#include "ordercommands/logic/board/radius_limit.h"
#include "ordercommands/logic/board/show_signatures.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "ordercommands/logic/board/popup_rules.h"

#include <algorithm>

namespace drav {

void BoardCommandRegistry::add(std::unique_ptr<BoardCommand> command) {
  if (command) commands_.push_back(std::move(command));
}

BoardCommand *BoardCommandRegistry::find(const QString &id) const {
  for (const auto &c : commands_)
    if (c->item().id == id) return c.get();
  return nullptr;
}

QList<BoardMenuItem> BoardCommandRegistry::menuItems(BoardMenu menu) const {
  QList<BoardMenuItem> items;
  for (const auto &c : commands_)
    if (c->built() && c->menus().contains(menu)) items << c->item();
  // In the order of the board's menus (the items of a submenu at its place); items the order does
  // not name keep their order after them.
  const auto place = [](const BoardMenuItem &i) {
    const int at = BoardMenuOrder().indexOf(i.submenu.isEmpty() ? i.id : i.submenu);
    return at < 0 ? static_cast<int>(BoardMenuOrder().size()) : at;
  };
  std::stable_sort(items.begin(), items.end(),
                   [&place](const BoardMenuItem &a, const BoardMenuItem &b) { return place(a) < place(b); });
  return items;
}

bool BoardCommandRegistry::enabledFor(const QString &id, const BoardCommandRows &rows) const {
  const BoardCommand *c = find(id);
  return c && c->built() && c->enabledFor(subjectOf(rows));
}

CommandOutcome BoardCommandRegistry::runCommand(const QString &id, const BoardCommandRows &rows, QWidget *owner) {
  BoardCommand *c = find(id);
  const CommandSubject subject = subjectOf(rows);
  // The rows may have changed since the menu was enabled: the rule is asked again.
  if (!c || !c->built() || !c->enabledFor(subject)) return {CommandOutcome::Refused, {}, false, false};
  // The timed refresh waits while the command runs: its boxes let the timer tick.
  const bool wasBusy = App().BoardBusy;
  App().BoardBusy = true;
  const CommandOutcome outcome = c->run(envFor(owner), subject);
  App().BoardBusy = wasBusy;
  return outcome;
}

BoardCommandResult BoardCommandRegistry::run(const QString &id, const BoardCommandRows &rows, QWidget *owner) {
  if (!enabledFor(id, rows)) return {};
  const CommandOutcome o = runCommand(id, rows, owner);
  return {true, o.refreshRow, o.refreshBoard};
}

QHash<QString, BoardItemState> BoardCommandRegistry::menuStates(BoardMenu menu, const BoardCommandRows &rows) {
  if ((menu != BoardMenu::Main && menu != BoardMenu::Status) || rows.rows.isEmpty()) return {};
  const CommandEnv env = envFor(nullptr);
  if (!env.db) return {};
  return PopupMenuStates(menu, GatherPopupInputs(*env.db, FocusedRecordOf(rows.rows, rows.focusedOrder), rows.focusedOrder, StatusSettings().menus));
}

CommandSubject BoardCommandRegistry::subjectOf(const BoardCommandRows &rows) {
  CommandSubject s;
  s.rows = rows.rows;
  s.focusedRow = rows.focusedRow;
  s.user = App().CurUser;
  s.allComKeys = App().AllComKeys;
  s.focusedOrder = rows.focusedOrder;
  s.scope = App().companyScope();
  s.settings = App().ComInitVals;
  s.codes = App().CodeArrays;
  s.radioDispatchDriverNo = StatusSettings().radioDispatchDriverNo;
  return s;
}

void BoardCommandRegistry::dispatchDropped(const BoardDrop &drop, QWidget *owner) {
  BoardCommandRows rows;
  rows.rows = {drop.dragged};
  const CommandEnv env = envFor(owner);
  if (!env.db) return;
  const bool wasBusy = App().BoardBusy;
  App().BoardBusy = true;
  ConfirmDispatch(env, subjectOf(rows), drop, MsgSenderLib());
  App().BoardBusy = wasBusy;
}

CommandEnv BoardCommandRegistry::envFor(QWidget *owner) const {
  CommandEnv env;
  env.db = db_ ? db_ : (App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Func : nullptr);
  env.prompts = &Prompts();
  env.now = [] { return Clock::now(); };
  env.owner = owner;
  return env;
}

void RegisterBoardCommands(BoardCommandRegistry &registry) {
  RegisterOrderStatusItems(registry);
  // The single-order commands of the full menu; the menus' rule decides which an order offers.
  for (int km = 0; km <= 6; ++km) registry.add(std::make_unique<RadiusLimitItem>(km));
  for (int tag : {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) registry.add(std::make_unique<DriverGroupItem>(tag));
  registry.add(std::make_unique<DirectSmsDispatchCommand>());
  registry.add(std::make_unique<NearbyDriversCommand>());
  registry.add(std::make_unique<DriverPositionCommand>());
  registry.add(std::make_unique<OrderPassAutoCommand>());
  registry.add(std::make_unique<OrderPassManualCommand>());
  registry.add(std::make_unique<DuplicateOrderCommand>());
  registry.add(std::make_unique<PickupNoticeCommand>());
  registry.add(std::make_unique<DriverMessageCommand>());
  registry.add(std::make_unique<ShowSignaturesCommand>());
  registry.add(std::make_unique<TakeBackCommand>());
  registry.add(std::make_unique<ForcedHandOverCommand>());
  registry.add(std::make_unique<CustAddAmtCommand>());
}

BoardCommandRegistry &OrderBoardCommands() {
  static BoardCommandRegistry registry;
  static const bool filled = (RegisterBoardCommands(registry), true);
  Q_UNUSED(filled);
  return registry;
}

}  // namespace drav
