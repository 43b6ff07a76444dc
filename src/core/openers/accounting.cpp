#include "core/openers/accounting.h"

#include "core/ui/window_registry.h"

namespace drav {

SettlementCompany SettlementCompanyOf(const QVector<TCom_Info> &companies, const QVector<TCom_Init_Val> &initVals,
                                      int selected) {
  SettlementCompany out;
  if (companies.isEmpty()) return out;
  // "--전체--" (element 1) stands for no single company: the own company is taken.
  const int index = selected >= 0 && selected < companies.size() && selected != 1 ? selected : 0;
  out.company = companies[index];
  if (!initVals.isEmpty()) out.initVals = initVals[0];
  return out;
}

QObject *OpenSettlement(QWidget *owner, const SettlementCompany &company) {
  return OpenWindow(kSettlementClass, owner, company);
}

QObject *OpenDailyDeductions(QWidget *owner) { return OpenWindow(kDailyDeductionClass, owner); }
QObject *OpenCreditDifferences(QWidget *owner) { return OpenWindow(kCreditDifferenceClass, owner); }

}  // namespace drav
