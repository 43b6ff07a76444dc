#pragma once
// Grid exports, the part without a screen: the file names, the export right, and writing the rows
// a list shows to a workbook or a CSV file. The exports of a table view (confirmation, progress
// dialog, opening the file) are in ui/grid_export.h.
//
// A cancelled or failed write leaves no file behind and an existing file of the same name as it
// was. Every write is checked: a write reports success only when the whole file was written.
//
// The name an export is given (a window's caption, a company's name, ...) becomes one plain file
// name inside ExportDir (ExportFileName): it can name no other folder.
#include "core/session/company_scope.h"
#include "core/session/user_rights.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>

#include <functional>

class QSaveFile;
class QWidget;

namespace drav {

// The most a workbook cell holds, in characters.
inline constexpr int kWorkbookCellMax = 32767;
// The end of a workbook cell whose text was longer than a cell holds: the text is cut so that it
// and the marker make kWorkbookCellMax characters.
inline const QString kWorkbookCutMarker = QStringLiteral("…(이하 생략)");
// A name that leaves nothing once cleaned.
inline const QString kDefaultExportName = QStringLiteral("export");
// The longest file name made from a name, in UTF-8 bytes, extension not counted.
inline constexpr int kExportNameMaxBytes = 200;

// A text as a workbook cell holds it: unchanged up to kWorkbookCellMax characters, otherwise cut
// with kWorkbookCutMarker at its end (never inside a surrogate pair).
QString FitWorkbookCell(const QString &text);

// The file name (without extension) an export of `name` is written to: control and formatting
// characters dropped; folder separators ("/", "\\") join the parts with "_", "." and ".." parts
// dropped; ":*?\"<>|" become "_"; no leading dot or space, no trailing dot or space; at most
// kExportNameMaxBytes. Empty after that: kDefaultExportName.
QString ExportFileName(const QString &name);

// "주의": the warning that an export is logged; true when the user answers Yes.
bool ConfirmExcelExport(QWidget *parent = nullptr);

// The own company is the association's own row (role 0), or the user holds the Excel right (f_x8).
// Without a company row only the right counts.
bool HasExportRight(const CompanyScope &scope, const UserRights &rights);
// The same for the logged-in session.
bool HasExportRight();

// What an export says when its file could not be written (nothing was written).
inline const QString kExportFailedText = QStringLiteral("엑셀을 실행하는 중 오류가 발생했습니다");
// What an export says once its file is written: where it is (the whole path, as the system writes
// paths), and when the desktop could not open it, that it is there all the same.
QString ExportWrittenText(const QString &path, bool opened);

// The file in ExportDir an export of `name` is written to: ExportDir + ExportFileName(name) +
// extension. Empty when the folder cannot be made (the export fails).
QString ExportPath(const QString &name, const QString &extension);

// What an export writes: the model's rows and columns in the order a view shows them, hidden ones
// left out.
struct ExportGrid {
  const QAbstractItemModel *model = nullptr;
  QModelIndex root;
  QList<int> rows;
  QList<int> columns;
};

enum class ExportOutcome { Written, Cancelled, Failed };

// Called with the number of rows written so far, before each row and once after the last; false
// cancels the write. An empty one never cancels.
using ExportProgress = std::function<bool(int done)>;

// Workbook (.xlsx) of the grid's display texts, captions in the first row. Cells that read as
// plain numbers are written as numbers in the grid's digit grouping, every other cell as text (cut
// by FitWorkbookCell). A grid past the sheet's limits (1,048,576 rows, 16,384 columns) fails. On a
// failure `error` says why.
ExportOutcome WriteGridXlsx(const QString &path, const ExportGrid &grid, const ExportProgress &progress,
                            QString *error);

// The text of an exported cell that a spreadsheet would take for a formula ("=", "+", "-", "@" in
// front, not a plain number) with a "'" in front, so that it opens as text; any other text as it is.
QString SpreadsheetSafeText(const QString &text);
// Opens `file` for writing, readable and writable by its user alone from the first byte (exports
// hold customers' names, phones and addresses).
bool OpenPrivateExportFile(QSaveFile &file);

// Comma-separated text in code page 949 with CRLF line ends, captions in the first line. Each cell
// is the given role's value as text (the display text when the edit role holds nothing), whole, on
// one line; a text a spreadsheet would take for a formula gets a "'" in front.
ExportOutcome WriteGridCsv(const QString &path, const ExportGrid &grid, int role, const ExportProgress &progress);

}  // namespace drav
