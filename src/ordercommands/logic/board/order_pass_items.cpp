/*
 * Moves the focused order between member companies, refusing when no positive order number is
 * focused. The automatic pass leaves the question and the write to OrderPassByArea and translates
 * its answer into an outcome; the manual one hands the order to the registered views. Taking back
 * does its own work: a question, a guarded update stored together with its history row, and then
 * the signal to the intake company, which goes out only once the write is known to be applied.
 */
#include "ordercommands/logic/board/order_pass_items.h"

#include "core/codes/code_tables.h"
#include "core/db/write_action.h"
#include "core/orders/order_history.h"
#include "core/orders/order_pass.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/popup_rules.h"
#include "shell/logic/board/board_cells.h"
#include "shell/logic/dispatch/order_pass_signal.h"

namespace drav {

CommandOutcome M_N_000_1Click(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  AreaPass pass;
  if (OrderPassByArea(*env.db, {s.user, env.associationSettings}, orderNo, FocusedText(s, "f_s_dong_cd"),
                      FocusedText(s, "f_car"), FocusedText(s, "f_car_code"), pass, true))
    return {CommandOutcome::Done, {}, true, false};
  // The message "취소" marks the operator's own no, so it ends as Declined without a notice; any
  // other text is shown and returned with the refusal.
  if (pass.message == QStringLiteral("취소")) return {CommandOutcome::Declined, {}, false, false};
  Tell(env, pass.message);
  return {CommandOutcome::Refused, pass.message, false, false};
}

CommandOutcome M_N_000Click(const CommandEnv &env, const CommandSubject &s) {
  if (FocusedOrderNo(s) <= 0) return {CommandOutcome::Refused, {}, false, false};
  // Done is returned even when no views are registered, and no re-read is asked for here.
  if (BoardCommandViews *views = CommandViews()) views->OpenOrderPass(env, s);
  return {CommandOutcome::Done, {}, false, false};
}

CommandOutcome M_N_704Click(const CommandEnv &env, const CommandSubject &s) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db || s.rows.isEmpty()) return {CommandOutcome::Refused, {}, false, false};
  const QString question = QStringLiteral("선택하신 [접수사 / ") + FocusedText(s, "f_icom_nm") + QStringLiteral(" : ") +
                           FocusedText(s, "f_s_pos_drv") + QStringLiteral("<->") + FocusedText(s, "f_e_pos_drv") +
                           QStringLiteral(" : ") + AmountWithSeparators(FocusedText(s, "f_tot_amt").toLongLong()) +
                           QStringLiteral("원] 오더의 ") + QStringLiteral("\r\r") +
                           QStringLiteral("인수(인계)를 되돌려(찾아) 주시겠습니까? ");
  if (!AskYesCancel(env, question)) return {CommandOutcome::Declined, {}, false, false};

  const int kind = FocusedRecordOf(s.rows, s.focusedOrder).value(31).toInt();
  // The name is placed between UPDATE and SET without blanks, so it has to bring its own on both
  // sides.
  const QString table = ProcessTableName(kind, false, env.db->dialect());
  // Stamp and day are taken once, because the history row is later looked up by the same two
  // values it was stored with.
  const QString stamp = StampOf(env);
  const QString day = DayOf(env);
  TOrderHistory h;
  h.f_order_no = orderNo;
  h.GrpNo = FocusedInt(s, "f_kgrp_no");
  h.f_com_no = FocusedText(s, "f_kcom_no");
  h.f_coms_no = FocusedText(s, "f_kcoms_no");
  h.f_com_nm = FocusedText(s, "f_kcom_nm");
  h.UserNo = s.user.f_user_no;
  h.f_user_cd = s.user.f_user_ID;
  h.f_user = s.user.f_user_nm;
  h.f_status = FocusedText(s, "f_status");
  h.f_etc = QStringLiteral("인수취소");
  // The memo names the company that loses the order, e.g. "1234" + "100" + " / " + its name; the
  // values come from the row as read, since the update clears those columns.
  h.f_memo =
      FocusedText(s, "f_kcom_no") + FocusedText(s, "f_kcoms_no") + QStringLiteral(" / ") + FocusedText(s, "f_kcom_nm");
  // Only an order nobody drives yet, as the menu read it: one the receiver dispatched meanwhile
  // keeps its driver. The row and its history row are stored together.
  const QString update =
      QStringLiteral(
          "UPDATE%1SET f_kGRP_NO = NULL, f_kcom_no = NULL, f_kcoms_no = NULL, f_kcom_nm = '', f_k_cd = '00',"
          " f_status = '05', f_wait_cd = '', f_wait_text = '미배차', f_xcom_no = NULL, f_xcoms_no = NULL, f_xcom_nm = "
          "'',"
          " f_drv_no = NULL, f_per_no = NULL, f_e_per_set = NULL, f_trans_YN = '00', f_list_order = '0',"
          " f_settle_yn2 = '01', f_k_orderFee_TransYN = '00', f_last_time = ?"
          " WHERE f_no = ? AND f_status IN ('00','05') AND COALESCE(f_last_time, '') = ?")
          .arg(table);
  // The second function looks for this history row by order, day and stamp. The row is stored in
  // the same transaction as the update, so finding it proves the take-back as well.
  const WriteResult w = RunWriteAction(
      *env.db, QStringLiteral("M_N_704Click"),
      [&](WriteTransaction &tx) {
        // An update that matches no row is not an SQL error, so the count decides: with 0 rows,
        // because the status has left "00"/"05" or the stamp has moved on, the function returns
        // false before a history row is added.
        int rows = 0;
        return tx.exec(update, {stamp, orderNo, FocusedRaw(s, "f_last_time")}, &rows) && rows > 0 &&
               AddOrderHistory(tx, h, day, stamp);
      },
      [&](DbConnection &db) { return OrderHistoryStored(db, QStringLiteral("M_N_704Click"), orderNo, h, day, stamp); });
  // The re-read is requested here too, since the row on the board may be out of date when the
  // guard did not match.
  if (w.outcome == WriteOutcome::NotApplied) {
    const QString text = ErrorMessage(4, false);
    Tell(env, text);
    return {CommandOutcome::Refused, text, true, false};
  }
  // A database that refused or did not answer: nothing more (its notice speaks).
  if (!w.applied()) return {CommandOutcome::Failed, {}, false, false};
  // The intake company's pass is cancelled at the dispatch server once the order is back.
  SendOrderPassSignal(FocusedText(s, "f_icom_no") + FocusedText(s, "f_icoms_no"), true, nullptr);
  return {CommandOutcome::Done, {}, true, false};
}

}  // namespace drav
