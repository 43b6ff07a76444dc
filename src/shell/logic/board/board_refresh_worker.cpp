/*
 * Runs board refreshes away from the caller's thread: a job is queued to a worker thread, carried
 * out there on the worker's own connections, and its result is posted back to the receiver's
 * thread. A refresh either merges the changes since the last one into the kept state or reads
 * everything again and rebuilds that state. Counts can be read meanwhile on a second thread, whose
 * answer the refresh waits for through a future. The kept state and the main and archive
 * connections are used from the worker thread alone, so they need no lock, and jobs run in the
 * order they were queued.
 */
#include "shell/logic/board/board_refresh_worker.h"

#include "core/db/connection.h"
#include "core/db/result_rows.h"
#include "shell/logic/board/board_model.h"

#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <future>

namespace drav {

namespace {

// Builds the records inside the row sink, so the refresh collects no rows of its own. The three
// pointers may be null; they are filled only for a caller that keeps state for later merges.
BoardRefreshResult readInFull(DbConnection &main, DbConnection &archive, const BoardRefreshJob &job,
                              const BoardCountRunner &counter, QVector<BoardOrderExtra> *extras,
                              QVector<BoardCells> *serverOrder, std::optional<BoardCountedOrders> *counted) {
  BoardRefreshResult out;
  out.layoutSerial = job.layoutSerial;
  const BoardRowContext context(job.layout, job.viewer, job.now, BoardDriverGroupNames(job.codes));
  BoardCellsWriter writer(static_cast<int>(job.layout.columns.size()));
  out.refresh = RefreshOrderBoard(
      main, archive, job.request, job.selectList,
      [&](const ResultRow &row, int source) {
        // Only current orders (source 0) can raise the request, and the first match ends the
        // checking. Text fields are compared directly, without building a QVariant and a QString
        // for the row.
        if (source == 0 && !out.cancelRequest) {
          out.cancelRequest = row.kind(kBoardFieldStatus) == FieldKind::Text
                                  ? row.text(kBoardFieldStatus) == "06"
                                  : row.value(kBoardFieldStatus).toString() == QLatin1String("06");
        }
        // The size before the push is the row's position in reading order: 0 for the first row, 1
        // for the next, running on across the sources.
        out.records.push_back(BuildBoardCells(row, source, static_cast<int>(out.records.size()), context, writer));
        if (extras) extras->push_back(BoardOrderExtraOf(row));
      },
      counter, counted);
  // Must be taken before the sort below: the state keeps the records in the order of the query, in
  // step with the extras, which are pushed row by row and never sorted.
  if (serverOrder) *serverOrder = out.records;
  if (job.sortColumn >= 0) {
    SortBoardRecords(out.records, job.sortColumn, job.descending, job.codes);
    out.sorted = true;
  }
  return out;
}

}  // namespace

// Without a state this is a plain full read, with no merge, version or changes.
BoardRefreshResult RunBoardRefresh(DbConnection &main, DbConnection &archive, const BoardRefreshJob &job,
                                   const BoardCountRunner &counter, BoardDeltaState *state) {
  if (!state) return readInFull(main, archive, job, counter, nullptr, nullptr, nullptr);
  // A view that can be merged reads f_wait_text besides its columns, for the ordering.
  BoardRefreshJob read = job;
  const bool merges = BoardViewMerges(job.request);
  // Appended at the end, so the positions of the fields before it stay as they were.
  if (merges) read.selectList.sql += QStringLiteral(", ") + kBoardWaitTextField;
  const BoardMergeJob mergeJob{{read.request, read.selectList, read.layoutSerial, read.viewer},
                               read.layout,
                               read.now,
                               read.codes,
                               read.sortColumn,
                               read.descending};
  // With everyRefreshes at 10, a count of 9 merges gives 9 + 1 >= 10 and forces a full read. An
  // invalid state or an elapsed time limit forces one too.
  const bool fullDue = !state->valid || state->mergesSinceFull + 1 >= job.fullReads.everyRefreshes ||
                       !state->sinceFull.isValid() || state->sinceFull.elapsed() >= state->fullDueMs;
  // The records the model holds, when they are the last ones this state gave it.
  const bool modelKnown = state->valid && job.shownVersion != 0 && job.shownVersion == state->version &&
                          state->view.layoutSerial == job.layoutSerial;
  // Held before the merge or full read, since state->shown is replaced at the end and the
  // comparison needs the old records.
  const QVector<BoardCells> before = modelKnown ? state->shown : QVector<BoardCells>();

  BoardRefreshResult out;
  std::optional<BoardMerge> merge;
  // An empty result means the merge could not give the board, and the full read below takes over.
  if (merges && !fullDue) merge = MergeBoardChanges(main, mergeJob, *state);
  if (merge) {
    out.layoutSerial = job.layoutSerial;
    out.refresh = std::move(merge->refresh);
    out.records = std::move(merge->records);
    out.sorted = merge->sorted;
    out.cancelRequest = merge->cancelRequest;
    out.merged = true;
  } else {
    // The watermark is read before the rows: whatever committed before it is in them.
    const std::optional<BoardWatermark> watermark = merges ? ReadChangeWatermark(main) : std::nullopt;
    QVector<BoardOrderExtra> extras;
    QVector<BoardCells> serverOrder;
    // The current orders' counts, when the rows do not give them, are read one by one and kept for
    // the merges that follow.
    std::optional<BoardCountedOrders> counted;
    out = readInFull(main, archive, read, counter, &extras, &serverOrder, merges ? &counted : nullptr);
    // Merging later needs a watermark, a refresh that was not refused, a connection still open and
    // no rows from the archive (source 2). Otherwise the next refresh reads in full.
    state->valid = watermark && !out.refresh.stopped && main.isOpen() && !out.refresh.read[2];
    if (state->valid) {
      state->view = mergeJob.view;
      state->watermark = *watermark;
      state->records = std::move(serverOrder);
      state->extras = std::move(extras);
      // With a limit of 1000, 1000 rows read count as cut, 999 do not; a limit of 0 never cuts.
      state->cut = job.request.rowLimit > 0 && out.refresh.rowCount >= job.request.rowLimit;
      state->now = job.now;
      state->counts = out.refresh;
      state->counts.rows.clear();
      state->mergesSinceFull = 0;
      state->countedKnown = {};
      if (counted) {
        state->counted[0] = std::move(*counted);
        state->countedKnown[0] = true;
      }
      state->sinceFull.start();
      const qint64 every = std::max(1, job.fullReads.everyMs);
      // Takes a random part of up to half off the interval: 60000 ms gives a value from 30000 to
      // 60000, so boards started together do not all read in full at once. The minimum of 1 above
      // keeps the result at 1 or more.
      state->fullDueMs = every - qint64(QRandomGenerator::global()->bounded(quint32(every / 2 + 1)));
    } else {
      state->records.clear();
      state->extras.clear();
    }
  }
  if (modelKnown && state->valid) out.changes = DiffBoardRecords(before, out.records, job.layout.seqColumn);
  if (out.changes) out.changes->baseVersion = job.shownVersion;
  // A result with nothing changed keeps the version the model has: the next one diffs from it.
  if (!(out.changes && out.changes->isEmpty())) ++state->version;
  // 0 stands for records that cannot be compared with later ones: a job that shows version 0 fails
  // the modelKnown test and gets no changes.
  out.version = state->valid ? state->version : 0;
  state->shown = state->valid ? out.records : QVector<BoardCells>();
  return out;
}

// The two helper objects have no parent, which moveToThread requires; calls queued to them run in
// the event loops of their threads.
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

// The worker thread must end first: a job in it may be blocked on counts that only the count
// thread can deliver.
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
  // Deleted only after both waits, when no event can still be running in them.
  delete inThread_;
  delete inCountThread_;
}

void BoardRefreshWorker::start(BoardRefreshJob job, QObject *receiver, Done done) {
  QMetaObject::invokeMethod(
      inThread_,
      [this, job = std::move(job), receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        FollowTarget(main_, mainTarget_, job.main, QStringLiteral("DRAVDB"));
        FollowTarget(archive_, archiveTarget_, job.archive, QStringLiteral("DRAVDB_2"));
        // A copy, so that the count task does not refer to the job from another thread.
        const BoardConnectionTarget countsTarget = job.main;
        const BoardCountRunner counter = [this, countsTarget](BoardCountRead read) {
          auto counted = std::make_shared<std::promise<std::optional<BoardTally>>>();
          // Shared because the function returned below must be copyable to fit in std::function,
          // and a plain future is not.
          std::shared_future<std::optional<BoardTally>> future = counted->get_future().share();
          QMetaObject::invokeMethod(
              inCountThread_,
              [this, countsTarget, read = std::move(read), counted] {
                FollowTarget(counts_, countsTarget_, countsTarget, QStringLiteral("DRAVDB"));
                counted->set_value(read(*counts_));
              },
              Qt::QueuedConnection);
          // Blocks the worker thread until the count thread has set the value.
          return std::function<std::optional<BoardTally>()>([future] { return future.get(); });
        };
        auto result = std::make_shared<BoardRefreshResult>(RunBoardRefresh(*main_, *archive_, job, counter, &delta_));
        // the result of a large read leaves freed blocks between the records
        ReleaseFreedMemoryLater();
        if (receiver)
          QMetaObject::invokeMethod(
              receiver.data(), [done, result] { done(result); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

// Shares the thread and main connection with the refreshes, so a long read holds back those queued
// after it.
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
