// The dialled numbers' rules without the window: a company choice and the two edits made into a
// row and checked before a save, the choices of the company list, and the table's generated read,
// which takes the rows of one call centre only, in the order they were entered.
#include "core/db/query.h"
#include "settings/logic/dnis_rows.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TestDnisRows : public QObject {
  Q_OBJECT

 private slots:
  void entriesMadeIntoRows_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("dnis");
    QTest::addColumn<QString>("rowText");  // company|branch|name|number
    QTest::addColumn<bool>("savable");
    QTest::newRow("whole") << "1001100 번개퀵서비스"
                           << " 0215885001 "
                           << "1001|100|번개퀵서비스|0215885001" << true;
    QTest::newRow("name with blanks") << "3001100 다온 퀵"
                                      << "0215885002"
                                      << "3001|100|다온 퀵|0215885002" << true;
    QTest::newRow("number of four") << "1001100 번개퀵서비스"
                                    << "1588"
                                    << "1001|100|번개퀵서비스|1588" << true;
    QTest::newRow("number too short") << "1001100 번개퀵서비스"
                                      << " 158 "
                                      << "1001|100|번개퀵서비스|158" << false;
    QTest::newRow("blank in the key") << "1001 10 번개"
                                      << "0215885001"
                                      << "1001|10|10 번개|0215885001" << false;
    QTest::newRow("no choice") << ""
                               << "0215885001"
                               << "|||0215885001" << false;
  }
  void entriesMadeIntoRows() {
    QFETCH(QString, choice);
    QFETCH(QString, dnis);
    QFETCH(QString, rowText);
    QFETCH(bool, savable);
    const TDnisRow row = DnisRowFromEntry(choice, dnis, QStringLiteral(" 02-555-1001 "));
    QCOMPARE(QStringList({row.comNo, row.comsNo, row.comNm, row.dnisNum}).join(QLatin1Char('|')), rowText);
    QCOMPARE(row.comTelnum, QStringLiteral("02-555-1001"));
    QCOMPARE(DnisRowSavable(row), savable);
  }

  // Entries without a key ("--전체--") are no choice; the rest keep the list's order.
  void companyChoices() {
    QVector<TCom_Info> companies(3);
    companies[0].ComKey = QStringLiteral("2001100");
    companies[0].f_com_nm = QStringLiteral("한빛콜센터");
    companies[1].f_com_nm = QStringLiteral("--전체--");
    companies[2].ComKey = QStringLiteral("1001100");
    companies[2].f_com_nm = QStringLiteral("번개퀵서비스");
    QCOMPARE(DnisCompanyChoices(companies), (QStringList{"2001100 한빛콜센터", "1001100 번개퀵서비스"}));
  }

  // The generated read of a call centre: its own rows, not those of another centre with the same
  // numbers; a row written in its scope reads back as it was entered.
  void readsOneCallCentre() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(DnisTable().check().isEmpty());
    QVERIFY(tdb.exec(QStringLiteral(
        "INSERT INTO q_cid_dnis (f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no, f_coms_no, f_com_nm,"
        " f_dnis_num, f_com_telnum) VALUES (1, '4001', '100', '1001', '100', '번개퀵서비스', '0215885001', '')")));
    DbConnection &db = tdb.db();
    const QVariantList centre = DnisScope({1, QStringLiteral("2001"), QStringLiteral("100")});
    const TDnisRow added = DnisRowFromEntry(QStringLiteral("3002100 신속퀵"), QStringLiteral("0215885009"),
                                            QStringLiteral("031-700-3002"));
    const BoundSql insert = InsertRowSql(DnisTable(), db.dialect(), centre, DnisRowValues(added));
    QVERIFY2(insert.ok(), qPrintable(insert.error));
    {
      DbQuery q(db, QStringLiteral("test.insert"));
      QVERIFY(q.exec(insert.sql, insert.values));
    }
    const BoundSql select = SelectRowsSql(DnisTable(), db.dialect(), centre);
    QVERIFY2(select.ok(), qPrintable(select.error));
    DbQuery q(db, QStringLiteral("test.select"));
    QVERIFY(q.exec(select.sql, select.values));
    QStringList read;
    while (q.next()) {
      QVariantMap values;
      for (const ColumnDef &c : DnisTable().columns) values.insert(c.name, q.value(c.name));
      const TDnisRow r = DnisRowFromValues(values);
      QVERIFY(r.idx > 0);
      read << QStringList({r.comNo, r.comsNo, r.comNm, r.dnisNum, r.comTelnum}).join(QLatin1Char('|'));
    }
    QCOMPARE(read,
             (QStringList{"1001|100|번개퀵서비스|0215885001|02-555-1001", "3001|100|다온퀵|0215885002|02-333-3001",
                          "3002|100|신속퀵|0215885003|031-700-3002", "3002|100|신속퀵|0215885009|031-700-3002"}));
    QCOMPARE(tdb.scalar(QStringLiteral("SELECT count(*) FROM q_cid_dnis WHERE f_call_com_no = '4001'")).toInt(), 1);
  }
};

DRAV2_TEST_GUILESS_MAIN(TestDnisRows)
#include "tst_dnis_rows.moc"
