#pragma once
// Program start-up: configuration, the two data modules and the main window.
#include "core/db/outage.h"
#include "shell/logic/db_outage_notice.h"

#include <QString>
#include <memory>

namespace drav {

class Settings;
class TDRAV2_m_DM;
class TDRAV2_m_DM1;
class Tfrm_DRAV2_m_main;

inline const QString kAppTitle = QStringLiteral("Mirel soft.");

// What the start-up created; owned here for the whole run.
struct Program {
  std::unique_ptr<TDRAV2_m_DM> dm;
  std::unique_ptr<TDRAV2_m_DM1> dm1;
  std::unique_ptr<Tfrm_DRAV2_m_main> mainWindow;
  std::unique_ptr<DbOutageNotice> outageNotice;  // installed once the main database answered
  bool showSplash = false;                       // the program shows the splash; tests do not
  bool updateRestart = false;                    // the update step started a new copy: end quietly
  Program();
  ~Program();
  Program(const Program &) = delete;
  Program &operator=(const Program &) = delete;
};

// Shows the splash and runs its update step; unless that started a new copy of the program, reads the
// connection profiles, creates the main data module and, when it connected, the reference module and
// the main window. On a failed main connection shows the connection-failure box and returns false
// (the caller ends the program with a non-zero code); nothing else is created. A damaged stored value
// among the profiles it connects with (0 and 1) or the service hosts is never used: the same box,
// followed by the file and its damaged keys, and nothing is created.
bool StartProgram(const Settings &settings, Program &program);

}  // namespace drav
