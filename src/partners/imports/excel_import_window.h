#pragma once
// "Excel 접수" (TfmDRAV2_ExcelImport): a customer's order list read from a workbook ("Excel 읽기",
// columns A to G from row 1, or row 2 with "제목줄 포함") into the grid, then, once confirmed for
// the company selected in the main window, every row whose start is one of that company's
// customers taken in as a not-dispatched order ("접수등록", on a database worker). Rows taken in
// leave the grid; the others stay with "출발지점을 알수없음". Rules in partners/logic/.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"
#include "partners/logic/excel_orders.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace drav {

class ImportProgressPanel;
class ImportRowsModel;
class ImportSheetJob;
struct ImportSheetRead;

class TfmDRAV2_ExcelImport : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  explicit TfmDRAV2_ExcelImport(QWidget *owner);
  ~TfmDRAV2_ExcelImport() override;
  QWidget *asWidget() override { return this; }

  void setTitleRow(bool titleRow);
  void btnExcelClick();
  // Reads the workbook into the grid (emptied first); readDone follows.
  void readFile(const QString &path);
  // "접수등록": the confirmation, then every row checked and taken in; sendDone follows (not
  // when the confirmation was declined).
  void btnOrderInsertClick();
  void cancelWork();
  bool busy() const;
  const QVector<ExcelOrderRow> &rows() const { return rows_; }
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

  DbConnection db0_{QStringLiteral("DRAVDB_ExcelImport")};
  DbWorker sender_{QStringLiteral("ExcelImportSend")};
  ImportSheetJob *reader_ = nullptr;
  QVector<ExcelOrderRow> rows_;
  ImportRowsModel *model_ = nullptr;
  QTableView *grLotteTv = nullptr;
  QCheckBox *chkTitle = nullptr;
  QPushButton *btnExcel = nullptr;
  QPushButton *btnOrderInsert = nullptr;
  QLabel *count_ = nullptr;
  ImportProgressPanel *progress_ = nullptr;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  bool sending_ = false;
};

}  // namespace drav
