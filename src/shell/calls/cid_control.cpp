#include "shell/calls/cid_control.h"

#include "core/app_context.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/shell_context.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace drav {

CidControl::CidControl(CallHost &host, QLabel *statusPanel, const CidSettings &cidSettings, QObject *parent)
    : QObject(parent), settings(cidSettings), host_(host), panel_(statusPanel) {
  if (panel_) panel_->installEventFilter(this);
}

CidControl::~CidControl() {
  // Asks each to stop and waits: every wait of the link is bounded.
  for (const QPointer<TCID_Thread> &t : retired_) delete t.data();
  if (CidThread) delete CidThread;
}

void CidControl::paint(const QString &text, const QColor &colour) {
  if (!panel_) return;
  panel_->setText(text);
  panel_->setAutoFillBackground(true);
  QPalette pal = panel_->palette();
  pal.setColor(QPalette::Window, colour);
  panel_->setPalette(pal);
}

bool CidControl::statusOn() const {
  switch (Shell().CidServer.TYPE) {
    case 1:
    case 2: return CidThread && CidThread->isLinkOpen();
    case 3: return telephony_ && telephony_->isListening();
    default: return false;
  }
}

void CidControl::ShowCidStatus() {
  if (statusOn())
    paint(kCidOnText, kCidOnColor);
  else
    paint(kCidOffText, kCidOffColor);
}

void CidControl::ConnectCid() {
  switch (Shell().CidServer.TYPE) {
    case 1:
    case 2: {
      if (CidThread) {  // a link runs already
        ShowCidStatus();
        return;
      }
      if (discovery_) return;  // its answer connects
      paint(kCidConnectingText, kCidOffColor);
      discovery_ = StartFindCidServer(Shell().CidServer, App().CurUser.f_user_ID, settings, this,
                                      [this](const CidDiscovery &d) { discoveryDone(d); });
      return;
    }
    case 3: {
      if (telephony_) telephony_->stop();
      const bool listening = telephony_ && telephony_->start(settings.telephonyPort);
      CidLink.State.store(listening ? kCidConnected : kCidOff);
      SetCidOn(listening);
      ShowCidStatus();
      return;
    }
    default: ShowCidStatus(); return;
  }
}

void CidControl::discoveryDone(const CidDiscovery &d) {
  discovery_ = nullptr;
  // The set-up may have changed the kind meanwhile, or a link started otherwise.
  if ((Shell().CidServer.TYPE != 1 && Shell().CidServer.TYPE != 2) || CidThread) {
    ShowCidStatus();
    return;
  }
  if (d.found.Host.isEmpty()) {
    ShowCidStatus();
    if (d.nameUnmatched) emit serversOffered(d.candidates);
    return;
  }
  Shell().CidServer.Host = d.found.Host;
  Shell().CidServer.Port = d.found.Port;
  Shell().CidServer.ReplyPort = d.found.ReplyPort;
  Shell().CidServer.CidNo = d.found.CidNo;
  startLink();
}

void CidControl::startLink() {
  auto *t = new TCID_Thread(Shell().CidServer.Host, static_cast<quint16>(std::clamp(Shell().CidServer.Port, 0, 65535)),
                            CidLink.LoginLine, linkTimings);
  connect(t, &TCID_Thread::loggedIn, this, [this] {
    SetCidOn(true);
    ShowCidStatus();
  });
  connect(t, &TCID_Thread::lineReceived, this, &CidControl::HandleCidLine);
  connect(t, &QThread::finished, this, [this, t] {
    const bool current = CidThread == t;
    if (current) CidThread = nullptr;
    retired_.removeAll(t);
    t->deleteLater();
    if (current) linkEnded();
  });
  t->start();
}

// The link thread has ended (a refused login, given up after losing the connection, or stopped).
void CidControl::linkEnded() {
  CidLink.State.store(kCidLost);
  Shell().CidServer.Host.clear();
  paint(kCidOffText, kCidOffColor);
}

// The running link stops taking calls at once and is no longer the link; its thread ends on its
// own within its bounded waits and is deleted then.
void CidControl::retireLink() {
  TCID_Thread *t = CidThread;
  if (!t) return;
  disconnect(t, &TCID_Thread::lineReceived, this, nullptr);
  disconnect(t, &TCID_Thread::loggedIn, this, nullptr);
  t->requestInterruption();
  CidThread = nullptr;
  retired_.removeAll(nullptr);
  retired_ << t;
}

void CidControl::StopCid() {
  delete discovery_;
  retireLink();
  if (telephony_) telephony_->stop();
  CidLink.State.store(kCidOff);
  ShowCidStatus();
}

void CidControl::RestartCid() {
  StopCid();
  if (Shell().CidServer.TYPE >= 1 && Shell().CidServer.TYPE <= 3) ConnectCid();
}

void CidControl::StatusPanelClick() {
  switch (Shell().CidServer.TYPE) {
    case 1:
    case 2:
      if (!CidThread) {
        ConnectCid();
        return;
      }
      retireLink();
      CidLink.State.store(kCidOff);
      SetCidOn(false);
      ShowCidStatus();
      return;
    case 3:
      if (telephony_ && telephony_->isListening()) {
        telephony_->stop();
        CidLink.State.store(kCidOff);
        SetCidOn(false);
        ShowCidStatus();
      } else {
        ConnectCid();
      }
      return;
    default:
      CidLink.State.store(kCidOff);
      SetCidOn(false);
      ShowCidStatus();
      return;
  }
}

void CidControl::HandleCidLine(const QString &line) {
  if (CidLink.State.load() != kCidConnected || line.isEmpty()) return;
  if (host_.autoCallReception())
    ShowCallOrder(host_, line, 1);
  else
    ShowCidStatus();
}

bool CidControl::WriteCidLine(const QString &line) { return CidThread && CidThread->queueLine(line); }

void CidControl::Terminate() {
  delete discovery_;
  for (const QPointer<TCID_Thread> &t : retired_)
    if (t) t->requestInterruption();
  if (CidThread) CidThread->requestInterruption();
}

bool CidControl::eventFilter(QObject *watched, QEvent *event) {
  // The event type first: the panel still sends events while its destructor runs, when it is no
  // longer a QLabel and panel_ must not be read as one; a mouse press only comes to a live panel.
  if (event->type() == QEvent::MouseButtonPress && watched == panel_ &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    StatusPanelClick();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
