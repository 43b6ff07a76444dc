// "요금등록관리": a base route picked, saved and read back as the order entry reads it; the same
// route saved again as new is refused with nothing written; "삭제" takes every row of the last
// search; the order-pass switch shows the association's rows without grades A to C; the
// office-hours guard names the server's time; "일괄작업" by role; the terminal tariff; every tab
// whole at 1280x800.
#include "core/app_context.h"
#include "core/db/query.h"
#include "core/pricing/std_fee.h"
#include "settings/std_fee/base_fee_tab.h"
#include "settings/std_fee/fee_area_picker.h"
#include "settings/std_fee/fee_list_tabs.h"
#include "settings/std_fee/route_fee_tab.h"
#include "settings/std_fee/std_fee_bulk_window.h"
#include "settings/std_fee/std_fee_window.h"
#include "support/clipped_text.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

StdFeeWindowContext context(const QString &duty = QStringLiteral("00"), int level = 4) {
  StdFeeWindowContext c;
  c.company = {1, QStringLiteral("7777"), QStringLiteral("100")};
  c.comNm = QStringLiteral("요금상사");
  c.comsNm = QStringLiteral("본점");
  c.companyLevel = level;
  c.dutyCd = duty;
  c.areaStarList = QStringLiteral("09*02*");
  return c;
}

struct Fixture {
  TestDatabase tdb;
  PromptGuard prompts;
  QPointer<Tfrm_DRAV2_StdFee> w;
  explicit Fixture(const StdFeeWindowContext &c = context()) {
    App().reset();
    w = new Tfrm_DRAV2_StdFee(nullptr, c);
    w->show();
  }
  ~Fixture() { delete w.data(); }
  BaseFeeTab *base() { return w->findChild<BaseFeeTab *>(); }
  bool idle() { return !w->busy(); }
  // Types the text into the field, presses Enter and picks the first dong offered.
  bool pick(QWidget *tab, const char *field, const QString &text) {
    auto *e = tab->findChild<QLineEdit *>(QLatin1String(field));
    auto *picker = w->findChild<FeeAreaPicker *>();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return !picker->busy() && picker->isVisible(); }, 5000)) return false;
    picker->pick(0);
    return true;
  }
  int rows(const QString &where) {
    return tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_std_fee_2 WHERE ") + where).toInt();
  }
  QString lastShown() { return prompts->shown.isEmpty() ? QString() : prompts->shown.last().text; }
};

}  // namespace

class TstStdFeeWindow : public QObject {
  Q_OBJECT
 private slots:
  void init() { App().reset(); }

  void baseRouteSavedOnceAndDeletedBySearch() {
    Fixture f;
    QTRY_VERIFY(f.idle());
    BaseFeeTab *tab = f.base();
    QVERIFY(f.pick(tab, "ed_From", QStringLiteral("역삼")));
    QVERIFY(f.pick(tab, "ed_To", QStringLiteral("명동")));
    tab->amountField(2, 2)->setText(QStringLiteral("12000"));
    tab->save();
    QTRY_VERIFY(f.idle());
    QString column, i0, i1, i2;
    QCOMPARE(GetStdFee2(f.tdb.db(), "7777", "100", "09010001", "09030001", "02", "06", "2", column, i0, i1, i2), 12000);
    QCOMPARE(GetStdFee2(f.tdb.db(), "7777", "100", "09030001", "09010001", "02", "06", "2", column, i0, i1, i2), -1);
    QCOMPARE(tab->rowCount(), 1);
    QCOMPARE(tab->findChild<QLabel *>("lbl_Count")->text(), QStringLiteral("cnt:1"));

    // The same route again as a new row: refused, nothing written.
    tab->add();
    QVERIFY(f.pick(tab, "ed_From", QStringLiteral("역삼")));
    QVERIFY(f.pick(tab, "ed_To", QStringLiteral("명동")));
    tab->amountField(2, 2)->setText(QStringLiteral("99000"));
    tab->save();
    QTRY_VERIFY(f.idle());
    QCOMPARE(f.lastShown(), kFeeSaveCancelledText);
    QCOMPARE(f.rows("f_com_no = '7777'"), 1);
    QCOMPARE(f.tdb.scalar("SELECT f_2_van FROM q_std_fee_2 WHERE f_com_no = '7777'").toInt(), 12000);

    // A second route from the same origin; "삭제" of a search by the origin takes both.
    tab->add();
    QVERIFY(f.pick(tab, "ed_From", QStringLiteral("역삼")));
    QVERIFY(f.pick(tab, "ed_To", QStringLiteral("서초")));
    tab->save();
    QTRY_VERIFY(f.idle());
    QCOMPARE(f.rows("f_com_no = '7777'"), 2);
    tab->findChild<QLineEdit *>("ed_To")->clear();
    QTest::mouseDClick(tab->findChild<QLineEdit *>("ed_To"), Qt::LeftButton);
    tab->search();
    QTRY_VERIFY(f.idle());
    QCOMPARE(tab->rowCount(), 2);
    f.prompts->answers.enqueue(PromptAnswer::Yes);
    tab->deleteAll();
    QTRY_VERIFY(f.idle());
    QVERIFY(f.prompts->shown.last().text.contains(QStringLiteral("모든(2개)")) ||
            f.prompts->shown.at(f.prompts->shown.size() - 1).text.contains(QStringLiteral("모든(2개)")));
    QCOMPARE(f.rows("f_com_no = '7777'"), 0);
    QCOMPARE(tab->findChild<QLabel *>("lbl_Count")->text(), QStringLiteral("cnt:0"));
    QVERIFY(!tab->findChild<QPushButton *>("btn_Delete")->isEnabled());
    // The tab's own export stays disabled.
    QVERIFY(!tab->findChild<QPushButton *>("btn_Excel")->isEnabled());
  }

  // The switch turns the tab to the association's order-pass base fees, grades A to C hidden.
  void orderPassSwitch() {
    Fixture f(context(QStringLiteral("02"), 1));
    QTRY_VERIFY(f.idle());
    BaseFeeTab *tab = f.base();
    auto *toggle = tab->findChild<QPushButton *>("btn_OrderPass");
    QVERIFY(!toggle->isHidden());
    QVERIFY(f.pick(tab, "ed_From", QStringLiteral("역삼")));
    tab->toggleOrderPass();
    QTRY_VERIFY(f.idle());
    QCOMPARE(toggle->text(), QStringLiteral("회원사 요금제 관리 메뉴로 전환"));
    QCOMPARE(tab->rowCount(),
             f.tdb.scalar("SELECT COUNT(*) FROM q_std_fee_2 WHERE f_com_no = '0000' AND f_add_cd_from = '09010001'")
                 .toInt());
    QVERIFY(tab->rowCount() > 0);
    QVERIFY(tab->amountField(1, 0)->isHidden() && tab->amountField(3, 6)->isHidden());
    QVERIFY(!tab->amountField(4, 0)->isHidden() && !tab->amountField(0, 0)->isHidden());
    tab->toggleOrderPass();
    QTRY_VERIFY(f.idle());
    QCOMPARE(tab->rowCount(), 0);
    QVERIFY(!tab->amountField(1, 0)->isHidden());

    Fixture other(context(QStringLiteral("02"), 4));
    QVERIFY(other.base()->findChild<QPushButton *>("btn_OrderPass")->isHidden());
  }

  // Friday 10:00 on the server refuses, naming that time; Saturday 10:00 passes.
  void excelInputGuard() {
    Fixture f;
    QTRY_VERIFY(f.idle());
    const int before = f.prompts->shown.size();
    QVERIFY(
        f.tdb.exec("CREATE OR REPLACE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                   " $$ SELECT timestamp '2026-12-18 10:00:07' $$"));
    f.w->checkExcelInputTime();
    QCOMPARE(f.prompts->shown.size(), before + 1);
    QVERIFY2(f.lastShown().contains(QStringLiteral("금요일, 10:00:07")), qPrintable(f.lastShown()));
    QVERIFY(
        f.tdb.exec("CREATE OR REPLACE FUNCTION dbo.fnGetDate() RETURNS timestamp LANGUAGE sql AS"
                   " $$ SELECT timestamp '2026-12-19 10:00:00' $$"));
    f.w->checkExcelInputTime();
    QCOMPARE(f.prompts->shown.size(), before + 1);
  }

  // "일괄작업": roles "00" and "01" only; one bulk window, the fee window no longer on top.
  void bulkWindowByRole() {
    {
      Fixture f(context(QStringLiteral("02")));
      f.w->openBulk();
      QCOMPARE(f.lastShown(), kBulkRefusedText);
      QVERIFY(!f.w->bulkWindow());
    }
    Fixture f(context(QStringLiteral("01")));
    f.w->openBulk();
    QPointer<Tfrm_DRAV2_Std_Fee_S1> bulk = f.w->bulkWindow();
    QVERIFY(bulk && bulk->isVisible());
    QVERIFY(!(f.w->windowFlags() & Qt::WindowStaysOnTopHint));
    f.w->openBulk();
    QCOMPARE(f.w->bulkWindow(), bulk.data());
    QTRY_VERIFY(!bulk->busy());
  }

  // The standard tab's vehicle choice and the consignment and tariff tabs through the window.
  void otherTabs() {
    Fixture f;  // the seed's tariff: 서울 from 동서울터미널 (three) and 센트럴시티 (two)
    QTRY_VERIFY(f.idle());
    auto *tariff = f.w->findChild<TariffTab *>();
    tariff->chooseProvince(0);
    QTRY_VERIFY(f.idle());
    QCOMPARE(tariff->terminalCount(), 2);
    QTRY_COMPARE(tariff->tariffCount(), 3);  // 동서울터미널, the first in order

    auto tabs = f.w->findChildren<RouteFeeTab *>();
    QCOMPARE(tabs.size(), 2);
    RouteFeeTab *standard = tabs[0]->objectName() == "TabSheet2" ? tabs[0] : tabs[1];
    QVERIFY(f.pick(standard, "ed_From", QStringLiteral("역삼")));
    QVERIFY(f.pick(standard, "ed_To", QStringLiteral("명동")));
    standard->findChild<QComboBox *>("cmb_Car")->setCurrentIndex(11);
    standard->findChild<QLineEdit *>("ed_Amount")->setText("999");
    standard->save();
    QTRY_VERIFY(f.idle());
    QCOMPARE(f.lastShown(), kFeeNeedThreeText);
    standard->findChild<QLineEdit *>("ed_Amount")->setText("1000");
    standard->save();
    QTRY_VERIFY(f.idle());
    QCOMPARE(f.lastShown(), kFeeSavedText);
    QTRY_COMPARE(standard->rowCount(), 1);
    QCOMPARE(f.tdb.scalar("SELECT '[' || f_car_cd || ']' FROM q_std_fee_1 WHERE f_com_no = '7777'").toString(),
             QStringLiteral("[]"));
  }

  // Every caption of every tab shows whole at the window's size.
  void captionsShowWhole() {
    Fixture f(context(QStringLiteral("00"), 0));
    QTRY_VERIFY(f.idle());
    auto *tabs = f.w->findChild<QTabWidget *>();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QTest::qWait(20);
      const QStringList clipped = ClippedCaptions(tabs->currentWidget());
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }
    QVERIFY(f.w->width() <= 1280 && f.w->height() <= 800);
  }
};

DRAV2_TEST_MAIN(TstStdFeeWindow)
#include "tst_std_fee_window.moc"
