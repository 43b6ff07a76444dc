#pragma once
// A window waiting for database work done on a worker, as it waits for a prompt: the program
// keeps painting, the board and the other windows go on, and the waiting window takes no input
// (keys, clicks, closing) until the work is done; after a moment it shows the busy cursor. A
// database that does not answer thus holds the worker, not the operator's desktop.
#include "core/db/db_worker.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace drav {

// Runs the job on the worker with connections pointed at the targets and waits for it. False
// when the window was destroyed meanwhile: the caller then touches nothing of it.
bool WaitForDbWork(QWidget *window, DbWorker &worker, const QList<DbTarget> &targets, const DbWorker::Job &job);

// The same for work on one connection that gives a result: work runs on the worker with a
// connection pointed where `db` points. No result when the window went away meanwhile.
template <class R>
std::optional<R> WaitForDbResult(QWidget *window, DbWorker &worker, const DbConnection &db,
                                 std::function<R(DbConnection &)> work) {
  auto result = std::make_shared<std::optional<R>>();
  if (!WaitForDbWork(window, worker, {DbTarget::of(db)},
                     [result, work = std::move(work)](const QList<DbConnection *> &c) { *result = work(*c.at(0)); }))
    return std::nullopt;
  return *result;
}

}  // namespace drav
