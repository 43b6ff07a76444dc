#include "shell/logic/shell_context.h"

#include "core/app_context.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "shell/logic/dispatch/duplicate_login.h"
#include "shell/logic/shell_globals.h"

namespace drav {

namespace {

const bool g_resetRegistered = [] {
  OnAppReset([] { Shell() = ShellContext(); });
  return true;
}();

}  // namespace

// Made on first use, so that Shell() is safe to call from any static initialiser.
ShellContext &Shell() {
  static ShellContext shell;
  return shell;
}

}  // namespace drav
