#pragma once
// The control board's real-time movement ("실시간이동"): between two list refreshes one listed
// driver after the other is asked for his position ("@1;" + position key + ";", on a short-lived
// thread) and his marker moved on the map, at a pace set by the number of listed drivers. Each
// pacing tick installs the cycle's step in the job slot the driver boards share (BoardIdleSlot):
// the step either asks for the next driver or applies the reply that came, then starts the pacing
// timer again. While the dispatch board loads its cards (App().DispatchBoardRefreshing) no request
// is made; that board starts the cycle again when it has loaded its last card (MoveReady cleared,
// Timer7 started).
#include "drivercontrol/logic/control_live.h"

#include <QObject>
#include <QString>

class QThread;
class QTimer;

namespace drav {

class Tfrm_DRAV2_S72;
struct LineReply;

class ControlMovement : public QObject {
  Q_OBJECT
 public:
  explicit ControlMovement(Tfrm_DRAV2_S72 &board);
  ~ControlMovement() override;

  QTimer *Timer7 = nullptr;  // the pacing
  int MoveCursor = -1;       // the grid row asked for last; -1 none
  QString PolledDriverNo;
  int PolledPosKey = 0;
  PositionReply Reply;
  bool MoveReady = false;  // a reply for the row at MoveCursor waits to be applied
  bool StepRunning = false;

  // "실시간이동" ticked or unticked: ticked starts the pacing; unticked stops the cycle at its next tick.
  void FlatCheckBox3Click(bool ticked);
  // The pacing tick.
  void Timer7Timer();
  // The cycle's step, run from the shared job slot.
  void IdleMoveStep();
  // The window closes: no tick, no step, no reply any more.
  void stop();
  bool requestRunning() const { return thread_ != nullptr; }

 signals:
  // A position request has ended and its reply was taken or discarded.
  void replyChecked();
  // A driver's marker was moved (grid row).
  void driverMoved(int row);

 private:
  void startRequest();
  void CheckReply(const LineReply &reply, int cursor, const QString &drvNo);
  void install();

  Tfrm_DRAV2_S72 &board_;
  QThread *thread_ = nullptr;
};

}  // namespace drav
