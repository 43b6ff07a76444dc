#pragma once
// The group manager's data copied between customers of one group: into a member being saved
// (single copy), and from the manager just saved into every other member of its group (bulk
// copy). The data always copied are the common terms; the data of the captions the operator
// selected in the record panel go with them.
#include "core/db/connection.h"
#include "core/db/record_editor.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace drav {

// The selectable captions of the record panel.
enum class CopyCaption {
  CustNm,    // "회사명"
  CustName,  // "사용자"
  Tel,       // "전화"
  Hp,        // "휴대전화"
  Part,      // "부서명"
  Fax,       // "FAX"
  SPoint,    // "기준동"
  PicPos,    // "픽업위치"
  Address,   // "주소"
  AddrExt,   // "고객약도"
  Spec,      // "업체특징"
  Etc,       // "메모"
  OrderEtc,  // "전달내용"
  HomePage,  // "홈페이지" (bulk copy only)
};
using CopyCaptions = QSet<CopyCaption>;

// The columns of a caption.
QStringList CopyCaptionColumns(CopyCaption caption);
// The 27 columns the single copy always takes.
const QStringList &SingleCopyColumns();
// The common columns of the bulk copy without the coordinates (26).
const QStringList &BulkCopyColumns();

inline const QString kSingleCopyQuestion = QStringLiteral(
    "주소/업체 특징/약도 등의 [선택하신]일부 데이터를 \r\r그룹 관리자의 정보와 동일하게 변경하시겠습니까?\r\r"
    "------------------------------------------\r\r[No]를 선택하시면 현재의 정보가 그대로\r\r유지 됩니다.");
inline const QString kBulkCopyQuestion = QStringLiteral(
    "그룹 관리자의 정보에서 일정 데이터를 모두 복사하려 합니다.\r\r"
    "--------------------------------------------------------\r\r"
    "그룹관리자의 데이터 중 [선택하신 항목]을 같이 복사하시겠습니까?\r\r"
    "[Cancel]을 선택하시면 현재 데이터가 그대로 유지됩니다.");

// Copies the manager's data into the customer record being saved: the selected captions' columns
// and the common columns, from the manager's row of the same company, branch and group. Nothing
// when the manager is the record itself, has no such row, or the read fails. True when copied.
bool CopyFromGroupManager(DbConnection &db, RecordEditor &record, int managerNo, const CopyCaptions &captions);

// The group a saved customer manages, with its manager's base dong.
struct ManagedGroup {
  QString comNo, comsNo;
  int groupCd = 0;
  int level = 0;
  int groupsCd = 0;
  int managerNo = 0;
  QString managerDong;  // f_s_point_cd, trimmed
};
// Whether the customer manages its own group (the group row names it with a manager name); the
// group when it does.
bool FindManagedGroup(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo, int groupCd, int level,
                      int groupsCd, ManagedGroup &found);

// Writes the manager's data into the other members of its group, in one transaction: every member
// takes the common columns; the members of the manager's base dong (all of them when "기준동" is
// selected) also take the coordinates (at most four decimals) and, with `selected`, the trimmed
// data of the selected captions. False when nothing was written.
bool CopyManagerToMembers(DbConnection &db, const ManagedGroup &group, const RecordEditor &manager,
                          const CopyCaptions &captions, bool selected);

}  // namespace drav
