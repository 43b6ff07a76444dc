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
QList<QPointer<QWidget>> &OpenWindows() {
  static QList<QPointer<QWidget>> windows;
  return windows;
}
}  // namespace

void SetOrderWindowFactory(OrderWindowFactory factory) { Factory() = std::move(factory); }

bool HasOrderWindowFactory() { return static_cast<bool>(Factory()); }

QWidget *ShowOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  if (!Factory()) return nullptr;
  QWidget *window = Factory()(owner, request);
  if (window) {
    LastWindow() = window;
    OpenWindows().removeAll(nullptr);
    OpenWindows() << window;
  }
  return window;
}

QWidget *LastOrderWindow() { return LastWindow().data(); }

int OpenOrderWindowCount() {
  int n = 0;
  for (const QPointer<QWidget> &w : OpenWindows())
    if (w && w->isVisible()) ++n;
  return n;
}

}  // namespace drav
