// The driver panels of the main window: who runs a board order (own or outside driver), when the
// order may be evaluated, and a driver's details from the driver list.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "drivercontrol/driver_point_frame.h"
#include "shell/drivers/driver_info_panels.h"
#include "shell/logic/drivers/driver_list.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "ui/display_sign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

bool seed(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral("UPDATE q_user SET f_drv_no = 7001 WHERE f_user_ID = 'bgdriver'")) &&
         tdb.exec(QStringLiteral("UPDATE q_company SET f_area = '강남' WHERE f_com_no = '1001'")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_drv_area, f_drv_level)"
             " VALUES (31, '1001', '100', 7001, '01', '역삼', 105)")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_drv_no, f_per_no, "
                                 "f_drvno_eval, f_in_date,"
                                 " f_drv_telnum) VALUES"
                                 " (900001, '1001', '100', '03', 7001, 0, 0, '2026-12-13', ''),"
                                 " (900002, '1001', '100', '03', 7002, 0, 0, '2026-12-14', '01055556666'),"
                                 " (900003, '1001', '100', '00', 0, 7001, 0, '2026-12-12', ''),"
                                 " (900004, '1001', '100', '03', 7001, 0, 3, '2026-12-14', ''),"
                                 " (900005, '1001', '100', '03', 50, 0, 0, '2026-12-14', '')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_datapass (f_no, s_time, drv_num, drv_name, drv_tel) VALUES"
                                 " (900002, '2026-12-14 09:00:00', 'K-1', '옛기사', '010-1'),"
                                 " (900002, '2026-12-14 09:10:00', 'K-2', '외부김', '010-2222-3333')"));
}

}  // namespace

class TstDriverInfo : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    App().reset();
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    App().CodeArrays = QVector<QVector<TCodeEntry>>(60);
    App().CodeArrays[3] = {{"03", "00", "짐받이"}, {"03", "01", "오토바이"}};
    App().CodeArrays[kCatDriverGroups] = {{"39", "02", "강남팀"}};
  }
  void cleanup() {
    Clock::unfreeze();
    App().reset();
  }

  void ownAndOutsideDrivers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    PromptGuard prompts;
    QWidget area;
    area.resize(800, 600);
    DriverInfoPanel panel(&area);
    QVERIFY(panel.ShowOrderDriverInfo(tdb.db(), QPoint(780, 20), QStringLiteral("100"), QStringLiteral("1001"), 0,
                                      900001, {QStringLiteral("2001100")}));
    QVERIFY(!panel.isHidden());
    QVERIFY(panel.x() + panel.width() <= 796);  // pulled back inside
    QCOMPARE(panel.lbl[0]->text(),
             QStringLiteral(" 번개퀵서비스-본사(강남) ") +
                 tdb.scalar("SELECT TRIM(f_tel) FROM q_company WHERE f_com_no = '1001'").toString());
    QCOMPARE(panel.lbl[2]->text(), QStringLiteral(" 한기사 (7001/ID:bgdriver) 010-2000-1004"));
    QCOMPARE(panel.lbl[3]->text(), QStringLiteral(" 오토바이"));
    QCOMPARE(panel.lbl[4]->text(), QStringLiteral(" 역삼"));
    QCOMPARE(panel.lbl[5]->text(), QStringLiteral("5"));
    QVERIFY(panel.lbl[5]->styleSheet().contains(QStringLiteral("blue")));
    QCOMPARE(panel.LastDriverInfoNo, 7001);
    QVERIFY(panel.plusAllowed);  // 1001100 is not among the keys

    // An outside driver: the latest hand-over row, score 0 in blue, the last driver kept.
    QVERIFY(panel.ShowOrderDriverInfo(tdb.db(), QPoint(0, 0), QStringLiteral("100"), QStringLiteral("1001"), 0, 900002,
                                      {}));
    QCOMPARE(panel.lbl[1]->text(), QStringLiteral(" 외부기사"));
    QCOMPARE(panel.lbl[2]->text(), QStringLiteral(" 외부김 (K-2) 010-2222-3333"));
    QCOMPARE(panel.lbl[5]->text(), QStringLiteral("0"));
    QVERIFY(panel.lbl[5]->styleSheet().contains(QStringLiteral("blue")));
    QCOMPARE(panel.LastDriverInfoNo, 7001);

    // A driver number below 100, a missing order, a cancelled board kind: no panel, no message.
    panel.hide();
    QVERIFY(
        !panel.ShowOrderDriverInfo(tdb.db(), QPoint(), QStringLiteral("100"), QStringLiteral("1001"), 0, 900005, {}));
    QVERIFY(
        !panel.ShowOrderDriverInfo(tdb.db(), QPoint(), QStringLiteral("100"), QStringLiteral("1001"), 0, 999999, {}));
    QVERIFY(
        !panel.ShowOrderDriverInfo(tdb.db(), QPoint(), QStringLiteral("100"), QStringLiteral("1001"), -1, 900001, {}));
    QVERIFY(panel.isHidden());
    QVERIFY(prompts->shown.isEmpty());

    // A database error: the standard message 9 and no panel.
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_user_ext RENAME TO q_user_ext_away")));
    QVERIFY(
        !panel.ShowOrderDriverInfo(tdb.db(), QPoint(), QStringLiteral("100"), QStringLiteral("1001"), 0, 900001, {}));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, ErrorMessage(9, false));
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_user_ext_away RENAME TO q_user_ext")));
  }

  void evaluationOnlyOnTheDayAndTheNext_data() {
    QTest::addColumn<int>("orderNo");
    QTest::addColumn<QString>("message");
    QTest::newRow("yesterday's order") << 900001 << QString();
    QTest::newRow("waiting order of the day before yesterday")
        << 900003 << QStringLiteral("2일이 경과된 오더는 평가 하실수 없습니다.");
    QTest::newRow("points already given")
        << 900004 << QStringLiteral("이미 평가 점수가 입력 되었습니다.\r\r(각 오더는관 한번만 평가하실수 있습니다.)");
  }
  void evaluationOnlyOnTheDayAndTheNext() {
    QFETCH(int, orderNo);
    QFETCH(QString, message);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(seed(tdb));
    PromptGuard prompts;
    QWidget area;
    area.resize(800, 600);
    DriverInfoPanel panel(&area);
    Tframe_Drv_Point point(&panel);  // the evaluation frame the main window hosts in the panel
    panel.Panel_DrvPoint = &point;
    area.show();
    QVERIFY(
        panel.ShowOrderDriverInfo(tdb.db(), QPoint(), QStringLiteral("100"), QStringLiteral("1001"), 0, orderNo, {}));
    QCOMPARE(panel.evaluation.drvNo, 7001);
    panel.FlatButton_DrvEval->click();
    if (message.isEmpty()) {
      QVERIFY(prompts->shown.isEmpty());
      QVERIFY(point.isVisible());
      QVERIFY(!point.FlatButton_Reg->isEnabled());
      panel.FlatButton_DrvEval->click();
      QVERIFY(!point.isVisible());
      // Opened again, "+1" and "등록": the point goes onto the driver's level.
      panel.FlatButton_DrvEval->click();
      point.FlatButton37->click();
      point.FlatButton_Reg->click();
      QVERIFY(!point.isVisible());
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_drv_level FROM q_user_ext WHERE f_drv_no = 7001")).toInt(), 106);
    } else {
      QCOMPARE(prompts->shown.size(), 1);
      QCOMPARE(prompts->shown[0].text, message);
      QVERIFY(!panel.FlatButton_DrvEval->isEnabled());
      QVERIFY(!point.isVisible());
    }
  }

  void driverDetailsFromTheList_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<bool>("settings");    // GB and FlatButton15
    QTest::addColumn<bool>("accountBox");  // AdvComboBox14
    QTest::newRow("all companies") << true << QStringLiteral("1001100") << false << false;
    QTest::newRow("the driver's company") << false << QStringLiteral("1001100") << true << true;
    QTest::newRow("another company") << false << QStringLiteral("2001100") << false << true;
  }
  void driverDetailsFromTheList() {
    QFETCH(bool, all);
    QFETCH(QString, viewKey);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO Q_deny_drv (f_com_no, f_coms_no, f_drv_no, f_txt) VALUES ('1001', '100', 7001, '지각')")));
    QStringList row(kDrvColumnCount);
    row[kDrvNo] = QStringLiteral(" 7001 ");
    row[kDrvIdx] = QStringLiteral("7001");
    row[kDrvName] = QStringLiteral("한기사");
    row[kDrvCarName] = QStringLiteral("오토바이");
    row[kDrvPhone] = QStringLiteral("010-2000-1004");
    row[kDrvPlace] = QStringLiteral("역삼동");
    row[kDrvCharge] = QStringLiteral("125000");
    row[kDrvPoint] = QStringLiteral("3");
    row[kDrvNow] = QStringLiteral("00");
    row[kDrvArea] = QStringLiteral("강남");
    row[kDrvComKey] = QStringLiteral("1001100");
    row[kDrvGroup] = QStringLiteral("02");
    DriverExtInfoPanel panel(nullptr);
    panel.fill(tdb.db(), row, {all, viewKey, 0, false});
    QCOMPARE(panel.lbl1_drv->text(), QStringLiteral("7001"));
    QCOMPARE(panel.driverNo(), 7001);
    QCOMPARE(panel.lbl2_drv->text(), QStringLiteral("한기사 (오토바이)"));
    QCOMPARE(panel.Edit10->text(), QStringLiteral("125,000"));
    QCOMPARE(panel.Edit12->text(), QStringLiteral("강남팀"));
    QCOMPARE(panel.AdvComboBox13->currentIndex(), 3);
    QVERIFY(panel.chk2->isChecked() && !panel.chk2->isEnabled());
    QVERIFY(panel.CheckBox7->isChecked());
    QCOMPARE(panel.FlatMemo3->toPlainText(), QStringLiteral("지각"));
    QVERIFY(panel.FlatButton21->isEnabled());
    QTEST(panel.GB->isEnabled(), "settings");
    QTEST(panel.FlatButton15->isEnabled(), "settings");
    QTEST(panel.AdvComboBox14->isEnabled(), "accountBox");
  }

  // The signature panel: only a completion signature hides the left image; no row says so and
  // leaves the panel hidden; a second call replaces the pictures and moves the panel.
  void signaturePanel() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    PromptGuard prompts;
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_pda_sign VALUES (500001, '01', ?), (500002, '02', ?), (500002, '01', ?)"),
        {QString(1043, QLatin1Char('/')), QStringLiteral("gAgA"), QStringLiteral("BBBB")}));
    QWidget area;
    area.resize(600, 400);
    Tframe_DisplaySign frame(&area);
    QVERIFY(!ShowOrderSignatures(frame, tdb.db(), 500009));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("저장된 싸인이 없습니다."));
    QVERIFY(frame.isHidden());
    QVERIFY(ShowOrderSignatures(frame, tdb.db(), 500001));
    QVERIFY(!frame.isHidden());
    QVERIFY(frame.Image_Sign1->isHidden());
    QVERIFY(!frame.Image_Sign2->isHidden());
    QCOMPARE(frame.Image_Sign2->pixmap().size(), QSize(144, 55));
    QCOMPARE(frame.pos(), QPoint((600 - 298) / 2, (400 - 101) / 3));
    frame.ShowSignatures(10, 20, QStringLiteral("gAgA"), QString());
    QVERIFY(!frame.Image_Sign1->isHidden());
    QVERIFY(frame.Image_Sign2->isHidden());
    QCOMPARE(frame.pos(), QPoint(10, 20));
    QVERIFY(ShowOrderSignatures(frame, tdb.db(), 500002));
    QVERIFY(!frame.Image_Sign1->isHidden() && !frame.Image_Sign2->isHidden());
    frame.FlatSpeedButton7->click();
    QVERIFY(frame.isHidden());
  }
};

QTEST_MAIN(TstDriverInfo)
#include "tst_driver_info.moc"
