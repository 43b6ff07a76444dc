#pragma once
// The one job slot the driver boards share for the work they do a step at a time when the program
// has nothing else to do: the control board's real-time movement and the dispatch board's card
// loader. One job holds the slot at a time; a job installed in it runs from the event loop once the
// pending events are handled, and again after each run while it stays installed (a job removes
// itself when its step is done). While the dispatch board loads its cards
// (App().DispatchBoardRefreshing) the slot is the loader's, and the control board neither installs
// nor removes its step.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace drav {

class BoardIdleSlot : public QObject {
  Q_OBJECT
 public:
  static BoardIdleSlot &instance();

  // `owner` installs its step, in place of whatever held the slot. The step goes with its owner.
  void install(QObject *owner, std::function<void()> step);
  // Empties the slot when `owner` holds it.
  void remove(const QObject *owner);
  bool heldBy(const QObject *owner) const { return owner && owner_ == owner && bool(step_); }
  bool empty() const { return !owner_ || !step_; }

 private:
  BoardIdleSlot();
  void run();

  QPointer<QObject> owner_;
  std::function<void()> step_;
  QTimer timer_;
};

}  // namespace drav
