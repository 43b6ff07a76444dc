#pragma once
// A driver's history memos (q_drv_memo) as the register's history panel lists and edits them, and
// the driver groups (five columns of the driver's row, codes of category 39) with their picker.
#include "core/db/dialect.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace drav {

class DbConnection;
struct ColumnDef;

// The history of one driver: his memos by company and newest first.
ListStatement DriverMemosStatement(int drvNo);
// "등록일자", "등록시간", "메 모", "작성자" and the read-only flag; system memos in red.
QVector<ListColumn> DriverMemoColumns();

// What a user may do with the memos: everybody reads and adds; the representative's role ("00")
// edits the typed memos and deletes any memo.
struct MemoRights {
  bool edit = false;
  bool remove = false;
};
MemoRights MemoRightsOf(const QString &duty);

// The driver a new memo belongs to.
struct MemoDriver {
  int grpNo = 0;
  QString comNo, comsNo;
  int drvNo = 0;
};
// A typed memo (f_R_Only 0) written now by the user; false when it was not stored.
bool AddDriverMemo(DbConnection &db, const MemoDriver &driver, const QString &memo, const QString &userName,
                   const QDateTime &now);
// A typed memo's date, time and text; a system memo is never changed. False when nothing was
// stored.
bool UpdateDriverMemo(DbConnection &db, int memoNo, const QString &date, const QString &time, const QString &memo);
bool DeleteDriverMemo(DbConnection &db, int memoNo);
inline const QString kMemoSaveFailed = QStringLiteral("저장 실패!");

// The driver groups' picker: the rows of category 39, those whose name or note contains the text
// when it is not blank.
ListStatement DriverGroupPickerStatement(const QString &text, const Dialect &dialect);
QVector<ListColumn> DriverGroupPickerColumns();
// The group column of a pick button's tag (0 "그룹1" .. 4 "그룹5"); null outside.
const ColumnDef *DriverGroupColumn(int tag);
// Puts a picked code (or '' to clear) into the group column of the tag while the record is new or
// edited; false (nothing changed) while it is only shown.
bool SetDriverGroup(RecordEditor &record, int tag, const QString &code);

}  // namespace drav
