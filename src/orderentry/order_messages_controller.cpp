/*
 * Adds the return date, the waybill list, the SMS resend panel and the delivery-note button to the
 * order frame and ties them to the open order of the shared session. build must run first, since
 * the other methods use the widgets it makes; showRecord then loads the return date from the
 * order. Edits go back into the order record in memory, not to the database. Message texts are put
 * together here but leave through longMessageRequested, while a resend is requested from the
 * database directly.
 */
#include "orderentry/order_messages_controller.h"

#include "core/app_context.h"
#include "core/db/tables/order_tables.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

using frame::button;
using frame::make;

namespace {

// Shared by the picker's display, the parsing in showRecord and the writing in
// PlannerDatePicker1Change, so a stored date reads back as it was written.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// A pop-up panel of the frame: framed, filled, hidden until opened.
QFrame *popupPanel(const char *name, QWidget *area) {
  auto *p = make<QFrame>(name, area);
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

// The telephone of the company the call is for.
QString callCompanyTel(const OrderSession &s) {
  const QVector<TCom_Info> &list = App().ComInfoList;
  const int i = s.CallData.ComIndex;
  // An index outside the company list, such as -1, gives an empty number instead of reading past
  // the list.
  return i >= 0 && i < list.size() ? list[i].f_tel : QString();
}

}  // namespace

OrderMessagesController::OrderMessagesController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// Both trackLine and smsTicks must already have a layout, as the new controls are added to it.
// trackLine is kept because FlatButton64Click places the waybill panel by it.
void OrderMessagesController::build(QWidget *trackLine, QWidget *smsTicks, QLayout *noteRow, QWidget *noteParent) {
  trackLine_ = trackLine;
  // The tracking line: "▲" beside the waybill numbers, then the return-order date.
  auto *tl = trackLine->layout();
  FlatButton64 = button("FlatButton64", QStringLiteral("▲"), trackLine, tl);
  FlatButton64->setToolTip(QStringLiteral("운송장 목록"));
  FlatButton64->setFixedWidth(24);
  tl->addWidget(new QLabel(QStringLiteral("반품일"), trackLine));
  PlannerDatePicker1 = make<QDateEdit>("PlannerDatePicker1", trackLine);
  PlannerDatePicker1->setCalendarPopup(true);
  PlannerDatePicker1->setDisplayFormat(kDateFormat);
  // An order without a return date shows the picker blank (its least date stands for none).
  PlannerDatePicker1->setMinimumDate(QDate(2000, 1, 1));
  // A space and not an empty text: Qt treats an empty special value as none and would show the
  // least date itself.
  PlannerDatePicker1->setSpecialValueText(QStringLiteral(" "));
  tl->addWidget(PlannerDatePicker1);
  connect(FlatButton64, &QPushButton::clicked, this, &OrderMessagesController::FlatButton64Click);
  // setDate in showRecord also emits dateChanged. Without the flag, merely showing an order that
  // has no return date would write 2000-01-01 into it.
  connect(PlannerDatePicker1, &QDateEdit::dateChanged, this, [this] {
    if (!showing_) PlannerDatePicker1Change();
  });

  // "SMS" after the message ticks.
  FlatPanel241 = button("FlatPanel241", QStringLiteral("SMS"), smsTicks, smsTicks->layout());
  // A label that takes a click: no frame and no padding, so the ticks beside it keep their captions.
  FlatPanel241->setFlat(true);
  FlatPanel241->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding: 0; color: navy; }"));
  FlatPanel241->setCursor(Qt::PointingHandCursor);
  FlatPanel241->setToolTip(QStringLiteral("SMS 재전송"));
  // The caption's own width plus 4 pixels, measured after the style sheet has removed the padding.
  FlatPanel241->setFixedWidth(FlatPanel241->fontMetrics().horizontalAdvance(FlatPanel241->text()) + 4);
  connect(FlatPanel241, &QPushButton::clicked, this, &OrderMessagesController::FlatPanel241Click);
  // The notices row holds a dozen controls in the card's width: they stand closer, so that every
  // caption stays whole with the label.
  smsTicks->layout()->setSpacing(2);
  if (QWidget *row = smsTicks->parentWidget(); row && row->layout()) row->layout()->setSpacing(3);

  // The delivery note.
  FlatButton71 = button("FlatButton71", QStringLiteral("✉"), noteParent, noteRow);
  FlatButton71->setToolTip(QStringLiteral("전달사항 문자 보내기"));
  FlatButton71->setFixedWidth(24);
  connect(FlatButton71, &QPushButton::clicked, this, &OrderMessagesController::FlatButton71Click);

  // "운송장": one waybill number per line.
  WaybillPanel &w = waybills;
  // Both pop-ups are children of the frame's area and not of the line that opens them, so they can
  // lie over other controls; their positions are therefore in the area's coordinates.
  w.pnLotteTrack = popupPanel("pnLotteTrack", ctx_.area);
  auto *wl = new QVBoxLayout(w.pnLotteTrack);
  wl->setContentsMargins(4, 4, 4, 4);
  auto *head = new QHBoxLayout();
  head->addWidget(new QLabel(QStringLiteral("운송장"), w.pnLotteTrack), 1);
  w.FlatButton63 = button("FlatButton63", QStringLiteral("닫기"), w.pnLotteTrack, head);
  wl->addLayout(head);
  w.mmTrackNoList = make<QPlainTextEdit>("mmTrackNoList", w.pnLotteTrack);
  wl->addWidget(w.mmTrackNoList);
  w.pnLotteTrack->resize(220, 160);
  connect(w.FlatButton63, &QPushButton::clicked, this, &OrderMessagesController::FlatButton63Click);

  // "SMS 재전송".
  ResendPanel &r = resend;
  r.pnSendSms = popupPanel("pnSendSms", ctx_.area);
  auto *rl = new QHBoxLayout(r.pnSendSms);
  rl->setContentsMargins(4, 4, 4, 4);
  rl->addWidget(new QLabel(QStringLiteral("SMS 재전송"), r.pnSendSms));
  const struct {
    QPushButton *ResendPanel::*member;
    const char *name, *caption;
    SmsResend kind;
  } buttons[] = {{&ResendPanel::btnResendSmsB, "btnResendSmsB", "배차", SmsResend::Dispatch},
                 {&ResendPanel::btnResendSmsP, "btnResendSmsP", "픽업", SmsResend::Pickup},
                 {&ResendPanel::btnResendSms, "btnResendSms", "완료", SmsResend::Completion}};
  for (const auto &b : buttons) {
    QPushButton *p = r.*b.member = button(b.name, QString::fromUtf8(b.caption), r.pnSendSms, rl);
    ui::fitToCaption(p);
    // Copied by value for the lambda, because the buttons table is gone once build returns.
    const SmsResend kind = b.kind;
    connect(p, &QPushButton::clicked, this, [this, kind] { ResendSms(kind); });
  }
  r.FlatButton65 = button("FlatButton65", QStringLiteral("X"), r.pnSendSms, rl);
  r.FlatButton65->setFixedWidth(24);
  r.FlatButton65->setToolTip(QStringLiteral("닫기"));
  // Hides the panel directly, as there is nothing to store, unlike the waybill panel's close
  // button.
  connect(r.FlatButton65, &QPushButton::clicked, r.pnSendSms, &QWidget::hide);
  // Done after the last button is added, so that FlatPanel241Click can work with the panel's full
  // width.
  r.pnSendSms->adjustSize();
}

void OrderMessagesController::showRecord() {
  showing_ = true;
  const QDate d = QDate::fromString(session().order.str(QProcessH::f_rtnOrdDate.name).trimmed(), kDateFormat);
  // An empty or unreadable date falls back to the least date, which the picker shows as blank.
  PlannerDatePicker1->setDate(d.isValid() ? d : PlannerDatePicker1->minimumDate());
  showing_ = false;
}

// Closes the panels without storing the waybill list; that is done in FlatButton63Click. The null
// checks let this run before build.
void OrderMessagesController::hidePanels() {
  for (QWidget *p : {static_cast<QWidget *>(waybills.pnLotteTrack), static_cast<QWidget *>(resend.pnSendSms)})
    if (p) p->hide();
}

void OrderMessagesController::PlannerDatePicker1Change() {
  if (!session().RowOpen) return;
  session().order.setValue(QProcessH::f_rtnOrdDate.name, PlannerDatePicker1->date().toString(kDateFormat));
}

void OrderMessagesController::FlatButton19Click() {
  if (!session().RowOpen) return;
  // Passes on the finished text with the current user's mobile number and the company's telephone;
  // nothing in the order changes here.
  emit longMessageRequested(ReturnPickupNotice(session().order, App().CurUser.f_hp, callCompanyTel(session())));
}

void OrderMessagesController::FlatButton71Click() {
  if (!session().RowOpen) return;
  emit longMessageRequested(DeliveryNote(session().order, callCompanyTel(session())));
}

void OrderMessagesController::MessageSent() {
  if (!session().RowOpen) return;
  OrderRecord &r = session().order;
  // Raises the count in the open record only, so it reaches the database when the order is saved.
  r.setValue(kSentMessageCountColumn, NextSentMessageCount(r.value(kSentMessageCountColumn)));
}

void OrderMessagesController::FlatButton64Click() {
  WaybillPanel &w = waybills;
  // The button works as a toggle: a second click closes the list without writing it back.
  if (w.pnLotteTrack->isVisible()) {
    w.pnLotteTrack->hide();
    return;
  }
  if (!session().RowOpen) return;
  // Filled from the order at each opening, so text left over from an earlier opening or another
  // order does not show.
  w.mmTrackNoList->setPlainText(
      WaybillNumbers(session().order.str(QProcessH::f_track_memo.name)).join(QLatin1Char('\n')));
  // Its bottom on the tracking line's top, its left at the line's.
  const QPoint line = trackLine_->mapTo(ctx_.area, QPoint(0, 0));
  // With a panel height of 160, a line at y 300 puts the panel at 140; a line at y 100 would give
  // -60, so it stays at 0 and covers part of the line.
  w.pnLotteTrack->move(qMax(0, line.x()), qMax(0, line.y() - w.pnLotteTrack->height()));
  w.pnLotteTrack->raise();
  w.pnLotteTrack->show();
  w.mmTrackNoList->setFocus();
}

void OrderMessagesController::FlatButton63Click() {
  WaybillPanel &w = waybills;
  if (session().RowOpen) {
    // The lines are turned back into the memo's stored form, the reverse of the split made on
    // opening. recordChanged follows the write, so its listeners find the new memo in the order.
    const QString memo = WaybillMemo(w.mmTrackNoList->toPlainText().split(QLatin1Char('\n')));
    session().order.setValue(QProcessH::f_track_memo.name, memo);
    emit recordChanged();
  }
  w.pnLotteTrack->hide();
}

void OrderMessagesController::FlatPanel241Click() {
  QFrame *p = resend.pnSendSms;
  const QPoint at = FlatPanel241->mapTo(ctx_.area, QPoint(0, 0));
  // The left edge is 336 unless the panel would pass the area's right side: in an area 400 wide, a
  // panel 150 wide moves to 250. The outer qMax keeps it at 0 when the panel is wider than the
  // area.
  p->move(qMax(0, qMin(336, ctx_.area->width() - p->width())), qMax(0, at.y()));
  p->raise();
  p->show();
}

void OrderMessagesController::ResendSms(SmsResend kind) {
  OrderSession &s = session();
  const int orderNo = s.openOrderNo();
  // Without an order number above 0 no request is made and the panel just closes. It also closes
  // after a failed request, once the message has been shown.
  if (orderNo > 0 && !RequestSmsResend(ctx_.db, s.TableKind, orderNo, kind))
    ShowInfo(kSmsResendFailedText, QString(), ctx_.area);
  resend.pnSendSms->hide();
}

}  // namespace drav
