/*
 * Turns a mouse drag into a bounded height: 200 dragged from 500 to 450 gives 250 if maxHeight
 * allows.
 */
#include "shell/logic/main/panel_drag.h"

#include <algorithm>

namespace drav {

int DraggedPanelHeight(int height, int pressedY, int currentY, int maxHeight) {
  return std::max(kCallPanelMinHeight, std::min(maxHeight, height + pressedY - currentY));
}

}  // namespace drav
