#include "core/openers/partners.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenReturnPickupImport(QWidget *owner) { return OpenWindow(kReturnPickupImportClass, owner); }

}  // namespace drav
