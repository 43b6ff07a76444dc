#include "shell/dispatch/alert_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace drav {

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
    return false;
  }
  effect->play();  // plays once loaded when it is still loading
  return true;
}

}  // namespace drav
