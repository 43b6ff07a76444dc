#pragma once
// 신용차액조정 (mnCustAddAmt): the credit difference of an order paid on credit, the amount by which
// the driver's fare is below the customer's charge. The board's click on the credit-difference
// column runs it as well as the board's menu; it opens the panel "신용차액 조정" over the board, whose
// OK button applies the new difference (UpdateCustAddAmt): the fare and the driver's extra amount
// move by the opposite amount, the customer's charge stays.
#include "ordercommands/logic/board/board_command.h"

#include <QString>

#include <optional>

namespace drav {

class CustAddAmtCommand : public BoardCommand {
 public:
  BoardMenuItem item() const override;
  QList<BoardMenu> menus() const override { return {BoardMenu::Main}; }
  // The first row's taking company (f_icom_no followed by f_icoms_no) is one of allComKeys and the
  // order is still open: waiting, dispatched, picked up or not dispatched (00, 01, 02, 05).
  bool enabledFor(const CommandSubject &subject) const override;
  // Opens the panel for the focused order (the menu's or the click's re-read).
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

// The choices of the panel's "가중요금" list.
QStringList CustAddAmtChoices();

// The amounts the panel opens with: the order's credit difference and its customer charge, with
// thousands separators.
QString CustAddAmtText(const CommandSubject &subject);
QString CustTotAmtText(const CommandSubject &subject);

// What applying a typed difference did.
enum class CustAddAmtResult {
  Unchanged,  // the same difference: nothing to write
  Applied,    // stored (and, for a published order, its payment change queued and announced)
  BadValue,   // not a whole number, or the fare would fall below zero: nothing written
  Stale,      // the order changed since it was read: nothing written (error 4 told)
  Failed,     // the database failed: nothing written (error 7 told, or the connection notice)
};

// Applies the typed difference (blanks around it and thousands separators allowed) to the focused
// order as it was read: the fare f_tot_amt and the driver's extra f_DRV_add_amt move by old - new,
// f_cust_add_amt becomes the new one, in the table of the row's kind and only while the order's
// change stamp is the one read (the stamp is renewed). For an order published on the partner
// platform (a platform id longer than 5 characters) the payment change is queued in the same
// transaction and the platform is told after it is stored.
CustAddAmtResult UpdateCustAddAmt(const CommandEnv &env, const CommandSubject &subject, const QString &typed);

}  // namespace drav
