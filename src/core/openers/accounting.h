#pragma once
// Opening the windows of accounting and settlement. The accounting subsystem registers them under
// these class names (src/accounting/registration.cpp); everyone else opens them through these
// functions. Each returns the window, or nullptr when none is registered.
// A window comes through its WindowApi (core/ui/window_api.h), which the window implements.
#include "core/types/records.h"
#include "core/ui/window_api.h"

#include <QString>

class QWidget;

namespace drav {

inline const QString kSettlementClass = QStringLiteral("Tfrm_DRAV2_Account");    // "정산"
inline const QString kDailyDeductionClass = QStringLiteral("Tfrm_DRAV2_S102");   // "일일차감관리"
inline const QString kCreditDifferenceClass = QStringLiteral("Tfrm_DRAV2_N12");  // "신용차액조회"

// The company the settlement window works for: the company selected in the main window (the own
// company while "--전체--" is selected) with the own company's settings row.
struct SettlementCompany {
  TCom_Info company;
  TCom_Init_Val initVals;
};
// The company of a selection in the company list (`selected` its index; "--전체--", index 1, stands
// for the own company, element 0) with the own company's settings row, as the launcher hands it
// over. An empty list gives an empty company.
SettlementCompany SettlementCompanyOf(const QVector<TCom_Info> &companies, const QVector<TCom_Init_Val> &initVals,
                                      int selected);

// The settlement window, maximised in the main window's work area: created for the company, or,
// when it is open, brought to the front to take the company over (RefreshOnReopen).
WindowApi *OpenSettlement(QWidget *owner, const SettlementCompany &company);

// The daily deductions and the credit differences: windows of their own, one at a time (an open
// one is brought to the front).
WindowApi *OpenDailyDeductions(QWidget *owner);
WindowApi *OpenCreditDifferences(QWidget *owner);

}  // namespace drav
