/*
 * Turns the replies of the new-order poll into alarms by comparing the reported counts with those
 * stored. NewOrderAlerts::handleReply passes each reply to ApplyNewOrderReply, which updates the
 * counters and returns at most one change, and then lets DecideNewOrderAlarm choose lamp and
 * sound. The counters live across polls, so a count that stays the same raises nothing the next
 * time.
 */
#include "shell/logic/dispatch/new_order_alerts.h"

#include "shell/logic/dispatch/alert_sound.h"

#include <algorithm>

namespace drav {

namespace {

constexpr int kKeyLength = 7;

// Index into TNewOrderCount::counts. Kinds other than the three digits share slot 3, so their
// counts overwrite each other under the same key.
int kindSlot(QChar kind) {
  if (kind == QLatin1Char('0')) return 0;
  if (kind == QLatin1Char('1')) return 1;
  if (kind == QLatin1Char('2')) return 2;
  return 3;
}

struct Item {
  QString key;
  QChar kind;
  int count = 0;
};

// "key-kind-count"; false when malformed.
bool parseItem(const QString &text, Item &item) {
  const qsizetype dash = text.indexOf(QLatin1Char('-'));
  if (dash < 0) return false;
  const QString rest = text.mid(dash + 1);
  const qsizetype dash2 = rest.indexOf(QLatin1Char('-'));
  if (rest.isEmpty() || dash2 < 0) return false;
  bool ok = false;
  item.count = rest.mid(dash2 + 1).trimmed().toInt(&ok);
  if (!ok) return false;
  // "1234567-1-5" gives key 1234567, kind '1' and count 5. A longer key is cut to seven
  // characters, and of the kind just the first character counts.
  item.key = text.left(dash).left(kKeyLength);
  item.kind = rest.at(0);
  return true;
}

}  // namespace

NewOrderChange ApplyNewOrderReply(QVector<TNewOrderCount> &counters, const QString &reply, bool baseline) {
  NewOrderChange change;
  QString s = reply;
  while (s.size() > kKeyLength) {
    const qsizetype semi = s.indexOf(QLatin1Char(';'));
    if (semi < 0) break;
    const QString text = s.left(semi);
    s = s.mid(semi + 1);
    Item item;
    if (!parseItem(text, item)) break;
    const int slot = kindSlot(item.kind);

    bool changed = false;
    auto it =
        std::find_if(counters.begin(), counters.end(), [&](const TNewOrderCount &c) { return c.key == item.key; });
    if (it == counters.end()) {
      TNewOrderCount c;
      c.key = item.key;
      c.counts[slot] = item.count;
      counters.append(c);
      changed = true;
    } else if (it->counts[slot] != item.count) {
      it->counts[slot] = item.count;
      changed = true;
    }
    if (changed && !baseline) {
      change = {true, item.key, item.kind, item.count};
      // The counter is already stored, so when the next reply repeats these items this one no
      // longer differs and the scan gets on to the next change.
      break;
    }
  }
  return change;
}

NewOrderAlarm DecideNewOrderAlarm(const NewOrderChange &change, bool newOrderAlertOn, bool passCancelAlertOn) {
  NewOrderAlarm alarm;
  if (!change.changed) return alarm;
  if (kindSlot(change.kind) == 3 && change.count > 0) {
    // With this alert off there is no alarm at all: kind '3' with count 2 does not fall back to
    // the new-order lamp.
    if (passCancelAlertOn) alarm = {NewOrderAlarm::Lamp::PassCancel, 1};
  } else if (newOrderAlertOn) {
    alarm = {NewOrderAlarm::Lamp::NewOrder, change.kind == QLatin1Char('1') ? 1 : 0};
  }
  return alarm;
}

NewOrderAlarm NewOrderAlerts::handleReply(const QString &reply, bool newOrderAlertOn, bool passCancelAlertOn,
                                          AlertSound &sound) {
  const bool baseline = !baselineTaken_;
  // The first call is the baseline whatever its reply holds.
  baselineTaken_ = true;
  // The counters are updated even with both alerts off, so switching one on later does not sound
  // for changes that came in before.
  const NewOrderAlarm alarm =
      DecideNewOrderAlarm(ApplyNewOrderReply(NewOrderCounters, reply, baseline), newOrderAlertOn, passCancelAlertOn);
  if (alarm.lamp == NewOrderAlarm::Lamp::None) return alarm;
  sound.play(alarm.beepFile);
  if (alarm.lamp == NewOrderAlarm::Lamp::PassCancel)
    AlarmBlinkPassCancel = 3;
  else
    AlarmBlinkNew = 3;
  return alarm;
}

}  // namespace drav
