#include "app/wiring.h"

#include "core/globals.h"
#include "core/orders/order_window.h"
#include "orderentry/order_entry_env.h"
#include "orderentry/order_window.h"
#include "ordercommands/board/board_command_registry.h"
#include "ordercommands/calls/inbound_call_log.h"
#include "partners/company/company_list.h"
#include "partners/lookups/call_lookups.h"
#include "settings/dnis/dnis_set_window.h"
#include "shell/calls/call_hooks.h"
#include "shell/main/main_hooks.h"

namespace drav {

namespace {
// Caller identification and the received-call log of the telephony receiver; the DNIS set-up window.
void WireCallHooks() {
  CallHooks &c = CallHookSlots();
  c.dnisCompany = &GetDnisCompany;
  c.findDriverByCid = &FindDriverByCid;
  c.findCustomerByPhone = &FindCustomerByPhone;
  c.findCustomerByExtraTel = &FindCustomerByExtraTel;
  c.findLastOrderByDriverTel = &FindLastOrderByDriverTel;
  c.appendInboundCall = &AppendInboundCall;
  c.showDnisSet = [](QWidget *owner, int grpNo, const QString &comNo, const QString &comsNo) {
    Tfrm_DRAV2_dnisSet::Open(owner, grpNo, comNo, comsNo);
  };
}
}  // namespace

void WireSubsystems(const Settings &settings) {
  LoadOrderEntryEnv(settings);
  MainWindowHooks &h = MainHooks();
  h.loadComInfoList = &LoadComInfoList;
  h.getHostNameAndIp = &GetHostNameAndIp;
  h.buildCompanyKeyLists = [] {
    const CompanyKeyLists lists = BuildCompanyKeyLists();
    ShownKeys = lists.shown;
    ShownKeysNoTmp = lists.shownNoTmp;
    AllComKeys.clear();
    AllComKeysNoTmp.clear();
    for (int i = 0; i < ComInfoList.size(); ++i) {
      if (i == 1) continue;
      AllComKeys << ComInfoList[i].ComKey.str();
      if (ComInfoList[i].ComRole != 5) AllComKeysNoTmp << ComInfoList[i].ComKey.str();
    }
  };
  SetOrderWindowFactory(&CreateOrderWindow);
  SetBoardCommands(&OrderBoardCommands());
  WireCallHooks();
}

}  // namespace drav
