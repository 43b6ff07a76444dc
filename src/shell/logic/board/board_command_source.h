#pragma once
// What the shell knows of the board's commands. The commands themselves live above the shell
// (src/ordercommands); the shell declares what it needs of them here, BoardCommandSource, and
// src/app hands it the implementation at start.
#include "shell/logic/board/board_rows.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <functional>

namespace drav {

class BoardModel;

// The board's pop-up menus.
enum class BoardMenu {
  Main,    // PopupMenu_Main: the board's commands
  Direct,  // PopupMenu3: commands of 50 직권배차
  Status,  // PopupMenu4: commands of 04 진행상태
  Pickup,  // PopupMenu5: "수거완료" for pick-up staff
};

// The rows a command works on: the selected board rows, or the focused one when none is selected.
struct BoardCommandRows {
  QList<BoardRecord> rows;
  int focusedRow = -1;  // grid row of the focused record (-1 none)
  // The focused order as last re-read when its menu opened (ADOQuery_M_Sub); empty when none.
  QSqlRecord focusedOrder;
  // Every ticked record of the board, in board order (the batch commands' rows).
  QList<BoardRecord> ticked;
  // The record focused while fewer than two rows were selected (AnchorRecordIndex): the row first
  // clicked stays it while the selection grows. Empty when none.
  BoardRecord anchor;
  // The whole board: its records and columns (the commands on everything it holds).
  const BoardModel *board = nullptr;
};

// One item of a board menu.
struct BoardMenuItem {
  BoardMenuItem() = default;
  BoardMenuItem(QString id, QString caption, bool separatorBefore = false, int tag = -1, QString statusMenuName = {},
                QString submenu = {}, QString submenuCaption = {})
      : id(std::move(id)),
        caption(std::move(caption)),
        separatorBefore(separatorBefore),
        tag(tag),
        statusMenuName(std::move(statusMenuName)),
        submenu(std::move(submenu)),
        submenuCaption(std::move(submenuCaption)) {}

  QString id;       // the command's name in the system (its menu item's name)
  QString caption;  // the text of the item
  bool separatorBefore = false;
  // Menu state rules: the item's Tag (-1 none) and its name in PopupMenu4, where the twin of a
  // PopupMenu_Main item has a name of its own (empty: the id).
  int tag = -1;
  QString statusMenuName;
  // An item of a submenu: the submenu's name and caption (empty: an item of the menu itself). The
  // submenu is made with its first item; the menu's rule gives its state under its name.
  QString submenu;
  QString submenuCaption;
};

// An item's state when its menu opens, as the menu's rule decides it.
struct BoardItemState {
  bool visible = true;
  bool enabled = false;
  QString caption;  // empty: the item keeps its caption
};

// What the board does after a command ran.
struct BoardCommandResult {
  bool ran = false;           // the command was there and enabled
  bool refreshRow = false;    // read the focused row again (RefreshBoardRow)
  bool refreshBoard = false;  // run the board's refresh
};

// A board order dropped on a driver of a driver list (ConfirmDispatch): the record the drag started
// on, the ticked records of the board, and the driver. `dispatched` is called for each order given
// to the driver, with its record and the grid columns to write (column index -> value), while the
// dispatch goes on.
struct BoardDrop {
  BoardRecord dragged;
  QList<BoardRecord> ticked;  // in board order; the dragged record among them when it carries the tick
  int tickedCount = 0;        // CheckedOrderCount
  int drvNo = 0;
  QString drvId;
  QString drvName;
  const BoardColumnLayout *layout = nullptr;  // the board's columns (their catalogue codes)
  std::function<void(const BoardRecord &record, const QHash<int, QVariant> &values)> dispatched;
};

// The commands of the board, implemented above the shell.
class BoardCommandSource {
 public:
  virtual ~BoardCommandSource() = default;
  // The items of a menu, in menu order.
  virtual QList<BoardMenuItem> menuItems(BoardMenu menu) const = 0;
  // Whether the command runs for these rows (false for a command that is not there).
  virtual bool enabledFor(const QString &id, const BoardCommandRows &rows) const = 0;
  // Runs the command on the rows; owner: the window its boxes belong to.
  virtual BoardCommandResult run(const QString &id, const BoardCommandRows &rows, QWidget *owner) = 0;

  // Menu state rules: the state of the menu's items for the rows, decided once when the menu
  // opens, by item id; an item without an entry is enabled by enabledFor and stays visible.
  virtual QHash<QString, BoardItemState> menuStates(BoardMenu menu, const BoardCommandRows &rows) {
    Q_UNUSED(menu);
    Q_UNUSED(rows);
    return {};
  }
  // The board's keys: whether the source has a command for the key at all (the board then reads
  // the focused order again first), and the command the key runs on the rows as re-read ("" for the
  // key's default handling). Ids the board carries out itself: "AdvGlassButton2" (a new order) and
  // "FlatButton19" (the waiting-order board).
  virtual bool handlesKey(int key) const {
    Q_UNUSED(key);
    return false;
  }
  virtual QString keyCommand(int key, const BoardCommandRows &rows) const {
    Q_UNUSED(key);
    Q_UNUSED(rows);
    return {};
  }
  // A board order dropped on a driver: asks, dispatches and reports each dispatched order. A source
  // without dispatch does nothing.
  virtual void dispatchDropped(const BoardDrop &drop, QWidget *owner) {
    Q_UNUSED(drop);
    Q_UNUSED(owner);
  }
};

// The source the board uses (nullptr: no commands; the menus stay empty). Set once at start.
BoardCommandSource *BoardCommands();
void SetBoardCommands(BoardCommandSource *source);

}  // namespace drav
