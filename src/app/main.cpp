#include "app/seam_report.h"
#include "app/termination.h"
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/settings.h"
#include "platform/mapview/map_view.h"
#include "shell/main/main_window.h"
#include "shell/splash_window.h"
#include "shell/startup.h"
#include "shell/update/self_updater.h"
#include "ui/desktop_keys.h"
#include "ui/widget_prompts.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[]) {
  // The map browser's needs come before the application object.
  drav::PrepareMapBrowser();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("drav2"));
  QApplication::setApplicationDisplayName(drav::kAppTitle);
  // The toolkit's own dialogs and menus in Korean (the file dialogs, an edit's context menu).
  auto *qtKorean = new QTranslator(&app);
  if (qtKorean->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qtKorean);
  // Message boxes and file dialogs on the screen; the core alone has none.
  drav::InstallPrompts(std::make_unique<drav::WidgetPromptService>());
  // Enter presses the focused button.
  drav::InstallDesktopKeys();

  drav::App().ExeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
  const drav::Settings settings(drav::ResolveConfigPath(QCoreApplication::arguments(), drav::App().ExeDir));

  drav::WireSubsystems(settings);
  // The splash brings the program's files up to date before anything connects.
  drav::SplashUpdateHook() = [&settings](QWidget *splash) {
    return drav::RunSelfUpdate(settings, qobject_cast<drav::Tfrm_DRAV2_splash *>(splash));
  };
  drav::Program program;
  program.showSplash = true;
  if (!drav::LaunchProgram(settings, program)) return program.updateRestart ? 0 : 1;
  // What is still missing, by name, in the log.
  drav::ReportMissingSeams();
  program.mainWindow->show();
  drav::CloseOnTerminationSignals([&program] { program.mainWindow->close(); });
  return QApplication::exec();
}
