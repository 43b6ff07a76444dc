#pragma once
// Ending the program from outside its windows: SIGTERM, SIGINT (Ctrl+C in the terminal) and SIGHUP
// close the main window as its close button would (the user is logged out, the links are ended)
// and then end the program. Needed where no window manager draws a close button, as under a bare
// X server.
#include <functional>

namespace drav {

// Installs the handlers; `closeMainWindow` runs on the main thread when one of the signals arrives.
void CloseOnTerminationSignals(std::function<void()> closeMainWindow);

}  // namespace drav
