// Company entries and company settings against the seeded test database: roles, small groups, call
// transfer, the settings row with its card and area rules, the company lists and look-ups.
#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/db/query.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include <algorithm>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// ComKey joins both numbers, so "1001" and "100" give "1001100". The group number keeps its
// default, and a test that depends on it sets it itself.
TCom_Info entry(const QString &com, const QString &coms) {
  TCom_Info e;
  e.f_com_no = com;
  e.f_coms_no = coms;
  e.ComKey = MakeComKey(com, coms);
  return e;
}

// ComInfoList: the own company, "--전체--", then the members; ComInitVals alongside.
void setCompanyList(const QList<TCom_Info> &entries) {
  // The two lists are read by the same index, so they must have the same length. Replacing
  // ComInitVals with fresh elements also clears the Loaded flags of an earlier list.
  App().ComInfoList = QVector<TCom_Info>(entries.begin(), entries.end());
  App().ComInitVals = QVector<TCom_Init_Val>(App().ComInfoList.size());
}

}  // namespace

// Most tests follow one path: create the TestDatabase, change its seeded rows with SQL, connect,
// call the loader, then compare the filled structure. The structures are often filled with wrong
// values beforehand, because the loaders write into an existing entry and leftovers are part of
// what is tested. Company 1001/100 is the master of work group 1, 2001/100 a call centre, 3001/100
// the master of a small group and 3002/100 a member that transfers its calls to 2001/100.
class TstCompanyEnv : public QObject {
  Q_OBJECT
  // The fixed-company numbers the entries are read with (the shipped list).
  QStringList fixed_;

 private slots:
  // QtTest calls this before each test function and each data row. The App lists are global and
  // callTransfer replaces fixed_, so without the reset one test would see what another left.
  void init() {
    App().reset();
    fixed_ = {QStringLiteral("3332"), QStringLiteral("1001"), QStringLiteral("6876")};
  }

  void rolesAndBalance_data() {
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("coms");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("role");
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<bool>("callCenter");

    // The association is master of work group 0 and still role 0 with its charge balance.
    QTest::newRow("association")
        << "0000"
        << "000"
        << "INSERT INTO q_WORK_GROUP (f_grp_no, f_grp_nm, f_com_no, f_coms_no) VALUES (0, '연합회', '0000', '000')"
           " ON CONFLICT (f_grp_no) DO UPDATE SET f_com_no = '0000', f_coms_no = '000';"
           " UPDATE q_company SET f_com_amount = 70000, f_v_account = 990000 WHERE f_com_no = '0000'"
        << 0 << qint64(70000) << false;
    QTest::newRow("work-group master") << "1001"
                                       << "100"
                                       << "" << 1 << qint64(5000000) << false;
    // Being master is decided before the call-centre flag: the role stays 1 and IsCallCenter stays
    // false although the column says '01'.
    QTest::newRow("master flagged as call centre")
        << "1001"
        << "100"
        << "UPDATE q_company SET f_call_center_YN = '01' WHERE f_com_no = '1001'" << 1 << qint64(5000000) << false;
    QTest::newRow("call centre") << "2001"
                                 << "100"
                                 << "" << 3 << qint64(800000) << true;
    QTest::newRow("member") << "3002"
                            << "100"
                            << "" << 4 << qint64(90000) << false;
    // The master is matched by company and branch together. 1001/200 shares the company number
    // with the master 1001/100 but is an ordinary member with role 4, and its balance comes from
    // f_com_amount (150000), not f_v_account (777).
    QTest::newRow("other branch of the master company")
        << "1001"
        << "200"
        << "INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_v_account, f_com_amount)"
           " VALUES (1, '1001', '200', '번개퀵서비스', '강북지사', 777, 150000)"
        << 4 << qint64(150000) << false;
  }

  void rolesAndBalance() {
    QFETCH(QString, com);
    QFETCH(QString, coms);
    QFETCH(QString, fixture);
    QFETCH(int, role);
    QFETCH(qint64, balance);
    QFETCH(bool, callCenter);
    TestDatabase tdb;
    // Rows without a fixture use the seed as it is, so there is no statement to run.
    if (!fixture.isEmpty()) QVERIFY(tdb.exec(fixture));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    TCom_Info info;
    // Both start out wrong, as 9 is not an expected role and most rows expect no call centre. A
    // loader that left them alone would fail.
    info.IsCallCenter = true;
    info.ComRole = 9;
    LoadCompanyEnv(c, com, coms, info, fixed_);
    QVERIFY(info.Loaded && info.Loaded2);
    QCOMPARE(info.ComRole, role);
    QCOMPARE(info.Balance, Currency::fromWon(balance));
    QCOMPARE(info.IsCallCenter, callCenter);
    QCOMPARE(info.ComKey.str(), com + coms);
  }

  void memberFields() {
    // Blanks around the values show which columns are trimmed, and the flags use '01' for yes and
    // '00' for no. The other columns get distinct numbers, so two mixed-up fields would show.
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral(
        "UPDATE q_company SET f_com_nm = ' 다온퀵 ', f_tel = ' 02-333-3001 ', f_url = ' http://daon ',"
        " f_sWG_code = ' D1 ', f_drv_v_acnt_YN = '01', f_round_YN = '01', f_jasa_YN = '00', f_int_accpt_yn = '01',"
        " f_sms_cnt = 12, f_allatcard_restamt = 34, f_acpt_amt = 500, f_login_amt = 600,"
        " f_MunseoSubal = '01', f_MunseoSubal_cd = 'M1 ' WHERE f_com_no = '3001'")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    TCom_Info info;
    LoadCompanyEnv(c, QStringLiteral("3001"), QStringLiteral("100"), info, fixed_);
    QCOMPARE(info.f_grp_no, 1);
    QCOMPARE(info.GrpName, QStringLiteral("서울퀵그룹"));
    QCOMPARE(info.f_sGROUP_NO, 1);
    QCOMPARE(info.SGrpName, QStringLiteral("강남소그룹"));
    QCOMPARE(info.SGrpRole, 1);  // master of its small group
    QCOMPARE(info.f_com_nm, QStringLiteral("다온퀵"));
    // The label is the trimmed company name, a dash and the branch name.
    QCOMPARE(info.ComLabel, QStringLiteral("다온퀵-본사"));
    QCOMPARE(info.f_tel, QStringLiteral("02-333-3001"));
    // Unlike the name, telephone and work-group code, the address keeps its blanks; the same holds
    // for f_MunseoSubal_cd below.
    QCOMPARE(info.f_url, QStringLiteral(" http://daon "));
    QCOMPARE(info.f_sWG_code.str(), QStringLiteral("D1"));
    QVERIFY(info.HasSWGCode);
    QVERIFY(info.DrvVAcntYN && info.RoundYN && !info.JasaYN && info.IntAccptYN);
    QCOMPARE(info.f_sms_cnt, 12);
    QCOMPARE(info.f_allatcard_restamt, 34);
    QCOMPARE(info.f_acpt_amt, 500);
    QCOMPARE(info.f_login_amt, 600);
    QVERIFY(info.MunseoSubal);
    QCOMPARE(info.f_MunseoSubal_cd, QStringLiteral("M1 "));
    QCOMPARE(info.FixedComMark, -1);

    // The same entry is loaded again for another company, so whatever 1001 does not have must be
    // cleared. The small-group name and role and the code flag would otherwise still describe
    // 3001.
    LoadCompanyEnv(c, QStringLiteral("1001"), QStringLiteral("100"), info, fixed_);
    // 1001 is second in fixed_, yet the mark is 0, so it tells that the number was found and not
    // where. -1 means not found.
    QCOMPARE(info.FixedComMark, 0);
    QVERIFY(!info.HasSWGCode);
    QCOMPARE(info.SGrpRole, 0);
    QCOMPARE(info.SGrpName, QString());
  }

  void smallGroups_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("com");
    QTest::addColumn<int>("sGroupRole");
    QTest::addColumn<int>("sGroupNo");
    QTest::addColumn<QString>("sGroupName");

    // In the seed 3001 is the master of small group 1. With its own group number at 0 that no
    // longer counts: role, number and name are all empty.
    QTest::newRow("master out of every small group keeps no role")
        << "UPDATE q_company SET f_sGROUP_NO = 0 WHERE f_com_no = '3001'"
        << "3001" << 0 << 0 << "";
    // A negative number is treated like 0 and is reported as 0, not as -1.
    QTest::newRow("negative small-group number") << "UPDATE q_company SET f_sGROUP_NO = -1 WHERE f_com_no = '3001'"
                                                 << "3001" << 0 << 0 << "";
    // Role 2 is a plain member of the small group, role 1 its master.
    QTest::newRow("member of a small group") << "UPDATE q_company SET f_sGROUP_NO = 1 WHERE f_com_no = '3002'"
                                             << "3002" << 2 << 1 << "강남소그룹";
    // The statement has no condition and switches off every small group. The company keeps its
    // group number 1, but the group is no longer found, so the name is empty and the master drops
    // from role 1 to role 2.
    QTest::newRow("master of an inactive small group") << "UPDATE q_sWORK_GROUP SET f_active_YN = '00'"
                                                       << "3001" << 2 << 1 << "";
  }

  void smallGroups() {
    QFETCH(QString, fixture);
    QFETCH(QString, com);
    QFETCH(int, sGroupRole);
    QFETCH(int, sGroupNo);
    QFETCH(QString, sGroupName);
    TestDatabase tdb;
    QVERIFY(tdb.exec(fixture));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    TCom_Info info;
    // An old name that has to disappear in the rows where no group name is found.
    info.SGrpName = QStringLiteral("이전");
    LoadCompanyEnv(c, com, QStringLiteral("100"), info, fixed_);
    QVERIFY(info.Loaded);
    QCOMPARE(info.SGrpRole, sGroupRole);
    QCOMPARE(info.f_sGROUP_NO, sGroupNo);
    QCOMPARE(info.SGrpName, sGroupName);
  }

  void callTransfer() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    TCom_Info info;
    // Leftovers of an earlier transfer. Loading replaces the group and the numbers but does not
    // look up the names, so it has to empty them; an old name beside a new number would point to
    // the wrong company.
    info.CallGrpNo = 7;
    info.CallComNm = QStringLiteral("옛이름");
    info.CallComsNm = QStringLiteral("옛지사");
    info.TmpCallComNm = QStringLiteral("옛이름");
    LoadCompanyEnv(c, QStringLiteral("3002"), QStringLiteral("100"), info, fixed_);
    QCOMPARE(info.CallGrpNo, 1);
    QCOMPARE(info.CallComNo.str(), QStringLiteral("2001"));
    QCOMPARE(info.CallComsNo.str(), QStringLiteral("100"));
    QVERIFY(info.CallComNm.isEmpty() && info.CallComsNm.isEmpty() && info.TmpCallComNm.isEmpty());
    QVERIFY(info.TmpCallComNo.isEmpty() && info.TmpCallComsNo.isEmpty());
    // Neither 3002 nor its transfer company 2001 is in the default list.
    QCOMPARE(info.FixedComMark, -1);

    // The transfer company's number also sets the fixed-company marker.
    fixed_ = {QStringLiteral("2001")};
    // 3002 itself is still not listed, so the mark can only come from 2001.
    LoadCompanyEnv(c, QStringLiteral("3002"), QStringLiteral("100"), info, fixed_);
    QCOMPARE(info.FixedComMark, 0);

    // Transfer switched off: the company goes, the call-handling group stays; a temporary transfer.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_call_Xfer_YN = '00', f_tmp_callXfer_YN = '01',"
                                " f_tmp_callXfer_com_cd = '1001100' WHERE f_com_no = '3002'")));
    // The 7 has to survive this load, while the company name has to go together with the company.
    info.CallGrpNo = 7;
    info.CallComNm = QStringLiteral("옛이름");
    LoadCompanyEnv(c, QStringLiteral("3002"), QStringLiteral("100"), info, fixed_);
    QCOMPARE(info.CallGrpNo, 7);
    QVERIFY(info.CallComNo.isEmpty() && info.CallComsNo.isEmpty() && info.CallComNm.isEmpty());
    // The temporary code is one text that is split after four characters: '1001100' becomes
    // company 1001 and branch 100.
    QCOMPARE(info.TmpCallComNo.str(), QStringLiteral("1001"));
    QCOMPARE(info.TmpCallComsNo.str(), QStringLiteral("100"));

    // A temporary transfer code kept while the flag is off is not used.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_tmp_callXfer_YN = '00' WHERE f_com_no = '3002'")));
    LoadCompanyEnv(c, QStringLiteral("3002"), QStringLiteral("100"), info, fixed_);
    QVERIFY(info.TmpCallComNo.isEmpty() && info.TmpCallComsNo.isEmpty());
  }

  void unknownCompanyKeepsTheEntry() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    TCom_Info info;
    // A successful load comes first, so that the failed one below has real values to keep or to
    // lose.
    LoadCompanyEnv(c, QStringLiteral("2001"), QStringLiteral("100"), info, fixed_);
    QVERIFY(info.Loaded && info.IsCallCenter);

    LoadCompanyEnv(c, QStringLiteral("9999"), QStringLiteral("999"), info, fixed_);
    // A failed load drops the two Loaded flags and the call-centre flag, and the key, name, role
    // and balance of the previous company stay. Callers therefore have to look at Loaded before
    // using the rest.
    QVERIFY(!info.Loaded && !info.Loaded2 && !info.IsCallCenter);
    QCOMPARE(info.ComRole, 3);
    QCOMPARE(info.ComKey.str(), QStringLiteral("2001100"));
    QCOMPARE(info.f_com_nm, QStringLiteral("한빛콜센터"));
    QCOMPARE(info.Balance, Currency::fromWon(800000));

    // A company whose work group does not exist is not read either.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm)"
                                " VALUES (5, '5001', '100', '고아퀵', '본사')")));
    // The company row exists, but its group 5 does not. The entry still holds 2001, which shows
    // that nothing of 5001 was copied.
    LoadCompanyEnv(c, QStringLiteral("5001"), QStringLiteral("100"), info, fixed_);
    QVERIFY(!info.Loaded);
    QCOMPARE(info.ComKey.str(), QStringLiteral("2001100"));
  }

  void settingsRowIsCopied() {
    TestDatabase tdb;
    // Nearly every column gets its own number, so a value copied into the wrong field is noticed.
    // The limits, the update date and the area code checked below are not set here and come from
    // the seed.
    QVERIFY(tdb.exec(QStringLiteral(
        "UPDATE q_init_val SET f_ban_drv_list = ' 11,12 ', f_com_out_limit = 3, f_coupon_peri_limit = 4,"
        " f_coupon_amt_limit = 5, f_boundry_limit = 6, f_sms_txt = ' 안녕 ', F_resv_order_auto = 30,"
        " f_dflt_amt_use_YN = '01', f_callcenter_fee_useYN = '00', f_use_TimeZone_rate_YN = '01',"
        " f_TimeZone1 = '22:00', f_time_zone1_e = '6:00 ', f_rate1 = 20, f_rate3 = 40, f_weather_gb = 1,"
        " f_rain_cost = 1000, f_snow_cost = 2000, f_motor_sat = 7, f_car_sun = 8, f_rapid_rate = 9,"
        " f_limit_drvlevel = 10, f_grid_amt_limit = 11, f_drv_group_auto_sel = 1, f_drv_group_auto_sel_Van = 1,"
        " f_drv_group_auto_St_Time = 21, f_drv_group_auto_End_Time = 6 WHERE f_com_no = '3001'")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    TCom_Init_Val v;
    QVERIFY(LoadCompanyLimits(c, entry(QStringLiteral("3001"), QStringLiteral("100")), v));
    QVERIFY(v.Loaded);
    QCOMPARE(v.f_com_limit, 50000);
    QCOMPARE(v.f_drv_limit_owner, 5000);
    QCOMPARE(v.f_drv_limit, 10000);
    // The ban list, the message text and the time-zone texts are trimmed at both ends.
    QCOMPARE(v.f_ban_drv_list, QStringLiteral("11,12"));
    QCOMPARE(v.f_com_out_limit, 3);
    QCOMPARE(v.f_share_limit_amt, 0);
    QCOMPARE(v.ShareLimitAmt2, 0);
    QVERIFY(v.SharePermitYN);
    QCOMPARE(v.f_coupon_peri_limit, 4);
    QCOMPARE(v.f_coupon_amt_limit, 5);
    QCOMPARE(v.f_boundry_limit, 6);
    QCOMPARE(v.f_sms_txt, QStringLiteral("안녕"));
    QCOMPARE(v.F_resv_order_auto, 30);
    // These flags are texts, '01' or '00', while the automatic group selection further down is
    // stored as the number 1.
    QVERIFY(v.DfltAmtUseYN && !v.CallCenterFeeUseYN && v.UseTimeZoneRateYN);
    QCOMPARE(v.f_TimeZone1.str(), QStringLiteral("22:00"));
    QCOMPARE(v.f_time_zone1_e.str(), QStringLiteral("6:00"));
    QCOMPARE(v.f_rate1, 20);
    QCOMPARE(v.f_rate3, 40);
    QCOMPARE(v.f_weather_gb, 1);
    QCOMPARE(v.f_rain_cost, 1000);
    QCOMPARE(v.f_snow_cost, 2000);
    QCOMPARE(v.f_motor_sat, 7);
    QCOMPARE(v.f_car_sun, 8);
    QCOMPARE(v.f_update_date, QDateTime(QDate(2026, 11, 1), QTime(9, 0)));
    QCOMPARE(v.f_rapid_rate, 9);
    QCOMPARE(v.f_limit_drvlevel, 10);
    QCOMPARE(v.f_grid_amt_limit, 11);
    QVERIFY(v.DrvGroupAutoSel && v.DrvGroupAutoSelVan);
    // Only the general and the Van selection were set to 1, so each of the other selections must
    // stay off on its own.
    QVERIFY(!v.DrvGroupAutoSelDamas && !v.DrvGroupAutoSelTruck && !v.DrvGroupAutoSelSubway && !v.DrvGroupAutoSelEtc);
    QCOMPARE(v.f_drv_group_auto_St_Time, 21);
    QCOMPARE(v.f_drv_group_auto_End_Time, 6);
    QCOMPARE(v.AreaSqlList, QStringLiteral("('09')"));

    // A company without a settings row: false, the settings unchanged.
    TCom_Init_Val kept;
    // A recognisable value to show that a failed load does not reset the structure to defaults.
    kept.f_com_limit = 123;
    QVERIFY(!LoadCompanyLimits(c, entry(QStringLiteral("9999"), QStringLiteral("999")), kept));
    QVERIFY(!kept.Loaded);
    QCOMPARE(kept.f_com_limit, 123);

    // The session's entry by its index: that entry's settings row alone; indexes outside the lists.
    setCompanyList({entry(QStringLiteral("1001"), QStringLiteral("100")), TCom_Info{},
                    entry(QStringLiteral("3001"), QStringLiteral("100"))});
    QVERIFY(LoadCompanyLimits(c, 2));
    QVERIFY(App().ComInitVals[2].Loaded);
    QCOMPARE(App().ComInitVals[2].f_ban_drv_list, QStringLiteral("11,12"));
    // Loading one index must not touch its neighbours.
    QVERIFY(!App().ComInitVals[0].Loaded);
    // 3 is the length of the list and so the first index past its end; -1 is what IndexOfCompany
    // returns for an unknown company.
    QVERIFY(!LoadCompanyLimits(c, 3));
    QVERIFY(!LoadCompanyLimits(c, -1));
  }

  void areaRule_data() {
    QTest::addColumn<QStringList>("codes");  // "column=code"
    QTest::addColumn<QString>("sqlList");
    QTest::addColumn<QString>("starList");
    QTest::addColumn<QString>("plain");

    // The same codes are expected in three forms: a quoted SQL list, a list with a star after each
    // code, and the codes run together. They follow the column number, and the unused columns
    // between 3 and 16 leave no gaps.
    QTest::newRow("columns 3 and 16") << QStringList{"3=11", "16=25"} << "('11', '25')"
                                      << "11*25*"
                                      << "1125";
    QTest::newRow("only column 16") << QStringList{"16=25"} << "('25')"
                                    << "25*"
                                    << "25";
    // Codes are cut to two characters, so 1234 becomes 12, and a single character stays as it is.
    // In the joined form 7, 12 and 31 read 71231, where the borders are no longer visible.
    QTest::newRow("one character, longer codes cut") << QStringList{"1=7", "2=1234", "5=31"} << "('7', '12', '31')"
                                                     << "7*12*31*"
                                                     << "71231";
    QTest::newRow("blank code skipped") << QStringList{"1=  ", "2=42"} << "('42')"
                                        << "42*"
                                        << "42";
    // Without codes the SQL form is still a pair of brackets, while the other two forms are empty.
    QTest::newRow("none") << QStringList{} << "()"
                          << ""
                          << "";
  }

  void areaRule() {
    QFETCH(QStringList, codes);
    QFETCH(QString, sqlList);
    QFETCH(QString, starList);
    QFETCH(QString, plain);
    TestDatabase tdb;
    QStringList sets;
    // Blanks all sixteen columns first, so that the seeded codes cannot mix with those of the row.
    for (int i = 1; i <= 16; ++i) sets << QStringLiteral("f_area%1_cd = ''").arg(i);
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET %1 WHERE f_com_no = '1001'").arg(sets.join(", "))));
    for (const QString &c : codes) {
      const QStringList parts = c.split('=');
      // A column name cannot be bound as a parameter, so its number is put into the statement
      // text; the code itself is bound.
      QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_area%1_cd = ? WHERE f_com_no = '1001'").arg(parts[0]),
                       {parts[1]}));
    }
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    TCom_Init_Val v;
    // Must be replaced even in the row without codes. A loader that only appended would leave
    // "old*" in front.
    v.AreaStarList = QStringLiteral("old*");

    QVERIFY(LoadCompanyLimits(c, entry(QStringLiteral("1001"), QStringLiteral("100")), v));
    QCOMPARE(v.AreaSqlList, sqlList);
    QCOMPARE(v.AreaStarList, starList);
    QCOMPARE(v.AreaCodes, plain);
  }

  void cardRule_data() {
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("appCom");
    QTest::addColumn<QString>("appComs");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("grp");
    QTest::addColumn<QString>("cardCom");
    QTest::addColumn<QString>("cardComs");

    // The entry starts with card group 42; the company's own terminal takes its group 1.
    QTest::newRow("own terminal, SMARTRO") << " T-77 "
                                           << "SMARTRO"
                                           << "2001"
                                           << "100"
                                           << "T-77" << 3 << 1 << "1001"
                                           << "100";
    // Any vendor other than SMARTRO gives kind 4.
    QTest::newRow("own terminal, other vendor") << "T-77"
                                                << "KICC"
                                                << ""
                                                << ""
                                                << "T-77" << 4 << 1 << "1001"
                                                << "100";
    QTest::newRow("vendor matched exactly") << "T-77"
                                            << "smartro"
                                            << ""
                                            << ""
                                            << "T-77" << 4 << 1 << "1001"
                                            << "100";
    // Without a terminal of its own the company uses the approving one: the id becomes "*", the
    // card company is that pair, and the card group keeps its old value 42.
    QTest::newRow("approving company") << ""
                                       << "SMARTRO"
                                       << "2001"
                                       << "100"
                                       << "*" << 3 << 42 << "2001"
                                       << "100";
    // A blank terminal counts as none, and an empty vendor still gives kind 4 because an approving
    // company is set.
    QTest::newRow("approving company, other vendor") << " "
                                                     << ""
                                                     << "2001"
                                                     << "100"
                                                     << "*" << 4 << 42 << "2001"
                                                     << "100";
    // Half a pair counts as no approving company. The vendor is then ignored: the id is "-", the
    // kind 0, and the card company is emptied.
    QTest::newRow("only the company of the pair") << ""
                                                  << "SMARTRO"
                                                  << "2001"
                                                  << ""
                                                  << "-" << 0 << 42 << ""
                                                  << "";
    QTest::newRow("only the branch of the pair") << ""
                                                 << "SMARTRO"
                                                 << " "
                                                 << "100"
                                                 << "-" << 0 << 42 << ""
                                                 << "";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "-" << 0 << 42 << ""
                                 << "";
  }

  void cardRule() {
    QFETCH(QString, terminal);
    QFETCH(QString, vendor);
    QFETCH(QString, appCom);
    QFETCH(QString, appComs);
    QFETCH(QString, id);
    QFETCH(int, kind);
    QFETCH(int, grp);
    QFETCH(QString, cardCom);
    QFETCH(QString, cardComs);
    TestDatabase tdb;
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_card_smilepay_id = ?, f_vendor = ?,"
                                    " f_card_app_com_no = ?, f_card_app_coms_no = ? WHERE f_com_no = '1001'"),
                     {terminal, vendor, appCom, appComs}));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    TCom_Info own = entry(QStringLiteral("1001"), QStringLiteral("100"));
    // entry() leaves the group number alone, but the own-terminal rows expect the card group to be
    // taken from it.
    own.f_grp_no = 1;
    TCom_Init_Val v;
    // Old values show what each case overwrites. The group may stay at 42, the company numbers
    // must be replaced or emptied, and the two reserved numbers go back to 0 in all rows.
    v.CardGrpNo = 42;
    v.CardComNo = QStringLiteral("old");
    v.CardComsNo = QStringLiteral("old");
    v.Reserved1 = 5;
    v.Reserved2 = 6;

    QVERIFY(LoadCompanyLimits(c, own, v));
    QCOMPARE(v.f_card_smilepay_id, id);
    QCOMPARE(v.CardVendorKind, kind);
    QCOMPARE(v.CardGrpNo, grp);
    QCOMPARE(v.CardComNo, cardCom);
    QCOMPARE(v.CardComsNo, cardComs);
    QCOMPARE(v.Reserved1, 0);
    QCOMPARE(v.Reserved2, 0);
  }

  void indexOfCompanySkipsTheAllEntry() {
    // The entry for all companies gets a real key here, so only the skipping of index 1 can keep
    // it from being found.
    TCom_Info all = entry(QStringLiteral("2001"), QStringLiteral("100"));
    all.f_com_nm = QStringLiteral("--전체--");
    setCompanyList({entry(QStringLiteral("1001"), QStringLiteral("100")), all,
                    entry(QStringLiteral("3001"), QStringLiteral("100")),
                    entry(QStringLiteral("3001"), QStringLiteral("100"))});
    QCOMPARE(IndexOfCompany(QStringLiteral("1001"), QStringLiteral("100")), 0);
    QCOMPARE(IndexOfCompany(QStringLiteral("2001"), QStringLiteral("100")), -1);
    // 3001/100 is listed at 2 and at 3, and the first match counts.
    QCOMPARE(IndexOfCompany(QStringLiteral("3001"), QStringLiteral("100")), 2);
    QCOMPARE(IndexOfCompany(QStringLiteral("3001"), QStringLiteral("200")), -1);
    // The same key at another index is found, so the -1 above was due to the entry and not to the
    // key.
    App().ComInfoList[3] = entry(QStringLiteral("2001"), QStringLiteral("100"));
    QCOMPARE(IndexOfCompany(QStringLiteral("2001"), QStringLiteral("100")), 3);
    App().ComInfoList.clear();
    QCOMPARE(IndexOfCompany(QStringLiteral("1001"), QStringLiteral("100")), -1);
  }

  void isInComListMatchesWholeKeys() {
    App().AllComKeys = {QStringLiteral("1001100"), QStringLiteral("2001100")};
    QVERIFY(IsInComList(QStringLiteral("2001"), QStringLiteral("100")));
    QVERIFY(!IsInComList(QStringLiteral("3001"), QStringLiteral("100")));
    // "1001" and "10" make "100110", the beginning of the listed "1001100", and "001" and "100"
    // make "001100", its end. A search for part of a text would accept both.
    QVERIFY(!IsInComList(QStringLiteral("1001"), QStringLiteral("10")));
    QVERIFY(!IsInComList(QStringLiteral("001"), QStringLiteral("100")));
  }

  void saveUserComList() {
    TestDatabase tdb;
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    TCom_Info all;
    // Hidden beforehand, to show that saving leaves this entry as it was although its key is not
    // in the hidden list.
    all.Shown = false;
    QVector<TCom_Info> companies = {
        entry(QStringLiteral("1001"), QStringLiteral("100")), all, entry(QStringLiteral("2001"), QStringLiteral("100")),
        entry(QStringLiteral("3001"), QStringLiteral("100")), entry(QStringLiteral("3002"), QStringLiteral("100"))};
    // 3002 starts hidden and is not in the new list, so saving has to show it again.
    companies[4].Shown = false;
    // The saved text names the companies to hide, by key and separated by commas. All others are
    // shown.
    const QString hidden = QStringLiteral("2001100,3001100");

    QVERIFY(SaveUserComList(c, companies, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("101"),
                            QStringLiteral("01"), hidden));
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_con_com_list FROM q_user WHERE f_com_no = '1001' AND f_user_no = '101'"))
            .toString(),
        hidden);
    // Counts over all users, so an update that reached more than the one row would be noticed.
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_user WHERE f_con_com_list <> ''")).toInt(), 1);
    QVERIFY(companies[0].Shown);
    QVERIFY(!companies[1].Shown);  // the "--전체--" entry is left alone
    QVERIFY(!companies[2].Shown);
    QVERIFY(!companies[3].Shown);
    QVERIFY(companies[4].Shown);

    // The user row must match all four values; the flags are applied all the same.
    QVERIFY(!SaveUserComList(c, companies, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("101"),
                             QStringLiteral("00"), QString()));
    QVERIFY(!SaveUserComList(c, companies, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("999"),
                             QStringLiteral("01"), QString()));
    QVERIFY(companies[2].Shown && companies[3].Shown);
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_con_com_list FROM q_user WHERE f_com_no = '1001' AND f_user_no = '101'"))
            .toString(),
        hidden);
    // A key list with a quote is stored as typed.
    const QString odd = QStringLiteral("1001100','x");
    QVERIFY(SaveUserComList(c, companies, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("101"),
                            QStringLiteral("01"), odd));
    QCOMPARE(
        tdb.scalar(QStringLiteral("SELECT f_con_com_list FROM q_user WHERE f_com_no = '1001' AND f_user_no = '101'"))
            .toString(),
        odd);
  }

  void companyLookups() {
    TestDatabase tdb;
    // The blanks around the branch name are there for GetCompanyNameDb, which has to trim before
    // it builds the label.
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_sWG_code = 'A1', f_GRP_fee_pay_YN = '01',"
                                " f_coms_nm = ' 본사 ' WHERE f_com_no = '3001'")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);

    QString com, coms, comNm, comsNm, grpNm;
    // The group number leads to its master company, whose numbers and names are returned together
    // with the group name.
    GetWorkGroupInfo(c, 1, com, coms, comNm, comsNm, grpNm);
    QCOMPARE(QStringList({com, coms, comNm, comsNm, grpNm}),
             QStringList({"1001", "100", "번개퀵서비스", "본사", "서울퀵그룹"}));
    GetWorkGroupInfo(c, 5, com, coms, comNm, comsNm, grpNm);
    // An unknown group empties all five results, so the values of the call before do not survive.
    QVERIFY(com.isEmpty() && coms.isEmpty() && comNm.isEmpty() && comsNm.isEmpty() && grpNm.isEmpty());

    QString text = QStringLiteral("old");
    // Blanks around the company and branch numbers are ignored. The old text is replaced, and with
    // an unknown company it is emptied.
    GetCompanyTel(c, QStringLiteral(" 3002 "), QStringLiteral("100 "), text);
    QCOMPARE(text, QStringLiteral("031-700-3002"));
    GetCompanyTel(c, QStringLiteral("9999"), QStringLiteral("100"), text);
    QCOMPARE(text, QString());

    GetCompanyNameDb(c, QStringLiteral("3001 "), QStringLiteral("100"), text);
    QCOMPARE(text, QStringLiteral("다온퀵-본사"));
    GetCompanyNameDb(c, QStringLiteral("9999"), QStringLiteral("100"), text);
    QCOMPARE(text, QString());

    QCOMPARE(GetCompanyDrvLimit(c, QStringLiteral("1001"), QStringLiteral("100")), 10000);
    // 0 is also the answer for an unknown company, so the result alone does not tell it from a
    // limit of 0.
    QCOMPARE(GetCompanyDrvLimit(c, QStringLiteral("9999"), QStringLiteral("100")), 0);

    // The work-group code belongs to 3001/100: taken for anyone else in group 1, free for 3001 itself.
    QVERIFY(IsSwgCodeTaken(c, QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("1001100")));
    QVERIFY(!IsSwgCodeTaken(c, QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("3001100")));
    QVERIFY(!IsSwgCodeTaken(c, QStringLiteral("2"), QStringLiteral("A1"), QStringLiteral("1001100")));
    QVERIFY(!IsSwgCodeTaken(c, QStringLiteral("1"), QStringLiteral("B2"), QStringLiteral("1001100")));
    // A group that is not a number gives false.
    QVERIFY(!IsSwgCodeTaken(c, QStringLiteral("x"), QStringLiteral("A1"), QStringLiteral("1001100")));

    QVERIFY(IsGroupFeePay(c, QStringLiteral("3001"), QStringLiteral("100")));
    QVERIFY(!IsGroupFeePay(c, QStringLiteral("3002"), QStringLiteral("100")));
    QVERIFY(!IsGroupFeePay(c, QStringLiteral("9999"), QStringLiteral("100")));
  }

  void allCompaniesAndNames() {
    TestDatabase tdb;
    // 0500 is inactive and has the lowest code but one, so sorting by code alone would put it near
    // the front. 3001/050 tests the order of branches within a company.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_tel, f_stat) VALUES"
        " (1, '0500', '100', ' 휴업퀵 ', '본사', ' 02-1 ', '00'), (1, '3001', '050', '다온퀵', '서부', '', '01')")));
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    SetDBConnection(0, c);
    // The twenty empty entries must be replaced and not added to, which the comparison with the
    // row count checks.
    QVector<TAllComInfo> all(20);

    LoadAllCompanies(c, all);
    QStringList keys;
    for (const TAllComInfo &a : all) keys << a.ComKey.str();
    // Active companies first, each part in code order; the inactive one last.
    QCOMPARE(keys.size(), tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_company")).toInt());
    QCOMPARE(keys.last(), QStringLiteral("0500100"));
    // The last entry is left out because the inactive 0500100 is smaller than the keys before it.
    QVERIFY(std::is_sorted(keys.begin(), keys.end() - 1));
    // Branch 050 comes directly before branch 100 of the same company.
    QCOMPARE(keys.indexOf(QStringLiteral("3001050")) + 1, keys.indexOf(QStringLiteral("3001100")));
    const TAllComInfo &closed = all.last();
    QCOMPARE(closed.f_grp_no, 1);
    QCOMPARE(closed.f_com_nm, QStringLiteral("휴업퀵"));
    QCOMPARE(closed.ComLabel, QStringLiteral("휴업퀵-본사"));
    QCOMPARE(closed.f_tel, QStringLiteral("02-1"));

    QString label;
    // Reads the list in memory and needs no connection. A key that is not in it gives "*", where
    // GetCompanyNameDb gives an empty text.
    GetCompanyName(all, QStringLiteral("3001"), QStringLiteral("050"), label);
    QCOMPARE(label, QStringLiteral("다온퀵-서부"));
    GetCompanyName(all, QStringLiteral("3001"), QStringLiteral("999"), label);
    QCOMPARE(label, QStringLiteral("*"));

    // A key listed twice gives the first entry.
    TAllComInfo twin = all[1];
    twin.ComLabel = QStringLiteral("둘째");
    // Appended with a different label, so a search that kept the last match would return "둘째".
    all.append(twin);
    GetCompanyName(all, QStringLiteral("1001"), QStringLiteral("100"), label);
    QCOMPARE(label, QStringLiteral("번개퀵서비스-본사"));
  }

  void fixedCompanyNumbersFromSettings() {
    QTemporaryDir dir;
    // The list is carried from one load to the next, so each result shows whether the setting
    // replaced it or left it alone.
    QStringList numbers = fixed_;
    int files = 0;
    // A settings file of its own for each case (settings files are cached by name).
    auto load = [&](const QByteArray &content) {
      const QString path = dir.filePath(QStringLiteral("drav2_%1.conf").arg(++files));
      QFile f(path);
      if (f.open(QIODevice::WriteOnly)) f.write(content);
      // Closing writes the buffered text to disk; Settings opens the file by its path and could
      // otherwise find it empty.
      f.close();
      LoadFixedCompanyNumbers(Settings(path), numbers);
    };
    // Without the key the numbers already in the list stay.
    load("[Company]\nOther=1\n");
    QCOMPARE(numbers, QStringList({"3332", "1001", "6876"}));
    // The blank before 3002 is cut, and the empty part after the last comma is dropped.
    load("[Company]\nFixedCompanies=2001, 3002,\n");
    QCOMPARE(numbers, QStringList({"2001", "3002"}));
    // In quotes the value is one text that contains a comma instead of a list, and it has to give
    // two numbers all the same.
    load("[Company]\nFixedCompanies=\"4001,4002\"\n");
    QCOMPARE(numbers, QStringList({"4001", "4002"}));
    // A key that is present but empty clears the list, unlike a missing key.
    load("[Company]\nFixedCompanies=\n");
    QVERIFY(numbers.isEmpty());
  }

  void databaseUnreachableGivesEmptyValues() {
    // No TestDatabase is made here. The profile points at a port where nothing listens, so
    // connecting fails, and the calls below run on a connection that is not open.
    PointProfileAtClosedPort(0);
    DbConnection c(QStringLiteral("DRAVDB_Func"));
    QVERIFY(!SetDBConnection(0, c));

    TCom_Info info = entry(QStringLiteral("2001"), QStringLiteral("100"));
    // Looks like an entry loaded earlier. The failed load must take back both flags and keep the
    // role, just as with an unknown company.
    info.Loaded = info.Loaded2 = true;
    info.ComRole = 3;
    LoadCompanyEnv(c, QStringLiteral("2001"), QStringLiteral("100"), info, fixed_);
    QVERIFY(!info.Loaded && !info.Loaded2);
    QCOMPARE(info.ComRole, 3);

    TCom_Init_Val v;
    QVERIFY(!LoadCompanyLimits(c, entry(QStringLiteral("1001"), QStringLiteral("100")), v));
    QVERIFY(!v.Loaded);

    // Filled beforehand, so that empty results can only come from the call.
    QString com = QStringLiteral("x"), coms = com, comNm = com, comsNm = com, grpNm = com;
    GetWorkGroupInfo(c, 1, com, coms, comNm, comsNm, grpNm);
    QVERIFY(com.isEmpty() && grpNm.isEmpty());
    QString text = QStringLiteral("x");
    GetCompanyTel(c, QStringLiteral("1001"), QStringLiteral("100"), text);
    QCOMPARE(text, QString());
    text = QStringLiteral("x");
    GetCompanyNameDb(c, QStringLiteral("1001"), QStringLiteral("100"), text);
    QCOMPARE(text, QString());

    // Reading all companies behaves differently from the single look-ups: on failure the old list
    // stays in full, so names can still be found in it.
    QVector<TAllComInfo> all(2);
    all[0].f_com_no = QStringLiteral("1001");
    all[0].f_coms_no = QStringLiteral("100");
    all[0].ComLabel = QStringLiteral("번개");
    LoadAllCompanies(c, all);
    QCOMPARE(all.size(), 2);
    GetCompanyName(all, QStringLiteral("1001"), QStringLiteral("100"), text);
    QCOMPARE(text, QStringLiteral("번개"));

    // Without a database a limit is 0 and the yes/no questions answer false, the same as for an
    // unknown company. A false from IsSwgCodeTaken therefore does not prove that the code is free.
    QCOMPARE(GetCompanyDrvLimit(c, QStringLiteral("1001"), QStringLiteral("100")), 0);
    QVERIFY(!IsSwgCodeTaken(c, QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("3001100")));
    QVERIFY(!IsGroupFeePay(c, QStringLiteral("1001"), QStringLiteral("100")));
    QVector<TCom_Info> companies = {entry(QStringLiteral("1001"), QStringLiteral("100"))};
    // The result is false because no user row could be updated.
    QVERIFY(!SaveUserComList(c, companies, QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("101"),
                             QStringLiteral("01"), QString()));
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end; without it the meta-object code is missing when linking.
DRAV2_TEST_GUILESS_MAIN(TstCompanyEnv)
#include "tst_company_env.moc"
