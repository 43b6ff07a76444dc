#pragma once
// Deposits and virtual bank accounts of an order paid by bank transfer: an account drawn from the
// pool (q_vBank_No) for the order, given back when an unsaved order lets it go, the texts sent to
// the customer, the fixed account of a company, and the deposits booked against the order
// (q_bank_history). Binding the account to a saved order is BindVirtualAccount (order_save.h).
#include "core/db/connection.h"
#include "core/settings.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace drav {

// A company's fixed bank account (setting FixedDepositAccounts: "company:bank/number/holder/short
// name", comma-separated).
struct FixedDepositAccount {
  QString bank, number, holder, shortName;
};
inline const QString kKeyFixedDepositAccounts = QStringLiteral("OrderEntry/FixedDepositAccounts");
// The bank of the virtual accounts and their holder, as the SMS and the panel name them.
inline const QString kKeyDepositSmsBank = QStringLiteral("OrderEntry/DepositSmsBank");
inline const QString kKeyDepositSmsHolder = QStringLiteral("OrderEntry/DepositSmsHolder");
QHash<QString, FixedDepositAccount> LoadFixedDepositAccounts(const Settings &settings);

// "퀵서비스요금 입금계좌:<bank> <account in 5-5-4 groups> 예금주:<holder> <amount>원". A shorter
// number is cut into as many groups as its characters fill.
QString VirtualAccountSmsText(const QString &bank, const QString &account, const QString &holder, qint64 amount);
// The same for a fixed account, its number as it stands.
QString FixedAccountSmsText(const FixedDepositAccount &account, qint64 amount);

// Draws a free account of the pool, marked in use in the same locked step, so that two windows
// drawing at the same time get two accounts. False on a database error or an empty pool.
bool DrawVirtualAccount(DbConnection &db, QString &account);
// An account drawn for an order that never bound it (the order not saved, or its window closed
// without saving) goes back to the pool; one bound to an order is left as it is.
void GiveBackDrawnAccount(DbConnection &db, const QString &account);

// "가상계좌 취소" of an order with deposits: a fully paid account stays; a partly paid one asks.
enum class AccountClear { Free, FullyPaid, PartlyPaid };
AccountClear AccountClearOf(qint64 customerTotal, qint64 deposited);
inline const QString kAccountExistsText =
    QStringLiteral("이미 가상계좌가 있습니다\r가상계좌 취소 후 다시 생성해 주세요");
inline const QString kFullyPaidText = QStringLiteral("입금이 완료된 계좌는 계좌취소를 할 수 없습니다");
inline const QString kPartlyPaidQuestion =
    QStringLiteral("일부 금액이 입금되었습니다.\r취소를 하면 입금액이 삭제됩니다.\r정말 가상계좌를 삭제하시겠습니까?");

// One deposit booked against an order.
struct DepositRow {
  QString date, time, bank;
  qint64 amount = 0;
  QString depositor;
};
// The deposits of a saved order (orderNo > 0), else the unsaved ones of the company (order -1),
// in booking order; nothing read on a database error.
std::optional<QVector<DepositRow>> ReadDeposits(DbConnection &db, int orderNo, const QString &comNo,
                                                const QString &comsNo);

}  // namespace drav
