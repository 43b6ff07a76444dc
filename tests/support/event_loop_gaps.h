#pragma once
// Measures how long the thread's event loop was held: a timer ticks every few milliseconds and the
// longest time between two ticks is kept. A call that blocks the thread shows as one long gap.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace drav::test {

class EventLoopGaps : public QObject {
 public:
  explicit EventLoopGaps(int intervalMs = 10) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
      longest_ = std::max(longest_, sinceTick_.restart());
      ++ticks_;
    });
    sinceTick_.start();
    timer_.start();
  }

  // The longest time between two ticks so far, up to now (ms).
  qint64 longest() const { return std::max(longest_, sinceTick_.elapsed()); }
  int ticks() const { return ticks_; }

 private:
  QTimer timer_;
  QElapsedTimer sinceTick_;
  qint64 longest_ = 0;
  int ticks_ = 0;
};

}  // namespace drav::test
