// The order frame's messages: the return pickup notice and the delivery note as prepared for the
// long-message panel, the count of messages sent, the waybill numbers kept as one text, and the
// request to send an order's SMS again (against the seeded test database).
#include "orderentry/logic/order_messages.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

OrderRecord returnOrder() {
  OrderRecord r;
  r.setValue("f_mallName", QStringLiteral("한빛몰"));
  r.setValue("f_s_addr_x", QStringLiteral("운동화"));
  r.setValue("f_track_memo", QStringLiteral("123456789012,555566667777"));
  r.setValue("f_s_tel", QStringLiteral(" 010-2222-3333 "));
  return r;
}

}  // namespace

class TstOrderMessages : public QObject {
  Q_OBJECT

 private slots:
  // From the operator's mobile when he has one, else from the company's telephone, which then
  // also stands in the text; the last four characters of the waybill memo close it.
  void returnPickupNotice() {
    const LongMessageDraft own = ReturnPickupNotice(returnOrder(), QStringLiteral("010-9999-0000"), "02-555-0100");
    QCOMPARE(own.mode, 1);
    QCOMPARE(own.title, QStringLiteral("한빛몰 반품(교환)상품 회수"));
    QCOMPARE(own.sender, QStringLiteral("010-9999-0000"));
    QCOMPARE(own.receiver, QStringLiteral("010-2222-3333"));
    const LongMessageDraft company = ReturnPickupNotice(returnOrder(), QStringLiteral("  "), "02-555-0100");
    QCOMPARE(company.sender, QStringLiteral("02-555-0100"));
    QCOMPARE(company.text, QStringLiteral("한빛몰에서 구입하신[운동화]상품 반품(교환) 수거 안내.02-555-0100 으로 "
                                          "연락주시면 바로 수거하겠습니다.[7777]"));
  }

  // The note's numbers are written with dashes and left out when empty.
  void deliveryNote() {
    OrderRecord r;
    r.setValue("f_etc", QStringLiteral("경비실 앞"));
    r.setValue("f_s_cust_nm", QStringLiteral("한국전자"));
    r.setValue("f_s_address", QStringLiteral("역삼동 1"));
    r.setValue("f_e_cust_nm", QStringLiteral("명동상사"));
    r.setValue("f_e_tel", QStringLiteral("0212345678"));
    r.setValue("f_e_address", QStringLiteral("명동 2"));
    const LongMessageDraft d = DeliveryNote(r, "02-555-0100");
    QCOMPARE(d.mode, 2);
    QVERIFY(d.receiver.isEmpty());
    QCOMPARE(d.text, QStringLiteral("[전달사항] \r\n경비실 앞\r\n\r\n[출 발]\r\n한국전자\r\n역삼동 1\r\n\r\n"
                                    "[도 착]\r\n명동상사\r\n02-1234-5678\r\n명동 2\r\n\r\n"));
  }

  void sentCount_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("next");
    QTest::newRow("2") << QVariant(2) << 3;
    QTest::newRow("text 2") << QVariant(QStringLiteral("2")) << 3;
    QTest::newRow("null") << QVariant() << 1;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x1")) << 1;
  }
  void sentCount() {
    QFETCH(QVariant, stored);
    QTEST(NextSentMessageCount(stored), "next");
  }

  void waybills_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("two") << "123456789012,555566667777" << QStringList{"123456789012", "555566667777"};
    QTest::newRow("blanks outside quotes separate") << "111 222,333" << QStringList{"111", "222", "333"};
    QTest::newRow("quoted with a blank and a quote") << R"("A 1","B""2",C)" << QStringList{"A 1", "B\"2", "C"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void waybills() {
    QFETCH(QString, memo);
    QFETCH(QStringList, numbers);
    QCOMPARE(WaybillNumbers(memo), numbers);
    // Written back and read again, the numbers are the same.
    QCOMPARE(WaybillNumbers(WaybillMemo(numbers)), numbers);
  }
  // The list's lines back into the memo: one comma between two numbers, blank lines left out.
  void waybillMemo() {
    QCOMPARE(WaybillMemo({"123456789012", "555566667777", ""}), QStringLiteral("123456789012,555566667777"));
    QCOMPARE(WaybillMemo({"A 1"}), QStringLiteral("\"A 1\""));
  }

  // Each button marks its own message; a statement that fails reports it.
  void smsResend() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const int order = tdb.scalar("SELECT MIN(f_no) FROM q_process_h").toInt();
    QVERIFY(order > 0);
    QVERIFY(tdb.exec("UPDATE q_process_h SET F_SMS_B = '00', F_SMS_P = '00', F_SMS = '00' WHERE f_no = ?", {order}));
    QVERIFY(RequestSmsResend(tdb.db(), 0, order, SmsResend::Pickup));
    QCOMPARE(tdb.scalar("SELECT CONCAT(F_SMS_B, F_SMS_P, F_SMS) FROM q_process_h WHERE f_no = ?", {order}).toString(),
             QStringLiteral("000100"));
    QVERIFY(RequestSmsResend(tdb.db(), 0, order, SmsResend::Completion));
    QCOMPARE(tdb.scalar("SELECT F_SMS FROM q_process_h WHERE f_no = ?", {order}).toString(), QStringLiteral("01"));
    QVERIFY(tdb.exec("ALTER TABLE q_process_h DROP COLUMN F_SMS_B"));
    QVERIFY(!RequestSmsResend(tdb.db(), 0, order, SmsResend::Dispatch));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstOrderMessages)
#include "tst_order_messages.moc"
