/*
 * Runs the orderer, start and arrival blocks of the order frame in two parallel layouts, full and
 * freight, over the single order row in session().order. Fields are indexed [layout][block][row],
 * where row 0 is the name, 1 the person, 2 the mobile, 4 the phone and 6 the area, and the two
 * layouts' copies are tied as twins. buildBlocks must run first, because bindKeys,
 * buildFreightButtons and buildEditButtons use the widgets it creates. Handlers change the row and
 * emit recordChanged; map, distance, pricing and customer search are requested by further signals.
 * StoreEdits and clearBlock do not test RowOpen, so their callers must.
 */
#include "orderentry/order_contact_controller.h"

#include "core/address/address_helpers.h"
#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/services/services.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/logic/order_area_entry.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_customer.h"
#include "orderentry/logic/order_edit_columns.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/logic/order_options.h"
#include "orderentry/logic/order_row_rules.h"
#include "orderentry/logic/order_side_panels.h"
#include "orderentry/order_contact_block.h"
#include "orderentry/order_edit_binding.h"
#include "orderentry/order_edits.h"
#include "orderentry/order_frame_hooks.h"
#include "orderentry/order_memo_clipboard.h"
#include "shell/startup.h"
#include "ui/desktop_keys.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace drav {

namespace {

using frame::button;
using frame::make;

// The alpha value is dropped; the text is meant for setStyleSheet, where it replaces whatever
// style the widget had.
QString Background(const QColor &c) {
  return QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Small buttons standing inside the right end of an edit (dial, restore, message), so that the
// blocks keep their rows.
class EditButtons : public QObject {
 public:
  // Being a child of the edit, the helper is deleted with it, and ButtonsOf can find it again
  // among the edit's children.
  explicit EditButtons(QLineEdit *edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }
  // The first button added stands at the right end and each later one to its left. NoFocus keeps a
  // click from taking the focus out of the edit, and the arrow cursor replaces the text cursor the
  // button would inherit from it.
  QPushButton *add(const char *name, const QString &caption, const QString &hint) {
    auto *b = button(name, caption, edit_);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    b->setToolTip(hint);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding: 0; }"));
    buttons_ << b;
    // Watches the button itself as well, because its being shown or hidden raises no event on the
    // edit.
    b->installEventFilter(this);
    place();
    return b;
  }
  // Only observes: returning false lets each event go on to the edit or the button.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) place();
    // A button shown or hidden by the layout of the order (the return-pickup button): the others
    // close up.
    if (watched != edit_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) place();
    return false;
  }

 private:
  static constexpr int kWidth = 18;
  // Lays the buttons out from the right and reserves their width as text margin, so the text does
  // not run under them. In an edit 120 wide, two shown buttons start at 101 and 83 and the margin
  // is 36.
  void place() {
    int right = edit_->width() - 1;
    int shown = 0;
    for (QPushButton *b : buttons_) {
      // isHidden() rather than isVisible(), since before the window is shown nothing is visible
      // yet, and all the buttons would be skipped.
      if (b->isHidden()) continue;
      right -= kWidth;
      ++shown;
      b->setGeometry(right, 1, kWidth, qMax(10, edit_->height() - 2));
    }
    edit_->setTextMargins(0, 0, kWidth * shown, 0);
  }
  QLineEdit *edit_;
  QList<QPushButton *> buttons_;
};

// One helper per edit: a second one would place its buttons over the first one's and overwrite the
// text margin. The class has no Q_OBJECT macro, so dynamic_cast is used to recognise it.
EditButtons *ButtonsOf(QLineEdit *edit) {
  for (QObject *c : edit->children())
    if (auto *b = dynamic_cast<EditButtons *>(c)) return b;
  return new EditButtons(edit);
}

}  // namespace

OrderContactController::OrderContactController(const OrderFrameContext &ctx, QObject *parent)
    : OrderFrameController(ctx, parent) {}

// ---------------------------------------------------------------- construction

void OrderContactController::buildBlocks(QVBoxLayout *entry, QWidget *area) {
  // Kept for later: FlatButton36Click derives the map's position from it, and CopyCustomerToBlock
  // refuses to work while it is disabled.
  area_ = area;
  entry->addWidget(Edit_Main = make<QLineEdit>("Edit_Main", area));
  // The three contact blocks of each layout; the freight layout starts hidden.
  QPushButton **mapButtons[3] = {&buttons.FlatButton36, &buttons.FlatButton40, &buttons.FlatButton38};
  // These tables hold addresses of the members in buttons, so the loop below can fill the right
  // member by block number. The customer buttons exist for start and arrival alone, hence the
  // index b - 1.
  QPushButton **jusoButtons[3] = {&buttons.btnOrderJuso, &buttons.btnStartJuso, &buttons.btnEndJuso};
  QPushButton **customerButtons[2][2] = {{&buttons.FlatButton46, &buttons.FlatButton41},
                                         {&buttons.FlatButton48, &buttons.FlatButton39}};
  for (int layout = 0; layout < 2; ++layout) {
    for (int b = 0; b < 3; ++b) {
      const OrderContactBlock block = OrderContactBlock::build(b, layout, area);
      panel_[layout][b] = block.panel;
      for (int r = 0; r < 7; ++r) blockEdit_[layout][b][r] = block.edits[r];
      addressMemo_[layout][b] = block.address;
      mapNoteMemo_[layout][b] = block.mapNote;
      featuresMemo_[layout][b] = block.features;
      // The orderer's save button is present in both layouts, and both run the same handler. The
      // start's and arrival's save buttons are connected in buildFreightButtons.
      if (b == 0) {
        (layout == 0 ? buttons.FlatButton37 : buttons.FlatButton5) = block.saveCustomerButton;
        connect(block.saveCustomerButton, &QPushButton::clicked, this, [this] { FlatButton37Click(); });
      }
      // The builder creates "지움" for start and arrival and leaves the pointer null for the
      // orderer.
      if (block.clearButton)
        connect(block.clearButton, &QPushButton::clicked, this, [this, b] { clearButtonClicked(b); });
      // The builder makes the map, road-address and favourite buttons for the full layout only; in
      // the freight layout these pointers are null and must not overwrite the members.
      if (layout == 0) {
        *mapButtons[b] = block.mapButton;
        *jusoButtons[b] = block.jusoButton;
        connect(block.jusoButton, &QPushButton::clicked, this, [this, b] { btnOrderJusoClick(b); });
        if (b > 0) {
          *customerButtons[b - 1][0] = block.favouriteButton;
          *customerButtons[b - 1][1] = block.saveCustomerButton;
        }
      }
      entry->addWidget(block.panel);
      // A hidden panel takes no room in the layout, so the two sets can share the same column.
      block.panel->setVisible(layout == 0);
    }
  }
}

// Connects every block field of both layouts. It is to be called once after buildBlocks; a second
// call would double the connections, and one Enter would then act twice.
void OrderContactController::bindKeys() {
  OrderEditBinding &edits = ctx_.edits;
  // The block edits and memos write through to the row, the twin of the other layout following;
  // Enter in a block's area edit looks the area up (the address-code popup).
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b)
      connect(blockEdit_[layout][b][6], &QLineEdit::returnPressed, this, [this, b] { SearchArea(b); });
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b)
      for (int r = 0; r < 7; ++r) edits.bind(blockEdit_[layout][b][r]);
  for (TDBEdit *m : blockMemos()) edits.bind(m);
  for (int b = 0; b < 3; ++b) {
    // Pairs each full-layout field with the freight field of the same block and row, so a layout
    // switch finds the same text on the other side.
    for (int r = 0; r < 7; ++r) edits.setTwins(blockEdit_[0][b][r], blockEdit_[1][b][r]);
    edits.setTwins(addressMemo_[0][b], addressMemo_[1][b]);
    edits.setTwins(mapNoteMemo_[0][b], mapNoteMemo_[1][b]);
    edits.setTwins(featuresMemo_[0][b], featuresMemo_[1][b]);
  }

  // A double click empties a field and its column; emptying an area drops the area's code.
  connect(&edits, &OrderEditBinding::cleared, this, [this](QLineEdit *edit) {
    // The signal names just the edit, so its block is looked up first; -1 stands for a widget
    // outside the blocks, such as Edit_Main, and nothing is dropped for it.
    const int block = blockOfWidget(edit);
    if (block >= 0 && (edit == blockEdit_[0][block][6] || edit == blockEdit_[1][block][6])) AreaEdited(block);
  });
  // Enter in a name field searches customers for its block (Edit_Main for the orderer).
  connect(Edit_Main, &QLineEdit::returnPressed, this,
          [this] { emit customerSearchRequested(1, Edit_Main->text().trimmed()); });
  edits.clearOnDoubleClick(Edit_Main);
  for (int layout = 0; layout < 2; ++layout) {
    for (int b = 0; b < 3; ++b) {
      TDBEdit *name = blockEdit_[layout][b][0];
      connect(name, &QLineEdit::returnPressed, this,
              [this, b, name] { emit customerSearchRequested(b + 1, name->text().trimmed()); });
      // The other fields: Enter moves on (the area edit searches).
      for (int r = 1; r < 6; ++r)
        connect(blockEdit_[layout][b][r], &QLineEdit::returnPressed, this,
                [] { FocusNextField(QApplication::focusWidget()); });
      // The memos: Enter moves on; in the orderer's features it also copies the orderer into the
      // start block (the arrival block for a fetch).
      for (TDBEdit *memo : {addressMemo_[layout][b], mapNoteMemo_[layout][b], featuresMemo_[layout][b]}) {
        // Applies to both layouts, since memo is compared within the current one.
        // DBMemo_A4KeyPress moves the focus itself, which is why the orderer's features do not get
        // the plain connection too.
        if (b == 0 && memo == featuresMemo_[layout][b])
          connect(memo, &QLineEdit::returnPressed, this, [this] { DBMemo_A4KeyPress(); });
        else
          connect(memo, &QLineEdit::returnPressed, this, [] { FocusNextField(QApplication::focusWidget()); });
        edits.clearOnDoubleClick(memo);
      }
      // Mobile and phone: written with dashes when left.
      for (int r : {2, 4}) {
        TDBEdit *phone = blockEdit_[layout][b][r];
        // editingFinished comes on Enter as well as on leaving the field, so PhoneEditExit can run
        // twice for one entry; the second run finds the number already formatted.
        connect(phone, &QLineEdit::editingFinished, this, [this, phone] { PhoneEditExit(phone); });
      }
      // A typed area no longer names the area whose code and point the block holds.
      connect(blockEdit_[layout][b][6], &QLineEdit::textEdited, this, [this, b] { AreaEdited(b); });
      for (int r = 0; r < 7; ++r) edits.clearOnDoubleClick(blockEdit_[layout][b][r]);
    }
  }
}

// Needs the freight panels and the full layout's buttons from buildBlocks. It creates the five
// freight buttons and then wires the map and customer-save buttons of both layouts.
void OrderContactController::buildFreightButtons() {
  OrderBlockButtons &bt = buttons;
  // The freight layout's map and customer-save buttons, in the free cells of its blocks (the
  // orderer's beside its fields, the start's and arrival's beside "지움").
  const auto freightCell = [](QWidget *block, QPushButton *b, int row, int col) {
    // A panel without a grid layout leaves the button a child of the panel but unplaced.
    if (auto *g = qobject_cast<QGridLayout *>(block->layout())) g->addWidget(b, row, col);
  };
  QWidget *const *car = panel_[1];
  // Cell (1, 3) is free here: the seven edits fill row 0 and columns 0 to 2 of row 1, and the map
  // cell that follows them exists in the full layout only.
  freightCell(car[0], bt.FlatButton4 = button("FlatButton4", QStringLiteral("지도좌표"), car[0]), 1, 3);
  freightCell(car[1], bt.FlatButton9 = button("FlatButton9", QStringLiteral("지도좌표"), car[1]), 2, 0);
  freightCell(car[1], bt.FlatButton12 = button("FlatButton12", QStringLiteral("고객저장"), car[1]), 2, 1);
  freightCell(car[2], bt.FlatButton15 = button("FlatButton15", QStringLiteral("지도좌표"), car[2]), 2, 0);
  freightCell(car[2], bt.FlatButton17 = button("FlatButton17", QStringLiteral("고객저장"), car[2]), 2, 1);
  // The argument is the block, 1 for start and 2 for arrival, so each full-layout button and its
  // freight counterpart save the same customer.
  connect(bt.FlatButton41, &QPushButton::clicked, this, [this] { FlatButton41Click(1); });
  connect(bt.FlatButton39, &QPushButton::clicked, this, [this] { FlatButton41Click(2); });
  connect(bt.FlatButton12, &QPushButton::clicked, this, [this] { FlatButton41Click(1); });
  connect(bt.FlatButton17, &QPushButton::clicked, this, [this] { FlatButton41Click(2); });

  // The map buttons of the blocks, both layouts.
  QPushButton *const maps[2][3] = {{bt.FlatButton36, bt.FlatButton40, bt.FlatButton38},
                                   {bt.FlatButton4, bt.FlatButton9, bt.FlatButton15}};
  for (const auto &layout : maps)
    for (int tag = 0; tag < 3; ++tag)
      if (layout[tag]) connect(layout[tag], &QPushButton::clicked, this, [this, tag] { FlatButton36Click(tag); });

  // The orderer's mobile, phone and address of both layouts.
  for (int layout = 0; layout < 2; ++layout) {
    // Rows 2 and 4 are the mobile and the phone. Their focus-in hands the number to the message
    // receiver, and the address memo's moves the caret; eventFilter tells them apart.
    for (int row : {2, 4}) blockEdit_[layout][0][row]->installEventFilter(this);
    addressMemo_[layout][0]->installEventFilter(this);
  }
}

// Needs buildBlocks for the edits and for FlatButton46 and FlatButton48. The order of the add()
// calls fixes how the small buttons stand inside an edit.
void OrderContactController::buildEditButtons() {
  OrderBlockButtons &bt = buttons;
  // The area edits' keys and the caret of the start and arrival memos.
  for (int layout = 0; layout < 2; ++layout)
    for (int block : {1, 2}) {
      // The area edits are watched for Up and F1 and the address memos for focus-in, both handled
      // in eventFilter.
      blockEdit_[layout][block][6]->installEventFilter(this);
      addressMemo_[layout][block]->installEventFilter(this);
    }

  // "주요등록".
  connect(bt.FlatButton46, &QPushButton::clicked, this, [this] { FlatButton46Click(1); });
  connect(bt.FlatButton48, &QPushButton::clicked, this, [this] { FlatButton46Click(2); });
  for (QPushButton *b : {bt.FlatButton46, bt.FlatButton48})
    b->setToolTip(QStringLiteral("의뢰지 고객사의 주요 거래처로 등록"));

  // The orderer's message button in both layouts, the dial buttons, the restore buttons.
  const QString message = QStringLiteral("문자 보내기");
  // Added before the dial button of the same edit, so the message button keeps the right end and
  // the dial button stands to its left.
  bt.FlatButton2 = ButtonsOf(blockEdit_[0][0][2])->add("FlatButton2", QStringLiteral("✉"), message);
  bt.FlatButton6 = ButtonsOf(blockEdit_[1][0][2])->add("FlatButton6", QStringLiteral("✉"), message);
  for (QPushButton *b : {bt.FlatButton2, bt.FlatButton6})
    connect(b, &QPushButton::clicked, this, [this] {
      // The number is read from the row at the time of the click, so it follows the order
      // currently open.
      if (session().RowOpen) emit driverMessageRequested(session().order.str(QProcessH::f_cust_hp.name).trimmed());
    });
  // Each line ties a button member to its edit and to the column dialled. For row 2 of the start
  // and arrival the columns are f_s_addr and f_e_addr, whatever their names suggest.
  const struct {
    QPushButton *OrderBlockButtons::*member;
    const char *name;
    int block, row;
    const char *column;
  } dials[] = {{&OrderBlockButtons::FlatButton35, "FlatButton35", 0, 2, "f_cust_hp"},
               {&OrderBlockButtons::FlatButton32, "FlatButton32", 0, 4, "f_cust_tel"},
               {&OrderBlockButtons::FlatButton27, "FlatButton27", 1, 2, "f_s_addr"},
               {&OrderBlockButtons::FlatButton21, "FlatButton21", 1, 4, "f_s_tel"},
               {&OrderBlockButtons::FlatButton29, "FlatButton29", 2, 2, "f_e_addr"},
               {&OrderBlockButtons::FlatButton28, "FlatButton28", 2, 4, "f_e_tel"}};
  for (const auto &d : dials) {
    // One assignment sets both the local pointer and the member of buttons chosen by the table's
    // member pointer.
    QPushButton *b =
        bt.*d.member =
            ButtonsOf(blockEdit_[0][d.block][d.row])->add(d.name, QStringLiteral("☎"), QStringLiteral("전화 걸기"));
    // Copied into the lambda by value, because the table is gone when the button is clicked.
    const QString column = QLatin1String(d.column);
    connect(b, &QPushButton::clicked, this, [this, column] { DialColumn(column); });
  }
  // The return or exchange pickup notice, beside the start's phone in the tracking-number layout.
  bt.FlatButton19 = ButtonsOf(blockEdit_[0][1][4])
                        ->add("FlatButton19", QStringLiteral("↩"), QStringLiteral("반품(교환) 회수 안내 문자"));
  // Hiding it makes the helper close the gap, so the start's phone shows only its dial button
  // until showReturnPickupButton is called.
  bt.FlatButton19->hide();
  connect(bt.FlatButton19, &QPushButton::clicked, this, [this] {
    if (session().RowOpen) emit returnPickupRequested();
  });
  const char *const restores[3] = {"FlatButton77", "FlatButton72", "FlatButton76"};
  QPushButton **restoreButtons[3] = {&bt.FlatButton77, &bt.FlatButton72, &bt.FlatButton76};
  for (int block = 0; block < 3; ++block) {
    // The restore buttons stand in the full layout's address memos only; the freight memos have
    // none.
    QPushButton *b = *restoreButtons[block] =
        ButtonsOf(addressMemo_[0][block])->add(restores[block], QStringLiteral("↺"), QStringLiteral("주소 되돌리기"));
    connect(b, &QPushButton::clicked, this, [this, block] { RestoreAddress(block); });
  }
  // The clipboard menu of the memos.
  for (TDBEdit *m : blockMemos()) ctx_.clipboard.attach(m);
}

// The show raises ShowToParent, on which the helper puts the button back in its place and widens
// the text margin.
void OrderContactController::showReturnPickupButton() { buttons.FlatButton19->show(); }

// Pairs names with the orderer's widgets and the three panels, all of the full layout.
// FlatButton32 and FlatButton77 are set in buildEditButtons, so the list is complete only after
// that call.
QList<std::pair<const char *, QWidget *>> OrderContactController::ruleWidgets() const {
  return {
      {"pan_ACPT1xx", panel_[0][0]},          {"pan_ACPT2xx", panel_[0][1]},
      {"pan_ACPT3xx", panel_[0][2]},          {"FlatButton36", buttons.FlatButton36},
      {"btnOrderJuso", buttons.btnOrderJuso}, {"FlatButton37", buttons.FlatButton37},
      {"DBEdit_A1", blockEdit_[0][0][0]},     {"DBEdit_A2", blockEdit_[0][0][1]},
      {"DBEdit_A3", blockEdit_[0][0][2]},     {"DBEdit_A4", blockEdit_[0][0][3]},
      {"DBEdit_A5", blockEdit_[0][0][4]},     {"DBEdit_A6", blockEdit_[0][0][5]},
      {"DBEdit_A7", blockEdit_[0][0][6]},     {"DBMemo_A1", addressMemo_[0][0]},
      {"DBMemo_A2", mapNoteMemo_[0][0]},      {"DBMemo_A4", featuresMemo_[0][0]},
      {"FlatButton32", buttons.FlatButton32}, {"FlatButton77", buttons.FlatButton77},
  };
}

// Puts the given button and the save button side by side in the grid cell the save button had.
// Once that is done the save button is no longer in the grid, so a second call finds index -1 and
// does nothing with its button.
void OrderContactController::placeBesideOrdererSave(QPushButton *button) {
  QWidget *orderer = panel_[0][0];
  QPushButton *save = buttons.FlatButton37;
  if (auto *g = qobject_cast<QGridLayout *>(orderer->layout()); g && g->indexOf(save) >= 0) {
    int row = 0, col = 0, rows = 1, cols = 1;
    // Read before removeWidget, because afterwards the item has no index and its cell could not be
    // found.
    g->getItemPosition(g->indexOf(save), &row, &col, &rows, &cols);
    g->removeWidget(save);
    auto *pair = new QWidget(orderer);
    auto *h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(button);
    h->addWidget(save);
    // The pair takes over the old position and span; as built, that is row 2, column 3, beside the
    // address.
    g->addWidget(pair, row, col, rows, cols);
  }
}

// Serves the edits on which the build methods installed it. Focus events are observed and passed
// on; a key is swallowed only when AreaEditKeyDown has used it.
bool OrderContactController::eventFilter(QObject *watched, QEvent *event) {
  auto *edit = qobject_cast<QLineEdit *>(watched);
  if (!edit) return false;
  if (event->type() == QEvent::FocusIn) {
    const int block = blockOfWidget(edit);
    // A widget outside the blocks gives -1, which is turned into 0 so that the array is not read
    // out of range; the comparison then simply fails.
    if (edit == addressMemo_[0][block < 0 ? 0 : block] || edit == addressMemo_[1][block < 0 ? 0 : block]) {
      // An address is entered at the end of its text, wherever it was clicked.
      QPointer<QLineEdit> e(edit);
      // Delayed until control returns to the event loop, because the mouse press that gave the
      // focus would otherwise set the caret after this. The QPointer covers an edit deleted in the
      // meantime.
      QTimer::singleShot(0, edit, [e] {
        if (e) e->end(false);
      });
    } else if (block == 0) {
      // Of the orderer's fields only the mobile, the phone and the address are watched, so with
      // the address handled above this is one of the two numbers.
      OrdererPhoneEnter(edit);
    }
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    for (int layout = 0; layout < 2; ++layout)
      for (int block : {1, 2})
        if (edit == blockEdit_[layout][block][6]) return AreaEditKeyDown(block, static_cast<QKeyEvent *>(event)->key());
  }
  return false;
}

// ---------------------------------------------------------------- the blocks

QList<TDBEdit *> OrderContactController::blockMemos() const {
  // Gives 18 memos, 2 layouts by 3 blocks by 3 memos, the full layout first.
  QList<TDBEdit *> memos;
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) memos << addressMemo_[layout][b] << mapNoteMemo_[layout][b] << featuresMemo_[layout][b];
  return memos;
}

// Looks in both layouts, so a field and its twin give the same block: 0 orderer, 1 start, 2
// arrival. A null or unknown widget gives -1, which callers must test before using it as an index.
int OrderContactController::blockOfWidget(const QWidget *w) const {
  if (!w) return -1;
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) {
      if (addressMemo_[layout][b] == w || mapNoteMemo_[layout][b] == w || featuresMemo_[layout][b] == w) return b;
      for (int r = 0; r < 7; ++r)
        if (blockEdit_[layout][b][r] == w) return b;
    }
  return -1;
}

// Asks for the panel's own hidden flag, so the answer is right even before the window is on
// screen.
bool OrderContactController::fullLayoutShown() const { return !panel_[0][0]->isHidden(); }

// Remembers the choice in freight_ for FocusAddressMemo; other methods read the panels' hidden
// state instead, so layout changes must go through here to keep the two in step.
void OrderContactController::setFreightLayout(bool freight) {
  freight_ = freight;
  for (int b = 0; b < 3; ++b) {
    panel_[0][b]->setVisible(!freight);
    panel_[1][b]->setVisible(freight);
  }
}

void OrderContactController::SetPlaceholders() {
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b) {
      for (int r = 0; r < 7; ++r) {
        TDBEdit *e = blockEdit_[layout][b][r];
        // Set for both layouts, so the captions are right after a switch; update() then asks for a
        // repaint.
        e->Placeholder = BlockEditPlaceholder(r);
        e->update();
      }
      addressMemo_[layout][b]->Placeholder = QStringLiteral(" 주소");
      mapNoteMemo_[layout][b]->Placeholder = QStringLiteral(" 약도설명");
      featuresMemo_[layout][b]->Placeholder = QStringLiteral(" 업체특징");
    }
}

void OrderContactController::UpdatePlaceholders() {
  // A memo draws its caption while its text is blank; both layouts are drawn again.
  for (TDBEdit *memo : blockMemos())
    if (memo) memo->update();
}

// Two levels: masked covers every field of every block, while addressesHidden counts only when
// masked is false.
void OrderContactController::setMasked(bool masked, bool addressesHidden) {
  for (int layout = 0; layout < 2; ++layout)
    for (int b = 0; b < 3; ++b)
      for (int r = 0; r < 7; ++r) blockEdit_[layout][b][r]->setMasked(masked);
  for (TDBEdit *m : blockMemos()) m->setMasked(masked);
  // Past this point everything has just been unmasked. With addressesHidden set, the memos listed
  // below are masked again, while the orderer's map note and features stay readable.
  if (masked) return;
  // The orderer's address and the start's and arrival's address, map notes and features.
  for (int layout = 0; layout < 2; ++layout)
    for (TDBEdit *m :
         {addressMemo_[layout][0], addressMemo_[layout][1], mapNoteMemo_[layout][1], featuresMemo_[layout][1],
          addressMemo_[layout][2], mapNoteMemo_[layout][2], featuresMemo_[layout][2]})
      m->setMasked(addressesHidden);
}

// Copies the text of one layout into the row, so that text not yet in it survives a later refresh.
// The layout follows the order type in the row, "01" being freight, not the panels on screen.
// Empty fields are written too and empty their columns.
void OrderContactController::StoreEdits() {
  OrderRecord &r = session().order;
  const bool freight = r.str(QProcessH::f_order_gubun.name).trimmed() == QLatin1String("01");
  const int layout = freight ? 1 : 0;
  for (int b = 0; b < 3; ++b)
    for (int row = 0; row < 7; ++row) {
      const TDBEdit *e = blockEdit_[layout][b][row];
      // The column is derived from the edit's object name, so renaming an edit in the builder
      // would change where its text is stored.
      r.setValue(ColumnOfEdit(e->objectName()), e->text());
    }
  for (int b = 0; b < 3; ++b)
    for (const TDBEdit *m : {addressMemo_[layout][b], mapNoteMemo_[layout][b], featuresMemo_[layout][b]})
      r.setValue(ColumnOfEdit(m->objectName()), m->text());
}

void OrderContactController::PaintMapButton(int block, bool point) {
  QPushButton *const maps[3] = {buttons.FlatButton36, buttons.FlatButton40, buttons.FlatButton38};
  // Blocks outside 0 to 2 are ignored, as is a button that has not been built.
  if (block < 0 || block > 2 || !maps[block]) return;
  maps[block]->setStyleSheet(Background(point ? kMapButtonPoint : kMapButtonNoPoint));
}

// Colours the full layout's map buttons by whether each block has a point, and enables favourite
// and save for start and arrival as the given result says. The freight layout's buttons are not
// touched.
void OrderContactController::showDistance(const DistanceDisplay &d) {
  PaintMapButton(0, d.ordererHasPoint);
  PaintMapButton(1, d.startHasPoint);
  PaintMapButton(2, d.arrivalHasPoint);
  for (QPushButton *b : {buttons.FlatButton46, buttons.FlatButton41}) b->setEnabled(d.startCustomerButtons);
  for (QPushButton *b : {buttons.FlatButton48, buttons.FlatButton39}) b->setEnabled(d.arrivalCustomerButtons);
}

// Covers the three map buttons of the full layout and needs them built, as there is no null test.
void OrderContactController::setMapButtonsEnabled(bool enabled) {
  for (QPushButton *n : {buttons.FlatButton36, buttons.FlatButton40, buttons.FlatButton38}) n->setEnabled(enabled);
}

// Chooses the layout by freight_, and ignores a block outside 0 to 2.
void OrderContactController::FocusAddressMemo(int block) {
  if (block < 0 || block > 2) return;
  addressMemo_[freight_ ? 1 : 0][block]->setFocus();
}

// Goes to the field in the layout that is showing, since focus given to its hidden twin would not
// be seen. Field values without a case are ignored.
void OrderContactController::focusField(FrameField field) {
  const int layout = fullLayoutShown() ? 0 : 1;
  switch (field) {
    case FrameField::OrdererName: blockEdit_[layout][0][0]->setFocus(); break;
    case FrameField::OrdererFeatures: featuresMemo_[layout][0]->setFocus(); break;
    case FrameField::StartArea: blockEdit_[layout][1][6]->setFocus(); break;
    case FrameField::ArrivalArea: blockEdit_[layout][2][6]->setFocus(); break;
    default: break;
  }
}

void OrderContactController::SearchArea(int block) {
  OrderFramePanels *panels = FramePanels();
  if (block < 0 || block > 2 || !panels) return;
  // The text comes from the showing layout's area edit and goes along as the search term; the
  // popup itself belongs to the installed panels, without which Enter does nothing.
  const TDBEdit *edit = blockEdit(fullLayoutShown() ? 0 : 1, block, 6);
  panels->SearchArea(ctx_.frame, block, edit ? edit->text() : QString());
}

// Reformats the number from the row, not from the edit, which relies on the binding having written
// the typed text there already. The result then goes back to the row, the edit and its twin, so
// the three agree.
void OrderContactController::PhoneEditExit(QLineEdit *edit) {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const QString col = ColumnOfEdit(edit->objectName());
  if (col.isEmpty()) return;
  const QString number = FormatPhoneNo(OnlyDigits(s.order.str(col)));
  s.order.setValue(col, number);
  // Skipped when nothing changed, because setText would move the caret and drop the selection and
  // undo history.
  if (edit->text() != number) edit->setText(number);
  if (QLineEdit *twin = ctx_.edits.twinOf(edit)) twin->setText(number);
}

// Drops the code and point that belonged to the earlier area and shows the map button without a
// point. Keeping them would leave the order with one area's name and another area's code.
void OrderContactController::AreaEdited(int block) {
  if (!session().RowOpen) return;
  ForgetAreaChoice(session().order, block);
  PaintMapButton(block, false);
}

// Takes 1 or 2; anything other than 2 is treated as the start. Besides the columns it clears the
// remembered area text, which lives in the session and not in the row, and takes the colour off
// the map button. The fields on screen change only when the caller emits recordChanged.
void OrderContactController::clearBlock(int block) {
  OrderSession &s = session();
  ClearBlockColumns(s.order, block == 2);
  (block == 2 ? s.ArrivalAreaText : s.StartAreaText).clear();
  (block == 2 ? buttons.FlatButton38 : buttons.FlatButton40)->setStyleSheet({});
  emit distanceRequested();
}

void OrderContactController::clearButtonClicked(int block) {
  // "지움": the block emptied, the distance again, the focus in its area.
  if (!session().RowOpen) return;
  // The row has to be emptied first, so that the refresh started by recordChanged shows the empty
  // block and the focus lands in a field already cleared.
  clearBlock(block);
  emit recordChanged();
  blockEdit(panel_[0][block]->isHidden() ? 1 : 0, block, 6)->setFocus();
}

// Moves on from the orderer's features and copies the orderer into the start or the arrival block.
void OrderContactController::DBMemo_A4KeyPress() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  FocusNextField(QApplication::focusWidget());
  // Order type "03" marks the fetch, where the orderer is the place of arrival.
  const bool fetch = s.order.str(QProcessH::f_order_type.name).trimmed() == QLatin1String("03");
  // Here the target is 0 for start and 1 for arrival, unlike the block numbers 1 and 2 used
  // elsewhere in this class.
  const BlockCopyResult c = CopyOrdererToBlock(ctx_.db, s.order, fetch ? 1 : 0, FrameDistanceEnv());
  (fetch ? s.ArrivalAreaText : s.StartAreaText) = c.areaText;
  // The fields are refreshed before the price is asked for again, as both depend on the copied
  // block.
  emit recordChanged();
  emit repriceRequested();
}

// Returns true for a key it has used, which keeps it from the edit. Up closes the area popup and
// goes to the name of the same block in the showing layout; F1 asks for the contact search.
bool OrderContactController::AreaEditKeyDown(int block, int key) {
  if (key == Qt::Key_Up) {
    if (OrderFramePanels *panels = FramePanels()) panels->HideAreaPopup(ctx_.frame);
    blockEdit(fullLayoutShown() ? 0 : 1, block, 0)->setFocus();
    return true;
  }
  if (key == Qt::Key_F1) {
    emit contactSearchFocusRequested();
    return true;
  }
  return false;
}

// Opens the map for the block given by tag, 0 to 2, and works out where it should stand.
void OrderContactController::FlatButton36Click(int tag) {
  if (!session().RowOpen) return;
  // Beside the orderer's block, in the window's coordinates.
  QWidget *orderer = panel_[0][0];
  QWidget *window = area_->window();
  // A fallback for when neither the orderer's panel nor the area has a parent to map from.
  QPoint at(30, area_->y() + 3);
  // Two pixels right of the panel and three below its top: a panel 400 wide at y 20 gives (402,
  // 23) in its parent, which mapTo turns into window coordinates.
  if (tag <= 2 && orderer->parentWidget())
    at = orderer->parentWidget()->mapTo(window, QPoint(orderer->width() + 2, orderer->y() + 3));
  else if (area_->parentWidget())
    at = QPoint(30, area_->parentWidget()->mapTo(window, QPoint(0, area_->y() + 3)).y());
  emit mapRequested(OrderMapViewOf(session().order, tag), at);
}

// Entering the orderer's mobile or phone puts that number into the message receiver's edit. The
// text comes from the row, and the hook is tested before the call because it may not be installed.
void OrderContactController::OrdererPhoneEnter(QLineEdit *edit) {
  if (!session().RowOpen || !FrameHooks().driverMessageReceiver) return;
  QLineEdit *receiver = FrameHooks().driverMessageReceiver(ctx_.frame);
  if (!receiver) return;
  for (int layout = 0; layout < 2; ++layout) {
    if (edit == blockEdit_[layout][0][2]) receiver->setText(session().order.str(QProcessH::f_cust_hp.name));
    if (edit == blockEdit_[layout][0][4]) receiver->setText(session().order.str(QProcessH::f_cust_tel.name));
  }
}

// Reads the column at the time of the click and passes it through DialledNumber first; without a
// telephone service the click has no effect.
void OrderContactController::DialColumn(const QString &column) {
  if (!session().RowOpen) return;
  const QString number = DialledNumber(session().order.str(column).trimmed());
  if (Telephone *phone = Services().telephone) phone->MakeCall(number);
}

// Puts back the address from postedRow. Only that one column is restored; the area, its code and
// the point stay as they are now.
void OrderContactController::RestoreAddress(int block) {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  const QString column = BlockAddressColumn(block);
  s.order.setValue(column, s.postedRow.value(column));
  emit recordChanged();
}

// ---------------------------------------------------------------- customers

int OrderContactController::saveBlockCustomer(int block, OrderRecord &card) {
  // An update keeps the customer's own number; only a new card is saved under a kept one.
  int none = 0;
  // For a new card kept refers to the block's own slot, so orderer, start and arrival do not mix
  // their numbers; for an existing customer it refers to the local none, and the slot stays out of
  // the update.
  int &kept = card.toInt(QCustomer::f_cust_no.name) < 1 ? keptCustNo_[block] : none;
  WriteOutcome outcome = WriteOutcome::NotApplied;
  // Without installed panels the result is 0 with NotApplied, which ends in the plain failure
  // message below.
  const int saved = FramePanels() ? FramePanels()->SaveCustomerCard(card, kept, outcome) : 0;
  // A result of 1 or more is the customer number. On 0 the operator has already been told, so the
  // callers just return.
  if (saved >= 1) return saved;
  if (outcome == WriteOutcome::Unreachable)
    ShowDbConnectFailure();  // the database does not answer; the customer may be stored under the kept number
  else
    ShowInfo(QStringLiteral("고객 등록에 실패 했습니다."));
  return 0;
}

// Saves the orderer as a customer. Name, area and area code are tested in turn and the first one
// missing stops the save with its own message.
void OrderContactController::FlatButton37Click() {
  OrderSession &s = session();
  if (!s.RowOpen) return;
  OrderRecord &r = s.order;
  if (r.str(QProcessH::f_cust_nm.name).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("고객(회사)명이 없습니다."));
    return;
  }
  // The text and the code are tested apart, because a typed area has text but no code until it is
  // looked up: AreaEdited drops the code as soon as the text is edited.
  if (r.str(QProcessH::f_xxxxx.name).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("[기준동]이 없습니다."));
    return;
  }
  if (r.str(QProcessH::f_xxxxx_cd.name).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("[기준동 코드]가 없습니다."));
    return;
  }
  OrderRecord card = OrdererCustomerCard(r, Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
  // Taken before the save, as card is passed on by non-const reference and may come back changed.
  const bool isNew = card.toInt(QCustomer::f_cust_no.name) < 1;
  const int saved = saveBlockCustomer(0, card);
  if (saved < 1) return;
  // The new number goes into the row, as text into f_cust_ID, and into the call data, so a second
  // click updates this customer and does not create another.
  if (isNew) {
    r.setValue(QProcessH::f_cust_no.name, saved);
    r.setValue(QProcessH::f_cust_ID.name, QString::number(saved));
    s.CallData.CustNo = saved;
  }
  // Goes on to the arrival's area, in whichever layout is showing.
  blockEdit(panel_[0][0]->isHidden() ? 1 : 0, 2, 6)->setFocus();
}

// Saves the start (1) or arrival (2) as a customer. It needs an orderer who already has a customer
// number and returns without a message if there is none.
void OrderContactController::FlatButton41Click(int block) {
  if (!session().RowOpen || (block != 1 && block != 2)) return;
  OrderRecord &r = session().order;
  const int orderer = r.toInt(QProcessH::f_cust_no.name);
  if (orderer < 1) return;
  // The prefix picks the block's columns: for block 1, "f_s_" with "cust_nm" reads f_s_cust_nm.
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
  // Written only for a new customer; an update keeps the number the row already holds.
  if (own < 1) r.setValue(p + QStringLiteral("no"), saved);
  blockEdit(panel_[0][2]->isHidden() ? 1 : 0, 2, 6)->setFocus();
}

// Registers a block's customer as a main contact of the orderer, which takes a customer number on
// both sides.
void OrderContactController::FlatButton46Click(int block) {
  OrderSession &s = session();
  if (!s.RowOpen || s.order.toInt(QProcessH::f_cust_no.name) < 1) return;
  const QString own = block == 1 ? QProcessH::f_s_no.name : QProcessH::f_e_no.name;
  // A block not saved yet is saved first. That can be refused or fail, so the number is read again
  // from the row and nothing is registered without one.
  if (s.order.toInt(own) < 1) FlatButton41Click(block);
  if (s.order.toInt(own) < 1) return;
  RegisterMainContact(ctx_.db, s.order, block);
  // Sent after the registration, so that a contact list showing main contacts can include the new
  // one.
  emit contactSearchRequested(ContactSearchWhen::MainContactsShown);
}

// Applies a chosen customer to the open order, then passes the result on to the rest of the frame
// by signals. The second argument is ignored.
void OrderContactController::CustomerChosen(const QSqlRecord &customerRow, int /*flag*/) {
  OrderSession &s = session();
  if (s.RowOpen) {
    const OrderRecord customer = OrderRecord::fromSqlRecord(customerRow);
    const CustomerApplyResult res =
        ApplyCustomer(ctx_.db, s.order, customer, area_->window()->windowTitle(), s.CallData, s.Rates,
                      EntryEnv().requiredEntryGroups, FrameDistanceEnv());
    s.CustomerNote = res.customerNote;
    // The area text is kept for the block that received a copy; without a copy both remembered
    // texts stay as they were.
    if (res.blockCopied) (res.copy.arrival ? s.ArrivalAreaText : s.StartAreaText) = res.copy.areaText;
    // The caption, the fee caption, the message ticks, the required-entry mark and "입금확인".
    emit customerApplied(res);
    // The empty style matters: it takes off the colour left by an earlier group master when the
    // new customer is none.
    const QString personStyle = res.groupMaster ? Background(kGroupMasterColor) : QString();
    for (TDBEdit *name : {blockEdit(0, 0, 1), blockEdit(1, 0, 1)}) name->setStyleSheet(personStyle);
    emit distanceShown(res.distance);
    emit recordChanged();
    // Asked after the fields are refreshed, so the operator sees the chosen customer behind the
    // question. StoreCallerNumber returns an empty text on success.
    if (res.offerCallerNumber && AskYesNo(res.offerText)) {
      const QString problem = StoreCallerNumber(ctx_.db, customer, s.CallData.CallerNo);
      if (!problem.isEmpty()) ShowInfo(problem);
    }
  }
  // Also reached when no order row is open.
  emit recordChanged();
}

void OrderContactController::CopyCustomerToBlock(const QSqlRecord &customerRow, int block) {
  OrderSession &s = session();
  // A disabled entry area blocks the copy as well, even if a row is open.
  if (!area_->isEnabled() || !s.RowOpen) return;
  // Must come before the copy: the refresh below reloads the fields from the row, and text
  // standing only in the edits would be lost.
  StoreEdits();
  // The drav:: prefix reaches the free function; without it the name would mean this method.
  const CustomerBlockCopy copy =
      drav::CopyCustomerToBlock(ctx_.db, s.order, OrderRecord::fromSqlRecord(customerRow), block, &FindAddressPoint);
  (copy.arrival ? s.ArrivalAreaText : s.StartAreaText) = copy.areaText;
  emit recordChanged();
  UpdatePlaceholders();
  emit repriceRequested();
  emit distanceRequested();
  // Once the orderer is filled, the entry goes on with the arrival's area; for start and arrival
  // the focus stays where it is.
  if (block == 0) (fullLayoutShown() ? blockEdit(0, 2, 6) : blockEdit(1, 2, 6))->setFocus();
}

// Writes the order's point to the orderer's customer record, together with the address unless
// coordsOnly is set. An order without a customer number has no record to update.
void OrderContactController::SaveCustomerCoords(bool coordsOnly) {
  if (!session().RowOpen) return;
  const OrderRecord &r = session().order;
  const int custNo = r.toInt(QProcessH::f_cust_no.name);
  if (custNo < 1) return;
  // Degrees with four decimals, as the customer register keeps them.
  const auto degrees = [&r](const char *col) { return std::round(r.toDouble(QLatin1String(col)) * 10000.0) / 10000.0; };
  QString sql = QStringLiteral("UPDATE q_customer SET f_lon = ?, f_lat = ?");
  // The values are bound by position, so they must be appended in the order of the question marks:
  // longitude, latitude, the optional address, then the customer number.
  QVariantList values{degrees("f_lon"), degrees("f_lat")};
  if (!coordsOnly) {
    sql += QStringLiteral(", f_address = ?");
    values << r.str(QProcessH::f_address.name).trimmed();
  }
  sql += QStringLiteral(" WHERE f_cust_no = ?");
  values << custNo;
  DbQuery q(ctx_.db, QStringLiteral("S2a-SaveCustomerCoords"));
  q.exec(sql, values);
}

}  // namespace drav
