#pragma once
// The member-company administration ("환경설정"): who sees which command, the list of member
// companies (its statement, columns, colours, count and balance lines, what a selected row
// enables), creating and editing a member company (the checks, the save with a new company's code,
// settings row and SMS texts in one write action), the delete, and the additional settings with
// the card method. Plain functions over their inputs; the window reads its widgets, calls them
// and shows what they return.
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "core/db/write_action.h"
#include "core/session/company_scope.h"
#include "core/session/user_rights.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <optional>

namespace drav {

class Settings;

// --- the deployment's codes

// [Companies] SharedAccountGroups, UnionMasterGroup, UnionGroups, PartnerLinkCompany.
struct MemberCompanySettings {
  QList<int> sharedAccountGroups{1, 4, 14};             // work groups whose master shows "공유계좌 잔고"
  int unionMasterGroup = 5;                             // a manager of this group gets the union filter
  QList<int> unionGroups{5, 7, 8};                      // the union filter's groups
  QString partnerLinkCompany = QStringLiteral("6141");  // sees "외부연동설정"
};
inline const QString kKeySharedAccountGroups = QStringLiteral("Companies/SharedAccountGroups");
inline const QString kKeyUnionMasterGroup = QStringLiteral("Companies/UnionMasterGroup");
inline const QString kKeyUnionGroups = QStringLiteral("Companies/UnionGroups");
inline const QString kKeyPartnerLinkCompany = QStringLiteral("Companies/PartnerLinkCompany");
MemberCompanySettings ReadMemberCompanySettings(const Settings &settings);

// Code categories the window names codes by: the "00"/"01" flags and the company sizes.
constexpr int kCatYesNo = 21;
constexpr int kCatCompanySizes = 30;

// --- who opens the window

struct EnvSetupUser {
  int level = 4;           // L: 0 association, 1 work-group manager, 3 call centre, 4 member
  int smallGroupRole = 0;  // R: 1 leads a small group, 2 member of one, 0 none
  int grpNo = 0;
  int smallGroupNo = 0;
  QString comNo;
  QString comsNo;
  bool callCentre = false;
  QString dutyCd;                // the user's role code
  bool groupAccControl = false;  // the own work group keeps account control (IsGroupAccControl)
  // How far "--전체--" reaches for the own company (CompanyScope::extent()).
  ScopeExtent extent;
  QString key() const { return comNo + comsNo; }
  // From the session's values; groupAccControl is read by the caller.
  static EnvSetupUser Of(const CompanyScope &scope, const UserRights &rights);
};

// What the window shows and enables for the user (its creation).
struct EnvSetupView {
  bool reloadCompanyList = false;    // the own company list is read again (call centre, L 0 or 1)
  bool workGroupFilter = false;      // the work-group filter (L 0)
  bool unionFilter = false;          // the union filter in its place (manager of UnionMasterGroup)
  bool excel = false;                // "엑셀"
  bool balanceLine = false;          // "공유계좌:" under the filters
  bool groupChoice = false;          // "소속그룹" of the edit panel enabled
  bool autoWithdraw = false;         // "충전금 자동 출금" enabled
  bool clearVirtualAccount = false;  // the button that clears the virtual account number
  bool smallGroupLeader = false;     // "小그룹 관리" shown, the management code disabled
  bool urlReadOnly = true;           // "URL 1" to "URL 3" read-only (L 0)
  bool outsideFeesEditable = false;  // the two "그룹 외 이동 1" fee fields (L 0)
  bool partnerLink = false;          // "외부연동설정"
};
EnvSetupView EnvSetupViewOf(const EnvSetupUser &user, const MemberCompanySettings &settings);

// --- the command table
//
// The commands of the two bars under the edit panel. Each row: its button's name and caption, its
// bar, who sees it, and whether it also waits for a window of another part (shown only while that
// is registered). The window makes a button per row and runs the row's handler, which it keeps by
// the button's name; a command added to the table gets its handler beside it.
enum class EnvSetupBar { Edit, Money };
struct EnvSetupCommand {
  QString name;
  QString caption;
  EnvSetupBar bar = EnvSetupBar::Edit;
  std::function<bool(const EnvSetupUser &, const EnvSetupView &)> shownTo;
  QString needsWindow{};   // class name of the window it opens, when that may not be built
  bool editState = false;  // enabled in the edit state ("취소", "저장"); the others while browsing
};
const QVector<EnvSetupCommand> &EnvSetupCommands();
// Button names of the table.
inline const QString kCmdNew = QStringLiteral("btn_new");
inline const QString kCmdEdit = QStringLiteral("btn_edit");
inline const QString kCmdCancel = QStringLiteral("btn_cancel");
inline const QString kCmdSave = QStringLiteral("btn_save");
inline const QString kCmdDelete = QStringLiteral("btn_delete");
inline const QString kCmdExtra = QStringLiteral("btn_AddInfo");
inline const QString kCmdInitSet = QStringLiteral("btn_InitSet");
inline const QString kCmdKmSet = QStringLiteral("btn_KmSet");
inline const QString kCmdInsungSet = QStringLiteral("btn_InsungSet");

// --- the list

struct MemberListRequest {
  EnvSetupUser user;
  QString text;         // the search box, as typed
  int state = 0;        // 0 "전체", 1 "정상운영", 2 "운영중지"
  int workGroup = -1;   // L 0: the work-group filter's group; -1 "--전체--"
  int unionChoice = 0;  // the union filter: 0 "전체", i the i-th of UnionGroups
};
ListStatement MemberListStatement(const MemberListRequest &request, const MemberCompanySettings &settings,
                                  const Dialect &dialect);
// A positive whole number: searches codes, phones and registration numbers; anything else names,
// phones and representatives.
bool IsPositiveWholeNumber(const QString &text);

// The kinds of document dispatch by code ("00" "택배" ... "70" "구두"), as the edit panel offers them.
const QVector<QPair<QString, QString>> &MunseoKinds();

// The list's columns in order, with their colours; codes named from `codes`.
QVector<ListColumn> MemberListColumns(const CodeTable &codes);
// "충전금": f_v_account for a work-group master, f_com_amount otherwise.
qint64 MemberAccount(const ListRowView &row);
QString MemberCountText(int rows);
// The balance line: L 0 "A/B:A-B", L 1 "충전금계 :" and the members' sum; empty for the others.
QString MemberBalanceText(const ListRows &rows, int level);
// The footer: the sum of "충전금", "#,##0".
QString MemberAccountSum(const ListRows &rows);

// The kind of a selected company: 4 member, 1 work-group master, 3 call centre.
struct MemberSelection {
  int kind = 4;
  bool deleteEnabled = false;
  bool sharedBalanceShown = false;
  QString groupLabel;  // the label beside "소속그룹"
};
MemberSelection MemberSelectionOf(const ListRowView &row, const MemberCompanySettings &settings);

// "소속그룹" entries: "number  : name (master-key)" (one blank before ":" from 10 on).
struct WorkGroupEntry {
  int grpNo = 0;
  QString text;
};
QString WorkGroupChoiceText(int grpNo, const QString &name, const QString &comNo, const QString &comsNo);
// The work groups (all for L 0, else the own one), ordered by number; empty on a database error.
QVector<WorkGroupEntry> LoadWorkGroupChoices(DbConnection &db, int level, int ownGrpNo);
// The work-group filter's entries: "--전체--" first, then "number / name".
QStringList WorkGroupFilterItems(DbConnection &db);

// --- creating and editing

// The record of the edit panel: q_company as one part, keyed by company and branch.
RecordEditor MemberRecord();
QVariantMap MemberKey(const QString &comNo, const QString &comsNo);

// "신규": the values of a new company.
struct NewMemberContext {
  QString userGrpComs;   // the master key of the user's work group (UserGrpComs)
  int filterGroup = -1;  // the work-group filter's group, -1 none
  bool leadsSmallGroup = false;
  int grpNo = 0;  // the own work group, small group and its name (a small-group leader's)
  int smallGroupNo = 0;
  QString smallGroupNm;
  QDate today;
};
QVariantMap NewMemberValues(const NewMemberContext &context);

// The fields the checks read (trimmed as they read them) and adjust.
struct MemberEntry {
  QString comNm, comsNm, area, inDate, tel, exBankAcc;
};
enum class MemberCheckVerdict { Refuse, Accept };
struct MemberCheck {
  MemberCheckVerdict verdict = MemberCheckVerdict::Accept;
  QString message;  // shown: the refusal, or a notice of what was filled in
  QString focus;    // the column whose edit takes the focus
};
// The checks before a save, in their order; adjusts the entry (virtual account digits, "본사",
// today's date).
MemberCheck CheckMemberCompany(MemberEntry &entry, const QDate &today);
inline const QString kMemberDateText =
    QStringLiteral("등록일자의 일(日)이 숫자가 아닙니다.\r\r(yyyy-mm-dd 형식으로 입력해 주십시오)");

// What the panel chose for document dispatch: "관리" ticked, or a kind's code ("" none).
struct MunseoChoice {
  bool managed = false;
  QString kindCode;
};

// A random company code from 1000 to 9998.
using CompanyCodeDraw = std::function<int()>;
CompanyCodeDraw DefaultCompanyCodeDraw();
constexpr int kCompanyCodeDraws = 50;

struct MemberSaved {
  SaveResult result = SaveResult::Saved;
  QString message;  // the refusal or the error text; a notice of the checks comes in `notice`
  QString focus;
  QString notice;  // the checks' notice of what was filled in (shown before the save went on)
  QString comNo;   // the saved company's code (a new company's drawn one)
  QString comsNo;
  bool created = false;
  bool ok() const { return result == SaveResult::Saved; }
};
// "저장": the checks, the adjustments, then for a company being edited the row (a failure leaves
// it in edit), for a new one a code drawn and its row, settings row (the association's with the 14
// freight-fee columns of its group master's, no card payment) and SMS texts in one write action;
// a code taken meanwhile draws again. Any failure stores nothing and answers error text 7.
MemberSaved SaveMemberCompany(DbConnection &db, RecordEditor &record, const MunseoChoice &munseo, const QDate &today,
                              const CompanyCodeDraw &draw);
// The 14 freight-fee columns a new company takes from its group master's settings row.
const QStringList &MasterFreightFeeColumns();

// "삭제": the refusal ("" none) and the question, then the delete of both rows in one write action.
inline const QString kNothingToDeleteText = QStringLiteral("삭제할 데이터가 없습니다.");
inline const QString kHasOrdersText = QStringLiteral("오더를 처리한 기록이 있는 회사는 삭제할 수 없습니다.");
inline const QString kAssociationDeleteText = QStringLiteral("협회 데이터는 삭제할 수 없습니다.");
QString MemberDeleteRefusal(DbConnection &db, const QString &comNo, const QString &comsNo);
QString MemberDeleteQuestion(const QString &comNo, const QString &comsNo, const QString &comNm, const QString &comsNm,
                             const QString &tel);
WriteResult DeleteMemberCompany(DbConnection &db, const QString &comNo, const QString &comsNo);

// --- additional settings ("기타 추가 정보") and the card method

// Both rows of one company: q_company and q_init_val, read and written together.
RecordEditor MemberExtraRecord();

enum class CardMethod { None, Own, Consigned };
QString CardMethodName(CardMethod method);  // "사용안함", "자체가맹점", "결제 위탁"
CardMethod CardMethodOf(const QString &key, const QString &appComNo, const QString &appComsNo);
// The consignee's codes in "결재대행사코드" ("group:code-branch name..."); none when the text does
// not name a head office ("100") of a positive company code.
struct ConsigneeKey {
  QString comNo;
  QString comsNo;
};
std::optional<ConsigneeKey> ParseConsignee(const QString &text);
// "group:code-branch label" of a consignee, and the list entry with its fee.
QString ConsigneeText(int grpNo, const QString &comNo, const QString &comsNo, const QString &label);
// The settings row's card columns for the chosen method, set before the row is saved; the method as it
// was applied (a consignee that names no head office falls back to "사용안함").
CardMethod ApplyCardMethod(RecordEditor &record, CardMethod method, const QString &consigneeText,
                           const QString &vendorText, const QString &comNo, const QString &comsNo,
                           const QString &typedKey);
// The merchant key as the panel shows it: its last four characters behind "****".
QString MaskedCardKey(const QString &key);

// Who may change a column of the panel, by the level of the logged-in company.
bool ExtraColumnEditable(const QString &column, int level);
// The card section and the two "그룹 외 이동" sections are the association's.
inline bool ExtraAssociationSections(int level) { return level == 0; }

// The possible card merchants: operating companies but the selected one and the association, with
// a merchant key; "group:code-branch fee% name-branch".
struct ConsigneeEntry {
  int grpNo = 0;
  QString comNo, comsNo, label;
  double fee = 0;
  QString listText() const;
  QString choiceText() const { return ConsigneeText(grpNo, comNo, comsNo, label); }
};
QVector<ConsigneeEntry> LoadConsignees(DbConnection &db, const QString &comNo, const QString &comsNo);

struct ExtraSaved {
  SaveResult result = SaveResult::Saved;
  QString message;
  CardMethod method = CardMethod::None;
  bool ok() const { return result == SaveResult::Saved; }
};
// "저장" of the panel: the card method applied, both rows in one write action.
ExtraSaved SaveMemberExtra(DbConnection &db, RecordEditor &record, CardMethod method, const QString &consigneeText,
                           const QString &vendorText, const QString &typedKey);

}  // namespace drav
