/*
 * Helpers the board commands share. They read columns of the re-read focused order, format the
 * command's clock, show boxes and start a history row, all from the subject or environment passed
 * in.
 */
#include "ordercommands/logic/board/board_command.h"

#include "core/orders/order_history.h"
#include "core/ui/prompt.h"

namespace drav {

QString FocusedText(const CommandSubject &subject, const char *column) {
  // A column that is not there gives an empty text, hence 0 in FocusedInt and FocusedOrderNo,
  // which FocusedOrderCommand takes as no order.
  const int i = subject.focusedOrder.indexOf(QLatin1String(column));
  return i < 0 ? QString() : subject.focusedOrder.value(i).toString().trimmed();
}

int FocusedInt(const CommandSubject &subject, const char *column) { return FocusedText(subject, column).toInt(); }

int FocusedOrderNo(const CommandSubject &subject) { return FocusedInt(subject, "f_no"); }

QVariant FocusedRaw(const CommandSubject &subject, const char *column) {
  const int i = subject.focusedOrder.indexOf(QLatin1String(column));
  // An empty text that is not null, unlike QString().
  if (i < 0 || subject.focusedOrder.isNull(i)) return QString(QLatin1String(""));
  return subject.focusedOrder.value(i).toString();
}

QString StampOf(const CommandEnv &env) {
  return (env.now ? env.now() : QDateTime::currentDateTime()).toString(QStringLiteral("hh:mm:ss"));
}

QString DayOf(const CommandEnv &env) {
  return (env.now ? env.now() : QDateTime::currentDateTime()).toString(QStringLiteral("yyyy-MM-dd"));
}

void Tell(const CommandEnv &env, const QString &text) {
  if (env.prompts && !text.isEmpty()) env.prompts->ask(PromptKind::Information, text, QString(), env.owner);
}

bool AskYesCancel(const CommandEnv &env, const QString &text) {
  // Without a prompt service the answer counts as no.
  return env.prompts && env.prompts->ask(PromptKind::YesCancel, text, QString(), env.owner) == PromptAnswer::Yes;
}

TOrderHistory UserHistory(const CommandSubject &subject, int orderNo) {
  TOrderHistory h;
  // The company's values go in first, so the order number and the user set below stand whatever
  // they held.
  if (const TCom_Info *own = subject.companies.own()) h = OwnCompanyHistory(orderNo, *own);
  h.f_order_no = orderNo;
  h.UserNo = subject.user.f_user_no;
  h.f_user_cd = subject.user.f_user_ID;
  h.f_user = subject.user.f_user_nm;
  return h;
}

}  // namespace drav
