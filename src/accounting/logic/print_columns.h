#pragma once
// The columns of the customer-settlement detail list that its Excel report prints: one check-list
// entry per shown column, ticked by a mask of "1"/"0" characters kept in the INI settings.
#include <QList>
#include <QString>
#include <QStringList>

namespace drav {

// A column of the detail list as the grid has it.
struct DetailColumn {
  QString caption;
  bool hidden = false;
};

// An entry of the check list.
struct PrintColumnEntry {
  QString caption;
  bool ticked = false;
  bool operator==(const PrintColumnEntry &) const = default;
};

// The entries: every column from the second on (the first is the row's own), hidden ones left out;
// the n-th entry is ticked when character n of the mask is "1" (a missing character: not ticked).
QList<PrintColumnEntry> LoadPrintColumns(const QList<DetailColumn> &columns, const QString &mask);
// The mask of the entries: one "1" or "0" per entry, in order.
QString SavePrintColumns(const QList<bool> &ticked);

}  // namespace drav
