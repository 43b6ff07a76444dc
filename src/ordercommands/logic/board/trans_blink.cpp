/*
 * Works out one tick from its input alone; the returned counter must come back as the next input,
 * so 0, 1 and 2 paint and 3 hides the panel.
 */
#include "ordercommands/logic/board/trans_blink.h"

namespace drav {

TransBlinkStep Timer_TransTimer(const TransBlinkInput &in) {
  TransBlinkStep out;
  out.counter = in.counter;
  if (in.counter > 2) {
    out.hidePanel = true;
    return out;
  }
  if (!in.panelVisible) return out;
  if (in.red[0] || in.red[1]) {
    out.paint = {TransBlinkStep::PaleGreen, TransBlinkStep::PaleGreen};
    out.nextMs = 400;
  } else {
    for (int i = 0; i < 2; ++i)
      if (in.count[i] > 0) out.paint[i] = TransBlinkStep::Red;
    out.nextMs = 200;
  }
  out.counter = in.counter + 1;
  return out;
}

}  // namespace drav
