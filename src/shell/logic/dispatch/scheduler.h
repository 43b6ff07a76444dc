#pragma once
// The background scheduler behind the main window's Timer_ComInfoSck. A tick decides which poll
// thread to start, refreshes the status line now and then, and re-arms the timer. The decisions
// are pure functions of the state and "now"; BackgroundScheduler carries them out.
//
// A tick runs in two steps: the first starts the new-order poll (when an alert is switched on) and
// the second, one second later, starts at most one further poll. The pause is a timer, so the main
// thread never sleeps.
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class QTimer;

namespace drav {

class PollThreads;

struct SchedulerState {
  bool notLoggedIn = false;
  bool pollRunning = false;  // any of the three poll threads exists
  bool newOrderAlertOn = false;
  bool passCancelAlertOn = false;
  // The stamps of BgndThreadInfo; an invalid one counts as long ago.
  QDateTime dupLoginTime;
  QDateTime ownCheckTime;
  QDateTime accountCheckTime;
  QDateTime statusLineTime;
  int roundRobinIndex = 0;
  int companyCount = 0;  // entries of ComInfoList
};

inline constexpr int kSchedulerWaitMs = 1000;        // a poll still runs
inline constexpr int kSchedulerAlertsOnMs = 3000;    // next tick with an alert switched on (and before login)
inline constexpr int kSchedulerAlertsOffMs = 10000;  // next tick with both alerts off
inline constexpr int kSchedulerPauseMs = 1000;       // after starting the new-order poll

// First step of a tick.
struct TickStart {
  bool proceed = false;  // false: re-arm after intervalMs, nothing else
  int intervalMs = 0;
  bool alertsOn = false;
  bool startNewOrderPoll = false;
};
TickStart DecideTickStart(const SchedulerState &s);

enum class TickPoll { None, DupLogin, OwnAccount, RoundRobin };

// Second step of a tick (with s.newOrderAlertOn / passCancelAlertOn as the first step saw them).
struct TickRest {
  TickPoll poll = TickPoll::None;
  int roundRobinIndex = 0;  // the index the round-robin check asks for (and stores)
  bool refreshStatusLine = false;
  int intervalMs = 0;
};
TickRest DecideTickRest(const SchedulerState &s, const QDateTime &now);

// The next member company in turn: with fewer than 3 entries 0; otherwise 0 becomes 2, any other
// index grows by one, and the end of the list wraps to 0 (index 1, "--전체--", is never asked for).
int NextRoundRobinIndex(int index, int count);

// Runs the ticks on the main thread with the poll threads, the scheduler's stamps and request lines
// (`info`, the session's BgndThreadInfo, which it keeps up to date) and the companies as each tick
// finds them (the companies hook: the company list for the round robin, the shown keys for the
// new-order poll). The shell's NotLoggedIn holds every poll back.
class BackgroundScheduler : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<bool()> newOrderAlertOn;
    std::function<bool()> passCancelAlertOn;
    std::function<void()> refreshStatusLine;
    std::function<CompanyScope()> companies;  // none: no companies
  };
  // timer: Timer_ComInfoSck (single shot); its ticks are connected here.
  BackgroundScheduler(QTimer *timer, PollThreads &polls, TBgndThreadInfo &info, Hooks hooks, QObject *parent = nullptr);

  int pauseMs = kSchedulerPauseMs;

  void tick();
  // Stops the timer and a pending second step.
  void stop();
  bool pausing() const;

 private:
  SchedulerState state(const CompanyScope &companies) const;
  CompanyScope companies() const;
  void secondStep();
  void rearm(int ms);

  QTimer *timer_;
  QTimer *pause_;
  PollThreads &polls_;
  TBgndThreadInfo &info_;
  Hooks hooks_;
  bool newOn_ = false;
  bool passOn_ = false;
};

}  // namespace drav
