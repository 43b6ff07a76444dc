/*
 * Lists the recent drivers as menu items and turns a click into a direct dispatch of the board's
 * focused order. The items call DirectDriverChosen, while the work on a click sits in the hooks
 * that InstallDirectDriverMenu sets: find the order, ask whether it may change, dispatch it, show
 * a message and tell the board. The same list is mirrored into a second menu, the twin, which is
 * refilled by each Rebuild.
 */
#include "shell/main/direct_driver_menu.h"

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/orders/order_state.h"
#include "core/orders/recent_drivers.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "shell/board/board_interaction.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/radio_dispatch.h"
#include "shell/main/board_filter_bar.h"
#include "shell/main/main_window.h"

#include <QAction>
#include <QLayout>
#include <QPointer>

namespace drav {

DirectDriverMenu::DirectDriverMenu(QWidget *parent) : QMenu(QStringLiteral("직권배차->"), parent) {
  setObjectName(QStringLiteral("M_N_DrctDrv"));
  Rebuild();
}

void DirectDriverMenu::Rebuild() {
  clear();
  if (twin_) twin_->clear();
  const QList<RecentDriver> &drivers = DirectDrivers();
  if (drivers.isEmpty()) {
    addAction(QStringLiteral("없음"))->setEnabled(false);
    return;
  }
  for (const RecentDriver &d : drivers) {
    for (QMenu *m : {static_cast<QMenu *>(this), twin_.data()}) {
      // The twin may not be set yet or may have been deleted with the board's menus; the QPointer
      // is null in both cases.
      if (!m) continue;
      QAction *a = m->addAction(d.caption);
      a->setData(d.drvNo);
      a->setProperty("Tag", d.drvNo);
      // Copied out because `d` refers to an entry of a list that can change before the item is
      // clicked.
      const int drvNo = d.drvNo;
      connect(a, &QAction::triggered, this, [drvNo] { DirectDriverChosen(drvNo); });
    }
  }
}

void DirectDriverMenu::setTwin(QMenu *twin) {
  twin_ = twin;
  Rebuild();
}

BoardDirectDispatch DispatchOrderToDirectDriver(DbConnection &db, TMsgSender &sms, int orderNo, int drvNo) {
  BoardDirectDispatch out;
  if (orderNo <= 0 || drvNo <= 0) return out;
  DirectDispatchRequest r;
  r.drvNo = drvNo;
  r.orderNo = orderNo;
  r.order.OrderNo = -1;  // read from the current orders
  TOrder_Info info;
  LoadOrderInfo(db, orderNo, 0, info);
  // If the order was not found, r.order keeps its number -1 and no ban list is set.
  if (info.OrderNo >= 0) {
    r.order = info;
    r.restrictedComs =
        App().ComInitVals.value(IndexOfCompany(info.f_iCom_no.str(), info.f_icoms_no.str())).f_ban_drv_list;
  }
  // value() gives a default entry, not an invalid access, when the list is empty.
  const TCom_Init_Val own = App().ComInitVals.value(0);
  r.ownMinBalance = own.f_drv_limit_owner;
  r.otherMinBalance = own.f_drv_limit;
  r.askIfAlreadyDirect = true;
  r.user = App().CurUser;
  r.companies = App().companyScope();
  const DirectDispatchResult res = DirectDispatch(db, sms, r);
  out.ok = res.ok;
  // A declined question leaves ok false with an empty message, so the caller neither shows a box
  // nor reports to the board.
  out.message = res.ok || res.message == kDeclined ? QString() : res.message;
  return out;
}

void InstallDirectDriverMenu(DirectDriverMenu *menu, DbConnection &db, std::function<int()> focusedOrder,
                             std::function<bool()> mayChange) {
  // The hooks can outlive the menu, so they hold it through a guarded pointer and do nothing once
  // it is gone. The connection is a plain pointer and must live as long as the menu. Installing
  // again replaces the earlier hooks.
  QPointer<DirectDriverMenu> guard(menu);
  DirectDriverMenuHooks().changed = [guard] {
    if (guard) guard->Rebuild();
  };
  DbConnection *conn = &db;
  DirectDriverMenuHooks().clicked = [guard, conn, focusedOrder, mayChange](int drvNo) {
    if (!guard) return;
    const int orderNo = focusedOrder ? focusedOrder() : 0;
    // The order is looked up at the click and checked first, so the operator is not asked anything
    // when no row is focused.
    if (orderNo <= 0 || (mayChange && !mayChange())) return;
    const BoardDirectDispatch out = DispatchOrderToDirectDriver(*conn, MsgSenderLib(), orderNo, drvNo);
    if (!out.message.isEmpty()) ShowInfo(out.message, QString(), guard->parentWidget());
    if (out.ok)
      if (OrderBoardSink *board = Services().orderBoard)
        board->OrderSaved(QString::number(orderNo), QStringLiteral("00"), 0, false);
  };
}

void Tfrm_DRAV2_m_main::buildDirectDriverMenu() {
  drivers.M_N_DrctDrv = new DirectDriverMenu(this);
  // An order on radio dispatch is given to another driver only when the operator says so.
  InstallDirectDriverMenu(
      drivers.M_N_DrctDrv, DRAVDB, [this] { return FocusedBoardOrderNo(); },
      [this] {
        if (!board) return true;
        const QSqlRecord &o = board->interaction().ADOQuery_M_Sub.record;
        // A field absent from the record reads as an empty text, and as 0 for the driver number.
        const auto text = [&o](const char *name) { return o.value(QLatin1String(name)).toString().trimmed(); };
        return ConfirmRadioDispatch(text("f_status"), text("f_wait_cd"), text("f_per_no").toInt(),
                                    rules_.radioDispatchDriverNo, Prompts(), this);
      });
  if (!board) return;
  // The board's menus take the submenu "직권배차->" (M_N_101H, its state by the menu's rule) and
  // PopupMenu3 the same drivers, each time they are built.
  QPointer<DirectDriverMenu> recent(drivers.M_N_DrctDrv);
  board->interaction().hooks.menusBuilt = [recent](BoardMenus &menus) {
    if (!recent) return;
    menus.PopupMenu_Main->addSeparator();
    // addMenu does not take ownership, so this one menu survives when the board's menus are built
    // anew and can be added again.
    QAction *sub = menus.PopupMenu_Main->addMenu(recent);
    sub->setObjectName(QStringLiteral("M_N_101H"));
    sub->setData(QStringLiteral("M_N_101H"));
    sub->setProperty("designCaption", recent->title());
    sub->setProperty("boardItem", true);
    // Clears PopupMenu3 before filling it, so items put there earlier are lost.
    recent->setTwin(menus.PopupMenu3);
  };
}

int Tfrm_DRAV2_m_main::FocusedBoardOrderNo() const {
  if (!board) return 0;
  BoardInteraction &i = board->interaction();
  return i.FocusedBoardRow >= 0 ? i.FocusedBoardRecord.value(0).toInt() : 0;
}

}  // namespace drav
