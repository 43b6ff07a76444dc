#pragma once
// The customer window's three reports over the completed orders of a period in q_process_hx of the
// chosen company and branch: the customers (or group managers) with discount or coupon terms and
// the discount their use earns, the customers registered in the period with their use and totals
// by payment kind, and the customers whose completed orders carry another discount rate than the
// customer's current one. Each search reads the period's orders once into temporary rows
// (WithTemporaryRows) and counts from them. Nothing is written. Typed names are bound (LIKE with
// its literal parts escaped), never pasted into the statement.
#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace drav {

// The refusal of the all-companies entry.
inline const QString kAllCompaniesRefusal = QStringLiteral("관리사 전체코드(-)로 인해 이 동작 불가");

struct ReportScope {
  QString comNo;
  QString comsNo;
  QDate from;
  QDate to;
  QString name;  // "고객검색": company name, one of its keys or the user begins with it (trimmed)
};

// " 할인고객 ".
enum class DiscountPayment { All, Cash, Credit };  // "전체", "현금오더", "신용오더"
enum class DiscountSort { Name, Count, Amount, Rate, MinAmount, DcAmount, CouponAmount };
struct DiscountReportRequest {
  ReportScope scope;
  DiscountPayment payment = DiscountPayment::All;
  bool groups = false;                     // "그룹": group managers over their whole group code; "일반": customers
  DiscountSort sort = DiscountSort::Name;  // "일반" only
};
ListStatement DiscountReportStatement(const DiscountReportRequest &request, const Dialect &dialect);

// The computed money of one discount row.
struct DiscountFigures {
  double dcAmount = 0;  // disp01 "D/C 금액"
  double dcTotal = 0;   // disp02 "D/C 총금액"
  double perOrder = 0;  // disp03 "할인총액"
  double discount = 0;  // disp04 "총할인금액"
};
// Rate below 300: a percentage of the use; 300 or more: that many won.
DiscountFigures DiscountFiguresOf(double used, int rate, qint64 qualifyingOrders, qint64 perOrderAmount);
DiscountFigures DiscountFiguresOf(const ListRows &rows, int row);

// The boxes under the grid: the row count and eight sums, or one row's figures.
struct DiscountTotals {
  qint64 rows = 0;    // "등록고객 :"
  double orders = 0;  // "사용건수"
  double used = 0;    // "총사용액"
  DiscountFigures figures;
  double couponCount = 0;   // "쿠폰건수"
  double couponAmount = 0;  // "쿠폰잔액"
};
DiscountTotals DiscountTotalsOf(const ListRows &rows);
// One row in the boxes that show sums (ShowDiscountRow); the row count stays as given.
DiscountTotals DiscountRowTotals(const ListRows &rows, int row, qint64 shownRows);
QVector<ListColumn> DiscountReportColumns(const CodeTable &codes);

// " 신규고객 ".
enum class OrderKindFilter { All, Phone, Internet };  // f_int_yn "00", "01"
enum class PaymentFilter { All, Cash, Credit };       // f_payment_cd "00", "01"
enum class NewCustomerSort { Name, User, BaseDong, Count, Rate, Coupon, DcAmount };
struct NewCustomerRequest {
  ReportScope scope;
  OrderKindFilter kind = OrderKindFilter::All;
  PaymentFilter payment = PaymentFilter::All;
  NewCustomerSort sort = NewCustomerSort::Name;
};
// The rows: each customer with f_01, its completed orders of the period, and f_01_amt, their
// F_cust_tot_amt.
ListStatement NewCustomerStatement(const NewCustomerRequest &request, const Dialect &dialect);
struct NewCustomerTotals {
  qint64 cashCount = 0, cashAmount = 0, creditCount = 0, creditAmount = 0;
  qint64 count = 0, amount = 0;  // every row, whatever its payment kind
};
// The totals by payment kind ("00" cash, "01" credit) and of all rows listed: the sums of their
// f_01 and f_01_amt, so that the boxes always add up to the list they stand under (a payment
// filter leaves the other kind at 0).
NewCustomerTotals NewCustomerTotalsOf(const ListRows &rows);
// "#," then " 건" / " 원".
QString CountText(qint64 count);
QString WonText(qint64 amount);
QVector<ListColumn> NewCustomerColumns(const CodeTable &codes);

// " DC 누락오더 ".
ListStatement MissedDiscountCustomersStatement(const ReportScope &scope, const Dialect &dialect);
QVector<ListColumn> MissedDiscountCustomerColumns();
ListStatement MissedDiscountOrdersStatement(const ReportScope &scope, int custNo, int currentRate,
                                            const Dialect &dialect);
QVector<ListColumn> MissedDiscountOrderColumns(const CodeTable &codes);

class DbConnection;

// "선택고객 할인율 재적용(현재상태)" on the missed-discount customers: the question for `selected`
// rows, the progress panel's caption, and the work for one customer: its completed orders of the
// scope's company and period get f_ext_amt = its current F_dc_rate and f_halin_amt = the rate
// itself from 300, else f_tot_amt x rate / 100 rounded to whole won. False when nothing was
// stored (the customer is then skipped).
QString ReapplyDiscountQuestion(int selected);
inline const QString kReapplyDiscountCaption = QStringLiteral("현재 할인율로 전환중...");
bool ReapplyCurrentDiscount(DbConnection &db, const ReportScope &scope, int custNo);

}  // namespace drav
