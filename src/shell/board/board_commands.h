#pragma once
// The board's command menus and what the shell knows of the commands behind them.
//
// The commands themselves live above the shell (src/ordercommands); the shell declares what it needs
// of them here, BoardCommandSource, and src/app hands it the implementation at start. BoardMenus
// builds the pop-up menus from the source: one item per command, enabled for the rows the operator
// clicked when the menu opens.
#include "shell/logic/board/board_command_source.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSqlRecord>
#include <QString>

class QMenu;
class QWidget;

namespace drav {

// The board's pop-up menus, built from a command source.
class BoardMenus : public QObject {
  Q_OBJECT
 public:
  BoardMenus(BoardCommandSource *source, QWidget *owner);
  ~BoardMenus() override;

  QMenu *PopupMenu_Main = nullptr;
  QMenu *PopupMenu3 = nullptr;
  QMenu *PopupMenu4 = nullptr;
  QMenu *PopupMenu5 = nullptr;

  QMenu *menu(BoardMenu which) const;
  // The menu has at least one command (PopupMenu3 is used only while it has some).
  bool hasItems(BoardMenu which) const;
  // Enables each item for the rows and pops the menu up at the screen position; false (and nothing
  // shown) when the menu has no items.
  bool popup(BoardMenu which, const QPoint &globalPos, const BoardCommandRows &rows);
  // Enables each item of the menu for the rows (done by popup).
  void enableFor(BoardMenu which, const BoardCommandRows &rows);

 signals:
  // A menu item ran its command.
  void commandRan(const QString &id, const drav::BoardCommandResult &result);

 private:
  void build(QMenu *menu, BoardMenu which);

  BoardCommandSource *source_;
  QWidget *owner_;
  BoardCommandRows rows_;  // the rows the open menu was enabled for
};

}  // namespace drav
