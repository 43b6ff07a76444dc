// How long the operator waits for the windows of the day's work to open, on the demo session:
//   "관제"         the toolbar's control board (Tfrm_DRAV2_S72) through its opener;
//   "신규접수"     an empty order window, as the board's button opens it (OpenOrderLocked);
//   "공지전송"     the notice registration (Tfrm_DRAV2_m_N36) through its opener;
//   board order   an order of the board as its double click opens it (OpenBoardOrder).
// Each is timed from the operator's action until the window is shown and painted; beside it the
// longest time the main thread went without handling its events from the action until half a
// second later (what the window reads after it shows, on its worker, must not come back as a
// stall), and the statements the window ran until it had painted (from the SQL trace). Rounds
// after warm-up rounds; the figures are medians. The goal: every window painted within 300 ms of
// the action on an idle machine; the program ends with 1 when a median is above it.
// Usage: bench_window_open [rounds=9] [limit_ms=300]
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/sql_trace.h"
#include "core/openers/driver_control.h"
#include "core/orders/order_lock.h"
#include "core/settings.h"
#include "core/ui/window_api.h"
#include "platform/mapview/map_view.h"
#include "shell/board/board_interaction.h"
#include "support/board_orders.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"

#include "bench_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace drav;
using namespace drav::test;
using namespace drav::bench;

namespace {

constexpr int kBoardOrders = 2000;  // a busy day's board

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct OpenTimes {
  double opened = -1;   // the action returned: the window made and shown (not painted yet)
  double painted = -1;  // the window exposed and painted
  qint64 stall = 0;     // longest main-thread stretch from the action until 500 ms after it
  bool ok() const { return painted >= 0; }
};

// The top-level window that is new since `before` (the one the action opened).
QWidget *newWindow(const QList<QWidget *> &before) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (!before.contains(w) && w->isVisible() && w->isWindow()) return w;
  return nullptr;
}

// One opening: the action timed until the window it opened has painted, then the event loop held
// for half a second for what the window does after it shows; the window is closed and gone after.
OpenTimes timeOpening(const std::function<void()> &action, StatementLog *log) {
  OpenTimes t;
  const QList<QWidget *> before = QApplication::topLevelWidgets();
  EventLoopGaps gaps(2);
  QElapsedTimer clock;
  clock.start();
  if (log) log->restart();
  action();
  t.opened = msOf(clock);
  QPointer<QWidget> w = newWindow(before);
  if (!w) return t;
  int paints = 0;
  EventSpy painted(w, QEvent::Paint, [&] { ++paints; });
  const bool exposed = waitFor([&] { return !w || (w->windowHandle() && w->windowHandle()->isExposed()); }, 5000);
  if (!w || !exposed) return t;
  if (paints == 0) w->repaint();
  t.painted = msOf(clock);
  waitFor([&] { return clock.elapsed() >= 500; });
  t.stall = gaps.longest();
  if (w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->close();
  }
  waitFor([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  });
  return t;
}

struct Opening {
  Opening(const char *n, std::function<void()> a) : name(n), action(std::move(a)) {}
  const char *name;
  std::function<void()> action;
  std::vector<double> opened, painted;
  qint64 stall = 0;
  OpenTimes first;
  StatementLog firstLog;
};

}  // namespace

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The map in the browser when it is built and asked for (DRAV2_BENCH_BROWSER=1), else the
  // recording view the tests use.
  const bool browser = qEnvironmentVariableIntValue("DRAV2_BENCH_BROWSER") == 1 && MapBrowserBuilt();
  if (browser) PrepareMapBrowser();
  QApplication app(argc, argv);
  SetMapViewKind(browser ? MapViewKind::Browser : MapViewKind::Recording);
  const int rounds = std::max(5, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 9);
  const double limitMs = argc > 2 ? QString::fromLatin1(argv[2]).toDouble() : 300;
  const int warmUp = 2;

  // The order taker of 번개퀵서비스 logged in on a fresh database (the clock at 2026-12-14 09:30:05),
  // the subsystems wired as the program wires them.
  DemoSession session;
  if (!WireDemoSession(session)) return 1;
  TestDatabase &tdb = session.tdb();

  // A board of a day's orders, and an order of the own company on it.
  if (!FillBoardOrders(tdb, kBoardOrders, kDemoNow.date().toString(Qt::ISODate))) return 1;
  const int boardOrder =
      tdb.scalar(QStringLiteral("SELECT MIN(f_no) FROM q_process_h WHERE f_icom_no = '1001' AND f_icoms_no = '100'"))
          .toInt();
  if (boardOrder <= 0) {
    std::fprintf(stderr, "no order of 번개퀵서비스 on the board\n");
    return 1;
  }

  QWidget owner;
  owner.resize(1280, 800);
  owner.show();
  waitFor([&] { return owner.windowHandle() && owner.windowHandle()->isExposed(); });

  std::vector<Opening> openings;
  openings.emplace_back("관제 (control board)", [&] { OpenControlBoard(&owner); });
  openings.emplace_back("신규접수 (empty order window)", [&] {
    TCallData call;
    OpenOrderLocked(App().DRAV2_m_DM->DRAVDB_Func, call, nullptr, App().CurComIndex, 0, true, nullptr, false, 0,
                    App().NoCallData, &owner);
  });
  openings.emplace_back("공지전송 (notice registration)", [&] { OpenNoticeRegistration(&owner); });
  openings.emplace_back("board order (double click)", [&] {
    OpenBoardOrder(App().DRAV2_m_DM->DRAVDB_Func, boardOrder, 0, App().CurComIndex, &owner);
  });

  // DRAV2_BENCH_ONLY=<name> times that window alone (to profile it).
  const QString only = qEnvironmentVariable("DRAV2_BENCH_ONLY");
  if (!only.isEmpty())
    openings.erase(std::remove_if(openings.begin(), openings.end(),
                                  [&](const Opening &o) { return !QString::fromUtf8(o.name).startsWith(only); }),
                   openings.end());

  // The first opening of each after the login, with what a process does only once (fonts, styles),
  // and the statements it ran until it had painted.
  App().SqlMonitorOn = true;
  for (Opening &o : openings) {
    SqlTraceSink *previous = SetSqlTraceSink(&o.firstLog);
    o.first = timeOpening(o.action, &o.firstLog);
    SetSqlTraceSink(previous);
    if (!o.first.ok()) {
      std::fprintf(stderr, "%s: no window opened\n", o.name);
      return 1;
    }
  }
  App().SqlMonitorOn = false;

  for (int i = 0; i < warmUp + rounds; ++i) {
    // In turns, so that no window always follows the same one.
    for (size_t k = 0; k < openings.size(); ++k) {
      Opening &o = openings[(k + size_t(i)) % openings.size()];
      const OpenTimes t = timeOpening(o.action, nullptr);
      if (!t.ok()) {
        std::fprintf(stderr, "round %d, %s: no window opened\n", i + 1, o.name);
        return 1;
      }
      if (i < warmUp) continue;
      o.opened.push_back(t.opened);
      o.painted.push_back(t.painted);
      o.stall = std::max(o.stall, t.stall);
    }
  }

  std::printf("map view: %s; %d rounds; limit %.0f ms\n", browser ? "browser" : "recording", rounds, limitMs);
  for (const Opening &o : openings) {
    std::printf("%s: first after the login painted %.1f ms (stall %lld ms); statements until painted:", o.name,
                o.first.painted, o.first.stall);
    for (const StatementLog::Entry &e : o.firstLog.entries)
      if (e.atMs <= o.first.painted) std::printf(" %s@%.1f", qPrintable(e.label), e.atMs);
    std::printf("\n");
  }
  std::printf("%-34s %10s %10s %10s\n", "", "shown", "painted", "stall");
  bool within = true;
  QStringList summary;
  for (const Opening &o : openings) {
    const double painted = median(o.painted);
    std::printf("%-34s %7.1f ms %7.1f ms %7lld ms%s\n", o.name, median(o.opened), painted, o.stall,
                painted > limitMs ? "  ABOVE THE LIMIT" : "");
    within &= painted <= limitMs;
    summary << QStringLiteral("%1=%2")
                   .arg(QString::fromUtf8(o.name).section(QLatin1Char(' '), 0, 0))
                   .arg(painted, 0, 'f', 1);
  }
  std::printf("%s within=%s\n", qPrintable(summary.join(QLatin1Char(' '))), within ? "yes" : "no");
  return within ? 0 : 1;
}
