// The fee tables' "고객별 적용요금" over a month of orders: the generated orders of a day
// (tests/support/board_orders.h) copied into the older orders (q_process_hx) for 30 days, and the
// applied fees of a customer name searched as an operator searches them: the time from "검색" until
// the list is in the window, next to libpq reading every value of exactly the window's statement on
// a connection kept open, and the longest time the main thread went without handling its events
// meanwhile. Rounds after a warm-up round; times are medians, the gap the longest of all rounds.
// Goals: the window within 1.5 x libpq, no gap above 50 ms.
// Usage: bench_applied_fees [orders a day=4000] [rounds=7]
#include "core/app_context.h"
#include "core/db/connection.h"
#include "settings/logic/std_fee_rows.h"
#include "settings/std_fee/fee_list_tabs.h"
#include "settings/std_fee/std_fee_window.h"
#include "support/board_orders.h"
#include "support/event_loop_gaps.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include "bench_libpq.h"
#include "bench_windows.h"

#include <QApplication>
#include <QLineEdit>

using namespace drav;
using namespace drav::bench;
using namespace drav::test;

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int orders = std::max(500, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 4000);
  const int rounds = std::max(3, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 7);

  TestDatabase tdb;
  if (!tdb.isValid()) {
    std::fprintf(stderr, "no test database (start it with scripts/db.sh start)\n");
    return 1;
  }
  PromptGuard prompts;
  DbTimeouts.readTimeout = 900;  // generating the orders takes its time
  QElapsedTimer fill;
  fill.start();
  const QString day = QStringLiteral("2026-11-01");
  if (!FillBoardOrders(tdb, orders, day)) return 1;
  // The day's orders as 30 days of older orders, completed.
  QStringList columns;
  const QVariant names = tdb.scalar(QStringLiteral(
      "SELECT string_agg(column_name, ',' ORDER BY ordinal_position) FROM information_schema.columns"
      " WHERE table_name = 'q_process_hx' AND table_schema = current_schema()"
      " AND column_name IN (SELECT column_name FROM information_schema.columns WHERE table_name = 'q_process_h')"));
  columns = names.toString().split(QLatin1Char(','));
  QStringList select = columns;
  for (QString &c : select) {
    if (c == QLatin1String("f_no"))
      c = QStringLiteral("f_no + d * 1000000");
    else if (c == QLatin1String("f_in_date"))
      c = QStringLiteral("to_char(date '2026-11-01' + d, 'YYYY-MM-DD')");
    else if (c == QLatin1String("f_status"))
      c = QStringLiteral("'03'");
  }
  if (!tdb.exec(QStringLiteral("INSERT INTO q_process_hx (%1) SELECT %2 FROM q_process_h, generate_series(0, 29) d")
                    .arg(columns.join(QLatin1Char(',')), select.join(QLatin1Char(',')))) ||
      !tdb.exec(QStringLiteral("VACUUM (ANALYZE) q_process_hx")))
    return 1;
  DbTimeouts = TDbTimeouts{};
  // The customer name that begins the most orders of the company.
  const QString prefix =
      tdb.scalar(QStringLiteral("SELECT left(f_cust_nm, 2) FROM q_process_hx WHERE f_icom_no = '1001'"
                                " AND f_icoms_no = '100' GROUP BY 1 ORDER BY COUNT(*) DESC LIMIT 1"))
          .toString();
  const int month = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_hx")).toInt();
  std::printf("data: %d orders a day, %d older orders, customer names beginning \"%s\" (%.1f s)\n", orders, month,
              prefix.toUtf8().constData(), fill.elapsed() / 1000.0);

  StdFeeWindowContext context;
  context.company = {1, QStringLiteral("1001"), QStringLiteral("100")};
  context.dutyCd = QStringLiteral("00");
  Tfrm_DRAV2_StdFee window(nullptr, context);
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  waitFor([&] { return !window.busy(); });
  auto *tab = window.findChild<AppliedFeeTab *>();
  tab->findChild<QLineEdit *>(QStringLiteral("ed_Customer"))->setText(prefix);

  PGconn *pg = connectLibpq(tdb.target());
  if (!pg) return 1;
  DbConnection probe(QStringLiteral("bench_probe"));
  PointDBConnection(0, probe);
  const ListStatement statement = AppliedFeeListStatement({context.company, prefix, {}, {}}, probe.dialect());
  const Statement bare = libpqStatement(statement.sql, statement.values);

  std::vector<double> shown, libpq, ratio;
  qint64 gap = 0;
  int rows = 0;
  for (int round = 0; round < 1 + rounds; ++round) {
    QElapsedTimer t;
    t.start();
    const int read = readWithLibpq(pg, bare);
    const double libpqMs = msOf(t);
    EventLoopGaps gaps(5);
    bool done = false;
    QObject::connect(
        tab, &AppliedFeeTab::searched, &app, [&] { done = true; }, Qt::SingleShotConnection);
    t.start();
    tab->search();
    if (!waitFor([&] { return done; })) {
      std::fprintf(stderr, "round %d: the list was not shown\n", round + 1);
      return 1;
    }
    const double windowMs = msOf(t);
    if (round == 0) continue;
    rows = tab->rowCount();
    if (rows != read) std::fprintf(stderr, "round %d: %d rows, libpq %d\n", round + 1, rows, read);
    shown.push_back(windowMs);
    libpq.push_back(libpqMs);
    ratio.push_back(windowMs / libpqMs);
    gap = std::max(gap, gaps.longest());
  }
  PQfinish(pg);
  std::printf("%d rounds after 1 warm-up; medians, gap the longest of all rounds\n", rounds);
  std::printf("%7s %10s %10s %8s %8s\n", "rows", "window", "libpq", "ratio", "gap");
  std::printf("%7d %7.1f ms %7.1f ms %7.2f x %5lld ms\n", rows, median(shown), median(libpq), median(ratio), gap);
  const bool ok = median(ratio) <= 1.5 && gap <= 50;
  std::printf("%s\n", ok ? "goals met" : "goals missed");
  return ok ? 0 : 2;
}
