/*
 * Plays a configured alert file or, failing that, the system beep. LoadBeepFiles fills the list in
 * the shell context, and play reads it anew at each call, so a changed list takes effect at the
 * next alert.
 */
#include "shell/logic/dispatch/alert_sound.h"

#include "core/settings.h"
#include "shell/logic/shell_context.h"

#include <QFileInfo>

namespace drav {

void LoadBeepFiles(const Settings &settings) {
  for (int i = 0; i < 4; ++i) Shell().BeepFiles[i] = settings.text(QStringLiteral("Sounds/Beep%1").arg(i));
}

FileAlertSound::FileAlertSound(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {}

void FileAlertSound::play(int index) {
  const QString file =
      index >= 0 && index < static_cast<int>(Shell().BeepFiles.size()) ? Shell().BeepFiles[index] : QString();
  const QFileInfo info(file);
  // The checks run in this order so that playFile only gets the path of an existing file.
  if (file.trimmed().isEmpty() || !info.isFile() || !output_->playFile(info.absoluteFilePath())) output_->beep();
}

}  // namespace drav
