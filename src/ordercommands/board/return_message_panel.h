#pragma once
// "반품문자 보내기" (pnSmsSend): the return-pickup message to the sender of every selected board
// order, with the count sent of those selected.
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/board/return_messages.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;

namespace drav {

class TMsgSender;

class ReturnMessagePanel : public QFrame {
  Q_OBJECT
 public:
  ReturnMessagePanel(QWidget *parent, ReturnMessageSettings settings);

  QLabel *FlatPanel104 = nullptr;     // "( sent / selected )"
  QPushButton *XiButton11 = nullptr;  // "보내기"
  QPushButton *XiButton12 = nullptr;  // "전체선택"
  QPushButton *btnClose = nullptr;

  // What the panel works with: the command's environment, the message library, the sender number
  // and the board's selection (its order numbers in selection order, and selecting every row).
  void setUp(const CommandEnv &env, TMsgSender *sender, const QString &from, std::function<QList<int>()> selectedOrders,
             std::function<void()> selectAll);
  // The counter for the rows selected now.
  void ShowCounter();
  void XiButton11Click();
  void XiButton12Click();

 private:
  ReturnMessageSettings settings_;
  CommandEnv env_;
  TMsgSender *sender_ = nullptr;
  QString from_;
  std::function<QList<int>()> selectedOrders_;
  std::function<void()> selectAll_;
};

}  // namespace drav
