#pragma once
// "롯데택배 반품 Excel 가져오기" (TfmDRAV2_LotteImport): the parcel carrier's return list read from a
// workbook ("Excel 읽기", sheet rows 3 to 999, on a thread of its own) into the grid, then every
// row checked and taken in as a not-dispatched order of the return-pickup company ("접수자료
// 전송", on a database worker). Both show a progress panel whose "취소" stops between rows. Rows
// taken in leave the grid; refused ones stay with their reason. Rules in partners/logic/.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"
#include "partners/logic/return_pickups.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class ImportProgressPanel;
class ImportRowsModel;
class ImportSheetJob;
struct ImportSheetRead;

class TfmDRAV2_LotteImport : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  TfmDRAV2_LotteImport(QWidget *owner, const ReturnPickupSettings &settings);
  ~TfmDRAV2_LotteImport() override;
  QWidget *asWidget() override { return this; }

  // "Excel 읽기": the file dialog, then readFile.
  void btnExcelClick();
  // Reads the workbook into the grid (emptied first); readDone follows.
  void readFile(const QString &path);
  // "접수자료 전송": checks and takes in every row; sendDone follows.
  void btnOrderInsertClick();
  // "취소" of the progress panel.
  void cancelWork();
  bool busy() const;
  const QVector<ReturnPickupRow> &rows() const { return rows_; }
  // The grid's text of a row and column caption ("변환결과", "출발 기준동", ...).
  QString gridText(int row, const QString &caption) const;

 signals:
  void readDone();
  void sendDone();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void showRows();
  void readFinished(const QList<QStringList> &cells, const ImportSheetRead &read);
  void setBusy(bool busy);

  ReturnPickupSettings settings_;
  DbConnection db0_{QStringLiteral("DRAVDB_LotteImport")};
  DbConnection db1_{QStringLiteral("DRAVDB2_LotteImport")};
  DbWorker sender_{QStringLiteral("LotteImportSend")};
  ImportSheetJob *reader_ = nullptr;
  QVector<ReturnPickupRow> rows_;
  ImportRowsModel *model_ = nullptr;
  QTableView *grLotteTv = nullptr;
  QPushButton *btnExcel = nullptr;
  QPushButton *btnOrderInsert = nullptr;
  QLabel *count_ = nullptr;
  ImportProgressPanel *progress_ = nullptr;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  bool sending_ = false;
};

}  // namespace drav
