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
  if (wanted == current && c->isConfigured() == (wanted.profile >= 0)) return;
  current = wanted;
  c->close();
  if (wanted.profile < 0) return;
  c->configure(wanted.profile, wanted.target);
  c->setCommandTimeout(wanted.commandTimeout);
}

DbWorker::DbWorker(const QString &name) : name_(name) {
  thread_.setObjectName(name);
  inThread_ = new QObject;
  inThread_->moveToThread(&thread_);
  thread_.start();
}

DbWorker::~DbWorker() {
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
  QMetaObject::invokeMethod(
      inThread_,
      [this, targets, job = std::move(job), receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        QList<DbConnection *> connections;
        for (qsizetype i = 0; i < targets.size(); ++i) {
          if (connections_.size() <= size_t(i)) {
            connections_.emplace_back();
            targets_.emplace_back();
          }
          FollowTarget(connections_[i], targets_[i], targets[i], name_ + QString::number(i));
          connections << connections_[i].get();
        }
        job(connections);
        if (receiver) QMetaObject::invokeMethod(receiver.data(), done, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

DbJobs::DbJobs(const QString &name, const DbConnection &db, QObject *owner, std::function<void()> afterEach)
    : worker_(name), db_(db), owner_(owner), afterEach_(std::move(afterEach)) {}

void DbJobs::run(std::function<void(DbConnection &)> job, std::function<void()> then) {
  ++running_;
  // The owner holds this object: while the owner is there to be called back, so is this.
  worker_.run(
      {DbTarget::of(db_)}, [job = std::move(job)](const QList<DbConnection *> &c) { job(*c.first()); }, owner_,
      [this, then = std::move(then)] {
        --running_;
        if (then) then();
        if (afterEach_) afterEach_();
      });
}

}  // namespace drav
