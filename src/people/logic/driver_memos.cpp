/*
 * Lists, adds, changes and deletes the rows of q_drv_memo and puts picked group codes into a
 * driver's record. The flag f_R_Only runs through the memo part: a memo added here gets 0,
 * AppendDriverSystemMemo writes 1, the list colours by it and the update passes over it.
 * MemoRightsOf only answers what a duty may do; the functions that write take no duty, so the
 * caller has to ask first. Memos go to the database at once, whereas a group code only changes the
 * record until that is saved.
 */
#include "people/logic/driver_memos.h"

#include "core/db/query.h"
#include "core/db/tables/driver_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/tables/user_tables.h"
#include "people/logic/driver_record.h"

namespace drav {

namespace {
using M = QDrvMemo;
using Q = QCommon;

const QString kRed = QStringLiteral("#FF0000");
}  // namespace

ListStatement DriverMemosStatement(int drvNo) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_User.LoadDriverMemos");
  s.fields = {M::f_no.name,   M::f_grp_no.name, M::f_com_no.name, M::f_coms_no.name, M::f_drv_no.name,
              M::f_date.name, M::f_time.name,   M::f_memo.name,   M::f_user.name,    M::f_R_Only.name};
  // Times are kept to the second, so f_no puts the later of two memos from the same second first.
  s.sql = QStringLiteral(
      "SELECT f_no, f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo, f_user, f_R_Only"
      " FROM q_drv_memo WHERE f_drv_no = ?"
      " ORDER BY f_GRP_NO, f_com_no, f_coms_no, f_date DESC, f_time DESC, f_no DESC");
  s.values = {drvNo};
  return s;
}

QVector<ListColumn> DriverMemoColumns() {
  // All five columns share this function, so a system memo is red across its whole line. A NULL
  // flag converts to 0 and keeps the normal colour.
  const auto red = [](const ListRowView &row) {
    CellColours c;
    if (row.value(M::f_R_Only.name).toInt() == 1) c.text = QColor(kRed);
    return c;
  };
  return {{.field = M::f_date.name, .caption = QStringLiteral("등록일자"), .width = 80, .colours = red},
          {.field = M::f_time.name, .caption = QStringLiteral("등록시간"), .width = 64, .colours = red},
          {.field = M::f_memo.name, .caption = QStringLiteral("메 모"), .width = 330, .colours = red},
          {.field = M::f_user.name, .caption = QStringLiteral("작성자"), .width = 70, .colours = red},
          {.field = M::f_R_Only.name, .caption = QStringLiteral("R"), .width = 24, .colours = red}};
}

MemoRights MemoRightsOf(const QString &duty) {
  // The duty is trimmed first, so a code padded with blanks still matches.
  const bool boss = duty.trimmed() == QLatin1String("00");
  return {boss, boss};
}

bool AddDriverMemo(DbConnection &db, const MemoDriver &d, const QString &memo, const QString &userName,
                   const QDateTime &now) {
  // Date and time are both taken from the one moment passed in, so they cannot fall on different
  // sides of midnight. f_no is not among the columns and is left to the table.
  return ExecSql(
             db, QStringLiteral("frm_DRAV2_User.AddDriverMemo"),
             QStringLiteral("INSERT INTO q_drv_memo (f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo,"
                            " f_user, f_R_Only) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
             {d.grpNo, d.comNo.trimmed(), d.comsNo.trimmed(), d.drvNo,
              now.date().toString(QStringLiteral("yyyy-MM-dd")), now.time().toString(QStringLiteral("hh:mm:ss")), memo,
              userName}) == 1;
}

bool UpdateDriverMemo(DbConnection &db, int memoNo, const QString &date, const QString &time, const QString &memo) {
  // COALESCE lets a row with a NULL flag count as a typed memo; NULL <> 1 would not be true and
  // such a row could never be changed. A system memo matches no row, so the answer is false.
  return ExecSql(db, QStringLiteral("frm_DRAV2_User.UpdateDriverMemo"),
                 QStringLiteral("UPDATE q_drv_memo SET f_date = ?, f_time = ?, f_memo = ?"
                                " WHERE f_no = ? AND COALESCE(f_R_Only, 0) <> 1"),
                 {date, time, memo, memoNo}) == 1;
}

bool DeleteDriverMemo(DbConnection &db, int memoNo) {
  // Unlike the update, this accepts a count of 0: a memo that is already gone counts as deleted.
  return ExecSql(db, QStringLiteral("frm_DRAV2_User.DeleteDriverMemo"),
                 QStringLiteral("DELETE FROM q_drv_memo WHERE f_no = ?"), {memoNo}) >= 0;
}

ListStatement DriverGroupPickerStatement(const QString &text, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_User.DriverGroupPicker");
  s.fields = {Q::f_sub_cd.name, Q::f_sub_notice.name, Q::f_etc.name};
  s.sql = QStringLiteral("SELECT f_sub_cd, f_sub_notice, f_etc FROM q_common%1 WHERE f_cat_cd = '39'").arg(d.noLock());
  const QString t = text.trimmed();
  // Two question marks are added, one for the name and one for the note, so the same pattern is
  // bound twice. Typing " A " searches for "%A%".
  if (!t.isEmpty()) {
    s.sql += QStringLiteral(" AND (%1 OR %2)").arg(d.like(Q::f_sub_notice.name), d.like(Q::f_etc.name));
    const QString pattern = QLatin1Char('%') + Dialect::likeLiteral(t) + QLatin1Char('%');
    s.values = {pattern, pattern};
  }
  s.sql += QStringLiteral(" ORDER BY f_sub_cd");
  return s;
}

QVector<ListColumn> DriverGroupPickerColumns() {
  return {{.field = Q::f_sub_cd.name, .caption = QStringLiteral("Cd"), .width = 40},
          {.field = Q::f_sub_notice.name, .caption = QStringLiteral("기사그룹"), .width = 120},
          {.field = Q::f_etc.name, .caption = QStringLiteral("비고"), .width = 140}};
}

// The pointer leads to a static column definition, so the caller must not delete it and has to
// test for null.
const ColumnDef *DriverGroupColumn(int tag) {
  switch (tag) {
    case 0: return &QUserExt::f_drv_group;
    case 1: return &QUserExt::f_drv_group1;
    case 2: return &QUserExt::f_drv_group2;
    case 3: return &QUserExt::f_drv_group3;
    case 4: return &QUserExt::f_drv_group4;
    default: return nullptr;
  }
}

bool SetDriverGroup(RecordEditor &record, int tag, const QString &code) {
  const ColumnDef *column = DriverGroupColumn(tag);
  // Both tests come before the write, so a refused call leaves the record untouched.
  if (!column || !record.editing()) return false;
  record.setValue(kDriverPart, *column, code);
  return true;
}

}  // namespace drav
