// The hand-overs of the order frame: "연계" hands the order to a partner company of a region chosen
// in the transfer panel, "오더패스" to a company that takes passed orders of the start area, chosen
// in the window's order-pass frame. Both check the order as the save does, and the chosen company
// goes into the consignment snapshot, which the ordinary save writes with the order.
#include "core/app_context.h"
#include "core/data/dm1.h"
#include "core/orders/order_changed.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_pass_frame.h"
#include "orderentry/transfer_panel.h"
#include "shell/startup.h"


namespace drav {

bool Tframe_S2A1::CheckOrderForHandOver() {
  OrderRecord &r = session_.order;
  if (r.value(QStringLiteral("f_add_amt")).isNull()) r.setValue(QStringLiteral("f_add_amt"), 0);
  const OrderRecord &opened = session_.openedOrder;
  const SaveCheck check = CheckOrderContents(lookupDb(), r, [this, &r, &opened] {
    return IsOrderChanged(lookupDb(), r.toInt(QStringLiteral("f_no")), opened.str(QStringLiteral("f_status")).trimmed(),
                          opened.str(QStringLiteral("f_last_time")).trimmed(),
                          opened.str(QStringLiteral("f_last_date")).trimmed(), false, session_.TableKind);
  });
  if (check.ok) return true;
  if (check.unreachable) ShowDbConnectFailure();  // the order could not be read: no change known
  if (check.lockSaveButtons) lockSaveButtons();
  if (QWidget *focus = saveFocusWidget(check.focus)) focus->setFocus();
  return false;
}

void Tframe_S2A1::XiButton_OTransClick() {
  if (!session_.RowOpen) return;
  HidePanels();
  if (!CheckOrderForHandOver()) return;
  BuildCustomerSearchKeys(session_.order);
  pan_Direct_com->setConnection(&DRAVDB_Sub1);
  placeOverFrame(pan_Direct_com);
  pan_Direct_com->openForArea(session_.order.str(QStringLiteral("f_s_dong_cd")).trimmed());
}

void Tframe_S2A1::LoadTransferPartners() {
  pan_Direct_com->setConnection(&DRAVDB_Sub1);
  pan_Direct_com->loadPartners();
}

void Tframe_S2A1::XiButton25Click(const TransferPartner &partner) {
  if (!session_.RowOpen) return;
  const MemTable *init = App().DRAV2_m_DM1 ? &App().DRAV2_m_DM1->ClientDataSet_InitVal_0000 : nullptr;
  const int commission = init ? TransferCommission(*init, session_.order.str(QStringLiteral("f_payment")).trimmed()) : 0;
  const std::optional<ConsignFields> consign = TransferConsign(&partner, commission);
  if (!consign) return;
  session_.ConsignSnapshot = consign;
  XiButton_SaveClick(FlatPanel30->XiButton_OTrans);
}

void Tframe_S2A1::XiButton_OPassClick() {
  if (!session_.RowOpen) return;
  HidePanels();
  if (!CheckOrderForHandOver()) return;
  BuildCustomerSearchKeys(session_.order);
  if (!OrderPass) {
    if (!OrderPassFrameFactory()) return;
    OrderPass = OrderPassFrameFactory()(pan_ACCEPTxx);
    if (!OrderPass) return;
    OrderPass->setConnection(&DRAVDB_Sub1);
    // The chosen company goes into the consignment snapshot, which the save as "오더패스" writes.
    OrderPass->setPassChosen([this](const std::optional<ConsignFields> &consign) {
      session_.ConsignSnapshot = consign;
      HidePanels();
      XiButton_SaveClick(FlatPanel30->XiButton_OPass);
    });
  }
  QWidget *panel = OrderPass->panel();
  panel->move(149, 420);
  panel->resize(qBound(300, pan_ACCEPTxx->width() - 149 - 2, 520), panel->height());
  panel->hide();
  const OrderRecord &r = session_.order;
  OrderPassInputs in;
  in.mode = 1;
  in.startAreaCode = r.str(QStringLiteral("f_s_dong_cd")).trimmed();
  in.arrivalAreaCode = r.str(QStringLiteral("f_e_dong_cd")).trimmed();
  in.startPlace = r.str(QStringLiteral("f_s_pos")).trimmed();
  in.arrivalPlace = r.str(QStringLiteral("f_e_pos")).trimmed();
  in.car = r.str(QStringLiteral("f_car")).trimmed();
  in.carCode = r.str(QStringLiteral("f_car_code")).trimmed();
  OrderPass->setInputs(in);
  panel->raise();
  panel->show();
  OrderPass->LoadPassTargets();
}

}  // namespace drav
