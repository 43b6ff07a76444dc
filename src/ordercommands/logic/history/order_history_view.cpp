/*
 * Reads an order's change history from one or two databases into one time-sorted list, and carries
 * out or decides what the operator may do from a row of it. Both reads fill the shared values
 * through commonLine and then add what differs: the main database resolves names inside its SQL,
 * the second one through the code table and fixed lists. The direct standby checks the order's
 * state first and checks it again inside the update, because the order can change between the two.
 * The evaluation check only reads. Failures come back as outcomes or texts, and showing them is
 * left to the caller.
 */
#include "ordercommands/logic/history/order_history_view.h"

#include "core/codes/code_tables.h"
#include "core/db/query.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/lookups/driver_lookups.h"
#include "core/orders/driver_evaluation.h"
#include "core/orders/order_history.h"

#include <algorithm>

namespace drav {

namespace {

constexpr int kCatCancelReasons = 13;
const QString kLabel = QStringLiteral("frm_DRAV_S14.set_qry");

QString joinCompany(const QString &company, const QString &branch) { return company + QLatin1Char('-') + branch; }

// The result is also the sort key of ReadOrderHistoryLines, which compares it as text; date before
// time, with the larger units first, is what makes text order equal time order.
QString whenOf(const DbQuery &q) {
  return q.str(QOrderHistory::f_date.name).trimmed() + QLatin1Char(' ') + q.str(QOrderHistory::f_time.name).trimmed();
}

// The values both databases' rows share.
OrderHistoryLine commonLine(const DbQuery &q) {
  using O = QOrderHistory;
  OrderHistoryLine l;
  const auto t = [&](const ColumnDef &f) { return q.str(f.name).trimmed(); };
  l.orderNo = t(O::f_order_no);
  l.when = whenOf(q);
  l.drvNo = t(O::f_drv_no);
  // A driver number of 0 means no driver. The cleared text shows as blank in the list, and
  // driverNo() still gives 0 for it.
  if (l.drvNo == QLatin1String("0")) l.drvNo.clear();
  l.drvName = t(O::f_drv_nm);
  l.memo = t(O::f_memo);
  l.user = t(O::f_user);
  l.userCd = t(O::f_user_cd);
  l.cancelText = t(O::f_cancel_txt);
  l.etc = t(O::f_etc);
  return l;
}

}  // namespace

// The code table wins over the fixed names, so a name kept there replaces the built-in one; a
// missing or blank entry falls through to the list below.
QString SecondDbStatusName(const CodeTable &codes, const QString &code) {
  const QString named = CodeName(codes, kCatStatusNames, code).trimmed();
  if (!named.isEmpty()) return named;
  static const QHash<QString, QString> fixed = {
      {QStringLiteral("00"), QStringLiteral("대기")},     {QStringLiteral("01"), QStringLiteral("배차")},
      {QStringLiteral("02"), QStringLiteral("픽업")},     {QStringLiteral("03"), QStringLiteral("완료")},
      {QStringLiteral("04"), QStringLiteral("취소")},     {QStringLiteral("05"), QStringLiteral("미배차")},
      {QStringLiteral("06"), QStringLiteral("취소요청")},
  };
  return fixed.value(code.trimmed(), QStringLiteral("상담요청"));
}

QString SecondDbCancelName(const CodeTable &codes, const QString &code) {
  const QString named = CodeName(codes, kCatCancelReasons, code).trimmed();
  if (!named.isEmpty()) return named;
  static const QStringList fixed = {
      QStringLiteral("클릭실수"), QStringLiteral("방향불일치"), QStringLiteral("과대화물"), QStringLiteral("급송"),
      QStringLiteral("신용"),     QStringLiteral("고객변심"),   QStringLiteral("사고"),     QStringLiteral("상담전화"),
      QStringLiteral("연습오더"), QStringLiteral("고객취소")};
  const QString c = code.trimmed();
  bool ok = false;
  const int i = c.toInt(&ok);
  // The code is the index into the list, and only two-character codes count: "03" gives the fourth
  // name, while "3", "003" and "10" give an empty text.
  return ok && c.size() == 2 && i >= 0 && i < fixed.size() ? fixed[i] : QString();
}

OrderHistoryList ReadOrderHistoryLines(DbConnection &main, DbConnection *second, int orderNo, const CodeTable &codes) {
  OrderHistoryList out;
  {
    // The main database's rows with the driver's phone, the code names and the company's names
    // looked up beside them.
    DbQuery q(main, kLabel);
    // The names come from scalar subqueries with MAX, so several matching users, codes or
    // companies still give one value. A join would repeat the history row for each match; no match
    // leaves the name NULL and the history row is still listed.
    const bool ok = q.exec(
        QStringLiteral(
            "SELECT aa.*,"
            " (SELECT MAX(u.f_hp) FROM q_user u WHERE u.f_drv_no = aa.f_drv_no AND u.f_duty_cd = '03') AS f_hp_lookup,"
            " (SELECT MAX(c.f_sub_notice) FROM q_common c WHERE c.f_sub_cd = aa.f_cancel_cd AND c.f_cat_cd = '13') AS "
            "f_13,"
            " (SELECT MAX(c.f_sub_notice) FROM q_common c WHERE c.f_sub_cd = aa.f_status AND c.f_cat_cd = '23') AS "
            "f_23,"
            " (SELECT MAX(RTRIM(m.f_com_nm)) FROM q_company m WHERE m.f_com_no = aa.f_com_no AND m.f_coms_no = "
            "aa.f_coms_no) AS f_icom_nm,"
            " (SELECT MAX(RTRIM(m.f_coms_nm)) FROM q_company m WHERE m.f_com_no = aa.f_com_no AND m.f_coms_no = "
            "aa.f_coms_no) AS f_icoms_nm"
            " FROM q_order_history aa WHERE aa.f_order_no = ?"),
        {orderNo});
    while (ok && q.next()) {
      OrderHistoryLine l = commonLine(q);
      l.status = q.str(QStringLiteral("f_23")).trimmed();
      l.drvHp = q.str(QStringLiteral("f_hp_lookup")).trimmed();
      l.drvCompany =
          joinCompany(q.str(QStringLiteral("f_icom_nm")).trimmed(), q.str(QStringLiteral("f_icoms_nm")).trimmed());
      l.cancel = q.str(QStringLiteral("f_13")).trimmed();
      out.lines << l;
    }
    // next() returning false can mean the end of the rows or a failed fetch, so the error is asked
    // for after the loop. Rows already read stay in the list.
    if (!q.ok()) out.error = q.errorText();
  }
  // A second connection to the very database of the first (a single-database installation) would
  // only list every row twice.
  const auto sameDatabase = [&] {
    const ConnectionTarget &a = main.target(), &b = second->target();
    return a.server == b.server && a.port == b.port && a.catalog == b.catalog;
  };
  // The null test has to come first, since sameDatabase() dereferences second. After a failed main
  // read the second database is not asked, so the first error is the one reported.
  if (second && out.error.isEmpty() && !sameDatabase()) {
    DbQuery q(*second, kLabel);
    const bool ok = q.exec(QStringLiteral("SELECT * FROM q_order_history WHERE f_order_no = ?"), {orderNo});
    while (ok && q.next()) {
      OrderHistoryLine l = commonLine(q);
      l.second = true;
      l.drvId = q.str(QOrderHistory::f_drv_ID.name).trimmed();
      l.status = SecondDbStatusName(codes, q.str(QOrderHistory::f_status.name));
      l.drvHp = q.str(QOrderHistory::f_drv_hp.name).trimmed();
      l.drvCompany = q.str(QOrderHistory::f_com_nm.name).trimmed();
      l.cancel = SecondDbCancelName(codes, q.str(QOrderHistory::f_cancel_cd.name));
      out.lines << l;
    }
    if (!q.ok()) out.error = q.errorText();
  }
  // Neither query orders its rows, so the order is made here. The sort is stable: rows with the
  // same second keep the order they were read in, with the main database's before the second's.
  std::stable_sort(out.lines.begin(), out.lines.end(),
                   [](const OrderHistoryLine &a, const OrderHistoryLine &b) { return a.when < b.when; });
  return out;
}

OrderHistoryMenu OrderHistoryMenuFor(int drvNo, int tableKind, bool forcedDispatchRight) {
  const bool driver = drvNo >= 100;
  // The values follow the field order of OrderHistoryMenu: position, standby, restriction,
  // evaluation. All are bool, so a swapped pair would still compile. Driver 150 on a current order
  // without the right gives true, false, true, true; driver 99 gives four times false.
  return {driver, driver && forcedDispatchRight, driver, driver && tableKind == kCurrentOrders};
}

// Works in three steps: permission, a plain read of the state, then one write transaction. The
// read serves to give the operator the exact reason; the condition in the UPDATE is what protects
// an order that changes in between.
DirectStandbyOutcome PutOnDirectStandby(DbConnection &db, const DirectStandbyRequest &r) {
  // Putting an order on a driver's direct standby is a direct dispatch: the board's "직권/SMS
  // 배차" asks for the same permission.
  if (!r.user.f_x5) return DirectStandbyOutcome::NotPermitted;
  QString status;
  {
    DbQuery q(db, QStringLiteral("frm_DRAV_S14.N8Click"));
    if (!q.exec(QStringLiteral("SELECT f_status FROM") + ProcessTableName(r.tableKind, true, db.dialect()) +
                    QStringLiteral("WHERE f_no = ?"),
                {r.orderNo}))
      return DirectStandbyOutcome::ReadFailed;
    if (q.next()) status = q.str(QProcessH::f_status.name).trimmed();
    if (!q.ok()) return DirectStandbyOutcome::ReadFailed;
  }
  // An order that was not found leaves status empty and ends here as well.
  if (status != QLatin1String("00") && status != QLatin1String("05")) return DirectStandbyOutcome::NotWaiting;
  TDriver_Info drv;
  LoadDriverInfo(db, r.drvNo, drv);
  const QString day = r.now.date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString stamp = r.now.time().toString(QStringLiteral("hh:mm:ss"));
  // Built once, before the transaction, so that the insert and the later check for the stored row
  // use the same values.
  const TOrderHistory h = DirectStandbyHistory(r.orderNo, r.own, drv.DrvNo, drv, r.user);
  // The standby and its history row are stored together, and only while the order still waits.
  const WriteResult w = RunWriteAction(
      db, QStringLiteral("frm_DRAV_S14.N8Click"),
      [&](WriteTransaction &tx) {
        // The WHERE clause repeats the state test, so rows stays 0 when the order has left '00'
        // and '05' since the read. The history row is then not written and the action returns
        // false. The update addresses q_process_h whatever tableKind the state was read with.
        int rows = 0;
        return tx.exec(QStringLiteral(
                           "UPDATE q_process_h SET f_status = '00', f_wait_cd = '00', f_wait_text = ?, f_in_date = ?,"
                           " f_disp_date = ?, f_per_no = ?, f_per_id = ?, f_drv_no = 0, f_drv_id = '', f_drv_nm = ?,"
                           " f_last_time = ?, f_s_time = '', f_e_time = '', f_p_time = '', f_cNc_time = '',"
                           " f_list_order = '1', f_xgrp_no = ?, f_xcom_no = ?, f_xcoms_no = ?, f_xcom_nm = ?"
                           " WHERE f_no = ? AND f_status IN ('00', '05')"),
                       {QStringLiteral("직권대기"), day, r.now.date().toString(QStringLiteral("MM-dd")), drv.DrvNo,
                        drv.f_user_ID, drv.f_user_nm, stamp, drv.f_grp_no, drv.f_com_no.str(), drv.f_coms_no.str(),
                        drv.ComName + QLatin1Char('-') + drv.ComsName, r.orderNo},
                       &rows) &&
               rows > 0 && AddOrderHistory(tx, h, day, stamp);
      },
      [&](DbConnection &c) {
        // Asks with the same h, day and stamp the transaction wrote; taking the time anew here
        // would describe a different row.
        return OrderHistoryStored(c, QStringLiteral("frm_DRAV_S14.N8Click"), r.orderNo, h, day, stamp);
      });
  return w.applied() ? DirectStandbyOutcome::Done : DirectStandbyOutcome::Changed;
}

QString DirectStandbyMessage(DirectStandbyOutcome outcome) {
  switch (outcome) {
    case DirectStandbyOutcome::Done: return QStringLiteral("직권 배차가 완료 되었습니다.");
    case DirectStandbyOutcome::NotWaiting:
      return QStringLiteral("오더상태가 [대기] 또는 [미배차] 상태일때만 가능합니다.");
    case DirectStandbyOutcome::Changed:
      return QStringLiteral("이미 오더상태가 변경 되었습니다. 확인 후 다시 시도해 주십시요.");
    case DirectStandbyOutcome::NotPermitted:  // the menu does not offer it
    case DirectStandbyOutcome::ReadFailed: break;
  }
  return {};
}

// The state starts as ReadFailed, so both early returns report a failed read. Age is tested before
// the flag: an old order that was already scored is reported as TooOld.
OrderEvaluationState CheckOrderEvaluation(DbConnection &db, int orderNo, int tableKind, const QDate &today) {
  OrderEvaluationState s;
  DbQuery q(db, QStringLiteral("frm_DRAV_S14.N7Click"));
  if (!q.exec(QStringLiteral("SELECT f_drvno_eval, f_in_date FROM") + ProcessTableName(tableKind, true, db.dialect()) +
                  QStringLiteral("WHERE f_no = ?"),
              {orderNo}))
    return s;
  const bool found = q.next();
  if (!q.ok()) return s;
  if (found) {
    s.evalFlag = q.toInt(QProcessH::f_drvno_eval.name);
    s.inDate = q.str(QProcessH::f_in_date.name).trimmed();
  }
  // Entered before yesterday: too old (dates compare as "yyyy-mm-dd" texts).
  const QString yesterday = today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
  // On the 10th, yesterday is the 9th: an order entered on the 9th may still be scored, one of the
  // 8th may not. An order that was not found has an empty inDate, which sorts before any date and
  // so counts as too old.
  if (yesterday > s.inDate)
    s.kind = OrderEvaluationState::TooOld;
  else if (s.evalFlag != 0)
    s.kind = OrderEvaluationState::AlreadyScored;
  else
    s.kind = OrderEvaluationState::Open;
  return s;
}

// Open and ReadFailed both give an empty text, so a caller must look at the kind, not the message,
// before it lets the operator score.
QString OrderEvaluationMessage(OrderEvaluationState::Kind kind) {
  switch (kind) {
    case OrderEvaluationState::TooOld: return kOrderTooOldToScore;
    case OrderEvaluationState::AlreadyScored: return kOrderScoredAlready;
    default: return {};
  }
}

QString RestrictionQuestion(const OrderHistoryLine &line) {
  // Only rows of the second database carry an ID; those of the main database are named by driver
  // number.
  const QString id = line.drvId.isEmpty() ? line.drvNo : line.drvId;
  return QStringLiteral("기사[") + id + QLatin1Char('/') + line.drvName +
         QStringLiteral(
             "]를 배차제한기사로 등록하시겠습니까?\r\r배차제한기사로 등록되면 자사 오더의 배차가 불가능합니다.");
}

}  // namespace drav
