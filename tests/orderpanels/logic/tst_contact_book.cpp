// The contact book: when a search runs, which customers it lists in each mode and by name or
// telephone, and how a contact card is checked, saved, linked and unlinked.
#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "orderpanels/logic/contact_book.h"
#include "orderpanels/logic/customer_card.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Customers 70001 and 70002 share group 12. Contact 70010 belongs to the first, 70011 to the
// second and 70012 to nobody. 70013 also belongs to 70001 but is in company 3001, so a search for
// company 1001 that lists it has lost its company filter.
bool seed(TestDatabase &tdb) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_nm, "
                     "f_cust_tel, f_cust_tel_1,"
                     " f_group_cd, f_c_cust_no, f_cust_PW) VALUES"
                     " (1, '1001', '100', 70001, 'owner', '본사상사', '02-111-1111', '1111111', 12, 0, 'secret'),"
                     " (1, '1001', '100', 70002, 'sister', '지점상사', '02-222-2222', '2222222', 12, 0, ''),"
                     " (1, '1001', '100', 70010, 'c10', '가나상사', '02-876-0101', '8760101', 0, 70001, ''),"
                     " (1, '1001', '100', 70011, 'c11', '다라물산', '031-777-0000', '7770000', 0, 70002, ''),"
                     " (1, '1001', '100', 70012, 'c12', '가나물산', '02-999-0000', '9990000', 0, 0, ''),"
                     " (1, '3001', '100', 70013, 'c13', '가나유통', '02-555-0102', '5550102', 0, 70001, '')"));
}

// Runs the search statement against the database and returns the customer numbers in ascending
// order, so the tests do not depend on the order of the rows. A failed read gives a list holding
// only -1, which cannot be mistaken for an empty result.
QList<int> listed(TestDatabase &tdb, const ContactSearchRequest &r) {
  const ListStatement st = ContactSearchStatement(r, tdb.db().dialect());
  QList<int> out;
  const int custNo = st.fields.indexOf(QStringLiteral("f_cust_no"));
  if (ReadResultRows(tdb.db(), st.label, st.sql, st.values, [&](const ResultRow &row) {
        out << int(row.toInt64(custNo));
        return true;
      }) < 0)
    return {-1};
  std::sort(out.begin(), out.end());
  return out;
}

// The usual request of customer 70001 in group 12 and company 1001; tests change single fields to
// reach the special cases.
ContactSearchRequest request(ContactMode mode, const QString &text = QString()) {
  ContactSearchRequest r;
  r.custNo = 70001;
  r.custGroup = 12;
  r.mode = mode;
  r.text = text;
  r.comNo = QStringLiteral("1001");
  r.comsNo = QStringLiteral("100");
  return r;
}

}  // namespace

// The tables check pure rules, while whichContacts and cardSaveLinkUnlink each seed a database of
// their own, so the changes of one cannot reach the other.
class TstContactBook : public QObject {
  Q_OBJECT
 private slots:
  void searchRuns_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("phone");  // the dashed prefix of a telephone search; "" a name search
    QTest::newRow("main contacts, no text") << int(ContactMode::Group) << "" << true << "";
    // One Latin letter is too short to search all customers, but one Hangul syllable, in the next
    // row, is enough.
    QTest::newRow("all customers, one Latin letter") << int(ContactMode::All) << "a" << false << "";
    QTest::newRow("all customers, one Hangul syllable") << int(ContactMode::All) << "가" << true << "";
    // The text is recognised as a telephone prefix despite the spaces, but a single digit does not
    // start a search of all customers.
    QTest::newRow("all customers, one digit") << int(ContactMode::All) << " 1 " << false << "1";
    // The letters are ignored once a digit is present, and among the customer's own contacts a
    // single digit is enough.
    QTest::newRow("letters with a digit search phones") << int(ContactMode::Own) << "ab7" << true << "7";
    QTest::newRow("beyond 32 bits is a name") << int(ContactMode::Own) << "99999999999" << true << "";
    // The largest signed 32-bit value is the last one taken as a telephone number; the row above
    // lies beyond it and is searched as a name.
    QTest::newRow("2147483647 still a number") << int(ContactMode::Own) << "2147483647" << true << "2147483647";
  }
  void searchRuns() {
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, runs);
    QFETCH(QString, phone);
    QCOMPARE(ContactSearchWanted(ContactMode(mode), text), runs);
    // The dashes are taken out first, so the table checks which digits are searched and not where
    // the dashes go.
    QCOMPARE(OnlyDigitsOf(ContactPhonePrefix(text)), phone);
  }

  void whichContacts() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && seed(tdb));
    // The group's contacts: the customer's own and those of another customer of group 12.
    QCOMPARE(listed(tdb, request(ContactMode::Group)), (QList<int>{70010, 70011}));
    // 70013 has the same owner but is left out because of its company.
    QCOMPARE(listed(tdb, request(ContactMode::Own)), (QList<int>{70010}));
    ContactSearchRequest noGroup = request(ContactMode::Group);
    noGroup.custGroup = 0;  // group 0 lists as the own contacts
    QCOMPARE(listed(tdb, noGroup), (QList<int>{70010}));
    // Every customer of the member company, by name or by the beginning of a number.
    QCOMPARE(listed(tdb, request(ContactMode::All, QStringLiteral("가나"))), (QList<int>{70010, 70012}));
    // The text occurs inside 가나물산 but not at its beginning, so names match from their start only.
    QCOMPARE(listed(tdb, request(ContactMode::All, QStringLiteral("나물"))), (QList<int>{}));
    // Digits typed without a dash have to find the stored 02-876-0101, just as the dashed form in
    // the next check does.
    QCOMPARE(listed(tdb, request(ContactMode::All, QStringLiteral("0287"))), (QList<int>{70010}));
    QCOMPARE(listed(tdb, request(ContactMode::All, QStringLiteral("02-876"))), (QList<int>{70010}));
    // Typed text is a value, never SQL or a pattern.
    QCOMPARE(listed(tdb, request(ContactMode::All, QStringLiteral("%' OR 'a'='a"))), (QList<int>{}));
    // No order customer: an empty list.
    ContactSearchRequest none = request(ContactMode::All, QStringLiteral("가나"));
    // The same text found two customers above, so only the missing customer number can empty the
    // list.
    none.custNo = 0;
    QCOMPARE(listed(tdb, none), (QList<int>{}));
    // The password is not read.
    QVERIFY(!ContactFields().contains(QStringLiteral("f_cust_PW"), Qt::CaseInsensitive));
  }

  void cardSaveLinkUnlink() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid() && seed(tdb));
    ContactOwner owner{70001, 1, QStringLiteral("1001"), QStringLiteral("100")};
    OrderRecord card = NewContactCard(QStringLiteral("2026-12-14"));
    // The check reports one problem at a time, and the card is corrected step by step to reach the
    // next: ID, company name, start point, area code. The taken ID is reported although the name
    // is still blank too.
    card.setValue(QStringLiteral("f_cust_ID"), QStringLiteral("c10"));  // another customer's ID
    QCOMPARE(CheckContactCard(tdb.db(), card, owner.comNo, owner.comsNo).message, kIdTakenText);
    // A blank ID is allowed, so the check moves on to the missing name.
    card.setValue(QStringLiteral("f_cust_ID"), QString());
    QCOMPARE(CheckContactCard(tdb.db(), card, owner.comNo, owner.comsNo).message,
             QStringLiteral("회사명을 확인하십시오."));
    card.setValue(QStringLiteral("f_cust_nm"), QStringLiteral("새거래처"));
    // The result also names the field to focus, here the start point, which is still empty.
    QCOMPARE(CheckContactCard(tdb.db(), card, owner.comNo, owner.comsNo).focus, QStringLiteral("f_s_point"));
    card.setValue(QStringLiteral("f_s_point"), QStringLiteral("역삼동"));  // typed, not picked
    QCOMPARE(CheckContactCard(tdb.db(), card, owner.comNo, owner.comsNo).message, kNoBaseDongCodeText);
    card.setValue(QStringLiteral("f_s_point_cd"), QStringLiteral("09010001"));
    QVERIFY(CheckContactCard(tdb.db(), card, owner.comNo, owner.comsNo).message.isEmpty());

    // A blank ID takes the new number; the contact belongs to the order's customer.
    card.setValue(QStringLiteral("f_cust_tel"), QStringLiteral("0212345678"));
    // The telephone was set as bare digits and has to be stored with dashes: 0212345678 becomes
    // 02-1234-5678.
    const ContactSaveOutcome out = SaveContact(tdb.db(), card, owner);
    QVERIFY(out.saved);
    QVERIFY(out.custNo > 0);
    QCOMPARE(tdb.scalar("SELECT CONCAT(TRIM(f_cust_ID), '|', f_c_cust_no, '|', TRIM(f_cust_tel), '|', f_com_no)"
                        " FROM q_customer WHERE f_cust_no = ?",
                        {out.custNo})
                 .toString(),
             QStringLiteral("%1|70001|02-1234-5678|1001").arg(out.custNo));
    // A typed ID stays, and an edit of a stored contact keeps its number.
    card.setValue(QStringLiteral("f_cust_ID"), QStringLiteral("myid"));
    // The card is not read again between the two saves, yet this one has to update the row of
    // out.custNo instead of adding another contact.
    QVERIFY(SaveContact(tdb.db(), card, owner).saved);
    QCOMPARE(tdb.scalar("SELECT TRIM(f_cust_ID) FROM q_customer WHERE f_cust_no = ?", {out.custNo}).toString(),
             QStringLiteral("myid"));

    // 70012 had no owner and joins the customer's contacts, while 70010 leaves them; with the
    // contact saved above, two remain.
    QVERIFY(LinkContact(tdb.db(), 70012, 70001));
    QVERIFY(UnlinkContact(tdb.db(), 70010));
    // The new number is given out by the save, so its place relative to 70012 is not fixed;
    // sorting matches the order that listed returns.
    QList<int> own{70012, out.custNo};
    std::sort(own.begin(), own.end());
    QCOMPARE(listed(tdb, request(ContactMode::Own)), own);
    // The outer spaces are trimmed, while the single quotes have to survive the way into the
    // database and back.
    QVERIFY(SaveCustomerMemo(tdb.db(), 70001, QStringLiteral("  매주 월요일 '정기'  ")));
    QCOMPARE(ReadCustomerMemo(tdb.db(), 70001), QStringLiteral("매주 월요일 '정기'"));
  }

  void acceptBlock_data() {
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("block");
    QTest::newRow("start had the focus") << 1 << "01" << 1;
    QTest::newRow("arrival had the focus") << 2 << "03" << 2;
    // The orderer is not a target for the contact, so the order type decides: 03 fills the start,
    // block 1, and 01 fills the arrival, block 2.
    QTest::newRow("orderer, fetch order") << 0 << "03" << 1;
    QTest::newRow("orderer, delivery") << 0 << "01" << 2;
  }
  void acceptBlock() {
    QFETCH(int, active);
    QFETCH(QString, type);
    QFETCH(int, block);
    QCOMPARE(ContactAcceptBlock(active, type), block);
  }

 private:
  // Keeps the digits of a prefix and drops the rest, so an empty prefix, which means a name
  // search, stays empty.
  static QString OnlyDigitsOf(const QString &s) {
    QString d;
    for (const QChar c : s)
      if (c.isDigit()) d += c;
    return d;
  }
};

DRAV2_TEST_GUILESS_MAIN(TstContactBook)
#include "tst_contact_book.moc"
