#include "core/openers/order_commands.h"

#include "core/ui/window_registry.h"

namespace drav {

WindowApi *OpenRegularDelivery(QWidget *owner, const TCom_Info &company) {
  return dynamic_cast<WindowApi *>(OpenWindow(kRegularDeliveryClass, owner, company));
}
PlacedFrame *CreateOrderPassFrame(QWidget *owner) {
  return dynamic_cast<PlacedFrame *>(OpenWindow(kOrderPassFrameClass, owner));
}

OrderAccountsFrameApi *CreateOrderAccountsFrame(QWidget *owner) {
  return dynamic_cast<OrderAccountsFrameApi *>(OpenWindow(kOrderAccFrameClass, owner));
}

WindowApi *OpenCallLog(QWidget *owner) { return dynamic_cast<WindowApi *>(OpenWindow(kCallLogClass, owner)); }
WindowApi *OpenFeeChart(QWidget *owner, const FeeChartRequest &request) {
  return dynamic_cast<WindowApi *>(OpenWindow(kFeeChartClass, owner, request));
}
WindowApi *OpenOrderHistory(QWidget *owner, const OrderHistoryRequest &request) {
  return dynamic_cast<WindowApi *>(OpenWindow(kOrderHistoryClass, owner, request));
}

}  // namespace drav
