#pragma once
// Workstations saving orders at once through a proxy that injects random faults: the workload of
// the order save's fault test and of its full-size benchmark.
#include "core/db/profiles.h"
#include "orderentry/logic/order_save.h"

#include <QList>
#include <QPair>
#include <QString>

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
  qint64 longestMs = 0;               // the longest save
  int faults = 0;                     // faults injected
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

}  // namespace drav::test
