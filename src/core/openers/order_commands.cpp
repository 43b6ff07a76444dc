#include "core/openers/order_commands.h"

#include "core/ui/window_registry.h"

namespace drav {

QObject *OpenRegularDelivery(QWidget *owner, const TCom_Info &company) {
  return OpenWindow(kRegularDeliveryClass, owner, company);
}
PlacedFrame *CreateOrderPassFrame(QWidget *owner) {
  return dynamic_cast<PlacedFrame *>(OpenWindow(kOrderPassFrameClass, owner));
}

OrderAccountsFrameApi *CreateOrderAccountsFrame(QWidget *owner) {
  return dynamic_cast<OrderAccountsFrameApi *>(OpenWindow(kOrderAccFrameClass, owner));
}

QObject *OpenCallLog(QWidget *owner) { return OpenWindow(kCallLogClass, owner); }
QObject *OpenFeeChart(QWidget *owner, const FeeChartRequest &request) {
  return OpenWindow(kFeeChartClass, owner, request);
}
QObject *OpenOrderHistory(QWidget *owner, const OrderHistoryRequest &request) {
  return OpenWindow(kOrderHistoryClass, owner, request);
}

}  // namespace drav
