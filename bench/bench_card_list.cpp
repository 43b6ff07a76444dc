// The card approval list ("카드승인관리") over 180 days of card rows: generated orders spread over
// the days (20 a day) with two card rows each (an approval and its cancellation), searched by the
// association for "--전체--" over the whole 180 days and for one company over one day. For each
// search: the time from "검색" until the rows are in the list, next to libpq reading every value
// of exactly the list's statement on a connection kept open, and the longest time the main thread
// went without handling its events. Goals: within 1.5 x libpq, no gap above 50 ms.
// Usage: bench_card_list [ordersPerDay=20] [rounds=5]
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "partners/card/card_approval_list_window.h"
#include "partners/card/card_list.h"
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
  const int perDay = std::max(1, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20);
  const int rounds = std::max(3, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 5);

  DemoSession session;
  if (!WireDemoSession(session)) return 1;
  TestDatabase &tdb = session.tdb();
  DbTimeouts.readTimeout = 900;  // generating the rows takes its time
  const QDate today = Clock::today();
  QElapsedTimer fill;
  fill.start();
  // The orders of 181 days: generated on one day, then spread over the days back from today.
  const int days = kCardListMaxDays + 1;
  if (!FillBoardOrders(tdb, perDay * days, today.toString(QStringLiteral("yyyy-MM-dd")))) return 1;
  if (!tdb.exec(QStringLiteral("UPDATE q_process_h SET f_in_date = to_char(?::date - ((f_no - ?) % ?), 'YYYY-MM-DD') "
                               "WHERE f_no >= ?"),
                {today.toString(QStringLiteral("yyyy-MM-dd")), kGeneratedOrderBase, days, kGeneratedOrderBase}))
    return 1;
  if (!tdb.exec(QStringLiteral(
          "INSERT INTO q_credit_history_new (f_order_no, f_in_date, f_in_time, f_vender, f_appr_no, f_tid, "
          "f_service_gubun, f_in_amt, f_out_amt, f_org_in_amt, f_org_out_amt, f_grp_no, f_com_no, f_coms_no, "
          "f_in_grp_no, f_in_com_no, f_in_coms_no, f_app_grp_no, f_app_com_no, f_app_coms_no) "
          "SELECT o.f_no, o.f_in_date, o.f_in_time, 'SMARTRO', LPAD(o.f_no::text, 12, '0'), 'T' || o.f_no, "
          "k.g, CASE k.g WHEN '00' THEN 11000 ELSE 0 END, CASE k.g WHEN '02' THEN 11000 ELSE 0 END, "
          "CASE k.g WHEN '00' THEN 11000 ELSE 0 END, CASE k.g WHEN '02' THEN 11000 ELSE 0 END, o.f_igrp_no, "
          "o.f_icom_no, o.f_icoms_no, o.f_igrp_no, o.f_icom_no, o.f_icoms_no, o.f_igrp_no, o.f_icom_no, o.f_icoms_no "
          "FROM q_process_h o CROSS JOIN (VALUES ('00'), ('02')) AS k(g)")))
    return 1;
  (void)tdb.exec(QStringLiteral("ANALYZE q_credit_history_new"));
  DbTimeouts = TDbTimeouts{};
  const int total = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_credit_history_new")).toInt();
  std::printf("data: %d card rows over %d days (%.1f s)\n", total, kCardListMaxDays + 1, fill.elapsed() / 1000.0);

  // The association's view: "--전체--" is the second item of the company list.
  if (App().ComInfoList.size() < 2) return 1;
  App().ComInfoList[0].ComRole = 0;
  Tfrm_DRAV2_N25 window(nullptr, session.dm().DRAVDB_Func);
  window.resize(1040, 540);
  window.show();
  PGconn *pg = connectLibpq(tdb.target());
  if (!pg) return 1;
  struct Search {
    const char *name;
    QDate from;
    int item;
  };
  const Search searches[] = {{"180 days, all", today.addDays(-kCardListMaxDays), 1}, {"1 day, one", today, 0}};
  bool within = true;
  for (const Search &s : searches) {
    std::vector<double> shown, libpq;
    qint64 gap = 0;
    int rows = 0;
    for (int round = 0; round <= rounds; ++round) {
      window.setPeriod(s.from, today);
      window.setFilters(0, 0, s.item, {});
      CardListFilter f;
      f.from = s.from;
      f.to = today;
      f.allCompanies = s.item == 1;
      f.ownRole = 0;
      f.comNo = App().ComInfoList[0].f_com_no.str();
      f.comsNo = App().ComInfoList[0].f_coms_no.str();
      const ListStatement l = CardListStatement(f, Dialect());
      const Statement statement = libpqStatement(l.sql, l.values);
      QElapsedTimer t;
      t.start();
      readWithLibpq(pg, statement);
      const double pqMs = msOf(t);
      EventLoopGaps gaps(2);
      QSignalSpy done(&window, &Tfrm_DRAV2_N25::searchDone);
      t.start();
      window.search();
      if (!done.wait(60000)) return 1;
      const double ms = msOf(t);
      if (round == 0) continue;  // warm-up
      shown.push_back(ms);
      libpq.push_back(pqMs);
      gap = std::max(gap, gaps.longest());
      rows = window.list().rowCount();
    }
    const double ratio = median(shown) / median(libpq);
    std::printf("%-14s %7d rows %8.1f ms list %8.1f ms libpq %5.2f x gap %lld ms\n", s.name, rows, median(shown),
                median(libpq), ratio, gap);
    within = within && gap <= 50 && ratio <= 1.5;
  }
  PQfinish(pg);
  std::printf("card list within=%s\n", within ? "yes" : "no");
  return within ? 0 : 1;
}
