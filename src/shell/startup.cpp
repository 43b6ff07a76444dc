/*
 * Brings the program up in a fixed order: update step, stored configuration, main data module,
 * reference module, main window. Each stage that fails returns before the next one begins, and
 * what was created so far stays in Program, whose destructor takes it down. The data modules are
 * also published as plain pointers in App(), which own nothing.
 */
#include "shell/startup.h"
#include "shell/logic/shell_context.h"

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/profiles.h"
#include "core/settings.h"
#include "core/ui/prompt.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/main/main_window.h"
#include "shell/splash_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace drav {

Program::Program() = default;

Program::~Program() {
  // The observer is unhooked before the notice it points to is destroyed. The main window goes
  // while both data modules still exist; the modules follow as members, after their global
  // pointers are cleared.
  if (outageNotice) SetDbOutageObserver(nullptr);
  mainWindow.reset();
  App().DRAV2_m_DM1 = nullptr;
  App().DRAV2_m_DM = nullptr;
}

bool StartProgram(const Settings &settings, Program &program) {
  Tfrm_DRAV2_splash splash;
  if (program.showSplash) {
    splash.show();
    QCoreApplication::processEvents();
  }
  const UpdateOutcome update = splash.RunUpdate();
  if (update.NewExeFetched || update.RestartPending) {
    program.updateRestart = true;
    return false;
  }
  LoadConnectionProfiles(settings.path());
  LoadFixedCompanyNumbers(settings, App().FixedCompanyNumbers);
  LoadDispatchHosts(settings);
  // Checked before the first connection attempt, so a damaged value is never connected with.
  const QStringList damaged = DamagedProfileKeys(0) + DamagedProfileKeys(1) + DamagedHostKeys();
  if (!damaged.isEmpty()) {
    QString text = kDbConnectFailText + QStringLiteral("\r");
    for (const QString &key : damaged)
      text += QStringLiteral("\r%1: %2 값이 손상되었습니다").arg(QDir::toNativeSeparators(settings.path()), key);
    ShowError(text, kDbConnectFailCaption);
    return false;
  }
  if (App().ComputerName.isEmpty()) App().ComputerName = QSysInfo::machineHostName();

  program.dm = std::make_unique<TDRAV2_m_DM>();
  // Published before DataModuleCreate, so code run from there already finds the module through
  // App().
  App().DRAV2_m_DM = program.dm.get();
  program.dm->DataModuleCreate();
  if (program.dm->DBError) {
    ShowError(kDbConnectFailText, kDbConnectFailCaption);
    return false;
  }
  program.outageNotice = std::make_unique<DbOutageNotice>();
  SetDbOutageObserver(program.outageNotice.get());
  program.dm1 = std::make_unique<TDRAV2_m_DM1>();
  App().DRAV2_m_DM1 = program.dm1.get();
  program.dm1->DataModuleCreate();

  program.mainWindow = std::make_unique<Tfrm_DRAV2_m_main>(settings);
  return true;
}

}  // namespace drav
