/*
 * Finds companies that may receive an order and requests the hand-over of the focused one to a
 * chosen company. The search builds its SQL piece by piece and appends the bound values in the
 * same order, since placeholders are matched by position. The request takes one row of such a
 * search, checks its ban list, asks the operator and then passes the order on. The menu command
 * only opens the panel.
 */
#include "ordercommands/logic/board/forced_handover.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/text/cp949.h"
#include "ordercommands/logic/board/command_views.h"

namespace drav {

// Counted in CP949 bytes, where a Hangul syllable takes two: "서" (2) and "ab" (2) are too short,
// "서울" (4) and "abc" (3) are enough.
bool HandOverSearchTextLongEnough(const QString &text) { return Cp949Length(text.trimmed()) > 2; }

std::optional<QVector<HandOverCompany>> SearchHandOverCompanies(DbConnection &db, const QString &text,
                                                                const QStringList &ownKeys) {
  const QString t = text.trimmed();
  DbQuery q(db, QStringLiteral("SearchHandOverCompanies"));
  const Dialect d = q.dialect();
  // The inner join drops a company without a settings row, and NOT EXISTS drops one listed in
  // q_WORK_GROUP. The single arg() call fills all three %1 markers.
  QString sql = QStringLiteral(
                    "SELECT c.f_grp_no, c.f_com_no, c.f_coms_no, CONCAT(c.f_com_nm, '-', c.f_coms_nm) AS f_company,"
                    " c.f_tel, c.f_boss, v.f_ban_list FROM q_company c%1"
                    " JOIN q_init_val v%1 ON v.f_com_no = c.f_com_no AND v.f_coms_no = c.f_coms_no"
                    " WHERE c.f_stat = '01' AND c.f_com_no <> '0000'"
                    " AND NOT EXISTS (SELECT 1 FROM q_WORK_GROUP w%1 WHERE w.f_com_no = c.f_com_no"
                    " AND w.f_coms_no = c.f_coms_no)")
                    .arg(d.noLock());
  QVariantList values;
  // Left out when there are no keys, since an empty NOT IN list is not valid SQL. A key is company
  // and branch number joined without a separator, as CONCAT builds it.
  if (!ownKeys.isEmpty()) {
    sql += QStringLiteral(" AND CONCAT(c.f_com_no, c.f_coms_no) NOT IN ") +
           Dialect::inList(static_cast<int>(ownKeys.size()));
    for (const QString &k : ownKeys) values << k;
  }
  bool numeric = false;
  const qlonglong n = t.toLongLong(&numeric);
  // Position 1 means that the company number begins with the text. The text is bound rather than
  // n, so leading zeros count: "0012" searches for 0012, not 12. "0" and negative numbers fall to
  // the name search.
  if (numeric && n > 0) {
    sql += QStringLiteral(" AND ") + d.position(QStringLiteral("?"), QStringLiteral("c.f_com_no")) +
           QStringLiteral(" = 1");
    values << t;
  } else {
    // The bracket holds the OR terms together. AND binds tighter, so without it a branch name
    // match alone would bypass the filters above.
    sql += QStringLiteral(" AND (") + d.position(QStringLiteral("?"), QStringLiteral("c.f_com_nm")) +
           QStringLiteral(" > 0 OR ") + d.position(QStringLiteral("?"), QStringLiteral("c.f_coms_nm")) +
           QStringLiteral(" > 0");
    values << t << t;
    // Almost every company serves somewhere in Seoul or Gyeonggi: those two words match names only.
    if (t != QStringLiteral("서울") && t != QStringLiteral("경기")) {
      // The extra placeholder and its value are added in the same branch; one without the other
      // would break the binding.
      sql += QStringLiteral(" OR ") + d.position(QStringLiteral("?"), QStringLiteral("COALESCE(c.f_area, '')")) +
             QStringLiteral(" > 0");
      values << t;
    }
    sql += QStringLiteral(")");
  }
  sql += QStringLiteral(" ORDER BY c.f_grp_no, c.f_com_nm, c.f_coms_nm");
  if (!q.exec(sql, values)) return std::nullopt;
  QVector<HandOverCompany> rows;
  while (q.next()) {
    HandOverCompany c;
    c.grpNo = q.toInt(QCompany::f_grp_no.name);
    c.comNo = q.str(QCompany::f_com_no.name).trimmed();
    c.comsNo = q.str(QCompany::f_coms_no.name).trimmed();
    c.company = q.str(QStringLiteral("f_company")).trimmed();
    c.tel = q.str(QCompany::f_tel.name).trimmed();
    c.boss = q.str(QCompany::f_boss.name).trimmed();
    c.banList = q.str(QInitVal::f_ban_list.name);
    rows << c;
  }
  // The loop also ends when a fetch fails, so a partly read list is turned into nullopt here. A
  // search without matches gives an empty vector instead.
  if (!q.ok()) return std::nullopt;
  return rows;
}

CommandOutcome RequestForcedHandOver(const CommandEnv &env, const CommandSubject &s, const HandOverCompany &c,
                                     const OrderPassSignal &signal) {
  const int orderNo = FocusedOrderNo(s);
  if (orderNo <= 0 || !env.db) return {CommandOutcome::Refused, {}, false, false};
  // The ban list is searched as plain text for the joined key, for example "0012" + "01" as
  // "001201". An empty key skips the test, because every string contains the empty one and each
  // company would be refused.
  const QString intakeKey = FocusedText(s, "f_icom_no") + FocusedText(s, "f_icoms_no");
  if (!intakeKey.isEmpty() && c.banList.contains(intakeKey)) {
    const QString text = QStringLiteral("오더 공유가 제한된 회원사에게는인수 의뢰할 수 없습니다.");
    Tell(env, text);
    return {CommandOutcome::Refused, text, false, false};
  }
  if (!AskYesCancel(env, QStringLiteral("[") + c.comNo + QStringLiteral("-") + c.comsNo + QStringLiteral("/") +
                             c.company + QStringLiteral("]") + QStringLiteral("\r\r") +
                             QStringLiteral("오더를 인수 의뢰하시겠습니까?")))
    return {CommandOutcome::Declined, {}, false, false};
  // The order part is filled from the focused order's intake company, status and car; the receiver
  // comes from the search row. Keep the two apart, as both have group, company and branch numbers.
  PassOrderRequest r;
  r.orderNo = orderNo;
  r.order.OrderNo = orderNo;
  r.order.f_iGrp_No = FocusedInt(s, "f_igrp_no");
  r.order.f_iCom_no = FocusedText(s, "f_icom_no");
  r.order.f_icoms_no = FocusedText(s, "f_icoms_no");
  r.order.f_icom_nm = FocusedText(s, "f_icom_nm");
  r.order.f_status = FocusedText(s, "f_status");
  r.order.f_car = FocusedText(s, "f_car");
  r.order.f_car_code = FocusedText(s, "f_car_code");
  r.grpNo = c.grpNo;
  r.comNo = c.comNo;
  r.comsNo = c.comsNo;
  r.comName = c.company;
  r.by = {s.user, env.associationSettings};
  // The call returns a count, and below 1 nothing was handed over, so the success text is told
  // only past this point.
  if (PassOrderToCompany(*env.db, r, signal) < 1) {
    const QString text = ErrorMessage(7, false);
    Tell(env, text);
    return {CommandOutcome::Failed, text, false, false};
  }
  const QString text = QStringLiteral("1건의 오더를 직권인수 의뢰 하였습니다.");
  Tell(env, text);
  // The first flag asks for this row to be read again; a refresh of the whole board is not
  // requested.
  return {CommandOutcome::Done, text, true, false};
}

CommandOutcome M_N_706Click(const CommandEnv &env, const CommandSubject &s) {
  if (FocusedOrderNo(s) <= 0) return {CommandOutcome::Refused, {}, false, false};
  if (BoardCommandViews *views = CommandViews()) views->OpenHandOver(env, s);
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
