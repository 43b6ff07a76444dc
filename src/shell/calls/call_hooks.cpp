/*
 * One process-wide hook table, built on first use, shared by reference.
 */
#include "shell/calls/call_hooks.h"

namespace drav {

CallHooks &CallHookSlots() {
  static CallHooks hooks;
  return hooks;
}

}  // namespace drav
