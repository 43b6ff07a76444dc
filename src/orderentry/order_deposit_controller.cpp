/*
 * Runs the deposit panel of an order: it draws a virtual account or gives it up, shows the amount
 * still due with the booked deposits, and texts the payment details to the customer. build() has
 * to come first, because the handlers use panBankSend without a test. btnConfirmCashClick() fills
 * the panel from the session's order record; the two SMS handlers then read phone number and
 * amount from the panel's edits and end in send(). Drawing and cancelling work on the record
 * itself and announce the change with recordChanged(); the order is not saved here.
 */
#include "orderentry/order_deposit_controller.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/db/tables/order_tables.h"
#include "core/messages/sms_notices.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_side_panels.h"
#include "shell/logic/db_outage_notice.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

using frame::button;
using frame::make;

namespace {

// Trimmed, since the result serves as a key, both for reading the deposits and for finding the
// company's index.
QString CompanyOf(const OrderRecord &r) { return r.str(QProcessH::f_icom_no.name).trimmed(); }

}  // namespace

// Each column pairs a heading with the function that reads its text from a row. The widths set in
// DepositPanel follow this order.
DepositListModel::DepositListModel(QObject *parent)
    : RowListModel<DepositRow>(
          {{QStringLiteral("입금일"), [](const DepositRow &r) { return r.date; }},
           {QStringLiteral("입금시간"), [](const DepositRow &r) { return r.time; }},
           {QStringLiteral("입금은행"), [](const DepositRow &r) { return r.bank; }},
           {QStringLiteral("입금액"), [](const DepositRow &r) { return MoneyText(r.amount); }, true},
           {QStringLiteral("입금자"), [](const DepositRow &r) { return r.depositor; }}},
          parent) {}

DepositPanel::DepositPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("panBankSend"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  auto *head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("입금 내역"), this), 1);
  closeButton = button("btnBankSendClose", QStringLiteral("X"), this, head);
  v->addLayout(head);
  FlatPanel72 = make<QWidget>("FlatPanel72", this);
  auto *g = new QGridLayout(FlatPanel72);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("가상계좌"), FlatPanel72), 0, 0);
  edVBankNo = make<QLineEdit>("edVBankNo", FlatPanel72);
  // Read only, because the number changes through the draw and cancel handlers, which have to keep
  // the order record in step with it.
  edVBankNo->setReadOnly(true);
  g->addWidget(edVBankNo, 0, 1);
  Label35 = make<QLabel>("Label35", FlatPanel72);
  g->addWidget(Label35, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("결제잔액"), FlatPanel72), 0, 3);
  edBankInAmt = make<QLineEdit>("edBankInAmt", FlatPanel72);
  // amountDue() parses this text back into a number, so the operator must not type into it.
  edBankInAmt->setReadOnly(true);
  edBankInAmt->setAlignment(Qt::AlignRight);
  g->addWidget(edBankInAmt, 0, 4);
  auto *buttons = new QHBoxLayout;
  btnVirtualBankAccMake = button("btnVirtualBankAccMake", QStringLiteral("가상계좌 생성"), FlatPanel72, buttons);
  btnVBankAccClear = button("btnVBankAccClear", QStringLiteral("가상계좌 취소"), FlatPanel72, buttons);
  btnSMSVirtualBankAcc = button("btnSMSVirtualBankAcc", QStringLiteral("가상계좌 전송"), FlatPanel72, buttons);
  buttons->addWidget(new QLabel(QStringLiteral("전송번호"), FlatPanel72));
  edvBankTelNo = make<QLineEdit>("edvBankTelNo", FlatPanel72);
  buttons->addWidget(edvBankTelNo);
  g->addLayout(buttons, 1, 0, 1, 5);
  Label36 = make<QLabel>("Label36", FlatPanel72);
  g->addWidget(Label36, 2, 0, 1, 4);
  AdvGlassButton7 = button("AdvGlassButton7", QStringLiteral("전송"), FlatPanel72);
  g->addWidget(AdvGlassButton7, 2, 4);
  v->addWidget(FlatPanel72);
  v->addWidget(new QLabel(QStringLiteral("상세 입금 내역"), this));
  grBankHis = make<QTableView>("grBankHis", this);
  grBankHis->setModel(&deposits);
  grBankHis->verticalHeader()->hide();
  grBankHis->setSelectionBehavior(QAbstractItemView::SelectRows);
  int column = 0;
  // One width for each of the five columns of DepositListModel, left to right; a new column there
  // needs a width here.
  for (int w : {85, 73, 82, 113, 72}) grBankHis->setColumnWidth(column++, w);
  v->addWidget(grBankHis, 1);
  // btnConfirmCashClick() uses this size to keep the panel inside the frame.
  resize(450, 235);
  hide();
}

OrderDepositController::OrderDepositController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// The panel becomes a child of ctx_.area, which therefore destroys it. Run this once, before any
// handler can be called.
void OrderDepositController::build() {
  panBankSend = new DepositPanel(ctx_.area);
  DepositPanel &p = *panBankSend;
  // Closing is passed on as a request for all side panels; the panel does not hide itself here.
  connect(p.closeButton, &QPushButton::clicked, this, &OrderDepositController::panelsHideRequested);
  connect(p.btnVirtualBankAccMake, &QPushButton::clicked, this, &OrderDepositController::btnVirtualBankAccMakeClick);
  connect(p.btnVBankAccClear, &QPushButton::clicked, this, &OrderDepositController::btnVBankAccClearClick);
  connect(p.btnSMSVirtualBankAcc, &QPushButton::clicked, this, &OrderDepositController::btnSMSVirtualBankAccClick);
  connect(p.AdvGlassButton7, &QPushButton::clicked, this, &OrderDepositController::AdvGlassButton7Click);
}

void OrderDepositController::hidePanels() {
  // The test allows a call before build() has made the panel.
  if (panBankSend) panBankSend->hide();
}

qint64 OrderDepositController::amountDue() const {
  // "30,000" gives 30000. Text that is not a number gives 0, which both SMS handlers refuse.
  return panBankSend->edBankInAmt->text().remove(QLatin1Char(',')).toLongLong();
}

void OrderDepositController::btnConfirmCashClick() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const OrderRecord &r = s.order;
  DepositPanel &p = *panBankSend;
  p.edVBankNo->setText(r.str(QProcessH::f_vBankNo.name).trimmed());
  // The deposits of the order; a database error leaves the list empty.
  const auto rows =
      ReadDeposits(ctx_.db, r.toInt(QProcessH::f_no.name), CompanyOf(r), r.str(QProcessH::f_icoms_no.name).trimmed());
  // The rows are set in either case, so deposits of the order shown before do not stay in the
  // list.
  p.deposits.setRows(rows.value_or(QVector<DepositRow>{}));
  p.grBankHis->setEnabled(!p.deposits.rows().isEmpty());
  // This has to come before show(): a listener that answers with hidePanels() would otherwise hide
  // the panel just opened.
  emit panelsHideRequested();
  // Only a proposal: the operator may change the number, and send() takes it from the edit, not
  // from the record.
  p.edvBankTelNo->setText(r.str(QProcessH::f_cust_hp.name).trimmed());
  // Total less what is already booked: 50000 with 20000 paid in leaves 30000 due.
  p.edBankInAmt->setText(
      MoneyText(r.toInt64(QProcessH::f_cust_tot_amt.name) - r.toInt64(QProcessH::f_Bank_in_amt.name)));
  p.Label35->setText(EntryEnv().depositSmsBank);
  // The fixed account's line shows only for a company that has one.
  const QString own = App().CurUser.ComNo.str().trimmed();
  // The key is the company of the logged-in user, not that of the order. AdvGlassButton7Click()
  // looks up the same key.
  const auto fixed = EntryEnv().fixedDepositAccounts.constFind(own);
  const bool hasFixed = fixed != EntryEnv().fixedDepositAccounts.constEnd();
  p.Label36->setText(hasFixed ? fixed->bank + QStringLiteral(" ") + fixed->number + QStringLiteral(" ") + fixed->holder
                              : QString());
  p.AdvGlassButton7->setText((hasFixed ? fixed->shortName + QStringLiteral(" ") : QString()) + QStringLiteral("전송"));
  p.Label36->setVisible(hasFixed);
  p.AdvGlassButton7->setVisible(hasFixed);
  // Aims at (300, 260) and moves left and up as needed. A panel of 450 by 235 in an area of 700 by
  // 400 lands at (250, 165).
  p.move(qMax(0, qMin(300, ctx_.area->width() - p.width())), qMax(0, qMin(260, ctx_.area->height() - p.height())));
  p.raise();
  p.show();
}

void OrderDepositController::btnVirtualBankAccMakeClick() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  // One account per order: a second draw would overwrite the first number without giving it back.
  if (!s.order.str(QProcessH::f_vBankNo.name).trimmed().isEmpty()) {
    ShowInfo(kAccountExistsText, QString(), ctx_.area);
    return;
  }
  QString account;
  // A failed draw leaves both record and panel as they were.
  if (!DrawVirtualAccount(ctx_.db, account)) {
    ErrorMessage(7, true);
    return;
  }
  s.order.setValue(QProcessH::f_vBankNo.name, account);
  panBankSend->edVBankNo->setText(account);
  emit recordChanged();
}

// An order with a number keeps its account until the save, so only the record is changed; an
// unsaved order's account is returned here directly.
void OrderDepositController::btnVBankAccClearClick() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  const QString account = r.str(QProcessH::f_vBankNo.name).trimmed();
  if (r.toInt(QProcessH::f_no.name) > 0 && !account.isEmpty()) {
    switch (AccountClearOf(r.toInt64(QProcessH::f_cust_tot_amt.name), r.toInt64(QProcessH::f_Bank_in_amt.name))) {
      case AccountClear::FullyPaid: ShowInfo(kFullyPaidText, QString(), ctx_.area); return;
      case AccountClear::PartlyPaid:
        if (Prompts().ask(PromptKind::YesNoDefaultNo, kPartlyPaidQuestion, QStringLiteral("삭제확인"), ctx_.area) !=
            PromptAnswer::Yes)
          return;
        // With the booked amount at 0 the whole total counts as due again: 50000 less 0 instead of
        // 50000 less 20000.
        r.setValue(QProcessH::f_Bank_in_amt.name, 0);
        break;
      case AccountClear::Free: break;
    }
    // The pool's row is freed by the next save.
    r.setValue(QProcessH::f_vBankNo.name, QString());
  } else if (!account.isEmpty() && account != s.OpenVAccountNo) {
    // An unsaved order's drawn account goes back to the pool at once: no save would free it.
    GiveBackDrawnAccount(ctx_.db, account);
    // The record must not keep a number that has just gone back to the pool, or a later save would
    // carry it.
    r.setValue(QProcessH::f_vBankNo.name, QString());
  }
  panBankSend->edVBankNo->clear();
  emit recordChanged();
}

// Both SMS buttons end here after their own checks. The sender and the company numbers come from
// the order's company, the receiver from the panel's edit.
void OrderDepositController::send(const QString &text) {
  const OrderRecord &r = session().order;
  const int index = IndexOfCompany(CompanyOf(r), r.str(QProcessH::f_icoms_no.name).trimmed());
  // An index below 0 means the company is not in the list; the message is then built from a
  // default TCom_Info.
  const TCom_Info company = index >= 0 ? App().ComInfoList.value(index) : TCom_Info();
  SmsLogged sms;
  sms.message = text;
  sms.grpNo = company.f_grp_no;
  sms.comNo = company.f_com_no.str();
  sms.comsNo = company.f_coms_no.str();
  sms.receiver = panBankSend->edvBankTelNo->text().trimmed();
  sms.sender = company.f_tel;
  sms.checkQuota = true;
  if (SendSmsAndLog(ctx_.db, MsgSenderLib(), sms))
    ShowInfo(QStringLiteral("SMS 메시지를 발송 했습니다."), QString(), ctx_.area);
  // Brought to the front again whether or not the message went out, so the operator can go on from
  // the panel.
  panBankSend->raise();
  panBankSend->show();
}

void OrderDepositController::btnSMSVirtualBankAccClick() {
  if (!session().RowOpen) return;
  DepositPanel &p = *panBankSend;
  // Taken from the edit, so an account drawn a moment ago can be sent before the order is saved.
  const QString account = p.edVBankNo->text().trimmed();
  if (account.isEmpty()) {
    ShowInfo(QStringLiteral("가상계좌번호가 없습니다"), QString(), ctx_.area);
    return;
  }
  if (p.edvBankTelNo->text().trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("전화번호가 없습니다"), QString(), ctx_.area);
    return;
  }
  if (amountDue() == 0) {
    ShowInfo(QStringLiteral("입금금액이 없습니다"), QString(), ctx_.area);
    return;
  }
  send(VirtualAccountSmsText(EntryEnv().depositSmsBank, account, EntryEnv().depositSmsHolder, amountDue()));
}

void OrderDepositController::AdvGlassButton7Click() {
  if (!session().RowOpen) return;
  const auto fixed = EntryEnv().fixedDepositAccounts.constFind(App().CurUser.ComNo.str().trimmed());
  // No message here: btnConfirmCashClick() hides the button for a company without a fixed account.
  if (fixed == EntryEnv().fixedDepositAccounts.constEnd()) return;
  if (panBankSend->edvBankTelNo->text().trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("전화번호가 없습니다"), QString(), ctx_.area);
    return;
  }
  if (amountDue() == 0) {
    ShowInfo(QStringLiteral("입금금액이 없습니다"), QString(), ctx_.area);
    return;
  }
  send(FixedAccountSmsText(*fixed, amountDue()));
}

}  // namespace drav
