/*
 * Lists the companies a message can be sent from, finds the starting one, and sends the message as
 * a long message or in SMS parts depending on the receiver's number.
 */
#include "orderpanels/logic/long_message.h"

#include "core/codes/code_tables.h"
#include "core/messages/sms_notices.h"

namespace drav {

QList<LongMessageSender> LongMessageSenders(const QVector<TCom_Info> &companies) {
  QList<LongMessageSender> out;
  for (int i = 0; i < companies.size(); ++i) {
    if (i == 1) continue;  // "--전체--" is no company
    const TCom_Info &c = companies[i];
    out.append({c.ComKey.str(), c.ComLabel, c.f_tel, c.f_sms_cnt});
  }
  return out;
}

// Undoes the gap left by the entry skipped at list index 1: company index 3 is sender 2, while 0
// and 1 give sender 0. With no senders the result is still 0, so an empty list must be checked
// before indexing.
int LongMessageSenderIndex(int curComIndex, int senderCount) {
  const int index = curComIndex >= 2 ? curComIndex - 1 : 0;
  return index < senderCount ? index : 0;
}

bool TakesLongMessage(const QString &receiver) {
  const QString r = receiver.trimmed();
  return r.startsWith(QLatin1String("010")) || r.startsWith(QLatin1String("011"));
}

LongMessageResult SendLongMessage(TMsgSender &sender, const QString &title, const QString &text,
                                  const QString &receiver, const QString &from) {
  LongMessageResult r;
  const QString to = receiver.trimmed();
  r.longMessage = TakesLongMessage(to);
  // The SMS way has no title, so it is dropped there.
  r.sent = r.longMessage ? SendLmsMessage(sender, title, text, to, from.trimmed())
                         : SendSmsInParts(sender, text, to, from.trimmed());
  if (r.sent)
    r.message =
        r.longMessage ? QStringLiteral("LMS 메시지를 발송 했습니다.") : QStringLiteral("SMS 메시지를 발송 했습니다.");
  else
    r.message = ErrorMessage(8, false);
  return r;
}

}  // namespace drav
