// The driver panels of the main window: who runs a board order (own or outside driver), when the
// order may be evaluated, and a driver's details from the driver list.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/query.h"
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
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Runs the driver panels and their save routine against a test database and checks both widgets
// and stored rows. The order panel and its evaluation frame work on the rows seeded here: 900001
// is one day old at the frozen clock, 900002 has two hand-over rows, 900003 names its driver only
// in f_per_no, 900004 already has points and 900005 has driver number 50. The list panel is filled
// from a hand-made row instead, and its saveInput() goes to SaveDriverStatus together with a
// company scope. Prompts are caught by a PromptGuard, which must exist before the call that asks.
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

// Fills only the five columns the save tests need and leaves the others as empty strings. The
// state is a parameter because the panel takes its boxes' opening state from this row.
QStringList driverRow(const QString &now) {
  QStringList row(kDrvColumnCount);
  row[kDrvNo] = QStringLiteral("7001");
  row[kDrvIdx] = QStringLiteral("7001");
  row[kDrvName] = QStringLiteral("한기사");
  row[kDrvNow] = now;
  row[kDrvComKey] = QStringLiteral("1001100");
  return row;
}

// The own company 1001100 with the members 2001100 and 3001100 (its calls only lent: role 5).
DriverStatusScope scopeOf(int role) {
  DriverStatusScope s;
  s.own.f_grp_no = 1;
  s.own.f_com_no = QStringLiteral("1001");
  s.own.f_coms_no = QStringLiteral("100");
  // The two names come back joined by a hyphen in a stored ban: addBan expects 본사-강남 in f_com_nm.
  s.own.f_com_nm = QStringLiteral("본사");
  s.own.f_coms_nm = QStringLiteral("강남");
  s.own.ComRole = role;
  s.allComKeys = {QStringLiteral("1001100"), QStringLiteral("2001100"), QStringLiteral("3001100")};
  // 3001100 is missing here though it stands in allComKeys. That difference is what lets its ban
  // survive the answer All in releaseBan.
  s.allComKeysNoTmp = {QStringLiteral("1001100"), QStringLiteral("2001100")};
  return s;
}

// Reads the stored state back past the panel. A failed query or a missing row gives "?", which
// equals no state used here, so the comparison fails instead of passing by chance.
QString nowOf(TestDatabase &tdb) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT f_now_cd FROM q_user WHERE f_drv_no = 7001 AND f_duty_cd = '03'")) || !q.next())
    return QStringLiteral("?");
  return q.str(QStringLiteral("f_now_cd")).trimmed();
}

// Counts the driver's bans over all companies. A failed query gives -1, so an expected 0 cannot be
// met by an error.
int denyCount(TestDatabase &tdb, int drvNo = 7001) {
  DbQuery q(tdb.db(), QStringLiteral("test"));
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_deny_drv WHERE f_drv_no = ?"), {drvNo}) || !q.next())
    return -1;
  return q.toInt(QStringLiteral("n"));
}

}  // namespace

// QtTest calls init() and cleanup() around each data row, and each test makes its own
// TestDatabase, so no test relies on what another one wrote.
class TstDriverInfo : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // App() is global state, so it is cleared first; the code tables below have to be filled after
    // this reset.
    App().reset();
    // The order dates in seed() are measured against this day: 2026-12-13 is one day old and
    // 2026-12-12 two. It is also the date a new ban must carry.
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    // The tables are indexed by category, so the outer vector must be long enough for both indexes
    // assigned below.
    App().CodeArrays = QVector<QVector<TCodeEntry>>(60);
    App().CodeArrays[3] = {{"03", "00", "짐받이"}, {"03", "01", "오토바이"}};
    App().CodeArrays[kCatDriverGroups] = {{"39", "02", "강남팀"}};
  }
  // QtTest runs this after a failed test as well, so the frozen clock and the code tables do not
  // leak into the next one.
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
    // The point lies 20 pixels from the right edge of the 800 pixel wide area, so the panel cannot
    // open there without being moved.
    QVERIFY(panel.ShowOrderDriverInfo(tdb.db(), QPoint(780, 20), QStringLiteral("100"), QStringLiteral("1001"), 0,
                                      900001, {QStringLiteral("2001100")}));
    QVERIFY(!panel.isHidden());
    QVERIFY(panel.x() + panel.width() <= 796);  // pulled back inside
    // The telephone number is read from the database rather than written out, so this check does
    // not depend on the base data's number. The 강남 in brackets is the area set by seed().
    QCOMPARE(panel.lbl[0]->text(),
             QStringLiteral(" 번개퀵서비스-본사(강남) ") +
                 tdb.scalar("SELECT TRIM(f_tel) FROM q_company WHERE f_com_no = '1001'").toString());
    QCOMPARE(panel.lbl[2]->text(), QStringLiteral(" 한기사 (7001/ID:bgdriver) 010-2000-1004"));
    // Vehicle code 01 of the seeded q_user_ext row, turned into its name through CodeArrays[3].
    QCOMPARE(panel.lbl[3]->text(), QStringLiteral(" 오토바이"));
    QCOMPARE(panel.lbl[4]->text(), QStringLiteral(" 역삼"));
    // The seeded level 105 is shown as 5, so the label shows the points above 100.
    QCOMPARE(panel.lbl[5]->text(), QStringLiteral("5"));
    QVERIFY(panel.lbl[5]->styleSheet().contains(QStringLiteral("blue")));
    QCOMPARE(panel.LastDriverInfoNo, 7001);
    QVERIFY(panel.plusAllowed);  // 1001100 is not among the keys

    // An outside driver: the latest hand-over row, score 0 in blue, the last driver kept.
    QVERIFY(panel.ShowOrderDriverInfo(tdb.db(), QPoint(0, 0), QStringLiteral("100"), QStringLiteral("1001"), 0, 900002,
                                      {}));
    QCOMPARE(panel.lbl[1]->text(), QStringLiteral(" 외부기사"));
    // Number, name and telephone come from the 09:10 row of q_datapass, not from the 09:00 one.
    // The order's own f_drv_telnum, 01055556666, does not appear.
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
    // The panel was hidden by hand after the two successful calls, so this proves that none of the
    // three refused calls brought it back.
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
    // An empty message stands for an accepted evaluation and selects the first branch of the test.
    QTest::newRow("yesterday's order") << 900001 << QString();
    // Dated 2026-12-12, two days before the frozen day, which is already too old.
    QTest::newRow("waiting order of the day before yesterday")
        << 900003 << QStringLiteral("2일이 경과된 오더는 평가 하실수 없습니다.");
    // Dated on the frozen day itself, so age cannot be the reason for refusal; the 3 in
    // f_drvno_eval is.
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
    // Declared after its parent on purpose: stack objects die in reverse order, so the frame
    // leaves the panel before the panel deletes its remaining children. The other way round it
    // would be deleted twice.
    Tframe_Drv_Point point(&panel);  // the evaluation frame the main window hosts in the panel
    panel.Panel_DrvPoint = &point;
    // isVisible() is true only if every ancestor is shown too, so without this the checks on the
    // evaluation frame could not succeed.
    area.show();
    QVERIFY(
        panel.ShowOrderDriverInfo(tdb.db(), QPoint(), QStringLiteral("100"), QStringLiteral("1001"), 0, orderNo, {}));
    // This holds for all three orders. Order 900003 has f_drv_no 0, so its driver can only come
    // from f_per_no.
    QCOMPARE(panel.evaluation.drvNo, 7001);
    panel.FlatButton_DrvEval->click();
    if (message.isEmpty()) {
      QVERIFY(prompts->shown.isEmpty());
      QVERIFY(point.isVisible());
      // Registering needs a chosen point first. A click on a disabled button does nothing, so the
      // later click on it works only because FlatButton37 was clicked before.
      QVERIFY(!point.FlatButton_Reg->isEnabled());
      // The same button closes the frame when it is open.
      panel.FlatButton_DrvEval->click();
      QVERIFY(!point.isVisible());
      // Opened again, "+1" and "등록": the point goes onto the driver's level.
      panel.FlatButton_DrvEval->click();
      point.FlatButton37->click();
      point.FlatButton_Reg->click();
      QVERIFY(!point.isVisible());
      // 105 from seed() plus the one point gives 106.
      QCOMPARE(tdb.scalar(QStringLiteral("SELECT f_drv_level FROM q_user_ext WHERE f_drv_no = 7001")).toInt(), 106);
    } else {
      QCOMPARE(prompts->shown.size(), 1);
      QCOMPARE(prompts->shown[0].text, message);
      // After a refusal the button is switched off, so the same order cannot be tried again from
      // the open panel.
      QVERIFY(!panel.FlatButton_DrvEval->isEnabled());
      QVERIFY(!point.isVisible());
    }
  }

  // The settings need both a single company in view and that company being the driver's own,
  // 1001100. The account box needs only the first, so the third row still expects it enabled.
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
    // This row must exist before fill(), which takes the ban box and the reason text from it.
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO Q_deny_drv (f_com_no, f_coms_no, f_drv_no, f_txt) VALUES ('1001', '100', 7001, '지각')")));
    QStringList row(kDrvColumnCount);
    // The spaces are deliberate: the label and driverNo() must both give the bare number 7001.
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
    // Group code 02 from the row, looked up in CodeArrays[kCatDriverGroups].
    QCOMPARE(panel.Edit12->text(), QStringLiteral("강남팀"));
    QCOMPARE(panel.AdvComboBox13->currentIndex(), 3);
    // State 00 means at work, so the clock-in box opens ticked and cannot be clicked.
    QVERIFY(panel.chk2->isChecked() && !panel.chk2->isEnabled());
    QVERIFY(panel.CheckBox7->isChecked());
    QCOMPARE(panel.FlatMemo3->toPlainText(), QStringLiteral("지각"));
    // isEnabledTo() leaves out the state of GB itself. GB is disabled in two of the three data
    // rows, where a plain isEnabled() would be false whatever the button's own setting.
    QVERIFY(panel.chk4->isChecked() && panel.FlatButton21->isEnabledTo(panel.GB));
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
    // 500001 has only a row of kind 01, while 500002 has both kinds, so the two orders cover the
    // one-picture and the two-picture case.
    QVERIFY(tdb.exec(
        QStringLiteral("INSERT INTO q_pda_sign VALUES (500001, '01', ?), (500002, '02', ?), (500002, '01', ?)"),
        {QString(1043, QLatin1Char('/')), QStringLiteral("gAgA"), QStringLiteral("BBBB")}));
    QWidget area;
    area.resize(600, 400);
    Tframe_DisplaySign frame(&area);
    // 500009 has no row, so the call returns false after its message.
    QVERIFY(!ShowOrderSignatures(frame, tdb.db(), 500009));
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("저장된 싸인이 없습니다."));
    QVERIFY(frame.isHidden());
    QVERIFY(ShowOrderSignatures(frame, tdb.db(), 500001));
    QVERIFY(!frame.isHidden());
    // A lone row of kind 01 fills Image_Sign2 and leaves the left image hidden.
    QVERIFY(frame.Image_Sign1->isHidden());
    QVERIFY(!frame.Image_Sign2->isHidden());
    QCOMPARE(frame.Image_Sign2->pixmap().size(), QSize(144, 55));
    // Centred across, with a third of the free height above, in whole pixels: (600 - 298) / 2 =
    // 151 and (400 - 101) / 3 = 99.
    QCOMPARE(frame.pos(), QPoint((600 - 298) / 2, (400 - 101) / 3));
    // The first text belongs to Image_Sign1 and the second to Image_Sign2; an empty text hides its
    // image. This is the reverse of the state left by order 500001.
    frame.ShowSignatures(10, 20, QStringLiteral("gAgA"), QString());
    QVERIFY(!frame.Image_Sign1->isHidden());
    QVERIFY(frame.Image_Sign2->isHidden());
    QCOMPARE(frame.pos(), QPoint(10, 20));
    QVERIFY(ShowOrderSignatures(frame, tdb.db(), 500002));
    QVERIFY(!frame.Image_Sign1->isHidden() && !frame.Image_Sign2->isHidden());
    frame.FlatSpeedButton7->click();
    QVERIFY(frame.isHidden());
  }
  // "저장" on the driver status panel: only a changed work state is written and shown in the list.
  void saveWorkState_data() {
    QTest::addColumn<QString>("now");     // the driver's state when the panel opens
    QTest::addColumn<QString>("clicks");  // boxes clicked, in order: 2 출근처리, 3 강제퇴근
    QTest::addColumn<QString>("written");
    QTest::newRow("at work, forced off") << "00"
                                         << "3"
                                         << "04";
    QTest::newRow("off duty, clocked in") << "02"
                                          << "2"
                                          << "00";
    QTest::newRow("nothing changed") << "00"
                                     << ""
                                     << "";
    // The second click returns the box to its opening state. What counts is the difference from
    // that state, not the number of clicks, so nothing may be written.
    QTest::newRow("forced off and back") << "00"
                                         << "33"
                                         << "";
    QTest::newRow("not at work, forced off") << "01"
                                             << "3"
                                             << "04";
  }
  // Clicks the boxes as listed, saves, and compares the outcome with the stored state. The colour
  // check relies on the property Tag, where 0 marks a box that opened ticked: ticked with Tag 0 is
  // unchanged, unticked with Tag 0 is red.
  void saveWorkState() {
    QFETCH(QString, now);
    QFETCH(QString, clicks);
    QFETCH(QString, written);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDriver(tdb, 7001, 105));
    // The table gets the same state as the list row, so a save that writes nothing can be told by
    // the old value still being there.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_now_cd = ? WHERE f_drv_no = 7001"), {now}));
    DriverListModel list;
    list.setRows({driverRow(now)});
    DriverExtInfoPanel panel(nullptr);
    panel.fill(tdb.db(), list.row(0), {false, QStringLiteral("1001100"), 3, false});
    for (const QChar c : clicks) {
      QCheckBox *box = c == QLatin1Char('2') ? panel.chk2 : panel.chk3;
      // click() on a disabled box is silently ignored, so a wrong enabled state is caught here and
      // not later as a puzzling missing write.
      QVERIFY(box->isEnabled());
      box->click();
    }
    // Forcing the driver off also clears and locks the clock-in box, so both cannot be ticked
    // together.
    if (clicks == QLatin1String("3")) QVERIFY(!panel.chk2->isChecked() && !panel.chk2->isEnabled());
    // A box the operator changed is red, one showing its state at opening grey.
    for (const QCheckBox *box : {panel.chk2, panel.chk3})
      QCOMPARE(box->styleSheet().contains(QLatin1String("#ff6060")),
               box->isChecked() != (box->property("Tag").toInt() == 0));
    const DriverStatusOutcome out = SaveDriverStatus(tdb.db(), panel.saveInput(), scopeOf(3));
    QVERIFY(!out.outsideScope && !out.failed);
    QCOMPARE(out.writtenState, written);
    // With no state written the column must still hold the one set at the start.
    QCOMPARE(nowOf(tdb), written.isEmpty() ? now : written);
    // The ban box was not touched, so saving a work state must not add a ban.
    QCOMPARE(denyCount(tdb), 0);
  }

  // Releasing a ban asks first; a call centre may release it for every member but those whose calls
  // are only lent to it (role 5).
  void releaseBan_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("answer");  // PromptAnswer
    QTest::addColumn<QStringList>("left");
    const QStringList all{"1001100", "2001100", "3001100"};
    // Yes releases only the own company's ban, 1001100.
    QTest::newRow("call centre, yes") << 3 << int(PromptAnswer::Yes) << QStringList{"2001100", "3001100"};
    QTest::newRow("call centre, all") << 3 << int(PromptAnswer::All) << QStringList{"3001100"};
    QTest::newRow("call centre, cancel") << 3 << int(PromptAnswer::Cancel) << all;
    // Role 4 is not offered All, so only Yes is tried; it has the same effect as for a call
    // centre.
    QTest::newRow("member, yes") << 4 << int(PromptAnswer::Yes) << QStringList{"2001100", "3001100"};
  }
  void releaseBan() {
    QFETCH(int, role);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDriver(tdb, 7001, 105));
    // Three companies ban driver 7001. The fourth row bans another driver and shows whether the
    // deletion is limited by driver number.
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_deny_drv (f_com_no, f_coms_no, f_drv_no, f_txt) VALUES"
                                " ('1001', '100', 7001, '지각'), ('2001', '100', 7001, '지각'),"
                                " ('3001', '100', 7001, '지각'), ('2001', '100', 7002, '결근')")));
    DriverExtInfoPanel panel(nullptr);
    panel.fill(tdb.db(), driverRow(QStringLiteral("00")), {false, QStringLiteral("1001100"), role, false});
    QVERIFY(panel.chk4->isChecked() && panel.FlatButton21->isEnabled());
    // The reason of a stored ban cannot be edited, whereas addBan finds the same field open when
    // there is no ban.
    QVERIFY(panel.FlatMemo3->isReadOnly());
    panel.chk4->click();
    QVERIFY(!panel.FlatButton21->isEnabled());
    PromptGuard prompts;
    // The answer must be queued before the save, because SaveDriverStatus asks and takes the reply
    // within the call.
    prompts->answers.enqueue(static_cast<PromptAnswer>(answer));
    const DriverStatusOutcome out = SaveDriverStatus(tdb.db(), panel.saveInput(), scopeOf(role));
    // This holds for Cancel too: declining the question is not reported as a failure.
    QVERIFY(!out.failed);
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].kind, role == 3 ? PromptKind::YesCancelAll : PromptKind::YesCancel);
    QCOMPARE(prompts->shown[0].text.contains(QLatin1String("[All]")), role == 3);
    QStringList keys;
    DbQuery q(tdb.db(), QStringLiteral("test"));
    // Sorted by company number, so that the keys come in the order in which the expected lists are
    // written.
    QVERIFY(q.exec(QStringLiteral("SELECT f_com_no, f_coms_no FROM q_deny_drv WHERE f_drv_no = 7001 ORDER BY 1")));
    while (q.next()) keys << q.str(QStringLiteral("f_com_no")) + q.str(QStringLiteral("f_coms_no"));
    QCOMPARE(keys, left);
    QCOMPARE(denyCount(tdb, 7002), 1);
  }

  // A new ban is the own company's, dated today, its reason cut to 999 bytes on a character's edge.
  void addBan_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty reason") << QString() << QString();
    // Each character counts as 2 bytes, so 500 make 1,000. A cut at 999 would split the last one,
    // so 499 characters, or 998 bytes, must remain.
    const QString longReason = QString(500, QChar(0xAC00));  // 1,000 bytes as the database counts them
    QTest::newRow("long Korean reason") << longReason << QString(499, QChar(0xAC00));
  }
  void addBan() {
    QFETCH(QString, reason);
    QFETCH(QString, stored);
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDriver(tdb, 7001, 105));
    DriverExtInfoPanel panel(nullptr);
    panel.fill(tdb.db(), driverRow(QStringLiteral("00")), {false, QStringLiteral("1001100"), 3, false});
    QVERIFY(!panel.chk4->isChecked() && !panel.FlatButton21->isEnabled() && !panel.FlatMemo3->isReadOnly());
    panel.chk4->click();
    QVERIFY(panel.FlatButton21->isEnabled());
    // The text is set after the tick and read by saveInput() at the moment of saving.
    panel.FlatMemo3->setPlainText(reason);
    QVERIFY(!SaveDriverStatus(tdb.db(), panel.saveInput(), scopeOf(3)).failed);
    DbQuery q(tdb.db(), QStringLiteral("test"));
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM q_deny_drv WHERE f_drv_no = 7001")));
    QVERIFY(q.next());
    QCOMPARE(q.str(QStringLiteral("f_com_no")) + q.str(QStringLiteral("f_coms_no")), QStringLiteral("1001100"));
    QCOMPARE(q.str(QStringLiteral("f_com_nm")), QStringLiteral("본사-강남"));
    QCOMPARE(q.str(QStringLiteral("f_date")), QStringLiteral("2026-12-14"));
    QCOMPARE(q.str(QStringLiteral("f_txt")), stored);
    // Exactly one row may exist: the ban belongs to the own company and is not repeated for the
    // other keys of the scope.
    QVERIFY(!q.next());
  }

  // A write the database refuses is said (error 7), not taken for a save: the panel stays.
  void failedWriteIsSaid() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDriver(tdb, 7001, 105));
    QVERIFY(tdb.exec(QStringLiteral("ALTER TABLE q_deny_drv RENAME TO q_deny_drv_away")));
    // Filled by hand because the panel's fill() reads bans from the table just renamed, which
    // would bring in a second failure.
    DriverStatusSave save;
    save.drvNo = 7001;
    save.ban = {true, true, 1};
    PromptGuard prompts;
    const DriverStatusOutcome out = SaveDriverStatus(tdb.db(), save, scopeOf(3));
    QVERIFY(out.failed);
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].text, ErrorMessage(7, false));
  }

  // A driver of a company outside ours: nothing is written and the panel's caller keeps it.
  void driverOutsideTheCompanies() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(SeedDriver(tdb, 7001, 105));
    // A known starting state, so that an unwanted write would show below.
    QVERIFY(tdb.exec(QStringLiteral("UPDATE q_user SET f_now_cd = '00' WHERE f_drv_no = 7001")));
    DriverStatusScope scope = scopeOf(3);
    // Only the list of reachable companies changes; scope.own still names 1001100. The refusal
    // must therefore follow from the list.
    scope.allComKeys = {QStringLiteral("2001100")};
    DriverStatusSave save;
    save.drvNo = 7001;
    // Both a state change and a ban are requested, so each of the two database checks below has
    // something to catch.
    save.clockOut = {true, true, 1};
    save.ban = {true, true, 1};
    const DriverStatusOutcome out = SaveDriverStatus(tdb.db(), save, scope);
    QVERIFY(out.outsideScope);
    QCOMPARE(nowOf(tdb), QStringLiteral("00"));
    QCOMPARE(denyCount(tdb), 0);
  }
};

// Q_OBJECT stands in a .cpp file here, so the generated .moc has to be included after the class.
DRAV2_TEST_MAIN(TstDriverInfo)
#include "tst_driver_info.moc"
