#pragma once
// The register's tab "  기사출퇴근  ": the day report of the drivers of the chosen company with
// their first clock-in, last clock-out and minutes worked, read on a worker connection, its Excel
// export, and "출퇴근 기록보기" on a row (the driver's events of the day in a window of their own).
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/session/company_scope.h"

#include <QWidget>

#include <functional>

class QAction;
class QDateEdit;
class QMenu;
class QPushButton;

namespace drav {

class ListGrid;

class DriverInOutTab : public QWidget {
  Q_OBJECT
 public:
  DriverInOutTab(QWidget *parent, const DbConnection &db, std::function<CompanyScope()> scope);

  QDateEdit *dtp_InOutDate = nullptr;
  QPushButton *XiButton24 = nullptr;             // "검색"
  QPushButton *btnDrvDailyCheckExcel = nullptr;  // "Excel"
  ListGrid *DBAdvGrid_InOut = nullptr;
  QMenu *PopupMenu_InOut = nullptr;
  QAction *N2 = nullptr;  // "출퇴근 기록보기"

  void LoadDriverDayReport();
  void btnDrvDailyCheckExcelClick();
  // Opens the events of the current row's driver on the tab's day; the window, or nullptr.
  QObject *N2Click();
  ListModel &report() { return *model_; }
  bool busy() const { return reader_->busy(); }

 signals:
  void done();

 private:
  const DbConnection &db_;
  std::function<CompanyScope()> scope_;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
};

}  // namespace drav
