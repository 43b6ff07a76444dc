#pragma once
// The received-call log window's rules, without a window: the date range check and presets, the
// search (current table, and the archive's when the range reaches back more than 31 days), the
// line that reopens a call, the telephone reformat and the CSV export's lines.
#include "core/db/connection.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>

namespace drav {

// The longest range of the log, in days between the two dates.
inline constexpr int kCallLogMaxDays = 92;
// A range starting more than this many days back reads the archive's table too.
inline constexpr int kCallLogCurrentDays = 31;

// The refusal of a range, empty when it may be searched: the start after the end, or more than
// 92 days between them.
QString CheckCallLogRange(const QDate &from, const QDate &to);
// The archive's calls are read too: the start lies more than 31 days before today.
bool CallLogReadsArchive(const QDate &from, const QDate &today);
// The date presets by Tag: 0 today, 1 yesterday, 2 seven days ago to yesterday, 3 the previous
// month, 4 this month to today.
std::pair<QDate, QDate> CallLogPreset(int tag, const QDate &today);

// What a search is made from.
struct CallLogRequest {
  QDate from, to;
  QDate today;                 // the clock's today, for the archive rule
  QString search;              // the search edit's text
  bool allCompanies = false;   // "--전체--" in view: the keys below
  QStringList keys;            // 7-character company keys
  QString comNo, comsNo;       // otherwise this company
  bool systemCompany = false;  // the own company is the system company "0000": all calls for "--전체--"
  // Company key -> "name-branch" of all companies (f_com_nm of a row; "*" for a key not in it).
  QHash<QString, QString> companyNames;
};

struct CallLogRow {
  int f_no = 0;
  QString f_in_date, f_in_time, f_tel_no;
  QString f_com_no, f_coms_no, f_com_nm;
  int f_cust_no = 0;
  QString f_cust_nm;
  int f_drv_no = 0;
  QString f_drv_ID, f_drv_nm, f_in_telno, f_user_no, f_user_nm, f_cid, f_ch_no;
  bool archived = false;  // listed from the archive's table
};

// The statement of a search with its bound values (the archive's rows joined when the rule says so).
struct CallLogSql {
  QString sql;
  QVariantList values;
};
CallLogSql BuildCallLogSql(const CallLogRequest &request, const Dialect &dialect);

// Runs the search ("INBOUND TEL LIST"), newest first; nullopt on a database error.
std::optional<QVector<CallLogRow>> ReadCallLog(DbConnection &db, const CallLogRequest &request);

// The "C" line that opens the row's call again in an order window.
QString CallLogReopenLine(const CallLogRow &row);

// Right click on a row: a telephone number without "-" is written back with dashes to the table
// the row was listed from. True when a number was written; false when there was nothing to change
// or on a database error.
bool ReformatCallPhone(DbConnection &db, const CallLogRow &row);

// The CSV export: the file's name for a moment ("전화수신목록_HHmmss"), its first line, and one line
// per row. Each text value is written as ="value" so that the spreadsheet keeps it as text, a
// quote inside doubled; a field holding a comma or a line break is quoted as a whole.
QString CallLogCsvName(const QTime &now);
extern const QString kCallLogCsvHeader;
QString CallLogCsvLine(const CallLogRow &row);

}  // namespace drav
