/*
 * Yields the frozen moment while a valid one is set, else the system time plus an offset; the
 * date, time and text forms derive from now(), so both settings reach them.
 */
#include "core/clock.h"

#include <atomic>
#include <mutex>

namespace drav::Clock {
namespace {
std::mutex g_mutex;
QDateTime g_frozen;
std::atomic<qint64> g_offset{0};
}  // namespace

QDateTime now() {
  {
    std::lock_guard lock(g_mutex);
    // A frozen moment is returned exactly as set; the offset is not added.
    if (g_frozen.isValid()) return g_frozen;
  }
  return QDateTime::currentDateTime().addMSecs(g_offset.load());
}

QDate today() { return now().date(); }
QTime time() { return now().time(); }
QString todayText() { return today().toString(QStringLiteral("yyyy-MM-dd")); }
QString timeText() { return time().toString(QStringLiteral("hh:mm:ss")); }

void freeze(const QDateTime &at) {
  std::lock_guard lock(g_mutex);
  g_frozen = at;
}

void unfreeze() { freeze(QDateTime()); }

bool isFrozen() {
  std::lock_guard lock(g_mutex);
  return g_frozen.isValid();
}

void setOffsetMs(qint64 ms) { g_offset.store(ms); }
qint64 offsetMs() { return g_offset.load(); }

}  // namespace drav::Clock
