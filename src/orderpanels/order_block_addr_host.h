#pragma once
// The order frame's orderer, start and arrival blocks as hosts of the address-code popup (host
// modes 1, 2 and 3): a pick writes the block's place, area code, address and point into the
// order row, then the frame refreshes its placeholders, frequent places, fee and totals.
#include "orderpanels/addr_code_host.h"

#include "core/db/write_action.h"
#include "orderentry/logic/order_record.h"

#include <QStringList>

namespace drav {

class Tframe_S2A1;

class OrderBlockAddrHost : public AddrCodeHost {
 public:
  // block 0 orderer (mode 1), 1 start (mode 2), 2 arrival (mode 3).
  OrderBlockAddrHost(Tframe_S2A1 &frame, int block);

  int addrHostMode() const override { return block_ + 1; }
  void setPlaceName(const QString &name) override;
  void setAreaCode(const QString &code) override;
  void setAddressText(const QString &text) override;
  void setCoordinates(double lon, double lat) override;
  void paintCoordinateButton(bool known) override;
  void resetDistance() override;
  void followUp() override;
  void moveFocus() override;
  bool dongAddressEndsWithBlank() const override { return block_ > 0; }

  // The columns a block's pick writes: place names, code, address, longitude, latitude.
  struct Columns {
    QStringList placeNames;
    QString code, address, lon, lat;
  };
  static Columns columnsOf(int block);

 private:
  Tframe_S2A1 &frame_;
  int block_;
};

class Tfrm_DRAV2_S2A;
class Tframe_SelectAddrCD;

// The address-code popup an order window's panels share, created on first use. A panel of the
// window (the customer card, the contact book) hands it its own host with adoptHost and Prepare.
Tframe_SelectAddrCD &OrderWindowAddrPopup(Tfrm_DRAV2_S2A &window);

// The order window's area search (the frame's SearchArea): the window's shared popup, created on
// first use, placed under the block and run with the call's area lists; a single hit is written
// into the block at once.
void SearchOrderBlockArea(Tframe_S2A1 &frame, int block, const QString &text);

// A customer card made from an order block, stored in the register with its search keys (the
// frame's SaveCustomerCard): a new card under the number `kept` from an earlier save whose outcome
// was unknown, else under a number drawn for it; `kept` then holds the card's number while this
// save's outcome is unknown, 0 otherwise. The number stored, 0 on failure (`outcome` tells how).
int SaveOrderBlockCustomer(OrderRecord &card, int &kept, WriteOutcome &outcome);

// Installs what the order panels do for the order frame (OrderFramePanels): the area search, the
// address-code popup hidden, a block's customer card stored.
void InstallOrderFramePanels();

}  // namespace drav
