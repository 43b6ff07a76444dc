#pragma once
// The member-company information check after login: which of the operator's companies still has
// to confirm its business data (registration name, representative, numbers, phone, base dong and
// address), and the checks and update of the confirmed data. Plain logic over a connection.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QString>
#include <QVector>

namespace drav {

// Index in the list of the first company whose data is unconfirmed (never confirmed, or no
// registration name); -9 when none is, or on the first database error. Entries without a proper
// company number ("-", not 4 characters) are skipped.
int FindUncheckedCompany(DbConnection &db, const QVector<TCom_Info> &companies);

// The data of one company as the window shows and stores it.
struct CompanyCheckData {
  int grpNo = 0;
  QString comNo, comsNo;
  QString comName;  // f_com_nm (shown only)
  QString vatName;  // f_VAT_com_name, or f_com_nm when that is empty
  QString boss;
  QString businessNo;  // f_ssno
  QString secondNo;    // f_b_ssno: the representative's resident number or the corporate number
  QString tel;
  QString areaName;  // f_area, the base dong
  QString areaCode;  // f_area_cd
  QString address;
};

// Reads the company's row; false when there is none or on a database error.
bool LoadCompanyCheckData(DbConnection &db, const TCom_Info &company, CompanyCheckData &out);

// The first check the data fails, as the message the operator sees; empty when it passes.
// The business number and the second number are checked without their blanks.
QString CompanyCheckRefusal(const CompanyCheckData &d);

// Stores the data (the numbers without blanks) with the confirmation time now. False on a
// database error.
bool StoreCompanyCheckData(DbConnection &db, const CompanyCheckData &d);

// The resident number as shown before the operator retypes it: its first seven characters, the
// rest as "*". A corporate number (or anything not 13 digits) is shown as it is.
QString MaskedResidentNo(const QString &number);

}  // namespace drav
