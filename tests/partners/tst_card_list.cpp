// The card approval list's search and its rows: the period cut to 180 days, one day by equality,
// the company condition by side and company item with the key list bound, the kind and approval
// number conditions, run against the database; a list row's cancellation request with its order;
// the receipt SMS text.
#include "core/db/connection.h"
#include "partners/card/card_list.h"
#include "support/test_db.h"

#include <QSqlField>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Checks the card list in two ways: CardListStatement's SQL and bound values are inspected
// directly, then the same kind of statement is run by ReadListRows against rows each case inserts
// itself. The found approval numbers are joined into one text, so the order of rows counts as well
// as their presence. The remaining cases need no database: they build a cancellation from a
// hand-made record and compare receipt texts.
class TstCardList : public QObject {
  Q_OBJECT

 private slots:
  void period() {
    const QDate end(2026, 12, 14);
    // A start 200 days back is moved to 180 days back; the next line shows that exactly 180 is
    // still allowed and left alone.
    QCOMPARE(CardListStart(end.addDays(-200), end), end.addDays(-180));
    QCOMPARE(CardListStart(end.addDays(-180), end), end.addDays(-180));
    CardListFilter f;
    f.from = f.to = end;
    f.allCompanies = true;
    const ListStatement s = CardListStatement(f, Dialect());
    // With equal ends the date is one equality with one bound value instead of a range, and the
    // default role with all companies adds no company condition, so ORDER BY follows at once.
    QVERIFY(s.sql.contains("WHERE h.f_in_date = ? ORDER BY h.f_no"));
    QCOMPARE(s.values, QVariantList{"2026-12-14"});
    QCOMPARE(s.label, QString("frame_S2b1.set_Card_History"));
  }

  // Which rows each side and company item finds (rows of 1001/100 approving at its own terminal,
  // of 1002/100 approving at 1001/100's, and of 2001/100 in another group).
  void companies_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("found");
    QTest::newRow("association, all, both sides") << 0 << true << 0 << QStringList() << "A1,A2,A3";
    // The master differs from the association by its group: grpNo is 1, so A3 of group 2 drops
    // out.
    QTest::newRow("master, all, both") << 1 << true << 0 << QStringList() << "A1,A2";
    QTest::newRow("member, all, keys, both") << 4 << true << 0 << QStringList{"1001100"} << "A1,A2";
    // Both companies' keys are bound, yet A2 stays out: side 1 does not take a row of 1002
    // approved at 1001's terminal merely because its company is in the list.
    QTest::newRow("member, all, keys, 승인") << 4 << true << 1 << QStringList{"1001100", "1002100"} << "A1";
    QTest::newRow("member, all, keys, 승인대행") << 4 << true << 2 << QStringList{"1001100"} << "A2";
    // An empty key list has to find nothing. Dropping the condition instead would show a member
    // every company's approvals.
    QTest::newRow("member, all, no keys") << 4 << true << 0 << QStringList() << "";
    // With all off, comNo and comsNo pick the company and the empty key list does not matter. A2
    // is found through its terminal, 1001/100.
    QTest::newRow("one company, both sides") << 0 << false << 0 << QStringList() << "A1,A2";
    QTest::newRow("one company, 승인") << 0 << false << 1 << QStringList() << "A1";
  }
  void companies() {
    QFETCH(int, role);
    QFETCH(bool, all);
    QFETCH(int, side);
    QFETCH(QStringList, keys);
    QFETCH(QString, found);
    TestDatabase tdb;
    if (!tdb.isValid()) QSKIP("no test database");
    DbConnection db("list");
    QVERIFY(SetDBConnection(0, db));
    const QString insert =
        "INSERT INTO q_credit_history_new (f_order_no, f_in_date, f_appr_no, f_service_gubun, f_balance, f_grp_no, "
        "f_com_no, f_coms_no, f_in_com_no, f_in_coms_no, f_app_grp_no, f_app_com_no, f_app_coms_no) "
        "VALUES (?, '2026-12-14', ?, '00', ?, ?, ?, '100', ?, '100', ?, ?, '100')";
    // After the number, the values are balance, group, ordering company (twice) and the terminal's
    // group and company. The branch is 100 throughout.
    QVERIFY(tdb.exec(insert, {500001, "A1", 0, 1, "1001", "1001", 1, "1001"}));
    QVERIFY(tdb.exec(insert, {500002, "A2", 1, 1, "1002", "1002", 1, "1001"}));
    QVERIFY(tdb.exec(insert, {500003, "A3", 1, 2, "2001", "2001", 2, "2001"}));
    CardListFilter f;
    f.from = QDate(2026, 12, 1);
    f.to = QDate(2026, 12, 31);
    f.ownRole = role;
    f.allCompanies = all;
    f.side = side;
    f.keys = keys;
    f.grpNo = 1;
    f.comNo = "1001";
    f.comsNo = "100";
    ListRows rows;
    QVERIFY(ReadListRows(db, CardListStatement(f, db.dialect()), rows));
    QStringList got;
    for (int i = 0; i < rows.size(); ++i) got << rows.text(i, "f_appr_no").trimmed();
    // The statement sorts by f_no, so the expected text lists the rows as they were inserted.
    QCOMPARE(got.join(','), found);
    // Row 0 exists only when something was found; its company name must then be filled.
    if (!got.isEmpty()) QCOMPARE(rows.text(0, "f_comnm").isEmpty(), false);
  }

  // "미확인" rows without an order; "기타" neither approvals nor cancellations; the approval number
  // as a prefix, its wildcards literal.
  void kindAndNumber() {
    TestDatabase tdb;
    if (!tdb.isValid()) QSKIP("no test database");
    DbConnection db("list");
    QVERIFY(SetDBConnection(0, db));
    const QString insert =
        "INSERT INTO q_credit_history_new (f_order_no, f_in_date, f_appr_no, f_service_gubun) "
        "VALUES (?, '2026-12-14', ?, ?)";
    // Order number -1 marks a row without an order. The % in its approval number is there for the
    // wildcard check at the end.
    QVERIFY(tdb.exec(insert, {-1, "12%45", "00"}));
    QVERIFY(tdb.exec(insert, {500001, "12345", "01"}));
    QVERIFY(tdb.exec(insert, {500002, "99999", "02"}));
    CardListFilter f;
    f.from = f.to = QDate(2026, 12, 14);
    f.allCompanies = true;
    // The lambda changes the shared filter, so period and companies stay as set above. A failed
    // read returns "error", which cannot pass for an empty result.
    auto find = [&](int kind, const QString &apprNo) {
      f.kind = kind;
      f.apprNo = apprNo;
      ListRows rows;
      if (!ReadListRows(db, CardListStatement(f, db.dialect()), rows)) return QString("error");
      QStringList got;
      for (int i = 0; i < rows.size(); ++i) got << rows.text(i, "f_appr_no").trimmed();
      return got.join(',');
    };
    QCOMPARE(find(0, ""), QString("12%45,12345,99999"));
    QCOMPARE(find(1, ""), QString("12%45"));
    QCOMPARE(find(2, ""), QString("12345"));
    // Were % left as a wildcard, 12345 would match too; taken literally, only 12%45 begins with
    // "12%".
    QCOMPARE(find(0, "12%"), QString("12%45"));
  }

  // A list row's cancellation carries its order's number and, for ONOFF, the sequence and date.
  void cancelRequest() {
    QSqlRecord row;
    const QVariantList values{"ONOFF", "MKEY1 ", 500036, 1,          "1002", "100",   1,           "1001",
                              "100",   330,      11000,  "B0000001", "TID9", "SEQ7 ", "2026-12-14"};
    // Names and values pair up by position, so a column added to one list needs its value at the
    // same place in the other.
    const QStringList names{"f_vender",     "f_mkey",       "f_order_no",   "f_in_grp_no",   "f_in_com_no",
                            "f_in_coms_no", "f_app_grp_no", "f_app_com_no", "f_app_coms_no", "f_card_fee",
                            "f_in_amt",     "f_appr_no",    "f_tid",        "f_seq_no",      "f_in_date"};
    for (int i = 0; i < names.size(); ++i) {
      // The field takes its type from the value, so numbers stay numbers in the record.
      QSqlField field(names[i], values[i].metaType());
      field.setValue(values[i]);
      row.append(field);
    }
    const CardRequest r = CardCancelRequest(row, {1, "1001", "100", "bgadmin", "1", "관리자"});
    QCOMPARE(r.orderNo, 500036);
    QCOMPARE(r.cancel, 1);
    QCOMPARE(r.merchantId, QString("MKEY1"));
    QCOMPARE(r.amount, 11000);
    QCOMPARE(r.approvalNo, QString("B0000001"));
    QCOMPARE(r.seqNo, QString("SEQ7"));
    // The row's 2026-12-14 loses its dashes for the vendor.
    QCOMPARE(r.cancelDate, QString("20261214"));
    // Joined to check three companies at once: order 1002, terminal 1001, own 1001. A swap of the
    // first two would show.
    QCOMPARE(r.orderComNo + r.cardComNo + r.ownComNo, QString("100210011001"));
    QCOMPARE(CardVendorKindOf(" SMARTRO "), 3);
    QCOMPARE(CardVendorKindOf("KICC"), 0);
  }

  void receiptText() {
    QCOMPARE(CardReceiptSmsText("https://pay.example.kr", " SEQ7 "),
             QString("신용카드전표 https://pay.example.kr/api/receipt/card.html?tran_seq=SEQ7"));
    // An address that is not a web one, or is empty, gives no text at all rather than a message
    // with a broken link.
    QCOMPARE(CardReceiptSmsText("ftp://pay.example.kr", "SEQ7"), QString());
    QCOMPARE(CardReceiptSmsText("", "SEQ7"), QString());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstCardList)
#include "tst_card_list.moc"
