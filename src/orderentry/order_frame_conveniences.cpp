// The order frame's layout switch, commission and limit options, driver score and radius edits,
// reservation alarm, automatic driver group, the blocks' "주요등록", area keys and message button,
// the stored notes' delete, and the conveniences: the memos' clipboard menu, the dial buttons,
// the address restore buttons, "오더메모" and the single click on "합계".
#include "ui/desktop_keys.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/services/services.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/driver_texts.h"
#include "orderentry/frame_widgets.h"
#include "orderentry/order_action_bars.h"
#include "orderentry/order_amount_panel.h"
#include "orderentry/driver_direct_panel.h"
#include "orderentry/logic/order_conveniences.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_context.h"
#include "orderentry/order_options_controller.h"
#include "orderentry/order_reservation_controller.h"
#include "orderentry/order_amount_controller.h"
#include "orderentry/logic/order_notes.h"
#include "ui/clipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace drav {

namespace {

using frame::button;

// Small buttons standing inside the right end of an edit (dial, restore, message), so that the
// blocks keep their rows.
class EditButtons : public QObject {
 public:
  // A child of its edit, so that ButtonsOf can find it among the edit's children and it is
  // destroyed together with the edit.
  explicit EditButtons(QLineEdit *edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }
  QPushButton *add(const char *name, const QString &caption, const QString &hint) {
    auto *b = button(name, caption, edit_);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    b->setToolTip(hint);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding: 0; }"));
    buttons_ << b;
    // The right text margin grows by 18 pixels with each button, which keeps the text clear of
    // them: two buttons reserve 36 pixels.
    edit_->setTextMargins(0, 0, kWidth * static_cast<int>(buttons_.size()), 0);
    place();
    return b;
  }
  // Resize and Show move the buttons, since they stand at fixed coordinates outside any layout.
  // The result is false in every case, so the edit still handles its own events.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) place();
    return false;
  }

 private:
  static constexpr int kWidth = 18;
  // Runs from the right edge inwards in the order the buttons were added. In an edit 200 pixels
  // wide the first stands at x = 181 and the second at x = 163; the height is kept to at least 10
  // pixels even while the edit has no real size yet.
  void place() {
    int right = edit_->width() - 1;
    for (QPushButton *b : buttons_) {
      right -= kWidth;
      b->setGeometry(right, 1, kWidth, qMax(10, edit_->height() - 2));
    }
  }
  QLineEdit *edit_;
  QList<QPushButton *> buttons_;
};

// One helper per edit, made on first use. A second helper on the same edit would count from the
// right edge again and put its button over the first one. The search uses dynamic_cast because
// EditButtons has no Q_OBJECT macro, which qobject_cast would need.
EditButtons *ButtonsOf(QLineEdit *edit) {
  for (QObject *c : edit->children())
    if (auto *b = dynamic_cast<EditButtons *>(c)) return b;
  return new EditButtons(edit);
}

// The frame's events of the conveniences: the memos' menu, keys and double clicks, the caret of
// the start and arrival memos, the click on "합계".
class ConvenienceFilter : public QObject {
 public:
  explicit ConvenienceFilter(Tframe_S2A1 &frame) : QObject(&frame), frame_(frame) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *edit = qobject_cast<QLineEdit *>(watched);
    switch (event->type()) {
      case QEvent::FocusIn: {
        // The start and arrival memos take the caret at the end of their text.
        const int block = frame_.blockOfWidget(edit);
        // Block 0, the orderer, is left out, so its memo keeps the usual caret behaviour.
        if (edit && block > 0 && (edit == frame_.addressMemo(0, block) || edit == frame_.addressMemo(1, block))) {
          // The filter sees the event before the edit does, and the edit's own focus handling may
          // still move the caret or select the text. The zero timer therefore sets the caret from
          // the event loop afterwards; end(false) also drops a selection.
          QPointer<QLineEdit> e(edit);
          QTimer::singleShot(0, edit, [e] {
            if (e) e->end(false);
          });
        }
        return false;
      }
      case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Field 6 of a block is its area edit. The result of AreaEditKeyDown is passed on as the
        // filter's own: true swallows the key, false lets the edit have it.
        for (int layout = 0; layout < 2; ++layout)
          for (int block : {1, 2})
            if (edit && edit == frame_.blockEdit(layout, block, 6)) return frame_.AreaEditKeyDown(block, key->key());
        return false;
      }
      default: return false;
    }
  }

 private:
  Tframe_S2A1 &frame_;
};

}  // namespace

// A data edit takes the text at its caret, in place of any selection, and keeps the rest; another
// edit has its whole text replaced. With "AB" in the edit, the caret at its end and "12" pasted, a
// data edit shows "AB12" and another one "12".
void PasteIntoEdit(QLineEdit *edit, const QString &text, bool dataEdit) {
  if (!edit) return;
  if (dataEdit)
    edit->insert(text);
  else
    edit->setText(text);
}

// ---------------------------------------------------------------- construction

void Tframe_S2A1::buildConveniences() {
  // Runs after the parts are built: the controllers, block edits, address memos, memo panel and
  // notes list are used here without a null check.
  reservation_->bindClicks();
  options_->buildDriverLimits();
  auto *filter = adoptFilter(new ConvenienceFilter(*this));


  // The area edits' keys and the caret of the start and arrival memos.
  for (int layout = 0; layout < 2; ++layout)
    for (int block : {1, 2}) {
      blockEdit(layout, block, 6)->installEventFilter(filter);
      addressMemo(layout, block)->installEventFilter(filter);
    }

  // "주요등록".
  connect(FlatButton46, &QPushButton::clicked, this, [this] { FlatButton46Click(1); });
  connect(FlatButton48, &QPushButton::clicked, this, [this] { FlatButton46Click(2); });
  for (QPushButton *b : {FlatButton46, FlatButton48}) b->setToolTip(QStringLiteral("의뢰지 고객사의 주요 거래처로 등록"));

  // The orderer's message button in both layouts, the dial buttons, the restore buttons.
  FlatButton2 = ButtonsOf(blockEdit(0, 0, 2))->add("FlatButton2", QStringLiteral("✉"), QStringLiteral("문자 보내기"));
  FlatButton6 = ButtonsOf(blockEdit(1, 0, 2))->add("FlatButton6", QStringLiteral("✉"), QStringLiteral("문자 보내기"));
  for (QPushButton *b : {FlatButton2, FlatButton6}) connect(b, &QPushButton::clicked, this, [this] { FlatButton2Click(); });
  const struct {
    QPushButton *Tframe_S2A1::*member;
    const char *name;
    int block, row;
    const char *column;
  } dials[] = {{&Tframe_S2A1::FlatButton35, "FlatButton35", 0, 2, "f_cust_hp"},
               {&Tframe_S2A1::FlatButton32, "FlatButton32", 0, 4, "f_cust_tel"},
               {&Tframe_S2A1::FlatButton27, "FlatButton27", 1, 2, "f_s_addr"},
               {&Tframe_S2A1::FlatButton21, "FlatButton21", 1, 4, "f_s_tel"},
               {&Tframe_S2A1::FlatButton29, "FlatButton29", 2, 2, "f_e_addr"},
               {&Tframe_S2A1::FlatButton28, "FlatButton28", 2, 4, "f_e_tel"}};
  // The dial buttons exist in layout 0 only. Each dials the column named in its table row, read
  // from the order when clicked, and not the text of the edit it stands in.
  for (const auto &d : dials) {
    QPushButton *b = this->*d.member =
        ButtonsOf(blockEdit(0, d.block, d.row))->add(d.name, QStringLiteral("☎"), QStringLiteral("전화 걸기"));
    // Copied into the handler by value, because the table is local to this function and the click
    // comes long after it has returned.
    const QString column = QLatin1String(d.column);
    connect(b, &QPushButton::clicked, this, [this, column] { DialColumn(column); });
  }
  const char *const restores[3] = {"FlatButton77", "FlatButton72", "FlatButton76"};
  QPushButton **restoreButtons[3] = {&FlatButton77, &FlatButton72, &FlatButton76};
  for (int block = 0; block < 3; ++block) {
    // Both the member and the local pointer receive the button; block runs 0, 1, 2 for orderer,
    // start and arrival, and the handler keeps its own copy of the number.
    QPushButton *b = *restoreButtons[block] =
        ButtonsOf(addressMemo(0, block))->add(restores[block], QStringLiteral("↺"), QStringLiteral("주소 되돌리기"));
    connect(b, &QPushButton::clicked, this, [this, block] { RestoreAddress(block); });
  }

  // "오더메모".
  FlatButton25 = button("FlatButton25", QStringLiteral("오더메모"), pnOrderMemo, pnOrderMemo->layout());
  connect(FlatButton25, &QPushButton::clicked, this, [this] { FlatButton25Click(); });


  // The clipboard menu of the memos.
  ppClipBrd = new QMenu(this);
  ppClipBrd->setObjectName(QStringLiteral("ppClipBrd"));
  const struct {
    QAction *Tframe_S2A1::*member;
    const char *name, *caption;
    void (Tframe_S2A1::*run)();
  } clip[] = {{&Tframe_S2A1::N4, "N4", "복사하기(&C)", &Tframe_S2A1::N4Click},
              {&Tframe_S2A1::N5, "N5", "잘라내기(&X)", &Tframe_S2A1::N5Click},
              {&Tframe_S2A1::N3, "N3", "붙여넣기(&V)", &Tframe_S2A1::N3Click},
              {&Tframe_S2A1::N6, "N6", "바코드 붙여넣기", &Tframe_S2A1::N6Click}};
  for (const auto &c : clip) {
    // The captions hold Korean text and need fromUtf8; the object names are plain ASCII, for which
    // QLatin1String is enough.
    QAction *a = this->*c.member = ppClipBrd->addAction(QString::fromUtf8(c.caption));
    a->setObjectName(QLatin1String(c.name));
    connect(a, &QAction::triggered, this, c.run);
  }
  for (QLineEdit *memo : clipboardMemos()) {
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint &at) {
      // popup returns at once and the chosen action runs later, so the memo under the menu is
      // remembered here. The four actions work on ClipboardTarget and do not ask which widget has
      // the focus.
      ClipboardTarget = memo;
      ppClipBrd->popup(memo->mapToGlobal(at));
    });
  }

  // The stored notes' menu.
  PopupMenu_Notes = new QMenu(this);
  PopupMenu_Notes->setObjectName(QStringLiteral("PopupMenu_Notes"));
  N15 = PopupMenu_Notes->addAction(QStringLiteral("삭제"));
  N15->setObjectName(QStringLiteral("N15"));
  connect(N15, &QAction::triggered, this, [this] { N15Click(); });
  DBAdvGrid10->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DBAdvGrid10, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    // The position of a list's context menu request is relative to its viewport, hence the mapping
    // through it. Without a current note there is nothing to delete and no menu appears.
    if (DBAdvGrid10->currentItem()) PopupMenu_Notes->popup(DBAdvGrid10->viewport()->mapToGlobal(at));
  });
}

// ---------------------------------------------------------------- layout and options

// ---------------------------------------------------------------- blocks

void Tframe_S2A1::DBMemo_A4KeyPress() {
  if (!session_.RowOpen) return;
  FocusNextField(QApplication::focusWidget());
  // The order type picks the block that receives the orderer's data: "03" fills the arrival block
  // (1), any other type the start block (0). The area text returned goes to the matching session
  // field before the row is shown and priced again.
  const bool fetch = session_.order.str(QStringLiteral("f_order_type")).trimmed() == QLatin1String("03");
  const BlockCopyResult c = CopyOrdererToBlock(DRAVDB_Sub1, session_.order, fetch ? 1 : 0, FrameDistanceEnv());
  (fetch ? session_.ArrivalAreaText : session_.StartAreaText) = c.areaText;
  ShowRecord();
  amounts_->Reprice();
}

void Tframe_S2A1::FlatButton46Click(int block) {
  if (!session_.RowOpen || session_.order.toInt(QStringLiteral("f_cust_no")) < 1) return;
  const QString own = block == 1 ? QStringLiteral("f_s_no") : QStringLiteral("f_e_no");
  // A block without a customer number first goes through FlatButton41Click, which may give it one.
  // The number is then read again from the order, and if it is still below 1 nothing is
  // registered.
  if (session_.order.toInt(own) < 1) FlatButton41Click(block);
  if (session_.order.toInt(own) < 1) return;
  RegisterMainContact(DRAVDB_Sub1, session_.order, block);
  if (FrameHooks().runContactSearch) FrameHooks().runContactSearch(*this);
}

bool Tframe_S2A1::AreaEditKeyDown(int block, int key) {
  if (key == Qt::Key_Up) {
    if (OrderFramePanels *panels = FramePanels()) panels->HideAreaPopup(*this);
    // The caret goes up to field 0 of the same block in the layout shown, 0 for the full one and 1
    // otherwise, since the other layout's edit is not the one on screen.
    blockEdit(fullLayoutShown() ? 0 : 1, block, 0)->setFocus();
    return true;
  }
  if (key == Qt::Key_F1) {
    if (FrameHooks().focusContactSearch) FrameHooks().focusContactSearch(*this);
    return true;
  }
  return false;
}

void Tframe_S2A1::FlatButton2Click() {
  if (!session_.RowOpen) return;
  // The number comes from the order row, so both layouts' buttons send the same one. It is emitted
  // even when empty, and a receiver has to allow for that.
  emit driverMessageRequested(session_.order.str(QStringLiteral("f_cust_hp")).trimmed());
}

// ---------------------------------------------------------------- stored notes

void Tframe_S2A1::FillStoredNotes(const QVector<StoredNote> &notes) {
  DBAdvGrid10->clear();
  for (const StoredNote &n : notes) {
    auto *item = new QListWidgetItem(n.text, DBAdvGrid10);
    // The note's number travels with its list item; N15Click reads it back to know which note to
    // delete, so the text need not be unique.
    item->setData(Qt::UserRole, n.no);
    const bool company = !n.company.isEmpty();
    item->setBackground(company ? kCompanyNoteBackground : QColor(Qt::white));
    item->setForeground(company ? QColor(Qt::red) : QColor(Qt::black));
  }
}

void Tframe_S2A1::N15Click() {
  QListWidgetItem *item = DBAdvGrid10->currentItem();
  if (!item || !AskYesCancel(QStringLiteral("현재 선택된 전달사항을 삭제하시겠습니까?"))) return;
  DeleteStoredNote(DRAVDB_Sub1, item->data(Qt::UserRole).toInt());
  FlatButton53Click();
}

// ---------------------------------------------------------------- conveniences

QList<QLineEdit *> Tframe_S2A1::clipboardMemos() const {
  // Every memo listed here gets the clipboard menu in buildConveniences, so each must exist by
  // then. A new memo joins the menu by being added to this list.
  QList<QLineEdit *> memos;
  for (TDBEdit *m : blockMemos()) memos << m;
  memos << DBMemo_A3 << DBEdit_OrderMemo << DBMemo2;
  return memos;
}

void Tframe_S2A1::N4Click() {
  // Copying changes nothing, so a read-only memo allows it, unlike the cut and paste actions
  // below.
  if (ClipboardTarget) ClipboardTarget->copy();
}

void Tframe_S2A1::N5Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  ClipboardTarget->cut();
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void Tframe_S2A1::N3Click() {
  // The read-only state stops the user's typing but not setText or insert, so it has to be tested
  // here before pasting.
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  PasteIntoEdit(ClipboardTarget, GetClipboardWideText(), !ColumnOfEdit(ClipboardTarget->objectName()).isEmpty());
  // setText does not emit textEdited, only textChanged. Emitting it here makes handlers that
  // listen for typing take up the pasted text as well.
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void Tframe_S2A1::N6Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  // Pastes by the same rule as N3Click, at the caret for an edit bound to a column and over the
  // whole text otherwise; only the source of the text differs.
  PasteIntoEdit(ClipboardTarget, GetClipboardNumberGroups(), !ColumnOfEdit(ClipboardTarget->objectName()).isEmpty());
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void Tframe_S2A1::DialColumn(const QString &column) {
  if (!session_.RowOpen) return;
  const QString number = DialledNumber(session_.order.str(column).trimmed());
  // Without a telephone service the click does nothing.
  if (Telephone *phone = Services().telephone) phone->MakeCall(number);
}

void Tframe_S2A1::RestoreAddress(int block) {
  if (!session_.RowOpen) return;
  const QString column = BlockAddressColumn(block);
  // Only the address column of this block goes back to its value in postedRow; other unsaved
  // changes of the order stay as they are.
  session_.order.setValue(column, session_.postedRow.value(column));
  ShowRecord();
}

void Tframe_S2A1::FlatButton25Click() {
  if (!session_.RowOpen) return;
  // The edits are refreshed only when the call reports true; otherwise they are left alone.
  if (AddOrderMemoPrefix(session_.order, EntryEnv().memoPrefixCompanies)) ShowRecord();
}

}  // namespace drav
