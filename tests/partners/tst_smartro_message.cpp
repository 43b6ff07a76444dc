// The SMARTRO gateway's message: the request's fields at their byte offsets for an approval and a
// cancellation, the transaction key, the VAT's rounding, the reply cut into its fields, and the
// trace's mask of the card track.
#include "partners/card/smartro_message.h"

#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 30, 5, 123));

// Request field k (1 to 40) as bytes.
QByteArray fieldOf(const QByteArray &message, int k) {
  int at = 4;
  for (int i = 0; i < k - 1; ++i) at += kSmartroWidths[size_t(i)];
  return message.mid(at, kSmartroWidths[size_t(k - 1)]);
}

CardRequest approval(int amount, const QString &cardNo = QStringLiteral("1234567890123456")) {
  CardRequest r;
  r.merchantId = QStringLiteral("SM12345678901");
  r.cardNo = cardNo;
  r.expiryYear = QStringLiteral("28");
  r.expiryMonth = QStringLiteral("03");
  r.amount = amount;
  return r;
}

}  // namespace

class TstSmartroMessage : public QObject {
  Q_OBJECT

 private slots:
  void approvalRequest() {
    const QString key = SmartroTransactionKey(kNow, QStringLiteral("1001"), QStringLiteral("12"));
    QCOMPARE(key, QString("20261214093005123"
                          "1001"
                          "120000000"));
    const QByteArray m = BuildSmartroRequest(approval(10000), kNow, key);
    QCOMPARE(m.size(), kSmartroRequestBytes);
    QVERIFY(m.startsWith("06986200"));
    const QList<QPair<int, QByteArray>> fields{
        {2, "0000"},
        {5, "SM12345678"},
        {7, "20261214093005"},
        {8, key.toLatin1()},
        {10, "1" + QByteArray(47, ' ')},
        {11, "02"},
        {12, QByteArray("1234567890123456=2803").leftJustified(40, ' ')},
        {13, "00"},
        {14, "410"},
        {15, "000000010000"},
        {16, "000000000000"},
        {17, "000000000909"},
        {25, QByteArray(30, ' ')},
        {26, " "},
        {32, "POS"},
        {40, QByteArray(24, ' ')},
    };
    for (const auto &[k, value] : fields) QCOMPARE(fieldOf(m, k), value);
  }

  // A 15-digit card's track is padded to 40; a verification text adds at most 13 characters and
  // flags field 26.
  void track_data() {
    QTest::addColumn<QString>("cardNo");
    QTest::addColumn<QString>("verification");
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<QByteArray>("flag");
    QTest::newRow("15 digits") << "123456789012345"
                               << "" << QByteArray("123456789012345=2803") << QByteArray(" ");
    QTest::newRow("verification cut to 13")
        << "1234567890123456"
        << "ABCDEFGHIJKLMNOP" << QByteArray("1234567890123456=2803ABCDEFGHIJKLM") << QByteArray("1");
  }
  void track() {
    QFETCH(QString, cardNo);
    QFETCH(QString, verification);
    QFETCH(QByteArray, track);
    QFETCH(QByteArray, flag);
    CardRequest r = approval(10000, cardNo);
    r.verification = verification;
    const QByteArray m = BuildSmartroRequest(r, kNow, QString(30, QLatin1Char('K')));
    QCOMPARE(fieldOf(m, 12), track.leftJustified(40, ' '));
    QCOMPARE(fieldOf(m, 26), flag);
  }

  void cancellationRequest() {
    CardRequest r = approval(10000, {});
    r.cancel = 1;
    r.terminalId = QStringLiteral(" TID00000000001 ");
    const QByteArray m = BuildSmartroRequest(r, kNow, QString(30, QLatin1Char('K')));
    QCOMPARE(m.size(), kSmartroRequestBytes);
    QVERIFY(m.startsWith("06986400"));
    QCOMPARE(fieldOf(m, 12), QByteArray(40, ' '));
    QCOMPARE(fieldOf(m, 15), QByteArray("000000010000"));
    QCOMPARE(fieldOf(m, 16), QByteArray(12, ' '));
    QCOMPARE(fieldOf(m, 17), QByteArray(12, ' '));
    QCOMPARE(fieldOf(m, 25), QByteArray("TID00000000001").leftJustified(30, ' '));
  }

  // amount - amount / 1.1 to the whole won.
  void vat_data() {
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("vat");
    QTest::newRow("10,000") << 10000 << 909;
    QTest::newRow("1,100") << 1100 << 100;
    QTest::newRow("11") << 11 << 1;
    QTest::newRow("rounded up") << 1000 << 91;
    QTest::newRow("0") << 0 << 0;
  }
  void vat() {
    QFETCH(int, amount);
    QFETCH(int, vat);
    QCOMPARE(SmartroVat(amount), vat);
  }

  // The reply's fields by the request's widths; a short reply leaves the fields past it empty, the
  // message is read from code page 949.
  void reply() {
    QByteArray r = QByteArray("0698") + "6210" + "0000";
    r += QByteArray("\xc1\xa4\xbb\xf3\xbd\xc2\xc0\xce").leftJustified(100, ' ');  // 정상승인
    const QStringList f = CutSmartroReply(r);
    QCOMPARE(f.size(), kSmartroFields + 2);
    QCOMPARE(f[0], QString("0698"));
    QCOMPARE(f[1], QString("6210"));
    QCOMPARE(f[2], QString("0000"));
    QCOMPARE(f[3].trimmed(), QString("정상승인"));
    QCOMPARE(f[4], QString());
    QCOMPARE(f[25], QString());

    CardRequest a = approval(10000);
    QByteArray full = BuildSmartroRequest(a, kNow, QString(30, QLatin1Char('K')));
    full.replace(4 + 4 + 4 + 100 + 10 + 10 + 6 + 14 + 30 + 20 + 48 + 2 + 40 + 2 + 3 + 12 + 12 + 12 + 1 + 13 + 16, 12,
                 "A00000000001");
    const QStringList g = CutSmartroReply(full + QByteArray(1000, 'x'));
    QCOMPARE(g[15], QString("000000010000"));
    QCOMPARE(g[21], QString("A00000000001"));
    QCOMPARE(g[41].size(), 1000);
  }

  // The trace shows the card number masked, no expiry, and the merchant key by its last four.
  void traceMasksTheTrack() {
    const QByteArray m = BuildSmartroRequest(approval(10000), kNow, QString(30, QLatin1Char('K')));
    const QString t = SmartroTraceText(m);
    QVERIFY(t.contains("1234-****-****-3456"));
    QVERIFY(!t.contains("567890"));
    QVERIFY(!t.contains("=2803"));
    QVERIFY(t.contains("******5678 "));
    QVERIFY(!t.contains("SM1234"));
    QCOMPARE(t.size(), m.size());  // the track keeps its width
    QCOMPARE(MaskCardNumber("1234567890123456"), QString("1234-****-****-3456"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstSmartroMessage)
#include "tst_smartro_message.moc"
