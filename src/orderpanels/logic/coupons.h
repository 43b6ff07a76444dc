#pragma once
// Coupons of the customer panel: the completed older orders (q_process_hx) of a customer, of his
// group code or of his group that are not yet couponed, counted and summed for the operator, and the
// payout that marks the oldest of them couponed and records the payment in the customer's account
// history (q_cust_acc_h).
#include "core/db/connection.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace drav {

// Whose orders: 0 the card's customer, 1 his group code, 2 his group number.
enum class CouponScope { Customer = 0, GroupCode = 1, GroupNumber = 2 };
// Which payments: 0 any, 1 every payment but credit ("01"), 2 credit only.
enum class CouponPayments { Any = 0, NotCredit = 1, Credit = 2 };

struct CouponFilter {
  int custNo = 0;
  QString groupCode;      // f_cust_group_code
  int groupNo = 0;        // f_cust_group_cd
  QString comNo, comsNo;  // the card's company and branch, as the orders' intake company
  CouponScope scope = CouponScope::Customer;
  CouponPayments payments = CouponPayments::Any;
  QDate since;        // orders entered on or after it
  int minAmount = 0;  // the least amount an order must have ("원 이상")
};

struct CouponOrders {
  int count = 0;
  qint64 amount = 0;  // their customer totals
};

// The orders a payout could cover: those whose customer total is above the least amount (when it
// is above 0). Nothing on a database error.
std::optional<CouponOrders> CalculateCouponOrders(DbConnection &db, const CouponFilter &filter);

// The note with the scope's prefix: "(소속그룹지급)" for the group code, "(소속그룹전체지급)" for the
// group number, none for the customer; a prefix already there is replaced.
QString CouponNoteForScope(const QString &note, CouponScope scope);

// The payout the operator typed.
struct CouponPayout {
  int orders = 0;  // how many orders it covers, the oldest first
  QDate applied;
  QString appliedTime;
  QDate processed;
  QString processedTime;
  QString note;
  QString bankName, bankNo, bankOwner;
  qint64 paid = 0;
  int grpNo = 0;
  QString custName;          // the card's user name, else its company name
  QString userName, userId;  // the operator
};

// How a payout ended.
enum class CouponPayoutOutcome {
  Stored,        // the orders marked and the payout row stored (or found stored after a lost answer)
  NothingToPay,  // no order to pay for, or another payout marked them meanwhile: nothing stored
  Failed,        // the database refused the payout: nothing stored
  Unreachable,   // the database did not answer; stored or not is unknown only when `held` is set
};

// A payout whose COMMIT got no answer and could not be read back: what it marked and recorded, so
// that the next press looks whether it was stored before paying anything.
struct HeldCouponPayout {
  CouponFilter filter;
  CouponPayout payout;
  QList<int> orders;  // the order numbers it marks
  CouponOrders marked;
};

struct CouponPayoutResult {
  CouponPayoutOutcome outcome = CouponPayoutOutcome::Unreachable;
  bool stored = false;
  CouponOrders marked;                   // the orders actually marked, recorded in the payout row
  QString reason;                        // the database's words for Failed
  std::optional<HeldCouponPayout> held;  // Unreachable with the outcome unknown
};

// Marks the `orders` oldest uncouponed orders of the filter (by date, time and number; each with
// its total less the extra payment at least the least amount) couponed and inserts the payout row
// with their count and customer totals, in one transaction: a failure stores neither. The orders
// are chosen once, before the first try, so that trying again can only pay for them, and only while
// no payout marked them. A COMMIT whose answer was lost is read back (those orders marked and this
// payout's row there). With `held` (an earlier payout left unknown) that one is read back first:
// found stored, it is reported Stored and nothing is paid again; found absent, this payout runs.
CouponPayoutResult PayCoupon(DbConnection &db, const CouponFilter &filter, const CouponPayout &payout,
                             const HeldCouponPayout *held = nullptr);

// The panel's defaults from the company's settings: the since-date is today less the coupon
// period in months (a year when 0), the least amount the coupon amount limit (4000 when 0).
QDate CouponSinceDate(const QDate &today, int periodMonths);
int CouponMinAmount(int amountLimit);

}  // namespace drav
