// The regional transfer's panel: it opens on the start's region; "OK" offers the current partner,
// and nothing on a region without partners.
#include "orderentry/logic/transfer_partners.h"
#include "orderentry/transfer_panel.h"
#include "support/test_db.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// One slot drives a single panel through a whole session, so each step starts from the state the
// one before left, and the signal spy counts across all of them.
class TstTransferPanel : public QObject {
  Q_OBJECT

 private slots:
  void panel() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    TransferPanel panel(nullptr);
    panel.setConnection(&tdb.db());
    QSignalSpy chosen(&panel, &TransferPanel::partnerChosen);
    // The region comes from the leading digits of the area code: 14010001 selects the entry that
    // starts with 14.
    panel.openForArea(QStringLiteral("14010001"));
    QCOMPARE(panel.ComboBox6->currentText(), QStringLiteral("14 제주"));
    QCOMPARE(panel.Panel5->text(), QStringLiteral("0"));
    QVERIFY(!panel.DBAdvGrid3->isEnabled());
    panel.confirm();
    QCOMPARE(chosen.size(), 0);

    panel.openForArea(QStringLiteral("09010001"));
    QCOMPARE(panel.ComboBox6->currentText(), QStringLiteral("09 서울"));
    QCOMPARE(panel.Panel5->text(), QStringLiteral("2"));
    QVERIFY(panel.DBAdvGrid3->isEnabled());
    QCOMPARE(panel.model().rows().first().comName, QStringLiteral("다온퀵"));
    // Row 1 is the second of the two partners, so the 2001 in the signal proves that Return offers
    // the current row and not the first.
    panel.DBAdvGrid3->setCurrentIndex(panel.model().index(1, 1));
    QTest::keyClick(panel.DBAdvGrid3, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].value<TransferPartner>().comNo, QStringLiteral("2001"));

    // Changing the region by hand has to reload the partners at once, without another openForArea:
    // the count drops from 2 to 1.
    panel.ComboBox6->setCurrentIndex(1);  // "02 경기"
    QCOMPARE(panel.Panel5->text(), QStringLiteral("1"));
  }
};

DRAV2_TEST_MAIN(TstTransferPanel)
#include "tst_transfer_panel.moc"
