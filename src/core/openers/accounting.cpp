#include "core/openers/accounting.h"

#include "core/app_context.h"
#include "core/ui/window_registry.h"

namespace drav {

SettlementCompany SelectedSettlementCompany() {
  SettlementCompany out;
  const AppContext &app = App();
  if (app.ComInfoList.isEmpty()) return out;
  // "--전체--" (element 1) stands for no single company: the own company is taken.
  const int index = app.CurComIndex >= 0 && app.CurComIndex < app.ComInfoList.size() && app.CurComIndex != 1
                        ? app.CurComIndex
                        : 0;
  out.company = app.ComInfoList[index];
  if (!app.ComInitVals.isEmpty()) out.initVals = app.ComInitVals[0];
  return out;
}

QObject *OpenSettlement(QWidget *owner, const SettlementCompany &company) {
  return OpenWindow(kSettlementClass, owner, company);
}

}  // namespace drav
