/*
 * Runs one CSV export of a table view, from the confirmation question to the closing message.
 * WriteCustomerCsv pulls each row through one callback and reports progress through another, whose
 * answer tells it whether to go on. The visibility of pan_EXCEL is the state all parts share: the
 * close button only hides the panel, and a hidden panel ends the run. Everything happens inside
 * one call, so events are pumped between rows to let that click arrive.
 */
#include "people/customer_csv_export.h"

#include "core/ui/prompt.h"
#include "ui/grid_export.h"
#include "ui/widget_build.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

CustomerCsvExport::CustomerCsvExport(QWidget *window) : QObject(window), window_(window) {
  pan_EXCEL = ui::make<QFrame>("pan_EXCEL", window);
  pan_EXCEL->setFrameShape(QFrame::Box);
  pan_EXCEL->setAutoFillBackground(true);
  auto *v = new QVBoxLayout(pan_EXCEL);
  v->setContentsMargins(4, 4, 4, 4);
  ui::label("lbl_Excel", QStringLiteral("Export to MS-EXCEL"), pan_EXCEL, v);
  auto *h = new QHBoxLayout;
  ProgressBar_Excel = ui::make<QProgressBar>("ProgressBar_Excel", pan_EXCEL);
  ProgressBar_Excel->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: lime; }"));
  h->addWidget(ProgressBar_Excel, 1);
  btn_ExcelClose = ui::button("btn_ExcelClose", QStringLiteral("닫기"), pan_EXCEL, h);
  v->addLayout(h);
  pan_EXCEL->setFixedSize(320, 64);
  pan_EXCEL->hide();
  connect(btn_ExcelClose, &QPushButton::clicked, pan_EXCEL, &QWidget::hide);
}

bool CustomerCsvExport::ExportCustomerListCsv(CustomerCsvList list, QTableView *view) {
  QAbstractItemModel *model = view ? view->model() : nullptr;
  if (!model) return false;
  if (!ConfirmExcelExport(window_)) return false;
  // The right is tested before anything else of the list or the file.
  if (!HasExportRight()) {
    ShowInfo(QStringLiteral("엑셀 리포팅을 할 권한이 없습니다."), QString(), window_);
    return false;
  }
  const int rows = model->rowCount();
  if (rows == 0) {
    ShowInfo(QStringLiteral("엑셀로 전환할 데이터가 없습니다."), QString(), window_);
    return false;
  }
  // Maps file columns to model columns, so hidden ones are left out of captions and cells alike:
  // with four columns and column 1 hidden it holds 0, 2, 3.
  QList<int> columns;
  QStringList captions;
  for (int c = 0; c < model->columnCount(); ++c) {
    if (view->isColumnHidden(c)) continue;
    columns << c;
    captions << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  const QModelIndex current = view->currentIndex();
  pan_EXCEL->move(window_->width() - pan_EXCEL->width() - 8, 4);
  ProgressBar_Excel->setRange(0, rows);
  ProgressBar_Excel->setValue(0);
  pan_EXCEL->show();
  pan_EXCEL->raise();
  view->hide();
  const QString path = ExportPath(CustomerCsvFileName(list), QStringLiteral(".csv"));
  const ExportOutcome outcome = WriteCustomerCsv(
      path, captions, rows,
      [model, &columns](int row) {
        QStringList cells;
        for (int c : columns) cells << model->index(row, c).data(Qt::DisplayRole).toString();
        return cells;
      },
      [this](int done) {
        ProgressBar_Excel->setValue(done);
        emit rowWritten(done);
        // Without this the click on "닫기" would not be handled until the loop ended, and
        // isVisible() below would stay true.
        QApplication::processEvents();
        return pan_EXCEL->isVisible();
      });
  view->show();
  ProgressBar_Excel->setValue(rows);
  // Read before the panel is hidden below, or it would be false every time. A file that was
  // written although the panel was closed still returns true, but without the message.
  const bool show = outcome == ExportOutcome::Written && pan_EXCEL->isVisible();
  pan_EXCEL->hide();
  if (outcome == ExportOutcome::Failed)
    ShowInfo(kExportFailedText, QString(), window_);
  else if (show)
    ShowExportWritten(path, window_);
  if (current.isValid()) view->setCurrentIndex(current);
  return outcome == ExportOutcome::Written;
}

}  // namespace drav
