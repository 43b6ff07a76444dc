/*
 * Builds the customer card's fields and button bar and moves values between the widgets and an
 * OrderRecord. The lists from editColumns() and memoColumns() pair each text widget with its
 * column, and loading, storing and text limits run over them; code boxes, rate units and SMS ticks
 * are handled separately. Buttons and Enter in the base dong are passed on as signals, so the
 * owner decides what happens and then calls browseButtons(), editButtons() or cancelButtons() to
 * set the matching state. Nothing here reads or writes the database rows itself: storeCard() only
 * fills the record it is given.
 */
#include "orderpanels/customer_card_panel.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "orderpanels/logic/customer_card.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;
using ui::button;
using ui::named;

const QString kMapFocusColour = QStringLiteral("background: rgb(255, 255, 160)");

// An unknown code gives index -1, which leaves the box without a selection. storeCard() skips the
// payment and ledger boxes in that state, so a code missing from the list survives in the record.
void selectCode(QComboBox *box, const QString &code) {
  const int i = box->findData(code.trimmed());
  box->setCurrentIndex(i);
}

}  // namespace

CustomerCardPanel::CustomerCardPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CustomerCard"));
  build();
}

void CustomerCardPanel::build() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(2);

  // This creates FlatPanel40, so it has to run before the bar is added to the layout.
  buildButtonBar();
  outer->addWidget(buttons.FlatPanel40);

  // The fields.
  FlatPanel58 = named(new QWidget(this), "FlatPanel58");
  auto *g = new QGridLayout(FlatPanel58);
  g->setContentsMargins(2, 2, 2, 2);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  // Every field gets FlatPanel58 as parent; that is what lets setEditing() lock or open them all
  // by switching one widget.
  auto edit = [&](const char *name) { return named(new QLineEdit(FlatPanel58), name); };
  auto memo = [&](const char *name) {
    auto *m = named(new QPlainTextEdit(FlatPanel58), name);
    m->setFixedHeight(40);
    // Tab moves on to the next field and does not insert a tab character into the text.
    m->setTabChangesFocus(true);
    return m;
  };
  auto label = [&](const QString &text, int row, int col) { g->addWidget(new QLabel(text, FlatPanel58), row, col); };
  contact.DBEdit23 = edit("DBEdit23");
  contact.DBEdit23->setReadOnly(true);
  // The customer number is shown but not entered; storeCard() leaves it out too.
  contact.DBEdit23->setEnabled(false);
  contact.DBEdit37 = edit("DBEdit37");
  contact.DBEdit38 = edit("DBEdit38");
  // Only the display is hidden: text() still returns the real characters, so the field loads and
  // stores like the others.
  contact.DBEdit38->setEchoMode(QLineEdit::Password);
  contact.DBEdit24 = edit("DBEdit24");
  contact.DBEdit26 = edit("DBEdit26");
  contact.DBEdit25 = edit("DBEdit25");
  contact.FlatButton60 = button("FlatButton60", QStringLiteral("+"), FlatPanel58);
  contact.FlatButton60->setToolTip(QStringLiteral("추가전화번호"));
  contact.DBEdit27 = edit("DBEdit27");
  place.DBEdit31 = edit("DBEdit31");
  place.DBMemo5 = memo("DBMemo5");
  place.FlatButton46 = button("FlatButton46", QStringLiteral("지도"), FlatPanel58);
  place.DBMemo6 = memo("DBMemo6");
  notes.DBMemo1 = memo("DBMemo1");
  notes.DBMemo7 = memo("DBMemo7");
  notes.DBMemo8 = memo("DBMemo8");
  account.DBEdit52 = edit("DBEdit52");
  // The code is not typed here; it comes from the record or through showGroupCode().
  account.DBEdit52->setReadOnly(true);
  account.FlatSpeedButton3 = button("FlatSpeedButton3", QStringLiteral("..."), FlatPanel58);
  contact.DBEdit29 = edit("DBEdit29");
  contact.DBEdit42 = edit("DBEdit42");
  contact.DBEdit30 = edit("DBEdit30");
  contact.DBEdit43 = edit("DBEdit43");
  place.DBEdit44 = edit("DBEdit44");
  account.DBLookupComboBox2 = named(new QComboBox(FlatPanel58), "DBLookupComboBox2");
  account.DBLookupComboBox5 = named(new QComboBox(FlatPanel58), "DBLookupComboBox5");
  account.DBLookupComboBox4 = named(new QComboBox(FlatPanel58), "DBLookupComboBox4");
  // Qt keeps a widget that was disabled by itself disabled when its parent is enabled again, so
  // this box stays locked during editing. storeCard() does not write it either.
  account.DBLookupComboBox4->setEnabled(false);
  account.Edit3 = edit("Edit3");
  account.Edit4 = edit("Edit4");
  rates.DBEdit33 = edit("DBEdit33");
  rates.DBEdit34 = edit("DBEdit34");
  rates.DBEdit35 = edit("DBEdit35");
  rates.DBEdit41 = edit("DBEdit41");
  rates.DBEdit36 = edit("DBEdit36");
  // The entries must match the texts RateUnit() returns, because showCard() selects by text, and
  // in a box that is not editable a text without a match changes nothing.
  auto unit = [&](const char *name) {
    auto *c = named(new QComboBox(FlatPanel58), name);
    c->addItems({QStringLiteral("%"), QStringLiteral("원")});
    return c;
  };
  rates.ComboBox6 = unit("ComboBox6");
  rates.ComboBox7 = unit("ComboBox7");
  rates.ComboBox8 = unit("ComboBox8");
  rates.ComboBox9 = unit("ComboBox9");
  account.DBEdit28 = edit("DBEdit28");
  rates.DBEdit22 = edit("DBEdit22");
  rates.DBEdit16 = edit("DBEdit16");
  rates.DBEdit18 = edit("DBEdit18");
  sms.CheckBox10 = named(new QCheckBox(QStringLiteral("배차"), FlatPanel58), "CheckBox10");
  sms.cbSmsPickup = named(new QCheckBox(QStringLiteral("픽업"), FlatPanel58), "cbSmsPickup");
  sms.CheckBox11 = named(new QCheckBox(QStringLiteral("완료"), FlatPanel58), "CheckBox11");
  sms.ch_e_cust_sms = named(new QCheckBox(QStringLiteral("도착지"), FlatPanel58), "ch_e_cust_sms");

  // The grid has six columns, 0 to 5, and r is the current row. The last two numbers of a longer
  // addWidget call are the row and column span: the company name at column 1 with a span of 1, 3
  // fills columns 1 to 3 and leaves 4 and 5 for the user.
  int r = 0;
  label(QStringLiteral("고객번호"), r, 0), g->addWidget(contact.DBEdit23, r, 1), label(QStringLiteral("ID"), r, 2),
      g->addWidget(contact.DBEdit37, r, 3), label(QStringLiteral("PW"), r, 4), g->addWidget(contact.DBEdit38, r, 5);
  ++r;
  label(QStringLiteral("회사명*"), r, 0), g->addWidget(contact.DBEdit24, r, 1, 1, 3),
      label(QStringLiteral("사용자"), r, 4), g->addWidget(contact.DBEdit26, r, 5);
  ++r;
  label(QStringLiteral("전화번호"), r, 0), g->addWidget(contact.DBEdit25, r, 1),
      g->addWidget(contact.FlatButton60, r, 2), label(QStringLiteral("휴대전화"), r, 3),
      g->addWidget(contact.DBEdit27, r, 4, 1, 2);
  ++r;
  label(QStringLiteral("기준동*"), r, 0), g->addWidget(place.DBEdit31, r, 1), label(QStringLiteral("그룹코드"), r, 2),
      g->addWidget(account.DBEdit52, r, 3), g->addWidget(account.FlatSpeedButton3, r, 4);
  ++r;
  label(QStringLiteral("주소"), r, 0), g->addWidget(place.DBMemo5, r, 1, 1, 4), g->addWidget(place.FlatButton46, r, 5);
  ++r;
  label(QStringLiteral("고객약도"), r, 0), g->addWidget(place.DBMemo6, r, 1, 1, 5);
  ++r;
  label(QStringLiteral("전달내용"), r, 0), g->addWidget(notes.DBMemo1, r, 1, 1, 5);
  ++r;
  label(QStringLiteral("업체특징"), r, 0), g->addWidget(notes.DBMemo7, r, 1, 1, 2), label(QStringLiteral("메모"), r, 3),
      g->addWidget(notes.DBMemo8, r, 4, 1, 2);
  ++r;
  label(QStringLiteral("부서명"), r, 0), g->addWidget(contact.DBEdit29, r, 1), label(QStringLiteral("E-Mail"), r, 2),
      g->addWidget(contact.DBEdit42, r, 3), label(QStringLiteral("내선번호"), r, 4),
      g->addWidget(contact.DBEdit30, r, 5);
  ++r;
  label(QStringLiteral("FAX"), r, 0), g->addWidget(contact.DBEdit43, r, 1), label(QStringLiteral("픽업위치"), r, 2),
      g->addWidget(place.DBEdit44, r, 3), label(QStringLiteral("등록일"), r, 4), g->addWidget(account.DBEdit28, r, 5);
  ++r;
  label(QStringLiteral("결제구분"), r, 0), g->addWidget(account.DBLookupComboBox2, r, 1),
      label(QStringLiteral("거래장부"), r, 2), g->addWidget(account.DBLookupComboBox5, r, 3),
      label(QStringLiteral("주문방법"), r, 4), g->addWidget(account.DBLookupComboBox4, r, 5);
  ++r;
  label(QStringLiteral("D/C요금"), r, 0), g->addWidget(rates.DBEdit33, r, 1), g->addWidget(rates.ComboBox6, r, 2),
      label(QStringLiteral("할인기준"), r, 3), g->addWidget(rates.DBEdit34, r, 4),
      label(QStringLiteral("원 부터"), r, 5);
  ++r;
  label(QStringLiteral("할인적용"), r, 0), g->addWidget(rates.DBEdit35, r, 1), g->addWidget(rates.ComboBox7, r, 2),
      label(QStringLiteral("차량요금"), r, 3), g->addWidget(rates.DBEdit41, r, 4), g->addWidget(rates.ComboBox8, r, 5);
  ++r;
  label(QStringLiteral("왕복요금"), r, 0), g->addWidget(rates.DBEdit36, r, 1), g->addWidget(rates.ComboBox9, r, 2),
      label(QStringLiteral("고객할증"), r, 3), g->addWidget(rates.DBEdit22, r, 4);
  ++r;
  label(QStringLiteral("기사할인"), r, 0), g->addWidget(rates.DBEdit16, r, 1), label(QStringLiteral("기사할증"), r, 3),
      g->addWidget(rates.DBEdit18, r, 4);
  ++r;
  label(QStringLiteral("쿠폰횟수"), r, 0), g->addWidget(account.Edit3, r, 1), label(QStringLiteral("사용금액"), r, 2),
      g->addWidget(account.Edit4, r, 3);
  ++r;
  // The four ticks get a layout of their own across all six columns, so their widths do not depend
  // on the fields above.
  auto *smsRow = new QHBoxLayout;
  for (QWidget *w : QWidgetList{sms.CheckBox10, sms.cbSmsPickup, sms.CheckBox11, sms.ch_e_cust_sms})
    smsRow->addWidget(w);
  g->addLayout(smsRow, r, 0, 1, 6);
  // The stretch of 1 gives spare height to the fields, while the button bar keeps its own height.
  outer->addWidget(FlatPanel58, 1);

  // The lists have to be filled before the first showCard(), because selectCode() can only select
  // entries that are already present.
  ui::FillCodeBox(account.DBLookupComboBox2, 25);
  ui::FillCodeBox(account.DBLookupComboBox5, 8);
  ui::FillCodeBox(account.DBLookupComboBox4, 24);
  setEditing(false);
  // The start state has no row: of the five action buttons only btn_APPEND can be used, and the
  // fields are locked.
  browseButtons(false);
  connectParts();
}

void CustomerCardPanel::connectParts() {
  // The five buttons share one signal; the tag set in buildButtonBar() tells the owner which one
  // was pressed.
  for (QPushButton *b : {buttons.btn_APPEND, buttons.btn_EDIT, buttons.btn_CANCEL, buttons.btn_SAVE, buttons.btn_SAVEn})
    connect(b, &QPushButton::clicked, this, [this, b] { emit buttonClicked(b->property("tag").toInt()); });
  connect(account.FlatSpeedButton3, &QPushButton::clicked, this, &CustomerCardPanel::groupRequested);
  connect(place.FlatButton46, &QPushButton::clicked, this, &CustomerCardPanel::mapRequested);
  connect(place.DBEdit31, &QLineEdit::returnPressed, this, &CustomerCardPanel::baseDongEntered);
  // Both buttons ask for the same thing. FlatButton60 sits among the fields and is locked with
  // them, while FlatButton1 on the bar can be used when no card is being edited.
  for (QPushButton *b : {contact.FlatButton60, buttons.FlatButton1})
    connect(b, &QPushButton::clicked, this, &CustomerCardPanel::extraPhonesRequested);
  // Phones left with more than three bytes (cp949) take their dashed form.
  for (QLineEdit *e : {contact.DBEdit25, contact.DBEdit27, contact.DBEdit43})
    connect(e, &QLineEdit::editingFinished, this, [e] {
      // The length is that of the text as typed, so "119" with three bytes stays as it is. Dashes
      // are removed before formatting, so a number that already has them can pass through again.
      // setText() does not emit editingFinished, so this does not call itself.
      if (Cp949Length(e->text()) > 3) e->setText(FormatPhoneNo(OnlyDigits(e->text())));
    });
}

void CustomerCardPanel::buildButtonBar() {
  buttons.FlatPanel40 = named(new QWidget(this), "FlatPanel40");
  QWidget *bar = buttons.FlatPanel40;
  auto *hb = new QHBoxLayout(bar);
  hb->setContentsMargins(2, 2, 2, 2);
  buttons.FlatPanel46 = named(new QLabel(QStringLiteral("cnt 0"), bar), "FlatPanel46");
  buttons.CheckBox1 = named(new QCheckBox(QStringLiteral("복제"), bar), "CheckBox1");
  buttons.FlatButton1 = button("FlatButton1", QStringLiteral("☎+"), bar);
  buttons.FlatButton1->setToolTip(QStringLiteral("추가전화번호"));
  buttons.btn_APPEND = button("btn_APPEND", QStringLiteral("신규"), bar);
  buttons.btn_EDIT = button("btn_EDIT", QStringLiteral("수정"), bar);
  buttons.btn_CANCEL = button("btn_CANCEL", QStringLiteral("취소"), bar);
  buttons.btn_SAVE = button("btn_SAVE", QStringLiteral("저장"), bar);
  buttons.btn_SAVEn = button("btn_SAVEn", QStringLiteral("저장후접수"), bar);
  // The tags follow the order of the list: btn_APPEND 0, btn_EDIT 1, btn_CANCEL 2, btn_SAVE 3,
  // btn_SAVEn 4. Receivers of buttonClicked depend on these numbers, so a new button must not
  // shift them.
  int tag = 0;
  for (QPushButton *b : {buttons.btn_APPEND, buttons.btn_EDIT, buttons.btn_CANCEL, buttons.btn_SAVE, buttons.btn_SAVEn})
    b->setProperty("tag", tag++);
  for (QWidget *w : QWidgetList{buttons.FlatPanel46, buttons.CheckBox1, buttons.FlatButton1, buttons.btn_APPEND,
                                buttons.btn_EDIT, buttons.btn_CANCEL, buttons.btn_SAVE, buttons.btn_SAVEn})
    hb->addWidget(w);
}

namespace {

// Edits of number columns: their text is stored as a number (blank as 0).
bool isNumberColumn(const ColumnDef *column) {
  // The case of the prefix counts: a name starting with a capital F_ is a number, and one with a
  // small f_ is text unless it is one of the three columns named here. These three are compared by
  // address, so callers must pass the QCustomer definitions themselves and not copies.
  return column->name.startsWith(QLatin1String("F_")) || column == &C::f_const_add_rate || column == &C::f_const_DC ||
         column == &C::f_DRV_add_rate;
}

}  // namespace

// The pairs hold the widget pointers of the moment, so the list is useful only after build() has
// made the fields. A pair added here is loaded, stored, cleared and, for a text column, limited in
// length without further code.
QList<CustomerCardPanel::EditColumn> CustomerCardPanel::editColumns() const {
  return {
      {contact.DBEdit23, &C::f_cust_no},   {contact.DBEdit37, &C::f_cust_ID},   {contact.DBEdit38, &C::f_cust_PW},
      {contact.DBEdit24, &C::f_cust_nm},   {contact.DBEdit26, &C::f_cust_name}, {contact.DBEdit25, &C::f_cust_tel},
      {contact.DBEdit27, &C::f_cust_hp},   {place.DBEdit31, &C::f_s_point},     {account.DBEdit52, &C::f_group_code},
      {contact.DBEdit29, &C::f_cust_part}, {contact.DBEdit42, &C::f_cust_mail}, {contact.DBEdit30, &C::f_cust_xtel},
      {contact.DBEdit43, &C::f_cust_fax},  {place.DBEdit44, &C::f_pic_pos},     {account.DBEdit28, &C::f_in_date},
      {rates.DBEdit33, &C::F_dc_rate},     {rates.DBEdit34, &C::F_dc_min_amt},  {rates.DBEdit35, &C::F_dc_amt},
      {rates.DBEdit41, &C::F_car_rate},    {rates.DBEdit36, &C::F_IIway_rate},  {rates.DBEdit22, &C::f_const_add_rate},
      {rates.DBEdit16, &C::f_const_DC},    {rates.DBEdit18, &C::f_DRV_add_rate}};
}

// The memos have a list of their own because QPlainTextEdit shares neither the text calls nor the
// maximum length of QLineEdit; applyTextLimits() therefore does not cover them.
QList<CustomerCardPanel::MemoColumn> CustomerCardPanel::memoColumns() const {
  return {{place.DBMemo5, &C::f_address},
          {place.DBMemo6, &C::f_addr_ext},
          {notes.DBMemo1, &C::f_order_etc},
          {notes.DBMemo7, &C::f_spec},
          {notes.DBMemo8, &C::f_etc}};
}

void CustomerCardPanel::showCard(const OrderRecord &card) {
  // Edits lose surrounding blanks, while the memos below keep their text as stored, including
  // blank lines at the ends.
  for (const EditColumn &e : editColumns()) e.edit->setText(card.str(e.column->name).trimmed());
  for (const MemoColumn &m : memoColumns()) m.memo->setPlainText(card.str(m.column->name));
  selectCode(account.DBLookupComboBox2, card.str(C::F_payment_cd.name));
  selectCode(account.DBLookupComboBox5, card.str(C::F_jangbu_cd.name));
  selectCode(account.DBLookupComboBox4, card.str(C::F_int_YN.name));
  // The unit is not a column of its own: RateUnit() derives it from the rate's number, so each box
  // is paired with the column of the rate beside it.
  const std::pair<QComboBox *, const ColumnDef *> units[4] = {{rates.ComboBox6, &C::F_dc_rate},
                                                              {rates.ComboBox7, &C::F_dc_amt},
                                                              {rates.ComboBox8, &C::F_car_rate},
                                                              {rates.ComboBox9, &C::F_IIway_rate}};
  // When the record lacks a rate column, its box keeps the unit it showed before.
  for (const auto &[box, column] : units)
    if (card.has(column->name)) box->setCurrentText(RateUnit(card.toInt64(column->name)));
  const CardSmsTicks ticks = SmsTicksOf(card);
  sms.CheckBox11->setChecked(ticks.finish);
  sms.CheckBox10->setChecked(ticks.dispatch);
  sms.cbSmsPickup->setChecked(ticks.pickup);
  sms.ch_e_cust_sms->setChecked(ticks.arrival);
}

// Writes the fields into the given record and nothing more. The rate units and the SMS ticks are
// not included; the owner gets the ticks from smsTicks().
void CustomerCardPanel::storeCard(OrderRecord &card) const {
  for (const EditColumn &e : editColumns()) {
    // A group code put on screen by showGroupCode() therefore does not reach the record through
    // this method.
    if (e.edit == contact.DBEdit23 || e.edit == account.DBEdit52) continue;  // read-only
    const QString text = e.edit->text();
    // Number columns take whole numbers without separators: " 1500 " is stored as 1500, while a
    // blank field or "1,500" gives 0. Text columns are stored exactly as typed, without trimming.
    card.setValue(e.column->name, isNumberColumn(e.column) ? QVariant(text.trimmed().toLongLong()) : QVariant(text));
  }
  for (const MemoColumn &m : memoColumns()) card.setValue(m.column->name, m.memo->toPlainText());
  // With nothing selected the record keeps the code it had and is not overwritten with an empty
  // one.
  if (account.DBLookupComboBox2->currentIndex() >= 0)
    card.setValue(C::F_payment_cd.name, account.DBLookupComboBox2->currentData().toString());
  if (account.DBLookupComboBox5->currentIndex() >= 0)
    card.setValue(C::F_jangbu_cd.name, account.DBLookupComboBox5->currentData().toString());
}

// Returns the edits first and then the memos, including the two fields storeCard() skips. Combo
// boxes, ticks and the coupon figures are not in the list.
QList<QWidget *> CustomerCardPanel::fieldWidgets() const {
  QList<QWidget *> fields;
  for (const EditColumn &e : editColumns()) fields << e.edit;
  for (const MemoColumn &m : memoColumns()) fields << m.memo;
  return fields;
}

void CustomerCardPanel::applyTextLimits(const ColumnTextLimits &limits) {
  for (const EditColumn &e : editColumns()) {
    // Number columns are stored as numbers, so a text length does not apply to them.
    if (isNumberColumn(e.column)) continue;
    const TextLimit limit = limits.of(e.column->name);
    // 32767 is QLineEdit's own default, so a column without a limit also loses one set by an
    // earlier call. A shorter limit cuts text already in the field as well as text set later by
    // setText().
    e.edit->setMaxLength(limit.limited() ? limit.length : 32767);
  }
}

// Going through showCard() means that a field added to the column lists is cleared too. The coupon
// figures are outside those lists and need clearCoupons().
void CustomerCardPanel::clearCard() { showCard(OrderRecord()); }

// Switches the container: its children follow, except those disabled on their own, which stay
// locked.
void CustomerCardPanel::setEditing(bool editing) { FlatPanel58->setEnabled(editing); }

// The state for looking at a card: hasRow decides whether it can be edited, and the cancel and
// save buttons are off. It also locks the fields, so the buttons and fields cannot disagree.
void CustomerCardPanel::browseButtons(bool hasRow) {
  buttons.btn_APPEND->setEnabled(true);
  buttons.btn_EDIT->setEnabled(hasRow);
  for (QPushButton *b : {buttons.btn_CANCEL, buttons.btn_SAVE, buttons.btn_SAVEn}) b->setEnabled(false);
  setEditing(false);
}

// The counterpart of browseButtons(). It switches buttons and fields only; the values on the card
// stay as they are.
void CustomerCardPanel::editButtons() {
  buttons.btn_APPEND->setEnabled(false);
  buttons.btn_EDIT->setEnabled(false);
  for (QPushButton *b : {buttons.btn_CANCEL, buttons.btn_SAVE, buttons.btn_SAVEn}) b->setEnabled(true);
  setEditing(true);
}

// Goes back to the browse state, then sets btn_EDIT by its own condition. The focus comes last
// because a disabled button cannot take it, and browseButtons() has just enabled btn_APPEND.
void CustomerCardPanel::cancelButtons(bool editable) {
  browseButtons(false);
  buttons.btn_EDIT->setEnabled(editable);
  buttons.btn_APPEND->setFocus();
}

// Uses the same switch as setEditing(), so true opens the fields whatever state the buttons are
// in; a later browseButtons() or editButtons() sets the lock again.
void CustomerCardPanel::setBarsEnabled(bool enabled) {
  buttons.FlatPanel40->setEnabled(enabled);
  FlatPanel58->setEnabled(enabled);
}

// The button's state serves as the answer, so there is no separate flag to keep in step. It is
// also false while setBarsEnabled(false) has the whole bar off.
bool CustomerCardPanel::canSaveAndAccept() const { return buttons.btn_SAVEn->isEnabled(); }

bool CustomerCardPanel::duplicateTicked() const { return buttons.CheckBox1->isChecked(); }

void CustomerCardPanel::untickDuplicate() { buttons.CheckBox1->setChecked(false); }

// Affects the button on the bar; the one beside the phone field follows the lock of the fields.
void CustomerCardPanel::setExtraPhonesEnabled(bool enabled) { buttons.FlatButton1->setEnabled(enabled); }

void CustomerCardPanel::showCount(int count) {
  buttons.FlatPanel46->setText(QStringLiteral("cnt:") + QString::number(count));
}

// isField() maps the same values to the same widgets, so a new Field value has to be added to both
// switches.
void CustomerCardPanel::focusField(Field field) {
  switch (field) {
    case Field::Name: contact.DBEdit24->setFocus(); break;
    case Field::Id: contact.DBEdit37->setFocus(); break;
    case Field::BaseDong: place.DBEdit31->setFocus(); break;
    case Field::Address: place.DBMemo5->setFocus(); break;
  }
}

// Compares by address, so a null pointer or a foreign object gives false.
bool CustomerCardPanel::isField(const QObject *widget, Field field) const {
  switch (field) {
    case Field::Name: return widget == contact.DBEdit24;
    case Field::Id: return widget == contact.DBEdit37;
    case Field::BaseDong: return widget == place.DBEdit31;
    case Field::Address: return widget == place.DBMemo5;
  }
  return false;
}

void CustomerCardPanel::setName(const QString &name) { contact.DBEdit24->setText(name); }

QString CustomerCardPanel::baseDong() const { return place.DBEdit31->text(); }

QString CustomerCardPanel::address() const { return place.DBMemo5->toPlainText(); }

void CustomerCardPanel::setAddress(const QString &address) { place.DBMemo5->setPlainText(address); }

// The place name fills both the base dong and the pickup position, replacing what was typed there.
// setText() does not emit returnPressed, so no new search starts. The area code is not held by
// this panel, so the caller has to keep it.
void CustomerCardPanel::showPlace(const QString &placeName, const QString &address) {
  place.DBEdit31->setText(placeName);
  place.DBEdit44->setText(placeName);
  place.DBMemo5->setPlainText(address);
}

void CustomerCardPanel::showGroupCode(const QString &code) { account.DBEdit52->setText(code); }

// For a group master the group code, its button and the user field are locked, and the user field
// is coloured. With false they open again only as far as the lock of the whole field panel allows.
void CustomerCardPanel::setGroupMaster(bool master) {
  for (QWidget *w : QWidgetList{account.DBEdit52, account.FlatSpeedButton3, contact.DBEdit26}) w->setEnabled(!master);
  contact.DBEdit26->setStyleSheet(master ? QStringLiteral("background: rgb(0, 255, 255)") : QString());
}

// Undoes setGroupMaster(true) for the user field alone; the group code and its button stay locked.
void CustomerCardPanel::openUser() {
  contact.DBEdit26->setEnabled(true);
  contact.DBEdit26->setStyleSheet(QString());
}

void CustomerCardPanel::untickSms() {
  for (QCheckBox *c : {sms.CheckBox10, sms.CheckBox11, sms.ch_e_cust_sms}) c->setChecked(false);
}

// Reads back what showCard() set from the record. The caller has to store the result itself, as
// storeCard() leaves the ticks out.
CardSmsTicks CustomerCardPanel::smsTicks() const {
  CardSmsTicks ticks;
  ticks.pickup = sms.cbSmsPickup->isChecked();
  ticks.dispatch = sms.CheckBox10->isChecked();
  ticks.finish = sms.CheckBox11->isChecked();
  ticks.arrival = sms.ch_e_cust_sms->isChecked();
  return ticks;
}

void CustomerCardPanel::showMapPoint(bool known) {
  // An empty style sheet returns the button to its normal look.
  place.FlatButton46->setStyleSheet(known ? kMapFocusColour : QString());
}

// The order matters to the receiver: the coupon count comes first, the amount second.
std::pair<QLineEdit *, QLineEdit *> CustomerCardPanel::couponBoxes() const { return {account.Edit3, account.Edit4}; }

void CustomerCardPanel::clearCoupons() {
  account.Edit3->clear();
  account.Edit4->clear();
}

}  // namespace drav
