/*
 * Copies the focused order by reading its whole row, replacing selected values and inserting the
 * result under new numbers. The column names and values are parallel lists shared by the small
 * lambdas, so the insert text is built once while the values still change between tries. The
 * status check goes by the order as the board holds it, but the copy is made from the row in the
 * database. Each try stores the order and its history row in one transaction, and the write
 * outcome decides whether to stop or go on.
 */
#include "ordercommands/logic/board/duplicate_order.h"

#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/orders/order_history.h"
#include "core/orders/order_numbers.h"

namespace drav {

namespace {

constexpr int kCopyTries = 10;

CommandOutcome refused(const CommandEnv &env, const QString &text,
                       CommandOutcome::Kind kind = CommandOutcome::Refused) {
  Tell(env, text);
  return {kind, text, false, false};
}

}  // namespace

CommandOutcome M_N_502Click(const CommandEnv &env, const CommandSubject &s) {
  const int sourceNo = FocusedOrderNo(s);
  if (sourceNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  const QString status = FocusedText(s, "f_status");
  if (status != QLatin1String("05") && status != QLatin1String("00"))
    return refused(env, QStringLiteral("미배차, 대기 상태의 오더가 아니면\r\r오더 복제가 불가능합니다."));
  if (FocusedText(s, "f_wait_cd") == QLatin1String("00"))
    Tell(env,
         QStringLiteral(
             "직권배차된 오더입니다.\r\r복제된 오더는 직권배차 기사정보가 삭제되고,\r\r[그룹대기] 상태로 변경됩니다."));

  // The source row as it is now, every column.
  DbConnection &db = *env.db;
  // names[i] belongs to values[i]. Both lists must grow and skip together, because the insert
  // binds by position.
  QStringList names;
  QVariantList values;
  {
    // The block ends the read query before the transactions below use the same connection.
    DbQuery q(db, QStringLiteral("M_N_502Click"));
    if (!q.exec(QStringLiteral("SELECT * FROM q_process_h%1 WHERE f_no = ?").arg(q.dialect().noLock()), {sourceNo}))
      return refused(env, ErrorMessage(9, false), CommandOutcome::Failed);
    // An order only among the older ones has no current row to copy: nothing is made without one.
    if (!q.next()) return refused(env, ErrorMessage(6, false));
    // Every column but the change stamp, which the database sets (SQL Server refuses a value for it).
    const QStringList fields = q.fieldNames();
    for (int i = 0; i < fields.size(); ++i)
      if (fields[i].compare(QProcessH::f_change_stamp.name, Qt::CaseInsensitive) != 0) {
        names << fields[i];
        values << q.value(i);
      }
  }
  // Compared without regard to case, since the names are spelled as the database reports them; -1
  // when the row has no such column.
  const auto at = [&names](const char *column) {
    for (int i = 0; i < names.size(); ++i)
      if (names[i].compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  // A column the row lacks is passed over, never added, so the column list stays as it was read.
  const auto set = [&](const char *column, const QVariant &value) {
    const int i = at(column);
    if (i >= 0) values[i] = value;
  };
  const auto text = [&](const char *column) {
    const int i = at(column);
    return i < 0 ? QString() : values[i].toString().trimmed();
  };
  // Taken once: f_w_time, f_in_time (the first five characters) and the history row agree, however
  // many tries follow.
  const QString now = StampOf(env);
  const QString empty = QStringLiteral("");
  set("f_in_date", DayOf(env));
  set("f_in_time", now.left(5));
  set("f_w_time", now);
  for (const char *c : {"f_s_time", "f_p_time", "f_e_time", "f_cNc_time", "f_cancel_cd", "f_cancel_txt", "f_xcom_no",
                        "f_xcoms_no", "f_xcom_nm"})
    set(c, empty);
  set("f_accepter", s.user.f_user_nm);
  // Decided by the row just read, while the notice above goes by the board's values. f_per_no gets
  // a typed null, so NULL is stored and not 0.
  if (text("f_wait_cd") == QLatin1String("00")) {
    set("f_wait_text", QStringLiteral("그룹대기"));
    set("f_wait_cd", QStringLiteral("01"));
    set("f_status", QStringLiteral("00"));
    set("f_per_no", QVariant(QMetaType::fromType<int>()));
    set("f_per_ID", empty);
    set("f_drv_nm", empty);
  }
  // The position found in companies selects the entry in settings, so both lists must keep the
  // same order. The copy gets this ban list in place of the source row's.
  const QString icom = text("f_icom_no"), icoms = text("f_icoms_no");
  set("f_ban_drv_list", s.settings.value(s.companies.indexOf(icom, icoms)).f_ban_drv_list);

  // Order number 0 is replaced in each try. The status is read after the changes above, so the
  // history shows that of the copy.
  TOrderHistory h = UserHistory(s, 0);
  h.f_status = text("f_status");
  h.f_etc = QStringLiteral("오더복제");
  h.f_memo = QStringLiteral("(") + text("f_cust_nm") + QStringLiteral(":ord #.") + QString::number(sourceNo) +
             QStringLiteral(") 오더 복제 ") + QStringLiteral("-상황실 조작");
  const QString day = DayOf(env);
  // Stays valid for each try, because only values change after this point, not the number of
  // columns.
  const QString insert = QStringLiteral("INSERT INTO q_process_h (") + names.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + Dialect::placeholders(static_cast<int>(names.size())) +
                         QStringLiteral(")");

  // New numbers for each try; a copy whose numbers were taken meanwhile tries again.
  for (int attempt = 0; attempt < kCopyTries; ++attempt) {
    const int todayNo = GetTodayOrderNo(db, icom, icoms).toInt();
    const int orderNo = GetNextOrderNo(db).toInt();
    if (todayNo < 1 || orderNo < 1) {
      // A number below 1 means none was obtained. An unreachable database ends the command;
      // otherwise this try is used up and the next one begins.
      if (DatabaseUnreachable()) return {CommandOutcome::Failed, {}, false, false};
      continue;
    }
    set("f_today_no", todayNo);
    set("f_no", orderNo);
    h.f_order_no = orderNo;
    const WriteResult w = RunWriteAction(
        db, QStringLiteral("M_N_502Click"),
        [&](WriteTransaction &tx) { return tx.exec(insert, values) && AddOrderHistory(tx, h, day, now); },
        [&](DbConnection &rdb) {
          // The order number alone could belong to another user's order, so f_accepter must match
          // too. A failed query gives Unknown and not NotApplied, because NotApplied leads to
          // another try and could store a second copy.
          DbQuery q(rdb, QStringLiteral("M_N_502Click"));
          if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_process_h WHERE f_no = ? AND f_accepter = ?"),
                      {orderNo, s.user.f_user_nm}) ||
              !q.next())
            return ReadBack::Unknown;
          return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
        });
    // The continue statements act on the for loop, so a taken number or a write that was not
    // applied leads to fresh numbers. Refused ends at once, without using the remaining tries.
    switch (w.outcome) {
      case WriteOutcome::Applied: return {CommandOutcome::Done, {}, false, true};
      case WriteOutcome::KeyTaken:
      case WriteOutcome::NotApplied: continue;
      case WriteOutcome::Refused: return refused(env, ErrorMessage(7, false), CommandOutcome::Failed);
      case WriteOutcome::Unreachable: return {CommandOutcome::Failed, {}, false, false};
    }
  }
  // Reached only when all ten tries are used up, whether no numbers were obtained or the writes
  // did not go through.
  return refused(env, ErrorMessage(7, false), CommandOutcome::Failed);
}

}  // namespace drav
