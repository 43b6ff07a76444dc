#pragma once
// The board's order times, reservations and recurring-order registration as plain routines: the
// time check of one "hh:mm" text, the correction of an order's date and four times, the
// reservation of a not-dispatched order and its cancel, the minutes between an order's stages,
// and the registration of an order as a recurring order (q_copy_order).
#include "ordercommands/logic/board/board_command.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace drav {

// The message for a time text that is not "hh:mm" with hours 00-23 and minutes 00-59; empty when
// the text is fine (an empty text is fine and stores an empty time).
QString CheckHhMmText(const QString &text);

// Writes the order's entry date and its entry, dispatch, pickup and completion times, and stamps
// the change (f_last_time by the clock). False on a database error.
bool UpdateOrderTimes(const CommandEnv &env, int tableKind, int orderNo, const QDate &inDate,
                      const std::array<QString, 4> &times);

// The start label and remarks with the reservation marks of the board and of the order window
// taken off (the order window's rules), and, with a reserved time "hh:mm", the board's marks put
// on: time + ")" before the label (cut to 30 bytes) and "(예약:" + time + ")" before the remarks.
struct ReservationTexts {
  QString start;
  QString note;
};
ReservationTexts ReservationMarked(const QString &start, const QString &note, const QString &time);

struct Reservation {
  QDate date;
  QString time;   // "hh:mm"
  QString alarm;  // minutes before the time at which the reservation is released
};
// Reserves the focused order (only while it is "00" or "05"); the number of rows changed (0: the
// order was no longer waiting or not dispatched), -1 on a database error.
int ReserveOrder(const CommandEnv &env, const CommandSubject &subject, const Reservation &reservation);
// Cancels the focused order's reservation (only while it is "00" or "05"); as ReserveOrder.
int CancelReservation(const CommandEnv &env, const CommandSubject &subject);

// The minutes of dispatch, pickup and completion (none where the stage has no time): dispatch from
// entry; pickup from dispatch, or entry without one; completion from pickup, or dispatch without
// one. An empty time counts as 00:00.
std::array<std::optional<int>, 3> StageMinutes(const QString &in, const QString &dispatched, const QString &pickedUp,
                                               const QString &completed);

// A recurring order as the registration panel defines it.
struct CopyDefinition {
  std::array<bool, 7> weekdays{};  // Sunday to Saturday
  bool active = true;              // "적용"
  QDate dateTo;                    // "만료일자"
  QString copyTime;                // "hh:mm"
  int mode = 0;                    // "00" 미배차 ... "03" 직권대기
  int driverNo = 0;                // the fixed driver of 직권대기
};
// Registers the focused order (read from the table of its kind) as a recurring order; empty when
// it was registered, else the text shown: "정기배송 오더로 이미 등록되어 있습니다." for an order
// registered before, error 9 for any other failure.
QString RegisterCopyOrder(const CommandEnv &env, int tableKind, int orderNo, const CopyDefinition &definition);

}  // namespace drav
