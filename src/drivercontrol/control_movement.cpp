/*
 * Asks the server for one listed driver's position at a time and carries the answer into the car
 * record, the grid row and the map marker. Control goes round a loop: Timer7 fires, its handler
 * puts IdleMoveStep into the shared slot, the step starts a request thread, CheckReply stores the
 * answer and installs the step again, and that second run applies the answer and restarts Timer7.
 * MoveReady decides which half of the step runs. MoveCursor and PolledDriverNo tie an answer to
 * the row it was asked for, because the list can change in between.
 */
#include "drivercontrol/control_movement.h"

#include "core/app_context.h"
#include "drivercontrol/board_idle_slot.h"
#include "drivercontrol/control_board_window.h"
#include "drivercontrol/logic/driver_map.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/line_client.h"

#include <QCheckBox>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

namespace drav {

namespace {

const QString kLime = QStringLiteral("color: #00c000;");

}  // namespace

ControlMovement::ControlMovement(Tfrm_DRAV2_S72 &board) : QObject(&board), board_(board) {
  Timer7 = new QTimer(this);
  Timer7->setObjectName(QStringLiteral("Timer7"));
  // Single-shot, so a new round starts when the code has finished with the last one; a slow reply
  // stretches the pace instead of piling up ticks.
  Timer7->setSingleShot(true);
  Timer7->setInterval(1000);
  connect(Timer7, &QTimer::timeout, this, &ControlMovement::Timer7Timer);
}

ControlMovement::~ControlMovement() {
  // The job in the slot captures this object, so it has to be taken out before the object goes.
  BoardIdleSlot::instance().remove(this);
  if (thread_) {
    // Its reply is not wanted any more; the request ends within its two half-second time-outs.
    thread_->disconnect(this);
    thread_->wait();
    delete thread_;
  }
}

void ControlMovement::install() {
  BoardIdleSlot::instance().install(this, [this] { IdleMoveStep(); });
}

void ControlMovement::FlatCheckBox3Click(bool ticked) {
  if (!ticked) return;
  // Drops an answer left from an earlier run, so the first step asks for a fresh position.
  MoveReady = false;
  Timer7->start();
}

void ControlMovement::Timer7Timer() {
  Timer7->stop();
  const bool ticked = board_.FlatCheckBox3->isChecked();
  // An unticked box ends the cycle here, since nothing restarts the timer; a loading dispatch
  // board just costs another interval.
  if (!ticked || App().DispatchBoardRefreshing) {
    if (ticked) Timer7->start();
    return;
  }
  // Worked out again at each tick, so the pace follows the current length of the list from the
  // next start on.
  Timer7->setInterval(MovementIntervalMs(board_.model->rowCount()));
  install();
}

void ControlMovement::IdleMoveStep() {
  StepRunning = true;
  if (!App().DispatchBoardRefreshing) BoardIdleSlot::instance().remove(this);
  if (!MoveReady) {
    const QVector<QStringList> &rows = board_.model->rows();
    if (board_.CarInfos.isEmpty() || rows.isEmpty()) {
      // Nobody listed: the next tick looks again.
      MoveCursor = -1;
      Timer7->start();
    } else {
      // Wraps at the shorter of the two lists: with 3 cars and 3 rows, cursor 2 goes to 0, and -1
      // also goes to 0.
      MoveCursor = MoveCursor + 1 >= board_.CarInfos.size() || MoveCursor + 1 >= rows.size() ? 0 : MoveCursor + 1;
      PolledDriverNo = rows[MoveCursor].value(kCtlDrvNo).trimmed();
      PolledPosKey = rows[MoveCursor].value(kCtlPosKey).trimmed().toInt();
      startRequest();
    }
  } else {
    // The list may have been read again since the answer was accepted, so the car at the cursor
    // must still be the driver who was asked.
    if (MoveCursor >= 0 && MoveCursor < board_.CarInfos.size() &&
        board_.CarInfos[MoveCursor].DriverNo == PolledDriverNo && Reply.movable()) {
      TCarInfo &car = board_.CarInfos[MoveCursor];
      car.Lat = Reply.lat;
      car.Lon = Reply.lon;
      // The degrees are scaled and cut towards zero: "37.5" becomes 13500000.
      car.LatUnits = int(std::trunc(Reply.lat.toDouble() * 360000.0));
      car.LonUnits = int(std::trunc(Reply.lon.toDouble() * 360000.0));
      board_.FlatCheckBox3->setStyleSheet(kLime);
      const int row = MoveCursor;
      if (row < board_.model->rowCount()) {
        board_.model->setCell(row, kCtlLat, Reply.lat);
        board_.model->setCell(row, kCtlLon, Reply.lon);
        board_.model->setCell(row, kCtlPlace, Reply.place);
      }
      board_.WebBrowser1->RunScript(DriverMoveCall(PolledDriverNo, Reply));
      // The caption shows the move for a moment.
      QTimer::singleShot(150, board_.FlatCheckBox3, [box = board_.FlatCheckBox3] { box->setStyleSheet(QString()); });
      emit driverMoved(row);
    }
    MoveReady = false;
    Timer7->start();
  }
  StepRunning = false;
}

void ControlMovement::startRequest() {
  if (thread_ || board_.ListRefreshing) {
    // The list is being read again (or the last request is still out): this driver is asked at the
    // next tick, so the cycle goes on after the refresh.
    MoveCursor = std::max(-1, MoveCursor - 1);
    Timer7->start();
    return;
  }
  const LineRequest request = MakeLineRequest(ServiceEndpoint(DispatchPort::Drivers), DriverPositionLine(PolledPosKey),
                                              ReplyRead::OneLine, kMovementConnectMs, kMovementReadMs);
  // Shared by the thread and the finished handler, so the result outlives whichever lets go first.
  auto reply = std::make_shared<LineReply>();
  const int cursor = MoveCursor;
  const QString drvNo = PolledDriverNo;
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("ControlDriverPosition"));
  connect(thread_, &QThread::finished, this, [this, reply, cursor, drvNo] {
    thread_->deleteLater();
    thread_ = nullptr;
    CheckReply(*reply, cursor, drvNo);
  });
  thread_->start();
}

void ControlMovement::CheckReply(const LineReply &reply, int cursor, const QString &drvNo) {
  if (MoveCursor >= 0) {
    const QVector<QStringList> &rows = board_.model->rows();
    if (MoveCursor == cursor && MoveCursor < rows.size() && rows[MoveCursor].value(kCtlDrvNo).trimmed() == drvNo) {
      // A failed request leaves the fields empty: the driver stays where he is.
      Reply = reply.ok() ? PositionReplyOf(reply.text) : PositionReply();
      MoveReady = true;
    } else {
      // The list changed under the request: start again from the first row.
      MoveCursor = -1;
      MoveReady = false;
    }
  }
  if (!App().DispatchBoardRefreshing) install();
  emit replyChecked();
}

void ControlMovement::stop() {
  Timer7->stop();
  BoardIdleSlot::instance().remove(this);
  MoveReady = false;
}

}  // namespace drav
