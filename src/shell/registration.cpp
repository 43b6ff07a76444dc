#include "shell/registration.h"

namespace drav {

void RegisterShellWindows() {
  // The shell opens the messenger's contact and conversation windows by name
  // (shell/messenger/chat_windows.h); driver control registers them.
}

}  // namespace drav
