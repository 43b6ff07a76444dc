/*
 * Holds the database side of login and logout: finding the user row, copying it into the session
 * user, marking it in q_user and keeping the login history. A login runs LookUpLoginUser,
 * ApplyLoginUser and MarkUserLoggedIn in that order, because the last picks its row by what the
 * second stored. AppendLoginHistory returns the number that LogoutUser takes to close the same
 * history row. Apart from that sequence, CreateRepresentativeId adds a first office user, guarded
 * by CompanyHasNoUser.
 */
#include "shell/logic/login/login_service.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/tables/user_tables.h"
#include "core/lookups/customer_lookups.h"

namespace drav {

// "05" is matched on its own because the numeric test stops at 2. "01" and "1" both convert to 1
// and pass, "03" converts to 3 and is refused, and an empty code fails the conversion and is
// refused.
bool IsRoleAllowedToLogin(const QString &dutyCd) {
  const QString code = dutyCd.trimmed();
  if (code == QLatin1String("05")) return true;
  // A code that is not a number is refused: it names no office role.
  bool isNumber = false;
  const int n = code.toInt(&isNumber);
  return isNumber && n >= 0 && n <= 2;
}

std::optional<LoginUserRow> LookUpLoginUser(DbConnection &db, const QString &comNo, const QString &comsNo,
                                            const QString &userId, const QString &password) {
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_AUTH.btn_OKClick"));
  const Dialect &d = q.dialect();
  // The markers %1 to %3 receive the dialect's row limit and lock hint, %4 the password test. The
  // question marks bind in order of appearance (company, branch, ID, password), so moving a
  // condition means moving its value in exec too.
  const QString sql =
      QStringLiteral(
          "SELECT u.f_user_ID, u.f_user_no, u.f_user_nm, u.f_duty_cd, u.f_accpt_yn, u.f_hp, u.f_con_com_list,"
          " u.f_x1, u.f_x2, u.f_x3, u.f_x4, u.f_x5, u.f_x6, u.f_x7, u.f_x8,"
          " (SELECT %1c.f_sub_notice FROM q_common c%2 WHERE c.f_cat_cd = '19' AND c.f_sub_cd = u.f_duty_cd%3) AS f_19,"
          " (SELECT %1CONCAT(g.f_com_no, g.f_coms_no) FROM q_WORK_GROUP g%2"
          "   WHERE g.f_grp_no = u.f_grp_no AND g.f_active_YN = '01'%3) AS grpcoms"
          " FROM q_user u%2"
          " WHERE u.f_com_no = ? AND u.f_coms_no = ? AND u.f_stat_cd = '00' AND u.f_user_ID = ?"
          "   AND %4 = 1"
          "   AND EXISTS (SELECT 1 FROM q_company c%2 WHERE c.f_com_no = u.f_com_no AND c.f_coms_no = u.f_coms_no"
          "               AND c.f_stat = '01')"
          "   AND EXISTS (SELECT 1 FROM q_WORK_GROUP w%2 WHERE w.f_grp_no = u.f_grp_no AND w.f_active_YN = '01')")
          .arg(d.top(1), d.noLock(), d.limit(1), QStringLiteral("dbo.fnChkUserPw(u.f_user_PW, ?)"));
  // No match and a failed query both return empty, so RunLogin answers both with the
  // bad-credentials text.
  if (!q.exec(sql, {comNo, comsNo, userId, password}) || !q.next()) return std::nullopt;
  LoginUserRow r;
  r.f_user_ID = q.str(QUser::f_user_ID.name).trimmed();
  r.f_user_no = q.str(QUser::f_user_no.name).trimmed();
  r.f_user_nm = q.str(QUser::f_user_nm.name).trimmed();
  r.f_duty_cd = q.str(QUser::f_duty_cd.name).trimmed();
  r.f_accpt_yn = q.str(QUser::f_accpt_yn.name).trimmed();
  r.f_hp = q.str(QUser::f_hp.name).trimmed();
  r.f_con_com_list = q.str(QUser::f_con_com_list.name).trimmed();
  r.f_19 = q.str(QStringLiteral("f_19")).trimmed();
  r.grpcoms = q.str(QStringLiteral("grpcoms")).trimmed();
  // x[0] holds f_x1 and x[7] holds f_x8. A right counts as granted only when its column reads
  // "01", so an empty value means no.
  for (int i = 0; i < 8; ++i) r.x[i] = q.str(QStringLiteral("f_x%1").arg(i + 1)).trimmed() == QLatin1String("01");
  return r;
}

void ApplyLoginUser(const LoginUserRow &row, const QString &typedPassword, TUser_Info &user) {
  user.f_user_nm = row.f_user_nm;
  user.f_user_ID = row.f_user_ID;
  user.f_user_no = row.f_user_no;
  // The look-up leaves row.f_user_PW empty, so the password has to come from what was typed.
  user.f_user_PW = typedPassword;
  user.f_duty_cd = row.f_duty_cd;
  user.f_19 = row.f_19;
  user.f_hp = row.f_hp;
  user.f_con_com_list = row.f_con_com_list;
  user.f_x1 = row.x[0];
  user.f_x2 = row.x[1];
  user.f_x3 = row.x[2];
  user.f_x4 = row.x[3];
  user.f_x5 = row.x[4];
  user.f_x6 = row.x[5];
  user.f_x7 = row.x[6];
  user.f_x8 = row.x[7];
}

QString BuildSystemText(int screenWidth, int screenHeight, const QString &platformName, const QString &versionText,
                        int platformId, qint64 physicalMemoryKb, const QString &computerName) {
  // Memory is divided in whole numbers: 8388608 KB gives 8192MB, and a remainder is dropped. The
  // platform ID is printed with one decimal, so 2 appears as 2.0.
  const QString text = QStringLiteral("W/H %1 * %2 || %3 Ver. %4 Pf-ID. %5 || RAM %6MB || %7")
                           .arg(screenWidth)
                           .arg(screenHeight)
                           .arg(platformName, versionText, QString::number(platformId, 'f', 1))
                           .arg(physicalMemoryKb / 1024)
                           .arg(computerName);
  return text.left(200);
}

bool MarkUserLoggedIn(DbConnection &db, const TUser_Info &user, const LoginStamp &stamp) {
  // Each text is cut before binding: 20 characters for the address, which fills both f_IP and
  // f_real_ip, 30 for the line, 100 for the processor and 200 for the system text.
  const int rows = ExecSql(
      db, QStringLiteral("Tfrm_DRAV2_m_AUTH.UserLogin"),
      QStringLiteral("UPDATE q_user SET f_IP = ?, f_real_ip = ?, f_line = ?, f_cpu_info = ?, f_system_info = ?,"
                     " f_rnd_no = ?, f_now_cd = '00', f_accpt_yn = '01'"
                     " WHERE f_com_no = ? AND f_coms_no = ? AND f_user_no = ? AND f_duty_cd = ?"),
      {stamp.ip.left(20), stamp.ip.left(20), stamp.line.left(30), stamp.cpuInfo.left(100), stamp.systemText.left(200),
       stamp.rndNo, user.ComNo.str(), user.ComsNo.str(), user.f_user_no, user.f_duty_cd.str()});
  // Zero changed rows still counts as success; only a negative count is an error.
  return rows >= 0;
}

int AppendLoginHistory(DbConnection &db, const TUser_Info &user, const QString &comLabel) {
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_AUTH.svr_Append_UserLogin2"));
  // The 9 must equal the number of values bound here. The history number is read from the first
  // column of the row the procedure returns; without a row the result is 0.
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_Append_UserLogin2"), 9),
              {user.GrpNo, user.ComNo.str(), user.ComsNo.str(), user.f_user_no, user.f_user_ID, user.f_user_nm,
               Clock::todayText(), Clock::timeText(), comLabel}) ||
      !q.next())
    return 0;
  return q.value(0).toInt();
}

void LogoutUser(DbConnection &db, const TUser_Info &user, int loginLogNo) {
  ExecSql(db, QStringLiteral("Tfrm_DRAV2_m_main.Logout"),
          QStringLiteral("UPDATE q_user SET f_now_cd = '02', f_cid_YN = '00', f_accpt_yn = '00', f_line = '***'"
                         " WHERE f_com_no = ? AND f_coms_no = ? AND f_user_no = ? AND f_user_ID = ? AND f_duty_cd = ?"),
          {user.ComNo.str(), user.ComsNo.str(), user.f_user_no, user.f_user_ID, user.f_duty_cd.str()});
  // A login whose history row got no number has nothing to stamp here, but its user row has
  // already been reset above.
  if (loginLogNo > 0) {
    ExecSql(db, QStringLiteral("Tfrm_DRAV2_m_main.Logout"),
            QStringLiteral("UPDATE q_user_log SET f_out_date = ?, f_out_time = ?, f_out_code = '01' WHERE f_no = ?"),
            {Clock::todayText(), Clock::timeText(), loginLogNo});
  }
}

bool CompanyHasNoUser(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("Tfrm_DRAV2_m_AUTH.CompanyHasNoUser"));
  // Answering false on failure keeps CreateRepresentativeId from inserting: it then reports
  // AlreadyCreated instead of adding a user to a company it could not check.
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS cnt FROM q_user%1 WHERE f_com_no = ? AND f_coms_no = ?"
                             " AND f_duty_cd <> '03'")
                  .arg(q.dialect().noLock()),
              {comNo, comsNo}) ||
      !q.next())
    return false;
  return q.toInt(QStringLiteral("cnt")) == 0;
}

RepIdResult CreateRepresentativeId(DbConnection &db, int grpNo, const QString &comNo, const QString &comsNo,
                                   const QString &userId, const QString &password, const QString &passwordAgain) {
  if (password != passwordAgain) return RepIdResult::PasswordMismatch;
  if (!CompanyHasNoUser(db, comNo, comsNo)) return RepIdResult::AlreadyCreated;
  QString userNo;
  // An empty number is the sign of failure here, so the INSERT is not reached without one.
  GetNewUserNo(db, comNo, comsNo, userNo);
  if (userNo.isEmpty()) return RepIdResult::DatabaseError;
  // Status '00' is what LookUpLoginUser demands. ID and password are trimmed just as RunLogin
  // trims the typed ones, so the stored values agree with what is entered at login.
  const int rows = ExecSql(
      db, QStringLiteral("Tfrm_DRAV2_m_AUTH.FlatButton8Click"),
      QStringLiteral("INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_duty_cd, f_drv_no, f_user_ID,"
                     " f_user_PW, f_x1, f_x2, f_x3, f_x4, f_x5, f_x6, f_x7, f_x8, f_stat_cd, f_in_date, f_accpt_yn,"
                     " f_int_accpt_yn, f_cid_YN)"
                     " VALUES (?, ?, ?, ?, '00', 0, ?, dbo.fnHashUserPw(?), '01', '01', '01', '01', '01', '01', '01',"
                     " '01', '00', ?, '01', '01', '00')"),
      {grpNo, comNo, comsNo, userNo, userId.trimmed(), password.trimmed(), Clock::todayText()});
  return rows == 1 ? RepIdResult::Created : RepIdResult::DatabaseError;
}

}  // namespace drav
