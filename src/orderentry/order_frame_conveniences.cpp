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

QString Rgb(const QColor &c) { return QStringLiteral("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// Small buttons standing inside the right end of an edit (dial, restore, message), so that the
// blocks keep their rows.
class EditButtons : public QObject {
 public:
  explicit EditButtons(QLineEdit *edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }
  QPushButton *add(const char *name, const QString &caption, const QString &hint) {
    auto *b = button(name, caption, edit_);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    b->setToolTip(hint);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding: 0; }"));
    buttons_ << b;
    edit_->setTextMargins(0, 0, kWidth * static_cast<int>(buttons_.size()), 0);
    place();
    return b;
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) place();
    return false;
  }

 private:
  static constexpr int kWidth = 18;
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
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton) return false;
        if (watched == frame_.Label5) frame_.Label5Click();
        return false;
      case QEvent::MouseButtonDblClick:
        if (edit == frame_.DBEdit_ResvAlm) {
          frame_.DBEdit_ResvAlmDblClick();
          return true;
        }
        if (edit == frame_.optionRows.thr_pos || (frame_.pan_DRV_Direct && edit == frame_.pan_DRV_Direct->FlatEdit_drv)) {
          frame_.ClearOnDoubleClick(edit);
          return true;
        }
        return false;
      case QEvent::FocusIn: {
        // The start and arrival memos take the caret at the end of their text.
        const int block = frame_.blockOfWidget(edit);
        if (edit && block > 0 && (edit == frame_.addressMemo(0, block) || edit == frame_.addressMemo(1, block))) {
          QPointer<QLineEdit> e(edit);
          QTimer::singleShot(0, edit, [e] {
            if (e) e->end(false);
          });
        }
        return false;
      }
      case QEvent::FocusOut:
        if (edit == frame_.DBEdit4) frame_.DBEdit4Exit();
        if (edit == frame_.DBEdit_ResvAlm) frame_.DBEdit_ResvAlmExit();
        return false;
      case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (edit == frame_.DBEdit87) {
          // The radius takes digits; the editing keys still work.
          const QString text = key->text();
          return !text.isEmpty() && text.at(0).isPrint() && !(text.size() == 1 && text.at(0).isDigit() &&
                                                              text.at(0).unicode() < 128);
        }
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

void PasteIntoEdit(QLineEdit *edit, const QString &text, bool dataEdit) {
  if (!edit) return;
  if (dataEdit)
    edit->insert(text);
  else
    edit->setText(text);
}

// ---------------------------------------------------------------- construction

void Tframe_S2A1::buildConveniences() {
  auto *filter = adoptFilter(new ConvenienceFilter(*this));

  // The layout switch and the check label.
  connect(FlatButton3, &QPushButton::clicked, this, [this] { FlatButton3Click(); });
  Label5->installEventFilter(filter);
  connect(optionRows.FlatButton7, &QPushButton::clicked, this, [this] { FlatButton7Click(); });

  // The driver score limit and the allowed radius, beside the driver buttons of the option row.
  QWidget *drivers = optionRows.FlatPanel12;
  auto *row = drivers->layout();
  row->addWidget(new QLabel(QStringLiteral("점수제한"), drivers));
  DBEdit4 = frame::make<QLineEdit>("DBEdit4", drivers);
  DBEdit4->setMaximumWidth(48);
  row->addWidget(DBEdit4);
  row->addWidget(new QLabel(QStringLiteral("허용반경"), drivers));
  DBEdit87 = frame::make<QLineEdit>("DBEdit87", drivers);
  DBEdit87->setMaximumWidth(40);
  row->addWidget(DBEdit87);
  // The drivers around the start: the order's map centred on the start block.
  FlatButton31 = frame::make<QPushButton>("FlatButton31", drivers);
  FlatButton31->setText(QStringLiteral("출발지주변기사찾기"));
  row->addWidget(FlatButton31);
  connect(FlatButton31, &QPushButton::clicked, this, [this] { FlatButton36Click(1); });
  for (QLineEdit *e : {DBEdit4, DBEdit87}) {
    InstallFocusHighlight(e);
    e->installEventFilter(filter);
  }
  connect(DBEdit87, &QLineEdit::textEdited, this, [this](const QString &typed) {
    if (!session_.RowOpen) return;
    const QString digits = typed.trimmed();
    session_.order.setValue(QStringLiteral("f_boundary"), digits.isEmpty() ? QVariant() : QVariant(digits.toInt()));
  });
  DBEdit_ResvAlm->installEventFilter(filter);
  optionRows.thr_pos->installEventFilter(filter);
  if (pan_DRV_Direct) pan_DRV_Direct->FlatEdit_drv->installEventFilter(filter);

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
  for (const auto &d : dials) {
    QPushButton *b = this->*d.member =
        ButtonsOf(blockEdit(0, d.block, d.row))->add(d.name, QStringLiteral("☎"), QStringLiteral("전화 걸기"));
    const QString column = QLatin1String(d.column);
    connect(b, &QPushButton::clicked, this, [this, column] { DialColumn(column); });
  }
  connect(FlatPanel6->btnCall_DrvTel, &QPushButton::clicked, this, [this] { btnCall_DrvTelClick(); });
  const char *const restores[3] = {"FlatButton77", "FlatButton72", "FlatButton76"};
  QPushButton **restoreButtons[3] = {&FlatButton77, &FlatButton72, &FlatButton76};
  for (int block = 0; block < 3; ++block) {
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
    QAction *a = this->*c.member = ppClipBrd->addAction(QString::fromUtf8(c.caption));
    a->setObjectName(QLatin1String(c.name));
    connect(a, &QAction::triggered, this, c.run);
  }
  for (QLineEdit *memo : clipboardMemos()) {
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint &at) {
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
    if (DBAdvGrid10->currentItem()) PopupMenu_Notes->popup(DBAdvGrid10->viewport()->mapToGlobal(at));
  });
}

void Tframe_S2A1::showConvenienceEdits() {
  if (!DBEdit4) return;
  const auto show = [this](QLineEdit *e, const char *column) {
    const QVariant v = session_.order.value(QLatin1String(column));
    const QString text = v.isNull() ? QString() : v.toString().trimmed();
    if (e->text() != text) e->setText(text);
  };
  show(DBEdit4, "f_limit_drvlevel");
  show(DBEdit87, "f_boundary");
}

// ---------------------------------------------------------------- layout and options

void Tframe_S2A1::SetFreightLayout(bool freight) {
  showFreightLayout(freight);
  FlatButton3->setText(freight ? QStringLiteral("퀵전환") : QStringLiteral("화물전환"));
  FlatButton3->setProperty("tag", freight ? 1 : 0);
  if (session_.RowOpen)
    session_.order.setValue(QStringLiteral("f_order_gubun"), freight ? QStringLiteral("01") : QStringLiteral("00"));
  if (freight)
    for (QPushButton *b : {optionRows.FB201, optionRows.FB203, optionRows.FB206, optionRows.FB207}) setChosen(b, false);
  UpdatePlaceholders();
}

void Tframe_S2A1::FlatButton3Click() {
  if (!session_.RowOpen) return;
  // The layout shown decides (an opened freight order is shown so before the switch was touched).
  const bool toFreight = !freightLayout_;
  const LayoutSwitchOutcome o = SwitchOrderLayout(session_.order, toFreight);
  ++painting_;
  if (!toFreight) {
    for (int i = 0; i < 5; ++i) {
      optionRows.goodsButtons[i]->setVisible(o.goodsVisible);
      optionRows.freightOptionLists[0][i]->setVisible(!o.goodsVisible);
    }
    if (!o.goodsVisible) ShowCarOptions();
    SetFreightLayout(false);
  } else {
    SetFreightLayout(true);
    ShowCarOptions();
    if (o.vehicleReset) {
      const QString code = session_.order.str(QStringLiteral("f_car_code"));
      const FreightBodies bodies =
          FillFreightBodies(App().CarSubCodes06, 0, code.size() > 1 ? code.at(1) : QLatin1Char('0'));
      for (QComboBox *c : {optionRows.FlatComboBox_CarSub1, optionRows.FlatComboBox_CarSub1C}) c->setCurrentIndex(0);
      for (QComboBox *c : {optionRows.FlatComboBox_CarSub2, optionRows.FlatComboBox_CarSub2C}) {
        c->clear();
        c->addItems(bodies.items);
        c->setCurrentIndex(0);
      }
    }
    for (QWidget *x : {static_cast<QWidget *>(optionRows.FB206), static_cast<QWidget *>(optionRows.FlatComboBox_Dflt),
                       static_cast<QWidget *>(optionRows.FlatComboBox_car)})
      x->hide();
    optionRows.FlatComboBox_CarSub2->show();
    optionRows.FlatComboBox_CarSub1->show();
  }
  --painting_;
}

void Tframe_S2A1::FlatButton7Click() {
  if (!session_.RowOpen) return;
  const CommissionStep step = CycleCommission(session_.order);
  auto *b = optionRows.FlatButton7;
  b->setText(step.caption);
  b->setProperty("chosen", step.marked);
  b->setStyleSheet(step.marked ? Rgb(kCommissionMarkColour) : QString());
}

void Tframe_S2A1::Label5Click() {
  if (!session_.RowOpen) return;
  const bool on = ToggleAmountLimitCheck(session_.order);
  Label5->setText(on ? QStringLiteral("Check On") : QStringLiteral("Check Off"));
  Label5->setStyleSheet(on ? QStringLiteral("background: rgb(255, 255, 128)") : QStringLiteral("background: rgb(255, 98, 21)"));
}

void Tframe_S2A1::DBEdit4Exit() {
  if (!session_.RowOpen || !DBEdit4) return;
  const QString level = DriverLevelText(DBEdit4->text());
  session_.order.setValue(QStringLiteral("f_limit_drvlevel"), level.toInt());
  DBEdit4->setText(level);
}

void Tframe_S2A1::DBEdit_ResvAlmDblClick() {
  if (!session_.RowOpen) return;
  session_.order.setValue(QStringLiteral("f_reserve_alarm"), QStringLiteral("0"));
  ShowRecord();
}

void Tframe_S2A1::DBEdit_ResvAlmExit() {
  if (!session_.RowOpen) return;
  ApplyReservationMarks(session_.order);
  ShowRecord();
}

void Tframe_S2A1::ClearOnDoubleClick(QLineEdit *edit) {
  if (edit) edit->clear();
}

// ---------------------------------------------------------------- blocks

void Tframe_S2A1::DBMemo_A4KeyPress() {
  if (!session_.RowOpen) return;
  FocusNextField(QApplication::focusWidget());
  const bool fetch = session_.order.str(QStringLiteral("f_order_type")).trimmed() == QLatin1String("03");
  const BlockCopyResult c = CopyOrdererToBlock(DRAVDB_Sub1, session_.order, fetch ? 1 : 0, distanceEnv());
  (fetch ? session_.ArrivalAreaText : session_.StartAreaText) = c.areaText;
  ShowRecord();
  amounts_->Reprice();
}

void Tframe_S2A1::FlatButton46Click(int block) {
  if (!session_.RowOpen || session_.order.toInt(QStringLiteral("f_cust_no")) < 1) return;
  const QString own = block == 1 ? QStringLiteral("f_s_no") : QStringLiteral("f_e_no");
  if (session_.order.toInt(own) < 1) FlatButton41Click(block);
  if (session_.order.toInt(own) < 1) return;
  RegisterMainContact(DRAVDB_Sub1, session_.order, block);
  if (FrameHooks().runContactSearch) FrameHooks().runContactSearch(*this);
}

bool Tframe_S2A1::AreaEditKeyDown(int block, int key) {
  if (key == Qt::Key_Up) {
    if (OrderFramePanels *panels = FramePanels()) panels->HideAreaPopup(*this);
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
  emit driverMessageRequested(session_.order.str(QStringLiteral("f_cust_hp")).trimmed());
}

// ---------------------------------------------------------------- stored notes

void Tframe_S2A1::FillStoredNotes(const QVector<StoredNote> &notes) {
  DBAdvGrid10->clear();
  for (const StoredNote &n : notes) {
    auto *item = new QListWidgetItem(n.text, DBAdvGrid10);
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
  QList<QLineEdit *> memos;
  for (TDBEdit *m : blockMemos()) memos << m;
  memos << DBMemo_A3 << DBEdit_OrderMemo << DBMemo2;
  return memos;
}

void Tframe_S2A1::N4Click() {
  if (ClipboardTarget) ClipboardTarget->copy();
}

void Tframe_S2A1::N5Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  ClipboardTarget->cut();
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void Tframe_S2A1::N3Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  PasteIntoEdit(ClipboardTarget, GetClipboardWideText(), !ColumnOfEdit(ClipboardTarget->objectName()).isEmpty());
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void Tframe_S2A1::N6Click() {
  if (!ClipboardTarget || ClipboardTarget->isReadOnly()) return;
  PasteIntoEdit(ClipboardTarget, GetClipboardNumberGroups(), !ColumnOfEdit(ClipboardTarget->objectName()).isEmpty());
  emit ClipboardTarget->textEdited(ClipboardTarget->text());
}

void Tframe_S2A1::DialColumn(const QString &column) {
  if (!session_.RowOpen) return;
  const QString number = DialledNumber(session_.order.str(column).trimmed());
  if (Telephone *phone = Services().telephone) phone->MakeCall(number);
}

void Tframe_S2A1::btnCall_DrvTelClick() {
  const QString number = DialledDriverNumber(FlatPanel6->lbDrv_Tel->text());
  if (Telephone *phone = Services().telephone) phone->MakeCall(number);
}

void Tframe_S2A1::RestoreAddress(int block) {
  if (!session_.RowOpen) return;
  const QString column = BlockAddressColumn(block);
  session_.order.setValue(column, session_.postedRow.value(column));
  ShowRecord();
}

void Tframe_S2A1::FlatButton25Click() {
  if (!session_.RowOpen) return;
  if (AddOrderMemoPrefix(session_.order, EntryEnv().memoPrefixCompanies)) ShowRecord();
}

}  // namespace drav
