#pragma once
// A board command: one operation the operator runs on the order board's rows, from one of the
// board's pop-up menus or from a click on a cell. Each command is a class in a file of its own with
// an enabled-for rule (which rows, for whom) and a run that takes what it needs as arguments and
// returns what happened. The registry collects them and hands them to the board (BoardCommandSource).
#include "core/codes/code_tables.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"
#include "shell/logic/board/board_command_source.h"
#include "shell/logic/board/board_settings.h"

#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

namespace drav {

class DbConnection;
class MemTable;
class PromptService;

// What a command's rule and run look at.
struct CommandSubject {
  QList<BoardRecord> rows;    // the selected board rows (the focused one when none is selected)
  int focusedRow = -1;        // grid row of the focused record
  TUser_Info user;            // the logged-in user (CurUser)
  CompanyScope companies;     // own company, members, their key lists and the company selected
  QSqlRecord focusedOrder;    // the focused order as re-read when the menu opened (ADOQuery_M_Sub)
  QList<BoardRecord> ticked;  // every ticked board record, in board order
  BoardRecord anchor;         // the record focused before the selection grew (empty: none)
  // The companies' settings rows (parallel to companies.companies; a row not read yet is as it
  // was when the menu opened), the code tables and the radio pseudo driver.
  QVector<TCom_Init_Val> settings;
  CodeTable codes;
  int radioDispatchDriverNo = 0;      // [Board] RadioDispatchDriverNo, 0 none
  const BoardModel *board = nullptr;  // the whole board (none: a command on rows only)
};

// A column of the focused order as text (trimmed) or number; empty or 0 when it is not there.
QString FocusedText(const CommandSubject &subject, const char *column);
int FocusedInt(const CommandSubject &subject, const char *column);
// The focused order's number: f_no of the re-read order, 0 when there is none.
int FocusedOrderNo(const CommandSubject &subject);
// A column of the focused order as it was read (NULL as an empty text), for a guard that repeats it.
QVariant FocusedRaw(const CommandSubject &subject, const char *column);

// What the commands take of the session when a menu opens or a command runs, as values: the
// program's wiring makes it from the session each time (BoardCommandRegistry::setSession), a test
// builds it.
struct CommandSession {
  TUser_Info user;                             // the logged-in user (CurUser)
  CompanyScope companies;                      // the company list, its key lists, the company selected
  QVector<TCom_Init_Val> *settings = nullptr;  // the companies' settings rows; a row not read yet is read on first use
  DbConnection *db = nullptr;                  // the connection the commands read and write on
  bool *boardBusy = nullptr;                   // the board's busy flag (BoardBusy)
  BoardSettings boardSettings;                 // the logged-in company's board settings
  bool waitAllInsungCheck = false;             // the option IniWaitAllInsungCheck
  CodeTable codes;                             // the code tables
  // The association's settings row the pass fee is read from (the reference module's
  // ClientDataSet_InitVal_0000); none: no fee.
  const MemTable *associationSettings = nullptr;
  // The partner permission of an order of a company for a vehicle and the user
  // (TDRAV2_m_DM::IsInsungPermitted); none: not permitted.
  std::function<bool(const QString &comNo, const QString &comsNo, const QString &carKind, const QString &userId)>
      partnerPermitted;
  QString exportDir;  // the folder exports are written to (ExportDir)
};

// What a run works with besides its rows.
struct CommandEnv {
  DbConnection *db = nullptr;                     // the connection the command reads and writes on
  PromptService *prompts = nullptr;               // every box the command shows
  std::function<QDateTime()> now;                 // the clock
  QWidget *owner = nullptr;                       // the window the command's boxes belong to
  bool *boardBusy = nullptr;                      // the board's busy flag: its timed refresh waits while it is set
  BoardSettings boardSettings;                    // the logged-in company's board settings (escalation minutes)
  CodeTable codes;                                // the code tables (state names)
  const MemTable *associationSettings = nullptr;  // the association's settings row (pass fees); none: no fee
  bool waitAllInsungCheck = false;                // the option IniWaitAllInsungCheck
  QString exportDir;                              // the folder exports are written to (ExportDir)
};

// What a run did.
struct CommandOutcome {
  enum Kind {
    Done,      // the change was made
    Declined,  // the operator said no
    Refused,   // a check refused it; the text says why
    Failed,    // the database or the peer failed
  };
  Kind kind = Done;
  QString message;            // the text shown to the operator, if any
  bool refreshRow = false;    // the board reads the row again
  bool refreshBoard = false;  // the board refreshes
};

// What the commands share: the time of a change stamp ("hh:mm:ss") and the day ("yyyy-mm-dd") by
// the command's clock, a message box, a Yes/Cancel question (true for Yes), and a history row of
// the own company (the first of the scope) by the user.
QString StampOf(const CommandEnv &env);
QString DayOf(const CommandEnv &env);
void Tell(const CommandEnv &env, const QString &text);
bool AskYesCancel(const CommandEnv &env, const QString &text);
TOrderHistory UserHistory(const CommandSubject &subject, int orderNo);

class BoardCommand {
 public:
  virtual ~BoardCommand() = default;
  // Its menu item: the system's name of the item as id, and its caption.
  virtual BoardMenuItem item() const = 0;
  // The menus that show it, none for a command run only from a click.
  virtual QList<BoardMenu> menus() const { return {}; }
  // False while the command's routine is not built: it then stays out of the menus and never runs.
  virtual bool built() const { return true; }
  // Whether it runs for these rows and this user.
  virtual bool enabledFor(const CommandSubject &subject) const = 0;
  // Runs it; called only when enabledFor is true. The board is busy meanwhile (BoardBusy), so a
  // command does not refresh the board itself: it asks for it in its outcome.
  virtual CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) = 0;
};

// A command of the board's menus on the focused order (ADOQuery_M_Sub): which of its items the
// order offers is the menus' rule's; a run needs the order the menu's opening re-read.
class FocusedOrderCommand : public BoardCommand {
 public:
  explicit FocusedOrderCommand(BoardMenuItem item, QList<BoardMenu> menus = {BoardMenu::Main})
      : item_(std::move(item)), menus_(std::move(menus)) {}
  BoardMenuItem item() const override { return item_; }
  QList<BoardMenu> menus() const override { return menus_; }
  bool enabledFor(const CommandSubject &subject) const override { return FocusedOrderNo(subject) > 0; }

 private:
  BoardMenuItem item_;
  QList<BoardMenu> menus_;
};

}  // namespace drav
