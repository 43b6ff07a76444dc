#pragma once
// The order window Tfrm_DRAV2_S2A belongs to the order-entry subsystem. The core and the shell open
// it through this one slot, which the program fills at start (tests fill it with a fake). The core
// does not use the widget library: it holds the windows as QObjects and passes owners through.
#include "core/types/records.h"

#include <QObject>
#include <QSqlRecord>

#include <functional>
#include <optional>

class QWidget;

namespace drav {

struct OrderWindowRequest {
  TCallData call;
  // The row a copied order starts from (the window's one-row copy buffer); empty otherwise.
  std::optional<QSqlRecord> copyRow;
};

// Creates a new order window owned by `owner`, hands it the request and shows it modeless.
// Returns the window, or nullptr when it could not be created.
using OrderWindowFactory = std::function<QObject *(QWidget *owner, const OrderWindowRequest &request)>;

void SetOrderWindowFactory(OrderWindowFactory factory);
bool HasOrderWindowFactory();

// Opens an order window through the installed factory and remembers it as the window created
// last (frm_DRAV2_S2A). nullptr when no factory is installed or the factory failed.
QObject *ShowOrderWindow(QWidget *owner, const OrderWindowRequest &request);

// The order window created last; null once it has been closed and destroyed.
QObject *LastOrderWindow();

// Order windows opened through ShowOrderWindow that are still on the screen (OrderWinCount).
int OpenOrderWindowCount();

}  // namespace drav
