#include "shell/logic/board/board_refresh_worker.h"

#include "core/db/connection.h"
#include "core/db/result_rows.h"
#include "shell/logic/board/board_model.h"

#include <QPointer>

#include <future>

namespace drav {

BoardRefreshResult RunBoardRefresh(DbConnection &main, DbConnection &archive, const BoardRefreshJob &job,
                                   const BoardCountRunner &counter) {
  BoardRefreshResult out;
  out.layoutSerial = job.layoutSerial;
  const BoardRowContext context(job.layout, job.viewer, job.now, BoardDriverGroupNames(job.codes));
  BoardCellsWriter writer(static_cast<int>(job.layout.columns.size()));
  out.refresh = RefreshOrderBoard(
      main, archive, job.request, job.selectList,
      [&](const ResultRow &row, int source) {
        if (source == 0 && !out.cancelRequest) {
          out.cancelRequest = row.kind(kBoardFieldStatus) == FieldKind::Text
                                  ? row.text(kBoardFieldStatus) == "06"
                                  : row.value(kBoardFieldStatus).toString() == QLatin1String("06");
        }
        out.records.push_back(BuildBoardCells(row, source, static_cast<int>(out.records.size()), context, writer));
      },
      counter);
  if (job.sortColumn >= 0) {
    SortBoardRecords(out.records, job.sortColumn, job.descending, job.codes);
    out.sorted = true;
  }
  return out;
}

BoardRefreshWorker::BoardRefreshWorker() {
  thread_.setObjectName(QStringLiteral("BoardRefresh"));
  inThread_ = new QObject;
  inThread_->moveToThread(&thread_);
  thread_.start();
  countThread_.setObjectName(QStringLiteral("BoardRefreshCounts"));
  inCountThread_ = new QObject;
  inCountThread_->moveToThread(&countThread_);
  countThread_.start();
}

BoardRefreshWorker::~BoardRefreshWorker() {
  // After the jobs already sent (which may still wait for their counts): the connections are
  // closed where they were made, then the threads end.
  QMetaObject::invokeMethod(
      inThread_,
      [this] {
        main_.reset();
        archive_.reset();
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  thread_.wait();
  QMetaObject::invokeMethod(
      inCountThread_,
      [this] {
        counts_.reset();
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  countThread_.wait();
  delete inThread_;
  delete inCountThread_;
}

void BoardRefreshWorker::start(BoardRefreshJob job, QObject *receiver, Done done) {
  QMetaObject::invokeMethod(
      inThread_,
      [this, job = std::move(job), receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        FollowTarget(main_, mainTarget_, job.main, QStringLiteral("DRAVDB"));
        FollowTarget(archive_, archiveTarget_, job.archive, QStringLiteral("DRAVDB_2"));
        const BoardConnectionTarget countsTarget = job.main;
        const BoardCountRunner counter = [this, countsTarget](const SqlFragment &statement) {
          auto counted = std::make_shared<std::promise<std::optional<BoardTally>>>();
          std::shared_future<std::optional<BoardTally>> future = counted->get_future().share();
          QMetaObject::invokeMethod(
              inCountThread_,
              [this, countsTarget, statement, counted] {
                FollowTarget(counts_, countsTarget_, countsTarget, QStringLiteral("DRAVDB"));
                counted->set_value(ReadBoardCounts(*counts_, statement));
              },
              Qt::QueuedConnection);
          return std::function<std::optional<BoardTally>()>([future] { return future.get(); });
        };
        auto result = std::make_shared<BoardRefreshResult>(RunBoardRefresh(*main_, *archive_, job, counter));
        // the result of a large read leaves freed blocks between the records
        ReleaseFreedMemory();
        if (receiver)
          QMetaObject::invokeMethod(
              receiver.data(), [done, result] { done(result); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void BoardRefreshWorker::read(const BoardConnectionTarget &target, std::function<void(DbConnection &)> work,
                              QObject *receiver, std::function<void()> done) {
  QMetaObject::invokeMethod(
      inThread_,
      [this, target, work = std::move(work), receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        FollowTarget(main_, mainTarget_, target, QStringLiteral("DRAVDB"));
        work(*main_);
        if (receiver) QMetaObject::invokeMethod(receiver.data(), done, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

}  // namespace drav
