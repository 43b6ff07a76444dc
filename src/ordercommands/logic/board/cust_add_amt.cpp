#include "ordercommands/logic/board/cust_add_amt.h"

#include "shell/logic/board/board_columns.h"

namespace drav {

BoardMenuItem CustAddAmtCommand::item() const {
  return {QStringLiteral("mnCustAddAmt"), QStringLiteral("신용차액조정"), false, -1, {}};
}

bool CustAddAmtCommand::enabledFor(const CommandSubject &s) const {
  if (s.rows.isEmpty()) return false;
  const BoardRecord &r = s.rows.first();
  static const QStringList kOpen = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                    QStringLiteral("05")};
  return s.companies.isMember(r.value(7).toString(), r.value(8).toString()) &&
         kOpen.contains(r.value(kBoardFieldStatus).toString());
}

CommandOutcome CustAddAmtCommand::run(const CommandEnv &, const CommandSubject &) {
  // Not reached while the command is not built (the registry runs built commands only).
  return {CommandOutcome::Refused, {}, false, false};
}

}  // namespace drav
