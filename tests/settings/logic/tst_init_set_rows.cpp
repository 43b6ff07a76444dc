// The company settings row without the window: its values, the save's two checks, the row a
// company without one gets from its template, the copy procedures by level, the company's flags,
// the rows made for every company without one, and who sees and changes which field.
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "settings/logic/init_set_fields.h"
#include "settings/logic/init_set_rows.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

TCom_Info Company(int grpNo, const QString &comNo, const QString &comsNo, int level) {
  TCom_Info c;
  c.f_grp_no = grpNo;
  c.f_com_no = comNo;
  c.f_coms_no = comsNo;
  c.ComKey = comNo + comsNo;
  c.ComRole = level;
  return c;
}

// A member company of work group 1 without a settings row.
bool AddMemberWithoutRow(TestDatabase &tdb, const QString &comNo, const QString &stat = QStringLiteral("01")) {
  return tdb.exec(QStringLiteral("INSERT INTO q_company (f_grp_no, f_com_no, f_coms_no, f_com_nm, f_coms_nm, f_stat)"
                                 " VALUES (1, ?, '100', '새회원사', '본사', ?)"),
                  {comNo, stat});
}

QString Cell(TestDatabase &tdb, const QString &column, const QString &comNo, const QString &comsNo = "100") {
  return tdb
      .scalar(QStringLiteral("SELECT COALESCE(CAST(%1 AS varchar), '<null>') FROM q_init_val"
                             " WHERE f_com_no = ? AND f_coms_no = ?")
                  .arg(column),
              {comNo, comsNo})
      .toString();
}

}  // namespace

class TestInitSetRows : public QObject {
  Q_OBJECT

 private slots:
  void values() {
    QCOMPARE(ColourHex(QColor(255, 0, 171)), QStringLiteral("ff00ab"));
    QCOMPARE(ColourHex(QColor(1, 2, 3)), QStringLiteral("010203"));
    QVERIFY(IsBareSoundName(QStringLiteral("neworder.wav")));
    for (const char *bad : {"..\\x.wav", "../x.wav", "media/x.wav", "C:x.wav", "", "  "})
      QVERIFY2(!IsBareSoundName(QString::fromUtf8(bad)), bad);
    QVERIFY(IsHourMinute(QStringLiteral(" 09:00 ")));
    for (const char *bad : {"9:5", "9:00", "09-00", "0900", "ab:cd", "09:000"})
      QVERIFY2(!IsHourMinute(QString::fromUtf8(bad)), bad);
  }

  void gradeShares_data() {
    QTest::addColumn<QVector<int>>("six");
    QTest::addColumn<int>("seventh");
    QTest::addColumn<QVector<int>>("after");
    QTest::newRow("ninety-five") << QVector<int>{20, 20, 20, 20, 10, 5} << 5 << QVector<int>{20, 20, 20, 20, 10, 5};
    QTest::newRow("out of range made 0") << QVector<int>{150, -1, 50, 0, 0, 0} << 50 << QVector<int>{0, 0, 50, 0, 0, 0};
    QTest::newRow("over a hundred") << QVector<int>{60, 60, 0, 0, 0, 0} << -20 << QVector<int>{60, 60, 0, 0, 0, 0};
  }
  void gradeShares() {
    QFETCH(QVector<int>, six);
    QFETCH(int, seventh);
    QFETCH(QVector<int>, after);
    QCOMPARE(GradeShareRest(six), seventh);
    QCOMPARE(six, after);
  }

  void banLists() {
    QCOMPARE(BanCodes(QStringLiteral("1001, 3002,,")), (QStringList{"1001", "3002"}));
    QString list = QStringLiteral("1001");
    QCOMPARE(AddBanCode({"1001"}, QStringLiteral("1001"), list), BanAdd::Listed);
    QCOMPARE(AddBanCode({"1001"}, QStringLiteral("3002"), list), BanAdd::Added);
    QCOMPARE(list, QStringLiteral("1001,3002"));
    QString empty;
    QCOMPARE(AddBanCode({}, QStringLiteral("3002"), empty), BanAdd::Added);
    QCOMPARE(empty, QStringLiteral("3002"));
    const QStringList five{"1001", "2001", "3001", "3002", "4001"};
    QString full = five.join(QLatin1Char(','));
    QCOMPARE(AddBanCode(five, QStringLiteral("5001"), full), BanAdd::Full);
    QCOMPARE(BanAddRefusal(five), kBanFullText);
    QVERIFY(BanAddRefusal(five.mid(0, 4)).isEmpty());
    QCOMPARE(BanListWithoutSlot({"1001"}, 0), QString());
    QCOMPARE(BanListWithoutSlot({"1001", "3002", "4001"}, 1), QStringLiteral("1001,4001"));
    QCOMPARE(BanListWithoutSlot({"1001", "3002"}, 1), QStringLiteral("1001"));
  }

  // The two checks of a save: the shares only while the re-evaluation is on, the thresholds only
  // while the recalculation is on.
  void saveChecks_data() {
    QTest::addColumn<QString>("adjust");
    QTest::addColumn<QVector<int>>("shares");
    QTest::addColumn<QString>("recalc");
    QTest::addColumn<QVector<int>>("amounts");  // grades 2..7
    QTest::addColumn<QString>("refusal");
    const QVector<int> hundred{20, 20, 20, 20, 10, 5, 5}, ninetyNine{20, 20, 20, 20, 10, 5, 4};
    const QVector<int> falling{600, 500, 400, 300, 200, 100}, equal{600, 500, 500, 300, 200, 100};
    QTest::newRow("both good") << "01" << hundred << "01" << falling << "";
    QTest::newRow("ninety-nine") << "01" << ninetyNine << "00" << equal << kShareSumText;
    QTest::newRow("ninety-nine, no re-evaluation") << "00" << ninetyNine << "00" << equal << "";
    QTest::newRow("equal neighbours") << "00" << ninetyNine << "01" << equal << kThresholdText;
  }
  void saveChecks() {
    QFETCH(QString, adjust);
    QFETCH(QVector<int>, shares);
    QFETCH(QString, recalc);
    QFETCH(QVector<int>, amounts);
    QFETCH(QString, refusal);
    using I = QInitVal;
    RecordEditor row = InitSetRecord();
    QVariantMap v{{I::f_drv_delay_adjustYN.name, adjust}, {I::f_drv_delay_recalcYN.name, recalc}};
    const ColumnDef *shareCols[] = {&I::f_drv_delay_PerCnt1, &I::f_drv_delay_PerCnt2, &I::f_drv_delay_PerCnt3,
                                    &I::f_drv_delay_PerCnt4, &I::f_drv_delay_PerCnt5, &I::f_drv_delay_PerCnt6,
                                    &I::f_drv_delay_PerCnt7};
    const ColumnDef *amountCols[] = {&I::f_drv_delay_Amt2, &I::f_drv_delay_Amt3, &I::f_drv_delay_Amt4,
                                     &I::f_drv_delay_Amt5, &I::f_drv_delay_Amt6, &I::f_drv_delay_Amt7};
    for (int i = 0; i < 7; ++i) v.insert(shareCols[i]->name, shares[i]);
    for (int i = 0; i < 6; ++i) v.insert(amountCols[i]->name, amounts[i]);
    row.startInsert({v});
    QCOMPARE(InitSetSaveRefusal(row), refusal);
  }

  // What a change sets in turn: the applied call-centre fee turns the base fee on, the SMS choices
  // turn the forced notice off only while caller ID is on; other changes set nothing.
  void followUps() {
    using I = QInitVal;
    struct Case {
      const ColumnDef &changed;
      const char *value, *cid;
      const ColumnDef *sets;
      const char *to;
    };
    const Case cases[] = {{I::f_callcenter_fee_recalcYN, "01", "00", &I::f_callcenter_fee_useYN, "01"},
                          {I::f_callcenter_fee_recalcYN, "00", "01", nullptr, ""},
                          {I::f_baecha_SMS_auto_YN, "01", "01", &I::f_callstar, "00"},
                          {I::f_finish_SMS_auto_YN, "00", "01", &I::f_callstar, "00"},
                          {I::f_finish_SMS_auto_YN, "01", "00", nullptr, ""},
                          {I::f_com_limit, "01", "01", nullptr, ""}};
    for (const Case &c : cases) {
      RecordEditor row = InitSetRecord();
      row.startInsert({QVariantMap{{c.changed.name, QString::fromLatin1(c.value)},
                                   {I::f_CID_YN.name, QString::fromLatin1(c.cid)}}});
      const auto set = InitSetFollowUps(row, c.changed.name.toUpper());
      QCOMPARE(set.size(), c.sets ? 1 : 0);
      if (c.sets) {
        QCOMPARE(set[0].first, c.sets);
        QCOMPARE(set[0].second.toString(), QString::fromLatin1(c.to));
      }
    }
  }

  // Who sees and changes what: the association everything, a manager the managers' fields, a
  // member's representative the rest, another role nothing.
  void access() {
    const InitSetField *star = InitSetFieldOf(QStringLiteral("f_etcord_color"));
    const InitSetField *limit = InitSetFieldOf(QStringLiteral("f_com_limit"));
    const InitSetField *shareLimit = InitSetFieldOf(QStringLiteral("f_share_limit_amt"));
    const InitSetField *card = InitSetFieldOf(QStringLiteral("f_card_riwon_ApiKey"));
    QVERIFY(star && limit && shareLimit && card);
    struct Case {
      int level;
      const char *duty;
      bool star, limit, shareLimit, shareLimitShown;
    };
    for (const Case &c : {Case{0, "01", true, true, true, true}, Case{1, "00", true, true, false, false},
                          Case{4, "00", true, false, false, false}, Case{4, "02", false, false, false, false}}) {
      const QString duty = QString::fromLatin1(c.duty);
      QCOMPARE(InitSetFieldEditable(*star, c.level, duty), c.star);
      QCOMPARE(InitSetFieldEditable(*limit, c.level, duty), c.limit);
      QCOMPARE(InitSetFieldEditable(*shareLimit, c.level, duty), c.shareLimit);
      QCOMPARE(InitSetFieldVisible(*shareLimit, c.level), c.shareLimitShown);
    }
    QVERIFY(!InitSetFieldVisible(*card, 1));
    // Every declared column of the row but its keys and stamp has its field, on a tab or carried.
    QStringList missing;
    for (const ColumnDef &c : QInitVal::def().columns) {
      if (c.name == QInitVal::f_grp_no.name || c.name == QInitVal::f_com_no.name ||
          c.name == QInitVal::f_coms_no.name || c.name == QInitVal::f_update_date.name)
        continue;
      if (!InitSetFieldOf(c.name)) missing << c.name;
    }
    QCOMPARE(missing, (QStringList{"f_insung_permit_yn", "f_insung_deny_cars", "f_card_smilepay_id", "f_vendor",
                                   "f_limit_drvlevel", "f_grid_amt_limit", "f_use_amt_fee_toComs",
                                   "f_use_amt_fee_toComR", "f_use_amt_fee_toComs_2", "f_use_amt_fee_toComR_2",
                                   "f_order_share_fee_toComs", "f_order_share_fee_toComR", "f_order_share_fee_toComs_2",
                                   "f_order_share_fee_toComR_2", "f_account_auto_trans"}));
    QCOMPARE(InitSetGroups(0).first(), QStringLiteral("표시색상 설정(*)"));
    // Every sub-table names a group of the row's fields; the association's own stay hidden below it,
    // whatever its fields say.
    for (const InitSetSubTable &t : InitSetSubTables()) {
      bool named = false;
      for (int tab = 0; tab < 4; ++tab) named = named || InitSetGroups(tab).contains(t.group);
      QVERIFY2(named, qPrintable(t.group));
      QVERIFY(InitSetSubTableVisible(t, 0));
      if (t.associationOnly) QVERIFY(!InitSetSubTableVisible(t, 1));
    }
  }

  // A row made for a company without one: a member takes its work-group manager's row with only
  // the key changed and no card payment; a manager the association's; the association its keys.
  void createdFromTemplate() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_init_val SET f_card_riwon_ApiKey = 'KEY1', f_card_spc_id = 'SPC1',"
                                " f_fee_com_no = '3001', f_fee_coms_no = '100', f_fee_ratio = 30, f_color1 = 'abcdef',"
                                " f_drv_delay_Sec3 = 40, f_weather_gb = 2 WHERE f_com_no = '1001'")));
    QVERIFY(AddMemberWithoutRow(tdb, QStringLiteral("5001")));
    QCOMPARE(SettingsTemplateKey(db, Company(1, "5001", "100", 4)), QStringLiteral("1001100"));
    QVERIFY(CreateSettingsRow(db, Company(1, "5001", "100", 4)));
    QCOMPARE(Cell(tdb, "f_grp_no", "5001"), QStringLiteral("1"));
    QCOMPARE(Cell(tdb, "f_color1", "5001"), QStringLiteral("abcdef"));
    QCOMPARE(Cell(tdb, "f_drv_delay_Sec3", "5001"), QStringLiteral("40"));
    QCOMPARE(Cell(tdb, "f_com_limit", "5001"), QStringLiteral("100000"));
    QCOMPARE(Cell(tdb, "f_weather_gb", "5001"), QStringLiteral("2"));
    QCOMPARE(Cell(tdb, "f_fee_ratio", "5001"), QStringLiteral("30"));
    for (const char *card :
         {"f_card_smilepay_id", "f_card_riwon_ApiKey", "f_card_spc_id", "f_card_app_com_no", "f_card_app_coms_no"})
      QCOMPARE(Cell(tdb, card, "5001"), QString());
    QCOMPARE(Cell(tdb, "f_card_app_fee", "5001").toDouble(), 0.0);
    QCOMPARE(Cell(tdb, "f_card_smilepay_id", "1001"), QStringLiteral("SM001"));  // the template keeps its own
    QVERIFY(Cell(tdb, "f_update_date", "5001") != QStringLiteral("<null>"));

    // A manager copies the association's row; the association starts with its keys alone.
    QCOMPARE(SettingsTemplateKey(db, Company(1, "1001", "100", 1)), QStringLiteral("0000000"));
    QVERIFY(SettingsTemplateKey(db, Company(0, "0000", "000", 0)).isEmpty());
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_init_val WHERE f_com_no IN ('0000', '1001')")));
    QVERIFY(CreateSettingsRow(db, Company(0, "0000", "000", 0)));
    QCOMPARE(Cell(tdb, "f_orderpass_fee_0", "0000", "000"), QStringLiteral("0"));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_orderpass_fee_0 = 1500 WHERE f_com_no = '0000'")));
    QVERIFY(CreateSettingsRow(db, Company(1, "1001", "100", 1)));
    QCOMPARE(Cell(tdb, "f_orderpass_fee_0", "1001"), QStringLiteral("1500"));

    // Opening reads the row, made first when it is missing, with the company's flags.
    QVERIFY(AddMemberWithoutRow(tdb, QStringLiteral("5002")));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_company SET f_round_YN = '01', f_GRP_fee_pay_YN = '01'"
                                " WHERE f_com_no = '5002'")));
    RecordEditor row = InitSetRecord();
    const InitSetLoaded loaded = LoadSettings(db, Company(1, "5002", "100", 4), row);
    QVERIFY(loaded.read);
    QVERIFY(loaded.created);
    QVERIFY(loaded.roundYN);
    QVERIFY(loaded.grpFeePay);
    QCOMPARE(row.text(0, QInitVal::f_com_no), QStringLiteral("5002"));
  }

  void copyCalls_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("args");
    QTest::newRow("association") << 0 << "SELECT * FROM Init_Val_Copy_All_Batch()" << 0;
    QTest::newRow("manager") << 1 << "SELECT * FROM Init_Val_Copy_Grp_Batch(?, ?)" << 2;
    QTest::newRow("call centre") << 3 << "SELECT * FROM Init_Val_Copy_CallCenter_Batch(?, ?)" << 2;
    QTest::newRow("member") << 4 << "" << 0;
    QTest::newRow("transferred member") << 5 << "" << 0;
  }
  void copyCalls() {
    QFETCH(int, level);
    QFETCH(QString, sql);
    QFETCH(int, args);
    const CopyCall pg = CopyProcedureCall(level, QStringLiteral("1001"), QStringLiteral("100"), Dialect());
    QCOMPARE(pg.sql, sql);
    QCOMPARE(pg.values.size(), args);
    if (args) QCOMPARE(pg.values, (QVariantList{"1001", "100"}));
    const CopyCall ss =
        CopyProcedureCall(level, QStringLiteral("1001"), QStringLiteral("100"), Dialect(SqlEngine::SqlServer));
    QCOMPARE(ss.sql.isEmpty(), sql.isEmpty());
    if (!sql.isEmpty()) QVERIFY(ss.sql.startsWith(QLatin1String("EXEC Init_Val_Copy_")));
  }

  // The manager's copy fills a member's key-only row (no card payment) and carries the limits to
  // every member of its group, not their own choices; the call centre's reaches its consigning
  // members only; a failing copy leaves the saved row as it is.
  void copiesReachBelow() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    QVERIFY(AddMemberWithoutRow(tdb, QStringLiteral("5001")));
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_init_val (f_grp_no, f_com_no, f_coms_no) VALUES (1, '5001', '100')")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_color1 = '123456' WHERE f_com_no = '3001'")));
    QVERIFY(
        tdb.exec(QStringLiteral("UPDATE q_init_val SET f_com_limit = 77000, f_color1 = 'abcdef', f_sunija = 2.5,"
                                " f_card_riwon_ApiKey = 'KEY1' WHERE f_com_no = '1001'")));
    TCom_Info manager = Company(1, "1001", "100", 1);
    QVERIFY(RunCopyProcedure(db, manager));
    QCOMPARE(Cell(tdb, "f_com_limit", "5001"), QStringLiteral("77000"));
    QCOMPARE(Cell(tdb, "f_color1", "5001"), QStringLiteral("abcdef"));  // a new row takes everything
    QCOMPARE(Cell(tdb, "f_card_riwon_ApiKey", "5001"), QString());
    QCOMPARE(Cell(tdb, "f_card_smilepay_id", "5001"), QString());
    QCOMPARE(Cell(tdb, "f_com_limit", "3001"), QStringLiteral("77000"));
    QCOMPARE(Cell(tdb, "f_sunija", "3001"), QStringLiteral("2.5"));
    QCOMPARE(Cell(tdb, "f_color1", "3001"), QStringLiteral("123456"));  // its own choice stays

    // 신속퀵 passes its calls to 한빛콜센터; 다온퀵 does not.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_drv_limit = 4321 WHERE f_com_no = '2001'")));
    QVERIFY(RunCopyProcedure(db, Company(1, "2001", "100", 3)));
    QCOMPARE(Cell(tdb, "f_drv_limit", "3002"), QStringLiteral("4321"));
    QCOMPARE(Cell(tdb, "f_drv_limit", "3001"), QStringLiteral("10000"));
    QVERIFY(RunCopyProcedure(db, Company(1, "3001", "100", 4)));  // a member: no copy

    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_init_val SET f_com_limit = 1 WHERE f_com_no = '0000'")));
    QVERIFY(RunCopyProcedure(db, Company(0, "0000", "000", 0)));
    QCOMPARE(Cell(tdb, "f_com_limit", "3002"), QStringLiteral("1"));

    QVERIFY(tdb.exec(QStringLiteral("DROP FUNCTION Init_Val_Copy_Grp_Batch(varchar, varchar)")));
    QVERIFY(!RunCopyProcedure(db, manager));
  }

  // A save writes the row, stamped, and the company's two flags as the boxes show them; a refused
  // save writes nothing.
  void saveWritesFlags() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    const TCom_Info company = Company(1, "3001", "100", 4);
    RecordEditor row = InitSetRecord();
    QVERIFY(LoadSettings(db, company, row).read);
    QVERIFY(row.startEdit());
    QVERIFY(row.setValue(0, QInitVal::f_color2, QStringLiteral("0a0b0c")));
    const InitSetSaved saved = SaveSettingsRow(db, row, company, {true, false});
    QVERIFY2(saved.outcome.ok(), qPrintable(saved.outcome.message));
    QVERIFY(saved.flagsWritten);
    QCOMPARE(Cell(tdb, "f_color2", "3001"), QStringLiteral("0a0b0c"));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_round_YN FROM q_company WHERE f_com_no = '3001'")).toString(),
             QStringLiteral("01"));
    // Saved again with the box as it was loaded, the flag stays.
    RecordEditor again = InitSetRecord();
    const InitSetLoaded loaded = LoadSettings(db, company, again);
    QVERIFY(loaded.roundYN);
    QVERIFY(again.startEdit());
    QVERIFY(SaveSettingsRow(db, again, company, {loaded.roundYN, loaded.grpFeePay}).outcome.ok());
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_round_YN FROM q_company WHERE f_com_no = '3001'")).toString(),
             QStringLiteral("01"));

    QVERIFY(again.startEdit());
    QVERIFY(again.setValue(0, QInitVal::f_drv_delay_adjustYN, QStringLiteral("01")));
    QVERIFY(again.setValue(0, QInitVal::f_color2, QStringLiteral("ffffff")));
    const InitSetSaved refused = SaveSettingsRow(db, again, company, {false, false});
    QCOMPARE(refused.outcome.result, SaveResult::Refused);
    QCOMPARE(refused.outcome.message, kShareSumText);
    QVERIFY(again.editing());
    QCOMPARE(Cell(tdb, "f_color2", "3001"), QStringLiteral("0a0b0c"));
  }

  // Three companies of the group, one without a row: three looked at, one made; stopped after the
  // first, the rows made stay and no more are made.
  void missingRows() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    DbConnection &db = tdb.db();
    QVERIFY(tdb.exec(QStringLiteral("DELETE FROM q_init_val WHERE f_com_no IN ('2001', '3002')")));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_stat = '02' WHERE f_com_no = '2001'")));
    std::atomic<bool> stop{false};
    int reports = 0;
    const MissingRowsDone done =
        CreateMissingRows(db, Company(1, "1001", "100", 1), stop, [&](const MissingRowsDone &) { ++reports; });
    QVERIFY(done.listed);
    QCOMPARE(done.total, 3);
    QCOMPARE(done.done, 3);
    QCOMPARE(done.created, 1);
    QCOMPARE(reports, 4);
    QCOMPARE(Cell(tdb, "f_grp_no", "3002"), QStringLiteral("1"));
    QCOMPARE(Cell(tdb, "f_update_date", "3002"), QStringLiteral("<null>"));  // keys alone, until a copy fills it
    QCOMPARE(Cell(tdb, "f_com_limit", "2001"), QString());

    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_stat = '01' WHERE f_com_no = '2001'")));
    QVERIFY(AddMemberWithoutRow(tdb, QStringLiteral("5001")));
    const MissingRowsDone stopped = CreateMissingRows(db, Company(0, "0000", "000", 0), stop,
                                                      [&](const MissingRowsDone &d) { stop = d.done >= 1; });
    QCOMPARE(stopped.total, 5);
    QCOMPARE(stopped.done, 1);
    QCOMPARE(stopped.created, 0);  // 1001 has its row
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_init_val WHERE f_com_no IN ('2001', '5001')")).toInt(),
             0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TestInitSetRows)
#include "tst_init_set_rows.moc"
