/*
 * Takes an operator's command for one order, such as waiting, sharing, dispatch or cancel, and
 * turns it into a single guarded save. ChangeOrderStatus reads the row into an OrderAsRead, runs
 * its checks and questions against that snapshot, and lets the command's case fill an Assignments
 * list with column values. That list becomes the UPDATE, which runs in one write action with the
 * history row and, where needed, a driver notice and partner record. Calls that publish a share
 * are queued during the switch and run after the save. The small helpers above it supply column
 * groups, display names, the driver lookup and the error boxes.
 */
#include "ordercommands/logic/status/order_status_engine.h"

#include "core/db/tables/company_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/orders/order_state.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/company/share_agreement.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/write_action.h"
#include "core/messages/sms_notices.h"
#include "core/orders/order_history.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_numbers.h"
#include "core/orders/order_state.h"
#include "core/orders/partner_records.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "shell/logic/db_outage_notice.h"

#include <QLocale>
#include <QSqlRecord>

#include <functional>
#include <vector>

namespace drav {

namespace {

const QString kEmpty = QStringLiteral("");

// A column read through OrderAsRead has to be in this list. A name missing here raises no error
// further down: it reads as empty text or 0, and a check could then take the wrong branch.
const char *const kOrderColumns =
    "f_no, f_today_no, f_igrp_no, f_icom_no, f_icoms_no, f_icom_nm, f_icom_tel, f_xgrp_no, f_xcom_no, f_xcoms_no,"
    " f_xcom_nm, f_k_cd, f_kgrp_no, f_kcom_no, f_kcoms_no, f_kcom_nm, f_status, f_wait_cd, f_wait_text, f_list_order,"
    " f_last_time, f_last_date, f_in_date, f_in_time, f_disp_date, f_w_time, f_s_time, f_p_time, f_e_time,"
    " f_cNc_time, f_reserve, f_resv_date, f_resv_time, f_will_changetime, f_tot_amt, f_payment, f_penalty_YN,"
    " f_cancel_cd, f_cancel_txt, f_cancel_user, f_order_type, f_car, f_ord_PDA, f_cust_nm, f_cust_name, f_s_pos,"
    " f_e_pos, f_drv_no, f_drv_nm, f_drv_ID, f_per_no, f_per_ID, f_e_per_no, f_e_per_no_charge, f_e_per_set,"
    " f_settle_YN, f_calc_YN1, f_insung_sync, f_share_time, f_share_none, f_AutoPass, f_kmc_auto, f_s_dong_cd,"
    " f_s_address, f_s_cust_nm, f_s_tel, f_s_addr, f_s_pos_drv, f_order_memo, f_drv_pick";

const QString kReservedQuestion = QStringLiteral(
    "[알림-서버 프로그램에 의한 정상적인 예약 후 처리가 아닙니다]\r\r선택하신 오더는 예약 오더입니다.\r\r"
    "예약 오더에서 해제하고 임의 변경하시겠습니까?\r\r"
    "--------------------------------------------------------------\r\r"
    " ** 예약 오더를 임의 변경하면 오더의 날짜가 [오늘]로 변경됩니다.\r\r"
    " ** Note / 자동 접수 프로그램이 처리하지 못한 예약 오더는\r"
    "               서버에 의해 예약 시간 30분 전에 [미배차]상태로\r"
    "               자동 전환됩니다. ");

const QString kPickerCancelRefused = QStringLiteral(
    "픽커오더를 취소할 수 없는 오더 입니다.\r\r---------------------------------------------------------\r\r"
    " 필히 취소확인을 꼭 하세요");

// A text bound as written into a row: an empty field is an empty string, never NULL.
QString nonNull(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

// The English locale fixes the comma as group separator whatever the machine's locale is: 1234567
// gives "1,234,567".
QString groupDigits(qint64 n) { return QLocale(QLocale::English).toString(n); }

bool isOneOf(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (v == x) return true;
  return false;
}

// The order as read, by column name.
class OrderAsRead {
 public:
  explicit OrderAsRead(QSqlRecord r) : r_(std::move(r)) {}
  // An unknown column gives an invalid QVariant instead of an error, so str() yields an empty
  // text, num() yields 0 and isNull() yields true for it.
  QVariant value(const char *name) const {
    const int i = r_.indexOf(QLatin1String(name));
    return i < 0 ? QVariant() : r_.value(i);
  }
  // Keeps the text exactly as stored. The save compares status and change stamp with the row in
  // SQL and needs this form, while the checks use the trimmed str().
  QString raw(const char *name) const { return value(name).toString(); }
  QString str(const char *name) const { return raw(name).trimmed(); }
  int num(const char *name) const { return value(name).toInt(); }
  bool isNull(const char *name) const { return value(name).isNull(); }

 private:
  QSqlRecord r_;
};

// The SET list of the update: every value bound, integer columns without a value written NULL;
// a column set twice (a reservation's release dates the order again) keeps the later value.
struct Assignments {
  // Runs parallel to values: entry i of one belongs to entry i of the other, so both lists have to
  // grow together.
  QStringList columns;
  QVariantList values;  // an invalid value: NULL
  Assignments &set(const char *column, const QVariant &value) {
    const QString name = QLatin1String(column);
    const qsizetype at = columns.indexOf(name);
    if (at >= 0) {
      // Replaces the value in place, so the column keeps its first position and appears once in
      // the SET list.
      values[at] = value;
    } else {
      columns << name;
      values << value;
    }
    return *this;
  }
  Assignments &null(const char *column) { return set(column, QVariant()); }
  // Must agree with bound(): an invalid value is written as a literal NULL here and skipped there.
  // With f_status set to "05" and f_share_time set by null(), this gives "f_status = ?,
  // f_share_time = NULL" and bound() returns the single value "05".
  QString sql() const {
    QStringList parts;
    for (qsizetype i = 0; i < columns.size(); ++i)
      parts << columns[i] + (values[i].isValid() ? QStringLiteral(" = ?") : QStringLiteral(" = NULL"));
    return parts.join(QStringLiteral(", "));
  }
  QVariantList bound() const {
    QVariantList out;
    for (const QVariant &v : values)
      if (v.isValid()) out << v;
    return out;
  }
};

void clearTimes(Assignments &a) { a.set("f_s_time", kEmpty).set("f_p_time", kEmpty).set("f_e_time", kEmpty); }
// Writes the same day in two forms, the full year-month-day in f_in_date and month-day alone in
// f_disp_date, so the two columns must be set together.
void datedToday(Assignments &a, const QDate &today) {
  a.set("f_in_date", today.toString(QStringLiteral("yyyy-MM-dd")))
      .set("f_disp_date", today.toString(QStringLiteral("MM-dd")));
}
// Changes only the columns. The callers also clear their local xcomNo and xcomsNo, because the
// history row is filled from those variables and would otherwise still name the released driver's
// company.
void releaseDriver(Assignments &a) {
  a.null("f_drv_no").set("f_drv_nm", kEmpty).null("f_per_no").null("f_e_per_set");
  a.set("f_xcom_no", kEmpty).set("f_xcoms_no", kEmpty).set("f_xcom_nm", kEmpty);
  a.set("f_drv_ID", kEmpty).set("f_per_ID", kEmpty).null("f_e_per_no");
  a.set("f_xgrp_no", 0).set("f_e_per_no_charge", 0);
}

// A driver of q_user as the dispatch reads him.
struct DriverRow {
  // Stays false both when the query fails and when no row matches, so a caller can't tell the two
  // apart.
  bool found = false;
  int grpNo = 0;
  QString comNo, comsNo, name, comName, comsName, loginId;
};

// Looks up a q_user row by driver number with duty code '03' and joins its company row on both
// f_com_no and f_coms_no. A user without a matching q_company row therefore counts as not found.
DriverRow readDriver(DbConnection &db, int drvNo) {
  DriverRow d;
  DbQuery q(db, QStringLiteral("AdoQ_Drv"));
  const QString nl = q.dialect().noLock();
  if (!q.exec(QStringLiteral("SELECT aa.f_grp_no, aa.f_com_no, aa.f_coms_no, aa.f_user_nm, bb.f_com_nm, bb.f_coms_nm,"
                             " aa.f_user_ID FROM q_user aa") +
                  nl + QStringLiteral(", q_company bb") + nl +
                  QStringLiteral(" WHERE aa.f_drv_no = ? AND aa.f_duty_cd = '03'"
                                 " AND aa.f_com_no = bb.f_com_no AND aa.f_coms_no = bb.f_coms_no"),
              {drvNo}) ||
      !q.next())
    return d;
  d.found = true;
  d.grpNo = q.toInt(QUser::f_grp_no.name);
  d.comNo = q.str(QUser::f_com_no.name).trimmed();
  d.comsNo = q.str(QUser::f_coms_no.name).trimmed();
  d.name = q.str(QUser::f_user_nm.name).trimmed();
  d.comName = q.str(QCompany::f_com_nm.name).trimmed();
  d.comsName = q.str(QCompany::f_coms_nm.name).trimmed();
  d.loginId = q.str(QUser::f_user_ID.name).trimmed();
  return d;
}

// The confirmation name of a command in the question about a driver's order.
QString confirmName(int command) {
  // These texts appear in the question box and partly differ from stateName(), for example "배차완료"
  // here and "배차" there. A command without a case falls to the share name.
  switch (command) {
    case kStatusCancel: return QStringLiteral("오더취소");
    case kStatusNotDispatched: return QStringLiteral("미배차");
    case kStatusOwnWaiting: return QStringLiteral("자사대기");
    case kStatusGroupWaiting: return QStringLiteral("그룹대기");
    case kStatusSmallGroupWaiting: return QStringLiteral("소그룹대기");
    case kStatusDispatched: return QStringLiteral("배차완료");
    case kStatusPickedUp: return QStringLiteral("픽업완료");
    case kStatusCompleted: return QStringLiteral("오더완료");
    default: return QStringLiteral("공유대기");
  }
}

// The state name a command gives the order's history row.
QString stateName(int command) {
  // Besides the history row, the three waiting commands store this text in the order's
  // f_wait_text, so changing a name here changes what is written to the order as well.
  switch (command) {
    case kStatusCancel: return QStringLiteral("오더취소");
    case kStatusNotDispatched: return QStringLiteral("미배차");
    case kStatusOwnWaiting: return QStringLiteral("자사대기");
    case kStatusGroupWaiting: return QStringLiteral("그룹대기");
    case kStatusSmallGroupWaiting: return QStringLiteral("小그룹대기");
    case kStatusDispatched: return QStringLiteral("배차");
    case kStatusPickedUp: return QStringLiteral("픽업");
    case kStatusCompleted: return QStringLiteral("완료");
    case kStatusStopAutoUp: return QStringLiteral("자동업차징");
    default: return QStringLiteral("공유대기");
  }
}

// Decides two things in ChangeOrderStatus: that the holder's balance is checked, and that the work
// group's share limit is checked after it. A new share command has to be added here to get both.
bool isShare(int c) {
  return isOneOf(c,
                 {kStatusShare, kStatusPickerShare, kStatusPickerShareAutoUp, kStatusInsungDelayed, kStatusInsungNow});
}

// What the operator is told when a read the change depends on got no answer: nothing is written, and
// no refusal is made up from a value the database did not give.
int reportUnread() {
  // Tells a lost connection from a read that failed for another reason. The result is returned so
  // that a caller can leave with "return reportUnread();".
  if (DatabaseUnreachable())
    ShowDbConnectFailure();
  else
    ShowError(ErrorMessage(7, false));
  return kStatusFailed;
}

// What the operator is told of a change that was not stored.
void reportNotSaved(const WriteResult &r) {
  // Each outcome gets its own box, and Applied shows none. The switch has no default, so a new
  // WriteOutcome value needs a case here or it ends without a message.
  switch (r.outcome) {
    case WriteOutcome::Applied: return;
    case WriteOutcome::NotApplied:  // the order moved on between the read and the save
      ErrorMessage(13, true);
      return;
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken:
      // The database's reason is added below the general message only if it has text besides
      // blanks.
      ShowError(r.reason.trimmed().isEmpty() ? ErrorMessage(7, false)
                                             : ErrorMessage(7, false) + QStringLiteral("\r\r") + r.reason.trimmed());
      return;
    case WriteOutcome::Unreachable:  // the database did not answer: nobody else changed the order
      ShowDbConnectFailure();
      return;
  }
}

}  // namespace

int StatusCommandOfTag(int tag) {
  // The tags don't match the command numbers: Tag 7 is kStatusCompleted (11), while command 7 is
  // kStatusShare, reached by Tag 33. Passing a tag straight on as a command would run a different
  // change. kStatusStopAutoUp has no tag here, so a caller must name that command itself.
  switch (tag) {
    case 0: return kStatusNotDispatched;
    case 1: return kStatusGroupWaiting;
    case 2: return kStatusOwnWaiting;
    case 5: return kStatusDispatched;
    case 6: return kStatusPickedUp;
    case 7: return kStatusCompleted;
    case 33: return kStatusShare;
    case 37: return kStatusPickerShare;
    case 38: return kStatusInsungDelayed;
    case 44: return kStatusSmallGroupWaiting;
    case 371: return kStatusPickerShareAutoUp;
    case 381: return kStatusInsungNow;
    default: return -1;
  }
}

// Works in a fixed order: read the row, check it, ask the operator, collect the columns, then
// save. The UPDATE comes near the end, so a return from an earlier step leaves it unsent. The
// decisions rest on the row as first read, and the UPDATE's WHERE clause confirms that its status
// and stamp still hold.
int ChangeOrderStatus(const StatusChangeEnv &env, const StatusChange &c, bool *saved) {
  if (saved) *saved = false;
  // Set before the connection is tested, so the flag is raised even when the function returns at
  // once for want of a database.
  if (env.boardBusy) *env.boardBusy = true;
  if (!env.db) return kStatusFailed;
  DbConnection &db = *env.db;
  TOpenOrder &link = env.openOrder ? *env.openOrder : OpenOrderLib();
  const int cmd = c.command;

  // 1. The order as it is now.
  QSqlRecord record;
  {
    // The inner block ends this query before the checks below start their own on the same
    // connection. The record is kept outside it because the later steps read from it.
    DbQuery q(db, QStringLiteral("ChangeOrderStatus"));
    if (!q.exec(QStringLiteral("SELECT ") + QLatin1String(kOrderColumns) + QStringLiteral(" FROM") +
                    ProcessTableName(c.tableKind, true, q.dialect()) + QStringLiteral("WHERE f_no = ?"),
                {c.orderNo}) ||
        !q.next())
      return kStatusFailed;
    record = RecordFromRow(q.row());
  }
  const OrderAsRead o(record);
  const QString status = o.str("f_status");

  // 2. Changed since the board read it: the stamp with its date.
  if (c.checkLastTime && (o.str("f_last_time") != c.lastTime.trimmed() ||
                          (!c.lastDate.trimmed().isEmpty() && o.str("f_last_date") != c.lastDate.trimmed()))) {
    // A board stamp of 10:15:00 against 10:15:20 in the row ends here. The result is kStatusSaved
    // although nothing was written, so a caller who needs to know whether the row changed must
    // look at saved.
    ErrorMessage(4, true);
    return kStatusSaved;
  }
  // 3, 4. The payment and the fee.
  if (cmd == kStatusPickerShareAutoUp && !QStringList{"01", "03", "04"}.contains(o.str("f_payment"))) {
    ShowInfo(QStringLiteral("픽커 자동업차징은 신용/송금/카드만 가능합니다."));
    return kStatusRefused;
  }
  // Cancel and not dispatched are exempt, so an order without a fee can still be withdrawn or put
  // back. An empty total converts to 0 and counts as no fee.
  if (cmd != kStatusCancel && cmd != kStatusNotDispatched && o.value("f_tot_amt").toLongLong() < 1) {
    ShowInfo(QStringLiteral("요금을 입력한 후\r\r등록하십시오."));
    return kStatusRefused;
  }
  // 5, 6. The holder's balance and its work group's share limit.
  const bool received = !o.str("f_kcom_no").isEmpty() && o.str("f_k_cd") != QLatin1String("00");
  // The holder is the f_k* company if the order was received (f_kcom_no filled and f_k_cd other
  // than "00"), otherwise the f_i* company. Company, office and group must follow the same choice,
  // or the balance and the group limit would be checked for different holders.
  const QString holderCom = received ? o.str("f_kcom_no") : o.str("f_icom_no");
  const QString holderComs = received ? o.str("f_kcoms_no") : o.str("f_icoms_no");
  const int holderGrp = received ? o.num("f_kgrp_no") : o.num("f_igrp_no");
  if (c.checkBalance &&
      (isOneOf(cmd, {kStatusOwnWaiting, kStatusGroupWaiting, kStatusSmallGroupWaiting}) || isShare(cmd))) {
    Currency balance, shareLimit;
    bool read = false;
    // A false result has two meanings, and read separates them: false means that the balance could
    // not be fetched, true that it was fetched and is too low. Testing read first keeps a database
    // failure from being shown as a lack of funds.
    if (!CheckCompanyBalance(db, holderCom, holderComs, balance, shareLimit, &read)) {
      if (!read) return reportUnread();
      ShowInfo(QStringLiteral("회원사 충전금 부족으로 배차(대기)할 수 없습니다.\r\r--- 현재 충전금 시재 : ") +
               groupDigits(balance.toWon()));
      return kStatusRefused;
    }
    // The second limit concerns the holder's work group and applies to share commands alone; the
    // waiting commands stop at the company's own balance.
    if (isShare(cmd)) {
      Currency master, limit;
      bool limitRead = false;
      if (!CheckGroupShareLimit(db, QString::number(holderGrp), master, limit, &limitRead)) {
        if (!limitRead) return reportUnread();
        ShowInfo(QStringLiteral("워크그룹 관리사의 결제 잔액(") + groupDigits(master.toWon()) +
                 QStringLiteral("원)이\r\r공유 제한금액 ") + groupDigits(limit.toWon()) +
                 QStringLiteral("원에 미달되어 공유대기가 불가능합니다.\r\r"
                                "-----------------------------------------------\r\r그룹 관리사에 문의 바랍니다."));
        return kStatusFailed;
      }
    }
  }
  // 7. A reservation is released only when the operator says so.
  const bool reserved = o.str("f_reserve") == QLatin1String("01");
  // The question comes for any command on a reserved order, cancel included. Once accepted, the
  // reserved branch further down dates the order today and gives it a new daily number.
  if (reserved && !AskYesCancel(kReservedQuestion)) return kStatusRefused;
  // 8. A driver holds the order.
  int previousDriver = 0;
  // Accepts exactly "01", "02" and "03": the size test rejects a one-character "1", which toInt()
  // alone would let through.
  if (isOneOf(status.toInt(), {1, 2, 3}) && status.size() == 2 &&
      isOneOf(cmd,
              {kStatusCancel, kStatusNotDispatched, kStatusOwnWaiting, kStatusGroupWaiting, kStatusSmallGroupWaiting,
               kStatusShare, kStatusDispatched, kStatusPickerShare, kStatusInsungDelayed, kStatusInsungNow})) {
    if (!c.skipConfirm &&
        !AskYesCancel(
            QStringLiteral(
                "선택하신 오더는 이미 배차(or 픽업)된 오더입니다.\r\r배차된 상태를 확인한 상태에서의 오더[->") +
            confirmName(cmd) +
            QStringLiteral("] 변경입니까?\r\r---------------------------------------------------------\r\r"
                           " ** Note / 배차(or 픽업)된 오더는 이미 운행기사가 정해진 오더입니다.\r"
                           "               변경 전에 기사와의 합의 여부를 꼭 확인하십시오.")))
      return kStatusRefused;
    // Recorded even when skipConfirm leaves out the question, because the notice to the driver who
    // loses the order depends on it.
    previousDriver = o.num("f_drv_no");
  }
  // 9. Commands that need a driver.
  const bool hasDriver = o.str("f_drv_no").size() >= 3;
  if (!hasDriver) {
    if (cmd == kStatusPickedUp || cmd == kStatusCompleted) {
      ShowInfo(QStringLiteral("아직 배차되지 않은 오더입니다."));
      return kStatusFailed;
    }
    // Dispatch can do without f_drv_no if f_per_no names a driver; the kStatusDispatched case then
    // fills the driver columns from that number.
    if (cmd == kStatusDispatched && o.str("f_per_no").size() < 3) {
      ShowInfo(QStringLiteral("직권배차된 기사가 없습니다."));
      return kStatusFailed;
    }
  }

  // 10. The command's columns.
  const QDateTime now = Clock::now();
  const QString hhmm = now.time().toString(QStringLiteral("hh:mm"));
  const QString hhmmss = now.time().toString(QStringLiteral("hh:mm:ss"));
  const QDate today = now.date();
  Assignments a;
  // The next variables start with the values as read and are changed by the cases. A case that
  // leaves one alone, as kStatusStopAutoUp does with the status, carries the old value into the
  // common columns and the history row.
  QString newStatus = status;
  QString newWait = o.str("f_wait_cd");
  QString historyText;
  QString xcomNo = o.str("f_xcom_no"), xcomsNo = o.str("f_xcoms_no");
  std::vector<std::function<void()>> afterSave;  // the platform learns of a share only once it is saved
  std::vector<BoundSql> alongside;               // the platform's record, stored with the change

  // Names the state before the change for the history text. Status "00" covers all waiting kinds,
  // so its name comes from the wait code in table 17; other statuses are looked up in table 23.
  const auto currentName = [&] {
    return status == QLatin1String("00") ? CodeName(env.codes, 17, o.str("f_wait_cd"))
                                         : CodeName(env.codes, 23, status);
  };
  // Fills the login only where the order has none. If the driver isn't found, the column stays out
  // of the UPDATE and keeps its stored value.
  const auto fillDriverId = [&](Assignments &as) {
    if (!o.str("f_drv_ID").isEmpty()) return;
    const DriverRow d = readDriver(db, o.num("f_drv_no"));
    if (d.found) as.set("f_drv_ID", d.loginId);
  };

  switch (cmd) {
    case kStatusCancel: {
      if (!AskYesCancel(QStringLiteral("선택하신 오더를 취소하시겠습니까?"))) return kStatusRefused;
      QString kmId;
      bool picked = false;
      bool read = false;
      const int kmc = GetKmcOrderState(db, c.orderNo, kmId, picked, &read);
      // Without knowing whether the platform holds the order, the cancel would skip its withdrawal.
      if (!read) return reportUnread();
      // OrderCancel is called only if a platform record exists. A refusal shows the notice and the
      // cancel then goes on, so the operator has to follow up on the platform's side.
      if (kmc != kNoKmcRecord && link.OrderCancel(c.orderNo) == kOpenOrderRefused) ShowInfo(kPickerCancelRefused);
      newStatus = QStringLiteral("04");
      a.set("f_status", newStatus).set("f_wait_text", QStringLiteral("취소")).set("f_cNc_time", hhmm);
      a.set("f_penalty_YN", QStringLiteral("00")).set("f_cancel_cd", QStringLiteral("09"));
      a.set("f_cancel_user", env.user.f_user_nm);
      a.set("f_drv_nm", kEmpty).set("f_drv_ID", kEmpty).set("f_per_ID", kEmpty);
      // Unlike releaseDriver(), cancel leaves the f_xcom columns alone, so the order and its
      // history row still name the company that held it.
      a.null("f_drv_no").null("f_per_no").null("f_e_per_no").set("f_e_per_no_charge", 0);
      historyText = QStringLiteral("->취소 [상황실 수동조작]");
      break;
    }
    case kStatusNotDispatched: {
      newStatus = QStringLiteral("05");
      newWait.clear();
      a.set("f_status", newStatus).set("f_wait_cd", kEmpty).set("f_wait_text", QStringLiteral("미배차"));
      a.set("f_w_time", kEmpty);
      clearTimes(a);
      datedToday(a, today);
      releaseDriver(a);
      xcomNo.clear();
      xcomsNo.clear();
      // Emptying f_share_time makes a later share start with a new time, since the share case sets
      // it only when it is empty. The waiting commands don't clear it, so an order that goes from
      // share to waiting and back keeps its first share time.
      a.set("f_calc_YN1", QStringLiteral("00")).set("f_insung_sync", -1).null("f_share_time").null("f_share_none");
      a.set("f_AutoPass", QStringLiteral("0"));
      if (env.relay.applies(env.ownCompany.ComKey.str(), env.user.f_user_ID)) {
        // The former driver is taken from the row as read, because releaseDriver() has already set
        // f_drv_no to NULL in the new values. With relayDriver at 0 the first block is used.
        const RelayStartBlock &b = env.relay.relayDriver > 0 && o.num("f_drv_no") == env.relay.relayDriver
                                       ? env.relay.second
                                       : env.relay.first;
        // A block without an address leaves the order's start columns as they are; the pick flag
        // and the memo prefix below are set regardless.
        if (b.configured()) {
          a.set("f_s_address", b.address).set("f_s_dong_cd", b.dongCode).set("f_s_pos_drv", b.driverLabel);
          a.set("f_s_cust_nm", b.customer).set("f_s_tel", b.phone).set("f_s_addr", b.detail);
        }
        a.set("f_drv_pick", 1).set("f_order_memo", QStringLiteral("(픽업완료) ") + o.raw("f_order_memo"));
      }
      historyText = QStringLiteral("->미배차 [상황실 수동조작]");
      break;
    }
    case kStatusOwnWaiting:
    case kStatusGroupWaiting:
    case kStatusSmallGroupWaiting: {
      // The wait code follows neither the command number nor the order of the cases: own waiting
      // is "02", group "01" and small group "05". The same three codes are tested below for
      // f_will_changetime.
      const QString wait = cmd == kStatusOwnWaiting     ? QStringLiteral("02")
                           : cmd == kStatusGroupWaiting ? QStringLiteral("01")
                                                        : QStringLiteral("05");
      const QString text = stateName(cmd);
      // The waiting time starts when the order enters status "00". Moving from own to group
      // waiting keeps the earlier time, whereas a share command sets it anew.
      if (status != QLatin1String("00")) a.set("f_w_time", hhmmss);
      newStatus = QStringLiteral("00");
      newWait = wait;
      a.set("f_status", newStatus).set("f_wait_cd", wait).set("f_wait_text", text);
      clearTimes(a);
      datedToday(a, today);
      releaseDriver(a);
      xcomNo.clear();
      xcomsNo.clear();
      a.set("f_calc_YN1", QStringLiteral("00")).set("f_insung_sync", -1);
      historyText = QStringLiteral("->") + text + QStringLiteral(" [상황실 수동조작]");
      break;
    }
    case kStatusShare:
    case kStatusPickerShare:
    case kStatusPickerShareAutoUp:
    case kStatusInsungDelayed:
    case kStatusInsungNow: {
      // A copy for the queued lambdas to capture by value. They hold link by reference, which is
      // sound because they run before this function returns.
      const int orderNo = c.orderNo;
      bool read = false;
      const int shareKind = GetCompanyShareKind(db, o.str("f_icom_no"), &read);
      // Without the agreement, a picker share would be saved but never published.
      if (!read) return reportUnread();
      // With kind 0 the order is still put into share status, but nothing is queued for the
      // platform. For kStatusPickerShare a kind above 0 stores a partner record and publishes, and
      // a negative kind publishes without that record.
      if (shareKind != 0) {
        if (cmd == kStatusPickerShare) {
          if (shareKind > 0) alongside.push_back(KmcOrderInsert(orderNo));
          afterSave.push_back([&link, orderNo] { link.OrderReg(orderNo); });
        } else if (cmd == kStatusPickerShareAutoUp)
          afterSave.push_back([&link, orderNo] { link.OrderRegAutoUp(orderNo); });
      }
      newStatus = QStringLiteral("00");
      newWait = QStringLiteral("03");
      a.set("f_status", newStatus).set("f_wait_cd", newWait).set("f_wait_text", QStringLiteral("공유대기"));
      a.set("f_w_time", hhmmss);
      clearTimes(a);
      datedToday(a, today);
      releaseDriver(a);
      xcomNo.clear();
      xcomsNo.clear();
      a.set("f_calc_YN1", QStringLiteral("00"));
      // A share time already present is kept. Otherwise it is the current time, or one hour later
      // for kStatusInsungNow: at 14:20:05 that command stores 15:20:05 and the others 14:20:05.
      if (o.isNull("f_share_time") || o.str("f_share_time").isEmpty())
        a.set("f_share_time",
              cmd == kStatusInsungNow ? now.time().addSecs(3600).toString(QStringLiteral("hh:mm:ss")) : hhmmss);
      switch (cmd) {
        case kStatusInsungDelayed:
          a.set("f_insung_sync", 0);
          historyText = QStringLiteral("->공유대기(인성)-지연 [상황실 수동조작]");
          break;
        case kStatusInsungNow:
          a.set("f_insung_sync", 0);
          historyText = QStringLiteral("->공유대기(인성)-즉시 [상황실 수동조작]");
          break;
        case kStatusPickerShare:
          a.set("f_share_none", 1).set("f_insung_sync", -1);
          historyText = QStringLiteral("->공유대기(픽커) [상황실 수동조작]");
          break;
        case kStatusPickerShareAutoUp:
          // Goes into the same transaction as the status change, so it takes effect only if the
          // order's row is saved, and it comes before the queued OrderRegAutoUp call. The flag
          // f_kmc_auto set below is put back to 0 by kStatusStopAutoUp.
          alongside.push_back(KmcOrderDelete(orderNo));
          a.set("f_share_none", 1).set("f_insung_sync", -1).set("f_kmc_auto", 1);
          historyText = QStringLiteral("->공유대기(픽커자동업) [상황실 수동조작]");
          break;
        default: a.set("f_insung_sync", -1); historyText = QStringLiteral("->공유대기 [상황실 수동조작]");
      }
      break;
    }
    case kStatusDispatched: {
      newStatus = QStringLiteral("01");
      a.set("f_status", newStatus).set("f_wait_text", QStringLiteral("배차")).set("f_s_time", hhmm);
      // An order that already has a driver keeps its driver columns, and just status, text and
      // time change. Otherwise f_per_no becomes the driver, and group, company, name and login are
      // all replaced together so that they describe the same person.
      if (!hasDriver) {
        const DriverRow d = readDriver(db, o.num("f_per_no"));
        if (!d.found) return kStatusFailed;
        a.set("f_xgrp_no", d.grpNo).set("f_xcom_no", d.comNo).set("f_xcoms_no", d.comsNo);
        a.set("f_xcom_nm", d.comName + QStringLiteral("-") + d.comsName);
        a.set("f_drv_no", o.num("f_per_no")).set("f_drv_nm", d.name).set("f_drv_ID", d.loginId);
        // Keeps the history row in step with the company just assigned to the order.
        xcomNo = d.comNo;
        xcomsNo = d.comsNo;
      }
      historyText = QStringLiteral("->배차 [상황실 수동조작]");
      break;
    }
    case kStatusPickedUp:
      newStatus = QStringLiteral("02");
      a.set("f_status", newStatus).set("f_wait_text", QStringLiteral("픽업")).set("f_p_time", hhmm);
      fillDriverId(a);
      historyText = QStringLiteral("->픽업 [상황실 수동조작]");
      break;
    case kStatusCompleted: {
      newStatus = QStringLiteral("03");
      a.set("f_status", newStatus).set("f_wait_text", QStringLiteral("완료")).set("f_e_time", hhmm);
      fillDriverId(a);
      QString settle;
      // The settlement mark is fetched for the driver on the order, which step 9 has made sure
      // exists. If it can't be determined, the command ends before anything is saved.
      if (!SeekDriverSettle(db, o.num("f_drv_no"), settle)) return kStatusFailed;
      a.set("f_settle_YN", settle);
      historyText = QStringLiteral("->완료 [상황실 수동조작]");
      break;
    }
    case kStatusStopAutoUp:
      // Just the flag changes here. The status is left out of the SET list, though the common
      // columns, including a new change stamp, are still written.
      a.set("f_kmc_auto", 0);
      historyText = QStringLiteral("->자동업차징 중지 [상황실 수동조작]");
      break;
    // Numbers without a case, such as 2, 3 or 10, end here without a save.
    default: return kStatusRefused;
  }
  // Puts the old state in front, so the entry reads "old->new": an order in status "05" that is
  // dispatched gets the name of "05" followed by "->배차 [상황실 수동조작]".
  historyText = currentName() + historyText;

  // The common columns.
  if (cmd != kStatusCancel) {
    // Cancel has to be left out: a later set() replaces an earlier one, so this would wipe the
    // cancel time and code that its case has just stored.
    a.set("f_cNc_time", kEmpty).set("f_cancel_cd", kEmpty).set("f_cancel_txt", kEmpty);
    a.set("f_ord_PDA", GetCarWayMark(o.str("f_car"), o.str("f_order_type")));
  }
  bool inTimeSet = false;
  if (reserved) {
    // Replaces the f_in_date a case may already have set through datedToday(); set() keeps one
    // entry per column, so the UPDATE doesn't name it twice.
    a.set("f_in_time", hhmm).set("f_in_date", today.toString(QStringLiteral("yyyy-MM-dd")));
    int todayNo = GetTodayOrderNo(db, o.str("f_icom_no"), o.str("f_icoms_no")).toInt();
    // A number lost with a dropped connection is taken anew (the lost one stays unused); a released
    // reservation never takes daily number 0.
    if (todayNo < 1 && !DatabaseUnreachable())
      todayNo = GetTodayOrderNo(db, o.str("f_icom_no"), o.str("f_icoms_no")).toInt();
    // Still no number after the second attempt, so the release stops here instead of saving the
    // order with 0.
    if (todayNo < 1) return reportUnread();
    a.set("f_today_no", todayNo);
    a.set("f_reserve", QStringLiteral("00"));
    inTimeSet = true;
  } else {
    a.set("f_resv_date", kEmpty).set("f_resv_time", kEmpty);
    if (newWait == QLatin1String("01") || newWait == QLatin1String("02") || newWait == QLatin1String("05")) {
      const QString will =
          CalcWillChangeTime(newWait, env.escalation.all2Grp, env.escalation.jasa2All, env.escalation.jasa2Sg);
      // A result of "0" leaves the column out of the UPDATE, so its stored value stays. The branch
      // below differs: for other wait codes it writes "0" explicitly.
      if (will != QLatin1String("0")) a.set("f_will_changetime", will);
    } else {
      a.set("f_will_changetime", QStringLiteral("0"));
    }
  }
  a.set("f_list_order", GetListOrder(cmd == kStatusStopAutoUp ? status : newStatus, QStringLiteral("00")));
  if (!inTimeSet && o.str("f_in_time").isEmpty()) a.set("f_in_time", hhmm);
  // This is the stamp that step 2 compares and the UPDATE repeats. Any command that saves must
  // renew it, or a board holding the older values would not notice the change.
  a.set("f_last_time", hhmmss).set("f_last_date", today.toString(QStringLiteral("yyyy-MM-dd")));

  // The history row, dated once so that the action writes the same row on every try and reading it
  // back finds it.
  TOrderHistory h = OwnCompanyHistory(c.orderNo, env.ownCompany);
  h.f_xcom_no = xcomNo;
  h.f_xcoms_no = xcomsNo;
  if (isOneOf(cmd, {kStatusDispatched, kStatusPickedUp, kStatusCompleted}) && (hasDriver || cmd == kStatusDispatched)) {
    // Filled for the commands that give the order a driver or keep one. The values come from the
    // row as read, not from the new assignments.
    h.f_drv_no = o.num("f_per_no");
    h.f_drv_id = o.str("f_per_ID");
    h.f_drv_nm = o.str("f_drv_nm");
  }
  h.UserNo = env.user.f_user_no;
  h.f_user_cd = env.user.f_user_ID;
  h.f_user = env.user.f_user_nm;
  h.f_memo = historyText;
  // Not dispatched on a table kind other than 0 is recorded without a state name; all other cases
  // carry the one from stateName().
  h.f_etc = cmd == kStatusNotDispatched && c.tableKind != 0 ? QString() : stateName(cmd);
  if (cmd == kStatusCancel) {
    h.f_cancel_cd = QStringLiteral("09");
    h.f_cancel_txt = o.str("f_cancel_txt");
  }
  h.f_status = newStatus;
  const QString historyDate = Clock::todayText(), historyTime = Clock::timeText();
  const BoundSql history = OrderHistoryInsert(h, historyDate, historyTime);

  // The notice to the driver who loses the order, under a number taken before the first try.
  const bool tellDriver =
      previousDriver > 99 && isOneOf(cmd, {kStatusCancel, kStatusNotDispatched, kStatusOwnWaiting, kStatusGroupWaiting,
                                           kStatusSmallGroupWaiting, kStatusShare, kStatusPickerShare,
                                           kStatusInsungDelayed, kStatusInsungNow});
  BoundSql notice;
  // The number is taken outside the write action, so a repeated try inserts the notice under the
  // same number. Without one the whole change is given up, and the order is not taken from a
  // driver who would hear nothing of it.
  if (tellDriver) {
    WriteResult numbered;
    const int noticeNo = TakeNoticeNumber(db, &numbered.outcome);
    if (noticeNo < 1) {
      reportNotSaved(numbered);
      return kStatusFailed;
    }
    // Built from the row as read, since the new values may no longer hold the driver's data. The
    // lambda's own c is a column name and hides the StatusChange of that name.
    const QString text = OrderCancelNoticeText([&o](const char *c) { return o.str(c); });
    notice = DriverNoticeInsert(
        NoticeToDriver(previousDriver, QStringLiteral("오더 취소 공지->기사"), text, env.user, env.ownCompany),
        noticeNo);
  }

  // The save: the row, only as it was read, with its history row and the driver's notice, stored
  // together or not at all. A COMMIT whose reply was lost is read back by the history row.
  const QString table = ProcessTableName(c.tableKind, false, db.dialect());
  const QString update = QStringLiteral("UPDATE") + table + QStringLiteral("SET ") + a.sql() +
                         QStringLiteral(
                             " WHERE f_no = ? AND COALESCE(f_status, '') = ?"
                             " AND COALESCE(f_last_time, '') = ? AND COALESCE(f_last_date, '') = ?");
  // The order must match the placeholders: the SET values first, then order number, status, time
  // and date for the WHERE clause. The last three are passed untrimmed because they are compared
  // with the stored text.
  const QVariantList updateValues =
      a.bound() + QVariantList{c.orderNo, o.raw("f_status"), o.raw("f_last_time"), o.raw("f_last_date")};
  const WriteResult written = RunWriteAction(
      db, QStringLiteral("ChangeOrderStatus"),
      [&](WriteTransaction &tx) {
        // The guarded UPDATE goes first. If it touches no row, the order has moved on since the
        // read, and returning false stops the action before a notice or history row is added for a
        // change that didn't happen.
        int changed = 0;
        if (!tx.exec(update, updateValues, &changed) || changed < 1) return false;
        if (tellDriver && !tx.exec(notice.sql, notice.values)) return false;
        for (const BoundSql &statement : alongside)
          if (!tx.exec(statement.sql, statement.values)) return false;
        return tx.exec(history.sql, history.values);
      },
      [&](DbConnection &conn) {
        // Decides whether a commit without a reply went through, by looking for the history row
        // with the date and time fixed before the first try. nonNull() matters here: a null
        // QString is bound as NULL, and "= NULL" matches no row, so a stored change would look
        // missing. A failed query answers Unknown, not NotApplied.
        DbQuery q(conn, QStringLiteral("ChangeOrderStatus"));
        if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_order_history WHERE f_order_no = ? AND f_date = ?"
                                   " AND f_time = ? AND f_user_cd = ? AND f_status = ?"),
                    {c.orderNo, historyDate, historyTime, nonNull(h.f_user_cd), nonNull(h.f_status.str())}) ||
            !q.next())
          return ReadBack::Unknown;
        return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
      });
  if (!written.applied()) {
    reportNotSaved(written);
    return kStatusFailed;
  }
  // Set ahead of the queued platform calls, because the row is stored by now whatever they bring.
  if (saved) *saved = true;
  // What leaves the database follows the stored change.
  for (const auto &step : afterSave) step();
  return kStatusSaved;
}

}  // namespace drav
