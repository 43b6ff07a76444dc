// The dispatch information ("오더 배차 정보") over a month of generated orders: the orders of a day
// generated 31 times over, 30 days of them in the older orders (q_process_hx) and today's in the
// current ones (q_process_h). Counted for the logged-in company over the month and over today, and
// for the association's "--전체--" over the month. For each count: the time from "검색" until the rows
// show, next to libpq reading exactly the window's statement on a connection kept open, and the
// longest time the main thread went without handling its events. Goals: within 1.5 x libpq, no gap
// above 50 ms.
// Usage: bench_dispatch_stats [ordersPerDay=2000] [rounds=7]
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "settings/dispatch/dispatch_info_window.h"
#include "settings/logic/dispatch_stats.h"
#include "support/board_orders.h"
#include "support/event_loop_gaps.h"

#include "bench_libpq.h"
#include "bench_windows.h"

#include <QApplication>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace drav;
using namespace drav::test;
using namespace drav::bench;

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int perDay = std::max(1, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 2000);
  const int rounds = std::max(3, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 7);

  DemoSession session;
  if (!WireDemoSession(session)) return 1;
  TestDatabase &tdb = session.tdb();
  DbTimeouts.readTimeout = 900;  // generating the rows takes its time
  const QDate today = Clock::today();
  const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
  QElapsedTimer fill;
  fill.start();
  // The orders of 31 days: generated on today, spread over the days back from today, and all but
  // today's moved to the older orders.
  constexpr int days = 31;
  if (!FillBoardOrders(tdb, perDay * days, todayText)) return 1;
  if (!tdb.exec(QStringLiteral("UPDATE q_process_h SET f_in_date = to_char(?::date - ((f_no - ?) % ?), 'YYYY-MM-DD') "
                               "WHERE f_no >= ?"),
                {todayText, kGeneratedOrderBase, days, kGeneratedOrderBase}) ||
      !tdb.exec(QStringLiteral("INSERT INTO q_process_hx SELECT * FROM q_process_h WHERE f_in_date < ?"),
                {todayText}) ||
      !tdb.exec(QStringLiteral("DELETE FROM q_process_h WHERE f_in_date < ?"), {todayText}))
    return 1;
  (void)tdb.exec(QStringLiteral("VACUUM ANALYZE q_process_h"));
  (void)tdb.exec(QStringLiteral("VACUUM ANALYZE q_process_hx"));
  DbTimeouts = TDbTimeouts{};
  std::printf("data: %d current and %d older orders (%.1f s)\n",
              tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toInt(),
              tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_hx")).toInt(), fill.elapsed() / 1000.0);

  // The logged-in company, and the association with "--전체--" chosen.
  const CompanyScope own = App().companyScope();
  if (own.companies.isEmpty()) return 1;
  QVector<TCom_Info> associationList = {own.companies.first(), own.companies.first()};
  associationList[0].ComRole = kRoleSystem;
  associationList[1].ComRole = kRoleAllEntry;
  const CompanyScope association = CompanyScope::FromCompanies(associationList, 1);

  PGconn *pg = connectLibpq(tdb.target());
  if (!pg) return 1;
  struct Count {
    const char *name;
    const CompanyScope *companies;
    int daysBack;
  };
  const Count counts[] = {
      {"month, own", &own, days - 1}, {"today, own", &own, 0}, {"month, all", &association, days - 1}};
  bool within = true;
  for (const Count &c : counts) {
    Tfrm_DRAV2_N11 window(nullptr, *c.companies);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    {
      QSignalSpy first(&window, &Tfrm_DRAV2_N11::countsShown);
      window.show();
      if (!first.wait(60000)) return 1;
    }
    DispatchStatsRequest request;
    request.from = today.addDays(-c.daysBack);
    request.to = today;
    request.today = today;
    request.scope = DispatchStatsScope(*c.companies);
    const ListStatement l = DispatchCountsStatement(request, Dialect());
    const Statement statement = libpqStatement(l.sql, l.values);
    std::vector<double> shown, libpq;
    qint64 gap = 0;
    for (int round = 0; round <= rounds; ++round) {
      window.setPeriod(request.from, request.to);
      QElapsedTimer t;
      t.start();
      if (readWithLibpq(pg, statement) < 0) return 1;
      const double pqMs = msOf(t);
      EventLoopGaps gaps(2);
      QSignalSpy done(&window, &Tfrm_DRAV2_N11::countsShown);
      t.start();
      window.search();
      if (!done.wait(60000)) return 1;
      const double ms = msOf(t);
      if (round == 0) continue;  // warm-up
      shown.push_back(ms);
      libpq.push_back(pqMs);
      gap = std::max(gap, gaps.longest());
    }
    const double ratio = median(shown) / median(libpq);
    std::printf("%-12s %9lld orders %8.1f ms window %8.1f ms libpq %5.2f x gap %lld ms\n", c.name,
                window.shown()[kDispatchKindCount].count, median(shown), median(libpq), ratio, gap);
    within = within && gap <= 50 && ratio <= 1.5;
  }
  PQfinish(pg);
  std::printf("dispatch statistics within=%s\n", within ? "yes" : "no");
  return within ? 0 : 1;
}
