#pragma once
// The board's refresh on a thread of its own. The statements run on the worker's own connections
// (the board's database and archive), kept open from one refresh to the next, and the records
// are built there straight from the result; the main thread only takes the finished records
// into the model.
#include "core/db/db_worker.h"
#include "shell/logic/board/board_cells.h"
#include "shell/logic/board/board_changes.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"

#include <QObject>
#include <QThread>
#include <QTime>

#include <functional>
#include <memory>

namespace drav {

class DbConnection;

// Where a connection of the worker points: at the database of one of the board's connections.
using BoardConnectionTarget = DbTarget;

// Everything a refresh takes from the main thread.
struct BoardRefreshJob {
  BoardRequest request;
  SqlFragment selectList;
  BoardColumnLayout layout;
  int layoutSerial = 0;  // BoardModel::layoutSerial of the layout
  BoardViewer viewer;
  QTime now;  // the time of day the elapsed minutes count to
  // The code tables the records are named and sorted by, the session's as the main thread had them:
  // a copy of its own, so that a reload of the tables never runs beside the refresh.
  CodeTable codes;
  int sortColumn = -1;  // the model's sorting: -1 the server's order
  bool descending = false;
  BoardConnectionTarget main;
  BoardConnectionTarget archive;
  int shownVersion = 0;  // BoardModel::recordsVersion: the records the model holds
  BoardFullReadPolicy fullReads;
};

struct BoardRefreshResult {
  BoardRefresh refresh;         // the counts, flags and WHERE of the refresh; its rows are the records
  QVector<BoardCells> records;  // in the model's sorting
  bool sorted = false;
  int layoutSerial = 0;
  bool cancelRequest = false;  // a current order asks to be cancelled (status 06)
  bool merged = false;         // the rows were merged from the changes since the last refresh
  int version = 0;             // of the records (BoardModel::recordsVersion once taken)
  // What changed from the records the model held (job.shownVersion); none: take them all.
  std::optional<BoardRowChanges> changes;
};

// Runs the refresh of a job on the connections and builds its records; counts the refresh needs
// besides its rows go through the counter when there is one. With a state, a refresh of the view
// the state last read is merged from the changes since (a full read when the policy says so or
// the merge cannot give the board), and the result says what changed from the model's records.
BoardRefreshResult RunBoardRefresh(DbConnection &main, DbConnection &archive, const BoardRefreshJob &job,
                                   const BoardCountRunner &counter = {}, BoardDeltaState *state = nullptr);

class BoardRefreshWorker {
 public:
  using Done = std::function<void(const std::shared_ptr<BoardRefreshResult> &)>;
  BoardRefreshWorker();
  // Waits for a refresh still running, then closes the worker's connections.
  ~BoardRefreshWorker();
  BoardRefreshWorker(const BoardRefreshWorker &) = delete;
  BoardRefreshWorker &operator=(const BoardRefreshWorker &) = delete;

  // Runs the job after those before it; done is called on the thread of receiver, unless the
  // receiver is gone by then.
  void start(BoardRefreshJob job, QObject *receiver, Done done);
  // Runs a short read of the board's database on the worker's connection to it (pointed at
  // target), after the jobs before it; done is called on the thread of receiver, unless the
  // receiver is gone by then. What the read gives travels in its own captures.
  void read(const BoardConnectionTarget &target, std::function<void(DbConnection &)> work, QObject *receiver,
            std::function<void()> done);

 private:
  QThread thread_;
  QObject *inThread_ = nullptr;  // lives on the worker thread: the jobs run in its events
  // made, used and closed on the worker thread only
  std::unique_ptr<DbConnection> main_;
  std::unique_ptr<DbConnection> archive_;
  BoardConnectionTarget mainTarget_, archiveTarget_;
  BoardDeltaState delta_;  // what the last refresh read
  // A second thread with a connection of its own to the board's database, for the counts a
  // refresh reads while it reads its rows.
  QThread countThread_;
  QObject *inCountThread_ = nullptr;
  std::unique_ptr<DbConnection> counts_;
  BoardConnectionTarget countsTarget_;
};

}  // namespace drav
