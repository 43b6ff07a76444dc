// Several workstations save orders at once through a proxy that injects random faults (replies
// lost after the server carried a statement out, connections cut, the server silent for a while):
// every order reported saved is stored exactly once, every order reported unreachable is either
// absent or found stored by the numbers it holds, and no save of a workstation's own order is
// ever reported as changed by someone else. The full-size run is bench/bench_save_faults.
#include "support/save_faults.h"
#include "support/test_db.h"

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
    qInfo("%d workstations x %d saves, %d faults: %lld saved, %lld unreachable with numbers (%d stored after all), "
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
};

QTEST_GUILESS_MAIN(TstOrderSaveFaults)
#include "tst_order_save_faults.moc"
