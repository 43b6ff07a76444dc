#pragma once
// What the two list imports share: reading the list's rows from a workbook (away from the main
// thread, stoppable between rows) and the texts that close a reading and a registration.
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace drav {

inline const QString kExcelMissingText = QStringLiteral("Excel를 먼저 설치하세요");
inline const QString kExcelReadFailedText = QStringLiteral("Excel자료 가져오는데 실패하였습니다");

struct ImportSheetRead {
  int rowsRead = 0;
  bool cancelled = false;
  // The message that closes the reading: the count ("12건을 처리했습니다"), or why the workbook
  // could not be read; empty after a cancel.
  QString message;
  bool failed = false;  // message tells why the reading stopped early (the rows so far stand)
};

// Reads the sheet's rows firstRow..lastRow (1-based) and hands each to `row` (its cells from
// column A, "" where empty) until a row whose column A is blank, the end of the sheet or lastRow;
// then the count message. `progress` is told the sheet row just read and the sheet's used rows
// (-1 when unknown). A missing file gives kExcelMissingText, a file that is not a workbook or a
// sheet found damaged kExcelReadFailedText. `cancel` is looked at between rows.
ImportSheetRead ReadImportSheet(const QString &path, int firstRow, int lastRow, const std::atomic<bool> &cancel,
                                const std::function<void(const QStringList &cells)> &row,
                                const std::function<void(int sheetRow, int usedRows)> &progress = {});

// "12건을 처리했습니다"
QString ImportReadCountText(int rows);

// After a registration: every row taken ("12건의 자료를 접수하였습니다.", the window closes), or
// the rows left ("3건의 자료를 처리하지 못했습니다\r각 항목 문자길이를 확인해 주세요").
QString ImportClosingText(int rowsAtStart, int rowsLeft);

// The cell of a row, trimmed; "" beyond the row's end.
QString CellText(const QStringList &cells, int column);

}  // namespace drav
