/*
 * Keeps one process-wide pointer to the board's command source, without owning it.
 */
#include "shell/logic/board/board_command_source.h"

namespace drav {

namespace {
BoardCommandSource *gSource = nullptr;
}

BoardCommandSource *BoardCommands() { return gSource; }
void SetBoardCommands(BoardCommandSource *source) { gSource = source; }

}  // namespace drav
