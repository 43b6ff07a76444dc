/*
 * Holds the board's commands and carries each call from the board to the right one. A command is
 * found by its id, its rule is asked with a subject made of the board's rows and the session's
 * values, and its run gets an environment made from the same session. The session is fetched anew
 * for each call, so a new user or company counts at once. Runs and drops share the session's busy
 * flag, which they set for their duration and then put back as it was.
 */
#include "ordercommands/logic/board/board_command_registry.h"

#include "core/clock.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "ordercommands/logic/board/board_export.h"
#include "ordercommands/logic/board/board_keys.h"
#include "ordercommands/logic/board/confirm_dispatch.h"
#include "ordercommands/logic/board/cust_add_amt.h"
#include "ordercommands/logic/board/direct_dispatch_panel.h"
#include "ordercommands/logic/board/driver_group.h"
#include "ordercommands/logic/board/driver_notices.h"
#include "ordercommands/logic/board/driver_position.h"
#include "ordercommands/logic/board/duplicate_order.h"
#include "ordercommands/logic/board/forced_handover.h"
#include "ordercommands/logic/board/freight_pass.h"
#include "ordercommands/logic/board/order_accounts_item.h"
#include "ordercommands/logic/board/order_history_item.h"
#include "ordercommands/logic/board/order_pass_items.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "ordercommands/logic/board/picker_commands.h"
#include "ordercommands/logic/board/popup_rules.h"
#include "ordercommands/logic/board/radius_limit.h"
#include "ordercommands/logic/board/receipts.h"
#include "ordercommands/logic/board/return_messages.h"
#include "ordercommands/logic/board/show_signatures.h"
#include "ordercommands/logic/board/surcharges.h"
#include "ordercommands/logic/datapass/data_pass_commands.h"
#include "ordercommands/logic/times/order_time_commands.h"

#include <algorithm>

namespace drav {

void BoardCommandRegistry::add(std::unique_ptr<BoardCommand> command) {
  // A null command is dropped here, which lets the loops over commands_ use each entry unchecked.
  if (command) commands_.push_back(std::move(command));
}

BoardCommand *BoardCommandRegistry::find(const QString &id) const {
  // The first command added with an id wins; a later one with the same id is not reached from
  // here, though menuItems would still list it.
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
    // A submenu's items look up the submenu's name and so share one place. An item the order does
    // not name gets the list's size: with 20 names the places run from 0 to 19, and it gets 20,
    // after them all.
    const int at = BoardMenuOrder().indexOf(i.submenu.isEmpty() ? i.id : i.submenu);
    return at < 0 ? static_cast<int>(BoardMenuOrder().size()) : at;
  };
  // Items of one submenu compare equal, and so do all the unnamed ones. Only a stable sort is sure
  // to keep these in the order they were added.
  std::stable_sort(items.begin(), items.end(),
                   [&place](const BoardMenuItem &a, const BoardMenuItem &b) { return place(a) < place(b); });
  return items;
}

bool BoardCommandRegistry::enabledFor(const QString &id, const BoardCommandRows &rows) const {
  const BoardCommand *c = find(id);
  // The session is fetched only once the command is known to be there and built.
  return c && c->built() && c->enabledFor(subjectOf(rows, session()));
}

CommandOutcome BoardCommandRegistry::runCommand(const QString &id, const BoardCommandRows &rows, QWidget *owner) {
  BoardCommand *c = find(id);
  // Fetched once, so that the subject, the busy flag and the environment all come from the same
  // values.
  const CommandSession session = this->session();
  const CommandSubject subject = subjectOf(rows, session);
  // The rows may have changed since the menu was enabled: the rule is asked again.
  if (!c || !c->built() || !c->enabledFor(subject)) return {CommandOutcome::Refused, {}, false, false};
  // The timed refresh waits while the command runs: its boxes let the timer tick.
  const bool wasBusy = session.boardBusy && *session.boardBusy;
  // The value from before is kept and put back after the run, so a command started while the board
  // is already busy does not clear the flag for the one around it.
  if (session.boardBusy) *session.boardBusy = true;
  const CommandOutcome outcome = c->run(envFor(owner, session), subject);
  if (session.boardBusy) *session.boardBusy = wasBusy;
  return outcome;
}

BoardCommandResult BoardCommandRegistry::run(const QString &id, const BoardCommandRows &rows, QWidget *owner) {
  // A command that may not run gives the default result. Past this check the first value is true
  // whatever the outcome, Declined and Failed included, and the outcome's message is not passed
  // on.
  if (!enabledFor(id, rows)) return {};
  const CommandOutcome o = runCommand(id, rows, owner);
  return {true, o.refreshRow, o.refreshBoard};
}

QHash<QString, BoardItemState> BoardCommandRegistry::menuStates(BoardMenu menu, const BoardCommandRows &rows) {
  // Other menus get no states from here, and the focused record below is looked up among rows that
  // are known not to be empty.
  if ((menu != BoardMenu::Main && menu != BoardMenu::Status) || rows.rows.isEmpty()) return {};
  const CommandSession session = this->session();
  if (!session.db) return {};
  return PopupMenuStates(menu, GatherPopupInputs(*session.db, FocusedRecordOf(rows.rows, rows.focusedOrder),
                                                 rows.focusedOrder, StatusSettings().menus, session));
}

bool BoardCommandRegistry::handlesKey(int key) const { return IsBoardKey(key); }

QString BoardCommandRegistry::keyCommand(int key, const BoardCommandRows &rows) const {
  // Stands in when there are no rows, so the fallback below still has a record to read.
  static const BoardRecord none;
  const BoardRecord &row = rows.rows.isEmpty() ? none : FocusedRecordOf(rows.rows, rows.focusedOrder);
  // The order as re-read; its board row when the re-read found nothing.
  const auto value = [&rows, &row](const char *column, int field) {
    // A column missing from the re-read order gives an invalid variant, and only then does the
    // board row's field count. A text that was read but is empty is kept.
    const QVariant v = rows.focusedOrder.value(QLatin1String(column));
    return v.isValid() ? v.toString() : row.value(field).toString();
  };
  return BoardKeyCommand(key, value("f_status", 10), value("f_icom_no", 7), BoardKeys());
}

CommandSubject BoardCommandRegistry::subjectOf(const BoardCommandRows &rows, const CommandSession &session) {
  CommandSubject s;
  s.rows = rows.rows;
  s.focusedRow = rows.focusedRow;
  s.user = session.user;
  s.companies = session.companies;
  s.focusedOrder = rows.focusedOrder;
  s.ticked = rows.ticked;
  s.anchor = rows.anchor;
  s.board = rows.board;
  // A copy: what is read into the session's list later does not show in this subject. Without a
  // list the settings stay empty.
  if (session.settings) s.settings = *session.settings;
  s.codes = session.codes;
  s.radioDispatchDriverNo = StatusSettings().radioDispatchDriverNo;
  return s;
}

void BoardCommandRegistry::dispatchDropped(const BoardDrop &drop, QWidget *owner) {
  BoardCommandRows rows;
  // Only the dragged record goes in. The focused order stays empty, so FocusedOrderNo gives 0 for
  // this subject.
  rows.rows = {drop.dragged};
  const CommandSession session = this->session();
  const CommandEnv env = envFor(owner, session);
  // Leaves before the busy flag is touched, so there is nothing to put back.
  if (!env.db) return;
  const bool wasBusy = session.boardBusy && *session.boardBusy;
  if (session.boardBusy) *session.boardBusy = true;
  ConfirmDispatch(env, subjectOf(rows, session), drop, MsgSenderLib());
  if (session.boardBusy) *session.boardBusy = wasBusy;
}

CommandEnv BoardCommandRegistry::envFor(QWidget *owner, const CommandSession &session) {
  CommandEnv env;
  env.db = session.db;
  env.prompts = &Prompts();
  // The clock is read at each call, so a command that waits on a box stamps the time of its change
  // and not of its start.
  env.now = [] { return Clock::now(); };
  env.owner = owner;
  // The pointer itself is passed on: the command sees the same flag its caller has just set.
  env.boardBusy = session.boardBusy;
  env.boardSettings = session.boardSettings;
  env.codes = session.codes;
  env.associationSettings = session.associationSettings;
  env.waitAllInsungCheck = session.waitAllInsungCheck;
  env.exportDir = session.exportDir;
  return env;
}

void RegisterBoardCommands(BoardCommandRegistry &registry) {
  // The order of the calls in this function matters where the menus' order does not decide: items
  // with the same place are listed as they were added.
  RegisterOrderStatusItems(registry);
  // The single-order commands of the full menu; the menus' rule decides which an order offers.
  for (int km = 0; km <= 6; ++km) registry.add(std::make_unique<RadiusLimitItem>(km));
  // Tag 11 goes in first, so among items of the same place it comes before tags 0 to 10.
  for (int tag : {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) registry.add(std::make_unique<DriverGroupItem>(tag));
  registry.add(std::make_unique<DirectSmsDispatchCommand>());
  registry.add(std::make_unique<NearbyDriversCommand>());
  registry.add(std::make_unique<DriverPositionCommand>());
  registry.add(std::make_unique<OrderPassAutoCommand>());
  registry.add(std::make_unique<OrderPassManualCommand>());
  registry.add(std::make_unique<DuplicateOrderCommand>());
  registry.add(std::make_unique<PickupNoticeCommand>());
  registry.add(std::make_unique<DriverMessageCommand>());
  registry.add(std::make_unique<OrderHistoryCommand>());
  registry.add(std::make_unique<ShowSignaturesCommand>());
  registry.add(std::make_unique<ReceiptSingleCommand>());
  registry.add(std::make_unique<ReceiptBatchCommand>());
  registry.add(std::make_unique<RemittanceReceiptCommand>());
  registry.add(std::make_unique<ReturnMessageCommand>());
  registry.add(std::make_unique<TakeBackCommand>());
  registry.add(std::make_unique<ForcedHandOverCommand>());
  registry.add(std::make_unique<CustAddAmtCommand>());
  registry.add(std::make_unique<BoardExportCommand>());
  for (const SurchargeKind &k : BoardSurchargeKinds()) registry.add(std::make_unique<SurchargeItem>(k.tag));
  registry.add(std::make_unique<FareSupportCopyCommand>());
  registry.add(std::make_unique<FreightPassCommand>());
  registry.add(std::make_unique<OrderMemoMarkCommand>());
  registry.add(std::make_unique<OrderAccountsCommand>());
  registry.add(std::make_unique<DataPassCommand>());
  registry.add(std::make_unique<DataPassNewCommand>());
  RegisterPickerCommands(registry);
  RegisterOrderTimeCommands(registry);
}

BoardCommandRegistry &OrderBoardCommands() {
  static BoardCommandRegistry registry;
  // The initialiser of a local static runs once, on the first call, so later calls add no command
  // twice. The registry is declared before it and therefore exists when it is filled. The
  // session's source is not set here: until setSession is called, commands see an empty session.
  static const bool filled = (RegisterBoardCommands(registry), true);
  Q_UNUSED(filled);
  return registry;
}

}  // namespace drav
