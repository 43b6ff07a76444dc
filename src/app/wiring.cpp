#include "app/wiring.h"

#include "core/globals.h"
#include "core/orders/order_window.h"
#include "orderentry/order_window.h"
#include "partners/company/company_list.h"
#include "shell/main/main_hooks.h"

namespace drav {

void WireSubsystems() {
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
}

}  // namespace drav
