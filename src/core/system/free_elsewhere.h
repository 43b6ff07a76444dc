#pragma once
// Large containers a window lets go of (the rows of a list or of the board replaced by a new read)
// are destroyed on a thread kept for that, so that the window's thread only hands them over: freeing
// tens of thousands of rows takes longer than a frame. The thread takes them in the order handed
// over; whatever it holds when the process ends is freed before the end.
#include <functional>
#include <memory>
#include <utility>

namespace drav {

// Runs `release` on the freeing thread (from any thread).
void RunFreeing(std::function<void()> release);

// Destroys `value` on the freeing thread; `value` is left empty (moved from).
template <typename T>
void FreeElsewhere(T &&value) {
  auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
  RunFreeing([held] {
    const std::decay_t<T> gone = std::move(*held);
    (void)gone;
  });
}

// Waits until everything handed over so far has been freed, at most `boundMs`; true when done.
bool AwaitFreeing(int boundMs);

}  // namespace drav
