/*
 * Places phone calls by one of two routes chosen by the CTI kind, and runs the pop-up menu that
 * starts them. The menu stores the selected phone and order, and a click passes them through
 * PhoneMenuCall, which filters short numbers before handing on to the call function. Kind 1 writes
 * a text line through the supplied writer and reports nothing back. Kind 3 creates one
 * self-deleting request per call, which moves through its phases on socket and timer events and
 * finally lowers the pending count and emits callFinished.
 */
#include "shell/calls/make_call.h"

#include <QAction>
#include <QHostAddress>
#include <QMenu>
#include <QTcpSocket>
#include <QTimer>

#include "core/app_context.h"

namespace drav {

namespace {
// Pads or cuts to exactly 15 characters, since the frame has fixed positions: "01012345678" gets 4
// blanks after it, and a 17-character value loses its last 2.
QByteArray field15(const QString &value) { return value.leftJustified(15, QLatin1Char(' '), true).toLatin1(); }

// One call request to the telephony program: connect, write the frame, give the program its time,
// close. Each step has its own bound on one timer; the request reports once and deletes itself.
class TelephonyCallRequest : public QObject {
 public:
  // Filled by position in callThroughTelephonyProgram, so the order of the fields must match the
  // list there.
  struct Bounds {
    int connectMs;
    int writeMs;
    int afterSendMs;
    int closeMs;
  };

  TelephonyCallRequest(QObject *parent, QByteArray frame, Bounds bounds, std::function<void(bool)> done)
      : QObject(parent), frame_(std::move(frame)), bounds_(bounds), done_(std::move(done)) {
    MasulTCPSend = new QTcpSocket(this);
    MasulTCPSend->setObjectName(QStringLiteral("MasulTCPSend"));
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &TelephonyCallRequest::timedOut);
    connect(MasulTCPSend, &QTcpSocket::connected, this, &TelephonyCallRequest::connected);
    connect(MasulTCPSend, &QTcpSocket::bytesWritten, this, &TelephonyCallRequest::written);
    connect(MasulTCPSend, &QTcpSocket::disconnected, this, &TelephonyCallRequest::peerGone);
    connect(MasulTCPSend, &QTcpSocket::errorOccurred, this, &TelephonyCallRequest::failed);
  }

  // Cuts the socket's signals first, so closing the socket during destruction cannot call back
  // into a half-destroyed object. done_ is not called on this path, so a dropped request reports
  // no result.
  ~TelephonyCallRequest() override { MasulTCPSend->disconnect(this); }

  // The phase is set before connecting because connected() ignores the signal in any other phase.
  void start(quint16 port) {
    phase_ = Connecting;
    timer_->start(bounds_.connectMs);
    MasulTCPSend->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
  }

 private:
  enum Phase { Idle, Connecting, Writing, AfterSend, Closing, Done };

  void connected() {
    if (phase_ != Connecting) return;
    phase_ = Writing;
    timer_->start(bounds_.writeMs);
    MasulTCPSend->write(frame_);
  }

  // The socket may report the frame in parts: 40 of 77 bytes keeps waiting under the same write
  // bound, and the next 37 complete it. The count means bytes handed to the system, not bytes read
  // by the program.
  void written(qint64 bytes) {
    if (phase_ != Writing) return;
    written_ += bytes;
    if (written_ < frame_.size()) return;
    phase_ = AfterSend;
    timer_->start(bounds_.afterSendMs);
  }

  // The program closed the connection: after the frame went out that is its acknowledgement.
  void peerGone() {
    if (phase_ == AfterSend || phase_ == Closing)
      end(true);
    else
      end(false);
  }

  // Before the whole frame is out, an error means failure. Afterwards it no longer changes the
  // result, because the frame has already gone.
  void failed(QAbstractSocket::SocketError error) {
    if (phase_ == AfterSend || phase_ == Closing) {
      if (error == QAbstractSocket::RemoteHostClosedError) return;  // disconnected() follows
      end(true);
      return;
    }
    end(false);
  }

  void timedOut() {
    switch (phase_) {
      case AfterSend:
        phase_ = Closing;
        // Started before the close, because the close may finish at once and end the request,
        // which stops the timer. Starting it afterwards would leave it running on a finished
        // request.
        timer_->start(bounds_.closeMs);
        MasulTCPSend->disconnectFromHost();  // sends what is left, then closes
        if (MasulTCPSend->state() == QAbstractSocket::UnconnectedState) end(true);
        return;
      case Closing: end(true); return;
      default:
        end(false);  // no connection or the frame not taken in time
        return;
    }
  }

  // The single exit for success, failure and timeout. The Done phase makes a second call do
  // nothing, and the signals are cut before abort() so that dropping the connection does not
  // report again.
  void end(bool sent) {
    if (phase_ == Done) return;
    phase_ = Done;
    timer_->stop();
    MasulTCPSend->disconnect(this);
    MasulTCPSend->abort();
    // The receiver of the result may end the owner, and with it this request: nothing is touched after.
    const std::function<void(bool)> done = std::move(done_);
    deleteLater();
    if (done) done(sent);
  }

  QTcpSocket *MasulTCPSend = nullptr;
  QTimer *timer_ = nullptr;
  QByteArray frame_;
  Bounds bounds_;
  std::function<void(bool)> done_;
  Phase phase_ = Idle;
  qint64 written_ = 0;
};
}  // namespace

// The length is 9 + 20 + 2 + 3 × 15 + 1 = 77 characters. The fields have no separators, so a
// change to any width moves everything behind it.
QByteArray BuildCallRequestFrame(const QString &number, const QString &outerNum, const QString &extNum) {
  QByteArray frame("#25015001");
  frame += QByteArray(20, ' ');
  frame += QByteArray(2, ' ');
  frame += field15(number);
  frame += field15(outerNum);
  frame += field15(extNum);
  frame += '$';
  return frame;
}

ClickToCall::ClickToCall(const TCTI_Server &cti, quint16 callPort, CidLineWriter writeCidLine, int connectTimeoutMs,
                         QObject *parent)
    : QObject(parent),
      cti_(cti),
      callPort_(callPort),
      writeCidLine_(std::move(writeCidLine)),
      connectTimeoutMs_(connectTimeoutMs) {}

ClickToCall::~ClickToCall() = default;

void ClickToCall::MakeCall(const QString &number) {
  switch (cti_.Type) {
    case 1:
      // The trim only tests whether there is a user ID; the line carries the ID as stored. ID "u1"
      // and number "0212345678" give "CALL:u1;0212345678". The writer's result is not used.
      if (cti_.WithCid && !cti_.UserId.trimmed().isEmpty() && writeCidLine_)
        writeCidLine_(QStringLiteral("CALL:") + cti_.UserId + QLatin1Char(';') + number);
      break;
    case 3: callThroughTelephonyProgram(number); break;
    default: break;
  }
}

void ClickToCall::callThroughTelephonyProgram(const QString &number) {
  // Counted before the start and lowered before callFinished is emitted, so a slot that reads
  // pendingCalls() no longer sees the request that just ended. Several requests can overlap, each
  // with its own socket.
  ++pending_;
  auto *request =
      new TelephonyCallRequest(this, BuildCallRequestFrame(number, cti_.OuterNum, cti_.ExtNum),
                               {connectTimeoutMs_, kWriteTimeoutMs, kAfterSendMs, kCloseTimeoutMs}, [this](bool sent) {
                                 --pending_;
                                 emit callFinished(sent);
                               });
  request->start(callPort_);
}

void PhoneMenuCall(const QString &selectedPhone, int selectedOrderNo, const QString &companyInView,
                   const QString &phoneOrderCompany, const std::function<void(const QString &)> &makeCall,
                   const std::function<void(int)> &showReturnCallSheet) {
  const QString number = selectedPhone.trimmed();
  // The length counts punctuation too: "5551234" (7) stops here, while "555-1234" (8) is called.
  // Stopping here also skips the return-pickup sheet.
  if (number.size() <= 7) return;
  if (makeCall) makeCall(number);
  // The sheet opens without waiting for the call's result. The check for an empty phone-order code
  // matters because CallClick passes an empty company when none is selected, and two empty codes
  // would match.
  if (!phoneOrderCompany.isEmpty() && companyInView == phoneOrderCompany && selectedOrderNo > 0 && showReturnCallSheet)
    showReturnCallSheet(selectedOrderNo);
}

PhoneCallMenu::PhoneCallMenu(QWidget *parent, const QString &phoneOrderCompany,
                             std::function<void(const QString &)> makeCall,
                             std::function<void(int)> showReturnCallSheet)
    : QObject(parent),
      phoneOrderCompany_(phoneOrderCompany),
      makeCall_(std::move(makeCall)),
      showReturnCallSheet_(std::move(showReturnCallSheet)) {
  ppMenuTel = new QMenu(parent);
  ppMenuTel->setObjectName(QStringLiteral("ppMenuTel"));
  actCall = ppMenuTel->addAction(QStringLiteral("전화걸기"));
  actHangUp = ppMenuTel->addAction(QStringLiteral("전화끊기"));
  connect(actCall, &QAction::triggered, this, &PhoneCallMenu::CallClick);
}

// The selection is kept in members because QMenu::popup returns at once and the click comes later.
void PhoneCallMenu::popup(const QPoint &globalPos, const QString &phone, int orderNo) {
  SelectedPhone = phone;
  SelectedPhoneOrderNo = orderNo;
  ppMenuTel->popup(globalPos);
}

void PhoneCallMenu::CallClick() {
  // The company is read at the click, not when the menu opened. An index outside the list, such as
  // -1, gives an empty code: the call is still placed but no sheet opens.
  const QString company = App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size()
                              ? App().ComInfoList[App().CurComIndex].f_com_no.str()
                              : QString();
  PhoneMenuCall(SelectedPhone, SelectedPhoneOrderNo, company, phoneOrderCompany_, makeCall_, showReturnCallSheet_);
}

}  // namespace drav
