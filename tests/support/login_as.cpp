/*
 * Brings the program up over a test database and logs a user in without the login window.
 * StartWiredProgram comes first, since LoginAs works on the main window and data module of the
 * started program; both leave their results in the global application state.
 */
#include "support/login_as.h"

#include "app/wiring.h"
#include "core/settings.h"
#include "support/test_db.h"

#include <QDir>

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/services/services.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/main/main_window.h"
#include "shell/startup.h"

namespace drav::test {

bool StartWiredProgram(TestDatabase &db, const QString &dir, Program &program) {
  const QString conf = QDir(dir).filePath(QStringLiteral("program.conf"));
  // Written first, because the settings below are read from this file.
  db.writeProfiles(conf);
  App().ExeDir = QDir(dir).absolutePath() + QLatin1Char('/');
  WireSubsystems(Settings(conf));
  return LaunchProgram(Settings(conf), program);
}

LoginOutcome LoginAs(Program &program, const QString &comNo, const QString &comsNo, const QString &userId,
                     const QString &password, bool withMembers) {
  Tfrm_DRAV2_m_main &main = *program.mainWindow;
  App().CurUser.ComNo = comNo;
  App().CurUser.ComsNo = comsNo;
  // LoadCompanyEnv fills element 0, so it has to exist before that call.
  App().ComInfoList.resize(1);
  App().ComInitVals.resize(1);
  LoadCompanyEnv(program.dm->DRAVDB_Func, App().CurUser.ComNo, App().CurUser.ComsNo, App().ComInfoList[0],
                 App().FixedCompanyNumbers);
  // Has to precede RunLogin. It is not put back here, so a later login with members finds no
  // directory either unless one is installed again.
  if (!withMembers) Services().companies = nullptr;
  LoginEnvironment env;
  env.loginDb = &main.DRAVDB;
  env.funcDb = &program.dm->DRAVDB_Func;
  env.iniPath = IniFilePath();
  env.postLoginInit = [&main] { main.PostLoginInit(); };
  return RunLogin(env, userId, password, true, true);
}

LoginOutcome LoginAsDemoAdmin(Program &program, bool withMembers) {
  return LoginAs(program, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"),
                 QStringLiteral("demo1234"), withMembers);
}

}  // namespace drav::test
