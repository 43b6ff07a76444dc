#pragma once
// The drivers' area texts as plain logic over the order record.
//
// Drivers' handsets and the dispatch boards show an order by its two base-area texts,
// f_s_pos_drv (start) and f_e_pos_drv (arrival). The order window decorates them with marks a
// driver reads at a glance: the vehicle tag before the arrival ("1톤카:", "다:", "대리:"), the
// commission-free mark "무/" before the start, the surcharge kind ("/야간"), the round-trip mark
// (":왕복" or "/왕복"), the via places joined with "-", and while the order is reserved the
// reserved time before the start and "(예약:mm-dd hh:mm)" before the delivery note.
//
// Every rebuild strips the old marks first and puts the current ones back, so rebuilding an
// unchanged order gives the same texts. The frame keeps the vehicle tag and the two via texts in
// the order window, stores what these routines return and recomputes the totals afterwards.
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QStringList>

namespace drav {

// The vehicle tag of an order from its vehicle kind f_car and sub-code f_car_code ("" for a
// motorcycle and for kinds without a tag). The frame stores it as the window's vehicle tag text
// and then refreshes the order method.
QString CarTagText(const QString &car, const QString &carCode);

// The marks the frame may have put into a driver text, in the order they are removed (a longer
// tag stands before a shorter one that it contains, such as "11톤카:" before "1톤카:").
const QStringList &DriverTextTags();

// The text with every occurrence of every mark of DriverTextTags removed, the table walked once
// from its first entry.
QString StripCarTags(const QString &text);

// The order window's state that the driver texts are built from.
struct DriverTextInput {
  QString carTag;                // the window's vehicle tag text (CarTagText)
  QString startVia;              // the window's start-side via text
  QString arrivalVia;            // the window's arrival-side via text
  int surchargeIndex = 0;        // item index of the surcharge list FC_101 (0 "-", 2 "할증": no mark)
  QString surchargeText;         // the list's text
  bool roundTripTicked = false;  // CheckBox6 "왕복"
};

// Rebuilds f_s_pos_drv and f_e_pos_drv from the record and the window's state, then renews the
// reservation marks (ApplyReservationMarks). The frame recomputes the totals afterwards.
void BuildDriverPositionTexts(OrderRecord &r, const DriverTextInput &in);

// Removes an old reservation mark from f_s_pos_drv ("hh:mm)" at its front, also when it stands
// behind a leading "무/") and from f_etc ("(예약:" up to the next ")", or its first 12 bytes in
// code page 949 when no ")" follows); then, when f_reserve is "01" and the trimmed f_resv_time
// has five characters, puts time + ")" before f_s_pos_drv and
// "(예약:" + characters 6-10 of f_resv_date + " " + time + ")" before f_etc.
void ApplyReservationMarks(OrderRecord &r);

// Whether the automatic driver group applies at `hour` for a company whose automatic-group hours
// run from startHour to endHour: equal hours mean always; startHour < endHour means
// startHour <= hour < endHour; startHour > endHour runs over midnight (hour >= startHour or
// hour < endHour).
bool AutoGroupHourApplies(int startHour, int endHour, int hour);

// Which of the company's six automatic-group flags governs an order's vehicle:
// 0 motorcycles ("00", "01"); 1 cars "02" with sub-code "00" or "01"; 2 cars "02" with sub-code
// "06"; 3 other cars and freight "06"; 4 subway ("03", "04"); 5 every other kind.
int AutoGroupVehicleSlot(const QString &car, const QString &carCode);

}  // namespace drav
