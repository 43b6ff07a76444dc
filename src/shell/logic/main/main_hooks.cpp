/*
 * Keeps one shared set of hooks, built empty on first use.
 */
#include "shell/logic/main/main_hooks.h"

namespace drav {

MainWindowHooks &MainHooks() {
  static MainWindowHooks hooks;
  return hooks;
}

}  // namespace drav
