#pragma once
// Writes a workbook of one sheet for the import tests: each row's cells as texts from column A
// (an empty text leaves the cell empty), rows from sheet row 1.
#include <QList>
#include <QString>
#include <QStringList>

#include <xlsxwriter.h>

namespace drav::test {

inline bool WriteSheetFile(const QString &path, const QList<QStringList> &rows) {
  lxw_workbook *wb = workbook_new(path.toUtf8().constData());
  if (!wb) return false;
  lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c)
      if (!rows[r][c].isEmpty()) worksheet_write_string(ws, r, c, rows[r][c].toUtf8().constData(), nullptr);
  return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace drav::test
