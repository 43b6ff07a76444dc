#pragma once
// Opening and closing order windows in the window tests as the operator does: the window of a
// request shown as the active window, and a close that waits until the window is gone.
#include "support/order_window_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace drav::test {

// The order window of the request, opened over `owner` and made the active window (null when it
// did not open).
inline QPointer<Tfrm_DRAV2_S2A> OpenActiveOrderWindow(QWidget *owner, const OrderWindowRequest &request) {
  QPointer<Tfrm_DRAV2_S2A> w = OpenOrderWindow(owner, request);
  if (w) {
    QApplication::setActiveWindow(w);
    (void)QTest::qWaitForWindowActive(w);
  }
  return w;
}

// Closes the window and waits until it is destroyed; false when it stays.
inline bool CloseOrderWindow(QPointer<Tfrm_DRAV2_S2A> &w) {
  if (!w) return true;
  w->close();
  return QTest::qWaitFor([&w] { return w.isNull(); });
}

}  // namespace drav::test
