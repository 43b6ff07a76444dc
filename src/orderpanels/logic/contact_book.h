#pragma once
// The contact book of the order window without widgets: the customers registered under the
// order's customer (q_customer.f_c_cust_no), searched by name or telephone, linked, unlinked and
// kept in a small card, and the customer's memo. Plain logic; the panel shows it.
#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/write_action.h"
#include "orderentry/logic/order_record.h"

#include <QString>
#include <QStringList>

namespace drav {

// The list's scope: "그룹전체" (contacts of the customer's group), "개인거래처" (the customer's
// own) and "전체고객" (every customer of the member company).
enum class ContactMode { Group, Own, All };

struct ContactSearchRequest {
  int custNo = -1;    // the order's customer; below 1: an empty list
  int custGroup = 0;  // the order's customer group (f_cust_group_cd)
  ContactMode mode = ContactMode::Group;
  QString text;           // the search box
  QString comNo, comsNo;  // the window's member company and branch
};

// The fields the list reads, in order (never the customer's password).
const QStringList &ContactFields();

// Whether "조회" searches: in "전체고객" only with at least 2 bytes of trimmed text in code page 949
// (one Hangul syllable; one Latin letter is not enough).
bool ContactSearchWanted(ContactMode mode, const QString &text);

// The text is a telephone search when its digits read as a number from 1 to 2147483647: the
// dashed form of those digits (empty for a name search).
QString ContactPhonePrefix(const QString &text);

// At most 100 rows of the member company by name, department and user; every typed text bound.
ListStatement ContactSearchStatement(const ContactSearchRequest &request, const Dialect &dialect);

// "거래처로등록" and a customer picked in the search popup: the customer becomes a contact of the
// order's customer. "해제": a contact stands alone again.
bool LinkContact(DbConnection &db, int contactNo, int ownerNo);
bool UnlinkContact(DbConnection &db, int contactNo);
inline const QString kUnlinkContactQuestion = QStringLiteral(
    "현재 선택된 주요거래처를 해제하시겠습니까?\r\r------------------------------------------\r\r해제하시면 "
    "선택된 고객은 해당 고객의\r\r주요거래처로부터 독립됩니다.");

// "고객 메모" saved: the customer's note (f_etc), trimmed.
bool SaveCustomerMemo(DbConnection &db, int custNo, const QString &memo);
// The customer's note as stored (empty when none or on an error).
QString ReadCustomerMemo(DbConnection &db, int custNo);

// A new contact in the card: payment "01", no number, registered today.
OrderRecord NewContactCard(const QString &today);

// The checks before a contact is saved, in order; an empty message when it may be saved. The
// focus names the card field: "f_cust_ID", "f_cust_nm" or "f_s_point".
struct ContactCheck {
  QString message;
  QString focus;
};
inline const QString kNoBaseDongCodeText =
    QStringLiteral("기준동 코드가 입력되지 않았습니다.\r\r정상적인 절차로 입력하십시오.");
ContactCheck CheckContactCard(DbConnection &db, const OrderRecord &card, const QString &comNo, const QString &comsNo);

// The card made ready for its post: phones formatted with their search keys, the name keys, the
// contact belonging to the order's customer, the member company.
struct ContactOwner {
  int custNo = 0;  // the order's customer
  int grpNo = 0;
  QString comNo, comsNo;
};
void PrepareContactForSave(OrderRecord &card, const ContactOwner &owner);

struct ContactSaveOutcome {
  bool saved = false;
  int custNo = 0;
  WriteOutcome outcome = WriteOutcome::NotApplied;
  QString reason;
};
// Posts the card (PrepareContactForSave first): a new contact takes the next customer number,
// and a blank ID that number too; a typed ID and password stay. A post that fails leaves a new
// card without number and a blank ID again, and everything else the operator typed.
ContactSaveOutcome SaveContact(DbConnection &db, OrderRecord &card, const ContactOwner &owner);

// Where "저장후 접수" puts the saved contact: the start (1) or arrival (2) block that last had the
// focus, else the start block of a fetch order (type "03"), else the arrival block.
int ContactAcceptBlock(int activeBlock, const QString &orderType);

}  // namespace drav
