// A customer's main contacts and extra phone numbers without widgets: the list by company key and
// owner with its name and name-key filter (the password never read); a new contact's owner,
// number, ID and password; the ID set back to the number on a later save; the save's checks; the
// number request that gives up; the unlink that only clears the link; extra numbers refused when
// short, formatted, never stored without a customer, and deleted without touching the customer;
// the number request of a new contact that stops as an outage at the first connection failure.
#include "core/codes/code_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/lookups/customer_lookups.h"
#include "people/logic/check_faults.h"
#include "people/logic/customer_contacts.h"
#include "people/logic/customer_record.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

using C = QCustomer;

struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_contacts")};
  RecordEditor contact = MakeCustomerRecord();
  MainContactOwner owner{7, QStringLiteral("7001"), QStringLiteral("100"), 20001, QStringLiteral("대한물산")};
  Fixture() {
    SetDBConnection(0, db);
    // The owner, two contacts (one found by a name key only), a stranger, and a customer of
    // another company that points at the same number.
    tdb.exec(QStringLiteral(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_PW, f_cust_nm,"
        " f_cust_nm_1, f_cust_nm_2, f_cust_tel, f_cust_hp, f_c_cust_no) VALUES"
        " (7, '7001', '100', 20001, '20001', 'pw', '대한물산', '한물산', '물산', '02-111-1111', '', 0),"
        " (7, '7001', '100', 20002, '20002', 'secret', '대한상사', '한상사', '상사', '', '', 20001),"
        " (7, '7001', '100', 20003, '20003', 'pw', '미래기획', '래기획', '기획', '', '', 20001),"
        " (7, '7001', '100', 20004, '20004', 'pw', '대한상회', '한상회', '상회', '', '', 0),"
        " (7, '7002', '100', 20005, '20005', 'pw', '대한상사2', '한상사2', '상사2', '', '', 20001)"));
  }
  QList<int> listed(const QString &name) {
    ListRows rows;
    if (!LoadMainContacts(db, owner, name, rows)) return {-1};
    QList<int> out;
    for (int i = 0; i < rows.size(); ++i) out << rows.value(i, QStringLiteral("f_cust_no")).toInt();
    return out;
  }
  QVariant stored(int custNo, const QString &column) {
    return tdb.scalar(QStringLiteral("SELECT %1 FROM q_customer WHERE f_cust_no = ?").arg(column), {custNo});
  }
  void startNew() {
    QVariantMap v = NewContactValues(owner, QStringLiteral("2026-12-17"), QStringLiteral("5678"));
    v.insert(C::f_cust_nm.name, QStringLiteral("새거래처"));
    v.insert(C::f_s_point.name, QStringLiteral("역삼동"));
    v.insert(C::f_s_point_cd.name, QStringLiteral("09010001"));
    contact.startInsert({v});
  }
};

}  // namespace

class TstCustomerContacts : public QObject {
  Q_OBJECT
 private slots:
  void listedByOwnerAndNameKeys() {
    Fixture f;
    QCOMPARE(f.listed(QString()), (QList<int>{20002, 20003}));
    // "상사" is no prefix of "대한상사", but of its name key "상사".
    QCOMPARE(f.listed(QStringLiteral(" 상사 ")), QList<int>{20002});
    QCOMPARE(f.listed(QStringLiteral("대한")), QList<int>{20002});
    QCOMPARE(f.listed(QStringLiteral("없는")), QList<int>{});
    // A typed quote or wildcard is a character, not SQL.
    QCOMPARE(f.listed(QStringLiteral("'%")), QList<int>{});
    const ListStatement s = MainContactsStatement(f.owner, QString(), f.db.dialect());
    QVERIFY(!s.fields.contains(QStringLiteral("f_cust_PW"), Qt::CaseInsensitive));
    QVERIFY(!s.sql.contains(QStringLiteral("f_cust_PW"), Qt::CaseInsensitive));
    const QVector<ListColumn> columns = MainContactColumns(CodeTable());
    QCOMPARE(columns.size(), 13);
    QCOMPARE(columns[2].caption, QStringLiteral("PW"));
    ListRows rows;
    QVERIFY(LoadMainContacts(f.db, f.owner, QString(), rows));
    QCOMPARE(ListCellText(columns[2], {rows, 0}), QStringLiteral("********"));
  }

  void newContactNumberedAndIdFollowsNumber() {
    Fixture f;
    f.startNew();
    f.contact.setValue(kCustomerPart, C::f_cust_ID, QStringLiteral("typed"));
    f.contact.setValue(kCustomerPart, C::f_cust_tel, QStringLiteral("0212345678"));
    f.contact.setValue(kCustomerPart, C::f_cust_hp, QStringLiteral("010 2345 6789"));
    const ContactSaveResult r = SaveMainContact(f.db, f.contact, QString());
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QVERIFY(r.custNo >= kFirstCustNo);
    QCOMPARE(f.contact.state(), RecordState::Browse);
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_c_cust_no")).toInt(), 20001);
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_ID")).toString(), QString::number(r.custNo));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("5678"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_com_no")).toString(), QStringLiteral("7001"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_tel")).toString(), QStringLiteral("02-1234-5678"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_tel_1")).toString(), QStringLiteral("12345678"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_hp")).toString(), QStringLiteral("010-2345-6789"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_nm_1")).toString(), QStringLiteral("거래처"));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_last_ord_date")).toString(), QStringLiteral("2008-01-01"));
    QVERIFY(f.listed(QString()).contains(r.custNo));

    // A later save of the contact: a typed ID and password; the ID becomes the number again.
    RecordEditor again = MakeCustomerRecord();
    QVERIFY(again.read(f.db, QStringLiteral("test"), CustomerRecordKey(r.custNo)));
    QVERIFY(again.startEdit());
    again.setValue(kCustomerPart, C::f_cust_ID, QStringLiteral("other"));
    QVERIFY(SaveMainContact(f.db, again, QStringLiteral("9999")).outcome.ok());
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_ID")).toString(), QString::number(r.custNo));
    QCOMPARE(f.stored(r.custNo, QStringLiteral("f_cust_PW")).toString(), QStringLiteral("9999"));
  }

  void checks_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    QTest::newRow("name") << "f_cust_nm" << kContactNoNameText << int(ContactField::Name);
    QTest::newRow("base dong") << "f_s_point" << kContactNoDongText << int(ContactField::BaseDong);
    QTest::newRow("base dong code") << "f_s_point_cd" << kContactNoDongCodeText << int(ContactField::BaseDong);
  }
  void checks() {
    QFETCH(QString, column);
    QFETCH(QString, message);
    QFETCH(int, field);
    Fixture f;
    f.startNew();
    const TableDef &t = CustomerRecordTable();
    f.contact.setValue(kCustomerPart, t.columns[t.columnIndex(column)], QStringLiteral("  "));
    const ContactSaveResult r = SaveMainContact(f.db, f.contact, QString());
    QCOMPARE(r.outcome.result, SaveResult::Refused);
    QCOMPARE(r.outcome.message, message);
    QCOMPARE(int(r.focus), field);
    QCOMPARE(f.contact.state(), RecordState::Insert);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_com_no = '7001'")).toInt(), 4);
  }

  void nothingToSaveAndNumberGivesUp() {
    Fixture f;
    QCOMPARE(SaveMainContact(f.db, f.contact, QString()).outcome.message, kContactNothingText);
    f.tdb.exec(QStringLiteral("ALTER FUNCTION svr_get_new_custno() RENAME TO svr_get_new_custno_gone"));
    f.startNew();
    const ContactSaveResult r = SaveMainContact(f.db, f.contact, QString());
    QVERIFY(!r.outcome.ok());
    QCOMPARE(r.outcome.message, ErrorMessage(7, false));
    QCOMPARE(f.contact.state(), RecordState::Insert);
  }

  // A new contact's number against a database that does not answer: the save stops at the first
  // request as an outage (silent: within its read bound), with no text, the contact still new and
  // nothing stored.
  void numberRequestStopsAsOutage_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("gone");  // the request's reply lost and every connect refused after it
    QTest::newRow("silent") << int(DbState::Silent) << false;
    QTest::newRow("refused") << int(DbState::Refused) << false;
    QTest::newRow("database gone") << int(DbState::Free) << true;
  }
  void numberRequestStopsAsOutage() {
    QFETCH(int, state);
    QFETCH(bool, gone);
    Fixture f;
    f.startNew();
    CheckBench b(f.tdb, DbState(state));
    if (gone) b.proxy.dropReply(QStringLiteral("svr_get_new_custno"), 1, 100);
    const ContactSaveResult r = SaveMainContact(b.db, f.contact, QString());
    const qint64 took = b.took();
    b.proxy.setSilent(false);
    QVERIFY(r.unreachable);
    QCOMPARE(r.outcome.result, SaveResult::Unreachable);
    QCOMPARE(r.outcome.message, QString());
    QCOMPARE(f.contact.state(), RecordState::Insert);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_customer WHERE f_cust_nm = '새거래처'")).toInt(), 0);
    QVERIFY2(took < CheckBench::kOneBoundMs, qPrintable(QString::number(took)));
  }

  void unlinkOnlyClearsTheLink() {
    Fixture f;
    QVERIFY(UnlinkMainContact(f.db, f.owner, 20002));
    QCOMPARE(f.stored(20002, QStringLiteral("f_c_cust_no")).toInt(), 0);
    QCOMPARE(f.stored(20002, QStringLiteral("f_cust_nm")).toString(), QStringLiteral("대한상사"));
    QCOMPARE(f.listed(QString()), QList<int>{20003});
    // The other company's customer with the same link is not the owner's contact.
    QVERIFY(UnlinkMainContact(f.db, f.owner, 20005));
    QCOMPARE(f.stored(20005, QStringLiteral("f_c_cust_no")).toInt(), 20001);
  }

  void extraPhones() {
    Fixture f;
    const ExtraPhoneOwner owner{7, QStringLiteral("7001"), QStringLiteral("100"), 20001, QStringLiteral("대한물산")};
    const auto count = [&f] {
      return f.tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_tel_h WHERE f_com_no = '7001'")).toInt();
    };
    QCOMPARE(AddExtraPhone(f.db, owner, QStringLiteral(" 123456 ")), PhoneAddResult::TooShort);
    QCOMPARE(count(), 0);
    QString formatted;
    QCOMPARE(AddExtraPhone(f.db, owner, QStringLiteral("(02)1234-5678"), &formatted), PhoneAddResult::Stored);
    QCOMPARE(formatted, QStringLiteral("02-1234-5678"));
    QCOMPARE(f.tdb
                 .scalar(QStringLiteral("SELECT f_tel_1 || '/' || f_tel_2 || '/' || f_cid_YN || '/' || f_cust_nm"
                                        " FROM q_tel_h WHERE f_cust_no = 20001"))
                 .toString(),
             QStringLiteral("12345678/5678/00/대한물산"));
    QStringList phones;
    QVERIFY(LoadCustomerPhones(f.db, QStringLiteral("7001100"), 20001, phones));
    QCOMPARE(phones, QStringList{QStringLiteral("02-1234-5678")});
    // No customer number: nothing stored.
    ExtraPhoneOwner unsaved = owner;
    unsaved.custNo = 0;
    QCOMPARE(AddExtraPhone(f.db, unsaved, QStringLiteral("010-9999-8888")), PhoneAddResult::Failed);
    QCOMPARE(count(), 1);
    // Deleting leaves the customer's own numbers; a second delete finds nothing.
    QVERIFY(DeleteExtraPhone(f.db, owner, QStringLiteral("02-1234-5678")));
    QVERIFY(!DeleteExtraPhone(f.db, owner, QStringLiteral("02-1234-5678")));
    QCOMPARE(count(), 0);
    QCOMPARE(f.stored(20001, QStringLiteral("f_cust_tel")).toString(), QStringLiteral("02-111-1111"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCustomerContacts)
#include "tst_customer_contacts.moc"
