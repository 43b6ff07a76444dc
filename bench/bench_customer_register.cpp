// The customer register ("고객 관리") over a large register of generated customers (Korean names,
// departments, addresses; 70 % of them of 번개퀵서비스, one in 23 dormant), searched as an operator
// searches it, each search replacing the list the one before left:
//   small    a few customers by their phone or number, replacing a large list or a small one;
//   part     the customers of one department name ("물류", about 7,000), replacing the whole list;
//   all      Enter with the texts empty: every normal customer (about 67,000 of 100,000), into a
//            small list and into an empty one;
//   none     a search that finds nobody (the list emptied).
// For each search: the time from the Enter until the list is shown (the grid painted with the new
// rows), next to libpq reading every value of exactly the window's statement on a connection kept
// open; and the longest time the main thread went without handling its events from the Enter until
// the window is idle again (the first customer's record read) and 300 ms after, so that freeing
// the list it replaced counts too. Rounds after warm-up rounds; times are medians, gaps the longest
// of all rounds. Beside each gap, the main thread's own processor time within its longest stretch
// (busy): on a loaded machine the rest of a gap is the thread waiting for a processor. Goals: no gap
// above 50 ms; small searches within 1.5 x libpq until shown.
// Usage: bench_customer_register [customers=100000] [rounds=7]
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "people/customer_register_window.h"
#include "people/logic/customer_list.h"
#include "registers/list_grid.h"

#include "bench_customers.h"
#include "bench_libpq.h"
#include "bench_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace drav;
using namespace drav::test;
using namespace drav::bench;

namespace {

// The main thread's processor time, in ms.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// How long the event loop was held: a timer ticks every 2 ms; the longest time between two ticks,
// and the most processor time the thread itself spent between two ticks.
class MainThreadGaps : public QObject {
 public:
  MainThreadGaps() {
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    wall_.start();
    cpu_ = threadCpuMs();
    timer_.start();
  }
  qint64 longest() {
    tick();
    return qint64(longest_ + 0.5);
  }
  qint64 busiest() const { return qint64(busiest_ + 0.5); }

 private:
  void tick() {
    const double wall = msOf(wall_);
    const double cpu = threadCpuMs();
    longest_ = std::max(longest_, wall);
    busiest_ = std::max(busiest_, cpu - cpu_);
    wall_.start();
    cpu_ = cpu;
  }
  QTimer timer_;
  QElapsedTimer wall_;
  double cpu_ = 0;
  double longest_ = 0;
  double busiest_ = 0;
};

// A search as the operator types it: the kind in the selector and the text in "검색", then Enter.
struct Search {
  std::string name;  // the line it is reported under
  CustomerListKind kind;
  QString text;
};

struct SearchTimes {
  double shown = -1;  // Enter until the grid painted the new list
  qint64 gap = 0;     // the longest main-thread gap from the Enter until 300 ms after the window idle
  qint64 busy = 0;    // the most processor time the main thread spent between two of its events
  int rows = 0;
};

class RegisterBench {
 public:
  explicit RegisterBench(Tfrm_DRAV2_Customer &window) : w_(window) {
    QWidget *tab = w_.findChild<QWidget *>(QStringLiteral("TabSheet_Customer"));
    kind_ = tab->findChild<QComboBox *>(QStringLiteral("cb_SearchKind"));
    edit_ = tab->findChild<QLineEdit *>(QStringLiteral("Edit_Search"));
    grid_ = tab->findChild<ListGrid *>(QStringLiteral("DBAdvGrid5"));
    QObject::connect(&w_.listModel(), &QAbstractItemModel::modelReset, [this] { reset_ = true; });
  }
  bool ready() const { return kind_ && edit_ && grid_; }

  SearchTimes run(const Search &s) {
    SearchTimes t;
    kind_->setCurrentIndex(int(s.kind));
    edit_->setText(s.text);
    reset_ = false;
    bool shown = false;
    QElapsedTimer clock;
    EventSpy painted(grid_->viewport(), QEvent::Paint, [&] {
      if (reset_ && !shown) {
        shown = true;
        t.shown = msOf(clock);
      }
    });
    MainThreadGaps gaps;
    clock.start();
    QTest::keyClick(edit_, Qt::Key_Return);
    // The list shown, then the record of its first customer read (the window idle).
    if (!waitFor([&] { return shown && !w_.busy(); }, 60000)) return t;
    const double idleAt = msOf(clock);
    waitFor([&] { return msOf(clock) >= idleAt + 300; });
    t.gap = gaps.longest();
    t.busy = gaps.busiest();
    t.rows = w_.listModel().rowCount();
    return t;
  }

 private:
  Tfrm_DRAV2_Customer &w_;
  QComboBox *kind_ = nullptr;
  QLineEdit *edit_ = nullptr;
  ListGrid *grid_ = nullptr;
  bool reset_ = false;
};

// The window's statement for a search (the request as the window makes it from its bar).
Statement StatementOf(const Search &s, const Dialect &dialect) {
  CustomerListRequest r;
  r.companies = App().companyScope();
  r.companies.viewIndex = App().CurComIndex;
  r.kind = s.kind;
  r.text = s.text;
  r.today = Clock::today();
  const ListStatement l = CustomerListStatement(r, dialect);
  return libpqStatement(l.sql, l.values);
}

struct Line {
  std::vector<double> shown, libpq, ratio;
  std::vector<int> rows;
  qint64 gap = 0;
  qint64 busy = 0;
};

}  // namespace

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int customers = std::max(3000, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000);
  const int rounds = std::max(3, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 7);
  const int warmUp = 1;

  // The order taker of 번개퀵서비스 logged in on a fresh database (the clock at 2026-12-14 09:30:05),
  // the subsystems wired as the program wires them.
  DemoSession session;
  if (!WireDemoSession(session)) return 1;
  TestDatabase &tdb = session.tdb();
  DbTimeouts.readTimeout = 900;  // generating the customers takes its time
  QElapsedTimer fill;
  fill.start();
  if (!FillCustomers(tdb, customers)) return 1;
  DbTimeouts = TDbTimeouts{};
  const int normal = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_com_no = '1001'"
                                               " AND f_coms_no = '100' AND f_status = '00'"))
                         .toInt();
  std::printf("data: %d customers, %d normal ones of 번개퀵서비스 (%.1f s)\n", customers, normal,
              fill.elapsed() / 1000.0);

  // Small searches: a block's switchboard number (its three departments) and a run of ten numbers.
  auto telOf = [&](int custNo) {
    return tdb.scalar(QStringLiteral("SELECT f_cust_tel FROM q_customer WHERE f_cust_no = ?"), {custNo}).toString();
  };
  const Search all{"all", CustomerListKind::Name, QString()};
  const Search part{"part", CustomerListKind::Part, QStringLiteral("물류")};
  const Search none{"none", CustomerListKind::Name, QStringLiteral("없는고객명")};
  auto small = [&](int i) {
    if (i % 2) return Search{"small", CustomerListKind::Number, QString::number((kCustomerBase + 1000 + 70 * i) / 10)};
    return Search{"small", CustomerListKind::Tel, telOf(kCustomerBase + 1 + 30 * i)};
  };

  CustomerRegisterSettings settings;
  Tfrm_DRAV2_Customer window(nullptr, settings);
  window.resize(1280, 800);
  window.show();
  waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
  RegisterBench bench(window);
  if (!bench.ready()) {
    std::fprintf(stderr, "the register's search bar was not found\n");
    return 1;
  }

  const ConnectionTarget target = tdb.target();
  PGconn *pg = connectLibpq(target);
  if (!pg) return 1;
  const Dialect dialect = window.connection().dialect();

  // One round: each search replaces what the one before left.
  std::map<std::string, Line> lines;
  const char *order[] = {"small<-small", "all<-small", "part<-all",   "small<-part", "small<-small",
                         "all<-small",   "small<-all", "none<-small", "all<-none",   "none<-all"};
  for (int round = 0; round < warmUp + rounds; ++round) {
    const Search searches[] = {small(round * 8),
                               all,
                               part,
                               small(round * 8 + 1),
                               small(round * 8 + 2),
                               all,
                               small(round * 8 + 3),
                               none,
                               all,
                               none};
    for (size_t i = 0; i < std::size(searches); ++i) {
      const Search &s = searches[i];
      const Statement statement = StatementOf(s, dialect);
      // libpq first and after, in turns, so that neither always finds the pages warmer.
      const bool libpqFirst = (round + int(i)) % 2 == 0;
      QElapsedTimer t;
      double libpqMs = 0;
      auto runLibpq = [&] {
        t.start();
        readWithLibpq(pg, statement);
        libpqMs = msOf(t);
      };
      if (libpqFirst) runLibpq();
      const SearchTimes times = bench.run(s);
      if (!libpqFirst) runLibpq();
      if (times.shown < 0) {
        std::fprintf(stderr, "round %d, %s: the list was not shown\n", round + 1, order[i]);
        return 1;
      }
      if (round < warmUp) continue;
      Line &line = lines[order[i]];
      line.shown.push_back(times.shown);
      line.libpq.push_back(libpqMs);
      line.ratio.push_back(times.shown / libpqMs);
      line.rows.push_back(times.rows);
      line.gap = std::max(line.gap, times.gap);
      line.busy = std::max(line.busy, times.busy);
    }
  }
  PQfinish(pg);

  std::printf("%d rounds after %d warm-up; shown and libpq are medians, gap the longest of all rounds\n", rounds,
              warmUp);
  std::printf("%-14s %7s %10s %10s %8s %8s %8s\n", "search", "rows", "shown", "libpq", "ratio", "gap", "busy");
  qint64 longestGap = 0, busiest = 0;
  double smallRatio = 0;
  for (const char *name : order) {
    const auto it = lines.find(name);
    if (it == lines.end() || it->second.shown.empty()) continue;
    const Line &l = it->second;
    std::printf("%-14s %7d %7.1f ms %7.1f ms %7.2f x %5lld ms %5lld ms\n", name, l.rows.front(), median(l.shown),
                median(l.libpq), median(l.ratio), l.gap, l.busy);
    longestGap = std::max(longestGap, l.gap);
    busiest = std::max(busiest, l.busy);
    if (std::string(name).rfind("small", 0) == 0) smallRatio = std::max(smallRatio, median(l.ratio));
    lines.erase(it);
  }
  const bool within = longestGap <= 50 && smallRatio <= 1.5;
  std::printf("register gap_ms=%lld busy_ms=%lld small/libpq=%.2f within=%s\n", longestGap, busiest, smallRatio,
              within ? "yes" : "no");
  return within ? 0 : 1;
}
