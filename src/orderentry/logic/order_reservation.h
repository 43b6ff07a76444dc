#pragma once
// The reservation of an order: ticked on and off, its time picked as hour and ten-minute step, and
// the release lead time defaulted. Plain logic over the order row; the frame re-applies the
// reservation marks after each change. Nothing here compares with the present: the save checks the
// date and time.
#include "orderentry/logic/order_record.h"

#include <QString>

#include <optional>
#include <utility>

namespace drav {

// "예약" ticked: f_reserve "01"; unticked: "00" with date and time emptied (the lead time stays).
void SetReserved(OrderRecord &r, bool reserved);

// The hour (0..23) and minute-step (0..5) items the time panel opens on for a stored "hh:mm";
// nothing for an empty time (the lists keep their items). Digits that are no number count as 0.
std::optional<std::pair<int, int>> ReservationTimeItems(const QString &storedTime);

// "OK" of the time panel: f_resv_time := hour + ":" + minute; a lead time of 0 or less (or none)
// takes the company's default, and 60 when that is 0 or less too.
void ConfirmReservationTime(OrderRecord &r, const QString &hour, const QString &minute, int companyDefault);

}  // namespace drav
