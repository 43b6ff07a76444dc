#pragma once
// The customer card's base dong ("기준동") as host of the address-code popup (host mode 0): a pick
// writes the card's place names, area code and address and puts the focus in the address memo.
#include "orderpanels/addr_code_host.h"

#include <QPointer>
#include <QString>

namespace drav {

class Tframe_S2A2;
class Tfrm_DRAV2_S2A;

class CustomerCardAddrHost : public AddrCodeHost {
 public:
  explicit CustomerCardAddrHost(Tframe_S2A2 &panel);

  int addrHostMode() const override { return 0; }
  void setPlaceName(const QString &name) override { place_ = name; }
  void setAreaCode(const QString &code) override { code_ = code; }
  void setAddressText(const QString &text) override { address_ = text; }
  // The card takes the pick as a whole (ApplyBaseDong, which also moves the focus).
  void followUp() override;

 private:
  QPointer<Tframe_S2A2> panel_;
  QString place_, code_, address_;
};

// "기준동" Enter on the customer card (Tframe_S2A2::BaseDongEnter): the window's
// shared popup in the customer panel at 80,485, run with the call's area lists; a single hit is
// written into the card at once.
void SearchCustomerBaseDong(Tfrm_DRAV2_S2A &window, Tframe_S2A2 &panel, const QString &text);

}  // namespace drav
