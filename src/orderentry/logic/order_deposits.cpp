/*
 * Supports payment by bank transfer: it draws pool accounts, words the payment SMS and lists the
 * deposits. The caller holds a drawn number until it is bound to an order, and has to pass it to
 * GiveBackDrawnAccount if the order is abandoned. The text builders and AccountClearOf work on
 * their arguments alone.
 */
#include "orderentry/logic/order_deposits.h"

#include "core/db/query.h"
#include "orderentry/logic/order_customer.h"

#include <QLocale>

namespace drav {

namespace {

QString Won(qint64 amount) { return QLocale(QLocale::English).toString(amount) + QStringLiteral("원"); }

}  // namespace

QHash<QString, FixedDepositAccount> LoadFixedDepositAccounts(const Settings &settings) {
  QHash<QString, FixedDepositAccount> accounts;
  for (const auto &[company, value] : LoadCompanyGroupPairs(settings, kKeyFixedDepositAccounts)) {
    const QStringList p = value.split(QLatin1Char('/'));
    // Bank, number and holder are required, while a missing short name becomes empty through
    // value(3). A later entry for the same company replaces the earlier one.
    if (p.size() < 3) continue;
    accounts.insert(company, {p[0].trimmed(), p[1].trimmed(), p[2].trimmed(), p.value(3).trimmed()});
  }
  return accounts;
}

QString VirtualAccountSmsText(const QString &bank, const QString &account, const QString &holder, qint64 amount) {
  QStringList groups;
  // A group is added only if the number reaches its start, so 12 characters give 5-5-2 with no
  // trailing hyphen.
  for (const auto &[from, length] : {std::pair{0, 5}, std::pair{5, 5}, std::pair{10, 4}})
    if (account.size() > from) groups << account.mid(from, length);
  return QStringLiteral("퀵서비스요금 입금계좌:") + bank + QStringLiteral(" ") + groups.join(QLatin1Char('-')) +
         QStringLiteral(" 예금주:") + holder + QStringLiteral(" ") + Won(amount);
}

QString FixedAccountSmsText(const FixedDepositAccount &a, qint64 amount) {
  return QStringLiteral("퀵서비스요금 입금계좌:") + a.bank + QStringLiteral(" ") + a.number +
         QStringLiteral(" 예금주:") + a.holder + QStringLiteral(" ") + Won(amount);
}

bool DrawVirtualAccount(DbConnection &db, QString &account) {
  DbQuery q(db, QStringLiteral("Tframe_S2A1.btnVirtualBankAccMakeClick"));
  // Without a row the caller's account keeps its value; a blank number overwrites it and still
  // gives false.
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Get_Order_VBankNo"), 0)) || !q.next()) return false;
  account = q.value(0).toString().trimmed();
  return !account.isEmpty();
}

void GiveBackDrawnAccount(DbConnection &db, const QString &account) {
  if (account.trimmed().isEmpty()) return;
  // The unbound test sits in the UPDATE itself, so a number bound since it was drawn matches no
  // row.
  ExecSql(db, QStringLiteral("Tframe_S2A1.GiveBackDrawnAccount"),
          QStringLiteral("UPDATE q_vBank_No SET f_use_YN = '00' WHERE f_gubun = '02' AND f_new = 1 AND f_acc_no = ? "
                         "AND f_OrderNO IS NULL"),
          {account.trimmed()});
}

AccountClear AccountClearOf(qint64 customerTotal, qint64 deposited) {
  // With a total of 30000, a deposit of 30000 is FullyPaid and 20000 is PartlyPaid; nothing paid
  // is Free even when the total is 0.
  if (deposited <= 0) return AccountClear::Free;
  return deposited == customerTotal ? AccountClear::FullyPaid : AccountClear::PartlyPaid;
}

std::optional<QVector<DepositRow>> ReadDeposits(DbConnection &db, int orderNo, const QString &comNo,
                                                const QString &comsNo) {
  DbQuery q(db, QStringLiteral("frame_S2b1.q_bank_history"));
  const QString head =
      QStringLiteral("SELECT f_in_date, f_in_time, f_in_BankNm, f_in_amt, f_in_CustNm FROM q_bank_history") +
      q.dialect().noLock();
  // Unsaved deposits share order number -1, so the two company numbers tell them apart.
  const bool ok = orderNo > 0
                      ? q.exec(head + QStringLiteral(" WHERE f_order_no = ? ORDER BY f_no"), {orderNo})
                      : q.exec(head + QStringLiteral(" WHERE f_order_no = -1 AND f_com_no = ? AND f_coms_no = ? "
                                                     "ORDER BY f_no"),
                               {comNo, comsNo});
  if (!ok) return std::nullopt;
  QVector<DepositRow> rows;
  while (q.next())
    rows.append({q.str(QStringLiteral("f_in_date")), q.str(QStringLiteral("f_in_time")),
                 q.str(QStringLiteral("f_in_BankNm")), q.toInt64(QStringLiteral("f_in_amt")),
                 q.str(QStringLiteral("f_in_CustNm"))});
  // A fetch that breaks off discards the rows read so far, so an empty list never stands for a
  // failed read.
  if (!q.ok()) return std::nullopt;
  return rows;
}

}  // namespace drav
