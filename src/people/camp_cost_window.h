#pragma once
// "캠프간 요금" (TfmDRAV2_CampCost): the fees between camps, a small window always on top, centred
// on the main window, a new one for each use that frees itself when closed. The camp selector
// (typed text accepted), "ADD" and "DEL" over the grid of the selected camp's destinations, whose
// "운송요금" is edited in place and written to its row. Reads and writes run on the window's own
// worker connection, pointed where the given connection points.
#include "core/db/db_worker.h"
#include "core/ui/window_api.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class DbConnection;

class TfmDRAV2_CampCost : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  TfmDRAV2_CampCost(QWidget *owner, const DbConnection &db);
  ~TfmDRAV2_CampCost() override;

  QComboBox *cmb_Camp = nullptr;
  QPushButton *btn_Add = nullptr;  // "ADD"
  QPushButton *btn_Del = nullptr;  // "DEL"
  QTableView *grd_Cost = nullptr;
  QStandardItemModel *costs() const { return costs_; }
  bool busy() const { return jobs_.busy(); }

  // Fills the selector (the first camp selected), then runs `then`.
  void LoadCampList(std::function<void()> then = {});
  // Reads the grid of the selector's camp (nothing for a blank text).
  void ShowCampCosts();
  void AddCamp();
  void DeleteCamp();

 signals:
  // After each piece of database work has been shown.
  void workDone();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void costEdited(int row);

  const DbConnection &db_;
  DbJobs jobs_;  // saves and reads of single rows
  QStandardItemModel *costs_ = nullptr;
  bool filling_ = false;
};

// Registers the window (a new one for each use).
void RegisterCampCostWindow();

}  // namespace drav
