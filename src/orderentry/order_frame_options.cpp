// The option area of the order-entry frame: the rows of option buttons and lists under the
// contact blocks, painted from the order's codes and wired to the option handlers.
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/pricing/surcharges.h"
#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_frame_context.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/logic/order_totals.h"
#include "orderentry/order_window_variant.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

// Colour of a button standing for an area's choice.
const QString kChosenStyle = QStringLiteral("background: rgb(%1, %2, %3)")
                                 .arg(qRed(kChosenButtonColour))
                                 .arg(qGreen(kChosenButtonColour))
                                 .arg(qBlue(kChosenButtonColour));

}  // namespace

// ---------------------------------------------------------------- construction

// ---------------------------------------------------------------- painting

bool Tframe_S2A1::fullLayoutShown() const {
  const QWidget *full = pan_ACPT1xx;
  return full && !full->isHidden();
}

// ---------------------------------------------------------------- re-pricing and displays

void Tframe_S2A1::PaintMapButton(int block, bool point) {
  QPushButton *const buttons[3] = {FlatButton36, FlatButton40, FlatButton38};
  if (block < 0 || block > 2 || !buttons[block]) return;
  const QColor c = point ? kMapButtonPoint : kMapButtonNoPoint;
  buttons[block]->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
}

void Tframe_S2A1::SearchArea(int block) {
  OrderFramePanels *panels = FramePanels();
  if (block < 0 || block > 2 || !panels) return;
  const TDBEdit *edit = blockEdit(fullLayoutShown() ? 0 : 1, block, 6);
  panels->SearchArea(*this, block, edit ? edit->text() : QString());
}

void Tframe_S2A1::UpdateDistance() {
  if (!session_.RowOpen) return;
  ShowDistance(drav::UpdateDistance(session_.order, FrameDistanceEnv()));
}

void Tframe_S2A1::ShowDistance(const DistanceDisplay &d) {
  const auto paint = [](QWidget *b, bool point) {
    const QColor c = point ? kMapButtonPoint : kMapButtonNoPoint;
    if (b) b->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
  };
  paint(FlatButton36, d.ordererHasPoint);
  paint(FlatButton40, d.startHasPoint);
  paint(FlatButton38, d.arrivalHasPoint);
  amounts_->showDistance(d);
  for (QPushButton *b : {FlatButton46, FlatButton41}) b->setEnabled(d.startCustomerButtons);
  for (QPushButton *b : {FlatButton48, FlatButton39}) b->setEnabled(d.arrivalCustomerButtons);
}

void Tframe_S2A1::CopyCustomerToBlock(const QSqlRecord &customerRow, int block) {
  if (!Panel1xx->isEnabled() || !session_.RowOpen) return;
  StoreEdits();
  const CustomerBlockCopy copy = drav::CopyCustomerToBlock(DRAVDB_Sub1, session_.order,
                                                          OrderRecord::fromSqlRecord(customerRow), block,
                                                          &FindAddressPoint);
  (copy.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = copy.areaText;
  ShowRecord();
  UpdatePlaceholders();
  amounts_->Reprice();
  UpdateDistance();
  if (block == 0) (fullLayoutShown() ? blockEdit(0, 2, 6) : blockEdit(1, 2, 6))->setFocus();
}

void Tframe_S2A1::ApplyCustomerRow(const QSqlRecord &customerRow, int /*flag*/) {
  if (!session_.RowOpen) return;
  const OrderRecord customer = OrderRecord::fromSqlRecord(customerRow);
  const CustomerApplyResult res =
      ApplyCustomer(DRAVDB_Sub1, session_.order, customer, window()->windowTitle(), session_.CallData, session_.Rates,
                    EntryEnv().requiredEntryGroups, FrameDistanceEnv());
  emit captionChanged(res.caption);
  session_.CustomerNote = res.customerNote;
  amounts_->showFeeLabel(res.feeLabel);
  reservation_->showCustomer(res);
  if (res.blockCopied) (res.copy.arrival ? session_.ArrivalAreaText : session_.StartAreaText) = res.copy.areaText;
  auto *required = FlatPanel44->FlatPanel283;
  required->setVisible(res.requiredEntry);
  if (res.requiredEntry) {
    required->setProperty("tag", 1);
    required->raise();
  }
  const QString personStyle = res.groupMaster ? QStringLiteral("background: rgb(%1, %2, %3)")
                                                    .arg(kGroupMasterColor.red())
                                                    .arg(kGroupMasterColor.green())
                                                    .arg(kGroupMasterColor.blue())
                                              : QString();
  for (TDBEdit *name : {blockEdit(0, 0, 1), blockEdit(1, 0, 1)}) name->setStyleSheet(personStyle);
  options_->showCashConfirmation(res.cashConfirmButton);
  ShowDistance(res.distance);
  ShowRecord();
  if (res.offerCallerNumber && AskYesNo(res.offerText)) {
    const QString problem = StoreCallerNumber(DRAVDB_Sub1, customer, session_.CallData.CallerNo);
    if (!problem.isEmpty()) ShowInfo(problem);
  }
}

// ---------------------------------------------------------------- handlers

void Tframe_S2A1::clearBlock(int block) {
  ClearBlockColumns(session_.order, block == 2);
  (block == 2 ? session_.ArrivalAreaText : session_.StartAreaText).clear();
  (block == 2 ? FlatButton38 : FlatButton40)->setStyleSheet({});
  UpdateDistance();
}

// ---------------------------------------------------------------- block clearing

}  // namespace drav
