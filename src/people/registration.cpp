/*
 * Turns the start-up settings into window factories for the people windows. The driver and
 * customer registers get lambdas that build the window on demand, while the remaining windows are
 * registered through functions of their own. The settings are read here, once, so a register
 * opened later works with the values captured at registration.
 */
#include "people/registration.h"

#include "core/openers/people.h"
#include "core/ui/window_registry.h"
#include "orderentry/logic/order_fee.h"
#include "orderpanels/logic/customer_card.h"
#include "people/camp_cost_window.h"
#include "people/customer_register_window.h"
#include "people/driver_inout_window.h"
#include "people/driver_register_window.h"
#include "people/group_stats_window.h"

namespace drav {

void RegisterPeopleWindows(const Settings &settings) {
  // Shown maximised in the main window's work area, one at a time; the launcher closes and frees
  // them on its next click.
  const DriverRegisterSettings driverSettings = DriverRegisterSettings::fromSettings(settings);
  RegisterWindowFactory({kDriverRegisterClass, QStringLiteral("기사/직원 관리"), WindowUse::Workspace,
                         [driverSettings](QWidget *owner, const WindowArgs &) -> QObject * {
                           return new Tfrm_DRAV2_User(owner, driverSettings);
                         }});
  // Filled completely before the registration below, because the lambda captures a copy at that
  // point and runs long after this function has returned; a field set later would not reach the
  // window.
  CustomerRegisterSettings customerSettings;
  customerSettings.surchargeRules = ParseDriverSurchargeRules(settings.list(kKeyDriverSurchargeRules));
  customerSettings.twoWayRateCompanies = settings.list(kKeyTwoWayRateCompanies);
  customerSettings.defaultPasswords = LoadDefaultCustomerPasswords(settings);
  customerSettings.defaultGroupPassword = settings.text(kKeyDefaultGroupPassword);
  // Without a configured list the window gets an empty one.
  customerSettings.campaignCostCompanies = LoadFeeSettings(settings).CampaignCostCompanies.value_or(QStringList{});
  RegisterWindowFactory({kCustomerRegisterClass, QStringLiteral("고객 관리"), WindowUse::Workspace,
                         [customerSettings](QWidget *owner, const WindowArgs &) -> QObject * {
                           return new Tfrm_DRAV2_Customer(owner, customerSettings);
                         }});
  RegisterDriverInOutWindow();
  RegisterStatisticsWindow();
  RegisterCampCostWindow();
}

}  // namespace drav
