#include "ordercommands/logic/board/board_command_registry.h"

#include "core/clock.h"
#include "core/data/dm.h"
#include "core/app_context.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "ordercommands/logic/board/cust_add_amt.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "ordercommands/logic/board/popup_rules.h"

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
  return s;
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
  registry.add(std::make_unique<CustAddAmtCommand>());
}

BoardCommandRegistry &OrderBoardCommands() {
  static BoardCommandRegistry registry;
  static const bool filled = (RegisterBoardCommands(registry), true);
  Q_UNUSED(filled);
  return registry;
}

}  // namespace drav
