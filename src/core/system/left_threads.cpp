/*
 * Keeps track of threads that outlived their owners and lets a caller wait for them. A thread
 * counts as gone once it is deleted: its QPointer then turns null and ForgetDeleted drops the
 * entry.
 */
#include "core/system/left_threads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <vector>

namespace drav {
namespace {

std::vector<QPointer<QThread>> &Left() {
  static std::vector<QPointer<QThread>> threads;
  return threads;
}

void ForgetDeleted() {
  auto &left = Left();
  left.erase(std::remove_if(left.begin(), left.end(), [](const QPointer<QThread> &t) { return t.isNull(); }),
             left.end());
}

}  // namespace

void LeaveThread(QThread *thread) {
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  ForgetDeleted();
  Left().emplace_back(thread);
}

bool AwaitLeftThreads(int boundMs) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents can leave deferred deletes of an outer loop level pending, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ForgetDeleted();
    if (Left().empty()) return true;
    if (waited.elapsed() >= boundMs) return false;
    QThread::msleep(10);
  }
}

}  // namespace drav
