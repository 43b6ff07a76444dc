/*
 * Keeps one process-wide flag for whether the database is unreachable and reports only when it
 * changes. Both Note functions flip it by atomic exchange, so when several threads report the same
 * change at once, one of them goes on to notify the observer and the others return.
 */
#include "core/db/outage.h"

#include <QCoreApplication>

#include <atomic>

namespace drav {

namespace {
std::atomic<DbOutageObserver *> g_observer{nullptr};
std::atomic<bool> g_unreachable{false};
std::atomic<int> g_serial{0};
}  // namespace

void SetDbOutageObserver(DbOutageObserver *observer) {
  g_observer = observer;
  // A new observer starts with no outage pending, so the next failure is reported to it. The
  // serial runs on.
  g_unreachable = false;
}

bool DatabaseUnreachable() { return g_unreachable; }

int DbOutageSerial() { return g_serial; }

void NoteDatabaseUnreachable(const QString &connection, const QString &error) {
  if (g_unreachable.exchange(true)) return;
  ++g_serial;
  if (DbOutageObserver *o = g_observer) o->databaseUnreachable(connection, error);
}

DbAnsweringSignal *DatabaseAnsweringSignal() {
  static DbAnsweringSignal *const signal = [] {
    auto *s = new DbAnsweringSignal;
    if (QCoreApplication *app = QCoreApplication::instance()) s->moveToThread(app->thread());
    return s;
  }();
  return signal;
}

void NoteDatabaseAnswering() {
  // The common case costs one load: nothing to report while the database answers.
  if (!g_unreachable.load(std::memory_order_relaxed) || !g_unreachable.exchange(false)) return;
  if (DbOutageObserver *o = g_observer) o->databaseAnswering();
  emit DatabaseAnsweringSignal()->answeringAgain();
}

}  // namespace drav
