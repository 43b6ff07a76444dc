#pragma once
// The workstation's settings file DRAV2.ini in the program folder: the company the workstation
// belongs to, the remembered user, the operator's display options, the board and driver-grid
// layouts, the alert switches and the caller-ID and click-to-call settings.
//
// LoadIniInfo fills CurUser, CidServer, CtiServer, IniOpts and CurBoardLayout from the file;
// SaveIniInfo and SaveCidCtiIni write them back. The main window shows IniOpts in its boxes and
// changes IniOpts when the operator changes a box.
//
// Remembered passwords ([CompanyInfo] Pass and [CTI] USER PW) never stand in the file: the file
// holds a reference and the password is kept by the credential store (credential_store.h). A file
// written by an older installation that holds the password itself is read as it is; the password
// goes to the credential store at the next save that writes the key.
#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace drav {

// Items of the main window's vehicle box (ComboBox2), in order.
inline const QStringList kVehicleBoxItems = {
    QStringLiteral("오토바이"), QStringLiteral("짐받이"),     QStringLiteral("차량"),
    QStringLiteral("지하철퀵"), QStringLiteral("지하철택배"), QStringLiteral("자전거"),
    QStringLiteral("화물"),     QStringLiteral("문서수발"),   QStringLiteral("심부름퀵")};

inline const QString kDefaultGridFont = QStringLiteral("굴림체");
inline const QString kDefaultAccReportOpt = QStringLiteral("1100011100100001100001000111101100000000");

// The operator's options of the settings file, as the main window's boxes show them.
struct IniOptions {
  // [PersonalS]
  QString DefaultCarCode = QStringLiteral("00");  // default vehicle of new orders (see VehicleBoxIndex)

  // [Param]
  std::array<QColor, 3> DrvGridColor;             // drv_grid_color_0 .. _2: the driver grid's three colours
  bool Grid_Order_select = true;                  // "오더변경시간 우선"
  bool NewAddressSearchFirst = false;             // "신주소 우선 검색"
  int NewORderGubun = 0;                          // kind of a new order: 0 quick, otherwise cargo
  bool WaitAllInsungCheck = false;                // "공유대기 인성연동"
  bool NewCustAddAmt = true;                      // "신용차액 NEW 적용"
  bool UseOrderMemo = true;                       // "오더메모 사용"
  QColor GridColour;                              // MGC: colour of the order board
  QColor MWC;                                     // kept and written back
  std::array<QString, 4> OrderMacros;             // Macro_0 .. Macro_3: order-memo phrases
  QString AccReportOpt_1 = kDefaultAccReportOpt;  // column mask of the accounting report
  bool AmIVeteran = true;                         // "접수창 자동삭제기능"
  bool CallStar_InCheck = false;                  // "간이CID 확인 후 접수"
  bool CID_List_Old = false;                      // "구버젼" of the call list

  // [Grid_option]
  int GridSizeTag = 1;  // Height: 0 big, 1 medium, 2 small
  QString GridFontName = kDefaultGridFont;

  // [Drv_Grid_option] Width00 .. Width15
  std::array<int, 16> DrvGridWidths{};

  // [ALARM]
  bool AlarmNew = false;        // NEW: the new-order alert is on
  bool AlarmNewCancel = false;  // NEW CANCEL: the order-pass-cancel alert is on

  // [CID]
  bool CidStat = false;             // Stat: caller ID on
  std::array<QString, 3> CidLines;  // Line1 .. Line3: the operator's telephone lines

  IniOptions();
};

// ExeDir + "DRAV2.ini".
QString IniFilePath();
// The backup copy beside a settings file: "DRAV2.bak" for "DRAV2.ini".
QString IniBackupPath(const QString &iniPath);

// Reads the settings file (a missing file reads as all defaults) after copying it to the backup.
// The board layout comes from the file, or from "Sample.txt" beside it when the file has fewer
// than four board columns. True when the workstation's company code is a number above 999 or "0000".
// An encoded [CompanyInfo] value that is damaged (does not decode cleanly) reads as missing; its key
// ("[CompanyInfo] ComNo") is listed in *damaged.
bool LoadIniInfo(const QString &path = IniFilePath(), QStringList *damaged = nullptr);

// Writes the settings file. With MakeBackup the file is first copied to the backup. Nothing is
// written (false) when CurUser's company code is empty, or is a number of at most 999 (a text that
// is not a number counts as 0) other than "0000". User and Pass are written only with WriteUserPass
// (an empty Pass forgets the remembered password). False also when the file could not be written.
bool SaveIniInfo(const QString &User, const QString &Pass, bool WriteUserPass, bool MakeBackup,
                 const QString &path = IniFilePath());

// Writes only [CID] and [CTI], with the keys and rules of SaveIniInfo. False only when the file
// could not be written.
bool SaveCidCtiIni(const QString &path = IniFilePath());

// Item of the vehicle box for a DefaultCarCode: "01" to "08" select items 1 to 8, anything else item 0.
int VehicleBoxIndex(const QString &carCode);

// The vehicle box changed: DefaultCarCode := "0" followed by the item index, written at once.
bool SaveVehicleChoice(int itemIndex, const QString &path = IniFilePath());

// An alert panel was switched: the option and its [ALARM] key are written at once.
enum class AlarmSwitch { New, NewCancel };
bool SaveAlarmSwitch(AlarmSwitch which, bool on, const QString &path = IniFilePath());

}  // namespace drav
