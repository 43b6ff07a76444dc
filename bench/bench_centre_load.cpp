// A dispatch centre at full load on one generated day: board clients refreshing every 7 s (a few
// real boards in this process, refreshed through the board's own worker as the window does, and
// the rest bare clients running the board's statements through RefreshOrderBoard on connections
// of their own, a thread each) while savers on their own connections save orders between them
// (new orders and edits through the order window's save, state changes as the board's menus make
// them). First a lone refresh of each kind and a full read of the day, with nothing else running;
// then the load for the given time. Prints p50/p95/max of the refreshes per kind and of the saves,
// the database's time per refresh and the ratio of the p95 refresh to the lone one.
// Usage: bench_centre_load [orders=20000] [clients=30] [savers=16] [seconds=60] [saves_per_s=1] [bare=worker|full]
//        [real=4]
// (bare clients: `worker` runs the board worker's refresh, merged from what changed, as a workstation
// does; `full` reads the whole statement every time; real: how many of the clients are real boards
// in this process, sharing its main thread: 1 is one workstation's)
#include "core/clock.h"
#include "core/db/profiles.h"
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_numbers.h"
#include "core/orders/order_state.h"
#include "orderentry/logic/order_record.h"
#include "orderentry/logic/order_save.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_refresh_worker.h"
#include "support/board_orders.h"
#include "support/board_parts.h"
#include "support/event_loop_gaps.h"
#include "support/test_db.h"

#include "bench_board.h"
#include "bench_libpq.h"
#include "bench_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace drav;
using namespace drav::test;
using namespace drav::bench;

namespace {

constexpr int kRefreshMs = 7000;  // every board client refreshes this often
constexpr int kRealBoards = 4;    // board clients that are real boards in this process, by default
constexpr int kLoneRounds = 5;
constexpr int kFullReads = 3;

// The q-th quantile (nearest rank) of the times; 0 without any.
double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t rank = size_t(std::ceil(q * double(v.size())));
  return v[std::min(v.size() - 1, rank > 0 ? rank - 1 : 0)];
}

void printTimes(const char *what, const std::vector<double> &v) {
  std::printf("%-26s n=%-5zu p50 %7.1f ms  p95 %7.1f ms  p99 %7.1f ms  max %7.1f ms\n", what, v.size(),
              quantile(v, 0.5), quantile(v, 0.95), quantile(v, 0.99), quantile(v, 1.0));
}

// Times collected from several threads.
struct Times {
  std::mutex lock;
  std::vector<double> ms;
  int failed = 0;
  void add(double v) {
    std::lock_guard<std::mutex> g(lock);
    ms.push_back(v);
  }
  void fail() {
    std::lock_guard<std::mutex> g(lock);
    ++failed;
  }
};

// Sleeps until `at` (ms of the clock) or the stop; false when stopped.
bool sleepUntil(const QElapsedTimer &clock, qint64 at, const std::atomic<bool> &stop) {
  while (!stop && clock.elapsed() < at) QThread::msleep(std::clamp<qint64>(at - clock.elapsed(), 1, 50));
  return !stop;
}

// A bare board client: the board's statements through RefreshOrderBoard, the rows on a connection
// of its own and the counts, as the board's worker reads them beside the rows, on a second one on a
// thread of their own. Made, used and ended on one thread.
class BareClient {
 public:
  BareClient(const ConnectionTarget &target, int id)
      : main_(QStringLiteral("bare%1").arg(id)), archive_(QStringLiteral("bare%1_2").arg(id)), target_(target) {
    main_.configure(0, target);
    archive_.configure(1, target);
    countThread_.start();
    inCountThread_ = new QObject;
    inCountThread_->moveToThread(&countThread_);
  }
  ~BareClient() {
    QMetaObject::invokeMethod(
        inCountThread_,
        [this] {
          counts_.reset();
          QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    countThread_.wait();
    delete inCountThread_;
  }
  BareClient(const BareClient &) = delete;
  BareClient &operator=(const BareClient &) = delete;

  // One refresh; its time in ms, -1 when it read nothing. With a job, the refresh the board's worker
  // runs (after the first, what changed since the last read, merged); without, the whole statement.
  double refresh(const BoardRequest &request, const SqlFragment &selectList, const BoardRefreshJob *job = nullptr,
                 bool *merged = nullptr) {
    const BoardCountRunner counter = [this](BoardCountRead read) {
      auto counted = std::make_shared<std::promise<std::optional<BoardTally>>>();
      std::shared_future<std::optional<BoardTally>> future = counted->get_future().share();
      QMetaObject::invokeMethod(
          inCountThread_,
          [this, read = std::move(read), counted] {
            if (!counts_) {
              counts_ = std::make_unique<DbConnection>(main_.name() + QStringLiteral("_counts"));
              counts_->configure(0, target_);
            }
            counted->set_value(read(*counts_));
          },
          Qt::QueuedConnection);
      return std::function<std::optional<BoardTally>()>([future] { return future.get(); });
    };
    size_t touched = 0;
    QElapsedTimer t;
    t.start();
    if (job) {
      const BoardRefreshResult result = RunBoardRefresh(main_, archive_, *job, counter, &delta_);
      const double ms = msOf(t);
      if (merged) *merged = result.merged;
      return !result.refresh.stopped && (result.merged || result.refresh.rowCount > 0) ? ms : -1;
    }
    const BoardRefresh r = RefreshOrderBoard(
        main_, archive_, request, selectList, [&](const ResultRow &row, int) { touched += size_t(row.count()); },
        counter);
    const double ms = msOf(t);
    g_touched = g_touched + touched;
    return !r.stopped && r.rowCount > 0 ? ms : -1;  // the day has rows: none is a failed read
  }

 private:
  DbConnection main_, archive_;
  ConnectionTarget target_;
  QThread countThread_;
  QObject *inCountThread_ = nullptr;
  std::unique_ptr<DbConnection> counts_;  // made, used and closed on the count thread
  BoardDeltaState delta_;                 // the worker's memory of its last read
};

// A real board of this process on connections of its own, refreshed by its timer.
struct RealBoard {
  std::unique_ptr<DbConnection> main, archive;
  std::unique_ptr<BoardPanel> panel;
  QTimer timer;
  QElapsedTimer since;
  bool pending = false;
  int skipped = 0;  // ticks that came while the refresh before was still running
  BoardRequest request;
  // A refresh as the board's timer asks for it; skipped while the one before still runs.
  void tick() {
    if (pending) {
      ++skipped;
      return;
    }
    pending = true;
    since.start();
    panel->RefreshOrderBoard(request, {});
  }
};

// A saver: one workstation's saves on a connection of its own, each kind in turn: a new order (a
// copy of one of the day's), a state change of one of the day's orders (not dispatched <-> waiting,
// as the board's state menu makes it) and an edit of its own last new order.
struct SaverCounts {
  std::atomic<int> newOrders{0}, stateChanges{0}, edits{0};
};

void runSaver(int id, int savers, const ConnectionTarget &target, qint64 periodMs, qint64 endMs,
              const QElapsedTimer &clock, const std::atomic<bool> &stop, Times &times, SaverCounts &counts,
              std::atomic<int> &ready, const std::atomic<bool> &go) {
  DbConnection c(QStringLiteral("saver%1").arg(id));
  c.configure(0, target);
  const QString day = QString::fromLatin1(kBoardDay);
  OrderRecord pattern;
  QList<QPair<int, QString>> states;  // this saver's share of the orders it changes: number, status
  {
    // The set-up reads name the table bench_setup: the board's statements are told from them. One
    // saver at a time, so that their reads of the day stay within the read bound on a small machine.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> one(oneAtATime);
    DbQuery q(c, QStringLiteral("bench.pattern"));
    if (q.exec(QStringLiteral(
                   "SELECT * FROM q_process_h bench_setup WHERE f_in_date = ? AND f_icom_no = '1001' AND f_reserve = "
                   "'00' ORDER BY f_no LIMIT 1 OFFSET ?"),
               {day, id}) &&
        q.next())
      pattern = OrderRecord::fromSqlRecord(RecordFromRow(q.row()));
    DbQuery s(c, QStringLiteral("bench.states"));
    if (s.exec(QStringLiteral(
                   "SELECT f_no, f_status FROM q_process_h bench_setup WHERE f_in_date = ? AND f_icom_no = '1001' AND "
                   "f_icoms_no = '100' AND f_reserve = '00' AND f_status IN ('00', '05') AND "
                   "f_drv_add_amt > 0 AND f_no % ? = ? ORDER BY f_no"),
               {day, savers, id}))
      while (s.next()) states << qMakePair(s.toInt(QStringLiteral("f_no")), s.str(QStringLiteral("f_status")));
  }
  // Set up before the clock starts, as the clients are.
  ++ready;
  while (!go && !stop) QThread::msleep(5);
  if (pattern.count() == 0) {
    std::fprintf(stderr, "saver %d: no order to copy\n", id);
    return;
  }
  QRandomGenerator rng(quint32(20261218 + id));
  OrderRecord last;
  QString lastDate, lastTime;
  qint64 at = qint64(rng.bounded(quint32(periodMs)));
  for (int k = 0; at < endMs && sleepUntil(clock, at, stop); ++k, at += periodMs) {
    const int kind = k % 3;
    const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    QElapsedTimer t;
    t.start();
    bool ok = false;
    if (kind == 1 && !states.isEmpty()) {
      QPair<int, QString> &o = states[int(rng.bounded(quint32(states.size())))];
      OrderStateChange change;
      change.orderNo = o.first;
      change.expectedStatus = o.second;
      change.newStatus = o.second == QLatin1String("00") ? QStringLiteral("05") : QStringLiteral("00");
      change.newWaitCd = QStringLiteral("02");
      QString message;
      ok = SetOrderState(c, change, message);
      if (ok) {
        o.second = change.newStatus;
        ++counts.stateChanges;
      } else if (counts.stateChanges == 0 && !message.isEmpty()) {
        std::fprintf(stderr, "saver %d: state change refused: %s\n", id, qPrintable(message));
      }
    } else if (kind == 2 && last.count() > 0) {
      last.setValue(QStringLiteral("f_etc2"), QStringLiteral("edit %1").arg(k));
      last.setValue(QStringLiteral("f_last_time"), now);
      PostInput in;
      in.comNo = QStringLiteral("1001");
      in.comsNo = QStringLiteral("100");
      in.loadedDate = lastDate;
      in.loadedTime = lastTime;
      ok = PostOrder(c, last, in) == PostResult::Posted;
      if (ok) {
        lastTime = now;
        ++counts.edits;
      } else {
        last = OrderRecord();
      }
    } else {
      OrderRecord r = pattern;
      r.setValue(QStringLiteral("f_no"), 0);
      r.setValue(QStringLiteral("f_etc"), QStringLiteral("saver %1 order %2").arg(id).arg(k));
      r.setValue(QStringLiteral("f_last_date"), day);
      r.setValue(QStringLiteral("f_last_time"), now);
      PostInput in;
      in.comNo = QStringLiteral("1001");
      in.comsNo = QStringLiteral("100");
      in.numbers.todayNo = [&c](const QString &com, const QString &coms) { return GetTodayOrderNo(c, com, coms); };
      in.numbers.nextNo = [&c] { return GetNextOrderNo(c); };
      ok = PostOrder(c, r, in) == PostResult::Posted;
      if (ok) {
        last = r;
        lastDate = day;
        lastTime = now;
        ++counts.newOrders;
      }
    }
    if (ok)
      times.add(msOf(t));
    else
      times.fail();
  }
}

// The database's own time, where it can tell it: pg_stat_statements when the extension can be made
// and is loaded, else none.
bool statementStatsAvailable(DbConnection &db) {
  DbQuery make(db, QStringLiteral("bench.stats"));
  if (!make.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"))) return false;
  DbQuery reset(db, QStringLiteral("bench.stats"));
  return reset.exec(QStringLiteral("SELECT pg_stat_statements_reset()"));
}

// The time (ms) and calls of the board's reads in pg_stat_statements since its reset: the reads of
// the order tables by entry date (the board's rows and counts; the saves read and write by number).
std::pair<double, qint64> boardStatementTime(DbConnection &db) {
  DbQuery q(db, QStringLiteral("bench.stats"));
  if (!q.exec(QStringLiteral("SELECT COALESCE(sum(total_exec_time), 0) AS ms, COALESCE(sum(calls), 0) AS calls "
                             "FROM pg_stat_statements WHERE dbid = (SELECT oid FROM pg_database WHERE datname = "
                             "current_database()) AND query ~* 'from\\s+q_process' AND query ~* 'f_in_date' "
                             "AND query !~* '^\\s*(insert|update|delete)' AND query !~* 'pg_stat_statements' "
                             "AND query !~* 'bench_setup'")) ||
      !q.next())
    return {-1, 0};
  return {q.toDouble(QStringLiteral("ms")), q.toInt64(QStringLiteral("calls"))};
}

// The time the database spent on statements in this database so far (ms; every connection's, as
// far as the server has counted it: a session counts its time when idle and when it ends).
double databaseActiveMs(DbConnection &db) {
  DbQuery q(db, QStringLiteral("bench.stats"));
  if (!q.exec(QStringLiteral("SELECT active_time FROM pg_stat_database WHERE datname = current_database()")) ||
      !q.next())
    return -1;
  return q.toDouble(QStringLiteral("active_time"));
}

}  // namespace

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  auto arg = [&](int i, double fallback) { return argc > i ? QString::fromLatin1(argv[i]).toDouble() : fallback; };
  const int orders = int(arg(1, 20000));
  const int clients = std::max(1, int(arg(2, 30)));
  const int savers = std::max(0, int(arg(3, 16)));
  const int seconds = std::max(10, int(arg(4, 60)));
  const double savesPerSecond = arg(5, 1.0);
  const int realBoards = std::clamp(int(arg(7, kRealBoards)), 1, clients);
  const int bareClients = clients - realBoards;

  TestDatabase tdb;
  if (!tdb.isValid()) {
    std::fprintf(stderr, "no test database (start it with scripts/db.sh start)\n");
    return 1;
  }
  const QString day = QString::fromLatin1(kBoardDay);
  DbTimeouts.readTimeout = 900;  // generating the orders takes its time
  QElapsedTimer fill;
  fill.start();
  if (!FillBoardOrders(tdb, orders, day) || !tdb.exec(QStringLiteral("ANALYZE q_process_h"))) return 1;
  std::printf("data: %d orders of %s, every column filled (%.1f s)\n", orders, kBoardDay, fill.elapsed() / 1000.0);
  DbTimeouts = TDbTimeouts{};
  Clock::freeze(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(14, 30)));
  const ConnectionTarget target = tdb.target();

  // The real boards, each as the main window builds it with the common columns, every status shown.
  const BoardRequest request = BoardDayRequest(1000);  // the board's default limit
  std::vector<std::unique_ptr<RealBoard>> boards;
  Times realTimes;
  for (int i = 0; i < realBoards; ++i) {
    auto b = std::make_unique<RealBoard>();
    b->main = std::make_unique<DbConnection>(QStringLiteral("DRAVDB"));
    b->archive = std::make_unique<DbConnection>(QStringLiteral("DRAVDB_2"));
    SetDBConnection(0, *b->main);
    SetDBConnection(1, *b->archive);
    b->panel = std::make_unique<BoardPanel>(*b->main, *b->archive);
    BuildOwnCompanyBoard(*b->panel);
    StatusButton(*b->panel, kBtnAll)->click();
    b->panel->resize(1280, 700);
    b->panel->show();
    RealBoard *board = b.get();
    QObject::connect(b->panel.get(), &BoardPanel::refreshed, b->panel.get(), [board, &realTimes] {
      BoardGrid(*board->panel)->viewport()->repaint();
      if (board->pending) realTimes.add(msOf(board->since));
      board->pending = false;
    });
    b->request = request;
    QObject::connect(&b->timer, &QTimer::timeout, b->panel.get(), [board] { board->tick(); });
    boards.push_back(std::move(b));
  }
  // What the bare clients run: the request as the boards run it, with their columns.
  BoardRequest asRun = request;
  const SqlFragment selectList =
      boards.empty() ? SqlFragment{} : boards[0]->panel->model().selectList(boards[0]->main->dialect());
  if (!boards.empty()) asRun.buttons = boards[0]->panel->buttons().on;
  BoardRequest fullDay = asRun;
  fullDay.rowLimit = 0;
  // The bare clients' refresh as the board's worker runs it (the panel's job without its window).
  const bool bareFull = argc > 6 && QString::fromLatin1(argv[6]) == QLatin1String("full");
  BoardRefreshJob workerJob;
  if (!boards.empty()) {
    const BoardModel &model = boards[0]->panel->model();
    workerJob.request = asRun;
    workerJob.selectList = selectList;
    workerJob.layout = model.layout();
    workerJob.layoutSerial = model.layoutSerial();
    workerJob.viewer = model.viewer();
    workerJob.now = Clock::time();
    workerJob.codes = model.codes();
  }
  const BoardRefreshJob *bareJob = bareFull || boards.empty() ? nullptr : &workerJob;

  // Alone: the real board's refresh, the bare statements, and a full read of the day.
  std::vector<double> loneReal, loneBare;
  for (int i = 0; i < kLoneRounds + 1 && !boards.empty(); ++i) {
    RealBoard &b = *boards[0];
    b.tick();
    if (!waitFor([&] { return !b.pending; }, 120000)) return 1;
    if (i > 0) loneReal.push_back(realTimes.ms.back());
  }
  realTimes.ms.clear();
  std::thread lone([&] {
    BareClient c(target, 0);
    for (int i = 0; i < kLoneRounds + 1; ++i) {
      const double ms = c.refresh(asRun, selectList);
      if (i > 0) loneBare.push_back(ms);
    }
  });
  lone.join();
  const int rowsShown = boards.empty() ? 0 : boards[0]->panel->model().rowCount();
  std::printf("alone: real board %.1f ms (%d rows), bare statements %.1f ms (medians)\n", median(loneReal), rowsShown,
              median(loneBare));

  // The full read of the day alone, on connections that end after it so that the server has
  // counted their time. A session counts its time with the server when idle at most every 10 s:
  // what the reads before spent is counted first.
  QElapsedTimer settle;
  settle.start();
  waitFor([&] { return settle.elapsed() > 11000; }, 12000);
  const bool statementStats = statementStatsAvailable(tdb.db());
  const double activeBeforeFull = databaseActiveMs(tdb.db());
  std::vector<double> loneFull;
  std::thread full([&] {
    BareClient c(target, 0);
    for (int i = 0; i < kFullReads; ++i) loneFull.push_back(c.refresh(fullDay, selectList));
  });
  full.join();
  const double fullStatementMs = statementStats ? boardStatementTime(tdb.db()).first / kFullReads : -1;
  settle.restart();
  waitFor([&] { return settle.elapsed() > 1000; }, 2000);
  const double fullActiveMs = (databaseActiveMs(tdb.db()) - activeBeforeFull) / kFullReads;
  std::printf("alone: full read of the day %.1f ms, database %.1f ms (%s)\n", median(loneFull),
              statementStats ? fullStatementMs : fullActiveMs,
              statementStats ? "pg_stat_statements" : "pg_stat_database active time");

  // The load.
  std::printf("bare clients: %s\n",
              bareJob ? "the board worker's refresh, merged from what changed" : "the whole statement every time");
  std::printf("load: %d board clients (%d real boards, %d bare) every %d s, %d savers (%.1f saves a second), %d s\n",
              clients, realBoards, bareClients, kRefreshMs / 1000, savers, savesPerSecond, seconds);
  std::fflush(stdout);
  // Every client has logged in and read its board once before the clock starts, one after the
  // other, as workstations that have been running for a while: what is timed is the steady load
  // (the merged refreshes and the periodic full reads), not thirty boards opened in one second.
  QElapsedTimer clock;
  const qint64 endMs = qint64(seconds) * 1000;
  std::atomic<bool> stop{false};
  Times bareTimes, saveTimes, bareMerged, bareFullReads;
  SaverCounts saverCounts;
  std::vector<std::thread> threads;
  QRandomGenerator phases(20261218);
  std::mutex warmUp;
  std::atomic<int> warmed{0};
  std::atomic<bool> go{false};
  for (int i = 0; i < bareClients; ++i) {
    const qint64 phase = qint64(phases.bounded(quint32(kRefreshMs)));
    threads.emplace_back([&, i, phase] {
      BareClient c(target, i + 1);
      {
        const std::lock_guard<std::mutex> one(warmUp);
        c.refresh(asRun, selectList, bareJob);
      }
      ++warmed;
      while (!go && !stop) QThread::msleep(5);
      for (qint64 at = phase; at < endMs && sleepUntil(clock, at, stop); at += kRefreshMs) {
        bool merged = false;
        const double ms = c.refresh(asRun, selectList, bareJob, &merged);
        if (ms >= 0) {
          bareTimes.add(ms);
          (merged ? bareMerged : bareFullReads).add(ms);
        } else
          bareTimes.fail();
        while (at + kRefreshMs < clock.elapsed()) at += kRefreshMs;  // a tick missed while reading
      }
    });
  }
  for (size_t i = 1; i < boards.size(); ++i) {
    RealBoard &b = *boards[i];
    b.tick();
    if (!waitFor([&] { return !b.pending; }, 120000)) return 1;
  }
  realTimes.ms.clear();
  std::atomic<int> saversReady{0};
  const qint64 savePeriod = savesPerSecond > 0 ? qint64(1000.0 * savers / savesPerSecond) : endMs;
  for (int i = 0; i < savers; ++i)
    threads.emplace_back([&, i] {
      runSaver(i, savers, target, savePeriod, endMs, clock, stop, saveTimes, saverCounts, saversReady, go);
    });
  if (!waitFor([&] { return warmed == bareClients && saversReady == savers; }, 600000)) return 1;
  // The database's time from here: the load, without the warm-up's reads.
  if (statementStats) statementStatsAvailable(tdb.db());
  const double activeBefore = databaseActiveMs(tdb.db());
  clock.start();
  go = true;
  for (auto &b : boards) {
    RealBoard *board = b.get();
    const int phase = int(phases.bounded(quint32(kRefreshMs)));
    QTimer::singleShot(phase, board->panel.get(), [board] {
      board->timer.start(kRefreshMs);
      board->tick();
    });
  }
  EventLoopGaps gaps(2);
  waitFor([&] { return clock.elapsed() >= endMs; }, int(endMs) + 1000);
  const qint64 stall = gaps.longest();
  stop = true;
  for (auto &b : boards) b->timer.stop();
  waitFor(
      [&] {
        for (auto &b : boards)
          if (b->pending) return false;
        return true;
      },
      120000);
  for (std::thread &t : threads) t.join();
  const double loadSeconds = clock.elapsed() / 1000.0;
  int skipped = 0;
  for (auto &b : boards) skipped += b->skipped;

  // The database's time: every connection that took part ended, so the server has counted it all.
  const auto [statementMs, statementCalls] =
      statementStats ? boardStatementTime(tdb.db()) : std::pair<double, qint64>{-1, 0};
  boards.clear();
  QElapsedTimer ended;
  ended.start();
  waitFor([&] { return ended.elapsed() > 1000; }, 2000);
  const double activeMs = databaseActiveMs(tdb.db()) - activeBefore;

  const int refreshes = int(realTimes.ms.size() + bareTimes.ms.size());
  std::printf("(a) ");
  printTimes("real board refresh", realTimes.ms);
  std::printf("(b) ");
  printTimes("bare statements", bareTimes.ms);
  if (bareJob) {
    std::printf("    ");
    printTimes("merged from changes", bareMerged.ms);
    std::printf("    ");
    printTimes("read in full", bareFullReads.ms);
  }
  std::printf("(c) ");
  printTimes("saves", saveTimes.ms);
  std::printf(
      "    saves: %d new orders, %d state changes, %d edits, %d failed; refreshes failed %d, ticks skipped %d\n",
      saverCounts.newOrders.load(), saverCounts.stateChanges.load(), saverCounts.edits.load(), saveTimes.failed,
      realTimes.failed + bareTimes.failed, skipped);
  const double realRatio = quantile(realTimes.ms, 0.95) / std::max(0.001, median(loneReal));
  const double bareRatio = quantile(bareTimes.ms, 0.95) / std::max(0.001, median(loneBare));
  std::printf("(d) p95 / alone: real board %.2f (alone %.1f ms), bare statements %.2f (alone %.1f ms)\n", realRatio,
              median(loneReal), bareRatio, median(loneBare));
  // The database's time per refresh: the board's statements where the server counts them one by
  // one, else the time the server was busy with this database's statements (the saves' share too);
  // the full read of the day measured the same way.
  const double activePerRefresh = activeMs / std::max(1, refreshes);
  const double dbPerRefresh = statementStats ? statementMs / std::max(1, refreshes) : activePerRefresh;
  const double fullRead = statementStats ? fullStatementMs : fullActiveMs;
  std::printf("(e) database per refresh: %.1f ms (%s); the full read of the day %.1f ms: %.1f x less\n", dbPerRefresh,
              statementStats ? "pg_stat_statements, the board's statements" : "pg_stat_database, every statement",
              fullRead, fullRead / std::max(0.001, dbPerRefresh));
  if (statementStats)
    std::printf("    the board's statements: %lld calls, %.0f ms; ", statementCalls, statementMs);
  else
    std::printf("    (pg_stat_statements is not loaded in this cluster); ");
  std::printf("the database's active time over the load %.0f ms, %.1f ms per refresh\n", activeMs, activePerRefresh);
  std::printf("    the clients' own reads: p50 %.1f ms a refresh, the full read of the day alone %.1f ms\n",
              quantile(bareTimes.ms, 0.5), median(loneFull));
  std::printf("(f) refreshes %d in %.1f s (%.2f a second); longest main-thread stall %lld ms\n", refreshes, loadSeconds,
              refreshes / loadSeconds, stall);
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) > 0) std::printf("    load average %.1f %.1f %.1f\n", load[0], load[1], load[2]);
  std::printf(
      "real_p95/alone=%.2f bare_p95/alone=%.2f save_p99_ms=%.0f save_max_ms=%.0f db_ms_per_refresh=%.1f "
      "full_read/db=%.1f\n",
      realRatio, bareRatio, quantile(saveTimes.ms, 0.99), quantile(saveTimes.ms, 1.0), dbPerRefresh,
      fullRead / std::max(0.001, dbPerRefresh));
  return 0;
}
