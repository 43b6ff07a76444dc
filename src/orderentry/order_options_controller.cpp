/*
 * Turns clicks and list choices in the option rows into changes of the session's order, and paints
 * the rows back from that order. A handler passes the order to a rule function, which changes it
 * and returns an outcome; afterOption then redraws a row, emits the signal for repricing, totals
 * or a changed record, moves the focus and opens a list. The counter painting_ is raised while
 * code sets the widgets, so that such changes are not taken for the user's. buildRows must run
 * before buildPanels and buildDriverLimits, which use its widgets. The trip, vehicle, goods and
 * payment handlers do nothing unless an order row is open.
 */
#include "orderentry/order_options_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/driver_lookups.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_fee.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame_hooks.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace drav {

namespace {

using frame::button;
using frame::label;
using frame::make;

// Writes a colour as a style sheet background, for example QColor(255, 128, 0) as "background:
// rgb(255, 128, 0)". The alpha value is dropped.
QString Rgb(const QColor &c) {
  return QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Colour of a button standing for an area's choice.
const QString kChosenStyle = Rgb(QColor(kChosenButtonColour));

}  // namespace

OrderOptionsController::OrderOptionsController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// ---------------------------------------------------------------- construction

void OrderOptionsController::buildRows(QVBoxLayout *entry, QWidget *parent) {
  // The widgets must exist before anything below, which connects to them straight away. The postal
  // and via panels get the frame area as parent so that they can float over the rows.
  optionRows.build(entry, parent, ctx_.area);
  connect(optionRows.btnConfirmCash, &QPushButton::clicked, this, &OrderOptionsController::cashConfirmRequested);
  const OrderOptionRows &o = optionRows;
  // Both layouts run the same handlers. Each connection captures its own button, which lets the
  // handler read the tag and the name of the one clicked.
  for (int layout = 0; layout < 2; ++layout)
    for (int i = 0; i < 5; ++i) {
      QPushButton *trip = o.tripButtons[layout][i];
      connect(trip, &QPushButton::clicked, this, [this, trip] { FB101Click(trip); });
      QPushButton *pay = o.paymentButtons[layout][i];
      connect(pay, &QPushButton::clicked, this, [this, pay] { FB401Click(pay); });
      // This signal also fires when code sets the index, unlike activated, which is used for the
      // other lists. FB501Change therefore depends on painting_ to ignore the program's own
      // changes.
      connect(o.freightOptionLists[layout][i], &QComboBox::currentIndexChanged, this, [this] { FB501Change(); });
    }
  for (QPushButton *b : {o.FB201, o.FB202, o.FB203, o.FB206, o.FB207, o.FB207A})
    connect(b, &QPushButton::clicked, this, [this, b] { FB201Click(b); });
  for (QPushButton *b : o.goodsButtons) connect(b, &QPushButton::clicked, this, [this, b] { FB301Click(b); });
  for (QPushButton *b : o.postalKindButtons)
    connect(b, &QPushButton::clicked, this, [this, b] { FlatButton34Click(b); });
  connect(o.FlatComboBox_car, &QComboBox::activated, this, [this] { FlatComboBox_carChange(); });
  // The list that was used is passed along, since either layout may be the source and the handler
  // has to copy its choice to the other.
  for (QComboBox *c : {o.FlatComboBox_CarSub1, o.FlatComboBox_CarSub1C})
    connect(c, &QComboBox::activated, this, [this, c] { FlatComboBox_CarSub1Change(c); });
  // The tonnage list stands in the place of "화물" while it is dropped down: left without a choice
  // (its pop-up closed, or the focus gone elsewhere) it gives the place back.
  QComboBox *tonnage = o.FlatComboBox_CarSub1;
  // The view's window is the pop-up container, a separate widget from the list. Watching it is the
  // way to learn that the pop-up closed without an entry being picked.
  tonnagePopup_ = tonnage->view()->window();
  tonnagePopup_->installEventFilter(this);
  tonnage->installEventFilter(this);
  for (QComboBox *c : {o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C})
    connect(c, &QComboBox::activated, this, [this, c] { FlatComboBox_CarSub2Change(c); });
  connect(o.FC_103, &QComboBox::activated, this, [this] { FC_103Change(); });
  QComboBox *inTranKind = o.DBLookupComboBox2;
  // Stores the code kept as item data, not the caption the user sees.
  connect(inTranKind, &QComboBox::activated, this, [this, inTranKind] {
    if (session().RowOpen)
      session().order.setValue(QProcessH::f_intran_gubun.name, inTranKind->currentData().toString());
  });
  connect(o.FlatComboBox_inTran, &QComboBox::activated, this, [this] { FlatComboBox_inTranChange(); });
  // The toggled signal covers ticks set by code too, such as the untick after a trip type click.
  // The request for new driver texts uses clicked instead and so follows the user's clicks alone.
  connect(o.CheckBox6, &QCheckBox::toggled, this, &OrderOptionsController::roundTripChanged);
}

// Connects the via panel and the driver buttons. The via texts live in the session, not in the
// edit, so closing the panel without Enter leaves the stored texts as they were.
void OrderOptionsController::buildPanels() {
  // The via panel: Enter keeps the place on the side the side button shows, Escape closes it.
  auto *thr = optionRows.thr_pos;
  connect(thr, &QLineEdit::returnPressed, this, [this, thr] {
    QWidget *side = optionRows.XiButton_TS;
    // The start button's style tells the side. The texts compared here, set on a side click and
    // set when the button was built must stay identical, or Enter would store the place on the
    // wrong side.
    const bool start = side->styleSheet().contains(QStringLiteral("0, 255, 0"));
    (start ? session().ViaStartText : session().ViaEndText) = thr->text().trimmed();
    // Emitted after the text is stored, so that a directly connected receiver already finds the
    // new via place in the session.
    emit driverTextsRequested();
    optionRows.pan_Thr->hide();
  });
  // Limited to the edit itself, so Escape closes the panel only while the edit has the focus and
  // keeps its usual effect elsewhere.
  auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), thr, nullptr, nullptr, Qt::WidgetShortcut);
  connect(esc, &QShortcut::activated, this, [this] { optionRows.pan_Thr->hide(); });
  // The side buttons: the chosen side green, its stored via text in the edit.
  for (QPushButton *b : {optionRows.XiButton_TS, optionRows.XiButton_TE}) {
    connect(b, &QPushButton::clicked, this, [this, b, thr] {
      const bool start = b == optionRows.XiButton_TS;
      optionRows.XiButton_TS->setStyleSheet(start ? QStringLiteral("background: rgb(0, 255, 0)") : QString());
      optionRows.XiButton_TE->setStyleSheet(start ? QString() : QStringLiteral("background: rgb(0, 255, 0)"));
      // Loads the stored text of the side just chosen. Anything typed for the other side without
      // Enter is replaced.
      thr->setText(start ? session().ViaStartText : session().ViaEndText);
      thr->setFocus();
    });
  }
  // "왕복" beside the via button: the drivers' texts again.
  connect(optionRows.CheckBox6, &QCheckBox::clicked, this, [this] {
    emit driverTextsRequested();
    emit recordChanged();
  });

  // The driver buttons: "기사삭제" takes the direct driver's ID with him.
  connect(optionRows.XiButton3, &QPushButton::clicked, this, &OrderOptionsController::driverDeleteClicked);
  connect(optionRows.XiButton1, &QPushButton::clicked, this, [this] { XiButton1Click(); });
  // Qt runs slots in the order they were connected, so directly connected receivers of
  // driverDeleteClicked are called while the order still has its driver; the fields are emptied
  // afterwards.
  connect(optionRows.XiButton3, &QPushButton::clicked, this, [this] { XiButton3Click(); });
}

// Adds the limit edits and the map button to the driver panel made by buildRows. Until this has
// run the edits are null, which is why showRecord checks for them.
void OrderOptionsController::buildDriverLimits() {
  connect(optionRows.FlatButton7, &QPushButton::clicked, this, [this] { FlatButton7Click(); });

  // The driver score limit and the allowed radius, beside the driver buttons of the option row.
  QWidget *drivers = optionRows.FlatPanel12;
  auto *row = drivers->layout();
  row->addWidget(new QLabel(QStringLiteral("점수제한"), drivers));
  optionRows.DBEdit4 = make<QLineEdit>("DBEdit4", drivers);
  optionRows.DBEdit4->setMaximumWidth(48);
  row->addWidget(optionRows.DBEdit4);
  row->addWidget(new QLabel(QStringLiteral("허용반경"), drivers));
  optionRows.DBEdit87 = make<QLineEdit>("DBEdit87", drivers);
  optionRows.DBEdit87->setMaximumWidth(40);
  row->addWidget(optionRows.DBEdit87);
  // The drivers around the start: the order's map centred on the start block.
  optionRows.FlatButton31 = make<QPushButton>("FlatButton31", drivers);
  optionRows.FlatButton31->setText(QStringLiteral("출발지주변기사찾기"));
  row->addWidget(optionRows.FlatButton31);
  connect(optionRows.FlatButton31, &QPushButton::clicked, this, &OrderOptionsController::startMapRequested);
  // The filter serves each edit differently: the score limit is stored when the focus leaves, the
  // radius has its keys checked.
  for (QLineEdit *e : {optionRows.DBEdit4, optionRows.DBEdit87}) {
    InstallFocusHighlight(e);
    e->installEventFilter(this);
  }
  // textEdited reports typing only, so filling the edit from the order in showRecord doesn't write
  // the value back.
  connect(optionRows.DBEdit87, &QLineEdit::textEdited, this, [this](const QString &typed) {
    if (!session().RowOpen) return;
    // An emptied edit stores NULL, meaning no radius, and not 0. Typing "12" stores the number 12.
    const QString digits = typed.trimmed();
    session().order.setValue(QProcessH::f_boundary.name, digits.isEmpty() ? QVariant() : QVariant(digits.toInt()));
  });
  optionRows.thr_pos->installEventFilter(this);
}

// Watches the tonnage list, its pop-up and three edits. Returning true swallows the event; false
// lets the widget handle it as usual, even where something was done here first.
bool OrderOptionsController::eventFilter(QObject *watched, QEvent *event) {
  QComboBox *tonnage = optionRows.FlatComboBox_CarSub1;
  // Null for the list and its pop-up. The handlers test it before comparing, because an edit that
  // hasn't been created is null too and would otherwise match.
  auto *edit = qobject_cast<QLineEdit *>(watched);
  switch (event->type()) {
    case QEvent::FocusOut:
      // Opening its own pop-up also takes the focus from the list. That case is left out, or the
      // list would vanish at the moment it drops down.
      if (watched == tonnage && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
          !tonnage->isHidden())
        FlatComboBox_CarSub1Exit();
      if (edit && edit == optionRows.DBEdit4) DBEdit4Exit();
      return false;
    case QEvent::Hide:
      // The check is queued because the pop-up hides before the choice is reported. By the time it
      // runs, a choice has already hidden the list.
      if (watched == tonnagePopup_) {
        // A choice hides the list itself after the pop-up has closed; still shown then, none was made.
        QMetaObject::invokeMethod(
            this,
            [this, tonnage] {
              // If the list still has the focus it stays, and the later loss of focus gives the
              // place back to the button.
              if (!tonnage->isHidden() && !tonnage->hasFocus()) FlatComboBox_CarSub1Exit();
            },
            Qt::QueuedConnection);
      }
      return false;
    case QEvent::MouseButtonDblClick:
      // A double click empties the via place. The event is swallowed so that the edit doesn't go
      // on to select a word.
      if (edit && edit == optionRows.thr_pos) {
        edit->clear();
        return true;
      }
      return false;
    case QEvent::KeyPress:
      if (edit && edit == optionRows.DBEdit87) {
        // The radius takes digits; the editing keys still work.
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys without text, such as arrows, and control characters, such as Backspace, pass. Of
        // the printable ones only 0 to 9 do: "7" is accepted, "a" and "-" are swallowed, and the
        // limit of 128 keeps out digits of other scripts.
        return !text.isEmpty() && text.at(0).isPrint() &&
               !(text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128);
      }
      return false;
    default: return false;
  }
}

// ---------------------------------------------------------------- painting

bool OrderOptionsController::fullLayout() const { return !optionRows.pan_Choice->isHidden(); }

// Keeps the state in the property "chosen" as well as in the colour. Removing the mark clears the
// button's whole style sheet, so a special colour has to be set after this call.
void OrderOptionsController::setChosen(QWidget *button, bool chosen) {
  if (!button) return;
  button->setStyleSheet(chosen ? kChosenStyle : QString());
  button->setProperty("chosen", chosen);
}

// Repaints one row, 0 to 4, from the order. The states are derived first as plain data and then
// applied, so the choice of what to show stays apart from the widgets.
void OrderOptionsController::ShowCodeButtons(int row) {
  if (!session().RowOpen) return;
  // What the order alone can't tell: whether the partner is locked, whether the company dispatches
  // its own documents, and the freight vehicle table.
  CodeButtonContext ctx;
  ctx.partnerLocked = session().PartnerLocked;
  ctx.documentDispatch = OwnCompanyDocumentDispatch(App().companyScope());
  ctx.freight = App().CarSubCodes06;
  CodeButtonStates st;
  DeriveCodeButtons(session().order, row, ctx, st);
  paintCodeButtons(st, row);
}

void OrderOptionsController::ShowAllCodeButtons() {
  // The ascending order matters: rows 2 and 3 both switch between goods buttons and freight lists,
  // and row 3 has the last word.
  for (int r = 0; r <= 4; ++r) ShowCodeButtons(r);
  emit distanceRequested();
}

// Applies derived states to the widgets of one row. painting_ is a counter because the calls nest:
// row 2 runs paintVehicleRow, which may run ShowCarOptions, and a simple flag would be cleared by
// the innermost one while the outer ones are still painting.
void OrderOptionsController::paintCodeButtons(const CodeButtonStates &st, int row) {
  ++painting_;
  switch (row) {
    case 0: {
      // The reservation and the card terminal of the first row are painted beside the amounts.
      emit reservationStatesShown(st);
      optionRows.pan_SMS_ord->setVisible(st.smsPanelVisible);
      optionRows.FlatPanel12->setEnabled(st.statusPanelEnabled);
      optionRows.XiButton3->setEnabled(st.driverDeleteEnabled);
      auto *fb7 = optionRows.FlatButton7;
      setChosen(fb7, st.noFeeChosen);
      // Replaces the ordinary mark just set, as this button has a colour of its own.
      if (st.noFeeChosen) fb7->setStyleSheet(Rgb(kCommissionMarkColour));
      fb7->setText(st.noFeeCaption);
      break;
    }
    case 1:
      for (int i = 0; i < 5; ++i) {
        // Both layouts are marked alike, so a later switch needs no repaint. An index that matches
        // no button leaves all five unmarked.
        setChosen(optionRows.tripButtons[0][i], st.tripChosen == i);
        setChosen(optionRows.tripButtons[1][i], st.tripChosen == i);
      }
      // An unset value means the row has no say about the box, which then keeps its present
      // visibility.
      if (st.roundTripBoxVisible) optionRows.CheckBox6->setVisible(*st.roundTripBoxVisible);
      break;
    case 2: paintVehicleRow(st.vehicle); break;
    case 3: {
      for (int i = 0; i < 5; ++i) {
        auto *b = optionRows.goodsButtons[i];
        // An empty caption keeps the button as it is. Otherwise caption and tag change together,
        // because the goods handler goes by the tag and would report the wrong goods if one of
        // them lagged behind.
        if (!st.goodsCaptions[i].isEmpty()) {
          b->setText(st.goodsCaptions[i]);
          b->setProperty("tag", st.goodsTags[i]);
        }
        setChosen(b, st.goodsChosen == i);
        b->setVisible(st.goodsVisible);
      }
      for (int i = 1; i <= 5; ++i) optionRows.freightOptionLists[0][i - 1]->setVisible(!st.goodsVisible);
      // The lists are filled from the order only when they come into view.
      if (!st.goodsVisible) ShowCarOptions();
      break;
    }
    case 4:
      for (int i = 0; i < 5; ++i) {
        setChosen(optionRows.paymentButtons[0][i], st.paymentChosen == i);
        setChosen(optionRows.paymentButtons[1][i], st.paymentChosen == i);
      }
      optionRows.btnConfirmCash->setVisible(st.confirmCashVisible);
      break;
    default: break;
  }
  --painting_;
}

// Shows the vehicle row as the rules describe it, both for a repaint and directly after a vehicle
// click. Empty captions, negative numbers and unset optionals mean that the widget stays as it is.
void OrderOptionsController::paintVehicleRow(const VehicleRowState &v) {
  ++painting_;
  OrderOptionRows &o = optionRows;
  const std::pair<QPushButton *, VehicleButton> buttons[] = {
      {o.FB201, VehicleButton::FB201}, {o.FB202, VehicleButton::FB202}, {o.FB203, VehicleButton::FB203},
      {o.FB206, VehicleButton::FB206}, {o.FB207, VehicleButton::FB207}, {o.FB207A, VehicleButton::FB207A}};
  for (const auto &[button, id] : buttons) setChosen(button, v.chosen == id);
  if (!v.fb201Caption.isEmpty()) o.FB201->setText(v.fb201Caption);
  if (v.fb201Tag >= 0) o.FB201->setProperty("tag", v.fb201Tag);
  if (!v.fb203Caption.isEmpty()) o.FB203->setText(v.fb203Caption);
  if (v.fb203Tag >= 0) o.FB203->setProperty("tag", v.fb203Tag);
  o.FB206->setText(v.fb206Caption);
  o.FB206->setVisible(v.fb206Visible);
  if (v.fb207Visible) o.FB207->setVisible(*v.fb207Visible);
  if (v.fb207AVisible) o.FB207A->setVisible(*v.fb207AVisible);
  o.FlatComboBox_Dflt->setVisible(v.dfltListVisible);
  o.FlatComboBox_car->setVisible(v.carListVisible);
  o.FlatComboBox_CarSub1->setVisible(v.tonnageListVisible);
  o.FlatComboBox_CarSub2->setVisible(v.bodyListVisible);
  o.DBLookupComboBox2->setVisible(v.inTranLookupVisible);
  // Here the list can only be brought into view; a false value doesn't hide it.
  if (v.documentKindsVisible) o.FlatComboBox_inTran->show();
  for (int i = 1; i <= 5; ++i) {
    o.goodsButtons[i - 1]->setVisible(!v.freightOptionsVisible);
    o.freightOptionLists[0][i - 1]->setVisible(v.freightOptionsVisible);
  }
  if (v.freightOptionsVisible) ShowCarOptions();
  if (v.carIndex >= 0) o.FlatComboBox_car->setCurrentIndex(v.carIndex);
  // The bodies are refilled before the body index is applied further down, since clearing a list
  // also drops its selection.
  if (v.bodies)
    for (QComboBox *c : {o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C}) {
      c->clear();
      c->addItems(v.bodies->items);
    }
  // The list of one layout comes from the code table and the other from fixed names, so their
  // lengths may differ. An index of 12 in a list of 11 entries falls back to 0.
  if (v.tonnageIndex >= 0)
    for (QComboBox *c : {o.FlatComboBox_CarSub1, o.FlatComboBox_CarSub1C})
      c->setCurrentIndex(v.tonnageIndex < c->count() ? v.tonnageIndex : 0);
  if (v.bodyIndex >= 0)
    for (QComboBox *c : {o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C}) c->setCurrentIndex(v.bodyIndex);
  if (v.documentKindIndex >= 0) o.FlatComboBox_inTran->setCurrentIndex(v.documentKindIndex);
  --painting_;
}

// Decodes the order's option text into five indexes and sets them in both layouts. With painting_
// raised, the index changes don't come back through FB501Change and rewrite the order halfway
// through the loop.
void OrderOptionsController::ShowCarOptions() {
  ++painting_;
  const std::array<int, 5> idx = DecodeCarOption(session().order.str(QProcessH::f_car_option.name));
  for (int i = 0; i < 5; ++i)
    for (bool twin : {false, true}) {
      // The flag serves as the layout index, false for the full and true for the freight layout.
      // An index that doesn't fit selects the blank entry: 5 in the second list, which has the
      // entries 0 to 4, becomes 0.
      auto *c = optionRows.freightOptionLists[twin][i];
      c->setCurrentIndex(idx[i] >= 0 && idx[i] < c->count() ? idx[i] : 0);
    }
  --painting_;
}

// ---------------------------------------------------------------- option handlers

void OrderOptionsController::dropDown(DropDown d) {
  QComboBox *c = nullptr;
  switch (d) {
    case DropDown::CarList: c = optionRows.FlatComboBox_car; break;
    case DropDown::TonnageList:
      // The full and the freight layout each have a tonnage list, so the one in use is opened.
      c = fullLayout() ? optionRows.FlatComboBox_CarSub1 : optionRows.FlatComboBox_CarSub1C;
      break;
    case DropDown::BodyList: c = optionRows.FlatComboBox_CarSub2; break;
    case DropDown::BodyListCar: c = optionRows.FlatComboBox_CarSub2C; break;
    case DropDown::CountList: c = optionRows.FC_103; break;
    case DropDown::None: return;
  }
  // isVisible is false if any parent is hidden, so a list in the layout not shown stays closed.
  // The environment setting can turn the automatic opening off altogether.
  if (c && c->isVisible() && EntryEnv().dropDownLists) c->showPopup();
}

// The common end of the option handlers. The redraw comes first because it decides which lists are
// visible, and the list is opened last because dropDown skips one that is hidden.
void OrderOptionsController::afterOption(const OptionOutcome &o) {
  if (o.redrawRow >= 0) ShowCodeButtons(o.redrawRow);
  // Exactly one of the three signals goes out. Repricing wins over totals when both are set, and a
  // plain change of the record is reported when neither is.
  if (o.reprice)
    emit repriceRequested();
  else if (o.totalsOnly)
    emit totalsRequested(0);
  else
    emit recordChanged();
  switch (o.focus) {
    case FocusTarget::ArrivalArea: emit fieldFocusRequested(FrameField::ArrivalArea); break;
    case FocusTarget::StartArea: emit fieldFocusRequested(FrameField::StartArea); break;
    case FocusTarget::ViaEdit: optionRows.thr_pos->setFocus(); break;
    case FocusTarget::None: break;
  }
  dropDown(o.dropDown);
}

// TripTypeClick changes the order and answers with the side effects wanted; the rest of the method
// carries them out. Blocks are copied, cleared or swapped before afterOption runs, so that the
// redraw and the pricing request come after these changes.
void OrderOptionsController::FB101Click(QPushButton *sender) {
  OrderSession &s = session();
  if (!s.RowOpen || !sender) return;
  TripTypeInput in;
  in.tag = sender->property("tag").toInt();
  // Only the freight layout's buttons have names ending in "C", so the name tells which layout was
  // clicked.
  in.carLayout = sender->objectName().endsWith(QLatin1Char('C'));
  in.autoClear = Shell().IniOpts.AmIVeteran;
  in.viaSideStart = optionRows.XiButton_TS->styleSheet().contains(QStringLiteral("0, 255, 0"));
  in.startVia = s.ViaStartText;
  in.arrivalVia = s.ViaEndText;
  const TripTypeOutcome o = TripTypeClick(s.order, in);
  auto *cb6 = optionRows.CheckBox6;
  cb6->setVisible(o.roundTripBoxVisible);
  // This fires toggled and so roundTripChanged, but not the clicked handler that asks for new
  // driver texts.
  if (o.untickRoundTrip) cb6->setChecked(false);
  if (o.clearViaTexts) {
    s.ViaStartText.clear();
    s.ViaEndText.clear();
  }
  const DistanceEnv env = FrameDistanceEnv();
  // A negative number means no copy. The area text is kept in the session beside the order, so it
  // has to be updated along with the copied block.
  if (o.copyOrdererToBlock >= 0) {
    const BlockCopyResult c = CopyOrdererToBlock(ctx_.db, s.order, o.copyOrdererToBlock, env);
    (c.arrival ? s.ArrivalAreaText : s.StartAreaText) = c.areaText;
    emit distanceShown(c.distance);
  }
  // Block 1 is the start and block 2 the arrival.
  if (o.clearStartBlock) emit blockClearRequested(1);
  if (o.clearArrivalBlock) emit blockClearRequested(2);
  if (o.swapBlocks) {
    // The swap returns both area texts because they aren't part of the order's fields; without
    // storing them the session would still name the old sides.
    const BlockSwapResult sw = SwapBlocks(s.order, env);
    s.StartAreaText = sw.startAreaText;
    s.ArrivalAreaText = sw.arrivalAreaText;
    emit distanceShown(sw.distance);
  }
  // The panel is placed at a fixed position within the frame and raised above its neighbours. It
  // is shown before afterOption, which may give the focus to its edit.
  if (o.showViaPanel) {
    auto *thr = optionRows.thr_pos;
    thr->clear();
    if (!o.viaText.isEmpty()) thr->setText(o.viaText);
    auto *panel = optionRows.pan_Thr;
    panel->move(60, 300);
    panel->show();
    panel->raise();
  }
  if (o.runContactSearch) emit contactSearchRequested(ContactSearchWhen::ListClosed);
  afterOption(o);
}

// Identifies the button by its object name and not by its tag, since the tags of FB201 and FB203
// change with the vehicle they stand for. An unknown name becomes VehicleButton::None.
void OrderOptionsController::FB201Click(QPushButton *sender) {
  if (!session().RowOpen || !sender) return;
  static const QHash<QString, VehicleButton> ids = {
      {QStringLiteral("FB201"), VehicleButton::FB201}, {QStringLiteral("FB202"), VehicleButton::FB202},
      {QStringLiteral("FB203"), VehicleButton::FB203}, {QStringLiteral("FB206"), VehicleButton::FB206},
      {QStringLiteral("FB207"), VehicleButton::FB207}, {QStringLiteral("FB207A"), VehicleButton::FB207A}};
  const VehicleOutcome o =
      VehicleButtonClick(session().order, ids.value(sender->objectName(), VehicleButton::None), App().CarSubCodes06);
  // Painted at once, so that a list made visible by the click can be dropped down by afterOption.
  paintVehicleRow(o.row);
  afterOption(o);
}

// Goes by the tag and not by the button's position, because painting the goods row may have given
// the button other goods.
void OrderOptionsController::FB301Click(QPushButton *sender) {
  if (!session().RowOpen || !sender) return;
  afterOption(GoodsClick(session().order, sender->property("tag").toInt()));
}

// The card offer held by the controller goes into the payment rules with the clicked tag. The
// deposit confirmation button follows the outcome at once.
void OrderOptionsController::FB401Click(QPushButton *sender) {
  if (!session().RowOpen || !sender) return;
  const PaymentOutcome o = PaymentClick(session().order, sender->property("tag").toInt(), cardOffer_);
  optionRows.btnConfirmCash->setVisible(o.confirmCashVisible);
  afterOption(o);
}

// Passes the index within the fixed size list, for example 2 for "1톤".
void OrderOptionsController::FlatComboBox_carChange() {
  if (!session().RowOpen || painting_) return;
  afterOption(CarSizeChange(session().order, optionRows.FlatComboBox_car->currentIndex()));
}

// Handles a tonnage picked in either layout. The rules get the index and the caption, and return
// the bodies for that tonnage, which are then set in both layouts.
void OrderOptionsController::FlatComboBox_CarSub1Change(QComboBox *sender) {
  if (!session().RowOpen || painting_ || !sender) return;
  OrderOptionRows &o = optionRows;
  const TonnageOutcome out =
      TonnageChange(session().order, App().CarSubCodes06, sender->currentIndex(), sender->currentText(), fullLayout());
  ++painting_;
  // Each list checks the index against its own length, as the two need not have the same entries.
  for (QComboBox *c : {o.FlatComboBox_CarSub1, o.FlatComboBox_CarSub1C})
    c->setCurrentIndex(out.tonnageIndex < c->count() ? out.tonnageIndex : 0);
  // Clearing drops the selection, so the body index is set only after the new entries are in.
  for (QComboBox *c : {o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C}) {
    c->clear();
    c->addItems(out.bodies.items);
    c->setCurrentIndex(out.bodies.index);
  }
  --painting_;
  // The button takes its place back with the tonnage as its caption. Hiding the list also tells
  // the queued check in eventFilter that a choice was made.
  o.FB206->setText(out.fb206Caption);
  setChosen(o.FB206, true);
  o.FB206->show();
  o.FlatComboBox_CarSub1->hide();
  afterOption(out);
}

// Ends a tonnage choice without a result: only the visibility changes, and the order keeps its
// vehicle.
void OrderOptionsController::FlatComboBox_CarSub1Exit() {
  optionRows.FB206->show();
  optionRows.FlatComboBox_CarSub1->hide();
}

void OrderOptionsController::FlatComboBox_CarSub2Change(QComboBox *sender) {
  if (!session().RowOpen || painting_ || !sender) return;
  OrderOptionRows &o = optionRows;
  ++painting_;
  // Copies the body choice to both layouts under painting_, so that the twin shows the same after
  // a switch.
  for (QComboBox *c : {o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C}) c->setCurrentIndex(sender->currentIndex());
  auto *tonnage = o.FlatComboBox_CarSub1;
  // A body needs a tonnage. If none is selected yet, the first is taken before the index is passed
  // to BodyChange.
  if (tonnage->currentIndex() < 0)
    for (QComboBox *c : {o.FlatComboBox_CarSub1, o.FlatComboBox_CarSub1C}) c->setCurrentIndex(0);
  --painting_;
  afterOption(BodyChange(session().order, App().CarSubCodes06, tonnage->currentIndex(), sender->currentIndex()));
}

// Reads all five lists of the layout in use and stores them in the order as one option value,
// since the order keeps them together.
void OrderOptionsController::FB501Change() {
  if (!session().RowOpen || painting_) return;
  const bool full = fullLayout();
  std::array<int, 5> idx{};
  // The negation picks the shown layout: with the full one in use, !full is 0 and is read, while
  // index 1, the freight twin, is written below. In the freight layout it is the other way round.
  for (int i = 0; i < 5; ++i) idx[i] = optionRows.freightOptionLists[!full][i]->currentIndex();
  ++painting_;
  for (int i = 0; i < 5; ++i) optionRows.freightOptionLists[full][i]->setCurrentIndex(idx[i]);
  --painting_;
  FreightOptionsChange(session().order, idx);
}

void OrderOptionsController::FC_103Change() {
  if (!session().RowOpen || painting_) return;
  auto *c = optionRows.FC_103;
  // The rules take the caption, such as "3개", and an empty text when nothing is selected.
  UpdateGoodsCountTag(session().order, c->currentIndex() < 0 ? QString() : c->currentText());
  emit recordChanged();
}

// Stores the document kind and shows the postal kinds if the outcome asks for them. Any other kind
// hides that panel again, so it can't be left open over the frame for a kind it doesn't belong to.
void OrderOptionsController::FlatComboBox_inTranChange() {
  if (!session().RowOpen || painting_) return;
  auto *c = optionRows.FlatComboBox_inTran;
  const DocumentKindOutcome o = DocumentKindChange(session().order, c->currentIndex(), c->currentText());
  if (o.clearCarTagText) session().CarTagText1.clear();
  auto *postal = optionRows.FlatPanel5;
  if (o.showPostalPanel) {
    postal->move(45, 368);
    postal->show();
    postal->raise();
  } else {
    postal->hide();
  }
  afterOption(o);
}

// Hands over the button's caption as the kind of mail and closes the panel, as one click completes
// the choice.
void OrderOptionsController::FlatButton34Click(QPushButton *sender) {
  if (!session().RowOpen || !sender) return;
  PostalKindClick(session().order, sender->text());
  optionRows.FlatPanel5->hide();
  emit recordChanged();
}

// ---------------------------------------------------------------- layout, commission, drivers

void OrderOptionsController::setFreightLayout(bool freight) {
  // The signal goes out even without an open order, so the layout can change on an empty frame;
  // the code "01" or "00" is stored only when there is an order to take it.
  emit freightLayoutSwitched(freight);
  if (session().RowOpen)
    session().order.setValue(QProcessH::f_order_gubun.name, freight ? QStringLiteral("01") : QStringLiteral("00"));
  if (freight)
    for (QPushButton *b : {optionRows.FB201, optionRows.FB203, optionRows.FB206, optionRows.FB207}) setChosen(b, false);
}

void OrderOptionsController::FlatButton3Click() {
  if (!session().RowOpen) return;
  // The layout shown decides (an opened freight order is shown so before the switch was touched).
  const bool toFreight = fullLayout();
  const LayoutSwitchOutcome o = SwitchOrderLayout(session().order, toFreight);
  OrderOptionRows &r = optionRows;
  // Held over the whole switch, because filling and resetting the lists would otherwise be taken
  // for choices and written to the order.
  ++painting_;
  if (!toFreight) {
    for (int i = 0; i < 5; ++i) {
      // Going back, the third line shows either goods buttons or freight lists, depending on the
      // vehicle the order has after the switch.
      r.goodsButtons[i]->setVisible(o.goodsVisible);
      r.freightOptionLists[0][i]->setVisible(!o.goodsVisible);
    }
    if (!o.goodsVisible) ShowCarOptions();
    setFreightLayout(false);
  } else {
    setFreightLayout(true);
    ShowCarOptions();
    if (o.vehicleReset) {
      // The rules have just reset the vehicle, so the code is read afresh. Its second character
      // selects the bodies: "06" gives '6', and a code of fewer than two characters gives '0'.
      const QString code = session().order.str(QProcessH::f_car_code.name);
      const FreightBodies bodies =
          FillFreightBodies(App().CarSubCodes06, 0, code.size() > 1 ? code.at(1) : QLatin1Char('0'));
      for (QComboBox *c : {r.FlatComboBox_CarSub1, r.FlatComboBox_CarSub1C}) c->setCurrentIndex(0);
      for (QComboBox *c : {r.FlatComboBox_CarSub2, r.FlatComboBox_CarSub2C}) {
        c->clear();
        c->addItems(bodies.items);
        c->setCurrentIndex(0);
      }
    }
    for (QWidget *x : {static_cast<QWidget *>(r.FB206), static_cast<QWidget *>(r.FlatComboBox_Dflt),
                       static_cast<QWidget *>(r.FlatComboBox_car)})
      x->hide();
    // These lists belong to the full layout; they are set now so that they stand ready when
    // pan_Choice is shown again.
    r.FlatComboBox_CarSub2->show();
    r.FlatComboBox_CarSub1->show();
  }
  --painting_;
}

// Each click moves the order one step through the commission states. The mark is set by hand
// instead of with setChosen, because this button uses the commission colour.
void OrderOptionsController::FlatButton7Click() {
  if (!session().RowOpen) return;
  const CommissionStep step = CycleCommission(session().order);
  auto *b = optionRows.FlatButton7;
  b->setText(step.caption);
  b->setProperty("chosen", step.marked);
  b->setStyleSheet(step.marked ? Rgb(kCommissionMarkColour) : QString());
}

// Runs when the focus leaves the edit. The text is brought into its valid form first, and that
// form is both stored as a number and shown, so the field and the order agree.
void OrderOptionsController::DBEdit4Exit() {
  if (!session().RowOpen) return;
  const QString level = DriverLevelText(optionRows.DBEdit4->text());
  session().order.setValue(QProcessH::f_limit_drvlevel.name, level.toInt());
  optionRows.DBEdit4->setText(level);
}

// Looks up the driver group for the route from the start and arrival area codes. The codes are
// trimmed first, so that padding in the stored fields can't spoil the match.
void OrderOptionsController::XiButton1Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  s.order.setValue(QProcessH::f_drv_group.name,
                   GetDriverGroup(ctx_.lookupDb(), s.order.str(QProcessH::f_s_dong_cd.name).trimmed(),
                                  s.order.str(QProcessH::f_e_dong_cd.name).trimmed()));
}

void OrderOptionsController::XiButton3Click() {
  if (!session().RowOpen) return;
  OrderRecord &r = session().order;
  // The numbers are stored empty (NULL), the ID as an empty text.
  for (const char *c : {"f_per_no", "f_e_per_set", "f_e_per_no"}) r.setValue(QLatin1String(c), QVariant());
  // The driver's ID is set to an empty text and the charge to 0, and driverTakenOff follows only
  // when every field is reset, so receivers see an order without a driver.
  r.setValue(QProcessH::f_per_ID.name, QStringLiteral(""));
  r.setValue(QProcessH::f_e_per_no_charge.name, 0);
  emit driverTakenOff();
}

// ---------------------------------------------------------------- reservation

// ---------------------------------------------------------------- what the frame shows here

void OrderOptionsController::showRecord() {
  const OrderRecord &r = session().order;
  auto *inTranKind = optionRows.DBLookupComboBox2;
  // A code that isn't in the list gives -1, which leaves the list without a selection instead of
  // showing a wrong kind.
  inTranKind->setCurrentIndex(inTranKind->findData(r.str(QProcessH::f_intran_gubun.name).trimmed()));
  // showRecord can run before buildDriverLimits has made the edits.
  if (!optionRows.DBEdit4) return;
  const auto show = [&r](QLineEdit *e, const char *column) {
    const QVariant v = r.value(QLatin1String(column));
    const QString text = v.isNull() ? QString() : v.toString().trimmed();
    // Writing only a different text keeps the cursor and selection of an edit that is already
    // right.
    if (e->text() != text) e->setText(text);
  };
  show(optionRows.DBEdit4, "f_limit_drvlevel");
  show(optionRows.DBEdit87, "f_boundary");
}

// Shows exactly one of the two panels. fullLayout reads this visibility, so neither panel should
// be switched alone.
void OrderOptionsController::showFreightLayout(bool freight) {
  optionRows.pan_Choice->setVisible(!freight);
  optionRows.pan_ChoiceCar->setVisible(freight);
}

// Fills the tonnage list with the first vehicle name of each group in the code table, skipping
// empty groups, and sets the vehicle row up for the company. The list is cleared first, so a
// repeated call adds no duplicates.
void OrderOptionsController::prepareCard() {
  auto *sizes = optionRows.FlatComboBox_CarSub1;
  sizes->clear();
  for (const auto &group : App().CarSubCodes06)
    if (!group.isEmpty()) sizes->addItem(group.first().CarName);
  // An empty company list counts as no document service. The flag chooses between two sets: FB207
  // with the document kinds, or FB207A with the lookup and the vehicle size list.
  const bool docs = !App().ComInfoList.isEmpty() && App().ComInfoList[0].MunseoSubal;
  optionRows.FB207->setVisible(docs);
  optionRows.FlatComboBox_inTran->setVisible(docs);
  optionRows.FB207A->setVisible(!docs);
  optionRows.DBLookupComboBox11->setVisible(!docs);
  optionRows.FlatComboBox_car->setVisible(!docs);
}

// Changes only what is displayed and leaves the order alone. FB201 serves "00" and "01", FB203
// serves "03" and "04", with caption and tag set together. A code without a branch here, such as
// "05", leaves the row as it is.
void OrderOptionsController::showDefaultCar(const QString &car) {
  // The vehicle buttons and lists of a fresh order's default vehicle.
  OrderOptionRows &o = optionRows;
  if (car == QLatin1String("00")) {
    o.FB201->setProperty("tag", 0);
    o.FB201->setText(QStringLiteral("오토바이"));
  } else if (car == QLatin1String("01")) {
    o.FB201->setProperty("tag", 1);
    o.FB201->setText(QStringLiteral("짐받이"));
  } else if (car == QLatin1String("02")) {
    o.FlatComboBox_car->setCurrentIndex(0);
    o.FlatComboBox_car->show();
    o.FlatComboBox_CarSub2->hide();
    o.FlatComboBox_Dflt->hide();
  } else if (car == QLatin1String("03")) {
    o.FB203->setProperty("tag", 3);
    o.FB203->setText(QStringLiteral("지하철퀵"));
  } else if (car == QLatin1String("04")) {
    o.FB203->setText(QStringLiteral("지하철택배"));
    o.FB203->setProperty("tag", 4);
  } else if (car == QLatin1String("06")) {
    // The first tonnage and body are selected in both layouts. These lists report only the user's
    // choices, so resetting them doesn't touch the order.
    for (QComboBox *n :
         {o.FlatComboBox_CarSub1, o.FlatComboBox_CarSub1C, o.FlatComboBox_CarSub2, o.FlatComboBox_CarSub2C})
      n->setCurrentIndex(0);
    // The tonnage list takes the place of this button, so one of the two has to go.
    o.FB206->hide();
    o.FlatComboBox_CarSub2->show();
    o.FlatComboBox_Dflt->hide();
    o.FlatComboBox_car->hide();
    o.FlatComboBox_CarSub1->show();
  } else if (car == QLatin1String("07")) {
    o.DBLookupComboBox2->show();
  }
}

// Enables the panel as a whole. Buttons disabled on their own, such as the driver removal by the
// painting of row 0, remain disabled.
void OrderOptionsController::enableChoices() { optionRows.pan_Choice->setEnabled(true); }

// Pairs names with widgets, so that rules written by name can be applied without knowing this
// class. FB103 is the full layout's button, and the two edits are null until buildDriverLimits has
// run.
QList<std::pair<const char *, QWidget *>> OrderOptionsController::ruleWidgets() const {
  const OrderOptionRows &o = optionRows;
  return {
      {"pan_Choice", o.pan_Choice},
      {"FlatButton7", o.FlatButton7},
      {"XiButton3", o.XiButton3},
      {"XiButton1", o.XiButton1},
      {"FB103", o.tripButtons[0][2]},
      {"FB203", o.FB203},
      {"FB206", o.FB206},
      {"FB207", o.FB207},
      {"FB207A", o.FB207A},
      {"DBEdit4", o.DBEdit4},
      {"DBEdit87", o.DBEdit87},
  };
}

void OrderOptionsController::showCashConfirmation(bool shown) { optionRows.btnConfirmCash->setVisible(shown); }

void OrderOptionsController::showOpenedOrder() {
  // The box count is used directly as the list index: 2 shows "2개". A negative count leaves the
  // list alone, and setting the index doesn't run FC_103Change.
  const int boxes = session().order.toInt(QProcessH::f_box_count.name);
  if (boxes >= 0) optionRows.FC_103->setCurrentIndex(boxes);
}

// Gives FB201 the rack's caption and tag together, so that what it shows and the code it carries
// don't part.
void OrderOptionsController::showCargoRack() {
  optionRows.FB201->setText(kCargoRackCaption);
  optionRows.FB201->setProperty("tag", kCargoRackTag);
}

void OrderOptionsController::unlockChoices() { optionRows.pan_Choice->setEnabled(true); }

void OrderOptionsController::focusViaEdit() { optionRows.thr_pos->setFocus(); }

// Gives -1 when nothing is selected and 0 for the entry "-".
int OrderOptionsController::boxCountIndex() const { return optionRows.FC_103->currentIndex(); }

// The check for null allows this call before buildRows has created the panels.
void OrderOptionsController::hidePanels() {
  for (QWidget *x : QWidgetList{optionRows.FlatPanel5, optionRows.pan_Thr})
    if (x) x->hide();
}

}  // namespace drav
