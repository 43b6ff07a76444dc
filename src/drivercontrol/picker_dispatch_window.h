#pragma once
// TfmOpenOrderPerDrvSearch "오픈오더 직권배차": forces an order shared with the partner platform onto
// one picker. The picker is looked up on the platform by ID or telephone (the order link's
// PickerSearch), his latest platform orders are listed, the order's vehicle is checked against his
// and the platform is asked to assign the order (PickerPerOrder). A new window for each use, on top.
#include "core/ui/window_api.h"
#include "drivercontrol/logic/pickers.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class DbConnection;

class TfmOpenOrderPerDrvSearch : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit TfmOpenOrderPerDrvSearch(QWidget *owner);
  ~TfmOpenOrderPerDrvSearch() override;

  int TargetOrderNo = 0;
  QString PickerVehicle, PickerRack;

  QLineEdit *edt_Search = nullptr;
  QRadioButton *rb_Id = nullptr;      // "기사ID"
  QRadioButton *rb_Phone = nullptr;   // "기사전화번호"
  QPushButton *btn_Search = nullptr;  // "검색"
  QLineEdit *edt_Name = nullptr;      // "기사성명"
  QLineEdit *edt_PickerId = nullptr;  // "기사ID"
  QLineEdit *edt_Phone = nullptr;     // "기사전화번호"
  QTableView *grid_Orders = nullptr;
  QStandardItemModel *orders = nullptr;
  QPushButton *btn_Dispatch = nullptr;  // "직권배차"

  void Search();
  void Dispatch();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  std::unique_ptr<DbConnection> db_;
};

void RegisterPickerDispatch();

}  // namespace drav
