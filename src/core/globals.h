#pragma once
// The system's names of the run's state: each is a reference to its member of the application
// context (core/app_context.h), so that code using the names reads and writes App(). New code
// uses App().CurUser and the like. Everything here is used on the main thread only.
#include "core/app_context.h"
#include "core/types/records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// The logged-in user: company key and remembered user from the INI file, the rest at login.
extern TUser_Info &CurUser;
// Own company (0), "--전체--" (1), then the member companies in view.
extern QVector<TCom_Info> &ComInfoList;
// Settings rows, same length and order as ComInfoList; each is read on first use.
extern QVector<TCom_Init_Val> &ComInitVals;
extern QVector<TAllComInfo> &AllCompanies;
// Drivers of the driver map window.
extern QVector<TDriver_Info> &DrvMapDrivers;
extern TCID_Server &CidServer;
extern TCTI_Server &CtiServer;
// What an order window opens with when there is no call: order number -10, all else empty.
extern TCallData &NoCallData;
extern TBgndThreadInfo &BgndThreadInfo;
// Operators online in the messenger.
extern QVector<TChatUserList> &ChatUserList;
// The receipt the main window's receipt panel prints.
extern TBillType &BillData;

extern QString &ExeDir;  // program folder, ending in a separator
extern QString &ComputerName;
extern QDateTime &ArchiveMaxDate;
extern int &CurComIndex;  // ComInfoList index of the company selected in the main window; 1 is "--전체--"
extern bool &AllComSelected;
extern QString &UserGrpComs;
extern int &LoginLogNo;
// The order the waiting-order board has taken for this user (0 none); handed back on close.
extern int &HeldOrderNo;
extern QString &AppCaption;
extern QString &LocalIp;
extern QString &ExportDir;
extern QString &CpuInfo;

// Company key lists (7-character keys) that queries are scoped with; the company-list routine
// fills them whenever the company list or the companies in view change.
extern QStringList &ShownKeys;         // own company and the member companies in view
extern QStringList &AllComKeys;     // own company and all member companies
extern QStringList &AllComKeysNoTmp;   // as AllComKeys, without temporarily transferred members (role 5)
extern QStringList &ShownKeysNoTmp;    // as ShownKeys, without temporarily transferred members (role 5)

// The login number of this run (1..999998), written to the user row at login and compared by the
// duplicate-login check.
extern int &SessionRndNo;
// Set once the member companies have been loaded into ComInfoList.
extern bool &CompanyListLoaded;
// The logged-in company's q_company.f_multi_open_YN is "01": an order may be opened in another
// window without the warning about the user who has it open. Loaded with the board settings.
extern bool &MultiOpenYN;

// Puts every global above back to its start value, with the state of the layers above: the same as
// App().reset().
void ResetGlobals();

}  // namespace drav
