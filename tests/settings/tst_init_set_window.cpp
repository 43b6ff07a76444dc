// "기본환경설정": a company's settings row browsed, edited by who may, saved with the company's
// rounding flag, carried down by the copy of the edited level (a failing copy told, the row kept),
// colours and sounds chosen, the rows made for every company behind the progress panel without
// holding the window, and the door of the settings stand-in.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include "support/test_main.h"

#include <QtTest>

#include "core/app_context.h"
#include "core/db/tables/company_tables.h"
#include "core/openers/settings.h"
#include "settings/init_set/init_set_window.h"
#include "settings/registration.h"
#include "shell/logic/dispatch/alert_sound.h"
#include "support/demo_session.h"
#include "support/event_loop_gaps.h"

using namespace drav;
using namespace drav::test;

namespace {

class RecordedSound : public SoundOutput {
 public:
  QStringList *played;
  explicit RecordedSound(QStringList *p) : played(p) {}
  bool playFile(const QString &path) override {
    *played << path;
    return true;
  }
  void beep() override { *played << QStringLiteral("beep"); }
};

struct Window {
  QStringList played;
  std::unique_ptr<Tfrm_DRAV2_InitSet> w;
  explicit Window(const TCom_Info &company)
      : w(std::make_unique<Tfrm_DRAV2_InitSet>(nullptr, company, std::make_unique<RecordedSound>(&played))) {
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
  }
  bool idle() {
    QElapsedTimer t;
    t.start();
    while (w->busy() && t.elapsed() < 10000) QTest::qWait(5);
    return !w->busy();
  }
  template <class T>
  T *child(const QString &name) {
    return w->findChild<T *>(name);
  }
  void click(const QString &name) { child<QPushButton>(name)->click(); }
};

QString Cell(DemoSession &s, const QString &column, const QString &comNo) {
  return s.tdb()
      .scalar(QStringLiteral("SELECT CAST(%1 AS varchar) FROM q_init_val WHERE f_com_no = ?").arg(column), {comNo})
      .toString();
}

}  // namespace

class TestInitSetWindow : public QObject {
  Q_OBJECT

 private slots:
  // The manager's representative: "1000 이하 반올림" saved ticked stays ticked; a colour chosen is
  // stored as six hexadecimal digits; the group's copy reaches the members; a sound with a folder
  // part is refused.
  void managerSaves() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(s.tdb().exec(QStringLiteral("UPDATE q_init_val SET f_card_riwon_ApiKey = 'KEY1' WHERE f_com_no = '1001'")));
    {
      Window win(App().ComInfoList[0]);
      QVERIFY(win.idle());
      QCOMPARE(win.w->windowTitle(), QStringLiteral("기본환경설정 / ") + App().ComInfoList[0].ComLabel);
      QVERIFY(win.child<QPushButton>("btn_edit")->isVisible());
      QVERIFY(!win.child<QPushButton>("btn_save")->isVisible());
      QVERIFY(!win.child<QLineEdit>("f_com_limit")->isEnabled());
      win.click("btn_edit");
      QVERIFY(win.child<QPushButton>("btn_save")->isVisible());
      QVERIFY(win.child<QLineEdit>("f_com_limit")->isEnabled());
      win.child<QCheckBox>("chk_Round")->setChecked(true);
      QLineEdit *limit = win.child<QLineEdit>("f_com_limit");
      limit->setText(QStringLiteral("88000"));
      QMetaObject::invokeMethod(limit, "editingFinished");
      s.prompts().colours.enqueue(QColor(0x12, 0xab, 0x0f));
      win.click("btn_f_color1");
      QCOMPARE(win.w->row().text(0, QInitVal::f_color1), QStringLiteral("12ab0f"));
      s.prompts().fileNames.enqueue(QStringLiteral("..\\x.wav"));
      win.click("btn_f_int_beep1");
      QCOMPARE(win.w->row().text(0, QInitVal::f_int_beep1), QStringLiteral("neworder.wav"));
      QVERIFY(win.played.isEmpty());
      win.click("btn_save");
      QVERIFY(win.idle());
      QVERIFY(win.child<QPushButton>("btn_edit")->isVisible());
    }
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_round_YN FROM q_company WHERE f_com_no = '1001'")).toString(),
             QStringLiteral("01"));
    QCOMPARE(Cell(s, "f_color1", "1001"), QStringLiteral("12ab0f"));
    QCOMPARE(Cell(s, "f_com_limit", "3001"), QStringLiteral("88000"));  // the group's copy
    QCOMPARE(Cell(s, "f_card_riwon_ApiKey", "3001"), QString());
    // Reopened and saved again, the box keeps the flag.
    Window again(App().ComInfoList[0]);
    QVERIFY(again.idle());
    QVERIFY(again.child<QCheckBox>("chk_Round")->isChecked());
    again.click("btn_edit");
    again.click("btn_save");
    QVERIFY(again.idle());
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_round_YN FROM q_company WHERE f_com_no = '1001'")).toString(),
             QStringLiteral("01"));
  }

  // The save's checks keep the edit; an internet hour typed wrong is told and kept; a failing
  // copy is told with error text 7 while the row stays saved.
  void checksAndFailures() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    // Shares of 99 with the weekly re-evaluation on.
    QVERIFY(s.tdb().exec(QStringLiteral(
        "UPDATE q_init_val SET f_drv_delay_adjustYN = '01', f_drv_delay_PerCnt1 = 20, f_drv_delay_PerCnt2 = 20,"
        " f_drv_delay_PerCnt3 = 20, f_drv_delay_PerCnt4 = 20, f_drv_delay_PerCnt5 = 10, f_drv_delay_PerCnt6 = 5,"
        " f_drv_delay_PerCnt7 = 4 WHERE f_com_no = '1001'")));
    Window win(App().ComInfoList[0]);
    QVERIFY(win.idle());
    win.click("btn_edit");
    QLineEdit *start = win.child<QLineEdit>("f_int_s_time");
    QVERIFY(start);
    start->setText(QStringLiteral("9:5"));
    QMetaObject::invokeMethod(start, "editingFinished");
    QVERIFY(!s.prompts().shown.isEmpty());
    QVERIFY(s.prompts().shown.last().text.startsWith(QStringLiteral("인터넷 접수 시작시간을 확인하십시오.")));
    QCOMPARE(start->text(), QStringLiteral("9:5"));
    QCOMPARE(win.w->row().text(0, QInitVal::f_int_s_time), QStringLiteral("9:5"));

    win.click("btn_save");
    QCOMPARE(s.prompts().shown.last().text, kShareSumText);
    QVERIFY(win.w->row().editing());
    QVERIFY(win.child<QPushButton>("btn_save")->isVisible());

    // Leaving a share makes the seventh the rest: 100 again.
    QLineEdit *sixth = win.child<QLineEdit>("f_drv_delay_PerCnt6");
    QVERIFY(sixth && sixth->isEnabled());
    QVERIFY(!win.child<QLineEdit>("f_drv_delay_PerCnt7")->isEnabled());
    QMetaObject::invokeMethod(sixth, "editingFinished");
    QCOMPARE(win.child<QLineEdit>("f_drv_delay_PerCnt7")->text(), QStringLiteral("5"));

    QVERIFY(s.tdb().exec(QStringLiteral("DROP FUNCTION Init_Val_Copy_Grp_Batch(varchar, varchar)")));
    s.prompts().colours.enqueue(QColor(1, 2, 3));
    win.click("btn_f_color3");
    win.click("btn_save");
    QVERIFY(win.idle());
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("처리에 실패 했습니다. 잠시후 다시 실행해 보십시요."));
    QCOMPARE(Cell(s, "f_color3", "1001"), QStringLiteral("010203"));
    QCOMPARE(Cell(s, "f_drv_delay_PerCnt7", "1001"), QStringLiteral("5"));
    QVERIFY(!win.w->row().editing());
  }

  // A member's representative changes the "(*)" groups, not the managers' limits; another role
  // changes nothing.
  void whoChangesWhat() {
    {
      DemoSession s(QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("daon"));
      QVERIFY(s.ready());
      Window win(App().ComInfoList[0]);
      QVERIFY(win.idle());
      win.click("btn_edit");
      QVERIFY(win.child<QPushButton>("btn_f_etcord_color")->isEnabled());
      QVERIFY(win.child<QLineEdit>("F_Baecha_delay1")->isEnabled());
      QVERIFY(!win.child<QLineEdit>("f_com_limit")->isEnabled());
      QVERIFY(!win.child<QLineEdit>("f_h_amt")->isEnabled());
      QVERIFY(!win.child<QLineEdit>("f_share_limit_amt"));  // the association's only
    }
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgorder"));
    QVERIFY(s.ready());
    Window win(App().ComInfoList[0]);
    QVERIFY(win.idle());
    win.click("btn_edit");
    QVERIFY(win.child<QPushButton>("btn_save")->isVisible());
    QVERIFY(!win.child<QPushButton>("btn_f_etcord_color")->isEnabled());
    QVERIFY(!win.child<QLineEdit>("f_com_limit")->isEnabled());
    QVERIFY(!win.child<QLineEdit>("F_Baecha_delay1")->isEnabled());
  }

  // The sub-tables open over their tabs by their buttons and close by "확인", a toggling button,
  // "수정" (some), the save and the cancel; the association's own are not there for a manager, whose
  // handset fees for the association's vehicles stay read-only; the SMS sample toggles and goes
  // with a change of tab.
  void subTablesAndSmsSample() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    Window win(App().ComInfoList[0]);
    QVERIFY(win.idle());
    const auto open = [&](int i) { return !win.child<QFrame>(QStringLiteral("pan_Sub%1").arg(i))->isHidden(); };
    const auto press = [&](int i) { win.click(QStringLiteral("btn_Sub%1").arg(i)); };
    // 0 driver accounting groups, 1 call-centre fees, 3 operating fees, 4 freight fees,
    // 7 automatic driver groups, 8 union fees.
    QVERIFY(!win.child<QPushButton>("btn_Sub4") && !win.child<QPushButton>("btn_Sub8"));
    win.w->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
    press(0);
    press(0);
    QVERIFY(open(0));  // a plain button opens, never closes
    win.click("btn_SubOk0");
    QVERIFY(!open(0));
    press(3);
    QVERIFY(open(3));
    press(1);  // one panel of a tab at a time
    QVERIFY(open(1) && !open(3));
    press(3);
    press(3);  // a toggling button closes its panel
    QVERIFY(!open(3));
    press(0);
    win.click("btn_edit");
    QVERIFY(!open(0));  // "수정" closes the driver accounting groups
    press(1);
    QVERIFY(open(1));
    QVERIFY(!win.child<QLineEdit>("f_pda_amt")->isEnabled());
    QVERIFY(win.child<QLineEdit>("f_pda_carAmt")->isEnabled());
    win.click("btn_cancel");
    QVERIFY(!open(1));

    auto *tabs = win.w->findChild<QTabWidget *>("PageControl1");
    tabs->setCurrentIndex(2);
    press(7);
    auto *pan = win.child<QFrame>("pan_Sub7");
    QCOMPARE(pan->y(), 40);
    QVERIFY(std::abs(pan->x() * 2 + pan->width() - pan->parentWidget()->width()) <= 1);
    win.click("btn_edit");
    QVERIFY(open(7));
    win.click("btn_save");
    QVERIFY(win.idle());
    QVERIFY(!open(7));

    tabs->setCurrentIndex(0);
    auto *sample = win.child<QFrame>("pan_SmsSample");
    win.click("btn_SmsSample");
    QVERIFY(sample->isVisible());
    QVERIFY(win.child<QLabel>("lbl_SmsSampleText")->text().contains(App().ComInfoList[0].ComLabel.trimmed()));
    win.click("btn_SmsSample");
    QVERIFY(!sample->isVisible());
    win.click("btn_SmsSample");
    tabs->setCurrentIndex(1);
    QVERIFY(sample->isHidden());
  }

  // The rows made for every company of the group run on the worker behind the panel: the window
  // keeps its events flowing and takes no other input meanwhile.
  void missingRowsBehindThePanel() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(s.tdb().exec(QStringLiteral("DELETE FROM q_init_val WHERE f_com_no = '3002'")));
    Window win(App().ComInfoList[0]);
    QVERIFY(win.idle());
    // Measured while the rows are made: up to the moment the panel is taken away.
    EventLoopGaps gaps;
    bool finished = false;
    qint64 held = -1;
    win.w->CreateMissingRows([&] {
      held = gaps.longest();
      finished = true;
    });
    // A click on the tabs is held back meanwhile.
    auto *bar = win.child<QTabBar>("qt_tabwidget_tabbar");
    QVERIFY(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(bar->currentIndex(), 0);
    QVERIFY(!win.child<QPushButton>("btn_edit")->isEnabled());
    QVERIFY(win.child<QWidget>("pan_Progress")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
    // The window's goal is 50 ms, measured alone; beside the rest of the suite a bound that still
    // catches the work done on the main thread instead of the worker.
    qInfo("longest gap between events while the rows were made: %lld ms", static_cast<long long>(held));
    QVERIFY2(held < 250, qPrintable(QString::number(held)));
    QVERIFY(!win.child<QWidget>("pan_Progress")->isVisible());
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_init_val WHERE f_com_no = '3002'")).toInt(), 1);
  }
};

DRAV2_TEST_MAIN(TestInitSetWindow)
#include "tst_init_set_window.moc"
