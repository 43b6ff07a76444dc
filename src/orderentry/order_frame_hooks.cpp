/*
 * Keeps one shared hook table, created on first use, and one unowned pointer to the installed
 * panels, null until set.
 */
#include "orderentry/order_frame_hooks.h"

#include <utility>

namespace drav {

OrderFrameHooks &FrameHooks() {
  static OrderFrameHooks hooks;
  return hooks;
}

namespace {
OrderFramePanels *installedPanels = nullptr;
}  // namespace

OrderFramePanels *FramePanels() { return installedPanels; }

OrderFramePanels *SetFramePanels(OrderFramePanels *panels) { return std::exchange(installedPanels, panels); }

}  // namespace drav
