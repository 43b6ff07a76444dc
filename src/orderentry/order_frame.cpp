#include "orderentry/order_frame.h"
#include "core/db/tables/order_tables.h"
#include "orderentry/order_frame_layout.h"

#include "core/clock.h"
#include "core/db/text_limits.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_options.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_card_controller.h"
#include "orderentry/order_contact_controller.h"
#include "orderentry/order_convenience_controller.h"
#include "orderentry/order_deposit_controller.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/order_messages_controller.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/phone_list_controller.h"
#include "ui/desktop_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace drav {

using frame::button;
using frame::label;
using frame::make;

// ---------------------------------------------------------------- construction

Tframe_S2A1::Tframe_S2A1(OrderSession &session, QWidget *parent) : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("frame_S2A1"));
  const OrderFrameContext ctx = context();
  contacts_ = std::make_unique<OrderContactController>(ctx);
  amounts_ = std::make_unique<OrderAmountController>(ctx);
  options_ = std::make_unique<OrderOptionsController>(ctx);
  reservation_ = std::make_unique<OrderReservationController>(ctx);
  save_ = std::make_unique<OrderSaveController>(ctx, static_cast<const OrderSaveFormSource &>(*this));
  dispatch_ = std::make_unique<OrderDispatchController>(ctx);
  conveniences_ = std::make_unique<OrderConvenienceController>(ctx);
  phoneList_ = std::make_unique<PhoneListController>(ctx);
  deposits_ = std::make_unique<OrderDepositController>(ctx);
  messages_ = std::make_unique<OrderMessagesController>(ctx);
  cards_ = std::make_unique<OrderCardController>(ctx);

  // The widgets are made in the order the operator's Enter and Tab walk them: the card's rows
  // first, then the parts made over them.
  build();
  FlatPanel285 = new ExportFilePanel(this);
  connect(FlatPanel44->FlatPanel283, &QPushButton::clicked, FlatPanel285, &ExportFilePanel::open);
  amounts_->buildPanels();
  auto *commentRow = static_cast<QBoxLayout *>(FlatPanel_comment->layout());
  dispatch_->buildDriverParts(commentRow, FlatPanel_comment, pan_ACCEPTxx);
  contacts_->bindKeys();
  for (QLineEdit *memo : {memoRows_.DBEdit_OrderMemo, memoRows_.DBEdit22, memoRows_.DBMemo2}) edits_.bind(memo);
  for (QLineEdit *memo : {memoRows_.DBEdit_OrderMemo, memoRows_.DBMemo2}) {
    connect(memo, &QLineEdit::returnPressed, this, [] { FocusNextField(QApplication::focusWidget()); });
    edits_.clearOnDoubleClick(memo);
  }
  reservation_->buildTimePanel();
  options_->buildPanels();
  // The stored notes' list and store buttons stand beside the note they fill, which leaves the
  // reservation row the room for the direct driver's ID and name.
  {
    QWidget *noteRow = conveniences_->FlatButton1->parentWidget();
    conveniences_->buildPanels(static_cast<QBoxLayout *>(noteRow->layout()), noteRow);
  }
  dispatch_->buildCancelPanel();
  // "전화번호" beside the orderer's "고객저장", so the block keeps its rows.
  phoneList_->build();
  contacts_->placeBesideOrdererSave(phoneList_->FlatButton10);
  conveniences_->buildLists();
  contacts_->buildFreightButtons();
  dispatch_->buildFailurePanel();
  deposits_->build();
  {
    QWidget *noteRow = conveniences_->FlatButton1->parentWidget();
    messages_->build(memoRows_.pnTrackNum, reservation_->smsOptions(), noteRow->layout(), noteRow);
  }
  cards_->build();
  reservation_->bindClicks();
  options_->buildDriverLimits();
  contacts_->buildEditButtons();
  memoRows_.FlatButton25 =
      button("FlatButton25", QStringLiteral("오더메모"), memoRows_.pnOrderMemo, memoRows_.pnOrderMemo->layout());
  connect(memoRows_.FlatButton25, &QPushButton::clicked, this, &Tframe_S2A1::FlatButton25Click);
  for (QLineEdit *memo : {memoRows_.DBEdit_OrderMemo, memoRows_.DBMemo2}) clipboard_.attach(memo);
  compactCommentRow();
  closeRows();
  layout_ = std::make_unique<OrderFrameLayout>(
      OrderFrameLayout::Parts{this, pan_M2, pan_ACCEPTxx, Panel1xx, pan_counter, &memoRows_, contacts_.get(),
                              amounts_.get(), options_.get(), reservation_.get(), save_.get()});
  connect(layout_.get(), &OrderFrameLayout::freightLayoutChanged, this, &Tframe_S2A1::freightLayoutChanged);
  connectParts();
  session_.NewOrderPending = false;
}

Tframe_S2A1::~Tframe_S2A1() = default;

OrderFrameContext Tframe_S2A1::context() {
  return {session_, db.DRAVDB_Sub1, db.DRAVDB2, edits_, posts_, clipboard_, *this, this};
}

void Tframe_S2A1::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pan_M2 = make<QWidget>("pan_M2", this);
  outer->addWidget(pan_M2);
  auto *m2 = new QHBoxLayout(pan_M2);
  m2->setContentsMargins(0, 0, 0, 0);
  m2->setSpacing(0);
  pan_ACCEPTxx = make<QWidget>("pan_ACCEPTxx", pan_M2);
  pan_ACCEPTxx->setFixedWidth(572);
  m2->addWidget(pan_ACCEPTxx, 0, Qt::AlignTop);
  auto *card = new QVBoxLayout(pan_ACCEPTxx);
  card->setContentsMargins(1, 1, 1, 1);

  // Title bar.
  FlatPanel44 = new OrderTitleBar(pan_ACCEPTxx);
  connect(FlatPanel44->CheckBox1, &QCheckBox::clicked, this, &Tframe_S2A1::CheckBox1Click);
  card->addWidget(FlatPanel44);
  pan_Deny_Alert = label("pan_Deny_Alert", QStringLiteral("가져온 오더입니다 - 수정 불가"), pan_ACCEPTxx, card);
  pan_Deny_Alert->hide();
  // The number of order windows opened stands at the head of the title bar, not on a row of its own.
  pan_counter = label("pan_counter", QString(), FlatPanel44);
  pan_counter->setAlignment(Qt::AlignCenter);
  pan_counter->setMinimumWidth(18);
  static_cast<QBoxLayout *>(FlatPanel44->layout())->insertWidget(0, pan_counter);

  // Entry area: the search line and the blocks, the option rows, the note, the reservation row the
  // parts fill, the amounts, the notices and payment row, the memo lines.
  Panel1xx = make<QWidget>("Panel1xx", pan_ACCEPTxx);
  card->addWidget(Panel1xx);
  auto *entry = new QVBoxLayout(Panel1xx);
  entry->setContentsMargins(0, 0, 0, 0);
  entry->setSpacing(2);  // the rows stand close, as in the designed card
  contacts_->buildBlocks(entry, Panel1xx);
  options_->buildRows(entry, Panel1xx);
  entry->addWidget(pan_opt_ord = make<QWidget>("pan_opt_ord", Panel1xx));
  entry->addWidget(pan_ext_choice = make<QWidget>("pan_ext_choice", Panel1xx));
  // Their rows are not built yet: they take no room in the entry area meanwhile.
  pan_opt_ord->hide();
  pan_ext_choice->hide();
  conveniences_->buildNoteRow(entry, Panel1xx);
  FlatPanel_comment = make<QWidget>("FlatPanel_comment", Panel1xx);
  auto *cm = new QHBoxLayout(FlatPanel_comment);
  cm->setContentsMargins(0, 0, 0, 0);
  amounts_->buildSurchargeKinds(cm, FlatPanel_comment);
  reservation_->buildReservation(cm, FlatPanel_comment);
  dispatch_->buildDriverName(cm, FlatPanel_comment);
  entry->addWidget(FlatPanel_comment);
  amounts_->buildAmountPanel(entry, Panel1xx);
  reservation_->buildPostRow(entry, Panel1xx);
  memoRows_.build(entry, Panel1xx);
  // The request reason, kept in f_reason.
  connect(memoRows_.DBComboBox1, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    if (session_.RowOpen)
      session_.order.setValue(QProcessH::f_reason.name,
                              FitText(text, session_.ColumnLimits.of(QProcessH::f_reason.name)));
  });

  save_->buildBars(card, pan_ACCEPTxx);
  connect(FlatPanel44->XiButton21, &QPushButton::clicked, this, &Tframe_S2A1::newWindowRequested);
  connect(FlatPanel44->XiButton6, &QPushButton::clicked, this, [this] { emit duplicateRequested(false); });
}

// The reservation row holds a dozen controls in the card's width: its buttons (and the stored
// notes' beside the note) take the width of their captions rather than the style's least button
// width, so the edits keep theirs.
void Tframe_S2A1::compactCommentRow() {
  auto *row = static_cast<QBoxLayout *>(FlatPanel_comment->layout());
  row->setSpacing(3);
  QList<QPushButton *> buttons = FlatPanel_comment->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
  buttons << conveniences_->notes.FlatButton53 << conveniences_->notes.FlatButton55;
  for (QPushButton *b : buttons) b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
}

// The card's rows stand 2 pixels apart, as in the designed card: with the style's wider gaps the
// card would outgrow a 1280×800 screen and squeeze the amount rows.
void Tframe_S2A1::closeRows() {
  for (QLayout *l : pan_ACCEPTxx->findChildren<QLayout *>()) {
    if (auto *grid = qobject_cast<QGridLayout *>(l))
      grid->setVerticalSpacing(std::min(grid->verticalSpacing(), 2));
    else if (auto *box = qobject_cast<QBoxLayout *>(l); box && box->direction() == QBoxLayout::TopToBottom)
      box->setSpacing(std::min(box->spacing(), 2));
  }
}

// ---------------------------------------------------------------- the parts connected

void Tframe_S2A1::connectController(OrderFrameController *c) {
  connect(c, &OrderFrameController::recordChanged, this, &Tframe_S2A1::ShowRecord);
  connect(c, &OrderFrameController::panelsHideRequested, this, &Tframe_S2A1::HidePanels);
  connect(c, &OrderFrameController::repriceRequested, amounts_.get(), &OrderAmountController::Reprice);
  connect(c, &OrderFrameController::totalsRequested, amounts_.get(), &OrderAmountController::CalcOrderTotals);
  connect(c, &OrderFrameController::distanceRequested, this, &Tframe_S2A1::UpdateDistance);
  connect(c, &OrderFrameController::distanceShown, this, &Tframe_S2A1::showDistance);
  connect(c, &OrderFrameController::fieldFocusRequested, this, &Tframe_S2A1::focusField);
  connect(c, &OrderFrameController::closeRequested, this, &Tframe_S2A1::closeRequested);
}

void Tframe_S2A1::connectParts() {
  for (OrderFrameController *c : std::initializer_list<OrderFrameController *>{
           contacts_.get(), amounts_.get(), options_.get(), reservation_.get(), save_.get(), dispatch_.get(),
           conveniences_.get(), phoneList_.get(), deposits_.get(), messages_.get(), cards_.get()})
    connectController(c);
  OrderContactController *contacts = contacts_.get();
  OrderAmountController *amounts = amounts_.get();
  OrderOptionsController *options = options_.get();
  OrderReservationController *reservation = reservation_.get();
  OrderSaveController *save = save_.get();
  OrderDispatchController *dispatch = dispatch_.get();

  // What the window does for the parts.
  connect(contacts, &OrderContactController::customerSearchRequested, this, &Tframe_S2A1::customerSearchRequested);
  connect(contacts, &OrderContactController::mapRequested, this, &Tframe_S2A1::mapRequested);
  connect(contacts, &OrderContactController::driverMessageRequested, this, &Tframe_S2A1::driverMessageRequested);
  connect(contacts, &OrderContactController::returnPickupRequested, messages_.get(),
          &OrderMessagesController::FlatButton19Click);
  connect(messages_.get(), &OrderMessagesController::longMessageRequested, this, &Tframe_S2A1::longMessageRequested);
  connect(contacts, &OrderContactController::contactSearchRequested, this, &Tframe_S2A1::contactSearchRequested);
  connect(contacts, &OrderContactController::contactSearchFocusRequested, this,
          &Tframe_S2A1::contactSearchFocusRequested);
  connect(contacts, &OrderContactController::customerApplied, this, &Tframe_S2A1::showCustomer);
  connect(save, &OrderSaveController::convertToNewRequested, this, &Tframe_S2A1::convertToNewRequested);
  connect(save, &OrderSaveController::additionalOrderRequested, this, [this] { emit duplicateRequested(true); });

  // Pricing follows the options: the drivers' texts with the round trip, the cargo rack.
  connect(amounts, &OrderAmountController::creditLimitShown, this, &Tframe_S2A1::showCreditLimit);
  connect(amounts, &OrderAmountController::cargoRackChosen, options, &OrderOptionsController::showCargoRack);
  connect(options, &OrderOptionsController::roundTripChanged, amounts, &OrderAmountController::setRoundTrip);
  connect(options, &OrderOptionsController::contactSearchRequested, this, &Tframe_S2A1::contactSearchRequested);
  connect(options, &OrderOptionsController::driverTextsRequested, amounts,
          &OrderAmountController::BuildDriverPositionTexts);

  // The option rows and the reservation paint the same first row of codes; the layout switch
  // sits in the notices row and turns the blocks too; a trip type may empty a block.
  connect(options, &OrderOptionsController::reservationStatesShown, reservation,
          &OrderReservationController::showCodeStates);
  connect(reservation, &OrderReservationController::codeButtonsRequested, options,
          &OrderOptionsController::ShowCodeButtons);
  connect(reservation, &OrderReservationController::layoutSwitchClicked, options,
          &OrderOptionsController::FlatButton3Click);
  connect(options, &OrderOptionsController::freightLayoutSwitched, this, [this](bool freight) {
    layout_->showFreightLayout(freight);
    contacts_->UpdatePlaceholders();
  });
  connect(options, &OrderOptionsController::blockClearRequested, contacts, &OrderContactController::clearBlock);
  connect(options, &OrderOptionsController::startMapRequested, this, [this] { contacts_->FlatButton36Click(1); });

  // The direct driver follows the driver buttons of the options and of the driver's bar.
  connect(options, &OrderOptionsController::driverDeleteClicked, dispatch, &OrderDispatchController::clearDriverId);
  connect(options, &OrderOptionsController::driverTakenOff, dispatch, &OrderDispatchController::clearDriverName);
  connect(dispatch, &OrderDispatchController::driverRemoveRequested, options, &OrderOptionsController::XiButton3Click);
  connect(save, &OrderSaveController::driverCleared, dispatch, &OrderDispatchController::clearDriverName);

  // The hand-overs open their panels after the save's checks and save with their kind; the cancel
  // opens from the driver's bar.
  connect(save, &OrderSaveController::transferRequested, dispatch, &OrderDispatchController::openTransfer);
  connect(save, &OrderSaveController::passRequested, dispatch, &OrderDispatchController::openOrderPass);
  connect(save, &OrderSaveController::cancelClicked, dispatch, &OrderDispatchController::XiButton_OCancelClick);
  connect(dispatch, &OrderDispatchController::handOverChosen, save, &OrderSaveController::saveHandOver);
  connect(dispatch, &OrderDispatchController::cancelFailed, save, &OrderSaveController::lockAfterCancel);
  // "입금확인" of the payment row opens the deposit panel.
  connect(options, &OrderOptionsController::cashConfirmRequested, deposits_.get(),
          &OrderDepositController::btnConfirmCashClick);
  // "카드결제" of the notices row opens the card list.
  connect(reservation, &OrderReservationController::cardPaymentRequested, cards_.get(),
          &OrderCardController::XiButton8Click);
  // The bars' "취소" cancels at once; a charged delivery failure saves the dispatched order.
  connect(save, &OrderSaveController::directCancelClicked, dispatch, &OrderDispatchController::CancelOrderDirect);
  connect(dispatch, &OrderDispatchController::directCancelRefused, save, &OrderSaveController::lockAfterChangedCancel);
  connect(dispatch, &OrderDispatchController::chargedFailureSaveRequested, save, [save] {
    if (!save->FlatPanel6->isHidden()) save->XiButton_SaveDClick(true);
  });

  // A frequent place goes into its block, the trip row painted again.
  connect(conveniences_.get(), &OrderConvenienceController::placePicked, this,
          [this](const OrderRecord &place, int block) {
            contacts_->CopyCustomerToBlock(place.toSqlRecord(), block);
            options_->ShowCodeButtons(1);
          });
}

void Tframe_S2A1::focusField(FrameField field) {
  switch (field) {
    case FrameField::OrdererName:
    case FrameField::OrdererFeatures:
    case FrameField::StartArea:
    case FrameField::ArrivalArea: contacts_->focusField(field); break;
    case FrameField::ViaEdit: options_->focusViaEdit(); break;
    case FrameField::BasicFee:
    case FrameField::AppliedFee:
    case FrameField::Total: amounts_->focusField(field); break;
    case FrameField::ReservationDate: reservation_->focusField(field); break;
    case FrameField::SaveButton:
    case FrameField::DriverSaveButton: save_->focusField(field); break;
  }
}

void Tframe_S2A1::showDistance(const DistanceDisplay &d) {
  contacts_->showDistance(d);
  amounts_->showDistance(d);
}

void Tframe_S2A1::UpdateDistance() {
  if (!session_.RowOpen) return;
  showDistance(drav::UpdateDistance(session_.order, FrameDistanceEnv()));
}

void Tframe_S2A1::showCustomer(const CustomerApplyResult &res) {
  emit captionChanged(res.caption);
  amounts_->showFeeLabel(res.feeLabel);
  reservation_->showCustomer(res);
  // A customer of a group that requires entries shows "필수".
  auto *required = FlatPanel44->FlatPanel283;
  required->setVisible(res.requiredEntry);
  if (res.requiredEntry) {
    required->setProperty("tag", 1);
    required->raise();
  }
  options_->showCashConfirmation(res.cashConfirmButton);
}

void Tframe_S2A1::showCreditLimit(const CreditLimitDisplay &d) {
  auto *lamp = FlatPanel44->VrBlinkLed1;
  FlatPanel44->Label3->setVisible(d.shown);
  lamp->setVisible(d.shown);
  FlatPanel44->FlatPanel124->setVisible(!d.shown);
  FlatPanel44->pan_ACPTR->setVisible(!d.shown);
  if (!d.shown) return;
  FlatPanel44->Label3->setText(d.text);
  lamp->setProperty("blinking", d.blinking);
  lamp->setStyleSheet(d.blinking ? QStringLiteral("color: red") : QStringLiteral("color: green"));
}

OrderSaveForm Tframe_S2A1::saveForm() const {
  OrderSaveForm f;
  f.requestReasonShown = memoRows_.DBComboBox1->isVisible();
  f.requestReason = memoRows_.DBComboBox1->currentText();
  f.pastOrder = FlatPanel44->CheckBox1->isChecked();
  f.pastDate = FlatPanel44->DateTimePicker1->date();
  f.pastTime = FlatPanel44->DateTimePicker2->time();
  f.fileNumber = FlatPanel285->FlatEdit4->text();
  f.goodsKinds = FlatPanel285->chosenGoodsKinds();
  f.notices = reservation_->choices();
  f.amounts = amounts_->choices();
  f.boxCountIndex = options_->boxCountIndex();
  return f;
}

// ---------------------------------------------------------------- the record and the view

void Tframe_S2A1::ShowRecord() {
  edits_.show();
  options_->showRecord();
  messages_->showRecord();
  auto *reason = memoRows_.DBComboBox1;
  const QString reasonText = session_.order.str(QProcessH::f_reason.name).trimmed();
  if (reason->currentText() != reasonText) reason->setEditText(reasonText);
}

void Tframe_S2A1::applyTextLimits() {
  QList<QPair<QLineEdit *, QString>> more;
  if (QLineEdit *reason = memoRows_.DBComboBox1->lineEdit()) more.append({reason, QProcessH::f_reason.name});
  edits_.applyTextLimits(more);
}

void Tframe_S2A1::SetMaskedView(bool masked) {
  contacts_->setMasked(masked, false);
  reservation_->setMasked(masked);
  amounts_->setMasked(masked);
  pan_ACCEPTxx->update();
  for (QWidget *n : QWidgetList{Panel1xx, FlatPanel44}) n->setEnabled(!masked);
  save_->setMasked(masked, !masked && shareClassOfSelected() > 0);
}

void Tframe_S2A1::ShowMasking(const TCallData &call) {
  // A company outside the operator's list: the whole order masked. An order seen only through its
  // transfer company: its seven address memos, the names and phones still shown.
  const bool outside = call.ComIndex < 0;
  SetMaskedView(outside);
  if (!outside) contacts_->setMasked(false, call.Foreign);
}

void Tframe_S2A1::HidePanels() {
  // The frame's pop-up panels. The other panels of the window's set (the customer's lists and the
  // like) belong to panels not built yet.
  amounts_->hidePanels();
  options_->hidePanels();
  reservation_->hidePanels();
  FlatPanel285->hide();
  conveniences_->hidePanels();
  phoneList_->hidePanels();
  dispatch_->hidePanels();
  deposits_->hidePanels();
  messages_->hidePanels();
  cards_->hidePanels();
  emit panelsHidden();
}

// ---------------------------------------------------------------- the title bar and the memo lines

void Tframe_S2A1::CheckBox1Click() {
  // "과거오더": the date and time pickers of an order entered after the fact.
  const bool past = FlatPanel44->CheckBox1->isChecked();
  auto *date = FlatPanel44->DateTimePicker1;
  auto *time = FlatPanel44->DateTimePicker2;
  date->setEnabled(past);
  time->setEnabled(past);
  time->setVisible(past);
  if (!past) date->setDate(Clock::today());
}

void Tframe_S2A1::FlatButton25Click() {
  // "오더메모".
  if (!session_.RowOpen) return;
  if (AddOrderMemoPrefix(session_.order, EntryEnv().memoPrefixCompanies)) ShowRecord();
}

}  // namespace drav
