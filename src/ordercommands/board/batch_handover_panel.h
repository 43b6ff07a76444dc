#pragma once
// "일괄 직권 인수/인계 작업" (FlatPanel40): the ticked orders handed over in one step to the freight
// partner (vehicle orders) or the integrated order-pass company. After a hand-over the counts blink
// a few times and the panel goes.
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/board/freight_pass.h"

#include <QFrame>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;

namespace drav {

class BatchHandOverPanel : public QFrame {
  Q_OBJECT
 public:
  explicit BatchHandOverPanel(QWidget *parent);

  QLabel *Label12 = nullptr;         // "선택하신 N건의 오더에 대해"
  QFrame *FlatPanel35 = nullptr;     // the freight partner's row
  QLabel *FlatPanel38 = nullptr;     // its count
  QPushButton *XiButton1 = nullptr;  // its OK
  QFrame *FlatPanel47 = nullptr;     // the order-pass row " 통합오더 패스로 인수 인계"
  QLabel *FlatPanel48 = nullptr;     // its count
  QPushButton *XiButton6 = nullptr;  // its OK
  QPushButton *XiButton22 = nullptr, *XiButton21 = nullptr;  // OK and "취소", not shown
  QPushButton *FlatSpeedButton22 = nullptr;                  // close

  // What the panel works with: the command's environment, the user, the companies and the board's
  // ticked rows as they are when OK is pressed.
  void setUp(const CommandEnv &env, const TUser_Info &user, const FreightPassSettings &settings,
             std::function<QList<BoardRecord>()> tickedRows);
  // Ready for `ticked` orders: the caption, the buttons on.
  void Prepare(int ticked);
  // OK: the ticked orders handed over to the target; the counts shown and blinking.
  void XiButton22Click(HandOverTarget target);

 private:
  void Timer_TransTimer();
  CommandEnv env_;
  TUser_Info user_;
  FreightPassSettings settings_;
  std::function<QList<BoardRecord>()> tickedRows_;
  QLabel *freightCaption_ = nullptr;
  QTimer Timer_Trans;
  int transCounter_ = 0;
  bool red_[2] = {false, false};
};

}  // namespace drav
