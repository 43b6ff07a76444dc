/*
 * Takes a typed ID and password through look-up, role check and the already-logged-in question,
 * then turns the found row into the session: current user, company list, remembered login, code
 * tables, caption and history number. The refusals return before the session state changes. After
 * that the order matters, since later steps read what ApplyLoginUser put in CurUser. The user row
 * and history go through loginDb, the company list and code tables through funcDb.
 */
#include "shell/logic/login/login_flow.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/db/connection.h"
#include "core/services/services.h"
#include "core/system/system_info.h"
#include "core/ui/prompt.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/login/login_service.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"

#include <cstdlib>

namespace drav {

LoginOutcome RunLogin(const LoginEnvironment &env, const QString &typedId, const QString &typedPw, bool rememberId,
                      bool rememberPw) {
  const QString id = typedId.trimmed();
  const QString pw = typedPw.trimmed();
  if (id.isEmpty() || pw.isEmpty()) return LoginOutcome::EmptyInput;
  FlushKeyMessages();
  FlushMouseMessages();

  // Company and branch come from CurUser, so they must be in place before the login; the typed
  // text supplies only ID and password.
  const auto row = LookUpLoginUser(*env.loginDb, App().CurUser.ComNo, App().CurUser.ComsNo, id, pw);
  if (!row) {
    ShowInfo(kLoginBadCredentials);
    return LoginOutcome::BadCredentials;
  }
  if (!IsRoleAllowedToLogin(row->f_duty_cd)) {
    ShowInfo(kLoginRoleRefused);
    return LoginOutcome::RoleRefused;
  }
  // "01" is the mark MarkUserLoggedIn sets and LogoutUser resets to "00", so a session that ended
  // without LogoutUser also brings up this question.
  if (row->f_accpt_yn == QLatin1String("01") && !AskYesCancel(kLoginAlreadyLoggedIn)) return LoginOutcome::Declined;

  ApplyLoginUser(*row, pw, App().CurUser);
  App().UserGrpComs = row->grpcoms;
  if (App().ComInfoList.isEmpty()) App().ComInfoList.resize(1);
  // The member list grows ComInfoList, which moves element 0: the loader gets copies of its keys.
  const TCom_Info own = App().ComInfoList[0];
  // The background polls of every login (a plain member company's too) send these lines.
  BuildPollRequestLines(App().BgndThreadInfo, own.f_grp_no, own.f_com_no.str(), own.f_coms_no.str(),
                        App().CurUser.f_user_no, App().SessionRndNo);
  CompanyDirectory *companies = Services().companies;
  if (own.Loaded && (own.IsCallCenter || own.ComRole == 0 || own.ComRole == 1) && companies)
    companies->LoadComInfoList(*env.funcDb, own.f_grp_no, own.f_com_no.str(), own.f_coms_no.str(), 0);

  // A password is remembered only together with its ID: ticking the password box alone reaches the
  // last branch, which writes both as empty.
  if (rememberId && rememberPw)
    SaveIniInfo(id, pw, true, false, env.iniPath);
  else if (rememberId)
    SaveIniInfo(id, QString(), true, false, env.iniPath);
  else
    SaveIniInfo(QString(), QString(), true, false, env.iniPath);

  Shell().LoggedIn = true;
  LoadCodeArrays(*env.funcDb, App().CodeArrays);
  LoadCarSubCodes(*env.funcDb, App().CarSubCodes06, App().CarSubCodes02);

  const TSystemInfo info = CollectSystemInfo();
  const QString systemText = BuildSystemText(env.screenWidth, env.screenHeight, info.PlatformName, info.VersionText,
                                             info.PlatformId, info.TotalPhysicalKb, App().ComputerName);
  App().CpuInfo = GetCpuBrand();
  // Runs after ApplyLoginUser because the UPDATE finds the row by the user number and role now in
  // CurUser.
  MarkUserLoggedIn(
      *env.loginDb, App().CurUser,
      {App().LocalIp, Shell().IniOpts.CidLines[0], App().CpuInfo, systemText, std::abs(App().SessionRndNo)});

  const QString version = GetExeVersion();
  App().AppCaption = App().ComInfoList[0].ComLabel + QStringLiteral(" [") + App().CurUser.f_user_ID + QLatin1Char('-') +
                     App().CurUser.f_user_nm + QStringLiteral("-v") + version + QLatin1Char(']');
  if (env.setMainCaption) env.setMainCaption(App().AppCaption + QStringLiteral(" 오더접수"));

  if (env.postLoginInit) env.postLoginInit();
  // LogoutUser needs this number to stamp the logout time; 0 makes it skip the history row.
  App().LoginLogNo = AppendLoginHistory(*env.loginDb, App().CurUser, App().ComInfoList[0].ComLabel);
  return LoginOutcome::LoggedIn;
}

}  // namespace drav
