/*
 * Opens the order command windows and creates the order frames through the window registry, keyed
 * by class name. Company, fee chart and order history requests are forwarded unchanged, so callers
 * fill them beforehand.
 */
#include "core/openers/order_commands.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenRegularDelivery(QWidget *owner, const TCom_Info &company) {
  return OpenWindowAs<WindowApi>(kRegularDeliveryClass, owner, company);
}
// PlacedFrame is only forward-declared in the header; callers using its members include
// window_registry.h themselves.
PlacedFrame *CreateOrderPassFrame(QWidget *owner) { return OpenWindowAs<PlacedFrame>(kOrderPassFrameClass, owner); }

OrderAccountsFrameApi *CreateOrderAccountsFrame(QWidget *owner) {
  return OpenWindowAs<OrderAccountsFrameApi>(kOrderAccFrameClass, owner);
}

WindowApi *OpenCallLog(QWidget *owner) { return OpenWindowAs<WindowApi>(kCallLogClass, owner); }
WindowApi *OpenFeeChart(QWidget *owner, const FeeChartRequest &request) {
  return OpenWindowAs<WindowApi>(kFeeChartClass, owner, request);
}
WindowApi *OpenOrderHistory(QWidget *owner, const OrderHistoryRequest &request) {
  return OpenWindowAs<WindowApi>(kOrderHistoryClass, owner, request);
}

}  // namespace drav
