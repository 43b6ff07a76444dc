#pragma once
// The staff tab of the register: the users of the member companies who are not drivers
// (representatives, managers, order takers), their search, list and counts, the checks of their
// save, and their eight right flags with the rule that nobody grants a right he does not hold.
#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/session/company_scope.h"
#include "core/types/records.h"
#include "people/logic/register_checks.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace drav {

class DbConnection;

// The filters, in the order the search bar lists them.
enum class StaffStateFilter { All, Working, Accident, New, Retired };
enum class StaffRoleFilter { All, Boss, Manager, Taker, Other };

struct StaffSearchRequest {
  CompanyScope companies;  // viewIndex: the selector's entry (1: "--전체--")
  QString text;            // "사원번호/성명": number prefix, name, birth date prefix
  StaffStateFilter state = StaffStateFilter::All;
  StaffRoleFilter role = StaffRoleFilter::All;
  QDate today;
};
// The list (no password is read), ordered by company, branch, state and number.
ListStatement StaffListStatement(const StaffSearchRequest &request);
// "전체", "신입" and "퇴사" with the role and company conditions only: three rows of "n".
ListStatement StaffCountsStatement(const StaffSearchRequest &request);
// The list's columns: the password as a mask, the computed role, state and company names, a
// retired row grey.
QVector<ListColumn> StaffListColumns(const CodeTable &codes, const QVector<TAllComInfo> &allCompanies);

// The record of one staff user: his q_user row.
RecordEditor MakeStaffRecord();
QVariantMap StaffRecordKey(const QString &comNo, const QString &comsNo, const QString &userNo, const QString &duty);

// The right flags f_x1..f_x8 as "01"/"00".
using RightFlags = std::array<QString, 8>;
// The preset of a role name ("대표", "슈퍼관리자", "관리자", "접수자"); none for any other.
std::optional<RightFlags> RightsPreset(const QString &roleName);
// The flags of a new staff user.
RightFlags NewStaffRights();
// What the editor may set: a flag the logged-in user does not hold keeps the stored value
// (`stored`) whatever `wanted` says; the others take `wanted`.
RightFlags GrantableRights(const RightFlags &wanted, const RightFlags &stored, const TUser_Info &user);
// Whether the logged-in user holds flag n (1..8).
bool HoldsRight(const TUser_Info &user, int n);
// "기사" and "영업사원" are not kept in the staff tab.
inline const QString kStaffRoleRefused = QStringLiteral("기사 또는 영업사원은 등록할 수 없습니다.");
bool IsRefusedStaffRole(const QString &roleName);
// A rights box: light cyan for "Yes", light orange otherwise.
QColor RightsBoxColour(const QString &shownValue);

// Who may do what on a row: ID and password editable on the own row, for roles "00"/"05" and
// the system company; the buttons for them and for users holding f_x4.
struct StaffPermissions {
  bool idAndPassword = false;
  bool editButtons = false;
  bool rightsBox = false;  // "수정": also role "01"
};
StaffPermissions StaffPermissionsFor(const TUser_Info &user, int ownRole, bool ownRow);

// The mobile check: Yes (taken) when a non-driver row of any company holds it and is not this user;
// a blank mobile is free. Unread when it could not be read.
CheckAnswer IsStaffPhoneTaken(DbConnection &db, const QString &phone, const QString &comNo, const QString &userNo,
                              const QString &comsNo);
// The ID check: Yes (taken) when another row of the company and branch has the ID (the same user
// number left out when given). Unread when it could not be read.
CheckAnswer IsUserIdTaken(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &userNo,
                          const QString &id);

// The save's checks and numbering, in their order; the record stays in edit when one stops it.
enum class StaffField { None, Id, Password, Name, OutDate };
struct StaffSaveResult {
  SaveOutcome outcome;
  StaffField focus = StaffField::None;
  QStringList notices;
  // A check could not read (the database did not answer): nothing written, the window shows the
  // connection-failure notice instead of a message.
  bool unreachable = false;
};
struct StaffSaveInput {
  TUser_Info user;         // the logged-in user: the rights he may grant
  RightFlags rightsShown;  // the rights boxes as left
};
StaffSaveResult SaveStaff(DbConnection &db, RecordEditor &record, const StaffSaveInput &in);

// Re-hire: the mobile and ID checks, then working again from today.
StaffSaveResult RehireStaff(DbConnection &db, RecordEditor &record, const QDate &today);

// Delete: refused while the user is logged in; false with the message when the row could not be
// deleted.
inline const QString kStaffLoggedInText =
    QStringLiteral("현재 로긴되어 있는 다른 사용자, 또는 현재 사용자는 데이터를\r\r삭제할 수 없습니다.");
bool DeleteStaff(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &userNo);

}  // namespace drav
