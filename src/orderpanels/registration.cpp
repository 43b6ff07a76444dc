#include "orderpanels/registration.h"

#include "orderentry/order_frame.h"
#include "orderpanels/order_block_addr_host.h"

namespace drav {

void RegisterOrderPanels() {
  // Enter in an area edit of the order frame: the window's address-code popup.
  FrameHooks().searchArea = &SearchOrderBlockArea;
}

}  // namespace drav
