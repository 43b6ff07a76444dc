#pragma once
// Alert sounds. The four sound files come from the company's board settings, and until they are
// loaded (or where they name none) from the installation settings:
//   [Sounds] Beep0 .. Beep3   0 new order, 1 new order kind "1" and cancelled order passes,
//                             2 cancel requested on the board, 3 new notice
// Each alert plays its own file through Qt Multimedia without waiting for its end. A file that is
// not set or not there, a workstation without an audio output, or a file the sound system cannot
// play gives the system beep instead, so an alert is never silent.
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace drav {

class Settings;

void LoadBeepFiles(const Settings &settings);

class AlertSound {
 public:
  virtual ~AlertSound() = default;
  // Plays sound file `index` of BeepFiles without waiting for its end.
  virtual void play(int index) = 0;
};

// Where a sound file is played. playFile starts the file and returns at once; false when it
// cannot be played at all (the caller beeps instead). A file that fails while it loads beeps
// on its own.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual bool playFile(const QString &path) = 0;
  virtual void beep() = 0;
};

// The alerts as the main window plays them: sound file `index` of BeepFiles through the output,
// the beep when the file is not set or not there.
class FileAlertSound : public AlertSound {
 public:
  explicit FileAlertSound(std::unique_ptr<SoundOutput> output);
  void play(int index) override;
  SoundOutput &output() { return *output_; }

 private:
  std::unique_ptr<SoundOutput> output_;
};

}  // namespace drav
