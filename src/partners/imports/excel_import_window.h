#pragma once
// "Excel 접수" (TfmDRAV2_ExcelImport): a customer's order list read from a workbook ("Excel 읽기",
// columns A to G from row 1, or row 2 with "제목줄 포함") into the grid, then, once confirmed for
// the company selected in the main window, every row whose start is one of that company's
// customers taken in as a not-dispatched order ("접수등록", on a database worker). Rows taken in
// leave the grid; the others stay with "출발지점을 알수없음". Rules in partners/logic/.
#include "core/db/connection.h"
#include "partners/imports/import_list_window.h"
#include "partners/logic/excel_orders.h"

class QCheckBox;

namespace drav {

class TfmDRAV2_ExcelImport : public ImportListWindow {
  Q_OBJECT
 public:
  explicit TfmDRAV2_ExcelImport(QWidget *owner);

  void setTitleRow(bool titleRow);
  // "접수등록": the confirmation, then every row checked and taken in; sendDone follows (not
  // when the confirmation was declined).
  void btnOrderInsertClick();
  const QVector<ExcelOrderRow> &rows() const { return rows_; }

 protected:
  int firstSheetRow() const override;
  int lastSheetRow() const override { return kExcelOrderLastRow; }
  // The bar counts thousandths of the sheet's used rows.
  int readSteps() const override { return 1000; }
  int readProgress(int sheetRow, int used) const override;
  void clearRows() override { rows_.clear(); }
  void appendRows(const QList<QStringList> &cells) override;
  QVector<QStringList> shownRows() const override;
  void setBusy(bool on) override;

 private:
  DbConnection db0_{QStringLiteral("DRAVDB_ExcelImport")};
  QVector<ExcelOrderRow> rows_;
  QCheckBox *chkTitle = nullptr;
};

}  // namespace drav
