#include "shell/shell_context.h"

#include "core/app_context.h"
#include "shell/dispatch/alert_sound.h"
#include "shell/dispatch/duplicate_login.h"
#include "shell/shell_globals.h"

namespace drav {

namespace {

// Lives as long as the program, as the globals it holds did; the names below are bound to its
// members before any code runs.
ShellContext g_shell;

const bool g_resetRegistered = [] {
  OnAppReset([] { g_shell = ShellContext(); });
  return true;
}();

}  // namespace

ShellContext &Shell() { return g_shell; }

constinit IniOptions &IniOpts = g_shell.IniOpts;
constinit BoardLayout &CurBoardLayout = g_shell.CurBoardLayout;
constinit BoardSettings &CurBoardSettings = g_shell.CurBoardSettings;
constinit DispatchHostTable &DispatchHostsCfg = g_shell.DispatchHostsCfg;
constinit std::array<QString, 4> &BeepFiles = g_shell.BeepFiles;
constinit bool &NotLoggedIn = g_shell.NotLoggedIn;
constinit bool &LoggedIn = g_shell.LoggedIn;
constinit bool &ForcedExit = g_shell.ForcedExit;
constinit std::array<int, 5> &DispatchIdx = g_shell.DispatchIdx;
constinit int &GeoKeyIndex = g_shell.GeoKeyIndex;
constinit QString &Today = g_shell.Today;

}  // namespace drav
