#include "orderentry/registration.h"

#include "core/orders/order_window.h"
#include "orderentry/order_card_slots.h"
#include "orderentry/order_window.h"

namespace drav {

void RegisterOrderEntryWindows() {
  // Tfrm_DRAV2_S2A, a new window per call or order.
  RegisterOrderWindow(&CreateOrderWindow);
  // The card vendor of the call's company and whether card payment is offered.
  InstallOrderCardSlots();
}

}  // namespace drav
