// The call hand-over's lines and the caller-ID server's list of operators; the long-message
// panel's senders and its choice of receiver kind.
#include "orderpanels/logic/call_handover.h"
#include "orderpanels/logic/long_message.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Registers the struct with Qt's meta-type system, so that a data column can hold it and QFETCH
// can read it back out of a QVariant.
Q_DECLARE_METATYPE(TCTI_Server)

class TstPanelMessages : public QObject {
  Q_OBJECT

 private slots:
  // The last three refusing rows each start from the accepted settings and change one field, so a
  // failing row points at the condition that broke: type, flag or ID. The accepted row also pins
  // the dash removal, 070-1234-5678 becoming 07012345678.
  void usersLine_data() {
    QTest::addColumn<TCTI_Server>("cti");
    QTest::addColumn<QString>("line");
    TCTI_Server none;
    TCTI_Server withCid;
    withCid.Type = 1;
    withCid.WithCid = true;
    withCid.UserId = QStringLiteral("070-1234-5678");
    TCTI_Server otherType = withCid;
    otherType.Type = 2;
    TCTI_Server noFlag = withCid;
    noFlag.WithCid = false;
    TCTI_Server blankId = withCid;
    // Three spaces, not an empty string: an ID of blanks must count as missing, and the line then
    // ends after 57 with no trailing semicolon.
    blankId.UserId = QStringLiteral("   ");
    QTest::newRow("no click-to-call") << none << "USER:1001;57";
    QTest::newRow("type 1 with caller ID: the ID without dashes") << withCid << "USER:1001;57;07012345678";
    QTest::newRow("type 2") << otherType << "USER:1001;57";
    QTest::newRow("flag off") << noFlag << "USER:1001;57";
    QTest::newRow("blank ID") << blankId << "USER:1001;57";
  }
  void usersLine() {
    QFETCH(TCTI_Server, cti);
    QFETCH(QString, line);
    QCOMPARE(HandoverUsersLine(QStringLiteral("1001"), QStringLiteral("57"), cti), line);
  }

  // In a reply, ";n" ends each operator and ";t" separates the number, the name and the extension.
  // "58;t김접수;t201;n" therefore gives user 58 and the item "김접수 : 201". The rows with missing or
  // extra marks fix what happens to malformed replies.
  void parse_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("users");
    QTest::newRow("two operators, in order")
        << "58;t김접수;t내선 201;n60;t이상담;t내선 202;n" << QStringList{"김접수 : 내선 201", "이상담 : 내선 202"}
        << QStringList{"58", "60"};
    QTest::newRow("only himself: nobody") << "57;t나;t내선 200;n" << QStringList{} << QStringList{};
    QTest::newRow("himself left out") << "57;t나;t내선 200;n58;t김접수;t201;n" << QStringList{"김접수 : 201"}
                                      << QStringList{"58"};
    QTest::newRow("one ;t: skipped") << "58;t김접수;n60;t이상담;t202;n" << QStringList{"이상담 : 202"}
                                     << QStringList{"60"};
    QTest::newRow("no ;t: skipped") << "58;n" << QStringList{} << QStringList{};
    // Only the first two ";t" split the record, so the rest, "201;t야간", stays together as the
    // second half of the item.
    QTest::newRow("a third field holding ;t kept whole")
        << "58;t김접수;t201;t야간;n" << QStringList{"김접수 : 201;t야간"} << QStringList{"58"};
    // Operator 60 has all three fields but no closing ";n", so the record counts as incomplete and
    // only 58 is listed.
    QTest::newRow("text after the last ;n dropped")
        << "58;t김접수;t201;n60;t이상담;t202" << QStringList{"김접수 : 201"} << QStringList{"58"};
    QTest::newRow("no ;n: nobody") << "58;t김접수;t201" << QStringList{} << QStringList{};
  }
  // The operator's own number is 57 in every row, which is why records starting with 57 are
  // expected to vanish. Items and user numbers are collected in the same pass, so equal positions
  // in both lists belong to the same operator.
  void parse() {
    QFETCH(QString, reply);
    QFETCH(QStringList, items);
    QFETCH(QStringList, users);
    QStringList gotItems, gotUsers;
    for (const TUserList &u : ParseHandoverUsers(reply, QStringLiteral("57"))) {
      gotItems << HandoverUserItem(u);
      gotUsers << u.UserNo;
    }
    QCOMPARE(gotItems, items);
    QCOMPARE(gotUsers, users);
  }

  // The hand-over line: the caller-ID company code (at most 4 characters) right before the
  // operator's number, then the whole call line.
  void orderLine() {
    // No separator stands between code and number: "A1" and "58" run together as "A158", and the
    // first semicolon comes only after them.
    QCOMPARE(HandoverOrderLine(QStringLiteral("A1"), QStringLiteral("58"), QStringLiteral("C1;1001;0255501")),
             QStringLiteral("ORDER:A158;C1;1001;0255501"));
    // The five-character code is cut to "ABCD" before 58 is appended.
    QCOMPARE(HandoverOrderLine(QStringLiteral("ABCDE"), QStringLiteral("58"), QStringLiteral("C1")),
             QStringLiteral("ORDER:ABCD58;C1"));
  }

  // Every company but "--전체--"; the start on the member selected in the main window, else the own
  // company.
  void senders() {
    // Entry 0 is the one left out. Entry 1 has an empty telephone number yet still counts, which
    // gives three senders from four entries, and s[2] is list[3].
    QVector<TCom_Info> list(4);
    const char *const tels[] = {"02-555-1001", "", "02-555-2002", "02-555-3003"};
    for (int i = 0; i < 4; ++i) {
      list[i].ComLabel = QStringLiteral("회사%1").arg(i);
      list[i].f_tel = QString::fromLatin1(tels[i]);
    }
    const QList<LongMessageSender> s = LongMessageSenders(list);
    QCOMPARE(s.size(), 3);
    QCOMPARE(s[2].item(), QStringLiteral("02-555-3003 :회사3"));
    // With 3 as the second argument, the result is the first argument minus one, but not below 0:
    // 3 gives 2, 2 gives 1, and both 1 and 0 give 0.
    QCOMPARE(LongMessageSenderIndex(3, 3), 2);
    QCOMPARE(LongMessageSenderIndex(2, 3), 1);
    QCOMPARE(LongMessageSenderIndex(1, 3), 0);  // "--전체--"
    QCOMPARE(LongMessageSenderIndex(0, 3), 0);
  }

  // The leading space and the dashes in the first row must not hide the 010 prefix. A 016 number
  // is refused just like a landline.
  void longMessageReceivers_data() {
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("lms");
    QTest::newRow("010") << " 010-1234-5678" << true;
    QTest::newRow("011") << "0111234567" << true;
    QTest::newRow("016") << "0161234567" << false;
    QTest::newRow("landline") << "02-555-0101" << false;
  }
  void longMessageReceivers() {
    QFETCH(QString, receiver);
    QTEST(TakesLongMessage(receiver), "lms");
  }
};

DRAV2_TEST_GUILESS_MAIN(TstPanelMessages)
#include "tst_panel_messages.moc"
