#include "orderentry/order_frame.h"
#include "orderentry/frame_widgets.h"

#include "core/address/address_helpers.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/company/share_agreement.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/app_context.h"
#include "core/orders/order_lock.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/logic/order_buttons.h"
#include "orderentry/order_contact_block.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_open.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_title_bar.h"
#include "orderentry/order_frame_panels.h"
#include "orderentry/phone_list_controller.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_save_controller.h"
#include "orderentry/logic/order_fee.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlRecord>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QVBoxLayout>


namespace drav {

namespace {

using frame::button;
using frame::label;
using frame::make;

DbConnection &funcDb(DbConnection &fallback) { return App().DRAV2_m_DM ? App().DRAV2_m_DM->DRAVDB_Func : fallback; }

}  // namespace

DbConnection &Tframe_S2A1::lookupDb() { return funcDb(DRAVDB_Sub1); }

void Tframe_S2A1::loadCustomerRates(int custNo) {
  LoadCustomerRates(DRAVDB_Sub1, nullptr, custNo, session_.Rates, session_.CallData);
}

// ---------------------------------------------------------------- helpers

// ---------------------------------------------------------------- construction

Tframe_S2A1::Tframe_S2A1(OrderSession &session, QWidget *parent) : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("frame_S2A1"));
  const OrderFrameContext ctx = context();
  amounts_ = std::make_unique<OrderAmountController>(ctx);
  options_ = std::make_unique<OrderOptionsController>(ctx);
  reservation_ = std::make_unique<OrderReservationController>(ctx);
  save_ = std::make_unique<OrderSaveController>(ctx, static_cast<const OrderSaveFormSource &>(*this));
  dispatch_ = std::make_unique<OrderDispatchController>(ctx);
  // The widgets are made in the order the operator's Enter and Tab walk them.
  build();
  buildExportPanel();
  amounts_->buildPanels();
  dispatch_->buildDriverParts(static_cast<QBoxLayout *>(FlatPanel_comment->layout()), FlatPanel_comment,
                              pan_ACCEPTxx);
  bindEdits();
  bindBlockKeys();
  buildSidePanels();
  buildConveniences();
  compactCommentRow();
  closeRows();
  connectController(amounts_.get());
  connectController(options_.get());
  connectController(reservation_.get());
  connectController(save_.get());
  connectController(dispatch_.get());
  connect(options_.get(), &OrderOptionsController::reservationStatesShown, reservation_.get(),
          &OrderReservationController::showCodeStates);
  connect(reservation_.get(), &OrderReservationController::codeButtonsRequested, options_.get(),
          &OrderOptionsController::ShowCodeButtons);
  connect(reservation_.get(), &OrderReservationController::layoutSwitchClicked, options_.get(),
          &OrderOptionsController::FlatButton3Click);
  connect(amounts_.get(), &OrderAmountController::creditLimitShown, this, &Tframe_S2A1::showCreditLimit);
  connect(amounts_.get(), &OrderAmountController::cargoRackChosen, options_.get(), &OrderOptionsController::showCargoRack);
  connect(options_.get(), &OrderOptionsController::roundTripChanged, amounts_.get(), &OrderAmountController::setRoundTrip);
  connect(options_.get(), &OrderOptionsController::driverTextsRequested, amounts_.get(),
          &OrderAmountController::BuildDriverPositionTexts);
  connect(options_.get(), &OrderOptionsController::freightLayoutSwitched, this, [this](bool freight) {
    showFreightLayout(freight);
    UpdatePlaceholders();
  });
  connect(options_.get(), &OrderOptionsController::blockClearRequested, this, &Tframe_S2A1::clearBlock);
  connect(options_.get(), &OrderOptionsController::driverDeleteClicked, dispatch_.get(),
          &OrderDispatchController::clearDriverId);
  connect(options_.get(), &OrderOptionsController::driverTakenOff, dispatch_.get(),
          &OrderDispatchController::clearDriverName);
  // The saves and the dispatch: the hand-overs open their panels after the save's checks and save
  // with their kind; the cancel opens from the driver's bar.
  connect(save_.get(), &OrderSaveController::transferRequested, dispatch_.get(), &OrderDispatchController::openTransfer);
  connect(save_.get(), &OrderSaveController::passRequested, dispatch_.get(), &OrderDispatchController::openOrderPass);
  connect(save_.get(), &OrderSaveController::cancelClicked, dispatch_.get(),
          &OrderDispatchController::XiButton_OCancelClick);
  connect(save_.get(), &OrderSaveController::driverCleared, dispatch_.get(), &OrderDispatchController::clearDriverName);
  connect(dispatch_.get(), &OrderDispatchController::handOverChosen, save_.get(), &OrderSaveController::saveHandOver);
  connect(dispatch_.get(), &OrderDispatchController::cancelFailed, save_.get(), &OrderSaveController::lockAfterCancel);
  connect(dispatch_.get(), &OrderDispatchController::driverRemoveRequested, options_.get(),
          &OrderOptionsController::XiButton3Click);
  connect(save_.get(), &OrderSaveController::convertToNewRequested, this, &Tframe_S2A1::convertToNewRequested);
  connect(save_.get(), &OrderSaveController::additionalOrderRequested, this, [this] { emit duplicateRequested(true); });
  connect(options_.get(), &OrderOptionsController::startMapRequested, this, [this] { FlatButton36Click(1); });
  session_.NewOrderPending = false;
}

OrderFrameContext Tframe_S2A1::context() { return {session_, DRAVDB_Sub1, DRAVDB2, edits_, posts_, *this, this}; }

void Tframe_S2A1::connectController(OrderFrameController *c) {
  connect(c, &OrderFrameController::recordChanged, this, &Tframe_S2A1::ShowRecord);
  connect(c, &OrderFrameController::panelsHideRequested, this, &Tframe_S2A1::HidePanels);
  connect(c, &OrderFrameController::repriceRequested, amounts_.get(), &OrderAmountController::Reprice);
  connect(c, &OrderFrameController::totalsRequested, amounts_.get(), &OrderAmountController::CalcOrderTotals);
  connect(c, &OrderFrameController::distanceRequested, this, &Tframe_S2A1::UpdateDistance);
  connect(c, &OrderFrameController::distanceShown, this, &Tframe_S2A1::ShowDistance);
  connect(c, &OrderFrameController::fieldFocusRequested, this, &Tframe_S2A1::focusField);
  connect(c, &OrderFrameController::closeRequested, this, &Tframe_S2A1::closeRequested);
}

void Tframe_S2A1::focusField(FrameField field) {
  const int layout = fullLayoutShown() ? 0 : 1;
  switch (field) {
    case FrameField::OrdererName: blockEdit(layout, 0, 0)->setFocus(); break;
    case FrameField::OrdererFeatures: featuresMemo(layout, 0)->setFocus(); break;
    case FrameField::StartArea: blockEdit(layout, 1, 6)->setFocus(); break;
    case FrameField::ArrivalArea: blockEdit(layout, 2, 6)->setFocus(); break;
    case FrameField::ViaEdit: options_->focusViaEdit(); break;
    case FrameField::ReservationDate: reservation_->focusField(field); break;
    case FrameField::BasicFee:
    case FrameField::AppliedFee:
    case FrameField::Total: amounts_->focusField(field); break;
    case FrameField::SaveButton:
    case FrameField::DriverSaveButton: save_->focusField(field); break;
  }
}

OrderSaveForm Tframe_S2A1::saveForm() const {
  OrderSaveForm f;
  f.requestReasonShown = DBComboBox1->isVisible();
  f.requestReason = DBComboBox1->currentText();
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

Tframe_S2A1::~Tframe_S2A1() {
  for (const QPointer<QObject> &filter : std::as_const(frameFilters_)) delete filter.data();
}

// The reservation row holds a dozen controls in the card's width: its buttons take the width of
// their captions rather than the style's least button width, so the edits keep theirs.
void Tframe_S2A1::compactCommentRow() {
  auto *row = static_cast<QBoxLayout *>(FlatPanel_comment->layout());
  row->setSpacing(3);
  for (QObject *o : FlatPanel_comment->children())
    if (auto *b = qobject_cast<QPushButton *>(o))
      b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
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
  connect(FlatPanel44->CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  card->addWidget(FlatPanel44);
  auto *alert = pan_Deny_Alert =
      label("pan_Deny_Alert", QStringLiteral("가져온 오더입니다 - 수정 불가"), pan_ACCEPTxx, card);
  alert->hide();
  // The number of order windows opened stands at the head of the title bar, not on a row of its own.
  pan_counter = label("pan_counter", QString(), FlatPanel44);
  pan_counter->setAlignment(Qt::AlignCenter);
  pan_counter->setMinimumWidth(18);
  static_cast<QBoxLayout *>(FlatPanel44->layout())->insertWidget(0, pan_counter);

  // Entry area.
  Panel1xx = make<QWidget>("Panel1xx", pan_ACCEPTxx);
  card->addWidget(Panel1xx);
  auto *entry = new QVBoxLayout(Panel1xx);
  entry->setContentsMargins(0, 0, 0, 0);
  entry->setSpacing(2);  // the rows stand close, as in the designed card
  entry->addWidget(Edit_Main = make<QLineEdit>("Edit_Main", Panel1xx));
  // The three contact blocks of each layout; the freight layout starts hidden.
  QWidget **panels[2][3] = {{&pan_ACPT1xx, &pan_ACPT2xx, &pan_ACPT3xx}, {&pan_ACPT1Car, &pan_ACPT2Car, &pan_ACPT3Car}};
  QPushButton **mapButtons[3] = {&FlatButton36, &FlatButton40, &FlatButton38};
  QPushButton **customerButtons[2][2] = {{&FlatButton46, &FlatButton41}, {&FlatButton48, &FlatButton39}};
  for (int layout = 0; layout < 2; ++layout) {
    for (int b = 0; b < 3; ++b) {
      const OrderContactBlock block = OrderContactBlock::build(b, layout, Panel1xx);
      *panels[layout][b] = block.panel;
      for (int r = 0; r < 7; ++r) {
        blockEdits_ << block.edits[r];
        blockEdit_[layout][b][r] = block.edits[r];
      }
      addressMemo_[layout][b] = block.address;
      mapNoteMemo_[layout][b] = block.mapNote;
      featuresMemo_[layout][b] = block.features;
      if (b == 0) {
        (layout == 0 ? FlatButton37 : FlatButton5) = block.saveCustomerButton;
        connect(block.saveCustomerButton, &QPushButton::clicked, this, [this] { FlatButton37Click(); });
      }
      if (block.clearButton)
        connect(block.clearButton, &QPushButton::clicked, this, [this, b] { b == 1 ? FlB_DEL2Click() : FlB_DEL3Click(); });
      if (layout == 0) {
        *mapButtons[b] = block.mapButton;
        if (b > 0) {
          *customerButtons[b - 1][0] = block.favouriteButton;
          *customerButtons[b - 1][1] = block.saveCustomerButton;
        }
      }
      entry->addWidget(block.panel);
      block.panel->setVisible(layout == 0);
    }
  }
  options_->buildRows(entry, Panel1xx);
  entry->addWidget(pan_opt_ord = make<QWidget>("pan_opt_ord", Panel1xx));
  entry->addWidget(pan_ext_choice = make<QWidget>("pan_ext_choice", Panel1xx));
  // Their rows are not built yet: they take no room in the entry area meanwhile.
  pan_opt_ord->hide();
  pan_ext_choice->hide();
  // The delivery note for the driver, with the quick phrases of "전달내용".
  auto *note = make<QWidget>("pan_etc", Panel1xx);
  auto *nl = new QHBoxLayout(note);
  nl->setContentsMargins(0, 0, 0, 0);
  nl->addWidget(DBMemo_A3 = make<QLineEdit>("DBMemo_A3", note), 1);
  DBMemo_A3->setPlaceholderText(QStringLiteral("전달내용"));
  FlatButton1 = button("FlatButton1", QStringLiteral("전달내용"), note, nl);
  entry->addWidget(note);
  FlatPanel_comment = make<QWidget>("FlatPanel_comment", Panel1xx);
  auto *cm = new QHBoxLayout(FlatPanel_comment);
  cm->setContentsMargins(0, 0, 0, 0);
  amounts_->buildSurchargeKinds(cm, FlatPanel_comment);
  reservation_->buildReservation(cm, FlatPanel_comment);
  dispatch_->buildDriverName(cm, FlatPanel_comment);
  entry->addWidget(FlatPanel_comment);

  amounts_->buildAmountPanel(entry, Panel1xx);

  reservation_->buildPostRow(entry, Panel1xx);

  // Order-memo and tracking lines (shown by the window's layout).
  pnOrderMemo = make<QWidget>("pnOrderMemo", Panel1xx);
  auto *om = new QHBoxLayout(pnOrderMemo);
  om->setContentsMargins(0, 0, 0, 0);
  om->addWidget(DBEdit_OrderMemo = make<QLineEdit>("DBEdit_OrderMemo", pnOrderMemo));
  entry->addWidget(pnOrderMemo);
  pnTrackNum = make<QWidget>("pnTrackNum", Panel1xx);
  auto *tn = new QHBoxLayout(pnTrackNum);
  tn->setContentsMargins(0, 0, 0, 0);
  tn->addWidget(DBEdit22 = make<QLineEdit>("DBEdit22", pnTrackNum));
  entry->addWidget(pnTrackNum);
  pnTrackMemo = make<QWidget>("pnTrackMemo", Panel1xx);
  auto *tm = new QHBoxLayout(pnTrackMemo);
  tm->setContentsMargins(0, 0, 0, 0);
  tm->addWidget(DBMemo2 = make<QLineEdit>("DBMemo2", pnTrackMemo));
  auto *goods = edtGoodsCount = make<QLineEdit>("edtGoodsCount", pnTrackMemo);
  goods->setPlaceholderText(QStringLiteral("물건개수"));
  tm->addWidget(goods);
  // The request reason, kept in f_reason.
  auto *reason = DBComboBox1 = make<QComboBox>("DBComboBox1", pnTrackMemo);
  reason->setEditable(true);
  reason->lineEdit()->setPlaceholderText(QStringLiteral("요청사유"));
  connect(reason, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    if (session_.RowOpen)
      session_.order.setValue(QStringLiteral("f_reason"),
                              FitText(text, session_.ColumnLimits.of(QStringLiteral("f_reason"))));
  });
  tm->addWidget(reason);
  entry->addWidget(pnTrackMemo);
  auto *rec = btnRecommend = button("btnRecommend", QStringLiteral("추천"), Panel1xx, entry);
  rec->setToolTip(QStringLiteral("의뢰지 고객사의 주요 거래처로 등록"));
  for (QWidget *x : {pnOrderMemo, pnTrackNum, pnTrackMemo, static_cast<QWidget *>(rec)}) x->hide();

  save_->buildBars(card, pan_ACCEPTxx);
  connect(FlatPanel44->XiButton21, &QPushButton::clicked, this, &Tframe_S2A1::newWindowRequested);
  connect(FlatPanel44->XiButton6, &QPushButton::clicked, this, [this] { emit duplicateRequested(false); });
}

void Tframe_S2A1::SetPlaceholders() {
  for (TDBEdit *e : blockEdits_) {
    const int r = e->objectName().at(8).digitValue();
    e->Placeholder = BlockEditPlaceholder(r - 1);
    e->update();
  }
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) {
      addressMemo_[layout][b]->Placeholder = QStringLiteral(" 주소");
      mapNoteMemo_[layout][b]->Placeholder = QStringLiteral(" 약도설명");
      featuresMemo_[layout][b]->Placeholder = QStringLiteral(" 업체특징");
    }
}

QList<TDBEdit *> Tframe_S2A1::blockMemos() const {
  QList<TDBEdit *> memos;
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) memos << addressMemo_[layout][b] << mapNoteMemo_[layout][b] << featuresMemo_[layout][b];
  return memos;
}

int Tframe_S2A1::shareClassOfSelected() { return ShareClassOfSelected(lookupDb()); }

void Tframe_S2A1::SetMaskedView(bool masked) {
  for (TDBEdit *e : blockEdits_) e->setMasked(masked);
  for (TDBEdit *m : blockMemos()) m->setMasked(masked);
  reservation_->setMasked(masked);
  amounts_->setMasked(masked);
  pan_ACCEPTxx->update();
  for (QWidget *n : QWidgetList{Panel1xx, FlatPanel44}) n->setEnabled(!masked);
  save_->setMasked(masked, !masked && shareClassOfSelected() > 0);
}

void Tframe_S2A1::SetAddressHidden(bool hidden) {
  for (int layout = 0; layout < 2; ++layout)
    for (TDBEdit *m : {addressMemo_[layout][0], addressMemo_[layout][1], mapNoteMemo_[layout][1],
                       featuresMemo_[layout][1], addressMemo_[layout][2], mapNoteMemo_[layout][2],
                       featuresMemo_[layout][2]})
      m->setMasked(hidden);
}

void Tframe_S2A1::ShowMasking(const TCallData &call) {
  // A company outside the operator's list: the whole order masked. An order seen only through its
  // transfer company: its seven address memos, the names and phones still shown.
  const bool outside = call.ComIndex < 0;
  SetMaskedView(outside);
  if (!outside) SetAddressHidden(call.Foreign);
}

void Tframe_S2A1::ShowRecord() {
  edits_.show();
  options_->showRecord();
  auto *reason = DBComboBox1;
  const QString reasonText = session_.order.str(QStringLiteral("f_reason")).trimmed();
  if (reason->currentText() != reasonText) reason->setEditText(reasonText);
}

void Tframe_S2A1::bindEdits() {
  // Enter in a block's area edit looks the area up (the address-code popup).
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b)
      if (TDBEdit *e = blockEdit_[layout][b][6]) connect(e, &QLineEdit::returnPressed, this, [this, b] { SearchArea(b); });
  for (TDBEdit *e : std::as_const(blockEdits_)) edits_.bind(e);
  for (TDBEdit *m : blockMemos()) edits_.bind(m);
  for (int b = 0; b < 3; ++b) {
    for (int r = 0; r < 7; ++r) edits_.setTwins(blockEdit_[0][b][r], blockEdit_[1][b][r]);
    edits_.setTwins(addressMemo_[0][b], addressMemo_[1][b]);
    edits_.setTwins(mapNoteMemo_[0][b], mapNoteMemo_[1][b]);
    edits_.setTwins(featuresMemo_[0][b], featuresMemo_[1][b]);
  }
  for (QLineEdit *e : QList<QLineEdit *>{DBMemo_A3, DBEdit_OrderMemo, DBEdit22, DBMemo2})
    edits_.bind(e);
}

void Tframe_S2A1::applyTextLimits() {
  QList<QPair<QLineEdit *, QString>> more;
  if (QLineEdit *reason = DBComboBox1->lineEdit()) more.append({reason, QStringLiteral("f_reason")});
  edits_.applyTextLimits(more);
}

void Tframe_S2A1::StoreEdits() {
  const bool freight = session_.order.str(QStringLiteral("f_order_gubun")).trimmed() == QLatin1String("01");
  for (TDBEdit *e : blockEdits_) {
    if (e->objectName().endsWith(QLatin1Char('C')) != freight) continue;
    session_.order.setValue(ColumnOfEdit(e->objectName()), e->text());
  }
  const int layout = freight ? 1 : 0;
  for (int b = 0; b < 3; ++b)
    for (const TDBEdit *m : {addressMemo_[layout][b], mapNoteMemo_[layout][b], featuresMemo_[layout][b]})
      session_.order.setValue(ColumnOfEdit(m->objectName()), m->text());
}

void Tframe_S2A1::CustomerChosen(const QSqlRecord &customer, int flag) {
  ApplyCustomerRow(customer, flag);
  ShowRecord();
}

}  // namespace drav
