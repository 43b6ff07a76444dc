#include "core/export/grid_export.h"

#include "core/codes/code_tables.h"
#include "core/globals.h"
#include "core/text/cp949.h"
#include "core/ui/prompt.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

#include <map>
#include <memory>

namespace drav {
namespace {

const QString kConfirmCaption = QStringLiteral("주의");
const QString kConfirmText = QStringLiteral(
    "엑셀로 전환시 보안시스템에 이력이 기록됩니다.\r"
    "관리자의 승인을 반드시 받은 후에 변환 하셔야 합니다\r"
    "계속하시겠습니까?");
const QString kNoRightText = QStringLiteral("엑셀 리포팅을 할 권한이 없습니다.");
const QString kProgressText = QStringLiteral("자료를 파일로 저장하고 있습니다.");
const QString kProgressCancel = QStringLiteral("취소");
constexpr int kNoDataError = 12;  // standard message "엑셀로 전환할 데이터가 없습니다."

// Lists longer than this show a progress dialog; it is updated every kProgressStep rows.
constexpr int kProgressRows = 500;
constexpr int kProgressStep = 50;

ExportFileOpener &installedOpener() {
  static ExportFileOpener opener;
  return opener;
}

void openFile(const QString &path) {
  if (installedOpener()) {
    installedOpener()(path);
  } else {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }
}

// The logged-in company is the association's own row (role 0), or the user holds the Excel right.
// Without a company row only the right counts.
bool hasExportRight() {
  const bool association = !ComInfoList.isEmpty() && ComInfoList.first().ComRole == 0;
  return association || CurUser.f_x8;
}

// What the view shows: model rows and columns in the view's order, hidden ones left out.
struct GridShape {
  const QAbstractItemModel *model = nullptr;
  QModelIndex root;
  QList<int> rows;
  QList<int> columns;
};

GridShape shapeOf(QTableView *view) {
  GridShape s;
  QAbstractItemModel *model = view->model();
  s.model = model;
  s.root = view->rootIndex();
  // A model that loads on demand is read to its end: the export holds the whole list.
  while (model->canFetchMore(s.root)) {
    const int before = model->rowCount(s.root);
    model->fetchMore(s.root);
    if (model->rowCount(s.root) == before) break;
  }
  const QHeaderView *columns = view->horizontalHeader();
  for (int visual = 0; visual < columns->count(); ++visual) {
    const int logical = columns->logicalIndex(visual);
    if (logical >= 0 && !view->isColumnHidden(logical)) s.columns << logical;
  }
  const QHeaderView *rows = view->verticalHeader();
  for (int visual = 0; visual < rows->count(); ++visual) {
    const int logical = rows->logicalIndex(visual);
    if (logical >= 0 && !view->isRowHidden(logical)) s.rows << logical;
  }
  return s;
}

// Confirmation, export right and an empty list, in this order; fills the shape and returns true
// when the export may go on.
bool passChecks(QTableView *view, QWidget *owner, GridShape &shape) {
  if (!ConfirmExcelExport(owner)) return false;
  if (!hasExportRight()) {
    ShowInfo(kNoRightText, QString(), owner);
    return false;
  }
  shape = shapeOf(view);
  if (shape.rows.isEmpty()) {
    ErrorMessage(kNoDataError, true);
    return false;
  }
  return true;
}

// The file in ExportDir for a name; empty when the folder cannot be made (the export fails).
QString exportPath(const QString &name, const QString &extension) {
  if (!ExportDir.isEmpty() && !QDir().mkpath(ExportDir)) return {};
  return ExportDir + ExportFileName(name) + extension;
}

QString caption(const GridShape &s, int column) {
  return s.model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Progress of a long export; nothing is shown for a short one.
class Progress {
 public:
  Progress(QWidget *owner, int total) {
    if (total <= kProgressRows) return;
    dialog_ = std::make_unique<QProgressDialog>(kProgressText, kProgressCancel, 0, total, owner);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
  }
  // Reports `done` rows; false once the user has cancelled.
  bool advance(int done) {
    if (!dialog_) return true;
    if (done % kProgressStep == 0) dialog_->setValue(done);
    return !dialog_->wasCanceled();
  }

 private:
  std::unique_ptr<QProgressDialog> dialog_;
};

enum class Outcome { Written, Cancelled, Failed };

// A decimal number as a grid shows one: an optional minus, digits plain or in groups of three,
// an optional fraction. Leading zeros make it a code ("0012" stays text), and more than 15 digits
// would not survive a spreadsheet's doubles.
bool isPlainNumber(const QString &text) {
  static const QRegularExpression number(
      QStringLiteral("^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})+|[1-9][0-9]*)(\\.[0-9]+)?$"));
  if (!number.match(text).hasMatch()) return false;
  int digits = 0;
  for (const QChar c : text) digits += c.isDigit() ? 1 : 0;
  return digits <= 15;
}

// A spreadsheet reads a cell beginning with one of these as a formula.
bool hasFormulaLead(const QString &text) {
  if (text.isEmpty()) return false;
  const QChar c = text.front();
  return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}

// ---- CSV --------------------------------------------------------------------------------------

QString cellText(const QModelIndex &index, int role) {
  QVariant value = index.data(role);
  // A model without an edit role holds its value in the display role.
  if (role == Qt::EditRole && !value.isValid()) value = index.data(Qt::DisplayRole);
  return value.toString();
}

// Quoted as CSV requires when the field holds a comma, a quote or a line break.
QString csvField(const QString &text) {
  static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
  if (!text.contains(special)) return text;
  QString quoted = text;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cell on one line, trimmed; a text that a spreadsheet would take for a formula gets a "'" in
// front (a negative number stays as it is).
QString csvCell(const QString &text) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
  QString cell = text.trimmed();
  cell.replace(lineBreak, QStringLiteral(" "));
  cell = cell.trimmed();
  if (hasFormulaLead(cell) && !isPlainNumber(cell)) cell.prepend(QLatin1Char('\''));
  return csvField(cell);
}

// True when every byte was written.
bool writeAll(QIODevice &file, const QByteArray &bytes) { return file.write(bytes) == bytes.size(); }

Outcome writeCsv(const QString &path, const GridShape &s, int role, QWidget *owner) {
  if (path.isEmpty()) return Outcome::Failed;
  // Written beside the target and renamed over it at the end, so that a cancelled or failed
  // export leaves no half-written file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Outcome::Failed;
  const QString lineEnd = QStringLiteral("\r\n");
  QStringList fields;
  for (int column : s.columns) {
    const QString text = caption(s, column).trimmed();
    fields << csvField(text.isEmpty() ? QStringLiteral("-") : text);
  }
  QString chunk = fields.join(QLatin1Char(',')) + lineEnd;
  Progress progress(owner, int(s.rows.size()));
  for (int i = 0; i < s.rows.size(); ++i) {
    if (!progress.advance(i)) return Outcome::Cancelled;
    fields.clear();
    for (int column : s.columns) fields << csvCell(cellText(s.model->index(s.rows[i], column, s.root), role));
    chunk += fields.join(QLatin1Char(',')) + lineEnd;
    if (chunk.size() >= 64 * 1024) {
      if (!writeAll(file, ToCp949(chunk))) return Outcome::Failed;
      chunk.clear();
    }
  }
  if (!progress.advance(int(s.rows.size()))) return Outcome::Cancelled;
  if (!writeAll(file, ToCp949(chunk))) return Outcome::Failed;
  return file.commit() ? Outcome::Written : Outcome::Failed;
}

bool exportCsv(QTableView *view, const QString &name, int role) {
  if (!view || !view->model()) return false;
  QWidget *owner = view->window();
  GridShape shape;
  if (!passChecks(view, owner, shape)) return false;
  const QString path = exportPath(name, QStringLiteral(".csv"));
  if (writeCsv(path, shape, role, owner) != Outcome::Written) return false;
  openFile(path);
  return true;
}

// ---- workbook ---------------------------------------------------------------------------------

// Number format that shows a number as the grid's text does: grouping and decimals.
QByteArray numberFormat(const QString &text) {
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
  const bool grouped = text.contains(QLatin1Char(','));
  if (!grouped && decimals == 0) return {};
  QByteArray format = grouped ? QByteArrayLiteral("#,##0") : QByteArrayLiteral("0");
  if (decimals > 0) format += '.' + QByteArray(decimals, '0');
  return format;
}

class Workbook {
 public:
  Workbook(const QByteArray &path, const QByteArray &tmpDir) : tmpDir_(tmpDir) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    options.tmpdir = tmpDir_.data();
    book_ = workbook_new_opt(path.constData(), &options);
    if (book_) sheet_ = workbook_add_worksheet(book_, nullptr);
  }
  ~Workbook() {
    if (book_) workbook_close(book_);
  }
  Workbook(const Workbook &) = delete;
  Workbook &operator=(const Workbook &) = delete;

  bool isValid() const { return sheet_ != nullptr; }

  // Numbers as numbers; every other text as a string, which a spreadsheet never evaluates. A text
  // longer than a cell holds is cut with the marker. Anything but LXW_NO_ERROR fails the export
  // (a row or column past the sheet's limits, for one).
  lxw_error write(int row, int column, const QString &text, bool numbers) {
    if (text.isEmpty()) return LXW_NO_ERROR;
    if (row < 0 || column < 0) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    if (numbers && isPlainNumber(text)) {
      lxw_format *f = nullptr;
      const QByteArray numFormat = numberFormat(text);
      if (!numFormat.isEmpty() && !(f = format(numFormat))) return LXW_ERROR_MEMORY_MALLOC_FAILED;
      return worksheet_write_number(sheet_, r, c, QString(text).remove(QLatin1Char(',')).toDouble(), f);
    }
    return worksheet_write_string(sheet_, r, c, FitWorkbookCell(text).toUtf8().constData(), nullptr);
  }

  lxw_error close() {
    const lxw_error rc = workbook_close(book_);
    book_ = nullptr;
    return rc;
  }

 private:
  // The format of a number format text; null when the library could not make one.
  lxw_format *format(const QByteArray &numFormat) {
    auto it = formats_.find(numFormat);
    if (it != formats_.end()) return it->second;
    lxw_format *f = workbook_add_format(book_);
    if (!f) return nullptr;
    format_set_num_format(f, numFormat.constData());
    formats_.emplace(numFormat, f);
    return f;
  }

  QByteArray tmpDir_;  // kept for the library's scratch files until the workbook is closed
  lxw_workbook *book_ = nullptr;
  lxw_worksheet *sheet_ = nullptr;
  std::map<QByteArray, lxw_format *> formats_;
};

// Copies a finished file over the target in pieces, every write checked; the target is replaced
// only when all of it was written.
bool copyOver(const QString &from, const QString &to, QString *error) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) {
    *error = source.errorString();
    return false;
  }
  QSaveFile target(to);
  if (!target.open(QIODevice::WriteOnly)) {
    *error = target.errorString();
    return false;
  }
  while (!source.atEnd()) {
    const QByteArray piece = source.read(1024 * 1024);
    if (piece.isEmpty() && source.error() != QFileDevice::NoError) {
      *error = source.errorString();
      return false;
    }
    if (!writeAll(target, piece)) {
      *error = target.errorString();
      return false;
    }
  }
  if (!target.commit()) {
    *error = target.errorString();
    return false;
  }
  return true;
}

Outcome writeXlsx(const QString &path, const GridShape &s, QWidget *owner, QString *error) {
  if (path.isEmpty()) {
    *error = QStringLiteral("cannot create the folder ") + QDir::toNativeSeparators(ExportDir);
    return Outcome::Failed;
  }
  auto failed = [error](lxw_error rc) {
    *error = QString::fromUtf8(lxw_strerror(rc));
    return Outcome::Failed;
  };
  // The workbook is built in a scratch folder and copied over the target only when complete.
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    *error = scratch.errorString();
    return Outcome::Failed;
  }
  const QString bookPath = scratch.filePath(QStringLiteral("book.xlsx"));
  {
    Workbook book(QFile::encodeName(bookPath), QFile::encodeName(scratch.path()));
    if (!book.isValid()) return failed(LXW_ERROR_CREATING_XLSX_FILE);
    for (int c = 0; c < s.columns.size(); ++c) {
      if (const lxw_error rc = book.write(0, c, caption(s, s.columns[c]), false)) return failed(rc);
    }
    Progress progress(owner, int(s.rows.size()));
    for (int i = 0; i < s.rows.size(); ++i) {
      if (!progress.advance(i)) return Outcome::Cancelled;
      for (int c = 0; c < s.columns.size(); ++c) {
        const QString text = s.model->index(s.rows[i], s.columns[c], s.root).data(Qt::DisplayRole).toString();
        if (const lxw_error rc = book.write(i + 1, c, text, true)) return failed(rc);
      }
    }
    if (!progress.advance(int(s.rows.size()))) return Outcome::Cancelled;
    if (const lxw_error rc = book.close()) return failed(rc);
  }
  return copyOver(bookPath, path, error) ? Outcome::Written : Outcome::Failed;
}

bool exportXlsx(QTableView *grid, const QString &name) {
  if (!grid || !grid->model()) return false;
  QWidget *owner = grid->window();
  GridShape shape;
  if (!passChecks(grid, owner, shape)) return false;
  const QString path = exportPath(name, QStringLiteral(".xlsx"));
  QString error;
  switch (writeXlsx(path, shape, owner, &error)) {
    case Outcome::Written:
      break;
    case Outcome::Cancelled:
      return false;
    case Outcome::Failed:
      ShowError(QDir::toNativeSeparators(path.isEmpty() ? ExportDir : path) + QStringLiteral("\r") + error, QString(),
                owner);
      return false;
  }
  if (!QFile::exists(path)) return false;
  openFile(path);
  return true;
}

}  // namespace

QString FitWorkbookCell(const QString &text) {
  if (text.size() <= kWorkbookCellMax) return text;
  qsizetype keep = kWorkbookCellMax - kWorkbookCutMarker.size();
  // Never half a surrogate pair.
  if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
  return text.left(keep) + kWorkbookCutMarker;
}

QString ExportFileName(const QString &name) {
  // Characters a file name cannot hold, or that name another folder, on this system or on a
  // Windows share.
  static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
  static const QRegularExpression reserved(QStringLiteral("[:*?\"<>|]"));
  QString plain;
  for (const QChar c : name) {
    const QChar::Category cat = c.category();
    if (cat == QChar::Other_Control || cat == QChar::Other_Format) continue;
    plain += c;
  }
  // Folder parts become one name: "." and ".." and empty parts are dropped, the rest joined.
  QStringList parts;
  for (const QString &part : plain.split(separators)) {
    const QString t = part.trimmed();
    if (!t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("..")) parts << t;
  }
  QString file = parts.join(QLatin1Char('_'));
  file.replace(reserved, QStringLiteral("_"));
  // Room for the extension and the save's scratch suffix within a file system's 255 bytes.
  while (file.toUtf8().size() > kExportNameMaxBytes) file.chop(file.back().isLowSurrogate() && file.size() > 1 ? 2 : 1);
  // No hidden file, nothing a Windows share would cut off.
  while (!file.isEmpty() && (file.front() == QLatin1Char('.') || file.front().isSpace())) file.remove(0, 1);
  while (!file.isEmpty() && (file.back() == QLatin1Char('.') || file.back().isSpace())) file.chop(1);
  return file.isEmpty() ? kDefaultExportName : file;
}

ExportFileOpener SetExportFileOpener(ExportFileOpener opener) {
  ExportFileOpener previous = std::move(installedOpener());
  installedOpener() = std::move(opener);
  return previous;
}

bool ConfirmExcelExport(QWidget *parent) { return AskYesNo(kConfirmText, kConfirmCaption, parent); }

bool ExportAdvGridXls(QTableView *grid, const QString &name) { return exportXlsx(grid, name); }

bool ExportGridXls(QTableView *grid, const QString &name) { return exportXlsx(grid, name); }

bool ExportGridCsv(QTableView *view, const QString &name) { return exportCsv(view, name, Qt::EditRole); }

bool ExportDBGridCsv(QTableView *view, const QString &name) { return exportCsv(view, name, Qt::DisplayRole); }

}  // namespace drav
