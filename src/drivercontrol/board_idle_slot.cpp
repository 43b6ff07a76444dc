/*
 * Runs one stored callback from a zero-interval, single-shot timer that run() re-arms by hand, so
 * a job repeats only while it still holds the slot.
 */
#include "drivercontrol/board_idle_slot.h"

namespace drav {

BoardIdleSlot &BoardIdleSlot::instance() {
  static BoardIdleSlot slot;
  return slot;
}

BoardIdleSlot::BoardIdleSlot() {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &BoardIdleSlot::run);
}

void BoardIdleSlot::install(QObject *owner, std::function<void()> step) {
  owner_ = owner;
  step_ = std::move(step);
  if (owner_ && step_) timer_.start();
}

void BoardIdleSlot::remove(const QObject *owner) {
  if (owner_ != owner) return;
  owner_ = nullptr;
  step_ = nullptr;
  timer_.stop();
}

void BoardIdleSlot::run() {
  if (!owner_ || !step_) {
    step_ = nullptr;
    return;
  }
  // The step may install another job or remove itself; a copy runs.
  const std::function<void()> step = step_;
  const QObject *ran = owner_;
  step();
  // A step that removed itself leaves no owner here, and one that installed a job for another
  // owner has already started the timer.
  if (owner_ == ran && step_ && owner_) timer_.start();
}

}  // namespace drav
