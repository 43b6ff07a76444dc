// The workstation's settings file: every key round trip, the backup copy, the stored-value
// encoding, the caller-ID and click-to-call fall-backs, remembered passwords, the company-code
// guard and the default board layout.
#include "core/app_context.h"
#include "core/db/encoder.h"
#include "core/text/cp949.h"
#include "shell/logic/ini/board_layout.h"
#include "shell/logic/ini/color_text.h"
#include "shell/logic/ini/credential_store.h"
#include "shell/logic/ini/ini_file.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

#include <sys/stat.h>

using namespace drav;

namespace {

// Returns the permission bits including setuid, setgid and sticky, so an exact comparison with
// 0600 also excludes those. A file that cannot be examined gives -1, which matches no mode.
int fileMode(const QString &path) {
  // The word struct is needed because the function stat has the same name.
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A missing file and an empty one both give an empty array. A check that something is not in the
// file therefore means little unless the save before it was verified.
QByteArray readBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY in a helper leaves just the helper: the test is marked as failed, but the caller goes on
// to its next line.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

void writeText(const QString &path, const QString &text) { writeBytes(path, text.toUtf8()); }

// The three values are encoded as the program stores them. The text ends with a line break inside
// [CompanyInfo], so a test can append more keys of that section or start a new one.
QByteArray companyLines(const QString &com) {
  return QStringLiteral("[CompanyInfo]\nGrpNo=%1\nComNo=%2\nComsNo=%3\n")
      .arg(EncodeStr(QStringLiteral("3")), EncodeStr(com), EncodeStr(QStringLiteral("001")))
      .toUtf8();
}

}  // namespace

// The settings live in the global App() and Shell() objects. The usual course is to fill them,
// save, clear them with resetAll() and load again, so that what is compared can have come from
// nowhere but the file. Passwords take a second path through the installed credential store, with
// a reference to them in the file.
class TstIniSettings : public QObject {
  Q_OBJECT
 private:
  // A pointer, so that init() can put a new empty folder in place for each test; replacing it
  // deletes the old folder with its files.
  std::unique_ptr<QTemporaryDir> dir_;
  QString ini_;
  QString store_;  // folder of the credential file

  QString path(const QString &name) const { return dir_->filePath(name); }

  // A workstation of company 1234-001 with a board of n columns 10, 11, ... .
  void setUpWorkstation(int columns = 5) {
    App().CurUser.GrpNo = 3;
    App().CurUser.ComNo = "1234";
    App().CurUser.ComsNo = "001";
    // The columns below are appended, so the old layout has to go first.
    Shell().CurBoardLayout = BoardLayout();
    for (int i = 0; i < columns; ++i) {
      // Columns and widths count from different bases, so a mix-up of the two shows. The default
      // of five columns is above the limit of four below which loading would bring in the default
      // layout.
      Shell().CurBoardLayout.BoardColumns.append(10 + i);
      Shell().CurBoardLayout.BoardColumnWidths.append(50 + i);
    }
  }

  void resetAll() { App().reset(); }  // the INI options and the board layout with the rest

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    ini_ = path(QStringLiteral("DRAV2.ini"));
    store_ = path(QStringLiteral("creds"));
    // Passwords go to a file in the temporary folder, so the tests leave the keyring of the user
    // alone; keyringStore() replaces this store for itself.
    InstallCredentialStore(std::make_unique<FileCredentialStore>(store_));
    resetAll();
  }

  // Runs after a failed test as well, so no store pointing into a deleted folder stays installed.
  void cleanup() { InstallCredentialStore(nullptr); }

  void missingFileReadsAsDefaults() {
    // False because there is no usable company code. The defaults are set all the same, and no
    // backup appears since there was nothing to copy.
    QVERIFY(!LoadIniInfo(ini_));
    QVERIFY(!QFile::exists(IniBackupPath(ini_)));
    QCOMPARE(App().CurUser.GrpNo, 0);
    QVERIFY(App().CurUser.ComNo.isEmpty());
    QCOMPARE(Shell().IniOpts.DefaultCarCode, QStringLiteral("00"));
    QCOMPARE(Shell().IniOpts.DrvGridColor[0], QColor(0x80, 0x80, 0x80));
    QCOMPARE(Shell().IniOpts.DrvGridColor[1], QColor(Qt::red));
    QCOMPARE(Shell().IniOpts.DrvGridColor[2], QColor(0, 0x60, 0));
    QCOMPARE(Shell().IniOpts.GridColour, QColor(Qt::white));
    QCOMPARE(Shell().IniOpts.MWC, QColor(0xEA, 0xEA, 0xEA));
    QCOMPARE(Shell().IniOpts.OrderMacros[0], QStringLiteral("빠른픽업!"));
    QCOMPARE(Shell().IniOpts.OrderMacros[1], QStringLiteral("친절배송!"));
    QVERIFY(Shell().IniOpts.Grid_Order_select && Shell().IniOpts.NewCustAddAmt && Shell().IniOpts.UseOrderMemo &&
            Shell().IniOpts.AmIVeteran);
    QCOMPARE(Shell().IniOpts.AccReportOpt_1, QStringLiteral("1100011100100001100001000111101100000000"));
    QCOMPARE(Shell().IniOpts.GridSizeTag, 1);
    QCOMPARE(Shell().IniOpts.GridFontName, QStringLiteral("굴림체"));
    QCOMPARE(Shell().CtiServer.ServerIp, QStringLiteral("127.0.0.1"));
    QCOMPARE(Shell().CtiServer.Type, 0);
    QCOMPARE(Shell().CidServer.TYPE, 0);
    // The board stays empty here because the folder has no Sample.txt, from which loading would
    // take a default layout.
    QVERIFY(Shell().CurBoardLayout.BoardColumns.isEmpty());
    // In memory -1 marks a free slot; in the file the same slot is written as Index 0.
    QCOMPARE(Shell().CurBoardLayout.LayoutIndex[65], -1);
    QCOMPARE(Shell().CurBoardLayout.LayoutAlign[0], QStringLiteral("L"));
    QCOMPARE(Shell().CurBoardLayout.LayoutWidth[7], 96);
  }

  // Where missingFileReadsAsDefaults() checks a default, the value here differs from it. A key
  // that is not written, or not read back, therefore shows up as the default and fails. A new
  // setting should be given such a value too.
  void everyKeyRoundTrips() {
    setUpWorkstation(6);
    Shell().CurBoardLayout.LayoutAlign[2] = "R";
    Shell().IniOpts.DefaultCarCode = "05";
    Shell().IniOpts.DrvGridColor = {QColor(Qt::blue), QColor(0x12, 0x34, 0x56), QColor(Qt::black)};
    Shell().IniOpts.Grid_Order_select = false;
    Shell().IniOpts.NewAddressSearchFirst = true;
    Shell().IniOpts.NewORderGubun = 1;
    Shell().IniOpts.WaitAllInsungCheck = true;
    Shell().IniOpts.NewCustAddAmt = false;
    Shell().IniOpts.UseOrderMemo = false;
    Shell().IniOpts.GridColour = QColor(0xFE, 0xFD, 0xFC);
    Shell().IniOpts.MWC = QColor(Qt::yellow);
    // Cases that a careless reader of the format would damage: spaces at both ends, quotation
    // marks, and the characters that separate keys and start comments.
    Shell().IniOpts.OrderMacros = {QStringLiteral("문 앞"), QStringLiteral(" 공백 앞뒤 "), QStringLiteral("\"따옴표\""),
                                   QStringLiteral("a=b;c")};
    Shell().IniOpts.AccReportOpt_1 = "0101";
    Shell().IniOpts.AmIVeteran = false;
    Shell().IniOpts.CallStar_InCheck = true;
    Shell().IniOpts.CID_List_Old = true;
    Shell().IniOpts.GridSizeTag = 0;
    Shell().IniOpts.GridFontName = "맑은 고딕";
    for (int i = 0; i < 16; ++i) Shell().IniOpts.DrvGridWidths[i] = 30 + i;
    Shell().IniOpts.CidStat = true;
    Shell().IniOpts.CidLines = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
    Shell().CidServer.COM = "7777";
    Shell().CidServer.CidNo = "CID-A";
    Shell().CidServer.TYPE = 3;
    Shell().CidServer.SERVER_IP = "10.0.0.9";
    // Filled by position: type, address, port, user, password, extension, outside number,
    // caller-ID flag. A field inserted in the structure shifts the values after it.
    Shell().CtiServer = {2,
                         QStringLiteral("10.1.1.1"),
                         8080,
                         QStringLiteral("ctiuser"),
                         QStringLiteral("ctipass"),
                         QStringLiteral("201"),
                         QStringLiteral("0212345678"),
                         true};

    // The third argument decides whether the user and password are written, as at a login; the
    // fourth whether the backup is renewed first.
    QVERIFY(SaveIniInfo(QStringLiteral("kim"), QStringLiteral("pw-1"), true, false, ini_));
    QVERIFY(SaveAlarmSwitch(AlarmSwitch::NewCancel, true, ini_));

    const QString text = QString::fromUtf8(readBytes(ini_));
    // The key name really ends with a space. The line breaks on both sides make the check cover
    // the whole line, so the spelling is fixed for other readers of the file.
    QVERIFY2(text.contains(QStringLiteral("\nServer Port =8080\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nNEW CANCEL=1\n")));
    // Colours are written with blue first: red FE, green FD and blue FC become 00FCFDFE.
    QVERIFY(text.contains(QStringLiteral("\nMGC=$00FCFDFE\n")));
    QVERIFY(text.contains(QStringLiteral("\nMWC=clYellow\n")));
    // The file holds the column number plus one, so that 0 can mean a free slot. The six columns
    // are 10 to 15, and slot 05 with column 15 is written as 16.
    QVERIFY(text.contains(QStringLiteral("\nIndex05=16\n")));
    // Slots without a column are written too, with index 0, alignment L and width 96.
    QVERIFY(text.contains(QStringLiteral("\nIndex06=0\nAlign06=L\nWidth06=96\n")));
    // Sections in the order they are first written.
    QStringList order;
    for (const QString &line : text.split(u'\n'))
      if (line.startsWith(u'[')) order << line;
    QCOMPARE(order, QStringList({"[CompanyInfo]", "[PersonalS]", "[Param]", "[Drv_Grid_option]", "[Grid_option]",
                                 "[CID]", "[CTI]", "[ALARM]"}));

    // Without this the comparisons below would see the values set above even if loading did
    // nothing.
    resetAll();
    QVERIFY(LoadIniInfo(ini_));
    QCOMPARE(App().CurUser.GrpNo, 3);
    QCOMPARE(App().CurUser.ComNo.str(), QStringLiteral("1234"));
    QCOMPARE(App().CurUser.ComsNo.str(), QStringLiteral("001"));
    QCOMPARE(App().CurUser.f_user_ID, QStringLiteral("kim"));
    QCOMPARE(App().CurUser.f_user_PW, QStringLiteral("pw-1"));
    QCOMPARE(Shell().IniOpts.DefaultCarCode, QStringLiteral("05"));
    QCOMPARE(VehicleBoxIndex(Shell().IniOpts.DefaultCarCode), 5);
    QCOMPARE(Shell().IniOpts.DrvGridColor[0], QColor(Qt::blue));
    QCOMPARE(Shell().IniOpts.DrvGridColor[1], QColor(0x12, 0x34, 0x56));
    QCOMPARE(Shell().IniOpts.DrvGridColor[2], QColor(Qt::black));
    QCOMPARE(Shell().IniOpts.Grid_Order_select, false);
    QCOMPARE(Shell().IniOpts.NewAddressSearchFirst, true);
    QCOMPARE(Shell().IniOpts.NewORderGubun, 1);
    QCOMPARE(Shell().IniOpts.WaitAllInsungCheck, true);
    QCOMPARE(Shell().IniOpts.NewCustAddAmt, false);
    QCOMPARE(Shell().IniOpts.UseOrderMemo, false);
    QCOMPARE(Shell().IniOpts.GridColour, QColor(0xFE, 0xFD, 0xFC));
    QCOMPARE(Shell().IniOpts.MWC, QColor(Qt::yellow));
    QCOMPARE(Shell().IniOpts.OrderMacros[0], QStringLiteral("문 앞"));
    QCOMPARE(Shell().IniOpts.OrderMacros[1], QStringLiteral(" 공백 앞뒤 "));
    QCOMPARE(Shell().IniOpts.OrderMacros[2], QStringLiteral("\"따옴표\""));
    QCOMPARE(Shell().IniOpts.OrderMacros[3], QStringLiteral("a=b;c"));
    QCOMPARE(Shell().IniOpts.AccReportOpt_1, QStringLiteral("0101"));
    QCOMPARE(Shell().IniOpts.AmIVeteran, false);
    QCOMPARE(Shell().IniOpts.CallStar_InCheck, true);
    QCOMPARE(Shell().IniOpts.CID_List_Old, true);
    QCOMPARE(Shell().IniOpts.GridSizeTag, 0);
    QCOMPARE(Shell().IniOpts.GridFontName, QStringLiteral("맑은 고딕"));
    for (int i = 0; i < 16; ++i) QCOMPARE(Shell().IniOpts.DrvGridWidths[i], 30 + i);
    QCOMPARE(Shell().IniOpts.AlarmNew, false);
    QCOMPARE(Shell().IniOpts.AlarmNewCancel, true);
    QCOMPARE(Shell().IniOpts.CidStat, true);
    QCOMPARE(Shell().IniOpts.CidLines[2], QStringLiteral("103"));
    QCOMPARE(Shell().CidServer.COM.str(), QStringLiteral("7777"));
    QCOMPARE(Shell().CidServer.CidNo, QStringLiteral("CID-A"));
    QCOMPARE(Shell().CidServer.TYPE, 3);
    QCOMPARE(Shell().CidServer.SERVER_IP, QStringLiteral("10.0.0.9"));
    QCOMPARE(Shell().CtiServer.Type, 2);
    QCOMPARE(Shell().CtiServer.ServerIp, QStringLiteral("10.1.1.1"));
    QCOMPARE(Shell().CtiServer.ServerPort, 8080);
    QCOMPARE(Shell().CtiServer.UserId, QStringLiteral("ctiuser"));
    QCOMPARE(Shell().CtiServer.UserPw, QStringLiteral("ctipass"));
    QCOMPARE(Shell().CtiServer.ExtNum, QStringLiteral("201"));
    QCOMPARE(Shell().CtiServer.OuterNum, QStringLiteral("0212345678"));
    QCOMPARE(Shell().CtiServer.WithCid, true);
    QCOMPARE(Shell().CurBoardLayout.BoardColumns, QVector<int>({10, 11, 12, 13, 14, 15}));
    QCOMPARE(Shell().CurBoardLayout.BoardColumnWidths, QVector<int>({50, 51, 52, 53, 54, 55}));
    QCOMPARE(Shell().CurBoardLayout.LayoutAlign[2], QStringLiteral("R"));

    // A second save of what was read writes the same file.
    const QByteArray before = readBytes(ini_);
    // Equal bytes mean that the order of keys and the text forms are stable, and that the password
    // keeps its reference: a new one would change the Pass line.
    QVERIFY(SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, true, false, ini_));
    QCOMPARE(readBytes(ini_), before);
  }

  // These two functions write their own key straight away and need neither an existing file nor a
  // company code, unlike SaveIniInfo.
  void directSwitchesWriteTheirKeys() {
    QVERIFY(SaveVehicleChoice(7, ini_));
    QVERIFY(SaveAlarmSwitch(AlarmSwitch::New, true, ini_));
    // The value in memory changes together with the file; the code is the box number written with
    // two digits.
    QCOMPARE(Shell().IniOpts.DefaultCarCode, QStringLiteral("07"));
    resetAll();
    // The result is not checked: with no company code in the file it would be false, although the
    // other keys are read.
    LoadIniInfo(ini_);
    QCOMPARE(VehicleBoxIndex(Shell().IniOpts.DefaultCarCode), 7);
    QVERIFY(Shell().IniOpts.AlarmNew);
    // Codes that belong to no box, such as "09" or a "1" without its leading zero, select box 0.
    QCOMPARE(VehicleBoxIndex(QStringLiteral("09")), 0);
    QCOMPARE(VehicleBoxIndex(QStringLiteral("1")), 0);
  }

  void backupHoldsTheFileAsItWasBeforeTheRun() {
    const QByteArray original = companyLines(QStringLiteral("1234")) + "[Param]\nMGC=clRed\n; kept comment\n";
    writeBytes(ini_, original);
    const QString bak = IniBackupPath(ini_);
    QCOMPARE(bak, path(QStringLiteral("DRAV2.bak")));
    // A backup from an earlier run is replaced at loading, not kept.
    writeBytes(bak, "stale");

    // The file starts out readable for everyone, so the 0600 found later must have been set by the
    // program.
    QVERIFY(QFile::setPermissions(
        ini_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Loading is the step that makes the copy, before anything can rewrite the file, so the backup
    // holds the state before this run.
    QVERIFY(LoadIniInfo(ini_));
    QCOMPARE(readBytes(bak), original);
    // Encoded values are no secret to a reader: the copy and the rewritten file are the user's alone.
    QCOMPARE(fileMode(bak), 0600);
    QVERIFY(SaveIniInfo(QStringLiteral("u"), QStringLiteral("p"), true, false, ini_));
    QCOMPARE(fileMode(ini_), 0600);
    QVERIFY(SaveCidCtiIni(ini_));
    QVERIFY(readBytes(ini_) != original);
    // Comments in the file survive a save, as do keys the program does not know.
    QVERIFY(readBytes(ini_).contains("; kept comment"));
    QCOMPARE(readBytes(bak), original);  // writes without MakeBackup leave it alone

    const QByteArray beforeSave = readBytes(ini_);
    Shell().IniOpts.GridSizeTag = 2;
    // With the backup asked for, the copy is renewed from the file as it stands just before this
    // save, and not from the original of the run.
    QVERIFY(SaveIniInfo(QString(), QString(), false, true, ini_));
    QCOMPARE(readBytes(bak), beforeSave);
  }

  void companyValuesAreEncoded() {
    setUpWorkstation();
    // Zero codes pass the guard when written with four digits, so this save goes through and the
    // leading zeros must survive the encoding.
    App().CurUser.ComNo = "0000";
    App().CurUser.ComsNo = "000";
    QVERIFY(SaveIniInfo(QStringLiteral("관리자"), QString(), true, false, ini_));
    QCOMPARE(fileMode(ini_), 0600);
    IniFile f;
    QVERIFY(f.load(ini_));
    QCOMPARE(DecodeStr(f.readString("CompanyInfo", "GrpNo")), QStringLiteral("3"));
    QCOMPARE(DecodeStr(f.readString("CompanyInfo", "ComNo")), QStringLiteral("0000"));
    QCOMPARE(DecodeStr(f.readString("CompanyInfo", "ComsNo")), QStringLiteral("000"));
    QCOMPARE(f.readString("CompanyInfo", "User"), EncodeStr(QStringLiteral("관리자")));
    // Reading a missing key would give an empty text as well, so the presence of the key is
    // checked on its own.
    QVERIFY(f.hasKey("CompanyInfo", "Pass"));
    QCOMPARE(f.readString("CompanyInfo", "Pass"), QString());  // an empty password: an empty value

    // Values that do not decode, and a group number that is not a number, give the defaults.
    writeText(ini_, QStringLiteral("[CompanyInfo]\nGrpNo=%1\nComNo=12*4\nComsNo=%2\nUser=not encoded\n")
                        .arg(EncodeStr(QStringLiteral("x1")), EncodeStr(QStringLiteral("0015"))));
    // Old values would hide a load that skips a damaged key instead of setting its default.
    resetAll();
    QStringList damaged;
    QVERIFY(!LoadIniInfo(ini_, &damaged));
    // The list names values that do not decode. The group number decodes to "x1", so it is not
    // listed although it ends up as 0.
    QCOMPARE(damaged, (QStringList{QStringLiteral("[CompanyInfo] ComNo"), QStringLiteral("[CompanyInfo] User")}));
    QCOMPARE(App().CurUser.GrpNo, 0);
    QVERIFY(App().CurUser.ComNo.isEmpty());
    QCOMPARE(App().CurUser.ComsNo.str(), QStringLiteral("001"));  // cut to three
    QVERIFY(App().CurUser.f_user_ID.isEmpty());
  }

  void companyCodeGuardsSaving_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<bool>("saves");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("1") << QStringLiteral("0001") << false;
    QTest::newRow("999") << QStringLiteral("999") << false;
    QTest::newRow("not a number") << QStringLiteral("AB12") << false;
    // Zero is accepted in the one form "0000"; "000" has the same numeric value and is refused.
    QTest::newRow("0 written 000") << QStringLiteral("000") << false;
    QTest::newRow("0000") << QStringLiteral("0000") << true;
    // The lowest ordinary code that is accepted; 999 above is just below it.
    QTest::newRow("1000") << QStringLiteral("1000") << true;
    QTest::newRow("9999") << QStringLiteral("9999") << true;
  }

  // Loading and saving must apply the same rule to the company code. A refused save must leave no
  // trace, neither in the file nor in the credential store.
  void companyCodeGuardsSaving() {
    QFETCH(QString, com);
    QFETCH(bool, saves);
    // What LoadIniInfo says of the code read.
    writeBytes(ini_, companyLines(com));
    QCOMPARE(LoadIniInfo(ini_), saves);
    // Even a refused code is taken over into memory, so the saves below are judged on that code
    // and not on an empty default.
    QCOMPARE(App().CurUser.ComNo.str(), com);

    const QByteArray before = readBytes(ini_);
    // Both kinds of save are tried, with and without writing the user, since the guard applies to
    // each.
    QCOMPARE(SaveIniInfo(QStringLiteral("u"), QStringLiteral("p"), true, false, ini_), saves);
    QCOMPARE(SaveIniInfo(QStringLiteral("u"), QStringLiteral("p"), false, false, ini_), saves);
    if (!saves)
      QCOMPARE(readBytes(ini_), before);
    else
      QVERIFY(readBytes(ini_) != before);
    // The folder comes into being with the first password stored, so its absence shows that none
    // was.
    QCOMPARE(QDir(store_).exists(), saves);  // a refused save does not even keep the password
  }

  void cidTypeWhenMissing_data() {
    QTest::addColumn<QString>("cid");
    QTest::addColumn<int>("type");
    // Without a TYPE key the type is worked out from two switches: Stat off gives 0, Stat on gives
    // 1, and Stat with Manual gives 2.
    QTest::newRow("stat and manual") << QStringLiteral("Stat=1\nManual=1") << 2;
    QTest::newRow("stat alone") << QStringLiteral("Stat=1") << 1;
    QTest::newRow("stat, manual off") << QStringLiteral("Stat=1\nManual=0") << 1;
    // Manual counts for nothing while Stat is off.
    QTest::newRow("stat off, manual") << QStringLiteral("Stat=0\nManual=1") << 0;
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("type given") << QStringLiteral("Stat=1\nManual=1\nTYPE=3") << 3;
    // A TYPE key that is present wins even when it is 0, and its name is found in any case of
    // letters. The fall-back asks whether the key exists, not whether its value is zero.
    QTest::newRow("type 0 given") << QStringLiteral("Stat=1\nType=0") << 0;
  }

  void cidTypeWhenMissing() {
    QFETCH(QString, cid);
    QFETCH(int, type);
    writeText(ini_, QStringLiteral("[CID]\n") + cid + u'\n');
    LoadIniInfo(ini_);
    QCOMPARE(Shell().CidServer.TYPE, type);
  }

  void ctiFromOlderSection_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("withCid");
    // All the keys of the older section, switched on. The same text is used again below with a
    // [CTI] section after it.
    const QString nettel = QStringLiteral("[NETTEL]\nUSE 1=1\nTELID 1=tel-id\nTELPW 1=tel-pw\nWITH CID=1\n");
    QTest::newRow("older section in use") << nettel << 1 << "tel-id"
                                          << "tel-pw"
                                          << "" << 0 << true;
    // Switched off, the older section is ignored altogether: its user is not taken over and the
    // plain defaults apply.
    QTest::newRow("older section off") << QStringLiteral("[NETTEL]\nUSE 1=0\nTELID 1=tel-id\n") << 0 << ""
                                       << ""
                                       << "127.0.0.1" << 0 << false;
    // A Type key in [CTI] decides, even as 0: nothing is taken from the older section, not even
    // its caller-ID flag. The port is found although the key is written in capitals and without
    // the space at its end.
    QTest::newRow("[CTI] type wins") << nettel + QStringLiteral(
                                                     "[CTI]\nType=0\nUSER ID=cti-id\nUSER PW=cti-pw\nSERVER PORT=99\n")
                                     << 0 << "cti-id"
                                     << "cti-pw"
                                     << "127.0.0.1" << 99 << false;
    // With neither a Type key nor an older section the type is 0, but the other [CTI] values are
    // still read.
    QTest::newRow("[CTI] without type") << QStringLiteral("[CTI]\nServer IP=10.2.2.2\nServer Port =7000\nUSER ID=a\n")
                                        << 0 << "a"
                                        << ""
                                        << "10.2.2.2" << 7000 << false;
  }

  void ctiFromOlderSection() {
    QFETCH(QString, file);
    writeText(ini_, file);
    // Set after init() has cleared everything: loading must overwrite a value for which the file
    // has no key, or settings of an earlier load would linger.
    Shell().CtiServer.ExtNum = "stale";
    LoadIniInfo(ini_);
    // QTEST compares with the column of that name in the current data row, so these columns need
    // no QFETCH.
    QTEST(Shell().CtiServer.Type, "type");
    QTEST(Shell().CtiServer.UserId, "user");
    QTEST(Shell().CtiServer.UserPw, "password");
    QTEST(Shell().CtiServer.ServerIp, "server");
    QTEST(Shell().CtiServer.ServerPort, "port");
    QTEST(Shell().CtiServer.WithCid, "withCid");
    QVERIFY(Shell().CtiServer.ExtNum.isEmpty());
  }

  void rememberedPasswordsNeverStandInTheFile() {
    setUpWorkstation();
    // The click-to-call password is not an argument of SaveIniInfo; it is taken from here and
    // stored along with the login password.
    Shell().CtiServer.UserPw = "cti-Secret-9";
    const QString pass = QStringLiteral("Login-Secret-7");
    QVERIFY(SaveIniInfo(QStringLiteral("kim"), pass, true, false, ini_));

    const QByteArray bytes = readBytes(ini_);
    // Looks for each password in three forms: plain, in the encoding of the settings file, and in
    // Base64. The first form alone would miss a password that is merely encoded.
    for (const QString &secret : {pass, Shell().CtiServer.UserPw}) {
      QVERIFY(!bytes.contains(secret.toUtf8()));
      QVERIFY(!bytes.contains(EncodeStr(secret).toUtf8()));
      QVERIFY(!bytes.contains(secret.toUtf8().toBase64()));
    }
    IniFile f;
    f.load(ini_);
    // The two references are stored differently: the one for the login is encoded like the other
    // company values, the one for click-to-call stands as it is.
    const QString passRef = DecodeStr(f.readString("CompanyInfo", "Pass"));
    QVERIFY(IsCredentialRef(passRef));
    QVERIFY(IsCredentialRef(f.readString("CTI", "USER PW")));
    // The credential file is the user's alone.
    const QString credFile = FileCredentialStore(store_).filePath();
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(credFile) & others, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(credFile) & QFileDevice::ReadOwner);
    // The credential file does not show the password as plain text either.
    QVERIFY(!readBytes(credFile).contains(pass.toUtf8()));

    resetAll();
    LoadIniInfo(ini_);
    // Loading follows the references, so the rest of the program sees the real passwords and never
    // the reference.
    QCOMPARE(App().CurUser.f_user_PW, pass);
    QCOMPARE(Shell().CtiServer.UserPw, QStringLiteral("cti-Secret-9"));

    // The next login keeps the same reference; an empty password forgets it.
    setUpWorkstation();
    QVERIFY(SaveIniInfo(QStringLiteral("kim"), QStringLiteral("changed"), true, false, ini_));
    f.load(ini_);
    // The new password replaces the old one under the same reference. With a new reference at each
    // login, the entries of old passwords would pile up in the store.
    QCOMPARE(DecodeStr(f.readString("CompanyInfo", "Pass")), passRef);
    QVERIFY(SaveIniInfo(QStringLiteral("kim"), QString(), true, false, ini_));
    // Saving an empty password deletes the stored entry, not just the value in the file.
    QVERIFY(!Credentials().load(passRef).has_value());

    // A reference whose password is gone reads as no password, not as the reference.
    writeText(ini_, QStringLiteral("[CompanyInfo]\nPass=%1\n").arg(EncodeStr(passRef)));
    LoadIniInfo(ini_);
    QVERIFY(App().CurUser.f_user_PW.isEmpty());
  }

  void olderPlainPasswordsAreKeptProtectedAtTheNextSave() {
    // The older form: the login password is encoded but not protected, and the click-to-call
    // password in the older section is plain text.
    const QByteArray old = companyLines(QStringLiteral("1234")) + "User=" + EncodeStr("lee").toUtf8() +
                           "\nPass=" + EncodeStr("old-Pass-1").toUtf8() +
                           "\n[NETTEL]\nUSE 1=1\nTELID 1=tel\nTELPW 1=old-Tel-2\n";
    writeBytes(ini_, old);
    QVERIFY(LoadIniInfo(ini_));
    QCOMPARE(App().CurUser.f_user_PW, QStringLiteral("old-Pass-1"));
    QCOMPARE(Shell().CtiServer.UserPw, QStringLiteral("old-Tel-2"));
    // At loading the copy is exact, so at this point the backup still contains both old passwords.
    QCOMPARE(readBytes(IniBackupPath(ini_)), old);

    // The logout does not write the remembered password; the click-to-call one is protected at once.
    QVERIFY(SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false, ini_));
    QVERIFY(!readBytes(ini_).contains("old-Tel-2"));
    QVERIFY(readBytes(ini_).contains(EncodeStr("old-Pass-1").toUtf8()));
    // The login writes it protected.
    QVERIFY(SaveIniInfo(QStringLiteral("lee"), QStringLiteral("old-Pass-1"), true, false, ini_));
    // The backup is checked as well: a password protected in the settings file alone would still
    // be readable in the copy beside it.
    for (const QString &file : {ini_, IniBackupPath(ini_)}) {
      const QByteArray bytes = readBytes(file);
      QVERIFY2(!bytes.contains("old-Tel-2"), qPrintable(file));
      QVERIFY2(!bytes.contains(EncodeStr("old-Pass-1").toUtf8()), qPrintable(file));
    }
    // Apart from the passwords the backup is still the old file.
    QVERIFY(readBytes(IniBackupPath(ini_)).contains("USE 1=1"));

    resetAll();
    LoadIniInfo(ini_);
    QCOMPARE(App().CurUser.f_user_ID, QStringLiteral("lee"));
    QCOMPARE(App().CurUser.f_user_PW, QStringLiteral("old-Pass-1"));
    QCOMPARE(Shell().CtiServer.Type, 1);
    QCOMPARE(Shell().CtiServer.UserPw, QStringLiteral("old-Tel-2"));
    // The backup of this run restores the same passwords.
    QVERIFY(QFile::remove(ini_));
    QVERIFY(QFile::copy(IniBackupPath(ini_), ini_));
    resetAll();
    LoadIniInfo(ini_);
    // The backup has to hold references that still resolve, not blanks, or restoring it would lose
    // the remembered passwords.
    QCOMPARE(App().CurUser.f_user_PW, QStringLiteral("old-Pass-1"));
    QCOMPARE(Shell().CtiServer.UserPw, QStringLiteral("old-Tel-2"));
  }

  // Saves other than the login also pass the current user, who need not be the remembered one.
  // With the third argument false both values must be ignored, so the next start offers the user
  // of the last login.
  void logoutKeepsTheRememberedUser() {
    setUpWorkstation();
    QVERIFY(SaveIniInfo(QStringLiteral("park"), QStringLiteral("pw-park"), true, false, ini_));  // login
    App().CurUser.f_user_ID = "park";
    App().CurUser.f_user_PW = "pw-park";
    App().CurUser.f_user_nm = "박";
    QVERIFY(SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false, ini_));  // column chooser
    App().CurUser.f_user_ID = "someone-else";
    App().CurUser.f_user_PW = "other";
    QVERIFY(SaveIniInfo(App().CurUser.f_user_ID, App().CurUser.f_user_PW, false, false, ini_));  // logout
    resetAll();
    LoadIniInfo(ini_);
    QCOMPARE(App().CurUser.f_user_ID, QStringLiteral("park"));
    QCOMPARE(App().CurUser.f_user_PW, QStringLiteral("pw-park"));
  }

  void defaultLayoutWhenFewerThanFourColumns_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QVector<int>>("columns");
    QTest::addColumn<QVector<int>>("widths");
    // Sample.txt: slots 00..04 show columns 1..5 (Index 2..6), widths 71..75.
    QTest::newRow("no columns") << QString() << QVector<int>{1, 2, 3, 4, 5} << QVector<int>{71, 72, 73, 74, 75};
    // Slots saved with index 0 are free and count as not chosen, so the whole default layout is
    // used, as with no keys at all.
    QTest::newRow("saved as empty") << QStringLiteral("Index00=0\nIndex01=0\n") << QVector<int>{1, 2, 3, 4, 5}
                                    << QVector<int>{71, 72, 73, 74, 75};
    // Index 31 and 32 are columns 30 and 31. Although there are fewer than four, nothing is added
    // behind the last chosen column.
    QTest::newRow("two chosen") << QStringLiteral("Index00=31\nWidth00=40\nIndex01=32\nWidth01=41\n")
                                << QVector<int>{30, 31} << QVector<int>{40, 41};
    QTest::newRow("one chosen further on")
        << QStringLiteral("Index03=41\nWidth03=44\n") << QVector<int>{1, 2, 3, 40} << QVector<int>{71, 72, 73, 44};
    // With four chosen the default is not used, so the free slot 3 stays in the board as column 0
    // with width 0. Slots without a Width key get 96.
    QTest::newRow("four chosen, gap") << QStringLiteral("Index00=21\nIndex01=22\nIndex02=23\nIndex04=25\nWidth04=60\n")
                                      << QVector<int>{20, 21, 22, 0, 24} << QVector<int>{96, 96, 96, 0, 60};
  }

  void defaultLayoutWhenFewerThanFourColumns() {
    QFETCH(QString, grid);
    QString sample = QStringLiteral("[Grid_option]\n");
    // Writes Index00=2, Align00=C, Width00=71 and so on up to slot 04. The alignment C differs
    // from the usual L, so the last check can tell whether the default file got into the slot
    // tables.
    for (int i = 0; i < 5; ++i)
      sample += QStringLiteral("Index%1=%2\nAlign%1=C\nWidth%1=%3\n").arg(i, 2, 10, QChar(u'0')).arg(i + 2).arg(71 + i);
    // Loading looks for this name in the folder of the settings file, so both must be written
    // before LoadIniInfo.
    writeText(path(QStringLiteral("Sample.txt")), sample);
    writeText(ini_, QStringLiteral("[Grid_option]\n") + grid);
    LoadIniInfo(ini_);
    QTEST(Shell().CurBoardLayout.BoardColumns, "columns");
    QTEST(Shell().CurBoardLayout.BoardColumnWidths, "widths");
    QCOMPARE(Shell().CurBoardLayout.LayoutAlign[0], QStringLiteral("L"));  // the tables hold the settings file's keys
  }

  void defaultLayoutFileMissingKeepsTheColumns() {
    Shell().CurBoardLayout.BoardColumns = {7};
    Shell().CurBoardLayout.BoardColumnWidths = {70};
    // Returns 0 when the file is missing and leaves the columns already set as they are, rather
    // than clearing the board.
    QCOMPARE(LoadDefaultLayout(path(QStringLiteral("Sample.txt"))), 0);
    QCOMPARE(Shell().CurBoardLayout.BoardColumns, QVector<int>{7});
    QCOMPARE(Shell().CurBoardLayout.LayoutIndex[0], -1);
  }

  void colourTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("written");
    QTest::newRow("name") << "clGray" << QColor(0x80, 0x80, 0x80) << "clGray";
    QTest::newRow("name any case") << "CLRED" << QColor(0xFF, 0, 0) << "clRed";
    QTest::newRow("blue green red") << "$00006000" << QColor(0, 0x60, 0) << "$00006000";
    // Three different bytes prove the order: 56 is blue, 34 green and 12 red.
    QTest::newRow("order of bytes") << "$00563412" << QColor(0x12, 0x34, 0x56) << "$00563412";
    // A number that has a name is written back as the name, so the text in the file may change
    // while the colour does not.
    QTest::newRow("number with a name") << "$00FFFFFF" << QColor(Qt::white) << "clWhite";
    // Two names may stand for one colour; one of them is used for writing.
    QTest::newRow("alias") << "clLtGray" << QColor(0xC0, 0xC0, 0xC0) << "clSilver";
    // Plain decimal numbers are read as well. Red is the lowest byte, so 255 is pure red.
    QTest::newRow("decimal") << "255" << QColor(Qt::red) << "clRed";
    // A number with FF in the top byte is not a colour value of its own, so the fall-back colour
    // passed in is returned.
    QTest::newRow("system colour") << "$FF00000F" << QColor(1, 2, 3) << "$00030201";
    QTest::newRow("unknown") << "clNoSuch" << QColor(1, 2, 3) << "$00030201";
    QTest::newRow("empty") << "" << QColor(1, 2, 3) << "$00030201";
  }

  void colourTexts() {
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // The fall-back colour 1, 2, 3 occurs in no text above as a value, so a result equal to it
    // means that the text was not understood.
    const QColor c = ColorFromText(text, QColor(1, 2, 3));
    QCOMPARE(c, colour);
    QTEST(ColorToText(c), "written");
  }

  void iniFileKeepsWhatItDoesNotKnow() {
    // A file of an older installation: code page 949, CRLF, odd spacing and case, a comment.
    const QString original = QStringLiteral(
        "; 설정\r\n[param]\r\n macro_0 = 퀵 \r\nOther=keep me\r\n\r\n"
        "[Grid_Option]\r\nfont=돋움\r\n\r\n[Extra]\r\nx=1\r\n");
    writeBytes(ini_, ToCp949(original));
    IniFile f;
    QVERIFY(f.load(ini_));
    // Section and key names are matched in any case, and the spaces around the key and the value
    // are dropped.
    QCOMPARE(f.readString("Param", "Macro_0"), QStringLiteral("퀵"));
    QCOMPARE(f.readString("GRID_OPTION", "Font"), QStringLiteral("돋움"));
    QVERIFY(!f.hasKey("Param", "Macro_1"));
    f.writeString("Param", "Macro_0", QStringLiteral("택배"));
    f.writeString("Param", "Macro_1", QStringLiteral("새 값"));
    // A section that does not exist yet is added at the end of the file, after an empty line. The
    // space at the end of the key name is written too.
    f.writeString("CTI", "Server Port ", QStringLiteral("5"));
    QVERIFY(f.save(ini_));
    // The code page and the line ends of the file are kept. A changed line keeps its old key text,
    // including the leading space and lower case, and a new key goes after the last key of its
    // section, before the empty line.
    QCOMPARE(FromCp949(readBytes(ini_)),
             QStringLiteral("; 설정\r\n[param]\r\n macro_0 =택배\r\nOther=keep me\r\nMacro_1=새 값\r\n\r\n"
                            "[Grid_Option]\r\nfont=돋움\r\n\r\n[Extra]\r\nx=1\r\n\r\n[CTI]\r\nServer Port =5\r\n"));
    IniFile g;
    g.load(ini_);
    // The space at the end of a key name does not matter for finding it, so both spellings give 5.
    QCOMPARE(g.readInteger("cti", "server port", 0), 5);
    QCOMPARE(g.readInteger("CTI", "Server Port ", 0), 5);
    g.writeString("Param", "Macro_0", QStringLiteral("두 줄\r\n[CompanyInfo]"));  // one key stays one line
    // In memory the value keeps its line break; it is replaced when the file is saved.
    QCOMPARE(g.readString("Param", "Macro_0"), QStringLiteral("두 줄\r\n[CompanyInfo]"));
    QVERIFY(g.save(ini_));
    g.load(ini_);
    // Written as it is, the second line would have become a section heading at the next load. The
    // line break is saved as one space, so the text stays inside the value.
    QVERIFY(!g.hasSection("CompanyInfo"));
    QCOMPARE(g.readString("Param", "Macro_0"), QStringLiteral("두 줄 [CompanyInfo]"));
  }

  void keyringStore() {
    // Needs a running desktop keyring, which build machines often lack; the test is then skipped
    // and not failed.
    if (!SecretServiceStore::isAvailable()) QSKIP("no Secret Service on the session bus");
    // Replaces the file store from init() for this test; cleanup() takes it out again.
    InstallCredentialStore(std::make_unique<SecretServiceStore>());
    const QString ref = NewCredentialRef();
    QVERIFY(Credentials().store(ref, QStringLiteral("열쇠-Secret"), QStringLiteral("DRAV2 test")));
    QCOMPARE(Credentials().load(ref).value_or(QString()), QStringLiteral("열쇠-Secret"));
    // Storing under an existing reference must replace the password; a second entry would leave it
    // open which one is read.
    QVERIFY(Credentials().store(ref, QStringLiteral("second"), QStringLiteral("DRAV2 test")));
    QCOMPARE(Credentials().load(ref).value_or(QString()), QStringLiteral("second"));
    // This is the real keyring of the user, so the test deletes what it stored.
    QVERIFY(Credentials().remove(ref));
    QVERIFY(!Credentials().load(ref).has_value());

    // The same store once more through the settings file: saved at a login, absent from the file
    // in encoded form, and found again by its reference after a reset.
    setUpWorkstation();
    QVERIFY(SaveIniInfo(QStringLiteral("kim"), QStringLiteral("ring-pw"), true, false, ini_));
    QVERIFY(!readBytes(ini_).contains(EncodeStr(QStringLiteral("ring-pw")).toUtf8()));
    resetAll();
    LoadIniInfo(ini_);
    QCOMPARE(App().CurUser.f_user_PW, QStringLiteral("ring-pw"));
    QVERIFY(SaveIniInfo(QStringLiteral("kim"), QString(), true, false, ini_));  // leaves nothing behind
  }
};

DRAV2_TEST_MAIN(TstIniSettings)
#include "tst_ini_settings.moc"
