#pragma once
// Notices of q_vacant_h as the notice registration "공지사항 등록" and the notice viewer "공지 사항"
// handle them: the list of a day, the search, the entry's checks, the save and the delete of the
// registration, and the viewer's list of the last 8 days. Plain functions over a connection and
// values; typed text reaches SQL only as bound values.
#include "core/codes/code_tables.h"
#include "core/db/table_def.h"
#include "core/db/write_action.h"
#include "core/messages/sms_notices.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace drav {

class DbConnection;
class Dialect;
class Settings;

// Kinds of notice (f_up_cd) beside those of the core (sms_notices.h).
inline const QString kNoticeInternal = QStringLiteral("04");       // a company's own, not sent to handsets
inline const QString kNoticeViewerOnly = QStringLiteral("06");     // listed by the viewer
inline const QString kNoticeSystemComNo = QStringLiteral("0000");  // where notices to everyone are kept
inline const QString kNoticeSystemComsNo = QStringLiteral("000");
// Code categories of the kind names and of the attachment flag names.
constexpr int kCatNoticeKinds = 22;
constexpr int kCatYesNo = 21;

// Installation settings of the registration: [Notice] AdminKeys (company keys, company code and
// branch, whose operators see and write every kind) and SystemCompany (a company code that counts
// as the system company).
struct NoticeSettings {
  QStringList adminKeys;
  QString systemComNo;
};
NoticeSettings NoticeSettingsFrom(const Settings &settings);

// The registration's company and what it may do.
struct NoticeScope {
  QString comNo;  // the window company: chosen in the main window, the own one under "--전체--"
  QString comsNo;
  int comRole = 4;          // its role; 0 also for the configured system-operator company
  bool ownIsAdmin = false;  // the own company's key is a notice-administrator key
  // Every kind may be chosen (else only "01", and the internal-notice box is offered).
  bool choosesKind() const { return comRole == 0 || comRole == 1 || ownIsAdmin; }
  bool mayDelete() const { return comRole == 0; }
};
// The scope from the window company's code, branch and role, the own company's key and the settings.
NoticeScope NoticeScopeOf(const QString &comNo, const QString &comsNo, int comRole, const QString &ownKey,
                          const NoticeSettings &settings);

// One row of q_vacant_h with the names of its codes.
struct NoticeRow {
  int no = 0;
  QString comNo, comsNo, userNo, userName, upDate, upTime, kind, title, text, fileYN, fileLoc, etc;
  QString kindName;  // name of the kind (category 22)
  QString fileName;  // name of the attachment flag (category 21)
};
struct NoticeRows {
  bool ok = false;
  QList<NoticeRow> rows;
};

// The registration's list: the notices of `date` of the window company, with the system notices
// ("0000"/"000") when the own company administers notices; newest first.
BoundSql NoticeListStatement(const NoticeScope &scope, const QDate &date);
// The search's conditions; each filled field matches as a prefix. An empty company code searches
// every company.
struct NoticeSearch {
  QString comNo;
  QString userName, upDate, title, text, etc;
};
BoundSql NoticeSearchStatement(const NoticeSearch &search, const Dialect &dialect);
// Runs a list or search statement; the names from `codes`. Not ok on a database error (no rows).
NoticeRows ReadNotices(DbConnection &db, const QString &label, const BoundSql &statement, const CodeTable &codes);

// The entry panel's notice.
struct NoticeEntry {
  bool existing = false;  // a stored notice corrected (its number in `no`)
  int no = 0;
  QString comNo, comsNo, userNo, userName, upDate, upTime;
  QString kind = kNoticeCustomers;
  QString fileYN = QStringLiteral("00");
  QString title, text, fileLoc, etc;
  bool internalOnly = false;  // "자사 사내 공지(PDA제외)" ticked (a new notice only)
};
// A new notice of the window company written by `userNo`/`userName` now.
NoticeEntry NewNoticeEntry(const NoticeScope &scope, const QString &userNo, const QString &userName);
NoticeEntry EntryOfRow(const NoticeRow &row);
// The first message the entry fails with, in the order the operator is told; empty when it passes.
QString CheckNoticeEntry(const NoticeEntry &entry);
// Where the notice is stored: notices to every handset and to the whole work group under the
// system company with group 0; a new notice with the internal box ticked as kind "04" of the
// window company.
struct NoticeStorage {
  QString kind;
  QString comNo, comsNo;
  bool groupZero = false;  // f_GRP_NO := 0 (else a new row gets none and a stored one keeps its own)
};
NoticeStorage NoticeStorageOf(const NoticeEntry &entry, const NoticeScope &scope);

// Saves the entry: a new notice numbered from the notice counter (the number the driver notices
// take; another number when the one taken is found in use), a stored one updated by its number.
// `no` receives the number stored under.
WriteResult SaveNotice(DbConnection &db, const NoticeEntry &entry, const NoticeScope &scope, int *no = nullptr);
// Deletes the notice numbered `no`; NotApplied when it is gone already.
WriteResult DeleteNotice(DbConnection &db, int no);
// The delete's question for the notice titled `title`.
QString NoticeDeleteQuestion(const QString &title);

// The company's and the branch's names from q_company (empty when not found).
struct NoticeCompanyNames {
  QString company, branch;
};
NoticeCompanyNames ReadNoticeCompanyNames(DbConnection &db, const QString &comNo, const QString &comsNo);

// The viewer's list: kinds "04", "05" and "06" dated after the day 8 days before `today` (the last
// 8 days with today) of the system company and the three keys; newest first.
struct NoticeViewerKeys {
  QString selectedKey;     // the company chosen in the main window (the own one under "--전체--")
  QString groupMasterKey;  // the work group's master
  QString ownKey;
};
BoundSql NoticeViewerStatement(const NoticeViewerKeys &keys, const QDate &today);

}  // namespace drav
