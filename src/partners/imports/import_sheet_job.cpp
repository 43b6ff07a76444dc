/*
 * Runs one sheet read at a time on a thread made for it and hands the result over by signals on
 * the job's own thread. The reading thread fills a shared State, which the job reads only after
 * that thread has finished; the atomic cancel flag is the part both use meanwhile.
 */
#include "partners/imports/import_sheet_job.h"

#include <QThread>

#include <atomic>

namespace drav {

struct ImportSheetJob::State {
  std::atomic<bool> cancel{false};
  QList<QStringList> rows;
  ImportSheetRead read;
};

ImportSheetJob::ImportSheetJob(QObject *parent) : QObject(parent) {}

ImportSheetJob::~ImportSheetJob() {
  if (thread_) {
    state_->cancel = true;
    thread_->wait();
    delete thread_;
  }
}

void ImportSheetJob::cancel() {
  if (state_) state_->cancel = true;
}

void ImportSheetJob::start(const QString &path, int firstRow, int lastRow) {
  if (thread_) return;
  auto state = std::make_shared<State>();
  // A new State for each read, so an earlier cancel or earlier rows do not carry over.
  state_ = state;
  // The destructor waits for the thread, so the job outlives it.
  thread_ = QThread::create([state, this, path, firstRow, lastRow] {
    int sinceTold = 0;
    state->read = ReadImportSheet(
        path, firstRow, lastRow, state->cancel, [state](const QStringList &cells) { state->rows << cells; },
        [&sinceTold, this](int sheetRow, int usedRows) {
          // Every tenth row is enough for the bar.
          if (++sinceTold < 10) return;
          sinceTold = 0;
          QMetaObject::invokeMethod(
              this, [this, sheetRow, usedRows] { emit progress(sheetRow, usedRows); }, Qt::QueuedConnection);
        });
  });
  connect(thread_, &QThread::finished, this, [this, state] {
    // finished is emitted from the thread while it is still winding up, so it is waited for before
    // the delete. thread_ is null before the signal goes out, so receivers see running() false and
    // may start another read.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished(state->rows, state->read);
  });
  thread_->start();
}

}  // namespace drav
