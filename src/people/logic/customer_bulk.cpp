/*
 * Carries a bulk change of customers from the selected list rows to the database. BulkRowsOf
 * copies the cells an action needs, ConfirmBulkCustomerAction refuses or asks, and
 * RunBulkCustomerAction passes the rows one by one to ApplyBulkCustomerRow and counts its
 * successes. Going dormant and deleting must first pass IsFreeCustomerRow, which judges order date
 * and main client by the copied cells. The delete tests the order date again in its statement,
 * since the copy may be out of date by then.
 */
#include "people/logic/customer_bulk.h"

#include "core/company/balances.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/write_action.h"
#include "core/ui/prompt.h"
#include "people/logic/customer_record.h"

namespace drav {

namespace {

// The f_last_ord_date of a customer without orders. IsFreeCustomerRow compares it as text, so the
// list has to deliver the date in exactly this form.
const QString kNeverOrdered = QStringLiteral("2008-01-01");
const QString kSearchAgain = QStringLiteral("변경된 내용의 반영을 위해 다시 검색해 주십시요.");

bool DeleteFreeCustomer(DbConnection &db, int custNo) {
  const QString label = QStringLiteral("frm_DRAV_S6.N22");
  // Shared so that the lambda, which captures by value, can let exec write the row count through
  // the pointer.
  auto deleted = std::make_shared<int>(0);
  const WriteResult r = RunWriteAction(
      db, label,
      [custNo, deleted](WriteTransaction &t) {
        if (!t.exec(QStringLiteral("DELETE FROM q_customer WHERE f_cust_no = ? AND f_last_ord_date = ?"),
                    {custNo, kNeverOrdered}, deleted.get()))
          return false;
        // Ordered since the list was read: nothing to delete.
        if (*deleted != 1) return false;
        // Reached only once the customer row is deleted: its extra numbers go too, and customers
        // that had it as main client get 0, the value for none.
        return t.exec(QStringLiteral("DELETE FROM q_tel_h WHERE f_cust_no = ?"), {custNo}) &&
               t.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_c_cust_no = ?"), {custNo});
      },
      [custNo, label](DbConnection &c) {
        // The outcome is read from whether the customer row still exists: a count of 0 means
        // Applied, otherwise NotApplied, and a failed read stays Unknown.
        DbQuery q(c, label);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_customer WHERE f_cust_no = ?"), {custNo}) || !q.next())
          return ReadBack::Unknown;
        return q.toInt(QStringLiteral("n")) == 0 ? ReadBack::Applied : ReadBack::NotApplied;
      });
  return r.applied();
}

}  // namespace

QVector<BulkCustomerRow> BulkRowsOf(const ListRows &rows, int first, int last) {
  QVector<BulkCustomerRow> out;
  // Both ends are clipped: with 4 rows, first -1 and last 9 give rows 0 to 3. A last below first
  // gives an empty result.
  for (int i = qMax(0, first); i <= last && i < rows.size(); ++i) {
    BulkCustomerRow r;
    // A cell that is no number becomes 0, which ApplyBulkCustomerRow turns away.
    r.custNo = rows.value(i, QCustomer::f_cust_no.name).toInt();
    r.comNo = rows.text(i, QCustomer::f_com_no.name).trimmed();
    r.comsNo = rows.text(i, QCustomer::f_coms_no.name).trimmed();
    r.groupCode = rows.text(i, QCustomer::f_group_code.name).trimmed();
    r.mainClient = rows.text(i, QCustomer::f_c_cust_no.name).trimmed();
    r.lastOrderDate = rows.text(i, QCustomer::f_last_ord_date.name).trimmed();
    out << r;
  }
  return out;
}

QString BulkRefusalText(BulkCustomerAction action) {
  const QString head = QStringLiteral("데이타 입력 또는 수정 중에는 전환이 불가능합니다.\r\r");
  switch (action) {
    case BulkCustomerAction::Dormant:
      return head + QStringLiteral("데이타 입력 또는 수정을 취소 한후 진행해 주십시요.");
    case BulkCustomerAction::Normal: return head + QStringLiteral("작업을 취소한 후 진행해 주십시요.");
    case BulkCustomerAction::Delete: return head + QStringLiteral("작업을 취소 한후 진행해 주십시요.");
  }
  return head;
}

QString BulkQuestionText(BulkCustomerAction action, int selected) {
  QString text = QStringLiteral("총 ") + QString::number(selected) + QStringLiteral("건의 고객 데이타를 \r\r");
  switch (action) {
    case BulkCustomerAction::Dormant: text += QStringLiteral("휴면고객으로 전환하시겠습니까?"); break;
    // Returns early because the closing note about skipped customers does not apply: this action
    // also takes rows that are not free.
    case BulkCustomerAction::Normal: return text + QStringLiteral("정상고객으로 전환하시겠습니까?");
    case BulkCustomerAction::Delete: text += QStringLiteral("삭제 하시겠습니까?"); break;
  }
  return text + QStringLiteral("\r\r(그룹 관리자 및 주요거래처 대상, 이미 오더를 발생시킨 고객은 삭제되지 않습니다.)");
}

QString BulkProgressCaption(BulkCustomerAction action) {
  switch (action) {
    case BulkCustomerAction::Dormant: return QStringLiteral("휴면고객으로 전환 작업중...");
    case BulkCustomerAction::Normal: return QStringLiteral("정상고객으로 전환 작업중...");
    case BulkCustomerAction::Delete: return QStringLiteral("삭제 작업 진행중...");
  }
  return QString();
}

QString BulkResultText(BulkCustomerAction action, int count) {
  QString done;
  switch (action) {
    case BulkCustomerAction::Dormant: done = QStringLiteral("건의 데이터를 휴면고객으로 전환했습니다."); break;
    case BulkCustomerAction::Normal: done = QStringLiteral("건의 데이터를 정상고객으로 전환했습니다."); break;
    case BulkCustomerAction::Delete: done = QStringLiteral("건의 데이터를 정상적으로 삭제 했습니다."); break;
  }
  return QStringLiteral("총 ") + QString::number(count) + done + QStringLiteral("\r\r") + kSearchAgain;
}

bool ConfirmBulkCustomerAction(BulkCustomerAction action, bool recordOpen, int selected, QWidget *parent) {
  if (recordOpen) {
    ShowInfo(BulkRefusalText(action), QString(), parent);
    return false;
  }
  return AskYesCancel(BulkQuestionText(action, selected), QString(), parent);
}

bool IsFreeCustomerRow(DbConnection &db, const BulkCustomerRow &row) {
  // The cells are compared as text, so an empty main client does not pass for 0. These tests come
  // first and spare the manager check for rows they already rule out.
  if (row.mainClient != QLatin1String("0") || row.lastOrderDate != kNeverOrdered) return false;
  return IsGroupManager(db, row.comNo, row.comsNo, row.custNo, row.groupCode) == CheckAnswer::No;
}

bool ApplyBulkCustomerRow(DbConnection &db, BulkCustomerAction action, const BulkCustomerRow &row) {
  if (row.custNo < 1) return false;
  switch (action) {
    case BulkCustomerAction::Normal:
      // Above 0 rather than at least 0: a customer that is no longer there matches no row and must
      // not be counted as changed.
      return ExecSql(db, QStringLiteral("frm_DRAV_S6.N20"),
                     QStringLiteral("UPDATE q_customer SET f_status = ? WHERE f_cust_no = ?"),
                     {QStringLiteral("00"), row.custNo}) > 0;
    case BulkCustomerAction::Dormant:
      if (!IsFreeCustomerRow(db, row)) return false;
      return ExecSql(db, QStringLiteral("frm_DRAV_S6.N19"),
                     QStringLiteral("UPDATE q_customer SET f_status = ? WHERE f_cust_no = ?"),
                     {QStringLiteral("01"), row.custNo}) > 0;
    case BulkCustomerAction::Delete:
      if (!IsFreeCustomerRow(db, row)) return false;
      return DeleteFreeCustomer(db, row.custNo);
  }
  return false;
}

int RunBulkCustomerAction(DbConnection &db, BulkCustomerAction action, const QVector<BulkCustomerRow> &rows,
                          const std::atomic<bool> &stop, const std::function<void(int)> &progress) {
  int count = 0;
  for (int i = 0; i < rows.size(); ++i) {
    // Rows handled before the stop stay changed, and the returned count covers them.
    if (stop.load()) break;
    if (ApplyBulkCustomerRow(db, action, rows[i])) ++count;
    // Reported for skipped rows too, so it follows the position in the selection and not the
    // changes: with 5 rows of which 2 are skipped, the last index is 4 while 3 is returned.
    if (progress) progress(i);
  }
  return count;
}

}  // namespace drav
