// The data check before a save and the row's defaults before it is posted.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/share_agreement.h"
#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_confirm_dialog.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_extra_panels.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_frame_context.h"
#include "orderentry/order_option_rows.h"
#include "platform/geocoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace drav {

// Guards a save and completes the row for it. CheckOrderData refuses without an open row or with
// share kind 0, and otherwise leaves the problems found to the user's confirmation.
// ADOQuery_A1BeforePost fills the defaults in the same session_.order.
bool Tframe_S2A1::CheckOrderData() {
  if (!session_.RowOpen) return false;
  // Only the first four characters of the company number are looked up, so "12345678" is checked
  // as "1234".
  if (GetCompanyShareKind(lookupDb(), SelectedComNo().left(4)) == 0) return false;
  return ConfirmOrderProblems(OrderDataProblems(session_.order, NaverGeoLib()), this);
}

void Tframe_S2A1::ADOQuery_A1BeforePost() {
  if (!session_.RowOpen) return;
  // These three values come from the controllers' current choices, so they are handed over
  // separately from the record.
  ApplyBeforePostDefaults(session_.order,
                          {reservation_->choices().arrivalSms, amounts_->choices().surchargeText, options_->boxCountIndex()});
}

}  // namespace drav
