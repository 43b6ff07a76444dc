#pragma once
// Alert sounds. The four sound files come from the company's board settings, and until they are
// loaded (or where they name none) from the installation settings:
//   [Sounds] Beep0 .. Beep3   0 new order, 1 new order kind "1" and cancelled order passes,
//                             2 cancel requested on the board, 3 new notice
// Without a media player in the program the default sound is the system beep; a player can be
// put in its place behind the same interface, and tests record what would have played.
#include <QString>

#include <array>

namespace drav {

class Settings;

void LoadBeepFiles(const Settings &settings);

class AlertSound {
 public:
  virtual ~AlertSound() = default;
  // Plays sound file `index` of BeepFiles without waiting for its end.
  virtual void play(int index) = 0;
};

// The system beep, whatever file is set.
class SystemBeepSound : public AlertSound {
 public:
  void play(int index) override;
};

}  // namespace drav
