#include "ordercommands/logic/board/board_command_registry.h"

#include "core/clock.h"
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
  return c && c->built() && c->enabledFor(subjectOf(rows, session()));
}

CommandOutcome BoardCommandRegistry::runCommand(const QString &id, const BoardCommandRows &rows, QWidget *owner) {
  BoardCommand *c = find(id);
  const CommandSession session = this->session();
  const CommandSubject subject = subjectOf(rows, session);
  // The rows may have changed since the menu was enabled: the rule is asked again.
  if (!c || !c->built() || !c->enabledFor(subject)) return {CommandOutcome::Refused, {}, false, false};
  // The timed refresh waits while the command runs: its boxes let the timer tick.
  const bool wasBusy = session.boardBusy && *session.boardBusy;
  if (session.boardBusy) *session.boardBusy = true;
  const CommandOutcome outcome = c->run(envFor(owner, session), subject);
  if (session.boardBusy) *session.boardBusy = wasBusy;
  return outcome;
}

BoardCommandResult BoardCommandRegistry::run(const QString &id, const BoardCommandRows &rows, QWidget *owner) {
  if (!enabledFor(id, rows)) return {};
  const CommandOutcome o = runCommand(id, rows, owner);
  return {true, o.refreshRow, o.refreshBoard};
}

QHash<QString, BoardItemState> BoardCommandRegistry::menuStates(BoardMenu menu, const BoardCommandRows &rows) {
  if ((menu != BoardMenu::Main && menu != BoardMenu::Status) || rows.rows.isEmpty()) return {};
  const CommandSession session = this->session();
  if (!session.db) return {};
  return PopupMenuStates(menu, GatherPopupInputs(*session.db, FocusedRecordOf(rows.rows, rows.focusedOrder),
                                                 rows.focusedOrder, StatusSettings().menus, session));
}

CommandSubject BoardCommandRegistry::subjectOf(const BoardCommandRows &rows, const CommandSession &session) {
  CommandSubject s;
  s.rows = rows.rows;
  s.focusedRow = rows.focusedRow;
  s.user = session.user;
  s.companies = session.companies;
  s.focusedOrder = rows.focusedOrder;
  return s;
}

CommandEnv BoardCommandRegistry::envFor(QWidget *owner, const CommandSession &session) {
  CommandEnv env;
  env.db = session.db;
  env.prompts = &Prompts();
  env.now = [] { return Clock::now(); };
  env.owner = owner;
  env.boardBusy = session.boardBusy;
  env.boardSettings = session.boardSettings;
  env.codes = session.codes;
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
