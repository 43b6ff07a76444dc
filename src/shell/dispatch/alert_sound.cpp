/*
 * Turns an alert number into sound. LoadBeepFiles puts four paths into the shell context,
 * FileAlertSound picks one by index and hands its absolute path to a SoundOutput, and a file that
 * cannot be played ends in a beep. MediaSoundOutput keeps one effect per path, so a repeated alert
 * reuses the loaded one.
 */
#include "shell/dispatch/alert_sound.h"

#include "core/settings.h"
#include "shell/shell_context.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace drav {

void LoadBeepFiles(const Settings &settings) {
  for (int i = 0; i < 4; ++i) Shell().BeepFiles[i] = settings.text(QStringLiteral("Sounds/Beep%1").arg(i));
}

void SystemBeepSound::play(int) { QApplication::beep(); }

MediaSoundOutput::MediaSoundOutput(std::function<void()> beep, QObject *parent)
    : QObject(parent), beep_(std::move(beep)) {}

MediaSoundOutput::~MediaSoundOutput() = default;  // the effects are children

bool MediaSoundOutput::hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

void MediaSoundOutput::beep() {
  if (beep_)
    beep_();
  else
    QApplication::beep();
}

bool MediaSoundOutput::playFile(const QString &path) {
  if (!hasAudioOutput()) return false;
  QSoundEffect *effect = effects_.value(path);
  if (!effect) {
    effect = new QSoundEffect(this);
    // A file the sound system cannot read turns up while it loads: the alert beeps then.
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
      if (effect->status() == QSoundEffect::Error) beep();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effects_.insert(path, effect);
  } else if (effect->status() == QSoundEffect::Error) {
    // The error status of this effect was already reported once and will not change again, so
    // false is what makes the caller beep.
    return false;
  }
  effect->play();  // plays once loaded when it is still loading
  return true;
}

FileAlertSound::FileAlertSound(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {}

void FileAlertSound::play(int index) {
  // An index outside the list gives an empty name, which leads to the beep below.
  const QString file = index >= 0 && index < static_cast<int>(Shell().BeepFiles.size()) ? Shell().BeepFiles[index] : QString();
  const QFileInfo info(file);
  // Evaluated left to right: the output is asked only for a file that exists.
  if (file.trimmed().isEmpty() || !info.isFile() || !output_->playFile(info.absoluteFilePath())) output_->beep();
}

}  // namespace drav
