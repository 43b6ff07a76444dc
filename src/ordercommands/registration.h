#pragma once
// The windows of the order commands, registered once at start (src/app), and the session's values
// the board's commands take.
#include "core/settings.h"
#include "ordercommands/logic/board/board_command.h"

namespace drav {

// The windows and frames, the order window's order-pass frame, and the board commands' panels in
// the main window. The settings give the fee-chart host ([OrderPass]).
void RegisterOrderCommandWindows(const Settings &settings = Settings(QString()));

// The board commands' view of the program's session, made anew each time a menu opens or a command
// runs (the wiring hands it to the registry): the logged-in user, the companies and their settings
// rows, the data module's connection and partner check, the board's busy flag, the shell's board
// settings and option, the code tables.
CommandSession BoardCommandSessionOfApp();

}  // namespace drav
