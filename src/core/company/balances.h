#pragma once
// Company balances and limits, the work-group master's account, and the masters and limits of
// customer groups (q_group).
//
// A company's balance is q_company.f_com_amount, except for a work-group master (a q_WORK_GROUP
// row names its company and branch), whose balance is its virtual-account amount f_v_account.
// Balances are whole won held as Currency; limits are integers in won; they are compared in won.
// Every routine runs on the connection it is given (DRAVDB_Func) and returns its empty value on a
// database error; no routine shows a message.
#include "core/db/connection.h"
#include "core/types/currency.h"

#include <QString>

namespace drav {

// The company's balance (svr_get_com_cur_acc3), also stored in its ComInfoList entry; 0 when the
// company is unknown or on error.
Currency GetCompanyBalance(DbConnection &db, const QString &comNo, const QString &comsNo);

// The company's f_com_amount, also stored in its ComInfoList entry, and in `limit` its f_com_limit
// (a work-group master: its f_v_account). Without a company or settings row both are -9999; on a
// database error the balance is 0 and `limit` is left as it was. `read` (when given) tells whether
// the database answered (a read that failed on a dropped connection is made once more); a caller
// that decides a write on the balance stops when it did not.
Currency GetCompanyBalanceAndLimit(DbConnection &db, const QString &comNo, const QString &comsNo, int &limit,
                                   bool *read = nullptr);

// Is the company's balance at least its limit f_com_limit? Sets `balance` (also stored in its
// ComInfoList entry) and `shareLimit` (f_share_limit_amt). Without a row or on error: false, both 0.
// `read` (when given) tells an answer from a database error: false on an error is no shortage.
bool CheckCompanyBalance(DbConnection &db, const QString &comNo, const QString &comsNo, Currency &balance,
                         Currency &shareLimit, bool *read = nullptr);

// Does the work-group master's virtual account reach the master's share limit? A share limit of 0
// always does. Sets both out-values (0 without a row); false without a row or on error. `read`
// (when given) tells an answer from a database error: false on an error is no shortfall.
bool CheckGroupShareLimit(DbConnection &db, const QString &grpNo, Currency &masterBalance, Currency &shareLimit,
                          bool *read = nullptr);

// Sets the Balance of the company's ComInfoList entry; nothing when the company is not in the list.
void SetComInfoBalance(const QString &comNo, const QString &comsNo, const Currency &amount);

// The work-group master's f_v_account; 0 without a master or on error.
int GetGroupVAccount(DbConnection &db, const QString &grpNo);
// As GetGroupVAccount; `limit` := the master's q_init_val.f_com_limit (left as it was without a master).
int GetGroupVAccountLimit(DbConnection &db, const QString &grpNo, int &limit);
// Key (company code and branch code) of the work group's master; empty when there is none.
void GetGroupMasterCom(DbConnection &db, const QString &grpNo, QString &key);

// Master customer number of the company's customer group with that text code; -1 when none.
int GetGroupMasterNo(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &groupCode);
// Is the customer the master of the company's customer group with that text code?
bool IsGroupMaster(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo, const QString &groupCode);
// "master number-master name" of the customer group of the company key (company code followed by
// branch code) with that text code; empty when none.
void GetGroupMasterText(DbConnection &db, const QString &comKey, const QString &groupCode, QString &text);
// What is left of the customer group's monthly payment limit (limit minus this month's sum); 0
// without a group or on error. `hasLimit` becomes true when the group has a limit above 0; it is
// never set false here.
int GetGroupPayLimit(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &groupCode,
                     bool &hasLimit);
// The next level for a new group under the numeric group code of the company key: the highest
// level plus one, 1 when there is none; 0 on error.
int GetMaxGroupLevel(DbConnection &db, const QString &comKey, int groupCd);

}  // namespace drav
