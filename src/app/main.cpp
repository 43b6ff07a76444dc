#include "app/seam_report.h"
#include "app/termination.h"
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/settings.h"
#include "shell/main/main_window.h"
#include "shell/startup.h"
#include "ui/widget_prompts.h"

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("drav2"));
  QApplication::setApplicationDisplayName(drav::kAppTitle);
  // Message boxes and file dialogs on the screen; the core alone has none.
  drav::InstallPrompts(std::make_unique<drav::WidgetPromptService>());

  drav::App().ExeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
  const drav::Settings settings(drav::ResolveConfigPath(QCoreApplication::arguments(), drav::App().ExeDir));

  drav::WireSubsystems(settings);
  drav::Program program;
  program.showSplash = true;
  if (!drav::StartProgram(settings, program)) return program.updateRestart ? 0 : 1;
  drav::WireMainWindow(*program.mainWindow);
  // What is still missing, by name, in the log.
  drav::ReportMissingSeams();
  program.mainWindow->show();
  drav::CloseOnTerminationSignals([&program] { program.mainWindow->close(); });
  return QApplication::exec();
}
