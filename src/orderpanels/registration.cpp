#include "orderpanels/registration.h"

#include "orderpanels/call_handover_list.h"
#include "orderpanels/contact_book_panel.h"
#include "orderpanels/cust_confirm.h"
#include "orderpanels/customer_card_addr_host.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/date_preset_frame.h"
#include "orderpanels/display_map_frame.h"
#include "orderpanels/driver_panel.h"
#include "orderpanels/logic/customer_card.h"
#include "orderpanels/long_message_panel.h"
#include "orderpanels/order_block_addr_host.h"
#include "orderpanels/overseas_shipment_window.h"
#include "orderpanels/road_address_window.h"

namespace drav {

void RegisterOrderPanels(const Settings &settings) {
  // The order frame's area search and its popup (Enter and Up in an area edit), and "고객저장" of
  // an order block, which posts the card as the customer card posts it.
  InstallOrderFramePanels();
  // The member-company check after login.
  RegisterCustConfirm();
  SetGreetingCompanyName(settings.text(kKeyGreetingCompanyName));
  LoadCustomerPanelEnv(settings);
  // Tframe_S2A2, the customer panel of every order window.
  InstallCustomerPanel();
  // Its "오더 넘기기": the time-outs of the caller-ID server's requests.
  HandoverTimeouts handover;
  handover.connectMs = settings.number(kKeyHandOverConnectTimeout, handover.connectMs);
  handover.readMs = settings.number(kKeyHandOverReadTimeout, handover.readMs);
  CallHandOver::SetTimeouts(handover);
  // Tframe_DrvSendMsg2, the long-message panel of the order frame's messages.
  InstallLongMessagePanel();
  // Tframe_S2A4, the contact book and the customer's order history beside a customer's order.
  InstallContactBook();
  // Tframe_S2A3, the driver panel of a driver's call.
  InstallDriverPanel();
  // Tframe_Display_Map, the map panel of every order window, and its settings.
  MapPanelEnv() = LoadMapPanelSettings(settings);
  InstallMapFrame();
  // Tframe_Date_Opt, the date presets beside the date pickers of the main window and the others.
  RegisterDatePresetFrame();
  // TfrmJuso, the road-address search of the order frame's blocks, and its address server.
  RoadAddressEnv() = LoadRoadAddressSettings(settings);
  RegisterRoadAddressWindow();
  // TfmDRAV2_Global_Form, the overseas shipment of a saved order ("신규전환" Tag 1).
  RegisterOverseasShipmentWindow();
}

}  // namespace drav
