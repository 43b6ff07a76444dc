// The forced dispatch onto a partner platform's picker and the bad-picker block list, opened
// through their openers and driven through the fake order link: the picker search and his orders,
// the vehicle question, what a refused dispatch tells, a missing library; a new block, a refused
// save, a change and a removal with their history. Runs on the demo session (번개퀵서비스 1001/100).
#include "core/app_context.h"
#include "core/clock.h"
#include "core/openers/driver_control.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/window_registry.h"
#include "drivercontrol/bad_picker_window.h"
#include "drivercontrol/picker_dispatch_window.h"
#include "support/demo_session.h"
#include "support/fake_library.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

const QString kFailed = QStringLiteral("직권배차에 실패하였습니다\r\r");

QStringList texts(const ScriptedPrompts &p) {
  QStringList out;
  for (const PromptRecord &r : p.shown) out << r.text;
  return out;
}

void scriptPicker(FakeLibrary &link, const QString &vehicle, const QString &rack) {
  link.setText("PickerSearch.name", QStringLiteral("나픽커"));
  link.setText("PickerSearch.phone", QStringLiteral("010-1111-2222"));
  link.setText("PickerSearch.text3", vehicle);
  link.setText("PickerSearch.text4", rack);
  link.setText("PickerSearch.id", QStringLiteral("P100"));
}

}  // namespace

class TstPickerWindows : public QObject {
  Q_OBJECT

  QWidget owner_;

  static TfmOpenOrderPerDrvSearch *openDispatch(int orderNo) {
    return qobject_cast<TfmOpenOrderPerDrvSearch *>(WidgetOf(OpenPickerDispatch(nullptr, orderNo)));
  }

 private slots:
  void initTestCase() {
    RegisterPickerDispatch();
    RegisterBadPickerRegister();
  }
  void cleanup() {
    for (QObject *w : WindowInstances(kPickerDispatchClass) + WindowInstances(kBadDriverRegisterClass)) delete w;
  }

  // Found by ID: his name, ID, telephone and latest platform order; no order or no picker: nothing
  // happens; a vehicle that does not suit asks, No stops; the platform's refusals and its success.
  void forcedDispatch() {
    DemoSession s;
    QVERIFY(s.ready());
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    scriptPicker(link, QStringLiteral("motorcycle"), QString());
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_car, f_car_code, f_box, f_box_count,"
                                    " f_pda_order_permit) VALUES (900001, '00', '00', '01', 3, '02')")));
    QVERIFY(
        s.tdb().exec(QStringLiteral("INSERT INTO q_process_hx (f_no, f_in_date, f_car, f_payment, f_tot_amt)"
                                    " VALUES (800001, '2026-12-13', '00', '00', 15000)")));
    QVERIFY(s.tdb().exec(QStringLiteral("INSERT INTO q_kmc_order (f_no, f_picker_id) VALUES (800001, 'P100')")));

    TfmOpenOrderPerDrvSearch *w = openDispatch(0);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    w->edt_PickerId->setText(QStringLiteral("P100"));
    w->btn_Dispatch->click();  // TargetOrderNo 0
    w->TargetOrderNo = 900001;
    w->edt_PickerId->clear();
    w->btn_Dispatch->click();  // no picker
    QVERIFY(link.log().filter(QStringLiteral("PickerPerOrder")).isEmpty());
    QVERIFY(s.prompts().shown.isEmpty());

    w->edt_Search->setText(QStringLiteral(" P100 "));
    QTest::keyClick(w->edt_Search, Qt::Key_Return);
    QVERIFY(link.log().contains(QStringLiteral("PickerSearch|P100|")));
    QCOMPARE(w->edt_Name->text(), QStringLiteral("나픽커"));
    QCOMPARE(w->edt_PickerId->text(), QStringLiteral("P100"));
    QCOMPARE(w->edt_Phone->text(), QStringLiteral("010-1111-2222"));
    QCOMPARE(w->orders->rowCount(), 1);
    QCOMPARE(w->orders->item(0, 0)->text(), QStringLiteral("800001"));
    QCOMPARE(w->orders->item(0, 13)->text(), QStringLiteral("15,000"));

    // Three boxes need a rack: the question, and No stops before the platform.
    s.prompts().answers.enqueue(PromptAnswer::No);
    w->btn_Dispatch->click();
    QCOMPARE(s.prompts().shown.size(), 1);
    QCOMPARE(s.prompts().shown[0].caption, QStringLiteral("배차확인"));
    QVERIFY(s.prompts().shown[0].text.startsWith(QStringLiteral("오더 배송수단 (짐받이)")));
    QVERIFY(link.log().filter(QStringLiteral("PickerPerOrder")).isEmpty());

    struct Case {
      int result;
      const char *code;
      const char *message;
      QString expected;
    };
    const QList<Case> cases = {
        {3, "", "", kFailed + QStringLiteral("오더배송수단과 픽커기사 배송수단이 상이합니다.")},
        {0, "171003", "x", kFailed + QStringLiteral("오류코드:171003\r오류메세지: 의뢰지 전화번호가 없습니다")},
        {0, "", "", kFailed + QStringLiteral("오더 또는 기사ID를 확인해 주세요")},
    };
    for (const Case &c : cases) {
      s.prompts().shown.clear();
      s.prompts().answers.enqueue(PromptAnswer::Yes);
      link.setResult("PickerPerOrder", c.result);
      link.setText("PickerPerOrder.code", QString::fromUtf8(c.code));
      link.setText("PickerPerOrder.message", QString::fromUtf8(c.message));
      w->btn_Dispatch->click();
      QCOMPARE(texts(s.prompts()).value(1), c.expected);
      QVERIFY(w->isVisible());
    }
    QVERIFY(link.log().contains(QStringLiteral("PickerPerOrder|900001|P100")));

    QPointer<TfmOpenOrderPerDrvSearch> alive = w;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    link.setResult("PickerPerOrder", 1);
    w->btn_Dispatch->click();
    QTRY_VERIFY(!alive);
  }

  // Without the order link a search finds nobody and a dispatch ends with the empty-code message.
  void missingLibrary() {
    DemoSession s;
    QVERIFY(s.ready());
    TfmOpenOrderPerDrvSearch *w = openDispatch(900001);
    QVERIFY(w);
    w->edt_Search->setText(QStringLiteral("P100"));
    w->btn_Search->click();
    QVERIFY(w->edt_PickerId->text().isEmpty());
    w->edt_PickerId->setText(QStringLiteral("P100"));
    w->btn_Dispatch->click();
    QCOMPARE(texts(s.prompts()), QStringList{kFailed + QStringLiteral("오더 또는 기사ID를 확인해 주세요")});
  }

  // A picker without a block opens as a period block of today to today + 7; saving stores the row and
  // one history line and closes; a count text that is no number saves 10; the list then shows him
  // blocked; a refused save says "저장오류" and leaves no history.
  void newBlock() {
    DemoSession s;
    QVERIFY(s.ready());
    FakeLibrary link(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), App().ExeDir, kDefaultOpenOrderLibrary);
    QVERIFY(link.ready());
    scriptPicker(link, QStringLiteral("motorcycle"), QString());
    QVERIFY(
        s.tdb().exec(QStringLiteral("ALTER TABLE q_kmc_picker_block ADD CONSTRAINT refuse CHECK (blockmemo <> 'x')")));

    auto *w = qobject_cast<TfrmDRAV2_badDrvReg *>(WidgetOf(OpenBadDriverRegister(&owner_)));
    QVERIFY(w);
    QVERIFY(!w->pan_Name->isVisibleTo(w));
    w->edt_Phone->setText(QStringLiteral("01011112222"));
    QTest::keyClick(w->edt_Phone, Qt::Key_Return);
    QVERIFY(link.log().contains(QStringLiteral("PickerSearch||01011112222")));
    QCOMPARE(w->SaveMode, 1);
    QVERIFY(w->rb_Period->isChecked());
    QVERIFY(w->pan_Period->isVisibleTo(w));
    QVERIFY(!w->pan_Count->isVisibleTo(w));
    QVERIFY(!w->btn_Remove->isVisibleTo(w));
    QCOMPARE(w->btn_Save->text(), QStringLiteral("등록"));
    QCOMPARE(w->dt_Start->date(), kDemoNow.date());
    QCOMPARE(w->dt_End->date(), kDemoNow.date().addDays(7));
    QCOMPARE(w->lbl_Id->text(), QStringLiteral("P100"));
    QCOMPARE(w->lbl_Status->text(), App().ComInfoList[0].f_com_nm + QStringLiteral(" / ") + App().CurUser.f_user_nm);

    w->edt_Count->setText(QStringLiteral("x"));
    w->memo_Reason->setPlainText(QStringLiteral("x"));
    w->btn_Save->click();
    QCOMPARE(texts(s.prompts()), QStringList{QStringLiteral("저장오류")});
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block_history")).toInt(), 0);
    QVERIFY(w->isVisible());

    QPointer<TfrmDRAV2_badDrvReg> alive = w;
    w->memo_Reason->setPlainText(QStringLiteral("지연 반복"));
    w->btn_Save->click();
    QTRY_VERIFY(!alive);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT blocklimit FROM q_kmc_picker_block")).toInt(), 10);
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT logmemo FROM q_kmc_picker_block_history")).toString(),
             QStringLiteral("신규등록-기간:2026-12-14~2026-12-21 / ") + App().ComInfoList[0].f_com_nm +
                 QLatin1Char('-') + App().CurUser.f_user_nm);

    // The list: a double click loads the existing block; "해제" asks, deletes and logs.
    w = qobject_cast<TfrmDRAV2_badDrvReg *>(WidgetOf(OpenBadDriverRegister(&owner_)));
    QVERIFY(w);
    QCOMPARE(w->model->rowCount(), 1);
    QCOMPARE(w->model->item(0, 3)->text(), QStringLiteral("차단"));
    w->LoadPicker(w->model->item(0, 0)->text());
    QCOMPARE(w->SaveMode, 2);
    QCOMPARE(w->btn_Save->text(), QStringLiteral("수정"));
    QVERIFY(w->btn_Remove->isVisibleTo(w));
    QCOMPARE(w->memo_Reason->toPlainText(), QStringLiteral("지연 반복"));
    QCOMPARE(w->model->rowCount(), 1);  // his history
    s.prompts().shown.clear();
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    Clock::freeze(kDemoNow.addSecs(60));
    alive = w;
    w->btn_Remove->click();
    QTRY_VERIFY(!alive);
    QCOMPARE(texts(s.prompts()), QStringList{QStringLiteral("배차차단을 삭제 하시겠습니까?")});
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_kmc_picker_block")).toInt(), 0);
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT logmemo FROM q_kmc_picker_block_history ORDER BY logdate DESC"
                                        " LIMIT 1"))
                 .toString(),
             QStringLiteral("차단삭제:") + App().ComInfoList[0].f_com_nm + QLatin1Char('-') + App().CurUser.f_user_nm);
  }
};

DRAV2_TEST_MAIN(TstPickerWindows)
#include "tst_picker_windows.moc"
