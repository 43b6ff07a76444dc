#include "core/system/free_elsewhere.h"

#include <QCoreApplication>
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
    // Made on whichever thread first hands something over; it belongs to the program's main thread.
    if (QCoreApplication *app = QCoreApplication::instance()) pool.moveToThread(app->thread());
    return true;
  }();
  (void)configured;
  return pool;
}

}  // namespace

void RunFreeing(std::function<void()> release) { FreeingPool().start(QRunnable::create(std::move(release))); }

bool AwaitFreeing(int boundMs) { return FreeingPool().waitForDone(boundMs); }

}  // namespace drav
