// The order link and the message sender over their run-time libraries: what crosses the boundary
// and in which order, what the callers are told, and how both behave without the library or with
// a library that lacks the exports.
#include "core/app_context.h"
#include "core/system/run_time_libraries.h"
#include "support/fake_library.h"

#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Runs TOpenOrder and TMsgSender against fake libraries copied into a temporary folder. A test
// plants the fake, sets the results and texts it should give, calls the wrapper, then compares the
// answer with the fake's log, one line per call in call order. The free functions
// OpenOrderCancelAccepted, OrderPriceText and PickerPerOrderMessage turn a raw result into what
// the caller acts on or shows, and are checked with results that came through the wrapper. The
// file must be in the folder before the wrapper is built on it.
class TstRunTimeLibraries : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test and each data row, and cleanup() afterwards even when a
  // check failed, so a test starts from a reset App().
  void init() { App().reset(); }
  void cleanup() { App().reset(); }

  // No library, or a library without the exports: every operation answers 0, out-values empty, and
  // a cancellation still counts as accepted.
  void withoutLibraryOrExportsEverythingAnswersZero_data() {
    QTest::addColumn<bool>("plantProbe");
    QTest::newRow("no library") << false;
    QTest::newRow("library without the exports") << true;
  }
  void withoutLibraryOrExportsEverythingAnswersZero() {
    QFETCH(bool, plantProbe);
    QTemporaryDir dir;
    // The probe takes the names of both real libraries, so it is found and loaded although it has
    // none of their functions.
    if (plantProbe) QVERIFY(QFile::copy(QStringLiteral(DRAV2_FAKE_PROBE), dir.filePath(kDefaultOpenOrderLibrary)));
    if (plantProbe) QVERIFY(QFile::copy(QStringLiteral(DRAV2_FAKE_PROBE), dir.filePath(kDefaultMsgSenderLibrary)));
    TOpenOrder order(dir.path(), kDefaultOpenOrderLibrary);
    // Tells only that a file was loaded. With the probe it is true, and still the calls below
    // answer 0.
    QCOMPARE(order.isLoaded(), plantProbe);
    PickerFound found;
    // The out-values start with leftovers, here and below, so the checks prove that a call without
    // a library clears them and does not just leave them alone.
    found.name = QStringLiteral("old");
    QCOMPARE(order.PickerSearch(QStringLiteral("P1"), QString(), found), 0);
    QVERIFY(found.name.isEmpty() && found.pickerId.isEmpty());
    QString code = QStringLiteral("x"), message = QStringLiteral("y");
    QCOMPARE(order.PickerPerOrder(500001, QStringLiteral("P1"), code, message), 0);
    QVERIFY(code.isEmpty() && message.isEmpty());
    int price = 9, express = 9;
    const int r = order.GetOrderPrice(price, express, 37.5, 127.0, 37.4, 127.1);
    QCOMPARE(r, 0);
    QCOMPARE(price, 0);
    QCOMPARE(OrderPriceText(r, price, express, QStringLiteral("01")), QStringLiteral("0"));
    QCOMPARE(order.OrderCancel(500001), 0);
    // 0 is not the refusal value, so an order can still be cancelled where the library is missing.
    QVERIFY(OpenOrderCancelAccepted(order.OrderCancel(500001)));
    QCOMPARE(order.OrderReg(500001), 0);

    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    QCOMPARE(sender.SendSms(QStringLiteral("안녕"), QStringLiteral("01012345678"), QStringLiteral("0215885")), 0);
    QCOMPARE(
        sender.SendLms(QStringLiteral("제목"), QStringLiteral("본문"), QStringLiteral("010"), QStringLiteral("02")), 0);
  }

  // The process-wide instance loads from the program folder under the configured name, once.
  void processInstanceLoadsFromTheProgramFolder() {
    QTemporaryDir dir;
    // The process-wide instance takes its folder from here, the same one the fake is planted in.
    App().ExeDir = dir.path() + QLatin1Char('/');
    // Name, folder and file have to be in place before the first use of OpenOrderLib(), since it
    // loads only once.
    SetRunTimeLibraryNames(QStringLiteral("order-link.so"), kDefaultMsgSenderLibrary);
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), dir.path(), QStringLiteral("order-link.so"));
    QVERIFY(fake.ready());
    QVERIFY(OpenOrderLib().isLoaded());
    // Two calls give the same object, not a second load.
    QCOMPARE(&OpenOrderLib(), &OpenOrderLib());
    // The message sender was not planted, and having the order library does not change that: the
    // two load independently.
    QVERIFY(!MsgSenderLib().isLoaded());
    int price = 0, express = 0;
    // The four coordinates differ from each other and are exact in binary, so a swapped argument
    // or a loss of precision would show in the logged line.
    QCOMPARE(OpenOrderLib().GetOrderPrice(price, express, 37.5, 127.25, 37.125, 127.5), 1);
    QCOMPARE(fake.log(), QStringList{QStringLiteral("getOrderPrice|37.500000|127.250000|37.125000|127.500000")});
    // The names hold for the whole process, so the defaults are put back for the tests that
    // follow.
    SetRunTimeLibraryNames(kDefaultOpenOrderLibrary, kDefaultMsgSenderLibrary);
  }

  void orderOperationsPassTheOrderAndReportTheResult() {
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), dir.path(), kDefaultOpenOrderLibrary);
    QVERIFY(fake.ready());
    TOpenOrder order(dir.path(), kDefaultOpenOrderLibrary);
    fake.setResult("OrderCancel", kOpenOrderRefused);
    // Neither 0 nor 1, and still accepted: of the results tried, only kOpenOrderRefused stops a
    // cancellation.
    fake.setResult("OrderAbort", 7);
    QVERIFY(!OpenOrderCancelAccepted(order.OrderCancel(500001)));
    QVERIFY(OpenOrderCancelAccepted(order.OrderAbort(500002)));
    // A different number for each operation, so a wrapper tied to the wrong function shows in the
    // log. The results are not looked at here.
    order.OrderReg(3);
    order.OrderRegAutoUp(4);
    order.OrderModify(5);
    order.PickerInfo(6);
    QCOMPARE(fake.log(), (QStringList{"OrderCancel|500001", "OrderAbort|500002", "OrderReg|3", "OrderRegAutoUp|4",
                                      "OrderModify|5", "PickerInfo|6"}));
  }

  // A search with neither ID nor phone still asks the library; the out-values arrive in order.
  void pickerSearchFillsTheOutValues() {
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), dir.path(), kDefaultOpenOrderLibrary);
    QVERIFY(fake.ready());
    fake.setText("PickerSearch.name", QStringLiteral("김기사"));
    fake.setText("PickerSearch.phone", QStringLiteral("01099998888"));
    fake.setText("PickerSearch.text3", QStringLiteral("셋"));
    fake.setText("PickerSearch.text4", QStringLiteral("넷"));
    fake.setText("PickerSearch.id", QStringLiteral("PK-77"));
    TOpenOrder order(dir.path(), kDefaultOpenOrderLibrary);
    PickerFound found;
    QCOMPARE(order.PickerSearch(QString(), QString(), found), 1);
    // Both empty arguments cross the boundary as empty texts; the search is not skipped.
    QCOMPARE(fake.log(), QStringList{QStringLiteral("PickerSearch||")});
    QCOMPARE(found.name, QStringLiteral("김기사"));
    QCOMPARE(found.phone, QStringLiteral("01099998888"));
    QCOMPARE(found.text3, QStringLiteral("셋"));
    QCOMPARE(found.text4, QStringLiteral("넷"));
    // The test sets no numbers: 5 and 7 come from the fake itself and show that the two out-values
    // are not swapped.
    QCOMPARE(found.number5, 5);
    QCOMPARE(found.number7, 7);
    QCOMPARE(found.pickerId, QStringLiteral("PK-77"));
  }

  // The result is looked at before the code: 1 gives no text and 3 the vehicle text. For 0 and 2
  // the code decides: empty, the one known code, or another.
  void forcedDispatchMessages_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("forced") << 1 << QString() << QString();
    QTest::newRow("other vehicle") << 3 << QString()
                                   << QStringLiteral("오더의 차종과 기사의 차종이 달라 배차할 수 없습니다.");
    QTest::newRow("no code") << 0 << QString() << QStringLiteral("오더번호와 기사ID를 확인해 주세요.");
    QTest::newRow("no requester phone") << 0 << QStringLiteral("171003")
                                        << QStringLiteral("의뢰인 전화번호가 없습니다.");
    // A code without a text of its own is shown in brackets followed by the library's message.
    QTest::newRow("other code") << 2 << QStringLiteral("180001") << QStringLiteral("[180001] 처리불가");
  }
  void forcedDispatchMessages() {
    QFETCH(int, result);
    QFETCH(QString, code);
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), dir.path(), kDefaultOpenOrderLibrary);
    QVERIFY(fake.ready());
    fake.setResult("PickerPerOrder", result);
    fake.setText("PickerPerOrder.code", code);
    // Set for each row, though only "other code" may show it; the other rows prove that it stays
    // out of their texts.
    fake.setText("PickerPerOrder.message", QStringLiteral("처리불가"));
    TOpenOrder order(dir.path(), kDefaultOpenOrderLibrary);
    QString gotCode, gotMessage;
    const int r = order.PickerPerOrder(500001, QStringLiteral("PK-77"), gotCode, gotMessage);
    // The wrapper hands the number on as it is; turning it into words is left to
    // PickerPerOrderMessage.
    QCOMPARE(r, result);
    QCOMPARE(gotCode, code);
    QCOMPARE(fake.log(), QStringList{QStringLiteral("PickerPerOrder|500001|PK-77")});
    QTEST(PickerPerOrderMessage(r, gotCode, gotMessage), "expected");
  }

  void priceShownByExpressFlag_data() {
    QTest::addColumn<QString>("rapid");
    QTest::addColumn<QString>("expected");
    // "01" picks the express price; "00" and an empty flag pick the normal one. The amounts are
    // the fake's own, shown with a thousands separator.
    QTest::newRow("express") << QStringLiteral("01") << QStringLiteral("15,000");
    QTest::newRow("normal") << QStringLiteral("00") << QStringLiteral("12,000");
    QTest::newRow("blank") << QString() << QStringLiteral("12,000");
  }
  void priceShownByExpressFlag() {
    QFETCH(QString, rapid);
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_OPEN_ORDER), dir.path(), kDefaultOpenOrderLibrary);
    QVERIFY(fake.ready());
    TOpenOrder order(dir.path(), kDefaultOpenOrderLibrary);
    int price = 0, express = 0;
    const int r = order.GetOrderPrice(price, express, 37.5, 127.0, 37.4, 127.1);
    QTEST(OrderPriceText(r, price, express, rapid), "expected");
  }

  void messagesCrossAsTheyAreGiven() {
    QTemporaryDir dir;
    FakeLibrary fake(QStringLiteral(DRAV2_FAKE_MSG_SENDER), dir.path(), kDefaultMsgSenderLibrary);
    QVERIFY(fake.ready());
    TMsgSender sender(dir.path(), kDefaultMsgSenderLibrary);
    // The caller gives text, receiver, sender, while the log has receiver and sender before the
    // text. The Hangul in the log shows that the text survives the crossing.
    QCOMPARE(sender.SendSms(QStringLiteral("배차완료"), QStringLiteral("01012345678"), QStringLiteral("0215885")), 1);
    // A refusal comes back as 0, yet the call is still in the log: it reached the library.
    fake.setResult("LMS", 0);
    QCOMPARE(
        sender.SendLms(QStringLiteral("제목"), QStringLiteral("본문"), QStringLiteral("010"), QStringLiteral("02")), 0);
    QCOMPARE(fake.log(), (QStringList{QStringLiteral("SMS|1|01012345678|0215885|배차완료"),
                                      QStringLiteral("LMS|1|010|02|제목|본문")}));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstRunTimeLibraries)
#include "tst_run_time_libraries.moc"
