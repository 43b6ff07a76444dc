// The hand-overs of the order frame: "연계" hands the order to a partner company of a region chosen
// in the transfer panel, "오더패스" to a company that takes passed orders of the start area, chosen
// in the window's order-pass frame. Both check the order as the save does, and the chosen company
// goes into the consignment snapshot, which the ordinary save writes with the order.
#include "core/app_context.h"
#include "core/company/balances.h"
#include "core/data/dm1.h"
#include "core/orders/order_changed.h"
#include "core/ui/prompt.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_pass_frame.h"
#include "orderentry/order_window.h"
#include "orderentry/transfer_panel.h"

#include <QPushButton>

namespace drav {

bool Tframe_S2A1::CheckOrderForHandOver() {
  OrderRecord &r = session_.order;
  const auto code = [&r](const char *c) { return r.str(QLatin1String(c)).trimmed(); };
  const int layout = fullLayoutShown() ? 0 : 1;
  const auto stop = [this](const QString &text, QWidget *focus) {
    ShowInfo(text, QString(), this);
    if (focus) focus->setFocus();
    return false;
  };
  if (r.value(QStringLiteral("f_add_amt")).isNull()) r.setValue(QStringLiteral("f_add_amt"), 0);
  if (r.toInt(QStringLiteral("f_cust_no")) == 0) return stop(QStringLiteral("고객 정보가 없습니다."), blockEdit(layout, 0, 0));
  if (code("f_s_dong_cd").isEmpty()) return stop(QStringLiteral("출발지 코드정보가 없습니다."), blockEdit(layout, 1, 6));
  if (code("f_e_pos_drv").isEmpty()) return stop(QStringLiteral("도착지 정보가 없습니다."), blockEdit(layout, 2, 6));
  if (code("f_e_dong_cd").isEmpty()) return stop(QStringLiteral("도착지 코드정보가 없습니다."), blockEdit(layout, 2, 6));
  if (r.toInt64(QStringLiteral("f_tot_amt")) > kMaxOrderTotal)
    return stop(QStringLiteral("오더 금액을 확인하십시오."), pan_amt_choice->DBEdit8);
  const int orderNo = r.toInt(QStringLiteral("f_no"));
  const OrderRecord &opened = session_.openedOrder;
  if (orderNo > 0 && IsOrderChanged(lookupDb(), orderNo, opened.str(QStringLiteral("f_status")).trimmed(),
                                    opened.str(QStringLiteral("f_last_time")).trimmed(),
                                    opened.str(QStringLiteral("f_last_date")).trimmed(), false, session_.TableKind)) {
    for (QPushButton *b : {FlatPanel30->XiButton_Save, FlatPanel30->XiButton_WJasa, FlatPanel30->XiButton_WAll,
                           FlatPanel30->XiButton_WAllNone, FlatPanel30->XiButton_WSGrp, FlatPanel30->XiButton_OPass,
                           FlatPanel30->XiButton_OTrans})
      b->setEnabled(false);
    return stop(kOrderChangedText, nullptr);
  }
  const QString pay = code("f_payment");
  if (r.toInt(QStringLiteral("f_cust_group_cd")) > 0 && (pay == QLatin1String("01") || pay == QLatin1String("03"))) {
    bool hasLimit = false;
    const int left = GetGroupPayLimit(lookupDb(), code("f_icom_no"), code("f_icoms_no"), code("f_cust_group_code"),
                                      hasLimit);
    if (hasLimit && left - r.toInt64(QStringLiteral("f_tot_amt")) < 0 &&
        !AskYesCancel(QStringLiteral("현재 주문은 설정된 신용한도를 초과합니다.\r\r그래도 접수하시겠습니까?")))
      return false;
  }
  return true;
}

void Tframe_S2A1::XiButton_OTransClick() {
  if (!session_.RowOpen) return;
  if (Host) Host->HideFramePanels();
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
  if (!session_.RowOpen || !Host) return;
  Host->HideFramePanels();
  if (!CheckOrderForHandOver()) return;
  BuildCustomerSearchKeys(session_.order);
  if (!OrderPass) {
    if (!OrderPassFrameFactory()) return;
    OrderPass = OrderPassFrameFactory()(*Host);
    if (!OrderPass) return;
    OrderPass->panel()->setParent(pan_ACCEPTxx);
    OrderPass->setHost(Host);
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
