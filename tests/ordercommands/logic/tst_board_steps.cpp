// The plain steps of the board's single-order commands and their panels: the radio-dispatch check,
// who takes a dropped board order, what a dispatched row shows at once, the blink of the batch
// hand-over panel, the received-call panel's drag, the order pass's base fee rules and the fee chart
// window's buttons, zoom and drag.
#include "ordercommands/logic/board/confirm_dispatch.h"
#include "ordercommands/logic/board/trans_blink.h"
#include "ordercommands/logic/pass/order_pass_fee.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/radio_dispatch.h"
#include "shell/logic/drivers/driver_list.h"
#include "shell/logic/main/panel_drag.h"
#include "support/scripted_prompts.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstBoardSteps : public QObject {
  Q_OBJECT

 private slots:
  // Only an order waiting ("00") as a direct wait ("00") for the radio pseudo driver asks; No and
  // the default answer (Enter on "아니오") keep it, Yes lets the command go on.
  void radioDispatchCheck_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("answer");  // -1: the default answer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("result");
    QTest::newRow("radio order, yes") << "00"
                                      << "00" << 9999 << 9999 << int(PromptAnswer::Yes) << true << true;
    QTest::newRow("radio order, no") << "00"
                                     << "00" << 9999 << 9999 << int(PromptAnswer::No) << true << false;
    QTest::newRow("radio order, enter") << "00"
                                        << "00" << 9999 << 9999 << -1 << true << false;
    QTest::newRow("group wait") << "00"
                                << "01" << 9999 << 9999 << -1 << false << true;
    QTest::newRow("dispatched") << "01"
                                << "00" << 9999 << 9999 << -1 << false << true;
    QTest::newRow("another driver") << "00"
                                    << "00" << 7001 << 9999 << -1 << false << true;
    QTest::newRow("no radio driver set up") << "00"
                                            << "00" << 0 << 0 << -1 << false << true;
  }
  void radioDispatchCheck() {
    QFETCH(QString, status);
    QFETCH(QString, wait);
    QFETCH(int, driver);
    QFETCH(int, radio);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, result);
    ScriptedPrompts prompts;
    if (answer >= 0) prompts.answers.enqueue(PromptAnswer(answer));
    QCOMPARE(ConfirmRadioDispatch(status, wait, driver, radio, prompts), result);
    QCOMPARE(prompts.shown.size(), asked ? 1 : 0);
    if (asked) {
      QCOMPARE(prompts.shown[0].kind, PromptKind::YesNoDefaultNo);
      QCOMPARE(prompts.shown[0].caption, QStringLiteral("확인"));
      QCOMPARE(prompts.shown[0].text, QStringLiteral("무전배차중인 오더입니다.\n\r무시하고 진행하시겠습니까?"));
    }
  }

  // A board order is dropped only on a driver at work with a real driver number, and only by a
  // user with the forced-dispatch right.
  void dropTarget_data() {
    QTest::addColumn<QString>("drvnow");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("taken");
    QTest::newRow("at work") << "00"
                             << "1234" << true << true;
    QTest::newRow("off duty") << "02"
                              << "1234" << true << false;
    QTest::newRow("sent off duty") << "04"
                                   << "1234" << true << false;
    QTest::newRow("number below 100") << "00"
                                      << "99" << true << false;
    QTest::newRow("number not a number") << "00"
                                         << "D12" << true << false;
    QTest::newRow("no forced-dispatch right") << "00"
                                              << "1234" << false << false;
  }
  void dropTarget() {
    QFETCH(QString, drvnow);
    QFETCH(QString, number);
    QFETCH(bool, right);
    QStringList row(kDrvColumnCount);
    row[kDrvNo] = QStringLiteral("D1234");
    row[kDrvIdx] = number;
    row[kDrvName] = QStringLiteral("테스트");
    row[kDrvNow] = drvnow;
    QTEST(DriverTakesBoardOrder(row, right), "taken");
  }

  // A dispatched row shows the driver at once: status, stamp, the driver's company, and by column
  // codes 진행상태, 기사명, the emptied times, 운행점, 직권배차 and the driver's number under
  // "Drv.No." (56); "바코드" (57) keeps its value.
  void dispatchedRow() {
    const QVector<int> entries = {3, 15, 19, 20, 21, 48, 49, 55, 56};  // codes 04 16 20 21 22 49 50 56 57
    const BoardColumnLayout layout = BuildBoardColumns(entries, QVector<int>(entries.size(), 80), {});
    TDriver_Info d;
    d.f_grp_no = 1;
    d.f_com_no = QStringLiteral("1001");
    d.f_coms_no = QStringLiteral("100");
    d.ComName = QStringLiteral("번개퀵서비스");
    d.ComsName = QStringLiteral("본사");
    d.DrvNo = 1234;
    d.f_user_ID = QStringLiteral("D1234");
    d.f_user_nm = QStringLiteral("테스트");
    const QHash<int, QVariant> v = DirectWaitRowValues(layout, d, QStringLiteral("09:30:05"));
    const auto column = [&layout](int code) {
      for (const BoardColumnDef &c : layout.columns)
        if (c.entry == code - 1) return c.index;
      return -1;
    };
    QCOMPARE(v.value(kBoardFieldStatus).toString(), QStringLiteral("00"));
    QCOMPARE(v.value(17).toString(), QStringLiteral("09:30:05"));
    QCOMPARE(v.value(21).toString(), QStringLiteral("1001"));
    QCOMPARE(v.value(24).toString(), QStringLiteral("00"));
    QCOMPARE(v.value(column(4)).toString(), QStringLiteral("직권대기"));
    QCOMPARE(v.value(column(16)).toString(), QStringLiteral("테스트"));
    QVERIFY(v.contains(column(20)) && v.value(column(20)).toString().isEmpty());
    QCOMPARE(v.value(column(49)).toString(), QStringLiteral("번개퀵서비스-본사"));
    QCOMPARE(v.value(column(50)).toString(), QStringLiteral("D1234"));
    QCOMPARE(v.value(column(56)).toString(), QStringLiteral("1234"));
    QVERIFY(!v.contains(column(57)));
  }

  // The batch hand-over panel's boxes: red and pale green by turns while they have counts; without
  // counts nothing is painted and the panel goes at the fourth tick; a hidden panel stops it.
  void transBlink() {
    TransBlinkInput in;
    in.count = {2, 0};
    TransBlinkStep s = Timer_TransTimer(in);
    QCOMPARE(s.paint[0], TransBlinkStep::Red);
    QCOMPARE(s.paint[1], TransBlinkStep::Unchanged);
    QCOMPARE(s.nextMs, 200);
    in.counter = s.counter;
    in.red = {true, false};
    s = Timer_TransTimer(in);
    QCOMPARE(s.paint[0], TransBlinkStep::PaleGreen);
    QCOMPARE(s.paint[1], TransBlinkStep::PaleGreen);
    QCOMPARE(s.nextMs, 400);

    TransBlinkInput none;
    int ticks = 0;
    for (;;) {
      const TransBlinkStep step = Timer_TransTimer(none);
      ++ticks;
      QCOMPARE(step.paint[0], TransBlinkStep::Unchanged);
      if (step.hidePanel) break;
      none.counter = step.counter;
      QVERIFY(ticks < 10);
    }
    QCOMPARE(ticks, 4);

    TransBlinkInput hidden;
    hidden.panelVisible = false;
    hidden.count = {1, 1};
    QCOMPARE(Timer_TransTimer(hidden).nextMs, 0);
  }

  // The received-call panel grows by the upward drag, between 100 and the grid's height less 100.
  void callPanelDrag_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("moved");  // upwards
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("result");
    QTest::newRow("grows") << 240 << 60 << 500 << 300;
    QTest::newRow("shrinks") << 240 << -100 << 500 << 140;
    QTest::newRow("not above the grid less 100") << 240 << 400 << 500 << 500;
    QTest::newRow("not below 100") << 240 << -300 << 500 << 100;
    QTest::newRow("grid too low") << 240 << 10 << 60 << 100;
  }
  void callPanelDrag() {
    QFETCH(int, height);
    QFETCH(int, moved);
    QFETCH(int, maxHeight);
    QTEST(DraggedPanelHeight(height, 700, 700 - moved, maxHeight), "result");
  }

  // The base fee: who may change it, what a typed fee becomes.
  void passBaseFeeRules() {
    QVERIFY(MayEditPassBaseFee(0, QStringLiteral("대표")));
    QVERIFY(MayEditPassBaseFee(1, QStringLiteral("접수")));
    QVERIFY(MayEditPassBaseFee(4, QStringLiteral("슈퍼관리자")));
    QVERIFY(!MayEditPassBaseFee(4, QStringLiteral("관리자")));
    QCOMPARE(PassFeeDigits(QStringLiteral("12,000")), QStringLiteral("12000"));
    QCOMPARE(PassFeeDigits(QStringLiteral(" 1 2,500 ")), QStringLiteral("12500"));
    QCOMPARE(PassFeeDigits(QStringLiteral("만원")), QStringLiteral("0"));
  }

  // The fee chart window: one button per picture numbered in order from the left; the host's
  // pictures alone; the zoom's sizes and drag limits; a drag stays within them.
  void feeChart() {
    const QVector<FeeChartButton> third = FeeChartButtons({QString(), QString(), QStringLiteral("http://fee/c_2.jpg")});
    QCOMPARE(third.size(), 1);
    QCOMPARE(third[0].caption, QStringLiteral("1"));
    QCOMPARE(third[0].left, 2);
    const QVector<FeeChartButton> two = FeeChartButtons({QStringLiteral("a"), QString(), QStringLiteral("c")});
    QCOMPARE(two[1].caption, QStringLiteral("2"));
    QCOMPARE(two[1].left, 58);
    QCOMPARE(two[1].address, QStringLiteral("c"));
    QCOMPARE(FeeChartCaption(QString()), QStringLiteral("오더패스 요금표"));
    QCOMPARE(FeeChartCaption(QStringLiteral("강남")), QStringLiteral("오더패스 요금표 - 강남"));

    const QString base = QStringLiteral("http://fee.example:8080/charts/");
    QVERIFY(IsFeeChartAddress(QStringLiteral("http://fee.example:8080/charts/fee_table/09010_0.jpg"), base));
    QVERIFY(!IsFeeChartAddress(QStringLiteral("http://other.example:8080/charts/a.jpg"), base));
    QVERIFY(!IsFeeChartAddress(QStringLiteral("file:///etc/passwd"), base));
    QVERIFY(!IsFeeChartAddress(QStringLiteral("http://fee.example:8080/charts/a.jpg"), QString()));

    const QSize picture(1000, 800), area(600, 500);
    const FeeChartView fit = ApplyZoom(FeeChartZoom::Fit, picture, area);
    QCOMPARE(fit.image, area);
    QVERIFY(!fit.drag);
    QCOMPARE(ApplyZoom(FeeChartZoom::Full, picture, area).limits, QSize(-400, -300));
    QCOMPARE(ApplyZoom(FeeChartZoom::Seventy, picture, area).image, QSize(700, 560));
    const FeeChartView half = ApplyZoom(FeeChartZoom::Half, QSize(1001, 801), area);
    QCOMPARE(half.image, QSize(500, 400));
    QVERIFY(half.drag);
    QCOMPARE(DraggedEdge(-10, 50, 80, -400), std::optional<int>(-40));
    QCOMPARE(DraggedEdge(-10, 80, 50, -400), std::optional<int>());  // would leave the left edge
    QCOMPARE(DraggedEdge(-390, 0, 30, -400), std::optional<int>());  // would pass the limit
  }
};

DRAV2_TEST_MAIN(TstBoardSteps)
#include "tst_board_steps.moc"
