#include "orderpanels/registration.h"

#include "orderentry/order_frame.h"
#include "orderpanels/cust_confirm.h"
#include "orderpanels/order_block_addr_host.h"

namespace drav {

void RegisterOrderPanels() {
  // Enter in an area edit of the order frame: the window's address-code popup.
  FrameHooks().searchArea = &SearchOrderBlockArea;
  // The member-company check after login.
  RegisterCustConfirm();
}

}  // namespace drav
