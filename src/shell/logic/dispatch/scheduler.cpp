/*
 * Decides at each timer tick which background poll to start, and when the next tick comes. tick()
 * stops the timer, takes a snapshot of the state and either re-arms at once or goes on. With an
 * alert switched on, the pause timer leads to secondStep(); otherwise it is called directly.
 * secondStep() starts at most one more poll, stamps it in the shared info_ and re-arms the timer,
 * which stays stopped until then so that ticks do not overlap.
 */
#include "shell/logic/dispatch/scheduler.h"

#include "core/clock.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/dispatch/poll_threads.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"

#include <QTimer>

#include <limits>

namespace drav {

namespace {

// Whole seconds from the stamp to now; a stamp never set counts as long ago.
qint64 wholeSecondsSince(const QDateTime &stamp, const QDateTime &now) {
  // Half the maximum still exceeds every limit below, also after the division by 60.
  if (!stamp.isValid()) return std::numeric_limits<qint64>::max() / 2;
  return stamp.msecsTo(now) / 1000;
}

}  // namespace

TickStart DecideTickStart(const SchedulerState &s) {
  TickStart t;
  // Tested before the running poll, so without a login the wait is 3 seconds even while a poll
  // still runs.
  if (s.notLoggedIn) {
    t.intervalMs = kSchedulerAlertsOnMs;
    return t;
  }
  if (s.pollRunning) {
    t.intervalMs = kSchedulerWaitMs;
    return t;
  }
  t.proceed = true;
  t.alertsOn = s.newOrderAlertOn || s.passCancelAlertOn;
  t.startNewOrderPoll = t.alertsOn;
  return t;
}

int NextRoundRobinIndex(int index, int count) {
  if (count < 3) return 0;
  // With 5 entries the turn runs 0, 2, 3, 4 and back to 0.
  const int next = index == 0 ? 2 : index + 1;
  return next >= count ? 0 : next;
}

TickRest DecideTickRest(const SchedulerState &s, const QDateTime &now) {
  TickRest r;
  // The order of the tests is the priority. Whole minutes are compared, so this check falls due at
  // 240 seconds (239 / 60 is 3), the own account at 300 and the round robin at 31. With no stamp
  // set, successive ticks take the duplicate login first and then the own account.
  if (wholeSecondsSince(s.dupLoginTime, now) / 60 > 3) {
    r.poll = TickPoll::DupLogin;
  } else if (wholeSecondsSince(s.ownCheckTime, now) / 60 > 4) {
    r.poll = TickPoll::OwnAccount;
  } else if (wholeSecondsSince(s.accountCheckTime, now) > 30) {
    r.poll = TickPoll::RoundRobin;
    r.roundRobinIndex = NextRoundRobinIndex(s.roundRobinIndex, s.companyCount);
  }
  r.refreshStatusLine = wholeSecondsSince(s.statusLineTime, now) > 20;
  r.intervalMs = s.newOrderAlertOn || s.passCancelAlertOn ? kSchedulerAlertsOnMs : kSchedulerAlertsOffMs;
  return r;
}

BackgroundScheduler::BackgroundScheduler(QTimer *timer, PollThreads &polls, TBgndThreadInfo &info, Hooks hooks,
                                         QObject *parent)
    : QObject(parent), timer_(timer), pause_(new QTimer(this)), polls_(polls), info_(info), hooks_(std::move(hooks)) {
  pause_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &BackgroundScheduler::tick);
  connect(pause_, &QTimer::timeout, this, &BackgroundScheduler::secondStep);
}

CompanyScope BackgroundScheduler::companies() const { return hooks_.companies ? hooks_.companies() : CompanyScope(); }

SchedulerState BackgroundScheduler::state(const CompanyScope &companies) const {
  SchedulerState s;
  s.notLoggedIn = Shell().NotLoggedIn;
  s.pollRunning = PollThreads::anyRunning();
  // A hook that is not set counts as an alert switched off.
  s.newOrderAlertOn = hooks_.newOrderAlertOn && hooks_.newOrderAlertOn();
  s.passCancelAlertOn = hooks_.passCancelAlertOn && hooks_.passCancelAlertOn();
  s.dupLoginTime = info_.DupLoginTime;
  s.ownCheckTime = info_.OwnCheckTime;
  s.accountCheckTime = info_.AccountCheckTime;
  s.statusLineTime = info_.StatusLineTime;
  s.roundRobinIndex = info_.RoundRobinIndex;
  s.companyCount = static_cast<int>(companies.companies.size());
  return s;
}

void BackgroundScheduler::rearm(int ms) {
  timer_->setInterval(ms);
  timer_->start();
}

void BackgroundScheduler::tick() {
  timer_->stop();
  // No re-arm is needed here: secondStep() does it when the pause ends.
  if (pause_->isActive()) return;  // the second step of the last tick is still to come
  const CompanyScope scope = companies();
  const SchedulerState s = state(scope);
  const TickStart t = DecideTickStart(s);
  if (!t.proceed) {
    rearm(t.intervalMs);
    return;
  }
  // Kept for secondStep(), as the switches may change during the pause.
  newOn_ = s.newOrderAlertOn;
  passOn_ = s.passCancelAlertOn;
  if (t.startNewOrderPoll && !scope.shownKeys.isEmpty())
    polls_.startNewOrderPoll(scope.shownKeys.join(QLatin1Char(',')));
  // The pause is taken even when no keys are shown and no poll was started.
  if (t.startNewOrderPoll) {
    pause_->start(pauseMs);
    return;
  }
  secondStep();
}

void BackgroundScheduler::secondStep() {
  const CompanyScope scope = companies();
  // The stamps and companies are read afresh after the pause. A new-order poll still running does
  // not matter here, as DecideTickRest ignores pollRunning.
  SchedulerState s = state(scope);
  s.newOrderAlertOn = newOn_;
  s.passCancelAlertOn = passOn_;
  const QDateTime now = Clock::now();
  const TickRest r = DecideTickRest(s, now);
  switch (r.poll) {
    case TickPoll::DupLogin:
      polls_.startDupLoginCheck(info_.DupLoginLine);
      // Stamped at the start, not on the reply, so a failed check is not repeated before its
      // period is over.
      info_.DupLoginTime = now;
      break;
    case TickPoll::OwnAccount:
      polls_.startAccountCheck(info_.AccountLine, 1, 0);
      info_.OwnCheckTime = now;
      // The own check also counts as an account check, which puts the next round-robin check off
      // by 31 seconds.
      info_.AccountCheckTime = now;
      break;
    case TickPoll::RoundRobin:
      // Stored before the lookup, so an index without an entry is passed over and the next turn
      // moves on from it.
      info_.RoundRobinIndex = r.roundRobinIndex;
      if (const TCom_Info *c = scope.entry(r.roundRobinIndex)) {
        polls_.startAccountCheck(BuildRequestLine(QStringLiteral("2"), {QString::number(c->f_grp_no), c->f_com_no.str(),
                                                                        c->f_coms_no.str()}),
                                 2, r.roundRobinIndex);
      }
      info_.AccountCheckTime = now;
      break;
    case TickPoll::None: break;
  }
  // The stamp is not set here: the refresh is asked for at each tick until StatusLineTime moves
  // on.
  if (r.refreshStatusLine && hooks_.refreshStatusLine) hooks_.refreshStatusLine();
  rearm(r.intervalMs);
}

// Polls already started go on; only the timers stop.
void BackgroundScheduler::stop() {
  timer_->stop();
  pause_->stop();
}

bool BackgroundScheduler::pausing() const { return pause_->isActive(); }

}  // namespace drav
