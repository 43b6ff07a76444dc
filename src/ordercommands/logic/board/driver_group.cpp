/*
 * Changes the driver group of the focused order from a submenu item whose tag selects the group.
 * The tag becomes a two-digit code or a route lookup, and the code is written with a history row
 * in one transaction. The update depends on the change stamp held by the subject, so an order
 * changed since the menu read it is left alone.
 */
#include "ordercommands/logic/board/driver_group.h"

#include "core/codes/code_tables.h"
#include "core/db/write_action.h"
#include "core/lookups/driver_lookups.h"
#include "core/orders/order_history.h"

namespace drav {

namespace {

// Tags 1 to 10 count up from the letter A: 1 gives "A그룹" and 10 gives 'A' + 9, "J그룹".
QString captionOf(int tag) {
  if (tag == 11) return QStringLiteral("기사그룹자동찾기");
  if (tag == 0) return QStringLiteral("일반");
  return QString(QChar(u'A' + tag - 1)) + QStringLiteral("그룹");
}

}  // namespace

DriverGroupItem::DriverGroupItem(int tag)
    : FocusedOrderCommand({QStringLiteral("M_N_104_%1").arg(tag),
                           captionOf(tag),
                           false,
                           tag,
                           {},
                           QStringLiteral("M_N_104"),
                           QStringLiteral("기사 그룹 변경")}),
      tag_(tag) {}

QString DriverGroupOfItem(DbConnection &db, int tag, const QString &startDong, const QString &arrivalDong) {
  if (tag == 11) return GetDriverGroup(db, startDong, arrivalDong);
  // Padded with a zero: 3 gives "03", 10 stays "10".
  return QStringLiteral("%1").arg(tag, 2, 10, QLatin1Char('0'));
}

CommandOutcome N8Click(const CommandEnv &env, const CommandSubject &s, int tag) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  const QString group = DriverGroupOfItem(*env.db, tag, FocusedText(s, "f_s_dong_cd"), FocusedText(s, "f_e_dong_cd"));
  // The names serve the history memo only; the order stores the code.
  const QString oldName = CodeName(s.codes, kCatDriverGroups, FocusedText(s, "f_drv_group"));
  const QString newName = CodeName(s.codes, kCatDriverGroups, group);
  // One stamp goes into the order row and the history row, and the read-back looks for the history
  // row by the same stamp.
  const QString stamp = StampOf(env);
  const QString day = DayOf(env);
  TOrderHistory h = UserHistory(s, orderNo);
  h.f_memo = oldName + QStringLiteral("->") + newName + QStringLiteral(" [상황실 수동조작]");
  h.f_etc = QStringLiteral("기사그룹변경");
  h.f_status = FocusedText(s, "f_status");
  // The change and its history row are stored together, and only on the order as the menu read it.
  const WriteResult w = RunWriteAction(
      *env.db, QStringLiteral("N8Click"),
      [&](WriteTransaction &tx) {
        // Stays 0 when the stamp no longer matches, and the lambda then returns false before a
        // history row is added. COALESCE is needed because a NULL stamp would not equal anything.
        int rows = 0;
        return tx.exec(QStringLiteral("UPDATE q_process_h SET f_drv_group = ?, f_last_time = ?"
                                      " WHERE f_no = ? AND COALESCE(f_last_time, '') = ?"),
                       {group, stamp, orderNo, FocusedRaw(s, "f_last_time")}, &rows) &&
               rows > 0 && AddOrderHistory(tx, h, day, stamp);
      },
      [&](DbConnection &db) { return OrderHistoryStored(db, QStringLiteral("N8Click"), orderNo, h, day, stamp); });
  if (w.applied()) return {CommandOutcome::Done, {}, false, false};
  if (w.outcome == WriteOutcome::Unreachable) return {CommandOutcome::Failed, {}, false, false};
  const QString text = ErrorMessage(13, false);
  Tell(env, text);
  return {CommandOutcome::Refused, text, false, false};
}

}  // namespace drav
