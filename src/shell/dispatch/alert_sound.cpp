#include "shell/dispatch/alert_sound.h"

#include "core/settings.h"
#include "shell/shell_context.h"

#include <QApplication>

namespace drav {

void LoadBeepFiles(const Settings &settings) {
  for (int i = 0; i < 4; ++i) Shell().BeepFiles[i] = settings.text(QStringLiteral("Sounds/Beep%1").arg(i));
}

void SystemBeepSound::play(int) { QApplication::beep(); }

}  // namespace drav
