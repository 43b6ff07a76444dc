// The keyboard of the order-entry frame's blocks and the reservation controls: Enter moves on,
// Enter in a name field searches customers in the customer panel, a double click empties a field,
// a phone number is written with its dashes on leaving, typing a new area drops the old area's code
// and point; the reservation tick, date, time panel and lead time.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/ui/prompt.h"
#include "core/db/query.h"
#include "core/db/text_limits.h"
#include "core/text/text_helpers.h"
#include "orderentry/logic/driver_texts.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/lookups/driver_lookups.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/logic/order_area_entry.h"
#include "orderentry/order_cancel_panel.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_dispatch_controller.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "ui/desktop_keys.h"
#include "orderentry/logic/order_frequent_places.h"
#include "orderentry/logic/order_notes.h"
#include "orderentry/logic/order_reservation.h"
#include "orderentry/logic/order_side_panels.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "shell/startup.h"

#include <QApplication>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace drav {

namespace {

// A right click on a quick phrase edits it.
class PhraseMouseFilter : public QObject {
 public:
  // The frame is also the QObject parent, so the filter is destroyed together with the frame it
  // refers to.
  PhraseMouseFilter(Tframe_S2A1 &frame) : QObject(&frame), frame_(frame) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Other events and other buttons go through untouched, so a left click still reaches the
    // button and inserts its phrase.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
      return false;
    for (int slot = 0; slot < 4; ++slot)
      if (watched == frame_.FlatButtonK[slot]) {
        frame_.FlatButtonK27MouseDown(slot);
        // The press is consumed here, so the button does not go down while its edit takes its
        // place.
        return true;
      }
    return false;
  }

 private:
  Tframe_S2A1 &frame_;
};

}  // namespace

// Finds the block by comparing pointers in both layouts, so an edit and its counterpart in the
// other layout give the same answer. The result is 0 orderer, 1 start or 2 arrival, and -1 for
// null or a widget outside these tables. Callers must test for -1 before using it as an index.
int Tframe_S2A1::blockOfWidget(const QWidget *w) const {
  if (!w) return -1;
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) {
      if (addressMemo_[layout][b] == w || mapNoteMemo_[layout][b] == w || featuresMemo_[layout][b] == w) return b;
      for (int r = 0; r < 7; ++r)
        if (blockEdit_[layout][b][r] == w) return b;
    }
  return -1;
}

void Tframe_S2A1::bindBlockKeys() {
  // A double click empties a field and its column; emptying an area drops the area's code.
  connect(&edits_, &OrderEditBinding::cleared, this, [this](QLineEdit *edit) {
    // The binding reports every cleared edit, but only row 6, the area edit in either layout, has
    // a code to drop. Clearing a name or phone leaves the area choice alone.
    const int block = blockOfWidget(edit);
    if (block >= 0 && (edit == blockEdit_[0][block][6] || edit == blockEdit_[1][block][6])) AreaEdited(block);
  });
  // Enter in a name field searches customers for its block (Edit_Main for the orderer).
  connect(Edit_Main, &QLineEdit::returnPressed, this, [this] { NameFieldEnter(1, Edit_Main->text()); });
  edits_.clearOnDoubleClick(Edit_Main);
  for (int layout = 0; layout < 2; ++layout) {
    for (int b = 0; b < 3; ++b) {
      TDBEdit *name = blockEdit_[layout][b][0];
      // Search targets count from 1 while blocks count from 0: the arrival block, b = 2, asks for
      // target 3. Edit_Main shares target 1 with the orderer's name field.
      connect(name, &QLineEdit::returnPressed, this, [this, b, name] { NameFieldEnter(b + 1, name->text()); });
      // The other fields: Enter moves on (the area edit searches, see bindEdits).
      for (int r = 1; r < 6; ++r)
        connect(blockEdit_[layout][b][r], &QLineEdit::returnPressed, this, [this] { FocusNextField(QApplication::focusWidget()); });
      // The memos: Enter moves on; in the orderer's features it also copies the orderer into the
      // start block (the arrival block for a fetch).
      for (TDBEdit *memo : {addressMemo_[layout][b], mapNoteMemo_[layout][b], featuresMemo_[layout][b]}) {
        if (b == 0 && memo == featuresMemo_[layout][b])
          connect(memo, &QLineEdit::returnPressed, this, [this] { DBMemo_A4KeyPress(); });
        else
          connect(memo, &QLineEdit::returnPressed, this, [this] { FocusNextField(QApplication::focusWidget()); });
        edits_.clearOnDoubleClick(memo);
      }
      // Mobile and phone: written with dashes when left.
      for (int r : {2, 4}) {
        TDBEdit *phone = blockEdit_[layout][b][r];
        // Qt sends editingFinished on Enter as well as on loss of focus, so the handler may run
        // twice for one entry. That does no harm, because it strips the number to digits before
        // writing the dashes again.
        connect(phone, &QLineEdit::editingFinished, this, [this, phone] { PhoneEditExit(phone); });
      }
      // A typed area no longer names the area whose code and point the block holds.
      connect(blockEdit_[layout][b][6], &QLineEdit::textEdited, this, [this, b] { AreaEdited(b); });
      // Row 6 is included; its code is dropped by the cleared handler connected at the top, since
      // clearing by program does not send textEdited.
      for (int r = 0; r < 7; ++r) edits_.clearOnDoubleClick(blockEdit_[layout][b][r]);
    }
  }
  for (QLineEdit *memo : {DBMemo_A3, DBEdit_OrderMemo, DBMemo2}) {
    connect(memo, &QLineEdit::returnPressed, this, [this] { FocusNextField(QApplication::focusWidget()); });
    edits_.clearOnDoubleClick(memo);
  }

  reservation_->buildTimePanel();
  options_->buildPanels();

  pan_cust_ord_history = new QFrame(this);
  pan_cust_ord_history->setObjectName(QStringLiteral("pan_cust_ord_history"));
  pan_cust_ord_history->setFrameShape(QFrame::Box);
  pan_cust_ord_history->setAutoFillBackground(true);
  auto *places = new QVBoxLayout(pan_cust_ord_history);
  places->setContentsMargins(4, 4, 4, 4);
  auto *head = new QHBoxLayout;
  pan_cust_ord_title = new QLabel(pan_cust_ord_history);
  pan_cust_ord_title->setObjectName(QStringLiteral("pan_cust_ord_title"));
  head->addWidget(pan_cust_ord_title, 1);
  CheckBox8 = new QCheckBox(QStringLiteral("본인"), pan_cust_ord_history);
  CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
  CheckBox8->setToolTip(QStringLiteral("고객 자신의 주요거래처만 검색 (그룹 미포함)"));
  head->addWidget(CheckBox8);
  Edit6 = new QLineEdit(pan_cust_ord_history);
  Edit6->setObjectName(QStringLiteral("Edit6"));
  head->addWidget(Edit6);
  places->addLayout(head);
  FrequentPlacesList = new QListWidget(pan_cust_ord_history);
  FrequentPlacesList->setObjectName(QStringLiteral("FrequentPlacesList"));
  places->addWidget(FrequentPlacesList);
  pan_cust_ord_history->resize(400, 200);
  pan_cust_ord_history->hide();
  // Both filters repeat the search for the block the panel was last opened for. ShowFrequentPlaces
  // reads the text and the tick itself, so neither needs to be passed.
  connect(Edit6, &QLineEdit::returnPressed, this, [this] { ShowFrequentPlaces(FrequentPlacesBlock); });
  connect(CheckBox8, &QCheckBox::clicked, this, [this] { ShowFrequentPlaces(FrequentPlacesBlock); });


  // The stored notes: the list and store buttons beside the reservation, the list panel and the menu.
  FlatButton53 = new QPushButton(QStringLiteral("목록"), FlatPanel_comment);
  FlatButton53->setObjectName(QStringLiteral("FlatButton53"));
  FlatButton53->setToolTip(QStringLiteral("전달내용을 목록에서 선택"));
  FlatButton55 = new QPushButton(QStringLiteral("저장"), FlatPanel_comment);
  FlatButton55->setObjectName(QStringLiteral("FlatButton55"));
  FlatButton55->setToolTip(QStringLiteral("전달내용 저장"));
  FlatPanel_comment->layout()->addWidget(FlatButton53);
  FlatPanel_comment->layout()->addWidget(FlatButton55);
  PopupMenu5 = new QMenu(this);
  PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
  MenuItem2 = PopupMenu5->addAction(QStringLiteral("고객용추가"));
  MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
  N16 = PopupMenu5->addAction(QStringLiteral("전체용추가"));
  N16->setObjectName(QStringLiteral("N16"));
  pan_cust_etc_list = new QFrame(this);
  pan_cust_etc_list->setObjectName(QStringLiteral("pan_cust_etc_list"));
  pan_cust_etc_list->setFrameShape(QFrame::Box);
  pan_cust_etc_list->setAutoFillBackground(true);
  auto *notes = new QVBoxLayout(pan_cust_etc_list);
  notes->setContentsMargins(4, 4, 4, 4);
  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("기사 전달내용 목록"), pan_cust_etc_list), 1);
  FlatPanel242 = new QLabel(pan_cust_etc_list);
  FlatPanel242->setObjectName(QStringLiteral("FlatPanel242"));
  top->addWidget(FlatPanel242);
  FlatButton30 = new QPushButton(QStringLiteral("전체"), pan_cust_etc_list);
  FlatButton30->setObjectName(QStringLiteral("FlatButton30"));
  // The tag tells which list is shown and the caption which one a press switches to. Tag 0 goes
  // with the caption for all notes, tag 1 with the caption for the customer's notes.
  // FlatButton30Click must change both together.
  FlatButton30->setProperty("tag", 0);
  top->addWidget(FlatButton30);
  FlatButton54 = new QPushButton(QStringLiteral("닫기"), pan_cust_etc_list);
  FlatButton54->setObjectName(QStringLiteral("FlatButton54"));
  top->addWidget(FlatButton54);
  notes->addLayout(top);
  DBAdvGrid10 = new QListWidget(pan_cust_etc_list);
  DBAdvGrid10->setObjectName(QStringLiteral("DBAdvGrid10"));
  notes->addWidget(DBAdvGrid10);
  FlatPanel238 = new QLabel(QStringLiteral("데이터가 없습니다."), pan_cust_etc_list);
  FlatPanel238->setObjectName(QStringLiteral("FlatPanel238"));
  FlatPanel240 = new QLabel(QStringLiteral("1.5초 후 자동 닫힘"), pan_cust_etc_list);
  FlatPanel240->setObjectName(QStringLiteral("FlatPanel240"));
  notes->addWidget(FlatPanel238);
  notes->addWidget(FlatPanel240);
  pan_cust_etc_list->resize(420, 220);
  pan_cust_etc_list->hide();
  Timer_AllPanOff = new QTimer(this);
  Timer_AllPanOff->setObjectName(QStringLiteral("Timer_AllPanOff"));
  // One run closes the panel once; FlatButton53Click starts the timer again each time it finds an
  // empty list.
  Timer_AllPanOff->setSingleShot(true);
  connect(Timer_AllPanOff, &QTimer::timeout, this, [this] {
    HidePanels();
  });
  connect(FlatButton53, &QPushButton::clicked, this, [this] { FlatButton53Click(); });
  connect(FlatButton30, &QPushButton::clicked, this, [this] { FlatButton30Click(); });
  connect(FlatButton54, &QPushButton::clicked, this, [this] {
    HidePanels();
  });
  // The handler counts rows from 1, so the first list item, index 0, is passed as row 1.
  connect(DBAdvGrid10, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { DBAdvGrid10DblClickCell(DBAdvGrid10->row(item) + 1); });
  connect(FlatButton55, &QPushButton::clicked, this, [this] {
    HidePanels();
    PopupMenu5->popup(QCursor::pos());
  });
  connect(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
  connect(N16, &QAction::triggered, this, [this] { N16Click(); });

  // The quick phrases.
  pan_OPT3 = new QFrame(this);
  pan_OPT3->setObjectName(QStringLiteral("pan_OPT3"));
  pan_OPT3->setFrameShape(QFrame::Box);
  pan_OPT3->setAutoFillBackground(true);
  auto *phrases = new QHBoxLayout(pan_OPT3);
  phrases->setContentsMargins(4, 4, 4, 4);
  // One filter serves all four buttons and finds the slot by comparing the watched object with
  // FlatButtonK.
  auto *phraseMouse = adoptFilter(new PhraseMouseFilter(*this));
  for (int slot = 0; slot < 4; ++slot) {
    auto *b = FlatButtonK[slot] = new QPushButton(Shell().IniOpts.OrderMacros[slot], pan_OPT3);
    b->setObjectName(QStringLiteral("FlatButtonK%1").arg(27 + slot));
    b->setProperty("tag", slot);
    b->installEventFilter(phraseMouse);
    auto *e = FlatEditK[slot] = new QLineEdit(pan_OPT3);
    e->setObjectName(QStringLiteral("FlatEditK%1").arg(4 + slot));
    // Each button has its edit right beside it in the layout. Only one of the two is shown at a
    // time, and a right click swaps them.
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
  FlatButton61 = new QPushButton(QStringLiteral("$"), FlatPanel_comment);
  FlatButton61->setObjectName(QStringLiteral("FlatButton61"));
  FlatButton61->setToolTip(QStringLiteral("물품 신고가격 등록"));
  FlatPanel_comment->layout()->addWidget(FlatButton61);
  pan_apoint_amt = new QFrame(this);
  pan_apoint_amt->setObjectName(QStringLiteral("pan_apoint_amt"));
  pan_apoint_amt->setFrameShape(QFrame::Box);
  pan_apoint_amt->setAutoFillBackground(true);
  auto *value = new QHBoxLayout(pan_apoint_amt);
  value->setContentsMargins(4, 4, 4, 4);
  value->addWidget(new QLabel(QStringLiteral("물품 신고가격"), pan_apoint_amt));
  DBEdit14 = new QLineEdit(pan_apoint_amt);
  DBEdit14->setObjectName(QStringLiteral("DBEdit14"));
  // Commas are let through because the amount may be typed or shown with thousands separators. An
  // empty field also matches, so the amount can be deleted. The edit owns the validator.
  DBEdit14->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), DBEdit14));
  value->addWidget(DBEdit14);
  value->addWidget(new QLabel(QStringLiteral("원"), pan_apoint_amt));
  FlatButton62 = new QPushButton(QStringLiteral("닫기"), pan_apoint_amt);
  FlatButton62->setObjectName(QStringLiteral("FlatButton62"));
  value->addWidget(FlatButton62);
  pan_apoint_amt->adjustSize();
  pan_apoint_amt->hide();
  connect(FlatButton61, &QPushButton::clicked, this, [this] { FlatButton61Click(); });
  connect(FlatButton62, &QPushButton::clicked, this, [this] {
    HidePanels();
  });
  // The value goes into the order on each keystroke, so closing the panel has nothing left to
  // store. textEdited is sent for typing only, so filling the edit from FlatButton61Click does not
  // write back.
  connect(DBEdit14, &QLineEdit::textEdited, this, [this](const QString &typed) {
    if (session_.RowOpen) session_.order.setValue(QStringLiteral("f_apoint_amt"), AmountOfText(typed));
  });
  connect(DBEdit14, &QLineEdit::returnPressed, this, [this] {
    HidePanels();
  });

  // The argument is the block whose customer is saved: 1 for start, 2 for arrival.
  connect(FlatButton41, &QPushButton::clicked, this, [this] { FlatButton41Click(1); });
  connect(FlatButton39, &QPushButton::clicked, this, [this] { FlatButton41Click(2); });

  dispatch_->buildCancelPanel();
}

// Only asks for the search; whoever is connected to the signal runs it. Empty text is sent on too,
// so the receiver has to deal with it.
void Tframe_S2A1::NameFieldEnter(int target, const QString &text) {
  emit customerSearchRequested(target, text.trimmed());
}

// Takes the number from the record, not from the edit, so typed text must have reached the record
// before this runs. The digits are picked out first and the dashes set afresh, so misplaced dashes
// or spaces in the entry do not matter.
void Tframe_S2A1::PhoneEditExit(QLineEdit *edit) {
  if (!session_.RowOpen) return;
  const QString col = ColumnOfEdit(edit->objectName());
  // An edit whose object name maps to no column has nowhere to store a number and is left as
  // typed.
  if (col.isEmpty()) return;
  const QString number = FormatPhoneNo(OnlyDigits(session_.order.str(col)));
  session_.order.setValue(col, number);
  // Writing an equal text again would still move the cursor, so the edit is set only when the
  // dashes changed something.
  if (edit->text() != number) edit->setText(number);
  // The twin has to be set by hand: setText does not send textEdited, so a handler waiting for
  // typing would not pass the new form on.
  if (QLineEdit *twin = edits_.twinOf(edit)) twin->setText(number);
}

// Clears the choice in the record first, then paints the block's map button as having no point.
// Runs for typing and for a double click, and does nothing without an open order.
void Tframe_S2A1::AreaEdited(int block) {
  if (!session_.RowOpen) return;
  ForgetAreaChoice(session_.order, block);
  PaintMapButton(block, false);
}

// Layout index 1 is the freight layout and 0 the other one. A block outside 0 to 2 is ignored, so
// a -1 from blockOfWidget can be passed in.
void Tframe_S2A1::FocusAddressMemo(int block) {
  if (block < 0 || block > 2) return;
  const bool car = freightLayout_;
  addressMemo_[car ? 1 : 0][block]->setFocus();
}

// Empties the start block in the record and then redraws from it, so the edits cannot keep old
// values. Typing goes on in the area edit of the layout in view.
void Tframe_S2A1::FlB_DEL2Click() {
  if (!session_.RowOpen) return;
  clearBlock(1);
  ShowRecord();
  // A hidden panel means layout 1 is in use. isHidden tells whether the panel itself was hidden,
  // so the choice is right even while the whole window is not on screen; isVisible would be false
  // then.
  blockEdit(pan_ACPT2xx->isHidden() ? 1 : 0, 1, 6)->setFocus();
}

// Does for the arrival block what FlB_DEL2Click does for the start block, choosing the layout by
// the arrival panel.
void Tframe_S2A1::FlB_DEL3Click() {
  if (!session_.RowOpen) return;
  clearBlock(2);
  ShowRecord();
  blockEdit(pan_ACPT3xx->isHidden() ? 1 : 0, 2, 6)->setFocus();
}

// Fills the panel for the start or arrival block from the order's customer, the tick and the
// search text. The orderer block, 0, has no such list and is refused.
void Tframe_S2A1::ShowFrequentPlaces(int block) {
  if (!session_.RowOpen || (block != 1 && block != 2)) return;
  // Remembered before the look-up, so the filter controls can repeat the search for this block
  // even after a failed one.
  FrequentPlacesBlock = block;
  QVector<OrderRecord> rows;
  const FrequentPlacesRequest r = FrequentPlacesOf(session_.order, block, CheckBox8->isChecked(), Edit6->text());
  // A failed look-up leaves the list as it was.
  if (!LoadFrequentPlaces(DRAVDB_Sub1, r, rows) && r.custNo > 0) return;
  // A false result with custNo at 0 or below also gets this far: without a customer number the old
  // list must not stay, as it belongs to someone else.
  FrequentPlacesList->clear();
  // Kept in the same order as the list items, so a list index can be used directly as an index
  // into these rows.
  FrequentPlaceRows = rows;
  for (const OrderRecord &row : rows)
    FrequentPlacesList->addItem(QStringList{row.str(QStringLiteral("f_cust_nm")).trimmed(),
                                            row.str(QStringLiteral("f_cust_name")).trimmed(),
                                            row.str(QStringLiteral("f_s_point")).trimmed()}
                                    .join(QLatin1Char(' ')));
  if (rows.isEmpty()) {
    pan_cust_ord_history->hide();
    return;
  }
  pan_cust_ord_title->setText((block == 1 ? QStringLiteral("출발지") : QStringLiteral("도착지")) +
                              QStringLiteral(" - 자주 가는 거래처"));
  // Only the height is fixed; the horizontal position stays where the panel last was.
  pan_cust_ord_history->move(pan_cust_ord_history->x(), 150);
  pan_cust_ord_history->raise();
  pan_cust_ord_history->show();
}

// ---------------------------------------------------------------- quick phrases

void Tframe_S2A1::FlatButton1Click() {
  // The same button opens and closes the phrases.
  if (pan_OPT3->isVisible()) {
    HidePanels();
    return;
  }
  // Puts back any edit left open by a right click, dropping text not confirmed with Enter.
  // Captions are read from the settings again because another order window may have changed a
  // phrase since.
  for (int slot = 0; slot < 4; ++slot) {
    FlatEditK[slot]->hide();
    FlatEditK[slot]->setEnabled(false);
    FlatButtonK[slot]->setText(Shell().IniOpts.OrderMacros[slot]);
    FlatButtonK[slot]->show();
  }
  pan_OPT3->adjustSize();
  // The panel is a child of the frame, so the lower left corner of the note edit is converted to
  // frame coordinates first. Sizing comes before this because the new captions may need another
  // width.
  pan_OPT3->move(DBMemo_A3->mapTo(this, QPoint(0, DBMemo_A3->height())));
  pan_OPT3->raise();
  pan_OPT3->show();
}

// Inserts the phrase at the cursor of the note, not at its end, and leaves the cursor behind it so
// typing can go on.
void Tframe_S2A1::FlatButtonK27Click(int slot) {
  if (!session_.RowOpen || slot < 0 || slot > 3) return;
  const QString phrase = FlatButtonK[slot]->text();
  const int at = DBMemo_A3->cursorPosition();
  QString text = DBMemo_A3->text();
  text.insert(at, phrase);
  // Cut to the column's limit before it goes to either place, so the record and the edit hold the
  // same text.
  text = FitText(text, session_.ColumnLimits.of(QStringLiteral("f_etc")));
  // Stored explicitly, because setText below sends no textEdited signal.
  session_.order.setValue(QStringLiteral("f_etc"), text);
  DBMemo_A3->setText(text);
  pan_OPT3->hide();
  // With the cursor at 3 and a phrase of 5 characters it moves to 8. If the text was cut to 6
  // characters, qMin holds it at 6, the end of the text.
  DBMemo_A3->setCursorPosition(qMin(at + int(phrase.size()), int(text.size())));
  DBMemo_A3->setFocus();
}

// Opens one phrase for editing. The other three slots go back to their buttons first, so only one
// edit is open and their unconfirmed text is dropped.
void Tframe_S2A1::FlatButtonK27MouseDown(int slot) {
  if (slot < 0 || slot > 3) return;
  for (int other = 0; other < 4; ++other) {
    if (other == slot) continue;
    FlatEditK[other]->hide();
    FlatEditK[other]->setEnabled(false);
    FlatButtonK[other]->show();
  }
  FlatButtonK[slot]->hide();
  QLineEdit *e = FlatEditK[slot];
  // Starts from the stored phrase rather than from whatever was left in the edit by an earlier,
  // unconfirmed change.
  e->setText(Shell().IniOpts.OrderMacros[slot]);
  e->setEnabled(true);
  e->show();
  e->setFocus();
}

// Confirms a phrase opened by FlatButtonK27MouseDown and swaps its edit back for the button. An
// empty text is accepted and leaves the slot without a phrase.
void Tframe_S2A1::FlatEditK4Enter(int slot) {
  if (slot < 0 || slot > 3) return;
  // Kept for every order window; the settings file is written with the other settings.
  Shell().IniOpts.OrderMacros[slot] = FlatEditK[slot]->text();
  FlatEditK[slot]->hide();
  // The caption is also the text a click inserts, so it must follow the new phrase at once.
  FlatButtonK[slot]->setText(FlatEditK[slot]->text());
  FlatButtonK[slot]->setEnabled(true);
  FlatButtonK[slot]->show();
}

void Tframe_S2A1::FlatButton61Click() {
  if (!session_.RowOpen) return;
  pan_apoint_amt->move(5, 197);
  DBEdit14->setText(AmountText(session_.order.value(QStringLiteral("f_apoint_amt"))));
  pan_apoint_amt->raise();
  pan_apoint_amt->show();
  const int status = session_.order.str(QStringLiteral("f_status")).trimmed().toInt();
  // In status 2 or 3 the amount can be read but not changed. The focus then goes to the close
  // button, since a disabled edit cannot take it.
  const bool carried = status == 2 || status == 3;
  DBEdit14->setEnabled(!carried);
  (carried ? static_cast<QWidget *>(FlatButton62) : DBEdit14)->setFocus();
}

// Writes the order's position to its customer's row, and the address as well unless coordsOnly is
// set. An order without a customer number has no row to update and returns early.
void Tframe_S2A1::SaveCustomerCoords(bool coordsOnly) {
  if (!session_.RowOpen) return;
  const OrderRecord &r = session_.order;
  const int custNo = r.toInt(QStringLiteral("f_cust_no"));
  if (custNo < 1) return;
  // Degrees with four decimals, as the customer register keeps them.
  const auto degrees = [&r](const char *col) { return std::round(r.toDouble(QLatin1String(col)) * 10000.0) / 10000.0; };
  QString sql = QStringLiteral("UPDATE q_customer SET f_lon = ?, f_lat = ?");
  // Values are bound by position, so each must be added in the order of its question mark, with
  // the customer number last. The rounding turns 127.03456 into 1270345.6, then 1270346, then
  // 127.0346.
  QVariantList values{degrees("f_lon"), degrees("f_lat")};
  if (!coordsOnly) {
    sql += QStringLiteral(", f_address = ?");
    values << r.str(QStringLiteral("f_address")).trimmed();
  }
  sql += QStringLiteral(" WHERE f_cust_no = ?");
  values << custNo;
  DbQuery q(DRAVDB_Sub1, QStringLiteral("S2a-SaveCustomerCoords"));
  q.exec(sql, values);
}

// Saves the card and returns the customer number, or 0 after telling the operator why. Callers
// therefore only stop on a result below 1 and show no message of their own.
int Tframe_S2A1::saveBlockCustomer(int block, OrderRecord &card) {
  // An update keeps the customer's own number; only a new card is saved under a kept one.
  int none = 0;
  // A reference, so what the save sets or clears lands in the block's own slot and is there for
  // the next press. For an update it refers to the local zero, and the block's kept number stays
  // untouched.
  int &kept = card.toInt(QStringLiteral("f_cust_no")) < 1 ? keptCustNo_[block] : none;
  // With no panels installed this value stands, which leads to the ordinary failure message
  // instead of the connection one.
  WriteOutcome outcome = WriteOutcome::NotApplied;
  const int saved = FramePanels() ? FramePanels()->SaveCustomerCard(card, kept, outcome) : 0;
  if (saved >= 1) return saved;
  if (outcome == WriteOutcome::Unreachable)
    ShowDbConnectFailure();  // the database does not answer; the customer may be stored under the kept number
  else
    ShowInfo(QStringLiteral("고객 등록에 실패 했습니다."));
  return 0;
}

// Registers or updates the orderer as a customer. Name, area and area code are required and tested
// in that order, and the first one missing is reported without saving anything.
void Tframe_S2A1::FlatButton37Click() {
  if (!session_.RowOpen) return;
  OrderRecord &r = session_.order;
  if (r.str(QStringLiteral("f_cust_nm")).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("고객(회사)명이 없습니다."));
    return;
  }
  if (r.str(QStringLiteral("f_xxxxx")).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("[기준동]이 없습니다."));
    return;
  }
  if (r.str(QStringLiteral("f_xxxxx_cd")).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("[기준동 코드]가 없습니다."));
    return;
  }
  OrderRecord card = OrdererCustomerCard(r, Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
  // Read before the save, which gets the card by reference and may fill in the number; afterwards
  // a new card could look like an old one.
  const bool isNew = card.toInt(QStringLiteral("f_cust_no")) < 1;
  const int saved = saveBlockCustomer(0, card);
  if (saved < 1) return;
  // The new number goes into the order and the call data, so pressing again updates this customer
  // instead of registering a second one. A failed save has returned above and leaves the order as
  // it was.
  if (isNew) {
    r.setValue(QStringLiteral("f_cust_no"), saved);
    r.setValue(QStringLiteral("f_cust_ID"), QString::number(saved));
    session_.CallData.CustNo = saved;
  }
  // The next thing to enter is the arrival area, in the layout that shows the orderer's panel.
  blockEdit(pan_ACPT1xx->isHidden() ? 1 : 0, 2, 6)->setFocus();
}

// Saves the start or arrival customer for the order's orderer. Without an orderer number it
// returns silently, while a missing name or area code is reported.
void Tframe_S2A1::FlatButton41Click(int block) {
  if (!session_.RowOpen || (block != 1 && block != 2)) return;
  OrderRecord &r = session_.order;
  const int orderer = r.toInt(QStringLiteral("f_cust_no"));
  if (orderer < 1) return;
  // Both blocks use the same column names behind a prefix: block 1 reads f_s_cust_nm and
  // f_s_dong_cd, block 2 reads f_e_cust_nm and f_e_dong_cd.
  const QString p = block == 1 ? QStringLiteral("f_s_") : QStringLiteral("f_e_");
  if (r.str(p + QStringLiteral("cust_nm")).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("고객(회사)명이 없습니다."));
    return;
  }
  if (r.str(p + QStringLiteral("dong_cd")).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("[기준동]이 없습니다."));
    return;
  }
  const int own = r.toInt(p + QStringLiteral("no"));
  // The orderer's own customer is kept by the orderer's save, not by a block's.
  if (own >= 1 && own == orderer) return;
  OrderRecord card = BlockCustomerCard(r, block, Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
  const int saved = saveBlockCustomer(block, card);
  if (saved < 1) return;
  // If f_s_no is 0 and the save returns 512, the order now holds 512 and the next press updates
  // that customer. A number already there is kept.
  if (own < 1) r.setValue(p + QStringLiteral("no"), saved);
  blockEdit(pan_ACPT3xx->isHidden() ? 1 : 0, 2, 6)->setFocus();
}

// ---------------------------------------------------------------- stored notes

void Tframe_S2A1::FlatButton53Click() {
  if (!session_.RowOpen) return;
  HidePanels();
  pan_cust_etc_list->move(29, 420);
  pan_cust_etc_list->raise();
  pan_cust_etc_list->show();
  QVector<StoredNote> notes;
  if (!LoadStoredNoteRows(DRAVDB_Sub1, session_.order, FlatButton30->property("tag").toInt() == 0, notes)) {
    pan_cust_etc_list->hide();
    return;
  }
  FillStoredNotes(notes);
  const bool empty = notes.isEmpty();
  // The English locale groups thousands whatever the system setting: 1234 notes read "cnt :
  // 1,234".
  FlatPanel242->setText(QStringLiteral("cnt : ") + QLocale(QLocale::English).toString(notes.size()));
  DBAdvGrid10->setEnabled(!empty);
  FlatPanel238->setVisible(empty);
  FlatPanel240->setVisible(empty);
  // The empty list is disabled and cannot hold the focus, so the close button gets it. The 1500 ms
  // match the closing time named on the panel's label.
  if (empty) {
    FlatButton54->setFocus();
    Timer_AllPanOff->start(1500);
  } else {
    // A current row lets the arrow keys work from the first note at once.
    DBAdvGrid10->setCurrentRow(0);
    DBAdvGrid10->setFocus();
  }
}

// Flips the tag and caption before loading, because FlatButton53Click reads the tag to decide
// which notes to fetch.
void Tframe_S2A1::FlatButton30Click() {
  const bool all = FlatButton30->property("tag").toInt() == 0;
  FlatButton30->setProperty("tag", all ? 1 : 0);
  FlatButton30->setText(all ? QStringLiteral("고객") : QStringLiteral("전체"));
  FlatButton53Click();
}

// Rows count from 1, so row 1 is item 0 and a row past the count is ignored. The note is joined
// directly to the end of the existing text, with no separator and its outer spaces removed.
void Tframe_S2A1::DBAdvGrid10DblClickCell(int row) {
  if (row <= 0 || row > DBAdvGrid10->count() || !session_.RowOpen) return;
  session_.order.setValue(QStringLiteral("f_etc"), session_.order.str(QStringLiteral("f_etc")) +
                                                       DBAdvGrid10->item(row - 1)->text().trimmed());
  pan_cust_etc_list->hide();
  // The delivery note shows the chosen text (typing on must not write the old text back); the
  // operator goes on in the orderer's company features.
  ShowRecord();
  featuresMemo(fullLayoutShown() ? 0 : 1, 0)->setFocus();
}

// Stores the text held in the order's f_etc column, not the text of the edit, under the customer.
void Tframe_S2A1::MenuItem2Click() {
  if (session_.RowOpen) StoreCustomerNote(DRAVDB_Sub1, session_.order, session_.order.str(QStringLiteral("f_etc")));
}

// Same source text as MenuItem2Click, stored for the whole company instead of one customer.
void Tframe_S2A1::N16Click() {
  if (session_.RowOpen) StoreCompanyNote(DRAVDB_Sub1, session_.order, session_.order.str(QStringLiteral("f_etc")));
}

// ---------------------------------------------------------------- reservation

}  // namespace drav
