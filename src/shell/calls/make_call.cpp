#include "shell/calls/make_call.h"

#include <QAction>
#include <QHostAddress>
#include <QMenu>
#include <QTcpSocket>

#include "core/globals.h"

namespace drav {

namespace {
QByteArray field15(const QString &value) { return value.leftJustified(15, QLatin1Char(' '), true).toLatin1(); }
}  // namespace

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

ClickToCall::ClickToCall(const TCTI_Server &cti, quint16 callPort, CidLineWriter writeCidLine, int connectTimeoutMs)
    : cti_(cti), callPort_(callPort), writeCidLine_(std::move(writeCidLine)), connectTimeoutMs_(connectTimeoutMs) {}

void ClickToCall::MakeCall(const QString &number) {
  switch (cti_.Type) {
    case 1:
      if (cti_.WithCid && !cti_.UserId.trimmed().isEmpty() && writeCidLine_)
        writeCidLine_(QStringLiteral("CALL:") + cti_.UserId + QLatin1Char(';') + number);
      break;
    case 3:
      callThroughTelephonyProgram(number);
      break;
    default:
      break;
  }
}

void ClickToCall::callThroughTelephonyProgram(const QString &number) {
  QTcpSocket MasulTCPSend;
  MasulTCPSend.connectToHost(QHostAddress(QHostAddress::LocalHost), callPort_);
  if (!MasulTCPSend.waitForConnected(connectTimeoutMs_)) {
    MasulTCPSend.abort();
    return;
  }
  MasulTCPSend.write(BuildCallRequestFrame(number, cti_.OuterNum, cti_.ExtNum));
  MasulTCPSend.waitForBytesWritten(connectTimeoutMs_);
  // Give the program time to take the request; it may close the connection itself meanwhile.
  MasulTCPSend.waitForDisconnected(kAfterSendMs);
  MasulTCPSend.disconnectFromHost();
  if (MasulTCPSend.state() != QAbstractSocket::UnconnectedState) MasulTCPSend.waitForDisconnected(100);
}

void PhoneMenuCall(const QString &selectedPhone, int selectedOrderNo, const QString &companyInView,
                   const QString &phoneOrderCompany, const std::function<void(const QString &)> &makeCall,
                   const std::function<void(int)> &showReturnCallSheet) {
  const QString number = selectedPhone.trimmed();
  if (number.size() <= 7) return;
  if (makeCall) makeCall(number);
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

void PhoneCallMenu::popup(const QPoint &globalPos, const QString &phone, int orderNo) {
  SelectedPhone = phone;
  SelectedPhoneOrderNo = orderNo;
  ppMenuTel->popup(globalPos);
}

void PhoneCallMenu::CallClick() {
  const QString company =
      CurComIndex >= 0 && CurComIndex < ComInfoList.size() ? ComInfoList[CurComIndex].f_com_no.str() : QString();
  PhoneMenuCall(SelectedPhone, SelectedPhoneOrderNo, company, phoneOrderCompany_, makeCall_, showReturnCallSheet_);
}

}  // namespace drav
