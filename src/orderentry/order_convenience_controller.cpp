/*
 * Builds the floating panels of the order frame and turns each choice made in them into a change
 * of the open order or a signal to the rest of the frame. Text choices and the goods value are
 * written straight into session().order, while a picked place leaves as a copied record through
 * placePicked. buildNoteRow, buildPanels and buildLists must run in that order, since each uses
 * widgets the earlier ones created. Handlers that touch the order first check session().RowOpen
 * and do nothing without an open row. The place list relies on placesBlock_ and placeRows_ from
 * its last look-up, and the stored notes on the tag of their scope button.
 */
#include "orderentry/order_convenience_controller.h"

#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/text_limits.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/logic/order_frequent_places.h"
#include "orderentry/logic/order_notes.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_memo_clipboard.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "ui/desktop_keys.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace drav {

namespace {

using frame::button;
using frame::make;

// Makes the shared shell of the pop-up panels. The background is filled because the panel lies
// over other widgets of the area, which would otherwise show through. It is not hidden here, so
// each caller hides its panel once its contents are in.
QFrame *PopupFrame(const char *name, QWidget *parent) {
  auto *p = new QFrame(parent);
  p->setObjectName(QLatin1String(name));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  return p;
}

}  // namespace

OrderConvenienceController::OrderConvenienceController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// ---------------------------------------------------------------- construction

void OrderConvenienceController::buildNoteRow(QVBoxLayout *entry, QWidget *parent) {
  // The delivery note for the driver, with the quick phrases of "전달내용".
  auto *note = make<QWidget>("pan_etc", parent);
  auto *nl = new QHBoxLayout(note);
  nl->setContentsMargins(0, 0, 0, 0);
  nl->addWidget(DBMemo_A3 = make<QLineEdit>("DBMemo_A3", note), 1);
  DBMemo_A3->setPlaceholderText(QStringLiteral("전달내용"));
  FlatButton1 = button("FlatButton1", QStringLiteral("전달내용"), note, nl);
  entry->addWidget(note);
  // Ties the edit to the order through the frame's shared binding; the handlers below that change
  // the note in code write the record themselves.
  ctx_.edits.bind(DBMemo_A3);
}

// Puts the small buttons into the reservation row but makes the panels children of the area,
// outside any layout here, so they float and are placed with move(). It needs buildNoteRow first,
// because DBMemo_A3 and FlatButton1 are connected here without a null check.
void OrderConvenienceController::buildPanels(QBoxLayout *row, QWidget *rowParent) {
  QWidget *area = ctx_.area;
  connect(DBMemo_A3, &QLineEdit::returnPressed, this, [] { FocusNextField(QApplication::focusWidget()); });
  ctx_.edits.clearOnDoubleClick(DBMemo_A3);

  // The frequent places.
  FrequentPlacesPanel &p = places;
  p.pan_cust_ord_history = PopupFrame("pan_cust_ord_history", area);
  auto *list = new QVBoxLayout(p.pan_cust_ord_history);
  list->setContentsMargins(4, 4, 4, 4);
  auto *head = new QHBoxLayout;
  p.pan_cust_ord_title = new QLabel(p.pan_cust_ord_history);
  p.pan_cust_ord_title->setObjectName(QStringLiteral("pan_cust_ord_title"));
  head->addWidget(p.pan_cust_ord_title, 1);
  p.CheckBox8 = new QCheckBox(QStringLiteral("본인"), p.pan_cust_ord_history);
  p.CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
  p.CheckBox8->setToolTip(QStringLiteral("고객 자신의 주요거래처만 검색 (그룹 미포함)"));
  head->addWidget(p.CheckBox8);
  p.Edit6 = new QLineEdit(p.pan_cust_ord_history);
  p.Edit6->setObjectName(QStringLiteral("Edit6"));
  head->addWidget(p.Edit6);
  list->addLayout(head);
  p.FrequentPlacesList = new QListWidget(p.pan_cust_ord_history);
  p.FrequentPlacesList->setObjectName(QStringLiteral("FrequentPlacesList"));
  list->addWidget(p.FrequentPlacesList);
  p.pan_cust_ord_history->resize(400, 200);
  p.pan_cust_ord_history->hide();
  // Enter in the name search and a click on the box both repeat the look-up for the block shown
  // last. Before the first showing that is block 1, the initial value of placesBlock_.
  connect(p.Edit6, &QLineEdit::returnPressed, this, [this] { ShowFrequentPlaces(placesBlock_); });
  connect(p.CheckBox8, &QCheckBox::clicked, this, [this] { ShowFrequentPlaces(placesBlock_); });

  // The stored notes: the list and store buttons beside the reservation, the list panel and the menu.
  StoredNotesPanel &n = notes;
  n.FlatButton53 = new QPushButton(QStringLiteral("목록"), rowParent);
  n.FlatButton53->setObjectName(QStringLiteral("FlatButton53"));
  n.FlatButton53->setToolTip(QStringLiteral("전달내용을 목록에서 선택"));
  n.FlatButton55 = new QPushButton(QStringLiteral("저장"), rowParent);
  n.FlatButton55->setObjectName(QStringLiteral("FlatButton55"));
  n.FlatButton55->setToolTip(QStringLiteral("전달내용 저장"));
  row->addWidget(n.FlatButton53);
  row->addWidget(n.FlatButton55);
  n.PopupMenu5 = new QMenu(area);
  n.PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
  n.MenuItem2 = n.PopupMenu5->addAction(QStringLiteral("고객용추가"));
  n.MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
  n.N16 = n.PopupMenu5->addAction(QStringLiteral("전체용추가"));
  n.N16->setObjectName(QStringLiteral("N16"));
  n.pan_cust_etc_list = PopupFrame("pan_cust_etc_list", area);
  auto *listed = new QVBoxLayout(n.pan_cust_etc_list);
  listed->setContentsMargins(4, 4, 4, 4);
  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("기사 전달내용 목록"), n.pan_cust_etc_list), 1);
  n.FlatPanel242 = new QLabel(n.pan_cust_etc_list);
  n.FlatPanel242->setObjectName(QStringLiteral("FlatPanel242"));
  top->addWidget(n.FlatPanel242);
  n.FlatButton30 = new QPushButton(QStringLiteral("전체"), n.pan_cust_etc_list);
  n.FlatButton30->setObjectName(QStringLiteral("FlatButton30"));
  // The tag holds the scope and is the state FlatButton53Click reads at every listing; the caption
  // only follows it.
  n.FlatButton30->setProperty("tag", 0);
  top->addWidget(n.FlatButton30);
  n.FlatButton54 = new QPushButton(QStringLiteral("닫기"), n.pan_cust_etc_list);
  n.FlatButton54->setObjectName(QStringLiteral("FlatButton54"));
  top->addWidget(n.FlatButton54);
  listed->addLayout(top);
  n.DBAdvGrid10 = new QListWidget(n.pan_cust_etc_list);
  n.DBAdvGrid10->setObjectName(QStringLiteral("DBAdvGrid10"));
  listed->addWidget(n.DBAdvGrid10);
  n.FlatPanel238 = new QLabel(QStringLiteral("데이터가 없습니다."), n.pan_cust_etc_list);
  n.FlatPanel238->setObjectName(QStringLiteral("FlatPanel238"));
  n.FlatPanel240 = new QLabel(QStringLiteral("1.5초 후 자동 닫힘"), n.pan_cust_etc_list);
  n.FlatPanel240->setObjectName(QStringLiteral("FlatPanel240"));
  listed->addWidget(n.FlatPanel238);
  listed->addWidget(n.FlatPanel240);
  n.pan_cust_etc_list->resize(420, 220);
  n.pan_cust_etc_list->hide();
  // Single shot, so one start gives one closing. It runs only when FlatButton53Click finds no
  // notes, and hidePanels stops it.
  n.Timer_AllPanOff = new QTimer(this);
  n.Timer_AllPanOff->setObjectName(QStringLiteral("Timer_AllPanOff"));
  n.Timer_AllPanOff->setSingleShot(true);
  connect(n.Timer_AllPanOff, &QTimer::timeout, this, &OrderConvenienceController::panelsHideRequested);
  connect(n.FlatButton53, &QPushButton::clicked, this, [this] { FlatButton53Click(); });
  connect(n.FlatButton30, &QPushButton::clicked, this, [this] { FlatButton30Click(); });
  connect(n.FlatButton54, &QPushButton::clicked, this, &OrderConvenienceController::panelsHideRequested);
  // The handler counts rows from 1 while the list counts from 0, hence the + 1: a double click on
  // the first item passes 1, which the handler turns back into item 0.
  connect(n.DBAdvGrid10, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { DBAdvGrid10DblClickCell(notes.DBAdvGrid10->row(item) + 1); });
  // The request to hide goes out before the menu opens, so the panels are dealt with first and the
  // menu then appears at the mouse pointer.
  connect(n.FlatButton55, &QPushButton::clicked, this, [this] {
    emit panelsHideRequested();
    notes.PopupMenu5->popup(QCursor::pos());
  });
  connect(n.MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
  connect(n.N16, &QAction::triggered, this, [this] { N16Click(); });

  // The quick phrases.
  pan_OPT3 = PopupFrame("pan_OPT3", area);
  auto *phrases = new QHBoxLayout(pan_OPT3);
  phrases->setContentsMargins(4, 4, 4, 4);
  // Each slot gets a button and a hidden edit side by side, so that showing one and hiding the
  // other swaps them in place. Slot 0 gives FlatButtonK27 with FlatEditK4, slot 3 gives
  // FlatButtonK30 with FlatEditK7. The slot number is also the index into OrderMacros.
  for (int slot = 0; slot < 4; ++slot) {
    auto *b = FlatButtonK[slot] = new QPushButton(Shell().IniOpts.OrderMacros[slot], pan_OPT3);
    b->setObjectName(QStringLiteral("FlatButtonK%1").arg(27 + slot));
    b->setProperty("tag", slot);
    // A push button's clicked signal comes only from the left mouse button, so the right click has
    // to be caught in eventFilter.
    b->installEventFilter(this);
    auto *e = FlatEditK[slot] = new QLineEdit(pan_OPT3);
    e->setObjectName(QStringLiteral("FlatEditK%1").arg(4 + slot));
    e->hide();
    phrases->addWidget(b);
    phrases->addWidget(e);
    connect(b, &QPushButton::clicked, this, [this, slot] { FlatButtonK27Click(slot); });
    connect(e, &QLineEdit::returnPressed, this, [this, slot] { FlatEditK4Enter(slot); });
  }
  pan_OPT3->adjustSize();
  pan_OPT3->hide();
  connect(FlatButton1, &QPushButton::clicked, this, [this] { FlatButton1Click(); });

  // The declared goods value.
  FlatButton61 = new QPushButton(QStringLiteral("$"), rowParent);
  FlatButton61->setObjectName(QStringLiteral("FlatButton61"));
  FlatButton61->setToolTip(QStringLiteral("물품 신고가격 등록"));
  row->addWidget(FlatButton61);
  pan_apoint_amt = PopupFrame("pan_apoint_amt", area);
  auto *value = new QHBoxLayout(pan_apoint_amt);
  value->setContentsMargins(4, 4, 4, 4);
  value->addWidget(new QLabel(QStringLiteral("물품 신고가격"), pan_apoint_amt));
  DBEdit14 = new QLineEdit(pan_apoint_amt);
  DBEdit14->setObjectName(QStringLiteral("DBEdit14"));
  // Digits and thousands commas may be typed, and an empty field is accepted too; AmountOfText
  // turns the text into the stored value.
  DBEdit14->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), DBEdit14));
  value->addWidget(DBEdit14);
  value->addWidget(new QLabel(QStringLiteral("원"), pan_apoint_amt));
  FlatButton62 = new QPushButton(QStringLiteral("닫기"), pan_apoint_amt);
  FlatButton62->setObjectName(QStringLiteral("FlatButton62"));
  value->addWidget(FlatButton62);
  pan_apoint_amt->adjustSize();
  pan_apoint_amt->hide();
  connect(FlatButton61, &QPushButton::clicked, this, [this] { FlatButton61Click(); });
  connect(FlatButton62, &QPushButton::clicked, this, &OrderConvenienceController::panelsHideRequested);
  // textEdited fires for the operator's typing but not for setText, so filling the field in
  // FlatButton61Click does not write the order. Each keystroke is stored at once, which is why
  // closing the panel has nothing left to save.
  connect(DBEdit14, &QLineEdit::textEdited, this, [this](const QString &typed) {
    if (session().RowOpen) session().order.setValue(QProcessH::f_apoint_amt.name, AmountOfText(typed));
  });
  connect(DBEdit14, &QLineEdit::returnPressed, this, &OrderConvenienceController::panelsHideRequested);
}

// Adds the parts that hang on widgets from buildPanels and on DBMemo_A3 from buildNoteRow; those
// pointers are used unchecked, so it has to run last.
void OrderConvenienceController::buildLists() {
  // The frequent places: a double click or Enter takes the place; a close button of their own.
  QListWidget *list = places.FrequentPlacesList;
  connect(list, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { FrequentPlacePicked(places.FrequentPlacesList->row(item)); });
  list->installEventFilter(this);
  // The close button goes into the title row, found as item 0 of the panel's layout because
  // buildPanels adds that row first. If another widget were put before it, the cast would give
  // null and the button would silently be left out.
  if (auto *panel = qobject_cast<QBoxLayout *>(places.pan_cust_ord_history->layout()))
    if (auto *top = qobject_cast<QBoxLayout *>(panel->itemAt(0)->layout())) {
      QPushButton *close = button("FrequentPlacesClose", QStringLiteral("닫기"), places.pan_cust_ord_history, top);
      close->setToolTip(QStringLiteral("닫기"));
      connect(close, &QPushButton::clicked, this, &OrderConvenienceController::panelsHideRequested);
    }

  // The stored notes' menu.
  StoredNotesPanel &n = notes;
  n.PopupMenu_Notes = new QMenu(ctx_.area);
  n.PopupMenu_Notes->setObjectName(QStringLiteral("PopupMenu_Notes"));
  n.N15 = n.PopupMenu_Notes->addAction(QStringLiteral("삭제"));
  n.N15->setObjectName(QStringLiteral("N15"));
  connect(n.N15, &QAction::triggered, this, [this] { N15Click(); });
  n.DBAdvGrid10->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens only with a current item, because N15Click deletes the current item and not the
  // one at the click position. The position of this signal is in viewport coordinates for a
  // scrolling list, so it is mapped through the viewport.
  connect(n.DBAdvGrid10, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    if (notes.DBAdvGrid10->currentItem()) notes.PopupMenu_Notes->popup(notes.DBAdvGrid10->viewport()->mapToGlobal(at));
  });
  ctx_.clipboard.attach(DBMemo_A3);
}

// Serves two kinds of watched widgets: the places list for key presses and the four phrase buttons
// for right clicks. Returning true consumes the event, false lets the widget handle it as usual.
bool OrderConvenienceController::eventFilter(QObject *watched, QEvent *event) {
  // Enter on the frequent places picks the current one.
  if (watched == places.FrequentPlacesList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // With no current item the row is -1, which FrequentPlacePicked rejects.
      FrequentPlacePicked(places.FrequentPlacesList->currentRow());
      return true;
    }
    // Other keys go on to the list, so the arrow keys still move through it.
    return false;
  }
  // A right click on a quick phrase edits it.
  if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
    return false;
  // The slot is found by comparing pointers; a right click on any other watched widget falls
  // through and is passed on.
  for (int slot = 0; slot < 4; ++slot)
    if (watched == FlatButtonK[slot]) {
      FlatButtonK27MouseDown(slot);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- frequent places

void OrderConvenienceController::ShowFrequentPlaces(int block) {
  OrderSession &s = session();
  // Only blocks 1 and 2 have frequent places; block 0, the orderer, is turned away along with a
  // closed row.
  if (!s.RowOpen || (block != 1 && block != 2)) return;
  FrequentPlacesPanel &p = places;
  // Remembered for the repeat look-ups from Edit6 and CheckBox8, and for FrequentPlacePicked,
  // which is given only a row number.
  placesBlock_ = block;
  QVector<OrderRecord> rows;
  const FrequentPlacesRequest r = FrequentPlacesOf(s.order, block, p.CheckBox8->isChecked(), p.Edit6->text());
  // A failed look-up leaves the list as it was.
  if (!LoadFrequentPlaces(ctx_.db, r, rows) && r.custNo > 0) return;
  // Also reached when the look-up returned false but custNo is 0 or less: that case counts as a
  // result, not a failure, so an empty one clears the list and hides the panel.
  p.FrequentPlacesList->clear();
  // Kept in the same order as the list items, so a list row is directly an index into placeRows_.
  // Sorting or filtering the list widget alone would make a pick take the wrong place.
  placeRows_ = rows;
  // The three trimmed fields are joined by single spaces, and an empty one keeps its separator:
  // "A", "" and "B" give "A" and "B" with two spaces between.
  for (const OrderRecord &row : rows)
    p.FrequentPlacesList->addItem(QStringList{row.str(QCustomer::f_cust_nm.name).trimmed(),
                                              row.str(QCustomer::f_cust_name.name).trimmed(),
                                              row.str(QCustomer::f_s_point.name).trimmed()}
                                      .join(QLatin1Char(' ')));
  // An already open panel is closed as well when a narrower search finds nothing.
  if (rows.isEmpty()) {
    p.pan_cust_ord_history->hide();
    return;
  }
  p.pan_cust_ord_title->setText((block == 1 ? QStringLiteral("출발지") : QStringLiteral("도착지")) +
                                QStringLiteral(" - 자주 가는 거래처"));
  // Only the height is fixed here; the horizontal position stays whatever it was.
  p.pan_cust_ord_history->move(p.pan_cust_ord_history->x(), 150);
  p.pan_cust_ord_history->raise();
  p.pan_cust_ord_history->show();
}

void OrderConvenienceController::FrequentPlacePicked(int row) {
  // Covers the -1 of a list without a current item as well as a row past the last loaded record.
  if (!session().RowOpen || row < 0 || row >= placeRows_.size()) return;
  // The record is copied and the block read before any signal goes out, so a slot that reloads the
  // places cannot change what is being picked.
  const OrderRecord place = placeRows_[row];
  const bool start = placesBlock_ == 1;
  emit panelsHideRequested();
  // The copy re-prices the order (vehicle tag, fee, totals) and redraws the distance.
  emit placePicked(place, start ? 1 : 2);
  // After the start place the operator goes on to the arrival area. After an arrival place no
  // focus is requested here.
  if (start) emit fieldFocusRequested(FrameField::ArrivalArea);
}

// ---------------------------------------------------------------- quick phrases

void OrderConvenienceController::FlatButton1Click() {
  // The button works as a toggle: a second click asks for the panels to be hidden.
  if (pan_OPT3->isVisible()) {
    emit panelsHideRequested();
    return;
  }
  // Every slot is put back to its button, because a right click may have left an edit open without
  // Enter; such unfinished text is dropped. Reading the captions from OrderMacros again also
  // brings in phrases changed in another order window since the last opening.
  for (int slot = 0; slot < 4; ++slot) {
    FlatEditK[slot]->hide();
    FlatEditK[slot]->setEnabled(false);
    FlatButtonK[slot]->setText(Shell().IniOpts.OrderMacros[slot]);
    FlatButtonK[slot]->show();
  }
  // The phrases may have changed length, so the panel is resized before it is placed. Its top left
  // corner then goes to the bottom left corner of the note, converted to coordinates of the area,
  // the panel's parent.
  pan_OPT3->adjustSize();
  pan_OPT3->move(DBMemo_A3->mapTo(ctx_.area, QPoint(0, DBMemo_A3->height())));
  pan_OPT3->raise();
  pan_OPT3->show();
}

// Inserts the button's caption at the caret, so an open panel uses the phrase it shows. With
// "ABCD", the caret at 2 and the phrase "xy", the note becomes "ABxyCD" and the caret lands at 4.
void OrderConvenienceController::FlatButtonK27Click(int slot) {
  OrderSession &s = session();
  if (!s.RowOpen || slot < 0 || slot > 3) return;
  const QString phrase = FlatButtonK[slot]->text();
  const int at = DBMemo_A3->cursorPosition();
  QString text = DBMemo_A3->text();
  text.insert(at, phrase);
  // The whole text is fitted to the limit of the note's column, not just the phrase, so at a full
  // note the end of the old text can be what is lost.
  text = FitText(text, s.ColumnLimits.of(QProcessH::f_etc.name));
  // Record and edit get the same fitted text, so neither holds characters the other lacks.
  s.order.setValue(QProcessH::f_etc.name, text);
  DBMemo_A3->setText(text);
  pan_OPT3->hide();
  // setText leaves the caret at the end, so it is put behind the phrase again. The minimum matters
  // when the text was shortened: caret 2 plus a phrase of 2 would be 4, but a fitted text of 3
  // characters allows only 3.
  DBMemo_A3->setCursorPosition(qMin(at + int(phrase.size()), int(text.size())));
  DBMemo_A3->setFocus();
}

// Opens one slot for editing and turns the other three back into buttons, so at most one edit is
// open; text typed in another without Enter is not kept.
void OrderConvenienceController::FlatButtonK27MouseDown(int slot) {
  if (slot < 0 || slot > 3) return;
  for (int other = 0; other < 4; ++other) {
    if (other == slot) continue;
    FlatEditK[other]->hide();
    FlatEditK[other]->setEnabled(false);
    FlatButtonK[other]->show();
  }
  FlatButtonK[slot]->hide();
  QLineEdit *e = FlatEditK[slot];
  // Starts from the stored phrase, so leftovers of an earlier, unfinished edit do not come back.
  e->setText(Shell().IniOpts.OrderMacros[slot]);
  e->setEnabled(true);
  e->show();
  e->setFocus();
}

void OrderConvenienceController::FlatEditK4Enter(int slot) {
  if (slot < 0 || slot > 3) return;
  // Kept for every order window; the settings file is written with the other settings.
  Shell().IniOpts.OrderMacros[slot] = FlatEditK[slot]->text();
  // The panel itself stays open, so the new phrase can be clicked into the note right away.
  FlatEditK[slot]->hide();
  FlatButtonK[slot]->setText(FlatEditK[slot]->text());
  FlatButtonK[slot]->setEnabled(true);
  FlatButtonK[slot]->show();
}

// ---------------------------------------------------------------- the goods value

void OrderConvenienceController::FlatButton61Click() {
  if (!session().RowOpen) return;
  pan_apoint_amt->move(5, 197);
  // Shown from the record at each opening, so the field follows the order that is open now.
  DBEdit14->setText(AmountText(session().order.value(QProcessH::f_apoint_amt.name)));
  pan_apoint_amt->raise();
  pan_apoint_amt->show();
  // Read only once the goods are picked up or delivered.
  const int status = session().order.str(QProcessH::f_status.name).trimmed().toInt();
  // Status 2 or 3 locks the value. A blank or non-numeric status converts to 0 and leaves the
  // field editable.
  const bool carried = status == 2 || status == 3;
  // A disabled edit cannot take the focus, so it goes to the close button in that case and the
  // keyboard still works in the panel.
  DBEdit14->setEnabled(!carried);
  (carried ? static_cast<QWidget *>(FlatButton62) : DBEdit14)->setFocus();
}

// ---------------------------------------------------------------- stored notes

void OrderConvenienceController::FlatButton53Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  StoredNotesPanel &n = notes;
  // Sent before this panel is shown, since a receiver that hides the panels would otherwise hide
  // this one too.
  emit panelsHideRequested();
  n.pan_cust_etc_list->move(29, 420);
  n.pan_cust_etc_list->raise();
  n.pan_cust_etc_list->show();
  QVector<StoredNote> rows;
  // Tag 0 passes true and tag 1 passes false. When the loading fails, the panel just shown is
  // hidden again and its old items stay untouched.
  if (!LoadStoredNoteRows(ctx_.db, s.order, n.FlatButton30->property("tag").toInt() == 0, rows)) {
    n.pan_cust_etc_list->hide();
    return;
  }
  FillStoredNotes(rows);
  const bool empty = rows.isEmpty();
  // The English locale groups the count with commas, so 1234 rows read "cnt : 1,234" whatever the
  // system language is.
  n.FlatPanel242->setText(QStringLiteral("cnt : ") + QLocale(QLocale::English).toString(rows.size()));
  n.DBAdvGrid10->setEnabled(!empty);
  n.FlatPanel238->setVisible(empty);
  n.FlatPanel240->setVisible(empty);
  // An empty list takes no focus; the close button gets it, and the panel goes after 1500 ms
  // unless it is closed sooner.
  if (empty) {
    n.FlatButton54->setFocus();
    n.Timer_AllPanOff->start(1500);
  } else {
    // Selecting the first note gives the delete menu a current item from the start.
    n.DBAdvGrid10->setCurrentRow(0);
    n.DBAdvGrid10->setFocus();
  }
}

void OrderConvenienceController::FlatButton30Click() {
  QPushButton *scope = notes.FlatButton30;
  // The flag describes the scope before the click. Tag 0 makes it true, so the tag becomes 1 and
  // the caption changes; the reload below then reads the new tag, which is why it comes last.
  const bool all = scope->property("tag").toInt() == 0;
  scope->setProperty("tag", all ? 1 : 0);
  scope->setText(all ? QStringLiteral("고객") : QStringLiteral("전체"));
  FlatButton53Click();
}

void OrderConvenienceController::DBAdvGrid10DblClickCell(int row) {
  OrderSession &s = session();
  QListWidget *grid = notes.DBAdvGrid10;
  // Row 1 is the first note, so 0 and below are refused and the count itself is still valid.
  if (row <= 0 || row > grid->count() || !s.RowOpen) return;
  // The chosen note is appended to the end of the record's text without a separator, unlike a
  // quick phrase, which goes in at the caret: "AB" with a picked " CD " gives "ABCD".
  s.order.setValue(QProcessH::f_etc.name, s.order.str(QProcessH::f_etc.name) + grid->item(row - 1)->text().trimmed());
  notes.pan_cust_etc_list->hide();
  // The delivery note shows the chosen text (typing on must not write the old text back); the
  // operator goes on in the orderer's company features.
  emit recordChanged();
  emit fieldFocusRequested(FrameField::OrdererFeatures);
}

// Stores the note as the order record holds it, not the text of the edit, so the record must be up
// to date when the menu is used.
void OrderConvenienceController::MenuItem2Click() {
  if (session().RowOpen) StoreCustomerNote(ctx_.db, session().order, session().order.str(QProcessH::f_etc.name));
}

// Takes the same record text as MenuItem2Click but stores it for the company instead of the
// customer.
void OrderConvenienceController::N16Click() {
  if (session().RowOpen) StoreCompanyNote(ctx_.db, session().order, session().order.str(QProcessH::f_etc.name));
}

// Rebuilds the list from the loaded rows. Clearing deletes the old items, so no item pointer may
// be kept across a reload.
void OrderConvenienceController::FillStoredNotes(const QVector<StoredNote> &rows) {
  QListWidget *grid = notes.DBAdvGrid10;
  grid->clear();
  for (const StoredNote &n : rows) {
    auto *item = new QListWidgetItem(n.text, grid);
    // The note's number travels with its item; N15Click needs it to delete the right note.
    item->setData(Qt::UserRole, n.no);
    // A filled company field marks a company-wide note, shown in red on its own background; the
    // others are black on white.
    const bool company = !n.company.isEmpty();
    item->setBackground(company ? kCompanyNoteBackground : QColor(Qt::white));
    item->setForeground(company ? QColor(Qt::red) : QColor(Qt::black));
  }
}

void OrderConvenienceController::N15Click() {
  QListWidgetItem *item = notes.DBAdvGrid10->currentItem();
  if (!item || !AskYesCancel(QStringLiteral("현재 선택된 전달사항을 삭제하시겠습니까?"))) return;
  DeleteStoredNote(ctx_.db, item->data(Qt::UserRole).toInt());
  // Lists again with the current scope, which also renews the count and starts the timed closing
  // if the last note is gone.
  FlatButton53Click();
}

// Hides the four panels of this controller. The null checks allow a call before buildPanels has
// run. The timer is stopped first, because a pending timed closing could otherwise close a panel
// opened in the meantime.
void OrderConvenienceController::hidePanels() {
  if (notes.Timer_AllPanOff) notes.Timer_AllPanOff->stop();
  for (QWidget *x : QWidgetList{places.pan_cust_ord_history, notes.pan_cust_etc_list, pan_OPT3, pan_apoint_amt})
    if (x) x->hide();
}

}  // namespace drav
