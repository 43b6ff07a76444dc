#pragma once
// Small look-ups of the customer and staff registers, the customer panels and the order
// commands: new customer and user numbers, free customer IDs, known phone numbers of a
// customer, coupon statistics, and the member company and customer that take orders for
// document dispatch. All run on the function connection; a database error closes it (the next
// use reconnects) and gives the routine's empty value. None shows a message.
#include "core/db/connection.h"

#include <QString>
#include <QStringList>

namespace drav {

// Customer numbers start at 10000, user numbers (per company and branch) at 100.
constexpr int kFirstCustNo = 10000;
constexpr int kFirstUserNo = 100;

// A new customer number, handed out by the database (svr_get_new_custno): one above both the
// highest customer number and the last number handed out, never below 10000. Two workstations
// asking at the same moment get different numbers. Empty on a database error.
QString GetNewCustNo(DbConnection &db);

// A new user number of the company and branch, handed out the same way (svr_get_new_userno):
// never below 100. On a database error userNo is left as it was.
void GetNewUserNo(DbConnection &db, const QString &comNo, const QString &comsNo, QString &userNo);

// Is the customer ID unused by the company's other customers? A blank ID is always free (no
// query); a database error answers not free.
bool IsCustIdFree(DbConnection &db, const QString &custId, const QString &comNo, const QString &comsNo, int ownCustNo);

// Is the phone number already one of the customer's extra numbers (q_tel_h)? False on error.
bool HasTelHistory(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo, const QString &phone);

// ---- a customer's extra phone numbers (q_tel_h), which caller identification finds it by

// The customer the numbers belong to, as the rows store it.
struct ExtraPhoneOwner {
  int grpNo = 0;
  QString comNo, comsNo;
  int custNo = 0;  // below 1: no customer (an unsaved one); nothing is added for it
  QString custNm;
};

// The customer's numbers through svr_Set_Tel_List with the company key (company code and branch
// code, 7 characters) and the customer number. False on a database error (phones emptied).
bool LoadCustomerPhones(DbConnection &db, const QString &comKey, int custNo, QStringList &phones,
                        const QString &label = QStringLiteral("Set_Tel_List"));

enum class PhoneAddResult { TooShort, Stored, Failed };
// Adds a number: refused when the trimmed text has 6 characters or fewer; else its digits in their
// dashed form (in `formatted`) with their search keys, marked "00" (added by hand). Failed without
// a customer number or on a database error.
PhoneAddResult AddExtraPhone(DbConnection &db, const ExtraPhoneOwner &owner, const QString &typed,
                             QString *formatted = nullptr, const QString &label = QStringLiteral("ADOQuery_CID"));
// Deletes one number of the customer; false when no row went (an error, or another user deleted it
// first). The customer's own phone columns are never touched.
bool DeleteExtraPhone(DbConnection &db, const ExtraPhoneOwner &owner, const QString &tel,
                      const QString &label = QStringLiteral("ADOQuery_CID"));

// Scope of GetCouponOrderStats.
constexpr int kCouponScopeCustomer = 0;   // the customer's own orders
constexpr int kCouponScopeGroupCode = 1;  // orders of the group code (f_cust_group_code)
// any other scope: orders of the group number (f_cust_group_cd)

// Count and customer amount (f_cust_tot_amt) of the completed older orders (q_process_hx) not
// yet used for a coupon, entered on or after fromDate ("yyyy-mm-dd"), whose total less the
// extra payment is at least minNet, of the customer or group chosen by scope; payKind 1 credit
// payments ("01", "03", "04", "05"), 2 cash payments ("00", "02"), other kinds all. Count and
// amount are 0 until the query has run; false on a database error (or a group number that is
// not a number).
bool GetCouponOrderStats(DbConnection &db, int custNo, int minNet, int payKind, int scope, const QString &group,
                         const QString &fromDate, int &count, qint64 &amount);

// The member company whose calls go to the given call centre and which takes document
// dispatch with the given code.
struct TDocDispatchCompany {
  QString ComsNo;
  QString ComNm;
  QString ComNo;
};

// All fields empty when there is none or on a database error.
TDocDispatchCompany FindDocDispatchCompany(DbConnection &db, const QString &comNo, const QString &comsNo,
                                           const QString &docDispatchCode);

// Number of the company's document-dispatch customer (f_MunseoSubal "01"); empty when none or
// on a database error.
QString GetDocDispatchCustNo(DbConnection &db, const QString &comNo, const QString &comsNo);

}  // namespace drav
