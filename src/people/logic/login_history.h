#pragma once
// The staff's login history (q_user_log, written by the login and the logout) as the register's
// "사용자 접속 기록" panel lists it: a scope taken from the current staff row or a work group, a range
// of login dates, at most 1000 rows in date order, and the computed columns.
#include "core/db/dialect.h"
#include "core/db/list_query.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace drav {

// The scope box's entries: "현재사용자", "현재회원사", "현재그룹", then "0 그룹" to "17 그룹".
QStringList LoginHistoryScopeItems();

struct LoginHistoryRequest {
  QString scope;  // an entry of the scope box
  // The current staff row.
  int grpNo = 0;
  QString comNo, comsNo, userNo;
  QDate from, to;
};
// The rows in scope with the login date in the range (both ends included), ordered by login date,
// user number and entry number, 1000 at most; a scope entry that names nothing selects nothing.
ListStatement LoginHistoryStatement(const LoginHistoryRequest &request, const Dialect &dialect);
QVector<ListColumn> LoginHistoryColumns();
constexpr int kLoginHistoryLimit = 1000;

// Whether the staff tab shows "접속현황" to a user: the system company always; otherwise when his
// company is configured (an entry "1001", or "1001:00 01" limited to those roles).
bool LoginStatusShown(const QStringList &configured, bool systemCompany, const QString &comNo, const QString &duty);

}  // namespace drav
