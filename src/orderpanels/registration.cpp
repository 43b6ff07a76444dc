#include "orderpanels/registration.h"

#include "orderpanels/customer_card.h"
#include "orderpanels/customer_panel.h"

namespace drav {

void RegisterOrderPanels(const Settings &settings) {
  LoadCustomerPanelEnv(settings);
  // Tframe_S2A2, the customer panel of every order window.
  InstallCustomerPanel();
}

}  // namespace drav
