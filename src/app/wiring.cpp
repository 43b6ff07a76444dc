#include "app/wiring.h"

#include "partners/company/company_list.h"
#include "shell/main/main_hooks.h"

namespace drav {

void WireSubsystems() {
  MainWindowHooks &h = MainHooks();
  h.loadComInfoList = &LoadComInfoList;
  h.getHostNameAndIp = &GetHostNameAndIp;
}

}  // namespace drav
