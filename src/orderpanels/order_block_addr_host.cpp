/*
 * Connects the area search popup to the orderer, start and arrival blocks of an order, and saves a
 * block's customer. SearchOrderBlockArea looks up the typed text: a single match, or text that
 * opens no list, is written to the order at once, while several areas leave the popup open and its
 * pick goes through OrderBlockAddrHost. Both ways end in the same record and session texts, so a
 * change to what one writes usually concerns the other. InstallOrderFramePanels makes these
 * functions reachable from the order frame.
 */
#include "orderpanels/order_block_addr_host.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "orderentry/logic/order_area_entry.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_convenience_controller.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/order_window.h"
#include "orderpanels/logic/customer_card.h"
#include "orderpanels/select_addr_cd.h"
#include "shell/logic/shell_context.h"

#include <QComboBox>
#include <QPushButton>

namespace drav {

namespace {

using C = QCustomer;
using H = QProcessH;

}  // namespace

OrderBlockAddrHost::OrderBlockAddrHost(Tframe_S2A1 &frame, int block) : frame_(frame), block_(block) {}

// The one place that maps a block to its columns; any number other than 0 and 1 gets the
// arrival's. The coordinates are listed as longitude, then latitude.
OrderBlockAddrHost::Columns OrderBlockAddrHost::columnsOf(int block) {
  switch (block) {
    case 0:
      return {
          {H::f_xxxxx.name, H::f_pic_pos.name}, H::f_xxxxx_cd.name, H::f_address.name, H::f_lon.name, H::f_lat.name};
    case 1:
      return {{H::f_s_pos.name, H::f_s_pos_drv.name},
              H::f_s_dong_cd.name,
              H::f_s_address.name,
              H::f_s_lon.name,
              H::f_s_lat.name};
    default:
      return {{H::f_e_pos.name, H::f_e_pos_drv.name},
              H::f_e_dong_cd.name,
              H::f_e_address.name,
              H::f_e_lon.name,
              H::f_e_lat.name};
  }
}

// The name goes into both place columns of the block. Start and arrival also keep it in the
// session, as the direct search does; the orderer has no such text.
void OrderBlockAddrHost::setPlaceName(const QString &name) {
  for (const QString &c : columnsOf(block_).placeNames) frame_.session().order.setValue(c, name);
  if (block_ == 1) frame_.session().StartAreaText = name;
  if (block_ == 2) frame_.session().ArrivalAreaText = name;
}

void OrderBlockAddrHost::setAreaCode(const QString &code) {
  frame_.session().order.setValue(columnsOf(block_).code, code);
}

void OrderBlockAddrHost::setAddressText(const QString &text) {
  // An opened order of a company that keeps its start address keeps it through a new area.
  if (block_ == 1 && !frame_.session().OpenStartAddress.isEmpty()) return;
  frame_.session().order.setValue(columnsOf(block_).address, text);
}

void OrderBlockAddrHost::setCoordinates(double lon, double lat) {
  const Columns c = columnsOf(block_);
  frame_.session().order.setValue(c.lon, lon);
  frame_.session().order.setValue(c.lat, lat);
}

void OrderBlockAddrHost::paintCoordinateButton(bool known) { frame_.contacts().PaintMapButton(block_, known); }

// The stored distance belongs to the route from start to arrival, so the orderer's block leaves it
// alone.
void OrderBlockAddrHost::resetDistance() {
  if (block_ > 0) frame_.session().order.setValue(H::f_distans.name, 0);
}

// The record is shown again at the end because the fee calculation may have changed it. The
// orderer's block stops early: its area does not enter the frequent places or the fee here, and
// the totals follow only for the arrival.
void OrderBlockAddrHost::followUp() {
  frame_.ShowRecord();
  frame_.contacts().UpdatePlaceholders();
  if (block_ == 0) return;
  frame_.conveniences().ShowFrequentPlaces(block_);
  frame_.amounts().CalcOrderFee();
  if (block_ == 2) frame_.amounts().CalcOrderTotals(0);
  frame_.ShowRecord();
}

void OrderBlockAddrHost::moveFocus() {
  if (block_ == 2) {
    // A fee is there: on to saving; none yet: to the fee.
    QWidget *target = nullptr;
    // An applied fee of 1000 or more counts as there: 1000 goes to a save button, 999 to the fee
    // edit. Which save button depends on the panel that is visible.
    if (frame_.session().order.toInt64(H::f_aply_amt.name) >= 1000)
      target = frame_.saves().FlatPanel30->isVisible() ? frame_.saves().FlatPanel30->XiButton_Save
                                                       : frame_.saves().FlatPanel6->XiButton_SaveD;
    else
      target = frame_.amounts().pan_amt_choice->DBEdit56;
    if (target) target->setFocus();
    return;
  }
  frame_.contacts().FocusAddressMemo(block_);
}

// Makes the popup on first use and keeps it in the window for all three blocks. The starting
// search mode is set only at that moment, so a popup that exists keeps its mode.
Tframe_SelectAddrCD &OrderWindowAddrPopup(Tfrm_DRAV2_S2A &window) {
  auto *popup = qobject_cast<Tframe_SelectAddrCD *>(window.SelectAddrCD);
  if (!popup) {
    popup = new Tframe_SelectAddrCD(&window, DataModuleAddrConnections());
    popup->ShowSearchMode(Shell().IniOpts.NewAddressSearchFirst);
    window.SelectAddrCD = popup;
  }
  return *popup;
}

// Does nothing without an order window, for a block outside 0 to 2 or while no order row is open.
void SearchOrderBlockArea(Tframe_S2A1 &frame, int block, const QString &typed) {
  auto *window = qobject_cast<Tfrm_DRAV2_S2A *>(frame.window());
  if (!window || block < 0 || block > 2 || !frame.session().RowOpen) return;
  OrderSession &s = frame.session();
  frame.HidePanels();
  const QString trimmed = typed.trimmed();
  if (trimmed.isEmpty()) {
    // Nothing to look up: on to the block's address.
    frame.contacts().FocusAddressMemo(block);
    frame.contacts().UpdatePlaceholders();
    return;
  }
  Tframe_SelectAddrCD *popup = &OrderWindowAddrPopup(*window);
  // The popup takes ownership of the new host; the plain pointer is kept just to hand it to
  // Prepare.
  AddrCodeHost *host = popup->adoptHost(std::make_unique<OrderBlockAddrHost>(frame, block));
  QWidget *panel = frame.contacts().blockEdit(frame.contacts().fullLayoutShown() ? 0 : 1, block, 6);
  QWidget *area = frame.card() ? frame.card() : &frame;
  // The lower left corner of the edit in the area's coordinates, or the origin without an edit.
  // Only x is limited afterwards: in an area 900 wide, a popup 400 wide asked for at 700 goes to
  // 500.
  QPoint at = panel ? panel->mapTo(area, QPoint(0, panel->height())) : QPoint(0, 0);
  // Under the edit, kept inside the frame's entry area.
  at.setX(qMax(0, qMin(at.x(), area->width() - popup->pan_ADD->width())));
  popup->Prepare(area, at, host);
  const QString text = CleanAreaText(block, trimmed, s.ViaStartText, s.ViaEndText);
  QString code, dong, addrText;
  const TCallData &call = s.CallData;
  const bool one = popup->SearchAddr(text, call.AreaSqlList, call.AreaStarList, code, dong, addrText, true);
  // Both conditions are needed: no single match with the popup hidden means there is nothing to
  // choose from, and the typed text is then entered below as an unmatched area.
  if (!one && !popup->pan_ADD->isHidden()) {
    // Several areas: the operator chooses in the list, whose pick writes the block.
    frame.contacts().UpdatePlaceholders();
    return;
  }
  AreaEntry e;
  e.block = block;
  // A match replaces the typed text by the area name found; a match without a name keeps the
  // cleaned text.
  e.text = one && !dong.isEmpty() ? dong : text;
  e.matched = one;
  e.code = code;
  e.address = addrText;
  // Passed for the start block only, the one whose address can be held through a new area.
  if (block == 1) e.openStartAddress = s.OpenStartAddress;
  ApplyAreaEntry(s.order, e, &FindAddressPoint);
  if (block == 1) s.StartAreaText = e.text;
  if (block == 2) s.ArrivalAreaText = e.text;
  const OrderBlockAddrHost::Columns cols = OrderBlockAddrHost::columnsOf(block);
  // Read back from the record after ApplyAreaEntry; the button counts as known only when both
  // coordinates are not zero.
  frame.contacts().PaintMapButton(block, s.order.toDouble(cols.lat) != 0 && s.order.toDouble(cols.lon) != 0);
  if (one) {
    if (block > 0) {
      frame.conveniences().ShowFrequentPlaces(block);
      frame.amounts().resetWeightedFee();
      // Stays empty when no company of the list is selected; the order's own company number is
      // then still checked.
      QString selected;
      if (App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size())
        selected = App().ComInfoList[App().CurComIndex].f_com_no.str();
      if (IsCompanyListed(EntryEnv().distance.DistancePricingCompanies, selected,
                          s.order.str(H::f_icom_no.name).trimmed()))
        frame.UpdateDistance();
    }
    // Runs after UpdateDistance, so the fee is worked out from the distance just measured.
    frame.amounts().CalcOrderFee();
    frame.amounts().CalcOrderTotals(0);
  }
  frame.ShowRecord();
  // Orderer and start go on to their address. The arrival goes to the applied fee without a match,
  // to the basic fee while the applied fee is below 1, and otherwise to saving.
  if (block < 2) {
    frame.contacts().FocusAddressMemo(block);
  } else if (!one) {
    frame.amounts().focusField(FrameField::AppliedFee);
  } else if (s.order.toInt64(H::f_aply_amt.name) < 1) {
    frame.amounts().focusField(FrameField::BasicFee);
  } else {
    // An order not yet dispatched is saved with "접수", a dispatched one confirmed with "확인".
    frame.saves().focusField(FrameField::SaveButton);
  }
  frame.contacts().UpdatePlaceholders();
}

// Returns the customer number, or 0 when nothing is confirmed as saved; outcome then tells the
// cases apart. The caller has to pass the same kept on a repeated press for the same card, since
// it carries the number from one try to the next.
int SaveOrderBlockCustomer(OrderRecord &card, int &kept, WriteOutcome &outcome) {
  outcome = WriteOutcome::NotApplied;
  if (!App().DRAV2_m_DM) return 0;
  PrepareCustomerForSave(card, CardSmsTicks{});
  const QString password = PanelEnv().defaultPassword(card.str(C::f_com_no.name));
  // Decided before a kept number is put into the card, so a repeated try still goes to
  // SaveCustomer as a new customer.
  const bool newCustomer = card.toInt(C::f_cust_no.name) < 1;
  if (!newCustomer) {
    // An update from a block changes the block's columns and search keys only: the customer's
    // message settings stay as the register has them.
    OrderRecord update;
    for (const QString &c : card.columns())
      if (c.compare(C::f_SMS_B_YN.name, Qt::CaseInsensitive) != 0 &&
          c.compare(C::F_SMS_YN.name, Qt::CaseInsensitive) != 0 &&
          c.compare(C::f_e_cust_sms.name, Qt::CaseInsensitive) != 0)
        update.setValue(c, card.value(c));
    // The card is the caller's record, so the three message columns are gone from it as well after
    // the call.
    card = update;
  } else if (kept >= 1) {
    // An earlier press may have stored this customer under the number kept from it: the card is
    // saved under that number again (its row written over when it is there), not under a new one.
    card.setValue(C::f_cust_no.name, kept);
    card.setValue(C::f_cust_ID.name, QString::number(kept));
    card.setValue(C::f_cust_PW.name, password);
  }
  const CustomerSaveOutcome o = SaveCustomer(App().DRAV2_m_DM->DRAVDB_Func, card, password, newCustomer);
  outcome = o.outcome;
  // The number is kept only when the database was unreachable and the result is unknown. If the
  // card then holds 5012, kept becomes 5012 and the next try stores under it; any other outcome
  // sets kept to 0.
  if (newCustomer) kept = o.outcome == WriteOutcome::Unreachable ? card.toInt(C::f_cust_no.name) : 0;
  return o.saved ? o.custNo : 0;
}

namespace {

class OrderPanelsOfFrame : public OrderFramePanels {
 public:
  void SearchArea(Tframe_S2A1 &frame, int block, const QString &text) override {
    SearchOrderBlockArea(frame, block, text);
  }
  // Looks at the popup without making one, so hiding before the first search costs nothing.
  void HideAreaPopup(Tframe_S2A1 &frame) override {
    auto *window = qobject_cast<Tfrm_DRAV2_S2A *>(frame.window());
    auto *popup = window ? qobject_cast<Tframe_SelectAddrCD *>(window->SelectAddrCD) : nullptr;
    if (popup && popup->pan_ADD) popup->pan_ADD->hide();
  }
  int SaveCustomerCard(OrderRecord &card, int &kept, WriteOutcome &outcome) override {
    return SaveOrderBlockCustomer(card, kept, outcome);
  }
};

}  // namespace

void InstallOrderFramePanels() {
  // Static because SetFramePanels is given its address, which has to stay valid after this
  // function returns.
  static OrderPanelsOfFrame panels;
  SetFramePanels(&panels);
}

}  // namespace drav
