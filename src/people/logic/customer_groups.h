#pragma once
// The customer groups of a company and branch (billing accounts): the group list and its tree,
// the menu of a group, the settlement start day, the group record with its numbering, saves and
// delete, the postcode search of its editors; and the customers of a group: the search of the
// customers without group, the members, adding and releasing them, the manager and the terms a
// joining member takes from it. Plain logic on a connection; the tab shows the outcomes.
#include "core/codes/code_tables.h"
#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"
#include "people/logic/register_checks.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// ---- texts

inline const QString kGroupAllModeSearchText = QStringLiteral("전체모드에서는 조회가 불가능합니다.");
inline const QString kGroupAllModeSaveText = QStringLiteral("전체모드에서는 동작이 불가능합니다.");
inline const QString kGroupAllModeEditText = QStringLiteral("관리사 전체코드(-)로 인해 이 동작 불가");
inline const QString kGroupSearchEmptyText = QStringLiteral("검색조건에 한글자 이상 입력해야 검색이 가능합니다.");
inline const QString kGroupListEmptyText = QStringLiteral("그룹 목록이 비어 있습니다.");
inline const QString kGroupNoNameText = QStringLiteral("그룹명을 확인하십시오.");
inline const QString kGroupNoPasswordText = QStringLiteral("그룹관리용 암호를 확인하십시오.");
inline const QString kGroupNameTakenText = QStringLiteral("[그룹명]이 중복되었습니다.");
inline const QString kGroupSelectFirstText = QStringLiteral("관리자를 등록할 그룹을 먼저 선택(클릭)하십시오.");
inline const QString kGroupNoTextText = QStringLiteral("그룹설명을 확인하십시오.");
inline const QString kGroupNameTextTakenText = QStringLiteral("[그룹명+그룹설명]이 중복되었습니다.");
inline const QString kGroupStartDayText = QStringLiteral("결산 시작일의 값은 1 부터 31 까지 입니다.");
inline const QString kGroupDeleteQuestion = QStringLiteral(
    "현재 선택된 그룹을 삭제하시겠습니까?\r\r------------------------------------------\r\r"
    "그룹을 삭제하시면 현재 그룹에 속한 모든 고객의\r\r그룹 번호는 초기화 됩니다.");
inline const QString kGroupFirstText = QStringLiteral("그룹을 먼저 선택하세요.");
inline const QString kGroupCustomerSearchEmptyText = QStringLiteral("한가지 이상의 검색조건을 입력해야 합니다.");
inline const QString kGroupManagerReleaseText =
    QStringLiteral("현재 그룹 관리자로 지정되어 있습니다.\r\r그룹 관리자는 그룹에서 해제할 수 없습니다.");
inline const QString kGroupHasManagerText = QStringLiteral("현재 그룹 관리자가 이미 지정되어 있습니다.");
inline const QString kGroupManagerQuestion = QStringLiteral("현재 사용자를 그룹 관리자로\r\r지정 하시겠습니까?");
inline const QString kGroupEditingText =
    QStringLiteral("현재 그룹 데이터를 수정중이므로 관리자 지정은 할 수 없습니다.");
inline const QString kGroupManagerSetText = QStringLiteral("현재 선택된 사용자를 그룹 관리자로 등록했습니다.");
inline const QString kGroupChangedText = QStringLiteral("다른 사용자에 의해 데이터가 이미 변경되었습니다.");
inline const QString kGroupNoManagerText = QStringLiteral("현재 이 그룹의 관리자가 등록되어 있지 않습니다.");
inline const QString kGroupManagerClearQuestion =
    QStringLiteral("현재 등록되어 있는 그룹 관리자를\r\r해제 하시겠습니까?");
inline const QString kGroupPasswordMask = QStringLiteral("********");

// Light green of a root's own members, grey of customers not normal, maroon of those never ordered.
inline const QColor kGroupOwnMember{217, 255, 217};
inline const QColor kCustomerNotNormal{210, 210, 210};
inline const QColor kCustomerNeverOrdered{0x80, 0x00, 0x00};

// ---- the group list

// The search bar: the name text matches a name containing it or a code beginning with it; the
// description text a description containing it; payment 0 all, 1 credit ("01"), 2 cash ("00").
struct GroupSearch {
  QString name;
  QString text;
  int payment = 0;
};
// Both texts blank: the search does not run.
bool GroupSearchAllowed(const GroupSearch &search);
// The groups of the branch matching the search with every column but the password and the credit
// limits, and cnt1 (the customers carrying the group's code), ordered by family, level, number.
ListStatement GroupListStatement(const QString &comNo, const QString &comsNo, const GroupSearch &search,
                                 const Dialect &dialect);
// "그룹명(ID)", "그룹설명", "그룹코드", "관리자", "사용자", "결제", "비밀번호" (a mask), "할인율(%)".
QVector<ListColumn> GroupListColumns(const CodeTable &codes);

// The eight fields of a tree node joined by ";": name, description, code, manager, cnt1, payment
// name, the password mask and the discount ratio as a whole number with "%".
QString GroupNodeText(const ListRows &rows, int row, const CodeTable &codes);
// The code of a node: its third field.
QString NodeGroupCode(const QString &nodeText);

struct GroupNode {
  QString code;
  QString text;
  int parent = -1;  // index of the parent node; -1: a top node
};
// The tree of the rows in list order: a root on top, one node per level under it (the level's
// group 1), the level's other groups under that node. A group whose root is not among the rows
// is a top node; one whose level node is missing hangs under its root (or on top).
QVector<GroupNode> BuildGroupTree(const ListRows &rows, const CodeTable &codes);

// The two add commands of the menu for a group code: a root allows only a new level; a family
// group allows both when its code ends in "1", neither otherwise.
struct GroupMenuState {
  bool subLevel = false;  // "하위레벨 그룹 추가"
  bool newLevel = false;  // "새 그룹 추가"
};
GroupMenuState GroupMenuFor(const QString &code);

// The settlement start day as typed: ok and the text beside it, or not (the range message).
struct StartDayCheck {
  bool ok = false;
  QString text;
};
StartDayCheck CheckStartDay(const QString &typed);

// ---- the group record

// q_group as the editors read and write it: its password never read, written only when typed.
const TableDef &GroupRecordTable();
RecordEditor MakeGroupRecord();
// A declared column of the group record by its name (the name must be declared).
const ColumnDef &GroupRecordColumn(const QString &name);
QVariantMap GroupRecordKey(const QString &comNo, const QString &comsNo, const QString &code);
QString GroupText(const RecordEditor &record, const QString &column);
QVariant GroupValue(const RecordEditor &record, const QString &column);
bool SetGroupValue(RecordEditor &record, const QString &column, const QVariant &value);
// Whether the group has a password stored (the password itself is never read); Unread when it could
// not be read.
CheckAnswer GroupHasPassword(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code);

// The values a new root group starts with.
QVariantMap NewRootGroupValues(const QString &comNo, const QString &comsNo, int grpNo);
// The values a new group of the family of `current` starts with: its payment kind, name, family;
// the level given (a new level, or the current one), the number a placeholder until the save.
QVariantMap NewFamilyGroupValues(const RecordEditor &current, int grpNo, int level);

struct GroupSaveInput {
  bool adding = false;
  // The name (root) or name + description (family group) when the editor opened.
  QString remembered;
  QString typedPassword;  // the password edit: empty keeps the stored one
  bool passwordStored = false;
  // For a new level: the level re-read under the lock (two workstations opening a level at once).
  bool newLevel = false;
};
enum class GroupField { None, Name, Text, Password };
struct GroupSaveResult {
  SaveOutcome outcome;
  GroupField focus = GroupField::None;
  QString code;
  // The database did not answer (a check could not read, or the post's outcome could not be read
  // back): the window shows the connection-failure notice instead of a message.
  bool unreachable = false;
};

// The saves post the record as one write action: a new group's numbers drawn inside it, the row
// inserted (unless a group of the branch carries its name meanwhile) or updated while it still
// holds what was read. A COMMIT whose reply is lost is read back by what the post wrote (a new
// group by the numbers it drew and its name), so that a group is stored once and reported as
// stored; the record then shows the stored row, in browse.
// The root editor's save: name and password present, the name free in the branch; a new root
// takes the next family number of the branch as number and code; a renamed root renames every
// group of its family in the same transaction.
GroupSaveResult SaveRootGroup(DbConnection &db, RecordEditor &record, const GroupSaveInput &in);
// The family editor's save: a description, name + description free in the branch; a new group
// takes the next number of its level and the code family-level-number.
GroupSaveResult SaveFamilyGroup(DbConnection &db, RecordEditor &record, const GroupSaveInput &in);
// Whether the name (root) or name + description (family) is taken in the branch; a blank value
// counts as taken. Unread when it could not be read.
CheckAnswer IsGroupNameTaken(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &name);
CheckAnswer IsGroupNameTextTaken(DbConnection &db, const QString &comNo, const QString &comsNo,
                                 const QString &nameText);
// Deletes the group and resets the customers carrying its code, in one transaction; the other
// groups of its family stay. False when nothing was deleted.
bool DeleteGroup(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code);

// The postcode search: fewer than 4 bytes (a Hangul syllable counts two) does not search.
bool PostcodeSearchAllowed(const QString &text);
ListStatement PostcodeStatement(const QString &text, const Dialect &dialect);
// The address of a postcode row: sido, gugun, dong and the rest, each trimmed, joined by blanks
// (an empty part left out).
QString PostcodeAddress(const ListRows &rows, int row);

// ---- members and the manager

// The selected group.
struct GroupRef {
  int groupCd = 0;
  int level = 0;
  int groupsCd = 0;
  QString code;
  bool isRoot() const { return !code.contains(QLatin1Char('-')); }
};

// The customer search of the tab: customers of the branch without group.
struct GroupCustomerSearch {
  QString name;  // "고객(사)명": number, ID, name and its keys, telephone and its keys begin with it
  QString user;  // "사용자"
  QString part;  // "부서"
};
bool GroupCustomerSearchAllowed(const GroupCustomerSearch &search);
ListStatement GroupCustomerStatement(const QString &comNo, const QString &comsNo, const GroupCustomerSearch &search,
                                     const Dialect &dialect);
// After a single release: the customers without group of the released member's company name and
// department (without `withPart`: of the company name alone, the condition kept for later searches).
ListStatement ReleasedCustomerStatement(const QString &comNo, const QString &comsNo, const QString &custNm,
                                        const QString &part, const Dialect &dialect, bool withPart = true);
// The members: for a root the whole family, otherwise the group's code; filtered by user and
// department beginning with the texts.
ListStatement GroupMemberStatement(const QString &comNo, const QString &comsNo, const GroupRef &group,
                                   const QString &user, const QString &part, const Dialect &dialect);
// The manager candidates: the family's customers, optionally by user name beginning with the text.
ListStatement ManagerCandidateStatement(const QString &comNo, const QString &comsNo, int groupCd, const QString &user,
                                        const Dialect &dialect);
// The number of distinct departments of the rows.
int DistinctParts(const ListRows &rows);

// Columns of the three lists; the password columns show the mask (the password is not read).
QVector<ListColumn> GroupCustomerColumns(const CodeTable &codes);
QVector<ListColumn> GroupMemberColumns(const GroupRef &group);
QVector<ListColumn> ManagerCandidateColumns();

// The 26 columns a joining member takes from the group's manager.
const QStringList &ManagerTermColumns();
// The terms of the group's manager: the customer of the branch carrying the group's code who
// manages a group of the family. Empty when there is none or the read fails.
QVariantMap ReadManagerTerms(DbConnection &db, const QString &comNo, const QString &comsNo, const GroupRef &group);
// Adds the customers to the group, each with the manager's terms; a customer that cannot be
// written is skipped. The number added.
int AddToGroup(DbConnection &db, const QString &comNo, const QString &comsNo, const GroupRef &group,
               const QVector<int> &custNos);

struct ReleaseResult {
  int released = 0;
  int managers = 0;  // members refused because they manage their group (one message each)
  int failed = 0;
};
struct GroupMember {
  int custNo = 0;
  QString groupCode;
};
ReleaseResult ReleaseFromGroup(DbConnection &db, const QString &comNo, const QString &comsNo,
                               const QVector<GroupMember> &members);

// The branch has a row with the code and a manager name.
bool HasGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code);
// Names the customer manager of the group at once, unless the group has one meanwhile. False when
// nothing was written.
bool WriteGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code, int custNo,
                       const QString &custName);

}  // namespace drav
