// How long the operator waits after "접수" on a new order until the order window is gone, on the
// demo session: an empty order window opened as the board's button opens it (OpenOrderLocked), the
// order filled as an operator fills it (customer, both areas, the fee), then the save button
// (XiButton_Save); the saved order is reported to an order board (the main window's, on its
// connections, over a day of 2,000 orders). Each save is timed from the click to the window closed (hidden or
// destroyed); within it, from the database's answer to the order's write (the first statement the window runs on its
// own after the save's worker answered) to the window closed: the stretch the operator waits for what runs after the
// write. The first save after the login is printed with the statements of that stretch (from the SQL trace, with when
// each was asked for). Rounds after warm-up rounds; the figures are medians. The goal: the window closed within 300 ms
// of the database's answer on an idle machine; the program ends with 1 when the median is above it. Usage:
// bench_order_save [rounds=9] [limit_ms=300]
#include "app/wiring.h"
#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/profiles.h"
#include "core/db/sql_trace.h"
#include "core/orders/order_lock.h"
#include "core/services/services.h"
#include "core/settings.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "platform/mapview/map_view.h"
#include "shell/board/board_panel.h"
#include "support/board_orders.h"
#include "support/board_parts.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"

#include "bench_windows.h"
#include "support/order_window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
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

// The save's own statements, run on its worker: the order's numbers and its row.
bool isPostStatement(const StatementLog::Entry &e) {
  const bool orderRow = e.text.contains(QLatin1String("q_process_h"), Qt::CaseInsensitive) &&
                        (e.text.contains(QLatin1String("INSERT"), Qt::CaseInsensitive) ||
                         e.text.contains(QLatin1String("UPDATE"), Qt::CaseInsensitive));
  return orderRow || e.label.contains(QLatin1String("OrderNo"), Qt::CaseInsensitive);
}

// Calls a function when the watched window is hidden or goes.
class HideSpy : public QObject {
 public:
  HideSpy(QWidget *watched, std::function<void()> seen) : seen_(std::move(seen)) {
    watched->installEventFilter(this);
    connect(watched, &QObject::destroyed, this, [this] { seen_(); });
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Hide) seen_();
    return false;
  }

 private:
  std::function<void()> seen_;
};

struct SaveTimes {
  double answered = -1;  // the first statement after the save's write (the worker answered)
  double closed = -1;    // the window hidden or gone
  double done = -1;      // the save's last step returned (the main thread free again)
  qint64 stall = 0;      // longest main-thread stretch from the click until the window closed
  bool ok() const { return closed >= 0; }
};

// One save: an empty order window opened and painted, filled, saved and timed until it closed.
SaveTimes timeSave(QWidget *owner, StatementLog &log, bool trace) {
  SaveTimes t;
  const QList<QWidget *> before = QApplication::topLevelWidgets();
  TCallData call;
  OpenOrderLocked(App().DRAV2_m_DM->DRAVDB_Func, call, nullptr, App().CurComIndex, 0, true, nullptr, false, 0,
                  App().NoCallData, owner);
  QPointer<Tfrm_DRAV2_S2A> w;
  for (QWidget *c : QApplication::topLevelWidgets())
    if (!before.contains(c) && c->isVisible())
      if (auto *o = qobject_cast<Tfrm_DRAV2_S2A *>(c)) w = o;
  if (!w) return t;
  waitFor([&] { return !w || (w->windowHandle() && w->windowHandle()->isExposed()); }, 5000);
  // What the window reads after it shows.
  QElapsedTimer settle;
  settle.start();
  waitFor([&] { return settle.elapsed() >= 300; });
  if (!w) return t;
  Tframe_S2A1 *f = w->orderFrame();
  FillReadyOrder(f->session().order);
  auto *save = f->findChild<QPushButton *>(QStringLiteral("XiButton_Save"));
  if (!save) return t;
  App().SqlMonitorOn = true;
  SqlTraceSink *previous = SetSqlTraceSink(&log);
  EventLoopGaps gaps(2);
  QElapsedTimer clock;
  clock.start();
  log.restart();
  // Closed: the window's hide, seen as it happens (the save runs inside the click), or its end.
  HideSpy hidden(w, [&] {
    if (t.closed < 0) t.closed = msOf(clock);
  });
  save->click();
  t.done = msOf(clock);
  waitFor([&] { return !w || !w->isVisible(); });
  if (t.closed < 0) t.closed = msOf(clock);
  t.stall = gaps.longest();
  SetSqlTraceSink(previous);
  App().SqlMonitorOn = false;
  // The answer: the first statement after the last of the save's own.
  size_t last = log.entries.size();
  for (size_t i = 0; i < log.entries.size(); ++i)
    if (isPostStatement(log.entries[i])) last = i;
  // The window may leave the screen before the first statement of the steps after the write.
  if (last < log.entries.size())
    t.answered = std::min(t.closed, last + 1 < log.entries.size() ? log.entries[last + 1].atMs : t.closed);
  if (trace) {
    std::printf("statements of the first save (ms after the click):\n");
    for (const StatementLog::Entry &e : log.entries)
      std::printf("  %8.1f  %s  %s\n", e.atMs, qPrintable(e.label), qPrintable(e.text.left(110)));
    std::printf("  %8.1f  (window closed)\n", t.closed);
  }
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

}  // namespace

int main(int argc, char *argv[]) {
  qInstallMessageHandler(quietPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetMapViewKind(MapViewKind::Recording);
  const int rounds = std::max(5, argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 9);
  const double limitMs = argc > 2 ? QString::fromLatin1(argv[2]).toDouble() : 300;
  const int warmUp = 2;

  DemoSession session;
  if (!WireDemoSession(session)) return 1;

  if (!FillBoardOrders(session.tdb(), kBoardOrders, kDemoNow.date().toString(Qt::ISODate))) return 1;

  QWidget owner;
  owner.resize(1280, 800);
  // The board the saved order is reported to, on the main window's connections, with the common
  // columns for the own company.
  DbConnection main(QStringLiteral("DRAVDB")), archive(QStringLiteral("DRAVDB_2"));
  SetDBConnection(0, main);
  SetDBConnection(1, archive);
  auto *board = new BoardPanel(main, archive, &owner);
  BuildOwnCompanyBoard(*board);
  board->resize(1280, 700);
  Services().orderBoard = board;
  owner.show();
  waitFor([&] { return owner.windowHandle() && owner.windowHandle()->isExposed(); });

  std::vector<double> total, stretch, steps;
  qint64 stall = 0;
  for (int i = 0; i < warmUp + rounds + 1; ++i) {
    StatementLog log;
    const SaveTimes t = timeSave(&owner, log, i == 0);
    if (!t.ok() || t.answered < 0) {
      std::fprintf(stderr, "round %d: the window did not close after the save\n", i + 1);
      for (const PromptRecord &p : session.prompts().shown) std::fprintf(stderr, "  prompt: %s\n", qPrintable(p.text));
      return 1;
    }
    if (i == 0)
      std::printf("first save after the login: closed %.1f ms after the click, %.1f ms after the answer\n", t.closed,
                  t.closed - t.answered);
    if (i <= warmUp) continue;
    total.push_back(t.closed);
    stretch.push_back(t.closed - t.answered);
    steps.push_back(t.done - t.answered);
    stall = std::max(stall, t.stall);
  }
  const double after = median(stretch);
  Services().orderBoard = nullptr;
  std::printf("%d rounds; limit %.0f ms\n", rounds, limitMs);
  std::printf(
      "click to closed %.1f ms; answer to closed %.1f ms; answer to the save's last step %.1f ms; longest "
      "stall %lld ms%s\n",
      median(total), after, median(steps), stall, after > limitMs ? "  ABOVE THE LIMIT" : "");
  std::printf("save=%.1f answer_to_closed=%.1f within=%s\n", median(total), after, after <= limitMs ? "yes" : "no");
  return after <= limitMs ? 0 : 1;
}
