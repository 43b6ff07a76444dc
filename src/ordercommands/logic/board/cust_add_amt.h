#pragma once
// 신용차액조정 (mnCustAddAmt): the credit difference of an order paid on credit, the amount by which
// the driver's fare is below the customer's charge. The board's click on the credit-difference
// column runs it as well as the board's menu.
#include "ordercommands/logic/board/board_command.h"

namespace drav {

class CustAddAmtCommand : public BoardCommand {
 public:
  BoardMenuItem item() const override;
  QList<BoardMenu> menus() const override { return {BoardMenu::Main}; }
  // Its panel pan_Cust_Add_Amt is not built yet.
  bool built() const override { return false; }
  // The first row's taking company (f_icom_no followed by f_icoms_no) is one of allComKeys and the
  // order is still open: waiting, dispatched, picked up or not dispatched (00, 01, 02, 05).
  bool enabledFor(const CommandSubject &subject) const override;
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

}  // namespace drav
