#pragma once
// What the order-entry frame asks of the layers above it. The frame calls its own routines and
// those of the layers below directly, the order panels through OrderFramePanels and the main
// window's telephone through Services().telephone; OrderFrameHooks keeps the slots of the panels
// not built yet. Empty hooks do nothing (a neutral result).
#include "core/db/write_action.h"
#include "orderentry/logic/order_record.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace drav {

class Tframe_S2A1;

struct OrderFrameHooks {
  // Partner-platform state of an order (9 no partner row), its partner order id and picker phone.
  std::function<int(int orderNo, QString &kmOrderId, QString &pickerPhone)> getKmcOrderPicker;
  // The receiver edit of the window's driver-message frame while it is shown (none: nothing).
  std::function<QLineEdit *(Tframe_S2A1 &)> driverMessageReceiver;
};
OrderFrameHooks &FrameHooks();

// What the frame asks of the order panels (src/orderpanels), which install theirs at start. None
// installed: an area search finds nothing, nothing is hidden and no card is stored.
class OrderFramePanels {
 public:
  virtual ~OrderFramePanels() = default;
  // The address-code search of a block's area edit (0 orderer, 1 start, 2 arrival) with its text.
  virtual void SearchArea(Tframe_S2A1 &frame, int block, const QString &text) = 0;
  // Up in an area edit: the window's address-code popup hidden.
  virtual void HideAreaPopup(Tframe_S2A1 &frame) = 0;
  // Stores a customer card (a new one without f_cust_no) in the customer register; the number
  // stored, 0 when the save failed, with how the save ended in `outcome`. `kept` carries the number
  // a new card was saved under by an earlier press whose outcome was unknown: the new card is saved
  // under it again (its row may already be stored), so that pressing again registers one customer.
  // The save sets it again when its own outcome is unknown and clears it otherwise.
  virtual int SaveCustomerCard(OrderRecord &card, int &kept, WriteOutcome &outcome) = 0;
};
// The order panels in use (nullptr: none).
OrderFramePanels *FramePanels();
// Installs them (nullptr: none) and returns the ones before.
OrderFramePanels *SetFramePanels(OrderFramePanels *panels);

}  // namespace drav
