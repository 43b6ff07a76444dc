#pragma once
// The shell's part of the run's state, under the system's names: the workstation's INI options,
// the caller-ID and click-to-call servers, the board's layout and settings, the archive's latest
// date, the company selector's "--전체--", the waiting-order board's order, the dispatch hosts, the
// alert sounds, the login flags, the messenger's operators and the receipt panel's receipt.
// Core cannot name these types, so the shell keeps them in a context of its own, reached through
// Shell(), whose reset is registered with the application context: App().reset()
// puts them back to their start values with core's state.
//
// Code reads and writes it as Shell().IniOpts, Shell().CurBoardLayout and so on. Main thread only.
#include "core/types/records.h"
#include "shell/logic/board/board_settings.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/ini/ini_settings.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace drav {

struct ShellContext {
  IniOptions IniOpts;                  // the operator's options of DRAV2.ini
  BoardLayout CurBoardLayout;          // the board's columns and the layout tables
  BoardSettings CurBoardSettings;      // the logged-in company's board settings
  DispatchHostTable DispatchHostsCfg;  // hosts and ports of the dispatch services
  std::array<QString, 4> BeepFiles;    // the alert sound files
  TCID_Server CidServer;               // the caller-ID server of this workstation
  TCTI_Server CtiServer;               // the click-to-call server of this workstation
  QDateTime ArchiveMaxDate;            // latest entry date of the archive the board reads
  bool AllComSelected = false;         // "--전체--" is chosen in the company selector
  // The order the waiting-order board has taken for this user (0 none); handed back on close.
  int HeldOrderNo = 0;

  bool NotLoggedIn = true;              // from the main window's creation until the post-login initialisation ends
  bool LoggedIn = false;                // set by the login
  bool ForcedExit = false;              // another login has taken this one over
  std::array<int, 5> DispatchIdx{};     // host index (0 or 1) of the services on the ports 2536..2540
  int GeoKeyIndex = 0;                  // access key in use of the address-to-coordinate service (0..3)
  QString Today;                        // "yyyy-mm-dd", refreshed by the hourly clock step
  int DbFailShownFor = 0;               // the database outage the connection-failure message was shown for
  QVector<TChatUserList> ChatUserList;  // operators online in the messenger
  TBillType BillData;                   // the receipt the main window's receipt panel prints
};

// The shell's context of this run.
ShellContext &Shell();

}  // namespace drav
