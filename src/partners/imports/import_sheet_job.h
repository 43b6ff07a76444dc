#pragma once
// Reads a list's workbook away from the main thread (ReadImportSheet), telling the progress as it
// goes; "취소" stops it between rows, and the rows read so far stand.
#include "partners/logic/import_sheet.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class QThread;

namespace drav {

class ImportSheetJob : public QObject {
  Q_OBJECT
 public:
  explicit ImportSheetJob(QObject *parent);
  // A reading under way is stopped and waited for.
  ~ImportSheetJob() override;

  void start(const QString &path, int firstRow, int lastRow);
  void cancel();
  bool running() const { return thread_ != nullptr; }

 signals:
  void progress(int sheetRow, int usedRows);
  // The cells of the rows read (from column A) and how the reading ended.
  void finished(const QList<QStringList> &rows, const drav::ImportSheetRead &read);

 private:
  struct State;
  std::shared_ptr<State> state_;
  QThread *thread_ = nullptr;
};

}  // namespace drav
