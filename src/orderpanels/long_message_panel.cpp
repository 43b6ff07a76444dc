/*
 * Builds the floating long-message panel, fills it from a draft and sends what the operator leaves
 * in it. InstallLongMessagePanel registers the opener, which finds or makes the window's panel,
 * sets OnSent, then calls Prepare and ShowAt. Prepare shows one of the two sender fields and hides
 * the other, and the send handler reads that visibility to know where the sender number comes
 * from. A successful send hides the panel and reports through OnSent.
 */
#include "orderpanels/long_message_panel.h"

#include "core/app_context.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/prompt.h"
#include "orderentry/order_window.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drav {

using ui::button;
using ui::make;

// The window is parent of both this object and the frame, so Qt deletes them with it. The frame
// starts hidden and stays so until ShowAt.
Tframe_DrvSendMsg2::Tframe_DrvSendMsg2(QWidget *window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("frame_DrvSendMsg2"));
  FlatPanel_PDA_Msg = make<QFrame>("FlatPanel_PDA_Msg", window);
  FlatPanel_PDA_Msg->setFrameShape(QFrame::Box);
  FlatPanel_PDA_Msg->setAutoFillBackground(true);
  auto *root = new QVBoxLayout(FlatPanel_PDA_Msg);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(3);

  auto *title = make<QFrame>("FlatPanel29", FlatPanel_PDA_Msg);
  title->setAutoFillBackground(true);
  // The selector names the title frame by its object name, so the two must change together.
  title->setStyleSheet(QStringLiteral("QFrame#FlatPanel29 { background: #4A6FA5; } QLabel { color: white; }"));
  auto *tl = new QHBoxLayout(title);
  tl->setContentsMargins(2, 1, 1, 1);
  tl->addWidget(new QLabel(QStringLiteral("  긴 메세지 전송"), title), 1);
  FlatSpeedButton2 = button("FlatSpeedButton2", QStringLiteral("X"), title, tl);
  FlatSpeedButton2->setToolTip(QStringLiteral("닫기"));
  FlatSpeedButton2->setFixedWidth(24);
  root->addWidget(title);

  auto *grid = new QGridLayout();
  grid->setVerticalSpacing(3);
  grid->addWidget(new QLabel(QStringLiteral("제목"), FlatPanel_PDA_Msg), 0, 0);
  grid->addWidget(edTitle = make<QLineEdit>("edTitle", FlatPanel_PDA_Msg), 0, 1);
  root->addLayout(grid);
  FlatMemo1 = make<QPlainTextEdit>("FlatMemo1", FlatPanel_PDA_Msg);
  FlatMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab leaves the memo instead of typing a tab into the text.
  FlatMemo1->setTabChangesFocus(true);
  root->addWidget(FlatMemo1, 1);
  auto *numbers = new QGridLayout();
  numbers->setVerticalSpacing(3);
  numbers->addWidget(new QLabel(QStringLiteral("수신번호"), FlatPanel_PDA_Msg), 0, 0);
  numbers->addWidget(FlatEdit1 = make<QLineEdit>("FlatEdit1", FlatPanel_PDA_Msg), 0, 1);
  numbers->addWidget(new QLabel(QStringLiteral("발신번호"), FlatPanel_PDA_Msg), 1, 0);
  auto *sender = new QHBoxLayout();
  sender->addWidget(edCallNum = make<QLineEdit>("edCallNum", FlatPanel_PDA_Msg));
  sender->addWidget(cbxCallNums = make<QComboBox>("cbxCallNums", FlatPanel_PDA_Msg));
  numbers->addLayout(sender, 1, 1);
  root->addLayout(numbers);
  auto *bottom = new QHBoxLayout();
  bottom->addStretch(1);
  XiButton17 = button("XiButton17", QStringLiteral("전송"), FlatPanel_PDA_Msg, bottom);
  root->addLayout(bottom);

  FlatPanel_PDA_Msg->resize(320, 300);
  FlatPanel_PDA_Msg->hide();
  connect(FlatSpeedButton2, &QPushButton::clicked, FlatPanel_PDA_Msg, &QWidget::hide);
  connect(XiButton17, &QPushButton::clicked, this, &Tframe_DrvSendMsg2::XiButton17Click);
}

void Tframe_DrvSendMsg2::Prepare(int Mode, const QString &Title, const QString &Text, const QString &Receiver,
                                 const QString &FixedSender) {
  edTitle->setText(Title);
  FlatMemo1->setPlainText(Text);
  FlatEdit1->setText(Receiver);
  // The fixed number is shown in its edit; senders_ is left as it was, since the send does not
  // read it while the edit is shown.
  if (Mode == 1) {
    edCallNum->setText(FixedSender);
    edCallNum->show();
    cbxCallNums->hide();
    return;
  }
  edCallNum->clear();
  edCallNum->hide();
  // Combo entries and senders_ are filled in the same order, because the send handler uses the
  // combo's index to pick from senders_.
  senders_ = LongMessageSenders(App().ComInfoList);
  cbxCallNums->clear();
  for (const LongMessageSender &s : senders_) cbxCallNums->addItem(s.item());
  cbxCallNums->setCurrentIndex(LongMessageSenderIndex(App().CurComIndex, int(senders_.size())));
  cbxCallNums->show();
}

void Tframe_DrvSendMsg2::ShowAt(int x, int y) {
  QFrame *p = FlatPanel_PDA_Msg;
  // The inner minimum keeps the right and bottom edges inside, the outer maximum the left and top:
  // at x 580 a panel 320 wide in a window 800 wide goes to 480. In a window smaller than the panel
  // the position is 0, so the title stays in view.
  p->move(qMax(0, qMin(x, window_->width() - p->width())), qMax(0, qMin(y, window_->height() - p->height())));
  p->raise();
  p->show();
  FlatMemo1->setFocus();
}

void Tframe_DrvSendMsg2::XiButton17Click() {
  QString from;
  // Asks for the edit's own hidden flag, which Prepare sets, and not whether it is on screen. With
  // no valid combo entry the sender stays empty and is passed on like that.
  if (!edCallNum->isHidden())
    from = edCallNum->text();
  else if (const int i = cbxCallNums->currentIndex(); i >= 0 && i < senders_.size())
    from = senders_[i].tel;
  // Disabled during the call, so a click handled meanwhile cannot start a second send.
  XiButton17->setEnabled(false);
  const LongMessageResult r =
      SendLongMessage(MsgSenderLib(), edTitle->text(), FlatMemo1->toPlainText(), FlatEdit1->text(), from);
  XiButton17->setEnabled(true);
  ShowInfo(r.message, QString(), window_);
  // Only a reported success closes the panel and reaches OnSent.
  if (!r.sent) return;  // the texts stay for another try
  FlatPanel_PDA_Msg->hide();
  // The owner counts the message once this handler has returned.
  if (OnSent)
    QTimer::singleShot(0, this, [this] {
      if (OnSent) OnSent();
    });
}

void InstallLongMessagePanel() {
  WindowPanels().openLongMessage = [](Tfrm_DRAV2_S2A &window, const LongMessageDraft &d, std::function<void()> sent) {
    // Only direct children are searched, which is where the constructor puts the panel; a second
    // opening therefore reuses it.
    auto *panel = window.findChild<Tframe_DrvSendMsg2 *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) panel = new Tframe_DrvSendMsg2(&window);
    // Replaced at each opening, so a send is reported to the order the panel was last opened for.
    panel->OnSent = std::move(sent);
    panel->Prepare(d.mode, d.title, d.text, d.receiver, d.sender);
    panel->ShowAt(580, 170);
  };
}

}  // namespace drav
