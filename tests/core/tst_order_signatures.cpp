// Signatures of an order: which row is which, and the picture a stored text gives.
#include "core/orders/order_signatures.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

int blackPixels(const QImage &image, int x0, int x1) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = x0; x <= x1; ++x) n += image.pixel(x, y) == qRgb(0, 0, 0);
  return n;
}

}  // namespace

class TstOrderSignatures : public QObject {
  Q_OBJECT

 private slots:
  // 1,043 characters fill the 55 rows; the appended "AA" leaves the last 12 pixels white.
  void fullSignatureFillsThePicture() {
    const QImage image = DrawSignature(QString(1043, QLatin1Char('/')));  // "/" is 63: six black pixels
    QCOMPARE(image.size(), QSize(kSignWidth, kSignHeight));
    QCOMPARE(blackPixels(image, 10, 123), 55 * 114 - 12);
    for (int x = 112; x <= 123; ++x) QCOMPARE(image.pixel(x, 54), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(111, 54), qRgb(0, 0, 0));
    QCOMPARE(blackPixels(image, 0, 9) + blackPixels(image, 124, 143), 0);
  }

  // Bits most significant first; missing or foreign characters paint white; extra ones are ignored.
  void decoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstRow");  // columns 10..21 of row 0
    QTest::newRow("g is 32") << QStringLiteral("gA") << QStringLiteral("100000000000");
    QTest::newRow("B is 1") << QStringLiteral("BB") << QStringLiteral("000001000001");
    QTest::newRow("foreign characters") << QStringLiteral("=\n") << QStringLiteral("000000000000");
    QTest::newRow("short text") << QStringLiteral("/") << QStringLiteral("111111000000");
  }
  void decoding() {
    QFETCH(QString, text);
    const QImage image = DrawSignature(text);
    QString row;
    for (int x = 10; x < 22; ++x) row += image.pixel(x, 0) == qRgb(0, 0, 0) ? QLatin1Char('1') : QLatin1Char('0');
    QTEST(row, "firstRow");
    QCOMPARE(DrawSignature(QString(2000, QLatin1Char('/'))).size(), QSize(kSignWidth, kSignHeight));
  }

  void rowsOfAnOrder() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    QVERIFY(
        tdb.exec(QStringLiteral("INSERT INTO q_pda_sign VALUES (500001, '01', ' done '), (500002, '02', 'first'),"
                                " (500002, '00', 'second')")));
    QString a = QStringLiteral("x"), b = QStringLiteral("y");
    QVERIFY(LoadOrderSignatures(tdb.db(), 500001, a, b));
    QCOMPARE(a, QString());  // only the completion signature: the left image stays hidden
    QCOMPARE(b, QStringLiteral("done"));
    QVERIFY(LoadOrderSignatures(tdb.db(), 500002, a, b));
    QVERIFY(a == QStringLiteral("first") || a == QStringLiteral("second"));
    QCOMPARE(b, QString());
    QVERIFY(!LoadOrderSignatures(tdb.db(), 500003, a, b));
    QVERIFY(a.isEmpty() && b.isEmpty());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstOrderSignatures)
#include "tst_order_signatures.moc"
