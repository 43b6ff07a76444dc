/*
 * Carries an address found in the shared popup to the customer card. The host's setters only
 * collect the parts, and followUp() hands them over in one call; a direct hit skips the host and
 * goes to ApplyBaseDong at once.
 */
#include "orderpanels/customer_card_addr_host.h"

#include "orderentry/order_window.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/select_addr_cd.h"

#include <memory>

namespace drav {

CustomerCardAddrHost::CustomerCardAddrHost(Tframe_S2A2 &panel) : panel_(&panel) {}

void CustomerCardAddrHost::followUp() {
  // The QPointer turns null when the panel is destroyed, so a late pick is dropped.
  if (panel_) panel_->ApplyBaseDong(place_, code_, address_);
}

void SearchCustomerBaseDong(Tfrm_DRAV2_S2A &window, Tframe_S2A2 &panel, const QString &text) {
  Tframe_SelectAddrCD &popup = OrderWindowAddrPopup(window);
  // Each search adopts a new host, so no parts of an earlier pick remain.
  AddrCodeHost *host = popup.adoptHost(std::make_unique<CustomerCardAddrHost>(panel));
  popup.Prepare(&panel, QPoint(80, 485), host);
  QString code, dong, addrText;
  const TCallData &call = window.callData();
  if (!popup.SearchAddr(text.trimmed(), call.AreaSqlList, call.AreaStarList, code, dong, addrText, true)) return;
  panel.ApplyBaseDong(dong, code, addrText);
}

}  // namespace drav
