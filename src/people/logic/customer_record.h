#pragma once
// The customer register's record: one q_customer row in a RecordEditor (its password never read,
// written only when typed), the values a new customer starts with, the clone memory, the
// driver-surcharge rules, the save with its checks, numbering and group look-up, and the delete
// with its checks. Plain logic on a connection; the window shows the outcomes.
#include "core/db/record_editor.h"
#include "core/settings.h"
#include "people/logic/group_manager_copy.h"
#include "people/logic/register_checks.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace drav {

class DbConnection;

inline constexpr int kCustomerPart = 0;

// "소득공제" (row "CARD 관련"): the customer is registered for the income deduction when
// f_deduction_cd is 1 or 2; its caption is blue then, grey (#808080) otherwise.
bool DeductionRegistered(int deductionCd);
QColor DeductionCaptionColor(int deductionCd);

// q_customer as the register reads and writes it: the password write-only.
const TableDef &CustomerRecordTable();
RecordEditor MakeCustomerRecord();
QVariantMap CustomerRecordKey(int custNo);

// ---- settings

// A rule that sets the driver surcharge of customers whose name meets a text test, in companies
// whose key begins with `companyKey`, when its condition holds.
struct DriverSurchargeRule {
  QString companyKey;
  QString text;
  bool beginsWith = false;  // the name begins with the text; otherwise contains it
  // The condition: the base dong's code does not begin with this area prefix ...
  QString notAreaPrefix;
  // ... or the payment code equals this one.
  QString payment;
  int value = 0;
};
// Entries "companyKey|text|contains or begins|notArea=NN or payment=NN|value"; a malformed entry is
// left out.
QVector<DriverSurchargeRule> ParseDriverSurchargeRules(const QStringList &entries);
// Applies every rule that matches the record (a later match wins); true when one did.
bool ApplyDriverSurcharge(const QVector<DriverSurchargeRule> &rules, RecordEditor &record);

inline const QString kKeyDriverSurchargeRules = QStringLiteral("Customers/DriverSurchargeRules");
inline const QString kKeyTwoWayRateCompanies = QStringLiteral("Customers/TwoWayRateCompanies");
// The two-way surcharge a new customer of those companies starts with.
inline constexpr int kTwoWayRateDefault = 70;

struct CustomerRegisterSettings {
  QVector<DriverSurchargeRule> surchargeRules;
  QStringList twoWayRateCompanies;           // 4-character company numbers
  QHash<QString, QString> defaultPasswords;  // by company number
  QStringList campaignCostCompanies;         // the companies that see "캠프요금"
  QString defaultGroupPassword;              // the password Enter fills into a new root group
};
inline const QString kKeyDefaultGroupPassword = QStringLiteral("Customers/DefaultGroupPassword");

// ---- new record and clone

// The 15 columns the clone memory keeps.
const QStringList &CloneColumns();
QVariantMap CloneValues(const RecordEditor &record);

struct NewCustomerContext {
  int grpNo = 0;
  QString comNo, comsNo;
  QString today;            // "yyyy-mm-dd"
  bool twoWayRate = false;  // the company starts customers with the two-way surcharge
  // The clone memory, taken when the clone box is ticked (empty otherwise).
  QVariantMap clone;
};
// The values "신규" starts a customer with. The password stays empty: the save gives the default.
QVariantMap NewCustomerValues(const NewCustomerContext &context);

// ---- save

enum class CustomerField { None, Id, GroupCode, Name, BaseDong };

struct CustomerSaveInput {
  // The family number (f_group_cd as text) when the edit started; empty for a new customer.
  QString familyAtStart;
  // The SMS boxes and "문서수발용".
  bool smsPickup = false, smsDispatch = false, smsFinish = false, smsArrival = false, docDispatch = false;
  // What the operator typed into the password edit (empty: the stored password stays).
  QString typedPassword;
  QString defaultPassword;
  QVector<DriverSurchargeRule> surchargeRules;
  // The copy from the group's manager: the operator's answer once asked, and the captions selected.
  bool managerCopyAnswered = false;
  bool managerCopyYes = false;
  CopyCaptions copyCaptions;
};

struct CustomerSaveResult {
  SaveOutcome outcome;
  CustomerField focus = CustomerField::None;
  QStringList notices;  // information shown on the way, in order
  int custNo = 0;
  int managerNo = 0;  // the manager of the customer's group, when one was found
  // The save stopped before the post to ask whether the manager's data are copied (another
  // customer manages the group and managerCopyAnswered was not set): ask, then save again.
  bool askManagerCopy = false;
  // A check or the number request could not read (the database did not answer): nothing written,
  // the window shows the connection-failure notice instead of a message.
  bool unreachable = false;
};

inline const QString kCustomerChangedText = QStringLiteral(
    "다른 사용자에 의해 데이터가 이미 변경되었습니다.\r\r따라서 현재의 수정 데이터는 반영되지 못했습니다.");
inline const QString kCustomerNoIdText = QStringLiteral("ID가 입력 되지 않았씁니다.");
inline const QString kCustomerIdTakenText = QStringLiteral("ID가 중복되었습니다.\r\r다른 아이디를 사용하십시오.");
inline const QString kCustomerBadGroupText = QStringLiteral("올바른 그룹번호를 입력하세요.");
inline const QString kCustomerNoNameText = QStringLiteral("회사명(고객명)을 입력하세요.");
inline const QString kCustomerNoDongText = QStringLiteral("기준동을 입력하세요.");
inline const QString kCustomerNoGroupText = QStringLiteral("그룹 번호가 존재하지 않습니다.");
inline const QString kCustomerNoManagerText =
    QStringLiteral("그룹 관리자는 존재하지 않습니다.\r\r그러나 데이터는 정상적으로 저장됩니다.");
// How often the number is asked for before the save gives up.
inline constexpr int kCustNoTries = 10;

// A new customer number for the register's saves, asked for before the post: asked again (at most
// kCustNoTries times in all) only while the number handed out is found held by a customer. A
// request or look that fails on the connection ends the asking at once (after one more try on a
// connection merely dropped), as unreachable; a request the database refuses ends it as well.
struct CustNoRequest {
  int custNo = 0;  // 0: none
  bool unreachable = false;
};
CustNoRequest RequestNewCustNo(DbConnection &db);

// Whether the customer manages the group of the code (svr_Chk_Grp_Mst2); No for a blank code.
CheckAnswer IsGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo,
                           const QString &groupCode);
// Whether another customer of the company and branch has the ID (a blank ID is never taken).
CheckAnswer IsCustIdTaken(DbConnection &db, const QString &custId, const QString &comNo, const QString &comsNo,
                          int ownCustNo);

// Saves the record (new or changed). Checks in order, each stopping with its message and field;
// the group's level and number reset when the family changed; phones formatted; search keys and
// SMS flags; the group's manager looked up; then the post: surcharge rules, and for a new customer
// its number (as ID too) and the default password when none was typed. On success the record is
// in browse; otherwise it stays open.
CustomerSaveResult SaveCustomerRecord(DbConnection &db, RecordEditor &record, const CustomerSaveInput &in);

// The manager of a customer's group: the q_group rows of the company and branch with the family
// (and, for a level other than 0, the level, and for a number other than 1, the number) whose
// manager is a customer of the branch, the first by group code. Failed: it could not be read.
enum class GroupManagerFound { Manager, NoManager, NoGroup, Failed };
struct GroupManagerLookup {
  GroupManagerFound found = GroupManagerFound::Failed;
  int custNo = 0;
};
GroupManagerLookup LookupGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, int groupCd,
                                      int level, int groupsCd);

// The search keys of the name, department, user and phones (f_cust_nm_1 .. f_cust_hp_2) from the
// record's values; a phone in its dashed form (a blank one stays blank). Shared with the record's
// main contacts.
void SetCustomerSearchKeys(RecordEditor &record);
QString CustomerPhoneText(const QString &text);

// ---- delete

inline const QString kCustomerManagerDeleteText = QStringLiteral("그룹 관리자로 등록된 고객은 삭제할 수 없습니다.");
inline const QString kCustomerOrdersDeleteText = QStringLiteral("이미 오더를 발생시킨 고객은 삭제할 수 없습니다.");
inline const QString kCustomerDeleteQuestion = QStringLiteral(
    "현재 선택된 고객을 삭제하시겠습니까?\r\r----------------------------------------\r\r"
    "꼭 필요한 경우가 아니면 삭제는 권장하지\r\r않습니다.");
inline const QString kCustomerDeleteFailedText =
    QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다.\r\r다시 조회 후 재시도 해보시길 바랍니다.");

// Why the customer may not be deleted; empty when it may. `read` turns false when a check could not
// read (the database did not answer): the refusal is then empty, and the delete must not go on.
QString CustomerDeleteRefusal(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo,
                              const QString &groupCode, bool &read);
// Deletes the customer with its extra phone numbers and releases its main contacts (their
// f_c_cust_no 0), in one transaction. False when nothing was deleted.
bool DeleteCustomer(DbConnection &db, int custNo);

}  // namespace drav
