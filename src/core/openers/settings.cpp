#include "core/openers/settings.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenEnvSetup(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kEnvSetupClass, owner)); }
WindowApi *OpenDnisSetWindow(QWidget *owner, const TCom_Info &centre) {
  return dynamic_cast<WindowApi *>(OpenWindow(kDnisSetClass, owner, centre));
}

WindowApi *OpenStdFee(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kStdFeeClass, owner)); }
WindowApi *OpenDispatchInfo(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kDispatchInfoClass, owner)); }
PlacedFrame *CreateCallCentreSetFrame(QWidget *owner, const CallCentreSetup &setup) {
  return dynamic_cast<PlacedFrame *>(OpenWindow(kCallCentreSetClass, owner, setup));
}

}  // namespace drav
