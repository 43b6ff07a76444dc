#pragma once
// The panel "신용차액 조정" (pan_Cust_Add_Amt) over the board: the order's customer charge
// (read-only), the credit difference to pick or type, OK and close. OK applies the difference
// (UpdateCustAddAmt) and calls `done` after a change so that the board reads the row again.
#include "ordercommands/logic/board/board_command.h"

#include <QFrame>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace drav {

class CustAddAmtPanel : public QFrame {
  Q_OBJECT
 public:
  explicit CustAddAmtPanel(QWidget *parent);
  QLineEdit *edCust_Add_Amt = nullptr;         // "고객요금", read-only
  QComboBox *ComboBox3 = nullptr;              // "가중요금", editable
  QPushButton *btnCustAddAmtUpdate = nullptr;  // "OK"
  QPushButton *btnClose = nullptr;             // "X" (닫기)

  // Fills the panel from the focused order and keeps what OK needs; focuses the difference.
  void mnCustAddAmtClick(const CommandEnv &env, const CommandSubject &subject, std::function<void()> done);
  void btnCustAddAmtUpdateClick();

 protected:
  // Enter in the difference is swallowed and presses OK (ComboBox3KeyPress).
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CommandEnv env_;
  CommandSubject subject_;
  std::function<void()> done_;
};

}  // namespace drav
