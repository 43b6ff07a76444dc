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
class PromptService;

// What a command's rule and run look at.
struct CommandSubject {
  QList<BoardRecord> rows;  // the selected board rows (the focused one when none is selected)
  int focusedRow = -1;      // grid row of the focused record
  TUser_Info user;          // the logged-in user (CurUser)
  CompanyScope companies;   // own company, members, their key lists and the company selected
  QSqlRecord focusedOrder;  // the focused order as re-read when the menu opened (ADOQuery_M_Sub)
};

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
  // The partner permission of an order of a company for a vehicle and the user
  // (TDRAV2_m_DM::IsInsungPermitted); none: not permitted.
  std::function<bool(const QString &comNo, const QString &comsNo, const QString &carKind, const QString &userId)>
      partnerPermitted;
};

// What a run works with besides its rows.
struct CommandEnv {
  DbConnection *db = nullptr;        // the connection the command reads and writes on
  PromptService *prompts = nullptr;  // every box the command shows
  std::function<QDateTime()> now;    // the clock
  QWidget *owner = nullptr;          // the window the command's boxes belong to
  bool *boardBusy = nullptr;         // the board's busy flag: its timed refresh waits while it is set
  BoardSettings boardSettings;       // the logged-in company's board settings (escalation minutes)
  CodeTable codes;                   // the code tables (state names)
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

}  // namespace drav
