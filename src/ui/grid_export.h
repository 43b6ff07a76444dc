#pragma once
// Grid exports of a table view: what a list window shows, written to a file in ExportDir and opened
// with the program the desktop associates with it. Every export first asks for confirmation and
// checks the user's export right.
//
// The exports take the rows the user sees, in the order the view shows them (through its
// sort/filter proxy, hidden rows left out), and the visible columns in their visual order.
// A long export shows a cancellable progress dialog; a cancelled or failed export leaves no file
// behind and an existing file of the same name as it was. The writing itself is in
// core/export/grid_export.h.
#include "core/export/grid_export.h"

#include <QString>

#include <functional>

class QTableView;

namespace drav {

// Opens an exported file. The default hands it to the desktop (QDesktopServices::openUrl);
// tests install their own.
using ExportFileOpener = std::function<void(const QString &path)>;
// Installs an opener (an empty one restores the default) and returns the previous one.
ExportFileOpener SetExportFileOpener(ExportFileOpener opener);
// Hands a written export to the installed opener, or to the desktop (the file, or its folder when
// no program opens the file); false when the file could not be opened.
bool OpenExportedFile(const QString &path);
// After an export wrote `path`: opens it (OpenExportedFile) and says where it was written
// (ExportWrittenText), with `notOpenedText` added when it could not be opened. True when opened.
bool ShowExportWritten(const QString &path, QWidget *owner, const QString &notOpenedText = {},
                       const QString &caption = {});

// Workbook (.xlsx) of the grid's display texts: ExportDir + ExportFileName(name) + ".xlsx". Cells
// that read as plain numbers are written as numbers in the grid's digit grouping, every other cell
// as text (cut by FitWorkbookCell). A grid past the sheet's limits (1,048,576 rows, 16,384
// columns) fails the export.
// The two differ only in the grid kind they served; both take a table view.
// Each returns true when the file was written (which is then said, with its path, and the file
// handed to the opener); false when the user declined, lacks the right, the list is empty, the
// export was cancelled or failed (a failure is shown as an error).
bool ExportAdvGridXls(QTableView *grid, const QString &name);
bool ExportGridXls(QTableView *grid, const QString &name);

// A window whose list has an export right of its own, and that says when the written workbook
// cannot be opened.
struct GridExportRules {
  bool mayExport = true;  // the window's export right
  QString noRightText;    // shown when it is missing
  // Added to the written file's message when the desktop cannot open it.
  QString openFailedText;
  QString openFailedCaption;
};
bool ExportGridXls(QTableView *grid, const QString &name, const GridExportRules &rules);

// Comma-separated text in code page 949 with CRLF line ends: ExportDir + ExportFileName(name) +
// ".csv". Cells are written whole (the file format has no cell limit).
// ExportGridCsv writes each cell's value as text (edit role), ExportDBGridCsv its display text.
// A written file is said with its path and opened as above; a file that could not be written
// shows kExportFailedText.
bool ExportGridCsv(QTableView *view, const QString &name);
bool ExportDBGridCsv(QTableView *view, const QString &name);

}  // namespace drav
