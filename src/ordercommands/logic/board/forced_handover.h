#pragma once
// "오더 직권 인수의뢰" (M_N_706): the focused order handed over to a member company of another work
// group, chosen in the hand-over panel pan_Direct_com from a search of the companies
// (SearchHandOverCompanies); the receiving company is alerted by the order-pass signal.
#include "core/orders/order_pass.h"
#include "ordercommands/logic/board/board_command.h"

#include <QVector>

#include <optional>

namespace drav {

// A company of the hand-over search.
struct HandOverCompany {
  int grpNo = 0;
  QString comNo, comsNo;
  QString company;  // company name + "-" + branch name
  QString tel, boss;
  QString banList;  // the company's f_ban_list: the keys of companies whose orders it refuses
};

// Whether a search text (trimmed) is long enough: more than 2 bytes.
bool HandOverSearchTextLongEnough(const QString &text);

// The active member companies (their settings row with f_ban_list), not the association, no
// work-group master, none of the own companies (ownKeys), ordered by group, company and branch
// name. A text that is a positive number matches the company numbers beginning with it; any other
// text the company or branch names containing it and, unless it is "서울" or "경기", the service
// areas containing it. The text is a bound value. nullopt on a database error.
std::optional<QVector<HandOverCompany>> SearchHandOverCompanies(DbConnection &db, const QString &text,
                                                                const QStringList &ownKeys);

// "OK" on a company: refused with "오더 공유가 제한된 회원사에게는인수 의뢰할 수 없습니다." when its ban
// list holds the order's intake company; otherwise, after the operator's yes, PassOrderToCompany
// with the signal; error 7 when nothing was handed over, "1건의 오더를 직권인수 의뢰 하였습니다."
// when it was (the row is then read again).
CommandOutcome RequestForcedHandOver(const CommandEnv &env, const CommandSubject &subject,
                                     const HandOverCompany &company, const OrderPassSignal &signal);

// Opens the hand-over panel for the order (nothing without it).
CommandOutcome M_N_706Click(const CommandEnv &env, const CommandSubject &subject);

class ForcedHandOverCommand : public FocusedOrderCommand {
 public:
  ForcedHandOverCommand() : FocusedOrderCommand({QStringLiteral("M_N_706"), QStringLiteral("오더 직권 인수의뢰")}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return M_N_706Click(env, subject);
  }
};

}  // namespace drav
