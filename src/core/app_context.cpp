#include "core/app_context.h"

#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/sql_trace.h"
#include "core/globals.h"

#include <vector>

namespace drav {

namespace {

// The context lives as long as the program, as the globals it holds did; the names below are bound
// to its members before any code runs (constant initialisation), so they are safe to use from
// anywhere, as the globals were.
AppContext g_app;

std::vector<std::function<void()>> &LayerResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

AppContext &App() { return g_app; }

void OnAppReset(std::function<void()> reset) { LayerResets().push_back(std::move(reset)); }

void AppContext::reset() {
  *this = AppContext();
  for (const auto &r : LayerResets()) r();
}

void ResetGlobals() { App().reset(); }

// The system's names for the members of the context.
constinit TUser_Info &CurUser = g_app.CurUser;
constinit QVector<TCom_Info> &ComInfoList = g_app.ComInfoList;
constinit QVector<TCom_Init_Val> &ComInitVals = g_app.ComInitVals;
constinit QVector<TAllComInfo> &AllCompanies = g_app.AllCompanies;
constinit QVector<TDriver_Info> &DrvMapDrivers = g_app.DrvMapDrivers;
constinit TCID_Server &CidServer = g_app.CidServer;
constinit TCTI_Server &CtiServer = g_app.CtiServer;
constinit TCallData &NoCallData = g_app.NoCallData;
constinit TBgndThreadInfo &BgndThreadInfo = g_app.BgndThreadInfo;
constinit QVector<TChatUserList> &ChatUserList = g_app.ChatUserList;
constinit TBillType &BillData = g_app.BillData;

constinit QString &ExeDir = g_app.ExeDir;
constinit QString &ComputerName = g_app.ComputerName;
constinit QDateTime &ArchiveMaxDate = g_app.ArchiveMaxDate;
constinit int &CurComIndex = g_app.CurComIndex;
constinit bool &AllComSelected = g_app.AllComSelected;
constinit QString &UserGrpComs = g_app.UserGrpComs;
constinit int &LoginLogNo = g_app.LoginLogNo;
constinit int &HeldOrderNo = g_app.HeldOrderNo;
constinit QString &AppCaption = g_app.AppCaption;
constinit QString &LocalIp = g_app.LocalIp;
constinit QString &ExportDir = g_app.ExportDir;
constinit QString &CpuInfo = g_app.CpuInfo;

constinit QStringList &ShownKeys = g_app.ShownKeys;
constinit QStringList &AllComKeys = g_app.AllComKeys;
constinit QStringList &AllComKeysNoTmp = g_app.AllComKeysNoTmp;
constinit QStringList &ShownKeysNoTmp = g_app.ShownKeysNoTmp;
constinit int &SessionRndNo = g_app.SessionRndNo;
constinit bool &CompanyListLoaded = g_app.CompanyListLoaded;
constinit bool &MultiOpenYN = g_app.MultiOpenYN;
constinit QStringList &FixedCompanyNumbers = g_app.FixedCompanyNumbers;

constinit QVector<QVector<TCodeEntry>> &CodeArrays = g_app.CodeArrays;
constinit QVector<QVector<TCarSubCode>> &CarSubCodes06 = g_app.CarSubCodes06;
constinit QVector<TCarSubCode> &CarSubCodes02 = g_app.CarSubCodes02;

constinit TDRAV2_m_DM *&DRAV2_m_DM = g_app.DRAV2_m_DM;
constinit TDRAV2_m_DM1 *&DRAV2_m_DM1 = g_app.DRAV2_m_DM1;

constinit TSystemInfo &SystemInfo = g_app.SystemInfo;
constinit bool &BoardBusy = g_app.BoardBusy;
constinit bool &SqlMonitorOn = g_app.SqlMonitorOn;

}  // namespace drav
