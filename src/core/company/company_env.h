#pragma once
// Company entries and company settings: filling one ComInfoList entry and its ComInitVals row from
// the database, the list of all companies of the association (AllCompanies), and small company
// questions.
//
// The routines take the entries, lists and settings they read or fill as values or references; the
// session-facing entry points (the settings row by list index, IndexOfCompany, IsInComList) read
// the session's company list, for windows and wiring.
//
// Routines that read the database take the connection first (DRAVDB_Func, IsGroupFeePay: DRAVDB).
// On a database error they return their empty value (empty text, 0, false, -1 for an index); the
// query helper has already marked the connection closed, so the next use reconnects.
#include "core/db/connection.h"
#include "core/settings.h"
#include "core/types/records.h"

#include <QString>
#include <QStringList>

namespace drav {

// Settings key of the list: company numbers separated by commas.
inline const QString kKeyFixedCompanies = QStringLiteral("Company/FixedCompanies");
// Reads the fixed-company numbers (the session's FixedCompanyNumbers) from the settings into
// `numbers`; without the key the list stays as it is (the shipped list).
void LoadFixedCompanyNumbers(const Settings &settings, QStringList &numbers);

// The master company of a work group and the group's name; every output empty when there is none.
void GetWorkGroupInfo(DbConnection &db, int grpNo, QString &comNo, QString &comsNo, QString &comNm, QString &comsNm,
                      QString &grpNm);

// Fills one company entry from q_company and its work group and small group. Without a row (an
// unknown company, or one whose work group does not exist) the entry keeps its contents apart from
// the cleared loaded and call-centre flags. `fixedCompanies`: the company numbers whose entries get
// the fixed-company marker (the session's FixedCompanyNumbers).
void LoadCompanyEnv(DbConnection &db, const QString &comNo, const QString &comsNo, TCom_Info &info,
                    const QStringList &fixedCompanies);

// The background polls' request lines of this login (the session's BgndThreadInfo) for the own
// company's group, company and branch, the logged-in user's number and the session number: the
// duplicate-login line "@grp;com;coms;user;|session|;-1;" and the own account line
// "@1;grp;com;coms;user;com;coms;". Every login has them, whatever the company's role.
void BuildPollRequestLines(TBgndThreadInfo &lines, int grpNo, const QString &comNo, const QString &comsNo,
                           const QString &userNo, int sessionNo);

// Reads the settings row (svr_Get_Env) of the company into `settings`. True when the row was read;
// false without a row or on error (the settings then stay as they were).
bool LoadCompanyLimits(DbConnection &db, const TCom_Info &company, TCom_Init_Val &settings);
// The same for the session's ComInfoList[index] into ComInitVals[index]; false also for an index
// outside the lists.
bool LoadCompanyLimits(DbConnection &db, int index);

// First index of the session's ComInfoList with these codes, element 1 ("--전체--") skipped; -1 when
// absent (CompanyScope::indexOf over the session).
int IndexOfCompany(const QString &comNo, const QString &comsNo);

// Is the company among all member companies of the session (AllComKeys; CompanyScope::isMember)?
bool IsInComList(const QString &comNo, const QString &comsNo);

// Stores the user's hidden company keys in q_user.f_con_com_list and sets the Shown flag of every
// entry of `companies` (element 1 excepted) to "its key is not in the list". True when the user row
// was updated.
bool SaveUserComList(DbConnection &db, QVector<TCom_Info> &companies, const QString &comNo, const QString &comsNo,
                     const QString &userNo, const QString &dutyCd, const QString &keyList);

// The company's phone (q_company.f_tel), trimmed; empty when absent.
void GetCompanyTel(DbConnection &db, const QString &comNo, const QString &comsNo, QString &tel);

// The company's label as the database gives it (svr_Get_COMname_f), trimmed; empty when absent.
void GetCompanyNameDb(DbConnection &db, const QString &comNo, const QString &comsNo, QString &name);

// Rebuilds `all` (the session's AllCompanies) from every q_company row, ordered by f_stat
// descending, company, branch. On a database error the list stays as it was.
void LoadAllCompanies(DbConnection &db, QVector<TAllComInfo> &all);

// Label of the first entry of `all` with these codes; "*" when none.
void GetCompanyName(const QVector<TAllComInfo> &all, const QString &comNo, const QString &comsNo, QString &label);

// q_init_val.f_drv_limit of the company; 0 without a row or on error. `read` (when given) tells an
// answer from a database error (a read that failed on a dropped connection is made once more).
int GetCompanyDrvLimit(DbConnection &db, const QString &comNo, const QString &comsNo, bool *read = nullptr);

// Does another company of the work group (key other than ownKey) already use this work-group code?
// False on error.
bool IsSwgCodeTaken(DbConnection &db, const QString &grpNo, const QString &swgCode, const QString &ownKey);

// Whether the work group keeps account control (q_WORK_GROUP.f_acc_control_YN "01"); false when
// there is no such group or it could not be read.
bool IsGroupAccControl(DbConnection &db, int grpNo);

// Does the company pay the work-group fee (q_company.f_GRP_fee_pay_YN "01")? Runs on DRAVDB.
bool IsGroupFeePay(DbConnection &db, const QString &comNo, const QString &comsNo);

}  // namespace drav
