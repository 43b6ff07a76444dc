#pragma once
// The customer window's CSV exports ("검색된 고객목록 엑셀로", the report tabs' and the main
// contacts' "엑셀", and the group lists' menus): after the export question and the right, the
// list's visible columns and rows go to its file (people/logic/customer_csv.h) behind the panel
// "Export to MS-EXCEL" (pan_EXCEL); closing the panel stops the export, which then keeps the rows
// done and does not open the file. A finished file is said with its path and handed to the
// exports' opener; a file that could not be written is said as such.
#include "people/logic/customer_csv.h"

#include <QObject>

class QFrame;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

namespace drav {

class CustomerCsvExport : public QObject {
  Q_OBJECT
 public:
  // The panel lies in `window`, 4 pixels from its top and 8 from its right edge.
  explicit CustomerCsvExport(QWidget *window);

  QFrame *pan_EXCEL = nullptr;
  QProgressBar *ProgressBar_Excel = nullptr;
  QPushButton *btn_ExcelClose = nullptr;  // "닫기"

  // Exports the list shown by `view`. True when the whole file was written.
  bool ExportCustomerListCsv(CustomerCsvList list, QTableView *view);

 signals:
  // Before each row is written (tests close the panel here).
  void rowWritten(int done);

 private:
  QWidget *window_;
};

}  // namespace drav
