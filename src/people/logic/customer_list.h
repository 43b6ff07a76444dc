#pragma once
// The customer register's list: the search fields as a request, the bound statement it becomes
// (q_customer rows of the company selector's scope and the filters), the total count, the idle
// cut-off date, and the list's columns with their computed names and colours.
#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/tables/customer_tables.h"
#include "core/session/company_scope.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace drav {

// The kind selector's items, in order: what the search text is matched against.
enum class CustomerListKind { Name, Part, Tel, Hp, Number, GroupCode, InDate, Id };
// The class selector's items, in order.
enum class CustomerClass { All, Credit, Cash, Phone, Internet, Dormant };

struct CustomerListRequest {
  // The company list; its viewIndex is the selector's entry (1: "--전체--").
  CompanyScope companies;
  CustomerListKind kind = CustomerListKind::Name;
  QString text;     // "검색"
  QString part;     // "부서"
  QString user;     // "사용자"
  QString address;  // "주소"
  CustomerClass customerClass = CustomerClass::All;
  bool idle = false;  // "이용기간 최근 N 개월 미사용 고객"
  int months = 3;
  QDate today;  // from the clock
};

// Whether the button may run the search: the search, department or user text is not blank, or the
// idle box is ticked (the address alone does not count). Enter in a search edit runs it anyway.
bool CustomerListSearchAllowed(const CustomerListRequest &request);

// The day after the same date `months` months before `today`, moved to the first day of the next
// month when that day does not exist or `today` is the last day of its month.
QDate IdleCutOff(const QDate &today, int months);

// The list: the fields the list shows (never the password), scope and filters, ordered by group
// family, level, number in the level, department and name.
ListStatement CustomerListStatement(const CustomerListRequest &request, const Dialect &dialect);
// The number of customers of the scope, without filters (field "n").
ListStatement CustomerCountStatement(const CompanyScope &companies);

// The coupon receiver's search among the customers of a company and branch: a positive whole
// number is a customer number, any other text a user name (equal). Fields f_cust_no, f_cust_name,
// f_cust_nm, f_group_code.
ListStatement CouponReceiverStatement(const QString &comNo, const QString &comsNo, const QString &text);

// Column fields the window refers to.
namespace customer_list {
inline const QString &kNumber = QCustomer::f_cust_no.name;
inline const QString &kGroupCode = QCustomer::f_group_code.name;
inline const QString &kComNo = QCustomer::f_com_no.name;
inline const QString &kComsNo = QCustomer::f_coms_no.name;
inline const QString &kLat = QCustomer::f_lat.name;
inline const QString &kLon = QCustomer::f_lon.name;
inline const QString kNeverOrdered = QStringLiteral("2008-01-01");
}  // namespace customer_list

// The 29 columns in order (0 the row indicator; 21-24 and 27-28 hidden), their texts and colours.
QVector<ListColumn> CustomerListColumns(const CodeTable &codes);
inline const QColor kCustomerSelectedRow{0xB6, 0xCA, 0xEA};

// Both coordinates of a customer are known (each at least 1).
bool HasCoordinates(double lat, double lon);

}  // namespace drav
