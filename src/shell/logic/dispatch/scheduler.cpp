#include "shell/logic/dispatch/scheduler.h"

#include "core/clock.h"
#include "core/app_context.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/dispatch/poll_threads.h"
#include "shell/logic/shell_globals.h"
#include "shell/logic/shell_context.h"

#include <QTimer>

#include <limits>

namespace drav {

namespace {

// Whole seconds from the stamp to now; a stamp never set counts as long ago.
qint64 wholeSecondsSince(const QDateTime &stamp, const QDateTime &now) {
  if (!stamp.isValid()) return std::numeric_limits<qint64>::max() / 2;
  return stamp.msecsTo(now) / 1000;
}

}  // namespace

TickStart DecideTickStart(const SchedulerState &s) {
  TickStart t;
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
  const int next = index == 0 ? 2 : index + 1;
  return next >= count ? 0 : next;
}

TickRest DecideTickRest(const SchedulerState &s, const QDateTime &now) {
  TickRest r;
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

BackgroundScheduler::BackgroundScheduler(QTimer *timer, PollThreads &polls, Hooks hooks, QObject *parent)
    : QObject(parent), timer_(timer), pause_(new QTimer(this)), polls_(polls), hooks_(std::move(hooks)) {
  pause_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &BackgroundScheduler::tick);
  connect(pause_, &QTimer::timeout, this, &BackgroundScheduler::secondStep);
}

SchedulerState BackgroundScheduler::state() const {
  SchedulerState s;
  s.notLoggedIn = Shell().NotLoggedIn;
  s.pollRunning = PollThreads::anyRunning();
  s.newOrderAlertOn = hooks_.newOrderAlertOn && hooks_.newOrderAlertOn();
  s.passCancelAlertOn = hooks_.passCancelAlertOn && hooks_.passCancelAlertOn();
  s.dupLoginTime = App().BgndThreadInfo.DupLoginTime;
  s.ownCheckTime = App().BgndThreadInfo.OwnCheckTime;
  s.accountCheckTime = App().BgndThreadInfo.AccountCheckTime;
  s.statusLineTime = App().BgndThreadInfo.StatusLineTime;
  s.roundRobinIndex = App().BgndThreadInfo.RoundRobinIndex;
  s.companyCount = static_cast<int>(App().ComInfoList.size());
  return s;
}

void BackgroundScheduler::rearm(int ms) {
  timer_->setInterval(ms);
  timer_->start();
}

void BackgroundScheduler::tick() {
  timer_->stop();
  if (pause_->isActive()) return;  // the second step of the last tick is still to come
  const SchedulerState s = state();
  const TickStart t = DecideTickStart(s);
  if (!t.proceed) {
    rearm(t.intervalMs);
    return;
  }
  newOn_ = s.newOrderAlertOn;
  passOn_ = s.passCancelAlertOn;
  if (t.startNewOrderPoll && !App().ShownKeys.isEmpty()) polls_.startNewOrderPoll(App().ShownKeys.join(QLatin1Char(',')));
  if (t.startNewOrderPoll) {
    pause_->start(pauseMs);
    return;
  }
  secondStep();
}

void BackgroundScheduler::secondStep() {
  SchedulerState s = state();
  s.newOrderAlertOn = newOn_;
  s.passCancelAlertOn = passOn_;
  const QDateTime now = Clock::now();
  const TickRest r = DecideTickRest(s, now);
  switch (r.poll) {
    case TickPoll::DupLogin:
      polls_.startDupLoginCheck(App().BgndThreadInfo.DupLoginLine);
      App().BgndThreadInfo.DupLoginTime = now;
      break;
    case TickPoll::OwnAccount:
      polls_.startAccountCheck(App().BgndThreadInfo.AccountLine, 1, 0);
      App().BgndThreadInfo.OwnCheckTime = now;
      App().BgndThreadInfo.AccountCheckTime = now;
      break;
    case TickPoll::RoundRobin:
      App().BgndThreadInfo.RoundRobinIndex = r.roundRobinIndex;
      if (r.roundRobinIndex < App().ComInfoList.size()) {
        const TCom_Info &c = App().ComInfoList[r.roundRobinIndex];
        polls_.startAccountCheck(
            BuildRequestLine(QStringLiteral("2"), {QString::number(c.f_grp_no), c.f_com_no.str(), c.f_coms_no.str()}),
            2, r.roundRobinIndex);
      }
      App().BgndThreadInfo.AccountCheckTime = now;
      break;
    case TickPoll::None:
      break;
  }
  if (r.refreshStatusLine && hooks_.refreshStatusLine) hooks_.refreshStatusLine();
  rearm(r.intervalMs);
}

void BackgroundScheduler::stop() {
  timer_->stop();
  pause_->stop();
}

bool BackgroundScheduler::pausing() const { return pause_->isActive(); }

}  // namespace drav
