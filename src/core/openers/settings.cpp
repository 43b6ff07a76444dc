/*
 * Each opener here binds one registered class name to a typed call of OpenWindowAs, so callers
 * include no window's own header. The owner is passed on each time. The company settings, the DNIS
 * window and the call-centre frame also get the record they work on.
 */
#include "core/openers/settings.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenEnvSetup(QWidget *owner) { return OpenWindowAs<WindowApi>(kEnvSetupClass, owner); }
WindowApi *OpenCompanySettings(QWidget *owner, const TCom_Info &company) {
  return OpenWindowAs<WindowApi>(kInitSetClass, owner, company);
}
WindowApi *OpenKmLinkSettings(QWidget *owner) { return OpenWindowAs<WindowApi>(kKmLinkSettingsClass, owner); }
WindowApi *OpenInsungLinkSettings(QWidget *owner) { return OpenWindowAs<WindowApi>(kInsungLinkSettingsClass, owner); }
WindowApi *OpenDnisSetWindow(QWidget *owner, const TCom_Info &centre) {
  return OpenWindowAs<WindowApi>(kDnisSetClass, owner, centre);
}

WindowApi *OpenStdFee(QWidget *owner) { return OpenWindowAs<WindowApi>(kStdFeeClass, owner); }
WindowApi *OpenDispatchInfo(QWidget *owner) { return OpenWindowAs<WindowApi>(kDispatchInfoClass, owner); }
// Typed as PlacedFrame rather than WindowApi.
PlacedFrame *CreateCallCentreSetFrame(QWidget *owner, const CallCentreSetup &setup) {
  return OpenWindowAs<PlacedFrame>(kCallCentreSetClass, owner, setup);
}

}  // namespace drav
