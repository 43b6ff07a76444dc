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

}  // namespace drav
