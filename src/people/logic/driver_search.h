#pragma once
// The driver register's list: the search bar as a request, the bound statement it becomes (the
// driver's row joined to the person's row, scoped by the company selector), the head counts, and
// the list's columns with their computed texts and colours.
#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/tables/user_tables.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace drav {

// The items of the filters, in the order the search bar lists them.
enum class DriverVehicleFilter { All, Motorcycle, Car, Subway, SameDay, Bicycle, AllatVerified, AllatUnverified };
enum class DriverGradeFilter { All, Grade1, Grade2, Grade3, Grade4, Grade5, OwnOnly, Local };
enum class DriverStateFilter { All, Working, Leave, New, Retired };

inline const QString kDriverDuty = QStringLiteral("03");

struct DriverSearchRequest {
  // The company list; its viewIndex is the selector's entry (1: "--전체--").
  CompanyScope companies;
  QString text;  // "성명/번호"
  DriverVehicleFilter vehicle = DriverVehicleFilter::All;
  DriverGradeFilter grade = DriverGradeFilter::All;
  DriverStateFilter state = DriverStateFilter::All;
  QString settlementGroup;        // a group name; empty: every group
  std::optional<QDate> joinDate;  // "입사일" ticked
  QDate today;                    // from the clock
  QString duty = kDriverDuty;
};

// A part of a WHERE clause (each term beginning " AND ") and its values in order.
struct SqlTerms {
  QString sql;
  QVariantList values;
  void add(const QString &term, const QVariantList &v = {}) {
    sql += QStringLiteral(" AND ") + term;
    values += v;
  }
};

// The company condition over a row (the driver's row, alias e, unless another is named): nothing
// for everything, the work group, or the company keys. "--전체--" follows the own company's role
// (members whose calls are only temporarily transferred left out); one company chosen, that company.
SqlTerms DriverScopeTerms(const CompanyScope &companies, const QString &alias = QStringLiteral("e"));
// The search bar's conditions, in the order the bar lists them.
SqlTerms DriverFilterTerms(const DriverSearchRequest &request, const Dialect &dialect);
// The list: the fields of both rows the list shows, scope, join date and filters, ordered by
// company, branch, work state, vehicle and driver number.
ListStatement DriverListStatement(const DriverSearchRequest &request, const Dialect &dialect);

// The head counts of the drivers in scope.
struct DriverHeadCounts {
  int validPda = 0, normal = 0, retired = 0, all = 0;
  // "전체", "오토바이", "차량", "기타", "당일/자" (same-day), "당일/자" (bicycle), "신입", "퇴사"
  int panels[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
// The first count read: device, PDA date, work state and present state of every driver in scope.
ListStatement DriverCountRowsStatement(const CompanyScope &companies, const QString &duty);
// Counts the rows of that read: not retired is normal, of those device "01" with a PDA date later
// than 24 hours before `now` a valid PDA; an empty or malformed date is not valid.
void CountDriverRows(const ListRows &rows, const QDateTime &now, DriverHeadCounts &counts);
// The eight counts in one result (UNION ALL), one row each in panel order.
ListStatement DriverPanelCountsStatement(const CompanyScope &companies, const QString &duty, const QDate &today);

// The vehicle name of the list: a car's stored name, a truck's name built from its sub-code.
QString TruckName(const QString &carCode);
QString DriverVehicleName(const QString &carCd, const QString &carCode, const QString &carName);

// What the list's columns need besides the row.
struct DriverListContext {
  CodeTable codes;
  QVector<TAllComInfo> allCompanies;
  int ownRole = kRoleSystem;
  QDate today;
};
// Column fields the window refers to.
namespace driver_list {
inline const QString &kNumber = QUserExt::f_drv_no.name;
inline const QString &kName = QUser::f_user_nm.name;
inline const QString &kCargoFee = QUserExt::f_manFeeEndDate_2.name;
inline const QString &kTerminal = QUserExt::f_spc_no_1.name;
}  // namespace driver_list
// The 40 columns in order, their texts and colours (the selection's colour is the model's).
QVector<ListColumn> DriverListColumns(const DriverListContext &context);
inline const QColor kDriverSelectedRow{0xB6, 0xCA, 0xEA};

// Whether a "yyyy-mm-dd" date has passed; an empty or malformed date has not.
bool DatePassed(const QString &date, const QDate &today);

}  // namespace drav
