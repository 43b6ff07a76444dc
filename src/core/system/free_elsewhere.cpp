#include "core/system/free_elsewhere.h"

#include <QRunnable>
#include <QThreadPool>

namespace drav {
namespace {

// One thread: the containers are freed one after the other, never competing with each other for
// the allocator; it ends when idle for a while and starts again on the next hand-over. At the end
// of the process the pool waits for what is still handed over.
QThreadPool &FreeingPool() {
  static QThreadPool pool;
  static const bool configured = [] {
    pool.setObjectName(QStringLiteral("Freeing"));
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(10000);
    return true;
  }();
  (void)configured;
  return pool;
}

}  // namespace

void RunFreeing(std::function<void()> release) { FreeingPool().start(QRunnable::create(std::move(release))); }

bool AwaitFreeing(int boundMs) { return FreeingPool().waitForDone(boundMs); }

}  // namespace drav
