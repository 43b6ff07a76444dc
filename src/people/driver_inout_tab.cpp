/*
 * Shows a day report of drivers in a grid, with a date picker, a search button, an export and a
 * context menu. A search builds its statement from the company scope, the chosen date and the
 * connection's dialect, and the reader's finished signal moves the rows into the model. The
 * context menu focuses the row under the pointer, and N2Click then opens that driver's window from
 * the focused row.
 */
#include "people/driver_inout_tab.h"

#include "core/clock.h"
#include "core/db/tables/user_tables.h"
#include "core/ui/window_registry.h"
#include "people/driver_inout_window.h"
#include "people/logic/driver_attendance.h"
#include "registers/list_grid.h"
#include "ui/grid_export.h"
#include "ui/widget_build.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

// scope is kept as a function and called at each search, so the report follows the company chosen
// at that moment. db is held by reference and must outlive the tab.
DriverInOutTab::DriverInOutTab(QWidget *parent, const DbConnection &db, std::function<CompanyScope()> scope)
    : QWidget(parent), db_(db), scope_(std::move(scope)) {
  reader_ = new ListReader(QStringLiteral("DriverDayReport"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  ui::label("", QStringLiteral("기준일자"), this, bar);
  dtp_InOutDate = ui::make<QDateEdit>("dtp_InOutDate", this);
  dtp_InOutDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  dtp_InOutDate->setCalendarPopup(true);
  dtp_InOutDate->setDate(Clock::today());
  bar->addWidget(dtp_InOutDate);
  XiButton24 = ui::button("XiButton24", QStringLiteral("검색"), this, bar);
  btnDrvDailyCheckExcel = ui::button("btnDrvDailyCheckExcel", QStringLiteral("Excel"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);
  model_ = new ListModel(DriverDayReportColumns(), this);
  DBAdvGrid_InOut = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 18, QColor(0xB6, 0xCA, 0xEA));
  DBAdvGrid_InOut->setObjectName(QStringLiteral("DBAdvGrid_InOut"));
  DBAdvGrid_InOut->setListModel(model_);
  DBAdvGrid_InOut->setContextMenuPolicy(Qt::CustomContextMenu);
  root->addWidget(DBAdvGrid_InOut, 1);
  PopupMenu_InOut = ui::make<QMenu>("PopupMenu_InOut", this);
  N2 = PopupMenu_InOut->addAction(QStringLiteral("출퇴근 기록보기"));
  N2->setObjectName(QStringLiteral("N2"));

  connect(XiButton24, &QPushButton::clicked, this, &DriverInOutTab::LoadDriverDayReport);
  connect(btnDrvDailyCheckExcel, &QPushButton::clicked, this, &DriverInOutTab::btnDrvDailyCheckExcelClick);
  connect(N2, &QAction::triggered, this, [this] { N2Click(); });
  // The row is focused before the menu opens because N2Click works on the focused row, not on the
  // click position. A click on empty space has no valid index and opens no menu. The point is in
  // viewport coordinates, hence the mapping through viewport().
  connect(DBAdvGrid_InOut, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    const QModelIndex index = DBAdvGrid_InOut->indexAt(at);
    if (!index.isValid()) return;
    DBAdvGrid_InOut->focusRow(index.row());
    PopupMenu_InOut->popup(DBAdvGrid_InOut->viewport()->mapToGlobal(at));
  });
  // Ties the search button to the reader, so it is disabled for as long as a read runs.
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { XiButton24->setEnabled(!busy); });
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    // Errors leave the grid as it was.
    if (ok) model_->setRows(reader_->rows());
    emit done();
  });
}

void DriverInOutTab::LoadDriverDayReport() {
  // Needed besides the disabled button, since this method is public and can be called directly.
  if (reader_->busy()) return;
  reader_->start(db_, DriverDayReportStatement(scope_(), dtp_InOutDate->date(), db_.dialect()));
}

void DriverInOutTab::btnDrvDailyCheckExcelClick() { ExportGridXls(DBAdvGrid_InOut, QStringLiteral("기사출퇴근현황")); }

// Returns nullptr when no valid row is focused. The driver number comes from the model row and the
// day from the picker, and both travel in one DriverInOutDay argument.
QObject *DriverInOutTab::N2Click() {
  const int row = DBAdvGrid_InOut->focusedRow();
  if (row < 0 || row >= model_->rowCount()) return nullptr;
  // A new window each time, owned by the register.
  const DriverInOutDay day{dtp_InOutDate->date(), model_->rows().value(row, QUserExt::f_drv_no.name).toInt()};
  return WidgetOf(OpenDriverInOutHistory(window(), day));
}

}  // namespace drav
