#pragma once
// The order frame's messages about the order and its return pickups: the return or exchange
// pickup notice ("↩" in the start's phone edit of the tracking-number layout) and the delivery note
// ("✉" beside "전달내용"), both sent through the window's long-message panel, which reports every
// message sent so that the order counts them; the return-order date and the waybill numbers of the
// tracking line ("▲" opens the list "운송장"); and "SMS" of the message ticks, which asks the
// notification service to send the order's dispatch, pickup or completion message again.
#include "orderentry/logic/order_messages.h"
#include "orderentry/order_frame_controller.h"

#include <QPointer>

class QDateEdit;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace drav {

class OrderMessagesController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderMessagesController(const OrderFrameContext &ctx, QObject *parent = nullptr);

  // Built into the frame's rows: the return date and "▲" into the tracking line, "SMS" into the
  // message ticks, the delivery-note button into the note row; the pop-up panels over the frame.
  void build(QWidget *trackLine, QWidget *smsTicks, QLayout *noteRow, QWidget *noteParent);
  // The return date as the order has it (after an order is loaded).
  void showRecord();
  void hidePanels() override;

  // The return or exchange pickup notice of the order, to the start's number.
  void FlatButton19Click();
  // The delivery note about the order.
  void FlatButton71Click();
  // The long-message panel reports a message sent: the order counts it.
  void MessageSent();
  // "▲": the waybill list opened, or closed when it is open.
  void FlatButton64Click();
  // The list's close: its lines back into the order's waybill numbers.
  void FlatButton63Click();
  // "SMS": the resend panel over the label.
  void FlatPanel241Click();
  // A resend button: the order's message of that kind sent again.
  void ResendSms(SmsResend kind);

  QDateEdit *PlannerDatePicker1 = nullptr;  // the return-order date
  QPushButton *FlatButton64 = nullptr;      // "▲"
  QPushButton *FlatButton71 = nullptr;      // the delivery note
  QPushButton *FlatPanel241 = nullptr;      // "SMS"
  struct WaybillPanel {
    QFrame *pnLotteTrack = nullptr;  // "운송장"
    QPlainTextEdit *mmTrackNoList = nullptr;
    QPushButton *FlatButton63 = nullptr;  // its close
  } waybills;
  struct ResendPanel {
    QFrame *pnSendSms = nullptr;  // "SMS 재전송"
    QPushButton *btnResendSmsB = nullptr, *btnResendSmsP = nullptr, *btnResendSms = nullptr;
    QPushButton *FlatButton65 = nullptr;  // its close
  } resend;

 signals:
  // The window's long-message panel, prepared with the draft and shown in front.
  void longMessageRequested(const drav::LongMessageDraft &draft);

 private:
  void PlannerDatePicker1Change();
  QWidget *trackLine_ = nullptr;
  bool showing_ = false;
};

}  // namespace drav
