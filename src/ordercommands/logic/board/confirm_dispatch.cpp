/*
 * Gives orders dropped on a driver to that driver after one confirmation, and works out what their
 * board rows show meanwhile. The dragged order goes first and decides whether the step continues;
 * if it carries the tick, the other ticked orders follow. Each success is passed to
 * drop.dispatched with the values from DirectWaitRowValues, so rows change one by one, while the
 * operator gets a single closing message.
 */
#include "ordercommands/logic/board/confirm_dispatch.h"

#include "core/orders/order_state.h"
#include "core/ui/prompt.h"
#include "shell/logic/board/board_rows.h"

namespace drav {

// Two kinds of key share the one hash: fixed record fields, set first, and the display columns,
// whose index depends on the layout. Where both name the same index, the column's value wins
// because it is assigned later.
QHash<int, QVariant> DirectWaitRowValues(const BoardColumnLayout &layout, const TDriver_Info &driver,
                                         const QString &stamp) {
  QHash<int, QVariant> v;
  v[4] = QString();  // f_s_time
  v[5] = QString();  // f_p_time
  v[kBoardFieldStatus] = QStringLiteral("00");
  v[17] = stamp;                             // f_last_time
  v[20] = QString::number(driver.f_grp_no);  // f_xgrp_no
  v[21] = driver.f_com_no.str();
  v[22] = driver.f_coms_no.str();
  v[kBoardFieldReserve] = QStringLiteral("00");
  v[24] = QStringLiteral("00");  // f_wait_cd
  for (const BoardColumnDef &c : layout.columns) {
    // A negative entry has no catalogue code, so such a column gets no value here; otherwise entry
    // 3, for example, is code 4, the state column.
    if (c.entry < 0) continue;
    switch (c.entry + 1) {  // the column's code in the board's column table
      case 4: v[c.index] = QStringLiteral("직권대기"); break;
      case 16: v[c.index] = driver.f_user_nm; break;
      case 20:
      case 21:
      case 22: v[c.index] = QString(); break;
      case 49: v[c.index] = driver.ComName + QStringLiteral("-") + driver.ComsName; break;
      case 50: v[c.index] = driver.f_user_ID; break;
      // The driver's number goes to "Drv.No.", where the board shows the driver's number.
      case 56: v[c.index] = QString::number(driver.DrvNo); break;
      default: break;
    }
  }
  return v;
}

namespace {

void tell(const CommandEnv &env, const QString &text) {
  if (!text.isEmpty()) env.prompts->ask(PromptKind::Information, text, QString(), env.owner);
}

}  // namespace

// Checks run before the question, so the operator is not asked about a drop that would be refused
// anyway. The prompts test also covers tell(), which uses env.prompts unchecked.
CommandOutcome ConfirmDispatch(const CommandEnv &env, const CommandSubject &s, const BoardDrop &drop, TMsgSender &sms) {
  const int orderNo = drop.dragged.value(0).toInt();
  if (orderNo <= 0 || drop.drvNo < 100 || !env.db || !env.prompts) return {CommandOutcome::Refused, {}, false, false};
  // A drop gives an order to a driver as the menu's "직권/SMS 배차" does: only with that right.
  if (!s.user.f_x5) return {CommandOutcome::Refused, {}, false, false};
  const QString driver = drop.drvId + QStringLiteral(":") + drop.drvName;
  const bool ticked = drop.dragged.value(kBoardColTick).toBool();
  const QString question = (ticked ? QString::number(drop.tickedCount) + QStringLiteral("건의 ") : QString()) +
                           QStringLiteral("오더를 ") + driver + QStringLiteral("기사님에게") + QStringLiteral("\n\r") +
                           QStringLiteral("배차하시겠습니까?");
  if (env.prompts->ask(PromptKind::YesCancel, question, QString(), env.owner) != PromptAnswer::Yes)
    return {CommandOutcome::Declined, {}, false, false};

  const TCom_Init_Val own = s.settings.value(0);
  // One request serves the whole drop: driver, limits and user stay fixed, and the lambda below
  // changes just the order number and the check flag before each call.
  DirectDispatchRequest r;
  r.drvNo = drop.drvNo;
  r.ownMinBalance = own.f_drv_limit_owner;
  r.otherMinBalance = own.f_drv_limit;
  r.restrictedComs = own.f_ban_drv_list;
  r.order.OrderNo = -1;  // read from the current orders
  r.user = s.user;
  r.companies = s.companies;
  const auto dispatch = [&](const BoardRecord &record, bool check) {
    r.orderNo = record.value(0).toInt();
    r.checkDriver = check;
    const DirectDispatchResult out = DirectDispatch(*env.db, sms, r);
    // A refused order is not reported, so its row is left alone; without a layout there are no
    // column indexes to fill, and nothing is reported either.
    if (out.ok && drop.dispatched && drop.layout)
      drop.dispatched(record, DirectWaitRowValues(*drop.layout, out.driver, out.stamp));
    return out;
  };

  // A failure here ends the whole step before any other ticked order is tried. An empty message
  // means there is nothing to tell, and the outcome is then Declined instead of Refused.
  const DirectDispatchResult first = dispatch(drop.dragged, true);
  if (!first.ok) {
    tell(env, first.message);
    return {first.message.isEmpty() ? CommandOutcome::Declined : CommandOutcome::Refused, first.message, false, false};
  }
  const QString done = QStringLiteral(" 기사님에게") + QStringLiteral("\n\r") + QStringLiteral("배차했습니다.");
  if (!ticked) {
    const QString text = QStringLiteral("오더를 ") + driver + done;
    tell(env, text);
    return {CommandOutcome::Done, text, false, false};
  }
  // The other ticked orders follow without the driver checks; one that is refused keeps its row
  // and is not counted.
  int count = 1;
  // The dragged order may be among the ticked ones and is skipped by number, since it has been
  // dispatched and counted already. With four ticked orders including it and one refusal, count
  // goes from 1 to 3, and the closing message says 3.
  for (const BoardRecord &record : drop.ticked) {
    if (record.value(0).toInt() == orderNo || record.value(0).toInt() <= 0) continue;
    if (dispatch(record, false).ok) ++count;
  }
  const QString text = QString::number(count) + QStringLiteral("건의 오더를 ") + driver + done;
  tell(env, text);
  return {CommandOutcome::Done, text, false, false};
}

}  // namespace drav
