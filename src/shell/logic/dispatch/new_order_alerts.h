#pragma once
// New-order and order-pass-cancel alerts: the counters per company key that the new-order poll
// reports, and the alarm a change raises (sound file, lamp blink).
#include <QString>
#include <QVector>

#include <array>

namespace drav {

class AlertSound;

// Counters of one company key: kinds "0", "1", "2", and any other kind.
struct TNewOrderCount {
  QString key;  // 7 characters
  std::array<int, 4> counts{};
};

// The item of a reply that changed a counter.
struct NewOrderChange {
  bool changed = false;
  QString key;
  QChar kind;
  int count = 0;
};

// What a change sounds and blinks. beepFile is the index in BeepFiles, -1 for none.
struct NewOrderAlarm {
  enum class Lamp { None, NewOrder, PassCancel };
  Lamp lamp = Lamp::None;
  int beepFile = -1;
};

// Applies one reply (the text up to "*": items "key-kind-count" each ended by ";") to the counters.
// An item of a key never seen adds the key with that kind's count, the other counters 0, and
// counts as a change; a known key's count that differs (up or down) is stored and counts as a
// change. Parsing stops at the first change (later items wait for the next poll) and at a
// malformed item (no "-", a count that is not a number).
// With `baseline` every well-formed item is stored and nothing counts as a change: the first
// poll after start only learns what the server reports.
NewOrderChange ApplyNewOrderReply(QVector<TNewOrderCount> &counters, const QString &reply, bool baseline = false);

// The alarm a change raises with the lamps as they are switched (on: Tag 0).
NewOrderAlarm DecideNewOrderAlarm(const NewOrderChange &change, bool newOrderAlertOn, bool passCancelAlertOn);

// The counters and blink counters of the main window's new-order alerts, kept for the whole run.
class NewOrderAlerts {
 public:
  QVector<TNewOrderCount> NewOrderCounters;
  int AlarmBlinkNew = 0;         // blinks left of the "신규오더" lamp
  int AlarmBlinkPassCancel = 0;  // blinks left of the "오더패스취소" lamp

  // The new-order poll's handler: applies the reply, plays the alarm's sound and sets its blink
  // counter to 3. The first reply after start is the baseline and raises no alarm.
  NewOrderAlarm handleReply(const QString &reply, bool newOrderAlertOn, bool passCancelAlertOn, AlertSound &sound);
  bool baselineTaken() const { return baselineTaken_; }

 private:
  bool baselineTaken_ = false;
};

}  // namespace drav
