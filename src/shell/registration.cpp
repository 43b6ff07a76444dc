#include "shell/registration.h"

#include "core/ui/window_registry.h"
#include "shell/messenger/chat_windows.h"

namespace drav {

void RegisterShellWindows() {
  // The messenger's contact and conversation windows.
  RegisterChatWindows();
}

}  // namespace drav
