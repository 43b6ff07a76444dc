#include "app/seam_report.h"

#include "core/openers/accounting.h"
#include "core/openers/driver_control.h"
#include "core/openers/order_commands.h"
#include "core/openers/order_panels.h"
#include "core/openers/partners.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/orders/order_window.h"
#include "core/orders/recent_drivers.h"
#include "core/services/services.h"
#include "core/ui/window_registry.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_frame_hooks.h"
#include "orderentry/order_window.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/messenger/chat_windows.h"

#include <QDebug>

namespace drav {

QList<MissingSeam> MissingSeams() {
  QList<MissingSeam> out;
  const auto need = [&out](bool installed, const char *name, const char *kind, const char *purpose) {
    if (!installed) out.append({QString::fromLatin1(name), QString::fromLatin1(kind), QString::fromUtf8(purpose)});
  };

  const AppServices &s = Services();
  need(s.orderBoard, "Services().orderBoard", "service", "the main window's order board, told of saved orders");
  need(s.companies, "Services().companies", "service", "the member-company list");
  need(s.callers, "Services().callers", "service", "the caller look-ups of an incoming call");
  need(s.callLog, "Services().callLog", "service", "the received-call log");
  need(s.host, "Services().host", "service", "the workstation's name and address");
  need(s.workspace, "Services().workspace", "service", "the main window's work area");
  need(s.telephone, "Services().telephone", "service", "click-to-call of the main window's telephone");
  need(s.board, "Services().board", "service", "the main window's order board as the boards and commands drive it");
  need(FramePanels(), "FramePanels()", "service", "the order panels the order frame asks (address codes, customer save)");

  const MainWindowHooks &m = MainHooks();
  need(bool(m.findUncheckedCompany), "MainHooks().findUncheckedCompany", "slot", "the member-company check after login");
  need(bool(m.waitingBoardOpen), "MainHooks().waitingBoardOpen", "slot", "the waiting-order board");
  need(bool(m.returnHeldOrderToShare), "MainHooks().returnHeldOrderToShare", "slot", "the waiting-order board's held order");

  const OrderFrameHooks &f = FrameHooks();
  need(bool(f.getKmcOrderPicker), "FrameHooks().getKmcOrderPicker", "slot", "the partner platform's picker of an order");
  need(bool(f.driverMessageReceiver), "FrameHooks().driverMessageReceiver", "slot", "the order window's driver-message frame");

  const OrderWindowPanels &w = WindowPanels();
  need(bool(w.customerPanel), "WindowPanels().customerPanel", "slot", "the order window's customer panel");
  need(bool(w.driverPanel), "WindowPanels().driverPanel", "slot", "the order window's driver panel");
  need(bool(w.contactPanel), "WindowPanels().contactPanel", "slot", "the order window's contact book");
  need(bool(w.mapFrame), "WindowPanels().mapFrame", "slot", "the order window's map frame");
  need(bool(w.closeMap), "WindowPanels().closeMap", "slot", "the order window's map frame");
  need(bool(w.driverOrders), "WindowPanels().driverOrders", "slot", "the order window's driver orders frame");
  need(bool(w.loadCardVendor), "WindowPanels().loadCardVendor", "slot", "card payment");
  need(bool(w.isCardAvailable), "WindowPanels().isCardAvailable", "slot", "card payment");
  need(bool(w.openDriverMessage), "WindowPanels().openDriverMessage", "slot", "the order window's driver-message frame");
  need(bool(w.openLongMessage), "WindowPanels().openLongMessage", "slot", "the order window's long-message panel");

  need(bool(DirectDriverMenuHooks().changed), "DirectDriverMenuHooks().changed", "slot", "the recent direct drivers' menus");
  need(bool(EntryEnv().partnerOrderPrice), "EntryEnv().partnerOrderPrice", "slot", "the partner platform's price of a route");

  // The windows the openers name.
  const QStringList windows = {kOrderWindowClass,         kChatContactsClass,       kChatWindowClass,
                               kCustConfirmClass,         kDatePresetFrameClass,    kRegularDeliveryClass,
                               kOrderPassFrameClass,      kDispatchBoardClass,      kControlBoardClass,
                               kDriverMapClass,           kNoticeViewerClass,       kDirectDispatchFrameClass,
                               kDriverPointFrameClass,    kDriverMessageFrameClass, kDriverOrdersFrameClass,
                               kDriverRegisterClass,      kCustomerRegisterClass,   kStatisticsClass,
                               kEnvSetupClass,            kDnisSetClass,            kSettlementClass,
                               kDailyDeductionClass,      kCreditDifferenceClass,   kStdFeeClass,
                               kCallCentreSetClass,       kReturnPickupImportClass, kCallLogClass,
                               kFeeChartClass,            kDispatchInfoClass,       kCardApprovalListClass,
                               kNoticeRegistrationClass,  kKmcSignClass,            kReturnCallSheetClass,
                               kRemittanceReceiptClass,   kOverseasShipmentClass,   kWaitingOrdersClass,
                               kDelayedOrdersClass,       kExcelImportClass,        kKmcOrdersClass,
                               kOrderAccFrameClass};
  for (const QString &name : windows) {
    if (!IsWindowRegistered(name))
      out.append({name, QStringLiteral("window"), QStringLiteral("not registered")});
    else if (IsStandInWindow(name))
      out.append({name, QStringLiteral("stand-in"), RegisteredWindowTitle(name)});
  }
  return out;
}

QStringList MissingSeamNames() {
  QStringList names;
  for (const MissingSeam &m : MissingSeams()) names << m.name;
  return names;
}

void ReportMissingSeams() {
  for (const MissingSeam &m : MissingSeams())
    qInfo().noquote() << QStringLiteral("Not installed: %1 (%2): %3").arg(m.name, m.kind, m.purpose);
}

}  // namespace drav
