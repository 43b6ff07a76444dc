#include "core/orders/order_window.h"

namespace drav {

QObject *ShowOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  return OpenWindow(kOrderWindowClass, owner, request);
}

QObject *LastOrderWindow() { return LastOpenedWindow(kOrderWindowClass); }

int OpenOrderWindowCount() { return VisibleWindowCount(kOrderWindowClass); }

}  // namespace drav
