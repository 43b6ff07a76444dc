/*
 * Builds and writes the rows of q_order_history. The builders fill a TOrderHistory, historyValues
 * turns it into the bound values of the one shared INSERT, and the row is then executed directly,
 * run inside a caller's transaction or handed back as a BoundSql. Hand-over rows skip the record
 * and list their values themselves. Where a write may have to be confirmed, the same date, time,
 * kind and text must go to both the insert and OrderHistoryStored.
 */
#include "core/orders/order_history.h"

#include "core/clock.h"
#include "core/company/company_env.h"
#include "core/db/query.h"
#include "core/db/write_action.h"

namespace drav {

namespace {

// The 20 placeholders are filled by position. A column added or moved here needs the same change
// in historyValues and in HandoverHistoryInsert, or values land in the wrong columns.
const QString kInsertHistory = QStringLiteral(
    "INSERT INTO q_order_history (f_order_no, f_date, f_time, f_drv_no, f_status, f_com_no, f_coms_no, f_user,"
    " f_user_cd, f_drv_nm, f_memo, f_etc, f_cancel_cd, f_cancel_txt, f_drv_id, f_drv_hp, f_com_nm, f_coms_nm,"
    " f_xcom_no, f_xcoms_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// A text that is never bound as NULL: an empty field is stored as an empty string.
QString text(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

// The values of kInsertHistory for a filled record, written on `date` at `time`.
QVariantList historyValues(const TOrderHistory &h, const QString &date, const QString &time) {
  // The order is that of the column list above, not that of the record's fields.
  return QVariantList{h.f_order_no,
                      date,
                      time,
                      h.f_drv_no,
                      text(h.f_status),
                      text(h.f_com_no),
                      text(h.f_coms_no),
                      text(h.f_user),
                      text(h.f_user_cd),
                      text(h.f_drv_nm),
                      text(h.f_memo),
                      text(h.f_etc),
                      text(h.f_cancel_cd),
                      text(h.f_cancel_txt),
                      text(h.f_drv_id),
                      text(h.f_drv_hp),
                      text(h.f_com_nm),
                      text(h.f_coms_nm),
                      text(h.f_xcom_no),
                      text(h.f_xcoms_no)};
}

}  // namespace

// Sets only the order number and the company fields; status, driver, operator and texts are left
// for the caller to fill in.
TOrderHistory OwnCompanyHistory(int orderNo, const TCom_Info &own) {
  TOrderHistory h;
  h.f_order_no = orderNo;
  h.GrpNo = own.f_grp_no;
  h.f_com_no = own.f_com_no.str();
  h.f_coms_no = own.f_coms_no.str();
  h.f_com_nm = own.f_com_nm;
  h.f_coms_nm = own.f_coms_nm;
  return h;
}

// Starts from OwnCompanyHistory and adds driver, operator and the fixed texts. f_etc and f_memo
// are also what OrderHistoryStored searches by, so a row written from this record can be found
// again.
TOrderHistory DirectStandbyHistory(int orderNo, const TCom_Info &own, int drvNo, const TDriver_Info &driver,
                                   const TUser_Info &user) {
  TOrderHistory h = OwnCompanyHistory(orderNo, own);
  h.f_status = QStringLiteral("00");
  h.f_drv_no = drvNo;
  h.f_drv_id = driver.f_user_ID;
  h.f_drv_nm = driver.f_user_nm;
  h.UserNo = user.f_user_no;
  h.f_user = user.f_user_nm;
  h.f_user_cd = user.f_user_ID;
  h.f_memo = QStringLiteral("직권대기 [상황실 수동조작]");
  h.f_etc = QStringLiteral("직권대기");
  return h;
}

// Finds the row by its content: order, date, time, kind and text must all equal what was written,
// so pass the values used for the insert and not a fresh clock reading.
ReadBack OrderHistoryStored(DbConnection &db, const QString &label, int orderNo, const TOrderHistory &history,
                            const QString &date, const QString &time) {
  DbQuery q(db, label);
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_order_history WHERE f_order_no = ? AND f_date = ?"
                             " AND f_time = ? AND f_etc = ? AND f_memo = ?"),
              {orderNo, date, time, history.f_etc, history.f_memo}) ||
      !q.next())
    return ReadBack::Unknown;
  // COUNT yields a row even when nothing matches, so 0 is a real "not stored", while a missing
  // result row was already answered as Unknown.
  return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
}

BoundSql OrderHistoryInsert(const TOrderHistory &h, const QString &date, const QString &time) {
  BoundSql s;
  s.sql = kInsertHistory;
  s.values = historyValues(h, date, time);
  return s;
}

// Zero or more from ExecSql counts as success; a negative result is the failure.
bool AddOrderHistory(DbConnection &db, TOrderHistory history) {
  return ExecSql(db, QStringLiteral("Add Order Hostory"), kInsertHistory,
                 historyValues(history, Clock::todayText(), Clock::timeText())) >= 0;
}

bool AddOrderHistory(WriteTransaction &tx, const TOrderHistory &history, const QString &date, const QString &time) {
  return tx.exec(kInsertHistory, historyValues(history, date, time));
}

// Reads the clock at each call, so a repeated attempt can write another time. An action that reads
// its row back needs the overload with date and time.
bool AddOrderHistory(WriteTransaction &tx, const TOrderHistory &history) {
  return AddOrderHistory(tx, history, Clock::todayText(), Clock::timeText());
}

BoundSql HandoverHistoryInsert(const TUser_Info &user, const QString &comKey, const QString &comNm, const QString &date,
                               const QString &time, const QString &orderNo, const QString &status,
                               const QString &toComNo, const QString &toComsNo, const QString &toComNm) {
  // A number in text form is bound as an integer, blanks removed: " 123 " becomes 123. Text that
  // does not parse is bound unchanged instead of as the 0 that toLongLong returns.
  bool numeric = false;
  const qint64 order = orderNo.trimmed().toLongLong(&numeric);
  BoundSql s;
  s.sql = kInsertHistory;
  // The key is cut into four and three characters: "0001002" gives company "0001" and branch code
  // "002". A hand-over names no driver, hence driver number 0 and empty driver texts.
  s.values = {numeric ? QVariant(order) : QVariant(orderNo),
              text(date),
              text(time),
              0,
              text(status),
              text(comKey.left(4)),
              text(comKey.mid(4, 3)),
              text(user.f_user_nm),
              text(user.f_user_no),
              QStringLiteral(""),
              HandoverHistoryMemo(toComNo, toComsNo, toComNm),
              QStringLiteral("-"),
              QStringLiteral(""),
              QStringLiteral(""),
              QStringLiteral(""),
              QStringLiteral(""),
              text(comNm),
              QStringLiteral(""),
              QStringLiteral(""),
              QStringLiteral("")};
  return s;
}

// The two codes are joined without a separator: "0001", "002" and "ABC" end the memo with
// "(0001002 / ABC)".
QString HandoverHistoryMemo(const QString &toComNo, const QString &toComsNo, const QString &toComNm) {
  return QStringLiteral("오더 직권분배(인수의뢰) (") + toComNo + toComsNo + QStringLiteral(" / ") + toComNm +
         QStringLiteral(")");
}

// Looks up the name of the company in comKey, then writes outside any transaction opened here. The
// lookup's result is not checked, so the row is attempted either way. The date comes from the
// clock, the time from the caller.
void AddHandoverHistory(DbConnection &db, const TUser_Info &user, const QString &comKey, const QString &time,
                        const QString &orderNo, const QString &status, const QString &toComNo, const QString &toComsNo,
                        const QString &toComNm) {
  QString comNm;
  GetCompanyNameDb(db, comKey.left(4), comKey.mid(4, 3), comNm);
  const BoundSql s =
      HandoverHistoryInsert(user, comKey, comNm, Clock::todayText(), time, orderNo, status, toComNo, toComsNo, toComNm);
  ExecSql(db, QStringLiteral("Add Handover History"), s.sql, s.values);
}

}  // namespace drav
