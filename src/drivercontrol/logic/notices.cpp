/*
 * Builds the SQL for the notice list, search and viewer, and carries out the save and the delete.
 * The list and search builders return a statement with its values in placeholder order, and
 * ReadNotices runs it and adds the code names. An entry starts from NewNoticeEntry or, for a
 * stored row, from EntryOfRow, whose flag later makes SaveNotice update instead of insert.
 * SaveNotice asks NoticeStorageOf for the kind and company to write but does not call
 * CheckNoticeEntry, so callers check the entry first.
 */
#include "drivercontrol/logic/notices.h"

#include "core/db/column_list.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/driver_tables.h"
#include "core/messages/sms_notices.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

// The columns of a notice row, in the order the list reads them.
const QString &noticeColumns() {
  using V = QVacantH;
  // Built on the first call and then shared by the list and the search. ReadNotices fetches fields
  // by name, so a column it reads has to be in this list.
  static const QString columns =
      ColumnList({V::f_no, V::f_com_no, V::f_coms_no, V::f_user_no, V::f_user_nm, V::f_up_date, V::f_up_Time,
                  V::f_up_cd, V::f_title, V::f_txt, V::f_file_YN, V::f_file_loc, V::f_etc});
  return columns;
}

// A new notice that finds its number in use takes another one, this many times at most.
constexpr int kNumberTries = 3;

// These two kinds are stored under the system company with group 0, whichever company writes them.
bool isSystemWide(const QString &kind) { return kind == kNoticeAllHandsets || kind == kNoticeGroupCompanies; }

}  // namespace

NoticeSettings NoticeSettingsFrom(const Settings &settings) {
  NoticeSettings s;
  s.adminKeys = settings.list(QStringLiteral("Notice/AdminKeys"));
  s.systemComNo = settings.text(QStringLiteral("Notice/SystemCompany")).trimmed();
  return s;
}

NoticeScope NoticeScopeOf(const QString &comNo, const QString &comsNo, int comRole, const QString &ownKey,
                          const NoticeSettings &settings) {
  NoticeScope s;
  s.comNo = comNo;
  s.comsNo = comsNo;
  // The test for an empty setting comes first, because otherwise an empty company code would equal
  // an unset system company and gain role 0, which includes the right to delete.
  s.comRole = !settings.systemComNo.isEmpty() && comNo == settings.systemComNo ? 0 : comRole;
  // This looks at the operator's own company, not at the window company, so choosing another
  // company in the main window does not change it. The key must equal a list entry exactly.
  s.ownIsAdmin = settings.adminKeys.contains(ownKey);
  return s;
}

BoundSql NoticeListStatement(const NoticeScope &scope, const QDate &date) {
  BoundSql s;
  // The outer parentheses matter once the OR below is added: without them the date condition would
  // bind to one branch only.
  QString where = QStringLiteral("(f_com_no = ? AND f_coms_no = ?)");
  s.values = {scope.comNo, scope.comsNo};
  if (scope.ownIsAdmin) {
    where = QStringLiteral("(%1 OR (f_com_no = ? AND f_coms_no = ?))").arg(where);
    s.values << kNoticeSystemComNo << kNoticeSystemComsNo;
  }
  s.sql = QStringLiteral("SELECT %1 FROM q_vacant_h WHERE %2 AND f_up_date = ? ORDER BY f_up_date DESC, f_up_Time DESC")
              .arg(noticeColumns(), where);
  // The date is the last placeholder, so it is appended after the optional system company pair:
  // three values for an ordinary company, five for an administrator.
  s.values << date.toString(QStringLiteral("yyyy-MM-dd"));
  return s;
}

BoundSql NoticeSearchStatement(const NoticeSearch &search, const Dialect &d) {
  BoundSql s;
  // This condition takes no value and keeps the WHERE clause valid when every field is empty. It
  // also leaves out rows without a company code.
  QStringList where{QStringLiteral("f_com_no <> ''")};
  if (!search.comNo.isEmpty()) {
    where << QStringLiteral("f_com_no = ?");
    s.values << search.comNo;
  }
  const std::pair<const char *, const QString *> prefixes[] = {{"f_user_nm", &search.userName},
                                                               {"f_up_date", &search.upDate},
                                                               {"f_title", &search.title},
                                                               {"f_txt", &search.text},
                                                               {"f_etc", &search.etc}};
  // Column names come from the fixed table above and typed text goes in as a value. Each condition
  // and its value are added in the same pass, which keeps the two lists aligned.
  for (const auto &[column, value] : prefixes) {
    if (value->isEmpty()) continue;
    where << d.like(QLatin1String(column));
    // The typed text passes through likeLiteral before the wildcard is added, so the trailing
    // percent sign is the one meant as a pattern.
    s.values << Dialect::likeLiteral(*value) + QLatin1Char('%');
  }
  s.sql = QStringLiteral("SELECT %1 FROM q_vacant_h WHERE %2 ORDER BY f_up_date, f_up_Time")
              .arg(noticeColumns(), where.join(QStringLiteral(" AND ")));
  return s;
}

NoticeRows ReadNotices(DbConnection &db, const QString &label, const BoundSql &statement, const CodeTable &codes) {
  using V = QVacantH;
  NoticeRows out;
  DbQuery q(db, label);
  if (!q.exec(statement.sql, statement.values)) return out;
  while (q.next()) {
    NoticeRow r;
    r.no = q.toInt(V::f_no.name);
    r.comNo = q.str(V::f_com_no.name);
    r.comsNo = q.str(V::f_coms_no.name);
    r.userNo = q.str(V::f_user_no.name);
    r.userName = q.str(V::f_user_nm.name);
    r.upDate = q.str(V::f_up_date.name);
    r.upTime = q.str(V::f_up_Time.name);
    r.kind = q.str(V::f_up_cd.name);
    r.title = q.str(V::f_title.name);
    r.text = q.str(V::f_txt.name);
    r.fileYN = q.str(V::f_file_YN.name);
    r.fileLoc = q.str(V::f_file_loc.name);
    r.etc = q.str(V::f_etc.name);
    r.kindName = CodeName(codes, kCatNoticeKinds, r.kind);
    r.fileName = CodeName(codes, kCatYesNo, r.fileYN);
    out.rows << r;
  }
  // The loop ends both at the last row and on a failure. After a failure the rows read so far are
  // dropped, so a partial list is not taken for the whole.
  if (!q.ok()) return {};
  out.ok = true;
  return out;
}

NoticeEntry NewNoticeEntry(const NoticeScope &scope, const QString &userNo, const QString &userName) {
  // The kind and the attachment flag keep the defaults of NoticeEntry until the operator changes
  // them.
  NoticeEntry e;
  e.comNo = scope.comNo;
  e.comsNo = scope.comsNo;
  e.userNo = userNo;
  e.userName = userName;
  return e;
}

NoticeEntry EntryOfRow(const NoticeRow &row) {
  NoticeEntry e;
  // Makes SaveNotice update row `no` and makes NoticeStorageOf ignore the internal box.
  e.existing = true;
  e.no = row.no;
  e.comNo = row.comNo;
  e.comsNo = row.comsNo;
  e.userNo = row.userNo;
  e.userName = row.userName;
  e.upDate = row.upDate;
  e.upTime = row.upTime;
  e.kind = row.kind;
  e.fileYN = row.fileYN;
  e.title = row.title;
  e.text = row.text;
  e.fileLoc = row.fileLoc;
  e.etc = row.etc;
  return e;
}

QString CheckNoticeEntry(const NoticeEntry &e) {
  const QString title = e.title.trimmed();
  if (title.isEmpty()) return QStringLiteral("제목이 입력되지 않았습니다.");
  // The length is counted in CP949 bytes after trimming: two Hangul syllables give 4 and pass,
  // "abc" gives 3 and fails.
  if (Cp949Length(title) < 4) return QStringLiteral("제목은 한글 2자(4Bytes) 이상 입력되어야 합니다.");
  if (e.fileYN == QLatin1String("01") && e.fileLoc.trimmed().isEmpty())
    return QStringLiteral("첨부파일명을 입력하십시오.");
  if (e.fileYN.isEmpty()) return QStringLiteral("첨부파일 여부를 선택하십시오.");
  if (e.kind.isEmpty()) return QStringLiteral("고지 구분을 선택하십시오.");
  if (e.text.trimmed().isEmpty()) return QStringLiteral("내용이 입력되지 않았습니다.");
  return {};
}

NoticeStorage NoticeStorageOf(const NoticeEntry &e, const NoticeScope &scope) {
  // By default the entry's own company is kept, not the window company, so correcting another
  // company's notice does not move it.
  NoticeStorage s{e.kind, e.comNo, e.comsNo, false};
  // Tested before the internal box, so a system-wide kind wins even when the box is ticked.
  if (isSystemWide(e.kind)) {
    s.comNo = kNoticeSystemComNo;
    s.comsNo = kNoticeSystemComsNo;
    s.groupZero = true;
  } else if (!e.existing && e.internalOnly) {
    s.kind = kNoticeInternal;
    s.comNo = scope.comNo;
    s.comsNo = scope.comsNo;
  }
  return s;
}

WriteResult SaveNotice(DbConnection &db, const NoticeEntry &e, const NoticeScope &scope, int *stored) {
  const NoticeStorage where = NoticeStorageOf(e, scope);
  // The texts are shortened once here, so the update and the insert store the same values.
  const QString title = TruncateMbcs(e.title, 50);
  const QString text = TruncateMbcs(e.text, 999);
  const QString fileLoc = TruncateMbcs(e.fileLoc, 200);
  const QString etc = TruncateMbcs(e.etc, 100);
  const QString label = QStringLiteral("frm_DRAV_m_N36.post");
  if (e.existing) {
    // Writing the same values again does no harm: no read-back needed.
    QString sql = QStringLiteral(
        "UPDATE q_vacant_h SET f_com_no = ?, f_coms_no = ?, f_up_cd = ?, f_title = ?, f_txt = ?, f_file_YN = ?,"
        " f_file_loc = ?, f_etc = ?");
    // The author, date and time are not among the updated columns; a corrected notice keeps those
    // it was first stored with.
    QVariantList values{where.comNo, where.comsNo, where.kind, title, text, e.fileYN, fileLoc, etc};
    if (where.groupZero) sql += QStringLiteral(", f_GRP_NO = 0");
    sql += QStringLiteral(" WHERE f_no = ?");
    values << e.no;
    // Set before the write runs, so the caller gets the number even if the update fails. For a new
    // notice it is set only after success.
    if (stored) *stored = e.no;
    return RunWriteAction(db, label,
                          [&](WriteTransaction &tx) {
                            int rows = 0;
                            // An update that matches no row counts as a failure, which covers a
                            // notice deleted in the meantime.
                            return tx.exec(sql, values, &rows) && rows > 0;
                          },
                          {});
  }
  WriteResult result;
  for (int attempt = 0; attempt < kNumberTries; ++attempt) {
    WriteOutcome taken = WriteOutcome::Unreachable;
    const int no = TakeNoticeNumber(db, &taken);
    // Without a number there is nothing to insert. If the counter reports success yet gives no
    // usable number, the result becomes Unreachable, so the caller cannot mistake it for a saved
    // notice.
    if (no < 1) return {taken == WriteOutcome::Applied ? WriteOutcome::Unreachable : taken, {}};
    const QString sql =
        QStringLiteral(
            "INSERT INTO q_vacant_h (f_no, %1f_com_no, f_coms_no, f_up_date, f_up_Time, f_user_no, f_user_nm,"
            " f_up_cd, f_title, f_txt, f_file_YN, f_file_loc, f_etc) VALUES (?, %2?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?)")
            .arg(where.groupZero ? QStringLiteral("f_GRP_NO, ") : QString(),
                 where.groupZero ? QStringLiteral("0, ") : QString());
    // Thirteen values for either form of the statement, because group 0 is written as a literal.
    const QVariantList values{no,         where.comNo, where.comsNo, e.upDate, e.upTime, e.userNo, e.userName,
                              where.kind, title,       text,         e.fileYN, fileLoc,  etc};
    result = RunWriteAction(
        db, label, [&](WriteTransaction &tx) { return tx.exec(sql, values); },
        [no](DbConnection &c) { return ReadBackDriverNotice(c, no); });
    // Only a number already in use leads to another round with a fresh number. If the third is
    // taken too, the loop ends and KeyTaken is returned.
    if (result.outcome != WriteOutcome::KeyTaken) {
      if (stored && result.applied()) *stored = no;
      return result;
    }
  }
  return result;
}

WriteResult DeleteNotice(DbConnection &db, int no) {
  return RunWriteAction(
      db, QStringLiteral("frm_DRAV_m_N36.delete"),
      [no](WriteTransaction &tx) {
        int rows = 0;
        return tx.exec(QStringLiteral("DELETE FROM q_vacant_h WHERE f_no = ?"), {no}, &rows) && rows > 0;
      },
      [no](DbConnection &c) {
        const ReadBack there = ReadBackDriverNotice(c, no);
        if (there == ReadBack::Unknown) return ReadBack::Unknown;
        // The read-back reports whether the row exists, so its meaning is turned round here: a row
        // still present means the delete was not applied.
        return there == ReadBack::Applied ? ReadBack::NotApplied : ReadBack::Applied;
      });
}

QString NoticeDeleteQuestion(const QString &title) {
  // The title is joined with plus rather than arg, so a percent sign followed by a digit in it
  // stays as typed.
  return QStringLiteral(
             "주의! 이미 등록된 공지사항을 삭제하지 마십시오.\r\r삭제 기능은 오직 입력당시의 실수에만 써야합니다.\r\r"
             "(공지사항 정보는 기록으로 남아 있어야합니다.)\r\r----------------------------------------------------\r\r"
             "선택하신 데이터 [") +
         title.trimmed() + QStringLiteral("]를") + QStringLiteral("\r\r") + QStringLiteral("삭제하시겠습니까?");
}

NoticeCompanyNames ReadNoticeCompanyNames(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("frm_DRAV_m_N36.company"));
  if (!q.exec(QStringLiteral("SELECT f_com_nm, f_coms_nm FROM q_company WHERE f_com_no = ? AND f_coms_no = ?"),
              {comNo, comsNo}) ||
      !q.next())
    return {};
  return {q.str(QCompany::f_com_nm.name).trimmed(), q.str(QCompany::f_coms_nm.name).trimmed()};
}

BoundSql NoticeViewerStatement(const NoticeViewerKeys &keys, const QDate &today) {
  BoundSql s;
  s.sql = QStringLiteral(
      "SELECT * FROM q_vacant_h WHERE f_up_date > ? AND f_up_cd IN (?, ?, ?)"
      " AND CONCAT(f_com_no, f_coms_no) IN (?, ?, ?, ?) ORDER BY f_up_date DESC, f_up_Time DESC");
  // The comparison is strict: for 20 May the bound is 12 May, so the list starts with 13 May and
  // covers eight days up to today. The company keys below are code and branch joined, as in the
  // CONCAT.
  s.values = {today.addDays(-8).toString(QStringLiteral("yyyy-MM-dd")),
              kNoticeInternal,
              kNoticeGroupCompanies,
              kNoticeViewerOnly,
              kNoticeSystemComNo + kNoticeSystemComsNo,
              keys.selectedKey,
              keys.groupMasterKey,
              keys.ownKey};
  return s;
}

}  // namespace drav
