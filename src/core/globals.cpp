/*
 * Defines the run's shared state with its start values, and a reset that puts each variable back
 * to them. A variable added here needs its line in the reset as well, or its value outlives it.
 */
#include "core/globals.h"

namespace drav {

namespace {

// Shared by the definition and the reset: a plain {} in either would lose the -10.
TCallData StartNoCallData() {
  TCallData d;
  d.OrderNo = -10;
  return d;
}

}  // namespace

TUser_Info CurUser;
QVector<TCom_Info> ComInfoList;
QVector<TCom_Init_Val> ComInitVals;
QVector<TAllComInfo> AllCompanies;
QVector<TDriver_Info> DrvMapDrivers;
TCID_Server CidServer;
TCTI_Server CtiServer;
TCallData NoCallData = StartNoCallData();
TBgndThreadInfo BgndThreadInfo;
QVector<TChatUserList> ChatUserList;
TBillType BillData;

QString ExeDir;
QString ComputerName;
QDateTime ArchiveMaxDate;
int CurComIndex = 0;
bool AllComSelected = false;
QString UserGrpComs;
int LoginLogNo = 0;
int HeldOrderNo = 0;
QString AppCaption;
QString LocalIp;
QString ExportDir;
QString CpuInfo;

QStringList ShownKeys;
QStringList AllComKeys;
QStringList AllComKeysNoTmp;
QStringList ShownKeysNoTmp;
int SessionRndNo = 0;
bool CompanyListLoaded = false;
bool MultiOpenYN = false;

// ComInfoList and ComInitVals are matched by position, so they are emptied together, and
// CompanyListLoaded drops to false with them. The folders are empty afterwards and have to be set
// again before use.
void ResetGlobals() {
  CurUser = {};
  ComInfoList.clear();
  ComInitVals.clear();
  AllCompanies.clear();
  DrvMapDrivers.clear();
  CidServer = {};
  CtiServer = {};
  NoCallData = StartNoCallData();
  BgndThreadInfo = {};
  ChatUserList.clear();
  BillData = {};

  ExeDir.clear();
  ComputerName.clear();
  ArchiveMaxDate = {};
  CurComIndex = 0;
  AllComSelected = false;
  UserGrpComs.clear();
  LoginLogNo = 0;
  HeldOrderNo = 0;
  AppCaption.clear();
  LocalIp.clear();
  ExportDir.clear();
  CpuInfo.clear();

  ShownKeys.clear();
  AllComKeys.clear();
  AllComKeysNoTmp.clear();
  ShownKeysNoTmp.clear();
  SessionRndNo = 0;
  CompanyListLoaded = false;
  MultiOpenYN = false;
}

}  // namespace drav
