/*
 * Sends the pickup notice for return orders and prints remittance receipts. SendReturnMessages
 * takes order numbers, reads each order for the configured company, picks a receiver from two of
 * its fields and sends a short or a long text built on the settings' headers. Of the two commands,
 * the message one opens the panel and sends nothing itself, while the receipt one prints directly,
 * for the focused order or for the ticked ones.
 */
#include "ordercommands/logic/board/return_messages.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/messages/sms_notices.h"
#include "core/openers/partners.h"
#include "core/settings.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/receipts.h"
#include "shell/logic/board/board_rows.h"

namespace drav {

// The members' built-in texts are passed as fallbacks for the two headers, so `s` must be
// constructed with its defaults before the keys are read.
ReturnMessageSettings ReturnMessageSettings::fromSettings(const Settings &settings) {
  ReturnMessageSettings s;
  s.company = ReturnPickupCompany::fromSettings(settings).comNo;
  s.longHeader = settings.text(kKeyReturnLongHeader, s.longHeader);
  s.shortHeader = settings.text(kKeyReturnShortHeader, s.shortHeader);
  return s;
}

// Only the first three characters after trimming decide; length and the remaining digits are not
// looked at. A number written "+82 10..." yields "+82" and does not count as mobile.
bool IsReturnMobile(const QString &number) {
  static const QStringList prefixes = {QStringLiteral("010"), QStringLiteral("011"), QStringLiteral("016"),
                                       QStringLiteral("017"), QStringLiteral("018"), QStringLiteral("019"),
                                       QStringLiteral("050")};
  return prefixes.contains(number.trimmed().left(3));
}

QString ReturnMessageReceiver(const QString &tel, const QString &addr) {
  if (IsReturnMobile(tel)) return tel.trimmed();
  if (IsReturnMobile(addr)) return addr.trimmed();
  return {};
}

QString ReturnMessageSubject(const ReturnOrder &order) { return order.shop + QStringLiteral(" 반품(교환)상품 회수"); }

QString ReturnShortText(const ReturnMessageSettings &settings, const ReturnOrder &o, const QString &sender) {
  return settings.shortHeader + o.tracking + QStringLiteral("\r\n구입처:") + o.shop + QStringLiteral("\r\n품명:") +
         o.goods + QStringLiteral("\r\n") + sender + QStringLiteral(" 로 연락주시면, 바로 회수하겠습니다.");
}

QString ReturnLongText(const ReturnMessageSettings &settings, const ReturnOrder &o, const QString &sender) {
  return settings.longHeader + o.tracking + QStringLiteral("\r\n거래처명 : ") + o.shop +
         QStringLiteral("\r\n상품명 : ") + o.goods + QStringLiteral("\r\n\r\n") + sender +
         QStringLiteral(" 로 연락주시면, 바로 회수하겠습니다.\r\n감사합니다.\r\n");
}

int SendReturnMessages(DbConnection &db, TMsgSender &sender, const ReturnMessageSettings &settings,
                       const QList<int> &orderNos, const QString &from, const std::function<void(int, int)> &progress) {
  int sent = 0;
  for (int i = 0; i < orderNos.size(); ++i) {
    if (const std::optional<ReturnOrder> o = ReadReturnOrder(db, settings.company, orderNos[i])) {
      const QString to = ReturnMessageReceiver(o->tel, o->addr);
      bool ok = false;
      // `to` is already trimmed, so the prefix test holds for numbers stored with blanks. An empty
      // receiver matches neither branch and leaves `ok` false.
      if (to.startsWith(QLatin1String("050")))
        ok = SendSmsInParts(sender, ReturnShortText(settings, *o, from), to, from);
      else if (!to.isEmpty())
        ok = SendLmsMessage(sender, ReturnMessageSubject(*o), ReturnLongText(settings, *o, from), to, from);
      if (ok) ++sent;
    }
    // Called for skipped and failed orders too, so `done` reaches the list size. With three orders
    // of which the second is not found, and the others sent, the calls are (1,1), (1,2), (2,3).
    if (progress) progress(sent, i + 1);
  }
  return sent;
}

QString ReturnMessagesDone(int selected, int sent) {
  return QString::number(selected) + QStringLiteral("건 중 ") + QString::number(sent) +
         QStringLiteral("건을 전송했습니다");
}

CommandOutcome ReturnMessageCommand::run(const CommandEnv &env, const CommandSubject &subject) {
  if (BoardCommandViews *views = CommandViews()) views->OpenReturnMessagePanel(env, subject);
  return {CommandOutcome::Done, {}, false, false};
}

CommandOutcome RemittanceReceiptCommand::run(const CommandEnv &env, const CommandSubject &subject) {
  if (subject.ticked.isEmpty()) {
    int kind = 0;
    const int orderNo = FocusedOrderNo(subject);
    // The table kind comes from the board row carrying the focused order's number; without such a
    // row it stays 0, the current orders. The isEmpty test must come before r[0].
    for (const BoardRecord &r : subject.rows)
      if (!r.isEmpty() && r[0].toInt() == orderNo) kind = BoardRowTableKind(r);
    PrintRemittanceReceipt(env.owner, {orderNo, kind});
    return {CommandOutcome::Done, {}, false, false};
  }
  // The question comes before the completed orders are picked out, so a tick list without any
  // completed order is still asked about, prints nothing and ends as Done.
  if (!AskYesCancel(env, QStringLiteral("체크된 오더의 송금영수증을 일괄로 출력합니다.")))
    return {CommandOutcome::Declined, {}, false, false};
  // Each completed ticked order in board order; one without receipt rows is left out (the form
  // closes quietly) and the batch goes on.
  for (const BoardRecord &r : ReceiptBatchRows(subject.ticked))
    PrintRemittanceReceipt(env.owner, {r[0].toInt(), BoardRowTableKind(r)});
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
