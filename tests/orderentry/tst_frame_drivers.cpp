// The order frame's driver list: searches by name part, name beginning and ID (with or without
// its letter), own and other companies, a company without balance contributing nobody, and the
// choice of a driver written into the order's direct-assignment columns after the checks.
#include "core/app_context.h"
#include "core/clock.h"
#include "orderentry/driver_direct_panel.h"
#include "orderentry/logic/frame_drivers.h"
#include "orderentry/logic/order_record.h"
#include "platform/msg_sender.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Seeds six drivers in three companies, picked so that the search rules have someone to find and
// someone to leave out, and runs the driver queries, the choice and the panel over them. The
// q_user and q_user_ext rows belong together by company and f_drv_no, so a driver added to one
// insert needs a row in the other. Each database test, and each row of the data-driven one, seeds
// its own database, so an account changed in one does not reach another. Application state and the
// clock are process-wide and are reset around each test.
bool seedDrivers(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_hp, f_drv_no) VALUES"
             " (1, '1001', '100', '201', '1234', '김철수', '03', '00', '010-1', 8001),"
             " (1, '1001', '100', '202', 'A12345', '박김영', '03', '00', '010-2', 8002),"
             " (1, '1001', '100', '203', 'B999', '이민호', '03', '00', '010-3', 8003),"
             " (1, '1001', '100', '204', 'C1234', '김정지', '03', '01', '010-4', 8004),"
             " (1, '3001', '100', '201', '5678', '김다온', '03', '00', '010-5', 8005),"
             " (1, '3002', '100', '201', '7777', '김신속', '03', '00', '010-6', 8006)")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_drv_account,"
             " f_DirectOrder_Allow, f_drv_level) VALUES"
             " (41, 1, '1001', '100', 8001, '00', 30000, '00', 105), (42, 1, '1001', '100', 8002, '02', 30000, '00', 100),"
             " (43, 1, '1001', '100', 8003, '00', 30000, '09', 100), (44, 1, '1001', '100', 8004, '00', 30000, '00', 100),"
             " (45, 1, '3001', '100', 8005, '00', 30000, '00', 100), (46, 1, '3002', '100', 8006, '00', 30000, '00', 100)")) &&
         tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = 0 WHERE f_com_no = '3002'"));
}

}  // namespace

class TstFrameDrivers : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  // Runs after a failed test as well, so a check that returns early cannot leave the clock frozen
  // for the next test.
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  // The ids must be written in sorted order, because search() sorts only what it found before
  // comparing.
  void search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QStringList>("ids");
    // Inactive (C1234) and barred drivers (B999) are never listed.
    QTest::newRow("own, everyone") << "" << true << QStringList{"1234", "A12345"};
    // The slash asks for the text anywhere in the name: 박김영 has 김 in second place, so he is found
    // here but not by the plain 김 of the next row.
    QTest::newRow("name contains") << "/김" << true << QStringList{"1234", "A12345"};
    QTest::newRow("name begins") << "김" << true << QStringList{"1234"};
    // Digits are compared with the ID and with the part after its letter, where a beginning is
    // enough: 1234 finds A12345 too. C1234 would fit as well but is inactive.
    QTest::newRow("number: ID and letter+ID") << "1234" << true << QStringList{"1234", "A12345"};
    QTest::newRow("ID with its letter") << "A123" << true << QStringList{"A12345"};
    // Unescaped in a LIKE pattern the percent sign would match any name; no seeded name contains
    // one, so nobody may be found.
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
    // A member key is the company number followed by the branch number: 3001 and 100 give 3001100.
    // The second member, 3002, has its balance set to 0 by the seed, so one row is left.
    q.memberKeys = {QStringLiteral("3001100"), QStringLiteral("3002100")};
    const QVector<FrameDriverRow> rows = LoadFrameDrivers(tdb.db(), q);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].company, QStringLiteral("다온퀵-본사"));
    // The driver was seeded with f_drv_level 100 and comes out as level 0.
    QCOMPARE(rows[0].level, 0);
    QCOMPARE(DriverCountText(1234), QStringLiteral("1,234"));
    // 99 and 100 are the two sides of the colour change from blue to red.
    QCOMPARE(DriverScoreColour(99), QStringLiteral("#0000ff"));
    QCOMPARE(DriverScoreColour(100), QStringLiteral("#ff0000"));
  }

  // A driver who passes the checks is written into the order; a refused one leaves it as it was.
  void choice() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_company SET f_v_account = 100000 WHERE f_com_no = '1001'")));
    PromptGuard prompts;
    QTemporaryDir dir;
    // The new temporary directory holds no none.so, so the sender has no library to load.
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
    // The driver column starts as null, so the number read after the choice must have been written
    // by it.
    order.setValue(QStringLiteral("f_per_no"), QVariant());
    TDriver_Info driver;
    QString message;
    QVERIFY2(ChooseFrameDriver(tdb.db(), sms, c, order, driver, message), qPrintable(message));
    QCOMPARE(order.toInt(QStringLiteral("f_per_no")), 8001);
    QCOMPARE(order.str(QStringLiteral("f_per_ID")), QStringLiteral("1234"));
    QCOMPARE(order.str(QStringLiteral("f_drv_nm")), QStringLiteral("김철수"));
    QCOMPARE(order.str(QStringLiteral("f_xcom_nm")), QStringLiteral("번개퀵서비스-본사"));

    // The seeded driver account is 30000, one below this minimum. The rest of the choice is the
    // one accepted above, so the balance alone causes the refusal, and the empty record must stay
    // without columns.
    c.ownMinBalance = 30001;
    OrderRecord untouched;
    QVERIFY(!ChooseFrameDriver(tdb.db(), sms, c, untouched, driver, message));
    QCOMPARE(message, QStringLiteral("기사 충전금 부족으로 배차 할수 없습니다"));
    QCOMPARE(untouched.count(), 0);
  }

  // The panel: "기사검색" on the typed ID, the other companies' search needing a text, the count,
  // the score colours, and Enter on a row offering that driver.
  void panel() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seedDrivers(tdb));
    PromptGuard prompts;
    DriverDirectPanel panel(nullptr);
    FrameDriverQuery base;
    base.comNo = QStringLiteral("1001");
    base.comsNo = QStringLiteral("100");
    panel.setContext(&tdb.db(), base);
    panel.openFor(QStringLiteral(" 1234 "));
    QCOMPARE(panel.FlatEdit_drv->text(), QStringLiteral("1234"));
    QCOMPARE(panel.model().rowCount(), 2);
    QCOMPARE(panel.pan_drv_cnt->text(), QStringLiteral("2"));
    QCOMPARE(ClassifyDriverIdEntry(panel.model().rowCount()), DriverIdEntry::Many);
    const QModelIndex score = panel.model().index(0, FrameDriverModel::Score);
    QCOMPARE(panel.model().data(score, Qt::ForegroundRole).value<QBrush>().color(), QColor(QStringLiteral("#0000ff")));

    // With the box ticked the search goes to the other companies and is refused without a text.
    // The two rows of the first search must survive the prompt.
    panel.CheckBox14->setChecked(true);
    panel.FlatEdit_drv->clear();
    panel.search();
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("검색할 기사 번호 또는 성명을 입력하십시오"));
    QCOMPARE(panel.model().rowCount(), 2);  // unchanged

    // Back to the own companies, where A123 fits A12345 alone, which makes driver 8002 the one on
    // row 0.
    panel.CheckBox14->setChecked(false);
    panel.FlatEdit_drv->setText(QStringLiteral("A123"));
    panel.search();
    QCOMPARE(ClassifyDriverIdEntry(panel.model().rowCount()), DriverIdEntry::One);
    QSignalSpy chosen(&panel, &DriverDirectPanel::driverChosen);
    panel.cxGrid2->setCurrentIndex(panel.model().index(0, 0));
    QTest::keyClick(panel.cxGrid2, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].value<FrameDriverRow>().drvNo, 8002);
    QCOMPARE(ClassifyDriverIdEntry(0), DriverIdEntry::None);
  }
};

QTEST_MAIN(TstFrameDrivers)
#include "tst_frame_drivers.moc"
