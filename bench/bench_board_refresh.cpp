// The order board's refresh next to the bare cost of its statement, on one day of generated orders
// with every column filled (realistic Korean texts):
//   (a) libpq   reading every value of exactly the board's statement (its columns, ordering and
//               bound values, the same "today" as the data) with libpq on a connection kept open;
//   (b) board   the board's full refresh: from the request to the model filled and the grid
//               painted offscreen (the statement on the board's worker, the records swapped in);
//   (c) board1000  the same with the board's default limit of 1,000 rows, next to libpq reading
//               that statement;
//   (d) the longest time the main thread went without handling events during the refreshes;
//   (e) resident memory per board row above the empty board;
//   (f) the plans of the read at the 1,000-row limit and of its status counts (EXPLAIN ANALYZE,
//       BUFFERS) and the buffers the read touched against the heap pages of the rows it returned.
// Rounds are paired (each round times both, in alternating order) after warm-up rounds; the
// figures are medians. Usage: bench_board_refresh [orders=20000] [rounds=9]
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/profiles.h"
#include "core/db/result_rows.h"
#include "shell/board/board_panel.h"
#include "shell/logic/board/board_model.h"
#include "support/board_orders.h"
#include "support/board_parts.h"
#include "support/event_loop_gaps.h"
#include "support/test_db.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableView>

#include <unistd.h>
#include "bench_board.h"
#include "bench_libpq.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace drav;
using namespace drav::test;

namespace {

using namespace drav::bench;

constexpr const char *kDay = kBoardDay;

qint64 residentBytes() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> parts = f.readAll().split(' ');
  return parts.size() > 1 ? parts[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

BoardRequest dayRequest(int rowLimit) { return BoardDayRequest(rowLimit); }

// Runs one statement through libpq and gives its result (nullptr on error, printed).
PGresult *run(PGconn *pg, const QByteArray &sql, const std::vector<const char *> &values = {}) {
  PGresult *r = PQexecParams(pg, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
  if (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) return r;
  std::fprintf(stderr, "libpq: %s\n", PQresultErrorMessage(r));
  PQclear(r);
  return nullptr;
}

// EXPLAIN (ANALYZE, BUFFERS) of a statement, printed under a title; gives the shared buffers the
// whole statement touched (hit and read, as its top node counts them), -1 on error.
long long explain(PGconn *pg, const Statement &s, const char *title) {
  const QByteArray sql = "EXPLAIN (ANALYZE, BUFFERS) " + s.sql;
  PGresult *r =
      PQexecParams(pg, sql.constData(), int(s.values.size()), s.types.data(), s.values.data(), nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "explain: %s\n", PQresultErrorMessage(r));
    PQclear(r);
    return -1;
  }
  long long buffers = -1;
  std::printf("--- %s\n", title);
  for (int i = 0; i < PQntuples(r); ++i) {
    const QString line = QString::fromUtf8(PQgetvalue(r, i, 0));
    std::printf("    %s\n", qPrintable(line));
    if (buffers >= 0 || !line.contains(QStringLiteral("Buffers: shared"))) continue;
    buffers = 0;
    for (const char *kind : {"hit=", "read="}) {
      const int at = line.indexOf(QLatin1String(kind));
      if (at >= 0) buffers += line.mid(at + int(qstrlen(kind))).section(QLatin1Char(' '), 0, 0).toLongLong();
    }
  }
  PQclear(r);
  return buffers;
}

// The pages the rows of a statement lie on: distinct heap pages of the orders it returns (their
// number in the first field), and the same from the table's average row size; -1 on error.
std::pair<long long, double> rowPages(PGconn *pg, const Statement &s) {
  PGresult *r =
      PQexecParams(pg, s.sql.constData(), int(s.values.size()), s.types.data(), s.values.data(), nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    PQclear(r);
    return {-1, -1};
  }
  QByteArray numbers = "{";
  for (int i = 0; i < PQntuples(r); ++i) numbers += (i ? "," : "") + QByteArray(PQgetvalue(r, i, 0));
  numbers += "}";
  const int rows = PQntuples(r);
  PQclear(r);
  PGresult *p = run(pg, "SELECT COUNT(DISTINCT (ctid::text::point)[0]) FROM q_process_h WHERE f_no = ANY($1::int[])",
                    {numbers.constData()});
  PGresult *a =
      run(pg, "SELECT pg_relation_size('q_process_h')::float8 / GREATEST((SELECT COUNT(*) FROM q_process_h), 1)");
  if (!p || !a) {
    if (p) PQclear(p);
    if (a) PQclear(a);
    return {-1, -1};
  }
  const long long distinct = QByteArray(PQgetvalue(p, 0, 0)).toLongLong();
  const double bytesPerRow = QByteArray(PQgetvalue(a, 0, 0)).toDouble();
  PQclear(p);
  PQclear(a);
  return {distinct, rows * bytesPerRow / 8192.0};
}

struct Board {
  BoardPanel &panel;
  // One refresh until the grid has painted it; ms (-1 when it did not arrive). The grid paints
  // as soon as the rows are in the model, in the same event: the work of the paint counts, the
  // wait of the window for its next frame (up to a frame's time) does not.
  double refresh(const BoardRequest &r) {
    bool painted = false;
    QTableView *grid = drav::test::BoardGrid(panel);
    QElapsedTimer t;
    const QMetaObject::Connection paint = QObject::connect(&panel, &BoardPanel::refreshed, &panel, [&] {
      grid->viewport()->repaint();
      painted = true;
    });
    t.start();
    panel.RefreshOrderBoard(r, {});
    while (!painted && t.elapsed() < 120000)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(paint);
    return painted ? double(t.nsecsElapsed()) / 1e6 : -1;
  }
};

}  // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int orders = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20000;
  const int rounds = std::max(7, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 9);
  const int warmUp = 2;

  TestDatabase tdb;
  if (!tdb.isValid()) {
    std::fprintf(stderr, "no test database (start it with scripts/db.sh start)\n");
    return 1;
  }
  DbTimeouts.readTimeout = 900;  // generating the orders takes its time
  QElapsedTimer fill;
  fill.start();
  // Vacuumed as the server's autovacuum leaves a day after its inserts (the visibility map set).
  if (!FillBoardOrders(tdb, orders, QString::fromLatin1(kDay)) ||
      !tdb.exec(QStringLiteral("VACUUM (ANALYZE) q_process_h")))
    return 1;
  std::printf("data: %d orders of %s, every column filled (%.1f s)\n", orders, kDay, fill.elapsed() / 1000.0);
  DbTimeouts = TDbTimeouts{};
  Clock::freeze(QDateTime(QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate), QTime(14, 30)));

  DbConnection main(QStringLiteral("DRAVDB"));
  DbConnection archive(QStringLiteral("DRAVDB_2"));
  SetDBConnection(0, main);
  SetDBConnection(1, archive);

  // The board as the main window builds it with the common columns, for a group's own company.
  BoardPanel panel(main, archive);
  drav::test::BuildOwnCompanyBoard(panel);
  drav::test::StatusButton(panel, kBtnAll)->click();  // every status
  panel.resize(1600, 900);
  panel.show();
  Board board{panel};

  // (e) Memory: the empty board (worker and connections up), then the full one.
  BoardRequest none = dayRequest(0);
  none.dates = {QStringLiteral("2026-11-30"), QStringLiteral("2026-11-30")};
  if (board.refresh(none) < 0) return 1;
  const qint64 emptyBytes = residentBytes();
  const BoardRequest full = dayRequest(0);
  const BoardRequest limited = dayRequest(1000);
  if (board.refresh(full) < 0) return 1;
  const int rows = panel.model().rowCount();
  const qint64 fullBytes = residentBytes();
  const double kbPerRow = rows > 0 ? double(fullBytes - emptyBytes) / rows / 1024.0 : 0;

  // The statements the board ran, for libpq.
  auto statementOf = [&](const BoardRequest &r) {
    BoardRequest asRun = r;
    asRun.buttons = panel.buttons().on;
    const BoardRefresh probe = RefreshOrderBoard(main, archive, asRun, panel.model().selectList(main.dialect()),
                                                 [](const ResultRow &, int) {});
    return libpqStatement(probe.statements[0].sql, probe.statements[0].values);
  };
  const Statement fullStatement = statementOf(full);
  const Statement limitedStatement = statementOf(limited);
  const ConnectionTarget t = tdb.target();
  PGconn *pg = connectLibpq(t);
  if (!pg) return 1;

  // (f) What the database reads for the default read at the 1,000-row limit, and for its counts:
  // the plans with their buffers, against the pages of the rows returned.
  {
    // The counts the rows do not give: the board's worker reads the counted orders one by one
    // beside the rows of a full read.
    BoardRequest asRun = limited;
    asRun.buttons = panel.buttons().on;
    const BoardRefresh probe = RefreshOrderBoard(main, archive, asRun, panel.model().selectList(main.dialect()),
                                                 [](const ResultRow &, int) {});
    const SqlFragment countSql = probe.tallied[0] || probe.serverCounts ? SqlFragment{} : probe.countedOrders[0];
    explain(pg, limitedStatement, "warm-up");
    const long long rowBuffers = explain(pg, limitedStatement, "the board's rows at the 1,000-row limit");
    const auto [pages, pagesBySize] = rowPages(pg, limitedStatement);
    long long countBuffers = -1;
    if (!countSql.isEmpty())
      countBuffers = explain(pg, libpqStatement(countSql.sql, countSql.values), "the board's counted orders");
    PGresult *day = run(pg, "SELECT pg_relation_size('q_process_h') / 8192");
    const long long dayPages = day ? QByteArray(PQgetvalue(day, 0, 0)).toLongLong() : -1;
    if (day) PQclear(day);
    std::printf(
        "(f) buffers: rows %lld, counts %lld; the rows' pages %lld (by average row size %.0f), the day's "
        "heap %lld pages; rows/pages ratio %.2f\n",
        rowBuffers, countBuffers, pages, pagesBySize, dayPages, pages > 0 ? double(rowBuffers) / pages : 0.0);
  }

  std::vector<double> libpqMs, boardMs, ratio, libpq1000Ms, board1000Ms, ratio1000;
  qint64 blockMs = 0;
  int libpqRows = 0, limitedRows = 0;
  for (int i = 0; i < warmUp + rounds; ++i) {
    const bool counted = i >= warmUp;
    for (int limit : {0, 1000}) {
      const Statement &s = limit ? limitedStatement : fullStatement;
      const BoardRequest &r = limit ? limited : full;
      double bare = 0, refresh = 0;
      auto timeLibpq = [&] {
        QElapsedTimer timer;
        timer.start();
        const int n = readWithLibpq(pg, s);
        bare = double(timer.nsecsElapsed()) / 1e6;
        (limit ? limitedRows : libpqRows) = n;
      };
      auto timeBoard = [&] {
        EventLoopGaps gaps(2);
        refresh = board.refresh(r);
        if (limit == 0 && counted) blockMs = std::max(blockMs, gaps.longest());
      };
      if (i % 2) {
        timeLibpq();
        timeBoard();
      } else {
        timeBoard();
        timeLibpq();
      }
      if (!counted) continue;
      (limit ? libpq1000Ms : libpqMs).push_back(bare);
      (limit ? board1000Ms : boardMs).push_back(refresh);
      (limit ? ratio1000 : ratio).push_back(refresh / bare);
    }
  }
  PQfinish(pg);

  std::printf("rows: board %d, libpq %d; at the 1,000-row limit: board %d, libpq %d\n", rows, libpqRows,
              panel.model().rowCount(), limitedRows);
  std::printf("(a) libpq read:           %8.1f ms (median of %d)\n", median(libpqMs), rounds);
  std::printf("(b) board refresh:        %8.1f ms   ratio %.2f (median of paired ratios)\n", median(boardMs),
              median(ratio));
  std::printf("(c) board at 1,000 rows:  %8.1f ms   libpq %.1f ms   ratio %.2f\n", median(board1000Ms),
              median(libpq1000Ms), median(ratio1000));
  std::printf("(d) longest main-thread stall during full refreshes: %lld ms\n", blockMs);
  std::printf("(e) memory: %.1f MiB empty board, %.1f MiB with %d rows: %.2f KB per row\n", emptyBytes / 1048576.0,
              fullBytes / 1048576.0, rows, kbPerRow);
  std::printf("    per row: board %.1f us, libpq %.1f us\n", 1000.0 * median(boardMs) / std::max(1, rows),
              1000.0 * median(libpqMs) / std::max(1, libpqRows));
  std::printf("board/libpq=%.2f board1000/libpq=%.2f ui_block_ms=%lld kb_per_row=%.2f\n", median(ratio),
              median(ratio1000), blockMs, kbPerRow);
  return 0;
}
