#pragma once
// The caller-ID server's lines: the call line it announces a call with and what it becomes (the
// record an order window opens with), the login line of the link, and the call line the
// recent-calls list makes to reopen a call.
//
// Call line: "C" (take the call at once) or "A" (offer it with the ask-first panel), directly
// followed by fields separated by ";": f0 call number; f1 the called company's code; f2, f3, f4;
// f5 the caller's number; f6; f7 driver number (100 or more for a driver's call); f8 customer
// number; f9 order number. Fields after the eleventh are ignored; fields missing at the end read
// as empty.
#include "core/session/company_scope.h"
#include "core/types/records.h"

#include <QString>
#include <QStringList>

#include <array>

#include <optional>

namespace drav {

// The fields of a call line (f0 ...), without its first character; nullopt unless the line begins
// with "C" or "A".
std::optional<QStringList> CallLineFields(const QString &line);

// The companies a call is taken for, as values: the session's company list and its settings rows.
struct CallCompanies {
  CompanyScope scope;               // the company list (ComInfoList)
  QVector<TCom_Init_Val> settings;  // their settings rows (ComInitVals), parallel to scope.companies
};

// The record an order window opens with for the call line, for the called company found in the
// company list (branch "100"; the own company, entry 0, when the code is not in the list), with its
// area lists from its settings row. source: 1 from the caller-ID link or the telephony receiver, 0
// from the recent-calls list. nullopt when the line is not a call line or there is no company list.
std::optional<TCallData> CallDataFromLine(const QString &line, int source, const CallCompanies &companies);

// The line the link logs in with: "MCID:" + own company key + ";" + line 1 + ";" + line 2 + ";" +
// line 3 + ";" + user number + ";" + user ID + ";" + user name; with click-to-call kind 1, "with
// caller ID" set and a CTI user ID that is not blank, followed by ";" + that CTI user ID.
QString BuildCidLoginLine(const QString &ownComKey, const std::array<QString, 3> &lines, const TUser_Info &user,
                          const TCTI_Server &cti);

// The "C" line that reopens a call of the recent-calls list: f0 call number, f1 company code, f2
// and f5 the caller's number, f3 and f4 empty, f6 "0"; a driver (driver number 100 or more) gives
// f7 the driver number and f8 "0", anyone else f7 "0" and f8 the customer number. No order number.
QString RecentCallLine(const QString &callNo, const QString &comNo, const QString &telNo, int drvNo,
                       const QString &custNo);

}  // namespace drav
