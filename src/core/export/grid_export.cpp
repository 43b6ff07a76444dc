#include "core/export/grid_export.h"

#include "core/app_context.h"
#include "core/text/cp949.h"
#include "core/ui/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>

namespace drav {
namespace {

const QString kConfirmCaption = QStringLiteral("주의");
const QString kConfirmText = QStringLiteral(
    "엑셀로 전환시 보안시스템에 이력이 기록됩니다.\r"
    "관리자의 승인을 반드시 받은 후에 변환 하셔야 합니다\r"
    "계속하시겠습니까?");

bool advance(const ExportProgress &progress, int done) { return !progress || progress(done); }

QString caption(const ExportGrid &s, int column) {
  return s.model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A decimal number as a grid shows one: an optional minus, digits plain or in groups of three,
// an optional fraction. Leading zeros make it a code ("0012" stays text), and more than 15 digits
// would not survive a spreadsheet's doubles.
bool isPlainNumber(const QString &text) {
  static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})+|[1-9][0-9]*)(\\.[0-9]+)?$"));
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
  return csvField(SpreadsheetSafeText(cell));
}

// True when every byte was written.
// Exports hold customers' names, phones and addresses: readable by their user alone, from the
// first byte on.
constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool writeAll(QIODevice &file, const QByteArray &bytes) { return file.write(bytes) == bytes.size(); }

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
  if (!OpenPrivateExportFile(target)) {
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

}  // namespace

QString SpreadsheetSafeText(const QString &text) {
  return hasFormulaLead(text) && !isPlainNumber(text) ? QLatin1Char('\'') + text : text;
}

bool OpenPrivateExportFile(QSaveFile &file) {
  return file.open(QIODevice::WriteOnly) && file.setPermissions(kUserOnly);
}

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

bool ConfirmExcelExport(QWidget *parent) { return AskYesNo(kConfirmText, kConfirmCaption, parent); }

bool HasExportRight(const CompanyScope &scope, const UserRights &rights) {
  const bool association = scope.own() && scope.ownRole() == kRoleSystem;
  return association || rights.mayExport();
}

bool HasExportRight() { return HasExportRight(App().companyScope(), App().userRights()); }

QString ExportWrittenText(const QString &path, bool opened) {
  QString text =
      QStringLiteral("파일을 저장했습니다.\r\r") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  if (!opened) text += QStringLiteral("\r\r이 파일을 여는 프로그램을 찾지 못했습니다.");
  return text;
}

QString ExportPath(const QString &name, const QString &extension) {
  if (!App().ExportDir.isEmpty() && !QDir().mkpath(App().ExportDir)) return {};
  return App().ExportDir + ExportFileName(name) + extension;
}

ExportOutcome WriteGridCsv(const QString &path, const ExportGrid &s, int role, const ExportProgress &progress) {
  if (path.isEmpty()) return ExportOutcome::Failed;
  // Written beside the target and renamed over it at the end, so that a cancelled or failed
  // export leaves no half-written file.
  QSaveFile file(path);
  if (!OpenPrivateExportFile(file)) return ExportOutcome::Failed;
  const QString lineEnd = QStringLiteral("\r\n");
  QStringList fields;
  for (int column : s.columns) {
    const QString text = caption(s, column).trimmed();
    fields << csvField(text.isEmpty() ? QStringLiteral("-") : text);
  }
  QString chunk = fields.join(QLatin1Char(',')) + lineEnd;
  for (int i = 0; i < s.rows.size(); ++i) {
    if (!advance(progress, i)) return ExportOutcome::Cancelled;
    fields.clear();
    for (int column : s.columns) fields << csvCell(cellText(s.model->index(s.rows[i], column, s.root), role));
    chunk += fields.join(QLatin1Char(',')) + lineEnd;
    if (chunk.size() >= 64 * 1024) {
      if (!writeAll(file, ToCp949(chunk))) return ExportOutcome::Failed;
      chunk.clear();
    }
  }
  if (!advance(progress, int(s.rows.size()))) return ExportOutcome::Cancelled;
  if (!writeAll(file, ToCp949(chunk))) return ExportOutcome::Failed;
  return file.commit() ? ExportOutcome::Written : ExportOutcome::Failed;
}

ExportOutcome WriteGridXlsx(const QString &path, const ExportGrid &s, const ExportProgress &progress, QString *error) {
  if (path.isEmpty()) {
    *error = QStringLiteral("cannot create the folder ") + QDir::toNativeSeparators(App().ExportDir);
    return ExportOutcome::Failed;
  }
  auto failed = [error](lxw_error rc) {
    *error = QString::fromUtf8(lxw_strerror(rc));
    return ExportOutcome::Failed;
  };
  // The workbook is built in a scratch folder and copied over the target only when complete.
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    *error = scratch.errorString();
    return ExportOutcome::Failed;
  }
  const QString bookPath = scratch.filePath(QStringLiteral("book.xlsx"));
  {
    Workbook book(QFile::encodeName(bookPath), QFile::encodeName(scratch.path()));
    if (!book.isValid()) return failed(LXW_ERROR_CREATING_XLSX_FILE);
    for (int c = 0; c < s.columns.size(); ++c) {
      if (const lxw_error rc = book.write(0, c, caption(s, s.columns[c]), false)) return failed(rc);
    }
    for (int i = 0; i < s.rows.size(); ++i) {
      if (!advance(progress, i)) return ExportOutcome::Cancelled;
      for (int c = 0; c < s.columns.size(); ++c) {
        const QString text = s.model->index(s.rows[i], s.columns[c], s.root).data(Qt::DisplayRole).toString();
        if (const lxw_error rc = book.write(i + 1, c, text, true)) return failed(rc);
      }
    }
    if (!advance(progress, int(s.rows.size()))) return ExportOutcome::Cancelled;
    if (const lxw_error rc = book.close()) return failed(rc);
  }
  return copyOver(bookPath, path, error) ? ExportOutcome::Written : ExportOutcome::Failed;
}

}  // namespace drav
