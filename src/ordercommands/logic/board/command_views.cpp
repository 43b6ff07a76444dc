/*
 * Keeps the installed views pointer without owning it; null until one is installed.
 */
#include "ordercommands/logic/board/command_views.h"

namespace drav {

namespace {
BoardCommandViews *gViews = nullptr;
}

BoardCommandViews *CommandViews() { return gViews; }
void InstallCommandViews(BoardCommandViews *views) { gViews = views; }

}  // namespace drav
