// The main and reference data modules against the seeded test database.
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {
// Keeps the row order, so comparing the result with a list checks the sorting as well as the
// content. The table pointer must not be null.
QStringList codes(const MemTable *t, const QString &column = QStringLiteral("f_sub_cd")) {
  QStringList out;
  for (int r = 0; r < t->rowCount(); ++r) out << t->text(r, column);
  return out;
}
}  // namespace

// The modules do their loading in DataModuleCreate, which the tests call themselves. The test
// database or the closed port must be set up before that call, since it decides what the module
// finds.
class TstDataModules : public QObject {
  Q_OBJECT
 private slots:
  // Qt runs this before each test function. With the clock fixed at 14 December 2026, rows with
  // literal dates can stand for today and yesterday.
  void init() { Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(10, 0))); }
  // Runs after each test function even if it failed, so the frozen time doesn't carry over.
  void cleanup() { Clock::unfreeze(); }

  void mainModuleReportsAFailedMainConnection() {
    PointProfileAtClosedPort(0);
    TDRAV2_m_DM dm;
    dm.DataModuleCreate();
    QVERIFY(dm.DBError);
    // Once the main connection has failed, the function connection isn't even configured. The
    // queries below must cope with that and return their neutral values.
    QVERIFY(!dm.DRAVDB_Func.isConfigured());
    QVERIFY(dm.CampaignKeys.isEmpty());
    // Every method gives its neutral value.
    QCOMPARE(dm.GetAccepterCount(QStringLiteral("홍길동"), {QStringLiteral("1001100")}), 0);
    QVERIFY(dm.GetCompanyUpdateDate(QStringLiteral("0000"), QStringLiteral("000")).isNull());
    QVERIFY(!dm.IsInsungPermitted(QStringLiteral("0000"), QStringLiteral("000"), QStringLiteral("01"),
                                  QStringLiteral("user")));
    QVERIFY(dm.SmsOrder(1).isEmpty());
  }

  void mainModuleConnectsAndLoadsCampaignKeys() {
    TestDatabase tdb;
    TDRAV2_m_DM dm;
    dm.DataModuleCreate();
    QVERIFY(!dm.DBError);
    QVERIFY(dm.DRAVDB.isOpen());
    QVERIFY(dm.DRAVDB_Func.isOpen());
    QVERIFY(dm.DRAVDB_Frame.isOpen());
    QVERIFY(!dm.DRAVDB_Func2.isOpen());  // second database: opens on first use
    QVERIFY(dm.DRAVDB_Func2.isConfigured());
    QVERIFY(dm.CampaignKeys.contains(QStringLiteral("봄맞이")));
    QVERIFY(dm.ConnectAll());
  }

  // Works on the key list alone, so neither a database nor DataModuleCreate is needed. Both keys
  // occur in the text, and swapping them swaps the result: the longer key has no priority, so the
  // order of the list matters.
  void findCampaignKeyTakesTheFirstInListOrder() {
    TDRAV2_m_DM dm;
    dm.CampaignKeys = {QStringLiteral("서울역"), QStringLiteral("서울")};
    QCOMPARE(dm.FindCampaignKey(QStringLiteral("[서울역 행사] 문의")), QStringLiteral("서울역"));
    dm.CampaignKeys = {QStringLiteral("서울"), QStringLiteral("서울역")};
    QCOMPARE(dm.FindCampaignKey(QStringLiteral("[서울역 행사] 문의")), QStringLiteral("서울"));
    QCOMPARE(dm.FindCampaignKey(QStringLiteral("부산")), QString());
  }

  void accepterCountCoversTodayAndTheCompaniesInView() {
    TestDatabase tdb;
    const char *ins =
        "INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_in_date, f_accepter) VALUES (?, ?, ?, ?, ?)";
    struct Row {
      int no;
      const char *com, *coms, *date, *who;
    };
    // Orders 1 and 2 count for company 1001. Order 3 joins them only when 1002 is in view as well,
    // giving 3. Order 4 is from the day before the frozen date, and order 5 has another accepter.
    const Row rows[] = {{1, "1001", "100", "2026-12-14", "홍길동"},
                        {2, "1001", "100", "2026-12-14", "홍길동"},
                        {3, "1002", "100", "2026-12-14", "홍길동"},
                        {4, "1001", "100", "2026-12-13", "홍길동"},
                        {5, "1001", "100", "2026-12-14", "김철수"}};
    for (const Row &r : rows)
      QVERIFY(tdb.exec(QString::fromLatin1(ins), {r.no, QString::fromUtf8(r.com), QString::fromUtf8(r.coms),
                                                  QString::fromUtf8(r.date), QString::fromUtf8(r.who)}));
    TDRAV2_m_DM dm;
    dm.DataModuleCreate();
    // Each entry is the company number followed directly by its second number: 1001 and 100 give
    // 1001100.
    const QStringList shown = {QStringLiteral("1001100")};
    QCOMPARE(dm.GetAccepterCount(QStringLiteral("홍길동"), shown), 2);
    QCOMPARE(dm.GetAccepterCount(QStringLiteral("홍길동"), {QStringLiteral("1001100"), QStringLiteral("1002100")}), 3);
    QCOMPARE(dm.GetAccepterCount(QStringLiteral("이몽룡"), shown), 0);
    // An empty list means no company in view and counts nothing; it doesn't mean all companies.
    QCOMPARE(dm.GetAccepterCount(QStringLiteral("홍길동"), {}), 0);
  }

  void companyUpdateDateAndInsungPermit() {
    TestDatabase tdb;
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_init_val (f_grp_no, f_com_no, f_coms_no, f_update_date,"
                                " f_insung_permit_YN, f_insung_deny_cars) VALUES (1, '9001', '100',"
                                " '2026-12-01 08:30:00', '01', '06')")));
    TDRAV2_m_DM dm;
    dm.DataModuleCreate();
    QCOMPARE(dm.GetCompanyUpdateDate(QStringLiteral("9001"), QStringLiteral("100")),
             QDateTime(QDate(2026, 12, 1), QTime(8, 30)));
    QVERIFY(dm.GetCompanyUpdateDate(QStringLiteral("9999"), QStringLiteral("100")).isNull());
    // Two conditions must hold: the company's permit is 01, and the car code is not among its
    // denied cars. Code 01 passes, while 06 is refused for the same company in the next check.
    QVERIFY(dm.IsInsungPermitted(QStringLiteral("9001"), QStringLiteral("100"), QStringLiteral("01"),
                                 QStringLiteral("op1")));
    QVERIFY(!dm.IsInsungPermitted(QStringLiteral("9001"), QStringLiteral("100"), QStringLiteral("06"),
                                  QStringLiteral("op1")));
    QVERIFY(!dm.IsInsungPermitted(QStringLiteral("0000"), QStringLiteral("000"), QStringLiteral("01"),
                                  QStringLiteral("op1")));
  }

  void smsTemplateAndOrderFields() {
    TestDatabase tdb;
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_SMS_txt_define (f_GRP_NO, f_com_no, f_coms_no, f_t1, f_gubun)"
                                " VALUES (1, '1001', '100', '배송완료', '00')")));
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_process_h (f_no, f_cust_nm, f_order_type) VALUES (7, '한빛상사', '00')")));
    TDRAV2_m_DM dm;
    dm.DataModuleCreate();
    QCOMPARE(dm.SmsDefine(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("00"))
                 .value(QStringLiteral("f_t1"))
                 .toString(),
             QStringLiteral("배송완료"));
    // The third key must match too. The template was stored with f_gubun 00, so asking for 01
    // gives an empty map.
    QVERIFY(dm.SmsDefine(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("01")).isEmpty());
    const QVariantMap order = dm.SmsOrder(7);
    QCOMPARE(order.value(QStringLiteral("f_cust_nm")).toString(), QStringLiteral("한빛상사"));
    // The inserted order sets no such column, yet the key is there. An empty map therefore means
    // that the order doesn't exist, as for number 8 below.
    QVERIFY(order.contains(QStringLiteral("f_icom_tel")));
    QVERIFY(dm.SmsOrder(8).isEmpty());
  }

  void referenceModuleLoadsCodesByCategory() {
    TestDatabase tdb;
    // Leading zeros, categories that are not held, non-numeric categories, and list order by f_order.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_common (f_cat_cd, f_sub_cd, f_sub_notice, f_order) VALUES"
                                " ('5', '07', '상품권', 0), ('04', '09', '특대', 9), ('99', '01', '기타', 1),"
                                " ('x1', '01', '엉뚱', 1), (' 5', '08', '포인트', 99)")));
    TDRAV2_m_DM1 dm1;
    dm1.DataModuleCreate();
    const MemTable *pay = dm1.CodeDataSet(5);
    QVERIFY(pay);
    // The categories '5' and ' 5' both end up in category 5, so they are compared as numbers. Code
    // 07 comes first with f_order 0 and 08 last with 99, around the seeded codes 00 to 05.
    QCOMPARE(codes(pay), (QStringList{"07", "00", "01", "02", "03", "04", "05", "08"}));
    QCOMPARE(pay->text(0, QStringLiteral("F_sub_notice")), QStringLiteral("상품권"));
    // A null pointer means that the category isn't held, even if the database has rows for it, as
    // with 4 and 99. Callers must check for null before using the result.
    QVERIFY(!dm1.CodeDataSet(4));
    QVERIFY(!dm1.CodeDataSet(99));
    QVERIFY(!dm1.CodeDataSet(0));
    for (int c : TDRAV2_m_DM1::kCodeCategories) QVERIFY2(dm1.CodeDataSet(c), qPrintable(QString::number(c)));
    QCOMPARE(dm1.CodeDataSet(23)->text(dm1.CodeDataSet(23)->locate(QStringLiteral("f_sub_cd"), QStringLiteral("05")),
                                       QStringLiteral("F_sub_notice")),
             QStringLiteral("미배차"));
  }

  void referenceModuleLoadsSettingsCarsAndBanks() {
    TestDatabase tdb;
    TDRAV2_m_DM1 dm1;
    dm1.DataModuleCreate();
    QCOMPARE(dm1.ClientDataSet_InitVal_0000.rowCount(), 1);
    QCOMPARE(dm1.ClientDataSet_InitVal_0000.value(0, QStringLiteral("f_tr_rate_cash")).toInt(), 23);
    // The column name is written in capitals here and in lower case above; look-ups in these
    // tables ignore case.
    QCOMPARE(dm1.ClientDataSet_InitVal_0000.text(0, QStringLiteral("F_DRV_DELAY_CONTROLYN")), QStringLiteral("00"));
    QCOMPARE(codes(&dm1.ClientDataSet_Car02, QStringLiteral("f_car_sub_cd")), (QStringList{"00", "01", "06"}));
    QCOMPARE(dm1.ClientDataSet_Car06.text(0, QStringLiteral("F_car_name")), QStringLiteral("1톤카고"));
    QCOMPARE(dm1.ClientDataSet_Bank.rowCount(), 11);
    QVERIFY(dm1.ClientDataSet_Bank.locate(QStringLiteral("f_bank_cd"), QStringLiteral("088")) >= 0);
  }

  void referenceModuleWithoutDatabaseIsEmpty() {
    PointProfileAtClosedPort(0);
    TDRAV2_m_DM1 dm1;
    dm1.DataModuleCreate();
    // One row exists even without a database, so code that reads row 0 still works and gets null
    // values.
    QCOMPARE(dm1.ClientDataSet_InitVal_0000.rowCount(), 1);
    QVERIFY(dm1.ClientDataSet_InitVal_0000.value(0, QStringLiteral("f_tr_rate_cash")).isNull());
    // A held category still has its table, only without rows. Null remains reserved for categories
    // that aren't held.
    QCOMPARE(dm1.CodeDataSet(3)->rowCount(), 0);
    QCOMPARE(dm1.ClientDataSet_Bank.rowCount(), 0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstDataModules)
#include "tst_data_modules.moc"
