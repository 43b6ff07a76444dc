/*
 * Shows the focused order's driver on the map. The partner record is looked up first, because the
 * map call needs to know whether the order is on the platform.
 */
#include "ordercommands/logic/board/driver_position.h"

#include "core/lookups/driver_lookups.h"
#include "core/orders/partner_records.h"

namespace drav {

int FocusedOrderDriver(const CommandSubject &s) {
  return FocusedText(s, "f_status") == QLatin1String("00") ? FocusedInt(s, "f_per_no") : FocusedInt(s, "f_drv_no");
}

CommandOutcome M_N_201Click(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  QString kmOrderId;
  bool pickedUp = false;
  // Only the existence of a record counts here, not its id or pick-up state.
  const bool onPlatform = GetKmcOrderState(*env.db, orderNo, kmOrderId, pickedUp) != kNoKmcRecord;
  ShowOrderDriverPosition(env.owner, orderNo, FocusedOrderDriver(s), onPlatform);
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
