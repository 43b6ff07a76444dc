#pragma once
// The customer settlement's search, as values and statements: the period's checks, which order
// tables a period reads, the conditions of the settlement company's reach, the statements that
// fill the two temporary tables of the search (its customers and its period's orders) and the
// statement of the group list. Every value is bound; table and column names come from code.
#include "accounting/logic/settlement_context.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace drav {

// The two refusals of a period.
inline const QString kPeriodReversedText =
    QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작 날짜는 끝 날짜보다 클 수 없습니다.");
inline const QString kPeriodTooLongText =
    QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작-끝 날짜 구간의 최대값은 92(일)입니다.");
constexpr int kSettlementMaxDays = 92;

// Empty when the period may be searched, else the refusal to show: a start after the end, then a
// span of more than 92 days unless `userId` is the exempt user.
QString CheckSettlementPeriod(const QDate &start, const QDate &end, const QString &userId, const QString &exemptUser);

// A period reads the archive's orders too when either month is before March 2016.
bool SettlementReadsArchive(const QDate &start, const QDate &end);
// The order tables a period copies, in order (kArchivedOrders, kOlderOrders, kCurrentOrders).
QList<int> SettlementOrderTables(const QDate &start, const QDate &end);

// The names of the two tables (SQL Server spelling, Dialect::temporaryTable).
inline const QString kTmpCustomer = QStringLiteral("tmpCUSTOMER");
inline const QString kTmpOrder = QStringLiteral("tmpORDER");
// Their columns with SQL Server's types, in the tables' order.
const QStringList &TmpCustomerColumns();
const QStringList &TmpOrderColumns();

// The customers of the reach over `alias`'s f_com_no, f_coms_no, f_grp_no: one company by its key;
// for "--전체--" every company (a company code set), the work group, or the listed keys.
BoundCondition SettlementCustomerScope(const SettlementContext &context, const QString &alias);
// The orders of the reach among the copied ones (`alias` over the order copy): received by the
// one company; every order with a receiving company; those received in the work group; those
// received by a listed company.
BoundCondition SettledOrderScope(const SettlementContext &context, const QString &alias);

// Which orders of the period the copy takes. AsWritten: a work-group manager's copy takes every
// order with a receiving company, the later reads narrowing it. Narrowed: the same manager's copy
// takes only the orders received or run by the chosen company, or for "--전체--" those received or
// run in its work group; what the later reads give is the same.
enum class OrderCopy { AsWritten, Narrowed };
BoundCondition OrderCopyScope(const SettlementContext &context, OrderCopy copy, const QString &alias);

// A statement with its bound values.
struct SettlementStatement {
  QString label;
  QString sql;
  QVariantList values;
};

// Drop, create and fill of the customers' table.
QList<SettlementStatement> TmpCustomerStatements(const Dialect &dialect, const SettlementContext &context);
// Drop, create and one insert per order table of the period's orders, dates as "yyyy-mm-dd".
QList<SettlementStatement> TmpOrderStatements(const Dialect &dialect, const SettlementContext &context,
                                              const QDate &start, const QDate &end, bool detailAddress, OrderCopy copy);

// "마감일": item 0 "전체" keeps every group, items 1 to 6 the close days "01" to "06".
inline const QStringList kCloseDayItems{QStringLiteral("전체"), QStringLiteral("5일"),  QStringLiteral("10일"),
                                        QStringLiteral("15일"), QStringLiteral("20일"), QStringLiteral("25일"),
                                        QStringLiteral("말일")};
QString CloseDayCode(int item);

// The filters of the group list.
struct GroupListFilter {
  bool allRow = false;  // "전체": the all-groups row first
  int closeDay = 0;     // item of "마감일"
  QString text;         // "고객명/그룹(코드,명)"
};

// Part A of the text filter (a group with a manager: the manager's name or the group's name
// contains the text, or its code begins with it) over `group` and `customer`; part B (a customer's
// name contains it). No condition for a blank text.
BoundCondition GroupTextFilterWithManager(const Dialect &dialect, const QString &text, const QString &group,
                                          const QString &customer);
BoundCondition GroupTextFilterCustomer(const Dialect &dialect, const QString &text, const QString &customer);

// The group list: groups with a manager among the search's customers, the customers of groups
// without one, the "전체" row first when asked; filtered by the close day, ordered by group, level
// and sub-group. Fields as kGroupListFields.
ListStatement GroupListStatement(const Dialect &dialect, const SettlementContext &context,
                                 const GroupListFilter &filter);
extern const QStringList kGroupListFields;

}  // namespace drav
