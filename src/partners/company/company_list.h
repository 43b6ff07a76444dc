#pragma once
// The company list of a logged-in association, work-group manager or call centre: the member
// companies it works for, their key lists, the poll request lines, and small company look-ups.
#include "core/db/connection.h"

#include <QString>
#include <QStringList>

namespace drav {

// Fills ComInfoList from element 1 on (element 0, the own company, stays as it is), sizes ComInitVals
// and writes the scheduler's request lines. smallGroupNo: the small group the own company leads, else 0.
// The keys are taken by value: callers often pass the own company's fields, which the list moves.
void LoadComInfoList(DbConnection &db, int grpNo, QString comNo, QString comsNo, int smallGroupNo);

// The own company and the shown member companies, with and without temporarily transferred members.
struct CompanyKeyLists {
  QStringList shown;
  QStringList shownNoTmp;
};
CompanyKeyLists BuildCompanyKeyLists();
// Keys as a comma-separated text, each in single quotes (for display and logs; SQL binds the keys).
QString QuotedKeyList(const QStringList &keys);

// The host name and first IPv4 address of this workstation; false with an error text when the
// name cannot be read.
bool GetHostNameAndIp(QString &hostName, QString &address, QString &error);

QString GetCompanyHp(DbConnection &db, const QString &comNo, const QString &comsNo);

}  // namespace drav
