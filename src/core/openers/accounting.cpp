/*
 * Opens the accounting windows by class name through the window registry, so callers need no
 * accounting headers. The settlement window also needs a company, which SettlementCompanyOf builds
 * from the launcher's lists and OpenSettlement passes on.
 */
#include "core/openers/accounting.h"

#include "core/ui/window_registry.h"

namespace drav {

SettlementCompany SettlementCompanyOf(const QVector<TCom_Info> &companies, const QVector<TCom_Init_Val> &initVals,
                                      int selected) {
  SettlementCompany out;
  if (companies.isEmpty()) return out;
  // "--전체--" (element 1) stands for no single company: the own company is taken.
  const int index = selected >= 0 && selected < companies.size() && selected != 1 ? selected : 0;
  // With three companies, selected 2 takes element 2, while 1, -1 and 3 fall back to element 0.
  out.company = companies[index];
  if (!initVals.isEmpty()) out.initVals = initVals[0];
  return out;
}

WindowApi *OpenSettlement(QWidget *owner, const SettlementCompany &company) {
  return OpenWindowAs<WindowApi>(kSettlementClass, owner, company);
}

WindowApi *OpenDailyDeductions(QWidget *owner) { return OpenWindowAs<WindowApi>(kDailyDeductionClass, owner); }
WindowApi *OpenCreditDifferences(QWidget *owner) { return OpenWindowAs<WindowApi>(kCreditDifferenceClass, owner); }

}  // namespace drav
