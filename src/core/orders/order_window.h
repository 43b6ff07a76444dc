#pragma once
// The order window Tfrm_DRAV2_S2A belongs to the order-entry subsystem, which registers it in the
// window registry; the core and the shell open it by its class name through these helpers (tests
// register a stand-in).
#include "core/types/records.h"
#include "core/ui/window_registry.h"

#include <QSqlRecord>

#include <optional>

namespace drav {

inline const QString kOrderWindowClass = QStringLiteral("Tfrm_DRAV2_S2A");

struct OrderWindowRequest {
  TCallData call;
  // The row a copied order starts from (the window's one-row copy buffer); empty otherwise.
  std::optional<QSqlRecord> copyRow;
};

// Registers the order window: `make(owner, request)` creates a window owned by `owner`, hands it
// the request and shows it modeless; it returns the window, or nullptr when it could not be
// created. Written as a template so that the window's type is known where it is registered.
template <class Make>
void RegisterOrderWindow(Make make) {
  // The window's caption follows the call and the order (set by the window itself).
  RegisterWindowFactory(
      {kOrderWindowClass, QString(), WindowUse::PerUse, [make](QWidget *owner, const WindowArgs &args) -> QObject * {
         const OrderWindowRequest *request = args.get<OrderWindowRequest>();
         return make(owner, request ? *request : OrderWindowRequest{});
       }});
}

// Opens an order window for the request (owner: `owner`). nullptr when none is registered or the
// window could not be created.
QObject *ShowOrderWindow(QWidget *owner, const OrderWindowRequest &request);

// The order window created last (frm_DRAV2_S2A); null once it has been closed and destroyed.
QObject *LastOrderWindow();

// Order windows opened through the registry that are still on the screen (OrderWinCount).
int OpenOrderWindowCount();

}  // namespace drav
