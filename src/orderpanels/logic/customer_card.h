#pragma once
// The customer card of the customer panel: a q_customer row (an OrderRecord) loaded, started new
// (also as a copy of the shown customer), checked, offered the group master's common data and
// saved with a number from the customer counter. Plain logic; the panel's card shows it.
#include "core/db/connection.h"
#include "core/db/text_limits.h"
#include "core/db/write_action.h"
#include "core/settings.h"
#include "orderentry/logic/order_record.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace drav {

// The default password of new customers by company (setting Customers/DefaultCustomerPassword,
// "company:password" pairs); none is written in the code. Empty for a company without one.
inline const QString kKeyDefaultCustomerPassword = QStringLiteral("Customers/DefaultCustomerPassword");
QHash<QString, QString> LoadDefaultCustomerPasswords(const Settings &settings);
struct CustomerPanelEnv {
  QHash<QString, QString> defaultPasswords;
  QString defaultPassword(const QString &comNo) const { return defaultPasswords.value(comNo.trimmed()); }
};
CustomerPanelEnv &PanelEnv();
void LoadCustomerPanelEnv(const Settings &settings);

// The call the card belongs to.
struct CardContext {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  QString callerNo;     // the call's caller number
  QString callerLabel;  // the caller label's text (pan_TEL_NO)
  QString today;        // "yyyy-mm-dd"
  QString defaultPassword;
};

// How much text each q_customer column takes (empty on a database error).
ColumnTextLimits CustomerTextLimits(DbConnection &db);
// The same read once per database the program reaches and kept for the rest of the run (the
// register's columns do not change under a running program); read again while it fails.
ColumnTextLimits KeptCustomerTextLimits(DbConnection &db);

// The card row of a customer (every column of q_customer, the payment name as f_25); ok false on
// a database error or when there is no such customer.
OrderRecord LoadCustomerCard(DbConnection &db, int custNo, bool *ok = nullptr);

// "신규": an empty card with the new-row defaults; with copyFrom ("복제") every field of that
// customer but number, phones, user, extension, ID and password, registered today and never
// ordered. The caller's number goes into the mobile phone when it begins with "01", else into
// the telephone.
OrderRecord NewCustomerCard(DbConnection &db, const CardContext &ctx, const OrderRecord *copyFrom);

// Unit of a rate field: "원" from 300 on, "%" below.
QString RateUnit(qint64 value);

// The checks before a save; an empty message when the card may be saved.
struct CardCheck {
  QString message;
  QString focus;  // object name of the edit to focus
};
inline const QString kIdTakenText = QStringLiteral("ID가 중복되었습니다.\r\r다른 아이디를 사용하십시오.");
CardCheck CheckCustomerCard(DbConnection &db, const OrderRecord &card);

// The group master's offer before a grouped customer is saved.
struct GroupMasterOffer {
  bool offer = false;     // the panel FlatPanel285 is shown
  bool sameDong = false;  // the card has the master's base dong: 26 fields, else 23
  OrderRecord master;
  // The three title/value rows (a hidden row has an empty title and value) and the closing line.
  QString title[3], value[3];
  bool rowVisible[3] = {true, true, true};
  QString closingLine;
};
// Reads the master of the card's group (group code bound as a value). No offer for an ungrouped
// card, a group without master row, the master itself, or on a database error.
GroupMasterOffer ReadGroupMaster(DbConnection &db, const OrderRecord &card);
// "예": the master's common fields into the card (the address, features and map notes too when
// the base dong is the same).
QStringList MasterFields(bool sameDong);
void CopyMasterFields(OrderRecord &card, const OrderRecord &master, bool sameDong);

// The SMS ticks of the card.
struct CardSmsTicks {
  bool pickup = false, dispatch = false, finish = false, arrival = false;
};
CardSmsTicks SmsTicksOf(const OrderRecord &card);
// Phones formatted, SMS columns from the ticks, the search keys, the pick-up place.
void PrepareCustomerForSave(OrderRecord &card, const CardSmsTicks &ticks);
// The search keys of a customer row from its name, department, user and (formatted) phones.
void SetCustomerSearchKeys(OrderRecord &card);

struct CustomerSaveOutcome {
  bool saved = false;
  int custNo = 0;
  bool numberDrawn = false;  // the save stored a new customer (under a number drawn for it)
  int tries = 0;
  // How the last try ended (Applied when saved). Unreachable: the database did not answer, or the
  // outcome could not be read back; a new card then keeps its number. Refused: the database's
  // reason is in `reason`.
  WriteOutcome outcome = WriteOutcome::NotApplied;
  QString reason;
};
inline constexpr int kCustomerSaveTries = 10;
// Posts the card as one write action: an insert for a new customer, an update otherwise (an update
// that finds the customer gone stores nothing). A new card without number draws one from the
// counter before its first try and takes it as ID, with the default password; the number is kept
// across the action's attempts, and a COMMIT that went unanswered is read back under it. The ten
// tries are for numbers another customer holds: each such try draws a fresh number. A database
// that does not answer ends the save at once, as does a refusal (a value the database will never
// take). A number drawn in this save goes back when nothing was stored, and stays on the card
// when the outcome is unknown: a new card saved again with it writes its row once, also when the
// earlier save had stored it (that row is then written over with the card).
CustomerSaveOutcome SaveCustomer(DbConnection &db, OrderRecord &card, const QString &defaultPassword, bool newCustomer);
// How a new card takes its ID and password with the number it draws: the number as ID and the
// default password (the customer card), or the number only as a blank ID's, the password as typed
// (the contact book).
enum class NewCustomerLogin { NumberAndDefault, NumberWhenBlank };
CustomerSaveOutcome SaveCustomer(DbConnection &db, OrderRecord &card, const QString &defaultPassword, bool newCustomer,
                                 NewCustomerLogin login);
// The same for a card that is new when it has no number.
CustomerSaveOutcome SaveCustomer(DbConnection &db, OrderRecord &card, const QString &defaultPassword);

// Extra phone numbers (q_tel_h) of the card's customer.
// false on a database error.
bool LoadExtraPhones(DbConnection &db, int custNo, QStringList &phones);
// A number of 6 bytes or fewer is refused (false, nothing stored); else the formatted number is
// stored with its search keys. stored gets the text shown in the edit.
enum class ExtraPhoneResult { TooShort, Stored, Failed };
ExtraPhoneResult AddExtraPhone(DbConnection &db, const OrderRecord &card, const QString &text,
                               QString *stored = nullptr);
bool DeleteExtraPhone(DbConnection &db, int custNo, const QString &tel);
inline const QString kDeletePhoneQuestion =
    QStringLiteral("현재 선택된 전화번호를 삭제하시겠습니까?\r\r삭제후에도 고객정보는 변경되지 않습니다.");

}  // namespace drav
