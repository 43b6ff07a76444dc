#include "core/openers/settings.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenEnvSetup(QWidget *owner) { return OpenWindow(kEnvSetupClass, owner); }
QObject *OpenDnisSetWindow(QWidget *owner, const TCom_Info &centre) { return OpenWindow(kDnisSetClass, owner, centre); }

}  // namespace drav
