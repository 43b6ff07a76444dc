#include "app/wiring.h"

#include "accounting/registration.h"
#include "core/app_context.h"
#include "core/geo/web_geocoders.h"
#include "core/kw/tr_protocol_settings.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/registration.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/board_keys.h"
#include "ordercommands/logic/board/freight_pass.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "ordercommands/logic/board/surcharges.h"
#include "ordercommands/logic/calls/call_log_service.h"
#include "ordercommands/logic/datapass/sibling_sender.h"
#include "ordercommands/registration.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/registration.h"
#include "orderpanels/registration.h"
#include "partners/card/card_payment.h"
#include "partners/registration.h"
#include "people/registration.h"
#include "settings/registration.h"
#include "shell/board/board_commands.h"
#include "shell/logic/shell_context.h"
#include "shell/registration.h"
#include "shell/startup.h"

#include <QWidget>

namespace drav {

void WireSubsystems(const Settings &settings) {
  LoadOrderEntryEnv(settings);
  // The geocoding library from the program's folder, and the route services over it.
  LoadGeoLibrary(settings, App().ExeDir);
  InstallGeoServices();
  // The web geocoders of the map panel's address search.
  InstallWebGeocoders(LoadWebGeocoderSettings(settings));
  LoadRunTimeLibraryNames(settings);
  CardVendorConfig() = LoadCardVendorSettings(settings);
  // The request/reply protocol's values of this installation, for every connection made later.
  TRProtocolInstallation() = LoadTRProtocolSettings(settings);
  // The partner platform's price of a route, asked through the order link library.
  EntryEnv().partnerOrderPrice = [](int &price, int &expressPrice, double startLat, double startLon, double endLat,
                                    double endLon) {
    return OpenOrderLib().GetOrderPrice(price, expressPrice, startLat, startLon, endLat, endLon);
  };
  // A window brought to the front again becomes the active one.
  SetWindowActivator([](QObject *window) {
    if (auto *w = qobject_cast<QWidget *>(window)) w->activateWindow();
  });
  // Windows and frames, by subsystem.
  RegisterShellWindows();
  RegisterOrderEntryWindows();
  RegisterOrderPanels(settings);
  RegisterOrderCommandWindows(settings);
  LoadDriverControlSettings(settings);
  RegisterDriverControlWindows();
  RegisterPeopleWindows(settings);
  RegisterSettingsWindows();
  LoadFeeTableSettings(settings);
  LoadMemberCompanySettings(settings);
  RegisterAccountingWindows(settings);
  RegisterPartnerWindows();
  LoadPartnerImportSettings(settings);
  // Services the lower layers call.
  RegisterPartnerServices();
  RegisterOrderCommandServices();
  // The board's commands, with the session's values each time a menu opens or a command runs.
  LoadOrderStatusSettings(settings);
  LoadFareSupportSettings(settings);
  LoadFreightPassSettings(settings);
  LoadBoardKeySettings(settings);
  LoadSiblingEndpoints(settings);
  OrderBoardCommands().setSession(BoardCommandSessionOfApp);
  SetBoardCommands(&OrderBoardCommands());
}

bool LaunchProgram(const Settings &settings, Program &program) {
  if (!StartProgram(settings, program)) return false;
  if (WebGeocoders *geo = ProgramGeocoders()) geo->setKeyIndex(Shell().GeoKeyIndex);
  return true;
}

}  // namespace drav
