#include "orderpanels/order_block_addr_host.h"

#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "orderpanels/select_addr_cd.h"
#include "shell/shell_context.h"

#include <QPushButton>

namespace drav {

OrderBlockAddrHost::OrderBlockAddrHost(Tframe_S2A1 &frame, int block) : frame_(frame), block_(block) {}

OrderBlockAddrHost::Columns OrderBlockAddrHost::columnsOf(int block) {
  switch (block) {
    case 0:
      return {{QStringLiteral("f_xxxxx"), QStringLiteral("f_pic_pos")},
              QStringLiteral("f_xxxxx_cd"),
              QStringLiteral("f_address"),
              QStringLiteral("f_lon"),
              QStringLiteral("f_lat")};
    case 1:
      return {{QStringLiteral("f_s_pos"), QStringLiteral("f_s_pos_drv")},
              QStringLiteral("f_s_dong_cd"),
              QStringLiteral("f_s_address"),
              QStringLiteral("f_s_lon"),
              QStringLiteral("f_s_lat")};
    default:
      return {{QStringLiteral("f_e_pos"), QStringLiteral("f_e_pos_drv")},
              QStringLiteral("f_e_dong_cd"),
              QStringLiteral("f_e_address"),
              QStringLiteral("f_e_lon"),
              QStringLiteral("f_e_lat")};
  }
}

void OrderBlockAddrHost::setPlaceName(const QString &name) {
  for (const QString &c : columnsOf(block_).placeNames) frame_.session().order.setValue(c, name);
}

void OrderBlockAddrHost::setAreaCode(const QString &code) {
  frame_.session().order.setValue(columnsOf(block_).code, code);
}

void OrderBlockAddrHost::setAddressText(const QString &text) {
  frame_.session().order.setValue(columnsOf(block_).address, text);
}

void OrderBlockAddrHost::setCoordinates(double lon, double lat) {
  const Columns c = columnsOf(block_);
  frame_.session().order.setValue(c.lon, lon);
  frame_.session().order.setValue(c.lat, lat);
}

void OrderBlockAddrHost::paintCoordinateButton(bool known) { frame_.PaintMapButton(block_, known); }

void OrderBlockAddrHost::resetDistance() {
  if (block_ > 0) frame_.session().order.setValue(QStringLiteral("f_distans"), 0);
}

void OrderBlockAddrHost::followUp() {
  frame_.ShowRecord();
  frame_.UpdatePlaceholders();
  if (block_ == 0) return;
  frame_.ShowFrequentPlaces(block_);
  if (FrameHooks().calcOrderFee) FrameHooks().calcOrderFee(frame_);
  if (block_ == 2) frame_.CalcOrderTotals(0);
  frame_.ShowRecord();
}

void OrderBlockAddrHost::moveFocus() {
  if (block_ == 2) {
    // A fee is there: on to saving; none yet: to the fee.
    QWidget *target = nullptr;
    if (frame_.session().order.toInt64(QStringLiteral("f_aply_amt")) >= 1000)
      target = frame_.FlatPanel30 && frame_.FlatPanel30->isVisible()
                   ? static_cast<QWidget *>(frame_.FlatPanel30->XiButton_Save)
               : frame_.FlatPanel6 ? frame_.FlatPanel6->XiButton_SaveD
                                   : nullptr;
    else
      target = frame_.pan_amt_choice ? frame_.pan_amt_choice->DBEdit56 : nullptr;
    if (target) target->setFocus();
    return;
  }
  // The block's address memo is not part of the frame yet: the block's area edit keeps the focus.
  if (TDBEdit *e = frame_.blockEdit(frame_.fullLayoutShown() ? 0 : 1, block_, 6)) e->setFocus();
}

Tframe_SelectAddrCD &OrderWindowAddrPopup(Tfrm_DRAV2_S2A &window) {
  auto *popup = qobject_cast<Tframe_SelectAddrCD *>(window.SelectAddrCD);
  if (!popup) {
    popup = new Tframe_SelectAddrCD(&window, DataModuleAddrConnections());
    popup->ShowSearchMode(Shell().IniOpts.NewAddressSearchFirst);
    window.SelectAddrCD = popup;
  }
  return *popup;
}

void SearchOrderBlockArea(Tframe_S2A1 &frame, int block, const QString &text) {
  Tfrm_DRAV2_S2A *window = frame.Host;
  if (!window || block < 0 || block > 2 || !frame.session().RowOpen) return;
  Tframe_SelectAddrCD *popup = &OrderWindowAddrPopup(*window);
  AddrCodeHost *host = popup->adoptHost(std::make_unique<OrderBlockAddrHost>(frame, block));
  QWidget *panel = frame.blockEdit(frame.fullLayoutShown() ? 0 : 1, block, 6);
  QWidget *area = frame.pan_ACCEPTxx ? frame.pan_ACCEPTxx : &frame;
  QPoint at = panel ? panel->mapTo(area, QPoint(0, panel->height())) : QPoint(0, 0);
  // Under the edit, kept inside the frame's entry area.
  at.setX(qMax(0, qMin(at.x(), area->width() - popup->pan_ADD->width())));
  popup->Prepare(area, at, host);
  QString code, dong, addrText;
  const TCallData &call = frame.session().CallData;
  if (!popup->SearchAddr(text.trimmed(), call.AreaSqlList, call.AreaStarList, code, dong, addrText, true)) return;
  // A single hit: the block takes it as the panels do (no point yet; the order fills it later).
  host->setPlaceName(dong);
  host->setAreaCode(code);
  host->setAddressText(addrText);
  host->followUp();
  host->moveFocus();
}

}  // namespace drav
