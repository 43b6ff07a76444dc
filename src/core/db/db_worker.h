#pragma once
// Database work away from the main thread. A worker is a thread with connections of its own,
// each pointed where one of the caller's connections points (same profile, target and command
// time-out), made on the worker thread on first use and kept open from one job to the next. A
// database that does not answer then holds the worker, never a window.
// Jobs can be cancelled: a cancelled job that has not started is left out, a running one sees
// cancelled() between its statements, and the statement it is running is cancelled on the server
// (DbConnection::cancelRunningStatement), so that it ends at once and the connection stays open.
#include "core/db/profiles.h"

#include <QList>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace drav {

class DbConnection;

// Where a connection points: the database of another connection.
struct DbTarget {
  int profile = -1;  // -1: not configured
  ConnectionTarget target;
  int commandTimeout = 0;
  static DbTarget of(const DbConnection &connection);
  bool operator==(const DbTarget &other) const;
};

// Points `c` at the target, made (named `name`) on first use; a connection already there stays
// open while its target stays the same. On the thread that uses the connection.
void FollowTarget(std::unique_ptr<DbConnection> &c, DbTarget &current, const DbTarget &wanted, const QString &name);

class DbWorker {
 public:
  // A job: runs on the worker thread with one connection per target, in the targets' order.
  using Job = std::function<void(const QList<DbConnection *> &connections)>;

  explicit DbWorker(const QString &name);
  // Waits for the jobs already sent (each bounded by its connections' read bounds), then closes
  // the connections on the worker thread.
  ~DbWorker();
  DbWorker(const DbWorker &) = delete;
  DbWorker &operator=(const DbWorker &) = delete;

  // Runs the job after those before it; done is called on the thread of receiver, unless the
  // receiver is gone by then.
  void run(const QList<DbTarget> &targets, Job job, QObject *receiver, std::function<void()> done);

  // Cancels every job sent so far; jobs sent afterwards run as usual. Returns at once: the
  // server's cancel is asked on a thread of the worker's own. The done of a cancelled job still runs.
  void cancel();
  // Inside a job, on the worker thread: the job was cancelled. Checked between statements.
  bool cancelled() const;

 private:
  // Asks the server to cancel the running job's statement, when that job is among the cancelled.
  void cancelRunningStatement();

  QString name_;
  QThread thread_;
  QObject *inThread_ = nullptr;  // lives on the worker thread: the jobs run in its events
  QThread cancelThread_;
  QObject *inCancelThread_ = nullptr;      // lives on cancelThread_: the server cancels go out there
  std::atomic<quint64> sent_{0};           // jobs sent (each job's number is its place among them)
  std::atomic<quint64> cancelledUpTo_{0};  // jobs up to this number are cancelled
  std::atomic<quint64> running_{0};        // the number of the job running now (0: none)
  std::mutex runningLock_;                 // over running_'s changes and runningConnections_
  std::vector<DbConnection *> runningConnections_;
  // made, used and closed on the worker thread only
  std::vector<std::unique_ptr<DbConnection>> connections_;
  std::vector<DbTarget> targets_;
};

// One window's jobs on one database: run one after another on a worker of their own, each with
// the worker's connection pointed where `db` points, and counted so that the window can stay busy
// (and refuse a second save) while one is away. After each job `then` runs on the owner's thread,
// followed by `afterEach` (the window's "work done" signal); neither runs once the owner is gone.
class DbJobs {
 public:
  DbJobs(const QString &name, const DbConnection &db, QObject *owner, std::function<void()> afterEach = {});

  void run(std::function<void(DbConnection &)> job, std::function<void()> then);
  bool busy() const { return running_ > 0; }
  // The worker's cancel (DbWorker::cancel, DbWorker::cancelled).
  void cancel() { worker_.cancel(); }
  bool cancelled() const { return worker_.cancelled(); }

 private:
  DbWorker worker_;
  const DbConnection &db_;
  QObject *owner_;
  std::function<void()> afterEach_;
  int running_ = 0;
};

}  // namespace drav
