/*
 * Checks typed order times, writes an order's times, reserves an order or cancels its reservation,
 * measures the minutes between stages and registers an order as a recurring one. The checking and
 * measuring work on plain texts, while the rest go through parameterised SQL on the connection in
 * env, which may be null. Reserving and cancelling share one path: the focused order's label and
 * remarks are freed of old marks, given new ones if a time is set, and written under a status
 * condition. UpdateOrderTimes does not call CheckHhMmText, so a caller has to check the texts
 * beforehand. Failures come back as a return value, whose form differs from routine to routine.
 */
#include "ordercommands/logic/times/order_times.h"

#include "core/codes/code_tables.h"
#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_row.h"
#include "core/text/text_helpers.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/logic/order_record.h"

namespace drav {

namespace {

// The digit test comes before toInt because toInt would also accept texts such as "+5" or " 5".
bool twoDigits(const QString &t, int max) {
  if (t.size() != 2 || !t.at(0).isDigit() || !t.at(1).isDigit()) return false;
  return t.toInt() <= max;
}

QString yn(bool on) { return on ? QStringLiteral("01") : QStringLiteral("00"); }

}  // namespace

// The checks run from coarse to fine and the first that fails picks the message: "9:30" has no
// colon at index 2 and gets the format message, "12:5" the length message, "24:00" the hour
// message and "12:60" the minute message.
QString CheckHhMmText(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  // The length is tested first because at(2) needs at least three characters.
  if (t.size() < 3 || t.at(2) != QLatin1Char(':'))
    return QStringLiteral("시간 표시형식을 맞춰주십시오.\r\r형식 : [hh:mm]");
  if (t.size() != 5) return QStringLiteral("시간 표시형식의 길이가 맞지 않습니다.\r\r길이 [hh:mm] -> 5자리");
  if (!twoDigits(t.left(2), 23))
    return QStringLiteral("시간(hour)위치에 숫자 이외의 문자등 올바르지 않은 데이터가 있습니다.");
  if (!twoDigits(t.mid(3, 2), 59))
    return QStringLiteral("분(minute)위치에 숫자 이외의 문자등 올바르지 않은 데이터가 있습니다.");
  return {};
}

// True means that the statement ran, even if no row has this number. The order's status is not
// looked at.
bool UpdateOrderTimes(const CommandEnv &env, int tableKind, int orderNo, const QDate &inDate,
                      const std::array<QString, 4> &times) {
  if (!env.db) return false;
  DbQuery q(*env.db, QStringLiteral("XiButton2Click"));
  // The literals around the table name carry no blanks, so ProcessTableName has to bring the
  // separation itself.
  return q.exec(QStringLiteral("UPDATE") + ProcessTableName(tableKind, false, q.dialect()) +
                    QStringLiteral("SET f_in_date = ?, f_in_time = ?, f_s_time = ?, f_p_time = ?, f_e_time = ?,"
                                   " f_last_time = ? WHERE f_no = ?"),
                {inDate.toString(QStringLiteral("yyyy-MM-dd")), times[0].trimmed(), times[1].trimmed(),
                 times[2].trimmed(), times[3].trimmed(), StampOf(env), orderNo});
}

// Works on a temporary OrderRecord so that the order window's own rules can be applied to two
// plain texts. Old marks go before new ones are added, otherwise reserving an order twice would
// stack them.
ReservationTexts ReservationMarked(const QString &start, const QString &note, const QString &time) {
  // The order window's rules take off every reservation mark, its own "(예약:mm-dd hh:mm)" and the
  // board's "(예약:hh:mm)" alike.
  OrderRecord r;
  r.setValue(QProcessH::f_reserve.name, QStringLiteral("00"));
  r.setValue(QProcessH::f_s_pos_drv.name, start);
  r.setValue(QProcessH::f_etc.name, note.trimmed());
  ApplyReservationMarks(r);
  ReservationTexts t{r.str(QProcessH::f_s_pos_drv.name), r.str(QProcessH::f_etc.name)};
  if (!time.isEmpty()) {
    // With time "14:30" the label begins "14:30)", which takes 6 of the 30 bytes and leaves 24 for
    // the old label; the cut falls at its end. The remarks get "(예약:14:30)" and are not shortened
    // here.
    t.start = TruncateMbcs(time + QLatin1Char(')') + t.start, 30);
    t.note = QStringLiteral("(예약:") + time + QLatin1Char(')') + t.note;
  }
  return t;
}

int ReserveOrder(const CommandEnv &env, const CommandSubject &s, const Reservation &res) {
  const int orderNo = FocusedOrderNo(s);
  if (!env.db || orderNo <= 0) return -1;
  const ReservationTexts t = ReservationMarked(FocusedText(s, "f_s_pos_drv"), FocusedText(s, "f_etc"), res.time);
  DbQuery q(*env.db, QStringLiteral("XiButton45Click"));
  // The status condition sits in the UPDATE itself, so an order dispatched since the board was
  // read is left alone. Testing the status in a separate query first would leave a gap between
  // test and write.
  if (!q.exec(QStringLiteral(
                  "UPDATE q_process_h SET f_reserve = '01', f_resv_date = ?, f_resv_time = ?, f_status = '05',"
                  " f_wait_text = ?, f_reserve_alarm = ?, f_list_order = '5', f_insung_sync = -1, f_share_time = NULL,"
                  " f_share_none = NULL, f_AutoPass = '0', f_etc = ?, f_s_pos_drv = ?, f_last_time = ?"
                  " WHERE f_no = ? AND f_status IN ('00','05')"),
              {res.date.toString(QStringLiteral("yyyy-MM-dd")), res.time, QStringLiteral("예약"), res.alarm.trimmed(),
               t.note, t.start, StampOf(env), orderNo}))
    return -1;
  // Zero rows is a normal outcome here, distinct from the -1 of a failed statement or an unusable
  // order number.
  return q.numRowsAffected();
}

// Passing an empty time to ReservationMarked takes the marks off and puts none on. Both accepted
// statuses end as '05', and f_resv_date and f_resv_time keep their former values.
int CancelReservation(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (!env.db || orderNo <= 0) return -1;
  const ReservationTexts t = ReservationMarked(FocusedText(s, "f_s_pos_drv"), FocusedText(s, "f_etc"), QString());
  DbQuery q(*env.db, QStringLiteral("XiButton3Click"));
  if (!q.exec(QStringLiteral("UPDATE q_process_h SET f_reserve = '00', f_status = '05', f_wait_text = ?,"
                             " f_reserve_alarm = '', f_s_pos_drv = ?, f_etc = ?, f_list_order = '0', f_last_time = ?"
                             " WHERE f_no = ? AND f_status IN ('00','05')"),
              {QStringLiteral("미배차"), t.start, t.note, StampOf(env), orderNo}))
    return -1;
  return q.numRowsAffected();
}

// Each stage counts from the nearest earlier one that has a time. With entry 10:00, dispatch
// 10:20, no pickup and completion 11:00 the result is 20, none and 40.
std::array<std::optional<int>, 3> StageMinutes(const QString &in, const QString &dispatched, const QString &pickedUp,
                                               const QString &completed) {
  const QString i = in.trimmed(), d = dispatched.trimmed(), p = pickedUp.trimmed(), e = completed.trimmed();
  std::array<std::optional<int>, 3> m;
  if (!d.isEmpty()) m[0] = MinutesBetweenTimes(i, d);
  if (!p.isEmpty()) m[1] = MinutesBetweenTimes(d.isEmpty() ? i : d, p);
  // The fallback ends at dispatch: with neither pickup nor dispatch the start handed over is an
  // empty text, not the entry time.
  if (!e.isEmpty()) m[2] = MinutesBetweenTimes(p.isEmpty() ? d : p, e);
  return m;
}

// Copies customer, company and route from the order's row and takes the schedule from d. The mode
// is stored with a leading "0", so 3 becomes "03", which fits one-digit modes; the driver number
// is stored for mode 3 and is NULL otherwise.
QString RegisterCopyOrder(const CommandEnv &env, int tableKind, int orderNo, const CopyDefinition &d) {
  const QString failed = ErrorMessage(9, false);
  if (!env.db) return failed;
  using H = QProcessH;
  using C = QCopyOrder;
  DbQuery src(*env.db, QStringLiteral("XiButton7Click"));
  if (!src.exec(QStringLiteral("SELECT %1 FROM%2WHERE %3 = ?")
                    .arg(ColumnList({H::f_no, H::f_igrp_no, H::f_icom_no, H::f_icoms_no, H::f_icom_nm, H::f_cust_no,
                                     H::f_cust_nm, H::f_cust_part, H::f_cust_name, H::f_cust_tel, H::f_s_pos_drv,
                                     H::f_e_pos_drv}),
                         ProcessTableName(tableKind, true, src.dialect()), H::f_no.name),
                {orderNo}) ||
      !src.next())
    return failed;
  const OrderRow order(src);
  DbQuery q(*env.db, QStringLiteral("Insert Into q_copy_order"));
  // Values bind by position: 27 columns take 26 values, because f_memo, the fifteenth, is the
  // literal ''. A new column has to be added at the same place in the column list, the
  // placeholders and the values. The order's f_icom_no and f_icoms_no are written twice, also as
  // f_com_no and f_coms_no, by which ReadCopyOrders selects.
  const bool ok = q.exec(
      QStringLiteral("INSERT INTO %1 (%2)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
          .arg(C::def().table,
               ColumnList({C::f_grp_no,      C::f_com_no,     C::f_coms_no,      C::f_ord_no,      C::f_sunday_YN,
                           C::f_monday_YN,   C::f_tuesday_YN, C::f_wednesday_YN, C::f_thursday_YN, C::f_friday_YN,
                           C::f_saturday_YN, C::f_date_to,    C::f_copy_time,    C::f_use_YN,      C::f_memo,
                           C::f_cust_no,     C::f_cust_nm,    C::f_cust_part,    C::f_cust_name,   C::f_cust_tel,
                           C::f_icom_no,     C::f_icoms_no,   C::f_icom_nm,      C::f_s_pos_drv,   C::f_e_pos_drv,
                           C::f_mode,        C::f_per_no})),
      {order.toInt(H::f_igrp_no),
       order.str(H::f_icom_no),
       order.str(H::f_icoms_no),
       order.toInt(H::f_no),
       yn(d.weekdays[0]),
       yn(d.weekdays[1]),
       yn(d.weekdays[2]),
       yn(d.weekdays[3]),
       yn(d.weekdays[4]),
       yn(d.weekdays[5]),
       yn(d.weekdays[6]),
       d.dateTo.toString(QStringLiteral("yyyy-MM-dd")),
       d.copyTime,
       yn(d.active),
       order.str(H::f_cust_no),
       order.code(H::f_cust_nm),
       order.str(H::f_cust_part),
       order.str(H::f_cust_name),
       order.str(H::f_cust_tel),
       order.str(H::f_icom_no),
       order.str(H::f_icoms_no),
       order.code(H::f_icom_nm),
       order.str(H::f_s_pos_drv),
       order.str(H::f_e_pos_drv),
       QStringLiteral("0") + QString::number(d.mode),
       d.mode == 3 ? QVariant(d.driverNo) : QVariant(QMetaType::fromType<int>())});
  if (ok) return {};
  // There is no lookup for an earlier registration; the database's duplicate-key error is what
  // reveals it.
  return q.failure() == DbFailure::DuplicateKey ? QStringLiteral("정기배송 오더로 이미 등록되어 있습니다.") : failed;
}

}  // namespace drav
