/*
 * Composes a notice to drivers and sends it as a PDA message or an SMS, from a panel floating
 * inside a host window. The driver is set first (setDriverNo, ShowDriverInfo), then OpenPanel
 * lists the senders, presets the receiver and fixes the size; Send follows the checked radio
 * button. A driver can also come from the search, and the text from the selected sender's stored
 * messages, shown by a child panel on the frame's own database connection. The registration at the
 * end offers the frame to hosts and hooks it into the order window.
 */
#include "drivercontrol/driver_message_frame.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/company/company_env.h"
#include "core/db/connection.h"
#include "core/messages/sms_notices.h"
#include "core/openers/driver_control.h"
#include "core/system/run_time_libraries.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "core/ui/window_registry.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_frame_hooks.h"
#include "orderentry/order_window.h"
#include "shell/logic/shell_context.h"
#include "ui/desktop_keys.h"
#include "ui/panel_drag.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

using ui::make;

namespace {

// Lower limits in pixels, not final sizes: OpenPanel enlarges the panel when the layout asks for
// more. The smaller height is for a single driver, when the kind and search rows are hidden.
constexpr int kPanelWidth = 246;
constexpr int kHeightSingle = 374;
constexpr int kHeightAll = 406;

// A caption and its field on one row.
QHBoxLayout *row(QVBoxLayout *into, const QString &caption, QWidget *parent, QWidget *field,
                 QLabel **captionOut = nullptr) {
  // The caption gets at least the width of "No./기사명", so that fields of different rows start at
  // the same x. A null field leaves the caption alone on its row; captionOut hands the label back
  // to callers that need it later, as for the clickable phone captions.
  auto *r = new QHBoxLayout;
  r->setSpacing(4);
  auto *l = new QLabel(caption, parent);
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("No./기사명")) + 4);
  r->addWidget(l);
  if (field) r->addWidget(field, 1);
  into->addLayout(r);
  if (captionOut) *captionOut = l;
  return r;
}

// The grid takes ownership of the new items and deletes those they replace. The row must already
// exist, so callers set the row count first.
void setItems(QTableWidget *grid, int row, const QStringList &texts) {
  for (int c = 0; c < texts.size(); ++c) grid->setItem(row, c, new QTableWidgetItem(texts[c]));
}

}  // namespace

// ---- the stored messages ---------------------------------------------------------------------

MessageBankPanel::MessageBankPanel(QWidget *parent, DbConnection &db, std::function<const MessageSender *()> sender,
                                   std::function<int()> senderIndex)
    : QFrame(parent), db_(db), sender_(std::move(sender)), senderIndex_(std::move(senderIndex)) {
  // The panel has two states, told apart by adding_: browsing, with Memo_View and the add and
  // delete buttons, and adding, with Memo_Entry and the confirm and cancel buttons. Both memos
  // have the same fixed height, so switching doesn't shift the layout. The connection is held by
  // reference and has to outlive the panel's use of it.
  setObjectName(QStringLiteral("pan_MsgBank"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(3, 3, 3, 3);
  lay->setSpacing(3);
  btn_TitleClose = ui::panelTitle(this, QStringLiteral("저장된 PDA메시지"), "btn_BankTitleClose", lay);
  lbl_Count = ui::label("lbl_Count", QString(), this, lay);
  Grid_Msg = make<QTableWidget>(QStringLiteral("Grid_Msg"), this, 0, 1);
  Grid_Msg->setHorizontalHeaderLabels({QStringLiteral("메시지")});
  Grid_Msg->horizontalHeader()->setStretchLastSection(true);
  Grid_Msg->verticalHeader()->hide();
  Grid_Msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid_Msg->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid_Msg->setSelectionMode(QAbstractItemView::SingleSelection);
  lay->addWidget(Grid_Msg, 1);
  Memo_View = make<QPlainTextEdit>(QStringLiteral("Memo_View"), this);
  Memo_View->setReadOnly(true);
  Memo_View->setFixedHeight(70);
  lay->addWidget(Memo_View);
  Memo_Entry = make<QPlainTextEdit>(QStringLiteral("Memo_Entry"), this);
  Memo_Entry->setFixedHeight(70);
  Memo_Entry->hide();
  lay->addWidget(Memo_Entry);
  auto *buttons = new QHBoxLayout;
  btn_Add = ui::fitToCaption(ui::button("btn_Add", QStringLiteral("추가"), this, buttons));
  btn_Ok = ui::fitToCaption(ui::button("btn_Ok", QStringLiteral("확인"), this, buttons));
  btn_Delete = ui::fitToCaption(ui::button("btn_Delete", QStringLiteral("삭제"), this, buttons));
  btn_Cancel = ui::fitToCaption(ui::button("btn_Cancel", QStringLiteral("취소"), this, buttons));
  buttons->addStretch(1);
  btn_Close = ui::fitToCaption(ui::button("btn_BankClose", QStringLiteral("닫기"), this, buttons));
  btn_Ok->hide();
  btn_Cancel->hide();
  lay->addLayout(buttons);
  hide();
  connect(btn_Add, &QPushButton::clicked, this, &MessageBankPanel::add);
  connect(btn_Ok, &QPushButton::clicked, this, &MessageBankPanel::confirm);
  connect(btn_Cancel, &QPushButton::clicked, this, &MessageBankPanel::cancel);
  connect(btn_Delete, &QPushButton::clicked, this, &MessageBankPanel::remove);
  connect(btn_Close, &QPushButton::clicked, this, &MessageBankPanel::dismiss);
  connect(btn_TitleClose, &QPushButton::clicked, this, &MessageBankPanel::titleClosed);
  // Grid row r is bank_[r], so the full stored text is sent out, not the flattened text in the
  // cell.
  connect(Grid_Msg, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
    if (r >= 0 && r < bank_.size()) emit picked(bank_[r].text);
  });
  // Qt reports row -1 when the grid loses its last row; the range check turns that, and a row the
  // list no longer has, into an empty view.
  connect(Grid_Msg, &QTableWidget::currentCellChanged, this,
          [this](int r) { Memo_View->setPlainText(r >= 0 && r < bank_.size() ? bank_[r].text : QString()); });
}

// The sender's key is cut into its first four and next three characters, so "0012003" reads the
// messages of "0012" and "003". Without a sender the list is empty. Cells show the text with line
// breaks and runs of blanks reduced to single spaces, while bank_ keeps it as stored. The view is
// cleared last because a current row that stays the same sends no change signal.
void MessageBankPanel::load() {
  const MessageSender *s = sender_();
  bank_ = s ? LoadBankMessages(db_, s->key.left(4), s->key.mid(4, 3)).rows : QList<BankMessage>{};
  Grid_Msg->setRowCount(int(bank_.size()));
  for (int i = 0; i < bank_.size(); ++i) setItems(Grid_Msg, i, {bank_[i].text.simplified()});
  lbl_Count->setText(QString::number(bank_.size()) + QStringLiteral(" 건"));
  btn_Delete->setEnabled(!bank_.isEmpty());
  Memo_View->clear();
}

// No layout holds this panel, so it is sized by hand to cover its parent except for a one-pixel
// edge: a parent 246 wide gives 244. Reading at each opening makes the list follow the sender
// chosen at that moment.
void MessageBankPanel::open() {
  setGeometry(1, 1, parentWidget()->width() - 2, parentWidget()->height() - 2);
  load();
  show();
  raise();
}

// The grid is disabled while a text is typed, so no row can be picked or selected by the user
// until confirm or cancel.
void MessageBankPanel::add() {
  adding_ = true;
  Memo_Entry->clear();
  Memo_View->hide();
  Memo_Entry->show();
  btn_Add->hide();
  btn_Delete->hide();
  btn_Ok->show();
  btn_Cancel->show();
  Grid_Msg->setEnabled(false);
  Memo_Entry->setFocus();
}

// Changes widgets only: adding_ is left for the caller to test and reset, and Memo_Entry keeps its
// text, which confirm reads after this call.
void MessageBankPanel::restoreButtons() {
  Memo_Entry->hide();
  Memo_View->show();
  btn_Ok->hide();
  btn_Cancel->hide();
  btn_Add->show();
  btn_Delete->show();
  Grid_Msg->setEnabled(true);
}

// Blank text, or a sender without a matching company, stores nothing, but the panel still returns
// to browsing and reloads. The text is stored untrimmed; trimming serves only the test for blank.
void MessageBankPanel::confirm() {
  restoreButtons();
  if (!adding_) return;
  adding_ = false;
  const QString text = Memo_Entry->toPlainText();
  const int index = senderIndex_();
  if (!text.trimmed().isEmpty() && index >= 0) {
    // senderIndex_ gives a position in ComInfoList, not in the sender combo box, so it must not be
    // used on the sender list.
    const TCom_Info &c = App().ComInfoList[index];
    AddBankMessage(db_, c.f_grp_no, c.f_com_no.str(), c.f_coms_no.str(), text);
  }
  load();
}

void MessageBankPanel::cancel() {
  restoreButtons();
  adding_ = false;
  load();
}

// With no current row, currentRow is -1 and nothing is deleted. The row is deleted by its stored
// idx, and the reload brings grid and bank_ back in step.
void MessageBankPanel::remove() {
  const int r = Grid_Msg->currentRow();
  if (r < 0 || r >= bank_.size()) return;
  DeleteBankMessage(db_, bank_[r].idx);
  load();
}

// An unfinished entry is dropped. bank_ is emptied before the rows go, so the row-change handler
// finds no text and blanks the view; the next open reads the list again.
void MessageBankPanel::dismiss() {
  if (adding_) restoreButtons();
  adding_ = false;
  bank_.clear();
  Grid_Msg->setRowCount(0);
  hide();
}

// ---- the frame -------------------------------------------------------------------------------

Tframe_DrvSendMsg::Tframe_DrvSendMsg(QWidget *owner) : QFrame(owner) {
  // The connection is made before the child panel that takes a reference to it. Widgets whose
  // state ApplyMode sets must all exist before its call at the end.
  setObjectName(QStringLiteral("FlatPanel_PDA_Msg"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  db_ = std::make_unique<DbConnection>(QStringLiteral("DRAVDB_Frame"));
  // Read first when a driver is chosen: logs in then, not while its window opens.
  PointDBConnection(0, *db_);

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(3, 3, 3, 3);
  lay->setSpacing(3);
  FlatPanel29 = make<QFrame>(QStringLiteral("FlatPanel29"), this);
  FlatPanel29->setStyleSheet(QStringLiteral("QFrame#FlatPanel29 { background: #4A6EA9; }"));
  new ui::TitleBarDrag(FlatPanel29, this);
  {
    auto *bar = new QHBoxLayout(FlatPanel29);
    bar->setContentsMargins(2, 1, 1, 1);
    auto *caption = new QLabel(QStringLiteral(" 기사 메세지 전송"), FlatPanel29);
    caption->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    // Presses on the caption pass through to the bar below it; otherwise the panel couldn't be
    // dragged by its title text.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->addWidget(caption, 1);
    btn_Close = ui::fitToCaption(ui::button("btn_Close", QStringLiteral("닫기"), FlatPanel29, bar));
  }
  lay->addWidget(FlatPanel29);

  {
    auto *modes = new QHBoxLayout;
    // Radio buttons with the same parent exclude each other, so checking one in code also unchecks
    // the other.
    RadioButton_PDA = make<QRadioButton>(QStringLiteral("RadioButton_PDA"), this, QStringLiteral("PDA 공지"));
    RadioButton_SMS = make<QRadioButton>(QStringLiteral("RadioButton_SMS"), this, QStringLiteral("SMS 공지"));
    RadioButton_PDA->setChecked(true);
    modes->addWidget(RadioButton_PDA);
    modes->addWidget(RadioButton_SMS);
    modes->addStretch(1);
    lay->addLayout(modes);
  }
  lbl_DrvInfo = make<QLabel>(QStringLiteral("lbl_DrvInfo"), this);
  row(lay, QStringLiteral("No./기사명"), this, lbl_DrvInfo);
  lbl_PDA = make<QLabel>(QStringLiteral("lbl_PDA"), this);
  row(lay, QStringLiteral(" PDA 번호"), this, lbl_PDA, &lbl_PDA_Caption);
  lbl_PDA_Caption->setObjectName(QStringLiteral("lbl_PDA_Caption"));
  lbl_HP = make<QLabel>(QStringLiteral("lbl_HP"), this);
  row(lay, QStringLiteral("핸드폰"), this, lbl_HP, &lbl_HP_Caption);
  lbl_HP_Caption->setObjectName(QStringLiteral("lbl_HP_Caption"));
  // Labels have no click signal. The event filter turns a press on a number or its caption into
  // the receiver number.
  for (QLabel *l : {lbl_PDA_Caption, lbl_PDA, lbl_HP_Caption, lbl_HP}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  for (QLabel *l : {lbl_DrvInfo, lbl_PDA, lbl_HP}) ui::paintBackground(l, QColor(0xF4, 0xF4, 0xE8));

  pan_Kind = make<QWidget>(QStringLiteral("pan_Kind"), this);
  {
    auto *r = new QHBoxLayout(pan_Kind);
    r->setContentsMargins(0, 0, 0, 0);
    ComboBox_CarKind = make<QComboBox>(QStringLiteral("ComboBox_CarKind"), pan_Kind);
    // Send converts the position of the chosen item to NoticeVehicleKind, so these names have to
    // stay in the order of that enum.
    ComboBox_CarKind->addItems(NoticeVehicleKindNames());
    CheckBox_All = make<QCheckBox>(QStringLiteral("CheckBox_All"), pan_Kind, QStringLiteral("소속기사전체"));
    r->addWidget(ComboBox_CarKind, 1);
    r->addWidget(CheckBox_All);
  }
  lay->addWidget(pan_Kind);
  pan_Search = make<QWidget>(QStringLiteral("pan_Search"), this);
  {
    auto *r = new QHBoxLayout(pan_Search);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(4);
    r->addWidget(new QLabel(QStringLiteral("ID./No./성명"), pan_Search));
    Edit_DrvSearch = make<QLineEdit>(QStringLiteral("Edit_DrvSearch"), pan_Search);
    r->addWidget(Edit_DrvSearch, 1);
    btn_Search = ui::fitToCaption(ui::button("btn_Search", QStringLiteral("찾기"), pan_Search, r));
  }
  lay->addWidget(pan_Search);
  Edit_Receiver = make<QLineEdit>(QStringLiteral("Edit_Receiver"), this);
  row(lay, QStringLiteral("수신번호"), this, Edit_Receiver);
  ComboBox_Sender = make<QComboBox>(QStringLiteral("ComboBox_Sender"), this);
  // The combo box asks for room for eight characters whatever its items hold, so a long sender
  // text can't widen the narrow panel.
  ComboBox_Sender->setMinimumContentsLength(8);
  ComboBox_Sender->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  row(lay, QStringLiteral("발신번호"), this, ComboBox_Sender);
  pan_Title = make<QWidget>(QStringLiteral("pan_Title"), this);
  {
    auto *r = new QVBoxLayout(pan_Title);
    r->setContentsMargins(0, 0, 0, 0);
    Edit_Title = make<QLineEdit>(QStringLiteral("Edit_Title"), pan_Title);
    row(r, QStringLiteral("제목"), pan_Title, Edit_Title);
  }
  lay->addWidget(pan_Title);
  Memo_Text = make<QPlainTextEdit>(QStringLiteral("Memo_Text"), this);
  lay->addWidget(Memo_Text, 1);
  pan_SmsInfo = make<QWidget>(QStringLiteral("pan_SmsInfo"), this);
  {
    auto *r = new QHBoxLayout(pan_SmsInfo);
    r->setContentsMargins(0, 0, 0, 0);
    auto *warning =
        new QLabel(QStringLiteral("통신사의 사정에 따라 80Byte\n이상의 문자열은 전송이 보장\n되지 않을 수 있습니다."),
                   pan_SmsInfo);
    warning->setStyleSheet(QStringLiteral("QLabel { color: #C00000; }"));
    r->addWidget(warning, 1);
    lbl_Bytes = make<QLabel>(QStringLiteral("lbl_Bytes"), pan_SmsInfo, QStringLiteral("0"));
    lbl_Bytes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->addWidget(lbl_Bytes);
    r->addWidget(new QLabel(QStringLiteral("Byte"), pan_SmsInfo));
  }
  lay->addWidget(pan_SmsInfo);
  {
    auto *r = new QHBoxLayout;
    r->addWidget(new QLabel(QStringLiteral("저장된 PDA메시지 찾아 쓰기 -->>"), this), 1);
    btn_Bank = ui::button("btn_Bank", QStringLiteral("..."), this, r);
    btn_Bank->setFixedWidth(30);
    btn_Bank->setToolTip(QStringLiteral("저장된 PDA메시지 보기"));
    lay->addLayout(r);
  }
  btn_Send = ui::button("btn_Send", QStringLiteral("전송"), this);
  lay->addWidget(btn_Send);

  // The drop-down driver list and the stored messages float over the panel.
  Grid_DrvList = make<QTableWidget>(QStringLiteral("Grid_DrvList"), this, 0, 7);
  Grid_DrvList->setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("기사명"), QStringLiteral("차종"),
                                           QStringLiteral("전화번호"), QStringLiteral("충전금"), QStringLiteral("No."),
                                           QStringLiteral("현재상태")});
  Grid_DrvList->verticalHeader()->hide();
  Grid_DrvList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid_DrvList->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid_DrvList->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid_DrvList->hide();
  // Both callbacks ask afresh at each call. OpenPanel replaces the sender list, so a sender
  // pointer kept by the bank panel would be left dangling.
  pan_Bank = new MessageBankPanel(
      this, *db_, [this] { return selectedSender(); }, [this] { return senderIndex(); });

  connect(btn_Close, &QPushButton::clicked, this, &QWidget::hide);
  // clicked comes from the user (or click()), not from setChecked, so code that checks a button
  // has to call ApplyMode itself, as OpenPanel does.
  connect(RadioButton_PDA, &QRadioButton::clicked, this, &Tframe_DrvSendMsg::ApplyMode);
  connect(RadioButton_SMS, &QRadioButton::clicked, this, &Tframe_DrvSendMsg::ApplyMode);
  connect(CheckBox_All, &QCheckBox::clicked, this, [this](bool on) { ComboBox_CarKind->setEnabled(on); });
  connect(ComboBox_Sender, &QComboBox::activated, this, &Tframe_DrvSendMsg::SenderChanged);
  // Bytes are counted only while SMS is chosen; ApplyMode counts again on a switch to SMS, so text
  // typed in PDA mode is included.
  connect(Memo_Text, &QPlainTextEdit::textChanged, this, [this] {
    if (RadioButton_SMS->isChecked()) UpdateByteCount();
  });
  connect(btn_Send, &QPushButton::clicked, this, &Tframe_DrvSendMsg::Send);
  connect(btn_Search, &QPushButton::clicked, this, &Tframe_DrvSendMsg::SearchDrivers);
  connect(Edit_DrvSearch, &QLineEdit::returnPressed, this, &Tframe_DrvSendMsg::SearchDrivers);
  ClearOnDoubleClick(Edit_DrvSearch);
  connect(Grid_DrvList, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { PickDriver(r); });
  connect(Edit_Receiver, &QLineEdit::returnPressed, this, &Tframe_DrvSendMsg::ReceiverEnter);
  ClearOnDoubleClick(Edit_Receiver);
  connect(btn_Bank, &QPushButton::clicked, pan_Bank, &MessageBankPanel::open);
  connect(pan_Bank, &MessageBankPanel::titleClosed, this, [this] { CloseBank(true); });
  // Both fields are filled before CloseBank, because closing empties the list the picked text came
  // from.
  connect(pan_Bank, &MessageBankPanel::picked, this, [this](const QString &text) {
    Memo_Text->setPlainText(text);
    Edit_Title->setText(TruncateMbcs(text.trimmed(), 20));
    CloseBank(false);
  });

  resize(kPanelWidth, kHeightAll);
  // PDA is checked at this point, so this call returns before the SMS balance test and building
  // the frame brings up no message.
  ApplyMode();
  hide();
}

Tframe_DrvSendMsg::~Tframe_DrvSendMsg() = default;

DbConnection &Tframe_DrvSendMsg::db() { return *db_; }

// Translates the chosen combo box row into a position in App().ComInfoList by way of the sender's
// key; the two lists needn't run in parallel. Gives -1 when no sender is chosen.
int Tframe_DrvSendMsg::senderIndex() const {
  const MessageSender *s = selectedSender();
  return s ? IndexOfCompany(s->key.left(4), s->key.mid(4, 3)) : -1;
}

// The pointer leads into senders_ and is valid only until OpenPanel fills that list again, so use
// it at once and don't store it. Null when the combo box is empty or has no current row.
const MessageSender *Tframe_DrvSendMsg::selectedSender() const {
  const int i = ComboBox_Sender->currentIndex();
  return i >= 0 && i < senders_.size() ? &senders_[i] : nullptr;
}

// Call this after the driver has been set, because the default receiver is taken from his numbers.
// reset clears the search text, the all-drivers tick and the mode, but the title and message text
// are left as they were. The mode asked for by sms is applied later and so wins over the reset to
// PDA.
void Tframe_DrvSendMsg::OpenPanel(bool reset, bool singleDriver, bool sms, const QString &receiver, int companyIndex) {
  setEnabled(true);
  if (reset) {
    Edit_DrvSearch->clear();
    RadioButton_PDA->setChecked(true);
    ApplyMode();
    CheckBox_All->setChecked(false);
  }
  ComboBox_CarKind->setCurrentIndex(0);
  // The tick has to go when its row is hidden: Send reads it whether or not it can be seen, and a
  // leftover tick would ask for a notice to all drivers instead of this one.
  if (singleDriver) CheckBox_All->setChecked(false);
  pan_Kind->setVisible(!singleDriver);
  pan_Search->setVisible(!singleDriver);
  Grid_DrvList->hide();
  CloseBank(true);

  // Item i of the combo box must be senders_[i], which selectedSender relies on, so list and items
  // are rebuilt together. Filling and selecting in code doesn't emit activated; the balance test
  // therefore comes from ApplyMode below, which needs the sender already selected.
  senders_ = MessageSenders(App().ComInfoList);
  ComboBox_Sender->clear();
  for (const MessageSender &s : senders_) ComboBox_Sender->addItem(SenderItemText(s));
  ComboBox_Sender->setCurrentIndex(SenderItemOfCompanyIndex(companyIndex, int(senders_.size())));

  Edit_Receiver->setText(DefaultReceiver(receiver, ChosenDriverPda, ChosenDriverHp));
  (sms ? RadioButton_SMS : RadioButton_PDA)->setChecked(true);
  ApplyMode();
  // Its own sizes, or what the system font asks for when that is more.
  const QSize hint = layout()->sizeHint();
  // Measured after ApplyMode, since hidden widgets don't count in the layout's size. A hint of 260
  // x 390 gives 260 x 390 for a single driver, but 260 x 406 with the search and kind rows.
  setFixedSize(std::max(kPanelWidth, hint.width()), std::max(singleDriver ? kHeightSingle : kHeightAll, hint.height()));
}

// PDA shows the title and always allows sending. SMS shows the byte count and blocks sending when
// the chosen sender has no messages left: a count of 0 disables the button and tells the user, 1
// leaves it enabled. With no sender the button stays enabled, and Send returns without doing
// anything.
void Tframe_DrvSendMsg::ApplyMode() {
  const bool pda = RadioButton_PDA->isChecked();
  pan_Title->setVisible(pda);
  Edit_Title->setEnabled(pda);
  CheckBox_All->setEnabled(pda);
  ComboBox_CarKind->setEnabled(pda);
  btn_Bank->setEnabled(true);
  pan_SmsInfo->setVisible(!pda);
  if (pda) {
    btn_Send->setEnabled(true);
    return;
  }
  UpdateByteCount();
  const MessageSender *s = selectedSender();
  if (s && s->smsCount <= 0) {
    btn_Send->setEnabled(false);
    ShowInfo(SmsBalanceMessage(*s), QString(), this);
  } else {
    btn_Send->setEnabled(true);
  }
}

// Repeats the balance test for a newly chosen sender. Choosing one with messages left, or any
// sender in PDA mode, enables the button again after an earlier block.
void Tframe_DrvSendMsg::SenderChanged() {
  const MessageSender *s = selectedSender();
  if (RadioButton_SMS->isChecked() && s && s->smsCount < 1) {
    btn_Send->setEnabled(false);
    ShowInfo(SmsBalanceMessage(*s), QString(), this);
    return;
  }
  btn_Send->setEnabled(true);
}

// Counts bytes in CP949, where a Hangul syllable takes two: "안녕 ab" is 4 + 1 + 2 = 7. Blanks at
// both ends are left out.
void Tframe_DrvSendMsg::UpdateByteCount() {
  lbl_Bytes->setText(QString::number(Cp949Length(Memo_Text->toPlainText().trimmed())));
}

// Fields and labels are emptied together, because a number left in the fields would still be
// offered as receiver and a driver number would still go with the message.
void Tframe_DrvSendMsg::clearDriver() {
  ChosenDriverNo = 0;
  ChosenDriverName.clear();
  ChosenDriverId.clear();
  ChosenDriverHp.clear();
  ChosenDriverPda.clear();
  lbl_DrvInfo->clear();
  lbl_PDA->clear();
  lbl_HP->clear();
}

void Tframe_DrvSendMsg::showDriver(const MessageDriver &d) {
  ChosenDriverNo = d.drvNo;
  ChosenDriverName = d.name;
  ChosenDriverId = d.userId;
  ChosenDriverHp = d.hp;
  ChosenDriverPda = d.pda;
  lbl_DrvInfo->setText(MessageDriverLine(d));
  lbl_PDA->setText(d.pda);
  lbl_HP->setText(d.hp);
}

// The bank needs its own hide: a child that is merely hidden along with its parent would reappear
// when the frame is shown again.
void Tframe_DrvSendMsg::HideWithBank() {
  hide();
  pan_Bank->hide();
}

void Tframe_DrvSendMsg::PlaceDriverList(const QRect &geometry) { Grid_DrvList->setGeometry(geometry); }

// Numbers below 100 count as no driver, so setting 0 and calling this clears the display. Beyond
// that there are two different misses: a failed read leaves everything as it was, while a read
// that finds nobody (drvNo 0) clears it.
void Tframe_DrvSendMsg::ShowDriverInfo() {
  if (ChosenDriverNo < 100) {
    clearDriver();
    return;
  }
  MessageDriver d;
  if (!ReadMessageDriver(db(), ChosenDriverNo, d)) return;  // the displays stay as they were
  if (d.drvNo == 0)
    clearDriver();
  else
    showDriver(d);
}

// Without a sender that matches a company nothing is sent and nothing is said. The panel closes
// only on success; after a refusal or a failure it stays open with its text.
void Tframe_DrvSendMsg::Send() {
  const int index = senderIndex();
  if (index < 0) return;
  const TCom_Info &sender = App().ComInfoList[index];
  if (RadioButton_PDA->isChecked()) {
    PdaNoticeRequest r;
    r.chosenDrvNo = ChosenDriverNo;
    r.allDrivers = CheckBox_All->isChecked();
    // An empty selection gives index -1, which the clamp turns into 0, the first kind, so the cast
    // stays within the five kinds.
    r.kind = NoticeVehicleKind(std::clamp(ComboBox_CarKind->currentIndex(), 0, 4));
    r.allComSelected = Shell().AllComSelected;
    r.own = App().ComInfoList[0];
    r.sender = sender;
    r.shownKeys = App().ShownKeys;
    r.userNo = App().CurUser.f_user_no;
    r.userName = App().CurUser.f_user_nm;
    r.title = Edit_Title->text();
    r.text = Memo_Text->toPlainText();
    const PdaNoticeOutcome out = SendPdaNotice(db(), r);
    using Result = PdaNoticeOutcome::Result;
    switch (out.result) {
      case Result::NoDriver:
      case Result::NoText:
        ShowInfo(PdaNoticeMessage(out), QString(), this);
        Memo_Text->setFocus();
        return;
      case Result::Sent:
        // Only a notice to all drivers of all kinds drops the chosen driver's number; one limited
        // to a vehicle kind keeps it.
        if (r.allDrivers && r.kind == NoticeVehicleKind::All) ChosenDriverNo = 0;
        if (out.perKind) ShowInfo(PdaNoticeMessage(out), QString(), this);
        hide();
        return;
      case Result::Failed: {
        // What was stored is told; the panel and its text stay for another try.
        PdaNoticeOutcome stored = out;
        // The copy is marked as sent so that PdaNoticeMessage words the part that succeeded. With
        // 3 stored before the failure the user sees that message and then the error; with 0
        // stored, only the error.
        stored.result = Result::Sent;
        if (out.perKind && out.stored > 0) ShowInfo(PdaNoticeMessage(stored), QString(), this);
        ErrorMessage(7, true);
        return;
      }
    }
    return;
  }
  // The SMS path uses the receiver field, not the chosen driver's number directly, so a number
  // typed by hand works too. The driver number is passed along and is 0 when no driver is chosen.
  const QString receiver = Edit_Receiver->text().trimmed();
  if (receiver.isEmpty()) {
    ShowInfo(QStringLiteral("메시지를 전송할 번호가 정확하지 않습니다."), QString(), this);
    Edit_Receiver->setFocus();
    return;
  }
  SmsLogged sms;
  sms.message = Memo_Text->toPlainText();
  sms.grpNo = sender.f_grp_no;
  sms.comNo = sender.f_com_no.str();
  sms.comsNo = sender.f_coms_no.str();
  sms.drvNo = ChosenDriverNo;
  sms.receiver = receiver;
  sms.sender = sender.f_tel;
  sms.checkQuota = true;
  if (SendSmsAndLog(db(), MsgSenderLib(), sms)) {
    ShowInfo(QStringLiteral("SMS 메시지를 발송 했습니다."), QString(), this);
    hide();
  } else {
    ErrorMessage(8, true);
  }
}

// One hit is taken at once without showing the list. Several open the list with the first row
// current, ready for the keyboard. None shows an empty, disabled list and puts the cursor back in
// the search field.
void Tframe_DrvSendMsg::SearchDrivers() {
  MessageDriverSearch search;
  search.text = Edit_DrvSearch->text();
  if (!App().ComInfoList.isEmpty()) search.own = App().ComInfoList[0];
  search.shownKeys = App().ShownKeys;
  const MessageDriverRows found = SearchMessageDrivers(db(), search);
  // PickDriver looks a grid row up in found_, so the two must match. For a single hit the grid
  // isn't refilled, but PickDriver hides it.
  found_ = found.rows;
  if (found_.size() == 1) {
    PickDriver(0);
    return;
  }
  Grid_DrvList->setRowCount(int(found_.size()));
  for (int i = 0; i < found_.size(); ++i) {
    const MessageDriverRow &d = found_[i];
    setItems(Grid_DrvList, i,
             {d.userId, d.name, d.carName, d.hp, QLocale(QLocale::Korean).toString(d.account), QString::number(d.drvNo),
              d.nowCd});
    // Column 4 is the account: -5000 is red, 0 and above are blue. The items exist only after
    // setItems, so colour and alignment come second.
    Grid_DrvList->item(i, 4)->setForeground(d.account < 0 ? Qt::red : Qt::blue);
    Grid_DrvList->item(i, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // The list drops from just below the search row and is at most 220 high, less if the panel ends
  // sooner. In a panel 406 high, a top of 152 gives min(220, 252) = 220, a top of 202 gives 202.
  const int top = pan_Search->geometry().bottom() + 2;
  Grid_DrvList->setGeometry(2, top, width() - 4, std::min(220, height() - top - 2));
  Grid_DrvList->resizeColumnsToContents();
  Grid_DrvList->show();
  Grid_DrvList->raise();
  Grid_DrvList->setEnabled(!found_.isEmpty());
  if (found_.isEmpty()) {
    Edit_DrvSearch->setFocus();
  } else {
    Grid_DrvList->setCurrentCell(0, 0);
    Grid_DrvList->setFocus();
  }
}

// Rows outside the last result are ignored. The driver's PDA number replaces whatever the receiver
// field held, even when it is empty.
void Tframe_DrvSendMsg::PickDriver(int row) {
  if (row < 0 || row >= found_.size()) return;
  Grid_DrvList->hide();
  const MessageDriverRow &r = found_[row];
  // The values are matched by position and four of them are strings, so a swapped order would
  // still compile; keep to the order of MessageDriver's fields.
  showDriver({r.drvNo, r.name, r.userId, r.hp, r.pda});
  Edit_Receiver->setText(r.pda);
  Memo_Text->setFocus();
}

// ---- the stored messages ---------------------------------------------------------------------

void Tframe_DrvSendMsg::CloseBank(bool enablePanel) {
  // enablePanel can only enable the frame. With false, as after a picked message, its enabled
  // state is left alone.
  pan_Bank->dismiss();
  if (enablePanel) setEnabled(true);
}

// ---- small handlers --------------------------------------------------------------------------

void Tframe_DrvSendMsg::ReceiverEnter() {
  // Everything but digits is dropped before formatting, so text without digits leaves the field
  // empty. Focus then moves on: to the send button when there is a number, otherwise to the
  // message.
  Edit_Receiver->setText(FormatPhoneNo(OnlyDigits(Edit_Receiver->text())));
  if (!Edit_Receiver->text().isEmpty())
    btn_Send->setFocus();
  else
    Memo_Text->setFocus();
}

// Works in both modes and overwrites the receiver, with nothing if the driver has no such number.
// The event is passed on, so the labels still handle the press themselves.
bool Tframe_DrvSendMsg::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == lbl_PDA_Caption || watched == lbl_PDA) Edit_Receiver->setText(ChosenDriverPda);
    if (watched == lbl_HP_Caption || watched == lbl_HP) Edit_Receiver->setText(ChosenDriverHp);
  }
  return QFrame::eventFilter(watched, event);
}

// ---- registration ----------------------------------------------------------------------------

namespace {

// The search starts with the widget itself and climbs its parents; null in, or no order window
// above, gives null.
Tfrm_DRAV2_S2A *orderWindowOf(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (auto *window = qobject_cast<Tfrm_DRAV2_S2A *>(w)) return window;
  return nullptr;
}

Tframe_DrvSendMsg *messageFrameOf(QWidget &window) {
  // Only direct children are searched, so a message frame belonging to another host nested inside
  // the window isn't taken for the window's own.
  return window.findChild<Tframe_DrvSendMsg *>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void RegisterDriverMessageFrame() {
  // One per host, made by the host with itself as owner; the host places and shows the panel.
  RegisterWindowFactory({kDriverMessageFrameClass, QString(), WindowUse::Frame,
                         [](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_DrvSendMsg(owner); }});
  // The order window's: made on first use, opened as an SMS to the number given with no driver and
  // the window's company as sender, in front of the order frame.
  WindowPanels().openDriverMessage = [](Tfrm_DRAV2_S2A &window, const QString &receiver) {
    Tframe_DrvSendMsg *frame = messageFrameOf(window);
    if (!frame) frame = new Tframe_DrvSendMsg(&window);
    // Driver 0 is below 100, so ShowDriverInfo clears the driver of an earlier use. This has to
    // precede OpenPanel, which would otherwise have his numbers at hand for the default receiver.
    frame->setDriverNo(0);
    frame->ShowDriverInfo();
    frame->OpenPanel(true, false, true, receiver,
                     IndexOfCompany(window.callData().ComNo.str(), window.callData().ComsNo.str()));
    // Placed after OpenPanel, which sets the size used here. The frame is centred across and sits
    // at most 170 down, less if it wouldn't fit: 246 x 406 in a window of 1000 x 500 goes to x
    // 377, y 94. In a window smaller than the frame both stop at 0.
    frame->move(std::max(0, (window.width() - frame->width()) / 2),
                std::max(0, std::min(170, window.height() - frame->height())));
    frame->show();
    frame->raise();
    frame->Memo_Text->setFocus();
  };
  // Enter in the orderer's phone fields copies the number into the receiver while the panel shows.
  FrameHooks().driverMessageReceiver = [](Tframe_S2A1 &orderFrame) -> QLineEdit * {
    Tfrm_DRAV2_S2A *window = orderWindowOf(&orderFrame);
    Tframe_DrvSendMsg *frame = window ? messageFrameOf(*window) : nullptr;
    // A frame that was made but is hidden gives null too, so a number isn't put into a panel the
    // user can't see.
    return frame && frame->isVisible() ? frame->Edit_Receiver : nullptr;
  };
}

}  // namespace drav
