#pragma once
// The comma-separated files of the customer window's lists: code page 949, CR LF line ends; the
// first line the visible columns' captions, then one line per row of the texts as shown. Every
// text has its commas removed and its line breaks turned into one blank, is trimmed, and is "-"
// when empty; the last column's text, unless "-", is wrapped in single quotes (an inner one
// doubled). A text that a spreadsheet would read as a formula ("=", "+", "-", "@" in front, not a
// plain number) gets a "'" in front so that it opens as text.
#include "core/export/grid_export.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace drav {

// The lists and their files ("MV-S6-1" ... "MV-S6-7", written as .csv in ExportDir).
enum class CustomerCsvList {
  Customers,
  GroupMembers,
  UngroupedCustomers,
  Groups,
  Discounts,
  NewCustomers,
  MainContacts
};
QString CustomerCsvFileName(CustomerCsvList list);

QString CustomerCsvCell(const QString &text);
// One line without its line end: the cells, the last one quoted as above.
QString CustomerCsvLine(const QStringList &cells);

// Writes the header and `rowCount` rows (`rowCells(i)` their texts); `progress` is asked before
// each row and may stop the write: the rows done so far are then written (Cancelled). Failed when
// the file cannot be written.
ExportOutcome WriteCustomerCsv(const QString &path, const QStringList &captions, int rowCount,
                               const std::function<QStringList(int)> &rowCells, const ExportProgress &progress);

}  // namespace drav
