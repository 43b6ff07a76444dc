/*
 * Shows one return order, lets the operator edit its two memos and call count, and stores them on
 * closing. SetOrderNo starts a read whose result fills order_ and the fields; the call and message
 * buttons then work from order_, while the save takes what the fields hold. Database and message
 * work is queued on jobs_ with its inputs copied in, and each job's second function comes back to
 * update the window and emit loaded, messageSent or saved. The outcome buttons change only the
 * text on screen until closeClick saves it.
 */
#include "partners/imports/return_call_sheet_window.h"

#include "core/app_context.h"
#include "core/db/db_worker.h"
#include "core/messages/sms_notices.h"
#include "core/services/services.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "ui/widget_build.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

TfmLotteCustInfo::TfmLotteCustInfo(QWidget *owner, const ReturnPickupSettings &settings)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), settings_(settings) {
  setObjectName(QStringLiteral("fmLotteCustInfo"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("롯데택배 반품"));
  PointDBConnection(0, db_);
  jobs_ = std::make_unique<DbJobs>(QStringLiteral("LotteCustInfo"), db_, this);

  auto *root = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  // One line of the sheet, its caption at the top so that it lines up with the first line of a
  // tall memo. The captions given below must match those in field(), which looks the controls up
  // by them.
  const auto row = [&](int r, const char *captionName, const QString &caption, QWidget *w) {
    grid->addWidget(ui::label(captionName, caption, this), r, 0, Qt::AlignTop);
    grid->addWidget(w, r, 1);
  };
  lblCust = ui::label("lblCust", QString(), this);
  lblMall = ui::label("lblMall", QString(), this);
  lblGoods = ui::label("lblGoods", QString(), this);
  lblWaybill = ui::label("lblWaybill", QString(), this);
  for (QLabel *l : {lblCust, lblMall, lblGoods, lblWaybill}) {
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    l->setMinimumWidth(380);
  }
  memoEtc = ui::make<QPlainTextEdit>("memoEtc", this);
  memoOrder = ui::make<QPlainTextEdit>("memoOrder", this);
  for (QPlainTextEdit *m : {memoEtc, memoOrder}) m->setFixedHeight(70);
  edCallCnt = ui::make<QLineEdit>("edCallCnt", this);
  edCallCnt->setFixedWidth(60);
  row(0, "lblCustCaption", QStringLiteral("고객명/연락처"), lblCust);
  row(1, "lblMallCaption", QStringLiteral("쇼핑몰/주문번호"), lblMall);
  row(2, "lblGoodsCaption", QStringLiteral("물건종류"), lblGoods);
  row(3, "lblWaybillCaption", QStringLiteral("운송장번호"), lblWaybill);
  row(4, "lblEtcCaption", QStringLiteral("전달내용"), memoEtc);
  row(5, "lblMemoCaption", QStringLiteral("오더메모"), memoOrder);
  row(6, "lblCallCntCaption", QStringLiteral("콜횟수"), edCallCnt);
  root->addLayout(grid);

  auto *calls = new QHBoxLayout;
  QPushButton *call = ui::button("btnCall", QStringLiteral("전화걸기"), this, calls);
  QPushButton *hangUp = ui::button("btnHangUp", QStringLiteral("전화끊기"), this, calls);
  QPushButton *message = ui::button("btnMessage", QStringLiteral("문자보내기"), this, calls);
  root->addLayout(calls);
  auto *outcomes = new QHBoxLayout;
  QPushButton *collected = ui::button("btnCollected", QStringLiteral("택배기사회수"), this, outcomes);
  QPushButton *cancelled = ui::button("btnCancelled", QStringLiteral("반품취소"), this, outcomes);
  QPushButton *noAnswer = ui::button("btnNoAnswer", QStringLiteral("연락불가"), this, outcomes);
  root->addLayout(outcomes);
  QPushButton *close = ui::button("btnClose", QStringLiteral("닫기"), this, root);

  connect(call, &QPushButton::clicked, this, &TfmLotteCustInfo::callClick);
  connect(hangUp, &QPushButton::clicked, this, &TfmLotteCustInfo::hangUpClick);
  connect(message, &QPushButton::clicked, this, &TfmLotteCustInfo::messageClick);
  connect(collected, &QPushButton::clicked, this, [this] { outcomeClick(kOutcomeCarrierCollected); });
  connect(cancelled, &QPushButton::clicked, this, [this] { outcomeClick(kOutcomeReturnCancelled); });
  // The three outcome buttons share one slot and differ only in the text they pass.
  connect(noAnswer, &QPushButton::clicked, this, [this] { outcomeClick(kOutcomeTrying); });
  connect(close, &QPushButton::clicked, this, &TfmLotteCustInfo::closeClick);
  adjustSize();
  if (owner) move(owner->geometry().center() - rect().center());
}

// Defined here, where DbJobs is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
TfmLotteCustInfo::~TfmLotteCustInfo() = default;

void TfmLotteCustInfo::SetOrderNo(int orderNo) {
  orderNo_ = orderNo;
  LoadCallSheet();
}

void TfmLotteCustInfo::LoadCallSheet() {
  // Tells two empty results apart: no order with failed false means the number was not found,
  // while failed true means the read itself went wrong.
  struct Read {
    std::optional<ReturnOrder> order;
    bool failed = false;
  };
  auto read = std::make_shared<Read>();
  const QString company = settings_.company.comNo;
  const int orderNo = orderNo_;
  // The company and the order number are captured as copies, since the first function runs on the
  // worker while orderNo_ may be set anew by the window. The shared Read carries the result to the
  // second function.
  jobs_->run([read, company,
              orderNo](DbConnection &db) { read->order = ReadReturnOrder(db, company, orderNo, &read->failed); },
             [this, read] {
               // A database error leaves the sheet as it was.
               if (!read->failed) {
                 // When no order is found, a default ReturnOrder empties the sheet, so nothing of
                 // the order shown before remains.
                 found_ = read->order.has_value();
                 order_ = read->order.value_or(ReturnOrder{});
                 if (found_) {
                   lblCust->setText(order_.custNm + QStringLiteral(" / ") + order_.tel);
                   lblMall->setText(order_.shop + QStringLiteral(" / ") + order_.shopOrderNo);
                 } else {
                   // Cleared apart from the other fields, because joining two empty texts would
                   // still show the " / " between them.
                   lblCust->clear();
                   lblMall->clear();
                 }
                 lblGoods->setText(order_.goods);
                 lblWaybill->setText(order_.tracking);
                 memoEtc->setPlainText(order_.note);
                 memoOrder->setPlainText(StripCallCountPrefix(order_.orderMemo));
                 // Counts the call about to be made: a stored count of 2 shows 3, and that is what
                 // closeClick saves unless it is edited. Without an order it shows 0.
                 edCallCnt->setText(QString::number(found_ ? order_.callCount + 1 : 0));
               }
               // Emitted after a failed read or a missing order as well, so a caller waiting for
               // the load gets its answer in every case.
               emit loaded();
             });
}

void TfmLotteCustInfo::callClick() {
  if (order_.tel.trimmed().isEmpty() || !Services().telephone) return;
  // The hyphens are taken out of a temporary copy, "02-0000-0000" becoming "0200000000", so order_
  // keeps the number as read.
  Services().telephone->MakeCall(QString(order_.tel).remove(QLatin1Char('-')));
}

// No telephone link of the program hangs up a call (the phone menu's "전화끊기" does nothing
// either): the button is there as on the phone menu.
void TfmLotteCustInfo::hangUpClick() {}

void TfmLotteCustInfo::messageClick() {
  // The text is built from order_, which holds only defaults until an order has been found.
  if (!found_) return;
  const int index = App().CurComIndex;
  // With no company selected the telephone number is empty, and ReturnMessageSender has only the
  // user's own number to work with.
  const QString companyTel =
      index >= 0 && index < App().ComInfoList.size() ? App().ComInfoList[index].f_tel : QString();
  const QString callback = ReturnMessageSender(App().CurUser.f_hp, companyTel);
  // Built before the job is queued, from order_ and the settings as they are now; the worker gets
  // copies, so loading another order meanwhile does not change the message.
  const ReturnCallMessage m = CallSheetMessage(order_, settings_.lmsGreeting, callback);
  const QString to = order_.tel;
  auto ok = std::make_shared<bool>(false);
  // The library call goes out on the worker, not on the main thread.
  jobs_->run(
      [ok, m, to, callback](DbConnection &) {
        *ok = m.lms ? SendLmsMessage(MsgSenderLib(), m.subject, m.body, to, callback)
                    : SendSmsInParts(MsgSenderLib(), m.body, to, callback);
      },
      [this, ok, m] {
        // m.lms decided which library call was made and now picks the matching notice. Only a
        // success shows one; a failure is told by messageSent(false).
        if (*ok)
          ShowInfo(
              m.lms ? QStringLiteral("LMS 메시지를 발송 했습니다.") : QStringLiteral("SMS 메시지를 발송 했습니다."), {},
              this);
        emit messageSent(*ok);
      });
}

void TfmLotteCustInfo::outcomeClick(const QString &outcome) {
  // Works on the memo as it stands on screen, so text typed since the load is kept as input to
  // WithOutcome.
  memoEtc->setPlainText(WithOutcome(outcome, memoEtc->toPlainText()));
}

void TfmLotteCustInfo::closeClick() {
  // Not reset anywhere, so further clicks while the save is under way do not queue a second one.
  if (closing_) return;
  closing_ = true;
  const QString company = settings_.company.comNo;
  const int orderNo = orderNo_;
  // The fields are read here and passed as texts, because widgets may be used only on the main
  // thread and the save runs on the worker.
  const QString etc = memoEtc->toPlainText(), memo = memoOrder->toPlainText();
  const int count = CallCountOf(edCallCnt->text());
  auto ok = std::make_shared<bool>(false);
  jobs_->run([ok, company, orderNo, etc, memo,
              count](DbConnection &db) { *ok = SaveCallSheet(db, company, orderNo, etc, memo, count); },
             [this, ok] {
               // The warning comes before saved is emitted, and the window closes after either
               // result. The close is left to the event loop, so the receivers of saved still find
               // the window there.
               if (!*ok) ShowWarning(QStringLiteral("저장에 실패하였습니다"), {}, this);
               emit saved(*ok);
               QTimer::singleShot(0, this, &QWidget::close);
             });
}

// Pairs the two lists by position: "운송장번호" has index 3 and gives lblWaybill. Both must keep the
// same order and length, or a caption leads to the wrong control or past the end of the array.
QWidget *TfmLotteCustInfo::field(const QString &caption) const {
  static const QStringList captions = {QStringLiteral("고객명/연락처"), QStringLiteral("쇼핑몰/주문번호"),
                                       QStringLiteral("물건종류"),      QStringLiteral("운송장번호"),
                                       QStringLiteral("전달내용"),      QStringLiteral("오더메모"),
                                       QStringLiteral("콜횟수")};
  QWidget *const fields[] = {lblCust, lblMall, lblGoods, lblWaybill, memoEtc, memoOrder, edCallCnt};
  const qsizetype i = captions.indexOf(caption);
  // An unknown caption gives null. qobject_cast passes null through, so shown then returns an
  // empty text and setShown does nothing.
  return i < 0 ? nullptr : fields[i];
}

QString TfmLotteCustInfo::shown(const QString &caption) const {
  QWidget *w = field(caption);
  // The field may be of three widget types without a common text method, so each is tried in turn.
  if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
  if (auto *m = qobject_cast<QPlainTextEdit *>(w)) return m->toPlainText();
  if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
  return {};
}

// Writes the two memos and the call count; a caption that belongs to a label is ignored, as those
// texts come from the order alone.
void TfmLotteCustInfo::setShown(const QString &caption, const QString &text) {
  QWidget *w = field(caption);
  if (auto *m = qobject_cast<QPlainTextEdit *>(w)) m->setPlainText(text);
  if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(text);
}

}  // namespace drav
