#pragma once
// "롯데택배 반품 Excel 가져오기" (TfmDRAV2_LotteImport): the parcel carrier's return list read from a
// workbook ("Excel 읽기", sheet rows 3 to 999, on a thread of its own) into the grid, then every
// row checked and taken in as a not-dispatched order of the return-pickup company ("접수자료
// 전송", on a database worker). Both show a progress panel whose "취소" stops between rows. Rows
// taken in leave the grid; refused ones stay with their reason. Rules in partners/logic/.
#include "core/db/connection.h"
#include "partners/imports/import_list_window.h"
#include "partners/logic/return_pickups.h"

namespace drav {

class TfmDRAV2_LotteImport : public ImportListWindow {
  Q_OBJECT
 public:
  TfmDRAV2_LotteImport(QWidget *owner, const ReturnPickupSettings &settings);

  // "접수자료 전송": checks and takes in every row; sendDone follows.
  void btnOrderInsertClick();
  const QVector<ReturnPickupRow> &rows() const { return rows_; }

 protected:
  int firstSheetRow() const override { return kReturnListFirstRow; }
  int lastSheetRow() const override { return kReturnListLastRow; }
  int readSteps() const override { return kReturnListLastRow; }
  int readProgress(int sheetRow, int) const override { return sheetRow; }
  void clearRows() override { rows_.clear(); }
  void appendRows(const QList<QStringList> &cells) override;
  QVector<QStringList> shownRows() const override;

 private:
  ReturnPickupSettings settings_;
  DbConnection db0_{QStringLiteral("DRAVDB_LotteImport")};
  DbConnection db1_{QStringLiteral("DRAVDB2_LotteImport")};
  QVector<ReturnPickupRow> rows_;
};

}  // namespace drav
