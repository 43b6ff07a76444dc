#pragma once
// What the window benchmarks share: times in milliseconds, running the event loop until something is
// done, the statements the SQL monitor traced with when each reached it, and a spy on a window's events.
#include "app/wiring.h"
#include "core/db/sql_trace.h"
#include "core/settings.h"
#include "support/demo_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <functional>
#include <utility>
#include <vector>

namespace drav::bench {

inline double msOf(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Runs the event loop until `done` or the time-out; true when done.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

// The statements traced while the SQL monitor is on, with when each reached the trace (statements of
// a worker reach it later, on the main thread): the trace's label, the statement, and the statement
// with what follows it in the trace.
class StatementLog : public SqlTraceSink {
 public:
  struct Entry {
    double atMs;
    QString label;
    QString sql;
    QString text;
  };
  QElapsedTimer since;
  std::vector<Entry> entries;
  // Statements traced from here on, timed from now.
  void restart() {
    entries.clear();
    since.start();
  }
  void AppendTraceLines(const QStringList &lines) override {
    if (lines.size() >= 4)
      entries.push_back({msOf(since), lines[1].mid(13), lines[3], lines.mid(2).join(QLatin1Char(' '))});
  }
};

// Calls a function when a watched object receives a given event, before the object handles it.
class EventSpy : public QObject {
 public:
  EventSpy(QObject *watched, QEvent::Type type, std::function<void()> seen) : type_(type), seen_(std::move(seen)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};

// The offscreen platform's notes on every window that sizes itself say nothing about the timing.
inline void quietPlatformNotes(QtMsgType type, const QMessageLogContext &, const QString &text) {
  if (text.contains(QLatin1String("propagateSizeHints")) || text.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
  if (type == QtFatalMsg) std::abort();
}

// The session's subsystems wired as the program wires them, on its database; false (said) when the
// session could not log in.
inline bool WireDemoSession(test::DemoSession &session) {
  if (!session.ready()) {
    std::fprintf(stderr, "no demo session (start the test database with scripts/db.sh start)\n");
    return false;
  }
  static QTemporaryDir dir;
  const QString conf = dir.filePath(QStringLiteral("program.conf"));
  session.tdb().writeProfiles(conf);
  WireSubsystems(Settings(conf));
  return true;
}

}  // namespace drav::bench
