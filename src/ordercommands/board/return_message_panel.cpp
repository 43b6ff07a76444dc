/*
 * Sends the return message for the orders selected on the board and shows the progress as a
 * counter. setUp must come before use, since it supplies the database, the sender and the two
 * callbacks into the board. The selection isn't stored here: it is asked for again at each counter
 * refresh and at each sending.
 */
#include "ordercommands/board/return_message_panel.h"

#include "ui/widget_build.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {
// counter(3, 10) gives "( 3 / 10 )".
QString counter(int sent, int selected) {
  return QStringLiteral("( ") + QString::number(sent) + QStringLiteral(" / ") + QString::number(selected) +
         QStringLiteral(" )");
}
}  // namespace

ReturnMessagePanel::ReturnMessagePanel(QWidget *parent, ReturnMessageSettings settings)
    : QFrame(parent), settings_(std::move(settings)) {
  setObjectName(QStringLiteral("pnSmsSend"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(6, 4, 6, 6);
  btnClose = ui::panelTitle(this, QStringLiteral("반품문자 보내기"), "btnClose", root);
  FlatPanel104 = ui::label("FlatPanel104", counter(0, 0), this, root);
  FlatPanel104->setAlignment(Qt::AlignCenter);
  FlatPanel104->setMinimumHeight(28);
  auto *buttons = new QHBoxLayout;
  XiButton11 = ui::button("XiButton11", QStringLiteral("보내기"), this, buttons);
  XiButton12 = ui::button("XiButton12", QStringLiteral("전체선택"), this, buttons);
  root->addLayout(buttons);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
  connect(XiButton11, &QPushButton::clicked, this, &ReturnMessagePanel::XiButton11Click);
  connect(XiButton12, &QPushButton::clicked, this, &ReturnMessagePanel::XiButton12Click);
  resize(240, 110);
  hide();
}

// The sender is kept as a bare pointer, so it must outlive the panel's use of it. Either callback
// may be empty: the selection then counts as none.
void ReturnMessagePanel::setUp(const CommandEnv &env, TMsgSender *sender, const QString &from,
                               std::function<QList<int>()> selectedOrders, std::function<void()> selectAll) {
  env_ = env;
  sender_ = sender;
  from_ = from;
  selectedOrders_ = std::move(selectedOrders);
  selectAll_ = std::move(selectAll);
}

void ReturnMessagePanel::ShowCounter() {
  FlatPanel104->setText(counter(0, selectedOrders_ ? int(selectedOrders_().size()) : 0));
}

void ReturnMessagePanel::XiButton12Click() {
  if (selectAll_) selectAll_();
  ShowCounter();
}

void ReturnMessagePanel::XiButton11Click() {
  // Taken once, so the total in the counter stays fixed while events are processed during sending.
  const QList<int> orders = selectedOrders_ ? selectedOrders_() : QList<int>();
  const int selected = int(orders.size());
  int sent = 0;
  if (env_.db && sender_) {
    sent = SendReturnMessages(*env_.db, *sender_, settings_, orders, from_, [this, selected](int s, int) {
      FlatPanel104->setText(counter(s, selected));
      // Repaints the counter between messages. Input is held back, so the send button can't start
      // a second run inside this one.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  }
  // Without a database or sender the count stays 0, and the operator still gets the result
  // message.
  Tell(env_, ReturnMessagesDone(selected, sent));
  hide();
}

}  // namespace drav
