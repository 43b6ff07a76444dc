#include "partners/logic/import_sheet.h"

#include "core/import/spreadsheet_reader.h"

#include <QFileInfo>

#include <algorithm>

namespace drav {

QString CellText(const QStringList &cells, int column) { return cells.value(column).trimmed(); }

QString ImportReadCountText(int rows) { return QString::number(rows) + QStringLiteral("건을 처리했습니다"); }

QString ImportClosingText(int rowsAtStart, int rowsLeft) {
  if (rowsLeft == 0) return QString::number(rowsAtStart) + QStringLiteral("건의 자료를 접수하였습니다.");
  return QString::number(rowsLeft) +
         QStringLiteral("건의 자료를 처리하지 못했습니다\r각 항목 문자길이를 확인해 주세요");
}

ImportSheetRead ReadImportSheet(const QString &path, int firstRow, int lastRow, const std::atomic<bool> &cancel,
                                const std::function<void(const QStringList &)> &row,
                                const std::function<void(int, int)> &progress) {
  ImportSheetRead out;
  if (!QFileInfo(path).isFile()) {
    out.failed = true;
    out.message = kExcelMissingText;
    return out;
  }
  SpreadsheetReader reader;
  if (!reader.open(path)) {
    out.failed = true;
    out.message = kExcelReadFailedText;
    return out;
  }
  const int used = reader.rowCount();
  int sheetRow = 0;
  // Rows come in small blocks so that a cancel is seen soon.
  while (sheetRow < lastRow) {
    if (cancel.load()) {
      out.cancelled = true;
      return out;
    }
    const QList<QStringList> block = reader.nextRows(std::min(50, lastRow - sheetRow));
    if (block.isEmpty()) break;  // the end of the sheet: as a blank row
    for (const QStringList &cells : block) {
      ++sheetRow;
      if (sheetRow < firstRow) continue;
      if (CellText(cells, 0).isEmpty()) {
        out.message = ImportReadCountText(out.rowsRead);
        return out;
      }
      if (cancel.load()) {
        out.cancelled = true;
        return out;
      }
      row(cells);
      ++out.rowsRead;
      if (progress) progress(sheetRow, used);
    }
  }
  if (!reader.error().isEmpty()) {
    out.failed = true;
    out.message = kExcelReadFailedText;
    return out;
  }
  // The last row the list may have, or the end of the sheet: the count as after a blank row.
  out.message = ImportReadCountText(out.rowsRead);
  return out;
}

}  // namespace drav
