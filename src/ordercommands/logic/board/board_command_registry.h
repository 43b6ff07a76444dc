#pragma once
// The registry of board commands: the board's menus are built from it, and it runs a command with
// the session's user, the prompt service and the clock. RegisterBoardCommands lists every command;
// src/app hands the registry to the board at start (SetBoardCommands).
#include "ordercommands/logic/board/board_command.h"

#include <memory>
#include <vector>

namespace drav {

class BoardCommandRegistry : public BoardCommandSource {
 public:
  void add(std::unique_ptr<BoardCommand> command);
  BoardCommand *find(const QString &id) const;

  // The connection commands run on (default: the data module's function connection).
  void setConnection(DbConnection *db) { db_ = db; }

  // Built commands of the menu, in the order they were added.
  QList<BoardMenuItem> menuItems(BoardMenu menu) const override;
  // A command that is there, built and enabled for the rows with the session's user and keys.
  bool enabledFor(const QString &id, const BoardCommandRows &rows) const override;
  BoardCommandResult run(const QString &id, const BoardCommandRows &rows, QWidget *owner) override;
  // The menus' rule (PopupMenuStates) for the focused order, with its partner records read on the
  // commands' connection.
  QHash<QString, BoardItemState> menuStates(BoardMenu menu, const BoardCommandRows &rows) override;
  // A board order dropped on a driver: ConfirmDispatch with the session's user, companies and
  // settings; BoardBusy is set while it runs.
  void dispatchDropped(const BoardDrop &drop, QWidget *owner) override;

  // The whole outcome of a run; Refused with no text when the command is not there or not enabled.
  // BoardBusy is set while the command runs.
  CommandOutcome runCommand(const QString &id, const BoardCommandRows &rows, QWidget *owner);

  // The rows with the session's user (CurUser), company keys (AllComKeys), companies and their
  // settings rows, code tables and the radio pseudo driver.
  static CommandSubject subjectOf(const BoardCommandRows &rows);
  // The connection, the prompt service in use (Prompts) and the program's clock (Clock::now).
  CommandEnv envFor(QWidget *owner) const;

 private:
  std::vector<std::unique_ptr<BoardCommand>> commands_;
  DbConnection *db_ = nullptr;
};

// Adds every board command to the registry.
void RegisterBoardCommands(BoardCommandRegistry &registry);

// The program's registry, filled by RegisterBoardCommands on first use.
BoardCommandRegistry &OrderBoardCommands();

}  // namespace drav
