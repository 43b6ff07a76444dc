#pragma once
// The account check's reply: balance, SMS count and card balance of one company, and for the own
// company its login and acceptance amounts, internet-reception flag, page address and notice keys.
#include "core/types/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace drav {

class AlertSound;

// "@" then fields separated by ";": the fields after the "@"; the text after the last ";" is one
// more field (empty when the reply ends with ";"). Empty when the reply does not begin with "@".
QStringList AccountReplyFields(const QString &reply);

// Notice keys compare as numbers: two digit strings by their value (any length, leading zeros
// ignored), an empty key below every other; other texts as text. <0, 0 or >0.
int CompareNoticeKeys(const QString &a, const QString &b);

struct AccountCheckResult {
  bool hostFailure = false;  // "Fail": the account service's next request goes to its other host
  bool updated = false;      // the company's entry took the reply's values
  bool newNotice = false;    // a notice key newer than the last one seen
};

// Applies a reply to entry companyIndex of the company list `companies` (the session's ComInfoList)
// only while the index lies inside the list as loaded, that is, the entry has its settings row in
// `settings` (ComInitVals); checkMode 1 (own company) also takes the own company's fields and the
// notice keys, storing a newer key in lastNoticeKey. A field the reply does not carry counts as
// empty (0 as a number).
AccountCheckResult ApplyAccountReply(const QString &reply, int companyIndex, int checkMode,
                                     QVector<TCom_Info> &companies, const QVector<TCom_Init_Val> &settings,
                                     QString &lastNoticeKey);

// The account check's handler on the main thread, with the largest notice key seen in this run.
class AccountCheck {
 public:
  QString LastNoticeKey;
  // Applies the reply; "Fail" switches the account service's host; a new notice plays sound
  // file 3 and calls showNotices (the notice viewer opened or brought to the front, its list reloaded).
  AccountCheckResult handleReply(const QString &reply, int companyIndex, int checkMode, QVector<TCom_Info> &companies,
                                 const QVector<TCom_Init_Val> &settings, AlertSound &sound,
                                 const std::function<void()> &showNotices);
};

}  // namespace drav
