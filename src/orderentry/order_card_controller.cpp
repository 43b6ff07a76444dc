/*
 * Runs card approvals and cancellations for the order in the session. A handler checks the input
 * and fills a CardRequest, startExchange locks the panel and hands the request to the worker, and
 * exchangeDone writes the result into the session and the panels back in the window's thread. The
 * busy_ flag keeps a second exchange from starting, and pending_ carries the result between the
 * two threads. build() has to run before the handlers, which use the panels without checking them.
 * The last function asks before an unsaved order with a card balance is closed.
 */
#include "orderentry/order_card_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/db_worker.h"
#include "core/db/tables/order_tables.h"
#include "core/messages/sms_notices.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_entry_env.h"
#include "shell/logic/db_outage_notice.h"
#include "shell/logic/shell_context.h"
#include "ui/desktop_keys.h"

#include <QCheckBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace drav {

namespace {

// The captions double as state: the click handlers compare a button's text with kPay or
// kCancelCaption to decide between sending a request and only closing the panel. Changing a
// caption anywhere else changes what the next click does.
const QString kClose = QStringLiteral("닫기");
const QString kPay = QStringLiteral("결제");
const QString kCancelCaption = QStringLiteral("승인취소");

// Groups by thousands whatever the system locale is: 12500 becomes "12,500".
QString money(qint64 v) { return QLocale(QLocale::English).toString(v); }

// The panel is fitted to its contents first, because the position is worked out from its size. A
// 200 wide panel in a 600 wide area lands at x = 200; without vertical centring its top is fixed
// at 48.
void centreIn(QWidget *panel, QWidget *within, bool vertical) {
  panel->adjustSize();
  const int top = vertical ? within->height() / 2 - panel->height() / 2 : 48;
  panel->move(within->width() / 2 - panel->width() / 2, top);
}

// A range of 0 to 0 puts a QProgressBar into its moving busy state; 0 to 1 stops it.
void spin(QProgressBar *bar, bool on) { bar->setRange(0, on ? 0 : 1); }

// The text of the vendor's answer in a panel's memo; a charge taken but not recorded names its
// approval number, transaction id and amount, so that it can be found at the vendor, and so does one whose record could
// not be looked up (the database does not answer: the connection-failure notice says so).
QString answerText(const CardResult &r, CardOutcome outcome) {
  QString t = r.code + QStringLiteral("\n") + r.message;
  if (outcome == CardOutcome::NotRecorded || outcome == CardOutcome::RecordUnknown)
    t += QStringLiteral("\n승인번호: ") + r.approvalNo + QStringLiteral("\n거래번호: ") + r.tid +
         QStringLiteral("\n승인금액: ") + money(r.amount);
  if (outcome == CardOutcome::NotRecorded) t += QStringLiteral("\n승인되었으나 결제내역을 저장하지 못했습니다.");
  return t;
}

}  // namespace

namespace {

// The card balance through the card service; 0 without one.
int cardBalance(DbConnection &db, int orderNo, const QString &key, int *count = nullptr) {
  // Cleared before the service is looked up, so the caller reads 0 rows even when there is no card
  // service.
  if (count) *count = 0;
  CardPayments *cards = Services().cards;
  return cards ? cards->balance(db, orderNo, key, count) : 0;
}

// What an approval and a cancellation send alike: the order (-1 while it has no number) and its
// company, the own company, the operator, no instalments.
CardRequest requestFor(const OrderRecord &o) {
  // The two number fields differ for an unsaved order: with a record number of 0, orderNo is sent
  // as -1 while orderNoText stays "0".
  const int orderNo = o.toInt(QProcessH::f_no.name);
  CardRequest r;
  r.orderNo = orderNo > 0 ? orderNo : -1;
  r.orderNoText = QString::number(orderNo);
  r.orderGrpNo = o.toInt(QProcessH::f_igrp_no.name);
  r.orderComNo = o.str(QProcessH::f_icom_no.name).trimmed();
  r.orderComsNo = o.str(QProcessH::f_icoms_no.name).trimmed();
  // The own company is the first entry of the list; with an empty list these three fields keep
  // their defaults.
  if (!App().ComInfoList.isEmpty()) {
    r.ownGrpNo = App().ComInfoList[0].f_grp_no;
    r.ownComNo = App().ComInfoList[0].f_com_no.str();
    r.ownComsNo = App().ComInfoList[0].f_coms_no.str();
  }
  r.userId = App().CurUser.f_user_ID;
  r.userNo = App().CurUser.f_user_no;
  r.userName = App().CurUser.f_user_nm;
  r.instalment = QStringLiteral("00");
  return r;
}

}  // namespace

OrderCardController::OrderCardController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent), worker_(std::make_unique<DbWorker>(QStringLiteral("card"))) {
  // Queued, so that exchangeDone runs from the event loop of this object's thread, where it may
  // touch the widgets, whichever thread emits the signal.
  connect(this, &OrderCardController::exchangeFinished, this, &OrderCardController::exchangeDone, Qt::QueuedConnection);
}

// The worker waits for an exchange still out before the controller goes.
OrderCardController::~OrderCardController() = default;

void OrderCardController::build() {
  FlatPanel_CardHist = new CardHistPanel(ctx_.area);
  FlatPanel_CardHist->move(180, 20);
  FlatPanel35 = new CardNoticePanel(ctx_.area);
  CardHistPanel *h = FlatPanel_CardHist;
  CardSubmitPanel *s = h->FlatPanel_Card_Submit;
  CardCancelPanel *c = h->FlatPanel_Card_Cancel;
  connect(h->FlatButton20, &QPushButton::clicked, this, [this] { emit panelsHideRequested(); });
  connect(h->AdvGlassButton3, &QPushButton::clicked, this, &OrderCardController::AdvGlassButton3Click);
  connect(s->AdvGlassButton4, &QPushButton::clicked, this, &OrderCardController::AdvGlassButton4Click);
  connect(s->AdvGlassButton5, &QPushButton::clicked, this, &OrderCardController::AdvGlassButton5Click);
  connect(s->AdvGlassButton6, &QPushButton::clicked, this, &OrderCardController::AdvGlassButton6Click);
  connect(s->FlatButton75, &QPushButton::clicked, this, &OrderCardController::FlatButton75Click);
  connect(c->FlatButton76, &QPushButton::clicked, this, &OrderCardController::FlatButton75Click);
  connect(c->AdvGlassButton2, &QPushButton::clicked, this, &OrderCardController::AdvGlassButton2Click);
  connect(c->AdvGlassButton1, &QPushButton::clicked, this, &OrderCardController::AdvGlassButton1Click);
  connect(h->MenuItem4, &QAction::triggered, this, &OrderCardController::MenuItem4Click);
  connect(h->DBAdvGrid4, &QWidget::customContextMenuRequested, this, &OrderCardController::DBAdvGrid4RightClickCell);
  connect(FlatPanel35->close, &QPushButton::clicked, FlatPanel35, &QWidget::hide);
  // Only these twelve edits, card numbers and expiries of both panels, get the key handling of
  // eventFilter; the name, phone and amount edits keep the normal Qt behaviour.
  for (QLineEdit *e :
       {s->FlatEdit_CardNo1, s->FlatEdit_CardNo2, s->FlatEdit_CardNo3, s->FlatEdit_CardNo4, s->FlatEdit_CardAppYY,
        s->FlatEdit_CardAppMM, c->FlatEdit6, c->FlatEdit7, c->FlatEdit8, c->FlatEdit9, c->FlatEdit12, c->FlatEdit10})
    e->installEventFilter(this);
}

void OrderCardController::hidePanels() {
  // The panels do not exist until build() has run, so an earlier call does nothing. There is no
  // busy_ check: an exchange still out goes on, and exchangeDone later writes into the hidden
  // panels.
  if (!FlatPanel_CardHist) return;
  FlatPanel_CardHist->FlatPanel_Card_Submit->clearCard();
  FlatPanel_CardHist->FlatPanel_Card_Cancel->clearCard();
  FlatPanel_CardHist->hide();
  FlatPanel35->hide();
}

// ---------------------------------------------------------------- the list

void OrderCardController::XiButton8Click() {
  const TCardPAyInfo &card = session().CardPay;
  const QString id = card.VendorId.trimmed();
  // An empty vendor id, "-" or "*" means no card payment can be made: the notice with the support
  // phone opens instead of the list, and the session is left untouched.
  if (id.isEmpty() || id == QLatin1String("-") || id == QLatin1String("*")) {
    FlatPanel35->setSupportPhone(EntryEnv().card.supportPhone);
    FlatPanel35->move(167, 277);
    FlatPanel35->raise();
    FlatPanel35->show();
    return;
  }
  CardHistPanel *h = FlatPanel_CardHist;
  // The hide request goes out before show(), so that a handler which hides this list as well does
  // not undo the opening.
  emit panelsHideRequested();
  h->FlatPanel_Card_Submit->hide();
  h->FlatPanel_Card_Cancel->hide();
  h->FlatPanel69->hide();
  // The list can be reopened while an exchange is still running; this part then stays disabled.
  h->FlatPanel14->setEnabled(!busy_);
  h->raise();
  h->show();
  const OrderRecord &o = session().order;
  h->Edit12->setText(PaymentKindText(o.str(QProcessH::f_payment.name)));
  // Opening the list already changes the session: the paid amount is read again, stored in the
  // record and announced by recordChanged.
  refreshBalance();
  const bool offered = !id.isEmpty() && id != QLatin1String("-");
  // An approval can be started only while the record's payment is "04"; with another value the
  // button stays visible but disabled and Label2 is shown.
  const bool card04 = o.str(QProcessH::f_payment.name).trimmed() == QLatin1String("04");
  h->AdvGlassButton3->setVisible(offered);
  h->AdvGlassButton3->setEnabled(card04);
  h->Label2->setVisible(offered && !card04);
  // Comes after both card panels were hidden above, because readRows enables the grid only when
  // neither of them is open.
  readRows();
}

void OrderCardController::refreshBalance() {
  OrderSession &s = session();
  const int orderNo = s.order.toInt(QProcessH::f_no.name);
  // An unsaved order has no number to search by, so its payments are found by the card key with
  // order number 0; a saved order is looked up by its number and an empty key.
  const int paid = orderNo < 1 ? cardBalance(ctx_.db, 0, s.CardPay.CardKey) : cardBalance(ctx_.db, orderNo, {});
  s.order.setValue(QProcessH::f_credit_amt.name, paid);
  FlatPanel_CardHist->DBEdit12->setText(money(paid));
  // The amount due is worked out from the record, so the paid amount has to be stored in it first.
  showDue();
  emit recordChanged();
}

void OrderCardController::showDue() {
  FlatPanel_CardHist->CurrencyEdit1->setText(money(CardAmountDue(session().order, Shell().IniOpts.NewCustAddAmt)));
}

void OrderCardController::readRows() {
  const OrderRecord &o = session().order;
  // A failed read leaves the list as it was.
  const std::optional<QVector<CardRow>> read =
      ReadCardRows(ctx_.db, o.toInt(QProcessH::f_no.name), session().CardPay.CardKey,
                   o.str(QProcessH::f_icom_no.name).trimmed(), o.str(QProcessH::f_icoms_no.name).trimmed());
  if (!read) return;
  const QVector<CardRow> &rows = *read;
  FlatPanel_CardHist->rows->setRows(rows);
  // Selects the last row: with three rows that is index 2.
  if (!rows.isEmpty()) FlatPanel_CardHist->DBAdvGrid4->selectRow(int(rows.size()) - 1);
  // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be false
  // while a parent is not shown. While a card panel is open the grid stays disabled, so the row a
  // cancellation works on cannot be changed under it.
  const bool panelOpen =
      !FlatPanel_CardHist->FlatPanel_Card_Submit->isHidden() || !FlatPanel_CardHist->FlatPanel_Card_Cancel->isHidden();
  FlatPanel_CardHist->DBAdvGrid4->setEnabled(!rows.isEmpty() && !panelOpen);
}

// ---------------------------------------------------------------- approval

QString OrderCardController::CustomerCardText() const { return ExtractCardData(session().Rates.CustEtc); }

void OrderCardController::AdvGlassButton3Click() {
  // Prepares the approval panel from scratch, since the same widgets serve one payment after
  // another, and locks the list behind it until closeApproval unlocks it.
  CardHistPanel *h = FlatPanel_CardHist;
  CardSubmitPanel *p = h->FlatPanel_Card_Submit;
  const OrderSession &s = session();
  h->FlatPanel_Card_Cancel->FlatMemoCMSG->clear();
  const QString ref = CustomerCardText();
  // The 20 digits are cut by position: 1234567890123456 followed by 2807 gives 1234, 5678, 9012
  // and 3456, year 28 and month 07. With no remembered card the edits are left as they are.
  if (!ref.isEmpty()) {
    p->FlatEdit_CardNo1->setText(ref.mid(0, 4));
    p->FlatEdit_CardNo2->setText(ref.mid(4, 4));
    p->FlatEdit_CardNo3->setText(ref.mid(8, 4));
    p->FlatEdit_CardNo4->setText(ref.mid(12, 4));
    p->FlatEdit_CardAppYY->setText(ref.mid(16, 2));
    p->FlatEdit_CardAppMM->setText(ref.mid(18, 2));
  }
  // Name and phone are taken from the order only while their edits are blank, so an entry already
  // there is kept; the amount below is proposed anew at each opening.
  if (p->FlatEdit_CardAppName->text().trimmed().isEmpty())
    p->FlatEdit_CardAppName->setText(s.order.str(QProcessH::f_cust_name.name).trimmed());
  if (p->FlatEdit_CardAppTel->text().trimmed().isEmpty())
    p->FlatEdit_CardAppTel->setText(s.order.str(QProcessH::f_cust_hp.name).trimmed());
  p->FlatEdit_CardAppWon->setText(QString::number(ProposedCardAmount(s.order.toInt64(QProcessH::f_cust_tot_amt.name))));
  // A finished approval leaves this button at kClose; without the reset the next payment's first
  // click would only close the panel.
  p->AdvGlassButton4->setText(kPay);
  p->AdvGlassButton5->setEnabled(true);
  p->FlatMemo_CardMSG->clear();
  // The SMARTRO vendor's voucher always goes to the customer.
  if (s.CardPay.VendorKind == 3) {
    p->cbCardSms->setChecked(true);
    p->cbCardSms->hide();
  } else {
    p->cbCardSms->show();
  }
  centreIn(p, h, false);
  h->FlatPanel_Card_Cancel->hide();
  h->FlatPanel14->setEnabled(false);
  h->DBAdvGrid4->setEnabled(false);
  p->setEnabled(true);
  p->raise();
  p->show();
  spin(h->AdvCircularProgress1, false);
  p->AdvGlassButton4->setEnabled(true);
  p->FlatEdit_CardNo1->setFocus();
}

void OrderCardController::AdvGlassButton4Click() {
  CardSubmitPanel *p = FlatPanel_CardHist->FlatPanel_Card_Submit;
  // The caption is anything but kPay once a charge has gone through, so a further click closes the
  // panel and cannot charge the card again.
  if (p->AdvGlassButton4->text() != kPay) {
    closeApproval();
    return;
  }
  if (busy_) return;
  const OrderSession &s = session();
  CardApprovalInput in;
  in.number[0] = p->FlatEdit_CardNo1->text();
  in.number[1] = p->FlatEdit_CardNo2->text();
  in.number[2] = p->FlatEdit_CardNo3->text();
  in.number[3] = p->FlatEdit_CardNo4->text();
  in.year = p->FlatEdit_CardAppYY->text();
  in.month = p->FlatEdit_CardAppMM->text();
  in.amount = p->FlatEdit_CardAppWon->text();
  in.phone = p->FlatEdit_CardAppTel->text();
  in.receiptSms = p->cbCardSms->isChecked();
  const QString ownComNo = App().ComInfoList.isEmpty() ? QString() : App().ComInfoList[0].f_com_no.str();
  // The ceiling is chosen from the order's calling company and the own company, the latter empty
  // when the company list is. A message in the result means the input was refused: it is shown,
  // the focus goes to the field concerned and nothing is sent.
  const CardApprovalCheck check =
      CheckCardApproval(in, CardCeilingFor(EntryEnv().card.ceilings, s.CallData.ComNo.str().trimmed(), ownComNo));
  if (!check.message.isEmpty()) {
    ShowInfo(check.message);
    QLineEdit *focus = check.field == CardEntryField::CardNumber ? p->FlatEdit_CardNo1
                       : check.field == CardEntryField::Amount   ? p->FlatEdit_CardAppWon
                       : check.field == CardEntryField::Month    ? p->FlatEdit_CardAppMM
                       : check.field == CardEntryField::Year     ? p->FlatEdit_CardAppYY
                                                                 : p->FlatEdit_CardAppTel;
    focus->setFocus();
    return;
  }
  const OrderRecord &o = s.order;
  const TCardPAyInfo &card = s.CardPay;
  CardRequest r = requestFor(o);
  r.merchantId = card.VendorId;
  r.cardGrpNo = card.CardComGrpNo;
  r.cardComNo = card.CardComNo;
  r.cardComsNo = card.CardComsNo;
  r.cancel = 0;
  // From here on the number, expiry and amount are those returned by the check, not the raw texts
  // of the edits.
  r.cardNo = check.cardNo;
  r.expiryYear = check.year;
  r.expiryMonth = check.month;
  r.amount = check.amount;
  r.goodsName = p->FlatEdit_CardAppGoodNm->text().trimmed();
  r.buyerName = p->FlatEdit_CardAppName->text().trimmed();
  // An empty buyer name or phone is sent as "00", never as an empty text.
  if (r.buyerName.isEmpty()) r.buyerName = QStringLiteral("00");
  r.buyerPhone = p->FlatEdit_CardAppTel->text().trimmed();
  if (r.buyerPhone.isEmpty()) r.buyerPhone = QStringLiteral("00");
  r.email = p->FlatEdit_CardAppEMail->text().trimmed();
  r.agencyFee = CardAgencyFee(check.amount, card.FeeRate);
  r.orderComName = o.str(QProcessH::f_icom_nm.name).trimmed();
  // The phone is handed on only when the box is ticked and a number was entered; startExchange
  // takes an empty phone to mean that no voucher goes out.
  const bool sms = p->cbCardSms->isChecked() && !p->FlatEdit_CardAppTel->text().trimmed().isEmpty();
  startExchange(r, false, sms ? p->FlatEdit_CardAppTel->text().trimmed() : QString());
}

void OrderCardController::closeApproval() {
  CardHistPanel *h = FlatPanel_CardHist;
  // Empties the card edits before hiding, so that no number or expiry stays in the hidden panel.
  // The list comes back to life here, its grid only if it has rows.
  h->FlatPanel_Card_Submit->clearCard();
  h->FlatPanel_Card_Submit->hide();
  h->FlatPanel14->setEnabled(true);
  h->DBAdvGrid4->setEnabled(h->rows->rowCount() > 0);
}

void OrderCardController::closeCancellation() {
  CardHistPanel *h = FlatPanel_CardHist;
  h->FlatPanel_Card_Cancel->clearCard();
  h->FlatPanel_Card_Cancel->hide();
  h->FlatPanel14->setEnabled(true);
  h->DBAdvGrid4->setEnabled(h->rows->rowCount() > 0);
}

void OrderCardController::AdvGlassButton5Click() {
  // Ignored during an exchange, so that the panel stays until the vendor's answer can be shown in
  // it.
  if (!busy_) closeApproval();
}

void OrderCardController::FlatButton75Click() {
  if (busy_) return;
  // One handler serves the close buttons of both panels, so it closes both; for the one not open
  // this only clears and hides it again.
  closeApproval();
  closeCancellation();
}

void OrderCardController::AdvGlassButton6Click() {
  FlatPanel_CardHist->FlatPanel_Card_Submit->clearCard();
  FlatPanel_CardHist->FlatPanel_Card_Submit->FlatEdit_CardNo1->setFocus();
}

// ---------------------------------------------------------------- cancellation

const CardRow *OrderCardController::currentRow() const {
  // Null when no row is current or the index lies past the list. The pointer leads into the
  // model's own rows, so it must not be kept across readRows, which replaces them.
  const QModelIndex at = FlatPanel_CardHist->DBAdvGrid4->currentIndex();
  if (!at.isValid() || at.row() >= FlatPanel_CardHist->rows->rows().size()) return nullptr;
  return &FlatPanel_CardHist->rows->rows()[at.row()];
}

void OrderCardController::DBAdvGrid4RightClickCell(const QPoint &pos) {
  QTableView *grid = FlatPanel_CardHist->DBAdvGrid4;
  const QString comNo = session().order.str(QProcessH::f_icom_no.name).trimmed();
  // Companies on the no-cancel list get no menu at all, and neither does an empty list.
  if (EntryEnv().card.noCancelCompanies.contains(comNo) || FlatPanel_CardHist->rows->rowCount() == 0) return;
  const QModelIndex at = grid->indexAt(pos);
  if (!at.isValid()) return;
  // The clicked row is made current before the menu opens, because MenuItem4Click and
  // AdvGlassButton1Click both work on currentRow() and not on the click position.
  grid->setCurrentIndex(at);
  const CardRow *row = currentRow();
  if (!row || !CanCancelCardRow(*row)) return;
  FlatPanel_CardHist->PopupMenu7->popup(grid->viewport()->mapToGlobal(pos));
}

void OrderCardController::MenuItem4Click() {
  const CardRow *row = currentRow();
  if (!row) return;
  CardHistPanel *h = FlatPanel_CardHist;
  CardCancelPanel *c = h->FlatPanel_Card_Cancel;
  // Set back from kClose, which the previous successful cancellation left there; otherwise the
  // button would close the panel instead of sending the request.
  c->AdvGlassButton1->setText(kCancelCaption);
  h->FlatPanel14->setEnabled(false);
  h->DBAdvGrid4->setEnabled(false);
  c->DBEdit16->setText(row->apprNo.trimmed());
  c->DBEdit18->setText(money(row->orgInAmt));
  c->DBEdit19->setText(money(row->inAmt));
  c->DBEdit20->setText(money(row->discount));
  centreIn(c, h, false);
  c->setEnabled(true);
  c->AdvGlassButton1->setEnabled(true);
  c->AdvGlassButton2->setEnabled(true);
  c->raise();
  c->show();
  h->FlatPanel69->hide();
  spin(h->AdvCircularProgress1, false);
  c->FlatMemoCMSG->clear();
  // The state is set in both directions because the panel is reused: a SMARTRO row disables the
  // card and amount edits, and a following row of the other vendor has to enable them again.
  const bool smartro = row->vender == QLatin1String("SMARTRO");
  for (QWidget *w :
       {static_cast<QWidget *>(c->FlatEdit6), static_cast<QWidget *>(c->FlatEdit7),
        static_cast<QWidget *>(c->FlatEdit8), static_cast<QWidget *>(c->FlatEdit9),
        static_cast<QWidget *>(c->FlatEdit12), static_cast<QWidget *>(c->FlatEdit10),
        static_cast<QWidget *>(c->DBEdit18), static_cast<QWidget *>(c->DBEdit19), static_cast<QWidget *>(c->DBEdit20)})
    w->setEnabled(!smartro);
  if (!smartro) c->FlatEdit6->setFocus();
}

void OrderCardController::AdvGlassButton2Click() {
  if (!busy_) closeCancellation();
}

void OrderCardController::AdvGlassButton1Click() {
  CardCancelPanel *c = FlatPanel_CardHist->FlatPanel_Card_Cancel;
  // After a successful cancellation the caption is kClose, so the same payment cannot be sent for
  // cancellation twice from the open panel.
  if (c->AdvGlassButton1->text() != kCancelCaption) {
    closeCancellation();
    return;
  }
  if (busy_) return;
  const CardRow *row = currentRow();
  if (!row) return;
  // Only the two vendors' rows can be cancelled here: anything else has no request to make.
  if (row->vender != QLatin1String("SMARTRO") && row->vender != QLatin1String("ONOFF")) {
    c->FlatMemoCMSG->setPlainText(QStringLiteral("취소할 수 없는 결제입니다."));
    return;
  }
  const OrderSession &s = session();
  const OrderRecord &o = s.order;
  CardRequest r = requestFor(o);
  // Merchant, companies, approval number, transaction id and fee come from the row and not from
  // the session's present card settings, so the request names what the approval was made under.
  // The row's whole inAmt is cancelled; there is no partial amount.
  r.merchantId = row->mkey;
  r.cardGrpNo = row->appGrpNo;
  r.cardComNo = row->appComNo;
  r.cardComsNo = row->appComsNo;
  r.cancel = 1;
  r.amount = row->inAmt;
  const CardSubmitPanel *p = FlatPanel_CardHist->FlatPanel_Card_Submit;
  r.goodsName = p->FlatEdit_CardAppGoodNm->text().trimmed();
  r.buyerName = p->FlatEdit_CardAppName->text().trimmed();
  r.email = p->FlatEdit_CardAppEMail->text().trimmed();
  r.approvalNo = row->apprNo.trimmed();
  r.terminalId = row->tid.trimmed();
  r.agencyFee = row->cardFee;
  if (row->vender == QLatin1String("ONOFF")) {
    r.seqNo = row->seqNo.trimmed();
    // The date of the approval being cancelled, as the vendor keeps it.
    r.cancelDate = row->inDate.trimmed().remove(QLatin1Char('-'));
  }
  // The empty phone means that a cancellation sends no voucher message.
  startExchange(r, true, {});
}

// ---------------------------------------------------------------- the exchange

void OrderCardController::startExchange(const CardRequest &request, bool cancel, const QString &smsPhone) {
  CardHistPanel *h = FlatPanel_CardHist;
  QFrame *panel =
      cancel ? static_cast<QFrame *>(h->FlatPanel_Card_Cancel) : static_cast<QFrame *>(h->FlatPanel_Card_Submit);
  // Set before the worker starts and cleared only in exchangeDone; the handlers that send or close
  // return early while it is set.
  busy_ = true;
  panel->setEnabled(false);
  h->FlatPanel14->setEnabled(false);
  h->DBAdvGrid4->setEnabled(false);
  centreIn(h->FlatPanel69, h, true);
  h->FlatPanel69->raise();
  h->FlatPanel69->show();
  spin(h->AdvCircularProgress1, true);

  // Shared by the worker's function and this object, so the result outlives whichever lets go of
  // it first. The worker fills it, and exchangeDone reads it only after the hand-back.
  auto pending = std::make_shared<Pending>();
  pending->cancel = cancel;
  pending_ = pending;
  // Whatever the worker needs is read here, in the window's thread, and captured by value, so that
  // the function on the worker touches neither the session nor a widget.
  const int kind = session().CardPay.VendorKind;
  const CardStamp stamp{Clock::todayText(), Clock::timeText()};
  // The rows of an order not saved yet stay under the key of its first exchange.
  const QString rowKey = session().order.toInt(QProcessH::f_no.name) < 1 ? session().CardPay.CardKey : QString();
  CardPayments *cards = Services().cards;
  auto card = std::make_shared<CardRequest>(request);
  // The voucher link goes out from the worker once the approval is done, from the phone of the
  // company selected in the main window; without a voucher host nothing is sent.
  const QString base = EntryEnv().card.receiptBaseUrl;
  QString from;
  if (App().CurComIndex >= 0 && App().CurComIndex < App().ComInfoList.size())
    from = App().ComInfoList[App().CurComIndex].f_tel;
  // The "-" is only a trial key to learn whether a voucher text can be made from the base address
  // at all. If not, or without a phone, sender stays null and the worker skips the message.
  TMsgSender *sender =
      smsPhone.isEmpty() || CardVoucherText(base, QStringLiteral("-")).isEmpty() ? nullptr : &MsgSenderLib();
  worker_->run(
      {DbTarget::of(ctx_.db)},
      [pending, card, kind, stamp, rowKey, cards, sender, smsPhone, from, base](const QList<DbConnection *> &c) {
        // The outcome keeps its default Failed, so exchangeDone shows this text in the memo in the
        // same way as a refusal by the vendor.
        if (!cards) {
          pending->result.message = kCardServiceMissingText;
          return;
        }
        // The service wipes the card number and expiry once the vendor has answered.
        pending->outcome = cards->pay(*c.value(0), *card, pending->result, kind, stamp, rowKey);
        const bool charged = CardCharged(pending->outcome);
        // A failed send of the voucher is not reported; a saved order's SMARTRO payment has no key to link.
        if (charged && sender && !pending->result.tranKey.isEmpty())
          SendLmsMessage(*sender, kCardVoucherSubject, CardVoucherText(base, pending->result.tranKey), smsPhone, from);
      },
      this, [this] { emit exchangeFinished(); });
}

void OrderCardController::exchangeDone() {
  // Moving the pointer out leaves pending_ empty, so a repeated signal finds nothing and returns
  // without applying a result twice.
  const std::shared_ptr<Pending> pending = std::move(pending_);
  busy_ = false;
  if (!pending) return;
  CardHistPanel *h = FlatPanel_CardHist;
  OrderSession &s = session();
  const CardResult &r = pending->result;
  const bool charged = CardCharged(pending->outcome);
  QPlainTextEdit *memo =
      pending->cancel ? h->FlatPanel_Card_Cancel->FlatMemoCMSG : h->FlatPanel_Card_Submit->FlatMemo_CardMSG;
  memo->setPlainText(answerText(r, pending->outcome));
  if (charged) {
    // An unsaved order keeps the key of its first payment: if that was A and a second payment
    // returns B, the key stays A, under which startExchange had the second row stored too. A saved
    // order takes the newest key, as its rows are found by number.
    if (s.CardPay.CardKey.trimmed().isEmpty() || s.order.toInt(QProcessH::f_no.name) > 0) s.CardPay.CardKey = r.tranKey;
    s.CardPay.CardProcessed = true;
    s.order.setValue(QProcessH::f_card_app.name, pending->cancel ? QStringLiteral("00") : QStringLiteral("01"));
    if (pending->cancel) {
      h->FlatPanel_Card_Cancel->AdvGlassButton1->setText(kClose);
    } else {
      memo->appendPlainText(QStringLiteral("결제금액: ") + money(r.amount) + QStringLiteral(" / VAT: ") + money(r.vat));
      h->FlatPanel_Card_Submit->AdvGlassButton4->setText(kClose);
      // The card is charged: its number and expiry are not kept on the screen.
      h->FlatPanel_Card_Submit->clearCard();
    }
    // Runs after the key and f_card_app are set: the balance of an unsaved order is searched by
    // that key, and recordChanged, emitted inside, announces the finished record.
    refreshBalance();
  }
  // Read after a failure as well, so the list shows what the database now holds.
  readRows();
  showDue();
  QFrame *panel = pending->cancel ? static_cast<QFrame *>(h->FlatPanel_Card_Cancel)
                                  : static_cast<QFrame *>(h->FlatPanel_Card_Submit);
  // The panel stays open for the answer to be read. Without a charge the caption is unchanged, so
  // the operator can correct the input and send again.
  panel->setEnabled(true);
  (pending->cancel ? h->FlatPanel_Card_Cancel->AdvGlassButton1 : h->FlatPanel_Card_Submit->AdvGlassButton4)
      ->setEnabled(true);
  h->FlatPanel69->hide();
  spin(h->AdvCircularProgress1, false);
  // The grid stays off while the panel is open, even with rows in it; closeApproval or
  // closeCancellation enables it again.
  h->DBAdvGrid4->setEnabled(false);
  // Charged, but the database did not answer the record or its look-up: not a missing record.
  if (pending->outcome == CardOutcome::RecordUnknown) ShowDbConnectFailure();
}

// ---------------------------------------------------------------- keys

bool OrderCardController::eventFilter(QObject *watched, QEvent *event) {
  auto *edit = qobject_cast<QLineEdit *>(watched);
  if (!edit) return false;
  CardSubmitPanel *s = FlatPanel_CardHist->FlatPanel_Card_Submit;
  CardCancelPanel *c = FlatPanel_CardHist->FlatPanel_Card_Cancel;
  // A double click on the first number field empties it, ready for another card, in place of Qt's
  // usual word selection.
  if (event->type() == QEvent::MouseButtonDblClick && edit == s->FlatEdit_CardNo1) {
    edit->clear();
    edit->setFocus();
    return true;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  const bool expiry =
      edit == s->FlatEdit_CardAppYY || edit == s->FlatEdit_CardAppMM || edit == c->FlatEdit12 || edit == c->FlatEdit10;
  if (key->key() == Qt::Key_Escape) return true;  // swallowed: Esc would close the window
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Press and release are both swallowed but only the press moves the focus, so one stroke of
    // Enter advances one field.
    if (event->type() == QEvent::KeyPress) FocusNextField(edit);
    return true;
  }
  // The automatic advance waits for the release, when the typed character is already in the edit.
  // Backspace and keys without text, such as Shift or the arrows, never move on, so a full field
  // can still be corrected.
  if (event->type() != QEvent::KeyRelease || key->key() == Qt::Key_Backspace || key->text().isEmpty()) return false;
  // A number field moves on at its fourth character, "1234", and an expiry field at its second,
  // "07".
  if (edit->text().trimmed().size() > (expiry ? 1 : 3)) FocusNextField(edit);
  return false;
}

bool ConfirmCloseWithCardRows(const OrderSession &session, DbConnection &db, QWidget *parent) {
  // A saved order closes without a question, since its payments are found by its number.
  if (!session.RowOpen || session.order.toInt(QProcessH::f_no.name) > 0) return true;
  if (!session.CardPay.CardProcessed || session.CardPay.CardKey.trimmed().isEmpty()) return true;
  int rows = 0;
  const int balance = cardBalance(db, 0, session.CardPay.CardKey, &rows);
  // What counts is the remaining balance, not the number of rows: 30,000 approved and then
  // cancelled leaves 0 and closes without a question. So does a missing card service, for which
  // cardBalance returns 0.
  if (balance <= 0) return true;
  return AskYesNo(QStringLiteral("카드로 결제된 금액(") + money(balance) +
                      QStringLiteral("원)이 있습니다.\r오더를 저장하지 않으면 결제가 오더에 남지 않습니다.\r\r"
                                     "저장하지 않고 닫으시겠습니까?"),
                  QStringLiteral("카드결제"), parent);
}

}  // namespace drav
