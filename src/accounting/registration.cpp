#include "accounting/registration.h"

#include "accounting/settlement_window.h"
#include "core/app_context.h"
#include "core/ui/window_registry.h"
#include "ui/stand_in_window.h"

namespace drav {

namespace {
// The company selected in the main window, for an opening that names none.
SettlementCompany selectedCompany() {
  return SettlementCompanyOf(App().ComInfoList, App().ComInitVals, App().CurComIndex);
}
}  // namespace

void RegisterAccountingWindows(const Settings &settings) {
  // "정산": maximised in the work area; found open by the launcher, it takes over the company
  // selected now.
  const SettlementSettings settlement = SettlementSettings::fromSettings(settings);
  RegisterWindowFactory({kSettlementClass, QStringLiteral("정산"), WindowUse::Workspace,
                         [settlement](QWidget *owner, const WindowArgs &args) -> QObject * {
                           const SettlementCompany *company = args.get<SettlementCompany>();
                           return new Tfrm_DRAV2_Account(owner, company ? *company : selectedCompany(), settlement);
                         },
                         [](QObject *window, const WindowArgs &args) {
                           auto *w = qobject_cast<Tfrm_DRAV2_Account *>(window);
                           const SettlementCompany *company = args.get<SettlementCompany>();
                           if (w) w->RefreshOnReopen(company ? *company : selectedCompany());
                         }});
  // The daily deductions and the credit differences, windows of their own. Stand-ins until they
  // are built.
  RegisterStandInWindow(kDailyDeductionClass, QStringLiteral("일일차감관리"), WindowUse::Single);
  RegisterStandInWindow(kCreditDifferenceClass, QStringLiteral("신용차액조회"), WindowUse::Single);
}

}  // namespace drav
