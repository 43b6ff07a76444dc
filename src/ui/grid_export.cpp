#include "ui/grid_export.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/ui/prompt.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTableView>
#include <QUrl>

#include <memory>

namespace drav {
namespace {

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

// The rules of the lists without their own: the session's export right, failures to open not said.
GridExportRules sessionRules() {
  GridExportRules rules;
  rules.mayExport = HasExportRight();
  rules.noRightText = kNoRightText;
  return rules;
}

// What the view shows: model rows and columns in the view's order, hidden ones left out.
ExportGrid shapeOf(QTableView *view) {
  ExportGrid s;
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
bool passChecks(QTableView *view, QWidget *owner, ExportGrid &shape, const GridExportRules &rules) {
  if (!ConfirmExcelExport(owner)) return false;
  if (!rules.mayExport) {
    ShowInfo(rules.noRightText, QString(), owner);
    return false;
  }
  shape = shapeOf(view);
  if (shape.rows.isEmpty()) {
    ErrorMessage(kNoDataError, true);
    return false;
  }
  return true;
}

// Progress of a long export; nothing is shown for a short one. The dialog appears with the first
// row written, once the file is open.
class Progress {
 public:
  Progress(QWidget *owner, int total) : owner_(owner), total_(total) {}
  // Reports `done` rows; false once the user has cancelled.
  bool advance(int done) {
    if (total_ <= kProgressRows) return true;
    if (!dialog_) {
      dialog_ = std::make_unique<QProgressDialog>(kProgressText, kProgressCancel, 0, total_, owner_);
      dialog_->setWindowModality(Qt::WindowModal);
      dialog_->setMinimumDuration(0);
      dialog_->setAutoClose(false);
      dialog_->setAutoReset(false);
      dialog_->setValue(0);
    }
    if (done % kProgressStep == 0) dialog_->setValue(done);
    return !dialog_->wasCanceled();
  }
  ExportProgress callback() {
    return [this](int done) { return advance(done); };
  }

 private:
  QWidget *owner_;
  int total_;
  std::unique_ptr<QProgressDialog> dialog_;
};

bool exportCsv(QTableView *view, const QString &name, int role) {
  if (!view || !view->model()) return false;
  QWidget *owner = view->window();
  ExportGrid shape;
  if (!passChecks(view, owner, shape, sessionRules())) return false;
  const QString path = ExportPath(name, QStringLiteral(".csv"));
  Progress progress(owner, int(shape.rows.size()));
  switch (WriteGridCsv(path, shape, role, progress.callback())) {
    case ExportOutcome::Written: break;
    case ExportOutcome::Cancelled: return false;
    case ExportOutcome::Failed: ShowInfo(kExportFailedText, QString(), owner); return false;
  }
  ShowExportWritten(path, owner);
  return true;
}

bool exportXlsx(QTableView *grid, const QString &name, const GridExportRules &rules) {
  if (!grid || !grid->model()) return false;
  QWidget *owner = grid->window();
  ExportGrid shape;
  if (!passChecks(grid, owner, shape, rules)) return false;
  const QString path = ExportPath(name, QStringLiteral(".xlsx"));
  QString error;
  Progress progress(owner, int(shape.rows.size()));
  switch (WriteGridXlsx(path, shape, progress.callback(), &error)) {
    case ExportOutcome::Written: break;
    case ExportOutcome::Cancelled: return false;
    case ExportOutcome::Failed:
      ShowError(QDir::toNativeSeparators(path.isEmpty() ? App().ExportDir : path) + QStringLiteral("\r") + error,
                QString(), owner);
      return false;
  }
  if (!QFile::exists(path)) return false;
  ShowExportWritten(path, owner, rules.openFailedText, rules.openFailedCaption);
  return true;
}

}  // namespace

ExportFileOpener SetExportFileOpener(ExportFileOpener opener) {
  ExportFileOpener previous = std::move(installedOpener());
  installedOpener() = std::move(opener);
  return previous;
}

bool OpenExportedFile(const QString &path) {
  if (installedOpener()) {
    installedOpener()(path);
    return true;
  }
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
  // No program for the file: its folder, where the operator finds it.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
  return false;
}

bool ShowExportWritten(const QString &path, QWidget *owner, const QString &notOpenedText, const QString &caption) {
  const bool opened = OpenExportedFile(path);
  QString text = ExportWrittenText(path, opened);
  if (!opened && !notOpenedText.isEmpty()) text += QStringLiteral("\r\r") + notOpenedText;
  ShowInfo(text, caption, owner);
  return opened;
}

bool ExportAdvGridXls(QTableView *grid, const QString &name) { return exportXlsx(grid, name, sessionRules()); }

bool ExportGridXls(QTableView *grid, const QString &name) { return exportXlsx(grid, name, sessionRules()); }

bool ExportGridXls(QTableView *grid, const QString &name, const GridExportRules &rules) {
  return exportXlsx(grid, name, rules);
}

bool ExportGridCsv(QTableView *view, const QString &name) { return exportCsv(view, name, Qt::EditRole); }

bool ExportDBGridCsv(QTableView *view, const QString &name) { return exportCsv(view, name, Qt::DisplayRole); }

}  // namespace drav
