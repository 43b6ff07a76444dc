#pragma once
// The registry of board commands: the board's menus are built from it, and it runs a command with
// the session's values (user, companies, connection), the prompt service and the clock.
// RegisterBoardCommands lists every command; src/app hands the registry to the board at start
// (SetBoardCommands) with the source of the session's values (setSession).
#include "ordercommands/logic/board/board_command.h"

#include <functional>
#include <memory>
#include <vector>

namespace drav {

class BoardCommandRegistry : public BoardCommandSource {
 public:
  void add(std::unique_ptr<BoardCommand> command);
  BoardCommand *find(const QString &id) const;

  // Where the session's values come from, asked each time a menu opens or a command runs; none: an
  // empty session (no user, no companies, no connection).
  void setSession(std::function<CommandSession()> session) { session_ = std::move(session); }
  CommandSession session() const { return session_ ? session_() : CommandSession(); }

  // Built commands of the menu, in the order they were added.
  QList<BoardMenuItem> menuItems(BoardMenu menu) const override;
  // A command that is there, built and enabled for the rows with the session's user and companies.
  bool enabledFor(const QString &id, const BoardCommandRows &rows) const override;
  BoardCommandResult run(const QString &id, const BoardCommandRows &rows, QWidget *owner) override;
  // The menus' rule (PopupMenuStates) for the focused order, with its partner records read on the
  // commands' connection.
  QHash<QString, BoardItemState> menuStates(BoardMenu menu, const BoardCommandRows &rows) override;
  // A board order dropped on a driver: ConfirmDispatch with the session's user, companies and
  // settings; the board's busy flag is set while it runs.
  void dispatchDropped(const BoardDrop &drop, QWidget *owner) override;
  // The board's keys (BoardKeyCommand) on the focused order as re-read, with the key settings read
  // at start.
  bool handlesKey(int key) const override;
  QString keyCommand(int key, const BoardCommandRows &rows) const override;

  // The whole outcome of a run; Refused with no text when the command is not there or not enabled.
  // The board's busy flag is set while the command runs.
  CommandOutcome runCommand(const QString &id, const BoardCommandRows &rows, QWidget *owner);

  // The rows with the session's user, companies and their settings rows, code tables, and the radio
  // pseudo driver of the board's settings.
  static CommandSubject subjectOf(const BoardCommandRows &rows, const CommandSession &session);
  // The session's connection, busy flag, board settings and code tables, the prompt service in use
  // (Prompts) and the program's clock (Clock::now).
  static CommandEnv envFor(QWidget *owner, const CommandSession &session);

 private:
  std::vector<std::unique_ptr<BoardCommand>> commands_;
  std::function<CommandSession()> session_;
};

// Adds every board command to the registry.
void RegisterBoardCommands(BoardCommandRegistry &registry);

// The program's registry, filled by RegisterBoardCommands on first use.
BoardCommandRegistry &OrderBoardCommands();

}  // namespace drav
