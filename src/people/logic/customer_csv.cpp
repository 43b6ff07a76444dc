/*
 * Builds a customer list in memory as comma-separated CP949 text and then writes it to a file in
 * one go. WriteCustomerCsv fetches the cells row by row through rowCells, and CustomerCsvLine
 * strips each cell of commas and line breaks before joining them. Captions are only trimmed, so
 * they must not contain either.
 */
#include "people/logic/customer_csv.h"

#include "core/text/cp949.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace drav {

namespace {
QString cleaned(const QString &text) {
  // The pair \r\n stands first so that it becomes one space: "Kim, Lee\r\nSeoul" ends as "Kim Lee
  // Seoul".
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
  QString t = text;
  t.remove(QLatin1Char(','));
  t.replace(lineBreak, QStringLiteral(" "));
  return t.trimmed();
}
}  // namespace

QString CustomerCsvFileName(CustomerCsvList list) {
  switch (list) {
    case CustomerCsvList::Customers: return QStringLiteral("MV-S6-1");
    case CustomerCsvList::GroupMembers: return QStringLiteral("MV-S6-2");
    case CustomerCsvList::UngroupedCustomers: return QStringLiteral("MV-S6-3");
    case CustomerCsvList::Groups: return QStringLiteral("MV-S6-4");
    default: return QStringLiteral("MV-S6-7");
  }
}

QString CustomerCsvCell(const QString &text) {
  QString t = cleaned(text);
  if (t.isEmpty()) return QStringLiteral("-");
  return SpreadsheetSafeText(t);
}

QString CustomerCsvLine(const QStringList &cells) {
  QStringList out;
  for (int i = 0; i < cells.size(); ++i) {
    if (i + 1 < cells.size()) {
      out << CustomerCsvCell(cells[i]);
      continue;
    }
    // The last column is quoted, which keeps it text in any case.
    QString last = cleaned(cells[i]);
    if (last.isEmpty() || last == QLatin1String("-")) {
      out << QStringLiteral("-");
    } else {
      // Inner quotes are doubled: an empty cell followed by O'Neil gives the line -,'O''Neil'.
      last.replace(QLatin1Char('\''), QStringLiteral("''"));
      out << QLatin1Char('\'') + last + QLatin1Char('\'');
    }
  }
  return out.join(QLatin1Char(','));
}

ExportOutcome WriteCustomerCsv(const QString &path, const QStringList &captions, int rowCount,
                               const std::function<QStringList(int)> &rowCells, const ExportProgress &progress) {
  if (path.isEmpty()) return ExportOutcome::Failed;
  QStringList header;
  for (const QString &c : captions) header << (c.trimmed().isEmpty() ? QStringLiteral("-") : c.trimmed());
  QByteArray bytes = ToCp949(header.join(QLatin1Char(','))) + "\r\n";
  ExportOutcome outcome = ExportOutcome::Written;
  for (int i = 0; i < rowCount; ++i) {
    if (progress && !progress(i)) {
      // Ends only the loop: the header and the rows so far are still saved, and Cancelled is
      // returned if that succeeds.
      outcome = ExportOutcome::Cancelled;
      break;
    }
    bytes += ToCp949(CustomerCsvLine(rowCells(i))) + "\r\n";
  }
  // Reports completion: 3 rows give the calls 0, 1, 2 and 3, and the answer to the last one is
  // ignored.
  if (outcome == ExportOutcome::Written && progress) progress(rowCount);
  // QSaveFile replaces the target only at commit, so a failed write leaves an existing file as it
  // was.
  QSaveFile file(path);
  if (!OpenPrivateExportFile(file) || file.write(bytes) != bytes.size() || !file.commit()) return ExportOutcome::Failed;
  return outcome;
}

}  // namespace drav
