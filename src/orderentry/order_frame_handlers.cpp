// The small handlers of the order-entry frame: the after-the-fact order date, the required-entry
// marker and its export-file panel, the round-trip tick and taking the driver off an order.
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_fee.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/order_frame_panels.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTimeEdit>

namespace drav {

void Tframe_S2A1::buildExportPanel() {
  FlatPanel285 = new ExportFilePanel(this);
  connect(FlatPanel44->FlatPanel283, &QPushButton::clicked, this,
          &Tframe_S2A1::FlatPanel283Click);
}

void Tframe_S2A1::CheckBox1Click() {
  const bool past = FlatPanel44->CheckBox1->isChecked();
  auto *date = FlatPanel44->DateTimePicker1;
  auto *time = FlatPanel44->DateTimePicker2;
  date->setEnabled(past);
  time->setEnabled(past);
  time->setVisible(past);
  if (!past) date->setDate(Clock::today());
}

void Tframe_S2A1::FlatPanel283Click() { FlatPanel285->open(); }

void Tframe_S2A1::FlatPanel287Click(QPushButton *sender) { FlatPanel285->FlatPanel287Click(sender); }

}  // namespace drav
