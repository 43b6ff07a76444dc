#pragma once
// The order pass ("오더 패스", Tframe_OrderPass): the companies registered for an order's start area,
// the association's standard fee of the route as the pass base fee (changed by those allowed), the
// area's fee charts, and "OK", which passes the order to the chosen company. Two modes: from the
// board for a saved order ("오더패스-수동", mode 0), where the order is handed over at once, and from
// the order window's "오더패스" (mode 1), where the choice goes into the order being entered and the
// window saves it. The main window makes one frame at start, an order window its own on first use.
#include "core/ui/row_list_model.h"
#include "core/ui/window_registry.h"
#include "ordercommands/logic/pass/order_pass_fee.h"
#include "orderentry/logic/pass_targets.h"
#include "orderentry/order_pass_frame.h"
#include "orderentry/order_window.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;

// The rows of DBAdvGrid2: 그룹, COM, COMS, 회원사명, 비고, 전화 (the row's number hidden).
class PassCompanyModel : public RowListModel<PassTarget> {
 public:
  explicit PassCompanyModel(QObject *parent = nullptr);
};

class Tframe_OrderPass : public QFrame, public OrderPassFrame, public PlacedFrame {
  Q_OBJECT
 public:
  Tframe_OrderPass(QWidget *owner, const FeeChartSettings &charts);

  // OrderPassFrame (the order window's side) and PlacedFrame (the main window's): the panel is the
  // frame itself (pan_Direct_com2).
  QWidget *panel() override { return this; }
  // The board's frame reads through the main data module; the order frame's connection is kept for
  // what the order window asks of it.
  void setConnection(DbConnection *db) override { frameDb_ = db; }
  void setPassChosen(std::function<void(const std::optional<ConsignFields> &consign)> chosen) override {
    passChosen_ = std::move(chosen);
  }
  void setInputs(const OrderPassInputs &inputs) override;
  // The base fee, the route, the companies and the rights.
  void LoadPassTargets() override;

  // The board's order in mode 0: where it is handed over and what follows a pass (its row read
  // again).
  struct BoardOrder {
    DbConnection *db = nullptr;
    int orderNo = 0;
    QString car, carCode;
    std::function<void()> passed;
  };
  void setBoardOrder(BoardOrder order) { boardOrder_ = std::move(order); }

  int PassMode = 0;
  DbConnection *frameDb_ = nullptr;
  std::function<void(const std::optional<ConsignFields> &)> passChosen_;
  QString StartAreaCode, ArrivalAreaCode, StartPlace, ArrivalPlace, CarCode, CarSubCode;
  QString FeeColumn;
  // The base fee found for the route and its fee-chart addresses.
  PassBaseFee baseFee;

  QLabel *Label13 = nullptr;            // start -> arrival
  QLabel *Panel2 = nullptr;             // rows
  QPushButton *FlatButton41 = nullptr;  // close
  QTableView *DBAdvGrid2 = nullptr;
  QLineEdit *FlatEdit5 = nullptr;       // the base fee
  QPushButton *FlatButton70 = nullptr;  // "요금수정"
  QPushButton *FlatButton56 = nullptr;  // "요금표보기"
  QPushButton *XiButton36 = nullptr;    // "OK"

  const PassCompanyModel &model() const { return model_; }
  // "OK" and a double click on a data row: the pass to the chosen company.
  void XiButton36Click();
  void DBAdvGrid2DblClickCell(int row);
  // "요금수정": the typed base fee stored for the route.
  void FlatButton70Click();
  // Leaving the base-fee edit: plain digits.
  void FlatEdit5Exit();
  // "요금표보기": the fee chart window with the area's pictures.
  void FlatButton56Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DbConnection *listDb() const;
  FeeChartSettings charts_;
  PassCompanyModel model_;
  BoardOrder boardOrder_;
};

}  // namespace drav
