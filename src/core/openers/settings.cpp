#include "core/openers/settings.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenEnvSetup(QWidget *owner) { return OpenWindow(kEnvSetupClass, owner); }
QObject *OpenDnisSetWindow(QWidget *owner, const TCom_Info &centre) { return OpenWindow(kDnisSetClass, owner, centre); }

QObject *OpenStdFee(QWidget *owner) { return OpenWindow(kStdFeeClass, owner); }
QObject *OpenDispatchInfo(QWidget *owner) { return OpenWindow(kDispatchInfoClass, owner); }
PlacedFrame *CreateCallCentreSetFrame(QWidget *owner, const CallCentreSetup &setup) {
  return dynamic_cast<PlacedFrame *>(OpenWindow(kCallCentreSetClass, owner, setup));
}

}  // namespace drav
