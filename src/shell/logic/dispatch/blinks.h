#pragma once
// The blinks of the main window: the two alert lamps (Timer_Alarm, 400 ms) and the messenger
// status button (Timer_Msg).
#include <QColor>

namespace drav {

inline constexpr int kAlarmBlinkMs = 400;
inline const QColor kLampRed(255, 0, 0);
inline const QColor kLampGrey(0xE8, 0xE6, 0xE1);

// One alert lamp: blinks left and whether it shows red now.
struct LampBlink {
  int blinks = 0;
  bool red = false;
  bool enable = false;  // the tick switched the lamp on (enabled)
};

// One tick of a lamp: while blinks are left the lamp flips, red to grey counting one blink down,
// any other colour to red. greyWhenDone: a lamp without blinks left is set grey (the pass-cancel
// lamp). Each counter of 3 so gives three red flashes.
LampBlink AlarmLampStep(LampBlink lamp, bool greyWhenDone);

// One tick of the messenger button's blink: its colour, the next interval, the timer's next Tag
// and whether the timer runs again. Tags 0 to 4 alternate red and yellow; from 5 the button takes
// its resting colour (lime online, light orange offline) and the blink ends with the Tag at 0.
struct MsgBlinkStep {
  QColor color;
  int intervalMs = 0;
  int nextTag = 0;
  bool rearm = false;
};
MsgBlinkStep MessengerBlinkStep(int tag, bool online);

}  // namespace drav
