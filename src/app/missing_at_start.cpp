/*
 * Checks which pieces of the wired program are still uninstalled and returns them as a list of
 * name, kind and purpose. The first half tests service pointers and callback slots held in shared
 * structs, collecting the empty ones through a small helper. The second half compares a fixed list
 * of window class names with the window registry. Nothing is cached and no slot is called, so a
 * result describes the moment of the call and means something only after wiring has filled the
 * structs. Compile-time size checks tie the hand-written lists to the structs they read.
 */
#include "app/missing_at_start.h"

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
#include "orderentry/order_pass_frame.h"
#include "orderentry/order_window.h"
#include "shell/logic/board/board_command_source.h"
#include "shell/logic/main/main_hooks.h"
#include "shell/messenger/chat_windows.h"

#include <functional>

namespace drav {

namespace {

// Each list below names every member of its struct: a member added to one of them stops the build
// here until it is listed too.
constexpr std::size_t kSlotSize = sizeof(std::function<void()>);
// Nine pointers leave no padding, so even a small added member, such as a bool, changes the size
// and trips this.
static_assert(sizeof(AppServices) == 9 * sizeof(void *), "list the new service of AppServices below");
// One slot size stands for callbacks of every signature: the size of a std::function does not
// depend on its signature in the common standard libraries.
static_assert(sizeof(MainWindowHooks) == 3 * kSlotSize, "list the new slot of MainHooks() below");
static_assert(sizeof(OrderFrameHooks) == 2 * kSlotSize, "list the new slot of FrameHooks() below");
static_assert(sizeof(OrderWindowPanels) == 10 * kSlotSize, "list the new slot of WindowPanels() below");
static_assert(sizeof(RecentDriverHooks) == 2 * kSlotSize, "list the new slot of DirectDriverMenuHooks() below");
// Measures only the nested services struct. A slot placed directly in OrderEntryEnv, as
// partnerOrderPrice is, does not change this size and has to be added to the list by hand.
static_assert(sizeof(DistanceServices) == 5 * kSlotSize, "list the new route service of EntryEnv() below");

// Collects pieces in the order they are asked about, so the sequence of calls in MissingAtStart()
// is the order of the report.
class MissingList {
 public:
  // An installed piece leaves no trace; only a false flag adds an entry.
  void need(bool installed, const char *name, const char *kind, const char *purpose) {
    // Names and kinds are plain ASCII literals, for which Latin-1 is enough; the purpose is read
    // as UTF-8, so it may hold other characters.
    if (!installed) out_.append({QString::fromLatin1(name), QString::fromLatin1(kind), QString::fromUtf8(purpose)});
  }
  // A pointer converts to the flag by itself. A std::function does not, its conversion being
  // explicit, and has to go through slot().
  void service(bool installed, const char *name, const char *purpose) { need(installed, name, "service", purpose); }
  // A template because each callback has its own signature; taken by reference, so testing one
  // does not copy it.
  template <class F>
  void slot(const F &slot, const char *name, const char *purpose) {
    need(bool(slot), name, "slot", purpose);
  }
  // Moves the list out rather than copying it, so call it once, after the last check.
  QList<MissingPiece> take() { return std::move(out_); }

 private:
  QList<MissingPiece> out_;
};

}  // namespace

// The order here is the order of the window entries in the report. A class left out is still
// looked at if something registers it, but goes unreported when nothing does.
QStringList DeclaredWindowClasses() {
  return {// the order entry and the order panels
          kOrderWindowClass, kCustConfirmClass, kDatePresetFrameClass, kRoadAddressClass, kOverseasShipmentClass,
          // the shell's messenger
          kChatContactsClass, kChatWindowClass,
          // the order commands
          kRegularDeliveryClass, kOrderPassFrameClass, kCallLogClass, kFeeChartClass, kOrderHistoryClass,
          kOrderAccFrameClass,
          // driver control
          kDispatchBoardClass, kControlBoardClass, kDriverMapClass, kNoticeViewerClass, kDirectDispatchFrameClass,
          kDriverPointFrameClass, kDriverMessageFrameClass, kDriverOrdersFrameClass, kDriverSearchFrameClass,
          kNoticeRegistrationClass, kWaitingOrdersClass, kDelayedOrdersClass, kPickerDispatchClass,
          kBadDriverRegisterClass,
          // the registers
          kDriverRegisterClass, kCustomerRegisterClass, kStatisticsClass, kCampCostClass, kDriverInOutClass,
          // settings
          kEnvSetupClass, kDnisSetClass, kStdFeeClass, kCallCentreSetClass, kDispatchInfoClass, kInitSetClass,
          kKmLinkSettingsClass, kInsungLinkSettingsClass,
          // accounting
          kSettlementClass, kDailyDeductionClass, kCreditDifferenceClass,
          // the partners
          kReturnPickupImportClass, kCardApprovalListClass, kKmcSignClass, kDatapassFormClass, kReturnCallSheetClass,
          kRemittanceReceiptClass, kExcelImportClass, kKmcOrdersClass};
}

QList<MissingPiece> MissingAtStart() {
  MissingList m;

  const AppServices &s = Services();
  m.service(s.orderBoard, "Services().orderBoard", "the main window's order board, told of saved orders");
  m.service(s.companies, "Services().companies", "the member-company list");
  m.service(s.callers, "Services().callers", "the caller look-ups of an incoming call");
  m.service(s.callLog, "Services().callLog", "the received-call log");
  m.service(s.host, "Services().host", "the workstation's name and address");
  m.service(s.workspace, "Services().workspace", "the main window's work area");
  m.service(s.telephone, "Services().telephone", "click-to-call of the main window's telephone");
  m.service(s.board, "Services().board", "the main window's order board as the boards and commands drive it");
  m.service(s.cards, "Services().cards", "card payment through the card vendors");
  // This and the next are accessors of their own, not members of AppServices, so the nine-pointer
  // check does not count them.
  m.service(FramePanels(), "FramePanels()", "the order panels the order frame asks (address codes, customer save)");
  m.service(BoardCommands(), "BoardCommands()", "the order board's commands and menus");

  const MainWindowHooks &main = MainHooks();
  m.slot(main.findUncheckedCompany, "MainHooks().findUncheckedCompany", "the member-company check after login");
  m.slot(main.waitingBoardOpen, "MainHooks().waitingBoardOpen", "the waiting-order board");
  m.slot(main.returnHeldOrderToShare, "MainHooks().returnHeldOrderToShare", "the waiting-order board's held order");

  const OrderFrameHooks &f = FrameHooks();
  m.slot(f.getKmcOrderPicker, "FrameHooks().getKmcOrderPicker", "the partner platform's picker of an order");
  m.slot(f.driverMessageReceiver, "FrameHooks().driverMessageReceiver", "the order window's driver-message frame");

  const OrderWindowPanels &w = WindowPanels();
  m.slot(w.customerPanel, "WindowPanels().customerPanel", "the order window's customer panel");
  m.slot(w.driverPanel, "WindowPanels().driverPanel", "the order window's driver panel");
  m.slot(w.contactPanel, "WindowPanels().contactPanel", "the order window's contact book");
  m.slot(w.mapFrame, "WindowPanels().mapFrame", "the order window's map frame");
  m.slot(w.driverOrders, "WindowPanels().driverOrders", "the order window's driver orders frame");
  m.slot(w.loadCardVendor, "WindowPanels().loadCardVendor", "card payment");
  m.slot(w.isCardAvailable, "WindowPanels().isCardAvailable", "card payment");
  m.slot(w.closeMap, "WindowPanels().closeMap", "the order window's map frame");
  m.slot(w.openDriverMessage, "WindowPanels().openDriverMessage", "the order window's driver-message frame");
  m.slot(w.openLongMessage, "WindowPanels().openLongMessage", "the order window's long-message panel");

  const RecentDriverHooks &d = DirectDriverMenuHooks();
  m.slot(d.changed, "DirectDriverMenuHooks().changed", "the recent direct drivers' menus");
  m.slot(d.clicked, "DirectDriverMenuHooks().clicked", "the dispatch of a recent direct driver's entry");

  const OrderEntryEnv &e = EntryEnv();
  m.slot(e.services.routeByAddress, "EntryEnv().services.routeByAddress", "the route distance between addresses");
  m.slot(e.services.routeByPoints, "EntryEnv().services.routeByPoints", "the route distance between points");
  m.slot(e.services.routeByAddress2, "EntryEnv().services.routeByAddress2", "the second route service");
  m.slot(e.services.areaPoint, "EntryEnv().services.areaPoint", "the point of an area code");
  m.slot(e.services.straightKm, "EntryEnv().services.straightKm", "the straight-line distance");
  m.slot(e.partnerOrderPrice, "EntryEnv().partnerOrderPrice", "the partner platform's price of a route");
  m.slot(OrderPassFrameFactory(), "OrderPassFrameFactory()", "the order window's order-pass frame");

  // Taken before the windows are examined, which keeps services and slots ahead of them.
  QList<MissingPiece> out = m.take();
  // The windows: every declared one, then any other registered; registered as a stand-in, or not
  // at all.
  QStringList classes = DeclaredWindowClasses();
  // The contains test keeps a class that is both declared and registered from being reported
  // twice: declared A, B and registered B, C give A, B, C.
  for (const QString &name : RegisteredWindows())
    if (!classes.contains(name)) classes << name;
  for (const QString &name : classes) {
    if (!IsWindowRegistered(name))
      out.append({name, QStringLiteral("window"), QStringLiteral("not registered")});
    else if (IsStandInWindow(name))
      out.append({name, QStringLiteral("stand-in"), RegisteredWindowTitle(name)});
  }
  return out;
}

// Runs the whole check again on each call, keeping its order; a caller that also needs kinds or
// purposes should take MissingAtStart() once instead.
QStringList MissingAtStartNames() {
  QStringList names;
  for (const MissingPiece &m : MissingAtStart()) names << m.name;
  return names;
}

}  // namespace drav
