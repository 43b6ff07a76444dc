/*
 * Computes the next state of the blinking elements from the current one and keeps nothing itself,
 * so the caller must store the result and pass it in at the next tick.
 */
#include "shell/logic/dispatch/blinks.h"

namespace drav {

LampBlink AlarmLampStep(LampBlink lamp, bool greyWhenDone) {
  lamp.enable = false;
  if (lamp.blinks > 0) {
    lamp.enable = true;
    if (lamp.red) {
      // Only the change from red to grey uses up a blink, so a grey lamp with 3 blinks takes six
      // ticks.
      lamp.red = false;
      --lamp.blinks;
    } else {
      lamp.red = true;
    }
  } else if (greyWhenDone) {
    lamp.red = false;
  }
  return lamp;
}

MsgBlinkStep MessengerBlinkStep(int tag, bool online) {
  static const QColor red(255, 0, 0), yellow(255, 255, 0), lime(0, 255, 0), offline(0xFF, 0xCB, 0xB3);
  MsgBlinkStep s;
  if (tag >= 5) {
    s.color = online ? lime : offline;
    s.intervalMs = 10;
    s.nextTag = 0;
    s.rearm = false;
    return s;
  }
  const bool odd = tag % 2 == 1;
  s.color = odd ? yellow : red;
  s.intervalMs = odd ? 600 : 700;
  // Tag 4 gives 5 and runs once more; that tick sets the resting colour and ends the blink.
  s.nextTag = tag < 0 ? 1 : tag + 1;
  s.rearm = s.nextTag > 0;
  return s;
}

}  // namespace drav
