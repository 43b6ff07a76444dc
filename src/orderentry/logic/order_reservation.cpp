/*
 * Writes an order's reservation flag, time and alarm lead into its record, and turns a stored time
 * back into list positions.
 */
#include "orderentry/logic/order_reservation.h"

#include "core/db/tables/order_tables.h"

namespace drav {

void SetReserved(OrderRecord &r, bool reserved) {
  r.setValue(QProcessH::f_reserve.name, reserved ? QStringLiteral("01") : QStringLiteral("00"));
  // Reserving leaves date and time as they are; only cancelling empties them.
  if (reserved) return;
  r.setValue(QProcessH::f_resv_date.name, QString());
  r.setValue(QProcessH::f_resv_time.name, QString());
}

std::optional<std::pair<int, int>> ReservationTimeItems(const QString &storedTime) {
  const QString t = storedTime.trimmed();
  if (t.isEmpty()) return std::nullopt;
  const auto number = [&t](int from) {
    bool ok = false;
    const int v = t.mid(from, 2).toInt(&ok);
    return ok ? v : 0;
  };
  // Digits are read at fixed positions: "14:37" gives hour 14 and ten-minute step 3, while "25:70"
  // gives 0 and 0.
  const int hour = number(0);
  const int step = number(3) / 10;
  return std::make_pair(hour >= 0 && hour <= 23 ? hour : 0, step >= 0 && step <= 5 ? step : 0);
}

void ConfirmReservationTime(OrderRecord &r, const QString &hour, const QString &minute, int companyDefault) {
  r.setValue(QProcessH::f_resv_time.name, hour + QLatin1Char(':') + minute);
  bool ok = false;
  int lead = r.str(QProcessH::f_reserve_alarm.name).trimmed().toInt(&ok);
  if (!ok) lead = 0;
  // A positive lead already stored wins; otherwise the company default applies, or 60 if that
  // isn't positive.
  if (lead > 0) return;
  lead = companyDefault > 0 ? companyDefault : 60;
  r.setValue(QProcessH::f_reserve_alarm.name, QString::number(lead));
}

}  // namespace drav
