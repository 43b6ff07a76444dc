// The regional transfer: the region of the order's start, the partners of a region by name, the
// commission by payment and the consignment of a chosen partner (none without one).
#include "orderentry/logic/transfer_partners.h"
#include "platform/mem_table.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Follows a transfer from the start's region code through the partner list and the commission to
// the consignment columns. Only regionAndPartners needs the test database; the other tests build
// their input in memory.
class TstTransferPartners : public QObject {
  Q_OBJECT

 private slots:
  void regionAndPartners() {
    // The region is found by the leading digits of the longer code, here "09". Codes without a
    // region give -1, which must be checked before it is used as an index.
    const int seoul = TransferRegionIndex(QStringLiteral("09010001"));
    QCOMPARE(TransferRegions().value(seoul), QStringLiteral("09 서울"));
    QCOMPARE(TransferRegionIndex(QStringLiteral("xx")), -1);
    QCOMPARE(TransferRegionIndex(QStringLiteral("17")), -1);

    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    const auto partners = LoadTransferPartners(tdb.db(), TransferRegions()[seoul]);
    QVERIFY(partners);
    QCOMPARE(partners->size(), 2);
    QCOMPARE(partners->at(0).comName, QStringLiteral("다온퀵"));  // by name
    QCOMPARE(partners->at(1).comName, QStringLiteral("한빛콜센터"));
    // A region without partners is a successful, empty result, distinct from a failed load, which
    // the check on the result itself would catch.
    const auto none = LoadTransferPartners(tdb.db(), QStringLiteral("14 제주"));
    QVERIFY(none);
    QVERIFY(none->isEmpty());
  }

  void commission_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<int>("commission");
    QTest::newRow("cash") << "00" << 20;
    QTest::newRow("collect on delivery") << "02" << 20;
    QTest::newRow("credit") << "01" << 30;
    QTest::newRow("remittance") << "03" << 30;
    QTest::newRow("card") << "04" << 30;
  }
  void commission() {
    QFETCH(QString, payment);
    QFETCH(int, commission);
    // One settings row with different rates, so the result tells which column was read: "00" and
    // "02" use the cash rate, the other codes the credit rate.
    MemTable initVal({QStringLiteral("f_tr_rate_cash"), QStringLiteral("f_tr_rate_credit")});
    initVal.appendRow({20, 30});
    QCOMPARE(TransferCommission(initVal, payment), commission);
  }

  void consign() {
    QVERIFY(!TransferConsign(nullptr, 20));
    TransferPartner p;
    p.grpNo = 1;
    p.comNo = QStringLiteral("3001");
    p.comsNo = QStringLiteral("100");
    p.comName = QStringLiteral("다온퀵");
    const auto c = TransferConsign(&p, 20);
    QVERIFY(c);
    QCOMPARE(c->f_k_cd, QStringLiteral("02"));
    QCOMPARE(c->f_kcom_no, QStringLiteral("3001"));
    QCOMPARE(c->f_k_susuryo, 20);
    QCOMPARE(c->f_k_orderFee_TransYN, QStringLiteral("01"));

    // An empty partner number gives no consignment, even with an amount of 3000.
    QVERIFY(!OrderPassConsign(1, QString(), QString(), QString(), 3000));
    const auto pass =
        OrderPassConsign(1, QStringLiteral("3001"), QStringLiteral("100"), QStringLiteral("다온퀵"), 3000);
    QVERIFY(pass);
    // A passed order carries its 3000 as an amount in f_k_susuryo_drvwo and leaves the percentage
    // at 0, whereas the transfer above stores 20 in f_k_susuryo.
    QCOMPARE(pass->f_k_cd, QStringLiteral("03"));
    QCOMPARE(pass->f_k_susuryo, 0);
    QCOMPARE(pass->f_k_susuryo_drvwo, 3000);
    QCOMPARE(pass->f_k_orderFee_TransYN, QStringLiteral("00"));
  }
};

DRAV2_TEST_MAIN(TstTransferPartners)
#include "tst_transfer_partners.moc"
