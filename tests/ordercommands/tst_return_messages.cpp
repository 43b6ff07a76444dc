// Return-pickup messages: the receiver and sender rules, the short text in SMS parts for "050" and
// the long one otherwise, other companies' orders not sent, and the panel's count; the remittance
// receipts opened per order, a batch only for the completed ticked ones.
#include "core/app_context.h"
#include "core/openers/partners.h"
#include "core/system/run_time_libraries.h"
#include "core/ui/window_registry.h"
#include "ordercommands/board/return_message_panel.h"
#include "ordercommands/logic/board/return_messages.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"
#include "support/demo_session.h"
#include "support/fake_library.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Base of the order numbers used here. The sending test seeds kFirst + 0 to kFirst + 9 (710001 to
// 710010); the receipt test uses kFirst to kFirst + 3 in board rows alone, without database rows.
constexpr int kFirst = 710001;

// The company, the telephone and the address vary between orders; the rest is fixed, because the
// expected message texts are built from it: tracking number 123456789012, product 운동화 and mall
// 한빛몰.
bool seedReturn(TestDatabase &tdb, int no, const char *company, const char *tel, const char *addr) {
  return tdb.exec(QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_in_date,"
                                 " f_s_addr_x, f_s_cust_nm, f_s_tel, f_s_addr, f_track_memo, f_mallName, f_list_order)"
                                 " VALUES (?, ?, '100', '00', '2026-12-14', '운동화', '김반품', ?, ?, '123456789012',"
                                 " '한빛몰', '0')"),
                  {no, QLatin1String(company), QLatin1String(tel), QLatin1String(addr)});
}

// Fills the three cells these tests rely on and leaves the others unset. The kind written to the
// source column is what the receipt request later carries as tableKind.
BoardRecord boardRow(int no, const char *status, int kind = 0) {
  BoardRecord r(kBoardFirstChosenColumn);
  r[0] = no;
  r[kBoardFieldStatus] = QLatin1String(status);
  r[kBoardColSource] = kind;
  return r;
}

}  // namespace

class TstReturnMessages : public QObject {
  Q_OBJECT
 private slots:
  // The telephone wins when it is a mobile or "050" number, otherwise the address field is tried,
  // as it may hold the number instead. The second case has a mobile number in both and keeps the
  // telephone; the third shows that surrounding spaces are cut. With a landline and a real
  // address, or with nothing, the result is empty and there is nobody to write to.
  void receiverAndSender() {
    const struct {
      const char *tel, *addr, *to;
    } cases[] = {{"02-555-1234", "010-2222-3333", "010-2222-3333"},
                 {"010-1111-2222", "011-3333-4444", "010-1111-2222"},
                 {" 0505-123-4567 ", "", "0505-123-4567"},
                 {"02-555-1234", "서울시 강남구", ""},
                 {"", "", ""}};
    for (const auto &c : cases)
      QCOMPARE(ReturnMessageReceiver(QLatin1String(c.tel), QString::fromUtf8(c.addr)), QString::fromUtf8(c.to));
    // A first number of blanks counts as none, so the second one stands in; a filled first number
    // is used as it is.
    QCOMPARE(ReturnMessageSender(QStringLiteral("  "), QStringLiteral("02-555-1001")), QStringLiteral("02-555-1001"));
    QCOMPARE(ReturnMessageSender(QStringLiteral("010-9999-0000"), QStringLiteral("02-555-1001")),
             QStringLiteral("010-9999-0000"));
    QCOMPARE(ReturnMessagesDone(10, 7), QStringLiteral("10건 중 7건을 전송했습니다"));
  }

  // Ten selected: three of another company and one without a mobile number are not sent; a "050"
  // number gets the short text in SMS parts, the others the long text with the subject. The panel
  // counts as it goes and says the total.
  void sendsToTheSendersOfTheSelectedOrders() {
    DemoSession s;
    QVERIFY(s.ready());
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    QList<int> orders;
    // Orders 0 to 2 belong to 2001. Order 3 has an "050" telephone and also a mobile number in the
    // address, so the telephone must win. Order 4 has no usable number. Orders 5 to 9 have a
    // landline and are reached through the address. That leaves 10 - 3 - 1 = 6 messages: one short
    // and five long.
    for (int i = 0; i < 10; ++i) {
      const char *company = i < 3 ? "2001" : "1001";
      const char *tel = i == 3 ? "0505-111-2222" : i == 4 ? "02-555-1234" : "02-555-0000";
      const char *addr = i == 4 ? "서울" : "010-2222-3333";
      QVERIFY(seedReturn(s.tdb(), kFirst + i, company, tel, addr));
      orders << kFirst + i;
    }
    ReturnMessageSettings settings;
    settings.company = QStringLiteral("1001");
    settings.shortHeader = QStringLiteral("[반품]운송장NO:");
    settings.longHeader = QStringLiteral("[반품 안내]\r\n운송장번호 : ");

    QWidget host;
    ReturnMessagePanel panel(&host, settings);
    CommandEnv env;
    env.db = &s.dm().DRAVDB_Func;
    env.prompts = &s.prompts();
    // The panel asks for its orders through the first callback whenever it counts, so flipping
    // this flag in the second one makes the total grow from 4 to 10.
    bool all = false;
    panel.setUp(
        env, &MsgSenderLib(), QStringLiteral("02-555-1001"), [&] { return all ? orders : orders.mid(0, 4); },
        [&] { all = true; });
    panel.ShowCounter();
    QCOMPARE(panel.FlatPanel104->text(), QStringLiteral("( 0 / 4 )"));
    panel.XiButton12->click();
    QCOMPARE(panel.FlatPanel104->text(), QStringLiteral("( 0 / 10 )"));
    // Shown before sending, since the check that the panel closes itself would otherwise hold from
    // the start.
    panel.show();
    panel.XiButton11->click();
    QVERIFY(!panel.isVisible());
    QCOMPARE(panel.FlatPanel104->text(), QStringLiteral("( 6 / 10 )"));
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("10건 중 6건을 전송했습니다"));

    // The library takes the numbers as digits; the texts keep the sender as it was given.
    const QString log = sender.log().join(QLatin1Char('\n'));
    QCOMPARE(log.count(QStringLiteral("LMS|")), 5);
    // The short text is the header with the tracking number straight after it, and the "050"
    // number arrives as 05051112222.
    QVERIFY2(log.contains(QStringLiteral("SMS|1|05051112222|025551001|[반품]운송장NO:123456789012")), qPrintable(log));
    // The mall name appears twice, in the subject and in the body, while the product comes from
    // f_s_addr_x.
    QVERIFY2(
        log.contains(QStringLiteral("|01022223333|025551001|한빛몰 반품(교환)상품 회수|[반품 안내]\r\n운송장번호 : "
                                    "123456789012\r\n거래처명 : 한빛몰\r\n상품명 : 운동화\r\n\r\n02-555-1001 로 "
                                    "연락주시면, 바로 회수하겠습니다.\r\n감사합니다.")),
        qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("0255512345")));
  }

  // The remittance receipt: the focused order alone without ticks; with ticks after a question the
  // completed ones, older orders with their table kind.
  void remittanceReceipts() {
    DemoSession s;
    QVERIFY(s.ready());
    QList<RemittanceReceiptRequest> opened;
    // The factory notes the request and returns no window, so the test sees what would be opened
    // without building a receipt. It holds a reference to the local list, which is why the class
    // is unregistered at the end of the test.
    RegisterWindowFactory({kRemittanceReceiptClass, QStringLiteral("송금영수증"), WindowUse::PerUse,
                           [&opened](QWidget *, const WindowArgs &args) -> QObject * {
                             if (const auto *r = args.get<RemittanceReceiptRequest>()) opened << *r;
                             return nullptr;
                           }});
    CommandEnv env;
    env.db = &s.dm().DRAVDB_Func;
    env.prompts = &s.prompts();
    CommandSubject subject;
    subject.rows = {boardRow(kFirst, "03", 1)};
    subject.focusedRow = 0;
    // A record with f_no alone is enough of a focused order for this command.
    QSqlRecord focused;
    focused.append(QSqlField(QStringLiteral("f_no"), QMetaType(QMetaType::Int)));
    focused.setValue(0, kFirst);
    subject.focusedOrder = focused;
    RemittanceReceiptCommand command;
    QCOMPARE(command.run(env, subject).kind, CommandOutcome::Done);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].orderNo, kFirst);
    QCOMPARE(opened[0].tableKind, 1);
    QVERIFY(s.prompts().shown.isEmpty());

    // With ticks present the focused order no longer counts. Status "03" is the completed one, so
    // kFirst + 2 with "01" has to drop out.
    subject.ticked = {boardRow(kFirst + 1, "03"), boardRow(kFirst + 2, "01"), boardRow(kFirst + 3, "03", 2)};
    s.prompts().answers.enqueue(PromptAnswer::Cancel);
    QCOMPARE(command.run(env, subject).kind, CommandOutcome::Declined);
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("체크된 오더의 송금영수증을 일괄로 출력합니다."));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QCOMPARE(command.run(env, subject).kind, CommandOutcome::Done);
    // One receipt from the first run and two from the confirmed batch; the cancelled run added
    // none.
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened[1].orderNo, kFirst + 1);
    QCOMPARE(opened[2].orderNo, kFirst + 3);
    QCOMPARE(opened[2].tableKind, 2);
    UnregisterWindow(kRemittanceReceiptClass);
  }
};

DRAV2_TEST_MAIN(TstReturnMessages)
#include "tst_return_messages.moc"
