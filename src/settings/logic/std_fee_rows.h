#pragma once
// The fee tables' rules and statements, without widgets: the base fees by grade and class
// (q_std_fee_2), the standard and applied fees by customer group and vehicle (q_std_fee_1), the
// consignment fees (q_std_fee), the terminal tariff (q_ex_fee), the applied fees of past orders,
// the customer groups, and the guard against bulk input in office hours. Lists are ListStatements
// that a window reads through its ListReader; saves and deletes are write actions on the
// connection given. Typed texts enter the statements only as bound values.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/db/write_action.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace drav {

class Dialect;

// The company whose rows a tab reads and writes.
struct FeeCompany {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  // The association's own key, whose base fees are the order-pass base fees.
  static FeeCompany Association() { return {0, QStringLiteral("0000"), QStringLiteral("000")}; }
  bool operator==(const FeeCompany &o) const { return grpNo == o.grpNo && comNo == o.comNo && comsNo == o.comsNo; }
};

// One end of a route: the 8-character area code, "<province> <district>" and the dong name.
struct FeeArea {
  QString code;
  QString area;
  QString dong;
  bool isSet() const { return !code.isEmpty(); }
};

// ---- messages -------------------------------------------------------------------------------------
inline const QString kFeeNeedBothAreasText = QStringLiteral("출발지, 도착지 항목을 모두 확인하세요.");
inline const QString kFeeNeedThreeText = QStringLiteral("출발지, 도착지, 요금의 세 항목을 모두 확인하세요.");
inline const QString kFeeSaveCancelledText = QStringLiteral("중복 또는 기타 사유로 저장이 취소됐습니다.");
inline const QString kFeeSavedText = QStringLiteral("요금이 새로 저장됐습니다.");
inline const QString kConsignmentSavedText = QStringLiteral("탁송요금이 새로 저장됐습니다.");
inline const QString kFeeAlreadyStoredText = QStringLiteral("요금이 이미 저장되어 있습니다.");
inline const QString kFeeDontRepeatText = QStringLiteral("저장된 요금입니다. 자꾸 누르지 마세요.");
inline const QString kFeeNothingToDeleteText =
    QStringLiteral("삭제할 데이터가 없습니다.\r\r먼저 검색을 한 후, 목록에 표시되는 데이터만 삭제가 가능합니다.");
// The question before deleting every row of the last search.
QString FeeDeleteAllQuestion(int rows);
// "cnt:0", "cnt:12".
QString FeeCountText(int rows);
// Texts of at least 4 bytes in code page 949 (two Hangul syllables) open a search.
bool FeeSearchTextLongEnough(const QString &text);

// ---- base fees (q_std_fee_2) ------------------------------------------------------------------------
// The search of the base-fee tab: the company's rows of the origin, and of the destination when set.
struct BaseFeeFilter {
  FeeCompany company;
  QString fromCode;
  QString toCode;
  // The codes are beginnings (a district or province code), each end matched by them (the bulk
  // window's look-up).
  bool prefixes = false;
};
// Every column, ordered by origin and destination code.
ListStatement BaseFeeListStatement(const BaseFeeFilter &filter, const Dialect &dialect);
// A base-fee row as the edit panel holds it: the key, the names, the remark and the 49 amounts
// (StdFee2AmountColumns order; an invalid QVariant is stored as NULL).
struct BaseFeeRow {
  FeeCompany company;
  FeeArea from;
  FeeArea to;
  QString etc;
  QVector<QVariant> amounts = QVector<QVariant>(49);
};
BaseFeeRow BaseFeeRowOf(const ListRows &rows, int row);
// A new route: KeyTaken (or Refused) when the route is there already, nothing written.
WriteResult InsertBaseFee(DbConnection &db, const BaseFeeRow &row);
// The route's remark and amounts (never its key).
WriteResult UpdateBaseFee(DbConnection &db, const BaseFeeRow &row);
// Deletes every row of the filter; the rows deleted through `deleted`.
WriteResult DeleteBaseFees(DbConnection &db, const BaseFeeFilter &filter, int *deleted = nullptr);

// Who sees the order-pass switch: a developer workstation, the association or a work-group master
// (company level 0 or 1), or a user of role "00" or "05".
bool ShowsOrderPassSwitch(bool developerWorkstation, int companyLevel, const QString &dutyCd);
// Who may open the bulk generation: roles "00" and "01".
bool MayGenerateFees(const QString &dutyCd);
inline const QString kBulkRefusedText = QStringLiteral("관리자 또는 대표 아이디로만 요금 일괄입력을 할수 있습니다.");

// ---- standard and applied fees (q_std_fee_1) ------------------------------------------------------------
// The vehicle choice: 0 "전체" (any vehicle), 1 to 10 the codes "0" to "9", 11 "-없음-".
QStringList FeeVehicleChoices();
// The code stored for a choice ("전체" and "-없음-" store "").
QString FeeVehicleCodeOf(int choice);
// The choice that shows a stored code: "0" to "9" their entries, anything else "-없음-".
int FeeVehicleChoiceOf(const QString &code);
struct StdFeeFilter {
  FeeCompany company;
  QString fromCode;  // "" leaves the origin out
  QString toCode;    // "" leaves the destination out
  QString groupCode;
  int vehicleChoice = 0;
};
ListStatement StdFeeListStatement(const StdFeeFilter &filter, const Dialect &dialect);
struct StdFeeRow {
  FeeCompany company;
  FeeArea from;
  FeeArea to;
  qint64 amount = 0;
  QString groupCode;
  QString carCode;
  QString etc;
};
StdFeeRow StdFeeRowOf(const ListRows &rows, int row);
// What a save of the standard/applied or consignment tab ends with.
enum class FeeSave { Saved, AlreadyStored, Missing, Cancelled, Failed };
struct FeeSaveOutcome {
  FeeSave result = FeeSave::Failed;
  qint64 storedAmount = 0;  // AlreadyStored: the amount found
  QString text() const;     // the message the window shows
  bool consignment = false;
};
// The save of "저장": an edited row (`original` its key as read) is updated; a new one is first
// looked for with the filter (always with the origin code) and refused as already stored when
// exactly one row matches; origin, destination and at least 1,000 won are required.
FeeSaveOutcome SaveStdFee(DbConnection &db, const StdFeeRow &row, int vehicleChoice, const StdFeeRow *original);
WriteResult DeleteStdFees(DbConnection &db, const StdFeeFilter &filter, int *deleted = nullptr);
WriteResult DeleteStdFeeRow(DbConnection &db, const StdFeeRow &row);

// ---- applied fees of past orders ------------------------------------------------------------------------
struct AppliedFeeFilter {
  FeeCompany company;
  QString customer;  // the name begins with it
  QString startCode;
  QString endCode;
};
ListStatement AppliedFeeListStatement(const AppliedFeeFilter &filter, const Dialect &dialect);

// ---- consignment fees (q_std_fee) ---------------------------------------------------------------------------
struct ConsignmentFilter {
  FeeCompany company;
  QString fromCode;
  QString toCode;
};
ListStatement ConsignmentListStatement(const ConsignmentFilter &filter, const Dialect &dialect);
// As SaveStdFee; the duplicate is a row of the company with the same two dong names.
FeeSaveOutcome SaveConsignmentFee(DbConnection &db, const StdFeeRow &row, const StdFeeRow *original);
WriteResult DeleteConsignmentRow(DbConnection &db, const StdFeeRow &row);

// ---- terminal tariff (q_ex_fee) ------------------------------------------------------------------------------
QStringList TariffProvinces();
ListStatement TerminalListStatement(const QString &province, const Dialect &dialect);
ListStatement TariffListStatement(const QString &province, const QString &terminal, const Dialect &dialect);

// ---- customer groups ------------------------------------------------------------------------------------------
ListStatement FeeGroupListStatement(const FeeCompany &company, const QString &text, const Dialect &dialect);

// ---- guard against bulk input in office hours -------------------------------------------------------------------
// Monday to Friday 09:00 to 18:00 (both included) refuse; the message names the server time checked.
bool FeeExcelInputRefused(const QDateTime &serverTime);
QString FeeExcelInputRefusalText(const QDateTime &serverTime);

}  // namespace drav
