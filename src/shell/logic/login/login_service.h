#pragma once
// The login and logout rules, apart from the window: who may log in, what the user row and the
// login history receive, and the representative ID of a company that has no office user yet.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QString>
#include <optional>

namespace drav {

// The system's texts of the login.
inline const QString kLoginBadCredentials = QStringLiteral(
    "아이디 또는 패스워드가 일치하지 않습니다.\r\r다시 입력하십시오.\r\r"
    "---------------------------------------------------\r\r아이디 또는 패스워드를 찾으려면 시스템 관리자에게 "
    "문의하십시오.");
inline const QString kLoginRoleRefused = QStringLiteral(
    "영업사원, 기사, 기타 직책의 ID로는\r\r로그인 할 수 없습니다.\r\r(대표,관리자,접수직으로 등록된 ID만 가능)");
inline const QString kLoginAlreadyLoggedIn =
    QStringLiteral("이미 로그인 사용자가 있거나, 비정상 종료된 상태입니다.\r\r기존 로그인을 끊고 들어가시겠습니까?");
inline const QString kRepPasswordMismatch = QStringLiteral("비밀번호를 정확히 다시입력해 주십시요.");
inline const QString kRepAlreadyCreated = QStringLiteral("이미 다른 사용자에 의해 대표아이디가 생성 되었습니다.");
inline const QString kRepCreated =
    QStringLiteral("대표아이디가 생성 되었습니다.\r\r프로그램을 다시 실행하여 정상적으로 로그인해 주십시요.");

// One user row as the login reads it.
struct LoginUserRow {
  QString f_user_ID, f_user_no, f_user_PW, f_user_nm, f_duty_cd, f_accpt_yn, f_hp, f_con_com_list;
  QString f_19;     // role name
  QString grpcoms;  // key of the master company of the user's active work group
  bool x[8] = {};
};

// May a role code log in? "00", "01", "02" (any number from 0 to 2) and "05"; a code that is not a
// number is refused.
bool IsRoleAllowedToLogin(const QString &dutyCd);

// The user row for company, branch, ID and password, provided the company is active and the user's
// work group is active. Empty when there is none or on a database error.
std::optional<LoginUserRow> LookUpLoginUser(DbConnection &db, const QString &comNo, const QString &comsNo,
                                            const QString &userId, const QString &password);

// Fills the user (the session's CurUser) from a looked-up row (the typed password is kept for the
// INI); the company and branch the user already holds stay.
void ApplyLoginUser(const LoginUserRow &row, const QString &typedPassword, TUser_Info &user);

// The system text written to the user row, cut to 200 characters.
QString BuildSystemText(int screenWidth, int screenHeight, const QString &platformName, const QString &versionText,
                        int platformId, qint64 physicalMemoryKb, const QString &computerName);

// What the login writes to the user row.
struct LoginStamp {
  QString ip, line, cpuInfo, systemText;
  int rndNo = 0;
};
// Marks the user's row as logged in from this workstation. False on a database error.
bool MarkUserLoggedIn(DbConnection &db, const TUser_Info &user, const LoginStamp &stamp);

// Appends the user's login-history row under the company label and returns its number (0 on error).
int AppendLoginHistory(DbConnection &db, const TUser_Info &user, const QString &comLabel);

// Logs the user's row out and stamps the login-history row loginLogNo (skipped when it is 0).
void LogoutUser(DbConnection &db, const TUser_Info &user, int loginLogNo);

// True when the company has no user whose role is not the driver role (false when the query fails).
bool CompanyHasNoUser(DbConnection &db, const QString &comNo, const QString &comsNo);

enum class RepIdResult { Created, PasswordMismatch, AlreadyCreated, DatabaseError };
// Creates the company's representative ID (role "00", every right), numbered atomically.
RepIdResult CreateRepresentativeId(DbConnection &db, int grpNo, const QString &comNo, const QString &comsNo,
                                   const QString &userId, const QString &password, const QString &passwordAgain);

}  // namespace drav
