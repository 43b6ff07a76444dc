/*
 * Keeps the registered window factory in one function-local static and passes each request to it,
 * remembering the resulting windows through QPointers, so that a destroyed window reads as null
 * instead of leaving a dangling pointer.
 */
#include "core/orders/order_window.h"

#include <QPointer>

namespace drav {

namespace {
OrderWindowFactory &Factory() {
  static OrderWindowFactory factory;
  return factory;
}
QPointer<QObject> &LastWindow() {
  static QPointer<QObject> window;
  return window;
}
QList<QPointer<QObject>> &OpenWindows() {
  static QList<QPointer<QObject>> windows;
  return windows;
}
}  // namespace

void SetOrderWindowFactory(OrderWindowFactory factory) { Factory() = std::move(factory); }

bool HasOrderWindowFactory() { return static_cast<bool>(Factory()); }

QObject *ShowOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  if (!Factory()) return nullptr;
  QObject *window = Factory()(owner, request);
  if (window) {
    LastWindow() = window;
    // Entries of destroyed windows have turned null by themselves; dropping them at each opening
    // keeps the list from growing all session.
    OpenWindows().removeAll(nullptr);
    OpenWindows() << window;
  }
  return window;
}

QObject *LastOrderWindow() { return LastWindow().data(); }

int OpenOrderWindowCount() {
  int n = 0;
  // A window's "visible" property is QWidget::isVisible: a closed window waiting to be freed does
  // not count.
  for (const QPointer<QObject> &w : OpenWindows())
    if (w && w->property("visible").toBool()) ++n;
  return n;
}

}  // namespace drav
