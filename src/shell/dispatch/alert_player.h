#pragma once
// The players of the alert sounds: the system beep, and Qt Multimedia playing the sound files.
#include "shell/logic/dispatch/alert_sound.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSoundEffect;

namespace drav {

// The system beep, whatever file is set.
class SystemBeepSound : public AlertSound {
 public:
  void play(int index) override;
};

// Qt Multimedia: one QSoundEffect per file, kept for the next time the alert sounds.
class MediaSoundOutput : public QObject, public SoundOutput {
 public:
  // beep: the fallback (the system beep when not given).
  explicit MediaSoundOutput(std::function<void()> beep = {}, QObject *parent = nullptr);
  ~MediaSoundOutput() override;
  bool playFile(const QString &path) override;
  void beep() override;
  // False when the workstation has no audio output.
  static bool hasAudioOutput();

 private:
  std::function<void()> beep_;
  QHash<QString, QSoundEffect *> effects_;
};

}  // namespace drav
