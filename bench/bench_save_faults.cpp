// The order save under random faults at full size: workstations saving orders at once through a
// proxy that loses replies after the server carried a statement out, cuts every connection and
// goes silent now and then. Prints what the workstations were told and what the database holds:
// orders lost or duplicated, unreachable ones stored after all, false "changed", the longest save.
// With "drivers" first, new drivers saved from the register instead: drivers stored twice or half,
// reported failed while stored, driver numbers given twice.
// Usage: bench_save_faults [workstations=16] [saves=600] [seed=20261215]
//        bench_save_faults drivers [stations=8] [saves=60] [seed=20261217]
#include "support/save_faults.h"
#include "support/test_db.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace drav::test;

namespace {

// The drivers' run; the figures it prints, and 0 when nothing was stored twice, half or against
// what the register was told.
int RunDrivers(TestDatabase &tdb, int stations, int saves, quint32 seed) {
  QElapsedTimer t;
  t.start();
  const DriverFaultOutcomes o = RunDriverSaveFaults(tdb, stations, saves, seed);
  const DriverFaultCheck c = CheckDriverSaveFaults(tdb, o);
  std::printf("%d stations x %d new drivers in %.1f s, %d faults\n", stations, saves, t.elapsed() / 1000.0, o.faults);
  std::printf("saved %lld, failed %lld, unknown after three presses %lld; longest press %lld ms\n",
              qint64(o.saved.size()), qint64(o.failed.size()), qint64(o.unknown.size()), o.longestMs);
  std::printf("stored twice %d, failed but stored %d, saved without both rows %d, driver numbers given twice %d\n",
              c.duplicated, c.failedButStored, c.savedIncomplete, c.numbersTwice);
  return c.duplicated == 0 && c.failedButStored == 0 && c.savedIncomplete == 0 && c.numbersTwice == 0 ? 0 : 2;
}

// The orders' run, likewise.
int RunOrders(TestDatabase &tdb, int workstations, int saves, quint32 seed) {
  QElapsedTimer t;
  t.start();
  const SaveFaultOutcomes o = RunSaveFaults(tdb, workstations, saves, seed);
  const SaveFaultCheck c = CheckSaveFaults(tdb, o);
  const int total = workstations * saves;
  std::printf("%d workstations x %d saves (%d new orders, %d updates tried) in %.1f s, %d faults\n", workstations,
              saves, total, o.updates + o.updatesUnknown + o.changed, t.elapsed() / 1000.0, o.faults);
  std::printf("saved %lld; unreachable with numbers %lld (stored after all %d); without numbers %d; refused %d\n",
              qint64(o.posted.size()), qint64(o.held.size()), c.storedAfterAll, o.unreachableWithoutNumbers, o.refused);
  std::printf("updates saved %d, unknown %d, reported changed %d\n", o.updates, o.updatesUnknown, o.changed);
  std::printf("lost %d, duplicated %d, held number with another order %d; longest save %lld ms\n", c.missing,
              c.duplicated, c.wrongRow, o.longestMs);
  return c.missing == 0 && c.duplicated == 0 && c.wrongRow == 0 && o.changed == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  const bool drivers = args.size() > 1 && args[1] == QLatin1String("drivers");
  if (drivers) args.removeAt(1);
  const int stations = args.size() > 1 ? args[1].toInt() : drivers ? 8 : 16;
  const int saves = args.size() > 2 ? args[2].toInt() : drivers ? 60 : 600;
  const quint32 seed = args.size() > 3 ? args[3].toUInt() : drivers ? 20261217u : 20261215u;
  TestDatabase tdb;
  if (!tdb.isValid()) {
    std::fprintf(stderr, "bench_save_faults: no test database (scripts/db.sh start && scripts/db.sh template)\n");
    return 1;
  }
  return drivers ? RunDrivers(tdb, stations, saves, seed) : RunOrders(tdb, stations, saves, seed);
}
