#include "core/orders/order_state.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/company/company_env.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/lookups/driver_lookups.h"
#include "core/messages/sms_notices.h"
#include "core/orders/order_history.h"
#include "core/orders/order_numbers.h"
#include "core/orders/order_row.h"
#include "core/orders/recent_drivers.h"
#include "core/ui/prompt.h"

#include <QLocale>

namespace drav {

namespace {

const QString kReservedQuestion = QStringLiteral(
    "[알림-서버 프로그램에 의한 정상적인 예약 후 처리가 아닙니다]\r\r선택하신 오더는 예약 오더입니다.\r\r"
    "예약 오더에서 해제하고 임의 변경하시겠습니까?\r\r"
    "--------------------------------------------------------------\r\r"
    " ** 예약 오더를 임의 변경(미배차 제외)하면 오더의 날짜가 [오늘]로 변경됩니다.\r\r"
    " ** Note / 자동 접수 프로그램이 처리하지 못한 예약 오더는\r"
    "               서버에 의해 예약 시간 30분 전에 [미배차]상태로\r"
    "               자동 전환됩니다. ");

const QString kBalanceShort =
    QStringLiteral("회원사 충전금 부족으로 배차(대기)할 수 없습니다.\r\r--- 현재 충전금 시재 : ");

// A whole amount with thousands separators ("1,234,567").
QString groupDigits(qint64 n) { return QLocale(QLocale::English).toString(n); }

bool isOneOf(const QString &s, std::initializer_list<const char *> codes) {
  for (const char *c : codes)
    if (s == QLatin1String(c)) return true;
  return false;
}

// The SET list of an UPDATE: every value bound; a column set to nothing is written NULL (an empty
// text is no value for an integer column). `written` keeps each column with its value (null for
// NULL), for reading the change back.
struct Assignments {
  QStringList parts;
  QVariantList values;
  QList<QPair<QString, QVariant>> written;
  Assignments &set(const char *column, const QVariant &value) {
    parts << QLatin1String(column) + QStringLiteral(" = ?");
    values << value;
    written.append({QLatin1String(column), value});
    return *this;
  }
  Assignments &null(const char *column) {
    parts << QLatin1String(column) + QStringLiteral(" = NULL");
    written.append({QLatin1String(column), QVariant()});
    return *this;
  }
  QString sql() const { return parts.join(QStringLiteral(", ")); }
};

// The columns that tell one state change of an order from another: the state, the drivers and the
// change stamp. What a change wrote into them identifies it when its COMMIT went unanswered.
const char *const kTellingColumns[] = {"f_status", "f_wait_cd", "f_wait_text", "f_drv_no",   "f_per_no",
                                       "f_drv_id", "f_per_id",  "f_drv_nm",    "f_last_time"};

// A statement that failed on a connection merely dropped (a killed backend, a cut idle connection)
// is worth one more try on a fresh connection; one that found the database not answering is not.
bool worthAnotherLook(const DbQuery &q) { return q.failure() == DbFailure::Connection && !DatabaseUnreachable(); }

// After a COMMIT whose reply was lost: does the order row carry what the change wrote? Applied when
// every telling column holds the written value; NotApplied when it does not (the change was not
// stored, or someone changed the row since: the guarded UPDATE, run again, tells which); Unknown
// when the row cannot be read.
ReadBack readBackChange(DbConnection &db, const QString &table, int orderNo, const Assignments &a) {
  QList<QPair<QString, QVariant>> telling;
  for (const auto &w : a.written)
    for (const char *c : kTellingColumns)
      if (w.first == QLatin1String(c)) telling << w;
  QStringList columns;
  for (const auto &t : telling) columns << t.first;
  const QString sql = QStringLiteral("SELECT %1 FROM%2WHERE f_no = ?").arg(columns.join(QStringLiteral(", ")), table);
  for (int look = 0; look < 2; ++look) {
    DbQuery q(db, QStringLiteral("read back"));
    if (!q.exec(sql, {orderNo}) || !q.next()) {
      if (q.ok()) return ReadBack::NotApplied;  // no such row
      if (look == 0 && worthAnotherLook(q)) continue;
      return ReadBack::Unknown;
    }
    for (const auto &t : telling) {
      const QVariant v = q.value(t.first);
      const bool same =
          t.second.isNull() ? v.isNull() : !v.isNull() && v.toString().trimmed() == t.second.toString().trimmed();
      if (!same) return ReadBack::NotApplied;
    }
    return ReadBack::Applied;
  }
  return ReadBack::Unknown;
}

// The message of a change the database could not be asked about, or whose outcome is unknown:
// nothing while the database does not answer (the connection-failure notice tells the operator),
// else the standard failure text.
QString unreadMessage() { return DatabaseUnreachable() ? QString() : ErrorMessage(7, false); }

const QString kEmpty = QStringLiteral("");

// The hand-over columns of a driver's company and the clean-up of completion, cancel and penalty.
void clearDriverCompany(Assignments &a) {
  a.null("f_xgrp_no").set("f_xcom_no", kEmpty).set("f_xcoms_no", kEmpty).set("f_xcom_nm", kEmpty);
}
void clearCompletion(Assignments &a) {
  a.null("f_e_per_set").null("f_e_per_no").set("f_e_per_no_charge", 0).set("f_calc_YN1", QStringLiteral("00"));
}
void clearCancel(Assignments &a) {
  a.set("f_cNc_time", kEmpty)
      .set("f_penalty_YN", QStringLiteral("00"))
      .set("f_cancel_cd", kEmpty)
      .set("f_cancel_txt", kEmpty);
}
void setDriverCompany(Assignments &a, const TDriver_Info &d) {
  a.set("f_xgrp_no", d.f_grp_no)
      .set("f_xcom_no", d.f_com_no.str())
      .set("f_xcoms_no", d.f_coms_no.str())
      .set("f_xcom_nm", d.ComName + QStringLiteral("-") + d.ComsName);
}

// Did the order stay as the caller read it?
bool stillAsRead(const OrderStateChange &c, const TOrder_Info &o) {
  if (!c.expectedLastTime.isEmpty()) return o.f_last_time == c.expectedLastTime;
  const QString status = o.f_status.str();
  if (c.expectedStatus != status) return false;
  if (status == QLatin1String("00")) return c.expectedWaitCd != QLatin1String("00") || c.expectedPerNo == o.f_per_no;
  if (isOneOf(status, {"01", "02", "03", "07"})) return c.expectedDrvNo == o.f_drv_no;
  return isOneOf(status, {"04", "05", "06", "09"});
}

}  // namespace

bool LoadOrderInfo(DbConnection &db, int orderNo, int tableKind, TOrder_Info &info) {
  info.OrderNo = -1;
  using H = QProcessH;
  const QString sql =
      QStringLiteral("SELECT %1 FROM%2WHERE %3 = ?")
          .arg(ColumnList({H::f_igrp_no,      H::f_icom_no,  H::f_icoms_no, H::f_sGROUP_NO, H::f_k_cd,
                           H::f_kcom_no,      H::f_kcoms_no, H::f_xcom_no,  H::f_xcoms_no,  H::f_status,
                           H::f_ban_drv_list, H::f_car,      H::f_car_code, H::f_icom_nm,   H::f_wait_cd,
                           H::f_DRV_add_amt,  H::f_drv_no,   H::f_per_no,   H::f_reserve,   H::f_order_type,
                           H::f_last_time}),
               ProcessTableName(tableKind, true, db.dialect(), QStringLiteral(" q_process_h ")), H::f_no.name);
  DbQuery q(db, QStringLiteral("LoadOrderInfo"));
  bool found = q.exec(sql, {orderNo}) && q.next();
  if (!found && !q.ok() && worthAnotherLook(q)) found = q.exec(sql, {orderNo}) && q.next();
  if (!found) return q.ok();
  const OrderRow row(q);
  info.OrderNo = orderNo;
  info.TableKind = tableKind;
  info.f_iGrp_No = row.toInt(H::f_igrp_no);
  info.f_sgroup_no = row.toInt(H::f_sGROUP_NO);
  info.f_iCom_no = row.str(H::f_icom_no);
  info.f_icoms_no = row.str(H::f_icoms_no);
  info.f_icom_nm = row.str(H::f_icom_nm);
  info.f_k_cd = row.str(H::f_k_cd);
  info.f_kcom_no = row.str(H::f_kcom_no);
  info.f_kcoms_no = row.str(H::f_kcoms_no);
  info.f_status = row.str(H::f_status);
  info.f_ban_drv_list = row.code(H::f_ban_drv_list);
  info.f_order_type = row.str(H::f_order_type);
  info.f_car = row.str(H::f_car);
  info.f_car_code = row.str(H::f_car_code);
  info.f_DRV_add_amt = row.toInt(H::f_DRV_add_amt);
  info.f_wait_cd = row.str(H::f_wait_cd);
  const QString status = info.f_status.str();
  const bool waiting = status == QLatin1String("00") || status == QLatin1String("05");
  info.f_drv_no = waiting ? 0 : row.toInt(H::f_drv_no);
  info.f_per_no =
      status == QLatin1String("00") && info.f_wait_cd.str() == QLatin1String("00") ? row.toInt(H::f_per_no) : 0;
  info.f_reserve = row.flag(H::f_reserve);
  info.f_last_time = row.code(H::f_last_time);
  return true;
}

bool SetOrderState(DbConnection &db, const OrderStateChange &c, QString &message) {
  message.clear();
  TOrder_Info o;
  if (!LoadOrderInfo(db, c.orderNo, c.tableKind, o)) {
    // Not read: nothing is known of a change.
    message = unreadMessage();
    return false;
  }
  if (!stillAsRead(c, o)) {
    message = ErrorMessage(4, false);
    return false;
  }
  const QString cur = o.f_status.str();
  const int readDrvNo = o.f_drv_no;
  if (c.orderNo < 1) {
    message = ErrorMessage(6, false);
    return false;
  }
  const QString &to = c.newStatus;
  if (to == QLatin1String("00") && o.f_DRV_add_amt < 1) {
    message = QStringLiteral("요금을 입력한 후 진행하십시요.");
    return false;
  }
  if (o.f_reserve && !AskYesCancel(kReservedQuestion)) {
    message = kDeclined;
    return false;
  }
  if (to == QLatin1String("00")) {
    Currency balance, shareLimit;
    bool read = false;
    if (!CheckCompanyBalance(db, o.f_iCom_no.str(), o.f_icoms_no.str(), balance, shareLimit, &read)) {
      // A balance the database did not give is no shortage.
      message = read ? kBalanceShort + groupDigits(balance.toWon()) : unreadMessage();
      return false;
    }
    if (c.newWaitCd == QLatin1String("03")) {
      Currency master, limit;
      bool limitRead = false;
      if (!CheckGroupShareLimit(db, QString::number(o.f_iGrp_No), master, limit, &limitRead)) {
        if (!limitRead) {
          message = unreadMessage();  // a master's account not read is no shortfall
          return false;
        }
        message = QStringLiteral("워크그룹 관리사의 결제 잔액(") + groupDigits(master.toWon()) +
                  QStringLiteral("원)이\r\r공유 제한금액 ") + groupDigits(limit.toWon()) +
                  QStringLiteral(
                      "원에 미달되어 공유대기가 불가능합니다.\r\r"
                      "-----------------------------------------------\r\r그룹 관리사에 문의 바랍니다.");
        return false;
      }
    }
  }
  if (isOneOf(cur, {"01", "02", "03", "04", "07"})) {
    const QString question =
        QStringLiteral(
            "선택하신 오더는 이미 배차 또는 픽업, 완료된 오더입니다.\r\r현재상태를 확인한 상태에서의 오더[->") +
        GetCodeName(23, to) +
        QStringLiteral(
            "] 변경입니까?\r\r---------------------------------------------------------\r\r"
            " ** Note / 배차(or 픽업)된 오더는 이미 운행기사가 정해진 오더입니다.\r"
            "               변경 전에 기사와의 합의 여부를 꼭 확인하십시오.");
    if (!AskYesCancel(question)) {
      message = kDeclined;
      return false;
    }
  }

  const QString now = Clock::time().toString(QStringLiteral("hh:mm"));
  const QString today = Clock::todayText();
  const bool stampWait = cur != QLatin1String("00");
  Assignments a;
  const bool fromOpen = isOneOf(cur, {"00", "01", "02", "04", "05", "06", "07", "09"});
  TDriver_Info dispatchedTo;  // the driver a dispatch hands the order to
  if (to == QLatin1String("05")) {
    if (!fromOpen) {
      message = QStringLiteral("미배차로 전환 할 수 없는 오더입니다.");
      return false;
    }
    a.set("f_status", QStringLiteral("05")).set("f_wait_cd", kEmpty).set("f_wait_text", QStringLiteral("미배차"));
    a.set("f_w_time", kEmpty).set("f_s_time", kEmpty).set("f_p_time", kEmpty).set("f_e_time", kEmpty);
    a.set("f_in_date", today).null("f_drv_no").set("f_drv_id", kEmpty).set("f_drv_nm", kEmpty);
    a.null("f_per_no").set("f_per_id", kEmpty);
    clearDriverCompany(a);
    clearCompletion(a);
    clearCancel(a);
    a.set("f_list_order", QStringLiteral("0"));
  } else if (to == QLatin1String("00")) {
    if (!fromOpen) {
      message = QStringLiteral("대기로 전환 할 수 없는 오더입니다.");
      return false;
    }
    const QString &wait = c.newWaitCd;
    TDriver_Info d;
    if ((wait == QLatin1String("00") || wait == QLatin1String("04")) && !LoadDriverInfo(db, c.drvNo, d)) {
      message = unreadMessage();  // the driver's name and company are not written empty
      return false;
    }
    if (wait == QLatin1String("04")) {
      a.set("f_status", QStringLiteral("01"))
          .set("f_wait_cd", QStringLiteral("04"))
          .set("f_wait_text", QStringLiteral("배차"));
      a.set("f_s_time", now).set("f_p_time", kEmpty).set("f_e_time", kEmpty).set("f_in_date", today);
      a.set("f_drv_no", c.drvNo).null("f_per_no").set("f_drv_id", d.f_user_ID).set("f_per_id", kEmpty);
      a.set("f_drv_nm", d.f_user_nm);
      setDriverCompany(a, d);
      clearCompletion(a);
      clearCancel(a);
      a.set("f_list_order", QStringLiteral("2"));
    } else {
      const bool direct = wait == QLatin1String("00");
      a.set("f_status", QStringLiteral("00")).set("f_wait_cd", wait);
      a.set("f_wait_text", direct ? QStringLiteral("직권대기") : GetCodeName(17, wait));
      if (stampWait) a.set("f_w_time", now);
      a.set("f_s_time", kEmpty).set("f_p_time", kEmpty).set("f_e_time", kEmpty).set("f_in_date", today);
      a.null("f_drv_no");
      if (direct)
        a.set("f_per_no", c.drvNo).set("f_drv_id", kEmpty).set("f_per_id", d.f_user_ID).set("f_drv_nm", d.f_user_nm);
      else
        a.null("f_per_no").set("f_drv_id", kEmpty).set("f_per_id", kEmpty).set("f_drv_nm", kEmpty);
      clearDriverCompany(a);
      clearCompletion(a);
      clearCancel(a);
      a.set("f_list_order", QStringLiteral("1"));
    }
  } else if (to == QLatin1String("01")) {
    if (!(cur == QLatin1String("00") && o.f_wait_cd.str() == QLatin1String("00") && o.f_per_no > 99)) {
      message = QStringLiteral("직권대기 오더만 배차완료가 가능합니다.");
      return false;
    }
    TDriver_Info d;
    if (!LoadDriverInfo(db, o.f_per_no, d)) {
      message = unreadMessage();
      return false;
    }
    dispatchedTo = d;
    dispatchedTo.DrvNo = o.f_per_no;
    a.set("f_status", QStringLiteral("01")).set("f_wait_cd", kEmpty).set("f_wait_text", QStringLiteral("배차"));
    if (stampWait) a.set("f_w_time", now);
    a.set("f_s_time", now).set("f_p_time", kEmpty).set("f_e_time", kEmpty).set("f_in_date", today);
    a.set("f_drv_no", o.f_per_no).null("f_per_no").set("f_drv_id", d.f_user_ID).set("f_per_id", kEmpty);
    a.set("f_drv_nm", d.f_user_nm);
    setDriverCompany(a, d);
    clearCompletion(a);
    a.set("f_settle_YN", d.f_settle_YN.str()).set("f_list_order", QStringLiteral("2"));
  } else if (to == QLatin1String("02")) {
    if (cur != QLatin1String("01")) {
      message = QStringLiteral("배차된 오더만 픽업완료가 가능합니다.");
      return false;
    }
    a.set("f_status", QStringLiteral("02")).set("f_wait_text", QStringLiteral("픽업")).set("f_p_time", now);
    a.set("f_e_time", kEmpty).set("f_in_date", today);
    clearCompletion(a);
    a.set("f_list_order", QStringLiteral("3"));
  } else if (to == QLatin1String("03")) {
    if (!isOneOf(cur, {"01", "02"})) {
      message = QStringLiteral("배차된 오더만 픽업완료가 가능합니다.");
      return false;
    }
    // Without a driver named, the settle flag is the dispatched driver's (never an empty flag).
    const int settleDrvNo = c.drvNo > 0 ? c.drvNo : readDrvNo;
    QString settle;
    TDriver_Info d;
    if (c.recordAsOperator ? !SeekDriverSettle(db, settleDrvNo, settle) : !LoadDriverInfo(db, settleDrvNo, d)) {
      message = unreadMessage();
      return false;
    }
    if (!c.recordAsOperator) settle = d.f_settle_YN.str();
    a.set("f_status", QStringLiteral("03")).set("f_wait_text", QStringLiteral("완료")).set("f_e_time", now);
    a.set("f_in_date", today);
    clearCompletion(a);
    a.set("f_settle_YN", settle).set("f_list_order", QStringLiteral("4"));
  } else if (to == QLatin1String("04")) {
    if (cur == QLatin1String("04")) {
      message = QStringLiteral("이미 취소된 오더입니다..");
      return false;
    }
    a.set("f_status", QStringLiteral("04")).set("f_wait_text", QStringLiteral("취소")).set("f_in_date", today);
    a.set("f_cNc_time", now).set("f_penalty_YN", QStringLiteral("00")).set("f_cancel_cd", QStringLiteral("09"));
    a.set("f_cancel_txt", QStringLiteral("취소")).set("f_cancel_user", c.user.f_user_nm);
    a.set("f_list_order", QStringLiteral("6"));
  } else {
    // No such state: nothing to write.
    message = ErrorMessage(7, false);
    return false;
  }

  if (to == QLatin1String("00") && isOneOf(c.newWaitCd, {"01", "02", "05"})) {
    const QString will =
        CalcWillChangeTime(c.newWaitCd, c.escalation.all2Grp, c.escalation.jasa2All, c.escalation.jasa2Sg);
    if (will != QLatin1String("0")) a.set("f_will_changetime", will);
  } else {
    a.set("f_will_changetime", kEmpty);
  }
  a.set("f_ord_PDA", GetCarWayMark(o.f_car.str(), o.f_order_type.str())).set("f_last_time", now);

  // A driver or a balance read from a database that stopped answering is missing: nothing is
  // written (the connection-failure notice tells the operator).
  if (DatabaseUnreachable()) return false;

  QString where = QStringLiteral(" WHERE f_no = ? AND f_status = ?");
  QVariantList values = a.values;
  values << c.orderNo << cur;
  if (isOneOf(cur, {"01", "02", "03", "07"})) {
    where += QStringLiteral(" AND f_drv_no = ?");
    values << readDrvNo;
  } else if (cur == QLatin1String("04")) {
    where += QStringLiteral(" AND f_calc_YN1 = '01'");
  }
  const QString table = ProcessTableName(c.tableKind, false, db.dialect(), QStringLiteral(" q_process_h "));
  const QString update = QStringLiteral("UPDATE") + table + QStringLiteral("SET ") + a.sql() + where;

  // An operator's change carries its history row and, for a cancel, the notice to the driver who had
  // the order; both are made before the first try, so that every try writes the same rows.
  std::vector<BoundSql> alongside;
  if (c.recordAsOperator) {
    const QString waitTo = to == QLatin1String("00") ? c.newWaitCd : QString();
    const QString stateText = to == QLatin1String("00") ? (waitTo == QLatin1String("00") ? QStringLiteral("직권대기")
                                                                                         : GetCodeName(17, waitTo))
                                                        : GetCodeName(23, to);
    const int previousDriver = isOneOf(cur, {"01", "02", "03", "07"}) ? readDrvNo : o.f_per_no;
    if (to == QLatin1String("04") && previousDriver > 99) {
      DbQuery q(db, QStringLiteral("SetOrderState notice"));
      if (!q.exec(QStringLiteral("SELECT f_cust_nm, f_cust_name, f_s_pos, f_e_pos, f_icom_tel, f_icom_nm FROM") +
                      table + QStringLiteral("WHERE f_no = ?"),
                  {c.orderNo}) ||
          !q.next()) {
        message = q.ok() ? ErrorMessage(6, false) : unreadMessage();
        return false;
      }
      WriteOutcome numbered = WriteOutcome::NotApplied;
      const int noticeNo = TakeNoticeNumber(db, &numbered);
      if (noticeNo < 1) {
        message = unreadMessage();
        return false;
      }
      const QString text =
          OrderCancelNoticeText([&q](const char *column) { return q.str(QLatin1String(column)).trimmed(); });
      alongside.push_back(DriverNoticeInsert(
          NoticeToDriver(previousDriver, QStringLiteral("오더 취소 공지->기사"), text, c.user, c.ownCompany),
          noticeNo));
    }
    TOrderHistory h = OwnCompanyHistory(c.orderNo, c.ownCompany);
    h.UserNo = c.user.f_user_no;
    h.f_user_cd = c.user.f_user_ID;
    h.f_user = c.user.f_user_nm;
    h.f_status = to;
    h.f_etc = stateText;
    h.f_memo = QStringLiteral("->") + stateText + QStringLiteral(" [상황실 수동조작]");
    if (dispatchedTo.DrvNo > 0) {
      h.f_drv_no = dispatchedTo.DrvNo;
      h.f_drv_id = dispatchedTo.f_user_ID;
      h.f_drv_nm = dispatchedTo.f_user_nm;
      h.f_xcom_no = dispatchedTo.f_com_no.str();
      h.f_xcoms_no = dispatchedTo.f_coms_no.str();
    }
    if (to == QLatin1String("04")) {
      h.f_cancel_cd = QStringLiteral("09");
      h.f_cancel_txt = QStringLiteral("취소");
    }
    alongside.push_back(OrderHistoryInsert(h, Clock::todayText(), Clock::timeText()));
  }
  // The UPDATE changes the row only while it is in the state read above; a lost reply is resolved
  // by the row: it carries this change, or the guarded UPDATE runs again and tells whether the
  // order is still as read or someone else changed it.
  const WriteResult w = RunWriteAction(
      db, QStringLiteral("SetOrderState"),
      [&](WriteTransaction &tx) {
        int rows = 0;
        if (!tx.exec(update, values, &rows) || rows < 1) return false;
        for (const BoundSql &statement : alongside)
          if (!tx.exec(statement.sql, statement.values)) return false;
        return true;
      },
      [&](DbConnection &conn) { return readBackChange(conn, table, c.orderNo, a); });
  switch (w.outcome) {
    case WriteOutcome::Applied: return true;
    case WriteOutcome::NotApplied:
      message = cur == QLatin1String("04")
                    ? QStringLiteral("취소 후 미정산 상태이거나 다른 사용자에 의해 데이터가 변경 된 상태입니다.")
                    : ErrorMessage(13, false);
      return false;
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: message = ErrorMessage(7, false); return false;
    case WriteOutcome::Unreachable:
      // Stored or not is unknown: no reason is given (the connection-failure notice tells the
      // operator when the database does not answer).
      return false;
  }
  return false;
}

bool SeekDriverSettle(DbConnection &db, int drvNo, QString &settleYn) {
  DbQuery q(db, QStringLiteral("AdoQ_Drv"));
  // No row: the number is no driver's, and a completion has no settlement to go by.
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_seek_drv_settle"), 1), {drvNo}) || !q.next()) return false;
  settleYn = q.value(0).toString().trimmed();
  return true;
}

namespace {

// The driver's direct-order permission against the order; empty when allowed.
QString permissionRefusal(const TDriver_Info &d, const TOrder_Info &o) {
  const QString allow = d.f_DirectOrder_Allow.str();
  const bool sameCom = o.f_iCom_no.str() == d.f_com_no.str() && o.f_icoms_no.str() == d.f_coms_no.str();
  const bool sameGrp = o.f_iGrp_No == d.f_grp_no;
  if (allow == QLatin1String("01") && sameCom) return QStringLiteral("자사오더의 직권배차가 금지된 기사입니다.");
  if (allow == QLatin1String("02") && !sameCom) return QStringLiteral("타사오더의 직권배차가 금지된 기사입니다.");
  if (allow == QLatin1String("03") && sameGrp) return QStringLiteral("자그룹오더의 직권배차가 금지된 기사입니다.");
  if (allow == QLatin1String("04") && !sameGrp) return QStringLiteral("타그룹오더의 직권배차가 금지된 기사입니다.");
  if (allow == QLatin1String("05") && (!sameGrp || o.f_sgroup_no != d.f_sGROUP_NO))
    return QStringLiteral("自-小그룹 오더만 직권배차가 허용된 기사입니다.");
  if (allow == QLatin1String("09")) return QStringLiteral("직권배차가 금지된 기사입니다.");
  return {};
}

// What driverRefusal answers when the company's driver limit could not be read.
const QString kUnread = QStringLiteral("\x01unread");

// The checks of the driver against the order; empty when he may take it, kDeclined when the user
// declined the question about a restricted company, kUnread when the database did not answer.
QString driverRefusal(DbConnection &db, const DirectDispatchRequest &r, const TDriver_Info &d, const TOrder_Info &o) {
  const QString drvKey = d.f_com_no.str() + d.f_coms_no.str();
  const QString orderKey = o.f_iCom_no.str() + o.f_icoms_no.str();
  if (drvKey == orderKey || r.companies.allComKeys.contains(drvKey)) {
    if (d.f_drv_account < r.ownMinBalance) return QStringLiteral("기사 충전금 부족으로 배차 할수 없습니다");
  } else {
    bool companyCovers = d.DrvVAcntYN;
    if (!companyCovers) {
      bool read = false;
      const int drvLimit = GetCompanyDrvLimit(db, d.f_com_no.str(), d.f_coms_no.str(), &read);
      if (!read) return kUnread;
      companyCovers = d.ComBalance.toWon() >= drvLimit;
    }
    if (d.f_drv_account < r.otherMinBalance || !companyCovers)
      return QStringLiteral("기사 또는 소속사 충전금 부족으로 배차 할수 없습니다");
  }
  if (BanListHolds(d.f_ban_list, orderKey) && !r.companies.shownKeys.contains(orderKey))
    return QStringLiteral("배차제한된 회원사에게는 배차 할수 없습니다.");
  if (BanListHolds(r.restrictedComs, d.f_com_no.str()) &&
      !AskYesCancel(QStringLiteral("배차제한 회원사의 기사입니다.(") + d.ComName + QStringLiteral("-") + d.ComsName +
                    QStringLiteral(")\n\r배차하시겠습니까?")))
    return kDeclined;
  return permissionRefusal(d, o);
}

}  // namespace

DirectDispatchResult DirectDispatch(DbConnection &db, TMsgSender &sms, const DirectDispatchRequest &r) {
  DirectDispatchResult out;
  TOrder_Info o = r.order;
  if (o.OrderNo == -1 && !LoadOrderInfo(db, r.orderNo, kCurrentOrders, o)) {
    out.message = unreadMessage();  // not read: no reason to give
    return out;
  }
  if (o.OrderNo < 0) {
    out.message = ErrorMessage(6, false);
    return out;
  }
  TDriver_Info &d = out.driver;
  int limit = 0;
  bool balanceRead = false;
  if (!LoadDriverInfo(db, r.drvNo, d)) {
    out.message = unreadMessage();  // no refusal and no dispatch on a driver not read
    return out;
  }
  const Currency balance = GetCompanyBalanceAndLimit(db, o.f_iCom_no.str(), o.f_icoms_no.str(), limit, &balanceRead);
  if (!balanceRead) {
    out.message = unreadMessage();  // a balance not read is no shortage
    return out;
  }

  bool ok = true;
  if (o.f_DRV_add_amt == 0) {
    out.message = QStringLiteral("요금이 없는 오더입니다. 요금을 입력한 후 다시 시도해 주십시요.");
    ok = false;
  }
  if (balance.toWon() <= limit) {
    out.message = kBalanceShort + groupDigits(balance.toWon()) + QStringLiteral("원");
    ok = false;
  }
  if (ok && r.checkDriver) {
    const QString refusal = driverRefusal(db, r, d, o);
    if (refusal == kUnread) {
      out.message = unreadMessage();
      return out;
    }
    if (refusal == kDeclined) {
      out.message.clear();
      ok = false;
    } else if (!refusal.isEmpty()) {
      out.message = refusal;
      ok = false;
    }
  }
  // Balances and a driver read from a database that stopped answering are missing: no refusal and
  // no dispatch (the connection-failure notice tells the operator).
  if (DatabaseUnreachable()) {
    out.message.clear();
    return out;
  }
  if (!ok || r.checkOnly) {
    out.ok = ok;
    return out;
  }

  out.stamp = Clock::time().toString(QStringLiteral("hh:mm:ss"));
  if (r.askIfAlreadyDirect) {
    DbQuery q(db, QStringLiteral("DirectDispatch check"));
    using H = QProcessH;
    const OrderRow row(q);
    if (q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                   .arg(ColumnList({H::f_status, H::f_wait_cd, H::f_drv_nm}), H::def().table, q.dialect().noLock(),
                        H::f_no.name),
               {r.orderNo}) &&
        q.next() && row.str(H::f_status) == QLatin1String("00") && row.str(H::f_wait_cd) == QLatin1String("00") &&
        !AskYesCancel(QStringLiteral("[") + row.code(H::f_drv_nm) +
                      QStringLiteral("] 기사님에게 이미 직권 배차된 상태입니다.\n\r그래도 직권배차하시겠습니까?"))) {
      out.message.clear();
      return out;
    }
  }

  const QString receiver = r.smsReceiver.trimmed();
  const QString today = Clock::todayText();
  const QString day = Clock::today().toString(QStringLiteral("MM-dd"));
  const QString now = Clock::time().toString(QStringLiteral("hh:mm"));
  Assignments a;
  if (!receiver.isEmpty()) {
    a.set("f_status", QStringLiteral("01"))
        .set("f_wait_cd", QStringLiteral("04"))
        .set("f_wait_text", QStringLiteral("배차SMS"));
    a.set("f_in_date", today)
        .set("f_disp_date", day)
        .set("f_s_time", now)
        .set("f_e_time", kEmpty)
        .set("f_p_time", kEmpty);
    a.set("f_per_no", r.drvNo).set("f_per_id", d.f_user_ID).set("f_drv_no", r.drvNo).set("f_drv_id", d.f_user_ID);
    a.set("f_drv_nm", d.f_user_nm);
    setDriverCompany(a, d);
    a.set("f_last_time", out.stamp).set("f_calc_YN1", QStringLiteral("00")).set("f_cNc_time", kEmpty);
    a.set("f_list_order", QStringLiteral("2")).set("f_insung_sync", -1);
  } else {
    a.set("f_status", QStringLiteral("00"))
        .set("f_wait_cd", QStringLiteral("00"))
        .set("f_wait_text", QStringLiteral("직권대기"));
    a.set("f_in_date", today).set("f_disp_date", day).set("f_per_no", r.drvNo).set("f_per_id", d.f_user_ID);
    a.set("f_drv_no", 0).set("f_drv_id", kEmpty).set("f_drv_nm", d.f_user_nm).set("f_last_time", out.stamp);
    a.set("f_s_time", kEmpty).set("f_e_time", kEmpty).set("f_p_time", kEmpty).set("f_cNc_time", kEmpty);
    a.set("f_list_order", QStringLiteral("1")).set("f_insung_sync", -1);
    setDriverCompany(a, d);
  }
  QVariantList values = a.values;
  values << r.orderNo;
  const QString update = QStringLiteral("UPDATE q_process_h SET ") + a.sql() +
                         QStringLiteral(" WHERE f_no = ? AND f_status IN ('00','05')");

  const TCom_Info own = r.companies.companies.value(0);
  const TOrderHistory h = DirectStandbyHistory(r.orderNo, own, r.drvNo, d, r.user);

  // The hand-over and its history row are stored together or not at all. A lost reply is resolved by
  // the row: it carries this dispatch's stamp and driver, or the guarded UPDATE runs again.
  const WriteResult w = RunWriteAction(
      db, QStringLiteral("DirectDispatch"),
      [&](WriteTransaction &tx) {
        int rows = 0;
        return tx.exec(update, values, &rows) && rows > 0 && AddOrderHistory(tx, h);
      },
      [&](DbConnection &conn) { return readBackChange(conn, QStringLiteral(" q_process_h "), r.orderNo, a); });
  switch (w.outcome) {
    case WriteOutcome::Applied: break;
    case WriteOutcome::NotApplied: out.message = ErrorMessage(4, false); return out;
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: out.message = ErrorMessage(7, false); return out;
    case WriteOutcome::Unreachable:
      // Stored or not is unknown: no reason is given (the connection-failure notice tells the
      // operator when the database does not answer).
      return out;
  }
  out.ok = true;

  // Only a stored dispatch reaches the recent list and the driver's handset.
  AddDirectDriverMenu(r.drvNo, d.f_user_ID, d.f_user_nm);
  if (!receiver.isEmpty()) {
    SmsLogged s;
    s.message = r.smsText;
    s.grpNo = own.f_grp_no;
    s.comNo = own.f_com_no.str();
    s.comsNo = own.f_coms_no.str();
    s.drvNo = r.drvNo;
    s.receiver = receiver;
    s.sender = r.smsSender;
    s.orderNo = r.orderNo;
    s.checkQuota = false;
    out.smsSent = SendSmsAndLog(db, sms, s);
  }
  return out;
}

}  // namespace drav
