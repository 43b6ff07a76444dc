#include "ordercommands/registration.h"

#include "core/openers/order_commands.h"
#include "ui/stand_in_window.h"

namespace drav {

void RegisterOrderCommandWindows() {
  // "정기배송 오더 관리": maximised in the work area, closed by the launcher's next click. A stand-in
  // until the recurring orders are built.
  RegisterStandInWindow(kRegularDeliveryClass, QStringLiteral("정기배송 오더 관리"), WindowUse::Workspace);
}

}  // namespace drav
