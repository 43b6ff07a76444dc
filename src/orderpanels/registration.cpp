#include "orderpanels/registration.h"

#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "orderpanels/cust_confirm.h"
#include "orderpanels/customer_card.h"
#include "orderpanels/customer_card_addr_host.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/select_addr_cd.h"

#include <QFrame>

namespace drav {

void RegisterOrderPanels(const Settings &settings) {
  // Enter in an area edit of the order frame: the window's address-code popup.
  FrameHooks().searchArea = &SearchOrderBlockArea;
  // "고객저장" of an order block: the card posted as the customer card posts it.
  FrameHooks().saveCustomerCard = &SaveOrderBlockCustomer;
  // Up in an area edit of the order frame hides the window's address-code popup.
  FrameHooks().hideAreaPopup = [](Tframe_S2A1 &frame) {
    auto *popup = frame.Host ? qobject_cast<Tframe_SelectAddrCD *>(frame.Host->SelectAddrCD) : nullptr;
    if (popup && popup->pan_ADD) popup->pan_ADD->hide();
  };
  // The member-company check after login.
  RegisterCustConfirm();
  SetGreetingCompanyName(settings.text(kKeyGreetingCompanyName));
  LoadCustomerPanelEnv(settings);
  // Tframe_S2A2, the customer panel of every order window.
  InstallCustomerPanel();
  // The card's base dong through the window's address-code popup (host mode 0).
  PanelHooks().searchBaseDong = &SearchCustomerBaseDong;
}

}  // namespace drav
