#pragma once
// The blink of the batch hand-over panel (FlatPanel40) after a batch hand-over: its two count boxes
// (FlatPanel48, FlatPanel38) turn red and pale green a few times (Timer_Trans), then the panel goes.
// One tick as a plain step, so that the panel's timer only carries it out.
#include <array>

namespace drav {

struct TransBlinkInput {
  int counter = 0;  // ticks so far (0 when the batch hand-over starts the blink)
  bool panelVisible = true;
  std::array<bool, 2> red{};   // the boxes are red now
  std::array<int, 2> count{};  // the counts the boxes show (their Tag)
};

struct TransBlinkStep {
  enum Paint { Unchanged, Red, PaleGreen };  // pale green: red, green, blue 223, 255, 223
  bool hidePanel = false;
  std::array<Paint, 2> paint{Unchanged, Unchanged};
  int nextMs = 0;  // the next tick after so many milliseconds; 0: the blink is over
  int counter = 0;
};

// The tick: after three colour changes the panel is hidden; a hidden panel stops the blink; a red
// box turns both pale green (next tick after 400 ms), otherwise every box with a count turns red
// (next tick after 200 ms).
TransBlinkStep Timer_TransTimer(const TransBlinkInput &in);

}  // namespace drav
