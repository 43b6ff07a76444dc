/*
 * Moves the workstation's settings between the INI file and the shared state behind App() and
 * Shell(). LoadIniInfo fills that state; the save functions load the file afresh, change their own
 * keys in it and write it back, so keys they don't touch survive. Passwords take a detour: the
 * file gets a reference, and the text itself goes to the store behind Credentials(). Saves that
 * write passwords also replace older ones in the backup copy, and do so after the file itself was
 * written. SaveIniInfo needs a usable company number in App().CurUser first.
 */
#include "shell/logic/ini/ini_settings.h"

#include "core/app_context.h"
#include "core/db/encoder.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/ini/color_text.h"
#include "shell/logic/ini/credential_store.h"
#include "shell/logic/ini/ini_file.h"
#include "shell/logic/shell_context.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace drav {

namespace {

// Sections and keys.
const QString kCompany = QStringLiteral("CompanyInfo");
const QString kPersonal = QStringLiteral("PersonalS");
const QString kParam = QStringLiteral("Param");
const QString kGrid = QStringLiteral("Grid_option");
const QString kDrvGrid = QStringLiteral("Drv_Grid_option");
const QString kAlarm = QStringLiteral("ALARM");
const QString kCid = QStringLiteral("CID");
const QString kCti = QStringLiteral("CTI");
const QString kNettel = QStringLiteral("NETTEL");

const QString kKeyPass = QStringLiteral("Pass");
const QString kKeyUserPw = QStringLiteral("USER PW");
// IniFile compares names without their outer blanks, so a file that spells the key without the
// trailing blank is found as well. The blank shows when the key is newly added: the line then
// reads "Server Port =" and the number.
const QString kKeyServerPort = QStringLiteral("Server Port ");  // with its trailing blank
const QString kKeyNettelPw = QStringLiteral("TELPW 1");

// Used twice: as the starting colours in the IniOptions constructor and as the fallback handed to
// ColorFromText when the file is loaded. The same holds for the two colours below.
const QColor kDefaultDrvGridColor[3] = {QColor(0x80, 0x80, 0x80), QColor(0xFF, 0, 0), QColor(0, 0x60, 0)};
const QColor kDefaultGridColour(0xFF, 0xFF, 0xFF);
const QColor kDefaultMwc(0xEA, 0xEA, 0xEA);
const QString kLoopback = QStringLiteral("127.0.0.1");

QString numbered(const char *name, int n) { return QLatin1String(name) + QString::number(n); }
QString twoDigit(const char *name, int n) { return LayoutKey(name, n); }

// ---- stored-value encoding of [CompanyInfo] --------------------------------------------------

// The decoded value of an encoded key; defaultValue when it is missing or damaged (does not decode
// cleanly). A damaged key is added to *damaged as "[CompanyInfo] ComNo".
QString readEncoded(const IniFile &ini, const QString &key, const QString &defaultValue = QString(),
                    QStringList *damaged = nullptr) {
  // An empty value counts as missing and is not reported as damaged; a non-empty one that
  // DecodeStoredStr rejects is. Both give defaultValue, so a caller that must tell them apart has
  // to pass damaged.
  const QString stored = ini.readString(kCompany, key);
  if (stored.isEmpty()) return defaultValue;
  const std::optional<QString> text = DecodeStoredStr(stored);
  if (!text) {
    if (damaged) *damaged << QStringLiteral("[%1] %2").arg(kCompany, key);
    return defaultValue;
  }
  return *text;
}

// ---- remembered passwords -------------------------------------------------------------------

// The password a stored value stands for: a reference is looked up in the credential store (a
// reference whose password is gone gives an empty password); anything else is a password kept
// by an older installation, used as it is.
QString revealSecret(const QString &stored) {
  // A password passed through here in the clear turns into a reference at the next save that
  // writes it, by way of protectSecret.
  if (!IsCredentialRef(stored)) return stored;
  // A missing entry and a store that cannot be reached look the same to the caller: both give an
  // empty password.
  return Credentials().load(stored).value_or(QString());
}

// What to store for a password: a reference to it in the credential store. The reference the
// file holds now is used again. An empty password stores an empty value and forgets the old one.
// When the store cannot keep it, nothing is remembered (the value is empty).
QString protectSecret(const QString &secret, const QString &storedNow, const QString &label) {
  // A password kept in the clear by an older installation is no reference, so oldRef stays empty
  // and a new reference is made below.
  const QString oldRef = IsCredentialRef(storedNow) ? storedNow : QString();
  if (secret.isEmpty()) {
    if (!oldRef.isEmpty()) Credentials().remove(oldRef);
    return QString();
  }
  // Using the old reference again makes the store replace its entry; a new reference at each save
  // would leave the earlier entries behind.
  const QString ref = oldRef.isEmpty() ? NewCredentialRef() : oldRef;
  if (!Credentials().store(ref, secret, label)) {
    qWarning("Settings file: the credential store could not keep a password; it is not remembered.");
    return QString();
  }
  return ref;
}

// What a save wrote in place of passwords, for the backup copy.
struct WrittenSecrets {
  // The flags are separate from the texts because an empty text is a valid result: the password
  // was empty or the store could not keep it. scrubBackup must still replace the old password in
  // that case.
  bool pass = false;  // [CompanyInfo] Pass was written
  QString passStored;
  bool userPw = false;  // [CTI] USER PW was written
  QString userPwStored;
};

// The older click-to-call section is no longer read once [CTI] has its type, but its password
// does not stay behind in the clear: it becomes the reference of [CTI] USER PW.
bool replacePlainNettelPassword(IniFile &ini, const QString &userPwStored) {
  // The result tells whether ini was changed, so that scrubBackup can leave the file alone when
  // there was nothing to replace. The replacement can be empty, when protectSecret had nothing to
  // refer to; the plain password goes in that case too.
  const QString stored = ini.readString(kNettel, kKeyNettelPw);
  if (stored.isEmpty() || IsCredentialRef(stored)) return false;
  ini.writeString(kNettel, kKeyNettelPw, userPwStored);
  return true;
}

// The backup keeps the file as it was, except that a password it holds in the clear or only
// encoded (a file of an older installation) is replaced by what the save just wrote.
void scrubBackup(const QString &iniPath, const WrittenSecrets &w) {
  const QString bakPath = IniBackupPath(iniPath);
  if (!QFileInfo::exists(bakPath)) return;
  IniFile bak;
  if (!bak.load(bakPath)) return;
  bool changed = false;
  // When the save did not write the user's password, the backup's copy is left as it is.
  if (w.pass) {
    const QString stored = bak.readString(kCompany, kKeyPass);
    // [CompanyInfo] Pass is stored encoded, even when it holds a reference, so it is decoded
    // before the test. [CTI] USER PW below is stored as it is and is tested directly.
    if (!stored.isEmpty() && !IsCredentialRef(DecodeStr(stored))) {
      bak.writeString(kCompany, kKeyPass, w.passStored);
      changed = true;
    }
  }
  if (w.userPw) {
    const QString stored = bak.readString(kCti, kKeyUserPw);
    if (!stored.isEmpty() && !IsCredentialRef(stored)) {
      bak.writeString(kCti, kKeyUserPw, w.userPwStored);
      changed = true;
    }
    if (replacePlainNettelPassword(bak, w.userPwStored)) changed = true;
  }
  // Saved only after a replacement, so otherwise the backup stays byte for byte what copyToBackup
  // wrote.
  if (changed) bak.save(bakPath);
}

// The backup holds the same encoded values as the file: it is the user's alone as well.
void copyToBackup(const QString &path) {
  // Copies the bytes without parsing them, which keeps encoding and line ends. If the file cannot
  // be opened, an earlier backup stays in place.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  WriteUserOnlyFile(IniBackupPath(path), f.readAll());
}

// ---- [CID] and [CTI] ----------------------------------------------------------------------------

void readCid(const IniFile &ini) {
  Shell().CidServer.COM = ini.readString(kCid, QStringLiteral("COM"));
  Shell().IniOpts.CidStat = ini.readBool(kCid, QStringLiteral("Stat"), false);
  Shell().CidServer.CidNo = ini.readString(kCid, QStringLiteral("CidNo"));
  for (int i = 0; i < 3; ++i) Shell().IniOpts.CidLines[i] = ini.readString(kCid, numbered("Line", i + 1));
  // A TYPE that is present and a number is taken as it is. Otherwise the type comes from the
  // switches: Stat on with Manual on gives 2, Stat on alone gives 1, Stat off gives 0. CidStat
  // therefore has to be read before this point.
  int type = 0;
  const QString typeKey = QStringLiteral("TYPE");
  if (ini.hasKey(kCid, typeKey) && IniFile::parseInteger(ini.readString(kCid, typeKey), type))
    Shell().CidServer.TYPE = type;
  else if (Shell().IniOpts.CidStat)
    Shell().CidServer.TYPE = ini.readBool(kCid, QStringLiteral("Manual"), false) ? 2 : 1;
  else
    Shell().CidServer.TYPE = 0;
  Shell().CidServer.SERVER_IP = ini.readString(kCid, QStringLiteral("SERVER IP"));
}

void readCti(const IniFile &ini) {
  // The test is whether the key exists, not its value: [CTI] Type=0 is enough to make the older
  // section ignored. writeCti writes Type, so the first save that calls it moves the workstation
  // to [CTI] for good, with the values loaded here.
  if (!ini.hasKey(kCti, QStringLiteral("Type")) && ini.readBool(kNettel, QStringLiteral("USE 1"), false)) {
    // The older section of the click-to-call settings.
    Shell().CtiServer.Type = 1;
    Shell().CtiServer.ServerIp.clear();
    Shell().CtiServer.ServerPort = 0;
    Shell().CtiServer.UserId = ini.readString(kNettel, QStringLiteral("TELID 1"));
    Shell().CtiServer.UserPw = revealSecret(ini.readString(kNettel, kKeyNettelPw));
    Shell().CtiServer.ExtNum.clear();
    Shell().CtiServer.OuterNum.clear();
    Shell().CtiServer.WithCid = ini.readBool(kNettel, QStringLiteral("WITH CID"), false);
    return;
  }
  Shell().CtiServer.Type = ini.readInteger(kCti, QStringLiteral("Type"), 0);
  // The loopback address stands in for a missing key only; a key present with an empty value gives
  // an empty address.
  Shell().CtiServer.ServerIp = ini.readString(kCti, QStringLiteral("Server IP"), kLoopback);
  Shell().CtiServer.ServerPort = ini.readInteger(kCti, kKeyServerPort, 0);
  Shell().CtiServer.UserId = ini.readString(kCti, QStringLiteral("USER ID"));
  Shell().CtiServer.UserPw = revealSecret(ini.readString(kCti, kKeyUserPw));
  Shell().CtiServer.ExtNum = ini.readString(kCti, QStringLiteral("EXT NUM"));
  Shell().CtiServer.OuterNum = ini.readString(kCti, QStringLiteral("OUTER NUM"));
  Shell().CtiServer.WithCid = ini.readBool(kCti, QStringLiteral("WITHCID"), false);
}

// Writes TYPE along with Stat, so later loads take TYPE directly and no longer need the Manual
// switch, which is not written here.
void writeCid(IniFile &ini) {
  ini.writeString(kCid, QStringLiteral("COM"), Shell().CidServer.COM);
  ini.writeBool(kCid, QStringLiteral("Stat"), Shell().IniOpts.CidStat);
  ini.writeString(kCid, QStringLiteral("CidNo"), Shell().CidServer.CidNo);
  for (int i = 0; i < 3; ++i) ini.writeString(kCid, numbered("Line", i + 1), Shell().IniOpts.CidLines[i]);
  ini.writeInteger(kCid, QStringLiteral("TYPE"), Shell().CidServer.TYPE);
  ini.writeString(kCid, QStringLiteral("SERVER IP"), Shell().CidServer.SERVER_IP);
}

// Fills w while writing, so that writeIni can pass to scrubBackup the same stored text that went
// into the file.
void writeCti(IniFile &ini, WrittenSecrets &w) {
  ini.writeInteger(kCti, QStringLiteral("Type"), Shell().CtiServer.Type);
  ini.writeString(kCti, QStringLiteral("Server IP"), Shell().CtiServer.ServerIp);
  ini.writeInteger(kCti, kKeyServerPort, Shell().CtiServer.ServerPort);
  ini.writeString(kCti, QStringLiteral("USER ID"), Shell().CtiServer.UserId);
  w.userPw = true;
  // The file's present USER PW is read before it is overwritten below, because protectSecret can
  // use a reference found there again.
  w.userPwStored =
      protectSecret(Shell().CtiServer.UserPw, ini.readString(kCti, kKeyUserPw), QStringLiteral("DRAV2 CTI password"));
  ini.writeString(kCti, kKeyUserPw, w.userPwStored);
  ini.writeString(kCti, QStringLiteral("EXT NUM"), Shell().CtiServer.ExtNum);
  ini.writeString(kCti, QStringLiteral("OUTER NUM"), Shell().CtiServer.OuterNum);
  ini.writeBool(kCti, QStringLiteral("WITHCID"), Shell().CtiServer.WithCid);
  replacePlainNettelPassword(ini, w.userPwStored);
}

// The file is saved first. If that fails, the backup is not touched and still matches the settings
// that were there before.
bool writeIni(const IniFile &ini, const QString &path, const WrittenSecrets &w) {
  if (!ini.save(path)) return false;
  scrubBackup(path, w);
  return true;
}

}  // namespace

// Gives usable settings before a file is loaded. The two macro texts are repeated as defaults in
// LoadIniInfo, so a change has to be made in both places.
IniOptions::IniOptions() {
  for (int i = 0; i < 3; ++i) DrvGridColor[i] = kDefaultDrvGridColor[i];
  GridColour = kDefaultGridColour;
  MWC = kDefaultMwc;
  OrderMacros = {QStringLiteral("빠른픽업!"), QStringLiteral("친절배송!"), QString(), QString()};
}

// The name is appended without a separator, so ExeDir has to end with one.
QString IniFilePath() { return App().ExeDir + QStringLiteral("DRAV2.ini"); }

// Only the last extension is exchanged, in the same folder: "DRAV2.ini" gives "DRAV2.bak" and
// "a.b.ini" gives "a.b.bak".
QString IniBackupPath(const QString &iniPath) {
  const QFileInfo fi(iniPath);
  return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".bak"));
}

// Fills App().CurUser, Shell().IniOpts, the CID and CTI settings and the board layout. The result
// says whether the company number is usable, not whether the file could be read; the settings are
// filled in either way.
bool LoadIniInfo(const QString &path, QStringList *damaged) {
  copyToBackup(path);
  IniFile ini;
  // The result is not needed: a missing file leaves ini empty, and the reads below then give their
  // defaults.
  ini.load(path);

  // [CompanyInfo]
  int grpNo = 0;
  QStringList damagedKeys;
  App().CurUser.GrpNo =
      IniFile::parseInteger(readEncoded(ini, QStringLiteral("GrpNo"), {}, &damagedKeys), grpNo) ? grpNo : 0;
  App().CurUser.ComNo = readEncoded(ini, QStringLiteral("ComNo"), {}, &damagedKeys);
  App().CurUser.ComsNo = readEncoded(ini, QStringLiteral("ComsNo"), {}, &damagedKeys);
  App().CurUser.f_user_ID = readEncoded(ini, QStringLiteral("User"), {}, &damagedKeys);
  // Two steps in this order: the stored value is decoded first, and what comes out is either a
  // reference to look up or an older password.
  App().CurUser.f_user_PW = revealSecret(readEncoded(ini, kKeyPass, {}, &damagedKeys));
  if (damaged) *damaged = damagedKeys;

  // [PersonalS]
  Shell().IniOpts.DefaultCarCode = ini.readString(kPersonal, QStringLiteral("DefaultCarCode"));
  // Covers an empty value as well as a missing key. VehicleBoxIndex turns "00" into 0.
  if (Shell().IniOpts.DefaultCarCode.isEmpty()) Shell().IniOpts.DefaultCarCode = QStringLiteral("00");

  // [Param]: colours and options
  for (int i = 0; i < 3; ++i)
    Shell().IniOpts.DrvGridColor[i] =
        ColorFromText(ini.readString(kParam, numbered("drv_grid_color_", i)), kDefaultDrvGridColor[i]);
  Shell().IniOpts.Grid_Order_select = ini.readBool(kParam, QStringLiteral("Grid_Order_select"), true);
  Shell().IniOpts.NewAddressSearchFirst = ini.readBool(kParam, QStringLiteral("NewAddressSearchFirst"), false);
  Shell().IniOpts.NewORderGubun = ini.readInteger(kParam, QStringLiteral("NewORderGubun"), 0);
  Shell().IniOpts.WaitAllInsungCheck = ini.readBool(kParam, QStringLiteral("WaitAllInsungCheck"), false);
  Shell().IniOpts.NewCustAddAmt = ini.readBool(kParam, QStringLiteral("NewCustAddAmt"), true);
  Shell().IniOpts.UseOrderMemo = ini.readBool(kParam, QStringLiteral("UseOrderMemo"), true);

  // [Grid_option]
  const int height = ini.readInteger(kGrid, QStringLiteral("Height"), 1);
  // A missing Height gives 1. 0 and 1 are kept and other numbers, such as 5 or -1, become 2.
  Shell().IniOpts.GridSizeTag = (height == 0 || height == 1) ? height : 2;
  Shell().IniOpts.GridFontName = ini.readString(kGrid, QStringLiteral("Font"), kDefaultGridFont);
  // With a result below 4 the layout is taken from Sample.txt beside the INI file, and the slots
  // are then read a second time so that what the file does hold is applied on top of it.
  if (ReadLayoutSlots(ini, Shell().CurBoardLayout) < 4) {
    LoadDefaultLayout(QFileInfo(path).dir().filePath(QStringLiteral("Sample.txt")), Shell().CurBoardLayout);
    ReadLayoutSlots(ini, Shell().CurBoardLayout);
  }

  // [Drv_Grid_option]
  for (int i = 0; i < 16; ++i) Shell().IniOpts.DrvGridWidths[i] = ini.readInteger(kDrvGrid, twoDigit("Width", i), 0);

  // [Param] board colours
  Shell().IniOpts.GridColour = ColorFromText(ini.readString(kParam, QStringLiteral("MGC")), kDefaultGridColour);
  Shell().IniOpts.MWC = ColorFromText(ini.readString(kParam, QStringLiteral("MWC")), kDefaultMwc);

  // [ALARM]
  Shell().IniOpts.AlarmNew = ini.readBool(kAlarm, QStringLiteral("NEW"), false);
  Shell().IniOpts.AlarmNewCancel = ini.readBool(kAlarm, QStringLiteral("NEW CANCEL"), false);

  readCid(ini);

  // [Param]: the rest
  Shell().IniOpts.OrderMacros[0] = ini.readString(kParam, QStringLiteral("Macro_0"), QStringLiteral("빠른픽업!"));
  Shell().IniOpts.OrderMacros[1] = ini.readString(kParam, QStringLiteral("Macro_1"), QStringLiteral("친절배송!"));
  Shell().IniOpts.OrderMacros[2] = ini.readString(kParam, QStringLiteral("Macro_2"));
  Shell().IniOpts.OrderMacros[3] = ini.readString(kParam, QStringLiteral("Macro_3"));
  Shell().IniOpts.AccReportOpt_1 = ini.readString(kParam, QStringLiteral("AccReportOpt_1"), kDefaultAccReportOpt);
  Shell().IniOpts.AmIVeteran = ini.readBool(kParam, QStringLiteral("AmIVeteran"), true);
  Shell().IniOpts.CallStar_InCheck = ini.readBool(kParam, QStringLiteral("CallStar_InCheck"), false);
  Shell().IniOpts.CID_List_Old = ini.readBool(kParam, QStringLiteral("CID_List_Old"), false);

  readCti(ini);

  int com = 0;
  // "0000" is compared as text because it parses to 0, as does an unreadable number. So "1000" and
  // "0000" are accepted, while "0999", "0" and an empty text are not.
  if (!IniFile::parseInteger(App().CurUser.ComNo, com)) com = 0;
  return com > 999 || App().CurUser.ComNo == "0000";
}

bool SaveIniInfo(const QString &User, const QString &Pass, bool WriteUserPass, bool MakeBackup, const QString &path) {
  // The copy has to come before the file is replaced. It also comes before the checks below, so it
  // is made even when the save is then refused.
  if (MakeBackup) copyToBackup(path);
  const QString comNo = App().CurUser.ComNo;
  if (comNo.isEmpty()) return false;
  int com = 0;
  if (!IniFile::parseInteger(comNo, com)) com = 0;
  // The same rule as the result of LoadIniInfo. A refused save leaves the file and the credential
  // store unchanged.
  if (com <= 999 && comNo != QLatin1String("0000")) return false;

  IniFile ini;
  // Starting from the present file keeps what is not written below, such as the [ALARM] switches.
  // A missing file gives an empty one, which the save then creates.
  ini.load(path);
  WrittenSecrets written;

  // [CompanyInfo]
  ini.writeString(kCompany, QStringLiteral("GrpNo"), EncodeStr(QString::number(App().CurUser.GrpNo)));
  ini.writeString(kCompany, QStringLiteral("ComNo"), EncodeStr(App().CurUser.ComNo));
  ini.writeString(kCompany, QStringLiteral("ComsNo"), EncodeStr(App().CurUser.ComsNo));
  // Without WriteUserPass the file keeps its User and Pass, and written.pass stays false so that
  // the backup keeps its own too.
  if (WriteUserPass) {
    ini.writeString(kCompany, QStringLiteral("User"), EncodeStr(User));
    written.pass = true;
    // The present Pass is decoded to find a reference that can be used again; a damaged one reads
    // as empty and leads to a new reference. The result is encoded because LoadIniInfo decodes
    // this key before looking it up.
    written.passStored =
        EncodeStr(protectSecret(Pass, readEncoded(ini, kKeyPass), QStringLiteral("DRAV2 remembered password")));
    ini.writeString(kCompany, kKeyPass, written.passStored);
  }

  // [PersonalS], driver-grid colours, [Drv_Grid_option]
  ini.writeString(kPersonal, QStringLiteral("DefaultCarCode"), Shell().IniOpts.DefaultCarCode);
  for (int i = 0; i < 3; ++i)
    ini.writeString(kParam, numbered("drv_grid_color_", i), ColorToText(Shell().IniOpts.DrvGridColor[i]));
  ini.writeBool(kParam, QStringLiteral("Grid_Order_select"), Shell().IniOpts.Grid_Order_select);
  for (int i = 0; i < 16; ++i) ini.writeInteger(kDrvGrid, twoDigit("Width", i), Shell().IniOpts.DrvGridWidths[i]);

  // [Grid_option]
  const BoardLayout &layout = Shell().CurBoardLayout;
  ini.writeInteger(kGrid, QStringLiteral("Height"), Shell().IniOpts.GridSizeTag);
  ini.writeString(kGrid, QStringLiteral("Font"), Shell().IniOpts.GridFontName);
  for (int nn = 0; nn < BoardLayout::kSlots; ++nn) {
    // Index holds the column number plus one, which leaves 0 for an unused slot: column 0 is
    // written as 1. With 5 columns, slots 0 to 4 are used and the rest get index 0 and width 96.
    // Writing the unused slots too clears what a longer layout left in the file.
    const bool used = nn < layout.BoardColumns.size();
    ini.writeInteger(kGrid, twoDigit("Index", nn), used ? layout.BoardColumns[nn] + 1 : 0);
    ini.writeString(kGrid, twoDigit("Align", nn), layout.LayoutAlign[nn]);
    ini.writeInteger(kGrid, twoDigit("Width", nn), used ? layout.BoardColumnWidths.value(nn) : 96);
  }

  // [Param] board colours, [CID], [CTI]
  ini.writeString(kParam, QStringLiteral("MGC"), ColorToText(Shell().IniOpts.GridColour));
  ini.writeString(kParam, QStringLiteral("MWC"), ColorToText(Shell().IniOpts.MWC));
  writeCid(ini);
  // Has to run before writeIni, which needs the password text it records in written.
  writeCti(ini, written);

  // [Param]: the rest
  for (int i = 0; i < 4; ++i) ini.writeString(kParam, numbered("Macro_", i), Shell().IniOpts.OrderMacros[i]);
  ini.writeBool(kParam, QStringLiteral("AmIVeteran"), Shell().IniOpts.AmIVeteran);
  ini.writeBool(kParam, QStringLiteral("CallStar_InCheck"), Shell().IniOpts.CallStar_InCheck);
  ini.writeBool(kParam, QStringLiteral("Grid_Order_select"), Shell().IniOpts.Grid_Order_select);
  ini.writeBool(kParam, QStringLiteral("NewAddressSearchFirst"), Shell().IniOpts.NewAddressSearchFirst);
  ini.writeInteger(kParam, QStringLiteral("NewORderGubun"), Shell().IniOpts.NewORderGubun);
  ini.writeString(kParam, QStringLiteral("AccReportOpt_1"), Shell().IniOpts.AccReportOpt_1);
  ini.writeBool(kParam, QStringLiteral("CID_List_Old"), Shell().IniOpts.CID_List_Old);
  ini.writeBool(kParam, QStringLiteral("WaitAllInsungCheck"), Shell().IniOpts.WaitAllInsungCheck);
  ini.writeBool(kParam, QStringLiteral("NewCustAddAmt"), Shell().IniOpts.NewCustAddAmt);
  ini.writeBool(kParam, QStringLiteral("UseOrderMemo"), Shell().IniOpts.UseOrderMemo);

  return writeIni(ini, path, written);
}

// Makes no new backup and does not check the company number. An existing backup still has its CTI
// passwords replaced by writeIni; its [CompanyInfo] Pass is left alone because written.pass stays
// false.
bool SaveCidCtiIni(const QString &path) {
  IniFile ini;
  ini.load(path);
  WrittenSecrets written;
  writeCid(ini);
  writeCti(ini, written);
  return writeIni(ini, path, written);
}

// Accepts exactly "01" to "08" and returns 1 to 8. Other texts give 0: "00" and "09" are out of
// range, and "8" is too short.
int VehicleBoxIndex(const QString &carCode) {
  int n = 0;
  if (carCode.size() == 2 && carCode.front() == u'0' && IniFile::parseInteger(carCode, n) && n >= 1 && n <= 8) return n;
  return 0;
}

// The counterpart of VehicleBoxIndex: 3 is stored as "03" and read back as 3. An index above 8
// would read back as 0. The choice in memory changes first and stays changed even when the file
// cannot be written.
bool SaveVehicleChoice(int itemIndex, const QString &path) {
  Shell().IniOpts.DefaultCarCode = u'0' + QString::number(itemIndex);
  IniFile ini;
  ini.load(path);
  ini.writeString(kPersonal, QStringLiteral("DefaultCarCode"), Shell().IniOpts.DefaultCarCode);
  return ini.save(path);
}

// Writes one switch and leaves the other as the file has it. No password is written, so the file
// is saved directly, without the backup step of writeIni.
bool SaveAlarmSwitch(AlarmSwitch which, bool on, const QString &path) {
  const bool isNew = which == AlarmSwitch::New;
  (isNew ? Shell().IniOpts.AlarmNew : Shell().IniOpts.AlarmNewCancel) = on;
  IniFile ini;
  ini.load(path);
  ini.writeBool(kAlarm, isNew ? QStringLiteral("NEW") : QStringLiteral("NEW CANCEL"), on);
  return ini.save(path);
}

}  // namespace drav
