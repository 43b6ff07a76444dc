// The customer settlement's search ("정산", " 고객정산 ", "조회") over 92 days of orders: generated
// orders with every column filled (Korean names, addresses, memos) spread over the 93 days up to
// today, completed on credit for the customers of the seed. Each round: the time from "조회" until
// the group list is shown, next to libpq running exactly the search's statements (the two
// temporary tables built and the group list read, in one transaction) on a connection kept open,
// and the longest time the main thread went without handling its events. Goals: within 1.5 x
// libpq (medians of paired rounds after a warm-up), no gap above 50 ms.
// Usage: bench_settlement_search [ordersPerDay=200] [rounds=5]
#include "accounting/logic/customer_settlement_search.h"
#include "accounting/settlement_window.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm1.h"
#include "core/db/connection.h"
#include "support/board_orders.h"
#include "support/event_loop_gaps.h"

#include "bench_libpq.h"
#include "bench_windows.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace drav;
using namespace drav::test;
using namespace drav::bench;

namespace {

// Runs one statement with libpq; false (said) on an error.
bool runWithLibpq(PGconn *pg, const QString &sql, const QVariantList &values) {
  const Statement s = libpqStatement(sql, values);
  PGresult *r =
      PQexecParams(pg, s.sql.constData(), int(s.values.size()), s.types.data(), s.values.data(), nullptr, nullptr, 0);
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
  if (!ok) std::fprintf(stderr, "libpq: %s\n", PQresultErrorMessage(r));
  PQclear(r);
  return ok;
}

}  // namespace

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int perDay = std::max(1, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 200);
  const int rounds = std::max(3, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 5);

  DemoSession session(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
  if (!WireDemoSession(session)) return 1;
  TestDatabase &tdb = session.tdb();
  DbTimeouts.readTimeout = 900;  // generating the rows takes its time
  const QDate today = Clock::today();
  const int days = kSettlementMaxDays + 1;
  QElapsedTimer fill;
  fill.start();
  if (!FillBoardOrders(tdb, perDay * days, today.toString(QStringLiteral("yyyy-MM-dd")))) return 1;
  // Spread over the days, completed (some awaiting settlement) with a customer amount, for the
  // customers of 1001/100 in turn.
  if (!tdb.exec(QStringLiteral("UPDATE q_process_h SET f_in_date = to_char(?::date - ((f_no - ?) % ?), 'YYYY-MM-DD'), "
                               "f_status = CASE WHEN f_no % 10 = 0 THEN '07' ELSE '03' END, "
                               "f_cust_tot_amt = 5000 + (f_no % 40) * 500, f_payment = '01', "
                               "f_cust_no = (SELECT c.f_cust_no FROM q_customer c WHERE c.f_com_no = '1001' "
                               "ORDER BY c.f_cust_no OFFSET (q_process_h.f_no % 5) LIMIT 1) WHERE f_no >= ?"),
                {today.toString(QStringLiteral("yyyy-MM-dd")), kGeneratedOrderBase, days, kGeneratedOrderBase}))
    return 1;
  (void)tdb.exec(QStringLiteral("ANALYZE q_process_h"));
  DbTimeouts = TDbTimeouts{};
  const int total = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h")).toInt();
  std::printf("data: %d orders over %d days (%.1f s)\n", total, days, fill.elapsed() / 1000.0);

  TDRAV2_m_DM1 dm1;
  dm1.DataModuleCreate();
  App().DRAV2_m_DM1 = &dm1;
  Tfrm_DRAV2_Account window(nullptr, SettlementCompanyOf(App().ComInfoList, App().ComInitVals, App().CurComIndex),
                            SettlementSettings{});
  window.resize(1280, 760);
  window.show();
  auto waitIdle = [&window] {
    QElapsedTimer t;
    t.start();
    while (window.busy() && t.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return !window.busy();
  };
  if (!waitIdle()) return 1;
  const QDate start = today.addDays(-kSettlementMaxDays);
  window.findChild<QDateEdit *>(QStringLiteral("PlannerDatePicker1"))->setDate(start);
  window.findChild<QDateEdit *>(QStringLiteral("PlannerDatePicker2"))->setDate(today);
  auto *search = window.findChild<QPushButton *>(QStringLiteral("XiButton2"));
  auto *groups = window.findChild<QTableView *>(QStringLiteral("DBAdvGrid3"));

  PGconn *pg = connectLibpq(tdb.target());
  if (!pg) return 1;
  const Dialect d;
  std::vector<double> shown, libpq;
  qint64 gap = 0;
  for (int round = 0; round <= rounds; ++round) {
    QElapsedTimer t;
    t.start();
    bool ok = runWithLibpq(pg, d.beginTransaction(), {});
    QList<SettlementStatement> statements = TmpCustomerStatements(d, window.context());
    statements += TmpOrderStatements(d, window.context(), start, today, false, OrderCopy::Narrowed);
    for (const SettlementStatement &s : statements) ok = ok && runWithLibpq(pg, s.sql, s.values);
    const ListStatement list = GroupListStatement(d, window.context(), {});
    ok = ok && readWithLibpq(pg, libpqStatement(list.sql, list.values)) >= 0;
    ok = ok && runWithLibpq(pg, d.commitTransaction(), {});
    const double pqMs = msOf(t);
    if (!ok) return 1;
    EventLoopGaps gaps(2);
    t.start();
    search->click();
    if (!waitIdle()) return 1;
    const double ms = msOf(t);
    if (round == 0) continue;  // warm-up
    shown.push_back(ms);
    libpq.push_back(pqMs);
    gap = std::max(gap, gaps.longest());
  }
  const double ratio = median(shown) / median(libpq);
  std::printf("92 days %6d groups %8.1f ms tab %8.1f ms libpq %5.2f x gap %lld ms\n", groups->model()->rowCount(),
              median(shown), median(libpq), ratio, gap);
  PQfinish(pg);
  App().DRAV2_m_DM1 = nullptr;
  const bool within = gap <= 50 && ratio <= 1.5;
  std::printf("settlement search within=%s\n", within ? "yes" : "no");
  return within ? 0 : 1;
}
