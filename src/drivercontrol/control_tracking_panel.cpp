/*
 * Follows the selected driver on a small map by repeating one cycle: Timer3 fires, a thread asks
 * for the position, applyReply writes the label and moves the marker, and success starts Timer3
 * again. The timer is single-shot, so a path that does not restart it ends the tracking.
 * TrackingBusy and the board's BoardIdle mark a tick in progress; they are set in Timer3Timer and
 * released in tickDone, which the paths out of a started tick must reach. The driver's data lives
 * in the board's Tracking record, which this panel reads and whose label it updates.
 */
#include "drivercontrol/control_tracking_panel.h"

#include "core/text/bgr_color.h"
#include "drivercontrol/board_window.h"
#include "drivercontrol/control_board_window.h"
#include "drivercontrol/logic/driver_map.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/dispatch/line_client.h"
#include "ui/panel_drag.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

namespace {

// XiButton19Click compares the current size with kSmall to decide which way to switch, so the
// panel must take exactly one of these sizes.
const QSize kSmall(360, 248);
const QSize kLarge(640, 480);

// Brings the panel to front when its driver label or title is clicked.
class RaiseOnClick : public QObject {
 public:
  // The filter is a child of the watched widget and is deleted with it, so nobody needs to keep
  // the pointer.
  RaiseOnClick(QWidget *watched, QWidget *panel) : QObject(watched), panel_(panel) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress) panel_->raise();
    // Returning false passes the press on, so the watched widget and its other filters still
    // receive it.
    return false;
  }

 private:
  QWidget *panel_;
};

}  // namespace

ControlTrackingPanel::ControlTrackingPanel(Tfrm_DRAV2_S72 &board) : QFrame(&board), board_(board) {
  setObjectName(QStringLiteral("pan_Tracking"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(2);

  auto *title = new QHBoxLayout;
  title->setSpacing(2);
  lbl_Title = ui::label("lbl_TrackingTitle", QStringLiteral("기사위치"), this, title);
  lbl_Title->setStyleSheet(QStringLiteral("QLabel { background: #4A6EA9; color: white; padding: 2px; }"));
  Label12 = ui::label("Label12", QString(), this, title);
  lbl_Driver = ui::label("lbl_TrackedDriver", QString(), this, title);
  title->addStretch(1);
  XiButton19 = ui::button("XiButton19", QStringLiteral("□"), this, title);
  XiButton19->setFixedWidth(24);
  XiButton19->setToolTip(QStringLiteral("크기"));
  FlatSpeedButton1 = ui::button("FlatSpeedButton1", QStringLiteral("X"), this, title);
  FlatSpeedButton1->setFixedWidth(24);
  FlatSpeedButton1->setToolTip(QStringLiteral("닫기"));
  lay->addLayout(title);
  new ui::TitleBarDrag(lbl_Title, this);
  new RaiseOnClick(lbl_Title, this);
  new RaiseOnClick(Label12, this);

  WebBrowser2 = CreateMapView(this, 15000);
  WebBrowser2->widget()->setObjectName(QStringLiteral("WebBrowser2"));
  lay->addWidget(WebBrowser2->widget(), 1);

  auto *bottom = new QHBoxLayout;
  bottom->setSpacing(2);
  CheckBox1 = ui::make<QCheckBox>("CheckBox1", this, QStringLiteral("위치추적"));
  // Ticked before toggled is connected further down; otherwise building the hidden panel would
  // already start the timer.
  CheckBox1->setChecked(true);
  bottom->addWidget(CheckBox1);
  bottom->addStretch(1);
  const std::array<std::pair<const char *, QString>, 3> types = {std::pair{"FlatSpeedButton5", QStringLiteral("위성")},
                                                                 std::pair{"FlatSpeedButton6", QStringLiteral("중첩")},
                                                                 std::pair{"FlatSpeedButton7", QStringLiteral("지도")}};
  // The tags run against the array index: element 2 carries tag 0. That is the type taken as
  // showing at the start, hence btn_MapType[2] is disabled below.
  const std::array<int, 3> tags = {2, 1, 0};
  for (size_t i = 0; i < types.size(); ++i) {
    btn_MapType[i] = ui::fitToCaption(ui::button(types[i].first, types[i].second, this, bottom));
    btn_MapType[i]->setProperty("Tag", tags[i]);
    connect(btn_MapType[i], &QPushButton::clicked, this, [this, tag = tags[i]] { FlatSpeedButton5Click(tag); });
  }
  btn_MapType[2]->setEnabled(false);
  lay->addLayout(bottom);

  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setSingleShot(true);
  connect(Timer3, &QTimer::timeout, this, &ControlTrackingPanel::Timer3Timer);
  connect(FlatSpeedButton1, &QPushButton::clicked, this, &ControlTrackingPanel::FlatSpeedButton1Click);
  connect(XiButton19, &QPushButton::clicked, this, &ControlTrackingPanel::XiButton19Click);
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      Timer3->start(kTrackingSelectMs);
    else
      Timer3->stop();
  });

  resize(kSmall);
  hide();
}

// The flag is cleared first because map callbacks may still be pending, and they test it before
// touching the panel. The finished connection is cut before the wait, so the reply handler is not
// run for a panel being destroyed.
ControlTrackingPanel::~ControlTrackingPanel() {
  *alive_ = false;
  Timer3->stop();
  if (thread_) {
    thread_->disconnect(this);
    thread_->wait();
    delete thread_;
  }
}

void ControlTrackingPanel::placeAtRight() {
  // A board 1200 wide puts the small panel at x = 840; one narrower than the panel gives a
  // negative difference, held at 0 so the left edge stays in view.
  move(std::max(0, board_.width() - width()), board_.pan_MapTools ? board_.pan_MapTools->geometry().bottom() + 2 : 0);
}

void ControlTrackingPanel::showDriverLabel() {
  Label12->setText(board_.Tracking.drvId);
  lbl_Driver->setText(board_.Tracking.label);
}

void ControlTrackingPanel::FlatButton3Click() {
  if (isVisible()) {
    PaintButtonFace(board_.FlatButton3, BgrColor(0xF0F0F0));
    hide();
    Timer3->stop();
    return;
  }
  // Opening needs a selected driver; without one neither the button face nor the panel changes.
  if (board_.SelectedDriverNo.isEmpty()) return;
  Timer3->stop();
  PaintButtonFace(board_.FlatButton3, Qt::yellow);
  placeAtRight();
  show();
  raise();
  showDriverLabel();
  LoadTrackingPage();
  // A tick in progress ends first; its end starts the timer as the tick says.
  if (!TrackingBusy) Timer3->start(kTrackingFirstMs);
}

void ControlTrackingPanel::FlatSpeedButton1Click() {
  PaintButtonFace(board_.FlatButton3, QColor());
  hide();
  Timer3->stop();
}

void ControlTrackingPanel::driverSelected() {
  if (!isVisible()) return;
  showDriverLabel();
  // During a tick the timer is left alone, as the end of that tick decides whether it runs again.
  if (!TrackingBusy) Timer3->start(kTrackingSelectMs);
}

void ControlTrackingPanel::XiButton19Click() {
  resize(size() == kSmall ? kLarge : kSmall);
  // Growing or shrinking moves the right edge, so x is worked out again; y stays where the user
  // dragged the panel.
  move(std::max(0, board_.width() - width()), y());
}

void ControlTrackingPanel::FlatSpeedButton5Click(int tag) {
  // All three are reset before one is marked, so the previous choice becomes clickable again and
  // just the current type stays disabled.
  for (QPushButton *b : btn_MapType) {
    PaintButtonFace(b, BgrColor(0xFFACAC));
    b->setEnabled(true);
  }
  for (QPushButton *b : btn_MapType) {
    if (b->property("Tag").toInt() != tag) continue;
    PaintButtonFace(b, BgrColor(0x80FF00));
    b->setEnabled(false);
  }
  WebBrowser2->RunScript(MapTypeCall(tag));
}

void ControlTrackingPanel::LoadTrackingPage() {
  WebBrowser2->LoadHtmlToBrowser(TrackingPageHtml(ControlBoardSettingsNow().tracking));
}

void ControlTrackingPanel::Timer3Timer() {
  if (thread_) return;  // the last request is still out; its end decides what comes next
  board_.BoardIdle = false;
  Timer3->stop();
  TrackingBusy = true;
  // The starts with kTrackingFirstMs and kTrackingSelectMs also changed the stored interval.
  // Setting it back here makes the plain start() after a moved marker use the regular pace.
  Timer3->setInterval(kTrackingEveryMs);
  if (board_.Tracking.drvNo.isEmpty()) {
    FlatSpeedButton1Click();
    tickDone();
    return;
  }
  const LineRequest request =
      MakeLineRequest(ServiceEndpoint(DispatchPort::Drivers), DriverPositionLine(board_.Tracking.posKey),
                      ReplyRead::OneLine, kTrackingConnectMs, kTrackingReadMs);
  auto reply = std::make_shared<LineReply>();
  thread_ = QThread::create([request, reply] { *reply = RunLineRequest(request); });
  thread_->setObjectName(QStringLiteral("ControlTracking"));
  connect(thread_, &QThread::finished, this, [this, reply] {
    thread_->deleteLater();
    thread_ = nullptr;
    applyReply(*reply);
  });
  thread_->start();
}

void ControlTrackingPanel::applyReply(const LineReply &reply) {
  if (!reply.ok()) {
    // The request failed, so the host is switched for later requests; Timer3 is not restarted and
    // the tracking rests.
    SwitchHostAfterFailure(DispatchPort::Drivers);
    tickDone();
    return;
  }
  const PositionReply position = PositionReplyOf(reply.text);
  if (position.noData || reply.noData) {
    tickDone();
    return;
  }
  board_.Tracking.label = board_.Tracking.name + QStringLiteral(" / ") + position.place;
  showDriverLabel();
  // Both map callbacks can arrive after the panel is gone. The weak pointer tells them so without
  // keeping the flag alive, and the script is built beforehand so a later selection cannot alter
  // it.
  std::weak_ptr<bool> alive = alive_;
  const QString call = MoveMarkerCall(position, board_.Tracking.iconCode);
  WebBrowser2->WhenPageReady([this, alive, call](bool) {
    if (!alive.lock() || !*alive.lock()) return;
    WebBrowser2->RunScriptChecked(call, [this, alive](bool ok) {
      if (!alive.lock() || !*alive.lock()) return;
      if (ok) {
        // The box is read at the end of the tick because it may have been unticked while the
        // request was out.
        if (CheckBox1->isChecked()) Timer3->start();
      } else {
        // The page could not place the marker (no map on it): the panel goes as its close button does.
        FlatSpeedButton1Click();
      }
      tickDone();
    });
  });
}

void ControlTrackingPanel::tickDone() {
  TrackingBusy = false;
  board_.BoardIdle = true;
  emit tickEnded();
}

}  // namespace drav
