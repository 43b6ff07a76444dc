// The card payment's rules: the approval panel's checks with the company ceilings, the proposed and
// due amounts, the card reference of a customer's note, whether card payment is offered, and the
// voucher link.
#include "core/db/connection.h"
#include "orderentry/logic/order_card.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The three entries an installation ships, in their order (companies of the test's own).
const QString kShipped = QStringLiteral(
    "call:2001:1000000:1,000,000원이하만 결제만 가능합니다.;"
    "own:3001:5000000:5,000,000원이하만 결제만 가능합니다.;"
    "call:4001+4002:2000000:2,000,000원 이하만 결제만 가능합니다.");

// Cuts the number into four groups of four, as the panel's four boxes hold it. A 15-digit number
// leaves three digits in the last group and a 14-digit one two, because mid() returns just what is
// left. The fields not set here keep their defaults.
CardApprovalInput card(const QString &number, const QString &year, const QString &month, const QString &amount) {
  CardApprovalInput in;
  for (int i = 0; i < 4; ++i) in.number[i] = number.mid(i * 4, 4);
  in.year = year;
  in.month = month;
  in.amount = amount;
  return in;
}

}  // namespace

// The slots ending in _data fill a table, and Qt Test runs the slot of the same name once for each
// of its rows, so a new case is usually one more row. Only cardPaymentAllowed needs the database;
// the other tests call plain functions with values built on the spot.
class TstOrderCard : public QObject {
  Q_OBJECT

 private slots:
  // Each refused row breaks one rule and keeps the other inputs valid, so the message and the
  // field can come from that rule alone. An accepted row expects an empty message and
  // CardEntryField::None.
  void approvalChecks_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("callCom");
    QTest::addColumn<QString>("ownCom");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    // A null QString compares equal to an empty one, so this stands for "no message" whichever of
    // the two the check returns.
    const QString ok;
    const QString number = QStringLiteral("카드번호를 정확히 입력해 주십시요.");
    const QString expiry = QStringLiteral("카드유효기간을 정확히 입력해 주십시요.");
    const int none = int(CardEntryField::None), no = int(CardEntryField::CardNumber), amt = int(CardEntryField::Amount);
    // This row and the next mark the lower limit of the card number: 14 digits are refused and 15
    // pass.
    QTest::newRow("14 digits") << "12345678901234"
                               << "25"
                               << "3"
                               << "1000"
                               << "1001"
                               << "1001" << number << no;
    QTest::newRow("15 digits") << "123456789012345"
                               << "25"
                               << "3"
                               << "1000"
                               << "1001"
                               << "1001" << ok << none;
    QTest::newRow("16 digits") << "1234567890123456"
                               << "25"
                               << "3"
                               << "1000"
                               << "1001"
                               << "1001" << ok << none;
    // Text that is no number is refused at the amount field with a message of its own, before any
    // ceiling could matter.
    QTest::newRow("no amount") << "1234567890123456"
                               << "25"
                               << "3"
                               << "x"
                               << "1001"
                               << "1001"
                               << "금액 정확히 입력해 주십시요." << amt;
    // The four year rows pin both ends of the accepted two-digit range: 12 and 50 pass, 11 and 51
    // are refused.
    QTest::newRow("year 11") << "1234567890123456"
                             << "11"
                             << "3"
                             << "1000"
                             << "1001"
                             << "1001" << expiry << int(CardEntryField::Year);
    QTest::newRow("year 12") << "1234567890123456"
                             << "12"
                             << "3"
                             << "1000"
                             << "1001"
                             << "1001" << ok << none;
    QTest::newRow("year 50") << "1234567890123456"
                             << "50"
                             << "3"
                             << "1000"
                             << "1001"
                             << "1001" << ok << none;
    QTest::newRow("year 51") << "1234567890123456"
                             << "51"
                             << "3"
                             << "1000"
                             << "1001"
                             << "1001" << expiry << int(CardEntryField::Year);
    // Year and month share one message, so only the field tells which box was wrong; that is why
    // the field is compared as well.
    QTest::newRow("month 0") << "1234567890123456"
                             << "25"
                             << "0"
                             << "1000"
                             << "1001"
                             << "1001" << expiry << int(CardEntryField::Month);
    QTest::newRow("month 13") << "1234567890123456"
                              << "25"
                              << "13"
                              << "1000"
                              << "1001"
                              << "1001" << expiry << int(CardEntryField::Month);
    QTest::newRow("month 12") << "1234567890123456"
                              << "25"
                              << "12"
                              << "1000"
                              << "1001"
                              << "1001" << ok << none;
    // The ceilings: equal passes, one won more shows the deciding entry's text.
    const QString c = "1234567890123456";
    // Company 1001 stands in none of the shipped entries, so the default ceiling of 1,000,000 won
    // applies here and in the next row.
    QTest::newRow("default, equal") << c << "25"
                                    << "3"
                                    << "1000000"
                                    << "1001"
                                    << "1001" << ok << none;
    QTest::newRow("default, above") << c << "25"
                                    << "3"
                                    << "1000001"
                                    << "1001"
                                    << "1001"
                                    << "1,000,000원 이하만 이하 소액 결제만 가능합니다." << amt;
    // Both companies have an entry: 2001 allows 1,000,000 and 3001 allows 5,000,000. An amount of
    // 1,000,001 breaks only the first, so a refusal shows that the call's company goes before the
    // own one. The text also differs from the default's, which rules out a fallback to it.
    QTest::newRow("call's company") << c << "25"
                                    << "3"
                                    << "1000001"
                                    << "2001"
                                    << "3001"
                                    << "1,000,000원이하만 결제만 가능합니다." << amt;
    // The call's company has no entry here, so the own company's decides. 5,000,000 lies far above
    // the default ceiling, so passing proves that the entry replaces the default and is not
    // applied on top of it.
    QTest::newRow("own company, equal") << c << "25"
                                        << "3"
                                        << "5000000"
                                        << "1001"
                                        << "3001" << ok << none;
    QTest::newRow("own company, above") << c << "25"
                                        << "3"
                                        << "5000001"
                                        << "1001"
                                        << "3001"
                                        << "5,000,000원이하만 결제만 가능합니다." << amt;
    // The third entry names two companies joined by a plus sign. Using 4002 shows that the whole
    // list is searched and not just its first company.
    QTest::newRow("second of two, equal") << c << "25"
                                          << "3"
                                          << "2000000"
                                          << "4002"
                                          << "1001" << ok << none;
    QTest::newRow("second of two, above") << c << "25"
                                          << "3"
                                          << "2000001"
                                          << "4002"
                                          << "1001"
                                          << "2,000,000원 이하만 결제만 가능합니다." << amt;
  }
  void approvalChecks() {
    QFETCH(QString, number);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, amount);
    QFETCH(QString, callCom);
    QFETCH(QString, ownCom);
    // Entries are split at semicolons and their parts at colons, while the message texts hold
    // commas. The count catches an entry lost in parsing, which would otherwise show up as a
    // puzzling default ceiling in the rows below.
    const QVector<CardCeilingEntry> entries = ParseCardCeilings(kShipped);
    QCOMPARE(entries.size(), 3);
    const CardApprovalCheck c =
        CheckCardApproval(card(number, year, month, amount), CardCeilingFor(entries, callCom, ownCom));
    // QTEST compares the value with the named column of the current row, so the expected values
    // need no QFETCH.
    QTEST(c.message, "message");
    QTEST(int(c.field), "field");
    // The cleaned values are checked for accepted cards only. The four groups must join up to the
    // number as typed, and a month of "3" must come back as "03".
    if (c.message.isEmpty()) {
      QCOMPARE(c.cardNo, number);
      QCOMPARE(c.month.size(), 2);
      QCOMPARE(c.month, month.rightJustified(2, QLatin1Char('0')));
    }
  }

  // The receipt by SMS needs a phone.
  void receiptNeedsPhone() {
    // Everything but the phone is valid, so the SMS rule is the one left to refuse the card.
    CardApprovalInput in = card("1234567890123456", "25", "3", "1000");
    in.receiptSms = true;
    // With no entries at all there is still a ceiling to pass on, and 1000 won stays within it:
    // the message below is the phone's and not the amount's.
    const CardApprovalCheck c = CheckCardApproval(in, CardCeilingFor({}, "1001", "1001"));
    QCOMPARE(c.message, QString("SMS으로 영수증을 보내시려면 전화번호를 입력하세요"));
    QCOMPARE(c.field, CardEntryField::Phone);
  }

  void amounts() {
    // A tenth on top of 10005 would be 11005.5; the half won is dropped, not rounded up.
    QCOMPARE(ProposedCardAmount(10005), 11005);
    OrderRecord o;
    o.setValue("f_tot_amt", 30000);
    o.setValue("f_cust_add_amt", 2000);
    o.setValue("f_credit_amt", 11000);
    // 30000 less the 11000 of credit leaves 19000; the 2000 in f_cust_add_amt is not touched.
    QCOMPARE(CardAmountDue(o, true), 19000);   // weighted-fee mode: the surcharge is in the total
    // Here 30000 - 2000 - 11000 = 17000.
    QCOMPARE(CardAmountDue(o, false), 17000);  // otherwise it comes off too
    // 3.3 % of 11005 is 363.165, which gives 363.
    QCOMPARE(CardAgencyFee(11005, 3.3), 363);
    QCOMPARE(CardAgencyFee(250, 1), 2);  // 2.5: a half to the even won
    // 3.5 goes up to 4 while 2.5 above goes down to 2. Plain half-up rounding would give 3 there,
    // so the two lines are needed together.
    QCOMPARE(CardAgencyFee(350, 1), 4);
  }

  // Only the digits of a note count, and their number decides how they are read: the card number,
  // then the year, then the month. The result has 20 digits or is empty.
  void cardRef_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("ref");
    // 16 card digits, "25" and "3" make 19; text, dashes, blanks and the slash are dropped. The
    // zero goes before the last digit, so the end becomes "2503".
    QTest::newRow("19 digits: the month gets its zero") << "카드 1234-5678-9012-3456 25/3"
                                                        << "12345678901234562503";
    QTest::newRow("20 digits") << "1234567890123456 25 12"
                               << "12345678901234562512";
    // 16 + 4 + 2 digits: the "20" of 2025 is cut out of the middle, which leaves "2512" after the
    // card number.
    QTest::newRow("22 digits: the year's century goes") << "1234567890123456 2025 12"
                                                        << "12345678901234562512";
    QTest::newRow("23 digits: the first 20") << "12345678901234562512999"
                                             << "12345678901234562512";
    // 21 digits fit neither form of the date, so nothing is returned, although a longer text of 23
    // digits is cut to 20.
    QTest::newRow("21 digits: none") << "123456789012345625129"
                                     << "";
    QTest::newRow("no digits") << "단골 고객"
                               << "";
  }
  void cardRef() {
    QFETCH(QString, note);
    QTEST(CardRefFromNote(note), "ref");
  }

  // Offered with a partner-share agreement of the selected company, or when the card company of the
  // order's company holds 50,000 won; a database error offers nothing. Why not is told apart: no
  // card company named or none on file is never a low balance.
  void cardPaymentAllowed() {
    // Without a database the test is skipped and not failed. The steps below build on each other's
    // updates, so their order matters.
    TestDatabase tdb;
    if (!tdb.isValid()) QSKIP("no test database");
    DbConnection c("card");
    QVERIFY(SetDBConnection(0, c));
    // The demo's company approves its own cards and holds enough for them.
    QCOMPARE(CardPaymentOffer(c, 0, "1001"), CardOffer::Offered);
    // Names 1001/100 as the card company, so that the balance updates below change the very
    // q_company row the check reads.
    QVERIFY(
        tdb.exec("UPDATE q_init_val SET f_card_app_com_no = '1001', f_card_app_coms_no = '100' "
                 "WHERE f_com_no = '1001'"));
    // One won below the limit of 50,000. The later update to 50000 shows that the limit itself is
    // enough.
    QVERIFY(tdb.exec("UPDATE q_company SET f_com_amount = 49999 WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    QVERIFY(!IsCardPaymentAllowed(c, 0, "1001"));
    QCOMPARE(CardPaymentOffer(c, 0, "1001"), CardOffer::LowBalance);
    // The balance is still too low, yet 2 as the second argument offers the payment: the agreement
    // is enough without the balance.
    QVERIFY(IsCardPaymentAllowed(c, 2, "1001"));
    QVERIFY(tdb.exec("UPDATE q_company SET f_com_amount = 50000 WHERE f_com_no = '1001' AND f_coms_no = '100'"));
    QVERIFY(IsCardPaymentAllowed(c, 0, "1001"));
    QVERIFY(!IsCardPaymentAllowed(c, 0, "9999"));
    QCOMPARE(CardPaymentOffer(c, 0, "9999"), CardOffer::NoApprovalCompany);  // no settings row
    // A card company is named, but q_company has no row for it. This must not be reported as a low
    // balance, since there is no balance to read.
    QVERIFY(tdb.exec("UPDATE q_init_val SET f_card_app_com_no = '9999' WHERE f_com_no = '1001'"));
    QCOMPARE(CardPaymentOffer(c, 0, "1001"), CardOffer::NoApprovalCompany);  // not on file
    QVERIFY(tdb.exec("UPDATE q_init_val SET f_card_app_com_no = '', f_card_app_coms_no = '' WHERE f_com_no = '1001'"));
    QCOMPARE(CardPaymentOffer(c, 0, "1001"), CardOffer::NoApprovalCompany);  // none named
    // The agreement also holds when no card company is named at all.
    QCOMPARE(CardPaymentOffer(c, 2, "1001"), CardOffer::Offered);
    // The card company is put back first, so that the failure provoked next comes from the missing
    // column and not from a missing company.
    QVERIFY(
        tdb.exec("UPDATE q_init_val SET f_card_app_com_no = '1001', f_card_app_coms_no = '100' "
                 "WHERE f_com_no = '1001'"));
    // Renaming the column makes the balance query fail in the database, a real error and not an
    // empty result.
    QVERIFY(tdb.exec("ALTER TABLE q_company RENAME COLUMN f_com_amount TO f_com_amount_x"));
    QVERIFY(!IsCardPaymentAllowed(c, 0, "1001"));
    // The yes/no answer is the same as for a low balance; only Unread tells the caller that the
    // balance could not be read.
    QCOMPARE(CardPaymentOffer(c, 0, "1001"), CardOffer::Unread);
    QVERIFY(tdb.exec("ALTER TABLE q_company RENAME COLUMN f_com_amount_x TO f_com_amount"));
    QVERIFY(IsCardPaymentAllowed(c, 0, "1001"));  // the connection came back
  }

  void voucher() {
    // The blanks around the transaction number are trimmed, as they would otherwise end up inside
    // the link.
    QCOMPARE(CardVoucherText("https://receipt.example.kr", " TR0001 "),
             QString("신용카드전표 https://receipt.example.kr/api/receipt/card.html?tran_seq=TR0001"));
    QCOMPARE(CardVoucherText("receipt.example.kr", "TR0001"), QString());  // no scheme
    QCOMPARE(CardVoucherText("", "TR0001"), QString());
  }

  void rowRules() {
    CardRow r;
    // Cancelling needs three things at once: kind "00", an approval number and no balance. The
    // lines below break one of them at a time and restore it before the next.
    r.kind = "00";
    r.apprNo = "A0000001";
    QVERIFY(CanCancelCardRow(r));
    r.balance = 11005;
    QVERIFY(!CanCancelCardRow(r));
    r.balance = 0;
    r.kind = "02";
    QVERIFY(!CanCancelCardRow(r));
    r.kind = "00";
    // A number of blanks counts as none, so a plain isEmpty() test would not be enough here.
    r.apprNo = "  ";
    QVERIFY(!CanCancelCardRow(r));
    QCOMPARE(CardKindText("03"), QString("영수증취소"));
    QVERIFY(IsCardReceiptRow("01") && IsCardReceiptRow("03") && !IsCardReceiptRow("02"));
  }
};

// The Q_OBJECT class stands in this .cpp and not in a header, so the moc output has to be included
// below; without it the class's meta-object would be undefined when linking.
DRAV2_TEST_GUILESS_MAIN(TstOrderCard)
#include "tst_order_card.moc"
