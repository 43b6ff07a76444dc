#pragma once
// The customer totals of the board's status bar (" 조회" beside "고객요금"): how many orders match
// the board's last refresh and what their customers are charged, over the current and the older
// orders, cancelled orders left out.
#include "shell/logic/board/sql_fragment.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace drav {

class DbConnection;

struct CustomerTotals {
  qint64 count = 0;   // orders
  qint64 amount = 0;  // the sum of their f_cust_tot_amt
};

// Reads the totals under the board's WHERE (BoardWhere of the last refresh, its values bound in
// both tables' statements). Nothing when the WHERE is empty (no refresh yet) or on a database error.
std::optional<CustomerTotals> LoadCustomerTotals(DbConnection &db, const SqlFragment &boardWhere);

// The totals are not computed for these companies (setting [Board] CustomerTotalsExceptCompanies).
bool CustomerTotalsExcepted(const QString &ownComNo, const QStringList &exceptCompanies);

// "1,234건" and "56,000원".
QString CustomerCountText(qint64 count);
QString CustomerAmountText(qint64 amount);

}  // namespace drav
