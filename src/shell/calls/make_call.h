#pragma once
// Click-to-call for the configured CTI kind, and the board's phone pop-up menu.
//
// Kind 1 (telecom operator control) writes "CALL:<user ID>;<number>" on the caller-ID link when
// the with-caller-ID flag is set and there is a user ID. Kind 3 (the telephony program on this
// workstation) sends one call-request frame over TCP to the loopback address:
//   "#25015001" + 22 blanks + number, outgoing number and extension, each left-aligned in 15
//   characters + "$" (77 characters, no line end), on a connection of its own that is closed after.
// Any other kind places no call.
#include "core/types/records.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace drav {

// The call-request frame for the telephony program (77 characters); longer fields are cut to 15.
QByteArray BuildCallRequestFrame(const QString &number, const QString &outerNum, const QString &extNum);

// Places the operator's calls. Nothing here waits on the calling thread: the kind-3 request is
// sent by a socket of its own on the event loop, with a bound on its connect, its write and the
// close that follows, and its result is reported by callFinished.
class ClickToCall : public QObject {
  Q_OBJECT
 public:
  // Writes one line on the caller-ID link; false when there is no link or the write failed.
  using CidLineWriter = std::function<bool(const QString &line)>;
  static constexpr int kConnectTimeoutMs = 1000;
  static constexpr int kWriteTimeoutMs = 1000;
  // After the frame is written the program has this long to take it (it may close the connection
  // itself meanwhile); then the connection is closed.
  static constexpr int kAfterSendMs = 500;
  // A connection still closing this long after the close is dropped.
  static constexpr int kCloseTimeoutMs = 100;

  // cti is read at each call (the CTI set-up may change it meanwhile) and must outlive this object.
  ClickToCall(const TCTI_Server &cti, quint16 callPort, CidLineWriter writeCidLine,
              int connectTimeoutMs = kConnectTimeoutMs, QObject *parent = nullptr);
  ~ClickToCall() override;

  // Places the call and returns at once; every failure is silent for the operator. A kind-3 request
  // still under way when this object is destroyed is dropped.
  void MakeCall(const QString &number);
  // Kind-3 requests under way.
  int pendingCalls() const { return pending_; }

 signals:
  // A kind-3 request has ended: sent when the whole frame went out on the program's connection,
  // false when the program could not be reached or did not take the frame in time.
  void callFinished(bool sent);

 private:
  void callThroughTelephonyProgram(const QString &number);

  const TCTI_Server &cti_;
  quint16 callPort_;
  CidLineWriter writeCidLine_;
  int connectTimeoutMs_;
  int pending_ = 0;
};

// "전화걸기" of the phone menu: a selected number longer than 7 characters (trimmed) is called;
// then, when the company in view has the phone-order company code and an order is selected
// (above 0), its return-pickup call sheet is opened.
void PhoneMenuCall(const QString &selectedPhone, int selectedOrderNo, const QString &companyInView,
                   const QString &phoneOrderCompany, const std::function<void(const QString &number)> &makeCall,
                   const std::function<void(int orderNo)> &showReturnCallSheet);

// The board's phone pop-up menu ppMenuTel with "전화걸기" and "전화끊기" (which does nothing: no
// hang-up path exists for any CTI kind). The board sets the selection and pops it up.
class PhoneCallMenu : public QObject {
  Q_OBJECT
 public:
  PhoneCallMenu(QWidget *parent, const QString &phoneOrderCompany, std::function<void(const QString &)> makeCall,
                std::function<void(int orderNo)> showReturnCallSheet);

  QMenu *ppMenuTel = nullptr;
  QAction *actCall = nullptr;    // "전화걸기"
  QAction *actHangUp = nullptr;  // "전화끊기"
  QString SelectedPhone;
  int SelectedPhoneOrderNo = 0;

  void popup(const QPoint &globalPos, const QString &phone, int orderNo);
  // "전화걸기" for the selection and the company selected in the main window (CurComIndex).
  void CallClick();

 private:
  QString phoneOrderCompany_;
  std::function<void(const QString &)> makeCall_;
  std::function<void(int)> showReturnCallSheet_;
};

}  // namespace drav
