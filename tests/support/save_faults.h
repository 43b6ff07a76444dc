#pragma once
// Workstations saving orders at once through a proxy that injects random faults: the workload of
// the order save's fault test and of its full-size benchmark.
#include "core/db/profiles.h"
#include "orderentry/logic/order_save.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace drav::test {

class TestDatabase;

// What the workstations were told.
struct SaveFaultOutcomes {
  QList<int> posted;                  // new orders reported saved (their numbers)
  QList<QPair<int, QString>> held;    // new orders reported unreachable with numbers: number, text
  int unreachableWithoutNumbers = 0;  // never stored: no numbers were taken
  int updates = 0;                    // updates of the workstation's own orders reported saved
  int updatesUnknown = 0;             // updates reported unreachable or exhausted
  int changed = 0;                    // updates reported changed by someone else
  int refused = 0;
  qint64 longestMs = 0;  // the longest save
  int faults = 0;        // faults injected
};

// What the database holds afterwards, checked against the outcomes.
struct SaveFaultCheck {
  int missing = 0;         // reported saved, not stored exactly once
  int duplicated = 0;      // texts stored more than once
  int storedAfterAll = 0;  // reported unreachable, stored under its numbers
  int wrongRow = 0;        // a held number holding another order's text
};

// `workstations` threads each save `saves` new orders (and update their own last order after
// every third) through a fault proxy in front of `tdb`, while faults from `seed` are injected.
// The connection time-outs are set short for the run and restored after it.
SaveFaultOutcomes RunSaveFaults(TestDatabase &tdb, int workstations, int saves, quint32 seed);
SaveFaultCheck CheckSaveFaults(TestDatabase &tdb, const SaveFaultOutcomes &outcomes);

// The same for new drivers saved from the driver register (two rows, two numbers from counters),
// each pressed again, as an operator would, while the outcome stays unknown (three times at most).
struct DriverFaultOutcomes {
  QStringList saved;      // IDs of drivers reported saved
  QStringList failed;     // reported failed or refused: must not be stored
  QStringList failedWhy;  // what each of them was told
  QStringList unknown;    // still unknown after the last press: stored once or not at all
  qint64 longestMs = 0;   // the longest single press
  int faults = 0;
};
struct DriverFaultCheck {
  int duplicated = 0;       // IDs stored more than once
  int failedButStored = 0;  // reported failed, stored
  QStringList failedButStoredWhy;
  int savedIncomplete = 0;  // reported saved without both rows
  int numbersTwice = 0;     // driver numbers held by two drivers
};
DriverFaultOutcomes RunDriverSaveFaults(TestDatabase &tdb, int stations, int saves, quint32 seed);
DriverFaultCheck CheckDriverSaveFaults(TestDatabase &tdb, const DriverFaultOutcomes &outcomes);

// Orders handed to another company (the hand-over and its history row in one write action), each
// once, by workstations at once under the same kind of faults.
struct PassFaultOutcomes {
  QList<int> applied;    // orders reported handed over
  QList<int> notStored;  // reported not handed over (refused, nothing to change)
  QList<int> unknown;    // reported unreachable
  int signalsSent = 0;   // pass signals sent
  int faults = 0;
};
struct PassFaultCheck {
  int appliedMissing = 0;  // reported handed over without the hand-over and its history row
  int storedAnyway = 0;    // reported not handed over, stored
  int half = 0;            // a hand-over without its history row, or the other way round
  int twice = 0;           // history rows written twice
};
PassFaultOutcomes RunPassFaults(TestDatabase &tdb, int workstations, int orders, quint32 seed);
PassFaultCheck CheckPassFaults(TestDatabase &tdb, const PassFaultOutcomes &outcomes);

}  // namespace drav::test
