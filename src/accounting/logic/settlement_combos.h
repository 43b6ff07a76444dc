#pragma once
// What the settlement window's combos hold: the work groups and member companies of the
// member-company ledger, the driver settlement groups of the driver ledger, the companies of the
// profit page; each a read on the caller's connection (run on the window's worker) and the items
// it makes.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace drav {

// A work group: "번호 이름" in the combo, drawn grey when it is not active.
struct WorkGroupItem {
  int no = 0;
  QString name;  // trimmed
  bool active = false;
  QString text() const { return QString::number(no) + QLatin1Char(' ') + name; }
  bool operator==(const WorkGroupItem &) const = default;
};
// Every work group by number; nullopt on a database error.
std::optional<QList<WorkGroupItem>> ReadWorkGroupItems(DbConnection &db);
// The combo's index of the group `grpNoText` (item 0 is "전체 내역", the groups follow); 0 when none
// matches.
int WorkGroupComboIndex(const QList<WorkGroupItem> &groups, const QString &grpNoText);

// A member company of a work group: "코드-지점 이름-지점명", grey when not active, blue when it is the
// own company.
struct MemberCompanyItem {
  QString comNo;
  QString comsNo;
  QString text;
  bool active = false;
  bool own = false;
  bool operator==(const MemberCompanyItem &) const = default;
};
// The companies of the work group by state (descending), name and branch name; `ownComNo` marks the
// own company's items. nullopt on a database error.
std::optional<QList<MemberCompanyItem>> ReadMemberCompanies(DbConnection &db, int grpNo, const QString &ownComNo);
// The combo's index of the first company (after "전체", index 0) whose code is `comNo`; 0 when none.
int MemberCompanyComboIndex(const QList<MemberCompanyItem> &companies, const QString &comNo);

// The driver settlement groups: "전체", then the names (trimmed) that are not empty, in order.
QStringList DriverSettleGroupItems(const QStringList &names);
// The ten names f_drv_acc_grp_nm1..10 of the settings row of the company `comKey`; nullopt on a
// database error or when there is no row.
std::optional<QStringList> ReadDriverSettleGroupNames(DbConnection &db, const QString &comKey);

// The profit page's companies: one per entry of the company list, "--전체--" for the all entry,
// otherwise name "-" branch name.
QStringList ProfitCompanyItems(const QVector<TCom_Info> &companies);

// The month the tax invoices are made for: the month before today's.
QDate TaxInvoiceMonth(const QDate &today);

}  // namespace drav
