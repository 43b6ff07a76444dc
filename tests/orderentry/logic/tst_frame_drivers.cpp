// The order frame's driver list: searches by name part, name beginning and ID (with or without
// its letter), own and other companies, a company without balance contributing nobody, and the
// choice of a driver written into the order's direct-assignment columns after the checks.
#include "core/app_context.h"
#include "core/clock.h"
#include "driver_rows.h"
#include "orderentry/logic/frame_drivers.h"
#include "orderentry/logic/order_record.h"
#include "platform/msg_sender.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstFrameDrivers : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  void search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QStringList>("ids");
    // Inactive (C1234) and barred drivers (B999) are never listed.
    QTest::newRow("own, everyone") << "" << true << QStringList{"1234", "A12345"};
    QTest::newRow("name contains") << "/김" << true << QStringList{"1234", "A12345"};
    QTest::newRow("name begins") << "김" << true << QStringList{"1234"};
    QTest::newRow("number: ID and letter+ID") << "1234" << true << QStringList{"1234", "A12345"};
    QTest::newRow("ID with its letter") << "A123" << true << QStringList{"A12345"};
    QTest::newRow("wildcards are text") << "/%" << true << QStringList{};
    // Other companies: 3002 has no balance and contributes nobody.
    QTest::newRow("others by name") << "/김" << false << QStringList{"5678"};
  }
  void search() {
    QFETCH(QString, search);
    QFETCH(bool, own);
    QFETCH(QStringList, ids);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    FrameDriverQuery q;
    q.search = search;
    q.ownCompanies = own;
    q.comNo = QStringLiteral("1001");
    q.comsNo = QStringLiteral("100");
    QStringList found;
    for (const FrameDriverRow &r : LoadFrameDrivers(tdb.db(), q)) found << r.userId;
    found.sort();
    QCOMPARE(found, ids);
  }

  void callCentreMembers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    FrameDriverQuery q;
    q.callCentre = true;
    q.memberKeys = {QStringLiteral("3001100"), QStringLiteral("3002100")};
    const QVector<FrameDriverRow> rows = LoadFrameDrivers(tdb.db(), q);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].company, QStringLiteral("다온퀵-본사"));
    QCOMPARE(rows[0].level, 0);
    QCOMPARE(DriverCountText(1234), QStringLiteral("1,234"));
    QCOMPARE(DriverScoreColour(99), QStringLiteral("#0000ff"));
    QCOMPARE(DriverScoreColour(100), QStringLiteral("#ff0000"));
    // The vehicle kinds' row colours (their names are Korean texts, compared as such).
    QCOMPARE(DriverRowColour(QStringLiteral("차량")), QStringLiteral("#ffffc8"));
    QCOMPARE(DriverRowColour(QStringLiteral("지하철")), QStringLiteral("#dfffdf"));
    QCOMPARE(DriverRowColour(QStringLiteral("지철배송")), QStringLiteral("#ffdfdf"));
    QCOMPARE(DriverRowColour(QStringLiteral("오토")), QString());
  }

  // A driver who passes the checks is written into the order; a refused one leaves it as it was.
  void choice() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_v_account = 100000 WHERE f_com_no = '1001'")));
    PromptGuard prompts;
    QTemporaryDir dir;
    TMsgSender sms(dir.path(), QStringLiteral("none.so"));
    FrameDriverChoice c;
    c.order.OrderNo = 0;
    c.order.f_iGrp_No = 1;
    c.order.f_iCom_no = QStringLiteral("1001");
    c.order.f_icoms_no = QStringLiteral("100");
    c.order.f_status = QStringLiteral("05");
    c.order.f_DRV_add_amt = 12000;
    c.drvNo = 8001;
    OrderRecord order;
    order.setValue(QStringLiteral("f_per_no"), QVariant());
    TDriver_Info driver;
    QString message;
    QVERIFY2(ChooseFrameDriver(tdb.db(), sms, c, order, driver, message), qPrintable(message));
    QCOMPARE(order.toInt(QStringLiteral("f_per_no")), 8001);
    QCOMPARE(order.str(QStringLiteral("f_per_ID")), QStringLiteral("1234"));
    QCOMPARE(order.str(QStringLiteral("f_drv_nm")), QStringLiteral("김철수"));
    QCOMPARE(order.str(QStringLiteral("f_xcom_nm")), QStringLiteral("번개퀵서비스-본사"));

    c.ownMinBalance = 30001;
    OrderRecord untouched;
    QVERIFY(!ChooseFrameDriver(tdb.db(), sms, c, untouched, driver, message));
    QCOMPARE(message, QStringLiteral("기사 충전금 부족으로 배차 할수 없습니다"));
    QCOMPARE(untouched.count(), 0);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstFrameDrivers)
#include "tst_frame_drivers.moc"
