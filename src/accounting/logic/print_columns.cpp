/*
 * Turns the tick mask into check-list entries and back; both directions count positions over the
 * shown entries alone.
 */
#include "accounting/logic/print_columns.h"

namespace drav {

QList<PrintColumnEntry> LoadPrintColumns(const QList<DetailColumn> &columns, const QString &mask) {
  QList<PrintColumnEntry> out;
  for (qsizetype i = 1; i < columns.size(); ++i) {
    if (columns[i].hidden) continue;
    // Counts entries made so far, not columns: with column 2 hidden, column 3 takes mask character
    // 1.
    const qsizetype n = out.size();
    out.append({columns[i].caption, n < mask.size() && mask[n] == QLatin1Char('1')});
  }
  return out;
}

QString SavePrintColumns(const QList<bool> &ticked) {
  QString mask;
  mask.reserve(ticked.size());
  for (const bool t : ticked) mask += t ? QLatin1Char('1') : QLatin1Char('0');
  return mask;
}

}  // namespace drav
