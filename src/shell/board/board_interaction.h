#pragma once
// What the operator does on the order board: cell clicks (the command menus, the phone menu, the
// driver panels, copying a value), the double click that opens an order, the tick boxes and the
// tick-all box of the header, the column search of a header, and the routine that closes every
// pop-up panel of the main window.
//
// The decisions are plain functions; BoardInteraction watches the grid and carries them out. The
// board's commands come from the command source (board_commands.h), their menus are BoardMenus; the
// driver panels are reached through its signals.
#include "shell/board/board_commands.h"
#include "shell/board/column_search.h"
#include "shell/logic/board/board_row_refresh.h"
#include "shell/logic/board/board_rows.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QModelIndex;
class QTableView;
class QWidget;

namespace drav {

class BoardModel;
class BoardPanel;
class DbConnection;
class Settings;

// The pop-up panels of the window the board is in, as the window hands them over (a panel of a
// frame that is not there is simply not in the list).
struct BoardPopupPanels {
  QList<QPointer<QWidget>> panels;  // hidden by HidePopupPanels
  QPointer<QWidget> pan_DrvInfo;    // hidden, and its height set back
  QPointer<QWidget> Panel_MainB;    // shown
  QPointer<QWidget> Panel_Main;     // the column search opens above it
  void add(std::initializer_list<QWidget *> list);
};

// Per-company rules of the board's clicks, kept as settings (defaults as shipped).
struct BoardClickRules {
  QString pickupStaffPrefix = QStringLiteral("픽업맨");  // login IDs of pick-up staff begin with it
  QString pickupStaffKey = QStringLiteral("9338100");    // the company whose pick-up staff get PopupMenu5
  QString phoneOrderCompany = QStringLiteral("6116");    // phone orders: the order goes with the number
  static BoardClickRules fromSettings(const Settings &settings);
};

// Who clicks and what the window shows.
struct BoardClickContext {
  QString userId;                   // login ID of the user
  QString ownComKey;                // 7-character key of the own company
  QString viewComKey;               // key of the company in view
  bool directMenuHasItems = false;  // PopupMenu3 has items
  bool newCustAddAmt = false;       // "신용차액 NEW 적용"
  int selectedCount = 0;            // selected rows of the grid
};

struct BoardClickDecision {
  enum Kind { None, Menu, PhoneMenu, DriverInfo, Clipboard, CustAddAmt, Call };
  Kind kind = None;
  BoardMenu menu = BoardMenu::Main;
  QString text;     // the phone number (no dashes), the text to copy or the number to call
  int orderNo = 0;  // the order handed to the phone menu with its number (SelectedPhoneOrderNo)
};

// What a click on a board cell does. entry: the catalogue entry (0-based) of the clicked column,
// -1 for a column that is none; cellText: the text the cell shows.
BoardClickDecision DecideBoardClick(Qt::MouseButton button, int entry, const BoardRecord &record,
                                    const QString &cellText, const BoardClickContext &context,
                                    const BoardClickRules &rules);

// The header's tick-all box: at most this many records are ticked at once.
constexpr int kTickAllLimit = 30;
// Flips the ticks from the first record's: on ticks the first kTickAllLimit records, off unticks
// all. Returns the number of ticked records afterwards, counting from selectedCheckCount.
int TickAllRecords(BoardModel &model, int selectedCheckCount);

// Reads the order's row from the table of its kind (0 current, 1 older, 2 archive) and opens it in
// an order window under the company at comIndex (OpenOrderLocked). False when nothing opened: a
// database error (the data module's connections are set up again), an order that is no longer
// there, or the operator cancelled at the lock warning.
bool OpenBoardOrder(DbConnection &db, int orderNo, int tableKind, int comIndex, QWidget *owner);

class BoardInteraction : public QObject {
  Q_OBJECT
 public:
  // grid: the panel's grid, whose clicks, keys and header presses it handles.
  BoardInteraction(BoardPanel &panel, QTableView &grid);

  // Steps that belong to other parts of the window; an empty hook skips its step.
  struct Hooks {
    std::function<void()> refreshBoard;            // RefreshOrderBoard of the main window
    std::function<void()> stopAutoRefresh;         // Timer_Main off, the interval box on "수동"
    std::function<void(int row)> refreshBoardRow;  // reads the order of a board row again
    std::function<void(const QString &number)> makeCall;
    std::function<void()> newOrder;          // "신규접수" (Space, F4)
    std::function<void()> openWaitingBoard;  // " 대기오더 현황(F8)"
    // The menus were built (again): the window adds its own submenus to them.
    std::function<void(BoardMenus &menus)> menusBuilt;
  };
  Hooks hooks;
  BoardClickRules rules;

  // The order window opens on this connection (default: the data module's function connection).
  void setOrderConnection(DbConnection *db) { orderDb_ = db; }
  // The commands of the menus and clicks (default: BoardCommands() as set at start).
  void setCommands(BoardCommandSource *source);
  BoardCommandSource *commands() const { return commands_; }

  // The pop-up panels HidePopupPanels closes; the window adds its own, the board adds pan_Find.
  BoardPopupPanels popupPanels;
  // Hides every pop-up panel, shows Panel_MainB, enables the board grid and sets the arrow cursor.
  void HidePopupPanels();

  // PopupMenu_Main, PopupMenu3, PopupMenu4 and PopupMenu5, built from the commands on first use.
  BoardMenus *menus();
  // The rows a command works on: the selected rows, or the focused record when none is selected.
  BoardCommandRows commandRows() const;
  // Runs a command on the rows when it is enabled for them, then reads the row again or refreshes
  // the board as it asks. False when it did not run.
  bool runCommand(const QString &id, const BoardCommandRows &rows);
  // A key on the board (Qt key code): with one focused row and fewer than two selected, a key the
  // commands know reads the focused order again and runs its command. False: the key's default
  // handling.
  bool GridMxTableView1KeyDown(int key);

  // Values of the main window read by the menus and panels.
  BoardRecord FocusedBoardRecord;  // record focused at the last click with fewer than two rows selected
  int FocusedBoardRow = -1;
  // The record focused while fewer than two rows were selected: the fare-support copy's source
  // while the operator extends the selection (-1 none).
  int AnchorRecordIndex = -1;
  QPoint PopupPoint;
  QString SelectedPhone;
  int SelectedPhoneOrderNo = 0;
  int SelectedCheckCount = 0;
  ColumnSearch columnSearch;
  // Row refresh: the order last re-read for the focused row (RefreshBoardRow), handed to the
  // commands with their rows.
  BoardFocusedOrder ADOQuery_M_Sub;
  // The focused order's driver as its menu opened: the direct-wait driver (f_per_no) while the
  // order waits ("00"), else its driver (f_drv_no); 0 for none.
  int FocusedOrderDriverNo = 0;

  // Grid handlers (also run by the event filter of the grid and its header).
  void GridMxTableView1CellClick(const QModelIndex &index, Qt::MouseButton button, const QPoint &globalPos);
  void GridMxTableView1CellDblClick(const QModelIndex &index, Qt::MouseButton button);
  // The board's selection changed: with fewer than two rows the focused record becomes the anchor.
  void GridMxTableView1SelectionChanged();
  // A mouse button pressed on the header of a grid column; x in window coordinates.
  void GridMxTableView1HeaderDown(int column, Qt::MouseButton button, int x);
  // "OK" of the column search (and Enter in its edit).
  void XiButton4Click();
  // A double click on the column search's edit: the condition goes.
  void Edit_ColSearchDblClick();

  // Called by the refresh: the count of ticks starts again, the pop-up panels close and the
  // column search's condition and ordering go to this refresh only.
  void beforeRefresh(BoardRequest &request);

  // pan_Find, created on first use in the board's window.
  ColumnSearchPanel *pan_Find();
  ColumnSearchPanel *findPanelIfCreated() const { return find_; }

 signals:
  void popupMenuRequested(drav::BoardMenu menu, const QPoint &globalPos);
  // ppMenuTel with the number and the order that goes with it (0 none).
  void phoneMenuRequested(const QPoint &globalPos, const QString &phone, int orderNo);
  // ShowOrderDriverInfo: pos = bottom right of the clicked cell in window coordinates.
  void driverInfoRequested(const QPoint &pos, const QString &branch, const QString &company, int tableKind,
                           int orderNo);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  BoardClickContext clickContext();
  int selectedRowCount() const;

  void afterCommand(const BoardCommandResult &result, int row);

  BoardPanel &panel_;
  QTableView *grid_ = nullptr;
  DbConnection *orderDb_ = nullptr;
  BoardCommandSource *commands_ = nullptr;
  QPointer<ColumnSearchPanel> find_;
  QPointer<BoardMenus> menus_;
};

}  // namespace drav
