#pragma once
// The long-message panel's rules: the sender numbers it offers, which one it starts on, and the
// send itself (a long message with its title to a mobile number, SMS parts to any other number).
#include "core/types/records.h"

#include <QList>
#include <QString>
#include <QVector>

namespace drav {

class TMsgSender;

// A sender the panel offers: a company of the session's list.
struct LongMessageSender {
  QString comKey;
  QString label;  // company name, "-", branch name
  QString tel;
  int smsBalance = 0;
  QString item() const { return tel + QStringLiteral(" :") + label; }
};

// Every company of the list but the "--전체--" entry, in list order.
QList<LongMessageSender> LongMessageSenders(const QVector<TCom_Info> &companies);
// The sender chosen at start: the company selected in the main window when it is a member
// (list index 2 or more, one place up in the senders), else the own company.
int LongMessageSenderIndex(int curComIndex, int senderCount);

// A receiver beginning "010" or "011" (after trimming) gets a long message with its title.
bool TakesLongMessage(const QString &receiver);

struct LongMessageResult {
  bool sent = false;
  bool longMessage = false;
  // What the panel shows: "LMS 메시지를 발송 했습니다.", "SMS 메시지를 발송 했습니다.", or the
  // standard error 8 after a failure.
  QString message;
};
LongMessageResult SendLongMessage(TMsgSender &sender, const QString &title, const QString &text,
                                  const QString &receiver, const QString &from);

}  // namespace drav
