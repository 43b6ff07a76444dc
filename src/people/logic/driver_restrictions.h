#pragma once
// The register's restriction tab: drivers a member company bars from its orders (q_deny_drv). The
// list shows the restrictions of every company; a restriction is released only by a user who has
// the registering company in his company list, and only that company's rows for the driver go.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"

#include <QString>
#include <QVector>

namespace drav {

class DbConnection;

// The search bar's field selector, in its order.
enum class DenyField { DriverId, DriverName, DriverCompany, RegisteringCompany };

struct DenyListRequest {
  DenyField field = DenyField::DriverId;
  QString text;     // blank: the selector is ignored
  int limit = 100;  // "100명 제한", "300명 제한", "500명 제한"
};
// The joined list: the driver, his company and the registering company; the newest registrations
// first.
ListStatement DenyListStatement(const DenyListRequest &request, const Dialect &dialect);
QVector<ListColumn> DenyListColumns();

// A restriction may be released only by a user whose company list holds its registering company.
bool MayReleaseDeny(const CompanyScope &companies, const QString &comNo, const QString &comsNo);
// Deletes every restriction of that company and branch on the driver (duplicates too), with the
// release rule repeated in the statement; false when the statement failed (the database's words in
// `error`). Nothing is deleted for a company outside the list.
bool ReleaseDeny(DbConnection &db, const CompanyScope &companies, const QString &comNo, const QString &comsNo,
                 int drvNo, QString *error = nullptr);

// The ID (f_user_ID) of the driver with this number; empty when none or on an error.
QString DriverIdOf(DbConnection &db, int drvNo);

inline const QString kDenyReleaseRefused = QStringLiteral("배차제한 기사의 해제는 설정 회사에서만 가능합니다.");
inline const QString kDenyReleaseAsk = QStringLiteral("현재 기사를 배차제한기사에서 해제하시겠습니까?");
inline const QString kDenyNoCompany =
    QStringLiteral("현재 등록할 회사가 선택되지 않았습니다.\r\r[전체] 선택 상태에서는 신규등록 할 수 없습니다.");

}  // namespace drav
