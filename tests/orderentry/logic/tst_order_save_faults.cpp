// Several workstations save orders at once through a proxy that injects random faults (replies
// lost after the server carried a statement out, connections cut, the server silent for a while):
// every order reported saved is stored exactly once, every order reported unreachable is either
// absent or found stored by the numbers it holds, and no save of a workstation's own order is
// ever reported as changed by someone else. New drivers saved from the register under the same
// kind of faults: never stored twice, never half, never reported failed while stored, and no
// driver number given twice. Orders handed to another company: the hand-over and its history row
// stored together or not at all, once, and signalled only when reported stored. The full-size runs
// are bench/bench_save_faults.
#include "support/save_faults.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstOrderSaveFaults : public QObject {
  Q_OBJECT

 private slots:
  void randomFaults() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    constexpr int kWorkstations = 4;
    constexpr int kSaves = 120;
    const SaveFaultOutcomes o = RunSaveFaults(tdb, kWorkstations, kSaves, 20261215);
    const SaveFaultCheck c = CheckSaveFaults(tdb, o);
    qInfo(
        "%d workstations x %d saves, %d faults: %lld saved, %lld unreachable with numbers (%d stored after all), "
        "%d without numbers, %d updates saved, %d unknown; longest save %lld ms",
        kWorkstations, kSaves, o.faults, qint64(o.posted.size()), qint64(o.held.size()), c.storedAfterAll,
        o.unreachableWithoutNumbers, o.updates, o.updatesUnknown, o.longestMs);
    QCOMPARE(c.missing, 0);
    QCOMPARE(c.duplicated, 0);
    QCOMPARE(c.wrongRow, 0);
    QCOMPARE(o.changed, 0);
    QCOMPARE(o.refused, 0);
    QVERIFY(o.posted.size() > kWorkstations * kSaves / 2);
  }

  void randomFaultsOfDriverSaves() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    constexpr int kStations = 4;
    constexpr int kSaves = 25;
    const DriverFaultOutcomes o = RunDriverSaveFaults(tdb, kStations, kSaves, 20261217);
    const DriverFaultCheck c = CheckDriverSaveFaults(tdb, o);
    qInfo("%d stations x %d drivers, %d faults: %lld saved, %lld failed, %lld unknown; longest press %lld ms",
          kStations, kSaves, o.faults, qint64(o.saved.size()), qint64(o.failed.size()), qint64(o.unknown.size()),
          o.longestMs);
    QCOMPARE(c.duplicated, 0);
    QVERIFY2(c.failedButStored == 0, qPrintable(c.failedButStoredWhy.join(QLatin1String("; "))));
    QCOMPARE(c.savedIncomplete, 0);
    QCOMPARE(c.numbersTwice, 0);
    QVERIFY(o.saved.size() > kStations * kSaves / 2);
  }

  void randomFaultsOfHandOvers() {
    TestDatabase tdb;
    QVERIFY(tdb.isValid());
    constexpr int kWorkstations = 4;
    constexpr int kOrders = 25;
    const PassFaultOutcomes o = RunPassFaults(tdb, kWorkstations, kOrders, 20261218);
    const PassFaultCheck c = CheckPassFaults(tdb, o);
    qInfo("%d workstations x %d hand-overs, %d faults: %lld applied, %lld not stored, %lld unknown, %d signals",
          kWorkstations, kOrders, o.faults, qint64(o.applied.size()), qint64(o.notStored.size()),
          qint64(o.unknown.size()), o.signalsSent);
    QCOMPARE(c.appliedMissing, 0);
    QCOMPARE(c.storedAnyway, 0);
    QCOMPARE(c.half, 0);
    QCOMPARE(c.twice, 0);
    QCOMPARE(o.signalsSent, int(o.applied.size()));
    // Each hand-over is tried once under this density of faults: many end unknown; some must go through.
    QVERIFY(o.applied.size() >= 5);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstOrderSaveFaults)
#include "tst_order_save_faults.moc"
