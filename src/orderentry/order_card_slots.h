#pragma once
// The order window's card slots: the card vendor of the call's company when the window is shown
// (WindowPanels().loadCardVendor: the company's settings row as cached, the card company's vendor
// looked up once per company while the program runs) and whether card payment is offered
// (WindowPanels().isCardAvailable: IsCardPaymentAllowed for the order's company).

namespace drav {

void InstallOrderCardSlots();

}  // namespace drav
