#include "core/orders/order_window.h"

namespace drav {

namespace {
OrderWindowFactory &Factory() {
  static OrderWindowFactory factory;
  return factory;
}
QPointer<QWidget> &LastWindow() {
  static QPointer<QWidget> window;
  return window;
}
}  // namespace

void SetOrderWindowFactory(OrderWindowFactory factory) { Factory() = std::move(factory); }

bool HasOrderWindowFactory() { return static_cast<bool>(Factory()); }

QWidget *ShowOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  if (!Factory()) return nullptr;
  QWidget *window = Factory()(owner, request);
  if (window) LastWindow() = window;
  return window;
}

QWidget *LastOrderWindow() { return LastWindow().data(); }

}  // namespace drav
