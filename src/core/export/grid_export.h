#pragma once
// Grid exports: what a list window shows, written to a file in ExportDir and opened with the
// program the desktop associates with it. Every export first asks for confirmation and checks
// the user's export right.
//
// The exports take the rows the user sees, in the order the view shows them (through its
// sort/filter proxy, hidden rows left out), and the visible columns in their visual order.
// A long export shows a cancellable progress dialog; a cancelled or failed export leaves no file
// behind and an existing file of the same name as it was.
#include <QString>

#include <functional>

class QTableView;
class QWidget;

namespace drav {

// Opens an exported file. The default hands it to the desktop (QDesktopServices::openUrl);
// tests install their own.
using ExportFileOpener = std::function<void(const QString &path)>;
// Installs an opener (an empty one restores the default) and returns the previous one.
ExportFileOpener SetExportFileOpener(ExportFileOpener opener);

// "주의": the warning that an export is logged; true when the user answers Yes.
bool ConfirmExcelExport(QWidget *parent = nullptr);

// Workbook (.xlsx) of the grid's display texts: ExportDir + name + ".xlsx". Cells that read as
// plain numbers are written as numbers in the grid's digit grouping, every other cell as text.
// The two differ only in the grid kind they served; both take a table view.
// Each returns true when the file was written and handed to the opener; false when the user
// declined, lacks the right, the list is empty, the export was cancelled or failed (a failure
// is shown as an error).
bool ExportAdvGridXls(QTableView *grid, const QString &name);
bool ExportGridXls(QTableView *grid, const QString &name);

// Comma-separated text in code page 949 with CRLF line ends: ExportDir + name + ".csv".
// ExportGridCsv writes each cell's value as text (edit role), ExportDBGridCsv its display text.
// A failure to write or open the file is not reported; the result is then false.
bool ExportGridCsv(QTableView *view, const QString &name);
bool ExportDBGridCsv(QTableView *view, const QString &name);

}  // namespace drav
