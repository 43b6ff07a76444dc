#pragma once
// "기사출퇴근 기록" (TfmDRAV2_DrvInOutHis): one driver's clock-in and clock-out events of one day, a
// small window always on top, centred on the main window. Setting the driver number reads the
// list (set the day first); the read runs on a worker connection pointed where the main data
// module's connection points, and an error leaves the list empty.
#include "core/db/list_query.h"
#include "core/openers/people.h"
#include "core/ui/window_api.h"

#include <QDate>
#include <QWidget>

namespace drav {

class DbConnection;

class ListGrid;

class TfmDRAV2_DrvInOutHis : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  TfmDRAV2_DrvInOutHis(QWidget *owner, const DbConnection &db);

  ListGrid *grid = nullptr;

  QDate BaseDate() const { return baseDate_; }
  void setBaseDate(const QDate &day) { baseDate_ = day; }
  int DrvNo() const { return drvNo_; }
  // Stores the number and reads the driver's events of the base date.
  void setDrvNo(int drvNo);
  ListModel &events() { return *model_; }
  bool busy() const { return reader_->busy(); }

 signals:
  void done();

 private:
  const DbConnection &db_;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  QDate baseDate_;
  int drvNo_ = 0;
};

// Registers the window (a new one for each use).
void RegisterDriverInOutWindow();

}  // namespace drav
