/*
 * Runs the two long jobs of an import window, reading a sheet and sending its rows, one at a time
 * and off the window's thread. Both follow the same course: setBusy locks the buttons, the
 * progress panel starts, the job reports back, the rows are shown again, and the panel and the
 * lock are released before readDone or sendDone is emitted. The rows themselves belong to the
 * derived window and are reached through its virtual methods. busy() guards the entry to a read; a
 * derived window must check it before calling startSending.
 */
#include "partners/imports/import_list_window.h"

#include "core/db/connection.h"
#include "core/ui/prompt.h"
#include "partners/imports/import_progress.h"
#include "partners/imports/import_rows_model.h"
#include "partners/imports/import_sheet_job.h"
#include "partners/logic/import_sheet.h"
#include "ui/widget_build.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

// The virtual methods are not called here, since the derived part does not exist yet; they run
// first from a read, a send or showRows.
ImportListWindow::ImportListWindow(QWidget *owner, const Look &look)
    : QWidget(owner, Qt::Window), sender_(QString::fromLatin1(look.objectName) + QStringLiteral("Send")) {
  setObjectName(QString::fromLatin1(look.objectName));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(look.title);
  reader_ = new ImportSheetJob(this);

  auto *root = new QVBoxLayout(this);
  bar_ = new QHBoxLayout;
  btnExcel = ui::button("btnExcel", QStringLiteral("Excel 읽기"), this, bar_);
  btnOrderInsert = ui::button("btnOrderInsert", look.sendCaption, this, bar_);
  bar_->addStretch(1);
  count_ = ui::label("lbl_Count", QStringLiteral("0건"), this, bar_);
  root->addLayout(bar_);
  model_ = new ImportRowsModel(look.captions, this);
  grLotteTv = ui::make<QTableView>("grLotteTv", this);
  grLotteTv->setModel(model_);
  grLotteTv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grLotteTv->verticalHeader()->setDefaultSectionSize(20);
  const QFontMetrics fm = grLotteTv->fontMetrics();
  // The shorter list ends the loop, so columns without a sample keep the default width. The wider
  // of caption and sample counts, plus 16 pixels of margin.
  for (int c = 0; c < look.samples.size() && c < look.captions.size(); ++c)
    grLotteTv->setColumnWidth(
        c, std::max(fm.horizontalAdvance(look.captions[c]), fm.horizontalAdvance(look.samples[c])) + 16);
  for (int c : look.hidden) grLotteTv->setColumnHidden(c, true);
  root->addWidget(grLotteTv, 1);
  progress_ = new ImportProgressPanel(this);

  connect(btnExcel, &QPushButton::clicked, this, &ImportListWindow::btnExcelClick);
  connect(progress_, &ImportProgressPanel::cancelRequested, this, &ImportListWindow::cancelWork);
  connect(reader_, &ImportSheetJob::progress, this, [this](int sheetRow, int used) {
    const int value = readProgress(sheetRow, used);
    if (value >= 0) progress_->setValue(value);
  });
  connect(reader_, &ImportSheetJob::finished, this, &ImportListWindow::readFinished);
  resize(look.size);
  if (owner) move(owner->geometry().center() - rect().center());
}

// A send still running holds its own share of the flag, so it can go on reading it after the
// window is gone.
ImportListWindow::~ImportListWindow() { cancel_->store(true); }

bool ImportListWindow::busy() const { return reader_->running() || sending_; }

void ImportListWindow::setBusy(bool on) {
  btnExcel->setEnabled(!on);
  btnOrderInsert->setEnabled(!on);
}

// Both flags are set without asking which job runs: startSending clears cancel_ at its start, and
// the reader makes a new flag for each read.
void ImportListWindow::cancelWork() {
  cancel_->store(true);
  reader_->cancel();
}

void ImportListWindow::btnExcelClick() {
  if (busy()) return;
  const QString path =
      Prompts().openFileName(QStringLiteral("Excel 읽기"), QString(), QStringLiteral("Excel (*.xls *.xlsx)"), this);
  if (!path.isEmpty()) readFile(path);
}

void ImportListWindow::readFile(const QString &path) {
  if (busy()) return;
  clearRows();
  showRows();
  setBusy(true);
  progress_->start(QStringLiteral("Excel 자료를 읽는 중입니다..."), readSteps());
  reader_->start(path, firstSheetRow(), lastSheetRow());
}

// Rows read before a cancel or a failure are kept too; read.failed only chooses between a warning
// and a plain notice.
void ImportListWindow::readFinished(const QList<QStringList> &cells, const ImportSheetRead &read) {
  appendRows(cells);
  showRows();
  progress_->finish();
  setBusy(false);
  if (!read.message.isEmpty()) {
    if (read.failed)
      ShowWarning(read.message, {}, this);
    else
      ShowInfo(read.message, {}, this);
  }
  emit readDone();
}

void ImportListWindow::startSending(const QString &caption, int total, const QList<DbTarget> &targets, Send send,
                                    std::function<int()> taken) {
  sending_ = true;
  // Clears a cancel left from an earlier read or send, which would otherwise stop this one at
  // once.
  cancel_->store(false);
  setBusy(true);
  progress_->start(caption, total);
  auto cancel = cancel_;
  QPointer<ImportListWindow> self(this);
  sender_.run(
      targets,
      [send = std::move(send), cancel, self](const QList<DbConnection *> &connections) {
        send(connections, *cancel, [self](int i) {
          // The callback runs on the worker, so the step is posted to the main thread. It goes to
          // qApp and not to the window, which may be gone by then; self is tested on the thread
          // that deletes the window, so it cannot vanish between test and use. Index 0 moves the
          // bar to 1.
          QMetaObject::invokeMethod(
              qApp,
              [self, i] {
                if (self) self->progress_->setValue(i + 1);
              },
              Qt::QueuedConnection);
        });
      },
      this,
      [this, total, taken = std::move(taken)] {
        // Cleared first, because closeEvent refuses to close while busy() holds. taken() must come
        // before showRows, as it changes the rows to be shown.
        sending_ = false;
        const int left = taken();
        showRows();
        progress_->finish();
        setBusy(false);
        ShowInfo(ImportClosingText(total, left), {}, this);
        emit sendDone();
        // The close waits for the event loop, so this callback and the receivers of sendDone have
        // returned before the window goes.
        if (left == 0) QTimer::singleShot(0, this, &QWidget::close);
      });
}

void ImportListWindow::showRows() {
  QVector<QStringList> cells = shownRows();
  // Counted before the move, which leaves cells without a dependable size.
  const qsizetype n = cells.size();
  model_->setRows(std::move(cells));
  count_->setText(QString::number(n) + QStringLiteral("건"));
}

QString ImportListWindow::gridText(int row, const QString &caption) const { return model_->text(row, caption); }

void ImportListWindow::closeEvent(QCloseEvent *event) {
  // Work under way stops between rows; the window closes once it has.
  if (busy()) {
    cancelWork();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace drav
