#pragma once
// The application context: the state of one run of the program under the system's own names (the
// logged-in user, the company list and its settings rows, the company key lists, the code tables,
// the data modules, the workstation), in one object reached through App(), with one reset.
//
// Code reads and writes it as App().CurUser, App().ComInfoList and so on.
//
// The layers above core keep their own state in a context of their own (the shell's ShellContext
// with the messenger's operators and the receipt panel's receipt, the order entry's
// OrderEntryEnv), which core cannot name or need not hold; each registers its reset here with
// OnAppReset, so that App().reset() puts the whole run back to its start. Plain functions get the
// session as values (companyScope(), userRights()) instead of reading it.
//
// Everything here is used on the main thread only.
#include "core/codes/code_tables.h"
#include "core/session/company_scope.h"
#include "core/session/user_rights.h"
#include "core/system/system_info.h"
#include "core/types/records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace drav {

class TDRAV2_m_DM;
class TDRAV2_m_DM1;

struct AppContext {
  // ---- user and session ----------------------------------------------------------------------------
  // The logged-in user: company key and remembered user from the INI file, the rest at login.
  TUser_Info CurUser;
  // The login number of this run (1..999998), written to the user row at login and compared by the
  // duplicate-login check.
  int SessionRndNo = 0;
  int LoginLogNo = 0;
  QString UserGrpComs;
  // "hh:mm:ss" at which the notice viewer was last activated or closed.
  QString NoticeSeenTime;

  // ---- companies ------------------------------------------------------------------------------------
  // Own company (0), "--전체--" (1), then the member companies in view.
  QVector<TCom_Info> ComInfoList;
  // Settings rows, same length and order as ComInfoList; each is read on first use.
  QVector<TCom_Init_Val> ComInitVals;
  QVector<TAllComInfo> AllCompanies;
  // Set once the member companies have been loaded into ComInfoList.
  bool CompanyListLoaded = false;
  int CurComIndex = 0;  // ComInfoList index of the company selected in the main window; 1 is "--전체--"
  // The logged-in company's q_company.f_multi_open_YN is "01": an order may be opened in another
  // window without the warning about the user who has it open. Loaded with the board settings.
  bool MultiOpenYN = false;
  // Company numbers whose entries get the fixed-company marker (FixedComMark 0); the shipped list
  // until the settings name others.
  QStringList FixedCompanyNumbers = {QStringLiteral("3332"), QStringLiteral("1001"), QStringLiteral("6876")};

  // ---- company key lists ----------------------------------------------------------------------------
  // 7-character keys queries are scoped with; the company-list routine fills them whenever the
  // company list or the companies in view change.
  QStringList ShownKeys;        // own company and the member companies in view
  QStringList AllComKeys;       // own company and all member companies
  QStringList AllComKeysNoTmp;  // as AllComKeys, without temporarily transferred members (role 5)
  QStringList ShownKeysNoTmp;   // as ShownKeys, without temporarily transferred members (role 5)

  // ---- drivers ----------------------------------------------------------------------------------------
  // The drivers the driver map showed last, oldest first (at most 41); the map's list mirrors it and
  // finds them again when it is opened anew. Only the driver map changes it.
  QVector<TDriver_Info> DrvMapDrivers;

  // ---- code tables (loaded after login) -----------------------------------------------------------
  QVector<QVector<TCodeEntry>> CodeArrays;
  QVector<QVector<TCarSubCode>> CarSubCodes06;
  QVector<TCarSubCode> CarSubCodes02;

  // ---- data modules (owned by the start-up) -------------------------------------------------------
  TDRAV2_m_DM *DRAV2_m_DM = nullptr;
  TDRAV2_m_DM1 *DRAV2_m_DM1 = nullptr;

  // ---- calls, background checks -------------------------------------------------------------------
  // What an order window opens with when there is no call: order number -10, all else empty.
  TCallData NoCallData = StartNoCallData();
  TBgndThreadInfo BgndThreadInfo;

  // ---- workstation and program --------------------------------------------------------------------
  QString ExeDir;  // program folder, ending in a separator
  QString ComputerName;
  TSystemInfo SystemInfo;
  QString LocalIp;
  QString CpuInfo;
  QString AppCaption;
  QString ExportDir;
  bool SqlMonitorOn = false;  // statements are shown in the SQL monitor
  bool BoardBusy = false;     // the order board or the recent-calls list is loading
  // The driver dispatch board is loading a card: the shared job slot of the driver boards is its
  // loader's, and the control board's real-time movement makes no request.
  bool DispatchBoardRefreshing = false;

  // The session as values for plain functions: the company list, its key lists and the company
  // chosen in the main window; the user's duty and permission flags. Made from the members above
  // whenever asked, so they always agree with them.
  CompanyScope companyScope() const;
  UserRights userRights() const { return UserRights::Of(CurUser); }

  // Puts every member back to its start value and runs the resets the layers above registered.
  // Connection profiles, installed services and registered windows are the program's wiring, not
  // state of the run, and stay.
  void reset();

  static TCallData StartNoCallData() {
    TCallData d;
    d.OrderNo = -10;
    return d;
  }
};

// The context of this run.
AppContext &App();

// Registers the reset of a layer's own state, run by every App().reset() after core's members
// are reset.
void OnAppReset(std::function<void()> reset);

}  // namespace drav
