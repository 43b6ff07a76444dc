// What the operator waits for when the phone rings: from a caller-ID call line to the order window
// shown with the caller's customers listed in its customer panel, next to the bare cost of the
// panel's search, on a generated customer register (Korean names, departments of one company
// sharing its number, extra phones, numbers ending in the same four digits):
//   (a) libpq    the panel's caller search exactly as it runs it (its statement and bound values)
//                with libpq on a connection kept open;
//   (b) painted  from the call line until the window is shown and painted;
//   (c) listed   from the call line until the panel lists the caller's customers (the first one on
//                its card) and the window has painted them; beside it the same less the panel's
//                100 ms timer, which starts the search on purpose after the window has shown;
//   (d) the longest time the main thread went without handling events until then;
// each for a call with no other order window open and with two call windows already open; also
//   (e) the frames the window builds 300 ms after it opens: no part of the wait for the customer,
//       but a stretch of the main thread the operator may run into;
//   (f) one login (profile 0): what a window's connection would cost without a spare of the pool;
// and the statements a call runs on the main thread until its customers are listed, with when, and
// the logins on the way (the trace's and the connection code's count): the program keeps spare
// connections from the login on, so that a call logs in nowhere on the main thread.
// Rounds are paired (each round times all of them, in alternating order) after warm-up rounds; the
// figures are medians. Usage: bench_call_window [customers=20000] [rounds=9]
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/connection_pool.h"
#include "core/db/profiles.h"
#include "core/db/sql_trace.h"
#include "core/orders/order_window.h"
#include "core/settings.h"
#include "orderentry/order_window.h"
#include "orderpanels/customer_panel.h"
#include "orderpanels/logic/customer_search.h"
#include "shell/logic/calls/call_order.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"
#include "support/order_window_fixture.h"
#include "support/test_db.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "bench_customers.h"
#include "bench_libpq.h"
#include "bench_windows.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace drav;
using namespace drav::test;

namespace {

using namespace drav::bench;

constexpr double kDesignedWaitMs = 100;  // the customer panel's timer before the caller search

// A caller: the switchboard of a block of 번개퀵서비스 whose number is also a reception's extra phone
// (four customers listed), without a customer group; the line names the block's first customer.
struct Caller {
  QString phone;
  int custNo = 0;
};

std::vector<Caller> PickCallers(TestDatabase &db, int customers, int wanted) {
  std::vector<Caller> callers;
  const int blocks = customers / 3;
  for (int k = 0; k < wanted; ++k) {
    int b = int(qint64(blocks - 12) * k / wanted);
    while (b < blocks - 11 && !(b % 4 == 0 && b % 10 < 7 && b % 50 != 0)) ++b;
    if (b >= blocks - 11) break;
    const int custNo = kCustomerBase + 3 * b + 1;
    callers.push_back(
        {db.scalar(QStringLiteral("SELECT f_cust_tel FROM q_customer WHERE f_cust_no = ?"), {custNo}).toString(),
         custNo});
  }
  return callers;
}

struct CallTimes {
  double opened = -1;    // the call line handled: the window created, laid out and shown (not painted yet)
  double shown = -1;     // the window shown and painted
  double fired = -1;     // the panel's timer went off
  double rowsIn = -1;    // the list's model took the rows
  double listed = -1;    // the search's handler done (the first customer on the card) and the window painted
  qint64 stall = 0;      // longest main-thread stretch until listed
  double framesMs = -1;  // the frames built by the window's 300 ms timer
  int rows = 0;
  int logins = 0;  // logins on the main thread from the call line until listed
  bool ok() const { return listed >= 0 && framesMs >= 0; }
};

// The statements of a timed call until it listed its customers.
void printStatements(const StatementLog &log, const char *call, double listedMs) {
  std::printf("  statements on the main thread until listed, %s (ms after the call line):", call);
  for (const StatementLog::Entry &e : log.entries)
    if (e.atMs <= listedMs) std::printf(" %s@%.1f", qPrintable(e.label), e.atMs);
  std::printf("\n");
}

// Logins the trace shows from the call line until listed: a window's connection logging in on the
// main thread (`<connection>.login`), and the pool making up its spares off the main thread.
struct TracedLogins {
  int window = 0;
  int pool = 0;
};
TracedLogins loginsTraced(const StatementLog &log, double listedMs) {
  TracedLogins n;
  for (const StatementLog::Entry &e : log.entries) {
    if (e.atMs > listedMs || !e.label.endsWith(QLatin1String(".login"))) continue;
    ++(e.label.startsWith(QLatin1String("ConnectionPool.")) ? n.pool : n.window);
  }
  return n;
}

class CallBench {
 public:
  CallBench(TestDatabase &db, FakeCallHost &host) : db_(db), host_(host) {}

  // Called inside the timed call when the panel's timer goes off: the panel's search request as
  // it stands then (what the panel's search is about to bind).
  std::function<void(const CustomerSearchRequest &)> onSearch;
  // Called when the call line is handed over (the clock starts).
  std::function<void()> onCallLine;

  // One call: the received call stored as the caller-ID server stores it, then its line handed to
  // the program as the caller-ID link hands it, timed until the customers are listed and the
  // window's deferred frames are built. The window stays open.
  CallTimes take(const Caller &c, QPointer<Tfrm_DRAV2_S2A> &window) {
    CallTimes t;
    const int row =
        db_.scalar(QStringLiteral("INSERT INTO q_in_tel_hT (f_in_date, f_in_time, f_tel_no, f_com_no, f_coms_no)"
                                  " VALUES (?, ?, ?, '1001', '100') RETURNING f_no"),
                   {Clock::now().toString(QStringLiteral("yyyy-MM-dd")),
                    Clock::now().toString(QStringLiteral("HH:mm:ss")), c.phone})
            .toInt();
    const QString line = QStringLiteral("C%1;1001;;;;%2;;0;%3;").arg(row).arg(c.phone).arg(c.custNo);
    // A call comes at any moment: the panel's timer is a coarse one (it goes off up to 5 % early or
    // late, to line up with other timers), so the calls are spread over a 100 ms stretch by a
    // precise timer (the event loop here wakes up with the coarse timers around).
    QTimer phase;
    phase.setTimerType(Qt::PreciseTimer);
    phase.setSingleShot(true);
    phase.start((calls_++ * 37) % 100);
    waitFor([&] { return !phase.isActive(); });
    EventLoopGaps gaps(2);
    QElapsedTimer clock;
    clock.start();
    const int loginsBefore = MainThreadLogins();
    if (onCallLine) onCallLine();
    if (!ShowCallOrder(host_, line, 1)) return t;
    t.opened = msOf(clock);
    window = qobject_cast<Tfrm_DRAV2_S2A *>(LastOrderWindow());
    auto *panel = window ? dynamic_cast<Tframe_S2A2 *>(window->subFrame(2)) : nullptr;
    if (!panel) return t;
    // The window paints when the window system exposes it (offscreen: with the next events; on a
    // display, at the server's answer); painted now if the exposure did not paint it. Counted are
    // the paint's work and that answer, not a wait for the screen's next frame.
    int paints = 0;
    EventSpy painted(panel, QEvent::Paint, [&] { ++paints; });  // the panel covers the window
    const bool exposed =
        waitFor([&] { return !window || (window->windowHandle() && window->windowHandle()->isExposed()); }, 5000);
    if (!window || !exposed) return t;
    if (paints == 0) window->repaint();
    t.shown = msOf(clock);

    Tfrm_DRAV2_S2A *w = window;
    EventSpy fired(panel->Timer1, QEvent::Timer, [&] {
      if (t.fired >= 0) return;
      t.fired = msOf(clock);
      if (onSearch) {
        CustomerSearchRequest r;
        const TCallData &call = w->callData();
        r.grpNo = call.GrpNo;
        r.comNo = call.ComNo.str();
        r.comsNo = call.ComsNo.str();
        r.callerNo = call.CallerNo;
        r.text1 = panel->search.Edit_Search1->text();
        r.text2 = panel->search.Edit_Search2->text();
        r.callerSearch = panel->FSearchUnchanged;
        onSearch(r);
      }
    });
    const QMetaObject::Connection rowsIn =
        QObject::connect(&panel->list, &QAbstractItemModel::modelReset, [&] { t.rowsIn = msOf(clock); });
    // Connected after the panel's own handler, so it runs once the handler is done.
    const QMetaObject::Connection listed = QObject::connect(panel->Timer1, &QTimer::timeout, [&] {
      w->repaint();
      t.listed = msOf(clock);
      t.stall = gaps.longest();
      t.rows = int(panel->list.rows().size());
      t.logins = MainThreadLogins() - loginsBefore;
    });
    const bool searched = waitFor([&] { return t.listed >= 0; });
    QObject::disconnect(rowsIn);
    QObject::disconnect(listed);
    if (!searched) {
      t.listed = -1;
      return t;
    }

    // The order frame and the side panel, built by the window's frame timer.
    auto *frameTimer = w->findChild<QTimer *>(QStringLiteral("Timer_Frame_Set"));
    double framesStart = -1;
    EventSpy frames(frameTimer, QEvent::Timer, [&] {
      if (framesStart < 0) framesStart = msOf(clock);
    });
    waitFor([&] { return w->subFrameCreated(1) && w->subFrameCreated(4); });
    if (framesStart >= 0 && w->subFrameCreated(1)) t.framesMs = msOf(clock) - framesStart;
    return t;
  }

 private:
  TestDatabase &db_;
  FakeCallHost &host_;
  int calls_ = 0;
};

void closeWindows(std::vector<QPointer<Tfrm_DRAV2_S2A>> &windows) {
  for (auto &w : windows)
    if (w) w->close();
  waitFor([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::all_of(windows.begin(), windows.end(), [](const QPointer<Tfrm_DRAV2_S2A> &w) { return w.isNull(); });
  });
  windows.clear();
}

}  // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int customers = std::max(300, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20000);
  const int rounds = std::max(7, argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 9);
  const int warmUp = 2;

  // The order taker of 번개퀵서비스 logged in on a fresh database (the clock at 2026-12-14 09:30:05),
  // the subsystems wired as the program wires them.
  DemoSession session;
  if (!WireDemoSession(session)) return 1;
  TestDatabase &tdb = session.tdb();
  // The spare connections the main window keeps from the login on.
  KeepSpareConnections();

  DbTimeouts.readTimeout = 900;  // generating the customers takes its time
  QElapsedTimer fill;
  fill.start();
  if (!FillCustomers(tdb, customers)) return 1;
  DbTimeouts = TDbTimeouts{};
  const int own =
      tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_com_no = '1001' AND f_coms_no = '100'"))
          .toInt();
  const int phones = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_tel_h")).toInt();
  std::printf("data: %d customers (%d of 번개퀵서비스), %d extra phones (%.1f s)\n", customers, own, phones,
              fill.elapsed() / 1000.0);
  const std::vector<Caller> callers = PickCallers(tdb, customers, 24);
  if (callers.size() < 8) {
    std::fprintf(stderr, "too few customers for the callers\n");
    return 1;
  }

  FakeCallHost host;
  host.owner.resize(1280, 800);
  host.owner.show();
  CallBench bench(tdb, host);
  size_t next = 0;
  auto nextCaller = [&]() -> const Caller & { return callers[next++ % callers.size()]; };

  // The first call after the login, with what a process does only once (fonts, styles); and the
  // statements the window runs on the main thread until the customers are listed, from the trace.
  StatementLog log;
  auto traced = [&](const std::function<void()> &call) {
    SqlTraceSink *previousSink = SetSqlTraceSink(&log);
    App().SqlMonitorOn = true;
    bench.onCallLine = [&] { log.restart(); };
    call();
    bench.onCallLine = nullptr;
    App().SqlMonitorOn = false;
    SetSqlTraceSink(previousSink);
  };
  std::optional<CustomerSearchRequest> asked;
  bench.onSearch = [&](const CustomerSearchRequest &r) { asked = r; };
  std::vector<QPointer<Tfrm_DRAV2_S2A>> windows(1);
  CallTimes first;
  traced([&] { first = bench.take(nextCaller(), windows[0]); });
  bench.onSearch = nullptr;
  closeWindows(windows);
  const StatementLog firstLog = log;
  if (!first.ok() || !asked) {
    std::fprintf(stderr, "the first call did not list its customers\n");
    return 1;
  }
  const auto ran = std::find_if(log.entries.begin(), log.entries.end(),
                                [&](const StatementLog::Entry &e) { return e.label == QLatin1String("ADOQuery_SUB"); });
  if (ran == log.entries.end() || ran->sql != CustomerSearchSql(*asked, session.db().dialect()).sql) {
    std::fprintf(stderr, "the statement built here is not the one the panel ran\n");
    return 1;
  }

  const ConnectionTarget target = tdb.target();
  PGconn *pg = connectLibpq(target);
  if (!pg) return 1;

  // Rounds: libpq on the statement of the round's caller, a connection opened as each of the
  // window's frames opens its own, a call alone and a call with two call windows open; in
  // alternating order.
  struct Figures {
    std::vector<double> opened, shown, timer, rowsIn, afterTimer, listed, lessTimer, work, frames;
    qint64 stall = 0;
    int rows = 0;
    int logins = 0;
    void add(const CallTimes &c) {
      opened.push_back(c.opened);
      shown.push_back(c.shown);
      timer.push_back(c.fired - c.opened);
      rowsIn.push_back(c.rowsIn - c.fired);
      afterTimer.push_back(c.listed - c.fired);
      listed.push_back(c.listed);
      lessTimer.push_back(c.listed - kDesignedWaitMs);
      work.push_back(c.listed - (c.fired - c.opened));
      frames.push_back(c.framesMs);
      stall = std::max(stall, c.stall);
      logins += c.logins;
      rows = c.rows;
    }
  };
  Figures alone, withTwo;
  CallTimes lastAlone;
  std::vector<double> libpqMs, connectMs;
  int libpqRows = 0;
  for (int i = 0; i < warmUp + rounds; ++i) {
    const bool counted = i >= warmUp;
    const Caller &caller = nextCaller();
    const Caller &third = nextCaller();
    const Caller &openA = nextCaller();
    const Caller &openB = nextCaller();
    bool failed = false;
    auto timeLibpq = [&] {
      // What the panel asked for on the first call, with this round's caller.
      CustomerSearchRequest r = *asked;
      r.callerNo = r.text1 = caller.phone;
      const SqlStatement search = CustomerSearchSql(r, session.db().dialect());
      const Statement s = libpqStatement(search.sql, search.values);
      QElapsedTimer t;
      t.start();
      libpqRows = readWithLibpq(pg, s);
      if (counted) libpqMs.push_back(msOf(t));
      failed |= libpqRows < 0;
    };
    auto timeConnect = [&] {
      DbConnection c(QStringLiteral("DRAVDB_Sub1"));
      QElapsedTimer t;
      t.start();
      failed |= !SetDBConnection(0, c);
      if (counted) connectMs.push_back(msOf(t));
    };
    auto timeAlone = [&] {
      std::vector<QPointer<Tfrm_DRAV2_S2A>> open(1);
      CallTimes c;
      // The last round's call also tells which statements it ran when.
      if (i + 1 == warmUp + rounds)
        traced([&] { lastAlone = c = bench.take(caller, open[0]); });
      else
        c = bench.take(caller, open[0]);
      closeWindows(open);
      failed |= !c.ok();
      if (counted && c.ok()) alone.add(c);
    };
    auto timeWithTwo = [&] {
      std::vector<QPointer<Tfrm_DRAV2_S2A>> open(3);
      const CallTimes a = bench.take(openA, open[0]);
      const CallTimes b = bench.take(openB, open[1]);
      const CallTimes c = a.ok() && b.ok() ? bench.take(third, open[2]) : CallTimes{};
      closeWindows(open);
      failed |= !c.ok();
      if (counted && c.ok()) withTwo.add(c);
    };
    if (i % 2) {
      timeLibpq();
      timeConnect();
      timeAlone();
      timeWithTwo();
    } else {
      timeWithTwo();
      timeAlone();
      timeConnect();
      timeLibpq();
    }
    if (failed) {
      std::fprintf(stderr, "round %d: a call did not list its customers\n", i + 1);
      return 1;
    }
  }
  PQfinish(pg);

  std::printf("caller search: %d customers listed per call (libpq %d), %zu callers\n", alone.rows, libpqRows,
              callers.size());
  std::printf("first call after the login: shown %.1f ms, listed %.1f ms, stall %lld ms, frames %.1f ms\n", first.shown,
              first.listed, first.stall, first.framesMs);
  printStatements(firstLog, "first call", first.listed);
  printStatements(log, "a call of the last round", lastAlone.listed);
  const TracedLogins firstLogins = loginsTraced(firstLog, first.listed);
  const TracedLogins lastLogins = loginsTraced(log, lastAlone.listed);
  const int ringLogins = first.logins + alone.logins + withTwo.logins;
  std::printf(
      "  logins from the call line until listed: traced %d (first call) and %d (last round) on the main "
      "thread, %d and %d spares made up off it; counted on the main thread over all %d calls: %d\n",
      firstLogins.window, lastLogins.window, firstLogins.pool, lastLogins.pool, 1 + 3 * rounds, ringLogins);
  auto line = [](const char *what, const std::vector<double> &a, const std::vector<double> &b) {
    std::printf("%-42s %8.1f ms %8.1f ms\n", what, median(a), median(b));
  };
  std::printf("%-42s %11s %11s   (medians of %d)\n", "", "alone", "2 open", rounds);
  std::printf("%-42s %8.2f ms\n", "(a) libpq caller search", median(libpqMs));
  line("    call line handled (window shown)", alone.opened, withTwo.opened);
  line("(b) call line -> window painted", alone.shown, withTwo.shown);
  auto range = [](const std::vector<double> &v) {
    if (v.empty()) return QByteArray();
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return QByteArray::number(*lo, 'f', 0) + '-' + QByteArray::number(*hi, 'f', 0);
  };
  std::printf("%-42s %8.1f ms %8.1f ms   (%s, %s)\n", "    the panel's timer (designed 100 ms)", median(alone.timer),
              median(withTwo.timer), range(alone.timer).constData(), range(withTwo.timer).constData());
  line("    timer -> rows in the list", alone.rowsIn, withTwo.rowsIn);
  line("    timer -> listed, card filled, painted", alone.afterTimer, withTwo.afterTimer);
  line("(c) call line -> customer listed", alone.listed, withTwo.listed);
  line("    (c) less the designed 100 ms", alone.lessTimer, withTwo.lessTimer);
  line("    (c) less the timer's own wait", alone.work, withTwo.work);
  std::printf("%-42s %8lld ms %8lld ms   (longest of the rounds)\n", "(d) longest main-thread stall", alone.stall,
              withTwo.stall);
  line("(e) frames built at 300 ms", alone.frames, withTwo.frames);
  std::printf("%-42s %8.1f ms\n", "(f) one login (profile 0)", median(connectMs));
  std::printf(
      "listed_less_timer_ms=%.1f listed_less_timer_2open_ms=%.1f ui_block_ms=%lld search_libpq_ms=%.2f "
      "ring_logins=%d\n",
      median(alone.lessTimer), median(withTwo.lessTimer), std::max(alone.stall, withTwo.stall), median(libpqMs),
      ringLogins + firstLogins.window + lastLogins.window);
  if (ringLogins + firstLogins.window + lastLogins.window > 0) {
    std::fprintf(stderr, "a call logged in on the main thread before its customers were listed\n");
    return 2;
  }
  return 0;
}
