/*
 * Turns a request into one parameterised statement over the current call table and, for an older
 * start, the archive's, and reads the result into rows. Those rows then feed the reopen line, the
 * telephone reformat and the CSV lines. The search does not check its range, so CheckCallLogRange
 * has to be asked first. Throughout the statement the bound values must be appended in the order
 * of their question marks.
 */
#include "ordercommands/logic/calls/call_log.h"

#include "core/db/column_list.h"
#include "core/db/query.h"
#include "core/db/tables/driver_tables.h"
#include "core/text/text_helpers.h"
#include "shell/logic/calls/call_line.h"

#include <QTime>

namespace drav {

namespace {

const QString kRangeOrder =
    QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작 날짜는 끝 날짜보다 클 수 없습니다.");
const QString kRangeSpan =
    QStringLiteral("검색 날짜의 범위가 올바르지 않습니다.\r\r** 시작-끝 날짜 구간의 최대값은 92(일)입니다.");

// The columns of a call row, in the order the log reads them.
const QString &callColumns() {
  using T = QInTelHT;
  // Built once and used for both SELECTs of the UNION, which need the same columns in the same
  // order.
  static const QString columns = ColumnList(
      {T::f_no, T::f_in_date, T::f_in_time, T::f_tel_no, T::f_com_no, T::f_coms_no, T::f_cust_no, T::f_cust_nm,
       T::f_drv_no, T::f_drv_ID, T::f_drv_nm, T::f_in_telno, T::f_user_no, T::f_user_nm, T::f_cid, T::f_ch_no});
  return columns;
}

// A bound LIKE value matching `text` taken literally (ESCAPE '!'), with what comes before and after.
QString likeValue(const QString &before, const QString &text, const QString &after) {
  // With "%" on both sides, the text 10% becomes %10!%%: the typed percent sign is matched as
  // itself, the outer ones stay wildcards.
  QString v = before;
  for (QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('[') || c == QLatin1Char('!'))
      v += QLatin1Char('!');
    v += c;
  }
  return v + after;
}
const QString kLike = QStringLiteral(" LIKE ? ESCAPE '!'");

// The conditions of one table, its values appended.
QString conditions(const CallLogRequest &r, QVariantList &values) {
  // Each condition added here appends its values at once, because placeholders are matched by
  // position; moving one without the other binds values to the wrong columns.
  QStringList where{QStringLiteral("f_in_date BETWEEN ? AND ?")};
  values << r.from.toString(QStringLiteral("yyyy-MM-dd")) << r.to.toString(QStringLiteral("yyyy-MM-dd"));
  if (r.allCompanies) {
    // The system company gets no company condition at all. For others an empty key list becomes 1
    // = 0, which finds nothing instead of leaving IN without values.
    if (!r.systemCompany) {
      if (r.keys.isEmpty()) {
        where << QStringLiteral("1 = 0");
      } else {
        where << QStringLiteral("CONCAT(f_com_no, f_coms_no) IN ") + Dialect::inList(int(r.keys.size()));
        for (const QString &k : r.keys) values << k;
      }
    }
  } else {
    where << QStringLiteral("f_com_no = ? AND f_coms_no = ?");
    values << r.comNo << r.comsNo;
  }
  const QString text = r.search.trimmed();
  if (!text.isEmpty()) {
    bool number = false;
    // A number too large for int counts as text: 07012345678 fails the conversion and goes to the
    // second branch, where the telephone number is still searched. Zero goes there too.
    const int n = text.toInt(&number);
    if (number && n != 0) {
      where << QStringLiteral("(f_cust_no = ? OR f_drv_no = ? OR f_tel_no") + kLike + QLatin1Char(')');
      values << n << n << likeValue(QStringLiteral("%"), text, QStringLiteral("%"));
    } else {
      where << QStringLiteral("(f_cust_nm") + kLike + QStringLiteral(" OR f_user_nm") + kLike +
                   QStringLiteral(" OR f_drv_nm") + kLike + QStringLiteral(" OR f_tel_no") + kLike + QLatin1Char(')');
      // Names must begin with the text, while the telephone number may hold it anywhere; the four
      // values follow the order of the four LIKEs.
      const QString begins = likeValue(QString(), text, QStringLiteral("%"));
      values << begins << begins << begins << likeValue(QStringLiteral("%"), text, QStringLiteral("%"));
    }
  }
  return where.join(QStringLiteral(" AND "));
}

// A text value as the spreadsheet keeps it: ="value", a quote inside doubled.
QString asText(const QString &value) {
  QString v = value.trimmed();
  v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QStringLiteral("=\"") + v + QLatin1Char('"');
}

// A field as a CSV line holds it: quoted as a whole when it holds a comma or a line break.
QString csvField(const QString &field) {
  // A quote alone does not cause quoting. The value A,B arrives from asText as ="A,B" and leaves
  // as "=""A,B""", so its comma does not split the field.
  if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('\n')))
    return field;
  QString f = field;
  f.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + f + QLatin1Char('"');
}

}  // namespace

const QString kCallLogCsvHeader = QStringLiteral(
    "S/N,접수일자,수신시각,전화번호,회사코드,콜센타명,고객No,고객명,기사번호,기사명,내선,사번,수신자,Ch.");

QString CheckCallLogRange(const QDate &from, const QDate &to) {
  if (from > to) return kRangeOrder;
  // The difference leaves out one end: a start and end on the same day give 0, and a difference of
  // exactly 92 still passes.
  if (from.daysTo(to) > kCallLogMaxDays) return kRangeSpan;
  return {};
}

// The comparison is strict: with today at 31 March 2023, a start on 28 February is 31 days back
// and stays in the current table, 27 February adds the archive.
bool CallLogReadsArchive(const QDate &from, const QDate &today) { return from < today.addDays(-kCallLogCurrentDays); }

std::pair<QDate, QDate> CallLogPreset(int tag, const QDate &today) {
  switch (tag) {
    case 1: return {today.addDays(-1), today.addDays(-1)};
    case 2: return {today.addDays(-7), today.addDays(-1)};
    case 3: {
      // Starting from day 1 keeps the month step exact and crosses the year: any day in January
      // 2024 gives 1 to 31 December 2023.
      const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
      return {first, first.addDays(first.daysInMonth() - 1)};
    }
    case 4: return {QDate(today.year(), today.month(), 1), today};
    // Tag 0 and every unknown tag mean today.
    default: return {today, today};
  }
}

CallLogSql BuildCallLogSql(const CallLogRequest &r, const Dialect &d) {
  CallLogSql out;
  // The call to conditions also fills out.values, so the current table's values come first. The
  // constant f_src marks which table a row came from.
  const QString current = QStringLiteral("SELECT ") + callColumns() + QStringLiteral(", 0 AS f_src FROM Q_in_tel_hT") +
                          d.noLock() + QStringLiteral(" WHERE ") + conditions(r, out.values);
  out.sql = current;
  if (CallLogReadsArchive(r.from, r.today)) {
    // The same conditions are built a second time, so that their values are appended again for the
    // second set of placeholders.
    out.sql += QStringLiteral(" UNION ALL SELECT ") + callColumns() + QStringLiteral(", 1 AS f_src FROM ") +
               d.archiveTable(QStringLiteral("Q_in_tel_hT")) + d.noLock() + QStringLiteral(" WHERE ") +
               conditions(r, out.values);
  }
  // Placed after the last SELECT, the order applies to the joined result and not to the archive's
  // part alone.
  out.sql += QStringLiteral(" ORDER BY f_in_date DESC, f_in_time DESC");
  return out;
}

std::optional<QVector<CallLogRow>> ReadCallLog(DbConnection &db, const CallLogRequest &request) {
  DbQuery q(db, QStringLiteral("INBOUND TEL LIST"));
  const CallLogSql s = BuildCallLogSql(request, q.dialect());
  if (!q.exec(s.sql, s.values)) return std::nullopt;
  using T = QInTelHT;
  QVector<CallLogRow> rows;
  while (q.next()) {
    CallLogRow r;
    r.f_no = q.toInt(T::f_no.name);
    r.f_in_date = q.str(T::f_in_date.name).trimmed();
    r.f_in_time = q.str(T::f_in_time.name).trimmed();
    r.f_tel_no = q.str(T::f_tel_no.name).trimmed();
    r.f_com_no = q.str(T::f_com_no.name).trimmed();
    r.f_coms_no = q.str(T::f_coms_no.name).trimmed();
    // The key is company and branch code run together, both trimmed: "0001" and "100" look up
    // "0001100".
    r.f_com_nm = request.companyNames.value(r.f_com_no + r.f_coms_no, QStringLiteral("*"));
    r.f_cust_no = q.toInt(T::f_cust_no.name);
    r.f_cust_nm = q.str(T::f_cust_nm.name).trimmed();
    r.f_drv_no = q.toInt(T::f_drv_no.name);
    r.f_drv_ID = q.str(T::f_drv_ID.name).trimmed();
    r.f_drv_nm = q.str(T::f_drv_nm.name).trimmed();
    r.f_in_telno = q.str(T::f_in_telno.name).trimmed();
    r.f_user_no = q.str(T::f_user_no.name).trimmed();
    r.f_user_nm = q.str(T::f_user_nm.name).trimmed();
    r.f_cid = q.str(T::f_cid.name).trimmed();
    r.f_ch_no = q.str(T::f_ch_no.name).trimmed();
    r.archived = q.toInt(QStringLiteral("f_src")) == 1;
    rows << r;
  }
  // The loop also ends when a fetch fails; without this check a cut-off list would pass for a
  // complete one.
  if (!q.ok()) return std::nullopt;
  return rows;
}

QString CallLogReopenLine(const CallLogRow &row) {
  return RecentCallLine(QString::number(row.f_no), row.f_com_no, row.f_tel_no, row.f_drv_no,
                        QString::number(row.f_cust_no));
}

bool ReformatCallPhone(DbConnection &db, const CallLogRow &row) {
  // Numbers already holding a dash are left alone, and so are those that FormatPhoneDash returns
  // unchanged, so no needless UPDATE runs.
  if (row.f_tel_no.contains(QLatin1Char('-'))) return false;
  const QString dashed = FormatPhoneDash(row.f_tel_no);
  if (dashed == row.f_tel_no) return false;
  // The number must be changed in the table the row was read from. The passed row itself keeps the
  // old number, so a caller showing it has to refresh it.
  const QString table =
      row.archived ? db.dialect().archiveTable(QStringLiteral("Q_in_tel_hT")) : QStringLiteral("Q_in_tel_hT");
  return ExecSql(db, QStringLiteral("Tfrm_DRAV2_TEL.Reformat"),
                 QStringLiteral("UPDATE %1 SET f_tel_no = ? WHERE f_no = ?").arg(table), {dashed, row.f_no}) > 0;
}

QString CallLogCsvName(const QTime &now) {
  return QStringLiteral("전화수신목록_") + now.toString(QStringLiteral("HHmmss"));
}

QString CallLogCsvLine(const CallLogRow &r) {
  // Fourteen fields in the order of kCallLogCsvHeader; a change to one needs the same change to
  // the other. Driver ID and driver number share one field, and f_cid is not exported.
  const QStringList fields = {QString::number(r.f_no),
                              r.f_in_date.trimmed(),
                              r.f_in_time.trimmed(),
                              asText(r.f_tel_no),
                              asText(r.f_com_no + QLatin1Char('-') + r.f_coms_no),
                              asText(r.f_com_nm),
                              asText(QString::number(r.f_cust_no)),
                              asText(r.f_cust_nm),
                              asText(r.f_drv_ID + QLatin1Char(' ') + QString::number(r.f_drv_no)),
                              asText(r.f_drv_nm),
                              asText(r.f_in_telno),
                              asText(r.f_user_no),
                              asText(r.f_user_nm),
                              asText(r.f_ch_no)};
  QStringList out;
  for (const QString &f : fields) out << csvField(f);
  return out.join(QLatin1Char(','));
}

}  // namespace drav
