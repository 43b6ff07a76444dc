/*
 * Runs database jobs one at a time, in the order sent, by queuing each as an event for an object
 * that lives on the worker thread. Each job takes a number from a rising counter, and a cancel
 * only records the highest number sent so far, which jobs compare with their own. A lock ties the
 * running number to its connections, so that the cancel thread sees both change together. DbJobs
 * puts one such worker behind a window and counts its unfinished jobs.
 */
#include "core/db/db_worker.h"

#include "core/db/connection.h"

#include <QPointer>

namespace drav {

DbTarget DbTarget::of(const DbConnection &c) { return {c.profile(), c.target(), c.commandTimeout()}; }

bool DbTarget::operator==(const DbTarget &o) const {
  const ConnectionTarget &a = target;
  const ConnectionTarget &b = o.target;
  return profile == o.profile && commandTimeout == o.commandTimeout && a.driver.Driver == b.driver.Driver &&
         a.driver.OdbcDriver == b.driver.OdbcDriver && a.driver.OdbcOptions == b.driver.OdbcOptions &&
         a.server == b.server && a.port == b.port && a.catalog == b.catalog && a.user == b.user &&
         a.password == b.password;
}

void FollowTarget(std::unique_ptr<DbConnection> &c, DbTarget &current, const DbTarget &wanted, const QString &name) {
  if (!c) c = std::make_unique<DbConnection>(name);
  // The second test catches a connection just made: it is unconfigured even when `current` already
  // equals `wanted`.
  if (wanted == current && c->isConfigured() == (wanted.profile >= 0)) return;
  current = wanted;
  c->close();
  if (wanted.profile < 0) return;
  c->configure(wanted.profile, wanted.target);
  c->setCommandTimeout(wanted.commandTimeout);
}

// A running statement blocks the worker thread's event loop, so cancel requests need a second
// thread to be handled meanwhile.
DbWorker::DbWorker(const QString &name) : name_(name) {
  thread_.setObjectName(name);
  inThread_ = new QObject;
  inThread_->moveToThread(&thread_);
  thread_.start();
  cancelThread_.setObjectName(name + QStringLiteral("-cancel"));
  inCancelThread_ = new QObject;
  inCancelThread_->moveToThread(&cancelThread_);
  cancelThread_.start();
}

// The cancel thread stops first, while the connections it may use still exist. The closing step is
// queued behind the jobs already sent, so they finish before the connections go.
DbWorker::~DbWorker() {
  cancelThread_.quit();
  cancelThread_.wait();
  delete inCancelThread_;
  QMetaObject::invokeMethod(
      inThread_,
      [this] {
        connections_.clear();
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  thread_.wait();
  delete inThread_;
}

void DbWorker::run(const QList<DbTarget> &targets, Job job, QObject *receiver, std::function<void()> done) {
  const quint64 number = ++sent_;
  QMetaObject::invokeMethod(
      inThread_,
      [this, number, targets, job = std::move(job), receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        // After jobs 1 to 3 and a cancel the mark is 3: job 3 is skipped here, job 4 runs.
        if (number <= cancelledUpTo_) {
          if (receiver && done) QMetaObject::invokeMethod(receiver.data(), done, Qt::QueuedConnection);
          return;
        }
        QList<DbConnection *> connections;
        for (qsizetype i = 0; i < targets.size(); ++i) {
          if (connections_.size() <= size_t(i)) {
            connections_.emplace_back();
            targets_.emplace_back();
          }
          FollowTarget(connections_[i], targets_[i], targets[i], name_ + QString::number(i));
          connections << connections_[i].get();
        }
        {
          // Published before the check below: a cancel is either seen by that check or finds this
          // job registered.
          const std::lock_guard<std::mutex> lock(runningLock_);
          running_ = number;
          runningConnections_.assign(connections.begin(), connections.end());
        }
        // A cancel that came while the connections were being made leaves the job out as well.
        if (number > cancelledUpTo_) job(connections);
        {
          const std::lock_guard<std::mutex> lock(runningLock_);
          running_ = 0;
          runningConnections_.clear();
        }
        if (receiver && done) QMetaObject::invokeMethod(receiver.data(), done, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void DbWorker::cancel() {
  cancelledUpTo_ = sent_.load();
  QMetaObject::invokeMethod(
      inCancelThread_, [this] { cancelRunningStatement(); }, Qt::QueuedConnection);
}

bool DbWorker::cancelled() const {
  // Read once, so that both comparisons concern the same job.
  const quint64 number = running_;
  return number != 0 && number <= cancelledUpTo_;
}

void DbWorker::cancelRunningStatement() {
  // Under the lock the job cannot end meanwhile: the cancel reaches its statement, never the next
  // job's.
  const std::lock_guard<std::mutex> lock(runningLock_);
  // A late request spares newer jobs: with the mark at 3, running job 4 is left alone.
  if (running_ == 0 || running_ > cancelledUpTo_) return;
  for (DbConnection *c : runningConnections_) c->cancelRunningStatement();
}

DbJobs::DbJobs(const QString &name, const DbConnection &db, QObject *owner, std::function<void()> afterEach)
    : worker_(name), db_(db), owner_(owner), afterEach_(std::move(afterEach)) {}

void DbJobs::run(std::function<void(DbConnection &)> job, std::function<void()> then) {
  // A plain counter, lowered on the owner's thread, so call this from that thread too.
  ++running_;
  // The owner holds this object: while the owner is there to be called back, so is this.
  worker_.run(
      {DbTarget::of(db_)}, [job = std::move(job)](const QList<DbConnection *> &c) { job(*c.first()); }, owner_,
      [this, then = std::move(then)] {
        // Lowered first, so that `then` finds busy() false after the last job.
        --running_;
        if (then) then();
        if (afterEach_) afterEach_();
      });
}

}  // namespace drav
