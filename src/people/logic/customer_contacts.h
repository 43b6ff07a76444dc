#pragma once
// A customer's main contacts: other customers of the same company and branch whose f_c_cust_no
// holds its number. Their list (filtered by a name or name-key prefix, the password never read),
// the values a new contact starts with, the contact's save with its checks, numbering and ID, and
// the unlink. Plain logic on a connection; the customer register shows it.
#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace drav {

// The customer shown in the record panel, whose contacts are listed.
struct MainContactOwner {
  int grpNo = 0;
  QString comNo, comsNo;
  int custNo = 0;
  QString custNm;
};
MainContactOwner MainContactOwnerOf(const RecordEditor &customer);

// The contacts of the owner (company key and f_c_cust_no), only those whose name or one of its
// nine name keys begins with the trimmed name text when one is given; by customer number.
ListStatement MainContactsStatement(const MainContactOwner &owner, const QString &name, const Dialect &dialect);
// Reads them; false on a database error (rows then empty).
bool LoadMainContacts(DbConnection &db, const MainContactOwner &owner, const QString &name, ListRows &rows);
// The list's 13 columns: number, ID, the masked password, group code, payment name, name,
// department, user, mobile, phone, extension, order-form name, base dong.
QVector<ListColumn> MainContactColumns(const CodeTable &codes);

// The values "신규" starts a contact with: the owner's company, the default password, cash
// payment, telephone orders, registered today, belonging to the owner. Other columns take the
// table's defaults.
QVariantMap NewContactValues(const MainContactOwner &owner, const QString &today, const QString &defaultPassword);

enum class ContactField { None, Name, BaseDong };
struct ContactSaveResult {
  SaveOutcome outcome;
  ContactField focus = ContactField::None;
  int custNo = 0;
  // The number request could not read (the database did not answer): nothing written, the window
  // shows the connection-failure notice instead of a message.
  bool unreachable = false;
};
inline const QString kContactNothingText = QStringLiteral("저장할 데이터가 없습니다.");
inline const QString kContactNoNameText = QStringLiteral("회사명을 확인하십시오.");
inline const QString kContactNoDongText = QStringLiteral("기준동을 확인하십시오.");
inline const QString kContactNoDongCodeText =
    QStringLiteral("기준동 코드가 입력되지 않았습니다.\r\r정상적인 절차로 입력하십시오.");
inline const QString kContactChangedText = QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다.");

// Saves a new or changed contact: the checks in order (each refusing with its text and field), the
// phones in their dashed form, the search keys, a typed password, for a new contact a customer
// number (RequestNewCustNo), and the ID set to the number on every save. A failed post
// of a changed contact is cancelled (the record back in browse) with kContactChangedText; a new
// one stays open with the standard database failure.
ContactSaveResult SaveMainContact(DbConnection &db, RecordEditor &contact, const QString &typedPassword);

// "해제": the contact leaves the owner (f_c_cust_no 0) and stays a customer. False on an error.
bool UnlinkMainContact(DbConnection &db, const MainContactOwner &owner, int contactNo);
inline const QString kUnlinkFailedText = QStringLiteral("원인 미상의 오류로 작업이 취소되었습니다.");

}  // namespace drav
