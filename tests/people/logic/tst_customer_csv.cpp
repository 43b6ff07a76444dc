// The customer lists' CSV lines and file: commas removed, a two-line memo on one line, "-" for an
// empty text, the last column in single quotes with inner ones doubled, a formula kept as text; the
// file in code page 949 with CR LF, and a stopped write keeping the rows done.
#include "core/text/cp949.h"
#include "people/logic/customer_csv.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

class TestCustomerCsv : public QObject {
  Q_OBJECT
 private slots:
  void lines_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("line");
    QTest::newRow("commas") << QStringList{"a,b", "x"} << "ab,'x'";
    QTest::newRow("memo on one line") << QStringList{" 첫줄\r\n둘째줄 ", "x"} << "첫줄 둘째줄,'x'";
    QTest::newRow("empty cells") << QStringList{"", "  "} << "-,-";
    QTest::newRow("quote in the last") << QStringList{"1", "it's"} << "1,'it''s'";
    QTest::newRow("formula stays text") << QStringList{"=1+1", "@SUM(A1)", "x"} << "'=1+1,'@SUM(A1),'x'";
    QTest::newRow("negative number") << QStringList{"-5000", "+"} << "-5000,'+'";
    QTest::newRow("amount with grouping") << QStringList{"1,234,567", "-"} << "1234567,-";
  }
  void lines() {
    QFETCH(QStringList, cells);
    QFETCH(QString, line);
    QCOMPARE(CustomerCsvLine(cells), line);
  }

  void fileNames() {
    QCOMPARE(CustomerCsvFileName(CustomerCsvList::Customers), QStringLiteral("MV-S6-1"));
    QCOMPARE(CustomerCsvFileName(CustomerCsvList::Groups), QStringLiteral("MV-S6-4"));
    for (CustomerCsvList l : {CustomerCsvList::Discounts, CustomerCsvList::NewCustomers, CustomerCsvList::MainContacts})
      QCOMPARE(CustomerCsvFileName(l), QStringLiteral("MV-S6-7"));
  }

  void fileAndStop() {
    QTemporaryDir dir;
    const QString path = dir.filePath("MV-S6-7.csv");
    const QList<QStringList> rows{{"홍길동", "메모"}, {"김,철수", ""}, {"박", "x"}};
    const auto cells = [&rows](int i) { return rows[i]; };
    QCOMPARE(WriteCustomerCsv(path, {" 고객명 ", ""}, 3, cells, {}), ExportOutcome::Written);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(FromCp949(f.readAll()), QStringLiteral("고객명,-\r\n홍길동,'메모'\r\n김철수,-\r\n박,'x'\r\n"));
    f.close();
    // Customers' data: readable by its user alone, as every export.
    QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // Stopped before the third row: the two rows done are written.
    QCOMPARE(WriteCustomerCsv(path, {"고객명", "메모"}, 3, cells, [](int done) { return done < 2; }),
             ExportOutcome::Cancelled);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(FromCp949(f.readAll()), QStringLiteral("고객명,메모\r\n홍길동,'메모'\r\n김철수,-\r\n"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TestCustomerCsv)
#include "tst_customer_csv.moc"
