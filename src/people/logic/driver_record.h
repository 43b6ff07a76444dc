#pragma once
// One driver as the register's record panel shows and edits it: the driver's row (q_user_ext) and
// the person's row (q_user) as one record, the settlement groups of the driver's company, the
// before-edit copy, and the rules that colour, lock and unlock the panel and its editors.
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/db/tables/user_tables.h"
#include "core/session/company_scope.h"
#include "people/logic/register_checks.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace drav {

// An empty text as the record stores it: '' (a null string would be written as NULL).
inline const QString kNoText = QStringLiteral("");

// The parts of the record: the driver's row first, the person's row second.
constexpr int kDriverPart = 0;
constexpr int kPersonPart = 1;
RecordEditor MakeDriverRecord();
// The look-up of one driver in both rows.
QVariantMap DriverRecordKey(int drvNo, const QString &duty);

// One company's driver settlement groups (its q_init_val row), named groups packed from slot 1;
// slot 0 stands for "--없음--".
struct TDrvSusuryoGrp {
  bool loaded = false;
  QString names[11];
  int month[11] = {};
  int cash[11] = {};
  int credit[11] = {};
  int coupon[11] = {};
  int outdate[11] = {};
  int count = 0;  // named groups
};
ListStatement SettlementGroupsStatement(const QString &comNo, const QString &comsNo);
// Packs the row read by that statement (none: no groups, still loaded).
TDrvSusuryoGrp PackSettlementGroups(const ListRows &rows);
// The group choice: "--없음--" (0) clears the number, the name and the five copies; k copies
// group k's name and values. Changes the record while it is edited.
void ApplySettlementGroup(RecordEditor &record, const TDrvSusuryoGrp &groups, int index);

// The order permission's effects: 0 sets selection, group orders "00" and settlement "01"; 1 to 3
// set them "01"; other values change nothing. Whether "자동정산" is enabled afterwards (unchanged:
// nullopt).
std::optional<bool> ApplyOrderPermit(RecordEditor &record, const QString &permit, bool systemCompany);

// The PDA as left by the operator: more than 3 characters keep their digits formatted as a phone
// number and a trailing "*"; an empty PDA also sets the device kind "00".
void ApplyPdaEntry(RecordEditor &record, const QString &typed);
QString FormatPdaText(const QString &typed);
// Lengths of typed text count as the columns store it: cp949 bytes, two a Hangul syllable.
// A phone or PDA left with more than 3 bytes keeps only its digits.
bool IsPhoneTextToFormat(const QString &typed);
// Enter in "출근동" searches a start area of 4 bytes or more ("명동" is 4, "역삼동" 6).
bool IsStartAreaSearchable(const QString &typed);

// The before-edit copy of the shown driver.
struct TDrvBackup {
  int drvNo = 0;
  QString drvId;
  QString pda, unused, cardNo, bankAccount, permitText, settleText, stateText, carCd, carKindText, carSubText;
};

// How the record panel shows a driver.
struct DriverPanelView {
  bool rehire = false, retire = false;            // "재입사처리", "퇴사처리"
  bool vbankDelete = false, vbankCreate = false;  // "가상계좌삭제", "가상계좌생성"
  QColor pdaFeeLabel, cargoFeeLabel, nameLabel, exceptionLookup, gradeLabel;
  QString gradeHint;
  bool autoSettle = false;  // "자동정산" enabled
  int settlementIndex = 0;
  QString birthYear, birthMonth, birthDay;
  bool nameLocked = false, outDateLocked = false;
  bool branchLabel = false;  // "소속지사"
  bool local = false;        // "區內 기사"
  QString subKinds;          // "02" car sub-codes, "06" truck sub-codes, empty: none (disabled)
  QString levelText;
  bool levelEditable = false;
  bool noPda = false;  // "무PDA기사" enabled
  // The charge card: verified (a key) white, unverified red while a number is typed.
  QColor cardColour;
  QString cardHint;
};
DriverPanelView DriverPanelViewOf(const RecordEditor &record, int ownRole, const QDate &today);

// Whether the user row holds a password (the password itself is never read); Unread when it could
// not be read.
CheckAnswer HasStoredPassword(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &userNo);

// A read-only memo in the history of the record's driver (q_drv_memo, f_R_Only 1), written by the
// register itself; false when it could not be written.
bool AppendDriverSystemMemo(DbConnection &db, const QString &label, const RecordEditor &record, const QString &text,
                            const QString &userName, const QDateTime &now);

}  // namespace drav
